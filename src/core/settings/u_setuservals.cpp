/*
 * Reads and writes the four device accounts as "auth <name>" blocks, and converts the enabled flag
 * and the login method between their stored text and their bool or index form. tSetUserVals hands
 * the same cursor to each account's reader in turn. A reader takes a block only when its name
 * matches the account's current name, so SetDefault must have set the names first. On writing, the
 * key loses its first line end, and an empty key is written as " no key".
 */
#include "settings/u_setuservals.h"

#include "settings/u_pwdialogs.h"

QString tSetUserEnabled::GetFromBool(bool _bool)
{
    return _bool ? QStringLiteral("on") : QStringLiteral("off");
}

bool tSetUserEnabled::GetFromString(const QString& _str)
{
    // Case-sensitive, so any other text, "On" or "yes" included, reads as disabled.
    return _str == QLatin1String("on");
}

QString tSetUserAuthmethod::GetFromIndex(int _idx)
{
    return _idx == 1 ? QStringLiteral("pw") : QStringLiteral("key");
}

int tSetUserAuthmethod::GetFromString(const QString& _str)
{
    // Case-sensitive, so "PW" gives 0; the block reader lowercases method values, so the values it
    // stores compare as expected.
    return _str == QLatin1String("pw") ? 1 : 0;
}

QString tSetUserKey::WithoutFirstLineFeed(const QString& _key)
{
    // Example: "abc\r\n" has its line feed at 4 with a CR before it, so two characters are removed
    // from 3, giving "abc".
    const qsizetype lf = _key.indexOf(QLatin1Char('\n'));
    if (lf < 0)
        return _key;
    // A key file written with CR LF line ends: the CR belongs to the same line end.
    const bool crlf = lf > 0 && _key.at(lf - 1) == QLatin1Char('\r');
    QString out = _key;
    // Only the first line end is removed; any further lines of the key stay.
    out.remove(crlf ? lf - 1 : lf, crlf ? 2 : 1);
    return out;
}

void tSetUser::SetDefault(const QString& _name, bool _enabled, const QString& _authmethod)
{
    name.value = _name;
    enabled.value = tSetUserEnabled::GetFromBool(_enabled);
    authmethod.value = _authmethod;
    key.value.clear();
}

bool tSetUser::ReadFromList(int& _count, const QStringList& _list)
{
    QStringList t;
    // At most two tokens are taken; the lowercased block name is compared with name.value, so a
    // name holding upper-case letters never matches.
    if (!TokensAtCursor(_count, _list, t, 2) || t.size() < 2 || t.at(0).toLower() != QLatin1String("auth") ||
        t.at(1).toLower() != name.value)
        return false;
    return ReadBlockLines(_count, _list, [this](const QStringList& _tokens) {
        const QString k = _tokens.value(0).toLower();
        const QString v = _tokens.value(1);
        if (v.isEmpty())
            return; // also " no key": the key keeps its value
        // The method is stored lowercased, while active and key values are stored as given; other
        // item names are ignored.
        if (k == QLatin1String("method"))
            authmethod.value = v.toLower();
        else if (k == QLatin1String("active"))
            enabled.value = v;
        else if (k == QLatin1String("key"))
            key.value = v;
    });
}

void tSetUser::WriteToList(QStringList& _list) const
{
    const QString k = tSetUserKey::WithoutFirstLineFeed(key.value);
    // Name, method and active go through ValuesLine, while the key is quoted by QuoteValue and
    // follows its own prefix.
    _list << ValuesLine(QStringLiteral("auth"), {name.value})
          << ValuesLine(QStringLiteral(" method"), {authmethod.value})
          << ValuesLine(QStringLiteral(" active"), {enabled.value})
          << (k.isEmpty() ? QStringLiteral(" no key") : QStringLiteral(" key ") + QuoteValue(k))
          << QStringLiteral("!");
}

int tSetUser::ReadOnline(ISettingsSender* _onl)
{
    Q_UNUSED(_onl);
    return 0;
}

int tSetUser::WriteOnlineChangePWD(ISettingsSender* _onl, const QString& _old, const QString& _new)
{
    return DeviceChangePassword(_onl, _old, _new);
}

int tSetUser::WriteOnlineNoPWHash(ISettingsSender* _onl, const QString& _user)
{
    return DeviceRemovePasswordHash(_onl, _user);
}

void tSetUsers::SetDefault()
{
    // Only admin and factoryreset start enabled, and only factoryreset logs in by password.
    admin.SetDefault(QStringLiteral("admin"), true, QStringLiteral("key"));
    operator_.SetDefault(QStringLiteral("operator"), false, QStringLiteral("key"));
    viewer.SetDefault(QStringLiteral("viewer"), false, QStringLiteral("key"));
    factoryreset.SetDefault(QStringLiteral("factoryreset"), true, QStringLiteral("pw"));
}

tSetUser* tSetUsers::Find(const QString& _name)
{
    // Exact, case-sensitive comparison in the order admin, operator, viewer, factoryreset; the
    // first match is returned.
    for (tSetUser* u : {&admin, &operator_, &viewer, &factoryreset}) {
        if (u->name.value == _name)
            return u;
    }
    return nullptr;
}

const tSetUser* tSetUsers::Find(const QString& _name) const
{
    // The non-const search changes nothing, so casting away const only reuses it.
    return const_cast<tSetUsers*>(this)->Find(_name);
}

void tSetUserVals::SetDefault()
{
    values.SetDefault();
}

bool tSetUserVals::ReadFromList(int& _count, const QStringList& _list)
{
    bool any = false;
    for (tSetUser* u : {&values.admin, &values.operator_, &values.viewer, &values.factoryreset})
        any = u->ReadFromList(_count, _list) || any;
    return any;
}

void tSetUserVals::WriteToList(QStringList& _list) const
{
    for (const tSetUser* u : {&values.admin, &values.operator_, &values.viewer, &values.factoryreset})
        u->WriteToList(_list);
}
