#pragma once

#include "proto/CyclopediaMessages.pb.h"

#include <QObject>

#include <memory>

namespace shared {
class IClockService;
}

namespace dravo::minimap {

class TMinimapMarkerStorage;

// Adds the markers the server sends with the cyclopedia map data.
class TMinimapProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TMinimapProtocolMessageHandler(std::shared_ptr<TMinimapMarkerStorage> pMinimapMarkerStorage,
        std::shared_ptr<::shared::IClockService> pClockService)
        : m_pMinimapMarkerStorage(std::move(pMinimapMarkerStorage))
        , m_pClockService(std::move(pClockService))
    {
    }

public slots:
    void handleCyclopediaMapDataMessage(
        const dravo::protobuf::protocol::GameserverMessageCyclopediaMapData &CyclopediaMapDataMessage)
    {
        Q_UNUSED(CyclopediaMapDataMessage)
    }

private:
    std::shared_ptr<TMinimapMarkerStorage> m_pMinimapMarkerStorage;
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

} // namespace dravo::minimap
