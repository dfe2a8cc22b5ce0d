/*
 * Feeds prey, hunting task, price, balance and dialog messages to the protocol handler and reads
 * the outcome from the two storages or from its signals. Some tests deliver hex bytes through the
 * rig; others fill a protobuf message and call the handler directly, which allows absent entries
 * and slot numbers too large for one byte. Requests travel the other way, from the handler's
 * signals into the same queue, and are compared as hex payloads. The last fixture puts a game
 * action handler in front, so that user actions end in the same payloads.
 */
#include "PreyFixture.h"
#include "ProtocolRig.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "prey/handlers/TPreyGameActionHandler.h"
#include "prey/handlers/TPreyProtocolMessageHandler.h"
#include "proto/DialogMessages.pb.h"
#include "proto/PreyMessages.pb.h"
#include "shared/valuetypes/CheckedEnum.h"
#include "support/Eventually.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::prey::EPreyAutomaticExtendType;
using dravo::prey::EPreyBonusType;
using dravo::prey::EPreyHuntingTaskState;
using dravo::prey::EPreyState;
using dravo::prey::TPreyData;
using dravo::prey::TPreyProtocolMessageHandler;
using dravo::prey::TPreyStorage;
using Queue = dravo::protocol::TProtocolMessageQueue;
namespace pp = dravo::protobuf::protocol;

// Server bytes go through the real translator and queue into the handler, as
// the live session connects them, and its requests come out as bytes.
class PreyProtocolHandlerTest : public PreyFixture {
protected:
    // The body runs after m_Rig and m_Handler are built, although they are declared at the end of
    // the class, so both ends of each connection exist. A message type without a connect here
    // would not reach the handler through the queue, and the storages would stay as they were.
    PreyProtocolHandlerTest()
    {
        using Handler = TPreyProtocolMessageHandler;
        Queue *pQueue = &m_Rig.queue;
        QObject::connect(
            pQueue, &Queue::receivedPreyDataMessage, &m_Handler, &Handler::handlePreyDataMessage);
        QObject::connect(
            pQueue, &Queue::receivedPreyTimeLeftMessage, &m_Handler, &Handler::handlePreyTimeLeftMessage);
        QObject::connect(
            pQueue, &Queue::receivedPreyPricesMessage, &m_Handler, &Handler::handlePreyPricesMessage);
        QObject::connect(pQueue, &Queue::receivedResourceBalanceMessage, &m_Handler,
            &Handler::handleResourceBalanceMessage);
        QObject::connect(pQueue, &Queue::receivedShowMessageDialogMessage, &m_Handler,
            &Handler::handleShowMessageDialogMessage);
        QObject::connect(pQueue, &Queue::receivedPreyHuntingTaskDataMessage, &m_Handler,
            &Handler::handlePreyHuntingTaskDataMessage);
        QObject::connect(pQueue, &Queue::receivedPreyHuntingTaskBaseDataMessage, &m_Handler,
            &Handler::handlePreyHuntingTaskBaseDataMessage);
        // The handler only emits its requests; without these two connections nothing would arrive
        // in m_Rig.sentPayloads.
        QObject::connect(&m_Handler, &Handler::sendPreyAction, pQueue, &Queue::sendPreyAction);
        QObject::connect(
            &m_Handler, &Handler::sendPreyHuntingTaskAction, pQueue, &Queue::sendPreyHuntingTaskAction);
    }

    // An outfit of look type 21 without colours' meaning or add-ons.
    static std::string outfitHex()
    {
        return "1500"
               "01020304"
               "00";
    }

    // Slot data of an active prey: the monster, a damage boost of the bonus
    // type given, grade 3, the seconds left; then the seconds until a free
    // reroll and the automatic extension.
    static std::string activeSlot(int slot, const std::string &name, int bonusType, int timeLeft,
        int freeRerollSeconds = 0, int extendType = 0)
    {
        // Numbers are little-endian hex: 1400 is the two-byte bonus value 0x0014 = 20, and 03 is
        // the grade. A time left of 300 becomes 2c01 and a reroll delay of 60 becomes 3c000000.
        // The 02 after the slot is the state, which decides the fields that follow.
        return "e8" + uintHex(slot, 1) + "02" + textHex(name) + outfitHex() + uintHex(bonusType, 1) +
            "1400"
            "03" +
            uintHex(timeLeft, 2) + uintHex(freeRerollSeconds, 4) + uintHex(extendType, 1);
    }

