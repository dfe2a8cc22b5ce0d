/*
 * Checks which game actions the providers offer for an object or a creature, in which order, and
 * which of them a smart click stands for. The fixture fills one creature storage with a player, a
 * monster, a second player and a hireling, and hands that storage to the providers, so a change
 * made to a creature in a test shows in the next list it asks for. Tests build an appearance type
 * or pick a creature id, collect the list through the fixture's helpers, then compare the types in
 * full and look into single actions. The last tests cover the name entries, the battle list and
 * the layout of a context menu.
 */
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/types/AppearanceConversion.h"
#include "appearances/types/TAppearanceType.h"
#include "appearances/types/TSpecialMeaningAppearanceIds.h"
#include "config/clientoptions/TClientOptions.h"
#include "creaturehandlers/providers/TInspectPlayerGameActionProvider.h"
#include "creaturehandlers/providers/TPartyGameActionProvider.h"
#include "creatures/creature/TCreature.h"
#include "creatures/instances/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/storage/TCreatureStorage.h"
#include "creatures/vip/TVipStorage.h"
#include "game/premium/IPremiumStatusProvider.h"
#include "input/chatidentifiers/TChannelIDChatChannelIdentifier.h"
#include "input/gameactioncontexts/TLocationContainerWithSlotGameActionContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/gameactioncontexts/TObjectCreatureGameActionContext.h"
#include "input/gameactions/ChatGameActions.h"
#include "input/gameactions/ContainerGameActions.h"
#include "input/gameactions/CreatureGameActions.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/LenshelpGameActions.h"
#include "input/gameactions/TGameActionRequestOutfitsFromServer.h"
#include "input/movement/TGameActionPlayerMovementIntent.h"
#include "input/movement/TPlayerMovementIntent.h"
#include "inputhandling/gameactions/GameActionMakers.h"
#include "inputhandling/providers/ILootListMembership.h"
#include "inputhandling/providers/IOwnPrivateChatChannel.h"
#include "inputhandling/providers/IPlayerNameBlacklist.h"
#include "inputhandling/providers/TBattleListGameActionProvider.h"
#include "inputhandling/providers/TGenericChatGameActionProvider.h"
#include "inputhandling/providers/TGenericObjectGameActionProvider.h"

#include <gtest/gtest.h>

