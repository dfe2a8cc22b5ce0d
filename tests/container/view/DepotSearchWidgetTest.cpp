/*
 * Drives a depot search controller through its public calls and checks its filters, lists, signals
 * and published game actions. The fixture gives a mock session real storages and three market
 * objects, then initializes the controller against it, so tests act either on the controller or on
 * a storage the controller follows. Published actions are collected in order, and tests inspect
 * the latest one. Tests that need other forge data or trader names build a second controller on
 * the same window, because the fixture's own is already initialized when the test body starts.
 */
#include "SidebarTestWindow.h"
#include "appearances/manager/TAppearancesManager.h"
#include "appearances/types/TAppearanceMarketProperties.h"
#include "appearances/types/TAppearanceType.h"
#include "container/storage/TDepotSearchDetailListStorage.h"
#include "container/storage/TObjectCountStorage.h"
#include "container/view/ContainerViewQmlTypeRegistration.h"
#include "container/view/depotsearch/TDepotSearchWidgetController.h"
#include "exaltation/storage/TExaltationStorage.h"
#include "game/player/TPlayerData.h"
#include "input/gameactions/ContainerGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"
#include "support/TMockGameSession.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::container::TDepotSearchWidgetController;
using ::testing::NiceMock;
using ::testing::Return;

constexpr std::uint16_t DepotSearchBread = 3600;
constexpr std::uint16_t DepotSearchSword = 3264;
constexpr std::uint16_t DepotSearchBag = 2853;
constexpr int DepotSearchFood = 6;
// Selecting category 29 must also find this one: the tests select 29 and expect the sword,
// although no object carries 29 itself.
constexpr int DepotSearchSwords = 20;
constexpr int DepotSearchContainers = 4;

// The market's object types of the served world.
class TDepotSearchAppearances : public dravo::appearances::TAppearancesManager {
public:
    TDepotSearchAppearances()
        : TAppearancesManager(nullptr)
    {
        // The sword is the one object with a class, so any row that depends on class or tier comes
        // from it. The bag is the one container and serves the retrieve check.
        add(DepotSearchBread, "bread", DepotSearchFood, 0, false);
        add(DepotSearchSword, "sword", DepotSearchSwords, 2, false);
        add(DepotSearchBag, "bag", DepotSearchContainers, 0, true);
    }

    std::vector<dravo::appearances::TAppearanceType> getMarketAppearanceTypes() const override
    {
        return m_Types;
    }

private:
    void add(std::uint16_t id, const char *name, int category, std::uint8_t classification, bool container)
    {
        dravo::appearances::TAppearanceType type;
        type.m_ID = id;
        type.m_Name = QString::fromLatin1(name);
        type.m_IsContainer = container;
        type.m_pMarketProperties = std::make_shared<dravo::appearances::TAppearanceMarketProperties>();
        type.m_pMarketProperties->m_Category = static_cast<dravo::common::EObjectCategory>(category);
        // Zero means the object has no class, and the field then keeps its default instead of
        // receiving 0.
        if (classification != 0)
            type.m_UpgradeClassification = classification;
        m_Types.push_back(type);
        // The type is stored twice: the base class gets it under its id, and m_Types feeds the
        // market list. Both entries come from the same filled object, so fill every field before
        // this point.
        insertAppearanceType(dravo::appearances::APPEARANCE_CATEGORY_OBJECT, id, type);
    }

    std::vector<dravo::appearances::TAppearanceType> m_Types;
};

class DepotSearchWidgetTest : public ::testing::Test {
protected:
    // The order matters: the session's getters get their answers and the forge its prices before
    // initializeWidget runs at the end, so the controller starts with complete data. The widget
    // itself already exists here, since members are built before this body.
    DepotSearchWidgetTest()
    {
        // Each test gets a fresh fixture, so this runs once per test and has to tolerate repeated
        // calls within one process.
        dravo::container::registerContainerViewQmlTypes();
        ON_CALL(*m_pSession, getAppearancesManager()).WillByDefault(Return(m_pAppearances));
        // The player data is created once, here; each call of the getter returns that same object.
        ON_CALL(*m_pSession, getPlayerData())
            .WillByDefault(Return(std::make_shared<dravo::game::TPlayerData>()));
        ON_CALL(*m_pSession, getDepotSearchDetailListStorage()).WillByDefault(Return(m_pDetailList));
        ON_CALL(*m_pSession, getObjectCountStorage()).WillByDefault(Return(m_pCounts));
        // The forge prices class 2 from tier 0 to 9, so it offers the tiers 0 to 10.
        ON_CALL(*m_pSession, getExaltationStorage()).WillByDefault(Return(m_pForge));
        dravo::exaltation::TExaltationStorage::TBaseData base;
        // Ten prices, from 1000 at tier 0 to 10000 at tier 9. With the tier above the last priced
        // one, class 2 has eleven tiers, which is the 11 in the row count of the first test.
        for (std::uint8_t tier = 0; tier < 10; ++tier)
            base.fusionGoldCosts.emplace_back(2, tier, 1000u * (tier + 1u));
        m_pForge->setBaseData(base);
        // Connected before initializeWidget so that an action published during initialization
        // would be recorded too.
        QObject::connect(&m_Widget, &TDepotSearchWidgetController::publishGameAction,
            [this](const std::shared_ptr<dravo::input::IGameAction> &pAction) {
                m_Published.push_back(pAction);
            });
        m_Widget.initializeWidget(m_pSession);
    }

