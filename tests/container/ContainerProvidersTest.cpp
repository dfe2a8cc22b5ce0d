/*
 * Checks what the user interface is offered for containers: the game actions of a slot, a stored
 * type or a depot search result, and the values a window or inventory slot is drawn from. State
 * mostly enters as server message bytes through the session rig, which fills the storages; the two
 * providers then read those same storages. Some tests set the stash, the detail list, the loot
 * list or the inventory directly instead. Action lists are compared by type and in order, because
 * the order is part of the result. Each test gets a new fixture, so nothing opened in one is seen
 * by the next.
 */
#include "ContainerSessionRig.h"
#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/instances/TContainerObjectAppearanceInstance.h"
#include "container/providers/TContainerGameActionProvider.h"
#include "container/providers/TContainerRenderProvider.h"
#include "creatures/storage/TCreatureStorage.h"
#include "input/gameactioncontexts/TLocationContainerWithSlotGameActionContext.h"
#include "input/gameactions/ContainerGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "inputhandling/providers/TGenericObjectGameActionProvider.h"
#include "quickloot/lootlists/TQuickLootBlackWhitelistStorage.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace {

namespace ids = dravo::assetgenerator::generatedappearances;
using namespace dravo::input;
using dravo::appearances::TAppearanceType;
using dravo::container::TContainerGameActionProvider;
using dravo::container::TContainerRenderProvider;

// The fixture registers its two corpse types under these ids; they differ only in the player
// corpse flag.
constexpr std::uint16_t MonsterCorpse = 4000;
constexpr std::uint16_t PlayerCorpse = 4001;

// Reduces actions to their types and keeps the order, so that a whole list can be compared in one
// expectation. Entries are dereferenced unchecked, so the list must not hold null.
TGameActionTypes typesOfActions(const TGameActionList &actions)
{
    TGameActionTypes types {};
    for (const auto &pAction : actions)
        types.push_back(pAction->getActionType());
    return types;
}

class ContainerProvidersTest : public testing::Test {
protected:
    // Runs after the members below are built. The providers already hold the appearance manager by
    // then and see the corpse types through the shared pointer.
    ContainerProvidersTest()
    {
        for (const auto &[typeID, playerCorpse] :
            { std::pair { MonsterCorpse, false }, { PlayerCorpse, true } }) {
            // A bag's looks with a corpse's flags.
            TAppearanceType corpse = m_Session.generated.pManager->getAppearanceType(
                dravo::appearances::APPEARANCE_CATEGORY_OBJECT, static_cast<std::uint16_t>(ids::Bag));
            // The copy still carries the bag's id, which has to match the id it is registered
            // under.
            corpse.m_ID = typeID;
            corpse.m_IsContainer = true;
            corpse.m_IsCorpse = true;
            corpse.m_IsPlayerCorpse = playerCorpse;
            m_Session.generated.pManager->insertAppearanceType(
                dravo::appearances::APPEARANCE_CATEGORY_OBJECT, typeID, corpse);
        }
    }

    // Opens a container, or replaces the one with that id, as a server message would. The
    // container is always paginated with the default 20 slots, and the objects given are its last
    // ones: one object at first index 20 makes a total of 21.
    void open(std::uint8_t containerID, std::uint16_t containerType, bool hasParent,
        std::vector<std::uint16_t> objects, std::uint16_t firstIndex = 0)
    {
        TContainerMessageBytes container;
        container.containerID = containerID;
        container.containerType = containerType;
        container.hasParent = hasParent;
        container.paginated = true;
        container.firstIndex = firstIndex;
        // Must come before the move below, after which the size of objects can no longer be relied
        // on.
        container.total = static_cast<std::uint16_t>(firstIndex + objects.size());
        container.objects = std::move(objects);
        m_Session.rig.deliver(container.hex());
    }

