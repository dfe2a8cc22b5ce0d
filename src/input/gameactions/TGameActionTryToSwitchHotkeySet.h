#pragma once

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/IGameAction.h"

#include <QString>

namespace dravo::input {

// Asks the keyboard shortcut handler to make the named hotkey set current;
// with the announce flag set, the switch is also shown to the player. With a
// starting set named, a set of that name that does not exist yet is made as
// a copy of the starting set: a character entering for the first time gets
// bars of its own, filled as its vocation's.
class TGameActionTryToSwitchHotkeySet : public IGameAction {
public:
    static constexpr EGameActionType ActionType = EGameActionType::TryToSwitchHotkeySet;

    TGameActionTryToSwitchHotkeySet(
        const QString &hotkeySetName, bool announce, const QString &startingSetName = QString());

    EGameActionType getActionType() const override { return ActionType; }
    QString getHotkeySetName() const { return m_hotkeySetName; }
    bool getAnnounce() const { return m_announce; }
    QString getStartingSetName() const { return m_startingSetName; }

private:
    QString m_hotkeySetName;
    bool m_announce;
    QString m_startingSetName;
};

} // namespace dravo::input
