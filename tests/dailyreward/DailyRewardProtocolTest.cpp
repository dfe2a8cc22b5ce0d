// The daily reward messages read by the real translator and handed out by
// the real queue; the requests of the game-action handler written by the
// real client writer, as the session connects them.
#include "ProtocolRig.h"
#include "container/storage/TObjectAppearanceInstanceInfoStorage.h"
#include "dailyreward/handlers/TDailyRewardGameActionHandler.h"
#include "dailyreward/handlers/TDailyRewardProtocolMessageHandler.h"
#include "dailyreward/storage/TDailyRewardStorage.h"
#include "game/player/TPlayerData.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"
#include "proto/RewardMessages.pb.h"
#include "shared/valuetypes/CheckedEnum.h"
#include "support/Eventually.h"
#include "support/GeneratedAppearances.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::dailyreward::EDailyRewardStreakState;
using dravo::dailyreward::TDailyRewardFixedItems;
using dravo::dailyreward::TDailyRewardGameActionHandler;
using dravo::dailyreward::TDailyRewardItemWithCountList;
using dravo::dailyreward::TDailyRewardPickItems;
using dravo::dailyreward::TDailyRewardProtocolMessageHandler;
using dravo::dailyreward::TDailyRewardStorage;
using Queue = dravo::protocol::TProtocolMessageQueue;
namespace generated = dravo::assetgenerator::generatedappearances;

// Bytes given to the rig leave the queue as message signals, the message handler turns them into
// storage changes and published actions, and requests go back through the same queue into its sent
// payloads. Both directions meet in one storage, so a shrine flag set there also decides what a
// request sends.
class DailyRewardProtocolTest : public testing::Test {
protected:
    DailyRewardProtocolTest()
    {
        using H = TDailyRewardProtocolMessageHandler;
        QObject::connect(
            &m_Rig.queue, &Queue::receivedOpenRewardWallMessage, &m_Handler, &H::handleOpenRewardWallMessage);
        QObject::connect(&m_Rig.queue, &Queue::receivedCloseRewardWallMessage, &m_Handler,
            &H::handleCloseRewardWallMessage);
        QObject::connect(&m_Rig.queue, &Queue::receivedResourceBalanceMessage, &m_Handler,
            &H::handleResourceBalanceMessage);
        QObject::connect(&m_Rig.queue, &Queue::receivedDailyRewardBasicMessage, &m_Handler,
            &H::handleDailyRewardBasicMessage);
        QObject::connect(&m_Rig.queue, &Queue::receivedDailyRewardHistoryMessage, &m_Handler,
            &H::handleDailyRewardHistoryMessage);
        QObject::connect(&m_Rig.queue, &Queue::receivedDailyRewardCollectionStateMessage, &m_Handler,
            &H::handleDailyRewardCollectionStateMessage);
        QObject::connect(&m_Rig.queue, &Queue::receivedShowMessageDialogMessage, &m_Handler,
            &H::handleShowMessageDialogMessage);
        // The requests return to the queue the messages came from, so a test can compare the
        // written bytes instead of the signals.
        QObject::connect(&m_Handler, &H::sendOpenRewardWall, &m_Rig.queue, &Queue::sendOpenRewardWall);
        QObject::connect(
            &m_Handler, &H::sendDailyRewardHistory, &m_Rig.queue, &Queue::sendDailyRewardHistory);
        QObject::connect(
            &m_Handler, &H::sendCollectDailyReward, &m_Rig.queue, &Queue::sendCollectDailyReward);
        // Both publishers append to one list, which keeps the order across them. Only the type is
        // kept, so an action's value cannot be checked through it.
        QObject::connect(&m_Handler, &H::publishGameAction,
            [this](const auto &pAction) { m_Actions.push_back(pAction->getActionType()); });
        QObject::connect(&m_GameActions, &TDailyRewardGameActionHandler::publishGameAction,
            [this](const auto &pAction) { m_Actions.push_back(pAction->getActionType()); });
    }

