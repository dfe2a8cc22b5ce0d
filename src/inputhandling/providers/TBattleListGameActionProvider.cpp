/*
 * Builds the action list of a battle-list entry: the object provider appends the creature's
 * actions first, and the context menu always comes last.
 */
#include "inputhandling/providers/TBattleListGameActionProvider.h"

#include "input/gameactions/InterfaceGameActions.h"
#include "inputhandling/providers/TGenericObjectGameActionProvider.h"

namespace dravo::creatures {

TBattleListGameActionProvider::TBattleListGameActionProvider(
    std::shared_ptr<input::TGenericObjectGameActionProvider> pObjectProvider)
    : m_pObjectProvider(std::move(pObjectProvider))
{
}

TBattleListGameActionProvider::~TBattleListGameActionProvider() = default;

input::TGameActionList TBattleListGameActionProvider::getGameActions(std::uint32_t creatureID) const
{
    input::TGameActionList actions;
    m_pObjectProvider->addCreatureGameActions(actions, creatureID);
    // Added without looking at the creature, so an ID that is no longer in storage still gets the
    // menu.
    actions.push_back(std::make_shared<input::TGameActionContextMenu>());
    return actions;
}

} // namespace dravo::creatures