    // Slot data in state 3: a one-byte count, a name and outfit per monster, then a reroll delay
    // of zero and extend type 0. This layout has no time left, so the value from an earlier active
    // state must be cleared on receipt.
    static std::string selectionSlot(int slot, const std::vector<std::string> &names)
    {
        std::string hex = "e8" + uintHex(slot, 1) + "03" + uintHex(names.size(), 1);
        for (const std::string &name : names)
            hex += textHex(name) + outfitHex();
        return hex +
            "00000000"
            "00";
    }

    // The index is not checked, so pass 0 to 2. Tests keep the reference across later deliveries
    // and see the new values through it, which relies on the storage updating its slot objects in
    // place instead of replacing them.
    const TPreyData &slot(int index) const { return *m_pPreyStorage->getPreyData()[index]; }

    TProtocolRig m_Rig;
    // Declared after m_Rig, so it is built later and destroyed earlier. It shares the storages
    // with the fixture, which is why tests can read its results there.
    TPreyProtocolMessageHandler m_Handler { m_pPreyStorage, m_pHuntingTaskStorage, nullptr };
};

TEST_F(PreyProtocolHandlerTest, AnActiveSlotKeepsItsTimeLeftUntilItsNextState)
{
    m_Rig.deliver(activeSlot(1, "dragon lord", 0, 300, 60, 2));
    const TPreyData &data = slot(1);
    EXPECT_EQ(data.state, EPreyState::Active);
    // The name travels in lower case and is stored with each word capitalised.
    EXPECT_EQ(data.monsterInformation.name, QStringLiteral("Dragon Lord"));
    EXPECT_EQ(data.bonusType, EPreyBonusType::DamageBoost);
    EXPECT_EQ(std::tuple(data.bonusValue, data.bonusGrade), std::tuple(20, 3));
    EXPECT_EQ(data.timeLeft, 300);
    // The message carries a delay but the storage holds a point in time: 60 seconds on the
    // standing clock give StartOfTest + 60.
    EXPECT_EQ(data.timeUntilFreeListReroll, StartOfTest + 60);
    EXPECT_EQ(data.automaticExtendType, EPreyAutomaticExtendType::LockPrey);

    // This shorter message names just a slot and its time left, 5802 being 0x0258 = 600. The same
    // reference shows the new value, so the active slot was changed in place.
    m_Rig.deliver("e7"
                  "01"
                  "5802"); // 600 seconds left
    EXPECT_EQ(data.timeLeft, 600);

    m_Rig.deliver(selectionSlot(1, { "rat", "demon" }));
    EXPECT_EQ(data.state, EPreyState::Selection);
    EXPECT_EQ(data.timeLeft, 0);
    ASSERT_EQ(data.monsterList.size(), 2U);
    EXPECT_EQ(data.monsterList[1].name, QStringLiteral("Demon"));
    // A delay of 0 is stored as 0, not as StartOfTest + 0, so zero stays the mark for a reroll
    // that is free.
    EXPECT_EQ(data.timeUntilFreeListReroll, 0U) << "a free reroll";
}

