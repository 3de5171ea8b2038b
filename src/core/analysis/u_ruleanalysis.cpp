#include "analysis/u_ruleanalysis.h"

#include <algorithm>

namespace {

// Whether the union of _holes (each clipped to _x and meeting it) covers _x. Splits _x along the
// faces of its largest hole and asks the same of each piece outside it; the sum of the holes'
// volumes below _x's answers "no" early, which decides most questions about a broad box.
bool Covered(tRuleBox _x, const std::vector<tRuleBox>& _holes)
{
    if (_holes.empty())
        return false;
    double sum = 0;
    size_t largest = 0;
    double largestVolume = -1;
    for (size_t i = 0; i < _holes.size(); ++i) {
        if (_holes[i] == _x)
            return true;
        const double v = _holes[i].Volume();
        sum += v;
        if (v > largestVolume) {
            largestVolume = v;
            largest = i;
        }
    }
    // The margin keeps the rounding of the sum from ever deciding: near equality the split does.
    if (sum < _x.Volume() * (1 - 1e-9))
        return false;
    const tRuleBox h = _holes[largest];
    std::vector<tRuleBox> sub;
    const auto piece = [&](const tRuleBox& _p) {
        sub.clear();
        for (const tRuleBox& o : _holes)
            if (o.Intersects(_p))
                sub.push_back(o.Clip(_p));
        return Covered(_p, sub);
    };
    for (int d = 0; d < cRuleDims; ++d) {
        if (_x.Lo[d] < h.Lo[d]) {
            tRuleBox p = _x;
            p.Hi[d] = h.Lo[d] - 1;
            if (!piece(p))
                return false;
            _x.Lo[d] = h.Lo[d];
        }
        if (_x.Hi[d] > h.Hi[d]) {
            tRuleBox p = _x;
            p.Lo[d] = h.Hi[d] + 1;
            if (!piece(p))
                return false;
            _x.Hi[d] = h.Hi[d];
        }
    }
    return true; // what is left of _x lies inside h
}

// One box of a rule that takes part.
struct tBoxEntry
{
    tRuleBox Box;
    int Rule;
};

// The boxes of the rules that take part, by field value: per field the boxes with a single value
// there (sorted by value) and those with a wider interval (in list order).
class tBoxIndex
{
public:
    void Build(const std::vector<tBoxEntry>& _boxes)
    {
        boxes = &_boxes;
        for (int d = 0; d < kIndexed; ++d) {
            points[d].clear();
            ranges[d].clear();
        }
        for (int i = 0; i < int(_boxes.size()); ++i) {
            const tRuleBox& b = _boxes[size_t(i)].Box;
            for (int d = 0; d < kIndexed; ++d) {
                if (b.Lo[d] == b.Hi[d])
                    points[d].push_back({b.Lo[d], i});
                else
                    ranges[d].push_back(i);
            }
        }
        for (int d = 0; d < kIndexed; ++d)
            std::sort(points[d].begin(), points[d].end());
    }

    // The boxes of rules _from <= rule < _to (but not _skip) that meet _x, in list order.
    void Meeting(const tRuleBox& _x, int _from, int _to, int _skip, std::vector<int>& _out) const
    {
        _out.clear();
        int best = -1;
        size_t bestCount = boxes->size() + 1;
        std::pair<size_t, size_t> bestSpan{0, 0};
        for (int d = 0; d < kIndexed; ++d) {
            const auto lo =
                std::lower_bound(points[d].begin(), points[d].end(), std::pair<uint64_t, int>{_x.Lo[d], -1});
            const auto hi = std::upper_bound(
                lo, points[d].end(), std::pair<uint64_t, int>{_x.Hi[d], std::numeric_limits<int>::max()});
            const size_t count = size_t(hi - lo) + ranges[d].size();
            if (count < bestCount) {
                best = d;
                bestCount = count;
                bestSpan = {size_t(lo - points[d].begin()), size_t(hi - points[d].begin())};
            }
        }
        const auto take = [&](int _i) {
            const tBoxEntry& e = (*boxes)[size_t(_i)];
            if (e.Rule >= _from && e.Rule < _to && e.Rule != _skip && e.Box.Intersects(_x))
                _out.push_back(_i);
        };
        for (size_t k = bestSpan.first; k < bestSpan.second; ++k)
            take(points[best][k].second);
        for (int i : ranges[best])
            take(i);
        std::sort(_out.begin(), _out.end());
    }

private:
    static constexpr int kIndexed = dProtocol; // the protocol axis is too short to narrow anything
    const std::vector<tBoxEntry>* boxes = nullptr;
    std::vector<std::pair<uint64_t, int>> points[kIndexed];
    std::vector<int> ranges[kIndexed];
};

void InsertSorted(QList<int>& _list, int _v)
{
    const auto it = std::lower_bound(_list.begin(), _list.end(), _v);
    if (it == _list.end() || *it != _v)
        _list.insert(it, _v);
}

} // namespace

