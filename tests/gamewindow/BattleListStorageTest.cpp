/*
 * Runs the battle list storage with a mocked session but real sidebar options, sidebars and QML
 * widgets. Tests open and close lists by sending game actions to the storage, then compare the
 * controllers, the stored options, the emitted signals and the properties of the widgets. The
 * fixture passes each action the storage publishes back into it and keeps the status lines, which
 * is how refusals become visible. Options sit in one map, under the list's id while it is open,
 * and the primary list's move to a key of their own when it is toggled shut. That closing is
 * queued, so events have to be processed before its result can be checked.
 */
#include "SidebarTestWindow.h"
#include "TIgnoredEventFilterModes.h"
#include "appearances/instances/TCustomizableOutfitAppearanceInstance.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/clientoptions/TClientOptions.h"
#include "config/sidebar/TSidebarOptions.h"
#include "creatures/OutfitTypes.h"
#include "creatures/storage/TCreatureStorage.h"
#include "creatures/view/CreaturesViewQmlTypeRegistration.h"
#include "creatures/view/battlelist/TBattleListController.h"
#include "creatures/view/battlelist/TBattleListControllerStorage.h"
#include "game/premium/TPremiumTimeStorage.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "gamewindow/cursor/TMouseCursorController.h"
#include "gamewindow/qmltypes/GameWindowQmlTypeRegistration.h"
#include "gamewindow/sidebar/TSidebarManager.h"
#include "input/gameactions/CreatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "input/gameactions/TGameActionOpenSecondaryBattleListInSpecificSidebar.h"
#include "input/gameactions/TGameActionSetStatusLine.h"
#include "input/gameactions/TGameActionToggleWidget.h"
#include "input/gameactions/TGameActionValue.h"
#include "inputhandling/mouse/TMouseInputToGameActionMapper.h"
#include "inputhandling/providers/TBattleListGameActionProvider.h"
#include "network/ManualClock.h"
#include "qmlcomponents/items/TAppearanceInstanceRenderer.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "qmlcomponents/valuetypes/TAppearanceInstanceInfoQmlType.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "support/Eventually.h"
#include "support/QuickItemSearch.h"
#include "support/TMockGameSession.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using dravo::config::TBattleListWidgetOptions;
using dravo::creatures::TBattleListController;
using dravo::creatures::TBattleListControllerStorage;
using dravo::gamewindow::EWidgetType;
using dravo::gamewindow::NoSidebar;
using dravo::input::IGameAction;
using dravo::test::findQuickItem;
using ::testing::NiceMock;
using ::testing::Return;
namespace widgettype = dravo::gamewindow::widgettype;

// Every creature can be attacked and marked, as in the battle list of a real session.
class TAttackAndMarkActions : public dravo::creatures::TBattleListGameActionProvider {
public:
    // The base gets a null pointer, which is enough here because the override below builds its
    // answer from the creature id alone.
    TAttackAndMarkActions()
        : TBattleListGameActionProvider(nullptr)
    {
    }

    dravo::input::TGameActionList getGameActions(std::uint32_t creatureID) const override
    {
        // The hover test needs both actions: the attack decides the cursor, and the highlight is
        // what the hover publishes.
        return { std::make_shared<dravo::input::TGameActionCreature>(
                     dravo::input::EGameActionType::Attack, creatureID),
            std::make_shared<dravo::input::TGameActionCreature>(
                dravo::input::EGameActionType::HighlightCreature, creatureID) };
    }
};

// A customizable outfit of type 128 with a red head and a first add-on.
std::shared_ptr<dravo::appearances::TOutfitAppearanceInstance> redHeadedOutfit()
{
    // Instances keep a reference to their type.
    static const dravo::appearances::TAppearanceType type = [] {
        // The helper's type gets the id 128, which the row test later reads back from the picture
        // as its typeID.
        dravo::appearances::TAppearanceType citizen = outfitAppearanceType(1, 0);
        citizen.m_ID = 128;
        return citizen;
    }();
    dravo::appearances::TOutfitConfiguration configuration;
    // The colour index and the add-on flag are values the row test expects to find unchanged in
    // the QML type, while the second add-on stays unset so that the two cannot be mixed up.
    configuration.m_HeadColor = 94;
    configuration.m_HasFirstAddOn = 1;
    return std::make_shared<dravo::appearances::TCustomizableOutfitAppearanceInstance>(
        type, 2, configuration, dravo::appearances::TAnimationInfo {});
}

