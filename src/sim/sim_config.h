#pragma once
// The simulator's running configuration, held as text organised by top-level blocks and
// single-line items. ISimConfigModel is the seam through which the CLI engine edits it, so the
// text model can later give way to the program's own settings records.

#include <QList>
#include <QString>
#include <QStringList>

// The device's user accounts.
inline const QStringList cSimUsers = {"admin", "operator", "viewer", "factoryreset"};

class ISimConfigModel
{
public:
    virtual ~ISimConfigModel() = default;
    virtual void Load(const QStringList& _lines) = 0;
    // The configuration as "show running-config" prints it.
    virtual QStringList Lines() const = 0;
    // A configuration-mode line at the top level. Returns an error line ("Syntax …" or "[err] …")
    // or empty text; _blockKey receives the block's key when the line opens a block.
    virtual QString ApplyTop(const QString& _line, QString& _blockKey) = 0;
    // A line inside the block _blockKey; error line or empty text.
    virtual QString ApplyInner(const QString& _blockKey, const QString& _line) = 0;
    // "commit", "!" or "exit": removed rule positions close up.
    virtual void LeaveBlock(const QString& _blockKey) = 0;
    // The _idx-th token (0 = keyword) of the single-line item _key, e.g. ("configlevel-usb", 1).
    virtual QString ItemToken(const QString& _key, int _idx) const = 0;
    // The _idx-th token of the inner line _innerKey of block _blockKey, e.g. ("auth admin", "key", 1).
    virtual QString BlockToken(const QString& _blockKey, const QString& _innerKey, int _idx) const = 0;
};

// Keys: a block is known by its lower-cased keyword tokens ("syslog", "auth admin",
// "interface ethernet 1"); an item by its keyword ("name", "ntp peer", "ip default-gateway";
// every name server is an item of its own, "ip name-server 8.8.8.8").
class SimConfigText : public ISimConfigModel
{
public:
    void Load(const QStringList& _lines) override;
    QStringList Lines() const override;
    QString ApplyTop(const QString& _line, QString& _blockKey) override;
    QString ApplyInner(const QString& _blockKey, const QString& _line) override;
    void LeaveBlock(const QString& _blockKey) override;
    QString ItemToken(const QString& _key, int _idx) const override;
    QString BlockToken(const QString& _blockKey, const QString& _innerKey, int _idx) const override;

    // The block key a line opens, or empty text when it is no block keyword line.
    static QString BlockKeyOf(const QString& _line);
    // The item key of a single-line item, or empty text.
    static QString ItemKeyOf(const QString& _line);

private:
    struct Entry
    {
        QString key;
        QString head;
        bool block = false;
        QStringList inner;   // value lines, stored with one leading blank
        QStringList rules;   // text after the position; a null string marks a removed position
        QString ruleWord;    // "rule" or "route" for list blocks
        bool commit = false; // the block carries " commit"
    };

    int Find(const QString& _key) const;
    Entry& Obtain(const QString& _key, const QString& _head, bool _block);
    static void Compact(Entry& _e);

    QList<Entry> m_entries;
};
