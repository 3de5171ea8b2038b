/*
 * Holds the running configuration as an ordered list of entries, each either a single-line item or
 * a block with value lines, numbered rules and a commit flag. Load parses saved text, treating
 * each block header as running up to a lone "!". ApplyTop and ApplyInner edit the list one typed
 * line at a time, and Lines renders it back with rules renumbered from 0. Rank keeps every new
 * entry in the fixed order of kOrder. A removed rule stays as a null string, so later positions
 * keep their numbers until Compact runs on commit, LeaveBlock or a reload. ItemToken and
 * BlockToken read single words back out for the device state.
 */
#include "sim_config.h"

#include "settings/u_settings_core.h"

#include <QRegularExpression>

namespace {

// Top-level order of "show running-config"; a new entry goes before the first of a later rank.
const QStringList kOrder = {"name",
                            "description",
                            "version",
                            "configlevel-usb",
                            "configlevel-lan",
                            "configlevel-wan",
                            "configlevel-bridge",
                            "extra-sets",
                            "syslog",
                            "netlearn",
                            "ntp peer",
                            "clock",
                            "mode",
                            "auth admin",
                            "auth operator",
                            "auth viewer",
                            "auth factoryreset",
                            "interface ethernet 1",
                            "interface ethernet 2",
                            "interface ethernet 3",
                            "interface ethernet 0",
                            "interface bridge 0",
                            "interface usb 0",
                            "ip default-gateway",
                            "ip name-server",
                            "nat-snat",
                            "nat-simple",
                            "nat-net",
                            "nat-dnat-wanlan",
                            "nat-dnat-lanwan",
                            "filter-wanlan",
                            "filter-lanwan",
                            "ip-route"};

// A key matches an order entry when it is equal to it or begins with it plus a space, so every "ip
// name-server <addr>" item ranks as "ip name-server". Keys matching nothing rank kOrder.size(),
// which places them after all known entries.
int Rank(const QString& _key)
{
    for (int i = 0; i < kOrder.size(); ++i)
        if (_key == kOrder.at(i) || _key.startsWith(kOrder.at(i) + QLatin1Char(' ')))
            return i;
    return kOrder.size();
}

// The inner keywords a block accepts besides rule lines and "commit".
QStringList InnerKeys(const QString& _blockKey)
{
    // An empty result means the block takes no value lines at all; nat-simple, for example, only
    // takes rules and commit.
    if (_blockKey == QLatin1String("extra-sets"))
        return {"configured", "serviceaccess"};
    if (_blockKey == QLatin1String("syslog"))
        return {"active", "level", "server"};
    if (_blockKey == QLatin1String("netlearn"))
        return {"active", "level", "listlimit"};
    if (_blockKey == QLatin1String("clock"))
        return {"timezone", "default-time"};
    if (_blockKey.startsWith(QLatin1String("auth ")))
        return {"method", "active", "key"};
    // "interface ethernet 0" fails this test and falls through to the general interface case, so
    // it takes only "ip", while ethernet 1 to 3 also take "hw-interface".
    if (_blockKey.startsWith(QLatin1String("interface ethernet ")) &&
        !_blockKey.endsWith(QLatin1String(" 0")))
        return {"hw-interface", "ip"};
    if (_blockKey.startsWith(QLatin1String("interface ")))
        return {"ip"};
    if (_blockKey == QLatin1String("nat-snat"))
        return {"lan", "wan"};
    if (_blockKey.startsWith(QLatin1String("filter-")))
        return {"mode", "decline-mode"};
    return {};
}

QString RuleWordOf(const QString& _blockKey)
{
    // Empty text means the block keeps no numbered list. nat-snat is excluded, so it takes only
    // value lines and commit.
    if (_blockKey == QLatin1String("ip-route"))
        return QStringLiteral("route");
    if (_blockKey.startsWith(QLatin1String("nat-")) && _blockKey != QLatin1String("nat-snat"))
        return QStringLiteral("rule");
    if (_blockKey.startsWith(QLatin1String("filter-")))
        return QStringLiteral("rule");
    return QString();
}

bool CarriesCommit(const QString& _blockKey)
{
    // Commit is accepted in every list block and also in nat-snat, which has no rules.
    return !RuleWordOf(_blockKey).isEmpty() || _blockKey == QLatin1String("nat-snat");
}

QString StripLeft(const QString& _line)
{
    int i = 0;
    // Every leading character with code 32 or less is skipped, which drops the indentation of
    // inner lines. Only trailing CR and LF are cut; other trailing blanks stay.
    while (i < _line.size() && _line.at(i).unicode() <= 32)
        ++i;
    QString s = _line.mid(i);
    while (s.endsWith(QLatin1Char('\r')) || s.endsWith(QLatin1Char('\n')))
        s.chop(1);
    return s;
}

// The inner key of a value line: its keyword, or the word after "no".
QString ValueKey(const QStringList& _tokens)
{
    // Both "level 3" and "no level" yield "level", so a negation replaces the value line it
    // negates and the reverse.
    const QString t0 = _tokens.value(0).toLower();
    if (t0 == QLatin1String("no"))
        return _tokens.value(1).toLower();
    return t0;
}

} // namespace