namespace inputhandling {
namespace {

using namespace dravo::input;
using dravo::appearances::TAppearanceType;
using dravo::worldmap::TWorldMapCoordinate;

// Rat, Knight and Hireling are told apart by what the fixture sets on them, not by their ids. The
// unknown-creature test uses 0x20000000 because no creature is created under it.
constexpr std::uint32_t Player = 0x10000001;
constexpr std::uint32_t Rat = 0x10000005;
constexpr std::uint32_t Knight = 0x10000007;
constexpr std::uint32_t Hireling = 0x10000009;
// The fixture's constructor registers this id, so a type built with it is treated as the supply
// stash and not as an ordinary container.
constexpr std::uint16_t SupplyStash = 28750;

class NoLootList : public ILootListMembership {
public:
    // Only 3031 counts as listed. That is why the sword, built with 3031, gets the Remove entry,
    // while the coins, built with 3035, get the Add entry.
    bool isInCurrentList(std::uint16_t objectTypeID) const override { return objectTypeID == 3031; }
};

class Premium : public dravo::game::IPremiumStatusProvider {
public:
    // The status is fixed for the life of the object, so the quick loot test swaps the whole
    // provider to go from no premium to premium.
    explicit Premium(bool premium)
        : m_premium(premium)
    {
    }
    bool isPremium() const override { return m_premium; }

private:
    bool m_premium;
};

class OwnChannel : public IOwnPrivateChatChannel {
public:
    // The id 42 must come back from the invitation to the private chat channel, which shows that
    // the chat provider asks this object for the channel.
    std::shared_ptr<dravo::chat::TChatChannelIdentifierBase> getOwnPrivateChannel() const override
    {
        return std::make_shared<dravo::chat::TChannelIDChatChannelIdentifier>(QStringLiteral("Mine"), 42);
    }
};

class Blacklist : public IPlayerNameBlacklist {
public:
    bool isBlacklisted(const QString &name) const override
    {
        // A compare result of 0 means equal. Case is ignored, so "sPAMMER" in the name test
        // matches although it is spelt differently.
        return name.compare(QStringLiteral("Spammer"), Qt::CaseInsensitive) == 0;
    }
};

// Builds a type from its id and whatever the callback sets. The callback may set nothing, as for
// the ham, but it must be callable, since an empty std::function throws when it is invoked.
TAppearanceType objectType(std::uint16_t id, const std::function<void(TAppearanceType &)> &flags)
{
    TAppearanceType type;
    type.m_ID = id;
    flags(type);
    // The type is handed on only after the callback has run, because it is moved from here and
    // later changes to the local would be lost.
    return dravo::appearances::completeFrameGroups(std::move(type));
}

// Keeps order and duplicates, so comparing the result with an expected list fails on a missing, an
// extra or a misplaced action alike.
TGameActionTypes typesOf(const TGameActionList &actions)
{
    TGameActionTypes types {};
    for (const auto &pAction : actions)
        types.push_back(pAction->getActionType());
    return types;
}

// Null has two causes here: the list holds no action of that type, or the one found is not of
// class Action. Many tests dereference the result at once and so depend on the action being
// offered with the expected class.
template<typename Action>
std::shared_ptr<Action> firstOf(const TGameActionList &actions, EGameActionType type)
{
    return std::dynamic_pointer_cast<Action>(findGameActionOfType(actions, type));
}

// GoogleTest builds a new fixture for each test, so attack targets, mounts, blacklists and premium
// status set in one test do not reach the next.
class GameActionProvidersTest : public ::testing::Test {
protected:
    GameActionProvidersTest()
    {
        // This object is reached through a static accessor and outlives the fixture. The
        // constructor writes the same id before each test, so the order in which the tests run
        // makes no difference.
        dravo::appearances::TSpecialMeaningAppearanceIds::current().m_SupplyStashID = SupplyStash;
        m_pPlayer = m_pCreatures->createCreature(Player);
        m_pPlayer->setPlayerCreature();
        m_pPlayer->setName(QStringLiteral("Me"));
        // The storage has to know which id is the player's own, besides the mark set on the
        // creature itself. The own creature's list has outfit and prey entries, and no attack or
        // follow.
        m_pCreatures->setPlayerCreatureID(Player);
        const auto pRat = m_pCreatures->createCreature(Rat);
        pRat->setType(1);
        pRat->setName(QStringLiteral("Rat"));
        // No type is set here, unlike for the rat and the hireling. With the default type this
        // creature gets the entries of another player, such as the party invitation.
        const auto pKnight = m_pCreatures->createCreature(Knight);
        pKnight->setName(QStringLiteral("Knight"));
        const auto pHireling = m_pCreatures->createCreature(Hireling);
        pHireling->setType(2);
        // The category 7 returns as categoryType in the hireling's name or sex change offer, so
        // the two numbers have to be changed together.
        pHireling->setNpcCategory(7);
        pHireling->setName(QStringLiteral("Hal"));
    }

    // The provider appends to a list it is given, so each call starts with an empty one. The two
    // flags are off by default; switched on, they can add the stash and market entries that stand
    // behind the smart click.
    TGameActionList objectActions(const std::shared_ptr<dravo::appearances::TAppearanceInstance> &pObject,
        const TGameActionContextPointer &pLocation, bool stash = false, bool market = false)
    {
        TGameActionList actions;
        m_objectProvider.addObjectGameActions(actions, pObject, pLocation, stash, market);
        return actions;
    }

    // Takes an id and not a creature, which lets a test ask for an id that the storage does not
    // hold.
    TGameActionList creatureActions(std::uint32_t id)
    {
        TGameActionList actions;
        m_objectProvider.addCreatureGameActions(actions, id);
        return actions;
    }

    std::shared_ptr<dravo::appearances::TObjectAppearanceInstance> instanceOf(const TAppearanceType &type)
    {
        return std::make_shared<dravo::appearances::TObjectAppearanceInstance>(
            type, dravo::appearances::TAnimationInfo {});
    }

    // A place on the map with a known coordinate. The same (100, 200, 7) is expected again in the
    // lens help value and as the target of the walk, so it must change in all of them.
    static TGameActionContextPointer onField()
    {
        return std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(
            TWorldMapCoordinate(100, 200, 7), std::uint8_t(1));
    }

