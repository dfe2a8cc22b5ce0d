#pragma once

#include <QObject>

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

private:
    std::shared_ptr<TPlayerTradeStorage> m_pPlayerTradeStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

} // namespace dravo::trade
