/*
 * Checks how premium protocol messages reach their handler, and which texts and icons the premium
 * messages carry. Hex bytes pass through the rig's translator and queue, whose signals call the
 * handler; it then emits a feature list or updates the shared storage. The storage reads a manual
 * clock, so the remaining days depend on the fixture's fixed time.
 */
#include "ManualClock.h"
#include "ProtocolRig.h"
#include "game/premium/TPremiumMessage.h"
#include "game/premium/TPremiumProtocolMessageHandler.h"
#include "game/premium/TPremiumTimeStorage.h"

#include <QSignalSpy>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace dravo::game;
using dravo::protocol::TProtocolMessageQueue;

class PremiumHandlerTest : public ::testing::Test {
protected:
    PremiumHandlerTest()
    {
        // Milliseconds here, seconds in the player data: this is 1700000000 s, the base of the end
        // time sent below.
        m_pClock->now = 1700000000000;
        m_Handler.setPremiumTimeStorage(m_pStorage);
        QObject::connect(&m_Rig.queue, &TProtocolMessageQueue::receivedPremiumTriggerMessage, &m_Handler,
            &TPremiumProtocolMessageHandler::handlePremiumTriggerMessage);
        QObject::connect(&m_Rig.queue, &TProtocolMessageQueue::receivedPlayerDataBasicMessage, &m_Handler,
            &TPremiumProtocolMessageHandler::handlePlayerDataBasicMessage);
    }

    // Declaration order matters: the storage's initializer uses the clock, and the spy needs a
    // constructed handler.
    TProtocolRig m_Rig;
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<TPremiumTimeStorage> m_pStorage = std::make_shared<TPremiumTimeStorage>(m_pClock);
    TPremiumProtocolMessageHandler m_Handler;
    QSignalSpy m_Features { &m_Handler, &TPremiumProtocolMessageHandler::newPremiumFeatureList };
};

TEST_F(PremiumHandlerTest, PassesTheTriggeredFeaturesOnAndRefusesUnknownOnes)
{
    // Announces three features: 0, 39 (hex 27) and 40 (hex 28). The unknown last one refuses the
    // whole message, so the two valid ones before it are not passed on either.
    EXPECT_EQ(m_Rig.refusal("9e"
                            "03"
                            "00"
                            "27"
                            "28"),
        "EPremiumFeature 40 couldn't be converted");
    EXPECT_EQ(m_Features.count(), 0);

    m_Rig.deliver("9e"
                  "02"
                  "00"
                  "27");
    m_Rig.deliver("9e"
                  "00");
    ASSERT_EQ(m_Features.count(), 2);
    EXPECT_EQ(m_Features.at(0).at(0).value<std::vector<EPremiumFeature>>(),
        (std::vector<EPremiumFeature> { 0, 39 }));
    // A message with a count of zero still emits the signal, with an empty list.
    EXPECT_TRUE(m_Features.at(1).at(0).value<std::vector<EPremiumFeature>>().empty());
}

TEST_F(PremiumHandlerTest, TheBasicPlayerDataSetThePremiumTime)
{
    QSignalSpy changed(m_pStorage.get(), &TPremiumTimeStorage::premiumTimeChanged);
    // Premium until four days from now, vocation 3, no spells.
    m_Rig.deliver("9f"
                  "01" +
        uintHex(1700000000 + 4 * 86400, 4) +
        "03"
        "00"
        "0000"
        "00");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(m_pStorage->isPremium());
    // The end lies 345600 s after the clock's time, and 345600 / 86400 = 4.
    EXPECT_EQ(m_pStorage->getRemainingPremiumDays(), 4);

    // Having no storage is a permitted state: the call has to return without throwing or touching
    // one.
    TPremiumProtocolMessageHandler withoutStorage;
    withoutStorage.handlePlayerDataBasicMessage({});
}

TEST(PremiumMessageTest, ReminderCountsItsDaysAndAdvertisementsSkipIt)
{
    TPremiumMessageRenewPremium reminder(false);
    EXPECT_EQ(reminder.getImageUrl(), "image://premium-icons-20x20/14");
    // Only exactly 1 selects the singular key; 0 takes the plural like 2.
    for (const auto &[days, text] :
        std::vector<std::pair<int, QString>> { { 0, "premium_time_expires_plural" },
            { 1, "premium_time_expires" }, { 2, "premium_time_expires_plural" } }) {
        reminder.setRemainingPremiumDays(days);
        EXPECT_EQ(reminder.getMessage(), text) << days;
        // Reading by property name also covers the binding to the getter.
        EXPECT_EQ(reminder.property("message").toString(), text) << days;
    }

    TPremiumMessage::TPremiumMessageMap messages;
    TPremiumMessage::createPremiumMessageMap(messages, true);
    // Key 39 exists among only 39 entries because the reminder's number is skipped.
    EXPECT_EQ(messages.size(), 39u);
    EXPECT_EQ(messages.count(PremiumTimeReminderFeature), 0u);
    EXPECT_EQ(messages.at(39)->getMessage(), "premium_use_skill_wheel");
    EXPECT_EQ(messages.at(39)->getImageUrl(), "image://premium-icons-32x32/39");
}

} // namespace
