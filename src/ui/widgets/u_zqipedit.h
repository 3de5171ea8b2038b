#pragma once
// An address edit made of a row of small fields with separator labels between them: IPv4
// (4 × "0".."255", "."), IPv6 (8 × 4 hex digits, ":") or MAC (6 × 2 hex digits, "-").
//
// IPAddress joins the fields' texts as they are, so an emptied field gives an empty part
// ("192..0.1") that the address checks reject. Writing IPAddress cuts the text at the separators
// into the fields from the left; fields without a part get the empty-field text ("0", "0000",
// "00"), hex parts are padded on the left with "0". A text without a separator, or one that starts
// with one, fills every field with the empty-field text. Parts are shown as written (too long or
// with wrong characters), so a bad address stays visible and fails its check instead of being
// silently turned into a good one; only typing is filtered. An IPv4 part typed above 255 stays as
// typed and its field is marked (u_fieldcheck.h) until it is corrected.
//
// OnChange is emitted once per change: per edited field while typing, once per write of
// IPAddress that changed any field (never for a write that leaves the fields as they are).

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;

class TZQIPEdit : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(tIPAddressType IPAddressType READ IPAddressType WRITE SetIPAddressType)
    // The user property: item delegates read and write the address through it.
    Q_PROPERTY(QString IPAddress READ IPAddress WRITE SetIPAddress NOTIFY OnChange USER true)
public:
    enum class tIPAddressType
    {
        IPv4,
        IPv6,
        Mac
    };
    Q_ENUM(tIPAddressType)

    explicit TZQIPEdit(QWidget* _parent = nullptr);

    tIPAddressType IPAddressType() const { return m_type; }
    // Rebuilds the fields; they all start with the empty-field text.
    void SetIPAddressType(tIPAddressType _type);

    QString IPAddress() const;
    // Compared with what the fields show, not with the last text written: after the user typed,
    // writing the earlier address again brings it back (a view's Cancel relies on that).
    void SetIPAddress(const QString& _address);

    int FieldCount() const { return int(m_fields.size()); }
    QLineEdit* Field(int _i) const { return m_fields.value(_i); }
    QChar Separator() const;
    QString EmptyFieldText() const;
    int FieldLength() const;

Q_SIGNALS:
    void OnChange();

protected:
    bool eventFilter(QObject* _watched, QEvent* _event) override;

private:
    void BuildFields();
    // The user typed into field _i.
    void FieldEdited(int _i);
    void FocusField(int _i, bool _atEnd);
    bool HexMode() const { return m_type != tIPAddressType::IPv4; }

    tIPAddressType m_type = tIPAddressType::IPv4;
    QList<QLineEdit*> m_fields;
    QList<QLabel*> m_separators;
    bool m_writing = false;
};

// Every address edit under _root keeps its fields wide enough for their digits, however narrow
// the surrounding groups get.
void KeepAddressFieldsWhole(QWidget* _root);
