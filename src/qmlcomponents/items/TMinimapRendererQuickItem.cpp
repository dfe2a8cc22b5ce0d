/*
 * Draws the minimap with its area names and ties its QML properties to the character's stored map
 * configuration. Some setters change the item or its draw command provider, others write to the
 * configuration, from which applyCharacterConfiguration() passes differences on to the renderer.
 * Redraws are asked for through markDirty(), and updatePolish() then rebuilds draw commands and
 * captions before the frame. Captions are kept by id from one rebuild to the next while their area
 * is shown. Without a session the getters return defaults, and without static data there are no
 * captions.
 */
#include "qmlcomponents/items/TMinimapRendererQuickItem.h"

#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "cyclopedia/map/TCyclopediaMapCharacterConfigurationStorage.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/map/WorldMapAreaData.h"
#include "game/IGameSession.h"
#include "qmlcomponents/items/AreaCaptionColors.h"
#include "qmlcomponents/items/TQmlIncubatorWithCallbackOnReady.h"
#include "qmlcomponents/valuetypes/TWorldMapCameraQmlType.h"
#include "renderer/camera/TWorldMapCamera.h"
#include "renderer/drawcommands/IScenegraphDrawCommand.h"
#include "renderer/minimap/TMinimapRenderInfoStorage.h"
#include "sprites/resources/TResourceSpritesManager.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QVector>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