bool tRuleFinding::IsFinding() const
{
    return AlwaysOpen || Class == tRuleClass::Shadowed || Class == tRuleClass::Redundant ||
           Class == tRuleClass::Correlated || Class == tRuleClass::FilterOff;
}

int tRuleAnalysis::FindingCount() const
{
    return int(
        std::count_if(Rules.begin(), Rules.end(), [](const tRuleFinding& _f) { return _f.IsFinding(); }));
}

struct tRuleAnalyser::tState
{
    tModeDecision Mode;
    QString ModeText;
    QString DeclineText;
    std::vector<tRuleShape> Shapes;
    std::vector<std::array<bool, 2>> BoxCovered; // per rule and box: earlier rules take all of it
    std::vector<int> FirstBox;                   // per rule: its first entry in Boxes
    std::vector<tBoxEntry> Boxes;
    tBoxIndex Index;
    tRuleAnalysis Result;
    std::vector<int> cand;

    bool TakesPart(int _r) const { return Shapes[size_t(_r)].Active && Shapes[size_t(_r)].Readable; }

    void BuildBoxes()
    {
        Boxes.clear();
        FirstBox.assign(Shapes.size(), 0);
        for (int r = 0; r < int(Shapes.size()); ++r) {
            FirstBox[size_t(r)] = int(Boxes.size());
            if (TakesPart(r))
                for (const tRuleBox& b : Shapes[size_t(r)].Boxes)
                    Boxes.push_back({b, r});
        }
        Index.Build(Boxes);
    }

    // The boxes of rules before _before (but not _skip) meeting _x, clipped to it.
    std::vector<tRuleBox> Holes(const tRuleBox& _x, int _before, int _skip)
    {
        std::vector<int> c;
        Index.Meeting(_x, 0, _before, _skip, c);
        std::vector<tRuleBox> h;
        h.reserve(c.size());
        for (int i : c)
            h.push_back(Boxes[size_t(i)].Box.Clip(_x));
        return h;
    }

    // Whether box entry _c decides some packet of _x (clipped part _h), with rule _skip deleted.
    bool Decides(int _c, const tRuleBox& _h, int _skip)
    {
        return !Covered(_h, Holes(_h, Boxes[size_t(_c)].Rule, _skip));
    }

    tRuleFinding Examine(int _r)
    {
        tRuleFinding f;
        const tRuleShape& s = Shapes[size_t(_r)];
        BoxCovered[size_t(_r)] = {false, false};
        if (!s.Active) {
            f.Class = tRuleClass::Inactive;
            return f;
        }
        if (!s.Readable) {
            f.Class = tRuleClass::Unreadable;
            return f;
        }
        f.AlwaysOpen = s.AlwaysOpen;
        if (Mode.FilterOff) {
            f.Class = tRuleClass::FilterOff;
            return f;
        }
        if (s.Boxes.empty()) {
            f.Class = tRuleClass::Redundant;
            return f;
        }
        QList<int> deciders;
        bool otherAction = false;
        // Per box not wholly taken: the box and the earlier boxes meeting it, clipped.
        std::vector<std::pair<tRuleBox, std::vector<tRuleBox>>> open;
        for (size_t i = 0; i < s.Boxes.size(); ++i) {
            const tRuleBox& x = s.Boxes[i];
            Index.Meeting(x, 0, _r, -1, cand);
            const std::vector<int> earlier = cand;
            std::vector<tRuleBox> clips;
            clips.reserve(earlier.size());
            bool covered = false;
            for (int c : earlier) {
                const tBoxEntry& e = Boxes[size_t(c)];
                const tRuleBox h = e.Box.Clip(x);
                // A box inside x decides exactly its own part that earlier rules left.
                const bool inside = h == e.Box;
                const int first = FirstBox[size_t(e.Rule)];
                if (inside ? !BoxCovered[size_t(e.Rule)][size_t(c - first)] : Decides(c, h, -1)) {
                    InsertSorted(deciders, e.Rule);
                    otherAction = otherAction || Shapes[size_t(e.Rule)].Action != s.Action;
                }
                clips.push_back(h);
                if (h == x) {
                    covered = true;
                    break;
                }
            }
            covered = covered || Covered(x, clips);
            BoxCovered[size_t(_r)][i] = covered;
            if (!covered)
                open.emplace_back(x, std::move(clips));
        }
        if (open.empty()) {
            f.Class = otherAction ? tRuleClass::Shadowed : tRuleClass::Redundant;
            f.Causes = deciders;
            return f;
        }
        if (otherAction) {
            f.Class = tRuleClass::Correlated;
            for (int d : std::as_const(deciders))
                if (Shapes[size_t(d)].Action != s.Action)
                    f.Causes.append(d);
            return f;
        }
        // What it decides itself: who would decide it without the rule?
        QList<int> later;
        bool byMode = false;
        for (auto& [x, clips] : open) {
            Index.Meeting(x, _r + 1, int(Shapes.size()), -1, cand);
            const std::vector<int> after = cand;
            bool whole = false;
            for (int c : after) {
                const tBoxEntry& e = Boxes[size_t(c)];
                const tRuleBox h = e.Box.Clip(x);
                if (Decides(c, h, _r)) {
                    if (Shapes[size_t(e.Rule)].Action != s.Action)
                        return f; // deleting it would change these packets' fate
                    InsertSorted(later, e.Rule);
                }
                clips.push_back(h);
                if (h == x) {
                    whole = true;
                    break;
                }
            }
            if (!whole && !Covered(x, clips)) {
                if (Mode.Action != s.Action)
                    return f;
                byMode = true;
            }
        }
        f.Class = tRuleClass::Redundant;
        f.Causes = deciders;
        for (int l : std::as_const(later))
            InsertSorted(f.Causes, l);
        f.ByMode = byMode;
        return f;
    }

