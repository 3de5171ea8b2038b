/*
 * Shows an only-findings checkbox and a findings count under a rule grid, and keeps a background
 * rule analysis in step with the grid's edits. Model signals call Edited, which records the
 * changed row and restarts a 200 ms single-shot timer. Its timeout, or AnalyseNow, calls Start,
 * which copies the grid's rules into a list and analyses them on a std::async worker. The worker
 * posts its result back to Finished, which starts again if the generation counter moved meanwhile.
 * The results feed the grid's row icons and tooltips through Decoration, and the filter through
 * ApplyFilter.
 */
#include "views/u_ruleanalysisbar.h"

#include "analysis/u_analysistexts.h"
#include "grid/u_rulegrid.h"
#include "widgets/u_translate.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

namespace {
// The pause after the last key before the analysis starts again.
constexpr int kPauseMs = 200;
} // namespace

TRuleAnalysisBar::TRuleAnalysisBar(TRuleGrid* _grid, const tRuleTable<tPFItem>& _table, tModeSource _mode,
                                   QWidget* _parent)
    : QWidget(_parent), grid(_grid), table(_table), mode(std::move(_mode))
{
    auto* lyt = new QHBoxLayout(this);
    lyt->setContentsMargins(0, 0, 0, 0);
    cbxOnlyFindings = new QCheckBox(this);
    cbxOnlyFindings->setObjectName(QStringLiteral("cbxOnlyFindings"));
    lblSummary = new QLabel(this);
    lblSummary->setObjectName(QStringLiteral("lblFindings"));
    lyt->addWidget(cbxOnlyFindings);
    lyt->addWidget(lblSummary);
    timer.setSingleShot(true);
    timer.setInterval(kPauseMs);
    connect(&timer, &QTimer::timeout, this, &TRuleAnalysisBar::Start);
    connect(cbxOnlyFindings, &QCheckBox::toggled, this, &TRuleAnalysisBar::ApplyFilter);
    TRuleGridModel* m = grid->GridModel();
    // Inserted or removed rows shift every later row, so they always ask for a full analysis.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m, signal, this, [this] { Edited(-1); });
    connect(m, &QAbstractItemModel::modelReset, this, [this] {
        editedRow = -1;
        AnalyseNow();
    });
    connect(m, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& _from, const QModelIndex& _to, const QList<int>& _roles) {
                // Its own repaint of the rule numbers is no edit, nor is a renumbering.
                if (_from.column() == 0 && _to.column() == 0)
                    return;
                Edited(_from.row() == _to.row() ? _from.row() : -1);
            });
    m->SetRowDecoration([this](int _row, int _role) { return Decoration(_row, _role); });
    Retranslate();
}

TRuleAnalysisBar::~TRuleAnalysisBar()
{
    // Removed first, so the model no longer calls into this bar while it is destroyed.
    grid->GridModel()->SetRowDecoration({});
    if (task.valid())
        task.wait(); // its result is posted to this object
}

void TRuleAnalysisBar::Schedule()
{
    ++generation;
    timer.start();
}

void TRuleAnalysisBar::Edited(int _row)
{
    // editedRow is -2 when nothing has changed since the last start, -1 when a full analysis is
    // due, or else the one edited row: row 4 then row 4 again keeps 4, while row 4 then row 7
    // gives -1.
    if (_row < 0 || (editedRow != -2 && editedRow != _row))
        editedRow = -1;
    else
        editedRow = _row;
    Schedule();
}

void TRuleAnalysisBar::AnalyseNow()
{
    // Raising the generation makes any running result stale, so Finished starts this newer
    // analysis.
    ++generation;
    timer.stop();
    Start();
}

void TRuleAnalysisBar::Start()
{
    if (running)
        return; // Finished starts the newest one
    timer.stop();
    // The grid's rules as they stand, unapplied edits too.
    tPFWAN2LAN list;
    list.SetDefault();
    std::tie(list.Mode.value, list.DeclineMode.value) = mode();
    tRuleGridSource<tPFRules, tPFItem> source(list, table);
    grid->GridModel()->Apply(source);
    running = true;
    const quint64 gen = generation;
    // The first run is always full, as an edited-row run needs an earlier analysis; -2 then marks
    // that no edit has come since.
    const int edited = analysed ? editedRow : -1;
    editedRow = -2;
    analysed = true;
    // The list is moved into the task, so the worker works on its own copy while the grid goes on
    // changing.
    task = std::async(std::launch::async, [this, gen, edited, list = std::move(list)] {
        const tRuleAnalysis result = edited >= 0 ? analyser.Edited(list, edited) : analyser.Analyse(list);
        QMetaObject::invokeMethod(
            this, [this, gen, result] { Finished(gen, result); }, Qt::QueuedConnection);
    });
}

void TRuleAnalysisBar::Finished(quint64 _generation, const tRuleAnalysis& _result)
{
    running = false;
    if (_generation != generation) {
        Start(); // edited meanwhile: this result is already old
        return;
    }
    shown = _result;
    grid->GridModel()->RowDecorationChanged();
    ApplyFilter();
    Retranslate();
    Q_EMIT Analysed();
}

QVariant TRuleAnalysisBar::Decoration(int _row, int _role) const
{
    // Rows past the analysed list and rows without a finding get no decoration.
    if (_row >= shown.Rules.size() || !shown.Rules.at(_row).IsFinding())
        return QVariant();
    const tRuleFinding& f = shown.Rules.at(_row);
    if (_role == Qt::ToolTipRole) {
        const QString head = RuleClassName(f.Class);
        const QString texts = FindingTexts(f).join(QLatin1Char(' '));
        return QVariant(head.isEmpty() ? texts : QString(head + QStringLiteral(": ") + texts));
    }
    // Shadowed rules get the critical icon, redundant and filter-off ones the information icon,
    // and every other finding the warning; the icon is returned for any role but the tooltip.
    QStyle::StandardPixmap icon = QStyle::SP_MessageBoxWarning;
    if (f.Class == tRuleClass::Shadowed)
        icon = QStyle::SP_MessageBoxCritical;
    else if (f.Class == tRuleClass::Redundant || f.Class == tRuleClass::FilterOff)
        icon = QStyle::SP_MessageBoxInformation;
    return QApplication::style()->standardIcon(icon);
}

void TRuleAnalysisBar::ApplyFilter()
{
    // Through the model's rule predicate, so the grid's own filter text and real rule numbers hold.
    // Only a change of the box resets the model when it is off: an open cell editor survives re-analysis.
    const bool only = cbxOnlyFindings->isChecked();
    // The predicate reads shown when it is called, so after each result the filter follows the new
    // findings.
    if (only)
        grid->GridModel()->SetRulePredicate(
            [this](int _r) { return _r < shown.Rules.size() && shown.Rules.at(_r).IsFinding(); });
    else if (findingsFilterOn)
        grid->GridModel()->SetRulePredicate({});
    findingsFilterOn = only;
}

void TRuleAnalysisBar::Retranslate()
{
    //% "Show only findings"
    cbxOnlyFindings->setText(qtTrId("RuleAnalysis.IDS_50"));
    //% "Findings: %1"
    lblSummary->setText(qtTrId("RuleAnalysis.IDS_51").arg(shown.FindingCount()));
}

void TRuleAnalysisBar::changeEvent(QEvent* _event)
{
    if (_event->type() == QEvent::LanguageChange) {
        Retranslate();
        // Tooltips are built from translated texts when asked for, so the grid must ask for them
        // again.
        grid->GridModel()->RowDecorationChanged();
    }
    QWidget::changeEvent(_event);
}
