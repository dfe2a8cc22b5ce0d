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
    // more than ten things, a creature on two fields, a field kept outside the
    // stored volume, or a stored volume that is not the one around the map
    // position.
    QString brokenInvariant() const;
    // Only the stored volume's part of brokenInvariant, which costs nothing
    // to check after every message.
    QString brokenVolumeInvariant() const;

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

// Reads server messages from a payload until it ends, a message cannot be
// read, a message comes that is not a world-map message, or a third full map
// or a thirty-first floor change comes, and applies them. Other messages cannot change the map: reading
// them would only let the fuzzer grow its corpus on the translator's other
// branches, which the server-message target covers. The stored volume is checked after each message, the
// fields once at the end: a fault that a later message of the input would hide again is found in the input
// cut after it, which the fuzzer tries as readily and runs faster.
TWorldMapApplicationResult applyWorldMapMessages(const QByteArray &payload);
