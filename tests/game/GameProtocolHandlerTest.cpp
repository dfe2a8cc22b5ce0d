/*
 * Feeds server messages, written as hex text, through a protocol queue into the game message
 * handler and checks the signals, speed values, spell data and replies that result. The fixture
 * connects the queue's received signals to the handler and the handler's send signals back to the
 * queue, so replies end up in m_Rig.sentPayloads. m_Rig.deliver is for messages that have to be
 * accepted; m_Rig.refusal returns an error text that is empty when the message was accepted. A few
 * tests hand a protobuf message directly to the handler to leave fields unset or use values beyond
 * the usual range.
 */
#include "ManualClock.h"
#include "ProtocolRig.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "creatures/movement/TCreatureMovementSpeedCalculator.h"
#include "game/protocol/TGameProtocolMessageHandler.h"
#include "game/spells/TSpellInfoStorage.h"
#include "support/GeneratedAppearances.h"

#include <QSignalSpy>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace dravo::game;
using dravo::gamewindow::TInspectObjectData;
using dravo::protocol::TProtocolMessageQueue;
namespace pp = dravo::protobuf::protocol;
using TInspectObjectList = std::vector<TInspectObjectData>;

// The protocol's double: a precision byte and the value times ten to that
// power, offset by 0x7FFFFFFF.
std::string protocolDouble(int precision, std::int64_t scaled)
{
    // The offset lets negative values travel as unsigned ones: -4795000 becomes 2142688647. The
    // sum is made in 64 bits, because 857360 + 0x7FFFFFFF already exceeds a signed 32-bit number.
    return uintHex(precision, 1) + uintHex(static_cast<std::uint32_t>(scaled + 0x7FFFFFFF), 4);
}

// Member order counts here: the handler is built from the clock, the speed calculator and the
// spell storage, so these are declared before it. The constructor body runs after all members
// exist and can therefore connect them.
class GameProtocolHandlerTest : public ::testing::Test {
protected:
    GameProtocolHandlerTest()
    {
        using H = TGameProtocolMessageHandler;
        using Q = TProtocolMessageQueue;
        auto &queue = m_Rig.queue;
        H *pHandler = m_pHandler.get();
        QObject::connect(&queue, &Q::receivedLoginSuccessMessage, pHandler, &H::handleLoginSuccessMessage);
        QObject::connect(&queue, &Q::receivedSessionEndInformationMessage, pHandler,
            &H::handleSessionEndInformationMessage);
        QObject::connect(
            &queue, &Q::receivedSessionDumpStartMessage, pHandler, &H::handleSessionDumpStartMessage);
        QObject::connect(
            &queue, &Q::receivedInspectionListMessage, pHandler, &H::handleInspectionListMessage);
        QObject::connect(
            &queue, &Q::receivedOutfitMemorialMessage, pHandler, &H::handleOutfitMemorialMessage);
        QObject::connect(&queue, &Q::receivedSpellDataModificationMessage, pHandler,
            &H::handleSpellDataModificationMessage);
        QObject::connect(
            &queue, &Q::receivedPendingStateEnteredMessage, pHandler, &H::handlePendingStateEnteredMessage);
        QObject::connect(&queue, &Q::receivedDeadMessage, pHandler, &H::handleDeadMessage);
        // The way back: what the handler wants to send goes through the queue and can be compared
        // as a payload.
        QObject::connect(pHandler, &H::sendEnterWorldMessage, &queue, &Q::sendEnterWorld);
        QObject::connect(pHandler, &H::sendClientDetails, &queue, &Q::sendClientDetails);
        // A fixed text, because it comes back in the client details payload that the login test
        // compares.
        m_pHandler->setOperatingSystemDescription("Debian 12");
    }

    // Builds a login message in which only the world type varies, so a refusal of one value and
    // not of another can come only from that last byte. The 50 is the beat duration, and the three
    // doubles are A, B and C of the speed formula.
    std::string loginSuccess(int worldType) const
    {
        // With precision 3 the values are thousandths: 857360 is read as 857.36 and -4795000 as
        // -4795.0.
        const std::string formula =
            protocolDouble(3, 857360) + protocolDouble(3, 261290) + protocolDouble(3, -4795000);
        return "17" + uintHex(0, 4) + uintHex(50, 2) + formula +
            "01"
            "00" +
            textHex("") + uintHex(0, 2) + uintHex(worldType, 1);
    }

