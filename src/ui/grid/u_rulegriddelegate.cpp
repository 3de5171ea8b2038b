#include "grid/u_rulegriddelegate.h"

#include "dialogs/u_dlg_message.h"
#include "grid/u_rulegridmodel.h"
#include "io/u_textfile.h"
#include "widgets/u_fieldcheck.h"
#include "widgets/u_icons.h"
#include "widgets/u_zqipedit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <type_traits>

namespace {

// Typing is filtered only loosely: what does not pass the column's rule stays visible in red.
const QRegularExpression& RangeChars()
{
    static const QRegularExpression re(QStringLiteral("[0-9./\\-]*|[Aa][Nn]?[Yy]?"));
    return re;
}

const QRegularExpression& PortChars()
{
    static const QRegularExpression re(QStringLiteral("[0-9]{0,5}([-:][0-9]{0,5})?|[Aa][Nn]?[Yy]?"));
    return re;
}

QLineEdit* LineEditor(QWidget* _parent, const QRegularExpression& _chars)
{
    auto* edit = new QLineEdit(_parent);
    edit->setFrame(false);
    edit->setValidator(new QRegularExpressionValidator(_chars, edit));
    return edit;
}

TZQIPEdit* AddressEditor(QWidget* _parent, TZQIPEdit::tIPAddressType _type)
{
    auto* edit = new TZQIPEdit(_parent);
    edit->SetIPAddressType(_type);
    edit->setAutoFillBackground(true);
    if (edit->FieldCount() > 0)
        edit->setFocusProxy(edit->Field(0));
    return edit;
}

bool ShowsAny(const tRuleColumnInfo& _info, const QString& _text)
{
    return _text.isEmpty() || (_info.Any && _text.compare(QLatin1String("ANY"), Qt::CaseInsensitive) == 0);
}

// Set on an address editor while it still shows the start text it was opened with on an "ANY" cell.
const char* const kStartShown = "kxStartShown";

// Marks _editor as showing its start text (when _any) until the person changes it.
template <class tEditor> void MarkStartText(tEditor* _editor, bool _any)
{
    _editor->setProperty(kStartShown, _any);
    if (!_any)
        return;
    if constexpr (std::is_same_v<tEditor, TZQIPEdit>)
        QObject::connect(_editor, &TZQIPEdit::OnChange, _editor,
                         [_editor] { _editor->setProperty(kStartShown, false); });
    else
        QObject::connect(_editor, &QLineEdit::textEdited, _editor,
                         [_editor] { _editor->setProperty(kStartShown, false); });
}

} // namespace

TRuleGridDelegate::TRuleGridDelegate(TRuleGridModel* _model, QObject* _parent)
    : QStyledItemDelegate(_parent), model(_model)
{}

QWidget* TRuleGridDelegate::createEditor(QWidget* _parent, const QStyleOptionViewItem& _option,
                                         const QModelIndex& _index) const
{
    if (!model->IsField(_index.column()) || _index.column() == model->ActiveColumn())
        return nullptr;
    const tRuleColumnInfo& info = model->Info(_index.column());
    QWidget* editor = nullptr;
    switch (info.Editor) {
    case tCellEditor::IPv4:
        // A range ("/24", "first-last") does not fit the four fields of the address edit.
        editor = info.Check == tCellCheck::IPv4Range
                     ? static_cast<QWidget*>(LineEditor(_parent, RangeChars()))
                     : AddressEditor(_parent, TZQIPEdit::tIPAddressType::IPv4);
        break;
    case tCellEditor::MAC:
        editor = AddressEditor(_parent, TZQIPEdit::tIPAddressType::Mac);
        break;
    case tCellEditor::Digits:
        editor = LineEditor(_parent, PortChars());
        break;
    case tCellEditor::List: {
        auto* combo = new QComboBox(_parent);
        for (const tRuleChoice& choice : info.Choices)
            combo->addItem(QString::fromLatin1(choice.Text));
        editor = combo;
        break;
    }
    case tCellEditor::Text:
        editor = QStyledItemDelegate::createEditor(_parent, _option, _index);
        // A character the configuration cannot hold is refused as it is typed, naming the cell.
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            GuardConfigText(line, [this, _index] { return CellName(_index); });
        break;
    case tCellEditor::Check:
        return nullptr;
    }
    if (auto* address = qobject_cast<TZQIPEdit*>(editor))
        for (int i = 0; i < address->FieldCount(); ++i)
            address->Field(i)->installEventFilter(const_cast<TRuleGridDelegate*>(this));
    Q_EMIT EditStarting(_index);
    return editor;
}

