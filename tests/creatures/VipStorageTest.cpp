/*
 * Drives the VIP storage through its protocol handler with hand-built buddy messages and checks
 * both the stored entries and the signals that follow. The fixture turns three of the signals into
 * text lines in one shared list, so a test can compare which signals came and in what order with a
 * single equality. Signals outside that list are counted with a QSignalSpy in the test that needs
 * them. A status change needs an entry to act on, so buddy data is sent first wherever a change is
 * meant to take effect.
 */
#include "creatures/vip/TVipProtocolMessageHandler.h"
#include "creatures/vip/TVipStorage.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/IGameAction.h"
#include "proto/SocialMessages.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::creatures::EVipState;
using dravo::creatures::TVipData;
using dravo::creatures::TVipProtocolMessageHandler;
using dravo::creatures::TVipStorage;
using dravo::protobuf::protocol::GameserverMessageBuddyData;
using dravo::protobuf::protocol::GameserverMessageBuddyGroupData;
using dravo::protobuf::protocol::GameserverMessageBuddyStatusChange;

// Builds a full entry with a fixed description and two groups. Group 300 does not fit a byte and
// is expected back as 300 - 256 = 44, while 3 passes through unchanged.
GameserverMessageBuddyData buddyData(
    std::uint32_t id, const std::string &name, bool notify, std::int32_t status, std::uint32_t icon = 0)
{
    GameserverMessageBuddyData message;
    auto *pBuddy = message.mutable_buddy();
    pBuddy->set_buddy_id(id);
    pBuddy->set_name(name);
    pBuddy->set_description("note");
    pBuddy->set_icon_id(icon);
    pBuddy->set_notify(notify);
    pBuddy->set_status(status);
    pBuddy->add_group_ids(3);
    pBuddy->add_group_ids(300);
    return message;
}

// The fixture's recorder and the expected lists both build their text here, so the two sides agree
// whatever number the action type has.
std::string actionEvent(dravo::input::EGameActionType type)
{
    return "action " + std::to_string(dravo::input::gameActionTypeNumber(type));
}

GameserverMessageBuddyStatusChange statusChange(std::uint32_t id, std::int32_t status)
{
    GameserverMessageBuddyStatusChange message;
    message.mutable_buddy()->set_buddy_id(id);
    message.mutable_buddy()->set_status(status);
    return message;
}

// Records every signal of the storage in the order it came.
class VipStorageTest : public testing::Test {
protected:
    // The lambdas are connected without a receiver object, so they run directly inside each emit.
    // That is what makes the order of m_Events the order of emission.
    VipStorageTest()
        : m_pStorage(std::make_shared<TVipStorage>())
        , m_Handler(m_pStorage)
    {
        QObject::connect(m_pStorage.get(), &TVipStorage::loginOrLogoutStateUpdate,
            [this](EVipState state) { m_Events.push_back("login/logout " + std::to_string(state)); });
        QObject::connect(m_pStorage.get(), &TVipStorage::publishGameAction,
            [this](const std::shared_ptr<dravo::input::IGameAction> &pAction) {
                m_Events.push_back(actionEvent(pAction->getActionType()));
            });
        QObject::connect(m_pStorage.get(), &TVipStorage::vipStateChanged,
            [this](dravo::creatures::TCharacterID id, EVipState state) {
                m_Events.push_back("state " + std::to_string(id) + " " + std::to_string(state));
            });
    }

    std::shared_ptr<TVipStorage> m_pStorage;
    // Must stay below m_pStorage: members are initialised in the order of declaration, and the
    // handler is built from the storage pointer.
    TVipProtocolMessageHandler m_Handler;
    std::vector<std::string> m_Events;
};

