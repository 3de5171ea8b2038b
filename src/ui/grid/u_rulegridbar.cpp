/*
 * Builds the bar above a list: one icon tool button per action of a tGridBarTarget, then a filter
 * box and a go-to box, each passing what is typed to the target's callbacks. RuleGridTarget fills
 * such a target for a rule grid, and the grid's FilterChanged signal sends filter changes back to
 * the box. Texts are set by Retranslate, once at construction and again on each language change.
 */
#include "grid/u_rulegridbar.h"

#include "dialogs/u_dlg_message.h"
#include "grid/u_rulegrid.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QShortcut>
#include <QToolButton>

namespace {
tGridBarTarget RuleGridTarget(TRuleGrid* _grid)
{
    tGridBarTarget t;
    t.View = _grid;
    using A = tRuleGridAction;
    for (A a : {A::Add, A::Delete, A::MoveUp, A::MoveDown})
        t.Buttons << _grid->Action(a);
    t.SetFilter = [_grid](const QString& _text) {
        // ShowFilter's setText emits textChanged and comes back here; the comparison stops the
        // grid from being filtered a second time with the text it already holds.
        if (_text != _grid->GridModel()->FilterText())
            _grid->SetFilterText(_text);
    };
    t.GoTo = [_grid](int _number) {
        return _grid->GoToRule(_number);
    };
    t.NoSuchItem = [_grid](const QString& _typed) {
        //% "There is no rule %1: the list holds %2 rules."
        return qtTrId("frmRuleGrid.IDS_51").arg(_typed).arg(_grid->GridModel()->RuleCount());
    };
    //% "Go to rule"
    t.GoToTrId = QT_TRID_NOOP("frmRuleGrid.IDS_53");
    return t;
}
} // namespace

TRuleGridBar::TRuleGridBar(TRuleGrid* _grid, QWidget* _parent)
    : TRuleGridBar(RuleGridTarget(_grid), _grid->objectName() + QStringLiteral("Bar"), _parent)
{
    // A filter the grid cleared itself (to show a rule) is cleared here too.
    connect(_grid, &TRuleGrid::FilterChanged, this, &TRuleGridBar::ShowFilter);
}

TRuleGridBar::TRuleGridBar(tGridBarTarget _target, const QString& _name, QWidget* _parent)
    : QWidget(_parent), target(std::move(_target)), filter(new QLineEdit(this)), goTo(new QLineEdit(this))
{
    setObjectName(_name);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    for (QAction* a : target.Buttons) {
        auto* b = new QToolButton(this);
        b->setDefaultAction(a);
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setAutoRaise(true);
        // The button's name is "tbtn" plus the action's name without its first three characters;
        // an action named "actAdd", for example, gives "tbtnAdd".
        b->setObjectName(QStringLiteral("tbtn") + a->objectName().mid(3));
        row->addWidget(b);
    }
    if (!target.Buttons.isEmpty())
        row->addSpacing(12);
    filter->setObjectName(QStringLiteral("edtFilter"));
    filter->setClearButtonEnabled(true);
    filter->setMinimumWidth(220);
    row->addWidget(filter, 1);
    goTo->setObjectName(QStringLiteral("edtGoTo"));
    // Only whole numbers from 1 to 1000000000 are accepted, and returnPressed is emitted only for
    // accepted text, so Enter on an empty box does nothing.
    goTo->setValidator(new QIntValidator(1, 1000000000, goTo));
    goTo->setMaximumWidth(110);
    row->addWidget(goTo);
    connect(filter, &QLineEdit::textChanged, this, [this](const QString& _text) { target.SetFilter(_text); });
    connect(goTo, &QLineEdit::returnPressed, this, &TRuleGridBar::GoTo);
    // Find and go-to from the list: Ctrl+F and Ctrl+G.
    auto* find = new QShortcut(
        QKeySequence::Find, target.View, filter, [this] { filter->setFocus(); }, Qt::WidgetShortcut);
    find->setObjectName(QStringLiteral("scFind"));
    auto* go = new QShortcut(
        QKeySequence(Qt::CTRL | Qt::Key_G), target.View, goTo, [this] { goTo->setFocus(); },
        Qt::WidgetShortcut);
    go->setObjectName(QStringLiteral("scGoTo"));
    Retranslate();
}

void TRuleGridBar::ShowFilter(const QString& _text)
{
    if (filter->text() != _text)
        filter->setText(_text);
}

void TRuleGridBar::GoTo()
{
    // Found: the box empties for the next number. Not found: the typed text stays and the target's
    // message names it.
    if (target.GoTo(goTo->text().toInt())) {
        goTo->clear();
        return;
    }
    TfrmMessage::MessageDLG(target.NoSuchItem(goTo->text()), mtInformation, mbOK);
}

void TRuleGridBar::Retranslate()
{
    //% "Filter: any field, or field:text (e.g. comment:pump)"
    filter->setPlaceholderText(qtTrId("frmRuleGrid.IDS_52"));
    filter->setToolTip(qtTrId("frmRuleGrid.IDS_52"));
    goTo->setPlaceholderText(qtTrId(target.GoToTrId));
    goTo->setToolTip(qtTrId(target.GoToTrId));
}

void TRuleGridBar::changeEvent(QEvent* _event)
{
    QWidget::changeEvent(_event);
    // The base handles the event first; only a language change resets the placeholders and
    // tooltips.
    if (_event->type() == QEvent::LanguageChange)
        Retranslate();
}
