#pragma once

#include "input/gameactioncontexts/IGameActionContext.h"

#include <any>
#include <utility>

namespace dravo::input {

// An offer of the NPC trade window. The window puts its own offer record here
// and reads it back; the context only carries it. No two are ever equal,
// because the window may show one object in several offers.
class TLocationNpcTradeGameActionContext : public IGameActionContext {
public:
    static constexpr int Kind = 4;

    explicit TLocationNpcTradeGameActionContext(std::any offeredObject)
        : m_offeredObject(std::move(offeredObject))
    {
    }

    int getKind() const override { return Kind; }
    const std::any &getOfferedObject() const { return m_offeredObject; }

private:
    std::any m_offeredObject;
};

} // namespace dravo::input
