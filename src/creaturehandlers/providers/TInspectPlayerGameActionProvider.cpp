#include "creaturehandlers/providers/TInspectPlayerGameActionProvider.h"

#include "config/clientoptions/TClientOptions.h"
#include "creatures/creature/TCreature.h"
#include "creatures/storage/TCreatureStorage.h"
#include "input/gameactions/CreatureGameActions.h"

namespace dravo::creatures {
namespace {

enum EInspectionActionType : int {
    InviteToInspect = 14,
    AskToInspect = 15,
    AllowToInspect = 16,
    Inspect = 17,
    RevokeInspection = 18,
};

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
    if (!pCreature || !pCreature->isPlayer())
        return;
    const auto add = [&](int type) {
        actions.push_back(
            std::make_shared<input::TGameActionCreatureWithName>(type, creatureID, pCreature->getName()));
    };
    if (pCreature->isPlayerCreature()) {
        add(Inspect);
        return;
    }
    add(pCreature->creatureAllowsInspection() ? Inspect : AskToInspect);
    // Everybody may inspect the character anyway.
    if (m_pClientOptions->getBoolOption(config::EClientOption::inspectPlayerAllowAllEnabled))
        return;
    if (pCreature->creatureAskedToInspect())
        add(AllowToInspect);
    else
        add(pCreature->playerAllowsInspection() ? RevokeInspection : InviteToInspect);
}

} // namespace dravo::creatures
