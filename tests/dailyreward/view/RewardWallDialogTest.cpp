// The reward wall and its pick-items dialog over a real storage: the
// countdowns, the lists, the collect flow with its confirmations and the
// actions it publishes, and the QML items of both dialogs.
#include "RewardWallViewRig.h"
#include "dailyreward/view/DailyRewardQmlRecords.h"
#include "dailyreward/view/TDailyRewardPickItemsDialogController.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"
#include "support/QuickItemSearch.h"

#include <QSignalSpy>

namespace {

using dravo::dailyreward::EDailyRewardStreakState;
using dravo::dailyreward::TDailyRewardItemWithCountList;
using dravo::dailyreward::TDailyRewardPickItemsDialogController;
using dravo::dailyreward::TQmlObjectToPick;
using dravo::dailyreward::TRewardWallDialogController;

// The tests fill the storage, press the dialog's buttons by calling its slots and read the
// published actions. Which side of a pair applies follows from the premium status, so setPremium
// decides between the pick and the fixed flow.
class RewardWallDialogTest : public TRewardWallViewRig {
protected:
    // One position: a pick of three of rope, torch or sword for free, a fixed reward of premium.
    void oneRewardAtThePosition(std::uint32_t unlockTime = Now)
    {
        // The last argument is the weight in hundredths: two ropes of 1250 show as 25.00.
        name(3003, "rope", 1250);
        name(2920, "torch", 500);
        name(3264, "sword", 3500);
        m_pStorage->startAddReward();
        m_pStorage->addPickItemsReward(false, 3, { object(3003), object(2920), object(3264) });
        m_pStorage->addFixedItemsReward(true, 0, 0, { object(3003) }, { 1 });
        m_pStorage->finishAddReward();
        // Positions count from 0, so this is the only pair there is.
        m_pStorage->setNextDailyRewardPosition(0);
        // An unlock time equal to Now already counts as unlocked; a test that wants a lock passes
        // a later one.
        m_pStorage->setDailyRewardUnlockTime(unlockTime);
    }
    void open()
    {
        m_Wall.handleGameAction(std::make_shared<dravo::input::gameactions::TGameActionSimple>(
            dravo::input::EGameActionType::RewardWallOpened));
    }
    // Gives an empty list when the action is not a pick collection or holds another type. The
    // pointer form of any_cast returns null there instead of throwing.
    TDailyRewardItemWithCountList pickedIn(std::size_t action) const
    {
        const auto *pCollect = dynamic_cast<const dravo::input::TGameActionCollectPickItemsDailyReward *>(
            m_Actions.at(action).get());
        const auto *pItems =
            pCollect ? std::any_cast<TDailyRewardItemWithCountList>(&pCollect->getValue()) : nullptr;
        return pItems ? *pItems : TDailyRewardItemWithCountList {};
    }
    // The cast is unchecked, so the row has to exist: the pick dialog must have been opened
    // before.
    TQmlObjectToPick *offered(int row)
    {
        return static_cast<TQmlObjectToPick *>(m_Wall.pickItemsDialog().objectToPickModel().at(row));
    }
};

// The seconds are relative to Now and may be negative. The name becomes part of the test's name,
// so it has to be unique and free of spaces.
struct CountdownRow {
    const char *name;
    EDailyRewardStreakState state;
    std::int64_t secondsLeft;
    const char *text;
    double progress;
};

class RewardWallCountdownTest : public RewardWallDialogTest,
                                public testing::WithParamInterface<CountdownRow> { };

TEST_P(RewardWallCountdownTest, TheStreakShowsItsTimeLeft)
{
    m_pStorage->setDailyRewardStreakState(GetParam().state);
    // The sum is formed in 64 bits because secondsLeft is signed; -20 gives a moment just before
    // Now, and only the result is narrowed.
    m_pStorage->setRewardStreakEndTime(static_cast<std::uint32_t>(Now + GetParam().secondsLeft));
    EXPECT_EQ(m_Wall.rewardStreakTimeLeft(), QString::fromUtf8(GetParam().text));
    EXPECT_DOUBLE_EQ(m_Wall.rewardStreakTimeLeftProgress(), GetParam().progress);
}

// A day of 86400 seconds is the full bar. 3725 seconds are 1 h 2 min 5 s and show as 01:02, the
// seconds dropped. An end in the past stops at 0.0 instead of going negative, and a state other
// than Running ignores the end time. The bytes c2 9c are U+009C in UTF-8, by which Qt Quick
// separates a long text from its shorter variant.
INSTANTIATE_TEST_SUITE_P(Streak, RewardWallCountdownTest,
    testing::Values(CountdownRow { "HalfAMinute", EDailyRewardStreakState::Running, 30,
                        "time_less_than_one_minute\xc2\x9ctime_less_than_one_minute_short", 30 / 86400.0 },
        CountdownRow {
            "AnHourAndTwoMinutes", EDailyRewardStreakState::Running, 3725, "01:02", 3725 / 86400.0 },
        CountdownRow { "Past", EDailyRewardStreakState::Running, -20,
            "time_less_than_one_minute\xc2\x9ctime_less_than_one_minute_short", 0.0 },
        CountdownRow { "Expired", EDailyRewardStreakState::Expired, 50, "expired", 0.0 },
        CountdownRow { "Frozen", EDailyRewardStreakState::Frozen, 50, "", 1.0 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(RewardWallDialogTest, TheUnlockCountdownAndTheDefaultsWithoutASession)
{
    // Two days show as 48:00, since the hours run on past 24, while the progress is capped at 1.0.
    m_pStorage->setDailyRewardUnlockTime(Now + 2 * 86400);
    EXPECT_EQ(m_Wall.dailyRewardTimeToUnlock(), QStringLiteral("48:00"));
    EXPECT_DOUBLE_EQ(m_Wall.dailyRewardTimeToUnlockProgress(), 1.0);
    EXPECT_TRUE(m_Wall.isDailyRewardLocked());
    // With no session the getters fall back to fixed values. The state reads Expired, yet the time
    // left is empty and not the text of that state.
    m_Wall.connectToGameSession(nullptr);
    EXPECT_EQ(m_Wall.dailyRewardStreakState(), int(EDailyRewardStreakState::Expired));
    EXPECT_EQ(m_Wall.maxDailyRewardJokerAmount(), 3u);
    EXPECT_TRUE(m_Wall.rewardStreakTimeLeft().isEmpty());
    EXPECT_DOUBLE_EQ(m_Wall.rewardStreakTimeLeftProgress(), 1.0);
}

// Opening builds the lists from the storage and shows the dialog with its
// one-second timer; the closing is announced once.
TEST_F(RewardWallDialogTest, TheWallOpensOnTheServersWordAndClosesOnce)
{
    oneRewardAtThePosition();
    // Length 4 is above the free limit of 3, so the bonus needs premium; the streak of 5 reaches
    // it, so the length does not lock it.
    m_pStorage->addRestingAreaBonus(4, "faster regeneration");
    m_pStorage->setMaxFreeBonusRewardStreakLength(3);
    m_pStorage->setRewardStreakLength(5);
    QSignalSpy time(&m_Wall, &TRewardWallDialogController::timeChanged);
    QSignalSpy closed(&m_Wall, &TRewardWallDialogController::dialogClosed);
    open();
    ASSERT_NE(m_Wall.dialogItem(), nullptr);
    ASSERT_EQ(m_Wall.dailyRewards().size(), 1);
    EXPECT_TRUE(m_Wall.dailyRewards()[0]->property("isPickItemsReward").toBool());
    ASSERT_EQ(m_Wall.restingAreaBonuses().size(), 1);
    const QObject *pBonus = m_Wall.restingAreaBonuses()[0];
    EXPECT_TRUE(pBonus->property("needsPremium").toBool());
    EXPECT_TRUE(pBonus->property("isLockedByPremium").toBool());
    EXPECT_FALSE(pBonus->property("isLockedByRewardStreakLength").toBool());
    // The premium side of the pair once the character has premium.
    setPremium(true);
    EXPECT_TRUE(m_Wall.dailyRewards()[0]->property("isFixedItemsReward").toBool());
    EXPECT_FALSE(m_Wall.restingAreaBonuses()[0]->property("isLockedByPremium").toBool());
    // Three seconds leave room for the one-second timer on a slow machine.
    EXPECT_TRUE(time.wait(3000));
    m_Wall.handleGameAction(std::make_shared<dravo::input::gameactions::TGameActionSimple>(
        dravo::input::EGameActionType::RewardWallClosed));
    // The wall is already closed by the action. Neither the button nor the new session may
    // announce it again.
    m_Wall.closeButtonClicked();
    m_Wall.connectToGameSession(m_pSession);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(m_Wall.dailyRewards().isEmpty());
}

// Premium selects the fixed side, and the shrine costs no instant reward access, so neither a pick
// dialog nor a confirmation comes in between.
TEST_F(RewardWallDialogTest, AtAShrineAFixedRewardIsCollectedAtOnce)
{
    oneRewardAtThePosition();
    setPremium(true);
    m_pStorage->setUsingRewardShrine(true);
    m_Wall.collectRewardButtonClicked();
    EXPECT_EQ(actionTypes(),
        (dravo::input::TGameActionTypes { dravo::input::EGameActionType::CollectFixedDailyRewardItems }));
}

TEST_F(RewardWallDialogTest, ALockedOrNotCollectableRewardPublishesNothing)
{
    // Ten seconds short of the unlock time, so the first click does nothing.
    oneRewardAtThePosition(Now + 10);
    setPremium(true);
    m_Wall.collectRewardButtonClicked();
    m_pStorage->setDailyRewardUnlockTime(Now);
    // Now unlocked, the reward is held back by a restriction kind other than 0.
    m_pStorage->setCollectionRestriction(2, "not today");
    m_Wall.collectRewardButtonClicked();
    EXPECT_TRUE(m_Actions.empty());
    // Position 1 is past the end of a wall with one pair; the click must cope with there being no
    // reward.
    m_pStorage->setNextDailyRewardPosition(1);
    m_Wall.collectRewardButtonClicked();
    EXPECT_TRUE(m_Actions.empty());
}

// Without an instant reward access away from a shrine the one button cancels.
TEST_F(RewardWallDialogTest, WithoutInstantRewardAccessTheOnlyButtonCancels)
{
    // Neither premium, shrine nor access: the click leads to the pick dialog, and the missing
    // access matters only after OK.
    oneRewardAtThePosition();
    m_Wall.collectRewardButtonClicked();
    TDailyRewardPickItemsDialogController &pick = m_Wall.pickItemsDialog();
    ASSERT_EQ(pick.objectToPickModel().size(), 3);
    offered(0)->setAmount(3);
    pick.okButtonClicked();
    EXPECT_TRUE(m_Actions.empty());
    // The warning's single button reports a discard, which empties the choice.
    m_Wall.onCancelCollectReward();
    // Confirming after the discard shows that the choice is gone: with no picked list left, the
    // fixed collection is published.
    m_Wall.onConfirmedCollectReward();
    EXPECT_EQ(actionTypes(),
        (dravo::input::TGameActionTypes { dravo::input::EGameActionType::CollectFixedDailyRewardItems }));
}

TEST_F(RewardWallDialogTest, APickConfirmedWithOkPublishesExactlyThePickedEntries)
{
    oneRewardAtThePosition();
    m_pStorage->setInstantRewardAccessAmount(2);
    // Well above the 9500 picked below, so the weight does not get in the way.
    m_pPlayerData->setCapacity(100000);
    m_Wall.collectRewardButtonClicked();
    TDailyRewardPickItemsDialogController &pick = m_Wall.pickItemsDialog();
    ASSERT_NE(pick.dialogItem(), nullptr);
    EXPECT_EQ(pick.totalPickCount(), 3u);
    // Two ropes and two swords are 4 picks where 3 are allowed. The remainder stops at 0 and does
    // not wrap below it. The weight is 2 x 1250 + 2 x 3500 = 9500, shown as 95.00.
    offered(0)->setAmount(2);
    offered(2)->setAmount(2);
    EXPECT_EQ(pick.currentPickCount(), 4u);
    EXPECT_EQ(pick.pickCountLeft(), 0u);
    EXPECT_EQ(offered(0)->totalWeight(), QStringLiteral("25.00"));
    EXPECT_EQ(pick.currentTotalWeight(), QStringLiteral("95.00"));
    EXPECT_FALSE(pick.isTooHeavy());
    pick.okButtonClicked();
    // OK hands the choice to the wall and empties the dialog's model, so the rows from offered()
    // must not be used from here on.
    EXPECT_EQ(pick.objectToPickModel().size(), 0);
    EXPECT_TRUE(m_Actions.empty()) << "the use of an instant reward access is confirmed first";
    m_Wall.onConfirmedCollectReward();
    ASSERT_EQ(actionTypes(),
        (dravo::input::TGameActionTypes { dravo::input::EGameActionType::CollectPickedDailyRewardItems }));
    const TDailyRewardItemWithCountList picked = pickedIn(0);
    // The torch was left at amount 0 and is not in the list; the other two keep the order of the
    // offer.
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(picked[0].object.m_TypeID, 3003);
    EXPECT_EQ(picked[0].count, 2);
    EXPECT_EQ(picked[1].object.m_TypeID, 3264);
    // The list went with the action: a second confirmation collects the fixed way.
    m_Wall.onConfirmedCollectReward();
    EXPECT_EQ(actionTypes(),
        (dravo::input::TGameActionTypes { dravo::input::EGameActionType::CollectPickedDailyRewardItems,
            dravo::input::EGameActionType::CollectFixedDailyRewardItems }));
}

TEST_F(RewardWallDialogTest, ThePickCountsAndWeighsWithoutWrapping)
{
    oneRewardAtThePosition();
    m_pPlayerData->setCapacity(1000);
    TDailyRewardPickItemsDialogController &pick = m_Wall.pickItemsDialog();
    pick.showDialog();
    ASSERT_EQ(pick.objectToPickModel().size(), 3);
    QSignalSpy selection(&pick, &TDailyRewardPickItemsDialogController::selectionChanged);
    // The second call sets the same amount and must not signal.
    offered(1)->setAmount(2);
    offered(1)->setAmount(2);
    EXPECT_EQ(selection.count(), 1);
    // Two torches of 500 weigh exactly the capacity of 1000, which is still not too heavy.
    EXPECT_EQ(pick.currentTotalWeight(), QStringLiteral("10.00"));
    EXPECT_FALSE(pick.isTooHeavy());
    // Each amount fits a byte but their sum of 400 does not, so the count has to be added up in a
    // wider type.
    offered(1)->setAmount(200);
    offered(0)->setAmount(200);
    EXPECT_EQ(pick.currentPickCount(), 400u);
    EXPECT_TRUE(pick.isTooHeavy());
    // An amount past a byte stops at its top.
    offered(2)->setAmount(300);
    // Held at 255; cut to a byte, 300 would have become 44.
    EXPECT_EQ(offered(2)->amount(), 255u);
    EXPECT_EQ(pick.capacity(), QStringLiteral("10.00"));
    // Closing also forgets the reward: the pick count goes from 3 back to 0.
    pick.closeButtonClicked();
    EXPECT_EQ(pick.totalPickCount(), 0u);
}

// A date and time with its zone stays clear of the streak column beside it.
TEST_F(RewardWallDialogTest, TheHistoryShowsEachTimeWhole)
{
    m_pStorage->setDailyRewardHistory({ { Now, 0, QStringLiteral("Collected: 2x rope, 1x torch"), 2 } });
    open();
    ASSERT_NE(m_Wall.dialogItem(), nullptr);
    // The history is a page of the same dialog, so it is switched on before its row is looked up
    // by object name; the 0 at the end is the row.
    m_Wall.dialogItem()->setProperty("showingHistory", true);
    QQuickItem *pTime =
        dravo::test::findQuickItem(m_Wall.dialogItem(), QStringLiteral("rewardWallHistoryTime_0"));
    ASSERT_NE(pTime, nullptr);
    // The implicit width is what the text needs, the width what the column gives it.
    EXPECT_LE(pTime->implicitWidth(), pTime->width());
}

TEST_F(RewardWallDialogTest, AFixedRewardOpensNoPickDialog)
{
    oneRewardAtThePosition();
    // Premium turns the reward at the position into the fixed side, for which showDialog creates
    // no item and sets no pick count.
    setPremium(true);
    m_Wall.pickItemsDialog().showDialog();
    EXPECT_EQ(m_Wall.pickItemsDialog().dialogItem(), nullptr);
    EXPECT_EQ(m_Wall.pickItemsDialog().totalPickCount(), 0u);
}

TEST_F(RewardWallDialogTest, TheStoreButtonsOpenTheirPages)
{
    m_Wall.getPremiumClicked();
    m_Wall.getMoreInstantRewardAccessClicked();
    m_Wall.historyButtonClicked();
    ASSERT_EQ(actionTypes(),
        (dravo::input::TGameActionTypes { dravo::input::EGameActionType::OpenStore,
            dravo::input::EGameActionType::OpenStore,
            dravo::input::EGameActionType::RequestDailyRewardHistory }));
    // Both store actions have the same type, so only their values tell the premium page from the
    // one for instant reward access.
    const auto *pPremium = dynamic_cast<const dravo::input::TGameActionOpenStore *>(m_Actions[0].get());
    const auto *pAccess = dynamic_cast<const dravo::input::TGameActionOpenStore *>(m_Actions[1].get());
    ASSERT_TRUE(pPremium && pAccess);
    EXPECT_EQ(pPremium->getValue().openAction, 1);
    EXPECT_EQ(pPremium->getValue().categoryType, 0);
    EXPECT_EQ(pAccess->getValue().openAction, 3);
    EXPECT_EQ(pAccess->getValue().offerType, 2);
}

} // namespace
