#pragma once
// What every editor does with what a person types, whatever view it sits in:
// - a text field takes only what a configuration value can hold (FirstNonConfigChar): any other
//   character is refused as it is typed or pasted, and a message names it and the field; a value
//   the program writes into the field is shown as it is;
// - a field whose value a check refused is marked, red with the reason as its tool-tip, until the
//   person edits it again.
// docs/views.md, "Checks and marks".

#include <QString>
#include <QValidator>
#include <functional>

class QLineEdit;
class QWidget;

class TConfigTextValidator : public QValidator
{
    Q_OBJECT
public:
    explicit TConfigTextValidator(QObject* _parent = nullptr);
    State validate(QString& _input, int& _pos) const override;

Q_SIGNALS:
    // _input holds a character a configuration value cannot hold; _character names it.
    void Refused(const QString& _character);
};

// _edit refuses what a configuration value cannot hold. When a typed or pasted character was
// refused, the person is told which (naming the field _field() gives, when that is not empty).
void GuardConfigText(QLineEdit* _edit, std::function<QString()> _field = {});
// Every editable text field below _root without a validator of its own, each named by the label
// that belongs to it (its buddy).
void GuardConfigTexts(QWidget* _root);
// The caption of the label whose buddy is _field, without "&" and a closing ":"; empty for none.
QString FieldCaption(const QWidget* _field);
// The message for a refused character _character in the field _field (empty: unnamed).
QString RefusedCharacterMessage(const QString& _field, const QString& _character);

// Marks _field (a text field, or a widget made of text fields such as an address edit): red, with
// _reason as its tool-tip, until the person edits it again (or ClearFieldMark). Without
// _clearOnEdit only ClearFieldMark takes it away (for a field that checks every edit itself).
void MarkInvalidField(QWidget* _field, const QString& _reason, bool _clearOnEdit = true);
void ClearFieldMark(QWidget* _field);
bool IsFieldMarked(const QWidget* _field);
