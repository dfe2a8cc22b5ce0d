/*
 * Feeds hex-written server payloads through the rig and checks what TFriendsProtocolMessageHandler
 * leaves in the storages and which signals come out, in order. Incoming data runs from the rig's
 * queue to the handler, and from there into the friend, search, invite and settings storages;
 * outgoing actions run back through the queue and are compared as payload bytes. The fixture logs
 * signal names in one vector, so the order across two senders can be compared. A few tests call
 * the handler with a message built by hand, for input the byte format would not bring there. The
 * last test uses the friend list storage alone.
 */
#include "ProtocolRig.h"
#include "friends/handlers/TFriendsProtocolMessageHandler.h"
#include "friends/storage/TFriendsAccountSearchStorage.h"
#include "friends/storage/TFriendsFriendListStorage.h"
#include "friends/storage/TFriendsInviteStorage.h"
#include "friends/storage/TFriendsStorage.h"
#include "proto/SharedStructures.pb.h"
#include "proto/SocialMessages.pb.h"
#include "support/Eventually.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using namespace dravo::friends;
namespace pp = dravo::protobuf::protocol;
using dravo::protocol::TProtocolMessageQueue;

// A friend entry as the server writes it: account, character, name, title,
// world, vocation, level, outfit with colours and add-ons, group, a value the
// client does not read.
std::string friendHex(unsigned account, const std::string &name, unsigned group, unsigned addons = 0)
{
    // The character id is the account plus 100, so a handler that mixed up the two would show:
    // account 7 must come back with character 107. Level, outfit and colours are fixed values that
    // the first test compares; only the account, name, group and add-ons vary.
    return uintHex(account, 4) + uintHex(account + 100, 4) + textHex(name) + textHex("Title of " + name) +
        textHex("Aldora") + textHex("Knight") + uintHex(48, 2) + uintHex(130, 2) + "01020304" +
        uintHex(addons, 1) + uintHex(group, 1) + uintHex(9, 4);
}

// Opcode 74 and kind 02, then a two-byte entry count that is taken from the vector, so count and
// entries cannot disagree. An empty vector gives a valid message with count 0.
std::string friendListHex(const std::vector<std::string> &entries)
{
    std::string hex = "74"
                      "02" +
        uintHex(entries.size(), 2);
    for (const std::string &entry : entries)
        hex += entry;
    return hex;
}

// The handler reads what the real translator makes of the server's bytes and
// writes through the real client translator, as the session connects them.
class FriendsProtocolHandlerTest : public testing::Test {
protected:
    // Wires both directions by hand. Without the second connection a delivered message would never
    // reach the handler, and without the first an action would stop at the handler's signal. The
    // recorders are attached before a test delivers anything, so m_Signals holds what was emitted
    // from the first message on.
    FriendsProtocolHandlerTest()
    {
        QObject::connect(&m_Handler, &TFriendsProtocolMessageHandler::sendFriendSystemAction, &m_Rig.queue,
            &TProtocolMessageQueue::sendFriendSystemAction);
        QObject::connect(&m_Rig.queue, &TProtocolMessageQueue::receivedFriendSystemDataMessage, &m_Handler,
            &TFriendsProtocolMessageHandler::handleFriendSystemDataMessage);
        recordSignal(m_pSearch.get(), &TFriendsAccountSearchStorage::receivedAccountSearchResults, "results");
        recordSignal(m_pSearch.get(), &TFriendsAccountSearchStorage::receivedNoResultsFound, "noResults");
        recordSignal(&m_Handler, &TFriendsProtocolMessageHandler::errorReceived, "error");
        recordSignal(&m_Handler, &TFriendsProtocolMessageHandler::cannotUseFriendSystemError, "cannotUse");
        recordSignal(&m_Handler, &TFriendsProtocolMessageHandler::newFriendInviteReceived, "invite");
        recordSignal(&m_Handler, &TFriendsProtocolMessageHandler::newFriendshipReceived, "friendship");
        // Connected on its own because recordSignal drops arguments, and here the text matters:
        // the log entry becomes "generic:" followed by the server's message.
        QObject::connect(&m_Handler, &TFriendsProtocolMessageHandler::genericFriendSystemError,
            [this](const QString &text) { m_Signals.push_back("generic:" + text.toStdString()); });
    }