TEST_F(PreyProtocolHandlerTest, ValuesOutOfRangeThrowBeforeAnythingChanges)
{
    m_Rig.deliver(activeSlot(0, "rat", 1, 100));
    // The spies are attached after the valid rat message, so its own signals are not counted and
    // the total below can be compared with zero.
    QSignalSpy anyState(&slot(0), &TPreyData::stateChanged);
    QSignalSpy anyBonus(&slot(0), &TPreyData::bonusChanged);
    EXPECT_EQ(m_Rig.refusal(activeSlot(0, "demon", 4, 100)), "unhandled enum value of EPreyBonusType")
        << "an active prey without bonus";
    // Bonus type 1 is valid here and the extend type is the last field of the message. A handler
    // that stored fields while checking them would already have replaced the rat with the demon.
    EXPECT_EQ(m_Rig.refusal(activeSlot(0, "demon", 1, 100, 0, 3)),
        "unhandled enum value of EPreyAutomaticExtendType")
        << "extend type 3";
    // In state 0 the byte after the state is the unlock option, here 02, followed by the reroll
    // delay and a valid extend type.
    EXPECT_EQ(m_Rig.refusal("e8"
                            "00"
                            "00"
                            "02"
                            "00000000"
                            "00"),
        "unhandled enum value of EPreyUnlockOption")
        << "unlock option 2";
    // State 1 has neither a monster nor an unlock option, yet its extend type is checked just as
    // for an active prey.
    EXPECT_EQ(m_Rig.refusal("e8"
                            "00"
                            "01"
                            "00000000"
                            "03"),
        "unhandled enum value of EPreyAutomaticExtendType")
        << "inactive, extend type 3";
    // Counts cannot be negative, so a sum of zero means that neither signal fired for the four
    // refused messages.
    EXPECT_EQ(anyState.count() + anyBonus.count(), 0);
    EXPECT_EQ(slot(0).monsterInformation.name, QStringLiteral("Rat"));
    EXPECT_EQ(slot(0).timeLeft, 100);

    // Calling the handler directly lets the test check the exception type itself, where refusal()
    // yields its text.
    pp::GameserverMessagePreyData unknownState;
    unknownState.set_state(7);
    EXPECT_THROW(m_Handler.handlePreyDataMessage(unknownState), dravo::shared::TUnhandledEnumValue);
}

// The race difficulties and the reward table arrive in one message: a bad
// reward row refuses the whole message and keeps the difficulties stored.
TEST_F(PreyProtocolHandlerTest, ABadRewardRowLeavesTheRaceDifficultiesAsTheyWere)
{
    using dravo::prey::EPreyHuntingTaskDifficulty;
    constexpr std::uint32_t Rat = 21;
    pp::GameserverMessagePreyHuntingTaskBaseData first;
    auto *pRace = first.add_races();
    pRace->set_race_id(Rat);
    pRace->set_difficulty(1);
    first.add_ratings()->set_difficulty(1);
    // The valid message sets the rat to difficulty 1, the value that has to survive the bad one.
    m_Handler.handlePreyHuntingTaskBaseDataMessage(first);
    ASSERT_EQ(m_pHuntingTaskStorage->getRaceDifficulty(Rat), EPreyHuntingTaskDifficulty(1));

    pp::GameserverMessagePreyHuntingTaskBaseData bad;
    auto *pHarder = bad.add_races();
    pHarder->set_race_id(Rat);
    pHarder->set_difficulty(3);
    bad.add_ratings()->set_difficulty(3);
    // The row with difficulty 6 comes last, after a valid race and a valid reward row. If rows
    // were stored as they were read, the rat would already have gone from 1 to 3 when the
    // exception is thrown.
    bad.add_ratings()->set_difficulty(6);
    EXPECT_THROW(m_Handler.handlePreyHuntingTaskBaseDataMessage(bad), std::runtime_error);
    EXPECT_EQ(m_pHuntingTaskStorage->getRaceDifficulty(Rat), EPreyHuntingTaskDifficulty(1));
}

// An active state without a monster entry is the server's fault, not ours.
TEST_F(PreyProtocolHandlerTest, AnActiveSlotWithoutMonsterShowsAnEmptyOne)
{
    // No monster is added, and the bonus and extend types are left unset. Protobuf reads unset
    // numbers as 0, which is valid for both enums, so the absent monster is the one irregular
    // thing in this message.
    pp::GameserverMessagePreyData message;
    message.set_slot(2);
    message.set_state(2);
    message.set_value_5(3);
    message.set_value_8(90);
    m_Handler.handlePreyDataMessage(message);
    EXPECT_EQ(slot(2).state, EPreyState::Active);
    EXPECT_TRUE(slot(2).monsterInformation.name.isEmpty());
    // An active state therefore does not guarantee a monster instance; code that uses the pointer
    // has to allow for null.
    EXPECT_EQ(slot(2).monsterInformation.instance, nullptr);
    EXPECT_EQ(slot(2).timeLeft, 90);
}

