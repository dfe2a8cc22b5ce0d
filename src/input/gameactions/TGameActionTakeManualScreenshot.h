#pragma once

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/IGameAction.h"

namespace dravo::input {

// The player's own screenshot; the one hotkey that still works while a dialog
// has the focus, so a dialog can be captured too.
class TGameActionTakeManualScreenshot : public IGameAction {
public:
    static constexpr EGameActionType ActionType = EGameActionType::TakeManualScreenshot;

    EGameActionType getActionType() const override { return ActionType; }
    bool isAllowedWhileDialogHasFocus() const override { return true; }
};

} // namespace dravo::input
