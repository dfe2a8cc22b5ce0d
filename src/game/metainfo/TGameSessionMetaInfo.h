#pragma once

#include "game/metainfo/TPlayerMovementIntentHandlerConfiguration.h"
#include "shared/valuetypes/TimeTypes.h"

#include <QString>
#include <QUrl>

#include <array>
#include <cstdint>
#include <memory>

namespace dravo::config {
class TDravoConfig;
}

namespace dravo::protocol {
struct TProtocolMessageQueueConfiguration;
}

namespace dravo::game {

// What every kind of session takes from the configuration file of the machine
// it runs on: a replay uses this machine's limits, not the recording's.
struct TGameSessionSettings {
    std::shared_ptr<protocol::TProtocolMessageQueueConfiguration> pQueueConfiguration;
    std::uint64_t maximumNumberOfEffects = 400;
    ::shared::TMilliseconds millisecondsForAmbientLightChange = 10200;
    std::uint64_t maxChatBacklogLength = 1000;
    std::shared_ptr<TPlayerMovementIntentHandlerConfiguration> pMovementConfiguration;
};

// Only a live session paces movement by the configuration; replays replay.
enum class EMovementSettings { FromConfiguration, Defaults };

// Reads the session settings; a limit outside its bound is replaced by the
// bound, which is also written back to the configuration.
TGameSessionSettings readGameSessionSettings(const config::TDravoConfig &config, EMovementSettings movement);

enum EGameSessionKind : std::int32_t {
    GameserverGameSession = 0,
    SessiondumpGameSession = 1,
    TutorialSessiondumpGameSession = 2,
};

// The description of one session to start. It is read only once made: by the
// game client, which picks the session class by its kind, by the session and
// its storages.
class TGameSessionMetaInfo {
public:
    explicit TGameSessionMetaInfo(TGameSessionSettings settings);
    virtual ~TGameSessionMetaInfo();

    TGameSessionMetaInfo(const TGameSessionMetaInfo &) = delete;
    TGameSessionMetaInfo &operator=(const TGameSessionMetaInfo &) = delete;

    virtual std::int32_t getKind() const = 0;

    const std::shared_ptr<protocol::TProtocolMessageQueueConfiguration> &getQueueConfiguration() const
    {
        return m_Settings.pQueueConfiguration;
    }
    std::uint64_t getMaximumNumberOfEffects() const { return m_Settings.maximumNumberOfEffects; }
    ::shared::TMilliseconds getMillisecondsForAmbientLightChange() const
    {
        return m_Settings.millisecondsForAmbientLightChange;
    }
    std::uint64_t getMaxChatBacklogLength() const { return m_Settings.maxChatBacklogLength; }
    const std::shared_ptr<TPlayerMovementIntentHandlerConfiguration> &getMovementConfiguration() const
    {
        return m_Settings.pMovementConfiguration;
    }

private:
    const TGameSessionSettings m_Settings;
};

// The login values of the chosen character on a game server.
struct TGameserverLoginData {
    QString emailAddress;
    QString password;
    QString twoFactorToken;
    QString emailCode;
    bool stayLoggedIn = false;
    QString sessionKey;
    QString characterName;
    QString unprotectedHost;
    QString protectedHost;
    std::int32_t unprotectedPort = 0;
    std::int32_t protectedPort = 0;
    QString worldName;
    // Copied from the character entry: the second marks a character still in
    // the tutorial, the third a male character.
    std::array<std::uint8_t, 3> entryFlags {};
    QString assetsHash;
};

class TGameserverGameSessionMetaInfo : public TGameSessionMetaInfo {
public:
    TGameserverGameSessionMetaInfo(TGameSessionSettings settings, TGameserverLoginData loginData);

    std::int32_t getKind() const override { return GameserverGameSession; }
    const TGameserverLoginData &getLoginData() const { return m_LoginData; }

private:
    const TGameserverLoginData m_LoginData;
};

// Where a recorded session comes from and what it holds.
struct TSessiondumpSource {
    QUrl sessiondumpUrl;
    // Empty unless the dump is a tutorial with hints.
    QUrl hintsUrl;
    std::uint64_t fileSize = 0;
    std::uint64_t durationMilliseconds = 0;
    std::int32_t dumpValue = 0;
    std::int32_t characterId = 0;
};

class TSessiondumpGameSessionMetaInfo : public TGameSessionMetaInfo {
public:
    TSessiondumpGameSessionMetaInfo(TGameSessionSettings settings, TSessiondumpSource source);

    std::int32_t getKind() const override { return SessiondumpGameSession; }
    const TSessiondumpSource &getSource() const { return m_Source; }

private:
    const TSessiondumpSource m_Source;
};

// The tutorial's player and where its progress is reported.
struct TTutorialCharacter {
    QString characterName;
    bool male = false;
    QUrl progressUploadUrl;
    QString sessionIdentifier;
};

class TTutorialSessiondumpGameSessionMetaInfo : public TSessiondumpGameSessionMetaInfo {
public:
    TTutorialSessiondumpGameSessionMetaInfo(
        TGameSessionSettings settings, TSessiondumpSource source, TTutorialCharacter character);

    std::int32_t getKind() const override { return TutorialSessiondumpGameSession; }
    const TTutorialCharacter &getCharacter() const { return m_Character; }

private:
    const TTutorialCharacter m_Character;
};

} // namespace dravo::game
