/*
 * Builds the main window's page table once, on first use, and answers lookups against it: FindPage
 * searches it by menu id, PageOpenTo checks one user's access to a page, and PageViewMakers
 * collects the view factories by class name. Rows are listed in tree order, and every row below
 * level 1 names its parent's key, so a reader of Pages() can build the tree in one pass. Area
 * lists are built from string names through a small helper. The Settings node's marks come from
 * the change-area catalogue minus the device-only extra settings.
 */
#include "shell/u_pages.h"

#include "settings/u_change_areas.h"
#include "views/u_cv_access.h"
#include "views/u_cv_deviceinfo.h"
#include "views/u_cv_devicemain.h"
#include "views/u_cv_history.h"
#include "views/u_cv_nat_dnat.h"
#include "views/u_cv_nat_networknat.h"
#include "views/u_cv_nat_simplenat.h"
#include "views/u_cv_nat_snat.h"
#include "views/u_cv_netlist.h"
#include "views/u_cv_network.h"
#include "views/u_cv_opennetlist.h"
#include "views/u_cv_opmode.h"
#include "views/u_cv_packetfilter.h"
#include "views/u_cv_packetfilter_main.h"
#include "views/u_cv_start.h"
#include "views/u_cv_staticroutes.h"
#include "views/u_cv_syslog.h"
#include "views/u_cv_time.h"
#include "views/u_cv_wz_nat.h"
#include "views/u_cv_wz_setupmode.h"
#include "views/u_cv_wz_transfer.h"
#include "views/u_diag_device.h"
#include "views/u_diag_messages.h"

#include <QtGlobal>

namespace {
// Turns C string literals into a QStringList, decoding each as Latin-1, so the table rows stay
// short; for example A({"Mode"}) gives the one-element list "Mode".
QStringList A(std::initializer_list<const char*> _names)
{
    QStringList out;
    for (const char* n : _names)
        out << QString::fromLatin1(n);
    return out;
}

// Every area of a settings page; the extra settings belong to the device overview only.
QStringList SettingsAreas()
{
    // Keeps the catalogue's own order, so the Settings node's marks follow it; an empty catalogue
    // gives an empty list.
    QStringList out;
    for (const tChangeArea& a : ChangeAreas())
        if (a.Name != QLatin1String("ExtraSets"))
            out << a.Name;
    return out;
}
} // namespace