    // Opcode 226: shrine, unlock time, next position, restriction, streak state with its values, length.
    static std::string openWall(int restriction, int state, int jokers = 0, std::uint32_t end = 0)
    {
        // Numbers are laid out low byte first, so the two-byte streak length 9 ends the message as
        // 0900.
        std::string hex = "e2"
                          "01" +
            uintHex(1700000000, 4) + "02" + uintHex(restriction, 1);
        // The text is on the wire only with a restriction. With 0 the state byte follows at once,
        // and a text written there would be read as the state.
        if (restriction != 0)
            hex += textHex("careful");
        hex += uintHex(state, 1);
        // Only state 2 carries an end time, and it stands before the jokers. The other states
        // ignore the argument, so openWall(0, 3, 4, 1700003600) ends in 03 0900 with neither
        // value.
        if (state == 2)
            hex += uintHex(end, 4);
        if (state == 1 || state == 2)
            hex += uintHex(jokers, 2);
        return hex + uintHex(9, 2);
    }
    // A pick reward of one rope and a fixed one of gold, a vial and prey wildcards.
    static std::string pickReward(int pickCount)
    {
        // Kind 1, the number of picks allowed, then one object with its id, name and four-byte
        // weight.
        return "01" + uintHex(pickCount, 1) + "01" + uintHex(generated::Rope, 2) + textHex("rope") +
            uintHex(1250, 4);
    }
    static std::string fixedReward()
    {
        // Kind 2 with four entries, each led by its own kind byte: gold with count 0x19 = 25, a
        // vial with count 1, two prey wildcards, and a boost of e803, which is 0x03e8 = 1000. The
        // entry count has to match what follows, or the rest of the message is read out of step.
        return "02"
               "04"
               "01" +
            uintHex(generated::GoldCoin, 2) + textHex("gold") + "19" + "01" + uintHex(generated::Vial, 2) +
            textHex("vial") + "01" +
            "02"
            "02" +
            "03"
            "e803";
    }

    // Declared first and so destroyed last: the queue outlives the handlers connected to it.
    TProtocolRig m_Rig;
    // Before the storages, which hold the instances it makes: it ends after
    // them, as the tracker the instances report their end to must.
    std::shared_ptr<dravo::appearances::TAppearanceInstanceFactory> m_pFactory =
        makeGeneratedAppearanceFactory();
    // Shared with both handlers, so a test reads the very object the messages fill and can set up
    // what the requests depend on.
    std::shared_ptr<TDailyRewardStorage> m_pStorage = std::make_shared<TDailyRewardStorage>();
    std::shared_ptr<dravo::container::TObjectAppearanceInstanceInfoStorage> m_pInfos =
        std::make_shared<dravo::container::TObjectAppearanceInstanceInfoStorage>();
    std::shared_ptr<dravo::game::TPlayerData> m_pPlayerData = std::make_shared<dravo::game::TPlayerData>();
    // Built from the three pointers above it. Members are initialised in declaration order, so it
    // has to stay below them.
    TDailyRewardProtocolMessageHandler m_Handler { m_pStorage, m_pFactory, m_pInfos };
    // Not owned: the handler lives as long as the test.
    TDailyRewardGameActionHandler m_GameActions { std::shared_ptr<TDailyRewardProtocolMessageHandler>(
                                                      &m_Handler,
                                                      [](TDailyRewardProtocolMessageHandler *) {}),
        m_pPlayerData, m_pStorage };
    dravo::input::TGameActionTypes m_Actions {};
};