    void selectCategory(int category)
    {
        m_Widget.requestCategorySelect(category, false, false, false, false, false);
    }
    // Counts the rows left after filtering; searchList().typeModel() holds the rows before it.
    // With category 29 chosen the two are 1 and 13.
    int shownRows() { return m_Widget.searchList().rowCount(); }
    // Puts a result straight into the storage, as if the answer to a search had arrived. The depot
    // and inbox totals come with the arguments beside them left empty, so the totals the widget
    // shows cannot be derived from those.
    void showDetail(std::uint16_t typeID, std::uint32_t depot, std::uint32_t inbox,
        dravo::container::TObjectCountStorage::TObjectCounts stash = {})
    {
        m_pDetailList->setDetailList(typeID, std::nullopt, {}, depot, {}, inbox, stash);
    }
    template<typename TAction>
    const TAction *lastPublished() const
    {
        return m_Published.empty() ? nullptr : dynamic_cast<const TAction *>(m_Published.back().get());
    }

    // Must stay declared before m_Widget, which takes the root item and engine from it; members
    // are built in this order and destroyed in reverse.
    TSidebarTestWindow m_Window;
    std::shared_ptr<TDepotSearchAppearances> m_pAppearances = std::make_shared<TDepotSearchAppearances>();
    std::shared_ptr<dravo::container::TDepotSearchDetailListStorage> m_pDetailList =
        std::make_shared<dravo::container::TDepotSearchDetailListStorage>();
    std::shared_ptr<dravo::container::TObjectCountStorage> m_pCounts =
        std::make_shared<dravo::container::TObjectCountStorage>();
    std::shared_ptr<dravo::exaltation::TExaltationStorage> m_pForge =
        std::make_shared<dravo::exaltation::TExaltationStorage>();
    std::shared_ptr<NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    TDepotSearchWidgetController m_Widget { m_Window.rootItem(), m_Window.engine(), nullptr, nullptr,
        nullptr };
    std::vector<std::shared_ptr<dravo::input::IGameAction>> m_Published;
};

TEST_F(DepotSearchWidgetTest, ClassAndTierFiltersFollowTheChosenCategoryOrName)
{
    ASSERT_FALSE(m_Widget.categories().isEmpty());
    EXPECT_EQ(m_Widget.categories().front()->property("categoryIdentifier").toInt(), 255);

    selectCategory(DepotSearchFood);
    EXPECT_FALSE(m_Widget.enableTierAndClassificationSelection()) << "no food has a class";
    EXPECT_EQ(m_Widget.indexOfSelectedClassification(), -1);
    EXPECT_EQ(m_Widget.availableClassifications(), QStringList { QString() });
    EXPECT_EQ(shownRows(), 1);

    selectCategory(29);
    EXPECT_TRUE(m_Widget.enableTierAndClassificationSelection()) << "all weapons hold the classed sword";
    EXPECT_EQ(m_Widget.indexOfSelectedClassification(), 0);
    EXPECT_EQ(m_Widget.availableClassifications().size(), 3) << "all, none and class 2";
    // Bread and bag give one row each and the sword eleven, for tiers 0 to 10.
    EXPECT_EQ(m_Widget.searchList().typeModel().rowCount(), 2 + 11) << "the classed sword once per tier";
    EXPECT_EQ(shownRows(), 1) << "the first tier is chosen";
    // Class box entries are all, none, then the priced classes, so index 2 is class 2 here by
    // position. Its tiers start at 0 without gaps, so tier index 3 is also tier 3; the forge table
    // test covers cases where index and value differ.
    m_Widget.onClassificationFilterWasSelected(2, QString(), false, false, false, false, false);
    m_Widget.onTierFilterWasSelected(3, QString(), false, false, false, false, false);
    ASSERT_EQ(shownRows(), 1) << "one tier of class 2";
    EXPECT_EQ(m_Widget.makeTierAndClassificationFilter().value, 3);
    EXPECT_EQ(m_Widget.searchList()
                  .index(0, 0)
                  .data(dravo::appearances::TAppearanceTypeListModel::UpgradeTierRole)
                  .toInt(),
        3);
    // Index 1 asks for objects without a class. The sword is the one weapon and has class 2, so no
    // row remains.
    m_Widget.onClassificationFilterWasSelected(1, QString(), false, false, false, false, false);
    EXPECT_FALSE(m_Widget.enableTierSelection()) << "objects without class have no tiers";
    EXPECT_EQ(shownRows(), 0);
    m_Widget.onClassificationFilterWasSelected(2, QString(), false, false, false, false, false);
    // Selecting another category resets the class index, as the step from food to 29 showed with
    // -1 and then 0. Choosing 29 again must not.
    selectCategory(29);
    EXPECT_EQ(m_Widget.indexOfSelectedClassification(), 2) << "the same category keeps the chosen class";

    selectCategory(DepotSearchFood);
    // Upper case and only part of the word: the name search has to ignore case and accept a
    // fragment to find "bread".
    m_Widget.requestNameSelect(QStringLiteral("BRE"), false, false, false, false, false);
    EXPECT_TRUE(m_Widget.enableTierAndClassificationSelection()) << "typing a name enables the filters again";
    EXPECT_EQ(m_Widget.indexOfSelectedClassification(), 0);
    EXPECT_EQ(shownRows(), 1);
}

