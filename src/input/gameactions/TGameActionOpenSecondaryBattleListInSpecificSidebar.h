#pragma once

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/IGameAction.h"

#include <cstdint>

namespace dravo::input {

// Opens another battle list; 255 for either value leaves the choice to the
// battle-list storage (any sidebar, the lowest free list id).
class TGameActionOpenSecondaryBattleListInSpecificSidebar : public IGameAction {
public:
    static constexpr EGameActionType ActionType = EGameActionType::OpenSecondaryBattleListInSpecificSidebar;

    TGameActionOpenSecondaryBattleListInSpecificSidebar(std::uint8_t sidebar, std::uint8_t battleListId);

    EGameActionType getActionType() const override { return ActionType; }
    std::uint8_t getSidebar() const { return m_sidebar; }
    std::uint8_t getBattleListId() const { return m_battleListId; }

private:
    std::uint8_t m_sidebar;
    std::uint8_t m_battleListId;
};

} // namespace dravo::input