void TRuleGridDelegate::setEditorData(QWidget* _editor, const QModelIndex& _index) const
{
    if (!model->IsField(_index.column()))
        return;
    const tRuleColumnInfo& info = model->Info(_index.column());
    const QString& text = model->Text(model->RuleOf(_index), _index.column());
    if (auto* ip = qobject_cast<TZQIPEdit*>(_editor)) {
        const bool mac = ip->IPAddressType() == TZQIPEdit::tIPAddressType::Mac;
        ip->SetIPAddress(mac ? QStringLiteral("00-00-00-00-00-00") : QStringLiteral("0.0.0.0"));
        if (!ShowsAny(info, text))
            ip->SetIPAddress(text);
        else if (!mac)
            ip->SetIPAddress(model->StartAddress(_index.column()));
        MarkStartText(ip, info.Any && ShowsAny(info, text));
        return;
    }
    if (auto* line = qobject_cast<QLineEdit*>(_editor); line && info.Editor == tCellEditor::IPv4) {
        line->setText(ShowsAny(info, text) ? model->StartAddress(_index.column()) : text);
        MarkStartText(line, info.Any && ShowsAny(info, text));
        return;
    }
    if (auto* combo = qobject_cast<QComboBox*>(_editor)) {
        const QString normal =
            NormaliseCell(info, text.isEmpty() ? model->DefaultText(_index.column()) : text);
        combo->setCurrentIndex(std::max(0, combo->findText(normal)));
        return;
    }
    if (auto* line = qobject_cast<QLineEdit*>(_editor)) {
        line->setText(text);
        return;
    }
    QStyledItemDelegate::setEditorData(_editor, _index);
}

QString TRuleGridDelegate::EditorText(QWidget* _editor)
{
    if (auto* ip = qobject_cast<TZQIPEdit*>(_editor)) {
        // Fields all emptied: nothing to take.
        QString text = ip->IPAddress();
        return text.remove(ip->Separator()).isEmpty() ? QString() : ip->IPAddress();
    }
    if (auto* combo = qobject_cast<QComboBox*>(_editor))
        return combo->currentText();
    if (auto* line = qobject_cast<QLineEdit*>(_editor))
        return line->text();
    return QString();
}

void TRuleGridDelegate::setModelData(QWidget* _editor, QAbstractItemModel* _model,
                                     const QModelIndex& _index) const
{
    if (!model->IsField(_index.column()))
        return;
    const tRuleColumnInfo& info = model->Info(_index.column());
    const QString text = EditorText(_editor);
    // What reached the editor around its check (pasted by the program, an input method) is not
    // taken either: the cell keeps its text and the person is told which character.
    if (const qsizetype at = FirstNonConfigChar(text); at >= 0) {
        // Told once the editor has closed, not from inside its closing.
        const QString message = RefusedCharacterMessage(CellName(_index), DescribeCharAt(text, at));
        QTimer::singleShot(0, this, [message] { TfrmMessage::MessageDLG(message, mtError, mbOK); });
        Q_EMIT EditDone(_index);
        return;
    }
    const bool address = info.Editor == tCellEditor::IPv4 || info.Editor == tCellEditor::MAC;
    // An address editor only hands over an address; other editors may empty their cell. Opened on
    // "ANY" and left as it opened, it hands over nothing: the start address was never typed.
    if (!(address && (text.isEmpty() || _editor->property(kStartShown).toBool())))
        _model->setData(_index, NormaliseCell(info, text), Qt::EditRole);
    Q_EMIT EditDone(_index);
}