TEST_F(PreyProtocolHandlerTest, ASlotNumberBeyondTheThreeIsNotWrapped)
{
    // Cut to eight bits, 256 would become 0 and the message would land in the first slot. The
    // protobuf field is wider than the one-byte slot on the wire, so the number is set here
    // directly.
    pp::GameserverMessagePreyData message;
    message.set_slot(256);
    message.set_state(1);
    m_Handler.handlePreyDataMessage(message);
    EXPECT_FALSE(m_pPreyStorage->hasDataForAllSlots());
    m_Rig.deliver("e8"
                  "00"
                  "01"
                  "00000000"
                  "00");
    m_Rig.deliver("e8"
                  "01"
                  "01"
                  "00000000"
                  "00");
    EXPECT_FALSE(m_pPreyStorage->hasDataForAllSlots()) << "slot 256 described no slot 0";

    // The same for hunting tasks: 257 cut to eight bits would be 1, which is why task 1 is the one
    // examined. It has received no data and must still be in its starting state.
    pp::GameserverMessagePreyHuntingTaskData task;
    task.set_slot(257);
    task.set_state(0);
    task.set_value_3(1);
    m_Handler.handlePreyHuntingTaskDataMessage(task);
    EXPECT_EQ(m_pHuntingTaskStorage->getHuntingTasks()[1]->state, EPreyHuntingTaskState::Exhausted);
}

TEST_F(PreyProtocolHandlerTest, PricesAndBalancesReachBothStorages)
{
    // List 2,000, bonus 5, choose 6; hunting: reroll 30,000, cancel 40,000,
    // race selection 7, reward 8.
    m_Rig.deliver("e9"
                  "d0070000"
                  "05"
                  "06"
                  "30750000"
                  "409c0000"
                  "07"
                  "08");
    // One message fills both storages. The four-byte prices are little-endian, so d0070000 is
    // 0x07d0 = 2000 and 30750000 is 0x7530 = 30000; the others take a single byte.
    EXPECT_EQ(std::tuple(m_pPreyStorage->getListRerollPrice(), m_pPreyStorage->getBonusRerollPrice(),
                  m_pPreyStorage->getChoosePreyPrice()),
        std::tuple(2000U, 5U, 6U));
    EXPECT_EQ(
        std::tuple(m_pHuntingTaskStorage->getGoldRerollPrice(),
            m_pHuntingTaskStorage->getCancelHuntingTaskPrice(),
            m_pHuntingTaskStorage->getRaceSelectionPrice(), m_pHuntingTaskStorage->getRerollRewardPrice()),
        std::tuple(30000U, 40000U, 7U, 8U));

    QSignalSpy wildcards(m_pPreyStorage.get(), &TPreyStorage::preyWildcardAmountChanged);
    QSignalSpy bonus(m_pPreyStorage.get(), &TPreyStorage::bonusRerollPossibleChanged);
    QSignalSpy choose(m_pPreyStorage.get(), &TPreyStorage::choosePreyPossibleChanged);
    // A balance is one byte for the kind of resource and eight for the amount. Kind 0a sets the
    // wildcards to 5 and kind 32 the hunting task tokens to 12, while the 9 of kind 00 must show
    // up in neither.
    m_Rig.deliver("ee"
                  "0a"
                  "0500000000000000");
    m_Rig.deliver("ee"
                  "32"
                  "0c00000000000000");
    m_Rig.deliver("ee"
                  "00"
                  "0900000000000000");
    EXPECT_EQ(m_pPreyStorage->getPreyWildcardAmount(), 5U);
    EXPECT_EQ(m_pHuntingTaskStorage->getPreyHuntingTaskTokensAmount(), 12U);
    // Three balances arrived but each signal is expected once, so the tokens and the kind 00
    // balance may not raise the wildcard signals again.
    EXPECT_EQ(std::tuple(wildcards.count(), bonus.count(), choose.count()), std::tuple(1, 1, 1));
}

