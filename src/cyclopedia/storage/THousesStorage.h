#pragma once

#include <QObject>

#include <memory>

namespace shared {
class IClockService;
}

namespace dravo::cyclopedia {

// The houses of the world, their owners and auctions.
class THousesStorage : public QObject {
    Q_OBJECT

public:
    explicit THousesStorage(std::shared_ptr<::shared::IClockService> pClockService)
        : m_pClockService(std::move(pClockService))
    {
    }

private:
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

} // namespace dravo::cyclopedia
