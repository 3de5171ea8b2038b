/*
 * Edits, per direction, the packet filter policy through three radios and the decline mode through
 * a combo box, filling both from the shared direction records and storing them back. A newly
 * checked radio or a changed decline index marks only its own direction as changed, so the base
 * reads, writes and reports that direction alone. The decline entries are rebuilt on every
 * language change without signalling, so a retranslation never counts as an edit.
 */
#include "views/u_cv_packetfilter_main.h"

#include "settings/u_pf.h"
#include "ui_u_cv_packetfilter_main.h"
#include "widgets/u_translate.h"

#include <QComboBox>
#include <QRadioButton>

TfrmPacketfilterMain::TfrmPacketfilterMain(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent)
    : TfrmPacketfilterBase(_store, std::move(_sessions), _parent),
      ui(std::make_unique<Ui::TfrmPacketfilterMain>())
{
    setObjectName(QStringLiteral("frmPacketfilterMain"));
    SetUpForm(*ui, "frmPacketfilterMain.Caption");
    RetranslateView();

    for (int dir : {WANLAN, LANWAN}) {
        // A radio reports only when it becomes checked: one report per choice.
        for (QRadioButton* r : Radios(dir))
            connect(r, &QRadioButton::toggled, this, [this, dir](bool _on) {
                if (_on)
                    AreaChanged(AreaOf(dir));
            });
    }
    connect(ui->cbxWANLANDeclinemode, &QComboBox::currentIndexChanged, this,
            [this] { SettingsChanged_WANLAN(); });
    connect(ui->cbxLANWANDeclinemode, &QComboBox::currentIndexChanged, this,
            [this] { SettingsChanged_LANWAN(); });
}

TfrmPacketfilterMain::~TfrmPacketfilterMain() = default;

void TfrmPacketfilterMain::Retranslate()
{
    for (QComboBox* c : {ui->cbxWANLANDeclinemode, ui->cbxLANWANDeclinemode}) {
        // The blocker keeps clear and addItem from emitting currentIndexChanged, which would
        // otherwise mark this direction as changed as if the person had edited it.
        const QSignalBlocker quiet(c);
        // Before the first items exist currentIndex is -1; clamping to 0 selects Drop then, and
        // later calls keep the chosen entry across the rebuild.
        const int idx = std::max(0, c->currentIndex());
        c->clear();
        //% "Drop (the Sender will not be informed)"
        c->addItem(qtTrId("frmPacketfilterMain.IDS_0"));
        //% "Reject (the Sender will be informed with ICMP)"
        c->addItem(qtTrId("frmPacketfilterMain.IDS_1"));
        c->setCurrentIndex(idx);
    }
}

std::array<QRadioButton*, 3> TfrmPacketfilterMain::Radios(int _dir) const
{
    if (_dir == WANLAN)
        return {ui->rbtnWAN2LAN_Whitelist, ui->rbtnWAN2LAN_Blacklist, ui->rbtnWAN2LAN_off};
    return {ui->rbtnLAN2WAN_Whitelist, ui->rbtnLAN2WAN_Blacklist, ui->rbtnLAN2WAN_off};
}

void TfrmPacketfilterMain::FillControls()
{
    for (int dir : {WANLAN, LANWAN}) {
        const tPFRules& r = Rules(dir);
        // The mode's index picks the radio directly, so the mode's order must match Radios: 0
        // whitelist, 1 blacklist, 2 off.
        Radios(dir)[size_t(tPFMode::GetFromString(r.Mode.value))]->setChecked(true);
        QComboBox* decline = dir == WANLAN ? ui->cbxWANLANDeclinemode : ui->cbxLANWANDeclinemode;
        decline->setCurrentIndex(tPFDeclineMode::GetFromString(r.DeclineMode.value));
    }
}

bool TfrmPacketfilterMain::ReadDirection(int _dir)
{
    tPFRules& r = Rules(_dir);
    const auto radios = Radios(_dir);
    // With no radio checked the mode stays 0; otherwise the checked radio's position is the index,
    // e.g. the blacklist radio gives GetFromIndex(1).
    int mode = 0;
    for (int i = 0; i < int(radios.size()); ++i)
        if (radios[size_t(i)]->isChecked())
            mode = i;
    r.Mode.value = tPFMode::GetFromIndex(mode);
    QComboBox* decline = _dir == WANLAN ? ui->cbxWANLANDeclinemode : ui->cbxLANWANDeclinemode;
    r.DeclineMode.value = tPFDeclineMode::GetFromIndex(decline->currentIndex());
    // Always true: radios and a fixed list cannot hold a refused value, so ApplyPending always
    // goes on to write this direction.
    return true;
}

QString TfrmPacketfilterMain::DiscardLine(const QString& _area) const
{
    // Any area other than the WAN > LAN one is taken as LAN > WAN.
    return DirectionDiscardLine(_area == AreaOf(WANLAN) ? WANLAN : LANWAN);
}
