// kxbench grid_rules: the packet-filter grids (both directions) with 1 000, 4 000 and 16 000 rules
// each: showing them (load and first paint), one cell edit through the delegate, and Apply into the
// lists. Showing and applying should grow linearly with the rules; one edit should not grow at all.
// The editor's steps, each painted as on screen, should stay within one frame (16 ms) at 16 000
// rules: moving a rule up, pasting 100 rules, undoing that paste, and the slowest keystroke of a
// filter typed into the filter box (medians of five rounds).
#include "bench_registry.h"
#include "grid/u_rulegrid.h"
#include "grid/u_rulegriddelegate.h"
#include "settings/u_ruletables.h"

#include <QApplication>
#include <QLineEdit>
#include <QUndoStack>
#include <algorithm>
#include <cstdio>

namespace {

tPFItem Rule(int _i)
{
    tPFItem r;
    r.SrcMAC.value = QStringLiteral("ANY");
    r.SrcIP.value = QStringLiteral("10.10.%1.%2").arg(_i / 250 % 250).arg(_i % 250 + 1);
    r.SrcPort.value = QStringLiteral("ANY");
    r.DstMAC.value = QStringLiteral("ANY");
    r.DstIP.value = QStringLiteral("192.168.0.%1").arg(_i % 250 + 2);
    r.DstPort.value = QString::number(1 + _i % 65535);
    r.Protocol.value = QStringLiteral("TCP");
    r.Filter.value = QStringLiteral("ACCEPT");
    r.Comment.value = QStringLiteral("rule %1").arg(_i);
    r.Option.value = QStringLiteral("NONE");
    r.Condition.value = QStringLiteral("none");
    r.Active.value = QStringLiteral("active");
    return r;
}

struct tFigures
{
    double ShowMs = 0, EditMs = 0, ApplyMs = 0;
    double MoveMs = 0, Paste100Ms = 0, UndoMs = 0, FilterMs = 0;
};

double Median(std::vector<double> _v)
{
    std::sort(_v.begin(), _v.end());
    return _v.empty() ? 0 : _v[_v.size() / 2];
}

double Ms(const tCpuTimer& _t)
{
    return double(_t.nsecsElapsed()) / 1e6;
}

tFigures Measure(int _rules)
{
    tRuleGridNetworks nets;
    nets.WANIP = QStringLiteral("10.10.0.1");
    nets.WANMask = QStringLiteral("255.255.0.0");
    nets.LANIP = QStringLiteral("192.168.0.1");
    nets.LANMask = QStringLiteral("255.255.255.0");

    tPFWAN2LAN wanlan;
    tPFLAN2WAN lanwan;
    for (int i = 0; i < _rules; ++i) {
        wanlan.List.append(Rule(i));
        lanwan.List.append(Rule(i + 1));
    }
    wanlan.Count = lanwan.Count = _rules;
    tRuleGridSource<tPFRules, tPFItem> src1(wanlan, PFWAN2LANColumns()), src2(lanwan, PFLAN2WANColumns());

    tFigures f;
    f.ShowMs = f.EditMs = f.ApplyMs = 1e12;
    for (int round = 0; round < 3; ++round) {
        TRuleGrid g1, g2;
        g1.resize(1600, 500);
        g2.resize(1600, 500);
        g1.SetNetworks(nets);
        g2.SetNetworks(nets);
        tCpuTimer t;
        t.start();
        g1.Load(src1);
        g2.Load(src2);
        g1.show();
        g2.show();
        (void)g1.grab();
        (void)g2.grab();
        f.ShowMs = std::min(f.ShowMs, Ms(t));

        // One edit: open the comment editor of the last rule, type, close, paint.
        const QModelIndex cell = g1.GridModel()->index(_rules - 1, 9);
        g1.scrollTo(cell);
        (void)g1.grab();
        t.start();
        g1.setCurrentIndex(cell);
        g1.edit(cell);
        if (auto* editor = qobject_cast<QLineEdit*>(g1.indexWidget(cell))) {
            editor->setText(QStringLiteral("edited %1").arg(round));
            Q_EMIT g1.GridDelegate()->commitData(editor);
            Q_EMIT g1.GridDelegate()->closeEditor(editor);
        }
        // Only what the edit made dirty is painted, as on screen.
        QCoreApplication::processEvents();
        f.EditMs = std::min(f.EditMs, Ms(t));

        t.start();
        const bool stored =
            g1.Apply(src1) == tRuleGridApply::Stored && g2.Apply(src2) == tRuleGridApply::Stored;
        f.ApplyMs = std::min(f.ApplyMs, Ms(t));
        if (!stored || wanlan.RuleCount() != _rules ||
            !wanlan.List[_rules - 1].Comment.value.startsWith(QLatin1String("edited")))
            std::printf("  the grid did not store the edit\n");
    }

    // The editor's steps on one grid, painted after each as on screen.
    QString hundred;
    for (int i = 0; i < 100; ++i)
        hundred += PFWAN2LANColumns().Line(Rule(_rules + i), i, ~0u) + QLatin1Char('\n');
    std::vector<double> move, paste, undo, filter;
    TRuleGrid g;
    g.resize(1600, 500);
    g.SetNetworks(nets);
    g.Load(src1);
    g.show();
    (void)g.grab();
    for (int round = 0; round < 5; ++round) {
        const int middle = _rules / 2 + round;
        g.SelectRules(middle);
        QCoreApplication::processEvents();
        tCpuTimer t;
        t.start();
        g.MoveSelected(-1);
        QCoreApplication::processEvents();
        move.push_back(Ms(t));

        t.start();
        g.PasteText(hundred, middle);
        QCoreApplication::processEvents();
        paste.push_back(Ms(t));

        t.start();
        g.UndoStack()->undo();
        QCoreApplication::processEvents();
        undo.push_back(Ms(t));

        // Typed one key at a time; the slowest key counts.
        const QString typed = QStringLiteral("10.10.3");
        double slowest = 0;
        for (int k = 1; k <= typed.size(); ++k) {
            t.start();
            g.SetFilterText(typed.left(k));
            QCoreApplication::processEvents();
            slowest = std::max(slowest, Ms(t));
        }
        filter.push_back(slowest);
        g.SetFilterText(QString());
        if (g.GridModel()->RuleCount() != _rules)
            std::printf("  the steps did not leave the rules as they were\n");
    }
    f.MoveMs = Median(move);
    f.Paste100Ms = Median(paste);
    f.UndoMs = Median(undo);
    f.FilterMs = Median(filter);
    return f;
}

int Run(const std::vector<std::string>& _args)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::printf("grid_rules needs the widget application\n");
        return 1;
    }
    int base = 1000;
    if (!_args.empty())
        base = std::max(10, std::atoi(_args[0].c_str()));
    std::printf("grid_rules: packet filter grids, both directions, processor time in ms\n");
    tFigures figures[3];
    for (int i = 0; i < 3; ++i) {
        const int rules = base << (2 * i);
        figures[i] = Measure(rules);
        std::printf("  %6d rules per direction: show %8.1f  edit %6.2f  apply %7.1f  move %6.2f  paste100 "
                    "%6.2f  undo %6.2f  filter %6.2f\n",
                    rules, figures[i].ShowMs, figures[i].EditMs, figures[i].ApplyMs, figures[i].MoveMs,
                    figures[i].Paste100Ms, figures[i].UndoMs, figures[i].FilterMs);
    }
    // Loading is linear in the rules and only the visible rows paint, so four times the rules cost
    // at most four times as much to show and apply.
    std::printf("  expected growth for 4x the rules: show and apply at most 4.0 (linear; only visible rows "
                "paint)\n");
    std::printf("grid_rules summary: show_growth_4x=%.2f apply_growth_4x=%.2f edit_ms=%.2f move_ms=%.2f "
                "paste100_ms=%.2f undo_ms=%.2f filter_ms=%.2f\n",
                figures[2].ShowMs / figures[1].ShowMs, figures[2].ApplyMs / figures[1].ApplyMs,
                figures[2].EditMs, figures[2].MoveMs, figures[2].Paste100Ms, figures[2].UndoMs,
                figures[2].FilterMs);
    return 0;
}

} // namespace

KX_BENCH(grid_rules, Run);