// One message with two pairs, three bonuses and the free limit, followed into the reward storage
// and into the store of names and weights.
TEST_F(DailyRewardProtocolTest, TheWallsRewardsArriveAsPairsWithoutTheirLiquids)
{
    // The second pair has its kinds the other way round, as either side may be of either kind. The
    // bonuses come as 0x1e, 0x07 and 0x0e, that is 30, 7 and 14, and the last 0e is the longest
    // streak whose bonuses are free.
    m_Rig.deliver("e4"
                  "02" +
        pickReward(2) + fixedReward() + fixedReward() + pickReward(1) + "03" + textHex("c") + "1e" +
        textHex("a") + "07" + textHex("b") + "0e" + "0e");
    EXPECT_EVENTUALLY_EQ(m_pStorage->getDailyRewards().size(), std::size_t(2));
    // The local list keeps the rewards alive while the raw pointers taken from it below are in
    // use.
    const auto pairs = m_pStorage->getDailyRewards();
    const auto *pPick = dynamic_cast<const TDailyRewardPickItems *>(pairs[0].first.get());
    ASSERT_NE(pPick, nullptr);
    EXPECT_EQ(pPick->pickCount, 2);
    EXPECT_EQ(pPick->objects.at(0).m_TypeID, generated::Rope);
    // The weight is not part of the reward: it goes to the info storage under the object's id.
    EXPECT_EQ(m_pInfos->getObjectWeight({ std::uint16_t(generated::Rope), 0 }), 1250);
    const auto *pFixed = dynamic_cast<const TDailyRewardFixedItems *>(pairs[0].second.get());
    ASSERT_NE(pFixed, nullptr);
    // The vial, a liquid container, is dropped with its count.
    ASSERT_EQ(pFixed->items.size(), 1u);
    EXPECT_EQ(pFixed->items[0].object.m_TypeID, generated::GoldCoin);
    // The amount on the wire lands in the entry's count, here 25, while the count inside the
    // object key stays 1.
    EXPECT_EQ(pFixed->items[0].object.m_Count, 1);
    EXPECT_EQ(pFixed->items[0].count, 25);
    EXPECT_EQ(pFixed->preyWildcards, 2u);
    EXPECT_EQ(pFixed->xpBoost, 1000);
    EXPECT_EQ(m_pInfos->getObjectName(pFixed->items[0].object), QStringLiteral("gold"));
    EXPECT_EQ(m_pStorage->getMaxFreeBonusRewardStreakLength(), 14);
    // Sent as 30, 7, 14 and read back in ascending order.
    std::vector<int> lengths;
    for (const auto &bonus : m_pStorage->getRestingAreaBonuses())
        lengths.push_back(bonus.neededRewardStreakLength);
    EXPECT_EQ(lengths, (std::vector<int> { 7, 14, 30 }));
}

// A set that cannot be stored is found before anything is cleared.
TEST_F(DailyRewardProtocolTest, ABadSetLeavesTheOldWallWhole)
{
    // The old wall: one pair, one bonus at length 7 and a free limit of 3. Each of the three is
    // checked again after the refused message.
    m_Rig.deliver("e4"
                  "01" +
        pickReward(1) + fixedReward() + "01" + textHex("a") + "07" + "03");
    EXPECT_EVENTUALLY_EQ(m_pStorage->getDailyRewards().size(), std::size_t(1));
    // Passed straight to the handler, so that its exception reaches the test instead of passing
    // through the queue.
    dravo::protobuf::protocol::GameserverMessageDailyRewardBasic message;
    // The complete set comes first on purpose: a handler that stored each set as it read it would
    // have changed the wall before it met the bad one.
    auto *pGood = message.add_reward_sets();
    pGood->mutable_first_reward()->set_reward_kind(2);
    pGood->mutable_second_reward()->set_reward_kind(2);
    // Only the first side gets a kind. The unset second side makes the set unusable and the whole
    // message is refused.
    message.add_reward_sets()->mutable_first_reward()->set_reward_kind(2);
    message.add_resting_area_bonuses()->set_needed_streak_length(99);
    EXPECT_THROW(m_Handler.handleDailyRewardBasicMessage(message), std::runtime_error);
    EXPECT_EQ(m_pStorage->getDailyRewards().size(), 1u);
    EXPECT_EQ(m_pStorage->getRestingAreaBonuses().size(), 1u);
    EXPECT_EQ(m_pStorage->getMaxFreeBonusRewardStreakLength(), 3);
}

// The wire state and what the storage must hold afterwards. The jokers and the end are
// expectations, not input, since each message is built with 4 and 1700003600.
struct StreakRow {
    int wire;
    EDailyRewardStreakState state;
    int jokers;
    std::uint32_t end;
};

// The order of the rows matters. Running comes first and leaves 4 jokers and an end time behind,
// so the later rows show that a state without these values sets them back to 0.
TEST_F(DailyRewardProtocolTest, TheStreakStateBringsItsOwnJokersAndEnd)
{
    for (const StreakRow &row : { StreakRow { 2, EDailyRewardStreakState::Running, 4, 1700003600 },
             StreakRow { 1, EDailyRewardStreakState::Expired, 4, 0 },
             StreakRow { 3, EDailyRewardStreakState::Frozen, 0, 0 },
             StreakRow { 0, EDailyRewardStreakState::AlreadyCollected, 0, 0 },
             StreakRow { 4, EDailyRewardStreakState::NeverCollected, 0, 0 } }) {
        // Without this the wait below would be satisfied by the action of the previous row, and
        // the storage could be read before the new message arrived.
        m_Actions.clear();
        m_Rig.deliver(openWall(0, row.wire, 4, 1700003600));
        // The opening action serves as the sign that the message was handled, so it has to be
        // published after the storage is filled.
        EXPECT_EVENTUALLY(!m_Actions.empty());
        EXPECT_EQ(
            m_Actions, (dravo::input::TGameActionTypes { dravo::input::EGameActionType::RewardWallOpened }))
            << row.wire;
        EXPECT_EQ(m_pStorage->getDailyRewardStreakState(), row.state) << row.wire;
        EXPECT_EQ(m_pStorage->getJokersNeededForCollecting(), row.jokers) << row.wire;
        EXPECT_EQ(m_pStorage->getRewardStreakEndTime(), row.end) << row.wire;
    }
    EXPECT_EQ(m_pStorage->getNextDailyRewardPosition(), 2);
    EXPECT_TRUE(m_pStorage->isUsingRewardShrine());
    EXPECT_EQ(m_pStorage->getRewardStreakLength(), 9);
}

