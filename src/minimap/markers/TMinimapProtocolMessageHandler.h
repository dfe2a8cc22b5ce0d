#pragma once

#include <QObject>

#include <cstddef>
#include <memory>

namespace dravo::protobuf::protocol {
class GameserverMessageCyclopediaMapData;
}

namespace shared {
class IClockService;
}

namespace dravo::minimap {

class TMinimapMarkerStorage;

// Adds the markers the server sends with the cyclopedia map data, stamped
// with the session's time. Their texts are kept as plain text. A server
// cannot fill the marker file without end: beyond a number of markers it
// may only replace markers, not add them.
class TMinimapProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    static constexpr std::size_t MaximumMarkersForServer = 1000;

    TMinimapProtocolMessageHandler(std::shared_ptr<TMinimapMarkerStorage> pMinimapMarkerStorage,
        std::shared_ptr<::shared::IClockService> pClockService);
    ~TMinimapProtocolMessageHandler() override;

public slots:
    void handleCyclopediaMapDataMessage(
        const dravo::protobuf::protocol::GameserverMessageCyclopediaMapData &CyclopediaMapDataMessage);

private:
    std::shared_ptr<TMinimapMarkerStorage> m_pMinimapMarkerStorage;
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

} // namespace dravo::minimap
