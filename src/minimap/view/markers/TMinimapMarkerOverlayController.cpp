/*
 * Matches the marker items to the markers the render provider currently reports. Items are keyed
 * by coordinate, so a marker that stays visible keeps its item and only gets fresh data and a new
 * position. New items come from one shared component and may finish later than the refresh that
 * asked for them. The incubator's callback and each refresh therefore end in the same update call
 * on the marker's controller.
 */
#include "minimap/view/markers/TMinimapMarkerOverlayController.h"

#include "minimap/markers/TMinimapMarker.h"
#include "minimap/providers/TMinimapMarkerRenderProvider.h"
#include "minimap/view/markers/TMinimapMarkerController.h"
#include "minimap/view/markers/TMinimapMarkerQmlRenderInfo.h"
#include "minimap/visiblearea/TMinimapVisibleArea.h"
#include "qmlcomponents/items/TQmlIncubatorWithCallbackOnReady.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <stdexcept>

namespace dravo::minimap {

TMinimapMarkerOverlayController::TMinimapMarkerOverlayController(QQuickItem *pOverlayItem,
    std::shared_ptr<TMinimapMarkerRenderProvider> pMarkerRenderProvider,
    std::shared_ptr<TMinimapVisibleArea> pVisibleArea)
    : m_pOverlayItem(pOverlayItem)
    , m_pMarkerRenderProvider(std::move(pMarkerRenderProvider))
    , m_pVisibleArea(std::move(pVisibleArea))
{
    QQmlEngine *pEngine = pOverlayItem ? qmlEngine(pOverlayItem) : nullptr;
    if (!pEngine)
        throw std::runtime_error("The minimap marker overlay has no QML engine");
    // Loading synchronously lets the error check below see the outcome.
    m_pComponent = std::make_shared<QQmlComponent>(
        pEngine, QUrl(QString::fromLatin1(MarkerQmlFile)), QQmlComponent::PreferSynchronous);
    if (m_pComponent->isError())
        throw std::runtime_error(m_pComponent->errorString().toStdString());
}

TMinimapMarkerOverlayController::~TMinimapMarkerOverlayController()
{
    // The items go before the component they were made from.
    m_MarkerItems.clear();
}

std::shared_ptr<TMinimapMarkerController> TMinimapMarkerOverlayController::createMarkerItem()
{
    auto pIncubator =
        std::make_shared<qmlcomponents::TQmlIncubatorWithCallbackOnReady>(QQmlIncubator::Asynchronous);
    m_pComponent->create(*pIncubator);
    auto pMarker = std::make_shared<TMinimapMarkerController>(pIncubator, m_pOverlayItem);
    if (pIncubator->isReady()) {
        // No position is set yet, so the item lands at (-6, -6) until the refresh moves it.
        pMarker->updateMinimapMarkerItem();
    } else {
        // The marker controller owns the incubator and cancels it when it goes
        // first, so the callback never outlives it.
        TMinimapMarkerController *pController = pMarker.get();
        // A raw pointer, because a shared one would make the controller and its incubator keep
        // each other alive.
        pIncubator->setCallbackOnReady([pController] { pController->updateMinimapMarkerItem(); });
    }
    return pMarker;
}

void TMinimapMarkerOverlayController::refreshMinimapMarkers()
{
    if (!m_pMarkerRenderProvider || !m_pVisibleArea || !m_pOverlayItem) {
        m_MarkerItems.clear();
        return;
    }
    // Starts as a copy of all items, and each visible marker strikes itself off. With items at A
    // and B and markers at B and C, B is reused, C is made and A is left to be removed.
    auto unwanted = m_MarkerItems;
    for (const std::shared_ptr<TMinimapMarker> &pMarker :
        m_pMarkerRenderProvider->getVisibleMinimapMarkers()) {
        // A new coordinate gets an empty entry here, which the else branch fills.
        std::shared_ptr<TMinimapMarkerController> &pItem = m_MarkerItems[pMarker->coordinate];
        if (pItem)
            unwanted.erase(pMarker->coordinate);
        else
            pItem = createMarkerItem();
        pItem->renderInfo().setMarker(*pMarker);
        pItem->setPixelPosition(
            m_pVisibleArea->coordinateToPixel(pMarker->coordinate.x, pMarker->coordinate.y));
        pItem->updateMinimapMarkerItem();
    }
    for (const auto &entry : unwanted)
        m_MarkerItems.erase(entry.first);
}

} // namespace dravo::minimap
