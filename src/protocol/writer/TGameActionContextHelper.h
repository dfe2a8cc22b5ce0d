#pragma once

#include <memory>

namespace dravo::input {
class IGameActionContext;
}

namespace dravo::protobuf::protocol {
class ObjectIdentifier;
class ObjectPosition;
} // namespace dravo::protobuf::protocol

namespace dravo::protocol {

// Turns the contexts of a game action into the position and the object that a
// client message names. Contexts without a place on the wire (battle list,
// trade windows, action buttons ...) leave the message as it is, and so does a
// missing context or one whose class does not match its kind.
class TGameActionContextHelper {
public:
    TGameActionContextHelper() = default;
    virtual ~TGameActionContextHelper() = default;

    virtual void fillObjectPosition(const std::shared_ptr<dravo::input::IGameActionContext> &pContext,
        dravo::protobuf::protocol::ObjectPosition &position) const;
    virtual void fillObjectIdentifier(const std::shared_ptr<dravo::input::IGameActionContext> &pContext,
        dravo::protobuf::protocol::ObjectIdentifier &identifier) const;
};

} // namespace dravo::protocol
