/*
 * Tests the dialog that holds the friend pages and the team pages as tabs. A counting page stands
 * in for the join-team tab, so the tests can see when the dialog shows it, hides it or passes it a
 * session, while the friend list is the dialog's own page and shows itself by what it sends.
 * Errors enter through signals of the friend handler and come out in the message dialog. The
 * refresh button is followed through to the team finder's request.
 */
#include "FriendsViewFixture.h"
#include "ManualClock.h"
#include "friends/view/TSocialDialogController.h"
#include "game/premium/TPremiumTimeStorage.h"
#include "gamewindow/dialogs/IDialogTabPage.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/TGameActionValue.h"
#include "proto/ClientCyclopediaMessages.pb.h"
#include "teamfinder/handlers/TTeamFinderProtocolMessageHandler.h"

namespace friendsview {
namespace {

using dravo::gamewindow::IDialogTabPage;
using Dialog = TSocialDialogController;

// A team page that counts what the dialog tells it.
class TCountingPage : public IDialogTabPage {
public:
    // Keeps what it was given, so a test can see that a null session is passed on to the page as
    // well.
    void connectToGameSession(std::shared_ptr<dravo::game::IGameSession> pGameSession) override
    {
        pSession = std::move(pGameSession);
    }
    void showDialogTab() override { ++shown; }
    void hideDialogTab() override { ++hidden; }

    std::shared_ptr<dravo::game::IGameSession> pSession;
    int shown = 0;
    int hidden = 0;
};

class SocialDialogTest : public ::testing::Test {
protected:
    // The page is installed before the session is connected, so it gets the session through the
    // dialog. Ownership moves to the dialog; the raw pointer kept here is for reading the counters
    // and is valid as long as the dialog keeps the page.
    SocialDialogTest()
    {
        auto pJoin = std::make_unique<TCountingPage>();
        m_pJoin = pJoin.get();
        m_Dialog.installTeamPage(Dialog::JoinTeam, std::move(pJoin));
        m_Dialog.connectToGameSession(m_Session.pSession);
    }

    void open(int tabNumber)
    {
        m_Dialog.handleGameAction(std::make_shared<dravo::input::TGameActionOpenSocialDialog>(tabNumber));
    }

