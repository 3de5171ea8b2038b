/*
 * Keeps the main window's commands, connect buttons, activity bar and project tree icons in step
 * with the selected project. StatusUpdateContainerButtonBar runs command enabling, the connect
 * buttons and the tree node status in that order, then sets the activity bar. Commands are found
 * by object name under the commands widget, and a name that is not found is skipped. What is
 * enabled depends on the project's user role, the connection, the changemode flags, a damaged
 * configuration and unsaved changes. Tree icons come from the Changed and Differ flags of each
 * page's change areas.
 */
#include "shell/u_enablingcontroller.h"

#include "project/u_container_record.h"
#include "project/u_sessionrights.h"
#include "settings/u_change_areas.h"
#include "shell/u_pages.h"
#include "shell/u_projectsessions.h"
#include "shell/u_projecttree.h"
#include "store/u_container.h"

#include <QAction>
#include <QMenu>
#include <QProgressBar>
#include <QToolBar>
#include <QToolButton>

namespace {

const QString kAdmin = QStringLiteral("admin");
const QString kOperator = QStringLiteral("operator");
const QString kViewer = QStringLiteral("viewer");
const QString kFactoryReset = QStringLiteral("factoryreset");

const QColor kColorOffline = QColor::fromRgba(0xFF808080);
const QColor kColorOnline = QColor::fromRgba(0xFF00FF7F);     // edits go to both copies
const QColor kColorOnlineOnly = QColor::fromRgba(0xFFFF8C00); // edits go to the device only

// Whether any of the areas has the flag set.
bool AnyFlag(const tSetSystem& _s, const QStringList& _areas, bool tStatusSettings::*_flag)
{
    for (const QString& name : _areas)
        if (const tChangeArea* a = FindChangeArea(name))
            if (a->ConstStatus(_s).*_flag)
                return true;
    return false;
}

} // namespace

TEnablingController::TEnablingController(const tMainContext& _ctx, tMainHost& _host, QWidget* _commands,
                                         TProjectTree* _tree, QToolBar* _toolBar, QProgressBar* _activity,
                                         QObject* _parent)
    : QObject(_parent), m_ctx(_ctx), m_host(_host), m_commands(_commands), m_tree(_tree), m_toolBar(_toolBar),
      m_activity(_activity)
{}

// An unknown project or one without a connection gives the offline colour. When connected,
// coffline in changemode gives kColorOnline, and otherwise it gives kColorOnlineOnly.
QColor TEnablingController::ProjectStatusColor(const QString& _name) const
{
    const int idx = m_ctx.Store.GetContainerIdxByName(_name);
    if (idx < 0 || !m_ctx.Sessions.IsConnected(_name))
        return kColorOffline;
    return m_ctx.Store.Container.at(idx)->Settings.System.LiveSettings.changemode.Contains(coffline)
               ? kColorOnline
               : kColorOnlineOnly;
}

void TEnablingController::StatusUpdateContainerButtonBar()
{
    UpdateCommandEnabling();
    UpdateConnectButtons();
    UpdateNodeStatus();
    // The activity bar is there only while the selected project is connected.
    const QString& selected = m_ctx.State.vSelectedContainer;
    // The activity bar is optional; a null m_activity is left alone.
    if (m_activity)
        m_activity->setVisible(!selected.isEmpty() && m_ctx.Sessions.IsConnected(selected));
}

// Each name is looked up first as a QAction, then as a QMenu, whose menu action is toggled. A name
// found as neither is ignored.
void TEnablingController::SetEnabled(std::initializer_list<const char*> _names, bool _on) const
{
    for (const char* name : _names) {
        const QString n = QString::fromLatin1(name);
        if (auto* a = m_commands->findChild<QAction*>(n))
            a->setEnabled(_on);
        else if (auto* m = m_commands->findChild<QMenu*>(n))
            m->menuAction()->setEnabled(_on);
    }
}

