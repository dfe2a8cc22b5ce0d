/*
 * Reads the machine's session settings into one value and moves it into a description object,
 * adding login data, a recording's source or a tutorial character depending on the kind of
 * session. The descriptions keep their data in const members, so everything has to be known at
 * construction.
 */
#include "game/metainfo/TGameSessionMetaInfo.h"

#include "config/dravoconfig/TDravoConfig.h"
#include "protocol/queue/TProtocolMessageQueueConfiguration.h"

#include <QSettings>

namespace dravo::game {

// Both configuration pointers in the result are set whatever the movement argument is, and each
// call creates new objects, so two sessions never share them through this function.
TGameSessionSettings readGameSessionSettings(const config::TDravoConfig &config, EMovementSettings movement)
{
    using config::TDravoConfig;
    // The configuration must hold a settings object, as the pointer is dereferenced at once. The
    // reference is mutable although the configuration is const, which lets the getters below write
    // a bound back.
    QSettings &settings = *config.getSettings();
    const QString debugGroup = QStringLiteral("DEBUG");

    TGameSessionSettings result;
    result.pQueueConfiguration = std::make_shared<protocol::TProtocolMessageQueueConfiguration>();
    result.pQueueConfiguration->simulatedGameserverLag =
        TDravoConfig::getUnsigned(settings, debugGroup, QStringLiteral("simulatedGameserverLag"), 0);
    result.pQueueConfiguration->simulatedGameclientLag =
        TDravoConfig::getUnsigned(settings, debugGroup, QStringLiteral("simulatedGameclientLag"), 0);
    result.maximumNumberOfEffects = TDravoConfig::getMaximumNumberOfEffects(settings);
    // The last argument repeats the initial value in TGameSessionSettings; keep the two equal so
    // that settings built without this function behave the same.
    result.millisecondsForAmbientLightChange = TDravoConfig::getInt64(
        settings, QStringLiteral("GRAPHICS"), QStringLiteral("millisecondsForAmbientLightChange"), 10200);
    result.maxChatBacklogLength = TDravoConfig::getMaxChatBacklogLength(settings);
    result.pMovementConfiguration = std::make_shared<TPlayerMovementIntentHandlerConfiguration>();
    // With Defaults the movement limits are not even read, so the object keeps its initial 0
    // milliseconds and 1.0.
    if (movement == EMovementSettings::FromConfiguration) {
        result.pMovementConfiguration->maxMillisecondsToFinishCurrentMovementBeforeSendNext =
            TDravoConfig::getMaxMillisecondsToFinishCurrentMovement(settings);
        result.pMovementConfiguration->minPercentageOfCurrentMovementBeforeSendNext =
            TDravoConfig::getMinPercentageOfCurrentMovement(settings);
    }
    // A bound written back reaches the file now, not whenever the settings
    // object happens to be synchronised.
    settings.sync();
    return result;
}

// The const member fixes the pointers, not what they point to: the queue and movement
// configurations stay mutable and are shared with everyone who copies a pointer from the getters.
TGameSessionMetaInfo::TGameSessionMetaInfo(TGameSessionSettings settings)
    : m_Settings(std::move(settings))
{
}

TGameSessionMetaInfo::~TGameSessionMetaInfo() = default;

TGameserverGameSessionMetaInfo::TGameserverGameSessionMetaInfo(
    TGameSessionSettings settings, TGameserverLoginData loginData)
    : TGameSessionMetaInfo(std::move(settings))
    , m_LoginData(std::move(loginData))
{
}

TSessiondumpGameSessionMetaInfo::TSessiondumpGameSessionMetaInfo(
    TGameSessionSettings settings, TSessiondumpSource source)
    : TGameSessionMetaInfo(std::move(settings))
    , m_Source(std::move(source))
{
}

// A tutorial is also a sessiondump description, so a cast to that base succeeds for both; getKind
// tells them apart.
TTutorialSessiondumpGameSessionMetaInfo::TTutorialSessiondumpGameSessionMetaInfo(
    TGameSessionSettings settings, TSessiondumpSource source, TTutorialCharacter character)
    : TSessiondumpGameSessionMetaInfo(std::move(settings), std::move(source))
    , m_Character(std::move(character))
{
}

} // namespace dravo::game
