/*
 * Shows the learned traffic of a project in two ways: a map of WAN and LAN hosts, and an editable
 * list tab over the same model. The map has a device view, which draws host pairs from IPList, and
 * a connection view, which draws the ConnList entries of one selected host. Choices made here turn
 * into packet filter rules through RulesFollow: an action picked on a connection, a host button, a
 * dragged host pair or a direction switch. RulesFollow refills the two packet filter pages and
 * marks the directions that changed. SetVariables must run before AfterShow: it binds those pages,
 * clears the selection and builds the model, and AfterShow then draws the device view. The
 * selection and drag fields hold -1 for "none", and every handler checks for that before indexing
 * the model; Apply and Cancel go through the bound pages.
 */
#include "views/u_cv_opennetlist.h"

#include "grid/u_rulegridbar.h"
#include "learning/u_learning.h"
#include "learning/u_netmap.h"
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "store/u_container.h"
#include "ui_u_cv_opennetlist.h"
#include "views/netmap/u_learningquestions.h"
#include "views/netmap/u_netlistgrid.h"
#include "views/netmap/u_netmapscene.h"
#include "views/u_cv_packetfilter.h"
#include "views/u_cv_packetfilter_main.h"
#include "views/u_rulepage.h"
#include "widgets/u_icons.h"
#include "widgets/u_pagetitle.h"
#include "widgets/u_translate.h"

#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QUndoGroup>
#include <QUndoStack>

namespace {

// The value is file-static, so every instance of the page shares it; IgnoreMACForRules reads it,
// and AfterShow puts it back into the box.
bool s_ignoreMAC = false; // the list tab's check box, for the program's run

// A direction whose Mode is this value shows a blocked switch; FilterSwitchClick toggles between
// it and "off".
const QString kWhite = QStringLiteral("white");

// Maps each colour of the enum to a fixed RGB value; a value outside the listed cases gets an
// invalid QColor.
QColor PairColourValue(tPairColour _c)
{
    switch (_c) {
    case tPairColour::Grey:
        return QColor(0x9E, 0x9E, 0x9E);
    case tPairColour::DarkBlue:
        return QColor(0x0D, 0x2C, 0x6E);
    case tPairColour::Green:
        return QColor(0x2E, 0x9B, 0x3E);
    case tPairColour::Red:
        return QColor(0xD3, 0x2F, 0x2F);
    case tPairColour::Orange:
        return QColor(0xF5, 0x8A, 0x07);
    }
    return {};
}

// Green only when the Action bits include cAccept, so DROP and REJECT are both drawn red.
QColor ConnectionColour(const tConnList& _c)
{
    return PairColourValue((_c.Action & cAccept) ? tPairColour::Green : tPairColour::Red);
}

// The ends of a host pair: its WAN end (a LAN host for "LAN <> LAN") and its LAN end (a WAN host for
// "WAN <> WAN").
tMapHost PairEnd(const tIPList& _p, bool _wanEnd)
{
    // The first member picks the side the box stands on: a crossing pair always puts its WANID
    // host on the WAN side, and a LAN <> LAN pair that does not cross puts it on the LAN side.
    if (_wanEnd)
        return {!(_p.Direction & cLAN2LAN) || PairCrosses(_p), _p.WANID};
    // Only a WAN <> WAN pair that does not cross puts its LANID host on the WAN side; every other
    // pair puts it on the LAN side.
    return {(_p.Direction & cWAN2WAN) && !PairCrosses(_p), _p.LANID};
}

} // namespace

