#pragma once

#include "inputhandling/movement/PathContainers.h"
#include "inputhandling/movement/TPathNode.h"

namespace dravo::input {

// The path search's open list: a binary min-heap by key over positions 1 to
// count; each node knows its position. Ties are resolved as the search
// expects, so that equal paths are always chosen alike.
class TPathOpenList {
public:
    TPathOpenList();

    bool isEmpty() const { return m_Count == 0; }
    void clear();
    void push(std::int32_t key, TPathNode *pNode);
    void decrease(TPathNode *pNode, std::int32_t key);
    TPathNode *pop();

private:
    struct TEntry {
        std::int32_t key = 0;
        TPathNode *pNode = nullptr;
    };

    void place(std::int32_t position, const TEntry &entry);
    void siftUp(std::int32_t position);

    TGrowableArray<TEntry> m_Entries;
    std::int32_t m_Count = 0;
};

} // namespace dravo::input
