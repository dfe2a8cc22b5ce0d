/*
 * Sends highlight messages to the protocol handler and reads the race ids from the signal it emits
 * for the bosscodex button. The wire carries 32 bits, the signal a 16-bit race id, so the tests
 * cover both values that fit and values that are cut.
 */
#include "bossbestiary/handlers/TBossBestiaryProtocolMessageHandler.h"
#include "proto/CyclopediaMessages.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::bossbestiary::TBossBestiaryProtocolMessageHandler;

void highlight(TBossBestiaryProtocolMessageHandler &handler, std::uint32_t raceID)
{
    dravo::protobuf::protocol::GameserverMessageBosscodexHighlight message;
    message.set_boss_race_id(raceID);
    handler.handleBosscodexHighlightMessage(message);
}

TEST(BosscodexHighlightTest, TheServerNamesTheBossToHighlight)
{
    // No storage is needed, since this message leads straight to a signal.
    TBossBestiaryProtocolMessageHandler handler(nullptr, nullptr, nullptr);
    QSignalSpy requested(&handler, &TBossBestiaryProtocolMessageHandler::requestBosscodexButtonHighlight);
    highlight(handler, 1234);
    // The largest race that passes through uncut.
    highlight(handler, 65535);
    ASSERT_EQ(requested.count(), 2);
    EXPECT_EQ(requested.at(0).at(0).value<dravo::cyclopedia::TMonsterRaceID>(), 1234);
    EXPECT_EQ(requested.at(1).at(0).value<dravo::cyclopedia::TMonsterRaceID>(), 65535);
}

TEST(BosscodexHighlightTest, ARaceBeyond16BitsLightsTheBossTheBossListsNameForIt)
{
    // The bosscodex, the slots and the tracker keep a wire race's low 16
    // bits; the button must open the entry those lists show.
    TBossBestiaryProtocolMessageHandler handler(nullptr, nullptr, nullptr);
    QSignalSpy requested(&handler, &TBossBestiaryProtocolMessageHandler::requestBosscodexButtonHighlight);
    // 65536 + 1234 sets one bit above the low 16, which must give the same race as plain 1234.
    highlight(handler, 65536 + 1234);
    // Only high bits are set, so race 0 is left. The signal is still emitted, and its receiver has
    // to treat 0 as no boss.
    highlight(handler, 0xFFFF0000U);
    ASSERT_EQ(requested.count(), 2);
    EXPECT_EQ(requested.at(0).at(0).value<dravo::cyclopedia::TMonsterRaceID>(), 1234);
    EXPECT_EQ(requested.at(1).at(0).value<dravo::cyclopedia::TMonsterRaceID>(), 0)
        << "no race in the low bits lights nothing";
}

} // namespace