Tfrm_OpenNetlist::Tfrm_OpenNetlist(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent)
    : TfrmViewBase(_store, std::move(_sessions), _parent), ui(std::make_unique<Ui::Tfrm_OpenNetlist>())
{
    setObjectName(QStringLiteral("frm_OpenNetlist"));
    SetTrTitle(this, "frm_OpenNetlist.Caption");
    // The form is built into a bare widget, which SetMainPanel places with the given size.
    auto* panel = new QWidget;
    ui->setupUi(panel);
    SetMainPanel(panel, QSize(800, 530));
    EmphasizeTitle(ui->lblTitle);
    QFont f = ui->lblMode->font();
    f.setBold(true);
    ui->lblMode->setFont(f);

    m_scene = new TNetMapScene(this);
    ui->gvMap->setScene(m_scene);
    // Index dir 0 is WAN to LAN and dir 1 is LAN to WAN, the same order used by m_switch,
    // m_hostButton, UpdateSwitches and HostFilterButtonClick.
    const char* names[2][2] = {{"btnSwitchWANLAN", "btnHostWANLAN"}, {"btnSwitchLANWAN", "btnHostLANWAN"}};
    for (int dir = 0; dir < 2; ++dir) {
        m_switch[dir] = new QToolButton;
        m_switch[dir]->setObjectName(QLatin1String(names[dir][0]));
        m_hostButton[dir] = new QToolButton;
        m_hostButton[dir]->setObjectName(QLatin1String(names[dir][1]));
        // Host buttons start hidden; SelectHost shows them only for a host that has a crossing
        // pair.
        m_hostButton[dir]->hide();
        connect(m_switch[dir], &QToolButton::clicked, this, [this, dir] { FilterSwitchClick(dir); });
        connect(m_hostButton[dir], &QToolButton::clicked, this, [this, dir] { HostFilterButtonClick(dir); });
    }
    // The scene lays out these buttons, given as the switch and host button of dir 0, then of dir
    // 1.
    m_scene->SetDeviceButtons(m_switch[0], m_hostButton[0], m_switch[1], m_hostButton[1]);
    // The scene reports through plain callbacks, and each one forwards to this page's handler.
    m_scene->HostClicked = [this](tMapHost _h) {
        SelectHost(_h);
    };
    m_scene->LineHovered = [this](int _k) {
        PointAtLine(_k);
    };
    m_scene->LineClicked = [this](int _k, bool _left, QPoint _at) {
        ClickLine(_k, _left, _at);
    };
    // A click on empty space repeats the last hovered line as a left click, so in the connection
    // view the action menu opens for it; if no line was hovered it stays -1 and nothing happens.
    m_scene->EmptyClicked = [this](QPoint _at) {
        if (FSelectedLine >= 0)
            ClickLine(FSelectedLine, true, _at);
    };
    // The two drag callbacks return a bool so that the scene can refuse a drag or a drop target.
    m_scene->DragStarting = [this](tMapHost _h) {
        return HostDragStarting(_h);
    };
    m_scene->DragOver = [this](tMapHost _h) {
        return HostDragOver(_h);
    };
    m_scene->Dropped = [this](tMapHost _h) {
        HostDropped(_h);
    };

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("pmAction"));
    // Each action's object name is its action text: OpenActionMenu ticks the entry whose name
    // matches the connection's action, and ChooseAction receives the same text. Retranslate relies
    // on this order (0, 1, 2).
    for (const char* action : {"ACCEPT", "DROP", "REJECT"}) {
        QAction* a = m_menu->addAction(QString());
        a->setObjectName(QLatin1String(action));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, action] { ChooseAction(QLatin1String(action)); });
    }

    connect(ui->btnZoomIn, &QPushButton::clicked, ui->gvMap, &TNetMapView::ZoomIn);
    connect(ui->btnZoomOut, &QPushButton::clicked, ui->gvMap, &TNetMapView::ZoomOut);
    connect(ui->btnZoomFit, &QPushButton::clicked, ui->gvMap, &TNetMapView::FitToWindow);
    connect(ui->btnZoom100, &QPushButton::clicked, ui->gvMap, &TNetMapView::ResetZoom);
    connect(ui->gvMap, &TNetMapView::ZoomChanged, this, &Tfrm_OpenNetlist::ShowZoom);
    // Called once here so the label shows the zoom before the view first changes it.
    ShowZoom(ui->gvMap->ZoomLevel());

    connect(ui->btnDeviceView, &QPushButton::clicked, this, &Tfrm_OpenNetlist::ShowDeviceView);
    connect(ui->btnConnectionView, &QPushButton::clicked, this, &Tfrm_OpenNetlist::ShowConnectionView);
    connect(ui->btnDownload, &QPushButton::clicked, this, &Tfrm_OpenNetlist::DownloadClick);
    connect(ui->btnDelete, &QPushButton::clicked, this, &Tfrm_OpenNetlist::DeleteClick);
    connect(ui->pgcMain, &QTabWidget::currentChanged, this, &Tfrm_OpenNetlist::TabChanged);
    connect(ui->cbxIgnoreMAC, &QCheckBox::toggled, this, [](bool _on) { s_ignoreMAC = _on; });
    // The list's filter bar, and its steps in the Edit menu; an undo shows the list first.
    m_listBar = new TRuleGridBar(ui->grdList->BarTarget(), QStringLiteral("grdListBar"));
    // Inserted at the grid's own index, so the bar sits directly above the grid.
    ui->lytList->insertWidget(ui->lytList->indexOf(ui->grdList), m_listBar);
    connect(ui->grdList, &TNetlistGrid::FilterChanged, m_listBar, &TRuleGridBar::ShowFilter);
    ui->grdList->SetReveal([this] { ui->pgcMain->setCurrentIndex(1); });
    // The grid's stack joins the group shared by the rule pages; ClaimEditMenu makes it the active
    // stack and LeavePage releases it.
    TfrmRulePage::UndoGroup()->addStack(ui->grdList->UndoStack());
    RetranslateTexts(this);
    // Sets the texts that this class assigns in code rather than through the form.
    Retranslate();
}

Tfrm_OpenNetlist::~Tfrm_OpenNetlist() = default;

bool Tfrm_OpenNetlist::IgnoreMACForRules()
{
    return s_ignoreMAC;
}

TNetlistGrid* Tfrm_OpenNetlist::Grid() const
{
    return ui->grdList;
}