namespace dravo::qmlcomponents {

namespace minimaprenderer {

// Area names show while the map is zoomed out, sub-area names while it is
// zoomed in; between the two scales one fades into the other.
constexpr float FarScale = 0.03125F;
constexpr float NearScale = 0.0625F;

// Goes from 0 at FarScale to 1 at NearScale, as 0.0003125 is a hundredth of the distance between
// them. A scale of 0.046875 gives 0.015625 / 0.0003125 / 100 = 0.5. Beyond the two scales the
// result leaves the range 0 to 1, so the callers deal with the ends first.
float fadeIn(float scale)
{
    return (scale - FarScale) / 0.0003125F / 100.0F;
}

float subAreaOpacity(float scale)
{
    if (scale >= NearScale)
        return 1.0F;
    return scale <= FarScale ? 0.0F : fadeIn(scale);
}

// The mirror of subAreaOpacity(): the two add up to 1 at each scale, for instance 0.75 here and
// 0.25 there at 0.0390625.
float areaOpacity(float scale)
{
    if (scale <= FarScale)
        return 1.0F;
    return scale >= NearScale ? 0.0F : 1.0F - fadeIn(scale);
}

// Compares x and y only, not the floor. end() counts as one past the last field, so volumes that
// merely touch do not overlap: x from 10 to 20 and x from 20 to 30 fail at 20 < 20.
bool overlaps(const worldmap::TWorldMapCuboid &a, const worldmap::TWorldMapCuboid &b)
{
    return a.origin().x < b.end().x && b.origin().x < a.end().x && a.origin().y < b.end().y &&
        b.origin().y < a.end().y;
}

// The area's fields on its own floor in item pixels, inclusive corners. The
// far corner is projected from the area's floor, not from the floor past it.
QRect areaPixelRect(const renderer::TWorldMapCamera &camera, const worldmap::TWorldMapCuboid &area)
{
    const worldmap::TWorldMapCoordinate &o = area.origin();
    const int z = o.z;
    // Each floor is drawn shifted by its number of fields on both axes, hence z is added to x and
    // y before mapping.
    const QPoint topLeft = camera.transformation().map(
        QPoint(worldmap::SubfieldsPerField * (o.x + z), worldmap::SubfieldsPerField * (o.y + z)));
    const QPoint end = camera.transformation().map(QPoint(
        worldmap::SubfieldsPerField * (area.end().x + z), worldmap::SubfieldsPerField * (area.end().y + z)));
    return QRect(topLeft, end - QPoint(1, 1));
}

} // namespace minimaprenderer

const char *const TMinimapRendererQuickItem::AreaCaptionTemplateUrl =
    "qrc:/qmlcomponents/AreaCaptionTemplate.qml";

// Members are initialised in the order of their declaration, so the camera must be declared before
// the storage and the provider that take it, and the storage before the provider.
TMinimapRendererQuickItem::TMinimapRendererQuickItem(QQuickItem *pParent)
    : TScenegraphDrawCommandsRendererQuickItem(pParent)
    , m_pCamera(std::make_shared<renderer::TWorldMapCamera>())
    , m_pCameraQmlType(new TWorldMapCameraQmlType(m_pCamera, this))
    , m_pRenderInfoStorage(std::make_shared<minimap::TMinimapRenderInfoStorage>(m_pCamera))
    , m_pDrawCommandProvider(std::make_shared<minimap::TMinimapRendererScenegraphDrawCommandProvider>(
          m_pRenderInfoStorage, m_pCamera))
    , m_AppliedMinimapMarkersFilter(QVector<bool>(MarkerFilterSize, false).toList())
{
    connect(m_pCamera.get(), &renderer::TWorldMapCamera::cameraViewportChanged, this,
        &TMinimapRendererQuickItem::onCameraViewportChanged);
    connect(m_pRenderInfoStorage.get(), &minimap::TMinimapRenderInfoStorage::renderInfosChanged, this,
        &TMinimapRendererQuickItem::onRenderInfosChanged);
    // applyCharacterConfiguration() passes on differences only, and the filter read without a
    // session equals this all-false one, so the storage gets its first filter here.
    m_pRenderInfoStorage->setMinimapMarkersFilter(m_AppliedMinimapMarkersFilter);
    applyCharacterConfiguration();
}

TMinimapRendererQuickItem::~TMinimapRendererQuickItem()
{
    m_ConnectionManager.disconnectAll();
    m_pGameSession.reset();
    m_AreaCaptionControllers.clear();
}

bool TMinimapRendererQuickItem::showExploreOverlay() const
{
    return m_pDrawCommandProvider->showExploreOverlay();
}

void TMinimapRendererQuickItem::setShowExploreOverlay(bool show)
{
    if (show == showExploreOverlay())
        return;
    m_pDrawCommandProvider->setShowExploreOverlay(show);
    emit propertyChanged();
    markDirty();
}

void TMinimapRendererQuickItem::setShowAreaCaptions(bool show)
{
    if (show == m_bShowAreaCaptions)
        return;
    m_bShowAreaCaptions = show;
    update();
    emit propertyChanged();
}

bool TMinimapRendererQuickItem::showZones() const
{
    return m_pDrawCommandProvider->showZones();
}

void TMinimapRendererQuickItem::setShowZones(bool show)
{
    if (show == showZones())
        return;
    m_pDrawCommandProvider->setShowZones(show);
    emit propertyChanged();
    markDirty();
}

int TMinimapRendererQuickItem::levelSeparator() const
{
    // Rounded: the stored fraction of many a percent lies just below it.
    return static_cast<int>(std::lround(levelSeparatorFraction() * 100.0F));
}

float TMinimapRendererQuickItem::levelSeparatorFraction() const
{
    const auto pConfiguration = configuration();
    return pConfiguration ? pConfiguration->getShadingValue() : 0.0F;
}

// Takes a percentage and stores a fraction: 35 becomes 0.35, 130 is cut to 1.0 and -5 to 0.0. The
// renderer gets it through applyCharacterConfiguration(). Without a configuration the call does
// nothing.
void TMinimapRendererQuickItem::setLevelSeparator(int percent)
{
    if (const auto pConfiguration = configuration())
        pConfiguration->setShadingValue(static_cast<float>(std::clamp(percent, 0, 100)) / 100.0F);
}

bool TMinimapRendererQuickItem::showNPCMarkers() const
{
    const auto pConfiguration = configuration();
    return pConfiguration && pConfiguration->getShowNPCMarker();
}

void TMinimapRendererQuickItem::setShowNPCMarkers(bool show)
{
    setConfigurationFlag(&TMapConfiguration::getShowNPCMarker, &TMapConfiguration::setShowNPCMarker, show);
}

bool TMinimapRendererQuickItem::showPassages() const
{
    const auto pConfiguration = configuration();
    return pConfiguration && pConfiguration->getShowPassageMarker();
}

void TMinimapRendererQuickItem::setShowPassages(bool show)
{
    setConfigurationFlag(
        &TMapConfiguration::getShowPassageMarker, &TMapConfiguration::setShowPassageMarker, show);
}

bool TMinimapRendererQuickItem::showHouses() const
{
    const auto pConfiguration = configuration();
    return pConfiguration && pConfiguration->getShowHouseMarker();
}

void TMinimapRendererQuickItem::setShowHouses(bool show)
{
    setConfigurationFlag(
        &TMapConfiguration::getShowHouseMarker, &TMapConfiguration::setShowHouseMarker, show);
}

// One entry for each marker symbol, always MarkerFilterSize long: the selected symbols 0 and 3 set
// entries 0 and 3. Symbols outside the range are skipped, since they would index past the list.
QList<bool> TMinimapRendererQuickItem::minimapMarkersFilter() const
{
    QList<bool> filter = QVector<bool>(MarkerFilterSize, false).toList();
    if (const auto pConfiguration = configuration()) {
        for (const std::int32_t symbol : pConfiguration->getSelectedMarkers()) {
            if (symbol >= 0 && symbol < MarkerFilterSize)
                filter[symbol] = true;
        }
    }
    return filter;
}

// A shorter list leaves the remaining symbols as they are, so three entries touch symbols 0 to 2
// only; entries past MarkerFilterSize are ignored.
void TMinimapRendererQuickItem::setMinimapMarkersFilter(const QList<bool> &filter)
{
    const auto pConfiguration = configuration();
    if (!pConfiguration)
        return;
    for (int index = 0; index < std::min(filter.size(), MarkerFilterSize); ++index)
        pConfiguration->setMarkerSelected(index, filter.at(index));
    emit propertyChanged();
}

void TMinimapRendererQuickItem::setTileType(EMinimapTileType tileType)
{
    // An enum variable can hold a number that names no enumerator, and updatePolish() would hand
    // such a value on to the provider by a plain cast.
    if (tileType < Satellite || tileType > LocalMinimap) {
        qWarning() << "The map refuses the tile type" << static_cast<int>(tileType);
        return;
    }
    if (tileType == m_TileType)
        return;
    m_TileType = tileType;
    emit propertyChanged();
    markDirty();
}

// Has two answers only, as the configuration stores a single flag: a stored choice of LocalMinimap
// reads back as Minimap.
TMinimapRendererQuickItem::EMinimapTileType TMinimapRendererQuickItem::userSelectedTileType() const
{
    const auto pConfiguration = configuration();
    if (!pConfiguration)
        return Satellite;
    return pConfiguration->getSurfaceView() ? Satellite : Minimap;
}

void TMinimapRendererQuickItem::setUserSelectedTileType(EMinimapTileType tileType)
{
    const auto pConfiguration = configuration();
    if (!pConfiguration)
        return;
    // The dialog picks the tile type from the floor and this choice, which
    // knows only satellite pictures or not.
    if (tileType != m_TileType)
        pConfiguration->setSurfaceView(tileType == Satellite);
    emit propertyChanged();
}

void TMinimapRendererQuickItem::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
    // The old session's connections must go before new ones are added, as disconnectAll()
    // afterwards would cut those too.
    m_ConnectionManager.disconnectAll();
    if (m_pGameSession) {
        if (const auto pManager = m_pGameSession->getCharacterConfigurationManager()) {
            m_ConnectionManager.add(connect(pManager.get(),
                &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
                &TMinimapRendererQuickItem::applyCharacterConfiguration));
            if (const auto pConfiguration = configuration()) {
                m_ConnectionManager.add(connect(pConfiguration.get(),
                    &config::ICharacterConfigurationBase::configurationChangedFromUserInput, this,
                    &TMinimapRendererQuickItem::applyCharacterConfiguration));
            }
        }
    }
    // A configuration loaded before this call may send no signal, and a null session has none to
    // send, so the values are fetched once directly.
    applyCharacterConfiguration();
}

