/*
 * Keeps the instances behind a QML picture and turns them into scene-graph draw commands. Setters
 * and signals only mark work as pending and call polish(); updatePolish() then does it in order:
 * create instances from the infos, apply outfit speeds, rebuild the draw commands, drop finished
 * effects, pass on the animation flag. Derived classes supply the infos and the layout, and hand
 * their sprites to installDrawCommands(). The storage, which exists only after componentComplete()
 * has found its manager, holds the instances by unique ID, and each info remembers the ID of its
 * own.
 */
#include "qmlcomponents/items/TAppearanceInstanceRendererBase.h"

#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/instances/TAppearanceInstanceSpriteDrawCommandInfo.h"
#include "appearances/instances/TEffectInstance.h"
#include "appearances/instances/TFieldEffectInstance.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "appearances/instances/TPatternObjectAppearanceInstance.h"
#include "appearances/spriteinfo/IAppearanceInstanceSpriteInfo.h"
#include "appearances/tracker/TAppearanceInstanceGenericStorage.h"
#include "appearances/tracker/TAppearanceInstanceGenericStoragesManager.h"
#include "qmlcomponents/valuetypes/TAppearanceInstanceInfoQmlType.h"
#include "renderer/GraphicsBackend.h"
#include "renderer/camera/TWorldMapCamera.h"
#include "renderer/drawcommands/ScenegraphDrawCommands.h"
#include "renderer/provider/DrawOrder.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <exception>

