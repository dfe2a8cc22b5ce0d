/*
 * Turns the camera's view, the static data's map pictures and the render infos into one tree of
 * draw commands. A build stores a new root first, then fills it in layers: the background, the
 * floors and zones under the camera's transformation, and last the markers in viewport pixels. Two
 * visitors decide what an entry looks like, one choosing a marker's icon, the other a picture's
 * sprite; an entry they yield nothing for is left out. The setters only store values, so a change
 * shows after the next build. The list of zones outlives a build: it is kept in the render info
 * storage and refilled when marked dirty.
 */
#include "qmlcomponents/items/TMinimapRendererScenegraphDrawCommandProvider.h"

#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/map/WorldMapAreaData.h"
#include "renderer/GraphicsBackend.h"
#include "renderer/camera/TWorldMapCamera.h"
#include "renderer/drawcommands/ScenegraphDrawCommands.h"
#include "renderer/minimap/TMinimapRenderInfoStorage.h"
#include "sprites/identifiers/TAssetSpritesheetIdentifier.h"
#include "sprites/identifiers/TEffectWrapperSpritesheetIdentifier.h"
#include "sprites/identifiers/TMinimapTileSpritesheetIdentifier.h"
#include "sprites/resources/TResourceSpritesManager.h"

#include <QtDebug>

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

namespace dravo::minimap {

namespace minimapdrawing {

// Floors below the viewed one show through at this opacity when their markers
// lie above ground.
constexpr float OtherFloorMarkerOpacity = 0.4F;
// The darkening reaches this many fields further right and down, to cover the
// shift of the floors below.
constexpr int LowerFloorShiftFields = 8;

QColor backgroundOf(EMinimapTileType tileType)
{
    // LocalMinimap shares the default branch, so a number outside the enumerators gives a black
    // background too; only the end marker throws.
    switch (tileType) {
    case EMinimapTileType::Satellite:
        return QColor(39, 76, 165);
    case EMinimapTileType::Minimap:
        return QColor(51, 102, 153);
    case EMinimapTileType::_EMinimapTileType_AfterLast:
        throw std::runtime_error("Access to  EMinimapTileType::_AfterLast in "
                                 "TMinimapRendererScenegraphDrawCommandProvider::updateSpriteDrawCommands");
    case EMinimapTileType::LocalMinimap:
    default:
        return Qt::black;
    }
}

// The icon a place is drawn with: a static image, or one cell of a strip.
struct TMarkerIcon {
    int image = 0;
    // -1 means that no cell was chosen; markerCommand then cuts out the first one, as for cell 0.
    int cell = -1;
};

// Chooses the icon by the entry's type. The image number is what getStaticImage is asked for, and
// the cell, where one is given, comes from the entry itself: a minimap marker with symbol 3 takes
// cell 3 of its strip.
struct TMarkerIconOf : boost::static_visitor<std::optional<TMarkerIcon>> {
    std::optional<TMarkerIcon> operator()(const worldmap::TNPCMarkerWorldMapAreaData &) const
    {
        return TMarkerIcon { 3 };
    }
    std::optional<TMarkerIcon> operator()(const worldmap::TMinimapMarkerWorldMapAreaData &marker) const
    {
        return TMarkerIcon { 2, marker.symbol };
    }
    std::optional<TMarkerIcon> operator()(const worldmap::TPassageMapAreaData &passage) const
    {
        return TMarkerIcon { passage.selected ? 5 : 4 };
    }
    std::optional<TMarkerIcon> operator()(const worldmap::TViewpointMapAreaData &) const
    {
        return TMarkerIcon { 6 };
    }
    std::optional<TMarkerIcon> operator()(const worldmap::TActiveRaidMapAreaData &) const
    {
        return TMarkerIcon { 7 };
    }
    std::optional<TMarkerIcon> operator()(const worldmap::TPlayerPositionMapAreaData &) const
    {
        return TMarkerIcon { 8 };
    }
    std::optional<TMarkerIcon> operator()(const worldmap::THouseMarkerWorldMapAreaData &house) const
    {
        return TMarkerIcon { 9, house.mapStatus };
    }
    // Catches every type without an overload of its own. A type newly added to the variant lands
    // here without a compile error and stays without an icon until it gets its own overload.
    template<typename TData>
    std::optional<TMarkerIcon> operator()(const TData &) const
    {
        return std::nullopt;
    }
};

// Zones pulse in the sub-area's mask, tinted.
constexpr float ZoneMaskScale = 0.03125F;
constexpr int ZoneTintEffect = 1;
const QColor ZoneTint(255, 225, 55);

// LocalMinimap has no picture type, so addMapPictures returns early for it and its floor stays
// without pictures.
std::optional<cyclopedia::TCyclopediaMapStaticDataStorage::EMapPictureType> pictureTypeOf(
    EMinimapTileType tileType)
{
    switch (tileType) {
    case EMinimapTileType::Satellite:
        return cyclopedia::TCyclopediaMapStaticDataStorage::EMapPictureType::Satellite;
    case EMinimapTileType::Minimap:
        return cyclopedia::TCyclopediaMapStaticDataStorage::EMapPictureType::Minimap;
    default:
        return std::nullopt;
    }
}

// The largest scale not above the camera's, else the smallest; 1 without pictures.
float pictureScaleFor(const std::vector<float> &scales, float cameraScale)
{
    if (scales.empty())
        return 1.0F;
    // The scales must be in ascending order, since the last match wins and the first entry serves
    // as the smallest. With 0.5, 1 and 2, a camera at 1.5 gets 1, while a camera at 0.25 finds no
    // match and keeps 0.5.
    float chosen = scales.front();
    for (const float scale : scales) {
        if (scale <= cameraScale)
            chosen = scale;
    }
    return chosen;
}

// The sprite of a picture at the chosen scale; null for any other entry.
struct TPictureSpriteOf : boost::static_visitor<std::unique_ptr<sprites::ISpriteIdentifier>> {
    float scale;

