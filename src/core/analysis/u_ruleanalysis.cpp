#include "analysis/u_ruleanalysis.h"

#include <algorithm>
#include <unordered_map>

// Named, not anonymous: the analyser's state (a member type) holds the box index, and a member of a
// named class should not be of a type only this file can name.
namespace ruleboxes {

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

// One box of a rule that takes part; its id is rule * 2 + its place in the rule, so ids keep
// the list's order and an edit changes only its own rule's ids.
struct tBoxEntry
{
    tRuleBox Box;
    int Rule = -1; // -1: no such box
};

// The boxes by where they lie. Boxes are grouped by the width class of their addresses and
// destination port (a single value, a range of up to 2^k values, the whole field); inside a group
// each of these fields keeps the aligned blocks of 2^k values with the boxes touching them
// (a range touches at most two), as a sorted array of (block, box). A query asks each group along the field
// where it touches the fewest boxes, so a rule for one host meets the rules of that host, and the rules for
// any source are looked up by their destination.
struct tBlockEntry
{
    uint64_t Block;
    int Id;
    bool operator<(const tBlockEntry& _o) const { return Block != _o.Block ? Block < _o.Block : Id < _o.Id; }
};
using tBlockIt = std::vector<tBlockEntry>::const_iterator;

class tBoxIndex
{
public:
    void Clear()
    {
        groups.clear();
        groupOf.clear();
    }

    // While building, boxes are appended unsorted; Sort() orders them once.
    void Add(int _id, const tRuleBox& _b, bool _sorted = true)
    {
        tGroup& g = GroupFor(_b);
        Insert(g.All, _id, _sorted);
        for (int i = 0; i < kIndexed; ++i)
            if (g.K[i] < kFull[i])
                for (uint64_t k = _b.Lo[kDim[i]] >> g.K[i]; k <= _b.Hi[kDim[i]] >> g.K[i]; ++k)
                    Insert(g.Blocks[i], tBlockEntry{k, _id}, _sorted);
    }

    void Sort()
    {
        for (tGroup& g : groups) {
            std::sort(g.All.begin(), g.All.end());
            for (auto& b : g.Blocks)
                std::sort(b.begin(), b.end());
        }
    }

    void Remove(int _id, const tRuleBox& _b)
    {
        tGroup& g = GroupFor(_b);
        g.All.erase(std::remove(g.All.begin(), g.All.end(), _id), g.All.end());
        for (int i = 0; i < kIndexed; ++i)
            if (g.K[i] < kFull[i])
                for (uint64_t k = _b.Lo[kDim[i]] >> g.K[i]; k <= _b.Hi[kDim[i]] >> g.K[i]; ++k) {
                    auto& v = g.Blocks[i];
                    const auto it = std::lower_bound(v.begin(), v.end(), tBlockEntry{k, _id});
                    if (it != v.end() && it->Block == k && it->Id == _id)
                        v.erase(it);
                }
    }

    // The ids of the boxes of rules _from <= rule < _to (but not _skip) that meet _x, in order.
    void Meeting(const std::vector<tBoxEntry>& _boxes, const tRuleBox& _x, int _from, int _to, int _skip,
                 std::vector<int>& _out) const
    {
        _out.clear();
        const auto take = [&](int _i) {
            const tBoxEntry& e = _boxes[size_t(_i)];
            if (e.Rule >= _from && e.Rule < _to && e.Rule != _skip && e.Box.Intersects(_x))
                _out.push_back(_i);
        };
        for (const tGroup& g : groups) {
            if (g.All.empty())
                continue;
            // The field whose blocks under _x hold the fewest boxes; all of the group at worst.
            size_t best = g.All.size();
            int bestDim = -1;
            std::pair<tBlockIt, tBlockIt> span;
            for (int i = 0; i < kIndexed && best > 4; ++i) {
                const uint64_t first = _x.Lo[kDim[i]] >> g.K[i];
                const uint64_t last = _x.Hi[kDim[i]] >> g.K[i];
                if (g.K[i] >= kFull[i])
                    continue;
                const auto& v = g.Blocks[i];
                const auto lo = std::lower_bound(v.begin(), v.end(), tBlockEntry{first, -1});
                const auto hi = std::lower_bound(lo, v.end(), tBlockEntry{last + 1, -1});
                const size_t count = size_t(hi - lo);
                if (count < best) {
                    best = count;
                    bestDim = i;
                    span = {lo, hi};
                }
            }
            if (bestDim < 0) {
                for (int i : g.All)
                    take(i);
                continue;
            }
            for (auto it = span.first; it != span.second; ++it)
                take(it->Id);
        }
        std::sort(_out.begin(), _out.end());
        _out.erase(std::unique(_out.begin(), _out.end()), _out.end());
    }

private:
    // The fields that tell rules apart; MACs and source ports are mostly ANY.
    static constexpr int kIndexed = 3;
    static constexpr int kDim[kIndexed] = {dSrcIP, dDstIP, dDstPort};
    static constexpr int kFull[kIndexed] = {32, 32, 16}; // a class this wide is one block

    struct tGroup
    {
        std::array<int, kIndexed> K{}; // per field: blocks of 2^K values
        std::vector<int> All;
        std::vector<tBlockEntry> Blocks[kIndexed];
    };