    void ReadList(const tPFRules& _rules)
    {
        Mode = ModeDecision(_rules);
        ModeText = _rules.Mode.value;
        DeclineText = _rules.DeclineMode.value;
        const int n = _rules.RuleCount();
        Shapes.resize(size_t(n));
        for (int r = 0; r < n; ++r)
            Shapes[size_t(r)] = ReadRuleShape(_rules.List.at(r));
    }

    void AnalyseAll()
    {
        BuildBoxes();
        BoxCovered.assign(Shapes.size(), {false, false});
        Result.Rules.resize(qsizetype(Shapes.size()));
        for (int r = 0; r < int(Shapes.size()); ++r)
            Result.Rules[r] = Examine(r);
    }
};

tRuleAnalyser::tRuleAnalyser() : m(std::make_unique<tState>()) {}

tRuleAnalyser::~tRuleAnalyser() = default;

const tRuleAnalysis& tRuleAnalyser::Analyse(const tPFRules& _rules)
{
    m->ReadList(_rules);
    m->AnalyseAll();
    return m->Result;
}

const tRuleAnalysis& tRuleAnalyser::Edited(const tPFRules& _rules, int _position)
{
    const int n = _rules.RuleCount();
    if (n != int(m->Shapes.size()) || _position < 0 || _position >= n || _rules.Mode.value != m->ModeText ||
        _rules.DeclineMode.value != m->DeclineText)
        return Analyse(_rules);
    // The rules whose packets meet the edited rule's old or new packets are the only ones whose
    // class can change: every question about a rule is asked inside its own boxes.
    std::vector<tRuleBox> touched;
    if (m->TakesPart(_position))
        touched = m->Shapes[size_t(_position)].Boxes;
    m->Shapes[size_t(_position)] = ReadRuleShape(_rules.List.at(_position));
    if (m->TakesPart(_position))
        touched.insert(touched.end(), m->Shapes[size_t(_position)].Boxes.begin(),
                       m->Shapes[size_t(_position)].Boxes.end());
    m->BuildBoxes();
    std::vector<int> affected{_position};
    std::vector<int> c;
    for (const tRuleBox& b : touched) {
        m->Index.Meeting(b, 0, n, -1, c);
        for (int i : c)
            affected.push_back(m->Boxes[size_t(i)].Rule);
    }
    std::sort(affected.begin(), affected.end());
    affected.erase(std::unique(affected.begin(), affected.end()), affected.end());
    for (int r : affected)
        m->Result.Rules[r] = m->Examine(r);
    return m->Result;
}

const tRuleAnalysis& tRuleAnalyser::Result() const
{
    return m->Result;
}

tRuleAnalysis AnalyseRules(const tPFRules& _rules)
{
    tRuleAnalyser a;
    return a.Analyse(_rules);
}