// Looked up at each call and not kept, so a change of session needs no update here. Null without a
// session, a manager or that part of the configuration; the callers check for it.
std::shared_ptr<cyclopedia::TCyclopediaMapCharacterConfigurationStorage>
TMinimapRendererQuickItem::configuration() const
{
    if (!m_pGameSession)
        return nullptr;
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    return pManager ? pManager->getPart<cyclopedia::TCyclopediaMapCharacterConfigurationStorage>() : nullptr;
}

// Shared by the switches for NPCs, passages and houses. An unchanged value is neither written nor
// signalled, so a QML binding that writes back what it read ends here.
void TMinimapRendererQuickItem::setConfigurationFlag(
    bool (TMapConfiguration::*get)() const, void (TMapConfiguration::*set)(bool), bool value)
{
    const auto pConfiguration = configuration();
    if (!pConfiguration || ((*pConfiguration).*get)() == value)
        return;
    ((*pConfiguration).*set)(value);
    emit propertyChanged();
}

void TMinimapRendererQuickItem::setStaticDataStorage(
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pStorage)
{
    m_pStaticDataStorage = pStorage;
    if (m_pStaticDataStorage) {
        connect(m_pStaticDataStorage.get(),
            &cyclopedia::TCyclopediaMapStaticDataStorage::minimapMarkersChanged, m_pRenderInfoStorage.get(),
            &minimap::TMinimapRenderInfoStorage::onMinimapMarkersChanged, Qt::UniqueConnection);
    }
    m_pRenderInfoStorage->setStaticDataStorage(std::move(pStorage));
    markDirty();
}