    template <typename T> static void Insert(std::vector<T>& _v, const T& _e, bool _sorted)
    {
        if (_sorted)
            _v.insert(std::lower_bound(_v.begin(), _v.end(), _e), _e);
        else
            _v.push_back(_e);
    }

    // The width class of an interval: 2^k values hold it (0 for a single value).
    static int WidthClass(uint64_t _lo, uint64_t _hi)
    {
        const uint64_t w = _hi - _lo;
        return w == 0 ? 0 : 64 - __builtin_clzll(w);
    }

    tGroup& GroupFor(const tRuleBox& _b)
    {
        uint64_t key = 0;
        std::array<int, kIndexed> k{};
        for (int i = 0; i < kIndexed; ++i) {
            k[size_t(i)] = WidthClass(_b.Lo[kDim[i]], _b.Hi[kDim[i]]);
            key = key * 64 + uint64_t(k[size_t(i)]);
        }
        const auto it = groupOf.find(key);
        if (it != groupOf.end())
            return groups[size_t(it->second)];
        groupOf.emplace(key, int(groups.size()));
        groups.emplace_back();
        groups.back().K = k;
        return groups.back();
    }

    std::vector<tGroup> groups;
    std::unordered_map<uint64_t, int> groupOf;
};

void InsertSorted(QList<int>& _list, int _v)
{
    const auto it = std::lower_bound(_list.begin(), _list.end(), _v);
    if (it == _list.end() || *it != _v)
        _list.insert(it, _v);
}

} // namespace ruleboxes

using namespace ruleboxes;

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
    std::vector<tBoxEntry> Boxes;                // two places per rule
    tBoxIndex Index;
    tRuleAnalysis Result;
    std::vector<int> cand;

    bool TakesPart(int _r) const { return Shapes[size_t(_r)].Active && Shapes[size_t(_r)].Readable; }

    void Place(int _r, bool _sorted = true)
    {
        for (size_t i = 0; i < 2; ++i) {
            tBoxEntry& e = Boxes[size_t(_r) * 2 + i];
            if (e.Rule >= 0)
                Index.Remove(_r * 2 + int(i), e.Box);
            e.Rule = -1;
            if (TakesPart(_r) && i < Shapes[size_t(_r)].Boxes.size()) {
                e = {Shapes[size_t(_r)].Boxes[i], _r};
                Index.Add(_r * 2 + int(i), e.Box, _sorted);
            }
        }
    }

    void BuildBoxes()
    {
        Index.Clear();
        Boxes.assign(Shapes.size() * 2, tBoxEntry());
        for (int r = 0; r < int(Shapes.size()); ++r)
            Place(r, false);
        Index.Sort();
    }

    // The boxes of rules before _before (but not _skip) meeting _x, clipped to it.
    std::vector<tRuleBox> Holes(const tRuleBox& _x, int _before, int _skip)
    {
        std::vector<int> c;
        Index.Meeting(Boxes, _x, 0, _before, _skip, c);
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
        struct tOpen
        {
            tRuleBox Box;
            std::vector<tRuleBox> Clips; // the earlier boxes meeting it
            std::vector<int> After;      // the later boxes meeting it
        };
        std::vector<tOpen> open;
        for (size_t i = 0; i < s.Boxes.size(); ++i) {
            const tRuleBox& x = s.Boxes[i];
            // One query for both sides: ids are in list order, so the rule's own ids split them.
            Index.Meeting(Boxes, x, 0, int(Shapes.size()), _r, cand);
            const auto split = std::lower_bound(cand.begin(), cand.end(), _r * 2);
            const std::vector<int> earlier(cand.begin(), split);
            std::vector<tRuleBox> clips;
            clips.reserve(earlier.size());
            bool covered = false;
            for (int c : earlier) {
                const tBoxEntry& e = Boxes[size_t(c)];
                const tRuleBox h = e.Box.Clip(x);
                // A box inside x decides exactly its own part that earlier rules left.
                const bool inside = h == e.Box;
                if (inside ? !BoxCovered[size_t(e.Rule)][size_t(c % 2)] : Decides(c, h, -1)) {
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
                open.push_back({x, std::move(clips), std::vector<int>(split, cand.end())});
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
        // What it decides itself: who would decide it without the rule? A later rule with another
        // action ends the question at once; the same action's rules are only named afterwards.
        QList<int> later;
        bool byMode = false;
        std::vector<std::pair<int, tRuleBox>> same;
        for (tOpen& o : open) {
            const tRuleBox& x = o.Box;
            std::vector<tRuleBox>& clips = o.Clips;
            bool whole = false;
            same.clear();
            for (int c : o.After) {
                const tBoxEntry& e = Boxes[size_t(c)];
                const tRuleBox h = e.Box.Clip(x);
                if (Shapes[size_t(e.Rule)].Action != s.Action) {
                    if (Decides(c, h, _r))
                        return f; // deleting it would change these packets' fate
                } else {
                    same.emplace_back(c, h);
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
            for (const auto& [c, h] : same)
                if (Decides(c, h, _r))
                    InsertSorted(later, Boxes[size_t(c)].Rule);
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
    m->Place(_position);
    std::vector<int> affected{_position};
    std::vector<int> c;
    for (const tRuleBox& b : touched) {
        m->Index.Meeting(m->Boxes, b, 0, n, -1, c);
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