    explicit TPictureSpriteOf(float scale)
        : scale(scale)
    {
    }

    std::unique_ptr<sprites::ISpriteIdentifier> operator()(const worldmap::TMapTileMapAreaData &picture) const
    {
        // The floats are compared exactly because the wanted scale is picked from the storage's
        // list of scales, not calculated. Pictures of the other scales yield null, so the same
        // area is not drawn once per scale.
        if (picture.scaleFactor != scale)
            return nullptr;
        return std::make_unique<sprites::TAssetSpritesheetIdentifier>(picture.fileName, picture.scaleFactor);
    }
    std::unique_ptr<sprites::ISpriteIdentifier> operator()(
        const worldmap::TMinimapTileMapAreaData &tile) const
    {
        if (tile.scaleFactor != scale)
            return nullptr;
        return std::make_unique<sprites::TMinimapTileSpritesheetIdentifier>(
            tile.tileOrigin, tile.tileKind, tile.scaleFactor);
    }
    template<typename TData>
    std::unique_ptr<sprites::ISpriteIdentifier> operator()(const TData &) const
    {
        return nullptr;
    }
};

std::unique_ptr<renderer::IScenegraphDrawCommand> markerCommand(
    const sprites::TResourceSpritesManager &sprites, const TMarkerIcon &icon, const QPoint &centre)
{
    const sprites::TResourceSpritesManager::TStaticImage &image = sprites.getStaticImage(icon.image);
    // Cells are square and lie side by side, so the image's height is also the width of a cell.
    const int side = image.size.height();
    if (side <= 0)
        return nullptr;
    const int cell = std::max(icon.cell, 0);
    // QRect built from two points includes both corners, hence the -1. At a height of 12, cell 2
    // spans x from 24 to 35 and y from 0 to 11, which is 12 by 12 pixels.
    const QRect source(QPoint(cell * side, 0), QPoint(side * (cell + 1) - 1, side - 1));
    return renderer::createImageResourceSpriteDrawCommand(image.resourcePath, source, QPointF(centre), true);
}

} // namespace minimapdrawing

TMinimapRendererScenegraphDrawCommandProvider::TMinimapRendererScenegraphDrawCommandProvider(
    std::shared_ptr<TMinimapRenderInfoStorage> pRenderInfoStorage,
    std::shared_ptr<renderer::TWorldMapCamera> pCamera)
    : m_pRenderInfoStorage(std::move(pRenderInfoStorage))
    , m_pCamera(std::move(pCamera))
{
}

TMinimapRendererScenegraphDrawCommandProvider::~TMinimapRendererScenegraphDrawCommandProvider() = default;

// The pointer is null until the first build. Each build destroys the previous tree, so a raw
// pointer taken from it must not be kept across updateSpriteDrawCommands.
const std::unique_ptr<renderer::IScenegraphDrawCommand> &
TMinimapRendererScenegraphDrawCommandProvider::rootDrawCommand() const
{
    return m_pRootDrawCommand;
}

void TMinimapRendererScenegraphDrawCommandProvider::setResourceSpritesManager(
    std::shared_ptr<sprites::TResourceSpritesManager> pManager)
{
    m_pResourceSpritesManager = std::move(pManager);
}

void TMinimapRendererScenegraphDrawCommandProvider::updateSpriteDrawCommands(EMinimapTileType tileType)
{
    // Without storage or camera the previous tree stays as it is.
    if (!m_pRenderInfoStorage || !m_pCamera)
        return;
    const renderer::TWorldMapCamera &camera = *m_pCamera;
    const int floor = camera.topLeftSubfieldCoordinate().z;
    // Floor numbers grow downwards: a floor at or above ground has a number no greater than
    // GroundFloor.
    const bool aboveGround = floor <= worldmap::GroundFloor;
    // From above ground the view reaches down to the ground floor. Below ground, and for
    // LocalMinimap on any floor, only the viewed floor gets a group.
    const int deepestFloor =
        aboveGround && tileType != EMinimapTileType::LocalMinimap ? worldmap::GroundFloor : floor;
    const worldmap::TWorldMapCuboid visible = camera.visibleFieldExtent();

    auto pRoot = renderer::makeDrawCommandWithChilds();
    auto *pRootGroup = pRoot.get();
    // The root is stored before anything is added, so an exception from backgroundOf leaves an
    // empty root, not the old tree. pRootGroup stays valid because the move hands over ownership
    // without moving the object.
    m_pRootDrawCommand = std::move(pRoot);

    const QSize viewport = camera.viewportSize();
    pRootGroup->addChild(std::make_unique<renderer::TColoredRectangleScenegraphDrawCommand>(
        minimapdrawing::backgroundOf(tileType),
        QRectF(0, 0, std::max(viewport.width(), 0), std::max(viewport.height(), 0))));

    auto pCameraCommand = std::make_unique<renderer::TCameraScenegraphDrawCommand>(camera.transformation());
    auto pFloors = renderer::makeDrawCommandWithChilds();
    std::map<int, renderer::TScenegraphDrawCommandWithChilds *> floorGroups;
    // Runs from the deepest floor up to the viewed one, so that higher floors are added later and
    // cover the lower ones. The raw pointers in floorGroups stay usable because pFloors keeps the
    // groups alive.
    for (int f = std::min(deepestFloor, worldmap::HighestFloor); f >= std::max(floor, 0); --f) {
        auto pFloor = renderer::makeDrawCommandWithChilds();
        floorGroups[f] = pFloor.get();
        pFloors->addChild(std::move(pFloor));
    }
    // Has to come before the shading: the shade is added to the same groups and must lie over the
    // pictures of its floor.
    addMapPictures(tileType, floorGroups);
    if (m_LevelSeparator > 0 && aboveGround) {
        QColor shade(Qt::black);
        shade.setAlphaF(static_cast<double>(m_LevelSeparator));
        const QRect rect = renderer::tilePixelRect(worldmap::TWorldMapCuboid(visible.origin(),
            worldmap::TWorldMapExtent(visible.extent().width() + minimapdrawing::LowerFloorShiftFields,
                visible.extent().height() + minimapdrawing::LowerFloorShiftFields, 1)));
        // Every floor below the viewed one gets its own shade, so the darkening adds up with
        // depth. At 0.5 the next floor down keeps half its brightness, and the one beneath it,
        // seen through both shades, a quarter.
        for (auto &[f, pFloor] : floorGroups) {
            if (f > floor)
                pFloor->addChild(std::make_unique<renderer::TColoredRectangleScenegraphDrawCommand>(
                    shade, QRectF(rect.left(), rect.top(), rect.width(), rect.height())));
        }
    }
    pCameraCommand->addChild(std::move(pFloors));
    pCameraCommand->addChild(makeZonesCommand());
    pRootGroup->addChild(std::move(pCameraCommand));

    // Markers hang on the root, not on the camera command. Their positions are already converted
    // to pixels, and the camera's transformation would be applied a second time.
    auto pMarkers = renderer::makeDrawCommandWithChilds();
    if (m_pResourceSpritesManager) {
        // The render infos are brought up to date only here, so a build without a sprites manager
        // does not refresh them.
        for (const worldmap::TWorldMapAreaEntry &entry : m_pRenderInfoStorage->updateRenderInfos()) {
            const auto icon = boost::apply_visitor(minimapdrawing::TMarkerIconOf(), entry.second);
            if (!icon)
                continue;
            const worldmap::TWorldMapCoordinate &field = entry.first.origin();
            // A marker on another floor is kept only if both its floor and the viewed one are at
            // or above ground; underground, only markers of the viewed floor appear.
            if (field.z != floor && !(field.z <= worldmap::GroundFloor && aboveGround))
                continue;
            // Half a field is added on both axes so that the icon sits on the middle of the field
            // instead of its corner.
            const QPoint centre = camera.subfieldToPixel(worldmap::TWorldMapSubfieldCoordinate(
                field.x * worldmap::SubfieldsPerField + worldmap::SubfieldsPerField / 2,
                field.y * worldmap::SubfieldsPerField + worldmap::SubfieldsPerField / 2, field.z));
            auto pIcon = minimapdrawing::markerCommand(*m_pResourceSpritesManager, *icon, centre);
            if (!pIcon)
                continue;
            if (field.z == floor) {
                pMarkers->addChild(std::move(pIcon));
            } else {
                auto pFaded = std::make_unique<renderer::TOpacityScenegraphDrawCommand>(
                    minimapdrawing::OtherFloorMarkerOpacity);
                pFaded->addChild(std::move(pIcon));
                pMarkers->addChild(std::move(pFaded));
            }
        }
    }
    pRootGroup->addChild(std::move(pMarkers));
}

void TMinimapRendererScenegraphDrawCommandProvider::addMapPictures(
    EMinimapTileType tileType, const std::map<int, renderer::TScenegraphDrawCommandWithChilds *> &floorGroups)
{
    const auto &pStaticData = m_pRenderInfoStorage->getStaticDataStorage();
    const auto pictureType = minimapdrawing::pictureTypeOf(tileType);
    if (!pStaticData || !pictureType)
        return;
    const worldmap::TWorldMapCuboid visible = m_pCamera->visibleFieldExtent();
    const int floor = visible.origin().z;
    // Counts the floors from the viewed one down to the ground, both included: two floors above
    // ground gives 3.
    const int floorSpan = floor <= worldmap::GroundFloor ? worldmap::GroundFloor + 1 - floor : 2;
    const float scale = minimapdrawing::pictureScaleFor(
        pStaticData->getMapPictureScales(*pictureType), m_pCamera->scaleFactor());
    const worldmap::TWorldMapCuboid volume(
        visible.origin(), worldmap::TWorldMapExtent(visible.extent().width(), visible.extent().height(), 1));
    for (const worldmap::TWorldMapAreaEntry &entry :
        pStaticData->getMapPicturesInVolume(*pictureType, volume, floorSpan)) {
        // The query may return pictures of floors that have no group, such as a second floor
        // underground; these are skipped.
        const auto group = floorGroups.find(entry.first.origin().z);
        if (group == floorGroups.end())
            continue;
        std::unique_ptr<sprites::ISpriteIdentifier> pSprite =
            boost::apply_visitor(minimapdrawing::TPictureSpriteOf(scale), entry.second);
        if (pSprite)
            group->second->addChild(std::make_unique<renderer::TSpriteScenegraphDrawCommand>(
                *pSprite, renderer::tilePixelRect(entry.first)));
    }
}

std::unique_ptr<renderer::IScenegraphDrawCommand>
TMinimapRendererScenegraphDrawCommandProvider::makeZonesCommand()
{
    // The zone layer pulses with the highlights; it is rebuilt every frame
    // while a zone is shown, so that the pulse is taken in anew.
    auto pZones = std::make_unique<renderer::TOpacityScenegraphDrawCommand>(renderer::highlightPulseOpacity);
    auto pZoneGroup = renderer::makeDrawCommandWithChilds();
    // With zones switched off the dirty flag is left alone, so a pending refill happens once they
    // are shown again.
    if (m_ShowZones) {
        std::vector<worldmap::TWorldMapAreaEntry> &zones = m_pRenderInfoStorage->zones();
        // The list is not compared with the view or the highlights; a change in either reaches it
        // only through this flag.
        if (m_pRenderInfoStorage->areZonesDirty()) {
            m_pRenderInfoStorage->setZonesDirty(false);
            zones.clear();
            const worldmap::TWorldMapCuboid visible = m_pCamera->visibleFieldExtent();
            const auto &pStaticData = m_pRenderInfoStorage->getStaticDataStorage();
            // Underground the list stays empty after the clearing, so no zone is drawn there.
            if (pStaticData && visible.origin().z <= worldmap::GroundFloor) {
                // Sub-areas are looked up on the ground floor, whichever floor above it is viewed.
                const worldmap::TWorldMapCuboid groundFloor(
                    worldmap::shiftCoordinateToFloor(visible.origin(), worldmap::GroundFloor),
                    worldmap::TWorldMapExtent(visible.extent().width(), visible.extent().height(), 1));
                for (worldmap::TWorldMapAreaEntry &entry : pStaticData->getAreasInRect(groundFloor)) {
                    const auto *pSubArea = boost::get<worldmap::TSubAreaWorldMapAreaData>(&entry.second);
                    if (pSubArea &&
                        m_pRenderInfoStorage->getHighlightedSubAreas().count(pSubArea->subAreaId) != 0)
                        zones.push_back(std::move(entry));
                }
            }
        }
        for (const worldmap::TWorldMapAreaEntry &zone : zones) {
            // This form of boost::get throws for any other type, so the storage's list may hold
            // sub-area entries only.
            const auto &subArea = boost::get<worldmap::TSubAreaWorldMapAreaData>(zone.second);
            const sprites::TEffectWrapperSpritesheetIdentifier sprite(
                std::make_unique<sprites::TAssetSpritesheetIdentifier>(
                    subArea.maskFileName, minimapdrawing::ZoneMaskScale),
                minimapdrawing::ZoneTintEffect, minimapdrawing::ZoneTint);
            auto pCommand = std::make_unique<renderer::TSpriteScenegraphDrawCommand>(
                sprite, renderer::tilePixelRect(zone.first));
            pCommand->setSmoothTextureFiltering(true);
            pZoneGroup->addChild(std::move(pCommand));
        }
        // Repainting is requested only while there is a zone to pulse; an empty list causes no
        // extra frames.
        pZones->setNeedsRepaint(!zones.empty());
    }
    // The group is added even when empty, so the caller always gets a command it can add to the
    // tree.
    pZones->addChild(std::move(pZoneGroup));
    return pZones;
}

} // namespace dravo::minimap
