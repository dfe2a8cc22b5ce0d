/*
 * Takes over a creature's HUD item once its incubator has finished and keeps it placed on the
 * overlay layer. setRenderInfo only stores the frame's values; update() must follow, because it
 * polls the incubator, fills the info object the item reads and moves the item. A failed
 * incubation leaves the controller without an item for good.
 */
#include "qmlcomponents/items/TCreatureHUDController.h"

#include "qmlcomponents/items/TCreatureHUDQmlRenderInfo.h"

#include <QQmlIncubator>
#include <QQuickItem>
#include <QtDebug>

#include <cmath>

namespace dravo::worldmap {

namespace creaturehudcontroller {

// The item is 32 pixels wide and hangs from the middle of its top edge.
constexpr double HalfItemWidth = 16.0;
// The own character's HUD lies above every other.
constexpr double OwnCharacterZ = 9999.0;

} // namespace creaturehudcontroller

TCreatureHUDController::TCreatureHUDController(
    std::unique_ptr<QQmlIncubator> pIncubator, QQuickItem *pOverlayLayer)
    : m_pIncubator(std::move(pIncubator))
    , m_pOverlayLayer(pOverlayLayer)
    , m_pQmlRenderInfo(std::make_unique<TCreatureHUDQmlRenderInfo>())
{
}

TCreatureHUDController::~TCreatureHUDController()
{
    if (m_pIncubator)
        m_pIncubator->clear();
    if (m_pItem) {
        m_pItem->setVisible(false);
        // The info object dies with this controller while the item waits for deleteLater, so the
        // item must let go of it here.
        m_pItem->setProperty("creatureHUDInfo", QVariant::fromValue(static_cast<QObject *>(nullptr)));
        m_pItem->deleteLater();
    }
}

void TCreatureHUDController::setRenderInfo(
    const TCreatureHUDRenderInfo &info, const QPointF &screenPosition, double fieldSize)
{
    m_Info = info;
    m_ScreenPosition = screenPosition;
    m_FieldSize = fieldSize;
}

bool TCreatureHUDController::adoptIncubatedItem()
{
    if (m_pItem)
        return true;
    if (!m_pIncubator)
        return false;
    if (m_pIncubator->isError()) {
        for (const QQmlError &error : m_pIncubator->errors())
            qCritical() << "A creature HUD could not be made:" << error.toString();
        m_pIncubator.reset();
        return false;
    }
    if (!m_pIncubator->isReady())
        return false;
    auto *pItem = qobject_cast<QQuickItem *>(m_pIncubator->object());
    // A ready incubator does not own its object, so dropping it leaves pItem alive.
    m_pIncubator.reset();
    if (!pItem) {
        qCritical() << "The creature HUD template is no item";
        return false;
    }
    m_pItem = pItem;
    m_pName = m_pItem->findChild<QQuickItem *>(QStringLiteral("creatureHUDName"));
    m_pItem->setParent(m_pOverlayLayer);
    // The item gets its info object before it joins the scene; update() fills that object later in
    // the same call.
    m_pItem->setProperty(
        "creatureHUDInfo", QVariant::fromValue(static_cast<QObject *>(m_pQmlRenderInfo.get())));
    m_pItem->setParentItem(m_pOverlayLayer);
    return true;
}

void TCreatureHUDController::setNameLift(double lift)
{
    // qFuzzyCompare works relatively and is of no use against 0, where lifts begin, so 1 is added
    // to both sides. Without an item the lift is not stored, and m_NameLift stays what the item
    // was last given.
    if (!m_pItem || qFuzzyCompare(lift + 1.0, m_NameLift + 1.0))
        return;
    m_NameLift = lift;
    m_pItem->setProperty("nameLift", lift);
}

void TCreatureHUDController::update()
{
    if (!adoptIncubatedItem())
        return;
    m_pQmlRenderInfo->apply(m_Info);
    if (m_Info.isOwnCharacter != m_OnTop) {
        m_OnTop = m_Info.isOwnCharacter;
        m_pItem->setZ(m_OnTop ? creaturehudcontroller::OwnCharacterZ : 0.0);
    }
    // Centres the item over the field on whole pixels: x 100.3 with a field of 64 gives 100.3 + 32
    // - 16 + 0.5 = 116.8, so 116.
    const QPointF position(
        std::floor(m_ScreenPosition.x() + m_FieldSize / 2.0 - creaturehudcontroller::HalfItemWidth + 0.5),
        std::floor(m_ScreenPosition.y()));
    if (!qFuzzyCompare(position.x(), m_pItem->x()) || !qFuzzyCompare(position.y(), m_pItem->y()))
        m_pItem->setPosition(position);
}

} // namespace dravo::worldmap