    // The lambda takes no parameters, which Qt allows for a signal with any number of them, so one
    // helper serves signals of different signatures. The name is captured by copy because the
    // parameter is gone by the time the signal fires. The connection lasts as long as the sender
    // does.
    template<typename TSender, typename TSignal>
    void recordSignal(TSender *pSender, TSignal signal, std::string name)
    {
        QObject::connect(pSender, signal, [this, name] { m_Signals.push_back(name); });
    }

    // Declaration order matters from here on: the storage is built from the three lists above it
    // and the handler from the storage, so each must be constructed before its user. Destruction
    // runs backwards, so the handler goes before the queue it is connected to.
    TProtocolRig m_Rig;
    std::shared_ptr<TFriendsFriendListStorage> m_pFriends = std::make_shared<TFriendsFriendListStorage>();
    std::shared_ptr<TFriendsAccountSearchStorage> m_pSearch =
        std::make_shared<TFriendsAccountSearchStorage>();
    std::shared_ptr<TFriendsInviteStorage> m_pInvites = std::make_shared<TFriendsInviteStorage>();
    std::shared_ptr<TFriendsStorage> m_pStorage =
        std::make_shared<TFriendsStorage>(m_pFriends, m_pSearch, m_pInvites);
    TFriendsProtocolMessageHandler m_Handler { m_pStorage };
    // Log of signal names in the order they were emitted, written only by the connections made in
    // the constructor.
    std::vector<std::string> m_Signals;
};

// Sends two entries out of alphabetical order, since Zora before Abel shows that the handler does
// not sort.
TEST_F(FriendsProtocolHandlerTest, AFriendListReplacesTheListWholeInServerOrder)
{
    QSignalSpy changed(m_pFriends.get(), &TFriendsFriendListStorage::friendListChanged);
    // Add-ons are bits: 3 sets both, 2 sets only the second. Groups 3 and 1 must arrive as
    // CloseFriend and Contact.
    m_Rig.deliver(friendListHex({ friendHex(7, "Zora", 3, 3), friendHex(8, "Abel", 1, 2) }));

    ASSERT_EQ(changed.count(), 1);
    const TFriendEntries &friends = m_pFriends->friendList();
    ASSERT_EQ(friends.size(), 2u);
    const TFriendList::TFriendEntry &zora = friends[0];
    EXPECT_EQ(zora.accountId, 7u);
    EXPECT_EQ(zora.characterId, 107u);
    EXPECT_EQ(zora.name, "Zora");
    EXPECT_EQ(zora.title, "Title of Zora");
    EXPECT_EQ(zora.world, "Aldora");
    EXPECT_EQ(zora.vocation, "Knight");
    EXPECT_EQ(zora.level, 48);
    EXPECT_EQ(zora.outfitId, 130);
    EXPECT_EQ(std::vector<int>({ zora.headColor, zora.torsoColor, zora.legsColor, zora.detailColor }),
        std::vector<int>({ 1, 2, 3, 4 }));
    EXPECT_TRUE(zora.addon1);
    EXPECT_TRUE(zora.addon2);
    // The entry's bytes hold neither a main-character flag nor an online flag, so these two values
    // are set on the client side: a friend entry counts as a main character and as offline.
    EXPECT_TRUE(zora.isMainCharacter);
    EXPECT_FALSE(zora.isOnline);
    EXPECT_EQ(zora.friendGroup, EFriendGroup::CloseFriend);
    EXPECT_EQ(friends[1].name, "Abel");
    EXPECT_FALSE(friends[1].addon1);
    EXPECT_TRUE(friends[1].addon2);
    EXPECT_EQ(friends[1].friendGroup, EFriendGroup::Contact);

    // A later list replaces the locally edited one; an empty one empties it.
    m_pFriends->removeFriend(7);
    m_Rig.deliver(friendListHex({ friendHex(9, "Cato", 0) }));
    ASSERT_EQ(m_pFriends->friendList().size(), 1u);
    EXPECT_EQ(m_pFriends->friendList()[0].friendGroup, EFriendGroup::NoFriend);
    m_Rig.deliver(friendListHex({}));
    EXPECT_TRUE(m_pFriends->friendList().empty());
    // Three delivered lists and one local removal add up to three signals, not four. A change in
    // which of these steps announces itself shows up here.
    EXPECT_EQ(changed.count(), 3);
}