// Members are built from top to bottom and destroyed in reverse. The window comes first because
// the sidebar manager and the storage take its engine and root item, and the storage follows the
// sidebars it is given.
class BattleListStorageTest : public testing::Test {
protected:
    BattleListStorageTest()
    {
        // Both registrars have to be added before registerQmlTypes runs, and all of it before a
        // test opens the first list, whose widget is made from QML.
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::gamewindow::registerGameWindowQmlTypes);
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::creatures::registerCreaturesViewQmlTypes);
        dravo::qmlcomponents::registerQmlTypes();
        // The part has to be registered before getSidebarOptions is called below; options() later
        // dereferences that same pointer without a check.
        m_pConfiguration->registerPart(std::make_shared<dravo::config::TSidebarOptions>());
        // ON_CALL only supplies answers and demands no call, and NiceMock keeps quiet about calls
        // that have no expectation, so a test fails on results and not on how often the session
        // was asked.
        ON_CALL(*m_pSession, getCharacterConfigurationManager()).WillByDefault(Return(m_pConfiguration));
        ON_CALL(*m_pSession, getCreatureStorage()).WillByDefault(Return(m_pCreatures));
        ON_CALL(*m_pSession, isLoginRampUpFinished()).WillByDefault(Return(true));
        m_Storage.setGameSession(m_pSession, m_pConfiguration->getSidebarOptions());
        m_Storage.setPremiumTimeStorage(m_pPremium);
        // The lambda runs directly during the emission, so a published action has been handled by
        // the time the publishing call returns. That lets tests check the outcome at once, without
        // waiting for events.
        QObject::connect(&m_Storage, &TBattleListControllerStorage::publishGameAction,
            [this](const std::shared_ptr<IGameAction> &pAction) {
                // The cast gives null for other kinds of action, so only status texts are
                // recorded, in the order in which they were published. The action is passed on in
                // either case.
                if (auto pLine = std::dynamic_pointer_cast<dravo::input::TGameActionSetStatusLine>(pAction))
                    m_StatusLines.push_back(pLine->getText());
                m_Storage.handleGameAction(pAction);
            });
    }

    dravo::config::TSidebarOptions &options() const { return *m_pConfiguration->getSidebarOptions(); }
    // Tests call this anew for each check, so that they see the map as it is after the latest
    // action.
    const dravo::config::TBattleListWidgetOptionsMap &stored() const
    {
        return options().battleListWidgetOptions();
    }
    void setPremium(bool premium) { m_pPremium->setPremiumData(premium, 0); }
    // The same action opens the list when it is closed and closes it when it is open. Closing
    // takes effect only after settle, while opening can be checked right away.
    void toggle(EWidgetType type)
    {
        m_Storage.handleGameAction(std::make_shared<dravo::input::TGameActionToggleWidget>(type, NoSidebar));
    }
    // With the default id of 255 the storage picks an id itself, so repeated calls open further
    // lists. A definite id such as 7 opens the list under that id.
    void openSecondary(std::uint8_t id = 255)
    {
        m_Storage.handleGameAction(
            std::make_shared<dravo::input::TGameActionOpenSecondaryBattleListInSpecificSidebar>(255, id));
    }
    // The queued close lands.
    void settle() { QCoreApplication::processEvents(); }

    TSidebarTestWindow m_window { 4000 };
    // The configuration's file helper is rooted in this temporary directory, so anything it writes
    // there is deleted along with the fixture.
    QTemporaryDir m_directory;
    std::shared_ptr<dravo::config::TCharacterConfigurationManager> m_pConfiguration =
        std::make_shared<dravo::config::TCharacterConfigurationManager>(
            std::make_shared<dravo::shared::TDravoFileSystemHelper>(
                QDir(m_directory.path()), std::make_shared<::shared::TFileSystemHelper>()));
    std::shared_ptr<dravo::creatures::TCreatureStorage> m_pCreatures =
        std::make_shared<dravo::creatures::TCreatureStorage>();
    std::shared_ptr<NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    std::shared_ptr<dravo::game::TPremiumTimeStorage> m_pPremium =
        std::make_shared<dravo::game::TPremiumTimeStorage>(std::make_shared<TManualClock>());
    std::shared_ptr<dravo::gamewindow::TSidebarManager> m_pSidebars =
        std::make_shared<dravo::gamewindow::TSidebarManager>(m_window.engine(), m_window.rootItem());
    TBattleListControllerStorage m_Storage { m_pSidebars, m_window.rootItem() };
    std::vector<QString> m_StatusLines;
};

