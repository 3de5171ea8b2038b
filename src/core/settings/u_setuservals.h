#pragma once
// The four device users (one "auth" block each): whether the account is enabled, how it logs in
// and its SSH public key.

#include "settings/u_settings_core.h"

struct tSetUserName
{
    QString value;
};

struct tSetUserEnabled
{
    QString value;

    static QString GetFromBool(bool _bool); // "on" / "off"
    // True exactly for "on".
    static bool GetFromString(const QString& _str);
};

struct tSetUserAuthmethod
{
    QString value;

    // 0 "key", 1 "pw"; other indices give "key".
    static QString GetFromIndex(int _idx);
    // Exact comparison; unknown text gives 0 ("key").
    static int GetFromString(const QString& _str);
};

struct tSetUserKey
{
    QString value;

    // The key as it is written and compared: without its first line feed (key files end in one).
    static QString WithoutFirstLineFeed(const QString& _key);
};

struct tSetUser
{
    tSetUserName name; // fixed to the account
    tSetUserEnabled enabled;
    tSetUserAuthmethod authmethod;
    tSetUserKey key;

    // Sets the account's defaults, its name included.
    void SetDefault(const QString& _name, bool _enabled, const QString& _authmethod);
    bool ReadFromList(int& _count, const QStringList& _list);
    void WriteToList(QStringList& _list) const;
    int ReadOnline(ISettingsSender* _onl);
    // The device dialogues of docs/device-dialogue.md (settings/u_pwdialogs.h): the password of the
    // account the session is logged in with, and forgetting account _user's password hash.
    int WriteOnlineChangePWD(ISettingsSender* _onl, const QString& _old, const QString& _new);
    int WriteOnlineNoPWHash(ISettingsSender* _onl, const QString& _user);
};

struct tSetUsers
{
    tSetUser admin;
    tSetUser operator_; // "operator" is a C++ keyword
    tSetUser viewer;
    tSetUser factoryreset;

    void SetDefault();
    // The account whose name equals _name exactly; null when there is none.
    tSetUser* Find(const QString& _name);
    const tSetUser* Find(const QString& _name) const;
};

struct tSetUserVals
{
    tSetUsers values;
    tStatusSettings Status;

    void SetDefault();
    // Offers the line to the four readers in the order admin, operator, viewer, factoryreset.
    bool ReadFromList(int& _count, const QStringList& _list);
    // The four blocks in the same order.
    void WriteToList(QStringList& _list) const;
};