    // Declared first because the providers below are built from its storages, and members are
    // initialised in the order of their declaration.
    TContainerSessionRig m_Session;
    // Shared by both action providers, so a type a test adds to the list is known to each of them.
    std::shared_ptr<dravo::quickloot::TQuickLootBlackWhitelistStorage> m_pLootList =
        std::make_shared<dravo::quickloot::TQuickLootBlackWhitelistStorage>();
    std::shared_ptr<TGenericObjectGameActionProvider> m_pObjectActions =
        std::make_shared<TGenericObjectGameActionProvider>(
            std::make_shared<dravo::creatures::TCreatureStorage>(), nullptr, nullptr, nullptr, m_pLootList);
    TContainerGameActionProvider m_Provider { m_pLootList, m_Session.pStorage, m_Session.pStash,
        m_Session.pDetailList, m_pObjectActions, m_Session.generated.pManager };
    TContainerRenderProvider m_RenderProvider { m_Session.pStorage, m_Session.pOptions };
};

TEST_F(ContainerProvidersTest, AnInventorySlotOffersItsObjectsActionsInTheInventorysOrder)
{
    // Has to be asked before the message fills the slot. Not even the context menu is offered
    // here.
    EXPECT_TRUE(m_Provider.getInventorySlotGameActions(6).empty()) << "an empty slot offers nothing at all";
    // The second byte is the slot, 6, followed by the object's type in two bytes.
    m_Session.rig.deliver("78"
                          "06" +
        uintHex(ids::Bag, 2));
    // The context menu, then in the inventory's order: look, open, open in a
    // new window, move, target, smart click and manage the loot containers.
    EXPECT_EQ(typesOfActions(m_Provider.getInventorySlotGameActions(6)),
        (TGameActionTypes { EGameActionType::ContextMenu, EGameActionType::Look, EGameActionType::Open,
            EGameActionType::OpenInNewWindow, EGameActionType::MoveObject, EGameActionType::TargetSelected,
            EGameActionType::SmartClick, EGameActionType::OpenManageLootContainers }));
}

TEST_F(ContainerProvidersTest, AContainerSlotOffersAMoveUpFirstWhereTheContainerLiesInAnother)
{
    // Container 1 has a parent and holds one object that can move and one that cannot; container 2
    // has no parent. Container 3 shows a later page, with its only object at index 20.
    open(1, ids::Bag, true, { ids::Rope, ids::Wall });
    open(2, ids::Bag, false, { ids::Rope });
    open(3, ids::Bag, false, { ids::Rope }, 20);
    struct Case {
        const char *name;
        std::uint8_t containerID;
        std::uint32_t slot;
        // Only the start of the expected list: the actions behind it depend on the object and are
        // not this test's matter.
        TGameActionTypes firstTypes {};
    };
    // Moving up needs both a parent container and a movable object, and then comes before the
    // context menu. Position 20 of container 2 is 20 % 20 = 0 on its page and so reaches the rope
    // shown there.
    const Case cases[] = {
        { "in a container with a parent", 1, 0,
            { EGameActionType::MoveUp, EGameActionType::ContextMenu, EGameActionType::Look } },
        { "an unmovable object stays", 1, 1, { EGameActionType::ContextMenu, EGameActionType::Look } },
        { "without a parent", 2, 0, { EGameActionType::ContextMenu, EGameActionType::Look } },
        { "a position of a later page addresses the shown one", 2, 20,
            { EGameActionType::ContextMenu, EGameActionType::Look } },
        { "behind the page's objects", 2, 1, {} },
        { "a container not open", 7, 0, {} },
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        const auto types =
            typesOfActions(m_Provider.getContainerSlotGameActions(test.containerID, test.slot));
        // The smaller of the two sizes keeps the copy within a list that is shorter than expected;
        // such a list then fails the comparison.
        TGameActionTypes firstTypes {};
        std::copy_n(
            types.begin(), std::min(types.size(), test.firstTypes.size()), std::back_inserter(firstTypes));
        EXPECT_EQ(firstTypes, test.firstTypes);
    }
    // Slot 35 of a page of 20 is the page's 16th slot.
    const auto actions = m_Provider.getContainerSlotGameActions(3, 20);
    ASSERT_FALSE(actions.empty());
    // The look action is second here, since without a parent no move up stands before the context
    // menu.
    const auto pLook = std::dynamic_pointer_cast<TGameActionOnObject>(actions.at(1));
    ASSERT_NE(pLook, nullptr);
    const auto *pSlot =
        dynamic_cast<const TLocationContainerWithSlotGameActionContext *>(pLook->getLocation().get());
    ASSERT_NE(pSlot, nullptr);
    // Index 20 on a page starting at 20 is slot 0: the action names the slot on the page, not the
    // index in the container.
    EXPECT_EQ(pSlot->getSlot(), 0);
    // Sixteen objects are needed for the page to have a slot 15, which is where 35 % 20 points.
    open(4, ids::Bag, false, std::vector<std::uint16_t>(16, ids::Rope));
    const auto pSixteenth =
        std::dynamic_pointer_cast<TGameActionOnObject>(m_Provider.getContainerSlotGameActions(4, 35).at(1));
    // The cast to a reference throws std::bad_cast on a location of another kind, so it needs no
    // null check.
    EXPECT_EQ(dynamic_cast<const TLocationContainerWithSlotGameActionContext &>(*pSixteenth->getLocation())
                  .getSlot(),
        15);
}

