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

TRuleGridBar::TRuleGridBar(TRuleGrid* _grid, QWidget* _parent)
    : QWidget(_parent), grid(_grid), filter(new QLineEdit(this)), goTo(new QLineEdit(this))
{
    setObjectName(_grid->objectName() + QStringLiteral("Bar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    using A = tRuleGridAction;
    for (A a : {A::Add, A::Delete, A::MoveUp, A::MoveDown}) {
        auto* b = new QToolButton(this);
        b->setDefaultAction(grid->Action(a));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setAutoRaise(true);
        b->setObjectName(QStringLiteral("tbtn") + grid->Action(a)->objectName().mid(3));
        row->addWidget(b);
    }
    row->addSpacing(12);
    filter->setObjectName(QStringLiteral("edtFilter"));
    filter->setClearButtonEnabled(true);
    filter->setMinimumWidth(220);
    row->addWidget(filter, 1);
    goTo->setObjectName(QStringLiteral("edtGoTo"));
    goTo->setValidator(new QIntValidator(1, 1000000000, goTo));
    goTo->setMaximumWidth(110);
    row->addWidget(goTo);
    connect(filter, &QLineEdit::textChanged, grid, [this](const QString& _text) {
        if (_text != grid->GridModel()->FilterText())
            grid->SetFilterText(_text);
    });
    // A filter the grid cleared itself (to show a rule) is cleared here too.
    connect(grid, &TRuleGrid::FilterChanged, filter, [this](const QString& _text) {
        if (filter->text() != _text)
            filter->setText(_text);
    });
    connect(goTo, &QLineEdit::returnPressed, this, &TRuleGridBar::GoTo);
    // Find and go-to from the grid: Ctrl+F and Ctrl+G.
    auto* find = new QShortcut(
        QKeySequence::Find, grid, filter, [this] { filter->setFocus(); }, Qt::WidgetShortcut);
    find->setObjectName(QStringLiteral("scFind"));
    auto* go = new QShortcut(
        QKeySequence(Qt::CTRL | Qt::Key_G), grid, goTo, [this] { goTo->setFocus(); }, Qt::WidgetShortcut);
    go->setObjectName(QStringLiteral("scGoTo"));
    Retranslate();
}

void TRuleGridBar::GoTo()
{
    const int number = goTo->text().toInt();
    if (grid->GoToRule(number)) {
        goTo->clear();
        return;
    }
    //% "There is no rule %1: the list holds %2 rules."
    TfrmMessage::MessageDLG(
        qtTrId("frmRuleGrid.IDS_51").arg(goTo->text()).arg(grid->GridModel()->RuleCount()), mtInformation,
        mbOK);
}

void TRuleGridBar::Retranslate()
{
    //% "Filter: any field, or field:text (e.g. comment:pump)"
    filter->setPlaceholderText(qtTrId("frmRuleGrid.IDS_52"));
    filter->setToolTip(qtTrId("frmRuleGrid.IDS_52"));
    //% "Go to rule"
    goTo->setPlaceholderText(qtTrId("frmRuleGrid.IDS_53"));
    goTo->setToolTip(qtTrId("frmRuleGrid.IDS_53"));
}

void TRuleGridBar::changeEvent(QEvent* _event)
{
    QWidget::changeEvent(_event);
    if (_event->type() == QEvent::LanguageChange)
        Retranslate();
}
