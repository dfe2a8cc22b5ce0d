/*
 * Turns the static marker of a cyclopedia map data message into a minimap marker and puts it into
 * the marker storage, unless the limit for server markers forbids it. Messages without a static
 * marker are ignored. Storing goes through setMarker, so the marker is announced and saved like
 * any other change.
 */
#include "minimap/markers/TMinimapProtocolMessageHandler.h"

#include "minimap/markers/TMinimapMarkerStorage.h"
#include "proto/CyclopediaMessages.pb.h"
#include "shared/clock/IClockService.h"

#include <QtDebug>

namespace dravo::minimap {

TMinimapProtocolMessageHandler::TMinimapProtocolMessageHandler(
    std::shared_ptr<TMinimapMarkerStorage> pMinimapMarkerStorage,
    std::shared_ptr<::shared::IClockService> pClockService)
    : m_pMinimapMarkerStorage(std::move(pMinimapMarkerStorage))
    , m_pClockService(std::move(pClockService))
{
}

TMinimapProtocolMessageHandler::~TMinimapProtocolMessageHandler() = default;

void TMinimapProtocolMessageHandler::handleCyclopediaMapDataMessage(
    const protobuf::protocol::GameserverMessageCyclopediaMapData &CyclopediaMapDataMessage)
{
    if (!CyclopediaMapDataMessage.has_static_marker() || !m_pMinimapMarkerStorage)
        return;
    const protobuf::protocol::CyclopediaMapDataStaticMarker &received =
        CyclopediaMapDataMessage.static_marker();
    TMinimapMarker marker;
    // Clamped before the lookup below, so the limit is checked for the same field the marker is
    // stored on.
    marker.coordinate =
        markerCoordinateOf(received.position().x(), received.position().y(), received.position().z());
    marker.symbol = static_cast<std::uint8_t>(received.symbol() & 0xFFU);
    marker.text = QString::fromStdString(received.text());
    marker.lastModified =
        m_pClockService ? m_pClockService->getCurrentDateTime() : QDateTime::currentDateTime();
    // The count includes the player's own markers. With 999 markers a new field is still accepted;
    // with 1000 only a field that already has a marker is.
    if (!m_pMinimapMarkerStorage->getMarker(marker.coordinate) &&
        m_pMinimapMarkerStorage->getMarkerCount() >= MaximumMarkersForServer) {
        qWarning() << "The server's minimap marker at" << marker.coordinate.x << marker.coordinate.y
                   << marker.coordinate.z << "is not added: the minimap holds" << MaximumMarkersForServer
                   << "markers already";
        return;
    }
    m_pMinimapMarkerStorage->setMarker(marker);
}

} // namespace dravo::minimap