// Quick loot empties a monster's corpse, never a player's.
TEST_F(ContainerProvidersTest, OnlyAMonstersCorpseIsMarkedAsLoot)
{
    for (const auto &[corpse, marked] :
        { std::pair { MonsterCorpse, 1 }, { PlayerCorpse, 0 }, { std::uint16_t(ids::Bag), 0 } }) {
        SCOPED_TRACE(corpse);
        // Reuses id 1, so each pass replaces the corpse of the one before. The object looked at is
        // the same rope throughout; only the container around it changes the flag.
        open(1, corpse, false, { ids::Rope });
        const auto actions = m_Provider.getContainerSlotGameActions(1, 0);
        const auto pLook = std::dynamic_pointer_cast<TGameActionOnObject>(actions.at(1));
        ASSERT_NE(pLook, nullptr);
        EXPECT_EQ(dynamic_cast<const TLocationContainerWithSlotGameActionContext &>(*pLook->getLocation())
                      .getLootCorpseFlag(),
            marked);
    }
}

TEST_F(ContainerProvidersTest, AStoredTypeOffersTheRetrieveOfWhatTheStashOrTheSearchKnows)
{
    // Types that are not taken, so that the loot list has no entry of them.
    m_Session.pStash->setObjectCounts({ { { ids::BurningTorch, 0 }, 0 }, { { ids::Bag, 0 }, 3 } });
    // The vial is known from the depot search alone, with a count of 9, and is absent from the
    // stash.
    m_Session.pDetailList->setDetailList(ids::Vial, std::nullopt, {}, 0, {}, 0, { { { ids::Vial, 0 }, 9 } });
    struct Case {
        const char *name;
        std::uint16_t typeID;
        TGameActionTypes types {};
        std::int32_t amount;
    };
    // A stash entry with count 0 offers no retrieve, just like a missing one. The amount of the
    // dialog comes from the stash for the bag and from the search for the vial. A type the
    // appearances lack gets no context menu either.
    const Case cases[] = {
        { "none left in the stash", ids::BurningTorch, { EGameActionType::ContextMenu }, 0 },
        { "in the stash", ids::Bag,
            { EGameActionType::ContextMenu, EGameActionType::StashOpenRetrieveDialog }, 3 },
        { "known from the depot search", ids::Vial,
            { EGameActionType::ContextMenu, EGameActionType::StashOpenRetrieveDialog }, 9 },
        { "a take-able type goes on the loot list", ids::GoldCoin,
            { EGameActionType::ContextMenu, EGameActionType::AddToLootBlackWhitelist }, 0 },
        { "a take-able type with a cyclopedia page", ids::Sword,
            { EGameActionType::ContextMenu, EGameActionType::OpenCyclopedia,
                EGameActionType::AddToLootBlackWhitelist },
            0 },
        { "a type the appearances do not know", 9999, {}, 0 },
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        // The second argument is the source to retrieve from; it has to come back unchanged from
        // the action inside the dialog.
        const auto actions = m_Provider.getStoredObjectTypeGameActions(test.typeID, 1);
        EXPECT_EQ(typesOfActions(actions), test.types);
        // An amount of 0 marks the rows that expect no dialog. In the others it is the last action
        // of the list.
        if (test.amount != 0) {
            const auto pDialog =
                std::dynamic_pointer_cast<TGameActionStashOpenRetrieveDialog>(actions.back());
            ASSERT_NE(pDialog, nullptr);
            EXPECT_EQ(pDialog->getInnerAction()->getAmount(), test.amount);
            EXPECT_EQ(pDialog->getInnerAction()->getRetrieveSource(), 1);
        }
    }

    // Once the type is on the list, the offer to add it turns into the offer to remove it.
    m_pLootList->addObjectType(ids::GoldCoin);
    EXPECT_EQ(typesOfActions(m_Provider.getStoredObjectTypeGameActions(ids::GoldCoin, 0)),
        (TGameActionTypes { EGameActionType::ContextMenu, EGameActionType::RemoveFromLootBlackWhitelist }));
    m_Session.pStorage->setMarketAvailable(true);
    // Asks about the type as such and not as something stored, so no retrieve is offered although
    // the stash holds 3 bags. The tier passed in has to reach the market action together with the
    // mark that there is one.
    const auto marketActions = m_Provider.getObjectTypeGameActions(ids::Bag, true, 2);
    ASSERT_EQ(typesOfActions(marketActions),
        (TGameActionTypes { EGameActionType::ContextMenu, EGameActionType::MarketBrowse }));
    const auto pBrowse = std::dynamic_pointer_cast<TGameActionMarketBrowse>(marketActions.back());
    EXPECT_TRUE(pBrowse->getObjectType().tierPresent);
    EXPECT_EQ(pBrowse->getObjectType().tier, 2);

    // The loot list is optional: without it the type simply gets no loot action, neither to add
    // nor to remove.
    TContainerGameActionProvider withoutLootList { nullptr, m_Session.pStorage, m_Session.pStash,
        m_Session.pDetailList, m_pObjectActions, m_Session.generated.pManager };
    EXPECT_EQ(typesOfActions(withoutLootList.getStoredObjectTypeGameActions(ids::GoldCoin, 0)),
        (TGameActionTypes { EGameActionType::ContextMenu }));
}

