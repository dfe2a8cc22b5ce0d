/*
 * Appends the actions that need no more than a player's name to a list owned by the caller.
 * Channel storage, name list and VIP storage are asked anew on each call, so the entries follow
 * the state at that moment. The first two may be null and then drop their entries; the VIP storage
 * is required.
 */
#include "inputhandling/providers/TGenericChatGameActionProvider.h"

#include "creatures/vip/TVipStorage.h"
#include "input/chatidentifiers/TChannelIDChatChannelIdentifier.h"
#include "input/chatidentifiers/TMessageToChatChannelIdentifier.h"
#include "input/gameactions/ChatGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/ReportGameActions.h"
#include "input/gameactions/VipGameActions.h"
#include "inputhandling/providers/IOwnPrivateChatChannel.h"
#include "inputhandling/providers/IPlayerNameBlacklist.h"

namespace dravo::input {
namespace {

// The storage answers a name it does not hold with its default entry.
bool isDefaultEntry(const creatures::TVipData &entry)
{
    // One differing field is enough to make an entry a real one. A field added to TVipData takes
    // part only once it is compared here as well.
    const creatures::TVipData none;
    return entry.characterID == none.characterID && entry.name == none.name &&
        entry.description == none.description && entry.iconID == none.iconID &&
        entry.notifyAtLogin == none.notifyAtLogin && entry.state == none.state &&
        entry.groupIDs == none.groupIDs;
}

} // namespace

TGenericChatGameActionProvider::TGenericChatGameActionProvider(
    std::shared_ptr<IOwnPrivateChatChannel> pChatChannelStorage,
    std::shared_ptr<creatures::TVipStorage> pVipStorage)
    : m_pChatChannelStorage(std::move(pChatChannelStorage))
    , m_pVipStorage(std::move(pVipStorage))
{
}

TGenericChatGameActionProvider::~TGenericChatGameActionProvider() = default;

void TGenericChatGameActionProvider::setWhiteBlacklist(std::shared_ptr<IPlayerNameBlacklist> pWhiteBlacklist)
{
    // Passing null takes the ignore and unignore entries away again, since the pointer is tested
    // on each call.
    m_pWhiteBlacklist = std::move(pWhiteBlacklist);
}

void TGenericChatGameActionProvider::addPlayerNameGameActions(
    TGameActionList &actions, const QString &playerName) const
{
    actions.push_back(std::make_shared<TGameActionOpenMessageToChatChannel>(
        std::make_shared<chat::TMessageToChatChannelIdentifier>(playerName)));
    if (m_pChatChannelStorage) {
        // The cast gives null both when no own channel is open and when its identifier carries no
        // channel ID; the invitation needs that ID, so it is left out either way.
        if (const auto pOwnChannel = std::dynamic_pointer_cast<chat::TChannelIDChatChannelIdentifier>(
                m_pChatChannelStorage->getOwnPrivateChannel())) {
            actions.push_back(std::make_shared<TGameActionInvitePlayerToPrivateChatChannel>(
                pOwnChannel->getChannelId(), playerName));
        }
    }
    actions.push_back(std::make_shared<TGameActionReportCharacter>(EGameActionType::ReportName, playerName));
    if (m_pWhiteBlacklist) {
        if (m_pWhiteBlacklist->isBlacklisted(playerName))
            actions.push_back(std::make_shared<TGameActionUnignoreName>(playerName));
        else
            actions.push_back(std::make_shared<TGameActionIgnoreName>(playerName));
    }
    // A player already on the VIP list gets no second offer to be added.
    if (isDefaultEntry(m_pVipStorage->getVipDataByName(playerName)))
        actions.push_back(std::make_shared<TGameActionAddNewVip>(playerName));
}

} // namespace dravo::input
