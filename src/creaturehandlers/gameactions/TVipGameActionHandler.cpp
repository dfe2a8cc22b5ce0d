/*
 * Sorts VIP-list actions by type, hands them to the matching handler and turns them into buddy
 * messages sent out as signals. Adding an entry and all group changes just send a request and
 * leave the storage alone. Removing or editing an entry changes the shared VIP storage first and
 * emits afterwards, so directly connected slots run when the storage call is already done. Names
 * are resolved to ids through the storage where the message needs an id that the action lacks.
 */
#include "creaturehandlers/gameactions/TVipGameActionHandler.h"

#include "creatures/vip/TVipStorage.h"
#include "proto/GameclientMessageExtensions.pb.h"

namespace dravo::creatures {
namespace {

namespace in = dravo::input;
namespace pp = dravo::protobuf::protocol;

// Gives a null pointer when the action is not of the wanted class; otherwise the result shares
// ownership with the original pointer.
template<typename Action>
std::shared_ptr<Action> as(const std::shared_ptr<in::IGameAction> &pGameAction)
{
    return std::dynamic_pointer_cast<Action>(pGameAction);
}

} // namespace

// The storage must not be null, since removing, editing and group removal use it without a check.
TVipGameActionHandler::TVipGameActionHandler(std::shared_ptr<TVipStorage> pVipStorage)
    : m_pVipStorage(std::move(pVipStorage))
{
}

TVipGameActionHandler::~TVipGameActionHandler() = default;

void TVipGameActionHandler::handleGameAction(std::shared_ptr<in::IGameAction> pGameAction)
{
    // Must come before the switch, which already calls a method on the action.
    if (!pGameAction)
        return;
    // The type value picks the case and the cast then confirms the class. An action whose type and
    // class disagree is dropped silently, so a handler called from here does not receive null.
    switch (pGameAction->getActionType()) {
    case in::TGameActionAddNewVip::ActionType:
        if (auto p = as<in::TGameActionAddNewVip>(pGameAction))
            handleAddNewVipGameAction(p);
        break;
    case in::TGameActionRemoveVip::ActionType:
        if (auto p = as<in::TGameActionRemoveVip>(pGameAction))
            handleRemoveVipGameAction(p);
        break;
    case in::TGameActionRequestVipDataUpdate::ActionType:
        if (auto p = as<in::TGameActionRequestVipDataUpdate>(pGameAction))
            handleRequestVipDataUpdateGameAction(p);
        break;
    case in::TGameActionAddNewVipGroup::ActionType:
        if (auto p = as<in::TGameActionAddNewVipGroup>(pGameAction))
            handleAddNewVipGroupGameAction(p);
        break;
    case in::TGameActionRemoveVipGroup::ActionType:
        if (auto p = as<in::TGameActionRemoveVipGroup>(pGameAction))
            handleRemoveVipGroupGameAction(p);
        break;
    case in::TGameActionRequestVipGroupUpdate::ActionType:
        if (auto p = as<in::TGameActionRequestVipGroupUpdate>(pGameAction))
            handleRequestVipGroupUpdateGameAction(p);
        break;
    // Actions of other types are ignored, so the sender may pass on a mixed stream.
    default:
        break;
    }
}

void TVipGameActionHandler::handleAddNewVipGameAction(std::shared_ptr<in::TGameActionAddNewVip> pAction)
{
    // The server's answer adds the entry.
    pp::GameclientMessageAddBuddy message;
    // toStdString converts the name to UTF-8. It goes out as entered, without a check for an empty
    // or already listed name.
    message.set_name(pAction->getPlayerName().toStdString());
    emit sendAddBuddy(message);
}

void TVipGameActionHandler::handleRemoveVipGameAction(std::shared_ptr<in::TGameActionRemoveVip> pAction)
{
    // A copy, so the id is still at hand for the message after the entry has left the storage.
    const TVipData entry = m_pVipStorage->getVipDataByName(pAction->getPlayerName());
    // Id 0 marks a name the storage does not know; then nothing is removed and nothing is sent.
    if (entry.characterID == 0)
        return;
    // Unlike adding, removal does not wait for an answer from the server.
    m_pVipStorage->removeVip(entry.characterID);
    pp::GameclientMessageRemoveBuddy message;
    message.set_buddy_id(entry.characterID);
    emit sendRemoveBuddy(message);
}

void TVipGameActionHandler::handleRequestVipDataUpdateGameAction(
    std::shared_ptr<in::TGameActionRequestVipDataUpdate> pAction)
{
    const in::TVipEntryData &edited = pAction->getValue();
    TVipData entry;
    entry.characterID = edited.characterID;
    entry.name = edited.name;
    entry.description = edited.description;
    entry.iconID = edited.iconID;
    entry.notifyAtLogin = edited.notifyOnLogin;
    entry.state = static_cast<EVipState>(edited.vipState);
    // The storage entry takes signed bytes, so group id 200 becomes -56 here. The message below is
    // filled from the unsigned ids instead.
    for (const std::uint8_t groupID : edited.groupIDs)
        entry.groupIDs.push_back(static_cast<std::int8_t>(groupID));
    // Whether the character is online is the server's to say, not the dialog's.
    const TVipData stored = m_pVipStorage->getVipData(entry.characterID);
    // This lookup has to come before setVipData, which is given the new entry. When no entry is
    // stored, the id is 0 and the state from the action stays.
    if (stored.characterID != 0)
        entry.state = stored.state;
    m_pVipStorage->setVipData(entry);

    pp::GameclientMessageEditBuddy message;
    // The nested object belongs to the message, so this reference is valid just as long as the
    // message is.
    pp::BuddyInfo &buddy = *message.mutable_buddy();
    // The id tells which entry is meant; name and state are put in the storage entry but not in
    // the message.
    buddy.set_buddy_id(entry.characterID);
    buddy.set_description(entry.description.toStdString());
    buddy.set_icon_id(entry.iconID);
    buddy.set_notify(entry.notifyAtLogin);
    // Reads the edited ids rather than entry.groupIDs, so 200 is sent as 200 and not as a negative
    // number.
    for (const std::uint8_t groupID : edited.groupIDs)
        buddy.add_group_ids(groupID);
    emit sendEditBuddy(message);
}

void TVipGameActionHandler::handleAddNewVipGroupGameAction(
    std::shared_ptr<in::TGameActionAddNewVipGroup> pAction)
{
    pp::GameclientMessageBuddyGroup message;
    // Add, remove and edit share one message class; the part that is filled tells them apart, and
    // each group handler here fills just one.
    message.mutable_add()->set_name(pAction->getGroupName().toStdString());
    emit sendBuddyGroup(message);
}

void TVipGameActionHandler::handleRemoveVipGroupGameAction(
    std::shared_ptr<in::TGameActionRemoveVipGroup> pAction)
{
    // A name no group has gives the empty group, whose id 255 the server ignores.
    pp::GameclientMessageBuddyGroup message;
    // The storage is only read here; the group is not taken out of it.
    message.mutable_remove()->set_group_id(m_pVipStorage->getGroupByName(pAction->getGroupName()).groupID);
    emit sendBuddyGroup(message);
}

void TVipGameActionHandler::handleRequestVipGroupUpdateGameAction(
    std::shared_ptr<in::TGameActionRequestVipGroupUpdate> pAction)
{
    pp::GameclientMessageBuddyGroup message;
    pp::BuddyGroupEdit &edit = *message.mutable_edit();
    // The id comes with the action instead of a lookup by name, because the name sent along may be
    // the new one.
    edit.set_group_id(pAction->getValue().groupID);
    edit.set_name(pAction->getValue().groupName.toStdString());
    emit sendBuddyGroup(message);
}

} // namespace dravo::creatures