// Callbacks that give the packet filter pages of the surrounding program; BindPacketfilterPages
// later replaces them with ones that return the pages it actually bound.
void Tfrm_OpenNetlist::SetPacketfilterPages(std::function<TfrmPacketfilterMain*()> _main,
                                            std::function<TfrmPacketfilter*()> _rules)
{
    m_pfMain = std::move(_main);
    m_pfRules = std::move(_rules);
}

QStringList Tfrm_OpenNetlist::Areas() const
{
    return {QStringLiteral("Packetfilter.WAN2LAN"), QStringLiteral("Packetfilter.LAN2WAN")};
}

QString Tfrm_OpenNetlist::DiscardLine(const QString&) const
{
    return QString(); // the packet filter pages report their own discards
}

bool Tfrm_OpenNetlist::MayChange() const
{
    // The qualified call uses the base class's rule directly, without virtual dispatch.
    return TfrmViewBase::MayEdit();
}

QString Tfrm_OpenNetlist::ProjectFolder() const
{
    // Taken from the session when there is one; otherwise it is the projects path plus the project
    // name, or empty when no projects path is set.
    if (const tProjectSession* s = ProjectSession())
        return s->ProjectFolder();
    const QString projects = Store()->ProjectsPath();
    return projects.isEmpty() ? QString() : projects + QLatin1Char('/') + ProjectName();
}

// ---- showing and setting up ----------------------------------------------------------------------

void Tfrm_OpenNetlist::BindPacketfilterPages()
{
    // A missing callback, or one that returns null, falls back to a page owned here; that page is
    // created once and kept, and its session lookup ignores its argument and returns this page's
    // session.
    TfrmPacketfilterMain* main = m_pfMain ? m_pfMain() : nullptr;
    TfrmPacketfilter* rules = m_pfRules ? m_pfRules() : nullptr;
    if (!main) {
        if (!m_ownMain)
            m_ownMain = std::make_unique<TfrmPacketfilterMain>(
                Store(), [this](const QString&) { return ProjectSession(); });
        main = m_ownMain.get();
    }
    if (!rules) {
        if (!m_ownRules)
            m_ownRules = std::make_unique<TfrmPacketfilter>(
                Store(), [this](const QString&) { return ProjectSession(); });
        rules = m_ownRules.get();
    }
    // Shown nowhere: they refill from the project and report through this page's callback.
    main->ShowContent(nullptr, Displaymode, ProjectName(), changed, m_pfApply[0], m_pfCancel[0]);
    rules->ShowContent(nullptr, Displaymode, ProjectName(), changed, m_pfApply[1], m_pfCancel[1]);
    // From now on the callbacks return the bound pages, so FilterSwitchClick, RulesFollow,
    // ApplyPending, Cancel and later binds all reach the same objects, owned or not.
    m_pfMain = [main] {
        return main;
    };
    m_pfRules = [rules] {
        return rules;
    };
}

void Tfrm_OpenNetlist::SetVariables()
{
    TfrmViewBase::SetVariables();
    BindPacketfilterPages();
    // A model built here learns with the same filter whatever was shown before.
    m_model.NetlistFilter = tNetlistFilter();
    // -1 means nothing hovered, clicked, selected or dragged.
    FSelectedLine = FSelectedLineID = FSelectedLineWANID = FSelectedLineLANID = -1;
    FDragedWANID = FDragedLANID = -1;
    // The old hosts are dropped, and m_newMap makes the next BuildHosts open the map afresh
    // instead of keeping the view centre.
    m_scene->SetHosts({}, {});
    m_newMap = true;
    SetUpModel();
    ShowModeLabels();
    // The list is read anew: the steps of the list shown before no longer fit it.
    ui->grdList->UndoStack()->clear();
    ClaimEditMenu();
}

void Tfrm_OpenNetlist::ClaimEditMenu()
{
    // The Edit menu undoes this page's steps while it is shown (the packet filter pages it fills
    // leave the menu alone).
    TfrmRulePage::UndoGroup()->setActiveStack(ui->grdList->UndoStack());
}

void Tfrm_OpenNetlist::SetUpModel()
{
    const QString folder = ProjectFolder();
    // The Quick Setup step learns (and asks) once, as it is entered; a redraw (after an upload, say)
    // shows the project as it is and keeps the step's result.
    if (Displaymode == 0 && ShownAgain()) {
        LoadForDisplay(m_model, folder, System().Packetfilter);
        return;
    }
    // 0 means no learning ran; after learning it is 1 for a bridge-mode result and 2 for any other
    // mode, and -1 when there was no project.
    m_learnedResult = 0;
    if (Displaymode != 0) {
        LoadForDisplay(m_model, folder, System().Packetfilter);
        return;
    }
    TLearningQuestions ask;
    // Emptied so that learning starts from nothing; if the user declines, the model stays empty.
    m_model.Clear();
    switch (ApplyLearning(m_model, folder, System(), ask)) {
    case tApplyLearningResult::Applied:
        m_learnedResult = m_model.LearnedItems.mode == QLatin1String("bridge") ? 1 : 2;
        // The filter modes changed with the learning: the packet filter pages show them.
        BindPacketfilterPages();
        break;
    case tApplyLearningResult::Declined:
        break;
    case tApplyLearningResult::NothingLearned:
        // Nothing learned: after the warning, the page shows what the project files already hold.
        TLearningQuestions::WarnNothingLearned();
        LoadForDisplay(m_model, folder, System().Packetfilter);
        break;
    case tApplyLearningResult::NoProject:
        m_learnedResult = -1;
        break;
    }
}

