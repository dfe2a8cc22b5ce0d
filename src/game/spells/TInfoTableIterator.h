#pragma once

#include <cstddef>
#include <iterator>
#include <map>
#include <optional>
#include <utility>

namespace dravo::game {

// Walks a static info table and hands out each record as its storage adjusts
// it; the adjusted copy is made once per position, when it is first read.
template<typename TKey, typename TInfo, typename TAdjust>
class TInfoTableIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = TInfo;
    using difference_type = std::ptrdiff_t;
    using pointer = const TInfo *;
    using reference = const TInfo &;

    TInfoTableIterator(typename std::map<TKey, TInfo>::const_iterator position, TAdjust adjust)
        : m_Position(position)
        , m_Adjust(std::move(adjust))
    {
    }

    const TInfo &operator*() const
    {
        if (!m_Cached) {
            m_Cached = m_Position->second;
            m_Adjust(*m_Cached);
        }
        return *m_Cached;
    }
    const TInfo *operator->() const { return &**this; }

    TInfoTableIterator &operator++()
    {
        ++m_Position;
        m_Cached.reset();
        return *this;
    }

    bool operator==(const TInfoTableIterator &other) const { return m_Position == other.m_Position; }
    bool operator!=(const TInfoTableIterator &other) const { return !(*this == other); }

private:
    typename std::map<TKey, TInfo>::const_iterator m_Position;
    TAdjust m_Adjust;
    mutable std::optional<TInfo> m_Cached;
};

} // namespace dravo::game