TEST_F(DepotSearchWidgetTest, ATraderChosenWithoutCategoryOrNameSelectsAllCategories)
{
    QSignalSpy selection(&m_Widget, &TDepotSearchWidgetController::categoryListSelectionRequest);
    m_Widget.onNpcFilterWasSelected(0, QString(), false, false, false, false, false);
    ASSERT_EQ(selection.count(), 1);
    EXPECT_EQ(selection.front().front().toInt(), 0);
    EXPECT_TRUE(m_Widget.enableTierAndClassificationSelection());
    // A lower bound, so the check holds whether the sword is listed at one tier or at several.
    EXPECT_GE(shownRows(), 3);
}

// The boxes' indexes become the filter values from the forge's tables: the
// classifications it prices and, for each, its priced tiers and the one above.
TEST_F(DepotSearchWidgetTest, TheFilterValuesComeFromTheForgesClassificationsAndTiers)
{
    using TSelection = dravo::appearances::TAppearanceTypeFilterSelection;
    // A second message prices class 3 at tiers 1 and 12: merged, class 3 offers
    // 1, 12 and 13, and all classes the tiers 0 to 10, 12 and 13.
    dravo::exaltation::TExaltationStorage::TBaseData more;
    more.fusionGoldCosts = { { 3, 1, 500 }, { 3, 12, 900 } };
    // Created after the fixture has loaded its first prices, so the count covers the changes made
    // in this test alone.
    QSignalSpy classifications(&m_Widget, &TDepotSearchWidgetController::availableClassificationsChanged);
    // Adds to the fixture's class 2 prices rather than replacing them; the class 2 cases below
    // depend on those still being there.
    m_pForge->setBaseData(more);
    EXPECT_EQ(classifications.count(), 1);
    m_pForge->setBaseData(more);
    EXPECT_EQ(classifications.count(), 1) << "the same tables again change nothing";

    struct TCase {
        const char *what;
        bool offered;
        int classificationIndex;
        int tierIndex;
        TSelection classification;
        TSelection tier;
    };
    // Filter values are a kind, a number and a text: kind 2 stands for all classes, 1 for no
    // class, 3 for one given value, and the default for no filter. Over all classes, tier indexes
    // 0 to 10 give tiers 0 to 10, index 11 gives 12 and index 12 gives 13, so index 13 is the
    // first beyond the end.
    const TCase cases[] = {
        { "filtering not offered", false, 2, 0, {}, {} },
        { "all classes, first tier", true, 0, 0, { 2, 0, {} }, { 3, 0, {} } },
        { "all classes, last tier", true, 0, 12, { 2, 0, {} }, { 3, 13, {} } },
        { "all classes, beyond the tiers", true, 0, 13, { 2, 0, {} }, {} },
        { "no class has no tier", true, 1, 0, { 1, 0, {} }, {} },
        { "class 2, its highest tier plus one", true, 2, 10, { 3, 2, {} }, { 3, 10, {} } },
        { "class 2, beyond its tiers", true, 2, 11, { 3, 2, {} }, {} },
        { "class 3, second tier", true, 3, 1, { 3, 3, {} }, { 3, 12, {} } },
        { "class 3, tier above its last", true, 3, 2, { 3, 3, {} }, { 3, 13, {} } },
        { "class 3, beyond its tiers", true, 3, 3, { 3, 3, {} }, {} },
        { "class 2, no tier chosen", true, 2, -1, { 3, 2, {} }, {} },
        { "beyond the classes", true, 4, 0, {}, {} },
    };
    for (const TCase &c : cases) {
        // The category comes first because changing it resets the class index. The first case sets
        // valid indexes under food and still expects empty filters, so the offered state overrides
        // the indexes.
        selectCategory(c.offered ? 29 : DepotSearchFood);
        m_Widget.setIndexOfSelectedClassification(c.classificationIndex);
        m_Widget.setIndexOfSelectedTier(c.tierIndex);
        EXPECT_EQ(m_Widget.classificationFilter(), c.classification) << c.what;
        EXPECT_EQ(m_Widget.makeTierAndClassificationFilter(), c.tier) << c.what;
    }
    selectCategory(29);
    m_Widget.setIndexOfSelectedClassification(3);
    EXPECT_EQ(m_Widget.availableTiers().size(), 3) << "class 3 offers three tiers";
}

