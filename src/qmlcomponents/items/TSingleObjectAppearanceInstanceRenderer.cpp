/*
 * Draws the sprite of one object, fitted into the item's width and height. Changes of the owned
 * info object request a refresh from the base class and are announced to QML. rebuildDrawCommands
 * takes the stored instance, turns its first sprite record into a target rectangle, lets layoutOf
 * choose place and scale, and installs the result.
 */
#include "qmlcomponents/items/TSingleObjectAppearanceInstanceRenderer.h"

#include "appearances/instances/TAppearanceInstanceSpriteDrawCommandInfo.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "renderer/drawcommands/ScenegraphDrawCommands.h"
#include "renderer/provider/TAppearanceInstanceSpriteDrawCommandInfoCompact.h"

#include <algorithm>

namespace dravo::qmlcomponents {

namespace {

const QSize FullField(32, 32);

} // namespace

TSingleObjectAppearanceInstanceRenderer::TSingleObjectAppearanceInstanceRenderer(QQuickItem *pParent)
    : TAppearanceInstanceRendererBase(pParent)
    , m_pObjectInfo(std::make_unique<TObjectAppearanceInstanceInfoQmlType>())
{
    TObjectAppearanceInstanceInfoQmlType *pInfo = m_pObjectInfo.get();
    // Directly connected slots run in the order of connection, so the refresh is requested before
    // QML hears of the new type.
    m_InfoConnections.add(connect(pInfo, &TAppearanceInstanceInfoQmlType::typeIDChanged, this,
        &TSingleObjectAppearanceInstanceRenderer::requestAppearanceInstancesRefresh));
    m_InfoConnections.add(connect(pInfo, &TAppearanceInstanceInfoQmlType::typeIDChanged, this,
        &TSingleObjectAppearanceInstanceRenderer::propertyChanged));
    m_InfoConnections.add(connect(pInfo, &TAppearanceInstanceInfoQmlType::appearanceInstancePropertyChanged,
        this, &TSingleObjectAppearanceInstanceRenderer::onObjectInfoPropertyChanged));
    requestAppearanceInstancesRefresh();
    emit propertyChanged();
}

TSingleObjectAppearanceInstanceRenderer::~TSingleObjectAppearanceInstanceRenderer()
{
    // Cut while the item is still whole, so that no signal from the info object can reach it
    // during destruction.
    m_InfoConnections.disconnectAll();
}

std::vector<TAppearanceInstanceInfoQmlType *>
TSingleObjectAppearanceInstanceRenderer::appearanceInstanceInfos() const
{
    return { m_pObjectInfo.get() };
}

void TSingleObjectAppearanceInstanceRenderer::onObjectInfoPropertyChanged()
{
    requestAppearanceInstancesRefresh();
    emit propertyChanged();
}

std::pair<QPoint, float> TSingleObjectAppearanceInstanceRenderer::layoutOf(QRect &content) const
{
    const double itemWidth = width();
    const double itemHeight = height();
    // Compares the content at its own size, before m_ScaleFactor is applied.
    const auto fitsUnscaled = [&] { return itemWidth >= content.width() && itemHeight >= content.height(); };
    const bool fullField = m_pObjectInfo->spriteSize() == FullField;
    // A whole-field object shows its field, not only the part of it that is drawn on.
    if (fullField && fitsUnscaled())
        content = QRect(QPoint(0, 0), FullField);
    float scale = m_ScaleFactor;
    if (scale * static_cast<float>(content.width()) > static_cast<float>(itemWidth) ||
        scale * static_cast<float>(content.height()) > static_cast<float>(itemHeight)) {
        // The smaller ratio keeps both directions inside the item. Content of 64 by 48 in an item
        // of 32 by 32 gives 0.67 and 0.5, so it is drawn at 0.5 as 32 by 24. The caller has ruled
        // out empty content, so neither division is by zero.
        const float fit = std::min(static_cast<float>(itemHeight) / static_cast<float>(content.height()),
            static_cast<float>(itemWidth) / static_cast<float>(content.width()));
        scale = std::min(scale, fit);
        return { centredTopLeft(content, scale), scale };
    }
    if (!fullField && fitsUnscaled())
        return { centredTopLeft(content, scale), scale };
    // Left over are whole-field sprites that need no shrinking, and content that fits only because
    // m_ScaleFactor is below 1. A whole field in an item of 64 by 64 at factor 1 stays at the top
    // left and is not centred.
    return { QPoint(0, 0), scale };
}

void TSingleObjectAppearanceInstanceRenderer::rebuildDrawCommands()
{
    // Dropped first, so that the early returns below do not leave the previous object's commands
    // in place.
    dropDrawCommands();
    const auto pObject =
        std::dynamic_pointer_cast<appearances::TObjectAppearanceInstance>(storedInstanceOf(*m_pObjectInfo));
    // Null both when no instance is stored and when the stored one is not an object.
    if (!pObject)
        return;
    std::vector<appearances::TAppearanceInstanceSpriteDrawCommandInfo> records;
    // The object always stands in field (0, 0, 0); its shift and elevation are not applied.
    pObject->collectSpriteDrawCommandInfos(worldmap::TWorldMapCoordinate(0, 0, 0), records);
    if (records.empty() || !records.front().m_pSpriteInfo)
        return;
    const worldmap::TAppearanceInstanceSpriteDrawCommandInfoCompact sprite =
        spriteOf(records.front(), QPoint(0, 0));
    QRect content = renderer::computeSpriteTargetRect(sprite);
    // A sprite that covers nothing, or an item without room, has nothing to lay out.
    if (content.isEmpty() || width() <= 0 || height() <= 0)
        return;
    // layoutOf may widen content to the whole field, so the rectangle passed on below must be the
    // one it leaves behind.
    const auto [topLeft, scale] = layoutOf(content);
    installDrawCommands({ sprite }, topLeft, scale, content);
}

} // namespace dravo::qmlcomponents
