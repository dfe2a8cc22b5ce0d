/*
 * Pins how the player data reacts to its setters: what it stores, when it tells its listeners and
 * when it asks for a screenshot. Setters store at once but announce nothing themselves; the event
 * loop folds the changes of a turn into one playerDataChanged, so tests set values, pass the event
 * loop and then read the spies. Screenshot requests leave through publishGameAction after that
 * notification. The fixture's data object and its two spies serve both helpers and tests, and the
 * spy counts run on through a whole test.
 */
#include "config/ClientOptionsTestSupport.h"
#include "game/player/TPlayerData.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionValue.h"

#include <QSignalSpy>

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

using dravo::game::TPlayerData;
using dravo::game::TPlayerSkillValue;
using dravo::input::IGameAction;
using dravo::input::TGameActionTakeAutomaticScreenshot;

class PlayerDataTest : public ::testing::Test {
protected:
    std::shared_ptr<TPlayerData> m_pData = std::make_shared<TPlayerData>();
    // The spies take the raw pointer of m_pData, so it must stay declared before them.
    QSignalSpy m_Changed { m_pData.get(), &TPlayerData::playerDataChanged };
    QSignalSpy m_Published { m_pData.get(), &TPlayerData::publishGameAction };

    void setHitpoints(std::int32_t current, std::int32_t maximum)
    {
        // The maximum goes in first, so it is already known when the current value is stored. Both
        // writes share one turn and end in one notification.
        m_pData->setMaxHitpoints(maximum);
        m_pData->setCurrentHitpoints(current);
        ASSERT_TRUE(passEventLoop());
    }

    int screenshotsPublished() const
    {
        int count = 0;
        // The spy holds every published action, so each is narrowed by type, action type and
        // value; a failed cast gives null and is not counted.
        for (const auto &arguments : m_Published) {
            const auto pAction = arguments.at(0).value<std::shared_ptr<IGameAction>>();
            const auto pScreenshot = std::dynamic_pointer_cast<TGameActionTakeAutomaticScreenshot>(pAction);
            if (pScreenshot &&
                pScreenshot->getActionType() == dravo::input::EGameActionType::TakeAutomaticScreenshot &&
                pScreenshot->getValue() == 53)
                ++count;
        }
        return count;
    }
};

TEST_F(PlayerDataTest, StartsWithTheDefaultTacticsAndFactors)
{
    EXPECT_EQ(m_pData->getCombatMode(), 2);
    EXPECT_EQ(m_pData->getChaseMode(), 1);
    EXPECT_EQ(m_pData->getSecureMode(), 1);
    EXPECT_EQ(m_pData->getPvPMode(), 0);
    EXPECT_EQ(m_pData->getVocation(), 0);
    const auto &factors = m_pData->getExperienceGainFactors();
    EXPECT_EQ(factors.baseFactor, 1.0);
    EXPECT_EQ(factors.lowLevelBonus, 0.0);
    EXPECT_EQ(factors.storeBoostBonus, 0.0);
    EXPECT_EQ(factors.huntingFactor, 1.0);
    // Skill 16 exists before anything is set and reads as a default value instead of throwing.
    EXPECT_EQ(m_pData->getSkill(16), TPlayerSkillValue {});
}

TEST_F(PlayerDataTest, ChangesOfOneTurnEndInOneNotification)
{
    m_pData->setLevel(8);
    m_pData->setCurrentMana(30);
    m_pData->setMaxMana(35);
    m_pData->setStamina(2520);
    // Speed becomes 220 and base speed 110, which is why setSpeed(220) further down is no change.
    m_pData->setSpeedAndBaseSpeed(220, 110);
    EXPECT_EQ(m_Changed.count(), 0);
    ASSERT_TRUE(passEventLoop());
    EXPECT_EQ(m_Changed.count(), 1);

    // Storing what is there already announces nothing.
    m_pData->setLevel(8);
    m_pData->setSpeed(220);
    // Zeros, the neutral factors and an empty state list are what a new object holds, so none of
    // these counts as a change.
    m_pData->setSkill(4, 0, 0, 0, 0);
    m_pData->setExperienceGainFactors(1.0, 0.0, 0.0, 1.0);
    m_pData->setPlayerStates({});
    ASSERT_TRUE(passEventLoop());
    EXPECT_EQ(m_Changed.count(), 1);
}

TEST_F(PlayerDataTest, SpellsAndTheGuildBalanceFollowTheirOwnRules)
{
    m_pData->addKnownSpell(20);
    ASSERT_TRUE(passEventLoop());
    // The spell is already known, yet the call notifies again and the count reaches 2.
    m_pData->addKnownSpell(20);
    ASSERT_TRUE(passEventLoop());
    EXPECT_EQ(m_Changed.count(), 2);

    // The balance is silent, but setting even 0 makes it known: hasGuildBankGoldBalance tells a
    // stored zero from none.
    m_pData->setGuildBankGoldBalance(0);
    ASSERT_TRUE(passEventLoop());
    EXPECT_EQ(m_Changed.count(), 2);
    EXPECT_TRUE(m_pData->hasGuildBankGoldBalance());

    // Vocation and promotion come with notifying values of the same message.
    m_pData->setVocation(3);
    m_pData->setPromoted(true);
    ASSERT_TRUE(passEventLoop());
    EXPECT_EQ(m_Changed.count(), 2);
    EXPECT_EQ(m_pData->getVocation(), 3);
}

TEST_F(PlayerDataTest, ANotANumberAlwaysCountsAsAChange)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    m_pData->setSkill(4, nan, 0, 0, 0);
    ASSERT_TRUE(passEventLoop());
    // NaN compares unequal to itself, so the same value again still passes for a change and the
    // count reaches 2.
    m_pData->setSkill(4, nan, 0, 0, 0);
    ASSERT_TRUE(passEventLoop());
    EXPECT_EQ(m_Changed.count(), 2);
}

