#include "widgets/u_zqipedit.h"

#include "widgets/u_fieldcheck.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {
struct tModeInfo
{
    int Fields;
    int Length;
    QChar Separator;
    const char* Pattern;
};

tModeInfo ModeInfo(TZQIPEdit::tIPAddressType _type)
{
    switch (_type) {
    case TZQIPEdit::tIPAddressType::IPv6:
        return {8, 4, QLatin1Char(':'), "[0-9A-Fa-f]{0,4}"};
    case TZQIPEdit::tIPAddressType::Mac:
        return {6, 2, QLatin1Char('-'), "[0-9A-Fa-f]{0,2}"};
    case TZQIPEdit::tIPAddressType::IPv4:
        break;
    }
    return {4, 3, QLatin1Char('.'), "[0-9]{0,3}"};
}

// Takes hex digits in either case and shows them in upper case, as the written addresses are.
class tFieldValidator : public QRegularExpressionValidator
{
public:
    tFieldValidator(const QRegularExpression& _re, bool _upper, QObject* _parent)
        : QRegularExpressionValidator(_re, _parent), m_upper(_upper)
    {}
    State validate(QString& _input, int& _pos) const override
    {
        if (m_upper)
            _input = _input.toUpper();
        return QRegularExpressionValidator::validate(_input, _pos);
    }

private:
    bool m_upper;
};
} // namespace

TZQIPEdit::TZQIPEdit(QWidget* _parent) : QWidget(_parent)
{
    auto* lyt = new QHBoxLayout(this);
    lyt->setContentsMargins(0, 0, 0, 0);
    lyt->setSpacing(1);
    setFocusPolicy(Qt::StrongFocus);
    BuildFields();
}

QChar TZQIPEdit::Separator() const
{
    return ModeInfo(m_type).Separator;
}

int TZQIPEdit::FieldLength() const
{
    return ModeInfo(m_type).Length;
}

QString TZQIPEdit::EmptyFieldText() const
{
    return HexMode() ? QString(FieldLength(), QLatin1Char('0')) : QStringLiteral("0");
}

void TZQIPEdit::SetIPAddressType(tIPAddressType _type)
{
    if (_type == m_type)
        return;
    m_type = _type;
    BuildFields();
    Q_EMIT OnChange();
}

void TZQIPEdit::BuildFields()
{
    auto* lyt = static_cast<QHBoxLayout*>(layout());
    qDeleteAll(m_fields);
    qDeleteAll(m_separators);
    m_fields.clear();
    m_separators.clear();

    const tModeInfo info = ModeInfo(m_type);
    const QRegularExpression pattern(QString::fromLatin1(info.Pattern));
    const int width = QFontMetrics(font()).horizontalAdvance(QString(info.Length + 1, QLatin1Char('W')));
    for (int i = 0; i < info.Fields; ++i) {
        if (i > 0) {
            auto* sep = new QLabel(QString(info.Separator), this);
            sep->setObjectName(QStringLiteral("lblSep%1").arg(i));
            m_separators << sep;
            lyt->addWidget(sep);
            // Fields made while the edit is on screen would wait for an event to show up.
            sep->show();
        }
        auto* f = new QLineEdit(EmptyFieldText(), this);
        f->setObjectName(QStringLiteral("edtField%1").arg(i));
        // No maxLength: it would cut a written part; the validator limits typing only.
        f->setValidator(new tFieldValidator(pattern, HexMode(), f));
        f->setAlignment(Qt::AlignCenter);
        f->setMinimumWidth(width);
        f->installEventFilter(this);
        connect(f, &QLineEdit::textEdited, this, [this, i] { FieldEdited(i); });
        connect(f, &QLineEdit::textChanged, this, [this] {
            if (!m_writing)
                Q_EMIT OnChange();
        });
        m_fields << f;
        lyt->addWidget(f);
        f->show();
    }
    setFocusProxy(m_fields.first());
}

QString TZQIPEdit::IPAddress() const
{
    QStringList parts;
    for (const QLineEdit* f : m_fields)
        parts << f->text();
    return parts.join(Separator());
}

void TZQIPEdit::SetIPAddress(const QString& _address)
{
    if (_address == IPAddress())
        return;
    const QChar sep = Separator();
    QStringList parts;
    if (_address.contains(sep) && !_address.startsWith(sep))
        parts = _address.split(sep);

    bool changed = false;
    m_writing = true;
    for (int i = 0; i < m_fields.size(); ++i) {
        QString text = i < parts.size() ? parts.at(i) : EmptyFieldText();
        if (HexMode())
            text = text.toUpper().rightJustified(FieldLength(), QLatin1Char('0'));
        if (m_fields[i]->text() != text) {
            m_fields[i]->setText(text);
            ClearFieldMark(m_fields[i]);
            changed = true;
        }
    }
    m_writing = false;
    // Another address written: a mark about the one before no longer holds.
    if (changed)
        ClearFieldMark(this);
    // One report for the whole address, so a listener never sees it half written.
    if (changed)
        Q_EMIT OnChange();
}

void TZQIPEdit::FieldEdited(int _i)
{
    QLineEdit* f = m_fields[_i];
    ClearFieldMark(f);
    if (f->text().size() < FieldLength())
        return;
    // An octet above 255 stays as typed, marked, and the cursor stays with it to be corrected: the
    // address then fails every check instead of silently becoming another one.
    if (m_type == tIPAddressType::IPv4 && f->text().toInt() >= 256) {
        //% "%1 is not an address part: each of the four parts is 0 to 255."
        MarkInvalidField(f, qtTrId("frmFieldCheck.IDS_2").arg(f->text()), false);
        return;
    }
    if (_i + 1 < m_fields.size())
        FocusField(_i + 1, false);
}

void TZQIPEdit::FocusField(int _i, bool _atEnd)
{
    QLineEdit* f = m_fields[_i];
    f->setFocus(Qt::OtherFocusReason);
    if (_atEnd)
        f->setCursorPosition(int(f->text().size()));
    else
        f->selectAll();
}

bool TZQIPEdit::eventFilter(QObject* _watched, QEvent* _event)
{
    if (_event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(_watched, _event);
    auto* f = qobject_cast<QLineEdit*>(_watched);
    const int i = int(m_fields.indexOf(f));
    if (i < 0)
        return QWidget::eventFilter(_watched, _event);
    const auto* key = static_cast<QKeyEvent*>(_event);
    const int len = int(f->text().size());
    const bool plain = !f->hasSelectedText();
    if (key->key() == Qt::Key_Right && plain && len >= FieldLength() && f->cursorPosition() == len &&
        i + 1 < m_fields.size()) {
        FocusField(i + 1, false);
        m_fields[i + 1]->setCursorPosition(0);
        return true;
    }
    if (key->key() == Qt::Key_Left && plain && f->cursorPosition() == 0 && i > 0) {
        FocusField(i - 1, true);
        return true;
    }
    // Typing the separator after a value goes on to the next field, so an address can be typed as
    // it is written; right after entering a field (nothing typed there yet) it is ignored.
    if (key->text() == QString(Separator())) {
        if (plain && f->cursorPosition() > 0 && i + 1 < m_fields.size())
            FocusField(i + 1, false);
        return true;
    }
    return QWidget::eventFilter(_watched, _event);
}

void KeepAddressFieldsWhole(QWidget* _root)
{
    for (TZQIPEdit* e : _root->findChildren<TZQIPEdit*>()) {
        const int w = e->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12;
        for (int i = 0; i < e->FieldCount(); ++i)
            e->Field(i)->setFixedWidth(w);
        e->setMinimumWidth(e->sizeHint().width());
        e->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
}
