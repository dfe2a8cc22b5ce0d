/*
 * Holds the entries and position for one QML item and hands that item to the overlay once its
 * asynchronous incubation has finished. setPosition and setEntries may be called before the item
 * exists, since they store their values either way. adoptIncubatedItem has to be called again
 * until it returns true; it then passes on the stored position and this controller. QML reads the
 * entries back by index after itemsChanged.
 */
#include "qmlcomponents/items/TNumericEffecstItemController.h"

#include <QQmlIncubator>
#include <QQuickItem>
#include <QtDebug>

namespace dravo::worldmap {

TNumericEffecstItemController::TNumericEffecstItemController(
    std::unique_ptr<QQmlIncubator> pIncubator, QQuickItem *pOverlay)
    : m_pIncubator(std::move(pIncubator))
    , m_pOverlay(pOverlay)
{
}

TNumericEffecstItemController::~TNumericEffecstItemController()
{
    if (m_pIncubator) {
        // Reached only if no item was adopted; clear() aborts an incubation that is still running.
        m_pIncubator->clear();
    }
    if (m_pItem) {
        // Hidden at once, because deleteLater() acts only when control is back in the event loop.
        m_pItem->setVisible(false);
        m_pItem->deleteLater();
    }
}

int TNumericEffecstItemController::itemCount() const
{
    return static_cast<int>(m_Entries.size());
}

QString TNumericEffecstItemController::getTextForIndex(int Index) const
{
    // With two entries, index 2 or -1 gives a null string instead of reading outside the vector.
    return Index >= 0 && Index < itemCount() ? m_Entries[static_cast<std::size_t>(Index)].text : QString();
}

QColor TNumericEffecstItemController::getColorForIndex(int Index) const
{
    return Index >= 0 && Index < itemCount() ? m_Entries[static_cast<std::size_t>(Index)].color : QColor();
}

double TNumericEffecstItemController::getEffectPercentForIndex(int Index) const
{
    return Index >= 0 && Index < itemCount() ? m_Entries[static_cast<std::size_t>(Index)].effectPercent : 0.0;
}

void TNumericEffecstItemController::setPosition(const QPoint &position)
{
    m_Position = position;
    if (m_pItem) {
        m_pItem->setPosition(position);
        emit itemsChanged();
    }
}

void TNumericEffecstItemController::setEntries(std::vector<TNumericalEffectEntry> entries)
{
    m_Entries = std::move(entries);
    emit itemsChanged();
}

bool TNumericEffecstItemController::adoptIncubatedItem()
{
    if (m_pItem) {
        return true;
    }
    if (!m_pIncubator) {
        return false;
    }
    if (m_pIncubator->isError()) {
        qWarning() << "A numerical-effect item could not be made:" << m_pIncubator->errors();
        m_pIncubator.reset();
        return false;
    }
    if (!m_pIncubator->isReady()) {
        return false;
    }
    auto *pItem = qobject_cast<QQuickItem *>(m_pIncubator->object());
    // The object is fetched before the incubator goes; destroying a ready incubator does not
    // delete what it made.
    m_pIncubator.reset();
    if (!pItem) {
        qWarning() << "The numerical-effect template is no item";
        return false;
    }
    m_pItem = pItem;
    m_pItem->setParent(m_pOverlay);
    // Placed first: the item lays its texts out as soon as it has its
    // controller, and keeps them inside the overlay from where it stands.
    m_pItem->setParentItem(m_pOverlay);
    m_pItem->setPosition(m_Position);
    m_pItem->setProperty("outerParent", QVariant::fromValue(static_cast<QObject *>(m_pOverlay)));
    m_pItem->setProperty("controller", QVariant::fromValue(static_cast<QObject *>(this)));
    return true;
}

} // namespace dravo::worldmap