TEST_F(BattleListStorageTest, ThePrimaryListTogglesAndKeepsItsOptionsUnderItsKeyWhileClosed)
{
    QSignalSpy visible(&m_Storage, &TBattleListControllerStorage::widgetVisible);
    QSignalSpy hidden(&m_Storage, &TBattleListControllerStorage::widgetHidden);
    toggle(widgettype::BattleList);
    TBattleListController *pPrimary = m_Storage.primaryList();
    ASSERT_NE(pPrimary, nullptr);
    EXPECT_EQ(pPrimary->battleListID(), 0);
    EXPECT_TRUE(pPrimary->isPrimary());
    // While the list is open its options belong to id 0, so the special key must not exist beside
    // it; otherwise there would be two sets of options for one list.
    EXPECT_EQ(stored().count(dravo::config::PrimaryBattleListID), 0U);
    ASSERT_EQ(visible.count(), 1);
    EXPECT_EQ(visible.at(0).at(0).value<EWidgetType>(), widgettype::BattleList);

    // A sort choice stores the criterion with age as the tie-break.
    TBattleListWidgetOptions sorted = pPrimary->options();
    sorted.battleListSortOrder = { dravo::config::byDistanceAscending, dravo::config::byAgeAscending };
    // The options are written to the sidebar options and not to the controller, so the proxy can
    // show the new order only if the open list follows changes to the map.
    options().setBattleListWidgetOptions(0, sorted);
    EXPECT_EQ(pPrimary->proxy().options().battleListSortOrder, sorted.battleListSortOrder);

    toggle(widgettype::BattleList);
    settle();
    EXPECT_EQ(m_Storage.primaryList(), nullptr);
    EXPECT_TRUE(m_Storage.battleLists().empty());
    ASSERT_EQ(hidden.count(), 1);
    // Closing moves the entry from id 0 to the primary key. The next toggle has to find the sort
    // order there, as the old controller no longer exists.
    EXPECT_EQ(stored().count(0), 0U);
    ASSERT_EQ(stored().count(dravo::config::PrimaryBattleListID), 1U);

    toggle(widgettype::BattleList);
    ASSERT_NE(m_Storage.primaryList(), nullptr);
    EXPECT_EQ(m_Storage.primaryList()->options().battleListSortOrder, sorted.battleListSortOrder);
}

TEST_F(BattleListStorageTest, FurtherListsNeedPremiumAndStopAtTwenty)
{
    toggle(widgettype::BattleList);
    // No premium has been set yet, so the second list is refused with a status line. Id 1 would
    // have been the next free one, which is why its entry is checked below.
    openSecondary();
    EXPECT_EQ(m_Storage.battleLists().size(), 1U);
    EXPECT_EQ(m_StatusLines, std::vector<QString> { QStringLiteral("battlelist_need_premium") });
    EXPECT_EQ(stored().count(1), 0U) << "no options are left for the refused list";

    setPremium(true);
    m_StatusLines.clear();
    openSecondary(7);
    EXPECT_EQ(m_Storage.battleLists().count(7), 1U);
    // The primary list, list 7 and these 18 make 20, the last number that opens without a status
    // line.
    for (int i = 0; i < 18; ++i)
        openSecondary();
    EXPECT_EQ(m_Storage.battleLists().size(), 20U);
    EXPECT_TRUE(m_StatusLines.empty());
    openSecondary();
    // The party list counts towards the same limit, but its refusal has a text of its own, so both
    // lines are expected in the order of the two attempts.
    toggle(widgettype::PartyList);
    EXPECT_EQ(m_Storage.battleLists().size(), 20U);
    EXPECT_EQ(m_Storage.partyList(), nullptr);
    EXPECT_EQ(m_StatusLines,
        (std::vector<QString> { QStringLiteral("battlelist_can_not_open_more"),
            QStringLiteral("battlelist_party_can_not_open_more") }));
}

