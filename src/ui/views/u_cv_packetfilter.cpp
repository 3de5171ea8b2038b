#include "views/u_cv_packetfilter.h"

#include "dialogs/u_dlg_message.h"
#include "grid/u_rulegrid.h"
#include "learning/u_learning.h"
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "settings/u_change_areas.h"
#include "settings/u_ruletables.h"
#include "store/u_container.h"
#include "ui_u_cv_packetfilter.h"
#include "views/netmap/u_learningquestions.h"
#include "views/u_cv_opennetlist.h"
#include "views/u_packettracer.h"
#include "views/u_ruleanalysisbar.h"
#include "widgets/u_svgpicture.h"
#include "widgets/u_translate.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

namespace {
const tRuleTable<tPFItem>& Table(int _dir)
{
    return _dir == TfrmPacketfilterBase::WANLAN ? PFWAN2LANColumns() : PFLAN2WANColumns();
}

bool IsAnyMAC(const QString& _mac)
{
    return _mac.isEmpty() || _mac.compare(QLatin1String("ANY"), Qt::CaseInsensitive) == 0;
}

// The column kinds the display boxes show and hide: MAC addresses, IP addresses, ports.
bool IsMACColumn(const tRuleColumnInfo& _c)
{
    return _c.Editor == tCellEditor::MAC;
}

bool IsIPColumn(const tRuleColumnInfo& _c)
{
    return _c.Editor == tCellEditor::IPv4;
}

bool IsPortColumn(const tRuleColumnInfo& _c)
{
    return _c.Check == tCellCheck::Port || _c.Check == tCellCheck::PortRange;
}
} // namespace

TfrmPacketfilter::TfrmPacketfilter(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent)
    : TfrmPacketfilterBase(_store, std::move(_sessions), _parent),
      ui(std::make_unique<Ui::TfrmPacketfilter>())
{
    setObjectName(QStringLiteral("frmPacketfilter"));
    SetUpForm(*ui, "frmPacketfilter.Caption");
    QFont c = ui->lblDirection->font();
    c.setPointSizeF(c.pointSizeF() * 1.3);
    c.setBold(true);
    ui->lblDirection->setFont(c);
    RetranslateTexts(this);

    for (int dir : {WANLAN, LANWAN}) {
        AddRuleGrid(Grid(dir), AreaOf(dir));
        for (int b = 0; b < 3; ++b)
            connect(Box(dir, b), &QCheckBox::toggled, this, [this, dir] { ApplyDisplayBoxes(dir); });
    }
    for (int dir : {WANLAN, LANWAN}) {
        m_analysis[dir] = new TRuleAnalysisBar(Grid(dir), Table(dir), [this, dir] {
            return Project() ? std::pair(Rules(dir).Mode.value, Rules(dir).DeclineMode.value)
                             : std::pair<QString, QString>();
        });
        (dir == WANLAN ? ui->lytpnlWANLANTop : ui->lytpnlLANWANTop)->addWidget(m_analysis[dir]);
    }
    m_tracer = new TPacketTracer(
        [this] {
            tSetSystem s = System();
            for (int dir : {WANLAN, LANWAN}) {
                tRuleGridSource<tPFRules, tPFItem> source(
                    dir == WANLAN ? static_cast<tPFRules&>(s.Packetfilter.WAN2LAN) : s.Packetfilter.LAN2WAN,
                    Table(dir));
                Grid(dir)->GridModel()->Apply(source);
            }
            return s;
        },
        [this](int _dir, int _rule) {
            Grid(_dir)->clearSelection();
            // The grid's view rows are not the rule positions while a filter is on.
            const QModelIndex idx = _rule >= 0 ? Grid(_dir)->GridModel()->CellIndex(_rule, 0) : QModelIndex();
            if (idx.isValid()) {
                Grid(_dir)->selectRow(idx.row());
                Grid(_dir)->scrollTo(idx);
            }
        },
        this);
    ui->lytMain->addWidget(m_tracer);
    connect(ui->pgcInterface, &QTabWidget::currentChanged, this, &TfrmPacketfilter::pgcInterfaceChangePage);
    connect(ui->btnNetworkRead, &QPushButton::clicked, this, &TfrmPacketfilter::btnNetworkReadClick);
    pgcInterfaceChangePage(0);
}

TfrmPacketfilter::~TfrmPacketfilter() = default;

TRuleGrid* TfrmPacketfilter::Grid(int _dir) const
{
    return _dir == WANLAN ? ui->tgrdRulesWANLAN : ui->tgrdRulesLANWAN;
}

