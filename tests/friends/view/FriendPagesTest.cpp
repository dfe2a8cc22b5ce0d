/*
 * Drives the friend pages (invitations, account search, badges, configuration) against the
 * recording session of the fixture header. A test calls a page's methods or game actions and
 * compares the strings the session collected with the ones it expects. The server's side is played
 * by replacing the content of a storage or by emitting a signal of the protocol handler, after
 * which the test reads the page's properties and the rows of its models. A page is connected to
 * the session before it is used, since both the requests it sends and the data it shows go through
 * that session.
 */
#include "FriendsViewFixture.h"
#include "friends/view/TFriendsAccountSearchPageController.h"
#include "friends/view/TFriendsBadgesPageController.h"
#include "friends/view/TFriendsConfigurationPageController.h"
#include "friends/view/TFriendsInvitesPageController.h"
#include "input/gameactions/TGameActionValue.h"
#include "proto/SocialMessages.pb.h"

#include <QPointer>

namespace friendsview {
namespace {

using dravo::gamewindow::TContextMenuController;

// Sets the account and the name and leaves the entry's other fields at their defaults, which is
// enough for the row counts and for menus opened by account number.
TInviteList::TInviteListEntry invite(std::uint32_t account, const char *name)
{
    TInviteList::TInviteListEntry entry;
    entry.accountId = account;
    entry.mainCharacterName = QString::fromUtf8(name);
    return entry;
}

class InvitesPageTest : public ::testing::Test {
protected:
    // The lists are filled before a test shows the tab. The first argument is the sent list and
    // the second the received one, so the tests expect one sent row (11) and two received rows (12
    // and 13).
    InvitesPageTest()
    {
        m_Page.connectToGameSession(m_Session.pSession);
        m_Session.pInvites->replaceInviteLists(
            { invite(11, "Sent") }, { invite(12, "Got"), invite(13, "Other") });
    }

    // Reads the count through Qt's property system, so the test needs no model type. An object
    // without such a property would read as 0, because an invalid QVariant converts to 0.
    int count(QObject *pModel) const { return pModel->property("count").toInt(); }

    TFriendsSession m_Session;
    TFriendsInvitesPageController m_Page;
    // The page is never handed this controller, yet the entries it puts up are read from here: the
    // menu is shared, and a newly shown one takes the place of the last.
    TContextMenuController m_Menu { nullptr, nullptr, nullptr };
};

TEST_F(InvitesPageTest, ShowingTheTabStartsOnTheReceivedInvitationsAndAsksForBothLists)
{
    // Starts from another list on purpose, so that showing the tab has something to reset and the
    // spy something to count.
    m_Page.setShownListType(TFriendsInvitesPageController::Blacklist);
    QSignalSpy shownChanged(&m_Page, &TFriendsInvitesPageController::shownListTypeChanged);
    m_Page.showDialogTab();
    // Showing the tab a second time requests both lists again, hence "1", "2" twice, but the list
    // type is already right and gives no second signal.
    m_Page.showDialogTab();
    EXPECT_EQ(shownChanged.count(), 1);
    EXPECT_EQ(m_Page.shownListType(), TFriendsInvitesPageController::ReceivedInvites);
    EXPECT_EQ(m_Session.sent, (std::vector<std::string> { "1", "2", "1", "2" }));
    EXPECT_EQ(count(m_Page.receivedInvites()), 2);
    EXPECT_EQ(count(m_Page.sentInvites()), 1);

    // While the tab is shown, a change in the storage reaches the page's model without another
    // call. After hideDialogTab the emptied blacklist is not taken over, so the one row stays.
    m_Session.pInvites->replaceBlacklist(
        { TBlacklist::TBlacklistEntry { false, 21, 0, QStringLiteral("Grim"), 0 } });
    EXPECT_EQ(count(m_Page.blacklist()), 1);
    m_Page.hideDialogTab();
    m_Session.pInvites->replaceBlacklist({});
    EXPECT_EQ(count(m_Page.blacklist()), 1) << "a hidden tab keeps its rows";
}

TEST_F(InvitesPageTest, TheReceivedInvitationsMenuAcceptsDeclinesAndBlacklists)
{
    m_Page.showDialogTab();
    // Drops the two list requests that showing the tab has just sent, so that the comparison below
    // holds the menu's actions alone.
    m_Session.sent.clear();
    m_Page.showContextMenuForReceivedInvite(12);
    EXPECT_EQ(menuTexts(m_Menu),
        (std::vector<std::string> { "friends_accept_invite_contact", "friends_accept_invite_friend",
            "friends_accept_invite_closefriend", "-", "friends_decline_invite",
            "friends_blacklist_inviter" }));
    // The indexes count the separator as well: 0 to 2 accept, 3 is the separator, 4 declines and 5
    // blacklists. Entries 0 and 2 differ in the group they send, 1 against 3. The last entry sends
    // two actions, the refusal "5:12" and then "7:12", which is why "5:12" appears twice.
    trigger(m_Menu, 0);
    trigger(m_Menu, 2);
    trigger(m_Menu, 4);
    trigger(m_Menu, 5);
    EXPECT_EQ(m_Session.sent, (std::vector<std::string> { "4:12:1", "4:12:3", "5:12", "5:12", "7:12" }));
    EXPECT_EQ(count(m_Page.receivedInvites()), 2) << "the rows wait for the server's lists";

    m_Page.showContextMenuForSentInvite(11);
    trigger(m_Menu, 0);
    // Account 21 is not in the blacklist storage in this test; the action carries the number the
    // menu was opened with.
    m_Page.showContextMenuForBlacklistedAccount(21);
    trigger(m_Menu, 0);
    EXPECT_EQ(m_Session.sent.back(), "8:21");
    // The last two strings come from the two menus in order, "6:11" for the sent invitation and
    // then "8:21".
    EXPECT_EQ(m_Session.sent.at(m_Session.sent.size() - 2), "6:11");

    m_Page.showContextMenuForReceivedInvite(12);
    // The session goes away while the menu is still up. The entry can still be triggered, so its
    // action has to notice that the session it was made for has ended.
    m_Page.connectToGameSession(nullptr);
    const std::size_t sentBefore = m_Session.sent.size();
    trigger(m_Menu, 0);
    EXPECT_EQ(m_Session.sent.size(), sentBefore) << "a menu of an ended session sends nothing";
}

class AccountSearchPageTest : public ::testing::Test {
protected:
    AccountSearchPageTest() { m_Page.connectToGameSession(m_Session.pSession); }