TEST_F(BattleListStorageTest, AStoredPrimaryKeyOpensThePrimaryListUnderTheLowestFreeId)
{
    setPremium(true);
    // Id 0 is occupied first, so that the primary list cannot simply fall back on it and has to
    // take 1. The special key only says which list is meant and never becomes the id of the open
    // list.
    openSecondary(0);
    openSecondary(dravo::config::PrimaryBattleListID);
    ASSERT_NE(m_Storage.primaryList(), nullptr);
    EXPECT_EQ(m_Storage.primaryList()->battleListID(), 1);
}

TEST_F(BattleListStorageTest, MakingAListPrimaryLeavesExactlyOnePrimary)
{
    setPremium(true);
    toggle(widgettype::BattleList);
    openSecondary(3);
    // The spies start after both lists are open, so they count only what the change of primary
    // list emits.
    QSignalSpy visible(&m_Storage, &TBattleListControllerStorage::widgetVisible);
    QSignalSpy hidden(&m_Storage, &TBattleListControllerStorage::widgetHidden);
    m_Storage.battleLists().at(3)->requestMakePrimary();

    ASSERT_NE(m_Storage.primaryList(), nullptr);
    EXPECT_EQ(m_Storage.primaryList()->battleListID(), 3);
    EXPECT_EQ(hidden.count(), 1);
    EXPECT_EQ(visible.count(), 1);
    // The count goes over the stored entries and not over the open controllers, so a flag left
    // behind on the old primary list's options would be noticed.
    int primaries = 0;
    for (const auto &entry : stored())
        primaries += entry.second.isPrimary ? 1 : 0;
    EXPECT_EQ(primaries, 1);
    EXPECT_TRUE(stored().at(3).isPrimary);
    EXPECT_FALSE(m_Storage.battleLists().at(0)->isPrimary());
}

TEST_F(BattleListStorageTest, AfterTheRampUpOnlyOpenAndSpecialListsKeepOptions)
{
    TBattleListWidgetOptions secondary;
    // Entry 9 stands for options whose list is not open, while list 4 below has both options and
    // an open widget. Only the first may be dropped. Neither the primary nor the party list is
    // opened in this test, yet both of their keys have to be present afterwards.
    options().setBattleListWidgetOptions(9, secondary);
    setPremium(true);
    openSecondary(4);
    m_Storage.onLoginRampUpFinished();
    EXPECT_EQ(stored().count(9), 0U);
    EXPECT_EQ(stored().count(4), 1U);
    EXPECT_EQ(stored().count(dravo::config::PrimaryBattleListID), 1U);
    EXPECT_EQ(stored().count(dravo::config::PartyViewBattleListID), 1U);
}

TEST_F(BattleListStorageTest, NamesAreStoredAsEnteredAndEscapedOnceForTheTitle)
{
    toggle(widgettype::BattleList);
    TBattleListController *pList = m_Storage.primaryList();
    ASSERT_NE(pList, nullptr);
    // The text contains markup and an ampersand, so that each treatment looks different. Stored as
    // entered it keeps "<b>"; escaped once it reads "&lt;b&gt;"; escaped a second time it would
    // read "&amp;lt;b&amp;gt;". The title has to take the escaped name as it is.
    pList->onNewNameEntered(QStringLiteral("<b>Orcs & co</b>"));
    EXPECT_EQ(stored().at(0).name, QStringLiteral("<b>Orcs & co</b>"));
    EXPECT_EQ(pList->name(), QStringLiteral("&lt;b&gt;Orcs &amp; co&lt;/b&gt;"));
    EXPECT_EQ(pList->widgetQuickItem()->property("title").toString(), pList->name());
}

TEST_F(BattleListStorageTest, AFilterToggledTwiceIsAsBeforeAndSavedEachTime)
{
    toggle(widgettype::BattleList);
    TBattleListController *pList = m_Storage.primaryList();
    ASSERT_NE(pList, nullptr);
    // The spy is created after the list has opened, so that saves made while opening do not count
    // and two toggles give exactly two.
    QSignalSpy saved(&options(), &dravo::config::TSidebarOptions::battleListWidgetOptionsChanged);
    const auto key = TBattleListController::EBattleListWidgetFilterKey::HIDE_DRUIDS;
    pList->toggleFilter(key);
    EXPECT_TRUE(pList->isFilterActive(key));
    // The filter is stored as the plain number of its key, so changing the enum's values would
    // change the meaning of options already saved.
    EXPECT_EQ(stored().at(0).battleListFilters, std::vector<std::int32_t> { 3 });
    pList->toggleFilter(key);
    EXPECT_FALSE(pList->isFilterActive(key));
    EXPECT_TRUE(stored().at(0).battleListFilters.empty());
    EXPECT_EQ(saved.count(), 2);
}

