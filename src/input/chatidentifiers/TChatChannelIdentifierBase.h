#pragma once

#include <QString>

namespace dravo::chat {

enum class EChatChannelIdentifierKind {
    LOCAL_CHAT = 0,
    SERVER_LOG = 1,
    NPC_CHAT = 2,
    CHANNEL_ID = 3,
    MESSAGE_TO = 4,
    OWN_PRIVATE_CHANNEL_TO_OPEN = 5,
    LOOT = 6,
};

// The immutable key of a chat channel; shared by the channel, the actions on it
// and the views that show it. It is a plain value, so it stands with the game
// actions that carry it, below the chat itself.
class TChatChannelIdentifierBase {
public:
    virtual ~TChatChannelIdentifierBase() = default;

    // The caption of the channel's tab.
    virtual QString getDisplayText() const;
    virtual int getKind() const = 0;

protected:
    explicit TChatChannelIdentifierBase(const QString &name = {});

private:
    QString m_name;
};

} // namespace dravo::chat