// Both stores are filled first, so that keeping the old content can be told apart from ending up
// empty.
TEST_F(FriendsProtocolHandlerTest, AnUnknownGroupDropsTheMessageAndKeepsTheStoredLists)
{
    m_Rig.deliver(friendListHex({ friendHex(7, "Zora", 2) }));
    // One visibility setting for group 2 with its three flags on. This kind has a one-byte count,
    // unlike the friend list's two bytes.
    m_Rig.deliver("74"
                  "08"
                  "01"
                  "02"
                  "010101");
    // The spies are created after the first two deliveries, so their counts start at zero and
    // cover only the messages with an unknown group.
    QSignalSpy friendsChanged(m_pFriends.get(), &TFriendsFriendListStorage::friendListChanged);
    QSignalSpy settingsChanged(m_pStorage.get(), &TFriendsStorage::visibilitySettingsChanged);

    // The bad entry comes second on purpose. Abel's group 1 is valid and Cato's group 4 is not, so
    // a handler that stored entries while still reading would leave Abel behind. The settings
    // message does the same with group 0 followed by group 7.
    EXPECT_EQ(m_Rig.refusal(friendListHex({ friendHex(8, "Abel", 1), friendHex(9, "Cato", 4) })), "");
    EXPECT_EQ(m_Rig.refusal("74"
                            "08"
                            "02"
                            "00"
                            "000000"
                            "07"
                            "010101"),
        "");

    EXPECT_EQ(friendsChanged.count(), 0);
    EXPECT_EQ(settingsChanged.count(), 0);
    ASSERT_EQ(m_pFriends->friendList().size(), 1u);
    EXPECT_EQ(m_pFriends->friendList()[0].name, "Zora");
    ASSERT_EQ(m_pStorage->visibilitySettings().size(), 1u);
    EXPECT_EQ(m_pStorage->visibilitySettings()[0].group, EFriendGroup::Friend);
    EXPECT_TRUE(m_pStorage->visibilitySettings()[0].allowInspect);
}

// One message carries both directions mixed, and the signal must come once for the whole split,
// not once per entry or per list.
TEST_F(FriendsProtocolHandlerTest, InvitationsAreSortedIntoSentAndReceivedTogether)
{
    QSignalSpy changed(m_pInvites.get(), &TFriendsInviteStorage::inviteListChanged);
    // Direction, account, main character, title, inviter, date.
    const auto invite = [](bool sent, unsigned account, const std::string &name) {
        // The date is derived from the account so that each entry has its own: account 12 gives
        // 1718000012. The title is left empty.
        return std::string(sent ? "01" : "00") + uintHex(account, 4) + textHex(name) + textHex("") +
            textHex("Alt of " + name) + uintHex(1718000000 + account, 4);
    };
    // The count is two bytes, low byte first, so "0300" announces three invitations.
    m_Rig.deliver("74"
                  "03"
                  "0300" +
        invite(true, 11, "Sent One") + invite(false, 12, "Got One") + invite(true, 13, "Sent Two"));

    ASSERT_EQ(changed.count(), 1);
    ASSERT_EQ(m_pInvites->sentInvites().size(), 2u);
    ASSERT_EQ(m_pInvites->receivedInvites().size(), 1u);
    const TInviteList::TInviteListEntry &received = m_pInvites->receivedInvites()[0];
    EXPECT_EQ(received.accountId, 12u);
    // An invitation brings no character id, so the field stays 0.
    EXPECT_EQ(received.characterId, 0u);
    EXPECT_EQ(received.mainCharacterName, "Got One");
    EXPECT_EQ(received.inviterName, "Alt of Got One");
    EXPECT_EQ(received.inviteDate, 1718000012u);
    // Sent Two was third in the message and is second here: the split keeps the server's order
    // within each list.
    EXPECT_EQ(m_pInvites->sentInvites()[1].mainCharacterName, "Sent Two");

    // A message with only a sent invitation must also clear the received list. Replacing just the
    // list that has entries would leave Got One standing.
    m_Rig.deliver("74"
                  "03"
                  "0100" +
        invite(true, 11, "Sent One"));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(m_pInvites->sentInvites().size(), 1u);
    EXPECT_TRUE(m_pInvites->receivedInvites().empty());
}

