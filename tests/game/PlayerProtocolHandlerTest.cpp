/*
 * Plays server messages to the player protocol handler and checks what they leave in the storages.
 * deliver takes a message as hex text, translator and queue turn it into a signal, and the handler
 * updates player data, creature or cooldowns, or publishes an action; refusal does the same for a
 * message that must fail and returns the error text. In the other direction, calls on the handler
 * come out as payloads in the rig. Numbers on the wire are little-endian, and the player data
 * announces changes only when the event loop runs.
 */
#include "ManualClock.h"
#include "ProtocolRig.h"
#include "config/ClientOptionsTestSupport.h"
#include "creatures/creature/TCreature.h"
#include "creatures/storage/TCreatureStorage.h"
#include "game/cooldowns/TCooldownStorage.h"
#include "game/outfits/TOutfitDialogData.h"
#include "game/outfits/TOutfitDialogStorage.h"
#include "game/player/IPlayerMovementIntentHandler.h"
#include "game/player/TPlayerData.h"
#include "game/player/TPlayerProtocolMessageHandler.h"
#include "game/spells/TPassiveAbilityInfoStorage.h"
#include "game/spells/TSpellInfoStorage.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"
#include "input/gameactions/TGameActionTryToSwitchHotkeySet.h"

#include <QSignalSpy>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>

namespace {

using namespace dravo::game;
using dravo::input::IGameAction;
using dravo::protocol::TProtocolMessageQueue;
namespace pp = dravo::protobuf::protocol;

constexpr dravo::creatures::TCreatureID PlayerId = 0x10000001;

// Takes the place of the movement logic and only records the calls: snap-back directions in order,
// and the number of cleared targets.
class TRecordingMovementIntentHandler : public IPlayerMovementIntentHandler {
public:
    void onSnapBack(std::uint8_t lookDirection) override { snapBacks.push_back(lookDirection); }
    void clearTarget() override { ++clearedTargets; }

