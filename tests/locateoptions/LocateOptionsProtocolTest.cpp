// The locate options read by the real translator and the updates written by
// the real client writer, as the session connects them.
#include "ProtocolRig.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/SocialGameActions.h"
#include "input/gameactions/TGameActionSetStatusLine.h"
#include "input/gameactions/TGameActionSimple.h"
#include "input/gameactions/VipGameActions.h"
#include "locateoptions/handlers/TLocateOptionsGameActionHandler.h"
#include "locateoptions/handlers/TLocateOptionsProtocolMessageHandler.h"
#include "locateoptions/storage/TLocateOptionsStorage.h"
#include "proto/QuestMessages.pb.h"
#include "support/Eventually.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::locateoptions::TLocateOptionsGameActionHandler;
using dravo::locateoptions::TLocateOptionsProtocolMessageHandler;
using dravo::locateoptions::TLocateOptionsStorage;
using Queue = dravo::protocol::TProtocolMessageQueue;

// Wires both handlers to a protocol rig. Incoming bytes pass through the queue to the protocol
// handler and into the storage; outgoing actions pass through the action handler and the protocol
// handler back to the queue, where the rig records the payloads as hex text.
class LocateOptionsProtocolTest : public testing::Test {
protected:
    LocateOptionsProtocolTest()
    {
        using H = TLocateOptionsProtocolMessageHandler;
        QObject::connect(&m_Rig.queue, &Queue::receivedUpdateLocateOptionsMessage, m_pHandler.get(),
            &H::handleUpdateLocateOptionsMessage);
        QObject::connect(&m_Rig.queue, &Queue::receivedLocateSuppressedMessage, m_pHandler.get(),
            &H::handleLocateSuppressedMessage);
        // Without this connection the handler's update requests would never become payloads, and
        // the tests waiting on sentPayloads would time out.
        QObject::connect(
            m_pHandler.get(), &H::sendSetLocateOptions, &m_Rig.queue, &Queue::sendSetLocateOptions);
        // Both handlers publish into the same vector, so its order shows which action came first,
        // whichever handler raised it.
        QObject::connect(
            m_pHandler.get(), &H::publishGameAction, [this](const auto &p) { m_Seen.push_back(p); });
        QObject::connect(&m_Actions, &TLocateOptionsGameActionHandler::publishGameAction,
            [this](const auto &p) { m_Seen.push_back(p); });
    }

    // Opcode 202: the six flags, then names to add and remove to both lists.
    static std::string update(const std::string &flags, const std::vector<std::vector<std::string>> &lists)
    {
        // Hex ca is 202, and the flags are passed as twelve hex digits, two per flag.
        std::string hex = "ca" + flags;
        for (const auto &names : lists) {
            // Each list is preceded by its length in two bytes, low byte first, so one name gives
            // "0100". An empty list still needs its "0000", because the lists are told apart by
            // position alone.
            hex += uintHex(names.size(), 2);
            for (const std::string &name : names)
                hex += textHex(name);
        }
        return hex;
    }

    TProtocolRig m_Rig;
    std::shared_ptr<TLocateOptionsStorage> m_pStorage = std::make_shared<TLocateOptionsStorage>();
    std::shared_ptr<TLocateOptionsProtocolMessageHandler> m_pHandler =
        std::make_shared<TLocateOptionsProtocolMessageHandler>(m_pStorage);
    // Takes the handler and the storage, so it has to be declared after both.
    TLocateOptionsGameActionHandler m_Actions { m_pHandler, m_pStorage };
    std::vector<std::shared_ptr<dravo::input::IGameAction>> m_Seen;
};

// A flag in the message replaces the stored value, whereas the names are applied on top of the
// lists already held. The spies tell a real change from a message that merely repeats the current
// state.
TEST_F(LocateOptionsProtocolTest, TheFlagsAreAbsoluteAndTheNamesChanges)
{
    QSignalSpy everyone(m_pStorage.get(), &TLocateOptionsStorage::allowEveryoneChanged);
    QSignalSpy groups(m_pStorage.get(), &TLocateOptionsStorage::allowedGroupsChanged);
    QSignalSpy characters(m_pStorage.get(), &TLocateOptionsStorage::characterWhitelistChanged);
    QSignalSpy guilds(m_pStorage.get(), &TLocateOptionsStorage::guildWhitelistChanged);
    // The four lists are characters to add, characters to remove, guilds to add and guilds to
    // remove. Ann and Bob are added, then Bob is removed, which leaves Ann; Owls is added to the
    // guilds.
    m_Rig.deliver(update("000101000000", { { "Ann", "Bob" }, { "Bob" }, { "Owls" }, {} }));
    // Added, then removed: one signal each, and Bob stays out.
    EXPECT_EVENTUALLY_EQ(characters.count(), 2);
    EXPECT_EQ(m_pStorage->getCharacterWhitelist(), std::set<QString> { QStringLiteral("Ann") });
    EXPECT_EQ(m_pStorage->getGuildWhitelist(), std::set<QString> { QStringLiteral("Owls") });
    EXPECT_EQ(groups.count(), 0) << "guild and party are allowed from the start";
    // The same flags again and a name already there: nothing changed.
    m_Rig.deliver(update("000101000000", { { "Ann" }, {}, {}, {} }));
    // Only the first flag differs from the message before. It gives the test something to wait
    // for, since the preceding message is expected to raise no signal at all.
    m_Rig.deliver(update("010101000000", { {}, {}, {}, {} }));
    // Once this flag has changed, the earlier message has been handled too, so the unchanged
    // counts below prove that it was silent and not just late.
    EXPECT_EVENTUALLY_EQ(everyone.count(), 1);
    EXPECT_EQ(characters.count(), 2);
    EXPECT_EQ(guilds.count(), 1);
    // Without options every flag falls, the lists stay.
    m_pHandler->handleUpdateLocateOptionsMessage({});
    // Guild and party fall together in this step, yet the group signal is raised once for the
    // whole set of flags.
    EXPECT_FALSE(m_pStorage->getAllowGuild());
    EXPECT_EQ(groups.count(), 1);
    EXPECT_EQ(m_pStorage->getGuildWhitelist().size(), 1u);
}