// Delivers three kinds in a row, and each spy must count exactly one, so a message may announce
// only its own list.
TEST_F(FriendsProtocolHandlerTest, BlacklistBadgesAndSettingsEachReplaceTheirList)
{
    QSignalSpy blacklistChanged(m_pInvites.get(), &TFriendsInviteStorage::blacklistChanged);
    QSignalSpy badgesChanged(m_pStorage.get(), &TFriendsStorage::accountBadgesChanged);
    QSignalSpy settingsChanged(m_pStorage.get(), &TFriendsStorage::visibilitySettingsChanged);
    // The blacklist count takes two bytes, while the badge and settings counts below take one. A
    // wrong width would shift the fields after it.
    m_Rig.deliver("74"
                  "04"
                  "0100" +
        uintHex(21, 4) + textHex("Grumbler") + uintHex(1718000500, 4));
    // Each badge ends with its unlocked and visible flags. The two badges have them opposite, 01
    // 00 and 00 01, so swapped flags would be noticed.
    m_Rig.deliver("74"
                  "06"
                  "02" +
        uintHex(1, 4) + textHex("Founder") + textHex("Was there first.") + "01" + "00" + uintHex(2, 4) +
        textHex("Hoarder") + textHex("Owns a lot.") + "00" + "01");
    // After the group come three flags: character info, account info, inspect. "010001" turns on
    // the first and third, "000100" only the second, so the two rows together tell the three
    // apart.
    m_Rig.deliver("74"
                  "08"
                  "02"
                  "03"
                  "010001"
                  "00"
                  "000100");

    ASSERT_EQ(blacklistChanged.count(), 1);
    ASSERT_EQ(m_pInvites->blacklist().size(), 1u);
    EXPECT_EQ(m_pInvites->blacklist()[0].accountId, 21u);
    EXPECT_EQ(m_pInvites->blacklist()[0].mainCharacterName, "Grumbler");
    EXPECT_EQ(m_pInvites->blacklist()[0].blacklistDate, 1718000500u);

    ASSERT_EQ(badgesChanged.count(), 1);
    const std::vector<TAccountBadge> &badges = m_pStorage->accountBadges();
    ASSERT_EQ(badges.size(), 2u);
    EXPECT_EQ(badges[0].badgeId, 1u);
    EXPECT_EQ(badges[0].description, "Was there first.");
    EXPECT_TRUE(badges[0].isUnlocked);
    EXPECT_FALSE(badges[0].isVisible);
    EXPECT_FALSE(badges[1].isUnlocked);
    EXPECT_TRUE(badges[1].isVisible);

    ASSERT_EQ(settingsChanged.count(), 1);
    const std::vector<TVisibilitySetting> &settings = m_pStorage->visibilitySettings();
    ASSERT_EQ(settings.size(), 2u);
    EXPECT_EQ(settings[0].group, EFriendGroup::CloseFriend);
    EXPECT_TRUE(settings[0].showCharacterInfo);
    EXPECT_FALSE(settings[0].showAccountInfo);
    EXPECT_TRUE(settings[0].allowInspect);
    EXPECT_EQ(settings[1].group, EFriendGroup::NoFriend);
    EXPECT_TRUE(settings[1].showAccountInfo);

    m_Rig.deliver("74"
                  "04"
                  "0000");
    EXPECT_TRUE(m_pInvites->blacklist().empty());
    EXPECT_EQ(blacklistChanged.count(), 2);
}

