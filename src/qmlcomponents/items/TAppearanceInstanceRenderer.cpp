/*
 * Draws a list of objects and outfits given from QML, together with the effects running in the
 * item's storage. Changes to the list or its infos ask the base for a refresh, which creates the
 * instances anew; layout changes ask only for a rebuild. During polish the base calls
 * rebuildDrawCommands(), which collects the sprites, measures their common rectangle, settles
 * scale and camera position and hands the result back to the base. The infos are joined to their
 * instances through the base's storage.
 */
#include "qmlcomponents/items/TAppearanceInstanceRenderer.h"

#include "appearances/instances/TAppearanceInstanceSpriteDrawCommandInfo.h"
#include "appearances/instances/TEffectInstance.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "appearances/tracker/TAppearanceInstanceGenericStorage.h"
#include "qmlcomponents/valuetypes/TAppearanceInstanceInfoQmlType.h"
#include "renderer/drawcommands/ScenegraphDrawCommands.h"
#include "renderer/provider/DrawOrder.h"

#include <algorithm>
#include <limits>

namespace dravo::qmlcomponents {

namespace {

using TInfoList = QQmlListProperty<TAppearanceInstanceInfoQmlType>;

// The cast holds because appearanceInstancesProperty() puts the renderer itself into the list's
// object pointer.
TAppearanceInstanceRenderer &rendererOf(TInfoList *pList)
{
    return *static_cast<TAppearanceInstanceRenderer *>(pList->object);
}

// How far the content must shrink to fit one side; empty content never has to.
float fitOf(double itemSize, int contentSize)
{
    // A 64 pixel side with 128 pixels of content gives 0.5. Infinity lets the other candidates win
    // in std::min and avoids a division by zero.
    return contentSize > 0 ? static_cast<float>(itemSize) / static_cast<float>(contentSize)
                           : std::numeric_limits<float>::infinity();
}

} // namespace

TAppearanceInstanceRenderer::TAppearanceInstanceRenderer(QQuickItem *pParent)
    : TAppearanceInstanceRendererBase(pParent)
{
}

TAppearanceInstanceRenderer::~TAppearanceInstanceRenderer() = default;

std::vector<TAppearanceInstanceInfoQmlType *> TAppearanceInstanceRenderer::appearanceInstanceInfos() const
{
    return m_AppearanceInstances;
}

QQmlListProperty<TAppearanceInstanceInfoQmlType> TAppearanceInstanceRenderer::appearanceInstancesProperty()
{
    // QML gets four callbacks: append, count, at and clear. They are plain function pointers and
    // cannot capture, so each finds the renderer through the list.
    return TInfoList(
        this, nullptr,
        [](TInfoList *pList, TAppearanceInstanceInfoQmlType *pInfo) {
            rendererOf(pList).appendAppearanceInstance(pInfo);
        },
        [](TInfoList *pList) { return static_cast<int>(rendererOf(pList).m_AppearanceInstances.size()); },
        [](TInfoList *pList, int index) -> TAppearanceInstanceInfoQmlType * {
            // QML asks with its own indices; one past the list is no reason to throw into it.
            const auto &infos = rendererOf(pList).m_AppearanceInstances;
            return index >= 0 && static_cast<std::size_t>(index) < infos.size()
                ? infos[static_cast<std::size_t>(index)]
                : nullptr;
        },
        [](TInfoList *pList) { rendererOf(pList).clearAppearanceInstances(); });
}

void TAppearanceInstanceRenderer::appendAppearanceInstance(TAppearanceInstanceInfoQmlType *pInfo)
{
    // A null entry is not connected but is still stored below, so QML's count and indices stay as
    // declared. Loops over the list therefore have to check for null.
    if (pInfo) {
        m_InfoConnections.add(
            connect(pInfo, &TAppearanceInstanceInfoQmlType::appearanceInstancePropertyChanged, this,
                &TAppearanceInstanceRenderer::requestAppearanceInstancesRefresh));
        // The type is the base's own property and has a signal of its own; a
        // picture declared before its type is known would keep its first look.
        m_InfoConnections.add(connect(pInfo, &TAppearanceInstanceInfoQmlType::typeIDChanged, this,
            &TAppearanceInstanceRenderer::requestAppearanceInstancesRefresh));
    }
    m_AppearanceInstances.push_back(pInfo);
    emit appearancesChanged(this);
    requestAppearanceInstancesRefresh();
}

void TAppearanceInstanceRenderer::clearAppearanceInstances()
{
    // The infos may live on after leaving the list; without this they would go on triggering
    // refreshes and would be connected twice when appended again.
    m_InfoConnections.disconnectAll();
    m_AppearanceInstances.clear();
    emit appearancesChanged(this);
    requestAppearanceInstancesRefresh();
}

// Shared by the setters below. An equal value returns early, so a QML binding that delivers the
// same value again costs no rebuild. The instances do not depend on the layout, so no refresh is
// needed.
template<typename T>
void TAppearanceInstanceRenderer::setLayoutValue(T &member, const T &value)
{
    if (member == value)
        return;
    member = value;
    requestDrawCommandsRebuild();
    emit rendererChanged();
}

void TAppearanceInstanceRenderer::setCameraPosition(const QPoint &position)
{
    // Counts in sub-field units, 32 to a field, and has an effect only while centring is off.
    setLayoutValue(m_CameraPosition, position);
}

void TAppearanceInstanceRenderer::setCenter(bool center)
{
    setLayoutValue(m_Center, center);
}

void TAppearanceInstanceRenderer::setShrinkToFit(bool shrink)
{
    setLayoutValue(m_ShrinkToFit, shrink);
}

void TAppearanceInstanceRenderer::collectDrawRecords(
    std::vector<appearances::TAppearanceInstanceSpriteDrawCommandInfo> &records) const
{
    using namespace appearances;
    for (TAppearanceInstanceInfoQmlType *pInfo : m_AppearanceInstances) {
        // Infos whose type is unknown, or which have not been through a refresh yet, have no
        // stored instance and are passed over.
        const std::shared_ptr<TAppearanceInstance> pInstance = pInfo ? storedInstanceOf(*pInfo) : nullptr;
        if (!pInstance)
            continue;
        // A point of (70, 40) lies in field (2, 1), at (6, 8) inside it.
        const QPoint field = fieldOf(pInfo->position());
        const worldmap::TWorldMapCoordinate coordinate(field.x(), field.y(), 0);
        // The stored instance decides, not the info: an outfit info whose type ID names an object
        // holds an object instance and is drawn here.
        if (const auto *pObject = dynamic_cast<const TObjectAppearanceInstance *>(pInstance.get())) {
            // Objects stand at their field's corner, whatever the point inside it.
            pObject->collectSpriteDrawCommandInfos(coordinate, records);
        } else if (const auto *pOutfit = dynamic_cast<const TOutfitAppearanceInstance *>(pInstance.get())) {
            const auto *pOutfitInfo = qobject_cast<const TOutfitAppearanceInstanceQmlType *>(pInfo);
            if (!pOutfitInfo)
                continue;
            // Outfits stand at their point, as a walking creature between fields.
            const QPoint inside = insideFieldOf(pInfo->position());
            records.push_back({ &pOutfit->getAppearanceType(),
                outfitSpriteInfo(*pOutfit, pOutfitInfo->moving()), coordinate, {},
                worldmap::TWorldMapSubfieldExtent(inside.x(), inside.y(), 0), OutfitDrawLayer, true });
        }
    }
    // Effects belong to no info and are found only in the storage. The other instances there were
    // already handled through the list and are skipped.
    for (const auto &[instanceID, pInstance] : storage()->m_Instances) {
        const auto *pEffect = dynamic_cast<const TEffectInstance *>(pInstance.get());
        if (!pEffect)
            continue;
        const worldmap::TWorldMapSubfieldCoordinate position = pEffect->getSubfieldPosition();
        pEffect->collectSpriteDrawCommandInfos(
            worldmap::TWorldMapCoordinate(position.x / 32, position.y / 32, position.z), records);
    }
}

void TAppearanceInstanceRenderer::rebuildDrawCommands()
{
    // The storage check protects collectDrawRecords(), which uses the storage unchecked. An empty
    // list shows nothing, even if effects are stored.
    if (m_AppearanceInstances.empty() || !storage()) {
        dropDrawCommands();
        return;
    }
    std::vector<appearances::TAppearanceInstanceSpriteDrawCommandInfo> records;
    collectDrawRecords(records);
    std::vector<worldmap::TAppearanceInstanceSpriteDrawCommandInfoCompact> sprites;
    QRect content;
    for (const appearances::TAppearanceInstanceSpriteDrawCommandInfo &record : records) {
        if (!record.m_pSpriteInfo)
            continue;
        // This also computes a key by the map's draw order, which the next step replaces with the
        // position in the list.
        worldmap::TAppearanceInstanceSpriteDrawCommandInfoCompact sprite =
            spriteOf(record, worldmap::pixelDisplacement(record.m_SpriteOffset, record.m_MovementOffset));
        // Drawn in the order collected: the list's order, effects last.
        sprite.m_Key = sprites.size();
        // Starts from a null rectangle, which a union ignores, so the result covers just the
        // sprites.
        content |= renderer::computeSpriteTargetRect(sprite);
        sprites.push_back(std::move(sprite));
    }

    float scale = m_ScaleFactor;
    // The scale factor is an upper limit, so small content is not enlarged to fill the item. With
    // a 64 by 64 item, 128 by 96 content and a factor of 1, the candidates are 0.5, 0.67 and 1,
    // and 0.5 wins.
    if (m_ShrinkToFit)
        scale = std::min({ fitOf(height(), content.height()), fitOf(width(), content.width()), scale });
    // An item without room shows nothing; there is nothing to lay out.
    if (!(scale > 0.0f)) {
        // The negated test also catches a scale that is not a number. Going on would make
        // centredTopLeft() divide by the scale.
        dropDrawCommands();
        return;
    }
    installDrawCommands(
        sprites, m_Center ? centredTopLeft(content, scale) : m_CameraPosition, scale, content);
}

} // namespace dravo::qmlcomponents