    // Puts a finished result straight into the search storage, without a search or a server
    // message before it. The page is expected to follow the storage, so a test can call this to
    // get an account on display in one step.
    void deliverResult()
    {
        TAccountSearchResult result;
        result.accountId = 31;
        result.showAccountInfo = true;
        result.lastGameLogin = 1718000000;
        TAccountCharacterListEntry main;
        main.isMainCharacter = true;
        main.name = QStringLiteral("Mira");
        // The single character is also the main one, which is what hasMainCharacter() reports
        // after the delivery.
        result.characters = { main };
        result.badges = { TAccountBadge(4, QStringLiteral("Hunter")) };
        m_Session.pSearch->setSearchResult(result);
    }

    TFriendsSession m_Session;
    TFriendsAccountSearchPageController m_Page { nullptr, nullptr, nullptr };
};

TEST_F(AccountSearchPageTest, ASearchLoadsUntilTheResultReplacesTheShownAccount)
{
    m_Page.onClickedSearchForCharacter(QStringLiteral("M"));
    EXPECT_TRUE(m_Session.sent.empty()) << "a name this short is not searched";
    EXPECT_FALSE(m_Page.showLoadingComponent());

    m_Page.onClickedSearchForCharacter(QStringLiteral("Mira"));
    EXPECT_EQ(m_Session.sent, std::vector<std::string> { "11:Mira" });
    EXPECT_TRUE(m_Page.showLoadingComponent());

    // A QPointer turns null when its object is destroyed, so it can tell a list that was replaced
    // and still exists from one that has been deleted.
    const QPointer<QObject> pOldCharacters = m_Page.accountCharacterList();
    QSignalSpy dataChanged(&m_Page, &TFriendsAccountSearchPageController::dataChanged);
    deliverResult();
    EXPECT_EQ(dataChanged.count(), 1);
    EXPECT_FALSE(m_Page.showLoadingComponent());
    EXPECT_FALSE(m_Page.showEmptyTab());
    EXPECT_TRUE(m_Page.hasMainCharacter());
    EXPECT_NE(m_Page.accountCharacterList(), pOldCharacters.data());
    EXPECT_FALSE(pOldCharacters.isNull()) << "QML may still read the old list until events run";
    const auto *pCharacters =
        m_Page.accountCharacterList()->property("accountCharactersModel").value<QAbstractItemModel *>();
    EXPECT_EQ(column<QString>(*pCharacters, "characterName"), std::vector<QString> { "Mira" });
    // No event loop runs here, so a deleteLater() stays pending until its event is sent by hand.
    // With nullptr as the receiver, the pending deletions of all objects in this thread are
    // carried out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pOldCharacters.isNull());
}

TEST_F(AccountSearchPageTest, NoResultShowsTheNoResultsTextWithoutTheLoadingImage)
{
    m_Page.onClickedSearchForCharacter(QStringLiteral("Nobody"));
    // Emits the handler's incoming signal, so the answer passes through the handler before it
    // reaches the page, whereas deliverResult() starts at the storage. The lambda is called on the
    // spot because the message is filled by several statements.
    emit m_Session.pHandler->handleFriendSystemDataMessage([] {
        pp::GameserverMessageFriendSystemData message;
        message.set_kind(0);
        message.mutable_error()->set_error_kind(2);
        return message;
    }());
    // The search above had switched the page to loading; an answer without an account has to end
    // that state too, or the page would wait forever.
    EXPECT_TRUE(m_Page.showEmptyTab());
    EXPECT_TRUE(m_Page.showNoResultsFound());
    EXPECT_FALSE(m_Page.showLoadingComponent());
    EXPECT_FALSE(m_Page.hasMainCharacter());
}

TEST_F(AccountSearchPageTest, TheAccountButtonsStayDisabledUntilAnAnswer)
{
    deliverResult();
    // The page does not hold back the second click, so both actions are sent, with account 31 from
    // the delivered result. The disabled state is a property for the view to read.
    m_Page.onClickedInviteAsFriend();
    m_Page.onClickedSetOnBlacklist();
    EXPECT_EQ(m_Session.sent, (std::vector<std::string> { "3:31", "7:31" }));
    EXPECT_TRUE(m_Page.disableButtonsAfterClick());
    // An error counts as an answer as well, otherwise the buttons would stay disabled after a
    // failed request.
    emit m_Session.pHandler->errorReceived();
    EXPECT_FALSE(m_Page.disableButtonsAfterClick());
}

TEST_F(AccountSearchPageTest, TheSearchActionOfAVanishedFriendSendsNothing)
{
    // The empty name comes first and must leave no trace. The second action proves that the page
    // does react to this type of action, so the single "11:Odo" is not an accident of a page that
    // ignores them all.
    m_Page.handleGameAction(std::make_shared<dravo::input::TGameActionFriendsDialogSearchAccount>(QString()));
    m_Page.handleGameAction(
        std::make_shared<dravo::input::TGameActionFriendsDialogSearchAccount>(QStringLiteral("Odo")));
    EXPECT_EQ(m_Session.sent, std::vector<std::string> { "11:Odo" });
    EXPECT_TRUE(m_Page.showLoadingComponent());
}

TEST(BadgesPageTest, TheFiltersLookAtOneFlagEachAndEnteringResetsThem)
{
    TFriendsSession session;
    TFriendsBadgesPageController page;
    page.connectToGameSession(session.pSession);
    // Earned and shown, earned and hidden, not earned but marked shown.
    session.pStorage->replaceAccountBadges({ TAccountBadge(1, QStringLiteral("Shown"), {}, true, true),
        TAccountBadge(2, QStringLiteral("Hidden"), {}, true, false),
        TAccountBadge(3, QStringLiteral("Locked"), {}, false, true) });
    page.showDialogTab();
    // The reference is taken once and read after each change of filter, so the page has to refill
    // this model and not put a new one in its place.
    const auto &rows = *qobject_cast<QAbstractItemModel *>(page.badges());
    using Filter = TFriendsBadgesPageController;
    // The third badge tells the filters apart: it is not earned but marked shown, so it appears
    // under both ShowLocked and ShowPublic. The second, earned but hidden, appears under
    // ShowUnlocked and ShowHidden.
    const std::pair<Filter::EBadgeFilter, std::vector<QString>> rowsByFilter[] {
        { Filter::ShowAll, { "Shown", "Hidden", "Locked" } }, { Filter::ShowLocked, { "Locked" } },
        { Filter::ShowUnlocked, { "Shown", "Hidden" } }, { Filter::ShowPublic, { "Shown", "Locked" } },
        { Filter::ShowHidden, { "Hidden" } }
    };
    for (const auto &[filter, names] : rowsByFilter) {
        page.setBadgeFilter(filter);
        EXPECT_EQ(column<QString>(rows, "badgeName"), names) << filter;
    }
    // ShowHidden is still set after the loop, which leaves the row of badge 2. Its icon path ends
    // in 1, so the icon number is the badge id less one.
    EXPECT_EQ(column<QString>(rows, "badgeIcon"), std::vector<QString> { "image://friendbadge-icons/1" });

    QSignalSpy filterChanged(&page, &Filter::badgeFilterChanged);
    // The first call takes the filter back from ShowHidden and signals it; the second finds it
    // reset already. Both request the badges again, which together with the first showing makes
    // three times "12".
    page.showDialogTab();
    page.showDialogTab();
    EXPECT_EQ(filterChanged.count(), 1);
    page.updateBadgeVisibility(2, true);
    EXPECT_EQ(session.sent, (std::vector<std::string> { "12", "12", "12", "13:2+" }));
    // Row 1 is badge 2 again now that the filter is reset. Its box still reads false because the
    // click sent "13:2+" and did not touch the storage.
    EXPECT_FALSE(column<bool>(rows, "isBadgeVisible")[1]) << "the box waits for the server's answer";
}

class ConfigurationPageTest : public ::testing::Test {
protected:
    ConfigurationPageTest() { m_Page.connectToGameSession(m_Session.pSession); }