void Tfrm_OpenNetlist::ShowModeLabels()
{
    const tSetSystem& s = System();
    const QString none = QStringLiteral("0.0.0.0");
    const QString sep = QStringLiteral("\\");
    //% "Mode"
    const QString mode = qtTrId("frm_OpenNetlist.IDS_40") + QLatin1Char('\n');
    if (s.Mode.value == QLatin1String("bridge")) {
        //% "Bridge"
        ui->lblMode->setText(mode + qtTrId("frm_OpenNetlist.IDS_41"));
        const QString& ip = s.Network.Bridge.IP.value;
        ui->lblModeLeft->setText(QStringLiteral("WAN\\LAN = ") +
                                 (ip == none ?
                                             //% "no IP address, Stealth mode"
                                      qtTrId("frm_OpenNetlist.IDS_43")
                                             : ip + sep + s.Network.Bridge.MASK.value));
        ui->lblModeRight->clear();
        return;
    }
    //% "Gateway"
    ui->lblMode->setText(mode + qtTrId("frm_OpenNetlist.IDS_42"));
    const QString& wan = s.Network.WAN.IP.value;
    // In gateway mode each side stays empty when its address is 0.0.0.0.
    ui->lblModeLeft->setText(wan != none ? QStringLiteral("WAN = ") + wan + sep + s.Network.WAN.MASK.value
                                         : QString());
    const QString& lan = s.Network.LAN.IntF[0].IP.value;
    ui->lblModeRight->setText(
        lan != none ? QStringLiteral("LAN = ") + lan + sep + s.Network.LAN.IntF[0].MASK.value : QString());
}

void Tfrm_OpenNetlist::AfterShow()
{
    // Sets the enabled state of the editing controls; the handlers also check MayChange
    // themselves.
    const bool may = MayChange();
    for (QWidget* w : {static_cast<QWidget*>(ui->btnDownload), static_cast<QWidget*>(ui->btnDelete),
                       static_cast<QWidget*>(m_switch[0]), static_cast<QWidget*>(m_switch[1]),
                       static_cast<QWidget*>(m_hostButton[0]), static_cast<QWidget*>(m_hostButton[1])})
        w->setEnabled(may);
    {
        // Blocked so that restoring the box from the shared value runs no handler.
        const QSignalBlocker quiet(ui->cbxIgnoreMAC);
        ui->cbxIgnoreMAC->setChecked(s_ignoreMAC);
    }
    {
        // Back on the map without reading the (old) list rows back.
        const QSignalBlocker quiet(ui->pgcMain);
        ui->pgcMain->setCurrentIndex(0);
        // With m_lastTab at 0, the next tab change does not read back list rows that were never
        // shown.
        m_lastTab = 0;
    }
    ShowDeviceView();
    ui->grdList->WriteHeaders();
    ClaimEditMenu();
}

void Tfrm_OpenNetlist::LeavePage()
{
    // Closes any open cell edit, passing false where TakeListActions passes true.
    ui->grdList->EndEditing(false);
    m_menu->hide();
    // The Edit menu is released only if this page's stack still holds it.
    if (TfrmRulePage::UndoGroup()->activeStack() == ui->grdList->UndoStack())
        TfrmRulePage::UndoGroup()->setActiveStack(nullptr);
}

void Tfrm_OpenNetlist::Retranslate()
{
    //% "Accept"
    m_menu->actions().at(0)->setText(qtTrId("frm_OpenNetlist.IDS_44"));
    //% "Drop"
    m_menu->actions().at(1)->setText(qtTrId("frm_OpenNetlist.IDS_45"));
    //% "Reject"
    m_menu->actions().at(2)->setText(qtTrId("frm_OpenNetlist.IDS_46"));
    //% "Accept or drop the selected host's connections from WAN to LAN."
    m_hostButton[0]->setToolTip(qtTrId("frm_OpenNetlist.IDS_52"));
    //% "Accept or drop the selected host's connections from LAN to WAN."
    m_hostButton[1]->setToolTip(qtTrId("frm_OpenNetlist.IDS_53"));
    //% "Zoom in (Ctrl++)"
    ui->btnZoomIn->setToolTip(qtTrId("frm_OpenNetlist.IDS_54"));
    //% "Zoom out (Ctrl+-)"
    ui->btnZoomOut->setToolTip(qtTrId("frm_OpenNetlist.IDS_55"));
    //% "Fit to window"
    ui->btnZoomFit->setText(qtTrId("frm_OpenNetlist.IDS_56"));
    //% "Show the whole map in the window."
    ui->btnZoomFit->setToolTip(qtTrId("frm_OpenNetlist.IDS_57"));
    //% "Actual size (Ctrl+0)"
    ui->btnZoom100->setToolTip(qtTrId("frm_OpenNetlist.IDS_58"));
    //% "Zoom of the map"
    ui->lblZoom->setToolTip(qtTrId("frm_OpenNetlist.IDS_59"));
    ui->grdList->WriteHeaders();
    // The mode labels and switches read the system record, so they are refreshed only while a
    // project is open.
    if (Project()) {
        ShowModeLabels();
        UpdateSwitches();
    }
}