void TMinimapRendererQuickItem::setResourceSpritesManager(
    std::shared_ptr<sprites::TResourceSpritesManager> pManager)
{
    m_pRenderInfoStorage->setResourceSpritesManager(pManager);
    m_pDrawCommandProvider->setResourceSpritesManager(std::move(pManager));
    markDirty();
}

const std::unique_ptr<renderer::IScenegraphDrawCommand> &TMinimapRendererQuickItem::rootDrawCommand()
{
    // The function returns a reference, so the empty pointer must outlive the call.
    static const std::unique_ptr<renderer::IScenegraphDrawCommand> none;
    return m_pDrawCommandProvider ? m_pDrawCommandProvider->rootDrawCommand() : none;
}

void TMinimapRendererQuickItem::componentComplete()
{
    TScenegraphDrawCommandsRendererQuickItem::componentComplete();
    // Nothing may leave here into QML's creation of the item: a broken
    // caption template only turns the captions off.
    QQmlEngine *pEngine = qmlEngine(this);
    if (pEngine && !m_pAreaCaptionComponent) {
        auto pComponent =
            std::make_shared<QQmlComponent>(pEngine, QUrl(QString::fromLatin1(AreaCaptionTemplateUrl)));
        // Loading from a qrc address finishes within the constructor, so isError() already tells
        // the outcome.
        if (pComponent->isError())
            qCritical() << "The map shows no area names:" << pComponent->errorString();
        else
            m_pAreaCaptionComponent = std::move(pComponent);
    }
    if (pEngine) {
        // A missing context property gives a null pointer here, and an object that no shared
        // pointer owns gives null from lock(). In both cases a manager set earlier stays in place.
        auto *pSprites = qobject_cast<sprites::TResourceSpritesManager *>(
            pEngine->rootContext()
                ->contextProperty(QStringLiteral("ResourceSpritesManager"))
                .value<QObject *>());
        if (pSprites) {
            // The client owns the manager through a shared pointer.
            if (auto pShared = pSprites->weak_from_this().lock())
                setResourceSpritesManager(std::move(pShared));
        }
    }
    markDirty();
}

