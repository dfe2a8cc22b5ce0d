// The social, cyclopedia and bosscodex buttons of the button bar: what lights
// them, what a click opens, and that a new session puts them out.
#include "bossbestiary/handlers/TBossBestiaryProtocolMessageHandler.h"
#include "bossbestiary/view/TBosscodexButtonController.h"
#include "config/clientoptions/TClientOptions.h"
#include "cyclopedia/handlers/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/storage/TCyclopediaMapStorage.h"
#include "cyclopedia/view/TCyclopediaButtonController.h"
#include "friends/handlers/TFriendsProtocolMessageHandler.h"
#include "friends/view/TSocialButtonController.h"
#include "gamewindow/buttonbar/TButtonBarController.h"
#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "input/gameactions/CyclopediaGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionValue.h"
#include "support/Eventually.h"
#include "support/TMockGameSession.h"
#include "teamfinder/handlers/TTeamFinderProtocolMessageHandler.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <gtest/gtest.h>

namespace {

using dravo::bossbestiary::TBosscodexButtonController;
using dravo::cyclopedia::TCyclopediaButtonController;
using dravo::friends::TSocialButtonController;
using dravo::gamewindow::TButtonBarController;
using dravo::input::IGameAction;
using dravo::input::TCyclopediaPage;
using dravo::input::TGameActionOpenCyclopedia;
using dravo::input::TGameActionOpenSocialDialog;
using dravo::worldmap::TWorldMapCoordinate;
using ::testing::NiceMock;
using ::testing::Return;

// A social dialog that is open or closed as the test says.
class TSocialDialogDouble : public dravo::gamewindow::TDialogControllerBase {
public:
    // Both base arguments are null because the double answers for itself and builds no dialog.
    TSocialDialogDouble()
        : TDialogControllerBase(nullptr, nullptr)
    {
    }
    // An empty override, so a request to create the dialog leaves nothing on screen in the test.
    void createDialog() override { }
    // Answers from the flag below instead of a real dialog stack, so a test can open and close the
    // dialog between two pieces of news.
    bool isOnDialogStack() const override { return open; }
    // Starts closed. Tests write it directly, also after the button controller has been built, so
    // the controller has to ask again at each piece of news.
    bool open = false;
};

// The one action a click publishes, of the expected kind; null otherwise.
template<typename TAction, typename TController, typename TClick>
std::shared_ptr<TAction> clickOf(TController &controller, TClick click)
{
    // The spy must exist before the click, since it records only what is emitted after it was
    // attached.
    QSignalSpy published(&controller, &TController::publishGameAction);
    (controller.*click)();
    // No publication and a double publication both end as null, so the ASSERT_TRUE in the callers
    // catches either.
    if (published.size() != 1)
        return nullptr;
    // The first index picks the emission, the second its argument. The action travels as a pointer
    // to the interface, and the cast yields null if the click published another kind of action.
    return std::dynamic_pointer_cast<TAction>(published.at(0).at(0).value<std::shared_ptr<IGameAction>>());
}

// Builds a session whose getters hand out exactly the given objects. A test passes null for every
// part its button does not need. NiceMock keeps calls without expectations from printing warnings.
std::shared_ptr<NiceMock<dravo::test::TMockGameSession>> sessionWith(
    std::shared_ptr<dravo::friends::TFriendsProtocolMessageHandler> pFriends,
    std::shared_ptr<dravo::teamfinder::TTeamFinderProtocolMessageHandler> pTeamFinder,
    std::shared_ptr<dravo::cyclopedia::TCyclopediaProtocolMessageHandler> pCyclopedia,
    std::shared_ptr<dravo::cyclopedia::TCyclopediaMapStorage> pMap,
    std::shared_ptr<dravo::bossbestiary::TBossBestiaryProtocolMessageHandler> pBosses)
{
    // ON_CALL only sets the answers and does not demand a call, so one helper serves buttons that
    // read different handlers. Each Return holds its own shared pointer, which keeps the handler
    // alive as long as the session.
    auto pSession = std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    ON_CALL(*pSession, getFriendsProtocolMessageHandler()).WillByDefault(Return(pFriends));
    ON_CALL(*pSession, getTeamFinderProtocolMessageHandler()).WillByDefault(Return(pTeamFinder));
    ON_CALL(*pSession, getCyclopediaProtocolMessageHandler()).WillByDefault(Return(pCyclopedia));
    ON_CALL(*pSession, getCyclopediaMapStorage()).WillByDefault(Return(pMap));
    ON_CALL(*pSession, getBossBestiaryProtocolMessageHandler()).WillByDefault(Return(pBosses));
    return pSession;
}

// Runs each news slot on a button without a dialog, then clicks and checks the page in the
// published action.
TEST(SocialButton, EachKindOfNewsOpensTheSocialDialogAtItsPage)
{
    struct TCase {
        // A pointer to the slot that delivers the news. Null stands for a click without any news.
        void (TSocialButtonController::*news)();
        std::int32_t page;
    };
    // No news and team list news both lead to page 5, so the page alone cannot tell them apart.
    // The highlight and the number of changed signals do.
    const TCase cases[] { { nullptr, 5 }, { &TSocialButtonController::onFriendsInviteReceived, 1 },
        { &TSocialButtonController::onFriendshipEstablishedReceived, 0 },
        { &TSocialButtonController::onOwnTeamUpdateAvailable, 6 },
        { &TSocialButtonController::onTeamLisUpdateAvailable, 5 } };
    for (const TCase &row : cases) {
        // A fresh controller per row, so that the reason of one row cannot decide the page of the
        // next.
        TSocialButtonController button(nullptr);
        if (row.news != nullptr) {
            (button.*row.news)();
            EXPECT_TRUE(button.highlighted());
        }
        // Attached after the news, so it counts the click alone: one signal when a lit button goes
        // dark, none when it was dark already.
        QSignalSpy changed(&button, &TSocialButtonController::changed);
        auto pOpen =
            clickOf<TGameActionOpenSocialDialog>(button, &TSocialButtonController::onSocialButtonClicked);
        ASSERT_TRUE(pOpen);
        EXPECT_EQ(pOpen->getValue(), row.page);
        EXPECT_FALSE(button.highlighted());
        EXPECT_EQ(changed.size(), row.news != nullptr ? 1 : 0) << "a dark button stays quiet";
    }
}

// News is dropped while the dialog is on the stack, because the player is already looking at it.
TEST(SocialButton, NewsWhileTheSocialDialogIsOpenDoesNotLightIt)
{
    auto pDialog = std::make_shared<TSocialDialogDouble>();
    TSocialButtonController button(pDialog);
    // Set after the controller was built, which shows that the state is read when news arrives and
    // not at construction.
    pDialog->open = true;
    QSignalSpy changed(&button, &TSocialButtonController::changed);
    button.onFriendsInviteReceived();
    EXPECT_FALSE(button.highlighted());
    EXPECT_TRUE(changed.isEmpty());
    pDialog->open = false;
    button.onFriendsInviteReceived();
    EXPECT_TRUE(button.highlighted());
    // The same reason again is no change.
    button.onFriendsInviteReceived();
    // The spy saw three invitations: the first was suppressed by the open dialog, the second lit
    // the button and the third changed nothing. That leaves one signal.
    EXPECT_EQ(changed.size(), 1);
}

TEST(SocialButton, FollowsTheSessionsFriendAndTeamNewsAndANewSessionPutsItOut)
{
    auto pFriends = std::make_shared<dravo::friends::TFriendsProtocolMessageHandler>(nullptr);
    auto pTeams = std::make_shared<dravo::teamfinder::TTeamFinderProtocolMessageHandler>(nullptr);
    TSocialButtonController button(nullptr);
    // Without a dialog the button treats the news as unseen and lights up.
    button.connectToGameSession(sessionWith(pFriends, pTeams, nullptr, nullptr, nullptr));
    emit pTeams->ownTeamUpdateAvailable();
    // The reason is compared rather than the highlight, since the button stays lit while the later
    // friendship replaces the team update.
    EXPECT_EQ(button.highlightReason(), TSocialButtonController::OwnTeamUpdate);
    emit pFriends->newFriendshipReceived();
    EXPECT_EQ(button.highlightReason(), TSocialButtonController::FriendshipEstablished);

    // A null session has to do two things: clear the reason left by the old one and cut the
    // connections to its handlers.
    button.connectToGameSession(nullptr);
    EXPECT_FALSE(button.highlighted());
    // The test still owns the handler, so the signal really is emitted and would light the button
    // if a connection had survived.
    emit pFriends->newFriendInviteReceived();
    EXPECT_FALSE(button.highlighted()) << "the old session's news no longer counts";
}

TEST(CyclopediaButton, TheLatestNewsDecidesThePageAndAClickPutsTheButtonOut)
{
    TCyclopediaButtonController button;
    auto pOpen =
        clickOf<TGameActionOpenCyclopedia>(button, &TCyclopediaButtonController::onCyclopediaButtonClicked);
    ASSERT_TRUE(pOpen);
    EXPECT_EQ(pOpen->getValue().page, 0) << "without news the item information";

    const TWorldMapCoordinate raid(32000, 31000, 7);
    // The race id has to come back in the action of the click, together with page 1.
    button.onMonsterCyclopediaNewDetailsMessage(417);
    EXPECT_TRUE(button.highlighted());
    pOpen =
        clickOf<TGameActionOpenCyclopedia>(button, &TCyclopediaButtonController::onCyclopediaButtonClicked);
    ASSERT_TRUE(pOpen);
    EXPECT_EQ(pOpen->getValue().page, 1);
    EXPECT_EQ(pOpen->getValue().monsterRaceID, 417);
    EXPECT_FALSE(button.highlighted());

    button.onMonsterCyclopediaNewDetailsMessage(417);
    // Two reasons arrive before one click. The raid came last, so page 4 opens and not page 1 of
    // the monster.
    button.onCyclopediaMapActiveRaidAdded(raid);
    pOpen =
        clickOf<TGameActionOpenCyclopedia>(button, &TCyclopediaButtonController::onCyclopediaButtonClicked);
    ASSERT_TRUE(pOpen);
    EXPECT_EQ(pOpen->getValue().page, 4);
    EXPECT_EQ(pOpen->getValue().coordinate, raid);
    // An active raid is announced without a zoom, which the action carries as NaN. NaN is unequal
    // to itself, so a plain comparison could not check it.
    EXPECT_TRUE(std::isnan(pOpen->getValue().zoom));

    // An imminent raid opens the same page 4 but brings its own zoom, here 2.5.
    button.onCyclopediaMapImminentRaidsChanged(raid, 2.5F);
    pOpen =
        clickOf<TGameActionOpenCyclopedia>(button, &TCyclopediaButtonController::onCyclopediaButtonClicked);
    ASSERT_TRUE(pOpen);
    EXPECT_EQ(pOpen->getValue().page, 4);
    EXPECT_FLOAT_EQ(pOpen->getValue().zoom, 2.5F);
    // The reason went with the click.
    pOpen =
        clickOf<TGameActionOpenCyclopedia>(button, &TCyclopediaButtonController::onCyclopediaButtonClicked);
    EXPECT_EQ(pOpen->getValue().page, 0);
}

TEST(CyclopediaButton, TheHighlightEndsWhenItsTimeRunsOut)
{
    // The argument shortens the life of the highlight so that the test need not wait long for it
    // to end.
    TCyclopediaButtonController button(5);
    QSignalSpy changed(&button, &TCyclopediaButtonController::changed);
    button.onCyclopediaMapActiveRaidAdded(TWorldMapCoordinate(100, 100, 7));
    EXPECT_TRUE(button.highlighted());
    // The highlight ends later by itself, without a click, so the condition has to be awaited.
    EXPECT_EVENTUALLY(!button.highlighted());
    // The reason is a variant, and std::monostate is its empty state. The timeout must clear the
    // reason too, or a later click would still open the raid.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(button.highlightReason()));
    // At least one signal for lighting up and one for going dark.
    EXPECT_GE(changed.size(), 2);
}

TEST(CyclopediaButton, FollowsTheSessionsBestiaryAndRaidNews)
{
    // The handler is built without collaborators because the test uses nothing but its signal.
    auto pHandler = std::make_shared<dravo::cyclopedia::TCyclopediaProtocolMessageHandler>(nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr);
    auto pMap = std::make_shared<dravo::cyclopedia::TCyclopediaMapStorage>();
    TCyclopediaButtonController button;
    button.connectToGameSession(sessionWith(nullptr, nullptr, pHandler, pMap, nullptr));
    emit pHandler->monsterCyclopediaNewDetailsForMonster(12);
    // std::get throws if the variant holds another kind of reason, so this checks the kind as well
    // as the id.
    EXPECT_EQ(std::get<dravo::cyclopedia::TMonsterRaceID>(button.highlightReason()), 12);
    // The raid replaces the monster as the reason, this time through the map storage, the second
    // source the button listens to.
    emit pMap->imminentRaidAnnouncement(TWorldMapCoordinate(1, 2, 3), 0.5F);
    EXPECT_TRUE(std::holds_alternative<TCyclopediaButtonController::TImminentRaid>(button.highlightReason()));

    button.connectToGameSession(nullptr);
    EXPECT_FALSE(button.highlighted());
    // The map storage outlives the session change, so only a cut connection keeps the button dark
    // here.
    emit pMap->activeRaidAdded(TWorldMapCoordinate(1, 2, 3));
    EXPECT_FALSE(button.highlighted());
}

TEST(BosscodexButton, OpensTheBosscodexWithTheBossTheServerPointedAt)
{
    auto pBosses =
        std::make_shared<dravo::bossbestiary::TBossBestiaryProtocolMessageHandler>(nullptr, nullptr, nullptr);
    TBosscodexButtonController button;
    // Attached before the first click to show that clicking a dark button reports no change.
    QSignalSpy changed(&button, &TBosscodexButtonController::changed);
    auto pOpen =
        clickOf<TGameActionOpenCyclopedia>(button, &TBosscodexButtonController::onOpenBosscodexButtonClicked);
    ASSERT_TRUE(pOpen);
    EXPECT_EQ(pOpen->getValue().page, 6);
    // Race id 0 means that no boss was pointed at; the bosscodex page opens all the same.
    EXPECT_EQ(pOpen->getValue().monsterRaceID, 0);
    EXPECT_TRUE(changed.isEmpty());

    button.connectToGameSession(sessionWith(nullptr, nullptr, nullptr, nullptr, pBosses));
    emit pBosses->requestBosscodexButtonHighlight(1290);
    // The same boss a second time is no change, so two requests give one signal.
    emit pBosses->requestBosscodexButtonHighlight(1290);
    EXPECT_TRUE(button.highlighted());
    EXPECT_EQ(changed.size(), 1);
    pOpen =
        clickOf<TGameActionOpenCyclopedia>(button, &TBosscodexButtonController::onOpenBosscodexButtonClicked);
    ASSERT_TRUE(pOpen);
    EXPECT_EQ(pOpen->getValue().monsterRaceID, 1290);
    // The click hands over boss 1290 and uses up the highlight.
    EXPECT_FALSE(button.highlighted());

    // Lights the button again, so that the null session has something to put out.
    emit pBosses->requestBosscodexButtonHighlight(7);
    button.connectToGameSession(nullptr);
    EXPECT_FALSE(button.highlighted());
}

TEST(ButtonBarHighlights, TheBarPassesItsButtonsClicksAndSessionsOn)
{
    TButtonBarController bar(std::make_shared<dravo::config::TClientOptions>(), nullptr, nullptr);
    // The bar takes ownership of each button controller, so the test reaches them only through the
    // bar from here on.
    bar.setHighlightButton(
        TButtonBarController::SOCIAL_DIALOG, std::make_unique<TSocialButtonController>(nullptr));
    bar.setHighlightButton(
        TButtonBarController::CYCLOPEDIA_DIALOG, std::make_unique<TCyclopediaButtonController>());
    bar.setHighlightButton(
        TButtonBarController::BOSSCODEX_DIALOG, std::make_unique<TBosscodexButtonController>());
    auto pBosses =
        std::make_shared<dravo::bossbestiary::TBossBestiaryProtocolMessageHandler>(nullptr, nullptr, nullptr);
    // One call on the bar must reach its buttons; the bosscodex button proves it by reacting to
    // the handler's signal.
    bar.connectToGameSession(sessionWith(nullptr, nullptr, nullptr, nullptr, pBosses));
    emit pBosses->requestBosscodexButtonHighlight(55);
    // Read through the property system, which is how the interface sees the controller and its
    // highlight.
    EXPECT_TRUE(
        bar.property("bosscodexButtonController").value<QObject *>()->property("highlighted").toBool());

    // Spies on the bar and not on a button, so an action counts only if the bar passes it on. The
    // order of the clicks below fixes the indices 0 to 2.
    QSignalSpy published(&bar, &TButtonBarController::publishGameAction);
    bar.onButtonClicked(TButtonBarController::BOSSCODEX_DIALOG);
    bar.onButtonClicked(TButtonBarController::SOCIAL_DIALOG);
    bar.onButtonClicked(TButtonBarController::CYCLOPEDIA_DIALOG);
    ASSERT_EQ(published.size(), 3);
    auto pBosscodex = std::dynamic_pointer_cast<TGameActionOpenCyclopedia>(
        published.at(0).at(0).value<std::shared_ptr<IGameAction>>());
    ASSERT_TRUE(pBosscodex);
    // Boss 55 came in through the session and goes out through the click, so both went to the same
    // button controller.
    EXPECT_EQ(pBosscodex->getValue().monsterRaceID, 55);
    EXPECT_EQ(published.at(1).at(0).value<std::shared_ptr<IGameAction>>()->getActionType(),
        dravo::input::EGameActionType::OpenSocialDialog);
    EXPECT_EQ(published.at(2).at(0).value<std::shared_ptr<IGameAction>>()->getActionType(),
        dravo::input::EGameActionType::OpenCyclopedia);
}

} // namespace