// ---- the two views -------------------------------------------------------------------------------

void Tfrm_OpenNetlist::BuildHosts()
{
    QList<tMapHostLabel> wan, lan;
    for (int i = 0; i < m_model.WANIPs.size(); ++i)
        wan << tMapHostLabel{m_model.WANIPs.at(i), HostMac(m_model, {true, i})};
    for (int i = 0; i < m_model.LANIPs.size(); ++i)
        lan << tMapHostLabel{m_model.LANIPs.at(i), HostMac(m_model, {false, i})};
    // The centre is read before SetHosts, which may change what the view shows.
    const QPointF keep = ui->gvMap->ViewCentre();
    m_scene->SetHosts(wan, lan);
    for (int dir = 0; dir < 2; ++dir) {
        m_hostButton[dir]->hide();
        // Every filter box is shown again; DrawConnectionLines hides those of a direction with no
        // connections.
        m_scene->SetFilterBoxVisible(dir, true);
    }
    UpdateSwitches();
    ui->lblPosition->clear();
    // Line indices of the old drawing mean nothing any more, so the selection is cleared.
    FSelectedLine = FSelectedLineID = FSelectedLineWANID = FSelectedLineLANID = -1;
    if (m_newMap) {
        m_newMap = false;
        ui->gvMap->OpenMap(m_scene->DeviceRect().center());
    } else {
        // The same hosts drawn again after a map action: the view stays where the user left it.
        ui->gvMap->centerOn(keep);
    }
}

void Tfrm_OpenNetlist::ShowZoom(qreal _scale)
{
    // A scale of 1.255 gives qRound(125.5) = 126, shown as "126 %".
    ui->lblZoom->setText(QString::number(qRound(_scale * 100)) + QStringLiteral(" %"));
}

void Tfrm_OpenNetlist::SelectFirstHost()
{
    // The first WAN host is preferred; with no hosts at all nothing is selected.
    if (!m_model.WANIPs.isEmpty())
        SelectHost({true, 0});
    else if (!m_model.LANIPs.isEmpty())
        SelectHost({false, 0});
}

void Tfrm_OpenNetlist::ShowDeviceView()
{
    if (!Project())
        return;
    // The device view is set even when the list is empty; then only the hosts are drawn, without
    // lines.
    ViewMode = 0;
    BuildHosts();
    if (m_model.NetList.isEmpty())
        return;
    DrawDeviceLines();
    SelectFirstHost();
}

void Tfrm_OpenNetlist::ShowConnectionView()
{
    // With an empty list the request is refused and ViewMode keeps its value.
    if (!Project() || m_model.NetList.isEmpty())
        return;
    ViewMode = 1;
    BuildHosts();
    SelectFirstHost();
}

void Tfrm_OpenNetlist::DrawDeviceLines()
{
    m_scene->ClearLines();
    const int n = int(m_model.IPList.size());
    for (int k = 0; k < n; ++k) {
        const tIPList& p = m_model.IPList.at(k);
        // The line key is the pair's index in IPList, which PointAtLine and ClickLine use; k of n
        // gives its place among all pairs at the device.
        m_scene->AddLine(k, PairEnd(p, true), PairEnd(p, false), TNetMapScene::tMeet::Device, k, n,
                         PairColourValue(PairColour(m_model, k)));
    }
}

void Tfrm_OpenNetlist::DrawConnectionLines(tMapHost _host)
{
    m_scene->ClearLines();
    QList<int> byDir[2];
    for (int i = 0; i < m_model.ConnList.size(); ++i) {
        const tConnList& c = m_model.ConnList.at(i);
        const bool mine = _host.WAN ? c.WANID == _host.Index : c.LANID == _host.Index;
        if (!mine)
            continue;
        // else-if: a connection with both bits counts as WAN to LAN only, and one with neither bit
        // is not drawn.
        if (c.Direction & cWAN2LAN)
            byDir[0] << i;
        else if (c.Direction & cLAN2WAN)
            byDir[1] << i;
    }
    for (int dir = 0; dir < 2; ++dir) {
        const QList<int>& ids = byDir[dir];
        for (int slot = 0; slot < ids.size(); ++slot) {
            const tConnList& c = m_model.ConnList.at(ids.at(slot));
            // The key is the connection's index in ConnList, which PointAtLine, ClickLine and
            // ChooseAction use; slot is its place within its direction's group.
            m_scene->AddLine(ids.at(slot), {true, c.WANID}, {false, c.LANID},
                             dir == 0 ? TNetMapScene::tMeet::WANLANBox : TNetMapScene::tMeet::LANWANBox, slot,
                             int(ids.size()), ConnectionColour(c));
            m_scene->HighlightBox({true, c.WANID}, false);
            m_scene->HighlightBox({false, c.LANID}, false);
        }
        m_scene->SetFilterBoxVisible(dir, !ids.isEmpty());
    }
}