void TMinimapRendererQuickItem::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    TScenegraphDrawCommandsRendererQuickItem::geometryChanged(newGeometry, oldGeometry);
    const QSize size(static_cast<int>(newGeometry.width()), static_cast<int>(newGeometry.height()));
    m_pCamera->setViewportSize(size);
    if (!m_pCamera->isGeometryInitialized())
        m_pCamera->initializeGeometry(size);
    // The background covers the whole item.
    markDirty();
}

void TMinimapRendererQuickItem::onCameraViewportChanged()
{
    markDirty();
}

void TMinimapRendererQuickItem::onRenderInfosChanged()
{
    markDirty();
}

void TMinimapRendererQuickItem::markDirty()
{
    // Many calls before a frame cost one rebuild: polish() schedules a single updatePolish(), and
    // the flag tells it whether a rebuild is needed or the polish was requested for another
    // reason.
    m_bDrawCommandsDirty = true;
    polish();
}

// Runs for each configuration signal, whatever changed. The m_Applied members hold what the
// renderer already has, so only real differences are passed on and redrawn: switching the houses
// calls setShowHouses() and leaves the rest alone.
void TMinimapRendererQuickItem::applyCharacterConfiguration()
{
    bool changed = false;
    if (showPassages() != m_AppliedShowPassages) {
        m_AppliedShowPassages = showPassages();
        m_pRenderInfoStorage->setShowPassages(m_AppliedShowPassages);
        changed = true;
    }
    if (showHouses() != m_AppliedShowHouses) {
        m_AppliedShowHouses = showHouses();
        m_pRenderInfoStorage->setShowHouses(m_AppliedShowHouses);
        changed = true;
    }
    const QList<bool> filter = minimapMarkersFilter();
    if (filter != m_AppliedMinimapMarkersFilter) {
        m_AppliedMinimapMarkersFilter = filter;
        m_pRenderInfoStorage->setMinimapMarkersFilter(filter);
        changed = true;
    }
    if (changed)
        markDirty();
    const float separator = levelSeparatorFraction();
    if (separator != m_pDrawCommandProvider->levelSeparator()) {
        m_pDrawCommandProvider->setLevelSeparator(separator);
        markDirty();
    }
}

void TMinimapRendererQuickItem::updatePolish()
{
    if (!m_bDrawCommandsDirty)
        return;
    // Cleared before the work, so that a markDirty() made during it counts for another pass, and a
    // failing rebuild is not repeated until something asks for it.
    m_bDrawCommandsDirty = false;
    try {
        // The cast needs both enums to number the tile types alike.
        m_pDrawCommandProvider->updateSpriteDrawCommands(static_cast<minimap::EMinimapTileType>(m_TileType));
        // Starts with all captions, and updateAreaCaptions() strikes out those it shows again.
        // With captions for 3, 5 and 8 and areas 5 and 9 in view, 3 and 8 remain here and are
        // erased. With captions switched off nothing is struck out, so all of them go.
        auto stale = m_AreaCaptionControllers;
        if (m_bShowAreaCaptions)
            updateAreaCaptions(stale);
        for (const auto &entry : stale)
            m_AreaCaptionControllers.erase(entry.first);
    } catch (const std::exception &error) {
        // Polish runs inside the window's frame: nothing may leave it.
        qCritical() << "The map could not be drawn:" << error.what();
    }
    update();
}

