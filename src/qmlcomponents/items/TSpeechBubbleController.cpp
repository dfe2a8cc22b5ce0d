/*
 * Keeps the text, format, size and position of one text box and emits a signal only when a value
 * differs from the stored one. The overlay sets the text, reads calculatedSize for its layout,
 * then sets position and visibility. It also calls adoptIncubatedItem on each layout pass, until
 * the item has been made. m_Hidden records what the overlay wants, while m_IsVisible is what QML
 * sees.
 */
#include "qmlcomponents/items/TSpeechBubbleController.h"

#include <QQmlIncubator>
#include <QQuickItem>
#include <QtDebug>

#include <algorithm>
#include <atomic>

namespace dravo::worldmap {

namespace speechbubblecontroller {

// Shared by all boxes. The property that reads it is CONSTANT, so bindings already evaluated do
// not follow a later change.
std::atomic_bool showBoundingRect { false };

} // namespace speechbubblecontroller

TSpeechBubbleController::TSpeechBubbleController(
    std::unique_ptr<QQmlIncubator> pIncubator, QQuickItem *pOverlay)
    : m_pIncubator(std::move(pIncubator))
    , m_pOverlay(pOverlay)
{
}

TSpeechBubbleController::~TSpeechBubbleController()
{
    if (m_pIncubator)
        m_pIncubator->clear();
    if (m_pItem) {
        m_pItem->setVisible(false);
        // The item lives on until the event loop handles deleteLater(), so it must let go of this
        // controller first.
        m_pItem->setProperty("controller", QVariant::fromValue(static_cast<QObject *>(nullptr)));
        m_pItem->deleteLater();
    }
}

void TSpeechBubbleController::setShowBoundingRectForAll(bool show)
{
    speechbubblecontroller::showBoundingRect = show;
}

bool TSpeechBubbleController::showBoundingRect() const
{
    return speechbubblecontroller::showBoundingRect;
}

void TSpeechBubbleController::setCalculatedSize(const QSize &size)
{
    // With a maximum of 200, a size of 260 by 40 is stored as 200 by 40. Comparing after the cap
    // means that a following 300 by 40 emits nothing.
    const QSize capped(std::min(size.width(), m_MaximumWidth), size.height());
    if (capped == m_CalculatedSize)
        return;
    m_CalculatedSize = capped;
    emit sizeChanged();
}

void TSpeechBubbleController::setText(bool shown, const QString &text, const QColor &color, bool isHtml)
{
    if (!shown) {
        // The old text and colour stay, and QML hears nothing yet: the next layout pass turns this
        // flag into setVisible(false).
        m_Hidden = true;
        return;
    }
    // Escaping has to come before the line breaks are inserted below, or their markup would be
    // escaped too and appear as text.
    QString shownText = isHtml ? text : text.toHtmlEscaped();
    if (color != m_TextColor) {
        m_TextColor = color;
        emit formatChanged();
    }
    shownText.replace(QLatin1Char('\n'), QStringLiteral("<br>\n"));
    if (shownText != m_Text) {
        m_Text = shownText;
        emit textChanged();
    }
    m_Hidden = false;
}

void TSpeechBubbleController::setColors(const QColor &textColor, const QColor &styleColor)
{
    if (textColor != m_TextColor) {
        m_TextColor = textColor;
        emit formatChanged();
    }
    if (styleColor != m_StyleColor) {
        m_StyleColor = styleColor;
        emit formatChanged();
    }
}

void TSpeechBubbleController::setHtmlText(bool isHtml)
{
    if (isHtml == m_IsHtmlText)
        return;
    m_IsHtmlText = isHtml;
    emit formatChanged();
}

void TSpeechBubbleController::setMaximumWidth(int width)
{
    if (width == m_MaximumWidth)
        return;
    m_MaximumWidth = width;
    emit maximumWidthChanged();
}

void TSpeechBubbleController::setVisible(bool visible)
{
    if (visible == m_IsVisible)
        return;
    m_IsVisible = visible;
    emit visibleChanged();
}

void TSpeechBubbleController::setPosition(const QPoint &position)
{
    if (position == m_Position)
        return;
    m_Position = position;
    emit positionChanged();
}

void TSpeechBubbleController::adoptIncubatedItem()
{
    if (m_pItem || !m_pIncubator)
        return;
    if (m_pIncubator->isError()) {
        for (const QQmlError &error : m_pIncubator->errors())
            qCritical() << "A text box over the map could not be made:" << error.toString();
        // Without an incubator later calls return at the first check, so the errors are logged
        // once and not on every pass.
        m_pIncubator.reset();
        return;
    }
    if (!m_pIncubator->isReady())
        return;
    auto *pItem = qobject_cast<QQuickItem *>(m_pIncubator->object());
    m_pIncubator.reset();
    if (!pItem) {
        qCritical() << "The text box template is no item";
        return;
    }
    m_pItem = pItem;
    m_pItem->setParent(m_pOverlay);
    // Set before the item joins the overlay's visual tree, so its bindings can read the controller
    // by the time it is drawn.
    m_pItem->setProperty("controller", QVariant::fromValue(static_cast<QObject *>(this)));
    m_pItem->setParentItem(m_pOverlay);
}

} // namespace dravo::worldmap
