#include "CyclopediaTabRig.h"
#include "cyclopedia/view/bestiary/TMonsterDialogController.h"
#include "cyclopedia/view/charms/TMonsterBonusEffectsDialogController.h"
#include "cyclopedia/view/dialog/TCyclopediaDialogController.h"
#include "cyclopedia/view/houses/THousesInfoDialogController.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/CyclopediaGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"
#include "input/gameactions/TGameActionValue.h"
#include "support/LogCapture.h"

#include <stdexcept>

using namespace dravo::cyclopedia;
using Tab = TCyclopediaDialogController::DialogTab;

namespace {

// A tab of another view as the dialog sees it: it records what the dialog
// asks of it and hands out a context it is told.
class TRecordingCyclopediaTab : public ICyclopediaDialogTab {
public:
    explicit TRecordingCyclopediaTab(TCyclopediaDialogContext context)
        : m_context(std::move(context))
    {
    }

    // Counts every call whatever the session is, so being connected to a null session counts as
    // well.
    void connectToGameSession(std::shared_ptr<dravo::game::IGameSession>) override { ++sessions; }
    TCyclopediaDialogContext captureContext() const override { return m_context; }
    void handleGameAction(const std::shared_ptr<dravo::input::IGameAction> &pAction) override
    {
        actionTypes.push_back(pAction->getActionType());
    }
    void showDialogTab() override { ++shown; }
    void hideDialogTab() override { ++hidden; }
    // Stores the context before it may throw, so a test can still see that a refused restore was
    // attempted.
    void restoreContext(const TCyclopediaDialogContext &context) override
    {
        restored.push_back(context);
        if (refusesContexts)
            throw std::invalid_argument("Invalid cyclopedia context type.");
    }

    // Plays the part of the player changing the view: the next captureContext reports this
    // context, and the dialog records it when the tab is left.
    void setContext(TCyclopediaDialogContext context) { m_context = std::move(context); }

    bool refusesContexts = false;
    int sessions = 0;
    int shown = 0;
    int hidden = 0;
    dravo::input::TGameActionTypes actionTypes {};
    std::vector<TCyclopediaDialogContext> restored;

private:
    TCyclopediaDialogContext m_context;
};

class CyclopediaDialogTest : public TCyclopediaTabRig {
protected:
    CyclopediaDialogTest()
    {
        // The raw pointer is taken before the move, because the dialog owns the tab afterwards. It
        // stays usable as long as the dialog keeps that tab installed.
        auto pMap = std::make_unique<TRecordingCyclopediaTab>(TMapInfoCyclopediaContext {});
        pMapTab = pMap.get();
        dialog.installTab(Tab::Map, std::move(pMap));
        auto pBosscodex = std::make_unique<TRecordingCyclopediaTab>(TBosscodexCyclopediaContext {});
        pBosscodexTab = pBosscodex.get();
        dialog.installTab(Tab::Bosscodex, std::move(pBosscodex));
        // Comes after the installs, and installing already connects a tab once. Each recording tab
        // therefore starts a test with sessions at 2.
        dialog.connectToGameSession(pSession);
        QObject::connect(&dialog, &TCyclopediaDialogController::publishGameAction, &dialog,
            [this](
                const std::shared_ptr<dravo::input::IGameAction> &pAction) { published.push_back(pAction); });
    }

    // Builds the request the way the rest of the client sends it, with a page number and an
    // optional race. Race 0 means no particular race, so the page opens without asking for one.
    static std::shared_ptr<dravo::input::IGameAction> openAction(int page, std::uint16_t raceId = 0)
    {
        dravo::input::TCyclopediaPage target;
        target.page = page;
        target.monsterRaceID = raceId;
        return std::make_shared<dravo::input::TGameActionOpenCyclopedia>(target);
    }

    // Varies nothing but x, which is enough to make two map contexts unequal and lets a test tell
    // which view was recorded.
    TMapInfoCyclopediaContext mapContext(int x) const
    {
        TMapInfoCyclopediaContext context;
        context.centre = dravo::worldmap::TWorldMapSubfieldCoordinate(x, 0, 7);
        return context;
    }

