/*
 * Turns a position in the map view into the list of game actions possible there, and maps a game
 * action back to the map instance it concerns. getGameActions picks the field, lets
 * addPickedFieldGameActions sort the object and creature actions into groups, and then joins the
 * groups in a fixed order. Several sources may offer a smart click, the action of a plain click,
 * so one is chosen and the others are stripped from the creature, use and look groups.
 * findGameActionTargetField works in the opposite direction and needs no pick, just the action and
 * the map storage.
 */
#include "renderer/picker/TWorldMapGameActionProvider.h"

#include "appearances/instances/TWorldMapAppearanceInstance.h"
#include "appearances/types/TAppearanceType.h"
#include "creatures/creature/ECreatureType.h"
#include "creatures/creature/TCreature.h"
#include "creatures/instances/TCreaturePlaceholderAppearanceInstance.h"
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
#include "inputhandling/providers/TGenericObjectGameActionProvider.h"
#include "mapcoordinates/TWorldMapCoordinateWithStackPosition.h"
#include "renderer/picker/TWorldMapPicker.h"
#include "worldmap/storage/TWorldMapField.h"
#include "worldmap/storage/TWorldMapStorage.h"

#include <QColor>

#include <algorithm>
#include <optional>
#include <vector>

namespace dravo::worldmap {

using input::TGameActionList;

namespace {

// The appearance's default action for a plain click.
enum EDefaultAction : std::int32_t { NoDefaultAction = 0, AutoWalkHighlight = 4 };

constexpr std::uint8_t HirelingNpcCategory = 7;

// SmartClick is listed here and in UsePriority because addPickedFieldGameActions searches both
// ordered groups for a smart click before stripping it from them.
const input::TGameActionTypes LookPriority { input::EGameActionType::Look,
    input::EGameActionType::InspectObject, input::EGameActionType::OpenCyclopedia,
    input::EGameActionType::ShowLenshelp, input::EGameActionType::SmartClick,
    input::EGameActionType::GetTextForReport };
const input::TGameActionTypes LootListPriority { input::EGameActionType::AddToLootBlackWhitelist,
    input::EGameActionType::RemoveFromLootBlackWhitelist };
const input::TGameActionTypes UsePriority { input::EGameActionType::Use, input::EGameActionType::UseWith,
    input::EGameActionType::OpenInNewWindow, input::EGameActionType::QuickLoot,
    input::EGameActionType::GatherAll, input::EGameActionType::Wrap, input::EGameActionType::Unwrap,
    input::EGameActionType::Rotate, input::EGameActionType::ConfigureShowOffSocket,
    input::EGameActionType::PlayerTradeItem, input::EGameActionType::SmartClick,
    input::EGameActionType::GetTextForReport };
const input::TGameActionTypes QuickLootPriority { input::EGameActionType::QuickLoot };
const input::TGameActionTypes TargetSelectionPriority { input::EGameActionType::TargetSelected };
const input::TGameActionTypes MovePriority { input::EGameActionType::MoveObject };

// A null entry and a type without a default action both give NoDefaultAction, so callers can pass
// an empty entry without testing it first.
std::int32_t defaultActionOf(const std::shared_ptr<appearances::TWorldMapAppearanceInstance> &pEntry)
{
    return pEntry ? pEntry->getAppearanceType().m_DefaultAction.value_or(NoDefaultAction) : NoDefaultAction;
}

// Tells whether an entry leaves a plain click free for walking: a default action of 0 or 4 does,
// while a value such as 1 means the entry wants something else from the click.
bool clickWouldOnlyWalk(std::int32_t defaultAction)
{
    return defaultAction == NoDefaultAction || defaultAction == AutoWalkHighlight;
}

std::shared_ptr<input::TGameActionSmartClick> firstSmartClick(const TGameActionList &actions)
{
    return std::dynamic_pointer_cast<input::TGameActionSmartClick>(
        input::findGameActionOfType(actions, input::EGameActionType::SmartClick));
}

// Gives nullopt for a null smart click and for one without an inner action. Comparing nullopt with
// an action type is false, so callers can compare the result directly.
std::optional<input::EGameActionType> innerTypeOf(
    const std::shared_ptr<input::TGameActionSmartClick> &pSmartClick)
{
    const auto &pInner = pSmartClick ? pSmartClick->getInnerAction() : nullptr;
    return pInner ? std::optional(pInner->getActionType()) : std::nullopt;
}

std::shared_ptr<input::TGameActionSmartClick> smartClickWalkingTo(const TWorldMapCoordinate &coordinate)
{
    return std::make_shared<input::TGameActionSmartClick>(
        input::makePlayerMovementIntentToCoordinate(coordinate, true));
}

// The field a movement intent walks to, when it walks to a field.
std::optional<TWorldMapCoordinate> walkTargetOf(const std::shared_ptr<input::IGameAction> &pAction)
{
    const auto pMovement = std::dynamic_pointer_cast<input::TGameActionPlayerMovementIntent>(pAction);
    if (!pMovement) {
        return std::nullopt;
    }
    // An intent may have a target of another kind than a coordinate; the cast then gives null and
    // the caller learns that there is no field to walk to.
    const auto pTarget =
        std::dynamic_pointer_cast<input::TMovementIntentTargetCoordinate>(pMovement->getIntent());
    if (!pTarget) {
        return std::nullopt;
    }
    return pTarget->getCoordinate();
}

// Gives nullopt for a null context and for a location of another kind, which is how actions on
// objects that are not on the map end up without a target field.
std::optional<TWorldMapCoordinateWithStackPosition> stackPositionOf(
    const input::TGameActionContextPointer &pContext)
{
    const auto pLocation =
        std::dynamic_pointer_cast<input::TLocationWorldMapCoordinateWithStackPositionContext>(pContext);
    if (!pLocation) {
        return std::nullopt;
    }
    return TWorldMapCoordinateWithStackPosition { pLocation->getCoordinate(), pLocation->getStackPosition() };
}

std::shared_ptr<TWorldMapField> fieldAt(
    const TWorldMapCoordinate &coordinate, const TWorldMapStorage &storage)
{
    // (0, 0, 0) is what actions carry when they name no field.
    if (coordinate == TWorldMapCoordinate(0, 0, 0)) {
        return nullptr;
    }
    return storage.field(coordinate);
}

} // namespace

// Collects actions by kind while a field is examined. The groups are filled in a different order
// from the one in which getGameActions appends them, so they must stay separate until all are
// complete.
struct TWorldMapGameActionProvider::TGroups {
    TGameActionList look;
    TGameActionList use;
    TGameActionList move;
    TGameActionList targetSelection;
    TGameActionList creature;
    TGameActionList lootList;
    TGameActionList quickLoot;
};

TWorldMapGameActionProvider::TWorldMapGameActionProvider(std::shared_ptr<TWorldMapPicker> pPicker,
    std::shared_ptr<input::TGenericObjectGameActionProvider> pGenericProvider)
    : m_pPicker(std::move(pPicker))
    , m_pGenericProvider(std::move(pGenericProvider))
{
}

TWorldMapGameActionProvider::~TWorldMapGameActionProvider() = default;

// Without a pick the list holds just what the generic provider adds for creature ID 0. With one it
// starts with the walk, followed by the field's own actions and the chosen smart click, and the
// groups come last.
TGameActionList TWorldMapGameActionProvider::getGameActions(const QPoint &position) const
{
    TGroups groups;
    TGameActionList result;
    std::uint32_t creatureID = 0;

    if (const auto pick = m_pPicker->pick(position)) {
        // The walk always comes first; it targets the field on the viewport's
        // floor, which is where the player pointed.
        result.push_back(input::makePlayerMovementIntentToCoordinate(pick->cursorCoordinate, true));
        // Exactly 0 counts as dark. A negative lightness, such as the -1 that ILightnessSource
        // gives without a light map, goes on to the normal branch.
        if (pick->lightness == 0) {
            // The player sees nothing there, so a click must not tell more.
            auto pNothing = std::make_shared<input::TGameActionAddTextMessage>(
                input::TGameActionAddTextMessage::BeneathMiddleWorldmapMessageType, qtTrId("you_see_nothing"),
                QColor(Qt::green));
            result.push_back(pNothing);
            // The message is listed both on its own and as the inner action of the smart click.
            // The move empties pNothing, so this line has to follow the push of the message
            // itself.
            result.push_back(std::make_shared<input::TGameActionSmartClick>(std::move(pNothing)));
        } else {
            // Nothing to look at leaves the walk as the sole action. This also returns before the
            // creature ID 0 call below, and it guarantees addPickedFieldGameActions a look entry.
            if (!pick->lookEntry.entry) {
                return result;
            }
            creatureID = addPickedFieldGameActions(*pick, position, result, groups);
        }
    }

    // An ID of 0 means that no creature was found: there was no pick, the field was dark or no
    // creature was under the mouse.
    if (creatureID == 0) {
        m_pGenericProvider->addCreatureGameActions(groups.creature, 0);
    }
    // This order is the order of the returned list, so moving a group changes which action a
    // caller meets first.
    for (const auto *pGroup : { &groups.look, &groups.use, &groups.move, &groups.targetSelection,
             &groups.creature, &groups.lootList, &groups.quickLoot }) {
        result.insert(result.end(), pGroup->begin(), pGroup->end());
    }
    return result;
}

// Needs a pick with a look entry. Writes field-wide actions and at most one smart click to result,
// leaves the rest in groups, and returns the ID of the creature under the mouse or 0. The smart
// click has to be chosen after the groups are filled and before they are stripped.
std::uint32_t TWorldMapGameActionProvider::addPickedFieldGameActions(
    const TWorldMapPickResult &pick, const QPoint &position, TGameActionList &result, TGroups &groups) const
{
    const TWorldMapPickedEntry &lookEntry = pick.lookEntry;
    TWorldMapPickedEntry useEntry = pick.useEntry;
    const auto pTopPlaceholder =
        std::dynamic_pointer_cast<appearances::TCreaturePlaceholderAppearanceInstance>(
            pick.creatureEntry.entry);
    const auto pTopCreature = pTopPlaceholder ? pTopPlaceholder->getCreature() : nullptr;
    const bool topCreatureIsOwnCharacter = pTopCreature && pTopCreature->isPlayerCreature();
    // Hirelings are used, not looked at, when clicked on their field.
    if (pTopCreature && pTopCreature->getType() == creatures::CREATURE_TYPE_NPC &&
        pTopCreature->getNpcCategory() == HirelingNpcCategory) {
        useEntry = pick.creatureEntry;
    }
    // The look entry is known to be set here, so the use entry is never empty from this point on.
    if (!useEntry.entry) {
        useEntry = lookEntry;
    }

    // Every action about an entry names the picked field and the entry's own
    // stack position.
    const auto objectActions = [&](const TWorldMapPickedEntry &entry) {
        TGameActionList actions;
        // An empty entry gives an empty list, so optional entries such as the use target can be
        // passed in unchecked.
        if (entry.entry) {
            m_pGenericProvider->addObjectGameActions(actions, entry.entry,
                std::make_shared<input::TLocationWorldMapCoordinateWithStackPositionContext>(
                    pick.coordinate, entry.stackPosition),
                false, false);
        }
        return actions;
    };

    const TGameActionList lookActions = objectActions(lookEntry);
    groups.look = input::orderGameActionsByTypes(lookActions, LookPriority);
    groups.lootList = input::orderGameActionsByTypes(lookActions, LootListPriority);
    groups.use = input::orderGameActionsByTypes(objectActions(useEntry), UsePriority);
    // UsePriority already contains QuickLoot. When both entries are the same instance, a second
    // group would offer the same action twice.
    if (pick.quickLootEntry.entry && pick.quickLootEntry.entry != useEntry.entry) {
        groups.quickLoot =
            input::orderGameActionsByTypes(objectActions(pick.quickLootEntry), QuickLootPriority);
    }
    groups.targetSelection =
        input::orderGameActionsByTypes(objectActions(pick.useTargetEntry), TargetSelectionPriority);
    if (pick.moveEntry.entry) {
        groups.move = input::orderGameActionsByTypes(objectActions(pick.moveEntry), MovePriority);
    }

    // Browsing and reporting name the picked field, which can lie on another floor than the field
    // the walk goes to.
    result.push_back(std::make_shared<input::TGameActionBrowseField>(
        std::make_shared<input::TLocationWorldMapCoordinateContext>(pick.coordinate)));
    result.push_back(std::make_shared<input::TGameActionReportMapBug>(pick.coordinate));

    std::uint32_t creatureID = 0;
    std::shared_ptr<creatures::TCreature> pCreatureUnderMouse;
    // This asks by mouse position rather than by field, so the result is kept apart from
    // pTopCreature and the two are not assumed to be the same creature.
    if (const auto pPlaceholder = m_pPicker->pickCreature(position)) {
        pCreatureUnderMouse = pPlaceholder->getCreature();
        if (pCreatureUnderMouse) {
            creatureID = pCreatureUnderMouse->getID();
            m_pGenericProvider->addCreatureGameActions(groups.creature, creatureID);
        }
    }

    result.push_back(std::make_shared<input::TGameActionContextMenu>());

    std::shared_ptr<input::TGameActionSmartClick> pSmartClick;
    std::shared_ptr<input::TGameActionSmartClick> pOwnCharacterSmartClick;
    // For example, with the cursor's field on floor 7 and the picked field on floor 8, the click
    // walks to the field on floor 7 and the smart clicks of the groups are ignored.
    if (pick.coordinate.z != pick.cursorCoordinate.z) {
        // The field shows through from another floor: walk where the player pointed.
        pSmartClick = smartClickWalkingTo(pick.cursorCoordinate);
    } else {
        // The creature's smart click wins over the one for use, which wins over the one for look.
        pSmartClick = firstSmartClick(groups.creature);
        if (pSmartClick && innerTypeOf(pSmartClick) == input::EGameActionType::LookAtCreature &&
            topCreatureIsOwnCharacter) {
            // Looking at the own character is set aside, so that whatever lies on the same field
            // gets the click. The move leaves pSmartClick null, which lets the two fallbacks below
            // run.
            pOwnCharacterSmartClick = std::move(pSmartClick);
        }
        if (!pSmartClick) {
            pSmartClick = firstSmartClick(groups.use);
        }
        if (!pSmartClick) {
            pSmartClick = firstSmartClick(groups.look);
        }
    }
    // The chosen smart click survives this because pSmartClick shares ownership of it. Stripping
    // any earlier would leave firstSmartClick nothing to find; leaving it out would list further
    // smart clicks behind the chosen one.
    removeSmartClickActions(groups.creature);
    removeSmartClickActions(groups.use);
    removeSmartClickActions(groups.look);

    // Looking at plain floor is not what a click there means: walk instead.
    if (pSmartClick && innerTypeOf(pSmartClick) == input::EGameActionType::Look &&
        clickWouldOnlyWalk(defaultActionOf(useEntry.entry)) &&
        clickWouldOnlyWalk(defaultActionOf(lookEntry.entry)) && pick.walkability != TWorldMapField::Blocked) {
        // Both the use and the look entry must leave the click free: with default actions 0 and 4
        // on an unblocked field the click walks, with 0 and 1 it still looks.
        pSmartClick = smartClickWalkingTo(pick.coordinate);
    }

    // A click on the own character walks nowhere; its own smart click is
    // used then after all.
    if (pOwnCharacterSmartClick && pSmartClick && pCreatureUnderMouse &&
        pCreatureUnderMouse->isPlayerCreature()) {
        // If the character stands at (100, 100, 7) and the click has become a walk to (100, 100,
        // 7), the smart click set aside above replaces it. A click that does not walk, such as one
        // that uses an object, gives no target and is kept.
        const auto target = walkTargetOf(pSmartClick->getInnerAction());
        if (target && *target == pCreatureUnderMouse->getPosition()) {
            pSmartClick = std::move(pOwnCharacterSmartClick);
        }
    }
    if (pSmartClick) {
        result.push_back(std::move(pSmartClick));
    }
    return creatureID;
}

// Returns null when the action names nothing on the map. Object actions are resolved by stack
// position, creature actions by ID, and looks and walks by the top look entry of their field.
std::shared_ptr<appearances::TWorldMapAppearanceInstance>
TWorldMapGameActionProvider::findGameActionTargetField(
    const std::shared_ptr<input::IGameAction> &pAction, const TWorldMapStorage &storage) const
{
    if (!pAction) {
        return nullptr;
    }
    const auto type = pAction->getActionType();
    const auto creaturePlaceholder =
        [this](std::uint32_t creatureID) -> std::shared_ptr<appearances::TWorldMapAppearanceInstance> {
        // Creatures are looked up by ID through the generic provider, so for them the result does
        // not come from the storage passed in.
        const auto pCreature = m_pGenericProvider->getCreature(creatureID);
        return pCreature ? pCreature->getPlaceholderAppearanceInstance() : nullptr;
    };
    const auto entryAt = [&storage](const input::TGameActionContextPointer &pContext)
        -> std::shared_ptr<appearances::TWorldMapAppearanceInstance> {
        const auto position = stackPositionOf(pContext);
        return position ? storage.instanceAt(*position) : nullptr;
    };

    switch (type) {
    case input::EGameActionType::Use:
    case input::EGameActionType::Wrap:
    case input::EGameActionType::Unwrap:
    case input::EGameActionType::Open:
    case input::EGameActionType::OpenInNewWindow:
        if (const auto pOnObject = std::dynamic_pointer_cast<input::TGameActionOnObject>(pAction)) {
            return entryAt(pOnObject->getLocation());
        }
        return nullptr;
    case input::EGameActionType::UseWith:
        if (const auto pUseWith = std::dynamic_pointer_cast<input::TGameActionUseWith>(pAction)) {
            // Once a target has been chosen it is the target that counts; until then it is the
            // object being used.
            return entryAt(pUseWith->hasTarget() ? pUseWith->getTargetLocation() : pUseWith->getLocation());
        }
        return nullptr;
    case input::EGameActionType::UseOnCreature:
        if (const auto pUseOn = std::dynamic_pointer_cast<input::TGameActionUseOnCreature>(pAction)) {
            return creaturePlaceholder(pUseOn->getCreatureID());
        }
        return nullptr;
    case input::EGameActionType::StartTalkingToNpc:
        if (const auto pTalk = std::dynamic_pointer_cast<input::TGameActionStartTalkingToNPC>(pAction)) {
            return creaturePlaceholder(pTalk->getValue());
        }
        return nullptr;
    case input::EGameActionType::Look: {
        const auto pLook = std::dynamic_pointer_cast<input::TGameActionOnObject>(pAction);
        const auto position = pLook ? stackPositionOf(pLook->getLocation()) : std::nullopt;
        const auto pField = position ? fieldAt(position->coordinate, storage) : nullptr;
        // The stack position merely has to be present. Its coordinate selects the field, and the
        // field's top look entry is returned whatever position the action names.
        return pField ? pField->topLookEntry().entry : nullptr;
    }
    case input::EGameActionType::PlayerMovementIntent: {
        const auto target = walkTargetOf(pAction);
        const auto pField = target ? fieldAt(*target, storage) : nullptr;
        const auto pEntry = pField ? pField->topLookEntry().entry : nullptr;
        // Walking has a target instance just where the top look entry asks for it with
        // AutoWalkHighlight. An empty field gives NoDefaultAction and so null.
        return defaultActionOf(pEntry) == AutoWalkHighlight ? pEntry : nullptr;
    }
    case input::EGameActionType::SmartClick:
        if (const auto pSmartClick = std::dynamic_pointer_cast<input::TGameActionSmartClick>(pAction)) {
            // A smart click stands for its inner action, so that one is resolved instead. A
            // missing inner action ends at the null test at the top.
            return findGameActionTargetField(pSmartClick->getInnerAction(), storage);
        }
        return nullptr;
    default:
        break;
    }
    // The range relies on the order of the enumerators: a type placed between Attack and
    // CopyCreatureName is treated as a creature action here. If its class is not
    // TGameActionCreature, the cast fails and the result is null.
    if (type == input::EGameActionType::LookAtCreature ||
        (type >= input::EGameActionType::Attack && type <= input::EGameActionType::CopyCreatureName)) {
        if (const auto pCreatureAction = std::dynamic_pointer_cast<input::TGameActionCreature>(pAction)) {
            return creaturePlaceholder(pCreatureAction->getCreatureID());
        }
    }
    return nullptr;
}

// Removes smart clicks in place and keeps the order of the remaining actions, which matters
// because the groups are already sorted by priority. Null entries are left in the list.
void removeSmartClickActions(TGameActionList &actions)
{
    actions.erase(std::remove_if(actions.begin(), actions.end(),
                      [](const auto &pAction) {
                          return pAction && pAction->getActionType() == input::EGameActionType::SmartClick;
                      }),
        actions.end());
}

} // namespace dravo::worldmap
