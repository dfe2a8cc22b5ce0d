/*
 * Appends the inspection entries for one creature to a menu list, reading the creature from the
 * storage and one setting from the client options. Other players get up to two entries: one for
 * inspecting them, and one for letting them inspect the player's character.
 */
#include "creaturehandlers/providers/TInspectPlayerGameActionProvider.h"

#include "config/clientoptions/TClientOptions.h"
#include "creatures/creature/TCreature.h"
#include "creatures/storage/TCreatureStorage.h"
#include "input/gameactions/CreatureGameActions.h"
#include "input/gameactions/GameActionType.h"

namespace dravo::creatures {
namespace {

} // namespace

TInspectPlayerGameActionProvider::TInspectPlayerGameActionProvider(
    std::shared_ptr<TCreatureStorage> pCreatureStorage,
    std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TInspectPlayerGameActionProvider::~TInspectPlayerGameActionProvider() = default;

void TInspectPlayerGameActionProvider::addGameActions(
    input::TGameActionList &actions, std::uint32_t creatureID) const
{
    const auto pCreature = m_pCreatureStorage->getCreature(creatureID);
    // An unknown id or a creature that is not a player leaves the list as it was.
    if (!pCreature || !pCreature->isPlayer())
        return;
    const auto add = [&](input::EGameActionType type) {
        actions.push_back(
            std::make_shared<input::TGameActionCreatureWithName>(type, creatureID, pCreature->getName()));
    };
    // Permissions play no part for the player's own character, so the plain entry is enough.
    if (pCreature->isPlayerCreature()) {
        add(input::EGameActionType::InspectPlayer);
        return;
    }
    add(pCreature->creatureAllowsInspection() ? input::EGameActionType::InspectPlayer
                                              : input::EGameActionType::AskToInspectPlayer);
    // Everybody may inspect the character anyway.
    if (m_pClientOptions->getBoolOption(config::EClientOption::inspectPlayerAllowAllEnabled))
        return;
    // An open request goes before the standing permission. For a creature that forbids inspection,
    // has not asked and is already allowed, the list gains AskToInspectPlayer and then
    // RevokeInspectPlayer.
    if (pCreature->creatureAskedToInspect())
        add(input::EGameActionType::AllowToInspectPlayer);
    else
        add(pCreature->playerAllowsInspection() ? input::EGameActionType::RevokeInspectPlayer
                                                : input::EGameActionType::InviteToInspectPlayer);
}

} // namespace dravo::creatures