// A header must consist of the keyword alone, so "syslog x" opens no block. auth needs one of
// cSimUsers. interface accepts ethernet 0 to 3, bridge 0 and usb 0. For example, "Interface
// Ethernet 2" gives "interface ethernet 2".
QString SimConfigText::BlockKeyOf(const QString& _line)
{
    const QStringList t = TokenizeLine(_line);
    const QString t0 = t.value(0).toLower();
    static const QStringList single = {"extra-sets",      "syslog",        "netlearn",      "clock",
                                       "nat-snat",        "nat-simple",    "nat-net",       "nat-dnat-wanlan",
                                       "nat-dnat-lanwan", "filter-wanlan", "filter-lanwan", "ip-route"};
    if (t.size() == 1 && single.contains(t0))
        return t0;
    const QString t1 = t.value(1).toLower();
    if (t0 == QLatin1String("auth") && t.size() == 2 && cSimUsers.contains(t1))
        return t0 + QLatin1Char(' ') + t1;
    if (t0 == QLatin1String("interface") && t.size() == 3) {
        const QString t2 = t.value(2);
        const bool ok =
            (t1 == QLatin1String("ethernet") && (t2 == QLatin1String("0") || t2 == QLatin1String("1") ||
                                                 t2 == QLatin1String("2") || t2 == QLatin1String("3"))) ||
            ((t1 == QLatin1String("bridge") || t1 == QLatin1String("usb")) && t2 == QLatin1String("0"));
        if (ok)
            return QStringLiteral("interface ") + t1 + QLatin1Char(' ') + t2;
    }
    return QString();
}

// Plain items need at least one value word, so a bare "name" gives empty text. Each name server is
// keyed by its lower-cased address, so several can coexist.
QString SimConfigText::ItemKeyOf(const QString& _line)
{
    const QStringList t = TokenizeLine(_line);
    const QString t0 = t.value(0).toLower();
    const QString t1 = t.value(1).toLower();
    static const QStringList plain = {"name",
                                      "description",
                                      "version",
                                      "configlevel-usb",
                                      "configlevel-lan",
                                      "configlevel-wan",
                                      "configlevel-bridge",
                                      "mode"};
    if (plain.contains(t0) && t.size() >= 2)
        return t0;
    if (t0 == QLatin1String("ntp") && t1 == QLatin1String("peer") && t.size() >= 3)
        return QStringLiteral("ntp peer");
    if (t0 == QLatin1String("ip") && t1 == QLatin1String("default-gateway") && t.size() >= 3)
        return QStringLiteral("ip default-gateway");
    if (t0 == QLatin1String("ip") && t1 == QLatin1String("name-server") && t.size() >= 3)
        return QStringLiteral("ip name-server ") + t.value(2).toLower();
    return QString();
}

int SimConfigText::Find(const QString& _key) const
{
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries.at(i).key == _key)
            return i;
    return -1;
}

// An existing entry is returned with its head untouched, so callers that want the new text assign
// head themselves.
SimConfigText::Entry& SimConfigText::Obtain(const QString& _key, const QString& _head, bool _block)
{
    const int at = Find(_key);
    if (at >= 0)
        return m_entries[at];
    Entry e;
    e.key = _key;
    e.head = _head;
    e.block = _block;
    if (_block)
        e.ruleWord = RuleWordOf(_key);
    // A new entry goes before the first entry of higher rank, which puts it after any entries of
    // equal rank. A second name server therefore lands after the first.
    const int rank = Rank(_key);
    int pos = m_entries.size();
    for (int i = 0; i < m_entries.size(); ++i)
        if (Rank(m_entries.at(i).key) > rank) {
            pos = i;
            break;
        }
    m_entries.insert(pos, e);
    // The reference points into m_entries and is only good until the next insertion or removal.
    return m_entries[pos];
}

void SimConfigText::Compact(Entry& _e)
{
    // Closes the gaps left by removed rules. For example, [a, null, c] becomes [a, c], and c then
    // prints as position 1.
    _e.rules.removeIf([](const QString& _r) { return _r.isNull(); });
}