TEST_F(PlayerDataTest, OnlyTheTwelveSeededSkillsExist)
{
    for (const std::int32_t id : { 4, 10, 11, 12, 13, 14, 15, 16, 21, 22, 23, 24 })
        EXPECT_NO_THROW(m_pData->getSkill(id)) << id;
    // 5, 9, 17, 20 and 25 sit right beside valid ids. Writing throws as reading does, so a setter
    // cannot create a skill.
    for (const std::int32_t id : { 1, 5, 9, 17, 20, 25 }) {
        EXPECT_THROW(m_pData->getSkill(id), std::out_of_range) << id;
        EXPECT_THROW(m_pData->setSkill(id, 1, 1, 1, 1), std::out_of_range) << id;
    }
}

// One row feeds hit points, mana and mana shield alike, and all three getters must return its
// percent.
struct PercentCase {
    std::int32_t current;
    std::int32_t maximum;
    std::uint8_t percent;
};

class PlayerDataPercentTest : public ::testing::TestWithParam<PercentCase> { };

TEST_P(PlayerDataPercentTest, PercentagesStayWithinZeroToHundred)
{
    const PercentCase &row = GetParam();
    TPlayerData data;
    data.setMaxHitpoints(row.maximum);
    data.setCurrentHitpoints(row.current);
    data.setMaxMana(row.maximum);
    data.setCurrentMana(row.current);
    data.setMaxManaShield(row.maximum);
    data.setCurrentManaShield(row.current);
    EXPECT_EQ(data.getHitpointsPercent(), row.percent);
    EXPECT_EQ(data.getManaPercent(), row.percent);
    EXPECT_EQ(data.getManaShieldPercent(), row.percent);
}

// 199 of 200 is 99.5 percent and is cut to 99, not rounded. A maximum of 0 gives 0 even with a
// current value of 50, 150 of 100 stops at 100, and -5 is raised to 0. In the large row 50000000 *
// 100 is 5000000000, above the unsigned 32-bit limit of 4294967295.
INSTANTIATE_TEST_SUITE_P(Values, PlayerDataPercentTest,
    ::testing::Values(PercentCase { 0, 0, 0 }, PercentCase { 50, 0, 0 }, PercentCase { 3, 100, 3 },
        PercentCase { 199, 200, 99 }, PercentCase { 150, 100, 100 },
        // A product that would wrap in 32 bits still gives the right share.
        PercentCase { 50000000, 100000000, 50 }, PercentCase { -5, 100, 0 }));

TEST_F(PlayerDataTest, AFallBelowFourPercentAsksForOneScreenshotAfterTheNotification)
{
    setHitpoints(50, 100);
    EXPECT_EQ(screenshotsPublished(), 0);

    std::vector<int> notificationsBeforeEachAction;
    QObject::connect(m_pData.get(), &TPlayerData::publishGameAction, m_pData.get(),
        [&] { notificationsBeforeEachAction.push_back(m_Changed.count()); });
    m_pData->setCurrentHitpoints(3);
    ASSERT_TRUE(passEventLoop());
    EXPECT_EQ(screenshotsPublished(), 1);
    // The set-up turn gave notification 1 and the drop gave 2, so a 2 here shows that the action
    // follows its own notification.
    EXPECT_EQ(notificationsBeforeEachAction, std::vector<int> { 2 });

    // Another value alone keeps the old comparison and asks again ...
    m_pData->setLevel(2);
    // The comparison still starts from 50, so 3 of 100 counts as a fall once more although only
    // the level changed.
    ASSERT_TRUE(passEventLoop());
    EXPECT_EQ(screenshotsPublished(), 2);

    // ... while every hit-point update refreshes it.
    m_pData->setCurrentHitpoints(3);
    // Setting 3 again makes 3 the value to compare with, so the notification caused by this level
    // finds no fall.
    m_pData->setLevel(3);
    ASSERT_TRUE(passEventLoop());
    EXPECT_EQ(screenshotsPublished(), 2);
}

TEST_F(PlayerDataTest, DeathAndAnUnknownMaximumTakeNoScreenshot)
{
    setHitpoints(50, 100);
    // 0 of 100 is below four percent too, but zero hit points ask for nothing.
    setHitpoints(0, 100);
    EXPECT_EQ(screenshotsPublished(), 0);

    TPlayerData fresh;
    QSignalSpy published(&fresh, &TPlayerData::publishGameAction);
    // Only the current value is set; without a maximum there is no share to judge, so no action is
    // published.
    fresh.setCurrentHitpoints(2);
    ASSERT_TRUE(passEventLoop());
    EXPECT_EQ(published.count(), 0);
}

TEST_F(PlayerDataTest, StateAndBlessingTests)
{
    m_pData->setPlayerStates({ 1, 7 });
    EXPECT_TRUE(m_pData->isFighting());
    EXPECT_FALSE(m_pData->isPowerless());
    m_pData->setPlayerStates({ 28 });
    EXPECT_TRUE(m_pData->isPowerless());
    EXPECT_FALSE(m_pData->hasFirstBlessing());
    m_pData->setBlessings({ 1, 256 });
    EXPECT_TRUE(m_pData->hasFirstBlessing());
    m_pData->setBankGoldBalance(100);
    m_pData->setInventoryGoldBalance(23);
    // The total is bank plus inventory, 100 + 23.
    EXPECT_EQ(m_pData->getTotalGoldBalance(), 123);
}

} // namespace
