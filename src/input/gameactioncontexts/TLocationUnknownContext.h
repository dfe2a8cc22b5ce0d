#pragma once

#include "input/gameactioncontexts/IGameActionContext.h"

namespace dravo::input {

// An object whose place the client does not know, such as the object a hotkey
// uses; the server looks for it on the character.
class TLocationUnknownContext : public IGameActionContext {
public:
    static constexpr int Kind = 6;

    int getKind() const override { return Kind; }
};

} // namespace dravo::input
