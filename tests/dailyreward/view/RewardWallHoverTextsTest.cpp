// The reward wall's explanations over a real storage: the values each puts
// into its text, the colours of locks and of the premium state, and the
// escaping of what the server named.
#include "RewardWallViewRig.h"

namespace {

using dravo::dailyreward::EDailyRewardStreakState;

// Adds one helper to the rig; storage, wall and translator come from there, so the expected
// strings below are the translator's patterns with the arguments filled in.
class RewardWallHoverTextsTest : public TRewardWallViewRig {
protected:
    // Each bonus text carries its length in angle brackets, so 7 becomes "bonus <7>" and unescaped
    // output would differ from the expected string. maxFree is the longest streak that still
    // brings a bonus without premium.
    void bonuses(std::initializer_list<std::uint16_t> lengths, std::uint16_t maxFree)
    {
        for (const std::uint16_t length : lengths)
            m_pStorage->addRestingAreaBonus(length, QStringLiteral("bonus <%1>").arg(length));
        m_pStorage->setMaxFreeBonusRewardStreakLength(maxFree);
        // Shown last, once the storage holds the bonuses and the free limit.
        m_Wall.showDialog();
    }
};

TEST_F(RewardWallHoverTextsTest, TheStreakLengthNamesTheFreeAndPremiumBonuses)
{
    // Nothing is stored yet, so 2, 3 and 7 are the values the text falls back on.
    EXPECT_EQ(m_Wall.rewardStreakLengthHoverText(), QStringLiteral("streak 2 3 7"));
    bonuses({ 2, 3, 5, 9 }, 3);
    // The last number follows the longest length added, 9, and the 5 in between does not appear.
    EXPECT_EQ(m_Wall.rewardStreakLengthHoverText(), QStringLiteral("streak 2 3 9"));
}

TEST_F(RewardWallHoverTextsTest, TheStreakStateCountsItsJokersAndTime)
{
    m_pStorage->setDailyRewardStreakState(EDailyRewardStreakState::Running);
    m_pStorage->setRewardStreakEndTime(Now + 45);
    // 45 seconds are under a full minute, which has its own wording instead of "0m".
    EXPECT_EQ(m_Wall.rewardStreakStateHoverText(),
        QStringLiteral("running time_less_than_one_minute<br>rewardwall_reward_streak_resting_bonuses"));
    // 61 seconds are cut down to whole minutes: 61 / 60 gives 1.
    m_pStorage->setRewardStreakEndTime(Now + 61);
    m_pStorage->setJokersNeededForCollecting(1);
    EXPECT_EQ(m_Wall.rewardStreakStateHoverText(),
        QStringLiteral("running 1m<br>uses 1 currency_view_daily_reward_joker_singular_tooltip<br>"
                       "rewardwall_reward_streak_resting_bonuses"));
    m_pStorage->setDailyRewardStreakState(EDailyRewardStreakState::Expired);
    // Above one the plural id is used, and the number is grouped, 1000 as "1,000". The expired
    // text names no time.
    m_pStorage->setJokersNeededForCollecting(1000);
    EXPECT_EQ(m_Wall.rewardStreakStateHoverText(),
        QStringLiteral("expired 1,000 currency_view_daily_reward_joker_tooltip<br>"
                       "rewardwall_reward_streak_resting_bonuses"));
}

// A bonus locked only by the streak length: red for the length, green for premium.
TEST_F(RewardWallHoverTextsTest, ABonusSaysWhatLocksItAndEscapesItsText)
{
    setPremium(true);
    m_pStorage->setRewardStreakLength(4);
    // With a streak of 4 the bonus at 2 is active and the one at 7 is locked. 7 also exceeds the
    // free limit of 3, so the premium part appears, met by the premium set above.
    bonuses({ 2, 7 }, 3);
    EXPECT_EQ(m_Wall.restingBonusHoverText(1),
        QStringLiteral("bonus &lt;7&gt; locked(#d33c3c)<br>premium(#44ad25) length(#d33c3c) 7<br><br>"
                       "rewardwall_resting_area_active_bonusbonus &lt;2&gt;"));
    // Two bonuses take the indexes 0 and 1; 2 and -1 lie just outside and give an empty text.
    EXPECT_TRUE(m_Wall.restingBonusHoverText(2).isEmpty());
    EXPECT_TRUE(m_Wall.restingBonusHoverText(-1).isEmpty());
}

TEST_F(RewardWallHoverTextsTest, ARewardDescribesItsObjectsEscaped)
{
    name(1, "<b>one</b>");
    name(2, "two");
    name(3, "three");
    // The calls between start and finish form one day's reward, here with a free and a premium
    // half.
    m_pStorage->startAddReward();
    m_pStorage->addPickItemsReward(false, 2, { object(1), object(2), object(3) });
    // The 4 brings the wildcard line, while the 0 after it adds no line. The counts pair with the
    // objects by position: 5 of object 2, 1 of object 3.
    m_pStorage->addFixedItemsReward(true, 4, 0, { object(2), object(3) }, { 5, 1 });
    m_pStorage->finishAddReward();
    m_Wall.showDialog();
    EXPECT_EQ(m_Wall.dailyRewardHoverText(0),
        QStringLiteral(
            "<#c0c0c0>pick 2 of &lt;b&gt;one&lt;/b&gt;, two, three</#c0c0c0>"
            "<#707070>&bull; rewardwall_daily_prey_wildcard<br>&bull; 5x two<br>&bull; 1x three<br>"
            "</#707070>"));
    // The free half comes first in either state; with premium it takes the grey the premium half
    // had before.
    setPremium(true);
    EXPECT_TRUE(m_Wall.dailyRewardHoverText(0).startsWith(QStringLiteral("<#707070>")));
    EXPECT_TRUE(m_Wall.dailyRewardHoverText(1).isEmpty());
}

TEST_F(RewardWallHoverTextsTest, TheStateOfARewardFollowsItsPlace)
{
    for (int i = 0; i < 3; ++i) {
        m_pStorage->startAddReward();
        m_pStorage->addPickItemsReward(false, 1, { object(1) });
        m_pStorage->addPickItemsReward(true, 1, { object(1) });
        m_pStorage->finishAddReward();
    }
    // Position 1 is next, so index 0 counts as collected and index 2 as waiting.
    m_pStorage->setNextDailyRewardPosition(1);
    m_pStorage->setDailyRewardUnlockTime(Now + 30);
    m_Wall.showDialog();
    EXPECT_EQ(m_Wall.dailyRewardStateHoverText(0), QStringLiteral("rewardwall_daily_reward_collected"));
    EXPECT_EQ(m_Wall.dailyRewardStateHoverText(2), QStringLiteral("rewardwall_daily_reward_waiting"));
    // 30 seconds give 0 whole minutes, and here the text does say "0m", unlike the streak state
    // with its 45 seconds.
    EXPECT_EQ(m_Wall.dailyRewardStateHoverText(1), QStringLiteral("unlocking 0m"));
}

} // namespace
