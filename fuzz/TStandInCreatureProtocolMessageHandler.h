#pragma once

#include "creatures/creature/TCreature.h"
#include "creatures/storage/TCreatureStorage.h"
#include "proto/SharedStructures.pb.h"
#include "worldmap/handler/ICreatureProtocolMessageHandler.h"

#include <memory>

// Makes and updates creatures from the creature entries of map messages as
// the creature protocol handler does in essence: a new creature replaces the
// one it names, a known one is looked up; type, passability and direction
// are taken over. Enough for the map handler's fuzz target, benchmark and
// tests, which must not depend on the handler above the world map.
class TStandInCreatureProtocolMessageHandler : public dravo::worldmap::ICreatureProtocolMessageHandler {
public:
    explicit TStandInCreatureProtocolMessageHandler(
        std::shared_ptr<dravo::creatures::TCreatureStorage> pStorage)
        : m_pStorage(std::move(pStorage))
    {
    }

    void updateOrCreateCreatureFromProtobuf(const dravo::protobuf::protocol::CreatureData &data) override
    {
        const std::uint32_t id = data.creature_id();
        std::shared_ptr<dravo::creatures::TCreature> pCreature = m_pStorage->getCreature(id);
        if (data.known_creature_id() != id) {
            m_pStorage->removeCreature(data.known_creature_id());
            if (!pCreature)
                pCreature = m_pStorage->createCreature(id);
        }
        if (!pCreature)
            return;
        if (data.has_creature_type())
            pCreature->setType(static_cast<std::uint8_t>(data.creature_type()));
        if (data.has_unpassable())
            pCreature->setUnpassable(data.unpassable() ? 1 : 0);
        if (data.has_direction())
            pCreature->setLookDirection(static_cast<std::uint8_t>(data.direction() & 3));
    }

private:
    std::shared_ptr<dravo::creatures::TCreatureStorage> m_pStorage;
};