QString TRuleGridDelegate::CellName(const QModelIndex& _index) const
{
    const QString column = ColumnHeader(model->Info(_index.column()));
    if (model->IsRuleRow(model->RuleOf(_index)))
        //% "Rule %1, column \"%2\""
        return qtTrId("frmRuleGrid.IDS_18").arg(QString::number(model->RuleOf(_index) + 1), column);
    //% "New rule, column \"%1\""
    return qtTrId("frmRuleGrid.IDS_19").arg(column);
}

void TRuleGridDelegate::paint(QPainter* _painter, const QStyleOptionViewItem& _option,
                              const QModelIndex& _index) const
{
    const QWidget* widget = _option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    if (_index.column() == model->ButtonColumn()) {
        QStyleOptionButton button;
        button.rect = _option.rect.adjusted(2, 1, -2, -1);
        button.state = _option.state | QStyle::State_Raised;
        button.state &= ~(QStyle::State_HasFocus | QStyle::State_Selected);
        const int side = std::max(8, std::min(button.rect.height() - 6, 16));
        button.icon = KxIcon(model->RuleOf(_index) == model->NewRow() ? QStringLiteral("plus")
                                                                      : QStringLiteral("minus"));
        button.iconSize = QSize(side, side);
        style->drawControl(QStyle::CE_PushButton, &button, _painter, widget);
        return;
    }
    QStyleOptionViewItem opt = _option;
    initStyleOption(&opt, _index);
    // Selected and focused cells keep the grid's own colours.
    if (opt.state & (QStyle::State_Selected | QStyle::State_HasFocus))
        opt.backgroundBrush = QBrush();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, _painter, widget);
}

bool TRuleGridDelegate::eventFilter(QObject* _object, QEvent* _event)
{
    auto* field = qobject_cast<QLineEdit*>(_object);
    auto* address = field ? qobject_cast<TZQIPEdit*>(field->parentWidget()) : nullptr;
    if (!address)
        return QStyledItemDelegate::eventFilter(_object, _event);
    // The editor sits on the grid's viewport. One the grid is closing already (no longer its
    // current cell's) is let be.
    QWidget* viewport = address->parentWidget();
    auto* view = viewport ? qobject_cast<QAbstractItemView*>(viewport->parentWidget()) : nullptr;
    if (!view || view->indexWidget(view->currentIndex()) != address)
        return false;
    switch (_event->type()) {
    case QEvent::FocusIn:
        // The grid asks the editor whether it has the focus before closing it, and takes the focus
        // back only then; asked while a later field has it, the editor would be hidden with the
        // focus inside, which then moves on by a Tab of its own and takes the current cell along.
        address->setFocusProxy(field);
        return false;
    case QEvent::FocusOut:
        // To another field of the editor the base lets be; anywhere else takes what was typed.
        return QStyledItemDelegate::eventFilter(address, _event);
    case QEvent::KeyPress: {
        // Enter and Escape the fields leave unhandled, so they reach the editor itself.
        const int key = static_cast<QKeyEvent*>(_event)->key();
        return (key == Qt::Key_Tab || key == Qt::Key_Backtab) &&
               QStyledItemDelegate::eventFilter(address, _event);
    }
    default:
        return false;
    }
}

bool TRuleGridDelegate::editorEvent(QEvent* _event, QAbstractItemModel* _model,
                                    const QStyleOptionViewItem& _option, const QModelIndex& _index)
{
    if (_index.column() == model->ButtonColumn()) {
        if (_event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(_event);
            if (mouse->button() == Qt::LeftButton && _option.rect.contains(mouse->position().toPoint()))
                Q_EMIT ButtonClicked(model->RuleOf(_index));
        }
        return _event->type() == QEvent::MouseButtonPress || _event->type() == QEvent::MouseButtonRelease ||
               _event->type() == QEvent::MouseButtonDblClick;
    }
    return QStyledItemDelegate::editorEvent(_event, _model, _option, _index);
}
