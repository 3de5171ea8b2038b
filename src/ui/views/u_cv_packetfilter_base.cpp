#include "views/u_cv_packetfilter_base.h"

#include "settings/u_pf.h"

namespace {
const QString kWAN2LAN = QStringLiteral("Packetfilter.WAN2LAN");
const QString kLAN2WAN = QStringLiteral("Packetfilter.LAN2WAN");
} // namespace

QString TfrmPacketfilterBase::AreaOf(int _dir)
{
    return _dir == WANLAN ? kWAN2LAN : kLAN2WAN;
}

QStringList TfrmPacketfilterBase::Areas() const
{
    return {kWAN2LAN, kLAN2WAN};
}

tPFRules& TfrmPacketfilterBase::Rules(int _dir) const
{
    tPF& pf = System().Packetfilter;
    return _dir == WANLAN ? static_cast<tPFRules&>(pf.WAN2LAN) : static_cast<tPFRules&>(pf.LAN2WAN);
}

void TfrmPacketfilterBase::ApplyPending()
{
    bool refused = false;
    for (int dir : {WANLAN, LANWAN}) {
        tStatusSettings& s = Rules(dir).Status;
        if (!s.Changed || !s.ApplyChanges)
            continue;
        // Cleared before the write: an edit made while it runs sets it again and is written next.
        s.ApplyChanges = false;
        // A value its rule refuses is neither stored nor written; it stays in the grid to be
        // corrected, and the correcting edit applies again.
        if (!ReadDirection(dir)) {
        } else if (Write2Device(AreaOf(dir))) {
            Report(tActionChanges{capplyed}, DirectionChangeLine(dir));
        } else {
            // The project never keeps rules the device did not take, nor loses rules it took.
            RestoreFromDevice(AreaOf(dir));
            refused = true;
        }
    }
    if (refused)
        Refill();
    AfterApply();
}

void TfrmPacketfilterBase::DiscardDirections(bool _onlyChanged)
{
    for (int dir : {WANLAN, LANWAN}) {
        if (_onlyChanged && !Rules(dir).Status.Changed)
            continue;
        RestoreArea(AreaOf(dir));
        if (Write2Device(AreaOf(dir)))
            Report(tActionChanges{cunchanged}, DirectionDiscardLine(dir));
    }
}

QString TfrmPacketfilterBase::DirectionChangeLine(int _dir) const
{
    //% "Settings changed in Packet Filter: WAN > LAN"
    return _dir == WANLAN ? qtTrId("frmPacketfilter.IDS_0") :
                          //% "Settings changed in Packet Filter: LAN > WAN"
               qtTrId("frmPacketfilter.IDS_1");
}

QString TfrmPacketfilterBase::DirectionDiscardLine(int _dir) const
{
    //% "Discard settings from Packet Filter: WAN > LAN"
    return _dir == WANLAN ? qtTrId("frmPacketfilter.IDS_2") :
                          //% "Discard settings from Packet Filter: LAN > WAN"
               qtTrId("frmPacketfilter.IDS_3");
}
