/*
 * Gives tests a session whose build can be watched and whose life cycle does almost nothing. Its
 * initialize runs the base step and then the build steps in a fixed order, while objectMade
 * appends the names it is given to a list the test can read. Stops and frames are merely counted,
 * and a flag makes a frame throw. Two helpers build the settings and the replay meta info to
 * initialize such a session with.
 */
#pragma once

#include "game/metainfo/TGameSessionMetaInfo.h"
#include "protocol/queue/TProtocolMessageQueueConfiguration.h"
#include "session/TGameSessionBase.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dravo::test {

using namespace dravo::game;

// A kind of session that builds in the replay's order and writes down every
// object its build steps make.
class TRecordingGameSession : public TGameSessionBase {
public:
    using TGameSessionBase::TGameSessionBase;

    void initialize(const std::shared_ptr<TGameSessionMetaInfo> &pMetaInfo) override
    {
        TGameSessionBase::initialize(pMetaInfo);
        requireMetaInfo<TSessiondumpGameSessionMetaInfo>(pMetaInfo);
        // A connect step follows the create step of the handlers it wires up; ahead of it there
        // would be nothing to connect yet.
        createStorages();
        createProtocolMessageHandlers();
        connectProtocolMessageHandlers();
        createRenderProviders();
        createSoundProviders();
        createGameActionHandlers();
        connectGameActionRouting();
    }
    void start() override { }
    void stop() override { ++stops; }
    void continueProcessing() override { }
    void updateBeforeRendering() override
    {
        // Counted before the throw, so a frame that fails is counted too.
        ++updatesBeforeRendering;
        if (failBeforeRendering)
            throw std::runtime_error("the frame went wrong");
    }

    using TGameSessionBase::connectGameActionHandler;
    using TGameSessionBase::connectServerMessageHandler;
    using TGameSessionBase::createStorages;
    using TGameSessionBase::m_pEffectStorage;
    using TGameSessionBase::m_pSoundProtocolMessageHandler;
    using TGameSessionBase::m_pSoundStorage;
    using TGameSessionBase::onMessageAtEndOfLoginRampUpReceived;
    using TGameSessionBase::onPlayerCreatureAddedToCreatureStorage;
    using TGameSessionBase::onSettingHintsFromServerChanged;
    using TGameSessionBase::onWorldTypeReceived;
    using TGameSessionBase::runGuarded;

    std::vector<std::string> made;
    int stops = 0;
    int updatesBeforeRendering = 0;
    bool failBeforeRendering = false;

protected:
    // The name arrives as a view and is stored as a string of its own, so the list stays valid
    // when the caller's text is gone.
    void objectMade(std::string_view name) override { made.emplace_back(name); }
};

inline TGameSessionSettings settingsWithChatBacklog(std::uint64_t maxChatBacklogLength)
{
    TGameSessionSettings settings;
    settings.pQueueConfiguration = std::make_shared<dravo::protocol::TProtocolMessageQueueConfiguration>();
    settings.pMovementConfiguration = std::make_shared<TPlayerMovementIntentHandlerConfiguration>();
    settings.maxChatBacklogLength = maxChatBacklogLength;
    return settings;
}

inline std::shared_ptr<TGameSessionMetaInfo> replayMetaInfo(std::uint64_t maxChatBacklogLength = 1000)
{
    return std::make_shared<TSessiondumpGameSessionMetaInfo>(
        settingsWithChatBacklog(maxChatBacklogLength), TSessiondumpSource {});
}

} // namespace dravo::test