    // Slot 2 of container 1. Both flags default to 0, and only the quick loot test sets them; it
    // tells apart a loot corpse flag (1, 0) from a container flag (0, 1).
    static TGameActionContextPointer inSlot(std::uint8_t lootCorpseFlag = 0, std::uint8_t containerFlag = 0)
    {
        return std::make_shared<TLocationContainerWithSlotGameActionContext>(
            std::uint8_t(1), 2, lootCorpseFlag, containerFlag);
    }

    // Members are initialised in the order of their declaration, and the providers below take
    // these storages and options in their initialisers. Moving a provider above what it uses would
    // hand it a pointer that is not yet constructed.
    std::shared_ptr<dravo::creatures::TCreatureStorage> m_pCreatures =
        std::make_shared<dravo::creatures::TCreatureStorage>();
    std::shared_ptr<dravo::creatures::TVipStorage> m_pVips =
        std::make_shared<dravo::creatures::TVipStorage>();
    std::shared_ptr<dravo::config::TClientOptions> m_pOptions =
        std::make_shared<dravo::config::TClientOptions>();
    std::shared_ptr<TGenericChatGameActionProvider> m_pNames =
        std::make_shared<TGenericChatGameActionProvider>(std::make_shared<OwnChannel>(), m_pVips);
    // Created before the constructor's body adds the creatures. That works because the provider
    // shares the storage and looks creatures up when a list is asked for.
    TGenericObjectGameActionProvider m_objectProvider { m_pCreatures, m_pNames,
        std::make_shared<dravo::creatures::TPartyGameActionProvider>(m_pCreatures, nullptr),
        std::make_shared<dravo::creatures::TInspectPlayerGameActionProvider>(m_pCreatures, m_pOptions),
        std::make_shared<NoLootList>() };
    // Kept so that a test can change the own creature between two lists, as the mount test does.
    std::shared_ptr<dravo::creatures::TCreature> m_pPlayer;
};

// The type has no usable flag, yet the list still holds Use; only the smart click falls back to
// Look. Being takeable goes with the inspect, trade and loot list entries, which the bag, without
// that flag, does not get.
TEST_F(GameActionProvidersTest, AMovablePickableItemOnAField)
{
    const TAppearanceType sword = objectType(3031, [](TAppearanceType &t) {
        t.m_IsTakeable = true;
        t.m_LensHelpID = 1104;
    });
    const auto actions = objectActions(instanceOf(sword), onField());
    EXPECT_EQ(typesOf(actions),
        (TGameActionTypes { EGameActionType::Look, EGameActionType::InspectObject, EGameActionType::Use,
            EGameActionType::PlayerTradeItem, EGameActionType::RemoveFromLootBlackWhitelist,
            EGameActionType::MoveObject, EGameActionType::TargetSelected, EGameActionType::ShowLenshelp,
            EGameActionType::SmartClick }));
    // A lens id set on the type is passed on unchanged as the topic, together with the field's
    // coordinate. The container test covers a type without one.
    const auto pLens = firstOf<TGameActionShowLenshelp>(actions, EGameActionType::ShowLenshelp);
    EXPECT_EQ(pLens->getValue().topic, 1104);
    EXPECT_EQ(pLens->getValue().coordinate, TWorldMapCoordinate(100, 200, 7));
    // Not usable: a smart click looks.
    EXPECT_EQ(firstOf<TGameActionSmartClick>(actions, EGameActionType::SmartClick)->getInnerAction(),
        actions.front());
    // An instance that is not cumulative moves as a single item, whereas the stack in the next
    // test gives its count.
    EXPECT_EQ(firstOf<TGameActionMoveObject>(actions, EGameActionType::MoveObject)->getAmount(), 1);
}

// Multi-use turns Use into UseWith. There is no lens help in this list because the stack lies in a
// container slot and not on the map.
TEST_F(GameActionProvidersTest, AStackMovesWholeAndOffersStashAndMarket)
{
    const TAppearanceType coins = objectType(3035, [](TAppearanceType &t) {
        t.m_IsTakeable = true;
        t.m_IsCumulative = true;
        t.m_IsMultiUse = true;
        t.m_pMarketProperties = std::make_shared<dravo::appearances::TAppearanceMarketProperties>();
    });
    const auto pStack = std::make_shared<dravo::appearances::TCumulativeObjectAppearanceInstance>(
        coins, std::uint8_t(37), dravo::appearances::TAnimationInfo {});
    const auto actions = objectActions(pStack, inSlot(), true, true);
    EXPECT_EQ(typesOf(actions),
        (TGameActionTypes { EGameActionType::Look, EGameActionType::InspectObject, EGameActionType::UseWith,
            EGameActionType::PlayerTradeItem, EGameActionType::AddToLootBlackWhitelist,
            EGameActionType::MoveObject, EGameActionType::TargetSelected, EGameActionType::SmartClick,
            EGameActionType::StashStowType, EGameActionType::StashOpenStowStackDialog,
            EGameActionType::MarketBrowse }));
    EXPECT_EQ(firstOf<TGameActionMoveObject>(actions, EGameActionType::MoveObject)->getAmount(), 37);
    // The stow dialog carries an inner action of its own, and that one too must hold the full 37
    // and not a default of 1.
    EXPECT_EQ(firstOf<TGameActionStashOpenStowStackDialog>(actions, EGameActionType::StashOpenStowStackDialog)
                  ->getInnerAction()
                  ->getAmount(),
        37);
    // The market is browsed by an object type without a tier, since nothing in this type or
    // instance gives one.
    EXPECT_FALSE(firstOf<TGameActionMarketBrowse>(actions, EGameActionType::MarketBrowse)
                     ->getObjectType()
                     .tierPresent);
}

// One bag, two places. In a slot the smart click is Open, and on the map it is OpenInNewWindow.
// The stash flag adds an entry for the content here, where the stack of coins got entries for its
// type and its amount.
TEST_F(GameActionProvidersTest, AContainerOpensInPlaceInAContainerAndInANewWindowOnTheMap)
{
    const TAppearanceType bag = objectType(2853, [](TAppearanceType &t) {
        t.m_IsContainer = true;
        t.m_IsUsable = true;
    });
    const auto inContainer = objectActions(instanceOf(bag), inSlot(), true);
    EXPECT_EQ(typesOf(inContainer),
        (TGameActionTypes { EGameActionType::Look, EGameActionType::Open, EGameActionType::OpenInNewWindow,
            EGameActionType::OpenManageLootContainers, EGameActionType::MoveObject,
            EGameActionType::TargetSelected, EGameActionType::SmartClick,
            EGameActionType::StashStowContainerContent }));
    EXPECT_EQ(firstOf<TGameActionSmartClick>(inContainer, EGameActionType::SmartClick)
                  ->getInnerAction()
                  ->getActionType(),
        EGameActionType::Open);
    const auto onMap = objectActions(instanceOf(bag), onField());
    EXPECT_EQ(
        firstOf<TGameActionSmartClick>(onMap, EGameActionType::SmartClick)->getInnerAction()->getActionType(),
        EGameActionType::OpenInNewWindow);
    // Without a lens id of its own a container has the container lens.
    EXPECT_EQ(firstOf<TGameActionShowLenshelp>(onMap, EGameActionType::ShowLenshelp)->getValue().topic, 1002);
}

// The flags are those of the bag, so the id alone makes the difference: OpenInNewWindow is gone,
// the smart click opens in place even on the map, and the stash flag adds no entry for stowing the
// content.
TEST_F(GameActionProvidersTest, TheSupplyStashOnlyOpensInPlace)
{
    const TAppearanceType stash = objectType(SupplyStash, [](TAppearanceType &t) {
        t.m_IsContainer = true;
        t.m_IsUsable = true;
    });
    const auto actions = objectActions(instanceOf(stash), onField(), true);
    EXPECT_EQ(typesOf(actions),
        (TGameActionTypes { EGameActionType::Look, EGameActionType::Open,
            EGameActionType::OpenManageLootContainers, EGameActionType::MoveObject,
            EGameActionType::TargetSelected, EGameActionType::ShowLenshelp, EGameActionType::SmartClick }));
    EXPECT_EQ(firstOf<TGameActionSmartClick>(actions, EGameActionType::SmartClick)
                  ->getInnerAction()
                  ->getActionType(),
        EGameActionType::Open);
}

// The test sets no flag but m_IsShowOffSocket, so Rotate comes with the socket itself and has to
// follow directly after ConfigureShowOffSocket.
TEST_F(GameActionProvidersTest, AShowOffSocketRotatesRightAfterItsConfiguration)
{
    const TAppearanceType socket = objectType(100, [](TAppearanceType &t) { t.m_IsShowOffSocket = true; });
    EXPECT_EQ(typesOf(objectActions(instanceOf(socket), inSlot())),
        (TGameActionTypes { EGameActionType::Look, EGameActionType::Use,
            EGameActionType::ConfigureShowOffSocket, EGameActionType::Rotate, EGameActionType::MoveObject,
            EGameActionType::TargetSelected, EGameActionType::SmartClick }));
}

TEST_F(GameActionProvidersTest, CorpsesAreNeverOnTheLootListAndPlayerCorpsesAreNotLooted)
{
    // Takeable on purpose: the takeable sword gets a loot list entry, so a corpse without the flag
    // could pass this test for the wrong reason.
    const TAppearanceType corpse =
        objectType(4240, [](TAppearanceType &t) { t.m_IsContainer = t.m_IsCorpse = t.m_IsTakeable = true; });
    const auto corpseActions = typesOf(objectActions(instanceOf(corpse), onField()));
    // The two counts are added, so the sum is 0 only if neither the Add nor the Remove entry is
    // offered.
    EXPECT_EQ(
        std::count(corpseActions.begin(), corpseActions.end(), EGameActionType::AddToLootBlackWhitelist) +
            std::count(
                corpseActions.begin(), corpseActions.end(), EGameActionType::RemoveFromLootBlackWhitelist),
        0);
    EXPECT_EQ(std::count(corpseActions.begin(), corpseActions.end(), EGameActionType::QuickLoot), 1);

    const TAppearanceType playerCorpse = objectType(
        4241, [](TAppearanceType &t) { t.m_IsContainer = t.m_IsCorpse = t.m_IsPlayerCorpse = true; });
    const auto playerCorpseActions = typesOf(objectActions(instanceOf(playerCorpse), onField()));
    EXPECT_EQ(
        std::count(playerCorpseActions.begin(), playerCorpseActions.end(), EGameActionType::QuickLoot), 0);
}

// With the loot corpse flag an item needs premium as well: (1, 0) is refused without a provider
// and with premium off, and accepted with premium on. The container flag (0, 1) does not help an
// item, but it is enough for a corpse.
TEST_F(GameActionProvidersTest, QuickLootInAContainerNeedsACorpseFlagOrPremium)
{
    const TAppearanceType ham = objectType(3582, [](TAppearanceType &) {});
    // Asks for a new list on each call, so it sees the premium provider that was set just before.
    const auto offered = [&](const TGameActionContextPointer &pSlot) {
        return findGameActionOfType(objectActions(instanceOf(ham), pSlot), EGameActionType::QuickLoot) !=
            nullptr;
    };
    EXPECT_FALSE(offered(inSlot(1, 0)));
    m_objectProvider.setPremiumStatusProvider(std::make_shared<Premium>(false));
    EXPECT_FALSE(offered(inSlot(1, 0)));
    m_objectProvider.setPremiumStatusProvider(std::make_shared<Premium>(true));
    EXPECT_TRUE(offered(inSlot(1, 0)));
    EXPECT_FALSE(offered(inSlot(0, 1)));

    const TAppearanceType corpse =
        objectType(4240, [](TAppearanceType &t) { t.m_IsContainer = t.m_IsCorpse = true; });
    EXPECT_TRUE(findGameActionOfType(
                    objectActions(instanceOf(corpse), inSlot(0, 1)), EGameActionType::QuickLoot) != nullptr);
    // Premium is still on at this point, so the refusal for (0, 0) comes from the missing flags
    // and not from the status.
    EXPECT_FALSE(findGameActionOfType(
                     objectActions(instanceOf(corpse), inSlot(0, 0)), EGameActionType::QuickLoot) != nullptr);
}

// One case: a default action number and a place go in, the type of the smart click's inner action
// comes out. The name becomes part of the test's name, so it must be unique and made of letters
// and digits.
struct DefaultActionRow {
    const char *name;
    std::int32_t defaultAction;
    bool onMap;
    EGameActionType smartClickType;
};

class DefaultActionTest : public GameActionProvidersTest,
                          public ::testing::WithParamInterface<DefaultActionRow> { };

TEST_P(DefaultActionTest, TheDefaultActionChoosesTheSmartClick)
{
    // GetParam is a static member, which is why this lambda can call it without capturing the test
    // object.
    const TAppearanceType lever =
        objectType(2772, [](TAppearanceType &t) { t.m_DefaultAction = GetParam().defaultAction; });
    const auto actions = objectActions(instanceOf(lever), GetParam().onMap ? onField() : inSlot());
    EXPECT_EQ(firstOf<TGameActionSmartClick>(actions, EGameActionType::SmartClick)
                  ->getInnerAction()
                  ->getActionType(),
        GetParam().smartClickType);
}

// The value 4 appears twice because the place decides: on the map it becomes a movement, while in
// a container slot, which names no map field, the click looks. The value 9 must end in Look as
// well, not in a missing smart click.
INSTANTIATE_TEST_SUITE_P(DefaultActions, DefaultActionTest,
    ::testing::Values(DefaultActionRow { "NoneLooks", 0, true, EGameActionType::Look },
        DefaultActionRow { "UseUses", 2, true, EGameActionType::Use },
        DefaultActionRow { "AutoWalkInAContainerLooks", 4, false, EGameActionType::Look },
        DefaultActionRow { "AutoWalkOnTheMapWalks", 4, true, EGameActionType::PlayerMovementIntent },
        // Appearances newer than the client may name more; a click still works.
        DefaultActionRow { "AnUnknownValueLooks", 9, true, EGameActionType::Look }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(GameActionProvidersTest, AWalkOnTheMapGoesToTheFieldAndMayEndOnABlockedOne)
{
    const TAppearanceType ladder = objectType(1948, [](TAppearanceType &t) { t.m_DefaultAction = 4; });
    // Two casts, first to the smart click and then from its inner action to the movement. The
    // assertions below stop the test if the second one, or the cast of the target, gives null.
    const auto pWalk =
        std::dynamic_pointer_cast<TGameActionPlayerMovementIntent>(firstOf<TGameActionSmartClick>(
            objectActions(instanceOf(ladder), onField()), EGameActionType::SmartClick)
                                                                       ->getInnerAction());
    ASSERT_TRUE(pWalk);
    const auto pTarget = std::dynamic_pointer_cast<TMovementIntentTargetCoordinate>(pWalk->getIntent());
    ASSERT_TRUE(pTarget);
    EXPECT_EQ(pTarget->getCoordinate(), TWorldMapCoordinate(100, 200, 7));
    // Without this flag the walk could not end on a field that counts as blocked.
    EXPECT_TRUE(pTarget->getWalkOntoBlockedTarget());
}

// Here a creature is reached as an object on a field, through its placeholder instance, and not by
// its id. The list still has to lead back to the creature: its id is in the selected target, and
// its own actions feed the smart click.
TEST_F(GameActionProvidersTest, CreaturesOnTheMapHaveTheirLensAndTarget)
{
    const auto placeholderOf = [&](std::uint32_t id) {
        return m_pCreatures->getCreature(id)->getPlaceholderAppearanceInstance();
    };
    const auto ratActions = objectActions(placeholderOf(Rat), onField());
    EXPECT_EQ(
        firstOf<TGameActionShowLenshelp>(ratActions, EGameActionType::ShowLenshelp)->getValue().topic, 1000);
    const auto pTarget = std::dynamic_pointer_cast<TObjectCreatureGameActionContext>(
        firstOf<TGameActionTargetSelected>(ratActions, EGameActionType::TargetSelected)->getObject());
    ASSERT_TRUE(pTarget);
    EXPECT_EQ(pTarget->getCreatureID(), Rat);
    // Attacking a monster is its smart click.
    EXPECT_EQ(firstOf<TGameActionSmartClick>(ratActions, EGameActionType::SmartClick)
                  ->getInnerAction()
                  ->getActionType(),
        EGameActionType::Attack);

    const auto ownActions = objectActions(placeholderOf(Player), onField());
    // The own creature has a lens topic of its own, 1001, while the rat above has 1000.
    EXPECT_EQ(
        firstOf<TGameActionShowLenshelp>(ownActions, EGameActionType::ShowLenshelp)->getValue().topic, 1001);
    EXPECT_EQ(firstOf<TGameActionTargetSelected>(ownActions, EGameActionType::TargetSelected)
                  ->getObject()
                  ->getKind(),
        8);
}

TEST_F(GameActionProvidersTest, TheOwnCreatureOffersOutfitMountAndPreyButNoAttack)
{
    EXPECT_EQ(typesOf(creatureActions(Player)),
        (TGameActionTypes { EGameActionType::RequestOutfitsFromServer, EGameActionType::MountPlayer,
            EGameActionType::OpenPreyDialog, EGameActionType::InspectPlayer,
            EGameActionType::CopyCreatureName, EGameActionType::TargetSelected,
            EGameActionType::LookAtCreature, EGameActionType::SmartClick,
            EGameActionType::HighlightCreature }));
    // Mounting swaps the entry at index 1 from MountPlayer to UnmountPlayer and leaves it in its
    // place. The smart click on the own creature remains a look.
    m_pPlayer->setMounted(1);
    const auto actions = creatureActions(Player);
    EXPECT_EQ(actions[1]->getActionType(), EGameActionType::UnmountPlayer);
    EXPECT_EQ(firstOf<TGameActionSmartClick>(actions, EGameActionType::SmartClick)
                  ->getInnerAction()
                  ->getActionType(),
        EGameActionType::LookAtCreature);
}

// Making the knight the attack target turns Attack into StopAttack. The name entries stand between
// Follow and the bot report; as the knight is on neither the blacklist nor the VIP list, they
// offer IgnoreName and AddNewVip.
TEST_F(GameActionProvidersTest, AnotherPlayerGetsTheNameEntriesAndCanBeAttackedOrFollowed)
{
    m_pCreatures->setAttackTarget(Knight);
    m_pNames->setWhiteBlacklist(std::make_shared<Blacklist>());
    EXPECT_EQ(typesOf(creatureActions(Knight)),
        (TGameActionTypes { EGameActionType::StopAttack, EGameActionType::Follow,
            EGameActionType::OpenMessageToChatChannel, EGameActionType::InvitePlayerToPrivateChatChannel,
            EGameActionType::ReportName, EGameActionType::IgnoreName, EGameActionType::AddNewVip,
            EGameActionType::ReportBot, EGameActionType::InviteToParty, EGameActionType::AskToInspectPlayer,
            EGameActionType::InviteToInspectPlayer, EGameActionType::CopyCreatureName,
            EGameActionType::TargetSelected, EGameActionType::LookAtCreature, EGameActionType::SmartClick,
            EGameActionType::HighlightCreature }));
}

// Type 2 and the category set in the fixture lead to this list. Talking comes first and is also
// the smart click.
TEST_F(GameActionProvidersTest, AHirelingIsTalkedToButNeitherAttackedNorFollowed)
{
    const auto actions = creatureActions(Hireling);
    EXPECT_EQ(typesOf(actions),
        (TGameActionTypes { EGameActionType::StartTalkingToNpc, EGameActionType::RequestOutfitsFromServer,
            EGameActionType::ReportHireling, EGameActionType::BuyHirelingNameOrSexChange,
            EGameActionType::CopyCreatureName, EGameActionType::TargetSelected,
            EGameActionType::LookAtCreature, EGameActionType::SmartClick,
            EGameActionType::HighlightCreature }));
    const auto pOutfits =
        firstOf<TGameActionRequestOutfitsFromServer>(actions, EGameActionType::RequestOutfitsFromServer);
    // The request names the hireling's id, so the outfits asked for are not those of the own
    // creature, which has an entry of the same type.
    EXPECT_EQ(pOutfits->getRequestKind(), 2);
    EXPECT_EQ(pOutfits->getCreatureId(), Hireling);
    const auto &offers =
        firstOf<TGameActionBuyHirelingNameOrSexChange>(actions, EGameActionType::BuyHirelingNameOrSexChange)
            ->getValue();
    // Of the three values only the category comes from the creature; -1 stands in the offer type
    // although the fixture sets no offer.
    EXPECT_EQ(offers.openAction, 1);
    EXPECT_EQ(offers.categoryType, 7);
    EXPECT_EQ(offers.offerType, -1);
    EXPECT_EQ(firstOf<TGameActionSmartClick>(actions, EGameActionType::SmartClick)
                  ->getInnerAction()
                  ->getActionType(),
        EGameActionType::StartTalkingToNpc);
}

// An id without a creature still gives one action, and that carries id 0 instead of the id asked
// for. The assertion on the list comes first because the next line reads its first element.
TEST_F(GameActionProvidersTest, AnUnknownCreatureOnlyClearsTheHighlight)
{
    const auto actions = creatureActions(0x20000000);
    ASSERT_EQ(typesOf(actions), TGameActionTypes { EGameActionType::HighlightCreature });
    EXPECT_EQ(std::dynamic_pointer_cast<TGameActionCreature>(actions[0])->getCreatureID(), 0u);
}

// Calls the chat provider directly, so the names need no creature behind them. Ana is a VIP and
// loses AddNewVip; the blacklisted name gets UnignoreName in the place of IgnoreName and keeps
// AddNewVip.
TEST_F(GameActionProvidersTest, NamesOnTheVipListOrTheBlacklistAreOfferedTheirOpposite)
{
    m_pVips->addOrUpdateVip(
        0x11, QStringLiteral("Ana"), QString(), 0, false, dravo::creatures::VipStateOnline, {});
    m_pNames->setWhiteBlacklist(std::make_shared<Blacklist>());
    TGameActionList vip;
    m_pNames->addPlayerNameGameActions(vip, QStringLiteral("Ana"));
    EXPECT_EQ(typesOf(vip),
        (TGameActionTypes { EGameActionType::OpenMessageToChatChannel,
            EGameActionType::InvitePlayerToPrivateChatChannel, EGameActionType::ReportName,
            EGameActionType::IgnoreName }));
    TGameActionList ignored;
    m_pNames->addPlayerNameGameActions(ignored, QStringLiteral("sPAMMER"));
    EXPECT_EQ(typesOf(ignored),
        (TGameActionTypes { EGameActionType::OpenMessageToChatChannel,
            EGameActionType::InvitePlayerToPrivateChatChannel, EGameActionType::ReportName,
            EGameActionType::UnignoreName, EGameActionType::AddNewVip }));
    EXPECT_EQ(
        std::dynamic_pointer_cast<TGameActionInvitePlayerToPrivateChatChannel>(ignored[1])->getChannelID(),
        42);
}

TEST_F(GameActionProvidersTest, TheBattleListAddsItsMenuToTheCreaturesActions)
{
    // The provider is a member of the fixture, so the shared pointer gets a deleter that does
    // nothing; a normal one would delete the member. The battle list is a local and is gone before
    // the fixture is.
    dravo::creatures::TBattleListGameActionProvider battleList(
        std::shared_ptr<TGenericObjectGameActionProvider>(&m_objectProvider, [](auto *) {}));
    const auto actions = battleList.getGameActions(Rat);
    // The menu is added last, behind the highlight that ends a plain creature list.
    EXPECT_EQ(actions.back()->getActionType(), EGameActionType::ContextMenu);
    EXPECT_EQ(typesOf(actions),
        (TGameActionTypes { EGameActionType::Attack, EGameActionType::Follow,
            EGameActionType::CopyCreatureName, EGameActionType::TargetSelected,
            EGameActionType::LookAtCreature, EGameActionType::SmartClick, EGameActionType::HighlightCreature,
            EGameActionType::ContextMenu }));
}

// The layout decides both order and choice. StartTalkingToNpc and OpenMessageToChatChannel are not
// offered for a rat and drop out, which leaves two separators side by side that shrink to one.
// Offered actions that the layout does not name, such as Follow, are left out too.
TEST_F(GameActionProvidersTest, AMenuLayoutArrangesTheOfferedActions)
{
    const auto menu = arrangeContextMenuGameActions(creatureActions(Rat),
        { EGameActionType::StartTalkingToNpc, EGameActionType::Attack, EGameActionType::ContextMenuSeparator,
            EGameActionType::OpenMessageToChatChannel, EGameActionType::ContextMenuSeparator,
            EGameActionType::CopyCreatureName });
    EXPECT_EQ(typesOf(menu),
        (TGameActionTypes { EGameActionType::Attack, EGameActionType::ContextMenuSeparator,
            EGameActionType::CopyCreatureName }));
}

} // namespace
} // namespace inputhandling