TEST_F(VipStorageTest, BuddyDataStoresTheEntryWithGroupsCutToBytes)
{
    QSignalSpy added(m_pStorage.get(), &TVipStorage::vipDataChangedOrAdded);
    m_Handler.handleBuddyData(buddyData(7, "Ana", true, 1, 10));
    ASSERT_EQ(added.count(), 1);
    const TVipData data = m_pStorage->getVipData(7);
    EXPECT_EQ(data.name, QStringLiteral("Ana"));
    EXPECT_EQ(data.description, QStringLiteral("note"));
    EXPECT_EQ(data.iconID, 10);
    EXPECT_TRUE(data.notifyAtLogin);
    EXPECT_EQ(data.state, dravo::creatures::VipStateOnline);
    EXPECT_EQ(data.groupIDs, (std::vector<std::int8_t> { 3, 44 }));
    // The signal carries the entry itself as its first argument, so a listener can read the id
    // without asking the storage.
    EXPECT_EQ(added.at(0).at(0).value<TVipData>().characterID, 7U);
}

TEST_F(VipStorageTest, UnknownIconsBecomeIconZero)
{
    // Icon 10 is kept in the test above, while 12 is not a known icon. The entry is still stored,
    // and its icon falls back to 0.
    m_Handler.handleBuddyData(buddyData(7, "Ana", true, 1, 12));
    EXPECT_EQ(m_pStorage->getVipData(7).iconID, 0);
}

TEST_F(VipStorageTest, AnUnknownStatusDropsTheMessageAndTheNextOneStillArrives)
{
    // Status 6 lies above the known states and -1 below them. In the first case no entry may be
    // created; in the second the existing entry must keep its offline state and no event may be
    // recorded.
    m_Handler.handleBuddyData(buddyData(7, "Ana", false, 6));
    EXPECT_EQ(m_pStorage->getVipCount(), 0U);
    m_Handler.handleBuddyData(buddyData(7, "Ana", false, 0));
    m_Handler.handleBuddyStatusChange(statusChange(7, -1));
    EXPECT_EQ(m_pStorage->getVipData(7).state, dravo::creatures::VipStateOffline);
    EXPECT_TRUE(m_Events.empty());
}

// One change of status for an entry: the state it is stored with, the state it changes to and the
// exact events expected, in order. The name becomes part of the test's name, so it must be unique
// among the cases and hold no spaces.
struct LoginCase {
    const char *name;
    bool notify;
    std::int32_t from;
    std::int32_t to;
    std::vector<std::string> events;
};

class VipLoginTest : public VipStorageTest, public testing::WithParamInterface<LoginCase> { };

TEST_P(VipLoginTest, AnnouncesOnlyNotifiedCharactersComingOnline)
{
    // Storing the entry in its first state must record no event of its own, since the whole list
    // is compared with the events of the change alone.
    m_Handler.handleBuddyData(buddyData(7, "Ana", GetParam().notify, GetParam().from));
    m_Handler.handleBuddyStatusChange(statusChange(7, GetParam().to));
    EXPECT_EQ(m_Events, GetParam().events);
    EXPECT_EQ(m_pStorage->getVipData(7).state, GetParam().to);
}

const std::string StatusLine = actionEvent(dravo::input::EGameActionType::SetStatusLine);
const std::string ChatMessage = actionEvent(dravo::input::EGameActionType::AddSystemChatMessage);

// The rows separate two rules. Changes to state 4 or 5 start with a login/logout event, whether or
// not notification is on. The status line and chat message come only with notification on and a
// step from 0 or 5 to 1 or 4; from pending, 2 to 1, they stay away. The state event closes every
// list, so a listener to it hears of the change last.
INSTANTIATE_TEST_SUITE_P(Changes, VipLoginTest,
    testing::Values(LoginCase { "OfflineToOnline", true, 0, 1, { StatusLine, ChatMessage, "state 7 1" } },
        LoginCase {
            "LoggedOutToLoggedIn", true, 5, 4, { "login/logout 4", StatusLine, ChatMessage, "state 7 4" } },
        LoginCase { "PendingToOnline", true, 2, 1, { "state 7 1" } },
        LoginCase { "WithoutNotification", false, 0, 1, { "state 7 1" } },
        LoginCase { "WithoutNotificationLoggedIn", false, 0, 4, { "login/logout 4", "state 7 4" } },
        LoginCase { "LoggedOut", true, 1, 5, { "login/logout 5", "state 7 5" } }),
    [](const testing::TestParamInfo<LoginCase> &info) { return info.param.name; });