    std::vector<std::uint8_t> snapBacks;
    int clearedTargets = 0;
};

// A session's player handler between the real translator and queue and its
// real storages, wired as every kind of session wires it.
class PlayerProtocolHandlerTest : public ::testing::Test {
protected:
    PlayerProtocolHandlerTest()
    {
        // Speed and snap-back messages concern the player's own creature, so it has to be in the
        // storage and marked as the player before the first message.
        m_pPlayer = m_pCreatures->createCreature(PlayerId);
        m_pCreatures->addCreature(m_pPlayer);
        m_pCreatures->setPlayerCreatureID(PlayerId);
        // Cooldown queries pass their time as an argument, so the times in the tests have to fit
        // this start value.
        m_pClock->now = 50000;

        auto &queue = m_Rig.queue;
        TPlayerProtocolMessageHandler *pHandler = m_pHandler.get();
        using H = TPlayerProtocolMessageHandler;
        using Q = TProtocolMessageQueue;
        // Within one thread these calls are direct, so the handler has finished when deliver
        // returns and a test can read the storages on the next line.
        QObject::connect(
            &queue, &Q::receivedPlayerDataBasicMessage, pHandler, &H::handlePlayerDataBasicMessage);
        QObject::connect(
            &queue, &Q::receivedPlayerDataCurrentMessage, pHandler, &H::handlePlayerDataCurrentMessage);
        QObject::connect(&queue, &Q::receivedPlayerSkillsMessage, pHandler, &H::handlePlayerSkillsMessage);
        QObject::connect(&queue, &Q::receivedPlayerStateMessage, pHandler, &H::handlePlayerStateMessage);
        QObject::connect(&queue, &Q::receivedCreatureSpeedMessage, pHandler, &H::handleCreatureSpeedMessage);
        QObject::connect(&queue, &Q::receivedSnapBackMessage, pHandler, &H::handleSnapBackMessage);
        QObject::connect(&queue, &Q::receivedStopMessage, pHandler, &H::handleStopMessage);
        QObject::connect(&queue, &Q::receivedSetTacticsMessage, pHandler, &H::handleSetTacticsMessage);
        QObject::connect(&queue, &Q::receivedWorldEnteredMessage, pHandler, &H::handleWorldEnteredMessage);
        QObject::connect(&queue, &Q::receivedOutfitMessage, pHandler, &H::handleOutfitMessage);
        QObject::connect(&queue, &Q::receivedConfigureCreaturePodiumMessage, pHandler,
            &H::handleConfigureCreaturePodiumMessage);
        QObject::connect(&queue, &Q::receivedSpellDelayMessage, pHandler, &H::handleSpellDelayMessage);
        QObject::connect(
            &queue, &Q::receivedSpellGroupDelayMessage, pHandler, &H::handleSpellGroupDelayMessage);
        QObject::connect(&queue, &Q::receivedMultiUseDelayMessage, pHandler, &H::handleMultiUseDelayMessage);
        QObject::connect(
            &queue, &Q::receivedPassiveAbilityDataMessage, pHandler, &H::handlePassiveAbilityDataMessage);
        QObject::connect(&queue, &Q::receivedBlessingsMessage, pHandler, &H::handleBlessingsMessage);
        QObject::connect(&queue, &Q::receivedSwitchPresetMessage, pHandler, &H::handleSwitchPresetMessage);
        QObject::connect(&queue, &Q::receivedLoginSuccessMessage, pHandler, &H::handleLoginSuccessMessage);
        QObject::connect(
            &queue, &Q::receivedResourceBalanceMessage, pHandler, &H::handleResourceBalanceMessage);
        QObject::connect(
            &queue, &Q::receivedHirelingNameChangeMessage, pHandler, &H::handleHirelingNameChangeMessage);
        // These four outgoing signals are what the movement test needs; a test of another client
        // message has to connect its signal first.
        QObject::connect(pHandler, &H::sendGoPath, &queue, &Q::sendGoPath);
        QObject::connect(pHandler, &H::sendGoNorth, &queue, &Q::sendGoNorth);
        QObject::connect(pHandler, &H::sendRotateWest, &queue, &Q::sendRotateWest);
        QObject::connect(pHandler, &H::sendCancel, &queue, &Q::sendCancel);
    }

    // Lets the player data fold this turn's changes into one notification.
    int notificationsAfterThisTurn()
    {
        // Without this step the spy would still show the count from before the latest changes.
        EXPECT_TRUE(passEventLoop());
        // The spy counts from the start of the test, so this is a running total. The same number
        // twice in a row means that the later turn announced nothing.
        return m_Changed.count();
    }

    std::shared_ptr<IGameAction> publishedAction(int index) const
    {
        // The index must exist, so callers check the count first.
        return m_Published.at(index).at(0).value<std::shared_ptr<IGameAction>>();
    }