namespace dravo::qmlcomponents {

namespace {

// Has to stay a power of two for the mask in insideFieldOf() and to agree with the shift by 5 in
// fieldOf().
constexpr int FieldSize = 32;

// Translates an info into the look the factory needs. The flags are tested in order and the first
// that is set decides, so a cumulative type that is also hangable is treated as cumulative. With
// no flag set only the type ID is filled in.
appearances::TObjectAppearanceInstanceTypeID objectLookOf(
    const appearances::TAppearanceType &type, const TObjectAppearanceInstanceInfoQmlType &info)
{
    using TTypeID = appearances::TObjectAppearanceInstanceTypeID;
    TTypeID look;
    look.m_TypeID = type.m_ID;
    if (type.m_IsCumulative) {
        look.m_Kind = TTypeID::KIND_CUMULATIVE;
        // Clamped before narrowing: 300 becomes 255 and -5 becomes 0, where the cast alone would
        // give 44 and 251.
        look.m_Count = static_cast<std::uint8_t>(std::clamp(info.cumulativeCount(), 0, 255));
    } else if (type.m_IsLiquidPool || type.m_IsLiquidContainer) {
        look.m_Kind = TTypeID::KIND_LIQUID;
        look.m_LiquidType = static_cast<appearances::ELiquidType>(info.liquidType());
    } else if (type.m_IsHangable) {
        look.m_Kind = TTypeID::KIND_HANGABLE;
        look.m_HookDirection = info.hookDirection();
    } else if (type.m_IsDecoItemKit) {
        look.m_Kind = TTypeID::KIND_DECO_ITEM_KIT;
        look.m_DecorationObjectID = static_cast<std::uint16_t>(info.decoItemObjectID());
        // A kit with a decoration chosen is shown as that decoration; with 0 it keeps its own
        // type.
        if (look.m_DecorationObjectID != 0)
            look.m_TypeID = look.m_DecorationObjectID;
    }
    return look;
}

} // namespace

TAppearanceInstanceRendererBase::TAppearanceInstanceRendererBase(QQuickItem *pParent)
    : TScenegraphDrawCommandsRendererQuickItem(pParent)
    // The camera's top-left corner is the item's; the items only ever move
    // and zoom it.
    , m_pCamera(std::make_unique<renderer::TWorldMapCamera>())
{
}

TAppearanceInstanceRendererBase::~TAppearanceInstanceRendererBase() = default;

const std::unique_ptr<renderer::IScenegraphDrawCommand> &TAppearanceInstanceRendererBase::rootDrawCommand()
{
    // The pointer is null before the first rebuild and after dropDrawCommands().
    return m_pRootDrawCommand;
}

QPoint TAppearanceInstanceRendererBase::fieldOf(const QPoint &subfieldPoint)
{
    // The shift rounds down for negative points as well: -1 lies in field -1, while a division by
    // 32 would put it in field 0.
    return QPoint(subfieldPoint.x() >> 5, subfieldPoint.y() >> 5);
}

QPoint TAppearanceInstanceRendererBase::insideFieldOf(const QPoint &subfieldPoint)
{
    // Matches fieldOf(), so that field * 32 + inside gives the point again: 70 is 2 * 32 + 6, and
    // -1 is -1 * 32 + 31.
    return QPoint(subfieldPoint.x() & (FieldSize - 1), subfieldPoint.y() & (FieldSize - 1));
}

void TAppearanceInstanceRendererBase::setSmoothTextureFiltering(bool smooth)
{
    if (smooth == m_SmoothTextureFiltering)
        return;
    m_SmoothTextureFiltering = smooth;
    update();
    emit rendererChanged();
}

void TAppearanceInstanceRendererBase::setAnimated(bool animated)
{
    if (animated == m_Animated)
        return;
    m_Animated = animated;
    // The flag reaches the storage only in updatePolish(), since there may be no storage yet. The
    // refresh is needed because the choice between moving and idle sprites depends on it.
    m_AnimatedPending = true;
    requestAppearanceInstancesRefresh();
    emit rendererChanged();
}

void TAppearanceInstanceRendererBase::setScaleFactor(float scaleFactor)
{
    if (scaleFactor == m_ScaleFactor)
        return;
    m_ScaleFactor = scaleFactor;
    // Scaling changes only the layout, so the instances and their running animations are kept.
    requestDrawCommandsRebuild();
    emit rendererChanged();
}

bool TAppearanceInstanceRendererBase::rendererSupportsGraphicEffects() const
{
    return !renderer::isSoftwareSceneGraph();
}

void TAppearanceInstanceRendererBase::requestDrawCommandsRebuild()
{
    // For changes of layout or of the animation phase: the instances stay. Several requests before
    // the next frame end in a single rebuild, as polish() only schedules updatePolish().
    m_RebuildPending = true;
    polish();
}

void TAppearanceInstanceRendererBase::requestAppearanceInstancesRefresh()
{
    // For changes to the infos themselves: the instances are thrown away and created again, which
    // restarts their animations.
    m_RefreshPending = true;
    polish();
}

void TAppearanceInstanceRendererBase::requestOutfitMovementSpeedsUpdate()
{
    m_MovementSpeedsPending = true;
    polish();
}

void TAppearanceInstanceRendererBase::connectStorage()
{
    // An item that was not created by QML has no engine. It then stays without storage, and the
    // methods that need one return early.
    QQmlEngine *pEngine = qmlEngine(this);
    if (!pEngine)
        return;
    // The manager is found by its name in the root context, so it must be set there before this
    // item is completed. A missing property or an object of another type gives null.
    auto *pManager = qobject_cast<appearances::TAppearanceInstanceGenericStoragesManager *>(
        pEngine->rootContext()
            ->contextProperty(QStringLiteral("AppearanceInstanceGenericStorageManager"))
            .value<QObject *>());
    if (!pManager)
        return;
    // Connections to an earlier storage go before it is replaced, so it cannot trigger rebuilds
    // here any more.
    m_Connections.disconnectAll();
    m_pStorage = pManager->createStorage();
    m_Connections.add(
        connect(m_pStorage.get(), &appearances::TAppearanceInstanceGenericStorage::appearancesUpdated, this,
            &TAppearanceInstanceRendererBase::requestDrawCommandsRebuild));
    emit rendererChanged();
}

void TAppearanceInstanceRendererBase::componentComplete()
{
    // A failure here must not keep the base class from completing below; the item then simply has
    // no instances.
    try {
        connectStorage();
    } catch (const std::exception &error) {
        qCritical() << "An appearance picture found no storage:" << error.what();
    }
    // With all three flags set, the first polish creates the instances, builds the commands and
    // passes on the animation flag.
    m_RefreshPending = true;
    m_RebuildPending = true;
    m_AnimatedPending = true;
    TScenegraphDrawCommandsRendererQuickItem::componentComplete();
    polish();
}

void TAppearanceInstanceRendererBase::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    TScenegraphDrawCommandsRendererQuickItem::geometryChanged(newGeometry, oldGeometry);
    // Centring and shrinking both depend on the item's size.
    requestDrawCommandsRebuild();
}