TEST_F(PreyProtocolHandlerTest, OnlyThePreysMessageDialogsAreShown)
{
    // The byte after ed is the kind of dialog. Kinds 14 and 15 are passed on in order of arrival
    // and kind 00 is dropped; the text goes through unchanged, markup included.
    QSignalSpy shown(&m_Handler, &TPreyProtocolMessageHandler::requestShowMessageDialog);
    m_Rig.deliver("ed"
                  "14" +
        textHex("x"));
    m_Rig.deliver("ed"
                  "15" +
        textHex("<b>y</b>"));
    m_Rig.deliver("ed"
                  "00" +
        textHex("z"));
    ASSERT_EQ(shown.count(), 2);
    EXPECT_EQ(shown[0][0].toString(), QStringLiteral("x"));
    EXPECT_EQ(shown[1][0].toString(), QStringLiteral("<b>y</b>"));
}

// The base data is delivered before the slots, so difficulties and rewards are known when the
// offered races are filled in. A reward row is difficulty, rating, small amount and reward, then
// big amount and reward: 01 05 6400 1e00 c800 3c00 means difficulty 1, rating 5, 100 kills for 30
// or 200 for 60.
TEST_F(PreyProtocolHandlerTest, HuntingTasksTakeTheirRewardsFromTheBaseData)
{
    // Rat easy (1) then hard (3): the first wins; dragon of difficulty 2.
    // Rewards: difficulty 1, ratings 1 and 5.
    m_Rig.deliver("ba"
                  "0300"
                  "1500"
                  "01"
                  "1500"
                  "03"
                  "2200"
                  "02"
                  "02"
                  "01"
                  "01"
                  "6400"
                  "0a00"
                  "c800"
                  "1900"
                  "01"
                  "05"
                  "6400"
                  "1e00"
                  "c800"
                  "3c00");
    // Slot 0 offers the rat (big amount unlocked) and the dragon.
    m_Rig.deliver("bb"
                  "00"
                  "02"
                  "0200"
                  "1500"
                  "01"
                  "2200"
                  "00"
                  "10000000");
    const auto pTask = m_pHuntingTaskStorage->getHuntingTasks()[0];
    EXPECT_EQ(pTask->state, EPreyHuntingTaskState::SelectionGrid);
    EXPECT_EQ(pTask->timeUntilFreeListReroll, StartOfTest + 16);
    ASSERT_EQ(pTask->races.size(), 2U);
    const auto &rat = pTask->races[0];
    EXPECT_EQ(rat.name, QStringLiteral("Rat"));
    EXPECT_TRUE(rat.bigAmountUnlocked);
    // Two rows were sent for the rat's difficulty, but five entries are expected, one per rating.
    // A rating without a row keeps an entry whose own rating is 0, so at() does not throw and
    // callers can tell it by that zero.
    ASSERT_EQ(rat.rewards.size(), 5U);
    EXPECT_EQ(std::tuple(rat.rewards.at(1).smallAmount, rat.rewards.at(1).smallReward), std::tuple(100, 10));
    EXPECT_EQ(std::tuple(rat.rewards.at(5).bigAmount, rat.rewards.at(5).bigReward), std::tuple(200, 60));
    EXPECT_EQ(rat.rewards.at(3).rating, 0) << "no entry for rating 3";
    EXPECT_EQ(pTask->races[1].rewards.at(1).rating, 0) << "the dragon's difficulty has no rewards";

    // Running: big amount, 500 to hunt, 123 hunted, rating 4.
    m_Rig.deliver("bb"
                  "01"
                  "04"
                  "2200"
                  "01"
                  "f401"
                  "7b00"
                  "04"
                  "00000000");
    const auto pRunning = m_pHuntingTaskStorage->getHuntingTasks()[1];
    EXPECT_EQ(pRunning->state, EPreyHuntingTaskState::Running);
    // The amounts are two bytes each, f401 being 0x01f4 = 500 and 7b00 being 0x007b = 123.
    EXPECT_EQ(std::tuple(pRunning->bigAmountSelected, pRunning->amountToHunt, pRunning->amountHunted,
                  pRunning->rewardRating),
        std::tuple(true, 500, 123, 4));

    // One race, 2300 = 35 for the demon, has difficulty 7, and no reward rows follow. The demon
    // was in no earlier base data, so Unknown below shows that the refused row left nothing
    // behind.
    EXPECT_EQ(m_Rig.refusal("ba"
                            "0100"
                            "2300"
                            "07"
                            "00"),
        "unhandled enum value");
    EXPECT_EQ(m_pHuntingTaskStorage->getRaceDifficulty(DemonRace),
        dravo::prey::EPreyHuntingTaskDifficulty::Unknown);
}

