#pragma once
// The one page table of the main window. Per page: its menu id, where its node stands in the
// project tree, the view that shows it, the change areas it edits and marks, who may open it,
// when its node is enabled, and its caption. The project tree, the view registry and the enabling
// of the nodes and the undo button are all drawn from it; a new page is one row here plus the
// view's own files (docs/views.md).

#include "views/u_viewregistry.h"

#include <QList>
#include <QString>
#include <QStringList>

// The view of a page: its class name (the registry's key) and how it is made.
struct tPageView
{
    const char* Class = nullptr; // nullptr: the page shows no view of its own
    TViewRegistry::tMaker Make;
};

template <class tView> tPageView ViewOf()
{
    return {
        tView::staticMetaObject.className(),
        [](TfrmContainer* _store, TfrmViewBase::tSessionLookup _sessions, QWidget* _parent) -> TfrmViewBase* {
            return new tView(_store, std::move(_sessions), _parent);
        }};
}

// Who may open a page. The factory-reset user only ever sees the device overview.
enum class tPageRights
{
    Everyone,
    NotFactoryReset
};

// When a page's node is enabled, beside the user's rights.
enum class tPageEnabling
{
    Always,
    NotBridge // the NAT pages and the routes mean nothing to a transparent bridge
};

// The status icon of a page's node: which flags it shows.
enum class tPageMarks
{
    Areas, // the flags of Marks
    Wizard // Changed of the wizard settings
};

struct tPageDef
{
    int MenuId;
    // Tree position: level 0 is the project node itself (no row of its own), 1..3 a node below it.
    // Key is the node's lookup suffix after the project name, Parent the parent's.
    int Level;
    const char* Parent;
    const char* Key;
    const char* Icon;
    tPageView View;
    int Mode;          // display mode handed to the view
    QStringList Areas; // what the page edits: the undo button takes these back
    QStringList Marks; // the areas whose flags the node's status icon shows (a parent's: its pages')
    tPageMarks MarkKind;
    tPageRights Rights;
    tPageEnabling Enabling;
    const char* CaptionId; // text id of the node's caption and the page's name
    // Views that only steps of this page show (the wizard's own pages), none of them a node's.
    QList<tPageView> StepViews = {};
};

// Every page in tree order (the project node's page first).
const QList<tPageDef>& Pages();
// nullptr for a menu id without a page.
const tPageDef* FindPage(int _menuId);
// Whether _user may open the page of _menuId; a menu id without a page is open to whoever may
// open every page.
bool PageOpenTo(int _menuId, const QString& _user);
// The view makers of every page and of its steps, by class name.
QHash<QString, TViewRegistry::tMaker> PageViewMakers();
