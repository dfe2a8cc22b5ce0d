/*
 * Checks the step from a point on the drawn map to the list of actions offered there, and the way
 * back from an action to the map entry it should highlight. Each test first fills fields of the
 * fixture's storage, then asks the provider, which works through the fixture's picker and a
 * generic object provider built from small stubs. The order of the list is part of what is
 * checked, as is the one smart click in it, which wraps the action of a plain click. Many checks
 * compare pointers, so the wrapped action must be the very object that stands in the list.
 */
#include "WorldMapPickingFixture.h"
#include "appearances/instances/TWorldMapAppearanceInstance.h"
#include "config/clientoptions/TClientOptions.h"
#include "creaturehandlers/providers/TInspectPlayerGameActionProvider.h"
#include "creaturehandlers/providers/TPartyGameActionProvider.h"
#include "creatures/vip/TVipStorage.h"
#include "input/chatidentifiers/TChannelIDChatChannelIdentifier.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/gameactions/ContainerGameActions.h"
#include "input/gameactions/CreatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "input/gameactions/ObjectGameActions.h"
#include "input/gameactions/TGameActionAddTextMessage.h"
#include "input/gameactions/TGameActionValue.h"
#include "input/movement/TGameActionPlayerMovementIntent.h"
#include "input/movement/TPlayerMovementIntent.h"
#include "inputhandling/gameactions/GameActionMakers.h"
#include "inputhandling/providers/ILootListMembership.h"
#include "inputhandling/providers/IOwnPrivateChatChannel.h"
#include "inputhandling/providers/TGenericChatGameActionProvider.h"
#include "inputhandling/providers/TGenericObjectGameActionProvider.h"
#include "renderer/picker/TWorldMapGameActionProvider.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace picking {
namespace {

using dravo::appearances::TAppearanceType;
using namespace dravo::input;

constexpr std::uint32_t Player = 0x10000001;
constexpr std::uint32_t Rat = 0x40000002;

// Answers no for each object type, so the loot list entry offered for an item is the one that adds
// it.
class NoLootList : public ILootListMembership {
public:
    bool isInCurrentList(std::uint16_t) const override { return false; }
};

class OwnChannel : public IOwnPrivateChatChannel {
public:
    std::shared_ptr<dravo::chat::TChatChannelIdentifierBase> getOwnPrivateChannel() const override
    {
        // A new identifier on each call: compare by value, since two calls never give the same
        // pointer.
        return std::make_shared<dravo::chat::TChannelIDChatChannelIdentifier>(QStringLiteral("Mine"), 42);
    }
};

void takeableType(TAppearanceType &t)
{
    t.m_IsTakeable = true;
}
void usable(TAppearanceType &t)
{
    t.m_IsUsable = true;
}
// Objects with this flag are still walked to on a click, but unlike the other entries tested here
// they also become the highlight of a walk to their field.
void autowalk(TAppearanceType &t)
{
    t.m_DefaultAction = 4;
}
void corpse(TAppearanceType &t)
{
    t.m_IsContainer = true;
    t.m_IsCorpse = true;
}

// Keeps order and duplicates, so comparing the result with a full list also catches surplus and
// swapped actions.
TGameActionTypes typesOf(const TGameActionList &actions)
{
    TGameActionTypes types {};
    for (const auto &pAction : actions)
        types.push_back(pAction->getActionType());
    return types;
}

// Gives nothing for a null action, for an action that is no movement and for a movement without a
// target coordinate. The casts pass null along, so a wrong action fails the caller's comparison
// instead of crashing it.
std::optional<TWorldMapCoordinate> walkTarget(const std::shared_ptr<IGameAction> &pAction)
{
    const auto pMovement = std::dynamic_pointer_cast<TGameActionPlayerMovementIntent>(pAction);
    const auto pTarget = pMovement
        ? std::dynamic_pointer_cast<TMovementIntentTargetCoordinate>(pMovement->getIntent())
        : nullptr;
    if (!pTarget)
        return std::nullopt;
    return pTarget->getCoordinate();
}

// Returns the wrapped action itself, not a copy, so callers can compare it by pointer with an
// entry of the list. Null means that the list has no smart click or that it wraps nothing.
std::shared_ptr<IGameAction> smartClickOf(const TGameActionList &actions)
{
    const auto pSmart = std::dynamic_pointer_cast<TGameActionSmartClick>(
        findGameActionOfType(actions, EGameActionType::SmartClick));
    return pSmart ? pSmart->getInnerAction() : nullptr;
}

class WorldMapGameActionProviderTest : public WorldMapPickingTest {
protected:
    // Makes the player known to the creature storage but puts it on no field; a test that needs
    // the own character on the map places it there itself.
    WorldMapGameActionProviderTest()
    {
        auto pPlayer = m_pCreatures->createCreature(Player);
        pPlayer->setPlayerCreature();
        pPlayer->setType(0);
        pPlayer->setName(QStringLiteral("Me"));
        m_pCreatures->setPlayerCreatureID(Player);
    }