QCheckBox* TfrmPacketfilter::Box(int _dir, int _which) const
{
    if (_dir == WANLAN)
        return std::array<QCheckBox*, 3>{ui->cbxWANLAN_DisplayMAC, ui->cbxWANLAN_DisplayIP,
                                         ui->cbxWANLAN_DisplayPorts}[size_t(_which)];
    return std::array<QCheckBox*, 3>{ui->cbxLANWAN_DisplayMAC, ui->cbxLANWAN_DisplayIP,
                                     ui->cbxLANWAN_DisplayPorts}[size_t(_which)];
}

void TfrmPacketfilter::AfterShow()
{
    // A viewer may still switch pages and look at every rule, but not edit them.
    const bool edit = TfrmViewBase::MayEdit();
    for (QWidget* w : {ui->pnlWANLANTop, ui->pnlLANWANTop, static_cast<QWidget*>(ui->tgrdRulesWANLAN),
                       static_cast<QWidget*>(ui->tgrdRulesLANWAN)})
        w->setEnabled(edit);
    FApplyInProgress = false;
    ui->pgcInterface->setCurrentIndex(0);
}

void TfrmPacketfilter::pgcInterfaceChangePage(int _page)
{
    ui->imgDirection->SetImage(_page == 0 ? QStringLiteral("pf_wanlan") : QStringLiteral("pf_lanwan"));
    Retranslate();
}

void TfrmPacketfilter::Retranslate()
{
    ui->lblDirection->setText(ui->pgcInterface->currentIndex() == 1 ?
                                                                    //% "WAN << LAN"
                                  qtTrId("frmPacketfilter.IDS_5")
                                                                    :
                                                                    //% "WAN >> LAN"
                                  qtTrId("frmPacketfilter.IDS_4"));
}

void TfrmPacketfilter::UpdateNetworks()
{
    const tSetNetwork& n = System().Network;
    tRuleGridNetworks nets = InterfaceNetworks(System());
    if (System().Mode.value == QLatin1String("bridge")) {
        // One network on both sides; any address is accepted.
        nets.WANIP = nets.LANIP = n.Bridge.IP.value;
        nets.WANMask = nets.LANMask = n.Bridge.MASK.value;
        nets.AllAddressesValid = true;
    }
    SetGridNetworks(nets);
}

void TfrmPacketfilter::FillControls()
{
    UpdateNetworks();
    for (int dir : {WANLAN, LANWAN}) {
        tPFRules& r = Rules(dir);
        Grid(dir)->Load(tRuleGridSource<tPFRules, tPFItem>(r, Table(dir)));
        bool macs = false;
        for (int i = 0; i < r.RuleCount() && !macs; ++i)
            macs = !IsAnyMAC(r.List.at(i).SrcMAC.value) || !IsAnyMAC(r.List.at(i).DstMAC.value);
        {
            const QSignalBlocker quiet(Box(dir, 0));
            Box(dir, 0)->setChecked(macs);
        }
        ApplyDisplayBoxes(dir);
    }
    DisplayOptionsColumnChange();
}

void TfrmPacketfilter::ApplyDisplayBoxes(int _dir)
{
    TRuleGrid* grid = Grid(_dir);
    grid->ShowColumns(IsMACColumn, Box(_dir, 0)->isChecked());
    grid->ShowColumns(IsIPColumn, Box(_dir, 1)->isChecked());
    grid->ShowColumns(IsPortColumn, Box(_dir, 2)->isChecked());
}

void TfrmPacketfilter::DisplayOptionsColumnChange()
{
    const QString& words = Project()->Diag.System.Options.Paketfilter.Value;
    const bool options = words.contains(QLatin1String("ftp-helper"));
    const bool condition = words.contains(QLatin1String("di-condition"));
    ShowFeatureColumns(tRuleFeature::Option, options);
    ShowFeatureColumns(tRuleFeature::Condition, condition);
    for (int dir : {WANLAN, LANWAN}) {
        Rules(dir).PFOptions = options;
        Rules(dir).PFCondition = condition;
    }
}

bool TfrmPacketfilter::ReadDirection(int _dir)
{
    tRuleGridSource<tPFRules, tPFItem> source(Rules(_dir), Table(_dir));
    return Grid(_dir)->Apply(source) == tRuleGridApply::Stored;
}

QString TfrmPacketfilter::DiscardLine(const QString& _area) const
{
    return DirectionDiscardLine(_area == AreaOf(WANLAN) ? WANLAN : LANWAN);
}

QString TfrmPacketfilter::ProjectFolder() const
{
    if (const tProjectSession* s = ProjectSession())
        return s->ProjectFolder();
    const QString projects = Store()->ProjectsPath();
    return projects.isEmpty() ? QString() : projects + QLatin1Char('/') + ProjectName();
}

