#pragma once

#include <QObject>

#include <memory>

namespace dravo::config {
class TClientOptions;
}

namespace dravo::input {
class TGenericChatGameActionProvider;
}

namespace dravo::chat {

class TChatChannelStorage;

// The actions a chat line or channel offers.
class TChatGameActionProvider : public QObject {
    Q_OBJECT

public:
    TChatGameActionProvider(std::shared_ptr<TChatChannelStorage> pChatChannelStorage,
        std::shared_ptr<input::TGenericChatGameActionProvider> pGenericChatGameActionProvider,
        std::shared_ptr<config::TClientOptions> pClientOptions)
        : m_pChatChannelStorage(std::move(pChatChannelStorage))
        , m_pGenericChatGameActionProvider(std::move(pGenericChatGameActionProvider))
        , m_pClientOptions(std::move(pClientOptions))
    {
    }

private:
    std::shared_ptr<TChatChannelStorage> m_pChatChannelStorage;
    std::shared_ptr<input::TGenericChatGameActionProvider> m_pGenericChatGameActionProvider;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
};

} // namespace dravo::chat