TEST_F(VipStorageTest, StatusOfACharacterWithoutEntryIsIgnored)
{
    // State 4 would give a login event for a stored character. For the unknown id 9 it must give
    // neither an event nor an entry.
    m_Handler.handleBuddyStatusChange(statusChange(9, 4));
    EXPECT_TRUE(m_Events.empty());
    EXPECT_EQ(m_pStorage->getVipCount(), 0U);
}

TEST_F(VipStorageTest, RemovingAMissingEntryEmitsNothing)
{
    QSignalSpy removed(m_pStorage.get(), &TVipStorage::vipDataRemoved);
    m_Handler.handleBuddyData(buddyData(7, "Ana", false, 0));
    m_pStorage->removeVip(8);
    EXPECT_EQ(removed.count(), 0);
    m_pStorage->removeVip(7);
    EXPECT_EQ(removed.count(), 1);
    // A lookup that finds nothing returns an entry with character id 0, which is how callers tell
    // that it is missing.
    EXPECT_EQ(m_pStorage->getVipData(7).characterID, 0U);
}

TEST_F(VipStorageTest, NamesAreFoundExactlyAndTheSmallestIdWins)
{
    // The larger id is stored first, so a lookup by order of arrival would give 9. The expected 4
    // shows that the order is by id, and the full list must start with 4 as well. The search
    // respects case: "ana" finds nothing and gives id 0.
    m_Handler.handleBuddyData(buddyData(9, "Ana", false, 0));
    m_Handler.handleBuddyData(buddyData(4, "Ana", false, 0));
    EXPECT_EQ(m_pStorage->getVipDataByName(QStringLiteral("Ana")).characterID, 4U);
    EXPECT_EQ(m_pStorage->getVipDataByName(QStringLiteral("ana")).characterID, 0U);
    ASSERT_EQ(m_pStorage->getAllVipData().size(), 2U);
    EXPECT_EQ(m_pStorage->getAllVipData().front().characterID, 4U);
}

TEST_F(VipStorageTest, GroupsAreReplacedAndALaterGroupWithTheSameIdWins)
{
    QSignalSpy groupsChanged(m_pStorage.get(), &TVipStorage::vipGroupDataChanged);
    GameserverMessageBuddyGroupData message;
    // Id 3 comes twice, as "Friends" and later as "Guild". The later one replaces the earlier,
    // which leaves two groups, listed by id: 1 "Enemies", then 3 "Guild".
    for (const auto &[id, name, editable] : { std::tuple { 3U, "Friends", false },
             std::tuple { 1U, "Enemies", true }, std::tuple { 3U, "Guild", true } }) {
        auto *pGroup = message.add_groups();
        pGroup->set_group_id(id);
        pGroup->set_name(name);
        pGroup->set_group_flag(editable);
    }
    message.set_group_value_2(5);
    m_Handler.handleBuddyGroupData(message);

    EXPECT_EQ(groupsChanged.count(), 1);
    EXPECT_EQ(m_pStorage->getGroupMessageValue(), 5U);
    const auto groups = m_pStorage->getGroupList();
    ASSERT_EQ(groups.size(), 2U);
    EXPECT_EQ(groups[0].name, QStringLiteral("Enemies"));
    EXPECT_EQ(groups[1].name, QStringLiteral("Guild"));
    EXPECT_TRUE(groups[1].editable);
    // The name of the replaced group must be gone too. A search without a match returns a group
    // with id 255.
    EXPECT_EQ(m_pStorage->getGroupByName(QStringLiteral("Friends")).groupID, 255);

    // A message without groups is a full replacement like any other: it empties the list and
    // signals again.
    m_Handler.handleBuddyGroupData(GameserverMessageBuddyGroupData());
    EXPECT_EQ(groupsChanged.count(), 2);
    EXPECT_TRUE(m_pStorage->getGroups().empty());
}

} // namespace
