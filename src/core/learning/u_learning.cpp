// Learning: proposal, taking it into the project, rules for the packet filter view.
#include "learning/u_learning.h"

#include "io/u_textfile.h"
#include "net/u_iptools.h"

#include <QFileInfo>

namespace {

// True only when the folder's connection file exists, can be read, and has a first line that is
// not empty.
bool ConnectionFileHolds(const QString& _folder)
{
    const QString file = _folder + QLatin1Char('/') + netlistfiles::Connections();
    QStringList lines;
    return QFileInfo::exists(file) && ReadTextFile(file, lines) && !lines.isEmpty() &&
           !lines.first().isEmpty();
}

// The chosen mode with the addresses it needs; the other interfaces stay.
void WriteModeAndAddresses(const tLearned& _l, tSetSystem& _sys)
{
    // Marks Mode and Network changed; the packet filter and other parts of _sys are untouched.
    _sys.Mode.value = _l.mode;
    _sys.Mode.Status.Changed = true;
    // Bridge mode stores the WAN address and mask as the bridge's; any other mode writes LAN
    // interface 0 and WAN.
    if (_l.mode == QLatin1String("bridge")) {
        _sys.Network.Bridge.IP.value = _l.WANIP;
        _sys.Network.Bridge.MASK.value = _l.WANMAsk;
    } else {
        _sys.Network.LAN.IntF[0].IP.value = _l.LANIP;
        _sys.Network.LAN.IntF[0].MASK.value = _l.LANMask;
        _sys.Network.WAN.IP.value = _l.WANIP;
        _sys.Network.WAN.MASK.value = _l.WANMAsk;
    }
    _sys.Network.Status.Changed = true;
}

// Four decimal numbers 0 to 255, nothing else.
bool IsDottedQuad(const QString& _text)
{
    const QStringList parts = _text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString& p : parts) {
        bool ok = false;
        if (p.isEmpty() || p.size() > 3 || !p.at(0).isDigit() || p.toUInt(&ok) > 255 || !ok)
            return false;
    }
    return true;
}

// A run of ones followed by zeros that leaves at least two hosts.
bool IsUsableMask(const QString& _mask)
{
    if (!IsDottedQuad(_mask))
        return false;
    // hosts holds the bits outside the mask: a mask number of 0xFFFFFF00 gives 0xFF, and 0xFF &
    // 0x100 is 0, so the ones are contiguous; 0xFFFFFFFE leaves 1, under 3, and fails.
    const uint32_t m = IPToInt(_mask);
    const uint32_t hosts = ~m;
    // m != 0 is needed because for 0, hosts + 1 wraps to 0 and the run test would pass.
    return m != 0 && (hosts & (hosts + 1)) == 0 && hosts >= 3;
}

// Neither the network's own address nor its broadcast address.
bool IsHostOf(const QString& _ip, const QString& _mask)
{
    if (!IsDottedQuad(_ip))
        return false;
    // _mask is not checked here; CheckInterface only calls this with a usable one.
    const uint32_t hosts = ~IPToInt(_mask);
    const uint32_t host = IPToInt(_ip) & hosts;
    // With host bits 0xFF, host 0 is the network address and 0xFF the broadcast.
    return host != 0 && host != hosts;
}

tProposalCheck CheckInterface(const QString& _ip, const QString& _mask)
{
    // A bad mask is reported as BadMask only when the address itself is well formed; otherwise the
    // address is reported.
    if (!IsUsableMask(_mask))
        return IsDottedQuad(_ip) ? tProposalCheck::BadMask : tProposalCheck::BadAddress;
    return IsHostOf(_ip, _mask) ? tProposalCheck::Valid : tProposalCheck::BadAddress;
}

} // namespace

tProposalCheck CheckLearnedProposal(const tLearned& _l)
{
    const tProposalCheck wan = CheckInterface(_l.WANIP, _l.WANMAsk);
    // Any mode but gateway is judged by the WAN pair alone, as bridge mode stores only that pair.
    if (_l.mode != QLatin1String("gateway") || wan != tProposalCheck::Valid)
        return wan;
    const tProposalCheck lan = CheckInterface(_l.LANIP, _l.LANMask);
    if (lan != tProposalCheck::Valid)
        return lan;
    // The two networks may neither be equal nor contain the other's address.
    if (GetNetworkIP(_l.WANIP, _l.WANMAsk) == GetNetworkIP(_l.LANIP, _l.LANMask) ||
        IsIPInNetwork(_l.WANIP, _l.WANMAsk, _l.LANIP) || IsIPInNetwork(_l.LANIP, _l.LANMask, _l.WANIP))
        return tProposalCheck::SameNetwork;
    return tProposalCheck::Valid;
}