    TProtocolRig m_Rig;
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<dravo::creatures::TCreatureMovementSpeedCalculator> m_pSpeed =
        std::make_shared<dravo::creatures::TCreatureMovementSpeedCalculator>();
    // The handler and the tests share this storage, so a test can read directly what a message
    // changed in it.
    const std::shared_ptr<TSpellInfoStorage> m_pSpells = std::make_shared<TSpellInfoStorage>();
    std::shared_ptr<TGameProtocolMessageHandler> m_pHandler = std::make_shared<TGameProtocolMessageHandler>(
        m_pSpeed, makeGeneratedAppearanceFactory(), m_pClock, m_pSpells);
};

TEST_F(GameProtocolHandlerTest, LoginSuccessTunesTheStepsAndSendsTheClientDetails)
{
    QSignalSpy hints(m_pHandler.get(), &TGameProtocolMessageHandler::settingHintsFromServer);
    QSignalSpy worldType(m_pHandler.get(), &TGameProtocolMessageHandler::worldTypeReceived);
    QSignalSpy loggedIn(m_pHandler.get(), &TGameProtocolMessageHandler::loginSuccess);

    m_Rig.deliver(loginSuccess(2));
    EXPECT_DOUBLE_EQ(m_pSpeed->getSpeedFormulaA(), 857.36);
    EXPECT_DOUBLE_EQ(m_pSpeed->getSpeedFormulaB(), 261.29);
    EXPECT_DOUBLE_EQ(m_pSpeed->getSpeedFormulaC(), -4795.0);
    EXPECT_EQ(m_pSpeed->getBeatDuration(), 50);
    ASSERT_EQ(hints.count(), 1);
    EXPECT_TRUE(hints.at(0).at(0).toBool());
    ASSERT_EQ(worldType.count(), 1);
    EXPECT_EQ(worldType.at(0).at(0).value<::shared::EWorldType>(), 2);
    EXPECT_EQ(loggedIn.count(), 1);
    EXPECT_EQ(m_Rig.sentPayloads, (std::vector<std::string> { "c1" + textHex("Debian 12") }));

    // An unknown world type stops the message after the hints it carried.
    EXPECT_THAT(m_Rig.refusal(loginSuccess(5)), testing::EndsWith("invalid protocol world type enum value"));
    EXPECT_EQ(hints.count(), 2);
    EXPECT_EQ(worldType.count(), 1);
    EXPECT_EQ(loggedIn.count(), 1);
    // The refused login sends no second set of client details; the one payload is from the
    // accepted login.
    EXPECT_EQ(m_Rig.sentPayloads.size(), 1u);

    // Only the low 16 bits of the beat count.
    pp::GameserverMessageSessionDumpStart start;
    // 65536 + 40 is 0x10028, and its low 16 bits are 0x0028, which is 40.
    start.set_speed_parameter(65536 + 40);
    m_pHandler->handleSessionDumpStartMessage(start);
    EXPECT_EQ(m_pSpeed->getBeatDuration(), 40);
}

TEST_F(GameProtocolHandlerTest, SessionEndsWithTheReasonsTheServerKnows)
{
    QSignalSpy ended(m_pHandler.get(), &TGameProtocolMessageHandler::sessionEndInformation);
    std::vector<int> refused;
    // Four of the six values are accepted. As 99 and 100 are the third and fourth of them, two of
    // 0, 4 and 5 pass before, and 101 is refused.
    for (const int reason : { 0, 4, 5, 99, 100, 101 }) {
        if (!m_Rig.refusal("18" + uintHex(reason, 1)).empty())
            refused.push_back(reason);
    }
    ASSERT_EQ(ended.count(), 4);
    EXPECT_EQ(ended.at(2).at(0).value<ESessionEndInformation>(), SessionEnd99);
    EXPECT_EQ(ended.at(3).at(0).value<ESessionEndInformation>(), SessionEnd100);
    EXPECT_EQ(refused.size(), 2u);
}

// One death message and what the dialog has to receive for it. The wire text is the kind byte,
// followed by a factor byte for kind 00 alone.
struct DeathCase {
    const char *wire;
    EDeathType type;
    TFairFightFactor factor;
};

class DeathMessageTest : public GameProtocolHandlerTest, public ::testing::WithParamInterface<DeathCase> { };

TEST_P(DeathMessageTest, TheDeathDialogGetsTypeAndFactor)
{
    QSignalSpy opened(m_pHandler.get(), &TGameProtocolMessageHandler::requestOpenDeathDialog);
    // The closing 01 is the flag that arrives as the third signal argument.
    m_Rig.deliver(std::string("28") + GetParam().wire + "01");
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).value<EDeathType>(), GetParam().type);
    EXPECT_EQ(opened.at(0).at(1).value<TFairFightFactor>(), GetParam().factor);
    EXPECT_TRUE(opened.at(0).at(2).toBool());
}

