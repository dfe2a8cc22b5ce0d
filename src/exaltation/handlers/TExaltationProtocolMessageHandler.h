#pragma once

#include "exaltation/storage/TExaltationStorage.h"
#include "input/gameactions/IGameAction.h"
#include "proto/PlayerMessages.pb.h"

#include <QObject>

#include <memory>

namespace dravo::exaltation {

// Turns the server's exaltation forge messages into the storage.
class TExaltationProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit TExaltationProtocolMessageHandler(std::shared_ptr<TExaltationStorage> pExaltationStorage)
        : m_pExaltationStorage(std::move(pExaltationStorage))
    {
    }

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    // The forge's currencies are 16-bit amounts; other handlers take the
    // other kinds of the same message.
    void handleResourceBalanceMessage(
        const dravo::protobuf::protocol::GameserverMessageResourceBalance &message)
    {
        const auto amount = static_cast<std::uint16_t>(message.balance());
        switch (message.resource_type()) {
        case DustResource:
            m_pExaltationStorage->setDustBalance(amount);
            break;
        case SliversResource:
            m_pExaltationStorage->setSliverBalance(amount);
            break;
        case ExaltedCoresResource:
            m_pExaltationStorage->setExaltedCoreBalance(amount);
            break;
        default:
            break;
        }
    }

private:
    static constexpr int DustResource = 70;
    static constexpr int SliversResource = 71;
    static constexpr int ExaltedCoresResource = 72;

    std::shared_ptr<TExaltationStorage> m_pExaltationStorage;
};

} // namespace dravo::exaltation