TEST_F(PreyProtocolHandlerTest, ARunningTaskWithoutRaceHuntsAnEmptyOne)
{
    // State 4 is a running task, but no race is added. The handler puts in a single race with id 0
    // and no rewards, so a running task still has a first element to read.
    pp::GameserverMessagePreyHuntingTaskData message;
    message.set_slot(2);
    message.set_state(4);
    message.set_value_7(50);
    m_Handler.handlePreyHuntingTaskDataMessage(message);
    const auto pTask = m_pHuntingTaskStorage->getHuntingTasks()[2];
    EXPECT_EQ(pTask->state, EPreyHuntingTaskState::Running);
    ASSERT_EQ(pTask->races.size(), 1U);
    EXPECT_EQ(pTask->races[0].raceId, 0);
    EXPECT_TRUE(pTask->races[0].rewards.empty());
    EXPECT_EQ(pTask->amountToHunt, 50);

    // Unlike an unknown prey state, which throws, an unknown hunting task state is ignored. The
    // message still holds the other fields, and the task keeps its state.
    message.set_state(9);
    m_Handler.handlePreyHuntingTaskDataMessage(message);
    EXPECT_EQ(pTask->state, EPreyHuntingTaskState::Running) << "an unknown state changes nothing";
}

TEST_F(PreyProtocolHandlerTest, EveryDataMessageEndsWithTheRaceExchange)
{
    // Slot 0 merely offers rat and dragon, while slot 1 runs a task on race 2300 = 35, the demon.
    m_Rig.deliver("bb"
                  "00"
                  "02"
                  "0200"
                  "1500"
                  "00"
                  "2200"
                  "00"
                  "00000000");
    m_Rig.deliver("bb"
                  "01"
                  "04"
                  "2300"
                  "00"
                  "6400"
                  "0000"
                  "01"
                  "00000000");
    // Only the race of the running task is passed to the prey side, not the two on offer. Prey
    // slot 2 has it although no prey message has arrived yet.
    EXPECT_EQ(slot(2).huntingTaskRaces, (std::unordered_set<std::uint16_t> { DemonRace }));
    // Now the exchange goes the other way: an active dragon in a prey slot marks the dragon
    // already on offer in hunting task slot 0, without new task data.
    m_Rig.deliver(activeSlot(2, "dragon", 2, 50));
    const auto &offered = m_pHuntingTaskStorage->getHuntingTasks()[0]->races;
    EXPECT_FALSE(offered[0].isPreySelected);
    EXPECT_TRUE(offered[1].isPreySelected) << "the dragon became a prey";
}

