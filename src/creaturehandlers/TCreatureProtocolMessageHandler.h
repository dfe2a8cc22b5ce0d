#pragma once

#include "worldmap/handler/ICreatureProtocolMessageHandler.h"

#include <QObject>

#include <memory>

namespace dravo::protobuf::protocol {
class Coordinate;
class CreatureData;
class GameserverMessageClearTarget;
class GameserverMessageCreatureData;
class GameserverMessageCreatureHealth;
class GameserverMessageCreatureLight;
class GameserverMessageCreatureMarks;
class GameserverMessageCreatureOutfit;
class GameserverMessageCreatureParty;
class GameserverMessageCreatureSkull;
class GameserverMessageCreatureSpeed;
class GameserverMessageCreatureUnpass;
class GameserverMessageCreatureUpdate;
class GameserverMessageInspectionState;
class GameserverMessageLoginSuccess;
class GameserverMessageMoveCreature;
class GameserverMessageSessionDumpStart;
} // namespace dravo::protobuf::protocol

namespace shared {
class IClockService;
}

namespace dravo::appearances {
class TAppearanceInstanceFactory;
}

namespace dravo::worldmap {
class TWorldMapStorage;
}

namespace dravo::creatures {

class TCreature;
class TCreatureStorage;

// Turns the server's creature messages into the creature model: creates,
// replaces and updates creatures, hands their steps to the world map, sets
// the player creature, clears the targets the server cancels and writes the
// server's marks. A message the client cannot apply (an unknown creature or
// value) is logged and dropped; what it applied before stays.
class TCreatureProtocolMessageHandler : public QObject, public worldmap::ICreatureProtocolMessageHandler {
    Q_OBJECT

public:
    TCreatureProtocolMessageHandler(std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage,
        std::shared_ptr<TCreatureStorage> pCreatureStorage,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> pClockService);
    ~TCreatureProtocolMessageHandler() override;

    // Throws std::runtime_error("unhandled enum value") for a vocation or
    // icon the client does not know.
    virtual void applyCreatureData(
        const std::shared_ptr<TCreature> &pCreature, const protobuf::protocol::CreatureData &data);
    virtual void applyOutfit(
        const protobuf::protocol::CreatureData &data, const std::shared_ptr<TCreature> &pCreature);
    virtual void applyMount(
        const protobuf::protocol::CreatureData &data, const std::shared_ptr<TCreature> &pCreature);
    virtual void handleMoveCreatureMessage(const protobuf::protocol::GameserverMessageMoveCreature &message);
    virtual void handleLoginSuccessMessage(const protobuf::protocol::GameserverMessageLoginSuccess &message);
    virtual void handleSessionDumpStartMessage(
        const protobuf::protocol::GameserverMessageSessionDumpStart &message);
    virtual void handleCreatureUpdateMessage(
        const protobuf::protocol::GameserverMessageCreatureUpdate &message);
    virtual void handleCreatureOutfitMessage(
        const protobuf::protocol::GameserverMessageCreatureOutfit &message);
    virtual void handleCreatureHealthMessage(
        const protobuf::protocol::GameserverMessageCreatureHealth &message);
    virtual void handleCreatureSpeedMessage(
        const protobuf::protocol::GameserverMessageCreatureSpeed &message);
    virtual void handleCreatureSkullMessage(
        const protobuf::protocol::GameserverMessageCreatureSkull &message);
    virtual void handleCreaturePartyMessage(
        const protobuf::protocol::GameserverMessageCreatureParty &message);
    virtual void handleInspectionStateMessage(
        const protobuf::protocol::GameserverMessageInspectionState &message);
    virtual void handleCreatureUnpassMessage(
        const protobuf::protocol::GameserverMessageCreatureUnpass &message);
    virtual void handleCreatureMarksMessage(
        const protobuf::protocol::GameserverMessageCreatureMarks &message);
    virtual void handleCreatureDataMessage(const protobuf::protocol::GameserverMessageCreatureData &message);
    virtual void handleCreatureLightMessage(
        const protobuf::protocol::GameserverMessageCreatureLight &message);
    virtual void handleClearTargetMessage(const protobuf::protocol::GameserverMessageClearTarget &message);
    // A creature the client knows (both ids equal) is updated; otherwise the
    // creature to forget is removed and the described one made afresh.
    void updateOrCreateCreatureFromProtobuf(const protobuf::protocol::CreatureData &data) override;

private:
    void handleCreatureMessage(const char *where, const protobuf::protocol::CreatureData &data);
    void moveCreatureById(std::uint32_t creatureID, const protobuf::protocol::Coordinate &destination);

    std::shared_ptr<worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

} // namespace dravo::creatures