// ---- selecting and pointing ----------------------------------------------------------------------

void Tfrm_OpenNetlist::SelectHost(tMapHost _host)
{
    if (!_host.IsValid())
        return;
    m_scene->ResetHighlights();
    // Exactly one of the two IDs is set; HostFilterButtonClick rebuilds the host from them.
    FSelectedLineWANID = _host.WAN ? _host.Index : -1;
    FSelectedLineLANID = _host.WAN ? -1 : _host.Index;
    if (ViewMode == 1) {
        DrawConnectionLines(_host);
        m_scene->HighlightBox(_host, true);
        return;
    }
    bool crossing = false;
    for (int k : PairsOfHost(m_model, _host)) {
        const tIPList& p = m_model.IPList.at(k);
        m_scene->SetLineThick(k, true);
        m_scene->HighlightBox(PairEnd(p, true), false);
        m_scene->HighlightBox(PairEnd(p, false), false);
        m_scene->SetLineColour(k, PairColourValue(PairColour(m_model, k)));
        // Only crossing pairs write the label, so it ends up showing the last one; ">" follows the
        // WAN side when a WAN host is selected, "<" otherwise.
        if (!PairCrosses(p))
            continue;
        crossing = true;
        ui->lblPosition->setText(p.WANIP + QStringLiteral(" (") + p.WANMac +
                                 (_host.WAN ? QStringLiteral(") > ") : QStringLiteral(") < ")) + p.LANIP +
                                 QStringLiteral(" (") + p.LANMac + QLatin1Char(')'));
    }
    m_scene->HighlightBox(_host, true);
    // The host buttons are set only when at least one of the host's pairs crosses.
    if (crossing)
        for (int dir = 0; dir < 2; ++dir)
            UpdateHostButton(dir, int(HostButtonState(m_model, _host, dir == 0 ? cWAN2LAN : cLAN2WAN)));
}

void Tfrm_OpenNetlist::UpdateHostButton(int _dir, int _state)
{
    const auto state = static_cast<tHostButton>(_state);
    // The state arrives as an int and is stored as given; Tick shows the check icon, and any other
    // visible state shows the blocked icon.
    m_hostState[_dir] = _state;
    m_hostButton[_dir]->setVisible(state != tHostButton::Hidden);
    m_hostButton[_dir]->setIcon(
        KxIcon(state == tHostButton::Tick ? QStringLiteral("item_check") : QStringLiteral("item_blocked")));
}

void Tfrm_OpenNetlist::PointAtLine(int _k)
{
    // The scene thickens the line even when the key is out of range; the label then keeps its old
    // text.
    FSelectedLine = _k;
    m_scene->ThickenOnly(_k);
    // The key is a ConnList index in the connection view and an IPList index in the device view.
    if (ViewMode == 1) {
        if (_k >= 0 && _k < m_model.ConnList.size())
            //% "[Frames: %1, Bytes: %2]"
            ui->lblPosition->setText(
                ConnectionDescription(m_model.ConnList.at(_k), qtTrId("frm_OpenNetlist.IDS_47")));
    } else if (_k >= 0 && _k < m_model.IPList.size()) {
        ui->lblPosition->setText(PairDescription(m_model.IPList.at(_k)));
    }
}

QString Tfrm_OpenNetlist::PositionText() const
{
    return ui->lblPosition->text();
}

void Tfrm_OpenNetlist::ClickLine(int _k, bool _left, QPoint _screen)
{
    if (ViewMode == 1) {
        // In the connection view every click, left or right, opens the action menu for that
        // connection.
        FSelectedLineID = _k;
        OpenActionMenu(_screen);
        return;
    }
    if (_k < 0 || _k >= m_model.IPList.size())
        return;
    // In the device view a left click selects the pair's WAN end and a right click its LAN end.
    SelectHost(PairEnd(m_model.IPList.at(_k), _left));
}

void Tfrm_OpenNetlist::OpenActionMenu(QPoint _screen)
{
    // Also refused for a stale or unset connection index.
    if (!MayChange() || FSelectedLineID < 0 || FSelectedLineID >= m_model.ConnList.size())
        return;
    const QString now = MapActionText(m_model.ConnList.at(FSelectedLineID).Action);
    for (QAction* a : m_menu->actions())
        a->setChecked(a->objectName() == now);
    m_menu->popup(_screen);
}

// ---- changing actions ----------------------------------------------------------------------------