// A list its sidebar squeezed for room keeps that height when the player
// chooses a filter: the save of its options, read back, gave it its whole
// height again, out of the room the sidebar had.
TEST_F(BattleListStorageTest, AFilterChosenInASqueezedListLeavesItsHeight)
{
    toggle(widgettype::BattleList);
    TBattleListController *pList = m_Storage.primaryList();
    ASSERT_NE(pList, nullptr);
    QQuickItem *pItem = pList->widgetQuickItem();
    const int least = pItem->property("minHeight").toInt();
    // If the least height were not below the initial one, a squeezed list would look the same as a
    // full one and the checks below would show nothing.
    ASSERT_LT(least, pItem->property("initialHeight").toInt());
    pItem->setProperty("currentHeight", least);
    pList->toggleFilter(TBattleListController::EBattleListWidgetFilterKey::HIDE_DRUIDS);
    EXPECT_EQ(pItem->property("currentHeight").toInt(), least);
    // What is saved follows the list's initial height, less 19, and not the squeezed height. The
    // squeeze therefore stays a matter of the sidebar and does not become the player's chosen
    // size.
    EXPECT_EQ(stored().at(0).contentHeight, pItem->property("initialHeight").toInt() - 19);
}

TEST_F(BattleListStorageTest, TheFilterToggleShowsTheFilterButtonsAndTheyHideWhatTheyName)
{
    toggle(widgettype::BattleList);
    TBattleListController *pList = m_Storage.primaryList();
    ASSERT_NE(pList, nullptr);
    QQuickItem *pRows = findQuickItem(pList->widgetQuickItem(), QStringLiteral("battleListFilterRows"));
    ASSERT_NE(pRows, nullptr);
    // The rows of buttons exist from the start and are merely hidden. isVisible also takes the
    // parents into account, so the later check needs the whole widget to be showing.
    EXPECT_FALSE(pRows->isVisible());
    pList->onFilterButtonsVisibleClicked();
    EXPECT_TRUE(pList->filterButtonsVisible());
    EXPECT_TRUE(stored().at(0).showFilters);
    EXPECT_TRUE(pRows->isVisible());
    EXPECT_EQ(pRows->height(), 48);
    QQuickItem *pMonsters =
        findQuickItem(pList->widgetQuickItem(), QStringLiteral("battleListFiltermonster"));
    ASSERT_NE(pMonsters, nullptr);
    // The button's state is the reverse of the filter's: with no filter active monsters are shown,
    // and activating HIDE_MONSTERS turns this to false.
    EXPECT_TRUE(pMonsters->property("shown").toBool());
    pList->toggleFilter(TBattleListController::EBattleListWidgetFilterKey::HIDE_MONSTERS);
    EXPECT_FALSE(pMonsters->property("shown").toBool());
}