// The state is stored before the jokers: its listeners still see the old count.
TEST_F(DailyRewardProtocolTest, AnUnknownRestrictionStopsAfterThePlaceOfTheReward)
{
    // No real count is -1, so a signal that never came can be told from one that saw 0 jokers.
    int jokersSeen = -1;
    // The lambda holds a reference to the local, which therefore has to stay in scope while the
    // storage can still signal.
    QObject::connect(m_pStorage.get(), &TDailyRewardStorage::dailyRewardStreakStateChanged,
        [this, &jokersSeen] { jokersSeen = m_pStorage->getJokersNeededForCollecting(); });
    m_Rig.deliver(openWall(1, 2, 4, 1700003600));
    EXPECT_EVENTUALLY_EQ(m_pStorage->getJokersNeededForCollecting(), 4);
    // The state's signal runs before the 4 is stored, so its listener reads the 0 the storage
    // began with.
    EXPECT_EQ(jokersSeen, 0);
    EXPECT_EQ(m_pStorage->getCollectionRestrictionText(), QStringLiteral("careful"));

    // Notice kind 3 is not known to the handler. State 0 would replace Running if the handler got
    // that far.
    dravo::protobuf::protocol::GameserverMessageOpenRewardWall message;
    message.set_next_reward_position(5);
    message.set_notice_kind(3);
    message.set_streak_state(0);
    EXPECT_THROW(m_Handler.handleOpenRewardWallMessage(message), dravo::shared::TUnhandledEnumValue);
    // The position is stored before the restriction is examined, so 5 stays although the message
    // is refused. State and restriction keep the values of the first message; unlike the reward
    // sets, this message is not checked as a whole beforehand.
    EXPECT_EQ(m_pStorage->getNextDailyRewardPosition(), 5);
    EXPECT_EQ(m_pStorage->getDailyRewardStreakState(), EDailyRewardStreakState::Running);
    EXPECT_EQ(m_pStorage->getCollectionRestrictionKind(), 1);
}

TEST_F(DailyRewardProtocolTest, BalancesHistoryStateAndMessagesOfTheFeature)
{
    // Resource 0x15 is the joker amount. 70000 does not fit the 16 bits it is kept in and reads
    // back as 70000 - 65536 = 4464.
    m_Rig.deliver("ee"
                  "15" +
        uintHex(70000, 8));
    m_Rig.deliver("ee"
                  "14" +
        uintHex(3, 8));
    // Resource 0x16 is none of this feature's: the 9 must not show up in either amount below.
    m_Rig.deliver("ee"
                  "16" +
        uintHex(9, 8));
    // Sent twice: the storage has nothing new the second time, yet the ready action is published
    // for each message.
    m_Rig.deliver("de"
                  "01");
    m_Rig.deliver("de"
                  "01");
    m_Rig.deliver("ed"
                  "28" +
        textHex("no shrine"));
    // Dialog kind 0x28 publishes the feature's message action; 0x29 belongs elsewhere and adds
    // nothing to the list.
    m_Rig.deliver("ed"
                  "29" +
        textHex("other"));
    m_Rig.deliver("e3");
    m_Rig.deliver("e5"
                  "01" +
        uintHex(1600000000, 4) + "01" + textHex("fixed") + "0500");
    // The history was delivered last, so its arrival shows that the messages before it have been
    // handled too.
    EXPECT_EVENTUALLY_EQ(m_pStorage->getDailyRewardHistory().size(), std::size_t(1));
    EXPECT_EQ(m_pStorage->getDailyRewardJokerAmount(), 4464);
    EXPECT_EQ(m_pStorage->getInstantRewardAccessAmount(), 3);
    EXPECT_TRUE(m_pStorage->isDailyRewardReadyToPickUp());
    EXPECT_EQ(m_Actions,
        (dravo::input::TGameActionTypes { dravo::input::EGameActionType::DailyRewardReady,
            dravo::input::EGameActionType::DailyRewardReady,
            dravo::input::EGameActionType::ShowDailyRewardMessage,
            dravo::input::EGameActionType::RewardWallClosed }));
    EXPECT_EQ(m_pStorage->getDailyRewardHistory()[0].kind, 1);
    EXPECT_EQ(m_pStorage->getDailyRewardHistory()[0].newRewardStreakLength, 5);
    // An entry of an unknown kind refuses the whole history.
    dravo::protobuf::protocol::GameserverMessageDailyRewardHistory history;
    // A valid entry stands before the unknown one, which shows that it is not stored on its own
    // when the second one throws.
    history.add_entries()->set_description("new");
    history.add_entries()->set_entry_kind(3);
    EXPECT_THROW(m_Handler.handleDailyRewardHistoryMessage(history), dravo::shared::TUnhandledEnumValue);
    EXPECT_EQ(m_pStorage->getDailyRewardHistory()[0].description, QStringLiteral("fixed"));
}

