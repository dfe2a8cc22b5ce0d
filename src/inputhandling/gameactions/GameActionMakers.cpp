/*
 * Builds game actions from hotkey settings and picks, orders or adjusts actions from lists.
 * makeGameActionForHotkey chooses between chat text, named action and object use, and hands the
 * last to the helpers that wrap the object in a fitting context. The list functions share
 * findGameActionOfType, which skips null entries and takes the first match. The functions keep no
 * state, but the returned lists share their actions with the input, and a drop's move action may
 * be changed in place.
 */
#include "inputhandling/gameactions/GameActionMakers.h"

#include "config/hotkeys/THotkeyActionSetting.h"
#include "input/gameactioncontexts/GameActionContextComparison.h"
#include "input/gameactioncontexts/TLiquidObjectApperanceTypeGameActionContext.h"
#include "input/gameactioncontexts/TLocationUnknownContext.h"
#include "input/gameactioncontexts/TUpgradeableObjectApperanceTypeGameActionContext.h"
#include "input/gameactions/ChatGameActions.h"
#include "input/gameactions/ContainerGameActions.h"
#include "input/gameactions/HotkeyGameActionTable.h"
#include "input/gameactions/InterfaceGameActions.h"

namespace dravo::input {
namespace {

using config::EHotkeyUseObjectType;

// The liquid is tested before the tier, so a setting with both flags is treated as a liquid
// container. equipActionOf tests in the same order, and the two should stay alike.
std::shared_ptr<IGameActionContext> objectContextOf(const config::THotkeyActionSetting &setting)
{
    if (setting.hasLiquidType)
        return std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(
            setting.useObject, setting.liquidType);
    if (setting.hasUpgradeTier)
        return std::make_shared<TUpgradeableObjectApperanceTypeGameActionContext>(
            setting.useObject, setting.upgradeTier);
    return std::make_shared<TObjectApperanceTypeGameActionContext>(setting.useObject);
}

std::shared_ptr<IGameAction> equipActionOf(const config::THotkeyActionSetting &setting)
{
    std::int32_t kind = TGameActionTryToEquip::PlainObject;
    if (setting.hasLiquidType)
        kind = TGameActionTryToEquip::LiquidContainer;
    else if (setting.hasUpgradeTier)
        kind = TGameActionTryToEquip::UpgradeableObject;
    // The value that does not belong to the chosen kind is sent as 0, so a leftover liquid or tier
    // in the setting has no effect.
    return std::make_shared<TGameActionTryToEquip>(setting.useObject, kind,
        kind == TGameActionTryToEquip::LiquidContainer ? setting.liquidType : 0,
        kind == TGameActionTryToEquip::UpgradeableObject ? setting.upgradeTier : 0, setting.equipSmartMode);
}

// The use of the bound object, which the server finds on the character.
std::shared_ptr<IGameAction> objectActionOf(const config::THotkeyActionSetting &setting)
{
    // Equipping branches off first because its action takes the object's number directly and needs
    // neither a location nor an object context.
    if (setting.useType == EHotkeyUseObjectType::Equip)
        return equipActionOf(setting);
    auto pLocation = std::make_shared<TLocationUnknownContext>();
    auto pObject = objectContextOf(setting);
    switch (setting.useType) {
    case EHotkeyUseObjectType::Use:
        return std::make_shared<TGameActionUse>(pLocation, pObject);
    case EHotkeyUseObjectType::UseOnYourself:
        return std::make_shared<TGameActionUseOnYourself>(pLocation, pObject);
    case EHotkeyUseObjectType::UseOnTarget:
        return std::make_shared<TGameActionUseOnTarget>(pLocation, pObject);
    case EHotkeyUseObjectType::SelectUseTarget:
        return std::make_shared<TGameActionUseWith>(pLocation, pObject);
    default:
        // Hand-edited option files can hold any number here.
        return nullptr;
    }
}

constexpr EGameActionType SeparatorType = TGameActionContextMenuSeparator::ActionType;

} // namespace

std::shared_ptr<IGameAction> makeGameActionForHotkey(
    const TSpellIDFromText &spellIDFromText, const config::THotkeyActionSetting &setting)
{
    // The order of the tests is the precedence: a setting with text and an object gives the chat
    // action, and the object is ignored.
    if (!setting.chatText.isEmpty()) {
        auto pAction = std::make_shared<TGameActionSetCurrentChatChannelInputText>(
            setting.chatText, setting.sendAutomatically);
        // The look-up itself is tested first, because calling an empty std::function throws.
        if (spellIDFromText && spellIDFromText(setting.chatText) != 0)
            pAction->setSpell(true);
        return pAction;
    }
    if (!setting.action.isEmpty())
        return findHotkeyGameAction(setting.action);
    // Object 0 stands for no object, so a setting without text, action and object ends here with
    // null.
    if (setting.useObject == 0)
        return nullptr;
    return objectActionOf(setting);
}

TGameActionList arrangeContextMenuGameActions(
    const TGameActionList &available, const TGameActionTypes &layout)
{
    TGameActionList entries;
    bool lastIsSeparator = false;
    // With the layout Use, separator, Look, separator, Rotate and only Use and Rotate on offer,
    // the first separator is added, Look is skipped, the second separator is dropped as a repeat,
    // and Rotate follows: three entries.
    for (const EGameActionType type : layout) {
        if (type == SeparatorType && !entries.empty() && !lastIsSeparator) {
            entries.push_back(std::make_shared<TGameActionContextMenuSeparator>());
            lastIsSeparator = true;
        } else if (auto pAction = findGameActionOfType(available, type)) {
            entries.push_back(std::move(pAction));
            lastIsSeparator = false;
        }
    }
    // A separator is added before it is known whether anything follows it. If only Use is on offer
    // in the layout above, the list is Use and separator here, and the separator is removed.
    while (!entries.empty() && entries.back()->getActionType() == SeparatorType)
        entries.pop_back();
    return entries;
}

std::shared_ptr<IGameAction> findGameActionOfType(const TGameActionList &actions, EGameActionType actionType)
{
    for (const auto &pAction : actions) {
        if (pAction && pAction->getActionType() == actionType)
            return pAction;
    }
    return nullptr;
}

TGameActionList orderGameActionsByTypes(const TGameActionList &actions, const TGameActionTypes &types)
{
    TGameActionList ordered;
    // The result follows the types, not the input list: a type named twice gives the same action
    // twice, and actions of types not named are left out.
    for (const EGameActionType type : types) {
        if (auto pAction = findGameActionOfType(actions, type))
            ordered.push_back(std::move(pAction));
    }
    return ordered;
}

std::shared_ptr<TGameActionTargetSelected> findGameActionTargetSelected(const TGameActionList &actions)
{
    for (const auto &pAction : actions) {
        if (pAction && pAction->getActionType() == TGameActionTargetSelected::ActionType) {
            // A matching type number with another class behind it does not end the search; a later
            // entry can still be returned.
            if (auto pTarget = std::dynamic_pointer_cast<TGameActionTargetSelected>(pAction))
                return pTarget;
        }
    }
    return nullptr;
}

std::shared_ptr<TGameActionMoveObject> findGameActionMoveObject(const TGameActionList &actions)
{
    for (const auto &pAction : actions) {
        if (pAction && pAction->getActionType() == TGameActionMoveObject::ActionType) {
            if (auto pMove = std::dynamic_pointer_cast<TGameActionMoveObject>(pAction))
                return pMove;
        }
    }
    return nullptr;
}

std::shared_ptr<IGameAction> adjustMoveObjectActionForModifiers(
    const std::shared_ptr<TGameActionMoveObject> &pMove, Qt::KeyboardModifiers modifiers,
    bool moveAllByDefault)
{
    // A single piece cannot be split, so neither Shift nor Ctrl matters and no dialog is opened
    // for it.
    if (pMove->getAmount() == 1)
        return pMove;
    const auto &pSource = pMove->getLocation();
    const auto &pDestination = pMove->getDestination();
    // This comes before the modifiers are looked at, so a drop back on the source neither changes
    // the amount nor asks for one.
    if (pSource && pDestination && isEquivalentGameActionContext(*pSource, *pDestination))
        return pMove;
    // Shift is tested before Ctrl and wins when both are held. The amount is changed in the
    // caller's own action, not in a copy.
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        pMove->setAmount(1);
        return pMove;
    }
    // Equal values mean asking: Ctrl with moving all as the default, or no Ctrl with asking as the
    // default. With moving all as the default and no Ctrl, true differs from false and the move
    // goes out as it is. The dialog action holds the move, so its details are not lost.
    if (modifiers.testFlag(Qt::ControlModifier) == moveAllByDefault)
        return std::make_shared<TGameActionShowSplitStackDialog>(pMove);
    return pMove;
}

} // namespace dravo::input