void TAppearanceInstanceRendererBase::updatePolish()
{
    bool worked = false;
    try {
        // The refresh comes first because it replaces the instances: speeds applied earlier would
        // go to objects about to be dropped, and a rebuild would draw the old ones.
        if (m_RefreshPending) {
            // Each flag is cleared before its work starts. A step that throws is thus not repeated
            // every frame, and a request made during the work is not lost.
            m_RefreshPending = false;
            refreshAppearanceInstances();
            m_RebuildPending = true;
            if (m_MovementSpeedsPending) {
                m_MovementSpeedsPending = false;
                applyOutfitMovementSpeeds();
            }
        } else if (m_MovementSpeedsPending) {
            m_MovementSpeedsPending = false;
            applyOutfitMovementSpeeds();
        }
        if (m_RebuildPending) {
            m_RebuildPending = false;
            rebuildDrawCommands();
            worked = true;
        }
        // Runs after the rebuild. While an effect is left, every polish also asks for a repaint.
        if (m_GraphicalEffectsRunning) {
            removeFinishedGraphicalEffects();
            worked = true;
        }
        // Without a storage the flag stays pending until one is there.
        if (m_AnimatedPending && m_pStorage) {
            m_AnimatedPending = false;
            m_pStorage->m_IsAnimated = m_Animated;
            worked = true;
        }
    } catch (const std::exception &error) {
        // Polish runs inside the window's frame: nothing may leave it.
        qCritical() << "An appearance picture could not be drawn:" << error.what();
    }
    // Polishing alone does not repaint; the new commands become visible only through update().
    if (worked)
        update();
}

void TAppearanceInstanceRendererBase::refreshAppearanceInstances()
{
    if (!m_pStorage)
        return;
    // Effects live in the same map, so a refresh ends those still running.
    m_pStorage->m_Instances.clear();
    // Animations start with the picture; time goes on with the frames.
    const ::shared::TMilliseconds now = 0;
    for (TAppearanceInstanceInfoQmlType *pInfo : appearanceInstanceInfos()) {
        if (pInfo)
            createInstance(*pInfo, now);
    }
    requestDrawCommandsRebuild();
}

