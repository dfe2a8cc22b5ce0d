#pragma once

#include "input/gameactioncontexts/TLocationDepotSearchGameActionContext.h"

namespace dravo::input {

// A depot-search result among the inbox objects.
class TLocationDepotSearchInboxItemGameActionContext : public TLocationDepotSearchGameActionContext {
public:
    static constexpr int Kind = 13;

    using TLocationDepotSearchGameActionContext::TLocationDepotSearchGameActionContext;

    int getKind() const override { return Kind; }
};

} // namespace dravo::input
