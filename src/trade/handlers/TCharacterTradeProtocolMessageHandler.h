#pragma once

#include <QObject>

#include <memory>

namespace dravo::trade {

class TCharacterTradeStorage;

// Turns the server's character trade configuration into the storage.
class TCharacterTradeProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit TCharacterTradeProtocolMessageHandler(
        std::shared_ptr<TCharacterTradeStorage> pCharacterTradeStorage)
        : m_pCharacterTradeStorage(std::move(pCharacterTradeStorage))
    {
    }

private:
    std::shared_ptr<TCharacterTradeStorage> m_pCharacterTradeStorage;
};

} // namespace dravo::trade