// A character of a search answer: id, name, main flag, title, world,
// vocation, level, online flag, outfit.
std::string searchCharacterHex(unsigned id, const std::string &name, bool main, bool online)
{
    return uintHex(id, 4) + textHex(name) + (main ? "01" : "00") + textHex("") + textHex("Aldora") +
        textHex("Druid") + uintHex(20, 2) + (online ? "01" : "00") + uintHex(128, 2) + "00000000" + "00";
}

// Covers the long form of a search answer, where the account shows its details, and the reordering
// of its characters.
TEST_F(FriendsProtocolHandlerTest, ASearchResultListsTheMainCharacterFirst)
{
    // Account 31, not a friend, not blacklisted, shows its account: online,
    // last login, premium, loyalty title, one badge; then two characters, the
    // main one second.
    m_Rig.deliver("74"
                  "05" +
        uintHex(31, 4) + "00" + "00" + "01" + "01" + uintHex(1718001000, 4) + "01" + textHex("Squire") +
        "01" + uintHex(5, 4) + textHex("Pathfinder") + "02" + searchCharacterHex(301, "Alt", false, true) +
        searchCharacterHex(302, "Main", true, false));

    EXPECT_EQ(m_Signals, std::vector<std::string> { "results" });
    EXPECT_EQ(m_pSearch->accountId(), 31u);
    EXPECT_TRUE(m_pSearch->showAccountInfo());
    EXPECT_TRUE(m_pSearch->isOnline());
    EXPECT_TRUE(m_pSearch->isPremium());
    EXPECT_EQ(m_pSearch->lastGameLogin(), 1718001000u);
    EXPECT_EQ(m_pSearch->loyaltyTitle(), "Squire");
    ASSERT_EQ(m_pSearch->badges().size(), 1u);
    EXPECT_EQ(m_pSearch->badges()[0].name, "Pathfinder");
    // In a search answer a badge is only an id and a name. Both flags are therefore filled in by
    // the client, which treats a listed badge as unlocked and visible.
    EXPECT_TRUE(m_pSearch->badges()[0].isUnlocked);
    EXPECT_TRUE(m_pSearch->badges()[0].isVisible);
    EXPECT_TRUE(m_pSearch->hasMainCharacter());
    ASSERT_EQ(m_pSearch->characters().size(), 2u);
    // Main was sent after Alt, so the main character has been moved to the front and the other one
    // follows.
    EXPECT_EQ(m_pSearch->characters()[0].name, "Main");
    // The character's id, 302 here, does not end up in accountId, which stays 0. The account is
    // read from the search storage itself.
    EXPECT_EQ(m_pSearch->characters()[0].accountId, 0u);
    EXPECT_EQ(m_pSearch->characters()[1].name, "Alt");
    EXPECT_TRUE(m_pSearch->characters()[1].isOnline);
}

