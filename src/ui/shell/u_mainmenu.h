#pragma once
// Main menu, project pop-up menu and toolbar of the main window. Every entry is a QAction named
// like its control (mITContainer_Open, pmITContainer_Open, tbtnConnect, ...), carries the id of
// its text, and calls the main window's handler of its row; the main menu, the pop-up menu and
// the toolbar share the handlers, not the actions, so each can be enabled on its own.

class QMenu;
class QMenuBar;
class QToolBar;
class TfrmMain;

void BuildMainMenu(TfrmMain* _main, QMenuBar* _bar);
// The project pop-up menu (toolbar's project-menu button).
QMenu* BuildProjectPopupMenu(TfrmMain* _main);
QToolBar* BuildMainToolBar(TfrmMain* _main);