void Tfrm_OpenNetlist::ChooseAction(const QString& _action)
{
    // Guards against a menu choice arriving after the model was rebuilt.
    if (FSelectedLineID < 0 || FSelectedLineID >= m_model.ConnList.size())
        return;
    m_model.SetAction(FSelectedLineID, _action);
    // Only this line is recoloured; RulesFollow then turns the new action into rules.
    m_scene->SetLineColour(FSelectedLineID, ConnectionColour(m_model.ConnList.at(FSelectedLineID)));
    RulesFollow();
}

void Tfrm_OpenNetlist::HostFilterButtonClick(int _dir)
{
    const tMapHost host =
        FSelectedLineWANID >= 0 ? tMapHost{true, FSelectedLineWANID} : tMapHost{false, FSelectedLineLANID};
    // The host buttons act in the device view only; with neither ID set the host is invalid and
    // nothing happens.
    if (ViewMode != 0 || !host.IsValid() || !MayChange())
        return;
    const tHostButton now = PressHostButton(m_model, host, _dir == 0 ? cWAN2LAN : cLAN2WAN);
    // Hidden means the press changed nothing.
    if (now == tHostButton::Hidden)
        return;
    UpdateHostButton(_dir, int(now));
    for (int k : PairsOfHost(m_model, host))
        m_scene->SetLineColour(k, PairColourValue(PairColour(m_model, k, false)));
    RulesFollow();
}

void Tfrm_OpenNetlist::UpdateSwitches()
{
    const tPF& pf = System().Packetfilter;
    const bool blocked[2] = {pf.WAN2LAN.Mode.value == kWhite, pf.LAN2WAN.Mode.value == kWhite};
    for (int dir = 0; dir < 2; ++dir) {
        m_switch[dir]->setIcon(
            KxIcon(blocked[dir] ? QStringLiteral("item_blocked") : QStringLiteral("item_check")));
        if (dir == 0)
            m_switch[dir]->setToolTip(blocked[dir] ?
                                                   //% "All Traffic from WAN to LAN is blocked."
                                          qtTrId("frm_OpenNetlist.IDS_48")
                                                   :
                                                   //% "All Traffic from WAN to LAN is allowed."
                                          qtTrId("frm_OpenNetlist.IDS_49"));
        else
            m_switch[dir]->setToolTip(blocked[dir] ?
                                                   //% "All Traffic from LAN to WAN is blocked."
                                          qtTrId("frm_OpenNetlist.IDS_50")
                                                   :
                                                   //% "All Traffic from LAN to WAN is allowed."
                                          qtTrId("frm_OpenNetlist.IDS_51"));
    }
}

void Tfrm_OpenNetlist::FilterSwitchClick(int _dir)
{
    if (!Project() || !MayChange())
        return;
    tPFRules& r = _dir == 0 ? static_cast<tPFRules&>(System().Packetfilter.WAN2LAN)
                            : static_cast<tPFRules&>(System().Packetfilter.LAN2WAN);
    // "off" becomes "white" and "white" becomes "off"; any other value also becomes "white".
    r.Mode.value = r.Mode.value == kWhite ? QStringLiteral("off") : kWhite;
    // Marked first, so that refreshing the main page keeps the snapshot from before the switch.
    r.Status.Changed = true;
    UpdateSwitches();
    TfrmPacketfilterMain* main = m_pfMain ? m_pfMain() : nullptr;
    // Without a main page only the system record and the switch icon change.
    if (!main)
        return;
    main->ShowContent(nullptr, Displaymode, ProjectName(), changed, m_pfApply[0], m_pfCancel[0]);
    if (_dir == 0)
        main->SettingsChanged_WANLAN();
    else
        main->SettingsChanged_LANWAN();
}

void Tfrm_OpenNetlist::RulesFollow()
{
    // Writes the rules into the system's packet filter and reports which directions changed; the
    // pages are refreshed only when one did.
    const tMakeRulesResult made = m_model.MakeNetList2Rules(System().Packetfilter);
    TfrmPacketfilter* rules = m_pfRules ? m_pfRules() : nullptr;
    if (!rules || (!made.WAN2LANChanged && !made.LAN2WANChanged))
        return;
    // The rules page stores its grid when it applies: it must show the rules just made.
    rules->ShowContent(nullptr, Displaymode, ProjectName(), changed, m_pfApply[1], m_pfCancel[1]);
    if (made.LAN2WANChanged)
        rules->SettingsChanged_LANWAN();
    if (made.WAN2LANChanged)
        rules->SettingsChanged_WANLAN();
}

bool Tfrm_OpenNetlist::MakeNetList2Rules()
{
    // False when there is no project or no learned list, so nothing was made.
    if (!Project() || m_model.NetList.isEmpty())
        return false;
    // The wizard may move on straight from the list tab: its actions count as the map's would.
    if (ui->pgcMain->currentIndex() == 1)
        TakeListActions();
    RulesFollow();
    return true;
}

// ---- drag and drop -------------------------------------------------------------------------------

