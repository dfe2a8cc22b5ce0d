/*
 * Stands in for a game session where the code under test needs one but no connection. The
 * lifecycle calls and the frame hook have empty bodies, so they keep no state and can come in any
 * order. The queries answer with constants or with the two pointers handed to the constructor.
 */
#pragma once

#include "game/IGameSession.h"

#include <memory>
#include <utility>

namespace dravo::test {

// A game session that is there and does nothing; it hands out only the clock
// and the character configuration it was given.
class TStubGameSession : public game::IGameSession {
public:
    // A getter returns null for whichever argument is left out, so pass what the code under test
    // will dereference.
    explicit TStubGameSession(std::shared_ptr<::shared::IClockService> pClock = nullptr,
        std::shared_ptr<config::TCharacterConfigurationManager> pCharacterConfigurationManager = nullptr)
        : m_pClock(std::move(pClock))
        , m_pCharacterConfigurationManager(std::move(pCharacterConfigurationManager))
    {
    }

    void initialize(const std::shared_ptr<game::TGameSessionMetaInfo> &) override { }
    void connectSession() override { }
    void startSession() override { }
    void processNetworkTick() override { }
    void wakeUpPlayerMovementIntentHandler() override { }
    std::int32_t getNumberOfPreparedFrames() const override { return 0; }
    std::pair<std::int64_t, bool> getCurrentLatency() const override { return { 0, false }; }
    std::shared_ptr<::shared::IClockService> getClockService() const override { return m_pClock; }
    // Stays null whatever the constructor was given.
    std::shared_ptr<game::TGameActionRouter> getGameActionRouter() const override { return nullptr; }
    std::shared_ptr<config::TCharacterConfigurationManager> getCharacterConfigurationManager() const override
    {
        return m_pCharacterConfigurationManager;
    }
    void onPrepareNextFrameToRender(const ::shared::TMilliseconds) override { }

private:
    // Shared with the test, which can go on steering the same clock.
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<config::TCharacterConfigurationManager> m_pCharacterConfigurationManager;
};

} // namespace dravo::test
