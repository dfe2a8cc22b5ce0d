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

class TNPCTradeStorage;

// Turns the server's trade offers of non-player characters into the storage.
class TNPCTradeProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TNPCTradeProtocolMessageHandler(std::shared_ptr<TNPCTradeStorage> pNPCTradeStorage,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> pClockService)
        : m_pNPCTradeStorage(std::move(pNPCTradeStorage))
        , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
        , m_pClockService(std::move(pClockService))
    {
    }

private:
    std::shared_ptr<TNPCTradeStorage> m_pNPCTradeStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

} // namespace dravo::trade