// Builds the message directly, because in the byte format an account that hides its details has no
// such fields: the character count follows straight after the flag. Only this way can the handler
// meet values it must ignore.
TEST_F(FriendsProtocolHandlerTest, AHiddenAccountShowsOnlyItsRelationAndCharacters)
{
    // The server filled what the account hides; the client does not take it.
    pp::GameserverMessageFriendSystemData message;
    message.set_kind(5);
    pp::FriendAccountSearchResults &results = *message.mutable_account_search_results();
    results.set_account_id(41);
    results.set_search_flag_2(true);
    results.set_search_flag_3(true);
    results.set_search_flag_4(true);
    results.set_search_flag_5(true);
    results.set_search_value_7(99);
    results.set_search_text_8("Hidden");
    results.add_badges()->set_badge_id(3);
    pp::FriendCharacterData &character = *results.add_characters();
    character.set_account_id(41);
    character.set_name("Loner");
    // 65548 does not fit in 16 bits. The stored level is what remains of the low 16 bits, 65548 -
    // 65536 = 12.
    character.set_level(65536 + 12);
    m_Handler.handleFriendSystemDataMessage(message);

    EXPECT_EQ(m_pSearch->accountId(), 41u);
    EXPECT_TRUE(m_pSearch->isFriendOrInvited());
    EXPECT_TRUE(m_pSearch->isOnBlacklist());
    EXPECT_FALSE(m_pSearch->isOnline());
    EXPECT_FALSE(m_pSearch->isPremium());
    EXPECT_EQ(m_pSearch->lastGameLogin(), 0u);
    EXPECT_TRUE(m_pSearch->loyaltyTitle().isEmpty());
    EXPECT_TRUE(m_pSearch->badges().empty());
    ASSERT_EQ(m_pSearch->characters().size(), 1u);
    EXPECT_EQ(m_pSearch->characters()[0].accountId, 0u);
    EXPECT_EQ(m_pSearch->characters()[0].level, 12);
    // The character was added without its main flag, so having one character is not enough to
    // count as having a main one.
    EXPECT_FALSE(m_pSearch->hasMainCharacter());
}

// One case: the test's name suffix, the whole payload, and the exact signal log expected from it.
// GoogleTest accepts only letters, digits and underscores in the name.
struct TAnswerRow {
    const char *name;
    std::string hex;
    std::vector<std::string> emitted;
};

// Adds the parameter to the fixture, so each row gets a fresh handler, fresh storages and an empty
// log.
class FriendsAnswerTest : public FriendsProtocolHandlerTest,
                          public testing::WithParamInterface<TAnswerRow> { };

// Compares the complete log, so a missing, extra or reordered signal fails the row.
TEST_P(FriendsAnswerTest, EmitsItsSignalsInOrder)
{
    m_Rig.deliver(GetParam().hex);
    EXPECT_EQ(m_Signals, GetParam().emitted);
}

// After opcode 74 comes the kind. Kind 00 is an error and carries a code: 00, 01 with a text, or
// 02. In these three rows the general "error" signal comes last, after the specific one. Kinds 01
// and 07 have no further bytes.
INSTANTIATE_TEST_SUITE_P(Answers, FriendsAnswerTest,
    testing::Values(TAnswerRow { "CannotUse", "740000", { "cannotUse", "error" } },
        TAnswerRow { "ErrorWithText", "740001" + textHex("Try again later."),
            { "generic:Try again later.", "error" } },
        // The emptied result comes first, so the page clears its lists.
        TAnswerRow { "NoAccountFound", "740002", { "results", "noResults", "error" } },
        TAnswerRow { "NewInvitation", "7401", { "invite" } },
        TAnswerRow { "NewFriendship", "7407", { "friendship" } }),
    [](const testing::TestParamInfo<TAnswerRow> &info) { return std::string(info.param.name); });

// The first answer hides the account, so its three flags are followed at once by the character
// count and one main character. It marks the account as a friend, which gives the second message
// something to reset.
TEST_F(FriendsProtocolHandlerTest, NoResultsEmptiesTheLastSearch)
{
    m_Rig.deliver("74"
                  "05" +
        uintHex(31, 4) + "01" + "00" + "00" + "01" + searchCharacterHex(301, "Main", true, false));
    ASSERT_TRUE(m_pSearch->hasMainCharacter());
    m_Rig.deliver("740002");
    EXPECT_EQ(m_pSearch->accountId(), 0u);
    EXPECT_FALSE(m_pSearch->isFriendOrInvited());
    EXPECT_FALSE(m_pSearch->hasMainCharacter());
    EXPECT_TRUE(m_pSearch->characters().empty());
}

