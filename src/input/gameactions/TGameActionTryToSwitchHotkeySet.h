#pragma once

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/IGameAction.h"

#include <QString>

namespace dravo::input {

// Asks the keyboard shortcut handler to make the named hotkey set current;
// with the announce flag set, the switch is also shown to the player.
class TGameActionTryToSwitchHotkeySet : public IGameAction {
public:
    static constexpr EGameActionType ActionType = EGameActionType::TryToSwitchHotkeySet;

    TGameActionTryToSwitchHotkeySet(const QString &hotkeySetName, bool announce);

    EGameActionType getActionType() const override { return ActionType; }
    QString getHotkeySetName() const { return m_hotkeySetName; }
    bool getAnnounce() const { return m_announce; }

private:
    QString m_hotkeySetName;
    bool m_announce;
};

} // namespace dravo::input
