#pragma once

#include "input/gameactions/IGameAction.h"
#include "mapcoordinates/TWorldMapCoordinate.h"
#include "mapcoordinates/TWorldMapCuboid.h"

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

namespace shared {
class IClockService;
}

namespace dravo::protobuf::protocol {
class AppearanceInstance;
class GameserverMessageAmbientLight;
class GameserverMessageBottomFloor;
class GameserverMessageBottomRow;
class GameserverMessageChangeOnMap;
class GameserverMessageCreateOnMap;
class GameserverMessageDeleteOnMap;
class GameserverMessageDravoTime;
class GameserverMessageFieldData;
class GameserverMessageFullMap;
class GameserverMessageLeftColumn;
class GameserverMessageRightColumn;
class GameserverMessageTopFloor;
class GameserverMessageTopRow;
class MapArea;
class MapField;
class MapFieldData;
} // namespace dravo::protobuf::protocol

namespace dravo::appearances {
struct TAnimationInfo;
class TAppearanceInstanceFactory;
class TWorldMapAppearanceInstance;
} // namespace dravo::appearances

namespace dravo::creatures {
class TCreatureStorage;
}

namespace dravo::effects {
class TEffectStorage;
}

namespace dravo::minimap {
class TMinimapTileStorage;
}

namespace dravo::worldmap {

class ICreatureProtocolMessageHandler;
class TAmbientLightStorage;
class TWorldMapField;
class TWorldMapStorage;
class TWorldMapViewport;

// Writes the server's map messages into the world map. It keeps the map
// position, the field around which the server streams the world: full maps,
// scrolls and floor changes move it, and every move re-centres the stored
// world, the effects and the minimap on it before the message's fields are
// read. Single-object messages insert, replace or remove one thing of one
// field. Messages about fields outside the stored world, or about creatures
// that are not there, are logged and ignored.
class TWorldmapProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TWorldmapProtocolMessageHandler(std::shared_ptr<TWorldMapStorage> pWorldMapStorage,
        std::shared_ptr<TAmbientLightStorage> pAmbientLightStorage,
        std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
        std::shared_ptr<effects::TEffectStorage> pEffectStorage,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> pClock, std::shared_ptr<TWorldMapViewport> pViewport,
        std::shared_ptr<ICreatureProtocolMessageHandler> pCreatureProtocolMessageHandler);
    ~TWorldmapProtocolMessageHandler() override;

    // An empty storage switches the minimap updates off.
    void setMinimapTileStorage(std::shared_ptr<minimap::TMinimapTileStorage> pMinimapTileStorage);
    TWorldMapCoordinate mapPosition() const;

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    // A map description that does not cover its area throws std::runtime_error
    // after the fields before the mismatch have been applied.
    void handleFullMapMessage(const dravo::protobuf::protocol::GameserverMessageFullMap &message);
    void handleLeftColumnMessage(const dravo::protobuf::protocol::GameserverMessageLeftColumn &message);
    void handleRightColumnMessage(const dravo::protobuf::protocol::GameserverMessageRightColumn &message);
    void handleTopRowMessage(const dravo::protobuf::protocol::GameserverMessageTopRow &message);
    void handleBottomRowMessage(const dravo::protobuf::protocol::GameserverMessageBottomRow &message);
    void handleTopFloorMessage(const dravo::protobuf::protocol::GameserverMessageTopFloor &message);
    void handleBottomFloorMessage(const dravo::protobuf::protocol::GameserverMessageBottomFloor &message);
    void handleFieldDataMessage(const dravo::protobuf::protocol::GameserverMessageFieldData &message);
    void handleCreateOnMapMessage(const dravo::protobuf::protocol::GameserverMessageCreateOnMap &message);
    void handleChangeOnMapMessage(const dravo::protobuf::protocol::GameserverMessageChangeOnMap &message);
    void handleDeleteOnMapMessage(const dravo::protobuf::protocol::GameserverMessageDeleteOnMap &message);
    void handleAmbientLightMessage(const dravo::protobuf::protocol::GameserverMessageAmbientLight &message);
    void handleDravoTimeMessage(const dravo::protobuf::protocol::GameserverMessageDravoTime &message);

private:
    using TVolumeOfPosition = TWorldMapCuboid (*)(const TWorldMapCoordinate &);

    void scroll(int dx, int dy, const protobuf::protocol::MapArea &area, TVolumeOfPosition volumeOf);
    void changeFloor(int direction, const protobuf::protocol::MapArea &area, TVolumeOfPosition volumeOf);
    void applyPositionChange();
    void applyMapFieldData(
        const protobuf::protocol::MapFieldData &data, const TWorldMapCuboid &volume, bool underground);
    void applyMapField(const protobuf::protocol::MapField &mapField, const TWorldMapCoordinate &coordinate,
        const appearances::TAnimationInfo &animationInfo);
    // Whether the field holds, in their order, the plain objects the
    // description names, and nothing else.
    bool holdsAlready(const TWorldMapField &field, const protobuf::protocol::MapField &mapField) const;
    // The things of one message start their animations at the same moment:
    // the clock is read once a message, not once a thing.
    appearances::TAnimationInfo animationStartingNow() const;
    std::shared_ptr<appearances::TWorldMapAppearanceInstance> makeAppearanceInstance(
        const protobuf::protocol::AppearanceInstance &entry, const TWorldMapCoordinate &coordinate,
        const appearances::TAnimationInfo &animationInfo);
    // A creature or an object of a special kind: anything but a plain object.
    std::shared_ptr<appearances::TWorldMapAppearanceInstance> makeCreatureOrSpecialObject(
        const protobuf::protocol::AppearanceInstance &entry, const TWorldMapCoordinate &coordinate,
        const appearances::TAnimationInfo &animationInfo);
    void notifyMinimap(const TWorldMapCoordinate &coordinate);

    std::shared_ptr<TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<TAmbientLightStorage> m_pAmbientLightStorage;
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<effects::TEffectStorage> m_pEffectStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<TWorldMapViewport> m_pViewport;
    std::shared_ptr<ICreatureProtocolMessageHandler> m_pCreatureProtocolMessageHandler;
    TWorldMapCoordinate m_MapPosition { 10, 8, 7 };
    // The position the crash handler was last told, so that a message that
    // keeps the position does not format it again.
    std::optional<TWorldMapCoordinate> m_AnnotatedPosition;
    std::shared_ptr<minimap::TMinimapTileStorage> m_pMinimapTileStorage;
    // Reused for every field, so that applying a description allocates no
    // list per field.
    std::vector<std::shared_ptr<appearances::TWorldMapAppearanceInstance>> m_FieldEntries;
};

} // namespace dravo::worldmap