void TEnablingController::UpdateCommandEnabling()
{
    const int idx = m_ctx.SelectedIdx();
    const bool selected = idx >= 0;
    const QString user = selected ? m_host.ProjectUser(idx) : QString();
    // W covers the admin and operator roles, R the viewer role and F factoryreset. Any other user,
    // including the empty one when nothing is selected, gets none of them.
    const bool W = user == kAdmin || user == kOperator;
    const bool R = user == kViewer;
    const bool F = user == kFactoryReset;
    const bool C = selected && m_ctx.Sessions.IsConnected(m_ctx.State.vSelectedContainer);
    // Online only, the settings shown are the device's: an upload would send nothing of the project.
    const tChangemodes mode =
        selected ? m_ctx.Store.Container.at(idx)->Settings.System.LiveSettings.changemode : tChangemodes();
    // onlineOnly needs a connection with conline set and coffline not set.
    const bool onlineOnly = C && !mode.Contains(coffline) && mode.Contains(conline);
    // Opened with defaults for an unreadable settings.cfg: nothing goes to the device and nothing
    // is discarded back to a file until the user saves or imports.
    const bool damaged = selected && m_ctx.Store.IsConfigDamaged(idx);
    const bool changes = selected && m_host.ProjectHasUnsavedChanges(idx);
    const bool needsSave = changes || damaged;

    // These create, open and import commands are enabled whatever is selected.
    SetEnabled({"mITContainer_New", "pmITContainer_New", "tbtnNewContainer", "mITContainer_Open", "mnuImport",
                "pmnuImport", "mITImport_Project", "pmITImport_Project"},
               true);
    // Open in the popup menu is enabled only while the selected project is not connected.
    SetEnabled({"pmITContainer_Open"}, !C);
    SetEnabled({"mITContainer_Close", "pmITContainer_Close", "pmnuDevice"}, selected);
    // With nothing selected there is nothing to save, discard or undo.
    SetEnabled({"mITContainer_Save", "tbtnSaveDeviceSettings"}, needsSave);
    // Discard needs real changes and a readable settings.cfg, since a damaged one has no saved
    // state to go back to.
    SetEnabled({"tbtnDeleteDeviceSettings"}, changes && !damaged);
    SetEnabled(
        {"mITContainer_Expand", "mITContainer_Collapse", "pmITContainer_Expand", "pmITContainer_Collapse"},
        W || R);
    SetEnabled({"mITContainer_Delete", "pmITContainer_Delete", "tbtnDeleteContainer",
                "mITContainer_Duplicate", "pmITContainer_Duplicate", "mnuExport", "pmnuExport",
                "mITExport_Project", "pmITExport_Project", "mITExport_Configuration",
                "pmITExport_Configuration", "mITImport_Configuration", "pmITImport_Configuration"},
               W);
    // The device commands follow the session's rights, which it checks again itself.
    const auto may = [&user](tSessionOperation _op) {
        return UserMay(user, _op);
    };
    SetEnabled({"tbtnUpload", "mITDevice_Upload", "pmITDevice_Upload"},
               may(tSessionOperation::Upload) && !damaged && !onlineOnly);
    SetEnabled({"tbtnDisConnect", "mITDevice_GoOffline", "pmITDevice_GoOffline"}, selected);
    SetEnabled({"tbtnDownload", "mITDevice_Download", "pmITDevice_Download"},
               may(tSessionOperation::Download));
    // Connect is open to any of the four roles, whether or not a connection already exists.
    SetEnabled({"tbtnConnect", "mITDevice_GoOnline", "pmITDevice_GoOnline"}, W || R || F);
    SetEnabled({"mITDevice_FactoryReset", "pmITDevice_FactoryReset"}, may(tSessionOperation::FactoryReset));
    // Reboot and firmware update also need a connection; download and factory reset need only the
    // right.
    SetEnabled({"mITDevice_Reboot", "pmITDevice_Reboot"}, C && may(tSessionOperation::Reboot));
    SetEnabled({"mITDevice_FirmwareUpdate", "pmITDevice_FirmwareUpdate"},
               C && may(tSessionOperation::Firmware));

    // The undo button follows the page shown; pages without areas of their own leave it as it is.
    if (!selected) {
        SetEnabled({"tbtnDeleteLastDeviceSettings"}, false);
    } else if (m_ctx.State.vSelectedMenu >= 0) {
        const tPageDef* page = FindPage(m_ctx.State.vSelectedMenu);
        const QStringList areas = page ? page->Areas : QStringList();
        if (!areas.isEmpty())
            SetEnabled(
                {"tbtnDeleteLastDeviceSettings"},
                AnyFlag(m_ctx.Store.Container.at(idx)->Settings.System, areas, &tStatusSettings::Changed));
    }
}

