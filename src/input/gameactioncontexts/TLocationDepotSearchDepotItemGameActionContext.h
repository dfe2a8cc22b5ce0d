#pragma once

#include "input/gameactioncontexts/TLocationDepotSearchGameActionContext.h"

namespace dravo::input {

// A depot-search result among the objects of the depot.
class TLocationDepotSearchDepotItemGameActionContext : public TLocationDepotSearchGameActionContext {
public:
    static constexpr int Kind = 12;

    using TLocationDepotSearchGameActionContext::TLocationDepotSearchGameActionContext;

    int getKind() const override { return Kind; }
};

} // namespace dravo::input
