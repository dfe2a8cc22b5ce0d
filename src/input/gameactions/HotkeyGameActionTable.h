#pragma once

#include <QString>

#include <map>
#include <memory>

namespace dravo::input {

class IGameAction;

using THotkeyGameActionTable = std::map<QString, std::shared_ptr<IGameAction>>;

// Fills the process-wide table of game actions that hotkeys and action buttons
// name; later calls leave it as it is.
void initializeHotkeyGameActionTable();

// The prepared game action of a name, empty for the movement names; throws
// std::out_of_range for a name that is not in the table.
const std::shared_ptr<IGameAction> &getHotkeyGameAction(const QString &name);

const THotkeyGameActionTable &getHotkeyGameActionTable();

} // namespace dravo::input