// Creates the instance for one info, reports sizes and offsets back to the info and stores the
// instance under its unique ID. The class of the info decides how the type ID is read.
void TAppearanceInstanceRendererBase::createInstance(
    TAppearanceInstanceInfoQmlType &info, ::shared::TMilliseconds now)
{
    using namespace appearances;
    TAppearanceInstanceFactory &factory = *m_pStorage->getAppearanceInstanceFactory();
    const auto typeID = static_cast<std::uint16_t>(info.typeID());
    std::shared_ptr<TAppearanceInstance> pInstance;
    std::shared_ptr<IAppearanceInstanceSpriteInfo> pSpriteInfo;
    const TAppearanceType *pType = nullptr;

    if (auto *pObjectInfo = qobject_cast<TObjectAppearanceInstanceInfoQmlType *>(&info)) {
        pType = &factory.getAppearanceTypeOrDefault(APPEARANCE_CATEGORY_OBJECT, typeID);
        // An ID of 0 marks the default type, returned when the requested one is unknown. Nothing
        // is stored then, so the info is later passed over when drawing.
        if (pType->m_ID == 0)
            return;
        const TObjectAppearanceInstanceTypeID look = objectLookOf(*pType, *pObjectInfo);
        const QPoint field = fieldOf(info.position());
        // A plain object takes its pattern from the field it stands on, as on the map.
        std::shared_ptr<TObjectAppearanceInstance> pObject =
            look.m_Kind == TObjectAppearanceInstanceTypeID::KIND_PLAIN
            ? factory.createObjectInstance(look.m_TypeID,
                  worldmap::TWorldMapCoordinate(field.x(), field.y(), 0), TAnimationInfo { now })
            : factory.createObjectInstanceFromTypeID(look, TAnimationInfo { now });
        // The elevation is set only on pattern objects; other kinds ignore the info's value.
        if (dynamic_cast<TPatternObjectAppearanceInstance *>(pObject.get()))
            pObject->setElevation(static_cast<std::uint8_t>(info.currentElevation()));
        // Has to be read before the next line moves the pointer away.
        pSpriteInfo = pObject->getCurrentSpriteInfo();
        pInstance = std::move(pObject);
    } else if (auto *pOutfitInfo = qobject_cast<TOutfitAppearanceInstanceQmlType *>(&info)) {
        // The outfit category is asked first, so an ID that exists in both is shown as an outfit.
        // Only an ID unknown there falls back to the object of that number.
        if (factory.hasAppearanceType(APPEARANCE_CATEGORY_OUTFIT, typeID)) {
            pType = &factory.getAppearanceTypeOrDefault(APPEARANCE_CATEGORY_OUTFIT, typeID);
            const auto direction = static_cast<std::uint8_t>(pOutfitInfo->lookDirection());
            TOutfitConfiguration configuration;
            configuration.m_HeadColor = static_cast<std::uint8_t>(pOutfitInfo->headColorIndex());
            configuration.m_TorsoColor = static_cast<std::uint8_t>(pOutfitInfo->torsoColorIndex());
            configuration.m_LegsColor = static_cast<std::uint8_t>(pOutfitInfo->legsColorIndex());
            configuration.m_DetailColor = static_cast<std::uint8_t>(pOutfitInfo->detailColorIndex());
            configuration.m_HasFirstAddOn = pOutfitInfo->firstAddOn() ? 1 : 0;
            configuration.m_HasSecondAddOn = pOutfitInfo->secondAddOn() ? 1 : 0;
            std::shared_ptr<TOutfitAppearanceInstance> pOutfit =
                factory.createOutfitInstance(typeID, direction, configuration, TAnimationInfo {});
            pOutfit->setElevation(static_cast<std::uint8_t>(pOutfitInfo->currentElevation()));
            pOutfit->setMovementTiming(pOutfitInfo->movementSpeedInMillisecondsPerField(), now);
            // Both directions get the same value, so the outfit does not start in the middle of a
            // turn.
            pOutfit->setDirections(direction, direction, pOutfitInfo->mounted() ? 1 : 0, true);
            pSpriteInfo = outfitSpriteInfo(*pOutfit, pOutfitInfo->moving());
            pInstance = std::move(pOutfit);
        } else if (factory.hasAppearanceType(APPEARANCE_CATEGORY_OBJECT, typeID)) {
            pType = &factory.getAppearanceTypeOrDefault(APPEARANCE_CATEGORY_OBJECT, typeID);
            // Uses the fixed field (0, 0), so the object's pattern does not change with the info's
            // position.
            std::shared_ptr<TObjectAppearanceInstance> pObject = factory.createObjectInstance(
                typeID, worldmap::TWorldMapCoordinate(0, 0, 0), TAnimationInfo { now });
            pSpriteInfo = pObject->getCurrentSpriteInfo();
            pInstance = std::move(pObject);
        }
    }

    // Gives QML the measures of the type and its current sprite. Both pointers are needed: an info
    // that matched no type keeps its earlier values.
    if (pSpriteInfo && pType) {
        info.setShift(QPoint(static_cast<int>(pType->m_ShiftX), static_cast<int>(pType->m_ShiftY)));
        info.setElevation(pType->m_Elevation);
        info.setDrawnGeometry(pSpriteInfo->getSpriteSize(), pSpriteInfo->getBoundingRect());
    }
    if (pInstance) {
        // The ID is the link between info and instance: storedInstanceOf() looks it up again. It
        // is read before the pointer is moved into the map.
        const auto instanceID = static_cast<std::uint32_t>(pInstance->getUniqueID());
        info.setInstanceId(instanceID);
        // Sent after the geometry has been set, so that bindings read the new size.
        emit info.spriteSizeChanged();
        m_pStorage->m_Instances[instanceID] = std::move(pInstance);
    }
}

