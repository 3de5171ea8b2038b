#include "widgets/u_fieldcheck.h"

#include "dialogs/u_dlg_message.h"
#include "io/u_textfile.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace {

const char* const kMarked = "kxMarkedInvalid";
const char* const kToolTip = "kxToolTipBefore";
const char* const kWatched = "kxMarkWatched";

// The text fields a mark colours: the field itself, or those it is made of.
QList<QLineEdit*> MarkedEdits(QWidget* _field)
{
    if (auto* edit = qobject_cast<QLineEdit*>(_field))
        return {edit};
    return _field->findChildren<QLineEdit*>();
}

} // namespace

TConfigTextValidator::TConfigTextValidator(QObject* _parent) : QValidator(_parent) {}

QValidator::State TConfigTextValidator::validate(QString& _input, int& _pos) const
{
    Q_UNUSED(_pos);
    const qsizetype at = FirstNonConfigChar(_input);
    if (at < 0)
        return Acceptable;
    Q_EMIT const_cast<TConfigTextValidator*>(this)->Refused(DescribeCharAt(_input, at));
    return Invalid;
}

QString FieldCaption(const QWidget* _field)
{
    if (!_field)
        return QString();
    // The label whose buddy the field is, or else the label named after it (lblServer for
    // edtServer), as the forms name them.
    const QList<QLabel*> labels = _field->window()->findChildren<QLabel*>();
    const QLabel* label = nullptr;
    for (const QLabel* l : labels) {
        if (l->buddy() == _field)
            label = l;
    }
    const QString name = _field->objectName();
    if (!label && name.startsWith(QLatin1String("edt"))) {
        const QString wanted = QStringLiteral("lbl") + name.mid(3);
        for (const QLabel* l : labels) {
            if (l->objectName() == wanted)
                label = l;
        }
    }
    if (!label)
        return QString();
    QString text = label->text().remove(QLatin1Char('&')).trimmed();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text;
}

QString RefusedCharacterMessage(const QString& _field, const QString& _character)
{
    if (_field.isEmpty())
        //% "The character %1 cannot be stored in the configuration: it holds Latin-1 characters
        // without control characters only. The character was not taken."
        return qtTrId("frmFieldCheck.IDS_0").arg(_character);
    //% "%1: the character %2 cannot be stored in the configuration: it holds Latin-1 characters
    // without control characters only. The character was not taken."
    return qtTrId("frmFieldCheck.IDS_1").arg(_field, _character);
}

void GuardConfigText(QLineEdit* _edit, std::function<QString()> _field)
{
    auto* validator = new TConfigTextValidator(_edit);
    _edit->setValidator(validator);
    // The validator is also asked when the program writes the field, and such a value stays; a
    // typed or pasted character was refused when the field does not hold it afterwards. The message
    // waits until the keystroke is done, so the field is not left half-way through it.
    auto pending = std::make_shared<bool>(false);
    QObject::connect(
        validator, &TConfigTextValidator::Refused, _edit,
        [edit = QPointer<QLineEdit>(_edit), field = std::move(_field), pending](const QString& _c) {
            if (*pending)
                return;
            *pending = true;
            QTimer::singleShot(0, edit.data(), [edit, field, pending, _c] {
                *pending = false;
                if (!edit || FirstNonConfigChar(edit->text()) >= 0)
                    return;
                const QString name = field ? field() : QString();
                MarkInvalidField(edit, RefusedCharacterMessage(name, _c));
                TfrmMessage::MessageDLG(RefusedCharacterMessage(name, _c), mtError, mbOK);
            });
        });
}

void GuardConfigTexts(QWidget* _root)
{
    for (QLineEdit* e : _root->findChildren<QLineEdit*>()) {
        // Digits-only fields, address fields and the like check what they take themselves.
        if (e->validator() || e->isReadOnly())
            continue;
        GuardConfigText(e, [e] { return FieldCaption(e); });
    }
}

void MarkInvalidField(QWidget* _field, const QString& _reason, bool _clearOnEdit)
{
    if (!_field)
        return;
    if (!_field->property(kMarked).toBool())
        _field->setProperty(kToolTip, _field->toolTip());
    _field->setProperty(kMarked, true);
    _field->setToolTip(_reason);
    const QList<QLineEdit*> edits = MarkedEdits(_field);
    for (QLineEdit* e : edits) {
        e->setStyleSheet(QStringLiteral("QLineEdit { background-color: rgb(255, 150, 150); }"));
        e->setToolTip(_reason);
    }
    // The mark stays until the person edits the field again.
    if (_clearOnEdit && !_field->property(kWatched).toBool()) {
        _field->setProperty(kWatched, true);
        for (QLineEdit* e : edits)
            QObject::connect(e, &QLineEdit::textEdited, _field, [field = QPointer<QWidget>(_field)] {
                if (field)
                    ClearFieldMark(field);
            });
    }
}

void ClearFieldMark(QWidget* _field)
{
    if (!_field || !_field->property(kMarked).toBool())
        return;
    _field->setProperty(kMarked, false);
    const QString before = _field->property(kToolTip).toString();
    _field->setToolTip(before);
    for (QLineEdit* e : MarkedEdits(_field)) {
        e->setStyleSheet(QString());
        if (e != _field)
            e->setToolTip(before);
    }
}

bool IsFieldMarked(const QWidget* _field)
{
    return _field && _field->property(kMarked).toBool();
}