bool LearnedProposalDiffers(const tLearned& _l, const tSetSystem& _sys)
{
    // Applied to a copy so _sys stays as it is; only the seven mode and address values are
    // compared, not the Changed flags.
    tSetSystem taken = _sys;
    WriteModeAndAddresses(_l, taken);
    const tSetNetwork& a = _sys.Network;
    const tSetNetwork& b = taken.Network;
    return taken.Mode.value != _sys.Mode.value || a.Bridge.IP.value != b.Bridge.IP.value ||
           a.Bridge.MASK.value != b.Bridge.MASK.value || a.LAN.IntF[0].IP.value != b.LAN.IntF[0].IP.value ||
           a.LAN.IntF[0].MASK.value != b.LAN.IntF[0].MASK.value || a.WAN.IP.value != b.WAN.IP.value ||
           a.WAN.MASK.value != b.WAN.MASK.value;
}

bool TakeLearnedProposal(const tLearned& _l, tSetSystem& _sys)
{
    // An invalid proposal leaves _sys untouched.
    if (CheckLearnedProposal(_l) != tProposalCheck::Valid)
        return false;
    WriteModeAndAddresses(_l, _sys);
    return true;
}

tLearnResult DoLearn(tNetlistModel& _model, const QString& _folder, const tPF& _pf, ILearningQuestions& _ask)
{
    if (_folder.isEmpty())
        return tLearnResult::NoProject;
    // Nothing can be learned when the model finds no device hosts and the connection file is empty
    // or missing.
    if (!_model.FindDeviceHosts(_folder) && !ConnectionFileHolds(_folder))
        return tLearnResult::NothingLearned;
    // The model is rebuilt from the current rules and the project's files before it proposes
    // addresses.
    _model.Clear();
    _model.AddRules2NetList(_pf);
    _model.LoadAllNetlistFromFile(_folder);

    tLearned& l = _model.LearnedItems;
    const bool found = _model.GenerateBestIPandMask(l.WANIP, l.WANMAsk, l.LANMask, l.LANIP);
    const QString wanNet = GetNetworkIP(l.WANIP, l.WANMAsk);
    const QString lanNet = GetNetworkIP(l.LANIP, l.LANMask);
    const QString none = QStringLiteral("0.0.0.0");
    // Gateway only when addresses were found and the two network addresses differ, with neither
    // being 0.0.0.0.
    const bool gateway = wanNet != lanNet && found && wanNet != none && lanNet != none;
    const tModeProposal proposal = gateway ? tModeProposal::Gateway : tModeProposal::Bridge;
    const bool keep = _ask.AskKeepProposedMode(proposal);
    // The answer keeps or flips the proposal: a Bridge proposal kept gives bridge, a Gateway
    // proposal refused also gives bridge, and the other two cases give gateway.
    const bool bridge = (proposal == tModeProposal::Bridge) == keep;
    l.mode = bridge ? QStringLiteral("bridge") : QStringLiteral("gateway");
    return bridge ? tLearnResult::Bridge : tLearnResult::Gateway;
}

void LoadForDisplay(tNetlistModel& _model, const QString& _folder, const tPF& _pf)
{
    _model.Clear();
    _model.AddRules2NetList(_pf);
    _model.LoadAllNetlistFromFile(_folder);
    _model.CreateListsFromNetlist();
}

