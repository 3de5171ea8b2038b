/*
 * Fills the diagnostic snapshot records from the device's text lines, with one reader per record.
 * The single-line readers (system, live values) split line _count into up to three tokens and
 * match the lower-cased first one. The block readers (clock, logins, memory, disk, interfaces)
 * first check a header keyword, then pass each body line to a lambda. The lambda picks the field
 * by its key and stores a token through Put, using that field's case folding. Every reader returns
 * false when the line is not its own, so a caller can offer the same line to each reader in turn.
 */
#include "diagnostics/u_diag_records.h"

#include "settings/u_settings_core.h"

namespace {

// The case a stored token is given; each field's reader chooses one, for example upper case for a
// timezone and lower case for a date or an interface state.
enum class tFold
{
    low,
    up
};

QString Folded(const QString& _text, tFold _fold)
{
    return _fold == tFold::up ? _text.toUpper() : _text.toLower();
}

// Token _idx (from 0) of a block line into _field, folded; an absent or empty token leaves the
// field as it was.
void Put(QString& _field, const QStringList& _tokens, int _idx, tFold _fold)
{
    // QStringList::value gives empty text past the end, so a short line cannot fail here. For
    // example, a diskspace line "/dev/root 100 50" sets total and used and leaves free and
    // used_percent as SetDefault left them.
    const QString v = _tokens.value(_idx);
    if (!v.isEmpty())
        _field = Folded(v, _fold);
}

// The lower-cased first token of the item line at the cursor, or empty text.
QString KeyAt(int _count, const QStringList& _list)
{
    QStringList t;
    if (!TokensAtCursor(_count, _list, t, 1))
        return QString();
    return t.at(0).toLower();
}

// Reads a block whose header keyword is _header: each body line with tokens goes to _inner with
// its first token lower-cased. False (cursor untouched) when line _count is not that header.
template <typename F>
bool ReadKeyedBlock(int& _count, const QStringList& _list, const char* _header, F&& _inner)
{
    // The key is lower-cased before the compare, so "Clock" and "CLOCK" both match the header
    // "clock".
    if (KeyAt(_count, _list) != QLatin1String(_header))
        return false;
    // Body lines without tokens are dropped before _inner sees them, so _inner can always read
    // token 0.
    ReadBlockLines(_count, _list, [&](const QStringList& _t) {
        if (!_t.isEmpty())
            _inner(_t.at(0).toLower(), _t);
    });
    return true;
}

} // namespace

// ---- tDGSystemOptions / tDGSystem ------------------------------------------------------------

void tDGSystemOptions::SetDefault()
{
    // Only the option words are cleared here; tDGSystem::SetDefault calls this after clearing the
    // serial number and boot bank.
    Paketfilter.Value.clear();
    SimpleNAT.Value.clear();
    DNAT.Value.clear();
    System.Value.clear();
}

void tDGSystemOptions::SetNewProjectValues()
{
    // Packet-filter options are two words at most, which is all ReadFromList keeps for that key,
    // so these values read back unchanged.
    Paketfilter.Value = QStringLiteral("ftp-helper di-condition");
    SimpleNAT.Value = QStringLiteral("di-condition");
    DNAT.Value = QStringLiteral("di-condition");
    System.Value = QStringLiteral("multi-access");
}

void tDGSystemOptions::WriteToList(QStringList& _list) const
{
    // One line per option whatever the value holds, so the file always reads back line by line.
    AppendItem(_list, QStringLiteral("pf-options ") + OneLineValue(Paketfilter.Value));
    AppendItem(_list, QStringLiteral("simnat-options ") + OneLineValue(SimpleNAT.Value));
    AppendItem(_list, QStringLiteral("dnat-options ") + OneLineValue(DNAT.Value));
    AppendItem(_list, QStringLiteral("sys-options ") + OneLineValue(System.Value));
}

void tDGSystem::SetDefault()
{
    Serialnum.value.clear();
    Bootbank.value.clear();
    Options.SetDefault();
}

bool tDGSystem::ReadFromList(int& _count, const QStringList& _list)
{
    QStringList t;
    // A key needs at least one value, so a bare "serialnumber" line returns false and stays
    // available to the other readers.
    if (!TokensAtCursor(_count, _list, t, 3) || t.size() < 2)
        return false;
    const QString key = t.at(0).toLower();
    // Values are lower-cased, so a serial number is stored in lower case whatever the device
    // wrote. Every key except pf-options keeps only the first value word: "sys-options
    // multi-access x" stores "multi-access".
    const QString val = t.at(1).toLower();
    // An unknown key returns false, which lets the caller try the line with the next reader.
    if (key == QLatin1String("serialnumber"))
        Serialnum.value = val;
    else if (key == QLatin1String("bootbank"))
        Bootbank.value = val;
    else if (key == QLatin1String("version"))
        Version.value = val;
    else if (key == QLatin1String("pf-options")) {
        // The packet filter knows two words at most; a third one is not kept.
        const QString second = t.value(2).toLower();
        // For example, "pf-options FTP-Helper DI-Condition" gives "ftp-helper di-condition", and
        // "pf-options ftp-helper" gives "ftp-helper".
        Options.Paketfilter.Value = second.isEmpty() ? val : val + QLatin1Char(' ') + second;
    } else if (key == QLatin1String("simnat-options"))
        Options.SimpleNAT.Value = val;
    else if (key == QLatin1String("dnat-options"))
        Options.DNAT.Value = val;
    else if (key == QLatin1String("sys-options"))
        Options.System.Value = val;
    else
        return false;
    return true;
}

