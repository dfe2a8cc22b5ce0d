#pragma once

#include <QObject>

#include <memory>

namespace dravo::protobuf::protocol {
class GameserverMessageGraphicalEffects;
class GameserverMessageRemoveGraphicalEffect;
} // namespace dravo::protobuf::protocol

namespace shared {
class IClockService;
}

namespace dravo::appearances {
class TAppearanceInstanceFactory;
}

namespace dravo::sound {
class TSoundStorage;
}

namespace dravo::effects {

class IFieldElevationProvider;
class TEffectStorage;

// Turns the server's graphical-effects messages into effects and missiles on
// the map, delayed where the server asks for it, and hands the sounds that
// travel with them to the sound storage; removes single effects on request.
class TEffectProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    // The sound storage may be missing: the effects then come without sound.
    TEffectProtocolMessageHandler(std::shared_ptr<TEffectStorage> pEffectStorage,
        std::shared_ptr<IFieldElevationProvider> pWorldMapStorage,
        std::shared_ptr<sound::TSoundStorage> pSoundStorage,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> pClockService);
    ~TEffectProtocolMessageHandler() override;

public slots:
    virtual void handleRemoveGraphicalEffectMessage(
        const dravo::protobuf::protocol::GameserverMessageRemoveGraphicalEffect &GraphicalEffectMessage);
    virtual void handleGraphicalEffectsMessage(
        const dravo::protobuf::protocol::GameserverMessageGraphicalEffects &GraphicalEffectsMessage);

private:
    void addEffectsAndSounds(const dravo::protobuf::protocol::GameserverMessageGraphicalEffects &message);
    void removeEffect(const dravo::protobuf::protocol::GameserverMessageRemoveGraphicalEffect &message);

    std::shared_ptr<TEffectStorage> m_pEffectStorage;
    std::shared_ptr<IFieldElevationProvider> m_pWorldMapStorage;
    std::shared_ptr<sound::TSoundStorage> m_pSoundStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

} // namespace dravo::effects
