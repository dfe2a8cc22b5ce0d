#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <memory>

namespace dravo::input {

class IGameAction;

using THotkeyGameActionTable = std::map<QString, std::shared_ptr<IGameAction>>;

// Fills the process-wide table of game actions that hotkeys and action buttons
// name; later calls leave it as it is.
void initializeHotkeyGameActionTable();

const THotkeyGameActionTable &getHotkeyGameActionTable();

// The prepared action of a name, the same object on every call. Empty for a
// name that is not in the table (names match exactly, letter case counts) and
// for the movement names, whose keys the movement tracking reads instead.
std::shared_ptr<IGameAction> findHotkeyGameAction(const QString &name);

// "TriggerActionButton_<bar>.<button>": the name under which a key triggers an
// action-bar button.
QString actionButtonTriggerName(std::uint8_t actionBar, std::uint32_t button);

} // namespace dravo::input
