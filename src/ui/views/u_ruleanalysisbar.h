#pragma once
// The rule analysis of one packet-filter grid, live: every rule number gets an icon and a tool-tip
// with its class and the rules that cause it (through the grid model's row decoration), a box
// shows only the rules with findings, and a label counts them. Every edit of the grid starts the
// analysis again once typing pauses; it runs on a worker thread, and only the newest edit's
// result is shown (each start has a generation number), so typing never waits for it. After an edit
// of one rule only the rules it meets are examined again.

#include "analysis/u_ruleanalysis.h"
#include "settings/u_rulecolumns.h"

#include <QTimer>
#include <QWidget>
#include <functional>
#include <future>

class QCheckBox;
class QLabel;
class TRuleGrid;

class TRuleAnalysisBar : public QWidget
{
    Q_OBJECT
public:
    // The direction's mode and decline mode as its record holds them now.
    using tModeSource = std::function<std::pair<QString, QString>()>;

    TRuleAnalysisBar(TRuleGrid* _grid, const tRuleTable<tPFItem>& _table, tModeSource _mode,
                     QWidget* _parent = nullptr);
    ~TRuleAnalysisBar() override;

    // Analyse again after the pause (an edit); Now: at once (the page was filled).
    void Schedule();
    void AnalyseNow();
    // An analysis is waiting or running.
    bool Busy() const { return timer.isActive() || running; }
    const tRuleAnalysis& Analysis() const { return shown; }
    QCheckBox* OnlyFindingsBox() const { return cbxOnlyFindings; }

Q_SIGNALS:
    void Analysed();

protected:
    void changeEvent(QEvent* _event) override;

private:
    void Start();
    // A cell of rule _row changed (-1: rules came or went).
    void Edited(int _row);
    void Finished(quint64 _generation, const tRuleAnalysis& _result);
    QVariant Decoration(int _row, int _role) const;
    void ApplyFilter();
    void Retranslate();

    TRuleGrid* grid;
    const tRuleTable<tPFItem>& table;
    tModeSource mode;
    QCheckBox* cbxOnlyFindings;
    QLabel* lblSummary;
    QTimer timer;
    quint64 generation = 0; // of the newest edit
    bool running = false;
    std::future<void> task;
    // Only the worker touches it, one task at a time; an edit of one rule re-examines only the
    // rules that rule meets.
    tRuleAnalyser analyser;
    bool analysed = false;
    bool findingsFilterOn = false;
    int editedRow = -2; // since the last start: -2 nothing, -1 more than one rule, else that rule
    tRuleAnalysis shown;
};
