#pragma once

#include <QObject>

#include <memory>

namespace dravo::market {

class TMarketStorage;

// Turns the server's market messages into the market storage.
class TMarketProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit TMarketProtocolMessageHandler(std::shared_ptr<TMarketStorage> pMarketStorage)
        : m_pMarketStorage(std::move(pMarketStorage))
    {
    }

private:
    std::shared_ptr<TMarketStorage> m_pMarketStorage;
};

} // namespace dravo::market