// The dialog's wanted lists go out as the names to add and to remove.
TEST_F(LocateOptionsProtocolTest, AnUpdateSendsTheDifferencesOfTheLists)
{
    m_pStorage->addToCharacterWhitelist({ QStringLiteral("Ann"), QStringLiteral("Bob") });
    m_pStorage->addToGuildWhitelist({ QStringLiteral("Owls") });
    // The flags not set here go out as zero in the first payload, so they start out false, unlike
    // the storage, where guild and party start out true.
    dravo::input::TLocateOptionsData wanted;
    wanted.allowCharacterWhitelist = true;
    wanted.characterWhitelist = { QStringLiteral("Bob"), QStringLiteral("Cid") };
    wanted.guildWhitelist = { QStringLiteral("Owls") };
    m_Actions.handleGameAction(std::make_shared<dravo::input::TGameActionUpdateLocateOptions>(wanted));
    // The lists are read back from the storage, so no name differs and all four lists go out
    // empty, but the flags are still sent.
    m_Actions.handleGameAction(std::make_shared<dravo::input::TGameActionUpdateLocateOptions>(
        dravo::input::TLocateOptionsData { false, true, true, false, false, false,
            m_pStorage->getCharacterWhitelist(), m_pStorage->getGuildWhitelist() }));
    // The VIP action names one character instead of a wanted state. Its flags therefore come from
    // the storage, and Ann is sent as an addition although the storage already holds her.
    m_Actions.handleGameAction(std::make_shared<dravo::input::TGameActionVip>(
        QStringLiteral("Ann"), dravo::input::EGameActionType::AddToLocateWhitelist));
    EXPECT_EVENTUALLY_EQ(m_Rig.sentPayloads.size(), std::size_t(3));
    // Stored are Ann and Bob, wanted are Bob and Cid: Cid is added, Ann is removed and Bob is not
    // mentioned. Owls is on both sides, so the guild lists stay empty. The fifth flag is the
    // character whitelist.
    EXPECT_EQ(m_Rig.sentPayloads[0],
        "ca"
        "000000000100"
        "0100" +
            textHex("Cid") + "0100" + textHex("Ann") +
            "0000"
            "0000");
    EXPECT_EQ(m_Rig.sentPayloads[1],
        "ca"
        "000101000000"
        "0000"
        "0000"
        "0000"
        "0000");
    EXPECT_EQ(m_Rig.sentPayloads[2],
        "ca"
        "000101000000"
        "0100" +
            textHex("Ann") +
            "0000"
            "0000"
            "0000");
    // Cid was requested but no answer from the server was delivered, so the storage does not list
    // the name. It changes with incoming messages, not with requests.
    EXPECT_EQ(m_pStorage->getCharacterWhitelist().count(QStringLiteral("Cid")), 0u);
}

// The stored value is false, so the request carries true in the first flag and the remaining flags
// as they are stored. The status line names the requested value, not the one in force.
TEST_F(LocateOptionsProtocolTest, TheToggleAsksForTheOtherValueAndSaysSo)
{
    m_Actions.handleGameAction(std::make_shared<dravo::input::gameactions::TGameActionSimple>(
        dravo::input::EGameActionType::ToggleLocateAllowEveryone));
    // Opcode 201, the suppressed notice, consists of the opcode alone.
    m_Rig.deliver("c9");
    EXPECT_EVENTUALLY_EQ(m_Seen.size(), std::size_t(2));
    EXPECT_EQ(m_Rig.sentPayloads.at(0),
        "ca"
        "010101000000"
        "0000"
        "0000"
        "0000"
        "0000");
    // The status line comes first because it is published while the toggle is being handled,
    // before the notice is delivered. The cast is checked so that another action type fails the
    // test instead of being misread.
    const auto *pStatus = dynamic_cast<const dravo::input::TGameActionSetStatusLine *>(m_Seen[0].get());
    ASSERT_NE(pStatus, nullptr);
    EXPECT_EQ(pStatus->getText(), QStringLiteral("locateoptions_toggle_allow_everyone_to_true"));
    EXPECT_EQ(m_Seen[1]->getActionType(), dravo::input::EGameActionType::LocateSuppressed);
    // The flag stays false until an update from the server arrives.
    EXPECT_FALSE(m_pStorage->getAllowEveryone());
}

} // namespace
