#pragma once

#include "input/gameactioncontexts/IGameActionContext.h"

#include <cstdint>

namespace dravo::input {

// An object of a player trade: its index in one of the two offer lists.
class TLocationPlayerTradeGameActionContext : public IGameActionContext {
public:
    static constexpr int Kind = 5;

    TLocationPlayerTradeGameActionContext(std::int32_t itemIndex, std::int32_t side)
        : m_itemIndex(itemIndex)
        , m_side(side)
    {
    }

    int getKind() const override { return Kind; }
    std::int32_t getItemIndex() const { return m_itemIndex; }
    // 0 for the first offer list of the trade window, anything else for the second.
    std::int32_t getSide() const { return m_side; }

private:
    std::int32_t m_itemIndex;
    std::int32_t m_side;
};

} // namespace dravo::input