TEST_F(BattleListStorageTest, TheTitleShowsTheKindOfListAndTheButtonsSayWhatTheyDo)
{
    toggle(widgettype::BattleList);
    TBattleListController *pPrimary = m_Storage.primaryList();
    ASSERT_NE(pPrimary, nullptr);
    // Only the path of the source URL is compared, so its scheme does not matter.
    const auto iconOf = [](TBattleListController *pList) {
        return findQuickItem(pList->widgetQuickItem(), QStringLiteral("sidebarWidgetIcon"))
            ->property("source")
            .toUrl()
            .path();
    };
    EXPECT_EQ(iconOf(pPrimary), QStringLiteral("/images/skin/classic/icon-battlelist.png"));
    QQuickItem *pSecondary =
        findQuickItem(pPrimary->widgetQuickItem(), QStringLiteral("battleListOpenSecondary"));
    ASSERT_NE(pSecondary, nullptr);
    EXPECT_EQ(pSecondary->property("tip").toString(),
        qtTrId("battlelist_open_secondary") + QLatin1Char(' ') + qtTrId("context_premium_feature"));
    // Premium changes while the button already exists, so its tip has to update in place and lose
    // the suffix about the premium feature.
    setPremium(true);
    EXPECT_EQ(pSecondary->property("tip").toString(), qtTrId("battlelist_open_secondary"));
    toggle(widgettype::PartyList);
    ASSERT_NE(m_Storage.partyList(), nullptr);
    EXPECT_EQ(iconOf(m_Storage.partyList()),
        QStringLiteral("/images/skin/classic/icon-battlelist-party-widget.png"));

    pPrimary->onFilterButtonsVisibleClicked();
    QQuickItem *pDruids = findQuickItem(pPrimary->widgetQuickItem(), QStringLiteral("battleListFilterdruid"));
    ASSERT_NE(pDruids, nullptr);
    const QString druids = qtTrId("battlelist_configure_menuentry_druids");
    // The tip tells what the next click will do: it offers to hide druids while they are shown,
    // and to show them once the filter is active.
    EXPECT_EQ(pDruids->property("tip").toString(),
        qtTrId("battlelist_configure_menuentry_prefix_hide").arg(druids));
    pPrimary->toggleFilter(TBattleListController::EBattleListWidgetFilterKey::HIDE_DRUIDS);
    EXPECT_EQ(pDruids->property("tip").toString(),
        qtTrId("battlelist_configure_menuentry_prefix_show").arg(druids));
}

TEST_F(BattleListStorageTest, ARowShowsTheCreaturesOutfitAndItsFullNameWhenCutShort)
{
    toggle(widgettype::BattleList);
    TBattleListController *pList = m_Storage.primaryList();
    ASSERT_NE(pList, nullptr);
    dravo::creatures::TBattleListDrawCommand rat;
    rat.creatureID = 7;
    rat.creatureName = QStringLiteral("A <b>rat</b> with a name far too long for the narrow list");
    rat.isInViewport = true;
    rat.pOutfit = redHeadedOutfit();
    // The creature is put only into the shared rows and not into the creature storage, so no
    // filter can hide it. Its name is long enough to be cut, which the tooltip check at the end
    // depends on.
    m_Storage.dataModel().setItems({ rat });

    QQuickItem *pRow = nullptr;
    // The view may create its row item later, so the search is repeated. The assignment is part of
    // the awaited condition, which leaves the found item in pRow.
    EXPECT_EVENTUALLY(
        (pRow = findQuickItem(pList->widgetQuickItem(), QStringLiteral("battleListEntry7"))) != nullptr);
    ASSERT_NE(pRow, nullptr);
    auto *pPicture = qobject_cast<dravo::qmlcomponents::TAppearanceInstanceRenderer *>(
        findQuickItem(pRow, QStringLiteral("battleListEntryOutfit")));
    ASSERT_NE(pPicture, nullptr);
    EXPECT_TRUE(pPicture->isVisible());
    EXPECT_FALSE(pPicture->animated());
    const auto infos = pPicture->appearanceInstanceInfos();
    ASSERT_EQ(infos.size(), 1U);
    auto *pOutfit = qobject_cast<dravo::qmlcomponents::TOutfitAppearanceInstanceQmlType *>(infos.front());
    ASSERT_NE(pOutfit, nullptr);
    EXPECT_EQ(pOutfit->typeID(), 128);
    EXPECT_EQ(pOutfit->headColorIndex(), 94);
    EXPECT_TRUE(pOutfit->firstAddOn());
    EXPECT_FALSE(pOutfit->secondAddOn());

    // The name tooltip waits for the pointer to rest on the row.
    QObject *pTooltip = pRow->findChild<QObject *>(QStringLiteral("battleListEntryNameTooltip"));
    ASSERT_NE(pTooltip, nullptr);
    EXPECT_FALSE(pTooltip->property("visible").toBool());
    // Hovering is simulated by setting the property, with no mouse event involved. The tooltip
    // opens after a delay, hence the wait instead of an immediate check.
    pRow->setProperty("hovered", true);
    EXPECT_EVENTUALLY(pTooltip->property("visible").toBool());
}

