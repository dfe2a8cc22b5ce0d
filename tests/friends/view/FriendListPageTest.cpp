/*
 * Drives the friend list page against a stand-alone session and checks its rows, its context menu
 * and the actions it sends. The page reads its rows from the session's friend storage, sorts and
 * filters them, and turns menu choices into storage edits and sent actions. Sent actions are
 * logged as text, with the action number first and then its arguments: "10:1:3" moves account 1 to
 * group 3. Most tests call showDialogTab first, which accounts for the leading "0" in the log.
 */
#include "FriendsViewFixture.h"
#include "friends/view/TFriendsFriendListPageController.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionValue.h"

namespace friendsview {
namespace {

using dravo::gamewindow::TContextMenuController;
using Page = TFriendsFriendListPageController;

class FriendListPageTest : public ::testing::Test {
protected:
    FriendListPageTest()
    {
        m_Page.connectToGameSession(m_Session.pSession);
        // The data covers the sort and filter cases: the four groups all occur, the stored order
        // is not alphabetical, and anna and Anna differ only in case.
        m_Session.pFriends->replaceFriendList({ friendEntry(1, "Bob", EFriendGroup::Friend),
            friendEntry(2, "anna", EFriendGroup::Contact), friendEntry(3, "Carl", EFriendGroup::CloseFriend),
            friendEntry(4, "Anna", EFriendGroup::NoFriend), friendEntry(5, "alice", EFriendGroup::Friend) });
    }

    // friendList() must be a QAbstractItemModel, because the result of the cast is dereferenced at
    // once.
    const QAbstractItemModel &rows() const
    {
        return *qobject_cast<QAbstractItemModel *>(m_Page.friendList());
    }
    std::vector<QString> names() const { return column<QString>(rows(), "maincharName"); }