// Does not use the session and reports 1; the same holds for every ReadOnline in this file.
int tDGSystem::ReadOnline(tSSHFunc*)
{
    return 1;
}

// ---- tDGSysLive ------------------------------------------------------------------------------

void tDGSysLive::SetDefault()
{
    DIn1.value.clear();
    DIn2.value.clear();
    Uptime.datetime.clear();
    Uptime.duration.clear();
    Cpuload.value.clear();
}

bool tDGSysLive::ReadFromList(int& _count, const QStringList& _list)
{
    QStringList t;
    if (!TokensAtCursor(_count, _list, t, 3) || t.size() < 2)
        return false;
    const QString key = t.at(0).toLower();
    const QString val = t.at(1).toLower();
    // Uptime keeps two tokens: "uptime 3661.00 120.50" stores "3661.00" in datetime and "120.50"
    // in duration.
    if (key == QLatin1String("uptime")) {
        Uptime.datetime = val;
        Uptime.duration = t.value(2).toLower();
    } else if (key == QLatin1String("cpuload"))
        Cpuload.value = val;
    else if (key == QLatin1String("din1"))
        DIn1.value = val;
    else if (key == QLatin1String("din2"))
        DIn2.value = val;
    else
        return false;
    return true;
}

int tDGSysLive::ReadOnline(tSSHFunc*)
{
    return 1;
}

// ---- tDGClock --------------------------------------------------------------------------------

void tDGClock::SetDefault()
{
    Timezone.value.clear();
    DateTime.value.clear();
}

bool tDGClock::ReadFromList(int& _count, const QStringList& _list)
{
    // A "clock" block line "timezone cet" stores "CET". Lines in the block with other keys are
    // passed over without changing anything.
    return ReadKeyedBlock(_count, _list, "clock", [this](const QString& _key, const QStringList& _t) {
        if (_key == QLatin1String("timezone"))
            Put(Timezone.value, _t, 1, tFold::up);
        else if (_key == QLatin1String("date"))
            Put(DateTime.value, _t, 1, tFold::low);
    });
}

int tDGClock::ReadOnline(tSSHFunc*)
{
    return 1;
}

// ---- tDGLoggedIn -----------------------------------------------------------------------------

void tDGLoggedIn::SetDefault()
{
    for (tDGLoggedInUser* u : {&admin, &operator_, &viewer, &factoryreset}) {
        u->datetime.clear();
        u->IP.clear();
    }
}

bool tDGLoggedIn::ReadFromList(int& _count, const QStringList& _list)
{
    // Links each key word of the logged_in_users block to its user record. A body line "admin
    // <time> <ip>" fills that user's time and IP, and the lambda stops at the first match.
    const struct
    {
        const char* key;
        tDGLoggedInUser* user;
    } users[] = {
        {"admin", &admin}, {"operator", &operator_}, {"viewer", &viewer}, {"factoryreset", &factoryreset}};
    return ReadKeyedBlock(_count, _list, "logged_in_users", [&](const QString& _key, const QStringList& _t) {
        for (const auto& u : users) {
            if (_key == QLatin1String(u.key)) {
                Put(u.user->datetime, _t, 1, tFold::up);
                Put(u.user->IP, _t, 2, tFold::up);
                return;
            }
        }
    });
}

int tDGLoggedIn::ReadOnline(tSSHFunc*)
{
    return 1;
}

// ---- tDGMemInfo ------------------------------------------------------------------------------

void tDGMemInfo::SetDefault()
{
    for (tDGMemInfoGlobal* m : {&Total, &Free, &Available, &Cached}) {
        m->num.clear();
        m->scale.clear();
    }
}

bool tDGMemInfo::ReadFromList(int& _count, const QStringList& _list)
{
    const struct
    {
        const char* key; // lower case; the device writes "MemTotal" etc.
        tDGMemInfoGlobal* mem;
    } keys[] = {{"memtotal", &Total}, {"memfree", &Free}, {"memavailable", &Available}, {"cached", &Cached}};
    // "MemTotal 1024 kB" matches "memtotal" once lower-cased and stores num "1024" and scale "KB",
    // because the fields are folded to upper case.
    return ReadKeyedBlock(_count, _list, "meminfo", [&](const QString& _key, const QStringList& _t) {
        for (const auto& k : keys) {
            if (_key == QLatin1String(k.key)) {
                Put(k.mem->num, _t, 1, tFold::up);
                Put(k.mem->scale, _t, 2, tFold::up);
                return;
            }
        }
    });
}

