#pragma once

#include "input/gameactioncontexts/IGameActionContext.h"

#include <cstdint>

namespace dravo::input {

// A result row of the depot search; the subclasses say which list it is in.
class TLocationDepotSearchGameActionContext : public IGameActionContext {
public:
    explicit TLocationDepotSearchGameActionContext(std::int32_t index);

    std::int32_t getIndex() const { return m_index; }

private:
    std::int32_t m_index;
};

} // namespace dravo::input