void TAppearanceInstanceRendererBase::applyOutfitMovementSpeeds()
{
    if (!m_pStorage)
        return;
    for (TAppearanceInstanceInfoQmlType *pInfo : appearanceInstanceInfos()) {
        // The cast gives null for null entries as well as for object infos, so one check covers
        // both.
        auto *pOutfitInfo = qobject_cast<TOutfitAppearanceInstanceQmlType *>(pInfo);
        if (!pOutfitInfo)
            continue;
        // An outfit info can hold an object instance, which has no movement; the cast filters it
        // out.
        const auto pOutfit =
            std::dynamic_pointer_cast<appearances::TOutfitAppearanceInstance>(storedInstanceOf(*pOutfitInfo));
        if (pOutfit)
            pOutfit->setMovementTiming(pOutfitInfo->movementSpeedInMillisecondsPerField(), 0);
    }
    requestDrawCommandsRebuild();
}

// Plays an effect on the field that contains the point; the place inside the field is dropped, so
// (70, 40) and (64, 32) both mean field (2, 1). An unknown type adds nothing.
void TAppearanceInstanceRendererBase::showGraphicalEffect(int AppearanceTypeID, QPoint SubfieldCoordinate)
{
    if (!m_pStorage)
        return;
    appearances::TAppearanceInstanceFactory &factory = *m_pStorage->getAppearanceInstanceFactory();
    const appearances::TAppearanceType &type = factory.getAppearanceTypeOrDefault(
        appearances::APPEARANCE_CATEGORY_EFFECT, static_cast<std::uint16_t>(AppearanceTypeID));
    if (type.m_ID != 0) {
        const QPoint field = fieldOf(SubfieldCoordinate);
        auto pEffect = factory.createFieldEffectInstance(type.m_ID,
            worldmap::TWorldMapCoordinate(field.x(), field.y(), 0), 0, appearances::TAnimationInfo {});
        // No info refers to the effect. The storage alone keeps it until
        // removeFinishedGraphicalEffects() erases it or a refresh clears the map.
        m_pStorage->m_Instances[static_cast<std::uint32_t>(pEffect->getUniqueID())] = std::move(pEffect);
        m_GraphicalEffectsRunning = true;
    }
    requestDrawCommandsRebuild();
}

void TAppearanceInstanceRendererBase::removeFinishedGraphicalEffects()
{
    if (!m_pStorage)
        return;
    // Worked out anew from the effects that remain, so the flag also drops when a refresh has
    // removed them all.
    bool running = false;
    auto &instances = m_pStorage->m_Instances;
    for (auto it = instances.begin(); it != instances.end();) {
        const auto *pEffect = dynamic_cast<const appearances::TEffectInstance *>(it->second.get());
        if (pEffect && pEffect->isFinished()) {
            // erase() returns the next entry, so the loop must not advance again.
            it = instances.erase(it);
            continue;
        }
        // Objects and outfits do not count, or the item would go on repainting without an effect.
        running = running || pEffect != nullptr;
        ++it;
    }
    m_GraphicalEffectsRunning = running;
}

std::shared_ptr<appearances::TAppearanceInstance> TAppearanceInstanceRendererBase::storedInstanceOf(
    const TAppearanceInstanceInfoQmlType &info) const
{
    if (!m_pStorage)
        return {};
    // An ID whose instance was never created, or was cleared since, gives null, which callers have
    // to check.
    const auto found = m_pStorage->m_Instances.find(info.instanceId());
    return found == m_pStorage->m_Instances.end() ? nullptr : found->second;
}