// The wall is asked for only by a character that may use it; away from a
// shrine a collection uses an instant reward access.
TEST_F(DailyRewardProtocolTest, TheRequestsOfThePlayerGoOutWithTheirFlags)
{
    const auto simple = [](dravo::input::EGameActionType type) {
        return std::make_shared<dravo::input::gameactions::TGameActionSimple>(type);
    };
    // Without access the request is answered by an action and nothing is written, which is why d8
    // appears only once among the payloads.
    m_GameActions.handleGameAction(simple(dravo::input::EGameActionType::OpenRewardWall));
    EXPECT_EQ(m_Actions,
        (dravo::input::TGameActionTypes { dravo::input::EGameActionType::RewardWallNotAvailable }));
    m_pPlayerData->setRewardWallAndPreyAccessible(true);
    m_GameActions.handleGameAction(simple(dravo::input::EGameActionType::OpenRewardWall));
    m_GameActions.handleGameAction(simple(dravo::input::EGameActionType::RequestDailyRewardHistory));
    // Away from a shrine the flag after da is 01 and the number of picked objects 00. At the
    // shrine, two calls later, the same request carries flag 00.
    m_GameActions.handleGameAction(simple(dravo::input::EGameActionType::CollectFixedDailyRewardItems));
    m_pStorage->setUsingRewardShrine(true);
    m_GameActions.handleGameAction(simple(dravo::input::EGameActionType::CollectFixedDailyRewardItems));
    m_pStorage->setUsingRewardShrine(false);
    dravo::appearances::TObjectAppearanceInstanceTypeID rope;
    rope.m_TypeID = generated::Rope;
    // The two rope entries are not merged: the payload has a count of 02, then bb0b c8 for 200 and
    // bb0b 64 for 100.
    m_GameActions.handleGameAction(std::make_shared<dravo::input::TGameActionCollectPickItemsDailyReward>(
        std::any(TDailyRewardItemWithCountList { { rope, 200 }, { rope, 100 } })));
    // An action without a list, like the null one after it, is passed over: no payload and no
    // exception.
    m_GameActions.handleGameAction(
        std::make_shared<dravo::input::TGameActionCollectPickItemsDailyReward>(std::any()));
    m_GameActions.handleGameAction(nullptr);
    EXPECT_EVENTUALLY_EQ(m_Rig.sentPayloads.size(), std::size_t(5));
    // Amounts that add up past 255 go out as they are, each in its byte.
    EXPECT_EQ(m_Rig.sentPayloads,
        (std::vector<std::string> { "d8", "d9",
            "da"
            "01"
            "00",
            "da"
            "00"
            "00",
            "da"
            "01"
            "02"
            "bb0b"
            "c8"
            "bb0b"
            "64" }));
    // Requests that were sent publish nothing themselves, so the list still holds just the refusal
    // from the start.
    EXPECT_EQ(m_Actions,
        (dravo::input::TGameActionTypes { dravo::input::EGameActionType::RewardWallNotAvailable }));
}

} // namespace