    // The field only chooses the point. What lies under that point is up to the picker, so the
    // actions may concern a field of another floor.
    TGameActionList actionsAt(const TWorldMapCoordinate &field) const
    {
        return m_provider.getGameActions(scenePoint(field));
    }

    // The order of these three members matters: each initializer uses members declared above it or
    // in the base class, and members are built in order of declaration.
    std::shared_ptr<dravo::config::TClientOptions> m_pOptions =
        std::make_shared<dravo::config::TClientOptions>();
    std::shared_ptr<TGenericObjectGameActionProvider> m_pGeneric =
        std::make_shared<TGenericObjectGameActionProvider>(m_pCreatures,
            std::make_shared<TGenericChatGameActionProvider>(
                std::make_shared<OwnChannel>(), std::make_shared<dravo::creatures::TVipStorage>()),
            std::make_shared<dravo::creatures::TPartyGameActionProvider>(m_pCreatures, nullptr),
            std::make_shared<dravo::creatures::TInspectPlayerGameActionProvider>(m_pCreatures, m_pOptions),
            std::make_shared<NoLootList>());
    dravo::worldmap::TWorldMapGameActionProvider m_provider { m_pPicker, m_pGeneric };
};

// No field is filled here, so not even a walk is offered. The highlight still comes, with creature
// id 0, which stands for nobody.
TEST_F(WorldMapGameActionProviderTest, NothingToPickOffersOnlyTheHighlightOfNobody)
{
    const auto actions = actionsAt({ 4, 4, 7 });
    // This has to stop the test on a mismatch: the index and the unchecked cast below rely on
    // exactly this list.
    ASSERT_EQ(typesOf(actions), TGameActionTypes { EGameActionType::HighlightCreature });
    EXPECT_EQ(std::static_pointer_cast<TGameActionCreature>(actions[0])->getCreatureID(), 0U);
}

TEST_F(WorldMapGameActionProviderTest, ADarkFieldOnlySaysYouSeeNothing)
{
    put({ 4, 4, 7 }, flags::ground);
    put({ 4, 4, 7 }, takeableType);
    // Darkness alone hides the takeable object put above: look, use and move are all missing from
    // the list, while the walk remains.
    m_pLight->m_lightness[TWorldMapCoordinate(4, 4, 7)] = 0;
    const auto actions = actionsAt({ 4, 4, 7 });
    ASSERT_EQ(typesOf(actions),
        (TGameActionTypes { EGameActionType::PlayerMovementIntent,
            EGameActionType::AddBeneathMiddleWorldmapMessage, EGameActionType::SmartClick,
            EGameActionType::HighlightCreature }));
    EXPECT_EQ(walkTarget(actions[0]), TWorldMapCoordinate(4, 4, 7));
    const auto pText = std::static_pointer_cast<TGameActionAddTextMessage>(actions[1]);
    EXPECT_EQ(pText->getText(), qtTrId("you_see_nothing"));
    EXPECT_EQ(pText->getColor(), QColor(Qt::green));
    // The smart click wraps the message and not the walk, so a plain click on a dark field shows
    // the text.
    EXPECT_EQ(smartClickOf(actions), actions[1]);
}

TEST_F(WorldMapGameActionProviderTest, AnItemOnALitFieldListsEveryGroupInOrder)
{
    const TWorldMapCoordinate field(4, 4, 7);
    put(field, flags::ground);
    // Both flags on one object, so that the list holds the move and trade entries as well as the
    // use entry.
    const auto pSword = put(field, takeableType, usable);
    // Asked of the field and not written as a number, because the stacking rules decide where the
    // object ends up above the ground.
    const std::uint8_t swordPosition = m_pStorage->field(field)->stackPositionOf(pSword);

    const auto actions = actionsAt(field);
    // walk, browse, report, menu, smart click; look group (look, inspect);
    // use group (use, trade); move; target; highlight; loot-list toggle.
    ASSERT_EQ(typesOf(actions),
        (TGameActionTypes { EGameActionType::PlayerMovementIntent, EGameActionType::BrowseField,
            EGameActionType::ReportMapBug, EGameActionType::ContextMenu, EGameActionType::SmartClick,
            EGameActionType::Look, EGameActionType::InspectObject, EGameActionType::Use,
            EGameActionType::PlayerTradeItem, EGameActionType::MoveObject, EGameActionType::TargetSelected,
            EGameActionType::HighlightCreature, EGameActionType::AddToLootBlackWhitelist }));
    const auto pBrowse = std::static_pointer_cast<TGameActionBrowseField>(actions[1]);
    EXPECT_EQ(
        std::static_pointer_cast<TLocationWorldMapCoordinateContext>(pBrowse->getLocation())->getCoordinate(),
        field);
    EXPECT_EQ(std::static_pointer_cast<TGameActionReportMapBug>(actions[2])->getValue(), field);
    // A usable item is used by a click.
    EXPECT_EQ(smartClickOf(actions), actions[7]);
    // These actions must point at the sword, not at the ground below it, so the stack position is
    // checked along with the field. The casts are checked ones, and a null result ends the test
    // before it is used.
    for (const EGameActionType type :
        { EGameActionType::Look, EGameActionType::Use, EGameActionType::MoveObject }) {
        const auto pOnObject =
            std::dynamic_pointer_cast<TGameActionOnObject>(findGameActionOfType(actions, type));
        ASSERT_TRUE(pOnObject) << type;
        const auto pLocation = std::dynamic_pointer_cast<TLocationWorldMapCoordinateWithStackPositionContext>(
            pOnObject->getLocation());
        ASSERT_TRUE(pLocation) << type;
        EXPECT_EQ(pLocation->getCoordinate(), field) << type;
        EXPECT_EQ(pLocation->getStackPosition(), swordPosition) << type;
    }
}

TEST_F(WorldMapGameActionProviderTest, ActionsNameThePickedFieldNotTheCursorField)
{
    // One floor up is drawn one field to the upper left, so (5, 5, 6) covers (4, 4, 7) on screen.
    // A click aimed at (4, 4, 7) therefore picks the object on floor 6.
    const TWorldMapCoordinate upper(5, 5, 6);
    put(upper, flags::ground);
    put(upper, takeableType);
    const auto actions = actionsAt({ 4, 4, 7 });
    ASSERT_FALSE(actions.empty());
    // Walking is the exception: it keeps to the field under the cursor on the view floor, while
    // looking names the picked field.
    EXPECT_EQ(walkTarget(actions.front()), TWorldMapCoordinate(4, 4, 7));
    const auto pLook =
        std::static_pointer_cast<TGameActionLook>(findGameActionOfType(actions, EGameActionType::Look));
    EXPECT_EQ(
        std::static_pointer_cast<TLocationWorldMapCoordinateWithStackPositionContext>(pLook->getLocation())
            ->getCoordinate(),
        upper);
}

// Declared ahead because the two types need each other: a case holds a function that takes the
// test, and the test takes the case as its parameter.
class SmartClickTest;

struct SmartClickCase {
    const char *name;
    // Fills the map for one case. It runs inside the test, before the actions are asked for, and
    // gets the clicked field; a case is free to build elsewhere instead.
    std::function<void(SmartClickTest &, const TWorldMapCoordinate &)> build;
    EGameActionType innerType;
    // For walks: the target, relative to the clicked field of the view floor.
    std::optional<TWorldMapCoordinate> walkTo;
};

// The using lines make inherited members public. The case functions below are lambdas outside the
// class and could not reach protected members otherwise.
class SmartClickTest : public WorldMapGameActionProviderTest,
                       public ::testing::WithParamInterface<SmartClickCase> {
public:
    using WorldMapGameActionProviderTest::creatureAt;
    using WorldMapGameActionProviderTest::m_pCreatures;
    using WorldMapGameActionProviderTest::m_pStorage;
    using WorldMapGameActionProviderTest::put;
};

TEST_P(SmartClickTest, ChoosesWhatAPlainClickDoes)
{
    const TWorldMapCoordinate clicked(4, 4, 7);
    GetParam().build(*this, clicked);
    const auto actions = actionsAt(clicked);
    const auto pInner = smartClickOf(actions);
    // Stops here if there is no smart click, since the next line reads through the pointer.
    ASSERT_TRUE(pInner);
    EXPECT_EQ(pInner->getActionType(), GetParam().innerType);
    // Compared as it stands with the coordinate of the walk, so the rows write out (4, 4, 7) in
    // full. Rows without a value check the action type only.
    if (GetParam().walkTo) {
        EXPECT_EQ(walkTarget(pInner), GetParam().walkTo);
    }
    // Only the chosen smart click stays in the list.
    const auto types = typesOf(actions);
    EXPECT_EQ(std::count(types.begin(), types.end(), EGameActionType::SmartClick), 1);
}

// The last argument turns each row's name into part of the test name, so names must be unique and
// may hold only letters, digits and underscores. The rows mostly add one thing to a plain ground
// field, and the first row shows what happens without it.
INSTANTIATE_TEST_SUITE_P(Fields, SmartClickTest,
    ::testing::Values(SmartClickCase { "PlainGroundWalksThere",
                          [](SmartClickTest &t, const TWorldMapCoordinate &c) { t.put(c, flags::ground); },
                          EGameActionType::PlayerMovementIntent, TWorldMapCoordinate(4, 4, 7) },
        SmartClickCase { "BlockedFieldIsLookedAt",
            [](SmartClickTest &t, const TWorldMapCoordinate &c) {
                t.put(c, flags::ground);
                // The same ground as in the first row, but the object on it blocks the way, so the
                // click looks instead of walking.
                t.put(c, flags::unpassable);
            },
            EGameActionType::Look, std::nullopt },
        SmartClickCase { "UsableObjectIsUsed",
            [](SmartClickTest &t, const TWorldMapCoordinate &c) {
                t.put(c, flags::ground);
                t.put(c, usable);
            },
            EGameActionType::Use, std::nullopt },
        SmartClickCase { "AutowalkHighlightWalks",
            [](SmartClickTest &t, const TWorldMapCoordinate &c) {
                t.put(c, flags::ground);
                t.put(c, autowalk);
            },
            EGameActionType::PlayerMovementIntent, TWorldMapCoordinate(4, 4, 7) },
        SmartClickCase { "FieldOfAnotherFloorWalksToTheCursorField",
            [](SmartClickTest &t, const TWorldMapCoordinate &) {
                // The usable object on (5, 5, 6) is drawn over the clicked (4, 4, 7). On the view
                // floor it would be used, as two rows above; on another floor the click walks to
                // the field under the cursor.
                t.put({ 5, 5, 6 }, flags::ground);
                t.put({ 5, 5, 6 }, usable);
            },
            EGameActionType::PlayerMovementIntent, TWorldMapCoordinate(4, 4, 7) },
        SmartClickCase { "MonsterIsAttacked",
            [](SmartClickTest &t, const TWorldMapCoordinate &c) {
                t.put(c, flags::ground);
                // The creature outranks the walk that the ground alone would give.
                t.creatureAt(c, Rat, 1);
            },
            EGameActionType::Attack, std::nullopt },
        // Walking onto the own field would do nothing: the own character is looked at.
        SmartClickCase { "OwnCharacterIsLookedAt",
            [](SmartClickTest &t, const TWorldMapCoordinate &c) {
                t.put(c, flags::ground);
                // The field stores the creature's placeholder instance, not the creature, so that
                // is what has to be placed.
                t.m_pStorage->placeCreature(
                    t.m_pCreatures->getCreature(Player)->getPlaceholderAppearanceInstance(), c);
            },
            EGameActionType::LookAtCreature, std::nullopt },
        SmartClickCase { "OwnCharacterOnAUsableObjectUsesIt",
            [](SmartClickTest &t, const TWorldMapCoordinate &c) {
                t.put(c, flags::ground);
                // The one difference from the row before: with a usable object on the same field,
                // using it wins over looking at the own character.
                t.put(c, usable);
                t.m_pStorage->placeCreature(
                    t.m_pCreatures->getCreature(Player)->getPlaceholderAppearanceInstance(), c);
            },
            EGameActionType::Use, std::nullopt }),
    [](const ::testing::TestParamInfo<SmartClickCase> &info) { return info.param.name; });

TEST_F(WorldMapGameActionProviderTest, ACorpseThatIsTheUseEntryGetsNoSeparateQuickLoot)
{
    const TWorldMapCoordinate field(4, 4, 7);
    put(field, flags::ground);
    put(field, corpse);
    const auto actions = actionsAt(field);
    const auto types = typesOf(actions);
    // The corpse is opened in a new window through the use group; quick
    // loot would only come as its own group after the highlight.
    const auto highlight = std::find(types.begin(), types.end(), EGameActionType::HighlightCreature);
    // Without this stop the next check would prove nothing: a search that starts at the end finds
    // no quick loot in any list.
    ASSERT_NE(highlight, types.end());
    // Searches behind the highlight only, so a quick loot entry further up in the list would not
    // fail the test.
    EXPECT_EQ(std::find(highlight, types.end(), EGameActionType::QuickLoot), types.end());
}

TEST_F(WorldMapGameActionProviderTest, ACreatureUnderTheMouseGetsItsActions)
{
    const TWorldMapCoordinate field(4, 4, 7);
    put(field, flags::ground);
    creatureAt(field, Rat, 1);
    const auto actions = actionsAt(field);
    const auto pHighlight = std::static_pointer_cast<TGameActionCreature>(
        findGameActionOfType(actions, EGameActionType::HighlightCreature));
    ASSERT_TRUE(pHighlight);
    EXPECT_EQ(pHighlight->getCreatureID(), Rat);
    // The walk stays at the head of the list even when a creature stands on the field.
    EXPECT_EQ(typesOf(actions).front(), EGameActionType::PlayerMovementIntent);
}

// Goes the other way, from an action to the entry on the map. One field holds ground, a lever and
// a creature, so each kind of action has to single out its own entry, and an action that leads to
// no entry has to give null.
TEST_F(WorldMapGameActionProviderTest, TargetFieldOfAnActionIsTheEntryToHighlight)
{
    const TWorldMapCoordinate field(4, 4, 7);
    put(field, flags::ground);
    const auto pLever = put(field, usable);
    const auto pRat = creatureAt(field, Rat, 1);
    const auto &storage = *m_pStorage;
    const std::uint8_t leverPosition = m_pStorage->field(field)->stackPositionOf(pLever);
    const auto at = [](const TWorldMapCoordinate &c, std::uint8_t position) {
        return std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(c, position);
    };

    // A use action is resolved by field and stack position, so the lever is found although a
    // creature stands on the same field.
    const auto pUse = std::make_shared<TGameActionUse>(at(field, leverPosition), nullptr);
    EXPECT_EQ(m_provider.findGameActionTargetField(pUse, storage), pLever);
    // A smart click is looked through: the result is that of the action it wraps.
    EXPECT_EQ(
        m_provider.findGameActionTargetField(std::make_shared<TGameActionSmartClick>(pUse), storage), pLever);
    // A creature action carries only an id. The id leads to the creature, and its placeholder
    // instance is the entry.
    EXPECT_EQ(m_provider.findGameActionTargetField(
                  std::make_shared<TGameActionCreature>(dravo::input::EGameActionType::Attack, Rat), storage),
        pRat->getPlaceholderAppearanceInstance());
    // No creature with id 999 was created, so there is nothing to highlight.
    EXPECT_EQ(m_provider.findGameActionTargetField(
                  std::make_shared<TGameActionCreature>(dravo::input::EGameActionType::Attack, 999), storage),
        nullptr);
    // Looking names the field; the stack position does not matter.
    EXPECT_EQ(m_provider.findGameActionTargetField(
                  std::make_shared<TGameActionLook>(at(field, 0), nullptr), storage),
        m_pStorage->field(field)->topLookEntry().entry);
    // Nothing was put on (0, 0, 0), so the lookup must cope with a place that has no entry.
    EXPECT_EQ(m_provider.findGameActionTargetField(
                  std::make_shared<TGameActionLook>(at(TWorldMapCoordinate(0, 0, 0), 0), nullptr), storage),
        nullptr);
    // A walk highlights only objects that ask for it.
    EXPECT_EQ(
        m_provider.findGameActionTargetField(makePlayerMovementIntentToCoordinate(field, true), storage),
        nullptr);
    // A second field for the counterpart: the lever and the ground of the first one do not ask for
    // a highlight on a walk, the door does.
    const TWorldMapCoordinate door(5, 4, 7);
    put(door, flags::ground);
    const auto pDoor = put(door, autowalk);
    EXPECT_EQ(m_provider.findGameActionTargetField(makePlayerMovementIntentToCoordinate(door, true), storage),
        pDoor);
    // A context menu action made without arguments names neither a field nor a creature.
    EXPECT_EQ(
        m_provider.findGameActionTargetField(std::make_shared<TGameActionContextMenu>(), storage), nullptr);
    // A null action is valid input and gives null.
    EXPECT_EQ(m_provider.findGameActionTargetField(nullptr, storage), nullptr);
}

TEST(RemoveSmartClickActions, KeepsTheOrderOfTheRest)
{
    const auto pLook = std::make_shared<TGameActionLook>(nullptr, nullptr);
    const auto pMenu = std::make_shared<TGameActionContextMenu>();
    // Two smart clicks, each in front of the action it wraps. Only the wrappers may go: the
    // wrapped actions are entries of their own and must stay, as the same objects.
    TGameActionList actions { std::make_shared<TGameActionSmartClick>(pLook), pLook,
        std::make_shared<TGameActionSmartClick>(pMenu), pMenu };
    dravo::worldmap::removeSmartClickActions(actions);
    EXPECT_EQ(actions, (TGameActionList { pLook, pMenu }));
}

} // namespace
} // namespace picking
