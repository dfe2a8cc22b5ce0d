#pragma once

#include "proto/ClientContainerMessages.pb.h"

#include <QObject>

#include <cstdint>
#include <memory>

namespace dravo::appearances {
class TAppearanceInstanceFactory;
}

namespace shared {
class IClockService;
}

namespace dravo::trade {

class TPlayerTradeStorage;

// Turns the server's trade offers between players into the storage.
class TPlayerTradeProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TPlayerTradeProtocolMessageHandler(std::shared_ptr<TPlayerTradeStorage> pPlayerTradeStorage,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> pClockService)
        : m_pPlayerTradeStorage(std::move(pPlayerTradeStorage))
        , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
        , m_pClockService(std::move(pClockService))
    {
    }

    // Asks the server to describe one item of the trade: side 0 is the
    // player's own offer, 1 the partner's. Any other side throws
    // std::runtime_error and sends nothing.
    void lookTrade(std::uint32_t slotIndex, int side);

signals:
    void sendLookTrade(const dravo::protobuf::protocol::GameclientMessageLookTrade &LookTradeMessage);

private:
    std::shared_ptr<TPlayerTradeStorage> m_pPlayerTradeStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

} // namespace dravo::trade