    TFriendsSession m_Session;
    Dialog m_Dialog { nullptr, nullptr, nullptr };
    TCountingPage *m_pJoin = nullptr;
};

TEST_F(SocialDialogTest, TheOpenActionPicksTheTabOfItsNumber)
{
    // 5 is the join-team tab. Numbers outside the range, here 7 and -1, lead to the friend list
    // like 0 does.
    const std::pair<int, Dialog::EDialogTab> rows[] { { 0, Dialog::FriendList }, { 5, Dialog::JoinTeam },
        { 7, Dialog::FriendList }, { -1, Dialog::FriendList } };
    for (const auto &[number, tab] : rows) {
        open(number);
        EXPECT_EQ(m_Dialog.dialogTab(), tab) << number;
    }
    // A tab without its page falls back to no tab.
    open(6);
    // The loop ended on the friend list, so this also shows that the tab open before is left and
    // not kept.
    EXPECT_EQ(m_Dialog.dialogTab(), Dialog::NoTabInitialState);
}

TEST_F(SocialDialogTest, SwitchingHidesTheShownPageAndShowsTheNewOneOnce)
{
    open(5);
    EXPECT_EQ(m_pJoin->shown, 1);
    QSignalSpy tabChanged(&m_Dialog, &Dialog::dialogTabChanged);
    // A request for the tab already shown is dropped, whereas switchTab() below goes through with
    // it and hides the page before showing it again: shown goes from 1 to 2 and hidden from 0 to
    // 1.
    m_Dialog.requestTabSwitch(Dialog::JoinTeam);
    EXPECT_EQ(m_pJoin->shown, 1) << "asking for the shown tab changes nothing";
    EXPECT_EQ(tabChanged.count(), 0);

    m_Dialog.switchTab(Dialog::JoinTeam);
    EXPECT_EQ(m_pJoin->hidden, 1);
    EXPECT_EQ(m_pJoin->shown, 2) << "a switch to the shown tab shows it again";
    EXPECT_TRUE(m_Dialog.refreshButtonVisible());

    m_Dialog.requestTabSwitch(Dialog::FriendList);
    EXPECT_EQ(m_pJoin->hidden, 2);
    EXPECT_FALSE(m_Dialog.refreshButtonVisible());
    // The counting page sends nothing, so the single "0" comes from the friend list being shown.
    EXPECT_EQ(m_Session.sent, (std::vector<std::string> { "0" })) << "the friend list asks for its list";

    m_Dialog.requestClose();
    EXPECT_EQ(m_Dialog.dialogTab(), Dialog::NoTabInitialState);
}

TEST_F(SocialDialogTest, TheFriendSystemsRefusalClosesTheDialogAndATextErrorKeepsItOpen)
{
    open(5);
    // The text contains markup to check that it is displayed letter by letter: the tags stay in
    // the message and the format is plain text.
    emit m_Session.pHandler->genericFriendSystemError(QStringLiteral("<b>Busy</b>"));
    EXPECT_EQ(m_Dialog.messageDialog().message(), "<b>Busy</b>");
    EXPECT_EQ(m_Dialog.messageDialog().messageDialogTextFormat(),
        dravo::gamewindow::TMessageDialogController::PLAIN_TEXT);
    EXPECT_EQ(m_Dialog.dialogTab(), Dialog::JoinTeam);

    // This error replaces the text of the one before and, unlike it, leaves the dialog without a
    // tab.
    emit m_Session.pHandler->cannotUseFriendSystemError();
    EXPECT_EQ(m_Dialog.messageDialog().message(), "friends_function_not_available");
    EXPECT_EQ(m_Dialog.dialogTab(), Dialog::NoTabInitialState);
}

TEST_F(SocialDialogTest, ANewSessionReachesEveryPageAndEndsTheOldOnesErrors)
{
    open(5);
    m_Dialog.connectToGameSession(nullptr);
    EXPECT_EQ(m_Dialog.dialogTab(), Dialog::NoTabInitialState);
    EXPECT_EQ(m_pJoin->pSession, nullptr);
    // The old handler is still alive because m_Session owns it, so its signal really is emitted.
    // The empty message shows that the dialog no longer listens to it.
    emit m_Session.pHandler->genericFriendSystemError(QStringLiteral("late"));
    EXPECT_TRUE(m_Dialog.messageDialog().message().isEmpty());
}

TEST_F(SocialDialogTest, TheRefreshAsksForTeamsOnlyWithPremium)
{
    auto pTeamFinder = std::make_shared<dravo::teamfinder::TTeamFinderProtocolMessageHandler>(nullptr);
    // The dialog was connected to the session in the constructor, before this getter had an
    // answer, so it has to fetch the team finder's handler later than that.
    ON_CALL(*m_Session.pSession, getTeamFinderProtocolMessageHandler())
        .WillByDefault(::testing::Return(pTeamFinder));
    std::vector<pp::GameclientMessageTeamFinderJoinTeam> asked;
    QObject::connect(pTeamFinder.get(),
        &dravo::teamfinder::TTeamFinderProtocolMessageHandler::sendTeamFinderJoinTeam,
        [&asked](const pp::GameclientMessageTeamFinderJoinTeam &message) { asked.push_back(message); });
    auto pPremium = std::make_shared<dravo::game::TPremiumTimeStorage>(std::make_shared<TManualClock>());
    QSignalSpy premiumChanged(&m_Dialog, &Dialog::premiumTimeChanged);

    // The first click has no premium storage at all, the second has one that has not been told of
    // any premium time. Neither may send a request.
    m_Dialog.onRefreshButtonClicked();
    m_Dialog.connectToPremiumTimeStorage(pPremium);
    m_Dialog.onRefreshButtonClicked();
    EXPECT_TRUE(asked.empty());

    pPremium->setPremiumData(true, 0);
    // One signal comes from connecting the storage, the other from the premium data.
    EXPECT_EQ(premiumChanged.count(), 2);
    EXPECT_TRUE(m_Dialog.hasPremium());
    m_Dialog.onRefreshButtonClicked();
    ASSERT_EQ(asked.size(), 1u);
    const pp::GameclientMessageTeamFinderJoinTeam &message = asked.front();
    // Presence is checked besides the value, because an action that was never set would read as 0
    // too.
    EXPECT_TRUE(message.has_action());
    EXPECT_EQ(message.action(), 0);
    EXPECT_FALSE(message.has_value_2());
}

TEST_F(SocialDialogTest, PagesPublishTheirActionsAsTheDialogs)
{
    QSignalSpy published(&m_Dialog, &Dialog::publishGameAction);
    // The page emits the signal itself, and the dialog has to repeat it once as its own, so a
    // listener needs to know the dialog alone.
    emit m_pJoin->publishGameAction(std::make_shared<dravo::input::TGameActionOpenSocialDialog>(1));
    EXPECT_EQ(published.count(), 1);
}

} // namespace
} // namespace friendsview
