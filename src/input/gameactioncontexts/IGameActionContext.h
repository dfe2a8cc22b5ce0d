#pragma once

#include <memory>

namespace dravo::input {

// Where an object of a game action lies, or which object it is. Contexts are
// made once with make_shared, shared between actions and never changed.
class IGameActionContext {
public:
    virtual ~IGameActionContext() = default;
    // The kind tells handlers which concrete context to expect; the numbers
    // are shared with every handler that reads contexts.
    virtual int getKind() const = 0;
};

using TGameActionContextPointer = std::shared_ptr<IGameActionContext>;

} // namespace dravo::input