// Without the forge's data there is nothing to filter by, and a classed
// object is still found once.
TEST_F(DepotSearchWidgetTest, BeforeTheForgesDataTheSearchListsClassedObjectsOnce)
{
    // The newer default replaces the fixture's, but the fixture's widget was initialized with the
    // filled forge storage. Hence a second widget, initialized after this line.
    ON_CALL(*m_pSession, getExaltationStorage())
        .WillByDefault(Return(std::make_shared<dravo::exaltation::TExaltationStorage>()));
    TDepotSearchWidgetController widget(m_Window.rootItem(), m_Window.engine(), nullptr, nullptr, nullptr);
    widget.initializeWidget(m_pSession);
    widget.requestCategorySelect(29, false, false, false, false, false);
    EXPECT_EQ(widget.availableClassifications().size(), 2) << "all and none";
    // Bread, bag and sword, one row each; with priced tiers the same category gave 13.
    EXPECT_EQ(widget.searchList().typeModel().rowCount(), 3) << "the sword at tier 0 beside the others";
}

TEST_F(DepotSearchWidgetTest, TheTraderFilterNamesTheChosenTrader)
{
    dravo::container::TWorldTraderNames world;
    world.depotSearchAdded = QStringList { QStringLiteral("Hilda") };
    TDepotSearchWidgetController widget(
        m_Window.rootItem(), m_Window.engine(), nullptr, nullptr, nullptr, world);
    widget.initializeWidget(m_pSession);
    const struct {
        int index;
        dravo::appearances::TAppearanceTypeFilterSelection trader;
    } cases[] = {
        { -1, {} },
        { 0, {} },
        { 1, { 3, 1, QStringLiteral("Hilda") } },
        { 2, { 3, 2, QStringLiteral("all_traders") } },
    };
    for (const auto &c : cases) {
        widget.setIndexOfSelectedNPC(c.index);
        EXPECT_EQ(widget.makeTraderFilter(), c.trader) << "trader index " << c.index;
    }
}

// The search offers the stash's traders and the world's own, each once, in
// name order; without a session only all traders.
TEST_F(DepotSearchWidgetTest, TheTraderListAddsTheWorldsTradersToTheStashs)
{
    dravo::container::TWorldTraderNames world;
    world.stashAdded = QStringList { QStringLiteral("Oswin") };
    // Oswin is in both lists and must appear once. Hilda comes after him here but before him in
    // the result, which shows the sorting; all_traders stays in front of the sorted names.
    world.depotSearchAdded = QStringList { QStringLiteral("Oswin"), QStringLiteral("Hilda") };
    TDepotSearchWidgetController widget(
        m_Window.rootItem(), m_Window.engine(), nullptr, nullptr, nullptr, world);
    EXPECT_EQ(widget.availableNPCs(), QStringList { QStringLiteral("all_traders") });
    widget.initializeWidget(m_pSession);
    EXPECT_EQ(widget.availableNPCs(),
        (QStringList { QStringLiteral("all_traders"), QStringLiteral("Hilda"), QStringLiteral("Oswin") }));
}