bool Tfrm_OpenNetlist::HostDragStarting(tMapHost _host)
{
    // Cleared first, so a refused drag leaves no dragged host behind.
    FDragedWANID = FDragedLANID = -1;
    if (ViewMode != 0 || !MayChange() || !MayDragHost(m_model, _host))
        return false;
    (_host.WAN ? FDragedWANID : FDragedLANID) = _host.Index;
    return true;
}

bool Tfrm_OpenNetlist::HostDragOver(tMapHost _target) const
{
    // With no drag started both IDs are -1, giving the LAN host -1; MayDropOn decides on that.
    const tMapHost dragged = FDragedWANID >= 0 ? tMapHost{true, FDragedWANID} : tMapHost{false, FDragedLANID};
    return MayDropOn(m_model, dragged, _target);
}

void Tfrm_OpenNetlist::HostDropped(tMapHost _target)
{
    const tMapHost dragged = FDragedWANID >= 0 ? tMapHost{true, FDragedWANID} : tMapHost{false, FDragedLANID};
    FDragedWANID = FDragedLANID = -1;
    tNetlist entry;
    if (ViewMode != 0 || !DropEntry(m_model, dragged, _target, entry))
        return;
    // The target's address is read before the lists are rebuilt, because its index may move;
    // afterwards it is found again by address, and indexOf gives -1 when the address is gone.
    const QString targetIP = HostIP(m_model, _target);
    m_model.AddUserEntry(entry);
    // The new entry's rules are made before the host lists are rebuilt from the list.
    RulesFollow();
    m_model.CreateListsFromNetlist();
    BuildHosts();
    DrawDeviceLines();
    const QStringList& ips = _target.WAN ? m_model.WANIPs : m_model.LANIPs;
    SelectHost({_target.WAN, int(ips.indexOf(targetIP))});
}

// ---- tabs, download, delete, apply ---------------------------------------------------------------

void Tfrm_OpenNetlist::TabChanged(int _index)
{
    if (_index == 1) {
        // Filled from NetList each time the list tab is entered; edits come back only when the tab
        // is left or through TakeListActions.
        ui->grdList->Fill(m_model.NetList);
    } else {
        // Read back only when leaving the list tab; any tab other than 1 shows the device view.
        if (m_lastTab == 1)
            TakeListActions();
        ShowDeviceView();
    }
    m_lastTab = _index;
}

void Tfrm_OpenNetlist::TakeListActions()
{
    // The open edit is kept, the rows are read into NetList, and the host lists are rebuilt so the
    // map shows the edited actions.
    ui->grdList->EndEditing(true);
    ui->grdList->ReadBack(m_model.NetList);
    m_model.CreateListsFromNetlist();
}

void Tfrm_OpenNetlist::DownloadClick()
{
    tProjectSession* session = ProjectSession();
    if (!session || !MayChange())
        return;
    // The question is passed as a callback, so the download asks it only when the download calls
    // it.
    const auto r = session->DownloadNetworkData([] {
        TLearningQuestions ask;
        return ask.AskAddTraffic();
    });
    if (!TLearningQuestions::ReportDownload(r))
        return;
    // Read before Refill, so the same view is drawn again afterwards.
    const int mode = ViewMode;
    Refill();
    if (mode == 1)
        ShowConnectionView();
    else
        ShowDeviceView();
}

void Tfrm_OpenNetlist::DeleteClick()
{
    tProjectSession* session = ProjectSession();
    if (!session || !MayChange() || !TLearningQuestions::DeleteNetworkData(*session))
        return;
    const int mode = ViewMode;
    Refill();
    // The connection view is tried again if it was shown, but it refuses when no connections
    // remain; the device view is drawn when it was the view before, or when ViewMode is 0
    // afterwards.
    if (mode == 1)
        ShowConnectionView();
    if (ViewMode == 0 || mode == 0)
        ShowDeviceView();
}

void Tfrm_OpenNetlist::ApplyPending()
{
    if (!Project())
        return;
    // The main page applies first, then the rules page; each one is skipped when it is not bound.
    if (TfrmPacketfilterMain* main = m_pfMain ? m_pfMain() : nullptr)
        main->Apply();
    if (TfrmPacketfilter* rules = m_pfRules ? m_pfRules() : nullptr)
        rules->Apply();
}

void Tfrm_OpenNetlist::Cancel()
{
    if (!Project())
        return;
    // Both pages edit the same two directions: one discard (the main page's, of the directions that
    // hold changes) restores and logs each direction once; the rules page only shows the result.
    if (TfrmPacketfilterMain* main = m_pfMain ? m_pfMain() : nullptr)
        main->Cancel();
    if (TfrmPacketfilter* rules = m_pfRules ? m_pfRules() : nullptr)
        rules->ShowContent(nullptr, Displaymode, ProjectName(), changed, m_pfApply[1], m_pfCancel[1]);
    // The decisions made on the map are gone with the rules: show the list as the files give it.
    LoadForDisplay(m_model, ProjectFolder(), System().Packetfilter);
    ShowModeLabels();
    // Forces the next BuildHosts to open the map afresh, since the hosts may differ after the
    // reload.
    m_newMap = true;
    ShowDeviceView();
}
