#pragma once

#include <QObject>

#include <memory>

namespace dravo::appearances {
class TAppearanceInstanceFactory;
}

namespace shared {
class IClockService;
}

namespace dravo::imbuing {

class TImbuementDurationsStorage;
class TImbuingStorage;

// Turns the server's imbuing messages into the storages.
class TImbuingProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TImbuingProtocolMessageHandler(std::shared_ptr<TImbuingStorage> pImbuingStorage,
        std::shared_ptr<TImbuementDurationsStorage> pImbuementDurationsStorage,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> pClockService)
        : m_pImbuingStorage(std::move(pImbuingStorage))
        , m_pImbuementDurationsStorage(std::move(pImbuementDurationsStorage))
        , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
        , m_pClockService(std::move(pClockService))
    {
    }

private:
    std::shared_ptr<TImbuingStorage> m_pImbuingStorage;
    std::shared_ptr<TImbuementDurationsStorage> m_pImbuementDurationsStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

} // namespace dravo::imbuing
