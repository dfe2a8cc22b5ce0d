/*
 * Answers a player's change of tracked quest flags with a message that holds the whole resulting
 * selection. The current selection is read from the storage, the change is applied to a local
 * copy, and the result leaves through a signal while the storage stays untouched.
 */
#include "questlog/handlers/TQuestLogGameActionHandler.h"

#include "proto/ClientFeatureMessages.pb.h"
#include "questlog/questtracking/TQuestLogStorage.h"

#include <set>

namespace dravo::questlog {

TQuestLogGameActionHandler::TQuestLogGameActionHandler(std::shared_ptr<TQuestLogStorage> pQuestLogStorage)
    : m_pQuestLogStorage(std::move(pQuestLogStorage))
{
}

void TQuestLogGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // This type check is what makes the unchecked static cast below valid.
    if (!pGameAction || pGameAction->getActionType() != input::TGameActionChangeTrackedQuestflags::ActionType)
        return;
    handleChangeTrackedQuestflagsGameAction(
        std::static_pointer_cast<const input::TGameActionChangeTrackedQuestflags>(pGameAction));
}

void TQuestLogGameActionHandler::handleChangeTrackedQuestflagsGameAction(
    const std::shared_ptr<const input::TGameActionChangeTrackedQuestflags> &pGameAction)
{
    // A set drops duplicates: with 3 and 7 tracked, starting 5 and 7 sends 3, 5, 7. Stopping a
    // flag that is not tracked changes nothing.
    std::set<TQuestflagID> tracked;
    for (const TTrackedQuestFlag &flag : m_pQuestLogStorage->trackedQuestFlags())
        tracked.insert(flag.questflagID);
    const input::TTrackedQuestflagsChange &change = pGameAction->getValue();
    for (const TQuestflagID questflagID : change.questflagIDs) {
        if (change.changeMode == input::TTrackedQuestflagsChange::StartTracking)
            tracked.insert(questflagID);
        else if (change.changeMode == input::TTrackedQuestflagsChange::StopTracking)
            tracked.erase(questflagID);
    }
    protobuf::protocol::GameclientMessageTrackQuestflags message;
    for (const TQuestflagID questflagID : tracked)
        message.add_quest_ids(questflagID);
    // Emitted even if the selection is empty or unchanged.
    emit sendTrackQuestflags(message);
}

} // namespace dravo::questlog