std::shared_ptr<appearances::IAppearanceInstanceSpriteInfo> TAppearanceInstanceRendererBase::outfitSpriteInfo(
    const appearances::TOutfitAppearanceInstance &outfit, bool moving) const
{
    // The walking sprites need both conditions: a picture that is not animated shows a moving
    // outfit standing.
    if (m_Animated && moving)
        return outfit.getMovingSpriteInfo();
    return outfit.getIdleSpriteInfo();
}

worldmap::TAppearanceInstanceSpriteDrawCommandInfoCompact TAppearanceInstanceRendererBase::spriteOf(
    const appearances::TAppearanceInstanceSpriteDrawCommandInfo &record, const QPoint &displacement)
{
    // A record without a type is sorted with the ground.
    const int drawOrderClass = record.m_pAppearanceType != nullptr
        ? record.m_pAppearanceType->drawOrderClass(record.m_IsOutfit)
        : worldmap::DRAW_ORDER_GROUND;
    return worldmap::computeDrawOrderKey(worldmap::makeFieldDrawItem(
        record.m_pSpriteInfo, record.m_Field, displacement, 0, drawOrderClass, record.m_Layer));
}

QPoint TAppearanceInstanceRendererBase::centredTopLeft(const QRect &content, float scale) const
{
    // Half of the room left over, in unscaled pixels. A width of 100 at scale 2 shows 50; with
    // content 30 wide that leaves 10 on each side, so the view starts 10 before the content.
    // Content 70 wide gives -10, and the view starts 10 inside it, cutting both sides alike. The
    // scale must not be 0.
    const auto spare = [scale](double size, int contentSize) {
        return (static_cast<int>(std::trunc(size / static_cast<double>(scale))) - contentSize) / 2;
    };
    return QPoint(
        content.left() - spare(width(), content.width()), content.top() - spare(height(), content.height()));
}

void TAppearanceInstanceRendererBase::installDrawCommands(
    const std::vector<worldmap::TAppearanceInstanceSpriteDrawCommandInfoCompact> &sprites,
    const QPoint &topLeft, float scale, const QRect &content)
{
    // The camera must be set up before its transformation is passed to the root command below.
    m_pCamera->setTopLeftSubfieldCoordinate(
        worldmap::TWorldMapSubfieldCoordinate(topLeft.x(), topLeft.y(), 0));
    // Zooms about the item's top-left corner, which keeps showing topLeft.
    m_pCamera->setScaleFactor(scale);
    auto pRoot = std::make_unique<renderer::TCameraScenegraphDrawCommand>(m_pCamera->transformation());
    pRoot->reserveChildren(sprites.size());
    // The commands are added in the order of the vector and nothing here sorts by key, so the
    // caller must pass the sprites in drawing order.
    for (const worldmap::TAppearanceInstanceSpriteDrawCommandInfoCompact &sprite : sprites) {
        auto pCommand = std::make_unique<renderer::TAppearanceInstanceSpriteScenegraphDrawCommand>(sprite);
        pCommand->setSmoothTextureFiltering(m_SmoothTextureFiltering);
        pRoot->addChild(std::move(pCommand));
    }
    // Replaced only once the new tree is complete, so an exception while building leaves the old
    // picture in place.
    m_pRootDrawCommand = std::move(pRoot);
    update();
    // Signals only a real change; otherwise each animation step would wake the bindings on the
    // rectangle.
    if (content != m_CompleteBoundingRect) {
        m_CompleteBoundingRect = content;
        emit completeBoundingRectChanged();
    }
}

void TAppearanceInstanceRendererBase::dropDrawCommands()
{
    // The bounding rectangle keeps its last value and no repaint is requested here; updatePolish()
    // does that after a rebuild.
    m_pRootDrawCommand.reset();
}

} // namespace dravo::qmlcomponents
