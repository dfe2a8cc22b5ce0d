/*
 * Keeps path nodes ordered by key in an array heap, where the children of position p sit at 2p and
 * 2p + 1. Entries are written through place, which also stores the position in the node's
 * heapIndex, so decrease finds a node without searching. The nodes are borrowed and must outlive
 * their stay in the list.
 */
#include "inputhandling/movement/TPathOpenList.h"

#include <utility>

namespace dravo::input {

namespace {

constexpr std::int32_t FirstPosition = 1;
constexpr std::int32_t InitialCapacity = 800;
constexpr std::int32_t GrowthStep = 800;

} // namespace

TPathOpenList::TPathOpenList()
    : m_Entries(FirstPosition, InitialCapacity, GrowthStep, false)
{
}

void TPathOpenList::clear()
{
    for (std::int32_t position = FirstPosition; position <= m_Count; ++position)
        m_Entries[position].pNode->heapIndex = 0;
    m_Count = 0;
}

void TPathOpenList::push(std::int32_t key, TPathNode *pNode)
{
    ++m_Count;
    place(m_Count, { key, pNode });
    siftUp(m_Count);
}

void TPathOpenList::decrease(TPathNode *pNode, std::int32_t key)
{
    m_Entries[pNode->heapIndex].key = key;
    // Moves towards the root only, so the new key must not exceed the old one, and the node must
    // be in the list.
    siftUp(pNode->heapIndex);
}

TPathNode *TPathOpenList::pop()
{
    TPathNode *pResult = m_Entries[FirstPosition].pNode;
    // Needs a non-empty list. The last entry fills the hole left at the root, so the loop stops
    // short of its old position.
    const TEntry last = m_Entries[m_Count];
    std::int32_t hole = FirstPosition;
    if (m_Count > 2) {
        for (std::int32_t child = 2; child < m_Count; child = 2 * hole) {
            std::int32_t chosen = child;
            if (child + 1 < m_Count && m_Entries[child + 1].key < m_Entries[child].key)
                chosen = child + 1;
            if (last.key <= m_Entries[chosen].key)
                break;
            place(hole, m_Entries[chosen]);
            hole = chosen;
        }
    }
    place(hole, last);
    --m_Count;
    // When the list held one entry, place has just written 1 into this same node, so the reset
    // must come last.
    pResult->heapIndex = 0;
    return pResult;
}

void TPathOpenList::place(std::int32_t position, const TEntry &entry)
{
    m_Entries[position] = entry;
    entry.pNode->heapIndex = position;
}

void TPathOpenList::siftUp(std::int32_t position)
{
    while (position != FirstPosition && m_Entries[position].key < m_Entries[position / 2].key) {
        const TEntry above = m_Entries[position / 2];
        place(position / 2, m_Entries[position]);
        place(position, above);
        position /= 2;
    }
}

} // namespace dravo::input
