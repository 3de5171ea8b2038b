#pragma once
// The open-addressing table behind the network list model's indexes: slots of (32-bit hash,
// index), linear probing, kept at most half full. Eight bytes a slot and no allocation per entry,
// so a lookup touches little memory however many entries there are. The indexes name values held
// elsewhere; the caller's test on an index decides a hit, so equal hashes never merge values.

#include <cstddef>
#include <cstdint>
#include <vector>

class tSlotTable
{
public:
    tSlotTable() { Clear(); }
    void Clear()
    {
        m_slots.assign(kMinSlots, tSlot{0, -1});
        m_used = 0;
    }
    // Room for _n indexes without growing.
    void Reserve(size_t _n)
    {
        size_t want = kMinSlots;
        while (want < _n * 2)
            want *= 2;
        if (want > m_slots.size())
            Rehash(want);
    }
    // The first index of hash _h for which _same(index) holds; -1 when none does.
    template <typename Same> int32_t Find(uint32_t _h, Same _same) const
    {
        const size_t mask = m_slots.size() - 1;
        for (size_t i = _h & mask; m_slots[i].Index >= 0; i = (i + 1) & mask)
            if (m_slots[i].Hash == _h && _same(m_slots[i].Index))
                return m_slots[i].Index;
        return -1;
    }
    // The first index stored with hash _h (the likely hit, to prefetch its value); -1 when none.
    int32_t First(uint32_t _h) const
    {
        return Find(_h, [](int32_t) { return true; });
    }
    // Asks for the cache line of _h's first slot, for a lookup to come.
    void Prefetch(uint32_t _h) const { __builtin_prefetch(&m_slots[_h & (m_slots.size() - 1)]); }
    void Place(uint32_t _h, int32_t _index)
    {
        if ((m_used + 1) * 2 > m_slots.size())
            Rehash(m_slots.size() * 2);
        Put(_h, _index);
    }

private:
    static constexpr size_t kMinSlots = 64;
    struct tSlot
    {
        uint32_t Hash;
        int32_t Index;
    };
    void Put(uint32_t _h, int32_t _index)
    {
        const size_t mask = m_slots.size() - 1;
        size_t i = _h & mask;
        while (m_slots[i].Index >= 0)
            i = (i + 1) & mask;
        m_slots[i] = {_h, _index};
        ++m_used;
    }
    void Rehash(size_t _size)
    {
        std::vector<tSlot> old(_size, tSlot{0, -1});
        old.swap(m_slots);
        m_used = 0;
        for (const tSlot& s : old)
            if (s.Index >= 0)
                Put(s.Hash, s.Index);
    }

    std::vector<tSlot> m_slots;
    size_t m_used = 0;
};
