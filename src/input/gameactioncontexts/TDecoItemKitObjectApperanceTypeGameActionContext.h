#pragma once

#include "input/gameactioncontexts/TObjectApperanceTypeGameActionContext.h"

namespace dravo::input {

// A decoration kit together with the object it unpacks into. It counts as the
// plain variant: the server names the kit by its own type, and two kits of one
// type are the same object whatever they unpack into.
class TDecoItemKitObjectApperanceTypeGameActionContext : public TObjectApperanceTypeGameActionContext {
public:
    TDecoItemKitObjectApperanceTypeGameActionContext(
        std::uint16_t appearanceTypeID, std::uint16_t decoItemObjectID)
        : TObjectApperanceTypeGameActionContext(appearanceTypeID)
        , m_decoItemObjectID(decoItemObjectID)
    {
    }

    std::uint16_t getDecoItemObjectID() const { return m_decoItemObjectID; }

private:
    std::uint16_t m_decoItemObjectID;
};

} // namespace dravo::input