TEST_F(BattleListStorageTest, HoveringARowShowsWhatALeftClickDoesAndMarksTheCreature)
{
    dravo::gamewindow::TMouseCursorController cursor { std::make_shared<dravo::config::TClientOptions>(),
        std::make_shared<TManualClock>() };
    auto pMapper = std::make_shared<dravo::input::TMouseInputToGameActionMapper>();
    // The mappings have to be in place before the scheme is applied, since applying selects among
    // what has been set. The same order is used in the menu test.
    pMapper->setSchemeMappings(
        dravo::input::ControlSchemeClassic, dravo::input::TMouseInputToGameActionMapper::classicMappings());
    pMapper->applyControlAndLootScheme(
        dravo::input::ControlSchemeClassic, dravo::input::LootSchemeRightClick);
    m_Storage.setMouseMapper(pMapper);
    // The fixture gave the storage its session before this answer was set, so the provider has to
    // be fetched later than that for the hover to find any actions.
    ON_CALL(*m_pSession, getBattleListGameActionProvider())
        .WillByDefault(Return(std::make_shared<TAttackAndMarkActions>()));
    toggle(widgettype::BattleList);
    TBattleListController *pList = m_Storage.primaryList();
    ASSERT_NE(pList, nullptr);
    QSignalSpy published(&m_Storage, &TBattleListControllerStorage::publishGameAction);

    pList->onCurrentlyHoveredCreatureChanged(7);
    EXPECT_EQ(cursor.chooseCursorID(), dravo::gamewindow::TMouseCursorController::CURSOR_ATTACK);
    ASSERT_EQ(published.count(), 1);
    const auto pMark = published.at(0).at(0).value<std::shared_ptr<IGameAction>>();
    EXPECT_EQ(pMark->getActionType(), dravo::input::EGameActionType::HighlightCreature);
    EXPECT_EQ(std::static_pointer_cast<dravo::input::TGameActionCreature>(pMark)->getCreatureID(), 7U);

    // Creature id 0 means that no row is under the pointer any more.
    pList->onCurrentlyHoveredCreatureChanged(0);
    EXPECT_EQ(cursor.chooseCursorID(), dravo::gamewindow::TMouseCursorController::CURSOR_DEFAULT)
        << "leaving the rows gives the cursor back";
}

// The menu names the modifier clicks of the list it was opened from: the
// party list has its own mouse context.
TEST_F(BattleListStorageTest, TheRowMenuNamesTheModifierClicksOfItsOwnList)
{
    class TMenuFollowAndAttackActions : public dravo::creatures::TBattleListGameActionProvider {
    public:
        TMenuFollowAndAttackActions()
            : TBattleListGameActionProvider(nullptr)
        {
        }
        dravo::input::TGameActionList getGameActions(std::uint32_t creatureID) const override
        {
            // The context menu action lets the right click open the menu and gets no entry itself.
            // The other two become the entries, in this order.
            return { std::make_shared<dravo::input::TGameActionContextMenu>(),
                std::make_shared<dravo::input::TGameActionCreature>(
                    dravo::input::EGameActionType::Attack, creatureID),
                std::make_shared<dravo::input::TGameActionCreature>(
                    dravo::input::EGameActionType::StopAttack, creatureID) };
        }
    };
    auto pMapper = std::make_shared<dravo::input::TMouseInputToGameActionMapper>();
    // Shift with the left button means Attack in one context and StopAttack in the other, so the
    // shortcut text moves to a different entry depending on which context the menu uses. The right
    // button is mapped in both, as the menu could not be opened otherwise.
    pMapper->setSchemeMappings(dravo::input::ControlSchemeClassic,
        { { dravo::input::EMouseContext::BattleList, Qt::RightButton, Qt::NoModifier,
              { dravo::input::EGameActionType::ContextMenu } },
            { dravo::input::EMouseContext::PartyBattleList, Qt::RightButton, Qt::NoModifier,
                { dravo::input::EGameActionType::ContextMenu } },
            { dravo::input::EMouseContext::BattleList, Qt::LeftButton, Qt::ShiftModifier,
                { dravo::input::EGameActionType::Attack } },
            { dravo::input::EMouseContext::PartyBattleList, Qt::LeftButton, Qt::ShiftModifier,
                { dravo::input::EGameActionType::StopAttack } } });
    pMapper->applyControlAndLootScheme(
        dravo::input::ControlSchemeClassic, dravo::input::LootSchemeRightClick);
    m_Storage.setMouseMapper(pMapper);
    ON_CALL(*m_pSession, getBattleListGameActionProvider())
        .WillByDefault(Return(std::make_shared<TMenuFollowAndAttackActions>()));
    dravo::gamewindow::TContextMenuController menu(
        m_window.engine(), m_window.rootItem(), std::make_shared<TIgnoredEventFilterModes>());
    // An entry without a shortcut adds an empty string, so the position of the separator tells
    // which entry has one: "context_keymodifier_shift|" is two entries with the shortcut on the
    // first. The same menu controller serves both lists, so its entries have to be replaced on
    // each click.
    const auto shortcutsOfMenuFrom = [&menu](TBattleListController *pList) {
        pList->onCreatureClicked(7, Qt::RightButton, Qt::NoModifier);
        QStringList shortcuts;
        for (const dravo::gamewindow::TContextMenuEntryItem *pEntry : menu.entryItems())
            shortcuts << pEntry->shortcutString();
        return shortcuts.join(QLatin1Char('|')).toStdString();
    };
    setPremium(true);
    toggle(widgettype::BattleList);
    toggle(widgettype::PartyList);
    ASSERT_NE(m_Storage.primaryList(), nullptr);
    ASSERT_NE(m_Storage.partyList(), nullptr);

    // Attack, then follow.
    EXPECT_EQ(shortcutsOfMenuFrom(m_Storage.primaryList()), "context_keymodifier_shift|");
    EXPECT_EQ(shortcutsOfMenuFrom(m_Storage.partyList()), "|context_keymodifier_shift");
}