TEST_F(ContainerProvidersTest, ADepotSearchResultOffersItsParentContainerLast)
{
    // Gives a result with a single object in the first of the lists the provider is asked about.
    // That makes (0, 0) the one position with actions; the next index and the other two lists must
    // be empty.
    m_Session.rig.deliver("99" + uintHex(ids::Rope, 2) +
        "01000000"
        "01" +
        uintHex(ids::Rope, 2) +
        "00000000"
        "00"
        "00");
    const auto types = typesOfActions(m_Provider.getDepotSearchItemGameActions(0, 0));
    // Guards the step back by two from the end below.
    ASSERT_GE(types.size(), 3u);
    EXPECT_EQ(types.front(), EGameActionType::Look);
    // Unlike a container slot, which has the context menu ahead of the look action, a search
    // result ends with it.
    TGameActionTypes lastTypes {};
    std::copy(types.end() - 2, types.end(), std::back_inserter(lastTypes));
    EXPECT_EQ(
        lastTypes, (TGameActionTypes { EGameActionType::OpenParentContainer, EGameActionType::ContextMenu }));
    EXPECT_TRUE(m_Provider.getDepotSearchItemGameActions(0, 1).empty());
    EXPECT_TRUE(m_Provider.getDepotSearchItemGameActions(1, 0).empty());
    EXPECT_TRUE(m_Provider.getDepotSearchItemGameActions(2, 0).empty());
}