    // Reads the settings through the item model interface, as a view would, and by role name.
    const QAbstractItemModel &rows() const
    {
        return *qobject_cast<QAbstractItemModel *>(m_Page.friendSettings());
    }

    TFriendsSession m_Session;
    TFriendsConfigurationPageController m_Page;
};

TEST_F(ConfigurationPageTest, WithoutStoredSettingsFourOpenGroupsShowClosestFirst)
{
    m_Page.showDialogTab();
    // The numbers are friend groups, highest first; the test below shows 3 as CloseFriend, 1 as
    // Contact and 0 as NoFriend, the group that stands for everybody.
    EXPECT_EQ(column<int>(rows(), "settingType"), (std::vector<int> { 3, 2, 1, 0 }));
    EXPECT_EQ(column<bool>(rows(), "allowInspect"), (std::vector<bool> { false, false, false, false }));
    EXPECT_EQ(column<bool>(rows(), "enableAllowInspect"), (std::vector<bool> { true, true, true, true }));
    EXPECT_EQ(m_Session.sent, std::vector<std::string> { "15" });
}

TEST_F(ConfigurationPageTest, WhatEverybodyMaySeeIsShownGrantedAndFixedInTheOtherGroups)
{
    m_Page.showDialogTab();
    // After the group come the flags for character info, account info and inspection. The entries
    // are out of order and group 2 is missing, so the page has to sort them and must not add a row
    // for the absent group.
    m_Session.pStorage->replaceVisibilitySettings({ { EFriendGroup::Contact, true, false, false },
        { EFriendGroup::NoFriend, false, false, true }, { EFriendGroup::CloseFriend, false, true, false } });
    EXPECT_EQ(column<int>(rows(), "settingType"), (std::vector<int> { 3, 1, 0 }));
    // NoFriend may inspect, so the rows above it read as granted although their own flags are
    // false. Their boxes are fixed, and the right can be changed in the NoFriend row alone.
    EXPECT_EQ(column<bool>(rows(), "allowInspect"), (std::vector<bool> { true, true, true }));
    EXPECT_EQ(column<bool>(rows(), "enableAllowInspect"), (std::vector<bool> { false, false, true }));
    // CloseFriend has account info in its own right, which fixes nothing elsewhere, because
    // NoFriend does not have it.
    EXPECT_EQ(column<bool>(rows(), "enableShowAccountInfo"), (std::vector<bool> { true, true, true }));

    // A click on the contacts' account box sends the contacts' own stored
    // flags beside it, not the inspection everybody has.
    m_Page.changeFriendGroupSetting(1, TFriendsConfigurationPageController::ShowAccountInfoFlag, true);
    // There is no group 7, so this call sends nothing.
    m_Page.setFriendGroupSetting(7, true, true, true);
    // "16:1CAi" reads as group 1 with character info as stored, account info as just clicked, and
    // inspection still refused although its row displays it as granted.
    EXPECT_EQ(m_Session.sent, (std::vector<std::string> { "15", "16:1CAi" }));
}

} // namespace
} // namespace friendsview
