#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace dravo::appearances {
class TWorldMapAppearanceInstance;
}

namespace dravo::worldmap {

// The things of one field in one order, held inside the field: a stack never
// holds more than a full field and the thing a new one pushes off, so a field
// needs no memory of its own for its lists, and whoever reads a field finds
// its things' list beside it. Only the places in use hold an entry: a new
// field touches none of the others.
class TWorldMapFieldEntries {
public:
    using value_type = std::shared_ptr<appearances::TWorldMapAppearanceInstance>;
    using iterator = value_type *;
    using const_iterator = const value_type *;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    static constexpr std::size_t Capacity = 11;

    TWorldMapFieldEntries() = default;
    TWorldMapFieldEntries(const TWorldMapFieldEntries &other)
    {
        std::uninitialized_copy(other.begin(), other.end(), begin());
        m_Size = other.m_Size;
    }
    TWorldMapFieldEntries &operator=(const TWorldMapFieldEntries &other)
    {
        if (this == &other)
            return *this;
        const std::size_t kept = std::min(size(), other.size());
        std::copy(other.begin(), other.begin() + kept, begin());
        if (other.size() > kept)
            std::uninitialized_copy(other.begin() + kept, other.end(), begin() + kept);
        else
            std::destroy(begin() + kept, end());
        m_Size = other.m_Size;
        return *this;
    }
    ~TWorldMapFieldEntries() { std::destroy(begin(), end()); }

    bool empty() const { return m_Size == 0; }
    std::size_t size() const { return m_Size; }
    const value_type *data() const { return begin(); }

    iterator begin() { return std::launder(reinterpret_cast<value_type *>(m_Storage)); }
    iterator end() { return begin() + m_Size; }
    const_iterator begin() const { return std::launder(reinterpret_cast<const value_type *>(m_Storage)); }
    const_iterator end() const { return begin() + m_Size; }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

    const value_type &operator[](std::size_t index) const { return begin()[index]; }
    const value_type &front() const { return *begin(); }
    const value_type &back() const { return end()[-1]; }
    value_type &back() { return end()[-1]; }

    // A copy in a list of its own, for those who keep one.
    operator std::vector<value_type>() const { return std::vector<value_type>(begin(), end()); }

    // Before position; there must be room for it.
    iterator insert(const_iterator position, value_type &&entry)
    {
        assert(m_Size < Capacity);
        const auto place = begin() + (position - begin());
        if (place == end()) {
            new (place) value_type(std::move(entry));
        } else {
            new (end()) value_type(std::move(back()));
            std::move_backward(place, end() - 1, end());
            *place = std::move(entry);
        }
        ++m_Size;
        return place;
    }

    void erase(const_iterator position)
    {
        const auto place = begin() + (position - begin());
        std::move(place + 1, end(), place);
        pop_back();
    }

    void pop_back() { std::destroy_at(begin() + --m_Size); }

    void clear()
    {
        std::destroy(begin(), end());
        m_Size = 0;
    }

private:
    alignas(value_type) unsigned char m_Storage[Capacity * sizeof(value_type)];
    std::uint8_t m_Size = 0;
};

} // namespace dravo::worldmap