// The table is a function-local static built by the lambda on the first call, so every caller sees
// the same rows, and the pointers FindPage hands out stay valid until the program ends.
const QList<tPageDef>& Pages()
{
    using R = tPageRights;
    using E = tPageEnabling;
    // The mark kind of every row except Start (1) and Quick Setup (2), whose icons show the
    // wizard's Changed flag instead.
    constexpr tPageMarks kAreas = tPageMarks::Areas;
    // Lists used by several rows are made once here, so a parent marks exactly what its children
    // edit: the NAT node 103 marks the five NAT areas that its children 1031 to 1034 edit between
    // them. The Settings node 100 shows the operation-mode view, the same as its first child 101,
    // and NAT 103 shows the SNAT view of 1031.
    static const QList<tPageDef> table = [] {
        const QStringList nat =
            A({"NAT.SNAT", "NAT.SimpleNAT", "NAT.NetworkNAT", "NAT.DNAT.WAN2LAN", "NAT.DNAT.LAN2WAN"});
        // Both destination-NAT directions, edited together by the single DNAT page 1034.
        const QStringList dnat = A({"NAT.DNAT.WAN2LAN", "NAT.DNAT.LAN2WAN"});
        // Both packet-filter directions: the node 104 and its children 1041 and 1042 all edit and
        // mark these same two areas.
        const QStringList filter = A({"Packetfilter.WAN2LAN", "Packetfilter.LAN2WAN"});
        // The project node edits this pair, and the System node 106 marks it, so System's icon
        // also reflects the extra settings that SettingsAreas leaves out of the Settings node.
        const QStringList device = A({"Device", "ExtraSets"});
        // For rows that edit or mark nothing; a row whose Areas list is empty gives the undo
        // button nothing to take back.
        const QStringList none;
        // clang-format off
        return QList<tPageDef>{
            // id, level, parent, key, icon, view, mode, areas, marks, mark kind, rights, enabling, caption
            // The project node: its icon shows whether the project is open.
            {0, 0, nullptr, "", nullptr, ViewOf<TfrmDeviceMain>(), 0, device, none, kAreas,
             R::Everyone, E::Always, QT_TRID_NOOP("frmMain.IDS_22")},
            {1, 1, "", "Start", "bmpItem_Grid", ViewOf<TfrmStart>(), 0, none, none, tPageMarks::Wizard,
             R::NotFactoryReset, E::Always, QT_TRID_NOOP("frmMain.strcMenuL1Start")},
            // The wizard shows its own pages (u_wizardpages.cpp): the other pages' views and these.
            {2, 2, "Start", "Quick Setup", "bmpItem_FastRunner", tPageView(), 0, none, none, tPageMarks::Wizard,
             R::NotFactoryReset, E::Always, QT_TRID_NOOP("frmMain.strcMenuL1_1Wizard"),
             {ViewOf<TfrmWZ_Setupmode>(), ViewOf<TfrmWZ_NAT>(), ViewOf<TfrmWZ_Transfer>()}},
            {100, 1, "", "Settings", "bmpItem_Settings", ViewOf<TfrmOperationmode>(), 0, none, SettingsAreas(),
             kAreas, R::NotFactoryReset, E::Always, QT_TRID_NOOP("frmMain.strcMenuL2Settings")},
            {101, 2, "Settings", "Operationmode", "bmpItem_opmode", ViewOf<TfrmOperationmode>(), 0, A({"Mode"}),
             A({"Mode"}), kAreas, R::NotFactoryReset, E::Always, QT_TRID_NOOP("frmMain.strcMenuL2_1Operationmode")},
            {102, 2, "Settings", "Interfaces", "bmpItem_Interface", ViewOf<TfrmNetwork>(), 1, A({"Network"}),
             A({"Network"}), kAreas, R::NotFactoryReset, E::Always, QT_TRID_NOOP("frmMain.strcMenuL2_2Interfaces")},
            {103, 2, "Settings", "NAT", "bmpItem_tab", ViewOf<TfrmNAT_SNAT>(), 0, none, nat, kAreas,
             R::NotFactoryReset, E::NotBridge, QT_TRID_NOOP("frmMain.strcMenuL2_3NAT")},
            {1031, 3, "NAT", "SNAT", "bmpItem_SNAT", ViewOf<TfrmNAT_SNAT>(), 0, A({"NAT.SNAT"}), A({"NAT.SNAT"}),
             kAreas, R::NotFactoryReset, E::NotBridge, QT_TRID_NOOP("frmMain.strcMenuL2_3_1SNAT")},
            // The key of this node has always ended with a blank; other code looks it up that way.
            {1032, 3, "NAT", "Simple-NAT ", "bmpItem_Simplenat", ViewOf<TfrmNAT_SimpleNAT>(), 0,
             A({"NAT.SimpleNAT"}), A({"NAT.SimpleNAT"}), kAreas, R::NotFactoryReset, E::NotBridge,
             QT_TRID_NOOP("frmMain.strcMenuL2_3_2SimpleNAT")},
            {1033, 3, "NAT", "Network-NAT", "bmpItem_netnat", ViewOf<TfrmNAT_NetworkNAT>(), 0,
             A({"NAT.NetworkNAT"}), A({"NAT.NetworkNAT"}), kAreas, R::NotFactoryReset, E::NotBridge,
             QT_TRID_NOOP("frmMain.strcMenuL2_3_3NetNAT")},
            {1034, 3, "NAT", "DNAT", "bmpItem_dnat", ViewOf<TfrmNAT_DNAT>(), 0, dnat, dnat, kAreas,
             R::NotFactoryReset, E::NotBridge, QT_TRID_NOOP("frmMain.strcMenuL2_3_4DNAT")},
            {104, 2, "Settings", "Packetfilter", "bmpItem_firewall", ViewOf<Tfrm_OpenNetlist>(), 1, filter, filter,
             kAreas, R::NotFactoryReset, E::Always, QT_TRID_NOOP("frmMain.strcMenuL2_4Packetfilter")},
            {1041, 3, "Packetfilter", "Filtermode", "bmpItem_horzontaladjust", ViewOf<TfrmPacketfilterMain>(), 0,
             filter, filter, kAreas, R::NotFactoryReset, E::Always,
             QT_TRID_NOOP("frmMain.strcMenuL2_4_1PacketfilterSettings")},
            {1042, 3, "Packetfilter", "Rules", "bmpItem_Rules", ViewOf<TfrmPacketfilter>(), 0, filter, filter,
             kAreas, R::NotFactoryReset, E::Always, QT_TRID_NOOP("frmMain.strcMenuL2_4_2PacketfilterRules")},
            {105, 2, "Settings", "Routes", "bmpItem_network", ViewOf<TfrmStaticroutes>(), 0, A({"Staticroutes"}),
             A({"Staticroutes"}), kAreas, R::NotFactoryReset, E::NotBridge, QT_TRID_NOOP("frmMain.strcMenuL2_5Routes")},
            {106, 2, "Settings", "System", "bmpItem_horzontaladjust", ViewOf<TfrmDeviceinfo>(), 0, none, device,
             kAreas, R::NotFactoryReset, E::Always, QT_TRID_NOOP("frmMain.strcMenuL2_6System")},
            {1061, 3, "System", "Access", "bmpItem_access", ViewOf<TfrmAccess>(), 0, A({"Users"}), A({"Users"}),
             kAreas, R::NotFactoryReset, E::Always, QT_TRID_NOOP("frmMain.strcMenuL2_6_1Access")},
            {1062, 3, "System", "Time", "bmpItem_time", ViewOf<TfrmTime>(), 0, A({"Time"}), A({"Time"}), kAreas,
             R::NotFactoryReset, E::Always, QT_TRID_NOOP("frmMain.strcMenuL2_6_2Time")},
            {1064, 3, "System", "Syslog", "bmpItem_syslog", ViewOf<TfrmSyslog>(), 0, A({"Syslog"}), A({"Syslog"}),
             kAreas, R::NotFactoryReset, E::Always, QT_TRID_NOOP("frmMain.strcMenuL2_6_4Syslog")},
            {1065, 3, "System", "NetCap", "bmpItem_NetCap", ViewOf<TfrmNetlist>(), 0, A({"NetCap"}), A({"NetCap"}),
             kAreas, R::NotFactoryReset, E::Always, QT_TRID_NOOP("frmMain.strcMenuL2_6_5NetCap")},
            {200, 1, "", "Diagnosis", "bmpItem_support", ViewOf<TfrmDiagDevice>(), 0, none, none, kAreas,
             R::NotFactoryReset, E::Always, QT_TRID_NOOP("frmMain.strcMenuL3_Diagnosis")},
            {201, 2, "Diagnosis", "Loggings", "bmpItem_syslog", ViewOf<TfrmDiagMessages>(), 0, none, none, kAreas,
             R::NotFactoryReset, E::Always, QT_TRID_NOOP("frmMain.strcMenuL3_1Logging")},
            // The device history: snapshots read from the index, compared and restored.
            {300, 1, "", "History", "bmpItem_time", ViewOf<TfrmHistory>(), 0, none, none, kAreas,
             R::NotFactoryReset, E::Always, QT_TRID_NOOP("frmMain.strcMenuL4_History")},
        };
        // clang-format on
    }();
    return table;
}