// Kind 00 splits by its factor: 0x64 is 100 and gives a regular death with factor 0, while 0x4b is
// 75 and gives an unfair one that keeps the 75. The kinds 01 and 02 have no factor byte and report
// 0.
INSTANTIATE_TEST_SUITE_P(Kinds, DeathMessageTest,
    ::testing::Values(DeathCase { "0064", DeathRegular, 0 }, DeathCase { "004b", DeathUnfair, 75 },
        DeathCase { "01", DeathUnderAdventurersBlessing, 0 }, DeathCase { "02", DeathWithoutPenalty, 0 }));

TEST_F(GameProtocolHandlerTest, AfterADeathTheWorldIsEnteredFromTheDialogOnly)
{
    // Without a death before it, the pending state is answered at once with 0f.
    m_Rig.deliver("0a");
    m_Rig.deliver("28"
                  "02"
                  "00");
    // The same message after a death is left unanswered, so the count of payloads stays at one.
    m_Rig.deliver("0a");
    EXPECT_EQ(m_Rig.sentPayloads, (std::vector<std::string> { "0f" }));
    // Takes the place of the dialog's answer. This call and the pending state after it bring two
    // more 0f, so the death no longer holds back the automatic reply.
    m_pHandler->emitSendEnterWorldMessage();
    m_Rig.deliver("0a");
    EXPECT_EQ(m_Rig.sentPayloads, (std::vector<std::string> { "0f", "0f", "0f" }));
}

TEST_F(GameProtocolHandlerTest, ObjectInspectionsGoToTheWindowThatAsked)
{
    QSignalSpy objects(m_pHandler.get(), &TGameProtocolMessageHandler::inspectObjectDataReceived);
    const std::uint16_t coin = dravo::assetgenerator::generatedappearances::GoldCoin;
    // Kind 00 is an object inspection and the 01 after it the window. Two entries follow, each
    // with name, type ID, count, a list of imbuement icons and a list of detail pairs. The first
    // has count 2, icon 7 and one detail; the second has count 1 and two empty lists.
    m_Rig.deliver("76"
                  "00"
                  "01" +
        uintHex(0, 4) + "02" + textHex("coins") + uintHex(coin, 2) +
        "02"
        "01" +
        uintHex(7, 2) + "01" + textHex("Weight") + textHex("0.2 oz") + textHex("coin") + uintHex(coin, 2) +
        "01" +
        "00"
        "00");

    ASSERT_EQ(objects.count(), 1);
    EXPECT_EQ(objects.at(0).at(1).value<EInspectionListWindow>(), ItemInformationWindow);
    const auto list = objects.at(0).at(0).value<TInspectObjectList>();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "coins");
    // Entries of an object inspection carry no slot byte, so the slot is set to the NoSlot marker.
    EXPECT_EQ(list[0].slot, TInspectObjectData::NoSlot);
    EXPECT_EQ(list[0].countText, "2");
    EXPECT_EQ(list[0].imbuementIcons, std::vector<std::uint32_t> { 7 });
    EXPECT_EQ(list[0].details, (std::vector<std::pair<QString, QString>> { { "Weight", "0.2 oz" } }));
    EXPECT_TRUE(list[0].pAppearanceInstance);
    // A single coin gets an empty count text, where the entry with two coins shows "2".
    EXPECT_EQ(list[1].countText, QString());

    // An accepted message with no entries announces nothing, so the count stays at 1.
    m_Rig.deliver("76"
                  "00"
                  "00" +
        uintHex(0, 4) + "00");
    EXPECT_EQ(objects.count(), 1);
}