TEST_F(PreyProtocolHandlerTest, RequestsGoOutAsTheirExactMessages)
{
    m_Handler.sendListRerollRequest(0);
    m_Handler.sendBonusRerollRequest(1);
    m_Handler.sendSelectFromListRequest(1, 4);
    m_Handler.sendShowBestiaryMonstersRequest(2);
    m_Handler.sendSelectFromBestiaryRequest(2, 1234);
    m_Handler.sendAutomaticExtendTypeRequest(0, EPreyAutomaticExtendType::None);
    // The value is checked before anything is sent, so this call adds no payload: thirteen calls
    // give twelve messages.
    EXPECT_THROW(m_Handler.sendAutomaticExtendTypeRequest(0, static_cast<EPreyAutomaticExtendType>(3)),
        dravo::shared::TUnhandledEnumValue);
    m_Handler.sendHuntingTaskListRerollRequest(0);
    m_Handler.sendRerollHuntingTaskRewardRequest(1);
    m_Handler.sendHuntingTaskRaceSelectionRequest(2);
    m_Handler.sendStartHuntingTaskRequest(1, 1234, true);
    m_Handler.sendCancelHuntingTaskRequest(0);
    m_Handler.sendClaimHuntingTaskRewardRequest(2);
    EXPECT_EVENTUALLY_EQ(m_Rig.sentPayloads.size(), std::size_t(12));
    // A payload is opcode, slot, action and then arguments. In eb0204d204 slot 2 does action 4
    // with race d204 = 0x04d2 = 1234; in ba010301d204 the flag for the big amount precedes the
    // race. The list also fixes the order of sending.
    EXPECT_EQ(m_Rig.sentPayloads,
        (std::vector<std::string> { "eb0000", "eb0101", "eb010204", "eb0203", "eb0204d204", "eb000500",
            "ba0000", "ba0101", "ba0202", "ba010301d204", "ba0004", "ba0205" }));
}

// Adds the game action handler to the connected rig, so an action runs through both handlers and
// the queue to the bytes.
class PreyGameActionHandlerTest : public PreyProtocolHandlerTest {
protected:
    // The game action handler wants a shared pointer, but m_Handler is a plain member of the base
    // class. The empty deleter keeps the pointer from destroying it; the base part outlives these
    // members, so the pointer stays valid as long as they do.
    std::shared_ptr<TPreyProtocolMessageHandler> m_pHandler =
        std::shared_ptr<TPreyProtocolMessageHandler>(&m_Handler, [](TPreyProtocolMessageHandler *) {});
    dravo::prey::TPreyGameActionHandler m_GameActions { m_pHandler };
};

TEST_F(PreyGameActionHandlerTest, EachPreyActionSendsItsRequest)
{
    using namespace dravo::input;
    using dravo::input::gameactions::TGameActionSimple;
    // Six of the ten entries send something. The two actions that do not concern prey, the prey
    // type in a simple action and the null pointer must pass without a payload or a crash, and are
    // mixed in so that later actions still have to work.
    const std::vector<std::shared_ptr<IGameAction>> actions {
        std::make_shared<TGameActionSimple>(dravo::input::EGameActionType::SendChatMessageToNpc),
        std::make_shared<TGameActionPreySystem>(dravo::input::EGameActionType::PreyRerollCreatureList, 2),
        std::make_shared<TGameActionSelectPreyMonsterFromList>(1, 4),
        std::make_shared<TGameActionPreySystem>(dravo::input::EGameActionType::PreyRerollBonus, 0),
        std::make_shared<TGameActionChangeAutoPreyExtendType>(1, 0),
        std::make_shared<TGameActionPreySystem>(dravo::input::EGameActionType::PreyConfirm, 1),
        std::make_shared<TGameActionSelectPreyMonsterFromBestiary>(0, 70),
        std::make_shared<TGameActionSimple>(dravo::input::EGameActionType::SwitchClientOptions),
        // A prey type of the wrong class is dropped.
        std::make_shared<TGameActionSimple>(dravo::input::EGameActionType::PreySelectMonsterFromList),
        nullptr,
    };
    for (const auto &pAction : actions)
        m_GameActions.handleGameAction(pAction);
    EXPECT_EVENTUALLY_EQ(m_Rig.sentPayloads.size(), std::size_t(6));
    // PreyConfirm for slot 1 goes out as eb0103, the action byte of
    // sendShowBestiaryMonstersRequest. The bestiary choice ends in 4600, which is race 70 in two
    // bytes.
    EXPECT_EQ(m_Rig.sentPayloads,
        (std::vector<std::string> { "eb0200", "eb010204", "eb0001", "eb010500", "eb0103", "eb00044600" }));
}

} // namespace
