/*
 * A recognised action whose object has the matching class ends in one sendUpdateLocateOptions
 * call, carrying all six flags but only the names that change. The current state is read from the
 * storage and never written back here; TLocateOptionsProtocolMessageHandler writes it when the
 * server's update arrives. Each action is therefore worked out from the state last stored, not
 * from a request still under way. Both constructor arguments must be non-null.
 */
#include "locateoptions/handlers/TLocateOptionsGameActionHandler.h"

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/SocialGameActions.h"
#include "input/gameactions/TGameActionSetStatusLine.h"
#include "input/gameactions/VipGameActions.h"
#include "locateoptions/handlers/TLocateOptionsProtocolMessageHandler.h"
#include "locateoptions/storage/TLocateOptionsStorage.h"

#include <algorithm>
#include <iterator>

namespace dravo::locateoptions {

namespace {

// The names of `from` that `without` lacks, in the set's order.
std::vector<QString> difference(const std::set<QString> &from, const std::set<QString> &without)
{
    std::vector<QString> names;
    // set_difference needs both ranges sorted by the same order, which the two sets provide. With
    // {Ann, Bob} as from and {Bob, Cid} as without, the result is Ann alone.
    std::set_difference(from.begin(), from.end(), without.begin(), without.end(), std::back_inserter(names));
    return names;
}

} // namespace

TLocateOptionsGameActionHandler::TLocateOptionsGameActionHandler(
    std::shared_ptr<TLocateOptionsProtocolMessageHandler> pLocateOptionsProtocolMessageHandler,
    std::shared_ptr<TLocateOptionsStorage> pLocateOptionsStorage)
    : m_pLocateOptionsProtocolMessageHandler(std::move(pLocateOptionsProtocolMessageHandler))
    , m_pLocateOptionsStorage(std::move(pLocateOptionsStorage))
{
}

void TLocateOptionsGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getActionType()) {
    case input::EGameActionType::ToggleLocateAllowEveryone:
        toggleAllowEveryone();
        break;
    case input::TGameActionUpdateLocateOptions::ActionType:
        // An object that is not of the class its type announces gives a null cast and is dropped
        // without a message.
        if (const auto *pUpdate =
                dynamic_cast<const input::TGameActionUpdateLocateOptions *>(pGameAction.get()))
            handleUpdateLocateOptionsGameAction(pUpdate->getValue());
        break;
    case input::EGameActionType::AddToLocateWhitelist:
    case input::EGameActionType::RemoveFromLocateWhitelist:
        if (const auto *pVip = dynamic_cast<const input::TGameActionVip *>(pGameAction.get())) {
            // One class serves both actions, so the action type picks the list that receives the
            // name; the other three lists stay empty.
            TLocateWhitelistChanges changes;
            (pVip->getActionType() == input::EGameActionType::AddToLocateWhitelist
                    ? changes.charactersToAdd
                    : changes.charactersToRemove)
                .push_back(pVip->getPlayerName());
            // The message carries all six flags every time, so the stored ones are sent along; the
            // struct's defaults would ask the server for different permissions.
            m_pLocateOptionsProtocolMessageHandler->sendUpdateLocateOptions(
                m_pLocateOptionsStorage->getFlags(), changes);
        }
        break;
    default:
        break;
    }
}

void TLocateOptionsGameActionHandler::toggleAllowEveryone()
{
    // This is a copy: flipping it leaves the storage as it was until the server answers.
    TLocateOptionFlags flags = m_pLocateOptionsStorage->getFlags();
    flags.allowEveryone = !flags.allowEveryone;
    m_pLocateOptionsProtocolMessageHandler->sendUpdateLocateOptions(flags, {});
    // The text follows the value just requested, not a confirmed one.
    emit publishGameAction(std::make_shared<input::TGameActionSetStatusLine>(flags.allowEveryone
            ? qtTrId("locateoptions_toggle_allow_everyone_to_true")
            : qtTrId("locateoptions_toggle_allow_everyone_to_false")));
}

void TLocateOptionsGameActionHandler::handleUpdateLocateOptionsGameAction(
    const input::TLocateOptionsData &wanted)
{
    const std::set<QString> characters = m_pLocateOptionsStorage->getCharacterWhitelist();
    const std::set<QString> guilds = m_pLocateOptionsStorage->getGuildWhitelist();
    const TLocateOptionFlags flags { wanted.allowEveryone, wanted.allowGuild, wanted.allowParty,
        wanted.allowVips, wanted.allowCharacterWhitelist, wanted.allowGuildWhitelist };
    // Comparing in both directions yields additions and removals. With Ann and Bob stored and Bob
    // and Cid wanted, Cid is added, Ann is removed and Bob is not sent. The order of the four
    // lists must match the fields of TLocateWhitelistChanges.
    const TLocateWhitelistChanges changes { difference(wanted.characterWhitelist, characters),
        difference(characters, wanted.characterWhitelist), difference(wanted.guildWhitelist, guilds),
        difference(guilds, wanted.guildWhitelist) };
    m_pLocateOptionsProtocolMessageHandler->sendUpdateLocateOptions(flags, changes);
}

} // namespace dravo::locateoptions