// A linear scan in tree order over a small table; the first row with the id wins, and an id
// without a row, such as 1063, gives nullptr.
const tPageDef* FindPage(int _menuId)
{
    for (const tPageDef& p : Pages())
        if (p.MenuId == _menuId)
            return &p;
    return nullptr;
}

// Only the user named factoryreset is restricted: any other user gets true without a lookup, even
// for an unknown id. For factoryreset, only a row whose Rights is Everyone opens, which in this
// table is the project node's page 0 alone; an unknown id gives false.
bool PageOpenTo(int _menuId, const QString& _user)
{
    if (_user != QLatin1String("factoryreset"))
        return true;
    const tPageDef* page = FindPage(_menuId);
    return page && page->Rights == tPageRights::Everyone;
}

// Keyed by class name, so rows that share a view (100 and 101, or 103 and 1031) give one entry.
// QHash::insert replaces a repeated key, and the later maker comes from the same ViewOf
// instantiation. A row with a null Class, such as Quick Setup 2, adds only its step views.
QHash<QString, TViewRegistry::tMaker> PageViewMakers()
{
    QHash<QString, TViewRegistry::tMaker> makers;
    for (const tPageDef& p : Pages()) {
        if (p.View.Class)
            makers.insert(QString::fromLatin1(p.View.Class), p.View.Make);
        for (const tPageView& v : p.StepViews)
            makers.insert(QString::fromLatin1(v.Class), v.Make);
    }
    return makers;
}
