/*
 * Decides whether an action of the player fulfils the one a tutorial condition expects.
 * isMatchingGameAction compares the action types, looks up the type in a table and calls the
 * matcher found there, which casts both actions to their class and compares the fields that matter
 * for it. The matchers differ in strictness: some places must be equal, others just equivalent.
 * Missing data on either side counts as no match.
 */
#include "input/gameactioncontexts/GameActionContextComparison.h"
#include "input/gameactioncontexts/TObjectApperanceTypeGameActionContext.h"
#include "input/gameactions/ChatGameActions.h"
#include "input/gameactions/CreatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/ObjectGameActions.h"
#include "input/gameactions/TGameActionActionButtonTriggered.h"
#include "input/gameactions/TGameActionValue.h"
#include "input/movement/TGameActionPlayerMovementIntent.h"
#include "input/movement/TPlayerMovementIntent.h"
#include "tutorial/hints/TSessiondumpHints.h"

#include <algorithm>
#include <iterator>

namespace dravo::tutorial {

namespace conditionmatching {

using input::IGameAction;
using input::TGameActionContextPointer;
using input::TObjectApperanceTypeGameActionContext;

// Two null contexts are not equal: an action that lacks a location cannot fulfil a condition that
// lacks it too.
bool equal(const TGameActionContextPointer &pA, const TGameActionContextPointer &pB)
{
    return pA && pB && input::isEqualGameActionContext(*pA, *pB);
}

// Also true for a field with and without its stack position, and for an
// object type whatever its variant: a condition rarely knows either.
bool equivalent(const TGameActionContextPointer &pA, const TGameActionContextPointer &pB)
{
    return pA && pB && input::isEquivalentGameActionContext(*pA, *pB);
}

// The object type an action is about, of any variant; null for a creature or no object.
const TObjectApperanceTypeGameActionContext *objectType(const TGameActionContextPointer &pContext)
{
    // The kind is checked first, which spares other contexts the cast and makes this accept null.
    if (!pContext || pContext->getKind() != TObjectApperanceTypeGameActionContext::Kind)
        return nullptr;
    return dynamic_cast<const TObjectApperanceTypeGameActionContext *>(pContext.get());
}

// Compares the intents by value, since the expected and the actual action hold separate intent
// objects.
bool sameWalkTarget(const input::TGameActionPlayerMovementIntent &expected,
    const input::TGameActionPlayerMovementIntent &actual)
{
    return expected.getIntent() && actual.getIntent() && *expected.getIntent() == *actual.getIntent();
}

// Both places may differ in stack position, and the object is compared by type ID alone, so its
// variant does not matter. The amount must agree: moving 5 pieces does not fulfil a condition that
// expects 10.
bool sameMove(const input::TGameActionMoveObject &expected, const input::TGameActionMoveObject &actual)
{
    const auto *pExpectedObject = objectType(expected.getObject());
    const auto *pActualObject = objectType(actual.getObject());
    return equivalent(expected.getLocation(), actual.getLocation()) &&
        equivalent(expected.getDestination(), actual.getDestination()) && pExpectedObject && pActualObject &&
        pExpectedObject->getAppearanceTypeID() == pActualObject->getAppearanceTypeID() &&
        expected.getAmount() == actual.getAmount();
}

// TGameActionCreature carries its action type as a value, and that was compared in
// isMatchingGameAction, so the creature is all that is left to check.
bool sameCreature(const input::TGameActionCreature &expected, const input::TGameActionCreature &actual)
{
    return expected.getCreatureID() == actual.getCreatureID();
}

bool sameNpc(
    const input::TGameActionStartTalkingToNPC &expected, const input::TGameActionStartTalkingToNPC &actual)
{
    return expected.getValue() == actual.getValue();
}

// Stricter than sameMove: place and object both go through equal, so a difference that equivalent
// would overlook is a mismatch here.
bool samePlaceAndObject(const input::TGameActionOnObject &expected, const input::TGameActionOnObject &actual)
{
    return equal(expected.getLocation(), actual.getLocation()) &&
        equal(expected.getObject(), actual.getObject());
}

// QString comparison is exact, so the case and blanks of the sent text count.
bool sameText(const input::TGameActionSendChatMessageToNpc &expected,
    const input::TGameActionSendChatMessageToNpc &actual)
{
    return expected.getText() == actual.getText();
}

bool sameUseWith(const input::TGameActionUseWith &expected, const input::TGameActionUseWith &actual)
{
    // Without a target the player has only picked the object, not used it yet.
    if (!actual.hasTarget() || !expected.hasTarget())
        return false;
    const auto *pExpectedObject = objectType(expected.getObject());
    const auto *pActualObject = objectType(actual.getObject());
    // The places are compared loosely, but the target object must be equal.
    return equivalent(expected.getLocation(), actual.getLocation()) &&
        equivalent(expected.getTargetLocation(), actual.getTargetLocation()) && pExpectedObject &&
        pActualObject && input::isEqualObjectAppearanceTypeContext(*pExpectedObject, *pActualObject) &&
        equal(expected.getTargetObject(), actual.getTargetObject());
}

bool sameButton(const input::TGameActionActionButtonTriggered &expected,
    const input::TGameActionActionButtonTriggered &actual)
{
    // Both numbers are needed, as button 3 of one bar is not button 3 of another.
    return expected.getActionBar() == actual.getActionBar() && expected.getButton() == actual.getButton();
}

// Gives each typed matcher the one signature that the table can store. TAction is the class and
// Matches the comparison, both fixed at compile time, so an entry is an ordinary function pointer.
template<class TAction, bool (*Matches)(const TAction &, const TAction &)>
bool matchAs(const IGameAction &expected, const IGameAction &actual)
{
    // The pointer form of the cast yields null for an action of another class, which then fails to
    // match instead of throwing.
    const auto *pExpected = dynamic_cast<const TAction *>(&expected);
    const auto *pActual = dynamic_cast<const TAction *>(&actual);
    return pExpected && pActual && Matches(*pExpected, *pActual);
}

// Pairs an action type with its comparison. To support another type, add an entry whose TAction is
// the class that actions of this type really have, or the cast in matchAs fails and the condition
// stays unfulfilled.
struct TMatcher {
    input::EGameActionType actionType;
    bool (*matches)(const IGameAction &, const IGameAction &);
};

// The action types a condition can expect; any other type never fulfils one.
const TMatcher Matchers[] = {
    { input::TGameActionPlayerMovementIntent::ActionType,
        matchAs<input::TGameActionPlayerMovementIntent, sameWalkTarget> },
    { input::TGameActionMoveObject::ActionType, matchAs<input::TGameActionMoveObject, sameMove> },
    { input::EGameActionType::Attack, matchAs<input::TGameActionCreature, sameCreature> },
    { input::TGameActionOpenInNewWindow::ActionType,
        matchAs<input::TGameActionOnObject, samePlaceAndObject> },
    { input::TGameActionStartTalkingToNPC::ActionType,
        matchAs<input::TGameActionStartTalkingToNPC, sameNpc> },
    { input::TGameActionUse::ActionType, matchAs<input::TGameActionOnObject, samePlaceAndObject> },
    { input::TGameActionSendChatMessageToNpc::ActionType,
        matchAs<input::TGameActionSendChatMessageToNpc, sameText> },
    { input::TGameActionUseWith::ActionType, matchAs<input::TGameActionUseWith, sameUseWith> },
    { input::TGameActionActionButtonTriggered::ActionType,
        matchAs<input::TGameActionActionButtonTriggered, sameButton> },
};

} // namespace conditionmatching

bool TSessiondumpHintCondition::isMatchingGameAction(
    const std::shared_ptr<input::IGameAction> &pExpected, const std::shared_ptr<input::IGameAction> &pActual)
{
    using conditionmatching::Matchers;
    // Equal types are required up front, so the lookup needs the expected type alone and both
    // actions suit the same matcher.
    if (!pExpected || !pActual || pExpected->getActionType() != pActual->getActionType())
        return false;
    const auto matcher = std::find_if(std::begin(Matchers), std::end(Matchers),
        [&](const auto &candidate) { return candidate.actionType == pExpected->getActionType(); });
    // The end check must stay first, as a type without an entry has no matcher to call.
    return matcher != std::end(Matchers) && matcher->matches(*pExpected, *pActual);
}

} // namespace dravo::tutorial