    TCyclopediaDialogController dialog { nullptr, nullptr, nullptr };
    TRecordingCyclopediaTab *pMapTab = nullptr;
    TRecordingCyclopediaTab *pBosscodexTab = nullptr;
    std::vector<std::shared_ptr<dravo::input::IGameAction>> published;
};

// Opening publishes one balance request per resource type, in a fixed order, and the bestiary tab
// sends its own open message through the handler.
TEST_F(CyclopediaDialogTest, OpeningRequestsTheBalancesAndShowsThePageTab)
{
    QSignalSpy tabChanged(&dialog, &TCyclopediaDialogController::dialogTabChanged);
    dialog.handleGameAction(openAction(1));

    EXPECT_EQ(dialog.dialogTab(), Tab::Monsters);
    EXPECT_EQ(tabChanged.count(), 2) << "closing the old item, then showing the tab";
    ASSERT_EQ(published.size(), 3U);
    std::vector<std::int32_t> resourceTypes;
    // The cast doubles as a check that each published action is a balance request.
    for (const auto &pAction : published)
        resourceTypes.push_back(
            std::dynamic_pointer_cast<dravo::input::TGameActionRequestResourceBalance>(pAction)->getValue());
    EXPECT_EQ(resourceTypes, (std::vector<std::int32_t> { 30, 0, 1 }));
    EXPECT_EQ(sent, (std::vector<std::string> { "open" }));
    EXPECT_FALSE(dialog.backPossible()) << "opening from nothing records no view";
}

// Neither page belongs to both recording tabs, yet both receive each action in the order it came,
// the close included. A tab has to decide for itself whether an action concerns it.
TEST_F(CyclopediaDialogTest, OpenActionsAreHandedToTheMapAndBossListTabsWhateverTheyDid)
{
    dialog.handleGameAction(openAction(9));
    dialog.handleGameAction(openAction(4));
    dialog.handleGameAction(std::make_shared<dravo::input::gameactions::TGameActionSimple>(
        dravo::input::EGameActionType::CloseCyclopedia));

    EXPECT_EQ(dialog.dialogTab(), Tab::NoTabInitialState) << "the close action closes the dialog";
    EXPECT_EQ(pMapTab->actionTypes,
        (dravo::input::TGameActionTypes { dravo::input::EGameActionType::OpenCyclopedia,
            dravo::input::EGameActionType::OpenCyclopedia, dravo::input::EGameActionType::CloseCyclopedia }));
    EXPECT_EQ(pBosscodexTab->actionTypes,
        (dravo::input::TGameActionTypes { dravo::input::EGameActionType::OpenCyclopedia,
            dravo::input::EGameActionType::OpenCyclopedia, dravo::input::EGameActionType::CloseCyclopedia }));
}

// Page 0 leads to the item tab, which the fixture does not install. The dialog then stays in its
// initial state instead of showing an empty page.
TEST_F(CyclopediaDialogTest, AnOpenActionForAMissingTabOpensNoTab)
{
    dialog.handleGameAction(openAction(0));

    EXPECT_EQ(dialog.dialogTab(), Tab::NoTabInitialState);
    EXPECT_EQ(dialog.itemInfoDialogController(), nullptr);
}

TEST_F(CyclopediaDialogTest, OpeningTheHousesAtAHouseHandsItToTheHousesTab)
{
    const auto pStorage = std::make_shared<THousesStorage>(nullptr);
    // Has to precede installTab, because installing connects the tab to the session and the tab
    // fetches its storage from there.
    ON_CALL(*pSession, getHousesStorage()).WillByDefault(testing::Return(pStorage));
    auto pHouses = std::make_unique<THousesInfoDialogController>(nullptr, nullptr);
    auto *pHousesTab = pHouses.get();
    dialog.installTab(Tab::Houses, std::move(pHouses));
    dravo::input::TCyclopediaPage target;
    target.page = 5;
    target.houseID = 7;
    dialog.handleGameAction(std::make_shared<dravo::input::TGameActionOpenCyclopedia>(target));

    EXPECT_EQ(dialog.dialogTab(), Tab::Houses);
    EXPECT_EQ(dialog.housesDialogController(), pHousesTab);
    const auto context = std::get<THousesInfoCyclopediaContext>(pHousesTab->captureContext());
    // The house id sits in the low 32 bits of the value, so the mask cuts off whatever is stored
    // above them.
    EXPECT_EQ(context.value & 0xffffffff, 7) << "the tab went to the house";
    EXPECT_EQ(context.firstValue, HouseStateAllStates);
}

// Race 3 goes out after the general open message, so the order in sent matters here.
TEST_F(CyclopediaDialogTest, OpeningTheBestiaryAtARaceAsksForIt)
{
    dialog.handleGameAction(openAction(1, 3));

    EXPECT_EQ(sent, (std::vector<std::string> { "open", "race 3" }));
}

// The boss list tab is a mere recorder here, so the new filter must come from the dialog itself,
// which writes it into the boss codex storage. Race 900 becomes a name through the static boss
// table.
TEST_F(CyclopediaDialogTest, OpeningTheBossListAtABossFiltersForItsName)
{
    QSignalSpy entriesChanged(
        pBosscodex.get(), &dravo::bossbestiary::TBosscodexStorage::bosscodexEntriesChanged);
    auto filter = pBosscodex->filter();
    // Narrows the filter first, so that the later check can tell a reset from an untouched
    // default.
    filter.showMasteryBosses = false;
    pBosscodex->setFilter(filter);

    dialog.handleGameAction(openAction(6, 900));

    EXPECT_EQ(dialog.dialogTab(), Tab::Bosscodex);
    EXPECT_EQ(pBosscodex->filter().searchString, QStringLiteral("rat king"));
    EXPECT_TRUE(pBosscodex->filter().showMasteryBosses) << "every kind of boss is shown again";
    // One change comes from the setFilter call above and one from opening the page. The search
    // text and the boss kinds are thus set in a single step and the list is rebuilt once.
    EXPECT_EQ(entriesChanged.count(), 2);
}

// The backlog works as a stack: leaving the map and then the bestiary gives two entries, and each
// step back removes the newest. Going back does not record the view it leaves, otherwise the
// second step would return to the boss list.
TEST_F(CyclopediaDialogTest, TheTabBarRecordsTheViewsLeftAndBackRestoresEachOnItsOwnTab)
{
    dialog.showDialog(Tab::Map);
    pMapTab->setContext(mapContext(1));
    QSignalSpy backlogChanged(&dialog, &TCyclopediaDialogController::navigationBacklogChanged);

    dialog.requestTabSwitch(Tab::Monsters);
    dialog.requestTabSwitch(Tab::Bosscodex);
    ASSERT_EQ(dialog.navigationBacklog().size(), 2U);
    EXPECT_EQ(backlogChanged.count(), 2);

    dialog.requestBack();
    EXPECT_EQ(dialog.dialogTab(), Tab::Monsters);
    dialog.requestBack();
    EXPECT_EQ(dialog.dialogTab(), Tab::Map);
    ASSERT_EQ(pMapTab->restored.size(), 1U);
    EXPECT_TRUE(std::get<TMapInfoCyclopediaContext>(pMapTab->restored.front()) == mapContext(1));
    EXPECT_FALSE(dialog.backPossible());

    // Drops the signals of the two successful steps so that the count below covers the empty case
    // alone.
    backlogChanged.clear();
    dialog.requestBack();
    EXPECT_EQ(backlogChanged.count(), 0) << "nothing to go back to";
    EXPECT_EQ(dialog.dialogTab(), Tab::Map);
}

// A refused context must not escape from requestBack. The tab is switched all the same, the entry
// is used up and one warning is logged; keeping the entry would make every further step back fail
// on it again.
TEST_F(CyclopediaDialogTest, AContextATabRefusesIsLoggedAndTheTabKeepsItsView)
{
    dialog.showDialog(Tab::Map);
    dialog.requestTabSwitch(Tab::Bosscodex);
    pMapTab->refusesContexts = true;
    TLogCapture log;
    QSignalSpy backlogChanged(&dialog, &TCyclopediaDialogController::navigationBacklogChanged);

    EXPECT_NO_THROW(dialog.requestBack());
    EXPECT_EQ(dialog.dialogTab(), Tab::Map);
    EXPECT_EQ(pMapTab->restored.size(), 1U);
    EXPECT_FALSE(dialog.backPossible());
    EXPECT_EQ(backlogChanged.count(), 1);
    EXPECT_EQ(log.warnings().size(), 1);
}

// Requesting the tab already shown must neither reload it nor add an entry that would make the
// next step back appear to do nothing.
TEST_F(CyclopediaDialogTest, SwitchingToTheActiveTabRecordsNothing)
{
    dialog.showDialog(Tab::Map);
    QSignalSpy tabChanged(&dialog, &TCyclopediaDialogController::dialogTabChanged);

    dialog.requestTabSwitch(Tab::Map);

    EXPECT_EQ(tabChanged.count(), 0);
    EXPECT_FALSE(dialog.backPossible());
}

// The map reports the same context each time, but a boss list entry lies between two map entries,
// so none is dropped. Three views left give 3 entries, and two more switches give 5: equality
// counts against the neighbouring entry and not against the whole backlog.
TEST_F(CyclopediaDialogTest, TheSameViewLeftTwiceInARowIsRecordedOnce)
{
    dialog.showDialog(Tab::Map);
    dialog.requestTabSwitch(Tab::Bosscodex);
    dialog.requestTabSwitch(Tab::Map);
    dialog.requestTabSwitch(Tab::Bosscodex);

    EXPECT_EQ(dialog.navigationBacklog().size(), 3U) << "map, boss list, map";
    dialog.requestTabSwitch(Tab::Map);
    dialog.requestTabSwitch(Tab::Bosscodex);
    EXPECT_EQ(dialog.navigationBacklog().size(), 5U);
}

TEST_F(CyclopediaDialogTest, TheBacklogKeepsTheNewestHundredViews)
{
    dialog.showDialog(Tab::Map);
    // Each of the 101 rounds leaves a map view with its own x and then the boss list, 202 views in
    // all. With 100 kept, 102 are gone, which is 51 full rounds with x from 0 to 50. The oldest
    // entry left is the map at 51 and the newest is the boss list.
    for (int view = 0; view <= 100; ++view) {
        pMapTab->setContext(mapContext(view));
        dialog.requestTabSwitch(Tab::Bosscodex);
        dialog.requestTabSwitch(Tab::Map);
    }

    ASSERT_EQ(dialog.navigationBacklog().size(), TCyclopediaDialogController::MaximumNavigationBacklog);
    EXPECT_TRUE(std::holds_alternative<TBosscodexCyclopediaContext>(dialog.navigationBacklog().back()));
    EXPECT_TRUE(std::get<TMapInfoCyclopediaContext>(dialog.navigationBacklog().front()) == mapContext(51))
        << "202 views were left; the oldest 102 are gone";
}

// A close from the server, arriving as a handler signal, clears the races but leaves the way back
// open. requestClose empties the backlog even though the dialog is already closed by then.
TEST_F(CyclopediaDialogTest, ClosingByThePlayerForgetsTheViewsAndAServerCloseKeepsThem)
{
    dialog.showDialog(Tab::Map);
    dialog.requestTabSwitch(Tab::Monsters);
    pRaces->setMonsterClassificationMonsters(QStringLiteral("Vermin"), { race(1, "rat") });

    emit pHandler->requestCloseCyclopediaDialog();
    EXPECT_EQ(dialog.dialogTab(), Tab::NoTabInitialState);
    EXPECT_TRUE(dialog.backPossible());
    EXPECT_TRUE(pRaces->getMonsterClassificationMonsters().empty()) << "closing forgets the session's races";

    dialog.requestClose();
    EXPECT_FALSE(dialog.backPossible());
}

TEST_F(CyclopediaDialogTest, OpeningWhileOpenRecordsTheViewAndAsksForTheBalancesAgain)
{
    dialog.showDialog(Tab::Map);
    // Showing the dialog may publish actions of its own, so the list is emptied to count those of
    // the second opening.
    published.clear();

    dialog.handleGameAction(openAction(3));

    EXPECT_EQ(dialog.dialogTab(), Tab::BonusEffects);
    EXPECT_EQ(published.size(), 3U);
    ASSERT_EQ(dialog.navigationBacklog().size(), 1U);
    EXPECT_EQ(TCyclopediaDialogController::tabOfContext(dialog.navigationBacklog().front()), Tab::Map);
}

// Going to no session resets everything tied to the old one: the open tab, the views left and the
// footer values. The tabs are told about the null session too, so that they can let go of its
// storages.
TEST_F(CyclopediaDialogTest, ANewSessionClosesTheDialogAndEmptiesTheBacklog)
{
    dialog.showDialog(Tab::Map);
    dialog.requestTabSwitch(Tab::Bosscodex);

    dialog.connectToGameSession(nullptr);

    EXPECT_EQ(dialog.dialogTab(), Tab::NoTabInitialState);
    EXPECT_FALSE(dialog.backPossible());
    EXPECT_EQ(pMapTab->sessions, 3) << "installed, first session, no session";
    EXPECT_EQ(dialog.monsterBonusPointsString(), QStringLiteral("0"));
    EXPECT_EQ(dialog.totalGoldBalanceString(), QStringLiteral("dummy_unknown"));
}

// The total adds bank and inventory: 1,234,567 + 33 = 1,234,600.
TEST_F(CyclopediaDialogTest, TheFooterShowsTheSessionsGoldAndBonusPoints)
{
    QSignalSpy goldChanged(&dialog, &TCyclopediaDialogController::goldBalanceChanged);
    QSignalSpy pointsChanged(&dialog, &TCyclopediaDialogController::monsterBonusPointsChanged);
    pPlayerData->setBankGoldBalance(1234567);
    pPlayerData->setInventoryGoldBalance(33);
    pBonusEffects->setBonusPoints(2500);

    // Gold changes are announced later through the event loop, so the test waits, whereas the
    // signal for the bonus points needs no wait of its own.
    EXPECT_TRUE(goldChanged.wait());
    EXPECT_EQ(pointsChanged.count(), 1);
    EXPECT_EQ(dialog.bankGoldBalanceString(), QStringLiteral("1,234,567"));
    EXPECT_EQ(dialog.totalGoldBalance(), 1234600U);
    // Compares the beginning only, since the footer may put more text after the number.
    EXPECT_TRUE(dialog.totalGoldBalanceString().startsWith(QStringLiteral("1,234,600")));
    EXPECT_TRUE(dialog.monsterBonusPointsString().startsWith(QStringLiteral("2,500")));
}

// Needs no session, hence a plain TEST. Going back relies on this mapping: the type of the stored
// context alone decides which tab is shown, so a new context type needs its own row here.
TEST(CyclopediaDialogContextTest, EachContextBelongsToItsOwnTabAndATabRefusesAnotherOne)
{
    const std::vector<std::pair<TCyclopediaDialogContext, Tab>> cases {
        { TItemInfoCyclopediaContext {}, Tab::ItemInfo },
        { TMonsterInfoCyclopediaContext {}, Tab::Monsters },
        { TMonsterBonusEffectCyclopediaContext {}, Tab::BonusEffects },
        { TMapInfoCyclopediaContext {}, Tab::Map },
        { THousesInfoCyclopediaContext {}, Tab::Houses },
        { TCharacterInfoCyclopediaContext {}, Tab::CharacterInfo },
        { TBosscodexCyclopediaContext {}, Tab::Bosscodex },
        { TBossSlotsCyclopediaContext {}, Tab::BossSlots },
    };
    for (const auto &[context, tab] : cases)
        EXPECT_EQ(TCyclopediaDialogController::tabOfContext(context), tab) << context.index();

    TMonsterDialogController monsters(
        nullptr, std::make_shared<dravo::gamewindow::TMessageDialogController>(nullptr, nullptr));
    EXPECT_THROW(monsters.restoreContext(TMapInfoCyclopediaContext {}), std::invalid_argument);
}

// The backlog finds repeated views through this comparison. One differing field is enough to make
// two contexts unequal, and contexts of different types are unequal even when both are default
// built.
TEST(CyclopediaDialogContextTest, ContextsCompareEveryFieldAndANaNScaleIsNeverEqual)
{
    TMonsterInfoCyclopediaContext races { 1, 2, QStringLiteral("Vermin"), QString(), 3, 0 };
    TMonsterInfoCyclopediaContext otherPage = races;
    otherPage.racesPage = 4;
    EXPECT_TRUE(TCyclopediaDialogContext(races) == TCyclopediaDialogContext(races));
    EXPECT_FALSE(TCyclopediaDialogContext(races) == TCyclopediaDialogContext(otherPage));
    EXPECT_FALSE(TCyclopediaDialogContext(TMonsterInfoCyclopediaContext {}) ==
        TCyclopediaDialogContext(TItemInfoCyclopediaContext {}));

    TMapInfoCyclopediaContext map;
    // NaN is not equal to itself under IEEE 754, so a map context with such a scale differs even
    // from its own copy.
    map.scaleFactor = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(TCyclopediaDialogContext(map) == TCyclopediaDialogContext(map));
    EXPECT_TRUE(TCyclopediaDialogContext(TBossSlotsCyclopediaContext {}) ==
        TCyclopediaDialogContext(TBossSlotsCyclopediaContext {}));
}

} // namespace