void SimConfigText::Load(const QStringList& _lines)
{
    // Loading replaces the whole configuration; nothing from before survives.
    m_entries.clear();
    for (int i = 0; i < _lines.size(); ++i) {
        const QString line = StripLeft(_lines.at(i));
        const QStringList t = TokenizeLine(line);
        if (t.isEmpty() || t.first() == QLatin1String("!"))
            continue;
        const QString blockKey = BlockKeyOf(line);
        if (!blockKey.isEmpty()) {
            Entry& e = Obtain(blockKey, line, true);
            // The end marker is compared on the unstripped line, so only a line that is exactly
            // "!" ends the block. The outer loop's ++i then steps past that marker.
            for (++i; i < _lines.size() && _lines.at(i) != QLatin1String("!"); ++i) {
                const QString inner = StripLeft(_lines.at(i));
                const QStringList it = TokenizeLine(inner);
                const QString w0 = it.value(0).toLower();
                if (it.isEmpty())
                    continue;
                // Rule lines go through ApplyInner so they are numbered exactly like typed ones.
                // Lines of the form "no <ruleWord> …" are dropped, so the " no rule all" that
                // Lines writes for an empty list does not come back as a value line. All other
                // lines are stored without checking InnerKeys.
                if (w0 == QLatin1String("commit"))
                    e.commit = true;
                else if (!e.ruleWord.isEmpty() && w0 == e.ruleWord)
                    ApplyInner(blockKey, inner);
                else if (!(w0 == QLatin1String("no") && it.value(1).toLower() == e.ruleWord))
                    e.inner << QLatin1Char(' ') + inner;
            }
            continue;
        }
        const QString itemKey = ItemKeyOf(line);
        // An unrecognised line becomes its own key, so an identical repeat collapses into one
        // entry and the line ranks last. Overwriting head makes the later of two lines for the
        // same item win.
        Obtain(itemKey.isEmpty() ? line : itemKey, line, false).head = line;
    }
}

// Positions are renumbered from 0 while null ones are skipped, so the output already looks
// compacted before Compact has run. A list block with no live rule prints " no <ruleWord> all",
// and every entry ends with "!".
QStringList SimConfigText::Lines() const
{
    QStringList out;
    for (const Entry& e : m_entries) {
        out << e.head;
        if (e.block) {
            out << e.inner;
            int n = 0;
            for (const QString& r : e.rules)
                if (!r.isNull())
                    out << QStringLiteral(" %1 %2 %3").arg(e.ruleWord).arg(n++).arg(r);
            if (!e.ruleWord.isEmpty() && n == 0)
                out << QStringLiteral(" no %1 all").arg(e.ruleWord);
            if (e.commit)
                out << QStringLiteral(" commit");
        }
        out << QStringLiteral("!");
    }
    return out;
}

// A block header creates the block if it is missing and hands its key back, so the caller can
// switch into block mode. Re-entering an existing block keeps its stored header.
QString SimConfigText::ApplyTop(const QString& _line, QString& _blockKey)
{
    _blockKey.clear();
    const QString line = StripLeft(_line);
    const QStringList t = TokenizeLine(line);
    const QString t0 = t.value(0).toLower();
    const QString blockKey = BlockKeyOf(line);
    if (!blockKey.isEmpty()) {
        Obtain(blockKey, line, true);
        _blockKey = blockKey;
        return QString();
    }
    // Only three-word "no ip name-server" and "no ip default-gateway" are accepted. The
    // name-server form removes every name-server item at once.
    if (t0 == QLatin1String("no") && t.size() == 3 && t.value(1).toLower() == QLatin1String("ip")) {
        const QString what = QStringLiteral("ip ") + t.value(2).toLower();
        if (what != QLatin1String("ip name-server") && what != QLatin1String("ip default-gateway"))
            return QStringLiteral("Syntax error: unknown parameter \"%1\"").arg(t.value(2));
        m_entries.removeIf(
            [&](const Entry& _e) { return _e.key == what || _e.key.startsWith(what + QLatin1Char(' ')); });
        return QString();
    }
    const QString itemKey = ItemKeyOf(line);
    if (itemKey.isEmpty())
        return QStringLiteral("Syntax error: unknown command \"%1\"").arg(t.value(0));
    if (itemKey == QLatin1String("version"))
        return QStringLiteral("[err] version is read-only");
    const QString value = t.value(1).toLower();
    // Levels and modes are checked case-insensitively but stored as typed.
    if (itemKey.startsWith(QLatin1String("configlevel-")) &&
        !QStringList{"off", "admin", "operator", "viewer", "factoryreset"}.contains(value))
        return QStringLiteral("[err] invalid access level \"%1\"").arg(t.value(1));
    if (itemKey == QLatin1String("mode") && value != QLatin1String("bridge") &&
        value != QLatin1String("gateway"))
        return QStringLiteral("[err] invalid mode \"%1\"").arg(t.value(1));
    // Setting head replaces an existing item's line with the new one.
    Obtain(itemKey, line, false).head = line;
    return QString();
}