TEST_F(DepotSearchWidgetTest, SearchingAndRetrievingPublishTheirActions)
{
    m_Widget.requestSearch();
    EXPECT_TRUE(m_Published.empty()) << "nothing is selected";

    // Choosing an item publishes the search by itself, without requestSearch, and carries the
    // given tier along.
    m_Widget.requestItemChosen(DepotSearchSword, 4);
    const auto *pSearch = lastPublished<dravo::input::TGameActionRequestSearchTypeInDepot>();
    ASSERT_NE(pSearch, nullptr);
    EXPECT_EQ(pSearch->getObjectType().typeID, DepotSearchSword);
    EXPECT_TRUE(pSearch->getObjectType().tierPresent);
    EXPECT_EQ(pSearch->getObjectType().tier, 4);

    // The shown detail is now bread while the last item chosen was the sword. The retrieve actions
    // below must name bread, so they take their type from the detail list.
    showDetail(DepotSearchBread, 3, 2, { { { DepotSearchBread, 0 }, 7 } });
    struct TRetrieve {
        int location;
        std::int32_t source;
    };
    // Locations are translated, not passed on: 0 becomes source 1 and 2 stays 2. As the two
    // sources differ, an action left over from the first round would fail the second.
    for (const TRetrieve retrieve : { TRetrieve { 0, 1 }, TRetrieve { 2, 2 } }) {
        m_Widget.requestRetrieveFromDepotInbox(retrieve.location);
        const auto *pRetrieve = lastPublished<dravo::input::TGameActionDepotSearchRetrieve>();
        ASSERT_NE(pRetrieve, nullptr);
        EXPECT_EQ(pRetrieve->getObjectType().typeID, DepotSearchBread);
        EXPECT_EQ(pRetrieve->getStorageLocation(), retrieve.source);
    }
    const std::size_t before = m_Published.size();
    m_Widget.requestRetrieveFromDepotInbox(3);
    m_Widget.requestRetrieveFromStash(DepotSearchSword);
    EXPECT_EQ(m_Published.size(), before) << "an unknown location or a type the stash lacks does nothing";
    m_Widget.requestRetrieveFromStash(DepotSearchBread);
    const auto *pDialog = lastPublished<dravo::input::TGameActionStashOpenRetrieveDialog>();
    ASSERT_NE(pDialog, nullptr);
    // The amount offered is the whole stash count given to showDetail, 7. The retrieve action is
    // wrapped inside the dialog action, so it is read through getInnerAction.
    EXPECT_EQ(pDialog->getInnerAction()->getAmount(), 7);
    EXPECT_EQ(
        pDialog->getInnerAction()->getRetrieveSource(), dravo::input::TGameActionStashRetrieve::DepotSearch);
}

TEST_F(DepotSearchWidgetTest, TheDetailListShowsTotalsAndClosingClearsTheCounts)
{
    EXPECT_FALSE(m_Widget.showDetailList());
    QSignalSpy detail(&m_Widget, &TDepotSearchWidgetController::detailListDataChanged);
    showDetail(DepotSearchBread, 1234, 0, { { { DepotSearchBread, 0 }, 5 } });
    EXPECT_EQ(detail.count(), 1);
    EXPECT_TRUE(m_Widget.showDetailList());
    EXPECT_EQ(m_Widget.detailListObjectName(), QStringLiteral("bread"));
    EXPECT_EQ(m_Widget.totalCountDepot(), 1234u);
    EXPECT_EQ(m_Widget.totalCountStash(), 5u);
    // Checks the thousands separator; comparing just the start leaves whatever follows the number
    // open.
    EXPECT_TRUE(m_Widget.totalCountDepotString().startsWith(QStringLiteral("1,234")));
    EXPECT_TRUE(m_Widget.isAppearanceAllowedToRetrieve());
    EXPECT_EQ(m_Widget.stashList().rowCount(), 1);
    showDetail(DepotSearchBag, 1, 0);
    EXPECT_FALSE(m_Widget.isAppearanceAllowedToRetrieve()) << "containers are not retrieved";

    // Going up asks for the search to be opened again and hides the detail at once, without any
    // new data reaching the storage.
    m_Widget.onLevelUpClicked();
    EXPECT_EQ(m_Published.back()->getActionType(), dravo::input::EGameActionType::OpenDepotSearch);
    EXPECT_FALSE(m_Widget.showDetailList());

    // Gives the storage a count first, so that finding it empty after closing proves the close
    // cleared it.
    m_pCounts->setObjectCounts({ { { DepotSearchBread, 0 }, 3 } });
    QSignalSpy closed(&m_Widget, &TDepotSearchWidgetController::widgetClosed);
    m_Widget.onRequestClose();
    EXPECT_EQ(m_Published.back()->getActionType(), dravo::input::EGameActionType::CloseDepotSearch);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(m_pCounts->getObjectCounts().empty()) << "the search list no longer shows depot counts";
}

} // namespace
