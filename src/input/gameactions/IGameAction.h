#pragma once

#include "input/gameactions/GameActionTypeFwd.h"

#include <QMetaType>

#include <memory>
#include <vector>

namespace dravo::input {

// Something the player or the client asks the game to do; handlers pick it up
// by its type from the game-action router.
class IGameAction {
public:
    virtual ~IGameAction() = default;
    virtual EGameActionType getActionType() const = 0;
    // While a dialog holds the keyboard focus, hotkeys publish only the actions
    // that answer true here, so typing into the dialog never also plays the game.
    virtual bool isAllowedWhileDialogHasFocus() const { return false; }
};

// What a provider offers for one thing, in the order of its menu.
using TGameActionList = std::vector<std::shared_ptr<IGameAction>>;

} // namespace dravo::input

// Game actions travel through signals as shared pointers.
Q_DECLARE_METATYPE(std::shared_ptr<dravo::input::IGameAction>)