    TFriendsSession m_Session;
    Page m_Page { nullptr, nullptr };
    // The tests read from here the entries that showContextMenuForAccountID puts up, and trigger
    // them by index.
    TContextMenuController m_Menu { nullptr, nullptr, nullptr };
};

TEST_F(FriendListPageTest, ShowingTheTabListsTheStoredFriendsByNameAndAsksForFreshOnes)
{
    m_Page.showDialogTab();
    EXPECT_EQ(m_Session.sent, std::vector<std::string> { "0" });
    // Case does not count; equal names keep the stored order.
    EXPECT_EQ(names(), (std::vector<QString> { "alice", "anna", "Anna", "Bob", "Carl" }));
    EXPECT_EQ(rows().property("count").toInt(), 5);

    // The page follows the storage while the tab is shown, so the new list appears without another
    // showDialogTab.
    m_Session.pFriends->replaceFriendList({ friendEntry(6, "Zed", EFriendGroup::Friend) });
    EXPECT_EQ(names(), std::vector<QString> { "Zed" });
}

TEST_F(FriendListPageTest, TheGroupFilterShowsOneGroupAndNoFriendsOnlyUnderAll)
{
    m_Page.showDialogTab();
    QSignalSpy changed(&m_Page, &Page::showFilterChanged);
    // ShowAll comes last so that the repeated call after the loop hits the filter already in
    // force. Account 4 has no group and appears only in that row.
    const std::pair<Page::EShowFilter, std::vector<QString>> rowsByFilter[] {
        { Page::ShowCloseFriends, { "Carl" } },
        { Page::ShowFriends, { "alice", "Bob" } },
        { Page::ShowContacts, { "anna" } },
        { Page::ShowAll, { "alice", "anna", "Anna", "Bob", "Carl" } },
    };
    for (const auto &[filter, expected] : rowsByFilter) {
        m_Page.setShowFilter(filter);
        EXPECT_EQ(names(), expected) << filter;
    }
    EXPECT_EQ(changed.count(), 4);
    m_Page.setShowFilter(Page::ShowAll);
    EXPECT_EQ(changed.count(), 4) << "the filter in force is not announced again";
}

// The "[x]" marks Bob's present group. The separator takes an index of its own, so the entries are
// 0 to 2 for the groups and 4 for unfriending.
TEST_F(FriendListPageTest, TheMenuMovesAFriendAtOnceAndSendsTheChangeEvenToTheSameGroup)
{
    m_Page.showDialogTab();
    m_Page.showContextMenuForAccountID(1);
    EXPECT_EQ(menuTexts(m_Menu),
        (std::vector<std::string> { "friends_changefriendgroup_contacts",
            "[x]friends_changefriendgroup_friends", "friends_changefriendgroup_close_friends", "-",
            "friends_unfriend" }));
    QSignalSpy listChanged(m_Session.pFriends.get(), &TFriendsFriendListStorage::friendListChanged);

    // The first trigger moves Bob to the close friends; the second picks the group he is now in.
    // Both are sent and both announce the list, so the page does not filter out a repeated choice.
    trigger(m_Menu, 2);
    trigger(m_Menu, 2);
    EXPECT_EQ(m_Session.sent, (std::vector<std::string> { "0", "10:1:3", "10:1:3" }));
    EXPECT_EQ(listChanged.count(), 2);
    m_Page.setShowFilter(Page::ShowCloseFriends);
    EXPECT_EQ(names(), (std::vector<QString> { "Bob", "Carl" }));
}

// The exception must come before the edit as well as before the sending, or the stored group would
// differ from the server's. Bob is entry 0 here because the storage keeps its own order, whatever
// the page sorts.
TEST_F(FriendListPageTest, AGroupNoFriendCanBeIn_IsRefusedWithoutSending)
{
    m_Page.showDialogTab();
    EXPECT_THROW(m_Page.changeFriendGroup(1, EFriendGroup::NoFriend), std::runtime_error);
    EXPECT_EQ(m_Session.sent, std::vector<std::string> { "0" });
    EXPECT_EQ(m_Session.pFriends->friendList()[0].friendGroup, EFriendGroup::Friend);
}

// The chosen entry only notes the account and sets up the dialog. The sending and the removal wait
// for acceptClicked, after which the noted account returns to 0.
TEST_F(FriendListPageTest, UnfriendingAsksFirstAndRemovesTheRowOnYes)
{
    m_Page.showDialogTab();
    m_Page.showContextMenuForAccountID(3);
    trigger(m_Menu, 4);
    EXPECT_EQ(m_Page.accountAwaitingUnfriend(), 3u);
    EXPECT_EQ(m_Page.confirmDialog().caption(), "friends_unfriend_confirmation_title");
    EXPECT_EQ(m_Session.sent, std::vector<std::string> { "0" }) << "nothing leaves before the answer";

    emit m_Page.confirmDialog().acceptClicked(false);
    EXPECT_EQ(m_Session.sent, (std::vector<std::string> { "0", "9:3" }));
    EXPECT_EQ(names(), (std::vector<QString> { "alice", "anna", "Anna", "Bob" }));
    EXPECT_EQ(m_Page.accountAwaitingUnfriend(), 0u);
}

// The entries outlive the session they were made for. They are triggered once with no session and
// once with a new one, and account 1 exists only in the old list, so neither session may receive
// anything.
TEST_F(FriendListPageTest, AMenuOfAnEndedSessionSendsNothing)
{
    m_Page.showDialogTab();
    m_Page.showContextMenuForAccountID(1);
    m_Page.connectToGameSession(nullptr);
    trigger(m_Menu, 0);
    trigger(m_Menu, 4);

    TFriendsSession next;
    m_Page.connectToGameSession(next.pSession);
    trigger(m_Menu, 0);
    EXPECT_EQ(m_Session.sent, std::vector<std::string> { "0" });
    EXPECT_TRUE(next.sent.empty());
    EXPECT_EQ(m_Page.accountAwaitingUnfriend(), 0u);
}

// The tab is never shown here, so the name comes from the stored friends and not from a prior
// request. An unknown account still publishes an action.
TEST_F(FriendListPageTest, AClickOnARowSearchesTheFriendsMainCharacter)
{
    QSignalSpy published(&m_Page, &Page::publishGameAction);
    m_Page.showAccountDetails(3);
    m_Page.showAccountDetails(99);
    ASSERT_EQ(published.count(), 2);
    const auto searched = [&](int index) {
        const auto pAction = published.at(index).at(0).value<std::shared_ptr<dravo::input::IGameAction>>();
        return std::static_pointer_cast<dravo::input::TGameActionFriendsDialogSearchAccount>(pAction)
            ->getValue();
    };
    EXPECT_EQ(published.at(0).at(0).value<std::shared_ptr<dravo::input::IGameAction>>()->getActionType(),
        dravo::input::EGameActionType::FriendsDialogSearchAccount);
    EXPECT_EQ(searched(0), "Carl");
    EXPECT_TRUE(searched(1).isEmpty()) << "an account no longer listed searches an empty name";
}

// Ending the session leaves the five rows in place, while showing the tab, opening details and
// opening the menu have no effect. The single "0" comes from the first showDialogTab, when the
// session was still there.
TEST_F(FriendListPageTest, WithoutASessionTheTabKeepsItsRowsAndSendsNothing)
{
    m_Page.showDialogTab();
    m_Page.connectToGameSession(nullptr);
    QSignalSpy published(&m_Page, &Page::publishGameAction);
    m_Page.showDialogTab();
    m_Page.showAccountDetails(1);
    m_Page.showContextMenuForAccountID(1);
    EXPECT_EQ(names().size(), 5u);
    EXPECT_EQ(published.count(), 0);
    EXPECT_TRUE(m_Menu.entryItems().empty());
    EXPECT_EQ(m_Session.sent, std::vector<std::string> { "0" });
}

} // namespace
} // namespace friendsview
