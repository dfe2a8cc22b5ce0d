/*
 * Shows and removes map effects as server messages ask, and passes on the sounds that come with
 * them. Each public handler wraps a private worker in a catch. Adding walks the message once:
 * effects and missiles go to the effect storage as they are met, while sounds are gathered in two
 * lists and handed over after the loop. Adding and removing take the elevation from the same
 * provider and cut type ids the same way, which is what lets a removal find an effect added
 * earlier.
 */
#include "effects/handlers/TEffectProtocolMessageHandler.h"

#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/instances/TDelayedEffectInstance.h"
#include "appearances/instances/TFieldEffectInstance.h"
#include "appearances/instances/TMissileEffectInstance.h"
#include "effects/handlers/IFieldElevationProvider.h"
#include "effects/storage/TEffectStorage.h"
#include "mapcoordinates/TWorldMapSubfieldCoordinate.h"
#include "proto/MapMessages.pb.h"
#include "protocol/reader/CoordinateConversion.h"
#include "shared/clock/IClockService.h"
#include "sound/storage/TSoundStorage.h"

#include <QDebug>

#include <exception>
#include <stdexcept>

namespace dravo::effects {

namespace {

namespace pp = dravo::protobuf::protocol;

// Keeps the low 16 bits of the id, so 65578 becomes 42. The storage compares 16-bit ids, so adding
// and removing must both go through here.
std::uint16_t typeIDOf(const pp::AppearanceInstance &instance)
{
    return static_cast<std::uint16_t>(instance.type_id() & 0xFFFF);
}

// Waits without drawing until its delay has passed. While it waits it stands
// for a type that has the effect's id but nothing to draw, so that the server
// can already remove it by that id.
std::shared_ptr<appearances::TEffectInstance> delayed(std::shared_ptr<appearances::TEffectInstance> pEffect,
    ::shared::TMilliseconds messageTime, ::shared::TMilliseconds delay)
{
    const appearances::TAppearanceType &type = pEffect->getAppearanceType();
    // Only the id and the category are copied; the other members keep their defaults. The copying
    // comes before the effect is moved into the wrapper, because the type is reached through that
    // effect.
    appearances::TAppearanceType standIn;
    standIn.m_ID = type.m_ID;
    standIn.m_Category = type.m_Category;
    auto pDelayed =
        std::make_shared<appearances::TDelayedEffectInstance>(std::move(pEffect), messageTime, delay);
    pDelayed->setWaitingAppearanceType(standIn);
    return pDelayed;
}

sound::TSoundEffectToPlay soundOf(const pp::SoundEffectAppearanceInstance &effect)
{
    sound::TSoundEffectToPlay sound;
    sound.position = protocol::worldMapCoordinateOf(effect.coordinate());
    sound.soundEffectID = static_cast<sound::TSoundEffectID>(effect.sound_id() & 0xFFFF);
    sound.followUpKind = sound::followUpKindFromProtocol(effect.sound_source());
    sound.source = sound::soundEffectSourceFromProtocol(effect.sound_kind());
    return sound;
}

} // namespace

TEffectProtocolMessageHandler::TEffectProtocolMessageHandler(std::shared_ptr<TEffectStorage> pEffectStorage,
    std::shared_ptr<IFieldElevationProvider> pWorldMapStorage,
    std::shared_ptr<sound::TSoundStorage> pSoundStorage,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClockService)
    : m_pEffectStorage(std::move(pEffectStorage))
    , m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pSoundStorage(std::move(pSoundStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClockService(std::move(pClockService))
{
    // The sound storage is left out of this test because it may be null; addEffectsAndSounds
    // checks it before use.
    if (!m_pEffectStorage || !m_pWorldMapStorage || !m_pAppearanceInstanceFactory || !m_pClockService)
        throw std::invalid_argument("the effect message handler needs every part but the sound storage");
}

TEffectProtocolMessageHandler::~TEffectProtocolMessageHandler() = default;

// Nothing thrown here may reach the message queue: a failed effect is lost,
// the session goes on.
void TEffectProtocolMessageHandler::handleRemoveGraphicalEffectMessage(
    const pp::GameserverMessageRemoveGraphicalEffect &GraphicalEffectMessage)
{
    try {
        removeEffect(GraphicalEffectMessage);
    } catch (const std::exception &e) {
        qWarning() << "Failed to remove a graphical effect:" << e.what();
    }
}

void TEffectProtocolMessageHandler::handleGraphicalEffectsMessage(
    const pp::GameserverMessageGraphicalEffects &GraphicalEffectsMessage)
{
    try {
        // If this throws partway, the effects added so far stay on the map, but the sounds
        // gathered so far are lost, as they are handed over only after the loop.
        addEffectsAndSounds(GraphicalEffectsMessage);
    } catch (const std::exception &e) {
        qWarning() << "Failed to show graphical effects:" << e.what();
    }
}

void TEffectProtocolMessageHandler::removeEffect(const pp::GameserverMessageRemoveGraphicalEffect &message)
{
    const pp::AppearanceInstance &effect = message.effect();
    const worldmap::TWorldMapCoordinate field =
        protocol::worldMapCoordinateOf(effect.GetExtension(pp::graphical_effect).coordinate());
    // Read at the time of removal, not remembered from the adding. With elevation 8, field (100,
    // 200, 7) gives x = 100 * SubfieldsPerField - 8 and y = 200 * SubfieldsPerField - 8 on floor
    // 7. The storage wants an exact match, so an effect placed under another elevation is not
    // found and stays.
    const std::int32_t elevation = m_pWorldMapStorage->elevationAt(field);
    // Where an effect made for the field stands, as long as its elevation is unchanged.
    m_pEffectStorage->removeGraphicalEffects(typeIDOf(effect),
        worldmap::TWorldMapSubfieldCoordinate(field.x * worldmap::SubfieldsPerField - elevation,
            field.y * worldmap::SubfieldsPerField - elevation, field.z));
}

void TEffectProtocolMessageHandler::addEffectsAndSounds(const pp::GameserverMessageGraphicalEffects &message)
{
    // Read once, so that all effects and sounds of a message share one time, however long the loop
    // takes.
    const ::shared::TMilliseconds messageTime = m_pClockService->getCurrentTimeMilliseconds();
    const appearances::TAnimationInfo startNow { messageTime };
    std::vector<sound::TSoundEffectToPlay> soundsToPlay;
    std::vector<sound::TSoundEffectToPlay> followUpSounds;
    for (const pp::AppearanceInstance &instance : message.effects()) {
        // An instance with both extensions is shown as a graphical effect only; the missile branch
        // is then not reached.
        if (instance.HasExtension(pp::graphical_effect)) {
            const pp::GraphicalEffectAppearanceInstance &graphical =
                instance.GetExtension(pp::graphical_effect);
            const worldmap::TWorldMapCoordinate field =
                protocol::worldMapCoordinateOf(graphical.coordinate());
            std::shared_ptr<appearances::TEffectInstance> pEffect =
                m_pAppearanceInstanceFactory->createFieldEffectInstance(
                    typeIDOf(instance), field, m_pWorldMapStorage->elevationAt(field), startNow);
            if (graphical.delay() != 0)
                pEffect = delayed(std::move(pEffect), messageTime, graphical.delay());
            m_pEffectStorage->addGraphicalEffect(std::move(pEffect));
        } else if (instance.HasExtension(pp::missile_effect)) {
            const pp::MissileEffectAppearanceInstance &missile = instance.GetExtension(pp::missile_effect);
            const worldmap::TWorldMapCoordinate from = protocol::worldMapCoordinateOf(missile.source());
            const worldmap::TWorldMapCoordinate to = protocol::worldMapCoordinateOf(missile.target());
            m_pEffectStorage->addGraphicalEffect(m_pAppearanceInstanceFactory->createMissileEffectInstance(
                typeIDOf(instance), from, m_pWorldMapStorage->elevationAt(from), to,
                m_pWorldMapStorage->elevationAt(to), startNow));
        }
        // Tested apart from the effect above, because one instance can carry an effect and a
        // sound, or a sound alone. The sound is gathered even when the storage's cap has dropped
        // the effect.
        if (!instance.HasExtension(pp::sound_effect))
            continue;
        // Only std::runtime_error is caught here; another exception leaves the loop and ends the
        // message in the caller's catch.
        try {
            // Kind 0 is a sound to play at once, any other kind a follow-up: kinds 0, 2, 0 give
            // two sounds to play and one follow-up.
            const sound::TSoundEffectToPlay sound = soundOf(instance.GetExtension(pp::sound_effect));
            (sound.followUpKind == 0 ? soundsToPlay : followUpSounds).push_back(sound);
        } catch (const std::runtime_error &e) {
            // A kind this client does not know costs that one sound, not the message.
            qWarning() << "Skipped a sound effect:" << e.what();
        }
    }
    // Follow-ups are handed over only together with sounds to play at once;
    // on their own they are dropped.
    if (m_pSoundStorage && !soundsToPlay.empty()) {
        m_pSoundStorage->setSoundsToPlay(std::move(soundsToPlay), messageTime);
        m_pSoundStorage->addPendingSounds(std::move(followUpSounds), messageTime);
    }
}

} // namespace dravo::effects