TEST_F(BattleListStorageTest, ClosingEverythingDropsTheListsAndReportsTheSpecialOnes)
{
    setPremium(true);
    toggle(widgettype::BattleList);
    toggle(widgettype::PartyList);
    // This third list is neither primary nor party list, so it has to close without a widgetHidden
    // signal: three lists go, but two signals are expected.
    openSecondary();
    ASSERT_NE(m_Storage.partyList(), nullptr);
    EXPECT_TRUE(m_Storage.partyList()->isPartyView());
    QSignalSpy hidden(&m_Storage, &TBattleListControllerStorage::widgetHidden);
    // Who hears of a hidden list still finds it in the storage.
    std::vector<bool> listFoundWhenHidden;
    // The lookup happens inside the signal handler, because after the call both pointers are null
    // and could no longer show whether the list was still there at the moment of the signal.
    QObject::connect(&m_Storage, &TBattleListControllerStorage::widgetHidden, [&](EWidgetType type) {
        listFoundWhenHidden.push_back(
            (type == widgettype::BattleList ? m_Storage.primaryList() : m_Storage.partyList()) != nullptr);
    });
    // Unlike a toggle, this closes the lists before it returns, so no settle comes before the
    // checks. The primary list is reported ahead of the party list.
    m_Storage.closeAllBattleLists(true);
    EXPECT_TRUE(m_Storage.battleLists().empty());
    ASSERT_EQ(hidden.count(), 2);
    EXPECT_EQ(hidden.at(0).at(0).value<EWidgetType>(), widgettype::BattleList);
    EXPECT_EQ(hidden.at(1).at(0).value<EWidgetType>(), widgettype::PartyList);
    EXPECT_EQ(listFoundWhenHidden, (std::vector<bool> { true, true }));
    EXPECT_EQ(m_Storage.primaryList(), nullptr);
    EXPECT_EQ(m_Storage.partyList(), nullptr);

    // Nothing is left to report.
    m_Storage.closeAllBattleLists(true);
    EXPECT_EQ(hidden.count(), 2);
}

TEST_F(BattleListStorageTest, WithoutASessionTheSharedRowsEmpty)
{
    // One default row is enough to show that the update clears what was there. The update is
    // triggered by hand after the session is taken away, so the check does not depend on a timer.
    m_Storage.dataModel().setItems({ dravo::creatures::TBattleListDrawCommand() });
    m_Storage.setGameSession(nullptr, nullptr);
    m_Storage.triggerUpdate();
    EXPECT_EQ(m_Storage.dataModel().rowCount(), 0);
}

} // namespace
