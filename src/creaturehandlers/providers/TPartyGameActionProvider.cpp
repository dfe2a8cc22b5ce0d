/*
 * Appends party entries to a creature's menu. The player's own creature gets the
 * experience-sharing switch and leaving, while another creature gets at most one command chosen
 * from the two party flags, plus joining its aggression if it is a party member. Both creatures
 * are read afresh from the storage on each call.
 */
#include "creaturehandlers/providers/TPartyGameActionProvider.h"

#include "creatures/creature/TCreature.h"
#include "creatures/storage/TCreatureStorage.h"
#include "game/player/TPlayerData.h"
#include "input/gameactions/CreatureGameActions.h"
#include "input/gameactions/GameActionType.h"

#include <optional>

namespace dravo::creatures {
namespace {

// Party flags of a creature as the server sends them.
enum EPartyFlag : std::uint8_t {
    NoParty = 0,
    InvitesYou = 1,
    Invited = 2,
    Excluded = 11,
};

// Leaders have the even flags from 4 to 10, plain members the odd ones from 3 to 9, so the two
// tests never both hold.
bool isLeaderFlag(std::uint8_t flag)
{
    return flag == 4 || flag == 6 || flag == 8 || flag == 10;
}

bool isPlainMemberFlag(std::uint8_t flag)
{
    return flag == 3 || flag == 5 || flag == 7 || flag == 9;
}

// The one party command for the creature, by the player's flag and its own,
// if there is one.
std::optional<input::EGameActionType> partyCommand(std::uint8_t playerFlag, std::uint8_t creatureFlag)
{
    // With player flag 4, creature flag 5 gives PassPartyLeadership, 2 gives
    // RevokePartyInvitation, 11 gives nothing and 0 gives InviteToParty.
    if (isLeaderFlag(playerFlag)) {
        if (isPlainMemberFlag(creatureFlag))
            return input::EGameActionType::PassPartyLeadership;
        if (creatureFlag == Invited)
            return input::EGameActionType::RevokePartyInvitation;
        if (creatureFlag == Excluded)
            return std::nullopt;
        return input::EGameActionType::InviteToParty;
    }
    // A player who merely has an open invitation out, flag 2, is treated like one without a party.
    if (playerFlag == NoParty || playerFlag == Invited) {
        if (creatureFlag == InvitesYou)
            return input::EGameActionType::JoinParty;
        if (creatureFlag == Excluded)
            return std::nullopt;
        return input::EGameActionType::InviteToParty;
    }
    if (playerFlag == InvitesYou && creatureFlag == Invited)
        return input::EGameActionType::RevokePartyInvitation;
    // Plain members end here: with player flag 3 there is no command, whatever the creature's
    // flag.
    return std::nullopt;
}

} // namespace

TPartyGameActionProvider::TPartyGameActionProvider(
    std::shared_ptr<TCreatureStorage> pCreatureStorage, std::shared_ptr<game::TPlayerData> pPlayerData)
    : m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pPlayerData(std::move(pPlayerData))
{
}

TPartyGameActionProvider::~TPartyGameActionProvider() = default;

void TPartyGameActionProvider::addGameActions(input::TGameActionList &actions, std::uint32_t creatureID) const
{
    const auto pPlayer = m_pCreatureStorage->getPlayerCreature();
    const auto pCreature = m_pCreatureStorage->getCreature(creatureID);
    // Both are needed, as the flags are compared in pairs; if either is missing, the list stays
    // unchanged.
    if (!pPlayer || !pCreature)
        return;
    if (pCreature->isPlayerCreature()) {
        // Without player data the player counts as not fighting. While fighting, neither sharing
        // nor leaving is offered.
        const bool fighting = m_pPlayerData && m_pPlayerData->isFighting();
        if (!pPlayer->isPartyMemberOrInviter() || fighting)
            return;
        if (pPlayer->hasLeaderPartyFlag()) {
            // The action carries the state to switch to, so an active sharing flag gives false.
            actions.push_back(std::make_shared<input::TGameActionSetSharedExperience>(
                !pPlayer->hasSharedExperiencePartyFlag()));
        }
        actions.push_back(
            std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::LeaveParty));
        return;
    }
    const auto add = [&](input::EGameActionType type) {
        actions.push_back(
            std::make_shared<input::TGameActionCreatureWithName>(type, creatureID, pCreature->getName()));
    };
    if (const auto command = partyCommand(pPlayer->getPartyFlag(), pCreature->getPartyFlag()))
        add(*command);
    // Independent of the command above, so a creature can get both entries, or this one alone.
    if (pCreature->isPartyMember())
        add(input::EGameActionType::JoinAggression);
}

} // namespace dravo::creatures