int tDGMemInfo::ReadOnline(tSSHFunc*)
{
    return 1;
}

// ---- tDGDiskspace ----------------------------------------------------------------------------

void tDGDiskspace::SetDefault()
{
    for (tDGDiskspaceGlobal* d : {&Root, &UBI0}) {
        d->total.clear();
        d->used.clear();
        d->free.clear();
        d->used_percent.clear();
    }
}

bool tDGDiskspace::ReadFromList(int& _count, const QStringList& _list)
{
    // Only the two named mounts are kept, and any other filesystem line in the block is skipped.
    // Tokens 1 to 4 go to total, used, free and used percent, in that order.
    return ReadKeyedBlock(_count, _list, "diskspace", [this](const QString& _key, const QStringList& _t) {
        tDGDiskspaceGlobal* d = nullptr;
        if (_key == QLatin1String("/dev/root"))
            d = &Root;
        else if (_key == QLatin1String("/ubi0:config"))
            d = &UBI0;
        if (!d)
            return;
        Put(d->total, _t, 1, tFold::up);
        Put(d->used, _t, 2, tFold::up);
        Put(d->free, _t, 3, tFold::up);
        Put(d->used_percent, _t, 4, tFold::up);
    });
}

int tDGDiskspace::ReadOnline(tSSHFunc*)
{
    return 1;
}

// ---- tDGInterface ----------------------------------------------------------------------------

void tDGInterfaceGlobal::SetDefault()
{
    *this = tDGInterfaceGlobal();
}

void tDGInterface::SetDefault()
{
    // Empties all six interface records before a read, so ports missing from the file show no
    // stale values.
    for (tDGInterfaceGlobal* i : {&Ether0, &Ether1, &Ether2, &Ether3, &Bridge0, &USB0})
        i->SetDefault();
}

bool tDGInterface::ReadFromList(int& _count, const QStringList& _list)
{
    QStringList h;
    // Expects a header such as "interface ethernet 0". Kind and number are lower-cased below, so
    // "Interface Ethernet 0" matches too.
    if (!TokensAtCursor(_count, _list, h, 3) || h.at(0).toLower() != QLatin1String("interface"))
        return false;
    const QString kind = h.value(1).toLower();
    const QString num = h.value(2).toLower();
    const struct
    {
        const char* kind;
        const char* num;
        tDGInterfaceGlobal* target;
    } targets[] = {{"ethernet", "0", &Ether0}, {"ethernet", "1", &Ether1}, {"ethernet", "2", &Ether2},
                   {"ethernet", "3", &Ether3}, {"bridge", "0", &Bridge0},  {"usb", "0", &USB0}};
    tDGInterfaceGlobal* g = nullptr;
    // Each kind and number pair appears only once in the table, so at most one target matches.
    for (const auto& t : targets) {
        if (kind == QLatin1String(t.kind) && num == QLatin1String(t.num))
            g = t.target;
    }
    if (!g)
        return false; // an interface this snapshot has no place for: not a block for this reader

    // The lambda takes g by value, and g is not null here, so every matched body line writes into
    // that one interface record.
    ReadBlockLines(_count, _list, [g](const QStringList& _t) {
        if (_t.isEmpty())
            return;
        const QString key = _t.at(0).toLower();
        if (key == QLatin1String("state"))
            Put(g->State.value, _t, 1, tFold::low);
        else if (key == QLatin1String("mac"))
            Put(g->MAC.value, _t, 1, tFold::up);
        else if (key == QLatin1String("ip")) {
            // Address and mask follow a word that is not kept.
            Put(g->IP.Address, _t, 2, tFold::up);
            Put(g->IP.Mask, _t, 3, tFold::up);
        } else if (key == QLatin1String("rx") || key == QLatin1String("tx")) {
            // "rx 1500 0 2" stores packets "1500", errors "0" and dropped "2" in RX; a "tx" line
            // fills TX the same way.
            tDGInterfaceRTX& r = key == QLatin1String("rx") ? g->RX : g->TX;
            Put(r.packets, _t, 1, tFold::up);
            Put(r.errors, _t, 2, tFold::up);
            Put(r.dropped, _t, 3, tFold::up);
        } else if (key == QLatin1String("collisions"))
            Put(g->Collisions.value, _t, 1, tFold::up);
    });
    return true;
}

int tDGInterface::ReadOnline(tSSHFunc*)
{
    return 1;
}