TEST_F(ContainerProvidersTest, AWindowShowsItsContainerOrThatItIsGone)
{
    // A window may ask for a container that is not open. It gets a caption saying so and no object
    // or pages, while the flag for a new window is passed through from the call.
    const auto missing = m_RenderProvider.getContainerRenderInfo(5, true);
    EXPECT_EQ(missing.caption, qtTrId("container_not_found"));
    EXPECT_TRUE(missing.isNew);
    EXPECT_EQ(missing.numberOfPages, 0u);
    EXPECT_EQ(missing.pContainerObject, nullptr);

    TContainerMessageBytes paged;
    paged.containerID = 5;
    paged.containerType = ids::Bag;
    paged.name = "bag";
    paged.paginated = true;
    // With 20 slots a page, 45 objects fill 3 pages, and the last one starts at 40 and holds 5.
    paged.total = 45;
    paged.firstIndex = 40;
    paged.objects = std::vector<std::uint16_t>(5, ids::Rope);
    m_Session.rig.deliver(paged.hex());
    const auto info = m_RenderProvider.getContainerRenderInfo(5, false);
    EXPECT_EQ(info.caption, "Bag");
    EXPECT_EQ(info.numberOfPages, 3u);
    EXPECT_EQ(info.currentPage, 3u);
    EXPECT_EQ(info.numberOfObjects, 5u);
    EXPECT_EQ(info.firstIndex, 40);
    // The message helper writes the updatable flag as set, so this holds for the containers it
    // describes.
    EXPECT_TRUE(info.isUpdatable);
    EXPECT_FALSE(info.isNew);
    EXPECT_EQ(info.pContainerObject->getAppearanceType().m_ID, ids::Bag);

    // Sends the same container again without pages and with 8 slots. The total and the first index
    // stay at 45 and 40, so the zeros below come from the pagination flag alone.
    paged.paginated = false;
    paged.capacity = 8;
    m_Session.rig.deliver(paged.hex());
    EXPECT_EQ(m_RenderProvider.getContainerRenderInfo(5, false).numberOfPages, 0u);
    EXPECT_EQ(m_RenderProvider.getContainerRenderInfo(5, false).currentPage, 0u);
    EXPECT_TRUE(m_RenderProvider.getContainerRenderInfo(5, false).tutorialMarkers.isEmpty());
    // Slot 42 lies behind the 8 slots and lands on 42 % 8 = 2. The list is empty while no marker
    // is set and afterwards has one entry for each slot.
    m_Session.pStorage->setContainerTutorialMarker(77, 5, 42);
    EXPECT_EQ(m_RenderProvider.getContainerRenderInfo(5, false).tutorialMarkers,
        (QList<std::uint32_t> { 0, 0, 77, 0, 0, 0, 0, 0 }));
}

TEST_F(ContainerProvidersTest, InventorySlotsShowPilesAndWhatAManagedContainerTakes)
{
    m_Session.rig.deliver("78"
                          "05" +
        uintHex(ids::GoldCoin, 2) + "01");
    // Slot 0a is 10. Gold coins carry a count byte after the type, here 2, which the bag in the
    // other test does not have.
    m_Session.rig.deliver("78"
                          "0a" +
        uintHex(ids::GoldCoin, 2) + "02");
    // Built by the factory because it needs its loot and obtain categories, and put into the
    // inventory without a message.
    auto pBackpack = m_Session.generated.pFactory->createContainerObjectInstance(ids::Bag,
        { dravo::common::EObjectCategory(10), dravo::common::EObjectCategory(1) },
        { dravo::common::EObjectCategory(30) }, false, 0, false, {});
    m_Session.pStorage->getInventory()->setObject(3, pBackpack);

    const auto inventorySlots = m_RenderProvider.getInventorySlotRenderInfos();
    // One entry for each number from 0 to 10, empty slots included, so an index here is the slot's
    // number.
    ASSERT_EQ(inventorySlots.size(), 11u);
    EXPECT_EQ(inventorySlots.at(5).text, "") << "a single piece shows no count";
    EXPECT_EQ(inventorySlots.at(10).text, "2");
    EXPECT_TRUE(inventorySlots.at(5).hasObject());
    EXPECT_FALSE(inventorySlots.at(1).hasObject());
    const QString loot = qtTrId("loot_categories_tooltip_caption");
    const QString obtain = qtTrId("obtain_categories_tooltip_caption");
    // Loot categories come first, separated by a line break; a blank line then leads to the obtain
    // categories. An object that manages nothing has no tooltip.
    EXPECT_EQ(inventorySlots.at(3).managedContainerTooltip,
        loot + qtTrId("market_category_armors") + "<br>" + qtTrId("market_category_potions") + "<br><br>" +
            obtain + qtTrId("market_category_gold"));
    EXPECT_EQ(inventorySlots.at(5).managedContainerTooltip, "");
}

} // namespace
