#pragma once

#include <QObject>

#include <cstdint>
#include <memory>

namespace dravo::creatures {
class TCreature;
}

namespace dravo::chat {

class TClientChatEntryFactory;

// The chat channels of the session and their backlogs of entries.
class TChatChannelStorage : public QObject {
    Q_OBJECT

public:
    TChatChannelStorage(
        std::uint64_t maxChatBacklogLength, std::shared_ptr<TClientChatEntryFactory> pClientChatEntryFactory)
        : m_MaxChatBacklogLength(maxChatBacklogLength)
        , m_pClientChatEntryFactory(std::move(pClientChatEntryFactory))
    {
    }

    std::uint64_t getMaxChatBacklogLength() const { return m_MaxChatBacklogLength; }
    std::weak_ptr<creatures::TCreature> getPlayerCreature() const { return m_pPlayerCreature; }

public slots:
    void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<dravo::creatures::TCreature> pPlayer)
    {
        m_pPlayerCreature = std::move(pPlayer);
    }

private:
    std::uint64_t m_MaxChatBacklogLength;
    std::shared_ptr<TClientChatEntryFactory> m_pClientChatEntryFactory;
    std::weak_ptr<creatures::TCreature> m_pPlayerCreature;
};

} // namespace dravo::chat
