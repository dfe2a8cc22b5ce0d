#pragma once

#include "input/gameactions/IGameAction.h"

#include <QString>

#include <memory>

namespace dravo::creatures {
class TVipStorage;
}

namespace dravo::input {

class IOwnPrivateChatChannel;
class IPlayerNameBlacklist;

// The entries for a player given by name: message, invite into the own
// channel, report, ignore or unignore, add to the VIP list.
class TGenericChatGameActionProvider {
public:
    TGenericChatGameActionProvider(std::shared_ptr<IOwnPrivateChatChannel> pChatChannelStorage,
        std::shared_ptr<creatures::TVipStorage> pVipStorage);
    virtual ~TGenericChatGameActionProvider();

    // Until the session sets the list, nobody can be ignored from the menu.
    virtual void setWhiteBlacklist(std::shared_ptr<IPlayerNameBlacklist> pWhiteBlacklist);
    virtual void addPlayerNameGameActions(TGameActionList &actions, const QString &playerName) const;

private:
    std::shared_ptr<IOwnPrivateChatChannel> m_pChatChannelStorage;
    std::shared_ptr<creatures::TVipStorage> m_pVipStorage;
    std::shared_ptr<IPlayerNameBlacklist> m_pWhiteBlacklist;
};

} // namespace dravo::input
