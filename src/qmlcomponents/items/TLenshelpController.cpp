/*
 * Chooses where the lens-help popup goes and looks after its QML item. show() stores the text and
 * the trigger, then positionPopup() takes the popup parent's area in scene coordinates, lets
 * lenshelpPopupPosition() pick a corner and maps that back into the parent. The popup item
 * receives the controller as a property and signals its size changes back to positionPopup().
 * ensurePopup() and releasePopup() decide when the item exists; without one, show() still updates
 * the properties but places nothing.
 */
#include "qmlcomponents/items/TLenshelpController.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtDebug>

#include <algorithm>
#include <cmath>

namespace dravo::qmlcomponents {

namespace lenshelpplacement {

// Keeps the popup off the window's very edge.
constexpr double AreaMargin = 5.0;

// Halves go up on both sides of zero: 2.5 becomes 3 and -2.5 becomes -2, where std::round would
// give -3.
double roundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

} // namespace lenshelpplacement

bool rectLiesInside(const QRectF &area, const QRectF &rect)
{
    // The intersection equals the rectangle only when nothing of it is cut off; the fuzzy
    // comparison keeps tiny rounding errors from rejecting an exact fit.
    const QRectF inside = area.intersected(rect);
    return qFuzzyCompare(inside.x(), rect.x()) && qFuzzyCompare(inside.y(), rect.y()) &&
        qFuzzyCompare(inside.width(), rect.width()) && qFuzzyCompare(inside.height(), rect.height());
}

QPointF lenshelpPopupPosition(const QRectF &area, const QSizeF &popupSize, QRectF trigger)
{
    // A trigger partly outside the area is measured from its clipped edges.
    trigger.setLeft(std::clamp(trigger.left(), area.left(), area.right()));
    trigger.setRight(std::clamp(trigger.right(), area.left(), area.right()));
    trigger.setTop(std::clamp(trigger.top(), area.top(), area.bottom()));
    trigger.setBottom(std::clamp(trigger.bottom(), area.top(), area.bottom()));
    const double pw = popupSize.width();
    const double ph = popupSize.height();
    const double l = trigger.left();
    const double r = trigger.right();
    const double top = trigger.top();
    const double bottom = trigger.bottom();
    // The order is the preference. In an area from (5, 5) to (795, 595), a 200 by 100 popup for a
    // trigger from (700, 300) to (750, 320) fails on the right, as 750 + 200 passes 795, and lands
    // on the left at (500, 300).
    const QPointF candidates[] = {
        { r, top },
        { r, bottom - ph },
        { l - pw, top },
        { l - pw, bottom - ph },
        { l, top - ph },
        { r - pw, top - ph },
        { l, bottom },
        { r - pw, bottom },
    };
    QPointF corner = area.topLeft();
    bool found = false;
    for (const QPointF &candidate : candidates) {
        if (rectLiesInside(area, QRectF(candidate, popupSize))) {
            corner = candidate;
            found = true;
            break;
        }
    }
    // A popup taller than half the area can miss every place although one side is wide enough; it
    // then starts at the area's top on that side. If the space below does not help either, the
    // area's top left corner stays.
    if (!found) {
        if (pw < area.right() - r)
            corner = QPointF(r, area.top());
        else if (pw < l - area.left())
            corner = QPointF(l - pw, area.top());
        else if (ph < area.bottom() - bottom)
            corner = QPointF(area.right() - pw, bottom);
    }
    return QPointF(lenshelpplacement::roundHalfUp(corner.x()), lenshelpplacement::roundHalfUp(corner.y()));
}

} // namespace dravo::qmlcomponents

namespace dravo::gamewindow {

namespace lenshelppopup {

const QString TemplateUrl = QStringLiteral("qrc:/qmlcomponents/LenshelpTemplate.qml");

} // namespace lenshelppopup

TLenshelpController::TLenshelpController(QQmlEngine *pEngine, QQuickItem *pPopupParent)
    : m_pEngine(pEngine)
    , m_pPopupParent(pPopupParent)
{
}

TLenshelpController::~TLenshelpController()
{
    releasePopup();
}

bool TLenshelpController::ensurePopup()
{
    if (m_pPopup)
        return true;
    if (!m_pEngine || !m_pPopupParent)
        return false;
    QQmlComponent component(m_pEngine, QUrl(lenshelppopup::TemplateUrl));
    QObject *pObject = component.isReady() ? component.beginCreate(m_pEngine->rootContext()) : nullptr;
    auto *pPopup = qobject_cast<QQuickItem *>(pObject);
    if (!pPopup) {
        qCritical() << "The lens-help popup could not be made:" << component.errorString();
        delete pObject;
        return false;
    }
    pPopup->setParent(this);
    pPopup->setParentItem(m_pPopupParent);
    // Set between beginCreate() and completeCreate(), so the controller is there before the
    // template completes.
    pPopup->setProperty("controller", QVariant::fromValue(static_cast<QObject *>(this)));
    component.completeCreate();
    connect(pPopup, &QQuickItem::widthChanged, this, &TLenshelpController::positionPopup);
    connect(pPopup, &QQuickItem::heightChanged, this, &TLenshelpController::positionPopup);
    m_pPopup = pPopup;
    return true;
}

void TLenshelpController::releasePopup()
{
    if (!m_pPopup)
        return;
    m_pPopup->setVisible(false);
    m_pPopup->deleteLater();
    // Cleared at once, so ensurePopup() can make a new item while the old one still waits for its
    // deletion.
    m_pPopup = nullptr;
}

void TLenshelpController::setVisible(bool visible)
{
    if (visible == m_LenshelpVisible)
        return;
    m_LenshelpVisible = visible;
    emit lenshelpVisibleChanged();
}

void TLenshelpController::show(const QString &caption, const QString &content, const QRectF &triggerRect)
{
    m_Caption = caption;
    m_Content = content;
    // New text can resize the popup, which calls positionPopup() with the previous trigger. The
    // call at the end places it for the new one, also when the size stays the same.
    emit contentChanged();
    setVisible(true);
    m_TriggerRect = triggerRect;
    positionPopup();
}

void TLenshelpController::hide()
{
    // Hidden before the texts are emptied, so the popup is not seen without them.
    setVisible(false);
    m_Caption = QString();
    m_Content = QString();
    emit contentChanged();
}

void TLenshelpController::positionPopup()
{
    if (!m_pPopup || !m_pPopupParent)
        return;
    QRectF area = m_pPopupParent->mapRectToScene(m_pPopupParent->boundingRect());
    area.adjust(qmlcomponents::lenshelpplacement::AreaMargin, qmlcomponents::lenshelpplacement::AreaMargin,
        -qmlcomponents::lenshelpplacement::AreaMargin, -qmlcomponents::lenshelpplacement::AreaMargin);
    const QPointF corner =
        qmlcomponents::lenshelpPopupPosition(area, m_pPopup->boundingRect().size(), m_TriggerRect);
    const QPointF position = m_pPopupParent->mapFromScene(corner);
    if (position != m_pPopup->position())
        m_pPopup->setPosition(position);
}

} // namespace dravo::gamewindow
