#pragma once

#include "input/gameactions/ObjectGameActions.h"

#include <QString>
#include <Qt>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace dravo::config {
class THotkeyActionSetting;
}

namespace dravo::input {

// The spell whose words a text begins with, 0 when the text is no spell's.
using TSpellIDFromText = std::function<std::uint16_t(const QString &text)>;

// The action of one hotkey or action-button assignment: its chat text, else
// its named action from the hotkey table, else the use of its object. Empty
// when the setting gives no action; callers publish nothing then. Without a
// spell look-up no chat text counts as a spell.
std::shared_ptr<IGameAction> makeGameActionForHotkey(
    const TSpellIDFromText &spellIDFromText, const config::THotkeyActionSetting &setting);

// The entries of a context menu: the offered actions in the order of the
// layout's types, the first action of a type counting; a separator in the
// layout (EGameActionType::ContextMenuSeparator) never starts or ends the menu or
// follows another.
TGameActionList arrangeContextMenuGameActions(
    const TGameActionList &available, const TGameActionTypes &layout);

std::shared_ptr<IGameAction> findGameActionOfType(const TGameActionList &actions, EGameActionType actionType);
// For each type in turn, the first action of that type; absent types are skipped.
TGameActionList orderGameActionsByTypes(const TGameActionList &actions, const TGameActionTypes &types);
std::shared_ptr<TGameActionTargetSelected> findGameActionTargetSelected(const TGameActionList &actions);
std::shared_ptr<TGameActionMoveObject> findGameActionMoveObject(const TGameActionList &actions);

// The action a drop publishes for the held keys. Shift moves one piece; Ctrl
// turns the default (the whole stack, or asking for the amount) the other way.
// A drop onto the place the object came from moves it as it is.
std::shared_ptr<IGameAction> adjustMoveObjectActionForModifiers(
    const std::shared_ptr<TGameActionMoveObject> &pMove, Qt::KeyboardModifiers modifiers,
    bool moveAllByDefault);

} // namespace dravo::input
