/*
 * Builds the main window's menu bar, the project pop-up menu and the toolbar out of QActions named
 * after their controls, each wired to a TfrmMain member through a pointer-to-member. Helpers in
 * the anonymous namespace make entries and submenus. The export/import, expand/collapse and device
 * groups are shared by the menu bar and the pop-up. In the pop-up, names get the prefix "p", so
 * lookups by name tell the two sets apart. Shortcuts are set only after the menus exist, by
 * finding actions by name under the main window. Undo and Redo follow the rule pages' undo group
 * and retranslate themselves.
 */
#include "shell/u_mainmenu.h"

#include "grid/u_gridstep.h"
#include "shell/u_main.h"
#include "views/u_rulepage.h"
#include "widgets/u_icons.h"
#include "widgets/u_translate.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QUndoGroup>
#include <QUndoStack>
#include <functional>

namespace {
using tHandler = void (TfrmMain::*)();

// Makes one action owned by _menu, with object name _name and text id _trId, and appends it to
// _menu. A null _handler leaves the action disabled and unconnected. Otherwise a trigger calls the
// handler on _main, and because _main is the connection's context, the connection ends when the
// window is destroyed.
QAction* AddEntry(QMenu* _menu, TfrmMain* _main, const QByteArray& _name, const char* _trId,
                  tHandler _handler)
{
    auto* a = new QAction(_menu);
    a->setObjectName(QString::fromLatin1(_name));
    SetTrId(a, _trId);
    // Entries that have a toolbar twin show its icon.
    static const struct
    {
        const char* Suffix;
        const char* Icon;
    } kIcons[] = {{"Container_New", "new_project"},   {"Container_Delete", "delete_project"},
                  {"Container_Save", "save"},         {"Device_GoOnline", "go_online"},
                  {"Device_GoOffline", "go_offline"}, {"Device_Download", "download"},
                  {"Device_Upload", "upload"}};
    // Matching is by suffix, so an entry and its twin share an icon: "mITContainer_New" and
    // "pmITContainer_New" both end with "Container_New". A name that matches no row, such as a
    // Close entry, gets no icon.
    for (const auto& i : kIcons)
        if (_name.endsWith(i.Suffix))
            a->setIcon(KxIcon(QString::fromLatin1(i.Icon)));
    // An entry whose work comes with a later part of the program is shown, but disabled.
    if (_handler)
        QObject::connect(a, &QAction::triggered, _main, [_main, _handler] { (_main->*_handler)(); });
    else
        a->setEnabled(false);
    _menu->addAction(a);
    return a;
}

// Makes an empty, named menu owned by _parent. The caller fills it and then attaches it with
// addMenu; until then it shows nowhere.
QMenu* AddSubMenu(QWidget* _parent, const QByteArray& _name, const char* _trId)
{
    auto* m = new QMenu(_parent);
    m->setObjectName(QString::fromLatin1(_name));
    SetTrId(m, _trId);
    return m;
}

// Export › and Import › with Project and Configuration, in the main menu and the pop-up menu.
void AddExportImport(QMenu* _menu, TfrmMain* _main, const char* _prefix)
{
    // The prefix goes in front of every object name: "" for the menu bar, "p" for the pop-up. For
    // example, "p" + "mITExport_Project" gives "pmITExport_Project".
    const QByteArray p(_prefix);
    QMenu* exp = AddSubMenu(_menu, p + "mnuExport", "frmMain.mnuExport");
    AddEntry(exp, _main, p + "mITExport_Project", "frmMain.mITExport_Project",
             &TfrmMain::mITContainer_ExportClick);
    AddEntry(exp, _main, p + "mITExport_Configuration", "frmMain.mITExport_Configuration",
             &TfrmMain::mItm_Export_ConfigfileClick);
    _menu->addMenu(exp);
    QMenu* imp = AddSubMenu(_menu, p + "mnuImport", "frmMain.mnuImport");
    AddEntry(imp, _main, p + "mITImport_Project", "frmMain.mITExport_Project",
             &TfrmMain::mITContainer_ImportClick);
    AddEntry(imp, _main, p + "mITImport_Configuration", "frmMain.mITExport_Configuration",
             &TfrmMain::mITContainer_Import_ConfigClick);
    _menu->addMenu(imp);
}

// Runs _what whenever the language changes.
class TOnLanguageChange : public QObject
{
public:
    // The filter is a child of _watched, so it is deleted together with the object it watches and
    // needs no owner of its own.
    TOnLanguageChange(QObject* _watched, std::function<void()> _what)
        : QObject(_watched), what(std::move(_what))
    {
        _watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* _event) override
    {
        if (_event->type() == QEvent::LanguageChange)
            what();
        // Returns false, so the LanguageChange event still reaches _watched and any other filter;
        // this filter only observes.
        return false;
    }

private:
    std::function<void()> what;
};

// Undo and Redo of the rule page shown, named by the step they take back or do again.
void AddUndoRedo(QMenu* _menu)
{
    // QUndoGroup's undo and redo act on the group's active stack. The two actions therefore follow
    // whichever rule page's stack is active, without being rebuilt.
    QUndoGroup* group = TfrmRulePage::UndoGroup();
    auto* undo = new QAction(_menu);
    undo->setObjectName(QStringLiteral("mITEdit_Undo"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    auto* redo = new QAction(_menu);
    redo->setObjectName(QStringLiteral("mITEdit_Redo"));
    redo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    QObject::connect(undo, &QAction::triggered, group, &QUndoGroup::undo);
    QObject::connect(redo, &QAction::triggered, group, &QUndoGroup::redo);
    // Recomputes the enabled state and the text of both actions from the group. With no active
    // stack, canUndo and canRedo are false, so both actions are disabled and show their plain
    // texts.
    auto update = [group, undo, redo] {
        undo->setEnabled(group->canUndo());
        redo->setEnabled(group->canRedo());
        //% "Undo %1"
        undo->setText(group->canUndo()
                          ? qtTrId("frmMain.IDS_700").arg(TGridStep::UndoName(group->activeStack()))
                          : qtTrId("frmMain.mITEdit_Undo"));
        //% "Redo %1"
        redo->setText(group->canRedo()
                          ? qtTrId("frmMain.IDS_701").arg(TGridStep::RedoName(group->activeStack()))
                          : qtTrId("frmMain.mITEdit_Redo"));
    };
    // The undo action is the context of these connections. They are dropped when the menu's
    // actions are destroyed, even if the group lives on.
    QObject::connect(group, &QUndoGroup::indexChanged, undo, update);
    QObject::connect(group, &QUndoGroup::activeStackChanged, undo, update);
    QObject::connect(group, &QUndoGroup::cleanChanged, undo, update);
    // The names in the language shown now.
    QObject::connect(_menu, &QMenu::aboutToShow, undo, update);
    // Owned by _menu. A language change retranslates the texts at once rather than only when the
    // menu next opens.
    new TOnLanguageChange(_menu, update);
    // Sets the first state, since the group may send no signal before the menu is first shown.
    update();
    _menu->addAction(undo);
    _menu->addAction(redo);
}

// Adds Expand and Collapse with no separator between them. The prefix keeps the menu-bar and
// pop-up names apart.
void AddExpandCollapse(QMenu* _menu, TfrmMain* _main, const char* _prefix)
{
    const QByteArray p(_prefix);
    AddEntry(_menu, _main, p + "mITContainer_Expand", "frmMain.mITContainer_Expand",
             &TfrmMain::mITContainer_ExpandClick);
    AddEntry(_menu, _main, p + "mITContainer_Collapse", "frmMain.mITContainer_Collapse",
             &TfrmMain::mITContainer_CollapseClick);
}

// Adds three groups, separated: connection, transfer, and device maintenance. _firmwareTrId is the
// only text id that differs between the menu bar and the pop-up, so each can word its firmware
// entry on its own.
void AddDeviceEntries(QMenu* _menu, TfrmMain* _main, const char* _prefix, const char* _firmwareTrId)
{
    const QByteArray p(_prefix);
    AddEntry(_menu, _main, p + "mITDevice_GoOnline", "frmMain.mITDevice_GoOnline",
             &TfrmMain::tbtnConnectClick);
    AddEntry(_menu, _main, p + "mITDevice_GoOffline", "frmMain.mITDevice_GoOffline",
             &TfrmMain::tbtnDisConnectClick);
    _menu->addSeparator();
    AddEntry(_menu, _main, p + "mITDevice_Download", "frmMain.mITDevice_Download",
             &TfrmMain::tbtnDownloadClick);
    AddEntry(_menu, _main, p + "mITDevice_Upload", "frmMain.mITDevice_Upload", &TfrmMain::tbtnUploadClick);
    _menu->addSeparator();
    AddEntry(_menu, _main, p + "mITDevice_FactoryReset", "frmMain.mITDevice_FactoryReset",
             &TfrmMain::mITDevice_FactoryResetClick);
    AddEntry(_menu, _main, p + "mITDevice_FirmwareUpdate", _firmwareTrId,
             &TfrmMain::mITDevice_FirmwareUpdateClick);
    AddEntry(_menu, _main, p + "mITDevice_Reboot", "frmMain.mITDevice_Reboot",
             &TfrmMain::mITDevice_RebootClick);
}
} // namespace

// Builds File, Edit, Device, Extras and Help in that order onto _bar. Each menu is owned by _bar
// and each entry by its menu.
void BuildMainMenu(TfrmMain* _main, QMenuBar* _bar)
{
    QMenu* file = AddSubMenu(_bar, "mnuFile", "frmMain.mnuFile");
    AddEntry(file, _main, "mITContainer_New", "frmMain.mITContainer_New", &TfrmMain::NewContainer);
    AddEntry(file, _main, "mITContainer_Open", "frmMain.mITContainer_Open",
             &TfrmMain::mITContainer_OpenClick);
    AddEntry(file, _main, "mITContainer_Close", "frmMain.mITContainer_Close",
             &TfrmMain::mITContainer_CloseClick);
    AddEntry(file, _main, "mITContainer_Save", "frmMain.mITContainer_Save",
             &TfrmMain::tbtnSaveDeviceSettingsClick);
    file->addSeparator();
    AddEntry(file, _main, "mITContainer_Delete", "frmMain.mITContainer_Delete",
             &TfrmMain::tbtnDeleteContainerClick);
    AddEntry(file, _main, "mITContainer_Duplicate", "frmMain.mITContainer_Duplicate",
             &TfrmMain::mItm_DuplicateClick);
    file->addSeparator();
    // An empty prefix gives the plain menu-bar names, such as "mnuExport" and "mITImport_Project".
    AddExportImport(file, _main, "");
    file->addSeparator();
    AddEntry(file, _main, "mITProgramClose", "frmMain.mITProgramClose", &TfrmMain::mITProgramCloseClick);
    _bar->addMenu(file);

    QMenu* edit = AddSubMenu(_bar, "mnuEdit", "frmMain.mnuEdit");
    // Undo and Redo are not built by AddEntry, so they carry no trId. Their texts come only from
    // the update in AddUndoRedo.
    AddUndoRedo(edit);
    edit->addSeparator();
    AddExpandCollapse(edit, _main, "");
    _bar->addMenu(edit);

    QMenu* device = AddSubMenu(_bar, "mnuDevice", "frmMain.mnuDevice");
    AddDeviceEntries(device, _main, "", "frmMain.mITDevice_FirmwareUpdate");
    _bar->addMenu(device);

    QMenu* extras = AddSubMenu(_bar, "mnuExtras", "frmMain.mnuExtras");
    AddEntry(extras, _main, "mITExtras_Settings", "frmMain.mITExtras_Settings",
             &TfrmMain::mITExtras_SettingsClick);
    AddEntry(extras, _main, "mITExtras_DriverInstall", "frmMain.mITExtras_DriverInstall",
             &TfrmMain::mITExtras_DriverInstallClick);
    _bar->addMenu(extras);

    // The usual keys, on the main menu only: the pop-up menu's twins would make them ambiguous.
    const struct
    {
        const char* Name;
        QKeySequence Keys;
    } kShortcuts[] = {
        {"mITContainer_New", QKeySequence::New},
        {"mITContainer_Open", QKeySequence::Open},
        {"mITContainer_Save", QKeySequence::Save},
        {"mITContainer_Close", QKeySequence::Close},
        {"mITProgramClose", QKeySequence::Quit},
        {"mITDevice_GoOnline", QKeySequence(Qt::Key_F5)},
        {"mITDevice_GoOffline", QKeySequence(Qt::SHIFT | Qt::Key_F5)},
    };
    // findChild searches recursively under _main and returns the first action with that name; a
    // name it cannot find is skipped. The pop-up names start with "p", so they never match and
    // never take a key. This runs before Help is built, which holds none of these names.
    for (const auto& k : kShortcuts)
        if (auto* a = _main->findChild<QAction*>(QString::fromLatin1(k.Name)))
            a->setShortcut(k.Keys);

    QMenu* help = AddSubMenu(_bar, "mnuHelp", "frmMain.mnuHelp");
    AddEntry(help, _main, "mITHelp_CheckUpdates", "frmMain.mITHelp_CheckUpdates",
             &TfrmMain::mITHelp_CheckUpdatesClick);
    help->addSeparator();
    AddEntry(help, _main, "mITHelp_About", "frmMain.mITHelp_About", &TfrmMain::mITHelp_AboutClick);
    _bar->addMenu(help);
}

// The pop-up is owned by _main. It reuses the menu bar's text ids and handlers under names with
// prefix "p", and it has no Save, program close, Undo/Redo or Extras entries.
QMenu* BuildProjectPopupMenu(TfrmMain* _main)
{
    auto* pm = new QMenu(_main);
    pm->setObjectName(QStringLiteral("pmContainer"));
    AddEntry(pm, _main, "pmITContainer_New", "frmMain.mITContainer_New", &TfrmMain::NewContainer);
    AddEntry(pm, _main, "pmITContainer_Open", "frmMain.mITContainer_Open", &TfrmMain::mITContainer_OpenClick);
    AddEntry(pm, _main, "pmITContainer_Close", "frmMain.mITContainer_Close",
             &TfrmMain::mITContainer_CloseClick);
    pm->addSeparator();
    AddEntry(pm, _main, "pmITContainer_Delete", "frmMain.mITContainer_Delete",
             &TfrmMain::tbtnDeleteContainerClick);
    AddEntry(pm, _main, "pmITContainer_Duplicate", "frmMain.mITContainer_Duplicate",
             &TfrmMain::mItm_DuplicateClick);
    pm->addSeparator();
    // The prefix makes "pmnuExport", "pmITExport_Project" and so on, distinct from the menu-bar
    // names built with "".
    AddExportImport(pm, _main, "p");
    pm->addSeparator();
    AddExpandCollapse(pm, _main, "p");
    pm->addSeparator();
    // The pop-up's Device submenu is "pmnuDevice". Its entries get the same "p" prefix, for
    // example "pmITDevice_GoOnline".
    QMenu* device = AddSubMenu(pm, "pmnuDevice", "frmMain.pmnuDevice");
    AddDeviceEntries(device, _main, "p", "frmMain.pmITDevice_FirmwareUpdate");
    pm->addMenu(device);
    return pm;
}

QToolBar* BuildMainToolBar(TfrmMain* _main)
{
    struct tButton
    {
        const char* Name;
        const char* Icon;
        const char* TipId;
        tHandler Handler;
        bool GroupEnd;
    };
    // Each row gives the object name, icon, tool-tip text id, handler, and whether a separator
    // follows. The three GroupEnd rows split the ten buttons into four groups: project, settings,
    // connection and transfer.
    static const tButton kButtons[] = {
        {"tbtnNewContainer", "new_project", "frmMain.IDS_9", &TfrmMain::NewContainer, false},
        {"tbtnDeleteContainer", "delete_project", "frmMain.IDS_10", &TfrmMain::tbtnDeleteContainerClick,
         false},
        {"tbtnMenuContainer", "project_menu", "frmMain.IDS_8", &TfrmMain::tbtnMenuContainerClick, true},
        {"tbtnSaveDeviceSettings", "save", "frmMain.IDS_7", &TfrmMain::tbtnSaveDeviceSettingsClick, false},
        {"tbtnDeleteLastDeviceSettings", "undo_page", "frmMain.IDS_5",
         &TfrmMain::tbtnDeleteLastDeviceSettingsClick, false},
        {"tbtnDeleteDeviceSettings", "undo_all", "frmMain.IDS_6", &TfrmMain::tbtnDeleteDeviceSettingsClick,
         true},
        {"tbtnConnect", "go_online", "frmMain.IDS_1", &TfrmMain::tbtnConnectClick, false},
        {"tbtnDisConnect", "go_offline", "frmMain.IDS_2", &TfrmMain::tbtnDisConnectClick, true},
        {"tbtnDownload", "download", "frmMain.IDS_4", &TfrmMain::tbtnDownloadClick, false},
        {"tbtnUpload", "upload", "frmMain.IDS_3", &TfrmMain::tbtnUploadClick, false},
    };
    auto* tb = new QToolBar(_main);
    tb->setObjectName(QStringLiteral("tbMain"));
    // The bar cannot be moved or floated. Hiding its toggle action keeps it out of the window's
    // context menu, so the user cannot hide it.
    tb->setMovable(false);
    tb->setFloatable(false);
    tb->setIconSize(QSize(24, 24));
    tb->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tb->toggleViewAction()->setVisible(false);
    for (const tButton& b : kButtons) {
        auto* a = new QAction(KxIcon(QString::fromLatin1(b.Icon)), QString(), tb);
        a->setObjectName(QString::fromLatin1(b.Name));
        // The tool-tip is the button's only text.
        SetTrId(a, b.TipId);
        SetTrToolTip(a, b.TipId);
        const tHandler h = b.Handler;
        // _main is the context, so a click after the window is gone calls nothing. The handler is
        // captured by value from the row.
        QObject::connect(a, &QAction::triggered, _main, [_main, h] { (_main->*h)(); });
        tb->addAction(a);
        // A separator follows each group's last button, but none follows Upload, which ends the
        // table.
        if (b.GroupEnd)
            tb->addSeparator();
    }
    return tb;
}