TEST_F(GameProtocolHandlerTest, PlayerInspectionsOpenTheirDialogFromTheInspectionDialogOnly)
{
    QSignalSpy players(m_pHandler.get(), &TGameProtocolMessageHandler::requestOpenInspectPlayerDialog);
    const std::uint16_t citizen = dravo::assetgenerator::generatedappearances::Citizen;
    // Builds a player inspection, kind 01, with one worn object and then the player's name,
    // outfit, four colours, add-ons and an empty detail list. Unlike the coins above, the sword
    // entry has no count byte between its type ID and its two empty lists.
    const auto playerList = [&](int window, int slot) {
        return "76"
               "01" +
            uintHex(window, 1) + uintHex(77, 4) + "01" + uintHex(slot, 1) + textHex("helmet") +
            uintHex(dravo::assetgenerator::generatedappearances::Sword, 2) +
            "00"
            "00" +
            textHex("Anna") + uintHex(citizen, 2) +
            "00000000"
            "00"
            "00";
    };
    // Window 0 opens the dialog, window 1 is accepted without opening it, and slot 14 is refused.
    // That leaves one signal for three messages.
    m_Rig.deliver(playerList(0, 1));
    m_Rig.deliver(playerList(1, 1));
    EXPECT_FALSE(m_Rig.refusal(playerList(0, 14)).empty());

    ASSERT_EQ(players.count(), 1);
    EXPECT_EQ(players.at(0).at(1).toUInt(), 77u);
    const auto list = players.at(0).at(0).value<TInspectObjectList>();
    // The message lists one object, but the player is appended as a last entry of its own, with an
    // outfit as its appearance.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].slot, 1);
    EXPECT_EQ(list[1].name, "Anna");
    EXPECT_TRUE(std::dynamic_pointer_cast<dravo::appearances::TOutfitAppearanceInstance>(
        list[1].pAppearanceInstance));

    // With no player ID set, the dialog gets 0xFFFFFFFF in its place. The window is unset too, and
    // the dialog still opens.
    pp::GameserverMessageInspectionList withoutId;
    withoutId.set_inspection_kind(1);
    withoutId.add_objects()->set_name("Anna");
    m_pHandler->handleInspectionListMessage(withoutId);
    EXPECT_EQ(players.at(1).at(1).toUInt(), 0xFFFFFFFFu);
}

TEST_F(GameProtocolHandlerTest, TheOutfitMemorialKeepsItsOrder)
{
    QSignalSpy memorial(m_pHandler.get(), &TGameProtocolMessageHandler::requestOpenOutfitMemorialDialog);
    // Encodes a list of names as a two-byte count and then the texts; an empty list is just the
    // zero count.
    const auto names = [](std::initializer_list<const char *> list) {
        std::string hex = uintHex(list.size(), 2);
        for (const char *name : list)
            hex += textHex(name);
        return hex;
    };
    // The order is three costs, three lists of names, six token prices and three more lists. The
    // numbers 1 to 12 are all different, so two swapped fields would show: the third price must be
    // 9 and the sixth 12.
    m_Rig.deliver("b0" + uintHex(1, 4) + uintHex(2, 4) + uintHex(3, 4) + names({ "A", "B" }) + names({}) +
        names({ "C" }) + uintHex(7, 2) + uintHex(8, 2) + uintHex(9, 2) + uintHex(10, 2) + uintHex(11, 2) +
        uintHex(12, 2) + names({}) + names({ "D" }) + names({ "E", "F" }));
    ASSERT_EQ(memorial.count(), 1);
    const auto data = memorial.at(0).at(0).value<TOutfitMemorialData>();
    EXPECT_EQ(data.fullGoldenOutfitCost, 3u);
    EXPECT_EQ(data.baseGoldenOutfitOwners, (QStringList { "A", "B" }));
    EXPECT_EQ(data.fullGoldenOutfitOwners, QStringList { "C" });
    EXPECT_EQ(data.oneAddonTokenOutfitSilverToken, 9u);
    EXPECT_EQ(data.fullTokenOutfitGoldToken, 12u);
    EXPECT_EQ(data.fullTokenOutfitOwners, (QStringList { "E", "F" }));
}

TEST_F(GameProtocolHandlerTest, SpellModificationsReplaceThePreviousOnesAsAWhole)
{
    QSignalSpy applied(m_pSpells.get(), &TSpellInfoStorage::spellModificationsApplied);
    const auto modification = [](int spell, int kind, std::int32_t value) {
        return uintHex(spell, 2) + uintHex(kind, 1) + uintHex(static_cast<std::uint32_t>(value), 4);
    };
    // Modifications of the same spell in one message add up: the base cost of 20 plus 10 plus 5
    // gives 35.
    m_Rig.deliver("60" + uintHex(2, 2) + modification(1, 0, 10) + modification(1, 0, 5));
    EXPECT_EQ(m_pSpells->spellInfo(1).manaCost, 35u);

    // The first entry is valid by itself, yet the refused second one keeps it from being applied.
    // Otherwise the cost would be 21.
    EXPECT_FALSE(m_Rig.refusal("60" + uintHex(2, 2) + modification(1, 0, 1) + modification(2, 3, 1)).empty());
    EXPECT_EQ(m_pSpells->spellInfo(1).manaCost, 35u);

    // An empty list is a valid message that removes all modifications and brings back the base
    // cost.
    m_Rig.deliver("60" + uintHex(0, 2));
    EXPECT_EQ(m_pSpells->spellInfo(1).manaCost, 20u);
    // Just the two accepted messages were announced, the refused one was not.
    EXPECT_EQ(applied.count(), 2);
}

} // namespace
