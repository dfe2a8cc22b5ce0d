/*
 * Takes one marker's item over from its incubator and then keeps it at the marker's pixel
 * position. The same update method does both, so it can be called at any time and repeatedly. Once
 * the incubator has delivered or failed it is dropped, and after a failure later updates do
 * nothing.
 */
#include "minimap/view/markers/TMinimapMarkerController.h"

#include "minimap/view/markers/TMinimapMarkerQmlRenderInfo.h"
#include "qmlcomponents/items/TQmlIncubatorWithCallbackOnReady.h"

#include <QLoggingCategory>
#include <QQmlEngine>
#include <QQuickItem>

namespace dravo::minimap {

namespace {

Q_LOGGING_CATEGORY(minimapMarkerItemLog, "dravo.minimap.markeritem")

} // namespace

TMinimapMarkerController::TMinimapMarkerController(
    std::shared_ptr<qmlcomponents::TQmlIncubatorWithCallbackOnReady> pIncubator, QQuickItem *pParentItem)
    : m_pIncubator(std::move(pIncubator))
    , m_pParentItem(pParentItem)
    , m_pRenderInfo(std::make_shared<TMinimapMarkerQmlRenderInfo>())
{
    // A shared pointer owns the info, so the QML engine must not delete it as well.
    QQmlEngine::setObjectOwnership(m_pRenderInfo.get(), QQmlEngine::CppOwnership);
}

TMinimapMarkerController::~TMinimapMarkerController()
{
    if (m_pIncubator) {
        // The incubator may still call back while it is cleared.
        m_pIncubator->setCallbackOnReady({});
        m_pIncubator->clear();
        m_pIncubator.reset();
    }
    if (m_pItem) {
        m_pItem->setVisible(false);
        // deleteLater leaves the item alive for a while after the info is released with this
        // controller, so the item must let go of it first.
        m_pItem->setProperty("minimapMarkerInfo", QVariant::fromValue<QObject *>(nullptr));
        m_pItem->deleteLater();
    }
}

void TMinimapMarkerController::updateMinimapMarkerItem()
{
    if (!m_pItem && m_pIncubator && m_pIncubator->isReady()) {
        auto *pItem = qobject_cast<QQuickItem *>(m_pIncubator->object());
        m_pIncubator.reset();
        if (!pItem) {
            qCWarning(minimapMarkerItemLog) << "A minimap marker's item is not an item";
            return;
        }
        QQmlEngine::setObjectOwnership(pItem, QQmlEngine::CppOwnership);
        // Set before the item gets its parent, so it has its marker data when it joins the scene.
        pItem->setProperty("minimapMarkerInfo", QVariant::fromValue<QObject *>(m_pRenderInfo.get()));
        pItem->setParentItem(m_pParentItem);
        m_pItem = pItem;
    } else if (!m_pItem && m_pIncubator && m_pIncubator->isError()) {
        qCWarning(minimapMarkerItemLog)
            << "A minimap marker's item could not be made:" << m_pIncubator->errors();
        m_pIncubator.reset();
    }
    if (!m_pItem)
        return;
    // A field centred on (50, 40) puts the item's corner at (44, 34).
    const QPointF target(m_PixelPosition - QPoint(ItemCentreOffset, ItemCentreOffset));
    if (!qFuzzyCompare(m_pItem->x(), target.x()) || !qFuzzyCompare(m_pItem->y(), target.y()))
        m_pItem->setPosition(target);
}

} // namespace dravo::minimap