tApplyLearningResult ApplyLearning(tNetlistModel& _model, const QString& _folder, tSetSystem& _sys,
                                   ILearningQuestions& _ask)
{
    if (_folder.isEmpty())
        return tApplyLearningResult::NoProject;
    tWizardSettings& wizard = _sys.LocalSettings.Wizard;
    // An earlier online configuration is only overwritten when the user agrees; if refused, the
    // model is still loaded for display with the current rules.
    if (wizard.OnlineConfigured) {
        if (!_ask.AskReconfigure()) {
            LoadForDisplay(_model, _folder, _sys.Packetfilter);
            return tApplyLearningResult::Declined;
        }
        // The flag is cleared before learning, so it stays cleared even when learning then finds
        // nothing.
        wizard.OnlineConfigured = false;
        wizard.Status.Changed = true;
    }
    const tLearnResult learned = DoLearn(_model, _folder, _sys.Packetfilter, _ask);
    if (learned == tLearnResult::NoProject)
        return tApplyLearningResult::NoProject;
    if (learned == tLearnResult::NothingLearned)
        return tApplyLearningResult::NothingLearned;

    WriteModeAndAddresses(_model.LearnedItems, _sys);
    // Both directions become white lists, and the model takes the changed rules before its lists
    // are built.
    _sys.Packetfilter.WAN2LAN.Mode.value = QStringLiteral("white");
    _sys.Packetfilter.LAN2WAN.Mode.value = QStringLiteral("white");
    _sys.Packetfilter.WAN2LAN.Status.Changed = true;
    _sys.Packetfilter.LAN2WAN.Status.Changed = true;
    _model.AddRules2NetList(_sys.Packetfilter);
    _model.CreateListsFromNetlist();
    return tApplyLearningResult::Applied;
}

tFilterLearnResult LearnIntoPacketFilter(tNetlistModel& _model, const QString& _folder, tSetSystem& _sys,
                                         bool _ignoreMAC, ILearningQuestions& _ask)
{
    const tLearnResult learned = DoLearn(_model, _folder, _sys.Packetfilter, _ask);
    if (learned == tLearnResult::NoProject)
        return tFilterLearnResult::NoProject;
    if (learned == tLearnResult::NothingLearned)
        return tFilterLearnResult::NothingLearned;
    // An empty netlist gives NoEntries, even though learning itself succeeded.
    if (_model.NetList.isEmpty())
        return tFilterLearnResult::NoEntries;

    const auto refill = [&](tPFRules& _rules, const QString& _direction) {
        QList<tPFItem> kept;
        // Only the first RuleCount entries count as rules; of those, inactive ones are set aside
        // and appended after the learned rules.
        for (const tPFItem& r : std::as_const(_rules.List).mid(0, _rules.RuleCount()))
            if (!tActiveValue::GetFromString(r.Active.value))
                kept << r; // not in the list, so the traffic cannot stand for it
        _rules.ClearRules();
        for (const tNetlist& e : std::as_const(_model.NetList)) {
            // Only entries of this direction whose action is ACCEPT, DROP or REJECT become rules;
            // all others are skipped.
            if (e.Direction != _direction ||
                (e.Action != QLatin1String("ACCEPT") && e.Action != QLatin1String("DROP") &&
                 e.Action != QLatin1String("REJECT")))
                continue;
            tPFItem r;
            // With _ignoreMAC both MAC fields become ANY, so the rule matches any hardware
            // address.
            r.SrcMAC.value = _ignoreMAC ? QStringLiteral("ANY") : e.SrcMac;
            r.SrcIP.value = e.SrcIP;
            r.SrcPort.value = e.SrcPort;
            r.DstMAC.value = _ignoreMAC ? QStringLiteral("ANY") : e.DestMAC;
            r.DstIP.value = e.DestIP;
            r.DstPort.value = e.DestPort;
            r.Protocol.value = e.Protocol;
            r.Filter.value = e.Action;
            r.Comment.value = QStringLiteral("From Netfilter");
            r.Active.value = tActiveValue::GetFromBool(true);
            _rules.AppendRule(r);
        }
        for (const tPFItem& r : std::as_const(kept))
            _rules.AppendRule(r);
        // Each list is marked changed and to be applied, even when it came out empty.
        _rules.Status.Changed = true;
        _rules.Status.ApplyChanges = true;
    };
    // These direction strings must match the netlist's Direction exactly, or no rule is made for
    // that list.
    refill(_sys.Packetfilter.WAN2LAN, QStringLiteral("WAN > LAN"));
    refill(_sys.Packetfilter.LAN2WAN, QStringLiteral("LAN > WAN"));
    return tFilterLearnResult::RulesMade;
}
