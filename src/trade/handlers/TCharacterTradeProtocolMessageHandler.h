#pragma once

#include <QObject>

#include <memory>

namespace dravo::protobuf::protocol {
class GameclientMessageCharacterTradeConfigurationAction;
class GameserverMessageCharacterTradeConfiguration;
} // namespace dravo::protobuf::protocol

namespace dravo::trade {

class TCharacterTradeStorage;

// Turns the server's data for the auction of the own character into the
// storage. The dialog sends its requests through this handler's signal.
class TCharacterTradeProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit TCharacterTradeProtocolMessageHandler(
        std::shared_ptr<TCharacterTradeStorage> pCharacterTradeStorage);

signals:
    void sendCharacterTradeConfigurationAction(
        const dravo::protobuf::protocol::GameclientMessageCharacterTradeConfigurationAction
            &ConfigurationMessage);

public slots:
    // A data kind, vocation, world type or category out of range throws
    // std::runtime_error before the storage changes.
    void handleCharacterTradeConfigurationMessage(
        const dravo::protobuf::protocol::GameserverMessageCharacterTradeConfiguration
            &CharacterTradeConfigurationMessage);

private:
    std::shared_ptr<TCharacterTradeStorage> m_pCharacterTradeStorage;
};

} // namespace dravo::trade
