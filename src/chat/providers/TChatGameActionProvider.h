#pragma once

#include "input/gameactions/IGameAction.h"

#include <QString>

#include <memory>

namespace dravo::config {
class TClientOptions;
}

namespace dravo::input {
class TGenericChatGameActionProvider;
}

namespace dravo::chat {

class TChatChannelIdentifierBase;
class TChatChannelStorage;
struct TChatEntry;

// The actions of the two chat menus: of a channel (its tab, or the tab of the
// secondary view) and of a line of a channel. Each list starts with the
// context-menu action; the caller arranges the rest on screen.
class TChatGameActionProvider {
public:
    TChatGameActionProvider(std::shared_ptr<TChatChannelStorage> pChatChannelStorage,
        std::shared_ptr<input::TGenericChatGameActionProvider> pGenericChatGameActionProvider,
        std::shared_ptr<config::TClientOptions> pClientOptions);
    virtual ~TChatGameActionProvider();

    // For a tab; without an identifier, the secondary view's choice among all channels.
    virtual input::TGameActionList getChannelGameActions(
        const std::shared_ptr<TChatChannelIdentifierBase> &pIdentifier) const;
    // For a line: the row as shown (rich text), its entry, the selected text,
    // the player's name and whether the secondary view shows it.
    virtual input::TGameActionList getChatEntryGameActions(const QString &richText, const TChatEntry &entry,
        const QString &selectedText, const QString &playerName, bool secondaryView) const;

private:
    input::TGameActionList getSecondaryChannelChoices() const;

    std::shared_ptr<TChatChannelStorage> m_pChatChannelStorage;
    std::shared_ptr<input::TGenericChatGameActionProvider> m_pGenericChatGameActionProvider;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
};

} // namespace dravo::chat