// If either toolbar action is missing, nothing is changed. The two actions are made checkable and
// checked opposite to each other.
void TEnablingController::UpdateConnectButtons()
{
    auto* connectAct = m_commands->findChild<QAction*>(QStringLiteral("tbtnConnect"));
    auto* disconnectAct = m_commands->findChild<QAction*>(QStringLiteral("tbtnDisConnect"));
    if (!connectAct || !disconnectAct)
        return;
    const QString& selected = m_ctx.State.vSelectedContainer;
    const bool C = !selected.isEmpty() && m_ctx.Sessions.IsConnected(selected);
    connectAct->setCheckable(true);
    disconnectAct->setCheckable(true);
    connectAct->setChecked(C);
    disconnectAct->setChecked(!C);
    const QColor color = ProjectStatusColor(selected);
    // The colour is stored on the action as the statusColor property, and also styles the checked
    // background of the toolbar button when there is a toolbar.
    connectAct->setProperty("statusColor", color);
    if (!m_toolBar)
        return;
    // widgetForAction gives null for an action not on the toolbar, and qobject_cast then gives
    // null as well.
    if (auto* b = qobject_cast<QToolButton*>(m_toolBar->widgetForAction(connectAct)))
        b->setStyleSheet(QStringLiteral("QToolButton:checked { background-color: %1; border-radius: 3px; }")
                             .arg(color.name()));
}

void TEnablingController::UpdateNodeStatus()
{
    const QString& project = m_ctx.State.vSelectedContainer;
    const int idx = m_ctx.SelectedIdx();
    // With nothing selected, only the repaint below happens.
    if (idx >= 0) {
        const tSetSystem& s = m_ctx.Store.Container.at(idx)->Settings.System;
        const bool connected = m_ctx.Sessions.IsConnected(project);
        const bool bridge = s.Mode.value == QLatin1String("bridge");
        const QString user = m_host.ProjectUser(idx);
        const bool factoryReset = user == kFactoryReset;
        // Tree order: a parent is set before its children, which follow its disabled state.
        for (const tPageDef& d : Pages()) {
            // Pages at level 0 are skipped. A node's key is the project name followed by the page
            // key.
            QTreeWidgetItem* node = d.Level > 0 ? m_tree->FindByKey(project + QLatin1String(d.Key)) : nullptr;
            if (!node)
                continue;
            // Wizard pages take their Changed flag from the wizard status and never show the
            // differ icon.
            const bool wizard = d.MarkKind == tPageMarks::Wizard;
            const bool changed = wizard ? s.LocalSettings.Wizard.Status.Changed
                                        : AnyFlag(s, d.Marks, &tStatusSettings::Changed);
            const bool differ = !wizard && AnyFlag(s, d.Marks, &tStatusSettings::Differ);
            QString icon = QStringLiteral("bmpItem_ok");
            // Icon precedence is attention, then differ, then watch, then ok. A changed page on a
            // connected project whose areas also differ shows attention.
            if (changed)
                icon = QStringLiteral("bmpItem_attention");
            else if (connected && differ)
                icon = QStringLiteral("bmpItem_differ");
            else if (connected)
                icon = QStringLiteral("bmpItem_watch");
            m_tree->SetStatusIcon(node, icon);
            // A node is disabled when its page is not open to the user, or when the page is
            // NotBridge and the mode is bridge.
            const bool disabled =
                !PageOpenTo(d.MenuId, user) || (d.Enabling == tPageEnabling::NotBridge && bridge);
            node->setDisabled(disabled);
            // For the factoryreset user, disabled nodes with MenuId 100 or 1 are collapsed.
            if (disabled && factoryReset && (d.MenuId == 100 || d.MenuId == 1))
                m_tree->CollapseAll(node);
        }
    }
    // The viewport is repainted every time, so icon and disabled changes show at once.
    m_tree->viewport()->update();
}
