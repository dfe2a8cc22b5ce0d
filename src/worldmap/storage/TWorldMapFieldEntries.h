#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace dravo::appearances {
class TWorldMapAppearanceInstance;
}

namespace dravo::worldmap {

// The things of one field in one order, held inside the field: a stack never
// holds more than a full field and the thing a new one pushes off, so a field
// needs no memory of its own for its lists, and whoever reads a field finds
// its things' list beside it. The places past the end hold nothing.
class TWorldMapFieldEntries {
public:
    using value_type = std::shared_ptr<appearances::TWorldMapAppearanceInstance>;
    using iterator = value_type *;
    using const_iterator = const value_type *;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    static constexpr std::size_t Capacity = 11;

    TWorldMapFieldEntries() = default;
    TWorldMapFieldEntries(const TWorldMapFieldEntries &other) { *this = other; }
    TWorldMapFieldEntries &operator=(const TWorldMapFieldEntries &other)
    {
        if (this == &other)
            return *this;
        std::copy(other.begin(), other.end(), begin());
        releaseFrom(other.m_Size);
        m_Size = other.m_Size;
        return *this;
    }

    bool empty() const { return m_Size == 0; }
    std::size_t size() const { return m_Size; }
    const value_type *data() const { return m_Entries.data(); }

    iterator begin() { return m_Entries.data(); }
    iterator end() { return begin() + m_Size; }
    const_iterator begin() const { return m_Entries.data(); }
    const_iterator end() const { return begin() + m_Size; }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

    const value_type &operator[](std::size_t index) const { return m_Entries[index]; }
    const value_type &front() const { return m_Entries[0]; }
    const value_type &back() const { return m_Entries[m_Size - 1]; }
    value_type &back() { return m_Entries[m_Size - 1]; }

    // A copy in a list of its own, for those who keep one.
    operator std::vector<value_type>() const { return std::vector<value_type>(begin(), end()); }

    // Before position; there must be room for it.
    iterator insert(const_iterator position, value_type &&entry)
    {
        assert(m_Size < Capacity);
        const auto place = begin() + (position - begin());
        std::move_backward(place, end(), end() + 1);
        *place = std::move(entry);
        ++m_Size;
        return place;
    }

    void erase(const_iterator position)
    {
        const auto place = begin() + (position - begin());
        std::move(place + 1, end(), place);
        pop_back();
    }

    void pop_back() { m_Entries[--m_Size].reset(); }

    void clear()
    {
        releaseFrom(0);
        m_Size = 0;
    }

private:
    void releaseFrom(std::size_t first)
    {
        for (std::size_t i = first; i < m_Size; ++i)
            m_Entries[i].reset();
    }

    std::array<value_type, Capacity> m_Entries;
    std::uint8_t m_Size = 0;
};

} // namespace dravo::worldmap