void TfrmPacketfilter::btnNetworkReadClick()
{
    if (!Project())
        return;
    TLearningQuestions ask;
    // Fresh traffic from a connected device first; without one the project's files are used.
    tProjectSession* session = ProjectSession();
    if (session && ProjectConnected() && System().LiveSettings.connected) {
        const tNetDataDownloadResult got =
            session->DownloadNetworkData([&ask] { return ask.AskAddTraffic(); });
        if (got == tNetDataDownloadResult::DownloadFailed || got == tNetDataDownloadResult::WriteFailed)
            TLearningQuestions::ReportDownload(got);
    }
    tNetlistModel model;
    if (LearnIntoPacketFilter(model, ProjectFolder(), System(), Tfrm_OpenNetlist::IgnoreMACForRules(), ask) !=
        tFilterLearnResult::RulesMade)
        return;
    Refill();
    SettingsChanged_WANLAN();
    SettingsChanged_LANWAN();
    m_proposal = model.LearnedItems;
    OfferLearnedProposal(m_proposal);
}

QString TfrmPacketfilter::ProposalText(const tLearned& _l)
{
    const auto address = [](const QString& _ip, const QString& _mask) -> QString {
        return _ip + QStringLiteral(" / ") + _mask;
    };
    //% "Operation mode: "
    QString text = qtTrId("frmPacketfilter.IDS_601") + _l.mode + kCrLf;
    if (_l.mode == QLatin1String("bridge")) {
        //% "Bridge Interface: "
        text += qtTrId("frmPacketfilter.IDS_602") + address(_l.WANIP, _l.WANMAsk);
    } else {
        //% "LAN Interface: "
        text += qtTrId("frmPacketfilter.IDS_603") + address(_l.LANIP, _l.LANMask) + kCrLf +
                //% "WAN Interface: "
                qtTrId("frmPacketfilter.IDS_604") + address(_l.WANIP, _l.WANMAsk);
    }
    return text;
}

void TfrmPacketfilter::OfferLearnedProposal(const tLearned& _l)
{
    // The rules came from the traffic; the mode and the addresses change only when the person takes
    // them, as they decide whether the device is still reachable.
    if (!LearnedProposalDiffers(_l, System()))
        return;
    //% "The learned Network traffic proposes other settings than your Project holds:"
    const QString head = qtTrId("frmPacketfilter.IDS_600") + kCrLf + ProposalText(_l) + kCrLf + kCrLf;
    QString reason;
    switch (CheckLearnedProposal(_l)) {
    case tProposalCheck::Valid:
        break;
    case tProposalCheck::BadAddress:
        //% "An IP Address of the proposal is invalid."
        reason = qtTrId("frmPacketfilter.IDS_607");
        break;
    case tProposalCheck::BadMask:
        //% "A Subnet Mask of the proposal is invalid."
        reason = qtTrId("frmPacketfilter.IDS_608");
        break;
    case tProposalCheck::SameNetwork:
        //% "The LAN and the WAN Interface of the proposal are in the same Network."
        reason = qtTrId("frmPacketfilter.IDS_609");
        break;
    }
    if (!reason.isEmpty()) {
        //% "The proposal is not taken; your Operation mode and Interfaces stay as they are."
        TfrmMessage::MessageDLG(head + reason + kCrLf + qtTrId("frmPacketfilter.IDS_610"), mtInformation,
                                mbOK, 0, mbOK);
        return;
    }
    const bool online = ProjectConnected();
    const QString question = online
                                 //% "Do you want to take them into your Project and send them to the Device
                                 // now?"
                                 ? qtTrId("frmPacketfilter.IDS_606")
                                 //% "Do you want to take them into your Project?"
                                 : qtTrId("frmPacketfilter.IDS_605");
    if (TfrmMessage::MessageDLG(head + question, mtConfirmation, mbYesNo, 0, mbNo) != mrYes)
        return;
    const tSetSystem before = System();
    TakeLearnedProposal(_l, System());
    // The mode first: the interfaces it uses exist on the device only in that mode. An area the
    // device refused goes back to what the device holds, and nothing after it is sent.
    int written = 0;
    for (const QString& area : {QStringLiteral("Mode"), QStringLiteral("Network")}) {
        if (!Write2Device(area)) {
            FindChangeArea(area)->CopyArea(before, System());
            break;
        }
        ++written;
    }
    if (written > 0)
        //% "Operation mode and Interfaces taken from the learned Network traffic"
        Report(tActionChanges{capplyed}, qtTrId("frmPacketfilter.IDS_611"));
    else
        Report(tActionChanges{cUpdatePanelStatus}, QString());
}