QString SimConfigText::ApplyInner(const QString& _blockKey, const QString& _line)
{
    const int at = Find(_blockKey);
    if (at < 0)
        return QStringLiteral("[err] no such block");
    Entry& e = m_entries[at];
    const QString line = StripLeft(_line);
    const QStringList t = TokenizeLine(line);
    const QString t0 = t.value(0).toLower();
    if (t.isEmpty())
        return QString();
    // Commit closes up removed positions before setting the flag. A typed commit is refused in
    // blocks where CarriesCommit is false.
    if (t0 == QLatin1String("commit") && t.size() == 1) {
        if (!CarriesCommit(_blockKey))
            return QStringLiteral("Syntax error: unknown parameter \"commit\"");
        Compact(e);
        e.commit = true;
        return QString();
    }
    if (!e.ruleWord.isEmpty()) {
        if (t0 == e.ruleWord) {
            // The pattern is: the rule word, whitespace, a position, and optionally one whitespace
            // character followed by the rest, which is kept verbatim.
            static const QRegularExpression rx(QStringLiteral("^\\S+\\s+(\\d+)(?:\\s(.*))?$"));
            const QRegularExpressionMatch m = rx.match(line);
            if (!m.hasMatch())
                return QStringLiteral("[err] invalid %1 number").arg(e.ruleWord);
            const int n = m.captured(1).toInt();
            // A position may be at most the current count. With 2 rules, "rule 2 x" appends, "rule
            // 1 x" overwrites (reviving a removed one too), and "rule 3 x" is refused.
            if (n > e.rules.size())
                return QStringLiteral("[err] invalid %1 number %2").arg(e.ruleWord).arg(n);
            // A missing tail becomes empty text rather than null, so a rule without text is not
            // mistaken for a removed position.
            const QString rest = m.captured(2).isNull() ? QStringLiteral("") : m.captured(2);
            if (n == e.rules.size())
                e.rules << rest;
            else
                e.rules[n] = rest;
            return QString();
        }
        if (t0 == QLatin1String("no") && t.value(1).toLower() == e.ruleWord) {
            const QString which = t.value(2).toLower();
            if (which == QLatin1String("all")) {
                e.rules.clear();
                return QString();
            }
            bool ok = false;
            const int n = which.toInt(&ok);
            if (!ok || n < 0 || n >= e.rules.size() || e.rules.at(n).isNull())
                return QStringLiteral("[err] no %1 %2").arg(e.ruleWord, which);
            // Marking the slot null keeps later rules at their numbers until compaction. Removing
            // the same position again, or a position out of range, gives the error above.
            e.rules[n] = QString();
            return QString();
        }
    }
    const QString key = ValueKey(t);
    // Value lines must use one of the block's inner keys. An existing line with the same key is
    // replaced in place, so "no active" overwrites "active on".
    if (!InnerKeys(_blockKey).contains(key))
        return QStringLiteral("Syntax error: unknown parameter \"%1\"").arg(t.value(0));
    const QString stored = QLatin1Char(' ') + line;
    for (QString& existing : e.inner)
        if (ValueKey(TokenizeLine(existing)) == key) {
            existing = stored;
            return QString();
        }
    e.inner << stored;
    return QString();
}

// This is the only cleanup on leaving a block, so null positions are dropped here as well as on
// commit.
void SimConfigText::LeaveBlock(const QString& _blockKey)
{
    const int at = Find(_blockKey);
    if (at >= 0)
        Compact(m_entries[at]);
}

// Index 0 is the keyword, so for "ntp peer" index 1 is "peer". A missing item or index gives empty
// text.
QString SimConfigText::ItemToken(const QString& _key, int _idx) const
{
    const int at = Find(_key);
    return at < 0 ? QString() : TokenizeLine(m_entries.at(at).head).value(_idx);
}

// Takes the first inner line whose lower-cased first word equals _innerKey, which must itself be
// lower-case. After "no active", looking up "active" finds nothing, because that line's first word
// is "no".
QString SimConfigText::BlockToken(const QString& _blockKey, const QString& _innerKey, int _idx) const
{
    const int at = Find(_blockKey);
    if (at < 0)
        return QString();
    for (const QString& line : m_entries.at(at).inner) {
        const QStringList t = TokenizeLine(line);
        if (t.value(0).toLower() == _innerKey)
            return t.value(_idx);
    }
    return QString();
}
