/*
 * Reads and writes the local connection and wizard settings as configuration lines, and maps their
 * stored texts to menu indices. Each block reader first checks that the line at the cursor opens
 * its own block (connectsets or wizardsets, in any case) and returns false otherwise. That lets
 * ReadLocalSettingsFromList offer every line to both readers in turn. The writers append a keyword
 * line, space-indented key lines and a closing "!", and SaveLocalSettingsToList puts one leading
 * "!" before both blocks and then checks the whole text. Keys match in any case, and most values
 * are lower-cased on reading.
 */
#include "settings/u_localsettings.h"

namespace {

// The order fixes the indices: the position in each table is the number GetFromString returns, and
// GetFromIndexStr searches kInterfaces in this order.
const char* const kInterfaces[] = {"USB", "LAN", "WAN", "WAN/LAN"};
const char* const kUsers[] = {"admin", "operator", "viewer", "factoryreset"};

// Gives the position of _str in _table, compared ignoring case; text that matches no entry gives
// 0, the first entry. For example, "wan/lan" gives 3 and "wifi" gives 0.
template <size_t N> int IndexIgnoringCase(const char* const (&_table)[N], const QString& _str)
{
    for (size_t i = 0; i < N; ++i) {
        if (_str.compare(QLatin1String(_table[i]), Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return 0;
}

bool IsPortNumber(const QString& _text)
{
    // Text that TextToInt turns into 0 is not a port, and neither is a number above 65535 such as
    // 70000.
    const int port = TextToInt(_text, 0);
    return port >= 1 && port <= 65535;
}

} // namespace

QString tConnSetIF2Connect::GetFromIndexStr(const QString& _idxstr)
{
    // Empty text is refused first, because every name contains the empty string and "USB" would
    // match.
    if (_idxstr.isEmpty())
        return QString();
    // This is a substring search in table order, so "wan" finds "WAN" before "WAN/LAN"; text such
    // as "/" reaches "WAN/LAN" only because no earlier name contains it.
    for (const char* name : kInterfaces) {
        if (QLatin1String(name).contains(_idxstr, Qt::CaseInsensitive))
            return QLatin1String(name);
    }
    return QString();
}

int tConnSetIF2Connect::GetFromString(const QString& _str)
{
    return IndexIgnoringCase(kInterfaces, _str);
}

QString tConnSetUser2Connect::GetFromIndex(int _idx)
{
    // The bounds follow the four entries of kUsers; -1 or 4 give empty text rather than reading
    // outside the table.
    if (_idx < 0 || _idx > 3)
        return QString();
    return QLatin1String(kUsers[_idx]);
}

int tConnSetUser2Connect::GetFromString(const QString& _str)
{
    return IndexIgnoringCase(kUsers, _str);
}

QString tConnSetYesNo::GetFromBool(bool _bool)
{
    return _bool ? QStringLiteral("yes") : QStringLiteral("no");
}

bool tConnSetYesNo::GetFromString(const QString& _str)
{
    return _str.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
}

QString tConnSetPort::GetFromInt(int _int)
{
    return QString::number(_int);
}

int tConnSetPort::GetFromString(const QString& _str)
{
    // Invalid text such as "abc" or "0" falls back to 22, the port SetDefault stores and
    // WriteToList leaves out.
    return IsPortNumber(_str) ? _str.toInt() : 22;
}

void tConnSettings::SetDefault()
{
    // The defaults are the same texts the reader produces (interface in upper case, the rest in
    // lower case), so a default compares equal to a value read back.
    IF2Connect.value = QStringLiteral("USB");
    User2Connect.value = QStringLiteral("admin");
    Remember.value = QStringLiteral("no");
    Serialized.value = QStringLiteral("no");
    FirmwareVersion.value.clear();
    Serialnum.value.clear();
    Port.value = QStringLiteral("22");
}

bool tConnSettings::ReadFromList(int& _count, const QStringList& _list)
{
    QStringList t;
    // A block starts only at a line whose first token is connectsets in any case; for any other
    // line false is returned and the cursor line is left to another reader.
    if (!TokensAtCursor(_count, _list, t, 1) || t.at(0).toLower() != QLatin1String("connectsets"))
        return false;
    return ReadBlockLines(_count, _list, [this](const QStringList& _tokens) {
        // Keys are lower-cased, so "IF2Connect" and "if2connect" match alike; unknown keys are
        // passed over.
        const QString key = _tokens.value(0).toLower();
        const QString val = _tokens.value(1);
        if (val.isEmpty()) // a line without its value keeps what was there
            return;
        // The interface is upper-cased and every other value lower-cased. A port outside 1 to
        // 65535, such as "0" or "70000", is dropped and the previous value (22 after SetDefault)
        // stays.
        if (key == QLatin1String("if2connect"))
            IF2Connect.value = Latin1Upper(val);
        else if (key == QLatin1String("user2connect"))
            User2Connect.value = val.toLower();
        else if (key == QLatin1String("remember"))
            Remember.value = val.toLower();
        else if (key == QLatin1String("serialized"))
            Serialized.value = val.toLower();
        else if (key == QLatin1String("version"))
            FirmwareVersion.value = val.toLower();
        else if (key == QLatin1String("serialnum"))
            Serialnum.value = val.toLower();
        else if (key == QLatin1String("port") && IsPortNumber(val))
            Port.value = val;
    });
}

void tConnSettings::WriteToList(QStringList& _list) const
{
    // Each key line starts with a space, the indentation inside the block.
    _list << QStringLiteral("connectsets") << ValuesLine(QStringLiteral(" if2connect"), {IF2Connect.value})
          << ValuesLine(QStringLiteral(" user2connect"), {User2Connect.value})
          << ValuesLine(QStringLiteral(" remember"), {Remember.value})
          << ValuesLine(QStringLiteral(" serialized"), {Serialized.value})
          << ValuesLine(QStringLiteral(" version"), {FirmwareVersion.value})
          << ValuesLine(QStringLiteral(" serialnum"), {Serialnum.value});
    // The standard port is left out, so the file stays as every earlier version wrote it.
    if (!Port.value.isEmpty() && Port.value != QLatin1String("22"))
        _list << ValuesLine(QStringLiteral(" port"), {Port.value});
    _list << QStringLiteral("!");
}

void tWizardSettings::SetDefault()
{
    WizardPage = 0;
    NATMode = 0;
    SetupMode = 0;
    OnlineConfigured = false;
}

bool tWizardSettings::ReadFromList(int& _count, const QStringList& _list)
{
    QStringList t;
    if (!TokensAtCursor(_count, _list, t, 1) || t.at(0).toLower() != QLatin1String("wizardsets"))
        return false;
    return ReadBlockLines(_count, _list, [this](const QStringList& _tokens) {
        const QString key = _tokens.value(0).toLower();
        // Unlike the connection block, an empty value is not skipped here: it goes through
        // TextToInt with 0 as the fallback.
        const int val = TextToInt(_tokens.value(1), 0);
        // OnlineConfigured is true only for exactly 1; a value of 2 or -1 reads as false.
        if (key == QLatin1String("wizardpage"))
            WizardPage = val;
        else if (key == QLatin1String("natmode"))
            NATMode = val;
        else if (key == QLatin1String("setupmode"))
            SetupMode = val;
        else if (key == QLatin1String("onlineconfigured"))
            OnlineConfigured = val == 1;
    });
}

void tWizardSettings::WriteToList(QStringList& _list) const
{
    // Keys are written in mixed case such as " WizardPage ", and the reader lower-cases them, so
    // the text reads back. The bool goes out as 1 or 0 to match the reader's val == 1 test.
    _list << QStringLiteral("wizardsets") << QStringLiteral(" WizardPage ") + QString::number(WizardPage)
          << QStringLiteral(" NATMode ") + QString::number(NATMode)
          << QStringLiteral(" SetupMode ") + QString::number(SetupMode)
          << QStringLiteral(" OnlineConfigured ") +
                 (OnlineConfigured ? QStringLiteral("1") : QStringLiteral("0"))
          << QStringLiteral("!");
}

tConfigTextResult SaveLocalSettingsToList(const tLocalSettings& _local, QStringList& _list)
{
    // The list is cleared first so that text from an earlier call cannot come before the leading
    // "!".
    _list.clear();
    _list << QStringLiteral("!");
    _local.ConnectSets.WriteToList(_list);
    _local.Wizard.WriteToList(_list);
    // CheckConfigText judges the assembled text; on any result but Ok the list is emptied, so no
    // partly valid text is saved.
    const tConfigTextResult r = CheckConfigText(_list);
    if (r != tConfigTextResult::Ok)
        _list.clear();
    return r;
}

void ReadLocalSettingsFromList(const QStringList& _list, tLocalSettings& _local)
{
    // The defaults go first, so blocks and keys missing from the file keep their default values
    // instead of stale ones.
    _local.ConnectSets.SetDefault();
    _local.Wizard.SetDefault();
    ForEachConfigLine(_list, [&_local, &_list](int& _count) {
        // Both readers look at the same cursor line, and each returns false unless the line opens
        // its own block, so either block may come first.
        _local.ConnectSets.ReadFromList(_count, _list);
        _local.Wizard.ReadFromList(_count, _list);
        // What was read is the stored state, so the wizard is marked unchanged even though the
        // reader just set its fields.
        _local.Wizard.Status.Changed = false;
    });
}