// Each early return leaves stale untouched, so updatePolish() then removes all captions.
void TMinimapRendererQuickItem::updateAreaCaptions(
    std::map<unsigned, std::shared_ptr<TAreaCaptionController>> &stale)
{
    if (!m_pStaticDataStorage || !m_pAreaCaptionComponent)
        return;
    const worldmap::TWorldMapCuboid visible = m_pCamera->visibleFieldExtent();
    const int z = visible.origin().z;
    if (z > worldmap::GroundFloor)
        return;
    // The visible fields carried over to the ground floor at the same place on the screen. As
    // floors are drawn shifted by their number, x + z has to stay the same: at z = GroundFloor - 2
    // the origin moves by -2 on both axes.
    const worldmap::TWorldMapCuboid volume(
        worldmap::TWorldMapCoordinate(visible.origin().x + z - worldmap::GroundFloor,
            visible.origin().y + z - worldmap::GroundFloor, worldmap::GroundFloor),
        worldmap::TWorldMapExtent(visible.extent().width(), visible.extent().height(), 1));
    const float scale = m_pCamera->scaleFactor();
    const std::optional<TAreaExploration> exploration = areaExploration();

    const float subAreaOpacity = minimaprenderer::subAreaOpacity(scale);
    if (subAreaOpacity > 0) {
        for (const worldmap::TWorldMapAreaEntry &entry : m_pStaticDataStorage->getAreasInRect(volume)) {
            // The entries can carry other kinds of area data; boost::get on a pointer returns null
            // for those.
            const auto *pSubArea = boost::get<worldmap::TSubAreaWorldMapAreaData>(&entry.second);
            if (!pSubArea)
                continue;
            cyclopedia::TAreaData data;
            data.m_bIsArea = false;
            data.m_AreaID = pSubArea->subAreaId;
            data.m_Name = pSubArea->name;
            data.m_NumberOfImminentRaids = pSubArea->imminentRaidLevel;
            data.m_CaptionColor =
                exploration ? subAreaCaptionColor(data.m_AreaID, *exploration) : pSubArea->colour;
            data.m_bIsImprovedRespawnActive = pSubArea->areaFlag;
            showAreaCaption(
                minimaprenderer::areaPixelRect(*m_pCamera, entry.first), subAreaOpacity, data, stale);
        }
    }
    const float areaOpacity = minimaprenderer::areaOpacity(scale);
    if (areaOpacity > 0) {
        for (const auto &[id, area] : m_pStaticDataStorage->getAreas()) {
            if (!minimaprenderer::overlaps(area.volume, volume))
                continue;
            cyclopedia::TAreaData data;
            data.m_bIsArea = true;
            data.m_AreaID = id;
            data.m_Name = area.name;
            data.m_CaptionColor = exploration ? areaCaptionColor(id, *exploration) : QColor(Qt::white);
            showAreaCaption(
                minimaprenderer::areaPixelRect(*m_pCamera, area.volume), areaOpacity, data, stale);
        }
    }
}

std::optional<TAreaExploration> TMinimapRendererQuickItem::areaExploration() const
{
    // Only the session's cyclopedia map colours the captions. It records no
    // exploration yet, so with a session everything reads as not explored.
    if (!m_pGameSession || !m_pGameSession->getCyclopediaMapStorage())
        return std::nullopt;
    return TAreaExploration();
}

void TMinimapRendererQuickItem::showAreaCaption(const QRect &rect, float opacity,
    const cyclopedia::TAreaData &data, std::map<unsigned, std::shared_ptr<TAreaCaptionController>> &stale)
{
    // Adds an empty entry for a new id. The id alone is the key, so areas and sub-areas must not
    // share numbers.
    auto &pController = m_AreaCaptionControllers[data.m_AreaID];
    // erase() returns 0 when no caption with this id is left over from the last pass, and then a
    // new one is made.
    if (stale.erase(data.m_AreaID) == 0 || !pController) {
        // Creation is asynchronous, so setCaption() below can run before the QML item exists. The
        // incubator has to live until creation is done, hence the controller takes it over.
        auto pIncubator = std::make_unique<TQmlIncubatorWithCallbackOnReady>(QQmlIncubator::Asynchronous);
        m_pAreaCaptionComponent->create(*pIncubator);
        pController = std::make_shared<TAreaCaptionController>(std::move(pIncubator), this);
        connect(pController.get(), &TAreaCaptionController::clicked, this,
            &TMinimapRendererQuickItem::areaClicked);
    }
    pController->setCaption(rect, opacity, data);
}

} // namespace dravo::qmlcomponents
