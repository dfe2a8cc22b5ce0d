#pragma once

#include <QMetaType>
#include <QString>

#include <memory>
#include <vector>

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
// actions that carry it, below the chat itself. Identifiers have no order and
// no hash: channels are found by comparing kinds, then isEqual.
class TChatChannelIdentifierBase {
public:
    virtual ~TChatChannelIdentifierBase() = default;

    // The caption of the channel's tab.
    virtual QString getDisplayText() const;
    virtual int getKind() const = 0;

    // Whether both name the same channel; the caller has compared the kinds
    // first. Names are compared exactly, letter case included; there is one
    // channel of each kind without a name.
    bool isEqual(const TChatChannelIdentifierBase &other) const;
    // The local chat and the server log stay open for the whole session.
    bool isClosable() const;

protected:
    explicit TChatChannelIdentifierBase(const QString &name = {});

private:
    QString m_name;
};

// Whether the identifier is of the kind.
inline bool isOfKind(const TChatChannelIdentifierBase &identifier, EChatChannelIdentifierKind kind)
{
    return identifier.getKind() == static_cast<int>(kind);
}

// Channels as a list, in the order of their source: the server's channel
// list, the storage's channels.
using TChatChannelIdentifierList = std::vector<std::shared_ptr<TChatChannelIdentifierBase>>;

} // namespace dravo::chat

// Identifiers travel through signals as shared pointers.
Q_DECLARE_METATYPE(std::shared_ptr<dravo::chat::TChatChannelIdentifierBase>)
Q_DECLARE_METATYPE(dravo::chat::TChatChannelIdentifierList)