    TProtocolRig m_Rig;
    // One clock serves the cooldown storage and the handler, so moving now shifts both together.
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<TPlayerData> m_pData = std::make_shared<TPlayerData>();
    std::shared_ptr<dravo::creatures::TCreatureStorage> m_pCreatures =
        std::make_shared<dravo::creatures::TCreatureStorage>();
    std::shared_ptr<dravo::creatures::TCreature> m_pPlayer;
    const std::shared_ptr<TSpellInfoStorage> m_pSpells = std::make_shared<TSpellInfoStorage>();
    const std::shared_ptr<TPassiveAbilityInfoStorage> m_pPassiveAbilities =
        std::make_shared<TPassiveAbilityInfoStorage>();
    // Declaration order matters from here on: the cooldowns need the two info storages above, the
    // handler needs the cooldowns and the other storages, and the spies need the finished objects.
    std::shared_ptr<TCooldownStorage> m_pCooldowns =
        std::make_shared<TCooldownStorage>(m_pSpells, m_pPassiveAbilities, m_pClock);
    std::shared_ptr<TOutfitDialogStorage> m_pOutfitDialogs = std::make_shared<TOutfitDialogStorage>();
    // The last argument chooses the action published on world entry: false disallows inspection by
    // everyone, true allows it.
    std::shared_ptr<TPlayerProtocolMessageHandler> m_pHandler =
        std::make_shared<TPlayerProtocolMessageHandler>(
            m_pData, m_pCreatures, m_pCooldowns, m_pOutfitDialogs, m_pClock, false);
    QSignalSpy m_Changed { m_pData.get(), &TPlayerData::playerDataChanged };
    QSignalSpy m_Published { m_pHandler.get(), &TPlayerProtocolMessageHandler::publishGameAction };
};

// Premium until 100,000,000, vocation byte 13 (3 promoted), reward wall,
// spells 20 and 1, mana shield shown.
const std::string BasicData = "9f"
                              "01"
                              "00e1f505"
                              "0d"
                              "01"
                              "0200"
                              "1400"
                              "0100"
                              "01";

TEST_F(PlayerProtocolHandlerTest, BasicDataSetVocationFlagsAndKnownSpells)
{
    // The spell list begins with a two-byte count: 0200 announces two entries, then 1400 is 20 and
    // 0100 is 1.
    m_Rig.deliver(BasicData);
    EXPECT_EQ(m_pData->getVocation(), 3);
    EXPECT_TRUE(m_pData->isPromoted());
    EXPECT_TRUE(m_pData->isRewardWallAndPreyAccessible());
    EXPECT_TRUE(m_pData->getShowManaShield());
    EXPECT_EQ(m_pData->getKnownSpells(), (std::unordered_set<std::uint16_t> { 20, 1 }));
    // Vocation, flags and spells of one message make a single notification together.
    EXPECT_EQ(notificationsAfterThisTurn(), 1);

    // Vocation 5 rejects the message before anything of it is applied.
    EXPECT_EQ(m_Rig.refusal("9f"
                            "00"
                            "00000000"
                            "05"
                            "00"
                            "0000"
                            "00"),
        "unhandled enum value");
    EXPECT_EQ(m_pData->getVocation(), 3);
    // The refused message held an empty spell list, so two remaining spells show that the list was
    // not touched.
    EXPECT_EQ(m_pData->getKnownSpells().size(), 2u);

    // An empty list forgets the spells and is announced.
    m_Rig.deliver("9f"
                  "00"
                  "00000000"
                  "03"
                  "01"
                  "0000"
                  "01");
    EXPECT_TRUE(m_pData->getKnownSpells().empty());
    // The total rises from 1 to 2, so the refused message in between added nothing.
    EXPECT_EQ(notificationsAfterThisTurn(), 2);

    // Handed over directly, since the wire has only two bytes for a spell id. The id is cut to 16
    // bits: 70000 - 65536 = 4464.
    pp::GameserverMessagePlayerDataBasic wide;
    wide.add_id_list(70000);
    m_pHandler->handlePlayerDataBasicMessage(wide);
    EXPECT_EQ(m_pData->getKnownSpells(), (std::unordered_set<std::uint16_t> { 4464 }));
}

// Hit points 150 of 100, capacity 5000, experience 4200, level 8 at 120 %,
// factors 1.5, 0, 0.5 and 0, mana 30 of 35, soul 100, stamina 2520, speed
// 220, regeneration 60, offline training 720, boost 3600 and purchasable,
// mana shield 7 of 9.
const std::string CurrentData = "a0"
                                "96000000"
                                "64000000"
                                "88130000"
                                "6810000000000000"
                                "0800"
                                "78"
                                "9600"
                                "0000"
                                "3200"
                                "0000"
                                "1e000000"
                                "23000000"
                                "64"
                                "d809"
                                "dc00"
                                "3c00"
                                "d002"
                                "100e"
                                "01"
                                "07000000"
                                "09000000";

TEST_F(PlayerProtocolHandlerTest, CurrentDataFillsThePlayerDataWithinItsBounds)
{
    // Two fields as examples of the byte order: 88130000 is 0x1388, which is 5000, and d809 is
    // 0x09d8, which is 2520.
    m_Rig.deliver(CurrentData);
    EXPECT_EQ(m_pData->getCurrentHitpoints(), 150);
    EXPECT_EQ(m_pData->getMaxHitpoints(), 100);
    // 150 stays the stored value although it exceeds the maximum; only the percentage stops at
    // 100.
    EXPECT_EQ(m_pData->getHitpointsPercent(), 100);
    EXPECT_EQ(m_pData->getCapacity(), 5000);
    EXPECT_EQ(m_pData->getExperience(), 4200u);
    EXPECT_EQ(m_pData->getLevel(), 8);
    // The wire byte 78 is 120, but the level percentage goes no higher than 100.
    EXPECT_EQ(m_pData->getLevelPercent(), 100);
    const TExperienceGainFactors &factors = m_pData->getExperienceGainFactors();
    // Factors travel as hundredths: 9600 is 150 and becomes 1.5, 3200 is 50 and becomes 0.5.
    EXPECT_EQ(factors.baseFactor, 1.5);
    EXPECT_EQ(factors.lowLevelBonus, 0.0);
    EXPECT_EQ(factors.storeBoostBonus, 0.5);
    EXPECT_EQ(factors.huntingFactor, 0.0);
    EXPECT_EQ(m_pData->getCurrentMana(), 30);
    EXPECT_EQ(m_pData->getMaxMana(), 35);
    EXPECT_EQ(m_pData->getSoulpoints(), 100);
    EXPECT_EQ(m_pData->getStamina(), 2520);
    // The 220 of this message lands in the base speed; message 8f, tested below, carries both
    // speeds.
    EXPECT_EQ(m_pData->getSpeed().baseSpeed, 220);
    EXPECT_EQ(m_pData->getRegenerationTime(), 60);
    EXPECT_EQ(m_pData->getOfflineTrainingTime(), 720);
    EXPECT_EQ(m_pData->getStoreExperienceBoostTime(), 3600);
    EXPECT_TRUE(m_pData->isStoreExperienceBoostPurchasable());
    EXPECT_EQ(m_pData->getCurrentManaShield(), 7);
    EXPECT_EQ(m_pData->getMaxManaShield(), 9);
    EXPECT_EQ(notificationsAfterThisTurn(), 1);

    // The same values again change nothing; one other value one notification.
    m_Rig.deliver(CurrentData);
    EXPECT_EQ(notificationsAfterThisTurn(), 1);
    std::string oneManaLess = CurrentData;
    // find returns the first match, which is the mana field as long as no earlier field contains
    // the same digits. The replacement has the same length, so later fields keep their offsets,
    // and mana goes from 30 to 29.
    oneManaLess.replace(oneManaLess.find("1e000000"), 8, "1d000000");
    m_Rig.deliver(oneManaLess);
    EXPECT_EQ(notificationsAfterThisTurn(), 2);

    // Built by hand because the wire has one byte for soul points and cannot hold 300. Oversized
    // values are limited here: 4294967295 hit points become 2147483647 and 300 soul points become
    // 255, unlike the spell ids above, which wrap.
    pp::GameserverMessagePlayerDataCurrent huge;
    huge.set_hitpoints(std::numeric_limits<std::uint32_t>::max());
    huge.set_soulpoints(300);
    m_pHandler->handlePlayerDataCurrentMessage(huge);
    EXPECT_EQ(m_pData->getCurrentHitpoints(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(m_pData->getSoulpoints(), 255);
}

TEST_F(PlayerProtocolHandlerTest, StatesSpeedAndTheLoginFlag)
{
    // Bits 7 and 28, and the extra state 3.
    m_Rig.deliver("a2"
                  "80000010"
                  "03");
    // 80000010 is 0x10000080, so bits 7 and 28 are set, and each bit number becomes a state. The
    // extra state is numbered apart from them: 3 is stored as 105.
    EXPECT_EQ(m_pData->getPlayerStates(), (std::vector<std::int32_t> { 7, 28, 105 }));
    EXPECT_TRUE(m_pData->isFighting());
    EXPECT_TRUE(m_pData->isPowerless());

    // A speed message for another creature must leave the player alone, so the speed is still 0
    // after it.
    m_Rig.deliver("8f" + uintHex(PlayerId + 1, 4) +
        "6e00"
        "dc00");
    EXPECT_EQ(m_pData->getSpeed().speed, 0);
    m_Rig.deliver("8f" + uintHex(PlayerId, 4) +
        "6e00"
        "dc00");
    // The message has the base speed first, 6e00 or 110, and then the speed, dc00 or 220.
    EXPECT_EQ(m_pData->getSpeed().speed, 220);
    EXPECT_EQ(m_pData->getSpeed().baseSpeed, 110);
    EXPECT_EQ(m_pData->getSpeed().thirdValue, 110);

    // Login success: beat, speed formula, hints, expert mode buttons, text,
    // a value and the world type.
    const std::string formula = "02" + uintHex(0x7FFFFFFFu + 85, 4);
    m_Rig.deliver("17"
                  "00000000"
                  "3200" +
        formula + formula + formula +
        "00"
        "01" +
        textHex("") +
        "0000"
        "00");
    // This is the 01 behind the hints byte; that one is 00, so reading the wrong byte would show.
    EXPECT_EQ(m_pData->getExportModeButtonEnable(), 1);
}

TEST_F(PlayerProtocolHandlerTest, TacticsAreCheckedBeforeAnyIsApplied)
{
    // The bytes are combat, chase, secure and PvP mode, in this order.
    m_Rig.deliver("a7"
                  "03"
                  "00"
                  "01"
                  "03");
    EXPECT_EQ(m_pData->getCombatMode(), 3);
    EXPECT_EQ(m_pData->getChaseMode(), 0);
    EXPECT_EQ(m_pData->getSecureMode(), 1);
    EXPECT_EQ(m_pData->getPvPMode(), 3);

    for (const char *combatMode : { "00", "04" })
        EXPECT_FALSE(m_Rig
                         .refusal(std::string("a7") + combatMode +
                             "01"
                             "00"
                             "00")
                         .empty());
    // Here the last byte, PvP mode 4, is the bad one. Combat 1, chase 1 and secure 0 come before
    // it, and none of them may reach the player data.
    EXPECT_FALSE(m_Rig
                     .refusal("a7"
                              "01"
                              "01"
                              "00"
                              "04")
                     .empty());
    // All four values are still those of the first message; storing each byte as it is read would
    // leave combat mode 1 here.
    EXPECT_EQ(m_pData->getCombatMode(), 3);
    EXPECT_EQ(m_pData->getChaseMode(), 0);
    EXPECT_EQ(m_pData->getSecureMode(), 1);
    EXPECT_EQ(m_pData->getPvPMode(), 3);
}

TEST_F(PlayerProtocolHandlerTest, SkillsArriveAsRecordsAndABadBoostKeepsTheOldBoosts)
{
    // Eight skills (value, base, loyalty, hundredths), four percentages, one
    // boost, the four augments and the capacities.
    std::string skills = "a1";
    // Each skill gets its own numbers, counting up from 20, 10 and 12, so a record stored under
    // the wrong id is noticed.
    for (int i = 0; i < 8; ++i)
        skills += uintHex(20 + i, 2) + uintHex(10 + i, 2) + uintHex(12 + i, 2) + uintHex(5050, 2);
    // The percentages have only a value and a base, in hundredths: 150 and 100 for the first, 153
    // and 100 for the fourth.
    for (int i = 0; i < 4; ++i)
        skills += uintHex(150 + i, 2) + uintHex(100, 2);
    // The chain has to start with a std::string, since two literals cannot be joined by a plus.
    const std::string augmentsAndCapacity = std::string("e803"
                                                        "6400") +
        "0000"
        "0000" +
        "0a00"
        "0a00" +
        "0000"
        "0000" +
        uintHex(4000, 4) + uintHex(3500, 4);
    // 01 is the number of boosts; the skill 03 and its value 7 follow.
    m_Rig.deliver(skills +
        "01"
        "03" +
        uintHex(7, 2) + augmentsAndCapacity);

    // The id does not follow from the position in the message: the first record goes to 4, the
    // second to 15, the seventh to 10 and the eighth to 16. 5050 hundredths become 50.5.
    EXPECT_EQ(m_pData->getSkill(4), (TPlayerSkillValue { 20, 10, 12, 50.5 }));
    EXPECT_EQ(m_pData->getSkill(15), (TPlayerSkillValue { 21, 11, 13, 50.5 }));
    EXPECT_EQ(m_pData->getSkill(10), (TPlayerSkillValue { 26, 16, 18, 50.5 }));
    EXPECT_EQ(m_pData->getSkill(16), (TPlayerSkillValue { 27, 17, 19, 50.5 }));
    EXPECT_EQ(m_pData->getSkill(21).value, 1.5);
    // The wire has no loyalty value for the percentages, so the base of 100 hundredths, 1.0, is
    // used for it.
    EXPECT_EQ(m_pData->getSkill(21).loyaltyValue, 1.0);
    // 1.53 has no exact binary form, so this compares with a tolerance, while 1.5 can be compared
    // exactly.
    EXPECT_FLOAT_EQ(m_pData->getSkill(24).value, 1.53);
    // e803 is 1000 and 6400 is 100, so the value is 10.0 and the base 1.0, which fills the loyalty
    // value as well.
    EXPECT_EQ(m_pData->getOnslaught(), (TPlayerSkillValue { 10.0, 1.0, 1.0, 0.0 }));
    // This is the third pair of augments, 0a00 or 10 hundredths.
    EXPECT_FLOAT_EQ(m_pData->getMomentum().value, 0.1);
    EXPECT_EQ(m_pData->getTotalCapacity(), 4000);
    EXPECT_EQ(m_pData->getBaseCapacity(), 3500);
    EXPECT_EQ(m_pData->getSpecialMagicSkillBoosts(), (std::vector<TMagicSkillBoost> { { 3, 7 } }));

    std::string changedSkills = skills;
    // Offset 2 is just behind the message byte a1, at the low byte of the first skill's value, so
    // 20 becomes 30.
    changedSkills.replace(2, 2, "1e");
    // Boost skill 0c is refused, but by then the skills have been stored: skill 4 is already at 30
    // while the boost list is still the old one.
    EXPECT_FALSE(m_Rig
                     .refusal(changedSkills +
                         "01"
                         "0c" +
                         uintHex(9, 2) + augmentsAndCapacity)
                     .empty());
    EXPECT_EQ(m_pData->getSkill(4).value, 30);
    EXPECT_EQ(m_pData->getSpecialMagicSkillBoosts(), (std::vector<TMagicSkillBoost> { { 3, 7 } }));
    // Both messages fell into the same turn, and the refused one does not hold back the
    // notification.
    EXPECT_EQ(notificationsAfterThisTurn(), 1);
}

TEST_F(PlayerProtocolHandlerTest, CooldownsRunOnTheSessionClock)
{
    m_Rig.deliver("a4"
                  "0100" +
        uintHex(2000, 4));
    EXPECT_EQ(m_pCooldowns->getSpellCooldown(1, 50000).remainingTime, 2000);
    // At 51000 the spell would have 1000 of its 2000 left; a delay of 0 ends the cooldown early
    // instead of being ignored.
    m_pClock->now = 51000;
    m_Rig.deliver("a4"
                  "0100" +
        uintHex(0, 4));
    EXPECT_EQ(m_pCooldowns->getSpellCooldown(1, 51000).remainingTime, 0);

    // The group cooldown starts at the clock's 51000 and is queried at the same time, so remaining
    // and total time are equal.
    m_Rig.deliver("a5"
                  "02" +
        uintHex(1000, 4));
    EXPECT_EQ(m_pCooldowns->getSpellGroupCooldown(2, 51000).remainingTime, 1000);
    EXPECT_EQ(m_pCooldowns->getSpellGroupCooldown(2, 51000).totalTime, 1000);
    m_Rig.deliver("a6" + uintHex(700, 4));
    EXPECT_EQ(m_pCooldowns->getMultiUseCooldown(51000).remainingTime, 700);

    // Passive abilities count in seconds on the wire.
    m_Rig.deliver("5e"
                  "01"
                  "00" +
        uintHex(30, 4) + uintHex(10, 4) + "01");
    // 30 and 10 seconds become 30000 and 10000 milliseconds. A remaining time above the total is
    // kept as sent.
    const TPassiveAbilityCooldown cooldown = m_pCooldowns->getPassiveAbilityCooldown(1);
    EXPECT_EQ(cooldown.remainingTime, 30000u);
    EXPECT_EQ(cooldown.totalTime, 10000u);
    EXPECT_TRUE(cooldown.running);
    // The byte after the ability id selects the form: 00 came with times, 01 comes with a counter
    // of two single bytes, here 2 and 5.
    m_Rig.deliver("5e"
                  "01"
                  "01"
                  "02"
                  "05");
    EXPECT_EQ(m_pCooldowns->getPassiveAbilityCounter(1), (TPassiveAbilityCounter { 2, 5 }));
}

TEST_F(PlayerProtocolHandlerTest, BlessingsAreStoredBeforeTheirStatusIsChecked)
{
    // Blessings 1 and 256, status 2.
    m_Rig.deliver("9c" + uintHex(257, 2) + "02");
    // 257 is 256 + 1. Blessings keep the value of their bit, whereas player states are stored by
    // bit number.
    EXPECT_EQ(m_pData->getBlessings(), (std::set<std::int32_t> { 1, 256 }));
    // The status is translated, not copied: 2 on the wire is stored as 1.
    EXPECT_EQ(m_pData->getBlessingStatus(), 1);

    // Status 4 is refused after the blessings have been replaced, so the set holds 2 alone while
    // the status keeps its old 1. Only the end of the error text is compared.
    EXPECT_THAT(m_Rig.refusal("9c" + uintHex(2, 2) + "04"),
        testing::EndsWith("unhandled enum value of blessing status"));
    EXPECT_EQ(m_pData->getBlessings(), (std::set<std::int32_t> { 2 }));
    EXPECT_EQ(m_pData->getBlessingStatus(), 1);
}

TEST_F(PlayerProtocolHandlerTest, BalancesOfTheThreeKindsAndNoOther)
{
    m_Rig.deliver("ee"
                  "00" +
        uintHex(1000, 8));
    m_Rig.deliver("ee"
                  "01" +
        uintHex(234, 8));
    // Kind 05 raises no error but counts for nothing here: the total is 1000 + 234, without the
    // 99.
    m_Rig.deliver("ee"
                  "05" +
        uintHex(99, 8));
    EXPECT_EQ(m_pData->getTotalGoldBalance(), 1234);
    EXPECT_FALSE(m_pData->hasGuildBankGoldBalance());
    m_Rig.deliver("ee"
                  "02" +
        uintHex(0, 8));
    // A guild balance of 0 still counts as present; the flag depends on the message, not on the
    // amount.
    EXPECT_TRUE(m_pData->hasGuildBankGoldBalance());
}

TEST_F(PlayerProtocolHandlerTest, TheWorldAndThePresetsPublishTheirActions)
{
    // World entry has two results, the published action and worldEntered, and each must come
    // exactly once.
    QSignalSpy entered(m_pHandler.get(), &TPlayerProtocolMessageHandler::worldEntered);
    m_Rig.deliver("0f");
    ASSERT_EQ(m_Published.count(), 1);
    EXPECT_EQ(publishedAction(0)->getActionType(), dravo::input::EGameActionType::DisallowEveryoneToInspect);
    EXPECT_EQ(entered.count(), 1);

    // Preset 0 publishes nothing, so the count stays at 1; preset 3 asks for the hotkey set
    // Sorcerer.
    m_Rig.deliver("9d" + uintHex(0, 4));
    EXPECT_EQ(m_Published.count(), 1);
    m_Rig.deliver("9d" + uintHex(3, 4));
    ASSERT_EQ(m_Published.count(), 2);
    // The spy hands back the base type, while the name and the announce flag need the concrete
    // action. The assert below ends the test before a null pointer could be used.
    const auto pSwitch =
        std::dynamic_pointer_cast<dravo::input::TGameActionTryToSwitchHotkeySet>(publishedAction(1));
    ASSERT_TRUE(pSwitch);
    EXPECT_EQ(pSwitch->getHotkeySetName(), "Sorcerer");
    EXPECT_TRUE(pSwitch->getAnnounce());

    // A second handler on the same storages, built with true. It is not connected to the queue, so
    // the message is handed to it directly.
    TPlayerProtocolMessageHandler allowing(
        m_pData, m_pCreatures, m_pCooldowns, m_pOutfitDialogs, m_pClock, true);
    QSignalSpy published(&allowing, &TPlayerProtocolMessageHandler::publishGameAction);
    allowing.handleWorldEnteredMessage({});
    EXPECT_EQ(published.at(0).at(0).value<std::shared_ptr<IGameAction>>()->getActionType(),
        dravo::input::EGameActionType::AllowEveryoneToInspect);
}

TEST_F(PlayerProtocolHandlerTest, SnapBackAndStopGoToTheMovementLogicWhenThereIsOne)
{
    // With no movement handler set, the snap-back turns the creature itself to direction 3.
    m_Rig.deliver("b5"
                  "03");
    EXPECT_EQ(m_pPlayer->getLookDirection(), 3);
    // A stop without a movement handler must simply pass without an error.
    m_Rig.deliver("bc");

    auto pMovement = std::make_shared<TRecordingMovementIntentHandler>();
    // From here on the same messages go to the movement logic. Direction 1 is recorded there while
    // the creature keeps looking in direction 3, and the single cleared target comes from the
    // second stop.
    m_pHandler->setMovementIntentHandler(pMovement);
    m_Rig.deliver("b5"
                  "01");
    m_Rig.deliver("bc");
    EXPECT_EQ(pMovement->snapBacks, std::vector<std::uint8_t> { 1 });
    EXPECT_EQ(pMovement->clearedTargets, 1);
    EXPECT_EQ(m_pPlayer->getLookDirection(), 3);
}

TEST_F(PlayerProtocolHandlerTest, MovementBecomesClientMessages)
{
    using dravo::creatures::ECreatureMoveDirection;
    // A path is sent as its length and one byte per step: east is 01 and south is 07, so these
    // three steps give 03 and 010107.
    m_pHandler->goPath(
        { dravo::creatures::MOVE_EAST, dravo::creatures::MOVE_EAST, dravo::creatures::MOVE_SOUTH });
    m_pHandler->goNorth();
    m_pHandler->rotateWest();
    m_pHandler->cancel();
    // An empty path is still sent, with the length 00.
    m_pHandler->goPath({});
    EXPECT_EQ(m_Rig.sentPayloads,
        (std::vector<std::string> { "64"
                                    "03"
                                    "010107",
            "65", "72", "be",
            "64"
            "00" }));

    // A path with a step that is no direction is refused whole.
    EXPECT_THROW(
        m_pHandler->goPath({ dravo::creatures::MOVE_NORTH, dravo::creatures::MOVE_NONE }), std::exception);
    // The first step, north, was valid, but no shortened path goes out: the count stays at the
    // five messages above.
    EXPECT_EQ(m_Rig.sentPayloads.size(), 5u);
}

TEST_F(PlayerProtocolHandlerTest, HirelingNamesAreAskedForWithTheIdsOfTheMessage)
{
    QSignalSpy asked(m_pHandler.get(), &TPlayerProtocolMessageHandler::showHirelingNameChangeConfiguration);
    // Two different ids make swapped arguments visible; the signal passes them on in message
    // order.
    m_Rig.deliver("db" + uintHex(77, 4) + uintHex(88, 4));
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.at(0).at(0).toUInt(), 77u);
    EXPECT_EQ(asked.at(0).at(1).toUInt(), 88u);
}

} // namespace
