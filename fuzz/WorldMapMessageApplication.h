#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace shared {
class IClockService;
}

namespace dravo::protobuf::protocol {
class GameserverMessage;
}

namespace dravo::appearances {
class TAppearanceInstanceFactory;
}

namespace dravo::creatures {
class TCreatureStorage;
}

namespace dravo::effects {
class TEffectStorage;
}

namespace dravo::protocol {
class TProtobufServerMessageTranslator;
}

namespace dravo::worldmap {
class TAmbientLightStorage;
class TWorldMapStorage;
class TWorldMapViewport;
class TWorldmapProtocolMessageHandler;
} // namespace dravo::worldmap

class TStandInCreatureProtocolMessageHandler;

// A world map as a game session holds it: storages, viewport and the map
// handler. Shared by the map handler's fuzz target, its tests and its
// benchmark.
class TWorldMapMessageApplication {
public:
    // Appearances that know no type (every object is of an empty built-in
    // type) and a clock that stands still.
    TWorldMapMessageApplication();
    TWorldMapMessageApplication(std::shared_ptr<::shared::IClockService> pClock,
        std::shared_ptr<dravo::appearances::TAppearanceInstanceFactory> pFactory);
    ~TWorldMapMessageApplication();

    // The server messages of a payload, read by a translator that knows no
    // object with extra bytes, up to the first that cannot be read.
    static std::vector<std::shared_ptr<dravo::protobuf::protocol::GameserverMessage>> translate(
        const QByteArray &payload);

    // Hands a translated message to the handler slot of its kind; false for
    // a message that is not a world-map message. What a slot throws is let
    // through.
    bool dispatch(const dravo::protobuf::protocol::GameserverMessage &message);

    // Empty while the map holds together, else what is wrong: a field with
    // more than ten things, a creature on two fields, or a stored volume that
    // is not the one around the map position.
    QString brokenInvariant() const;

    std::shared_ptr<::shared::IClockService> pClock;
    std::shared_ptr<dravo::appearances::TAppearanceInstanceFactory> pFactory;
    std::shared_ptr<dravo::creatures::TCreatureStorage> pCreatureStorage;
    std::shared_ptr<dravo::worldmap::TWorldMapStorage> pWorldMapStorage;
    std::shared_ptr<dravo::worldmap::TAmbientLightStorage> pAmbientLightStorage;
    std::shared_ptr<dravo::effects::TEffectStorage> pEffectStorage;
    std::shared_ptr<dravo::worldmap::TWorldMapViewport> pViewport;
    std::shared_ptr<TStandInCreatureProtocolMessageHandler> pCreatureHandler;
    std::shared_ptr<dravo::worldmap::TWorldmapProtocolMessageHandler> pHandler;
};

struct TWorldMapApplicationResult {
    int messagesRead = 0;
    // Map descriptions that did not cover their area, and other messages the
    // handler refused by throwing.
    int messagesRefused = 0;
    // The first broken invariant, empty when none broke.
    QString brokenInvariant;
};

// Reads server messages from a payload until it ends or a message cannot be
// read, applies the world-map messages among them, and checks the invariants
// after each.
TWorldMapApplicationResult applyWorldMapMessages(const QByteArray &payload);
