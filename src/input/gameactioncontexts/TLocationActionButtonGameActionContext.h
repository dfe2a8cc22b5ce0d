/*
 * Names one action button by its bar and its index; there are no setters, so both values stay as
 * constructed.
 */
#pragma once

#include "input/gameactioncontexts/IGameActionContext.h"

#include <cstdint>

namespace dravo::input {

// A button of an action bar; a tutorial marker points at it.
class TLocationActionButtonGameActionContext : public IGameActionContext {
public:
    // Must differ from the kinds of the other contexts, since handlers pick the concrete type by
    // it.
    static constexpr int Kind = 14;

    TLocationActionButtonGameActionContext(std::uint8_t actionBarID, std::int32_t actionButtonIndex)
        : m_actionBarID(actionBarID)
        , m_actionButtonIndex(actionButtonIndex)
    {
    }

    int getKind() const override { return Kind; }
    std::uint8_t getActionBarID() const { return m_actionBarID; }
    std::int32_t getActionButtonIndex() const { return m_actionButtonIndex; }

private:
    std::uint8_t m_actionBarID;
    std::int32_t m_actionButtonIndex;
};

} // namespace dravo::input
