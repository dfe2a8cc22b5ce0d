/*
 * Keeps one QML caption item over its rectangle of the map. The incubator's ready callback and
 * setCaption both lead to updateItem, so in either order of arrival the item gets the latest
 * rectangle and opacity. Until the item exists, the values wait in the members.
 */
#include "qmlcomponents/items/TAreaCaptionController.h"

#include "qmlcomponents/items/TQmlIncubatorWithCallbackOnReady.h"

#include <QQuickItem>
#include <QtDebug>

namespace dravo::qmlcomponents {

TAreaCaptionController::TAreaCaptionController(
    std::unique_ptr<TQmlIncubatorWithCallbackOnReady> pIncubator, QQuickItem *pParentItem)
    : QObject(pParentItem)
    , m_pIncubator(std::move(pIncubator))
    , m_pParentItem(pParentItem)
{
    if (m_pIncubator)
        m_pIncubator->setCallbackOnReady([this] { updateItem(); });
}

TAreaCaptionController::~TAreaCaptionController()
{
    if (m_pIncubator) {
        // The callback captures this, so it is removed before clear() to keep it from running on a
        // controller that is being destroyed.
        m_pIncubator->setCallbackOnReady({});
        m_pIncubator->clear();
    }
    if (m_pItem) {
        m_pItem->setVisible(false);
        // The item lives on until the event loop carries out deleteLater, so it must drop its
        // controller first.
        m_pItem->setProperty("controller", QVariant::fromValue(static_cast<QObject *>(nullptr)));
        m_pItem->deleteLater();
    }
}

void TAreaCaptionController::setCaption(
    const QRect &rect, float opacity, const cyclopedia::TAreaData &areaData)
{
    m_Rect = rect;
    m_Opacity = opacity;
    m_AreaData = areaData;
    emit propertyChanged();
    updateItem();
}

void TAreaCaptionController::updateItem()
{
    if (!m_pItem && m_pIncubator) {
        if (m_pIncubator->isError()) {
            for (const QQmlError &error : m_pIncubator->errors())
                qCritical() << "An area caption could not be made:" << error.toString();
            // Moving the incubator away empties m_pIncubator, so later calls skip this block and
            // the errors are logged once.
            m_pSpentIncubator = std::move(m_pIncubator);
        } else if (m_pIncubator->isReady()) {
            m_pItem = qobject_cast<QQuickItem *>(m_pIncubator->object());
            m_pSpentIncubator = std::move(m_pIncubator);
            if (m_pItem) {
                m_pItem->setParent(m_pParentItem);
                m_pItem->setProperty("controller", QVariant::fromValue(static_cast<QObject *>(this)));
                m_pItem->setParentItem(m_pParentItem);
            } else {
                qCritical() << "The area caption template is no item";
            }
        }
    }
    if (!m_pItem)
        return;
    m_pItem->setPosition(QPointF(m_Rect.left(), m_Rect.top()));
    // QRect's right() and bottom() name the last pixel inside, so left 10 and right 19 give 19 -
    // 10 + 1 = 10 pixels.
    m_pItem->setSize(QSizeF(m_Rect.right() - m_Rect.left() + 1, m_Rect.bottom() - m_Rect.top() + 1));
    m_pItem->setOpacity(m_Opacity);
}

void TAreaCaptionController::onClicked()
{
    emit clicked(m_AreaData);
}

} // namespace dravo::qmlcomponents