// Kinds 0 to 8 appear in the tests above, so 9 is the first value past them and -1 lies below.
// Both are handed to the handler directly, without the byte translation.
TEST_F(FriendsProtocolHandlerTest, TypesBeyondTheKnownOnesDoNothing)
{
    for (const int kind : { 9, -1 }) {
        pp::GameserverMessageFriendSystemData message;
        message.set_kind(kind);
        m_Handler.handleFriendSystemDataMessage(message);
    }
    EXPECT_TRUE(m_Signals.empty());
}

// Checks the outgoing path down to the bytes. The payloads are awaited rather than compared at
// once, unlike the results of deliver.
TEST_F(FriendsProtocolHandlerTest, ASearchAndAnAcceptanceLeaveWithTheirFields)
{
    m_Handler.sendAccountSearch(QStringLiteral("Zoë"));
    m_Handler.sendInviteAnswer(0x01020304, EFriendGroup::Contact);
    m_Handler.sendInviteAnswer(0x01020304, EFriendGroup::CloseFriend);
    // Opcode 129, action 11 and the name, which the protocol carries in Latin-1;
    // action 4, the account, the group.
    EXPECT_EVENTUALLY_EQ(m_Rig.sentPayloads,
        (std::vector<std::string> { "81"
                                    "0b"
                                    "0300"
                                    "5a6feb",
            "81"
            "04"
            "04030201"
            "01",
            "81"
            "04"
            "04030201"
            "03" }));
}

// Groups 0 and 4 lie just outside the accepted range of 1 to 3. The spy sits on the handler's own
// signal, so the count of 0 is final and needs no waiting.
TEST_F(FriendsProtocolHandlerTest, AnAcceptanceIntoNoGroupThrowsAndSendsNothing)
{
    QSignalSpy sent(&m_Handler, &TFriendsProtocolMessageHandler::sendFriendSystemAction);
    for (const EFriendGroup group : { EFriendGroup::NoFriend, static_cast<EFriendGroup>(4) }) {
        try {
            m_Handler.sendInviteAnswer(7, group);
            // Reached only if no exception came. It records the failure without leaving the loop,
            // so the other group is still tried.
            ADD_FAILURE() << "group " << static_cast<int>(group) << " was accepted";
        } catch (const std::runtime_error &error) {
            EXPECT_STREQ(error.what(), "unhandled enum value");
        }
    }
    EXPECT_EQ(sent.count(), 0);
}

// Two entries share account 5, which shows that look-up, group change and removal stop at the
// first match. Account 99 is in no entry: the look-up gives an empty name and both edits do
// nothing.
TEST(FriendListTest, EditsAndLookUpsTakeTheFirstEntryOfAnAccount)
{
    TFriendsFriendListStorage storage;
    TFriendEntries friends(3);
    friends[0].accountId = 5;
    friends[0].name = QStringLiteral("First");
    friends[1].accountId = 5;
    friends[1].name = QStringLiteral("Second");
    friends[2].accountId = 6;
    friends[2].name = QStringLiteral("Other");
    storage.replaceFriendList(friends);

    EXPECT_EQ(findFriendMainCharacterName(storage.friendList(), 5), "First");
    EXPECT_TRUE(findFriendMainCharacterName(storage.friendList(), 99).isEmpty());

    storage.changeFriendGroup(5, EFriendGroup::Friend);
    storage.changeFriendGroup(99, EFriendGroup::Friend);
    EXPECT_EQ(storage.friendList()[0].friendGroup, EFriendGroup::Friend);
    EXPECT_EQ(storage.friendList()[1].friendGroup, EFriendGroup::NoFriend);

    storage.removeFriend(5);
    storage.removeFriend(99);
    ASSERT_EQ(storage.friendList().size(), 2u);
    // Removing account 5 took out First alone. Second has the same account and moves up to the
    // front.
    EXPECT_EQ(storage.friendList()[0].name, "Second");
    EXPECT_EQ(storage.friendList()[1].name, "Other");
}

} // namespace
