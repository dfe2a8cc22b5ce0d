#pragma once

#include "input/gameactioncontexts/IGameActionContext.h"

namespace dravo::input {

// Somewhere on the world map without a field: a creature seen on the map, a
// tutorial marker that names the creature as its object.
class TLocationWorldMapGameActionContext : public IGameActionContext {
public:
    static constexpr int Kind = 3;

    int getKind() const override { return Kind; }
};

} // namespace dravo::input
