/*
 * Turns the serialized map into records of areas and sub-areas and into spatial indexes that
 * answer which pictures, sub-areas and markers lie in a volume. Loading checks the map first, then
 * fills the indexes in passes that build on each other. The sub-area masks arrive later: a resolve
 * action is published for each mask file, and the answer comes back through handleGameAction.
 * House and minimap markers come from other storages, are rebuilt by their own update methods and
 * outlive a reload of the map.
 */
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"

#include "assets/staticdata/TStaticContentInformation.h"
#include "assets/staticdata/TStaticMapData.h"
#include "cyclopedia/map/TStaticMapIndexes.h"
#include "cyclopedia/staticdata/StaticDataTables.h"
#include "cyclopedia/storage/THousesStorage.h"
#include "input/gameactions/TGameActionResolveSprite.h"
#include "input/gameactions/TGameActionSpriteResolved.h"
#include "map.pb.h"
#include "minimap/markers/TMinimapMarkerStorage.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "sprites/identifiers/TAssetSpritesheetIdentifier.h"
#include "sprites/sprite/TSprite.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace dravo::cyclopedia {

namespace {

namespace pb = dravo::protobuf;

// The length is passed along, so the text need not end at the first zero byte.
QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// Keeps the low 16 bits, so 65537 becomes 1 and two different ids can end up equal. Every id read
// from the map goes through here, which keeps references and records comparable.
std::uint16_t idOf(std::uint32_t id)
{
    return static_cast<std::uint16_t>(id & 0xFFFF);
}

// Positions and sizes are kept inside the world, so that sums of them cannot overflow.
constexpr std::uint32_t HighestFieldCoordinate = 0xFFFF;
// Floors beyond 15 are cut down to 15.
constexpr std::uint32_t HighestFloor = 15;

// The limits are applied while the numbers are still unsigned. Converted first, 4294967295 would
// become -1 and slip under the limit; this way it becomes 65535.
worldmap::TWorldMapCoordinate coordinateOf(const pb::shared::Coordinate &coordinate)
{
    return worldmap::TWorldMapCoordinate(
        static_cast<std::int32_t>(std::min(coordinate.x(), HighestFieldCoordinate)),
        static_cast<std::int32_t>(std::min(coordinate.y(), HighestFieldCoordinate)),
        static_cast<std::int32_t>(std::min(coordinate.z(), HighestFloor)));
}

// Applies the same limit to widths and heights, so an origin plus a size stays at or below 131070.
int fieldCountOf(std::uint32_t count)
{
    return static_cast<int>(std::min(count, HighestFieldCoordinate));
}

// Stands for "no volume yet": no width and no height, on one floor at the default position.
worldmap::TWorldMapCuboid emptyVolume()
{
    return worldmap::TWorldMapCuboid({}, { 0, 0, 1 });
}

// Both corners are compared, so a volume without fields that lies elsewhere on the map does not
// count as empty.
bool isEmptyVolume(const worldmap::TWorldMapCuboid &volume)
{
    const worldmap::TWorldMapCuboid empty = emptyVolume();
    return volume.origin() == empty.origin() && volume.end() == empty.end();
}

// The position 0, 0, 0 serves as the mark for a label the map did not place.
bool isUnset(const worldmap::TWorldMapCoordinate &coordinate)
{
    return coordinate.x == 0 && coordinate.y == 0 && coordinate.z == 0;
}

// The smallest volume holding both.
worldmap::TWorldMapCuboid merged(const worldmap::TWorldMapCuboid &a, const worldmap::TWorldMapCuboid &b)
{
    // Without this the empty volume's corner would take part in the minimum and stretch the result
    // to the map's corner. Only the first volume is tested; the caller keeps empty ones out of the
    // second.
    if (isEmptyVolume(a))
        return b;
    const worldmap::TWorldMapCoordinate origin(std::min(a.origin().x, b.origin().x),
        std::min(a.origin().y, b.origin().y), std::min(a.origin().z, b.origin().z));
    const worldmap::TWorldMapCoordinate end(
        std::max(a.end().x, b.end().x), std::max(a.end().y, b.end().y), std::max(a.end().z, b.end().z));
    // A cuboid is built from an origin and an extent, so the end is turned back into a size: 100
    // to 120 merged with 110 to 150 starts at 100 and is 50 wide.
    return worldmap::TWorldMapCuboid(origin, { end.x - origin.x, end.y - origin.y, end.z - origin.z });
}

// Labels without a position of their own sit in the middle of the top floor.
worldmap::TWorldMapCoordinate centreOf(const worldmap::TWorldMapCuboid &volume)
{
    // The halves are whole numbers: from 100 to 151 the middle is 100 + 25 = 125.
    return worldmap::TWorldMapCoordinate(volume.origin().x + (volume.end().x - volume.origin().x) / 2,
        volume.origin().y + (volume.end().y - volume.origin().y) / 2, volume.origin().z);
}

// Gives a label or marker a volume of exactly one field, so that searches by volume can find it.
worldmap::TWorldMapCuboid singleField(const worldmap::TWorldMapCoordinate &position)
{
    return worldmap::TWorldMapCuboid(position, worldmap::TWorldMapExtent(1, 1, 1));
}

// The size check and the reading of the files both use this test, so they agree on which files are
// pictures.
bool isPicture(const pb::map::MapFile &file)
{
    return file.file_type() == pb::map::MAP_FILE_TYPE_SATELLITE ||
        file.file_type() == pb::map::MAP_FILE_TYPE_MINIMAP;
}

// A picture's pixels a side: its fields at its scale.
float pictureSide(std::uint32_t fields, float scale)
{
    // The checked size and the size later cut to whole pixels both come from here, so the
    // conversion sees only values that passed the limit. 1024 fields at scale 0.5 give 512 pixels.
    return static_cast<float>(fieldCountOf(fields)) * scale;
}

// Pictures are drawn at most this large, as large as any image the client decodes.
constexpr float LargestPictureSide = ::shared::TFileSystemHelper::MaximumImageSideLength;

// Each picture's size in pixels, its fields times its scale, must be an
// image the client could decode: a scale of 3e37 made the product overflow
// its conversion to whole pixels, a negative size.
void refuseOversizedPictures(const pb::map::Map &map)
{
    for (const pb::map::MapFile &file : map.resource_files()) {
        // Files with an unusable scale are passed over instead of refused, as readResourceFiles
        // does not use them either. The negated comparison also catches a scale that is not a
        // number.
        const auto scale = static_cast<float>(file.scale_factor());
        if (!isPicture(file) || !(scale > 0.0F) || !std::isfinite(scale))
            continue;
        if (pictureSide(file.fields_width(), scale) > LargestPictureSide ||
            pictureSide(file.fields_height(), scale) > LargestPictureSide)
            throw std::runtime_error(
                QStringLiteral("Map picture '%1' of %2 x %3 fields at scale %4 exceeds %5 pixels a side.")
                    .arg(fromUtf8(file.file_name()))
                    .arg(fieldCountOf(file.fields_width()))
                    .arg(fieldCountOf(file.fields_height()))
                    .arg(static_cast<double>(scale))
                    .arg(static_cast<int>(LargestPictureSide))
                    .toStdString());
    }
}

// The client's minimap tiles: blocks of 256 fields drawn at 1/32 of a field.
constexpr int MinimapTileFields = 256;
// The world is some 2,600 by 2,100 fields. The bounds are covered with
// minimap blocks on every floor whatever the map holds: bounds across the
// whole world would make a million of them, a minute of work.
constexpr int LargestMapSide = 16 * MinimapTileFields;
constexpr float MinimapTileScale = 0.03125F;
constexpr float MaskScale = 0.03125F;

} // namespace

// The indexes are created in the initialiser list because the body already fills the minimap
// markers into them. The marker storage may be null; the map then has no minimap markers.
TCyclopediaMapStaticDataStorage::TCyclopediaMapStaticDataStorage(
    std::shared_ptr<minimap::TMinimapMarkerStorage> pMinimapMarkerStorage)
    : m_pMinimapMarkerStorage(std::move(pMinimapMarkerStorage))
    , m_pIndexes(std::make_unique<TStaticMapIndexes>())
    , m_MapBounds(emptyVolume())
{
    if (m_pMinimapMarkerStorage) {
        // With this object as the receiver, Qt drops the connection when either side is destroyed.
        connect(m_pMinimapMarkerStorage.get(), &minimap::TMinimapMarkerStorage::markersChanged, this,
            &TCyclopediaMapStaticDataStorage::updateMinimapMarkerAreas);
        // The signal reports later changes only, so markers that exist already are fetched once
        // here.
        updateMinimapMarkerAreas();
    }
}

// Defined where TStaticMapIndexes is a complete type, which deleting the owned indexes requires.
TCyclopediaMapStaticDataStorage::~TCyclopediaMapStaticDataStorage() = default;

// All checks that refuse a map run before any member is changed, so an exception from them leaves
// the previously loaded map in use.
void TCyclopediaMapStaticDataStorage::loadStaticMapData(const QByteArray &fileContents)
{
    pb::map::Map map;
    // A map cut short would leave areas without their sub-areas and masks; it
    // is refused as a whole.
    if (!map.ParseFromArray(fileContents.constData(), fileContents.size()))
        throw std::runtime_error("Invalid map data.");
    const worldmap::TWorldMapCoordinate topLeft = coordinateOf(map.top_left_tile_coordinate());
    const worldmap::TWorldMapCoordinate bottomRight = coordinateOf(map.bottom_right_tile_coordinate());
    // Both corners are already limited, so the differences cannot overflow. A side may have up to
    // 16 * 256 = 4096 fields; 4097 are refused.
    if (bottomRight.x - topLeft.x > LargestMapSide || bottomRight.y - topLeft.y > LargestMapSide)
        throw std::runtime_error(
            QStringLiteral("Map bounds of %1 x %2 fields exceed the largest map of %3 x %3.")
                .arg(bottomRight.x - topLeft.x)
                .arg(bottomRight.y - topLeft.y)
                .arg(LargestMapSide)
                .toStdString());
    // Has to come before the old indexes are replaced and before any picture size is converted to
    // whole pixels.
    refuseOversizedPictures(map);

    // A map loaded again replaces the old one instead of adding to it.
    const worldmap::TWorldMapAreaIndex minimapMarkers = std::move(m_pIndexes->minimapMarkers);
    const worldmap::TWorldMapAreaIndex houseMarkers = std::move(m_pIndexes->houseMarkers);
    // These two indexes are not filled from the map but by updateMinimapMarkerAreas and
    // updateHouseMarkerAreas. Without being carried over they would stay empty until the next of
    // those calls.
    m_pIndexes = std::make_unique<TStaticMapIndexes>();
    m_pIndexes->minimapMarkers = minimapMarkers;
    m_pIndexes->houseMarkers = houseMarkers;
    m_Areas.clear();
    m_SubAreas.clear();

    // The bounds are a single floor deep, on the floor of the top left corner; indexMinimapTiles
    // goes through the floors by itself.
    m_MapBounds =
        worldmap::TWorldMapCuboid(topLeft, { bottomRight.x - topLeft.x, bottomRight.y - topLeft.y, 1 });

    for (const pb::map::Area &area : map.areas()) {
        // A missing label becomes the default coordinate, which placeAreasAndLabels recognises as
        // unset and replaces.
        const worldmap::TWorldMapCoordinate label = area.has_label_coordinate()
            ? coordinateOf(area.label_coordinate())
            : worldmap::TWorldMapCoordinate();
        if (area.area_type() == pb::map::AREA_TYPE_AREA) {
            TStaticMapAreaRecord record;
            record.id = idOf(area.area_id());
            record.name = fromUtf8(area.name());
            record.alias = fromUtf8(area.alias());
            // The references are cut to 16 bits like the keys of m_SubAreas, otherwise the later
            // lookups would miss.
            for (const std::uint32_t subAreaId : area.subarea_ids())
                record.subAreaIds.insert(idOf(subAreaId));
            record.labelCoordinate = label;
            record.rejectDonations = area.reject_donations();
            // Ids that collide after the cut keep the first record.
            m_Areas.emplace(record.id, std::move(record));
        } else if (area.area_type() == pb::map::AREA_TYPE_SUBAREA) {
            // Volume and mask file are added by readResourceFiles, and the owning area by
            // placeAreasAndLabels.
            TStaticMapSubAreaRecord record;
            record.id = idOf(area.area_id());
            record.name = fromUtf8(area.name());
            record.alias = fromUtf8(area.alias());
            record.labelCoordinate = label;
            m_SubAreas.emplace(record.id, std::move(record));
        }
    }

    // The area id is left at 0 for now, because the sub-areas do not know their areas yet;
    // indexSubAreasAndNPCs fills it in.
    for (const pb::map::Npc &npc : map.npcs()) {
        worldmap::insertArea(m_pIndexes->npcMarkers,
            { worldmap::TWorldMapArea(coordinateOf(npc.tile_coordinate())),
                worldmap::TNPCMarkerWorldMapAreaData { fromUtf8(npc.name()), 0, idOf(npc.subarea_id()) } });
    }

    // The order matters: the files give the sub-areas their volumes, placing merges these into
    // areas and sets labels and owners, and indexing copies the finished sub-area records. A step
    // moved forward would copy values that are not set yet.
    readResourceFiles(map);
    placeAreasAndLabels();
    indexSubAreasAndNPCs();
    indexMinimapTiles();
    // Before the main window is ready nothing is requested; onGameClientMainWindowInitialized then
    // does it for the map loaded by that time.
    if (m_MainWindowInitialized)
        requestSubAreaMasks();
}

void TCyclopediaMapStaticDataStorage::readResourceFiles(const pb::map::Map &map)
{
    for (const pb::map::MapFile &file : map.resource_files()) {
        const QString fileName = fromUtf8(file.file_name());
        // Each file covers one floor, that of its top left coordinate.
        const worldmap::TWorldMapCuboid volume(coordinateOf(file.top_left_coordinate()),
            worldmap::TWorldMapExtent(
                fieldCountOf(file.fields_width()), fieldCountOf(file.fields_height()), 1));
        assets::TAsset asset(assets::MAP_RESOURCE, fileName);
        if (file.file_type() == pb::map::MAP_FILE_TYPE_SUBAREA) {
            // A mask for a sub-area the map does not define is skipped, and its file is not
            // requested either. Areas are read before the files so that this lookup can succeed.
            const auto subArea = m_SubAreas.find(idOf(file.area_id()));
            if (subArea == m_SubAreas.end())
                continue;
            subArea->second.volume = volume;
            subArea->second.maskFileName = fileName;
            subArea->second.maskSize = QSize(volume.extent().width(), volume.extent().height());
        } else if (isPicture(file)) {
            const auto scale = static_cast<float>(file.scale_factor());
            // A picture without a usable scale could never be chosen.
            if (!(scale > 0.0F) || !std::isfinite(scale))
                continue;
            const std::int32_t layer = file.file_type() == pb::map::MAP_FILE_TYPE_SATELLITE
                ? SatelliteTileLayer
                : MinimapImageTileLayer;
            // The scale is noted per layer, so getMapPictureScales can list the scales without
            // going through the pictures.
            m_pIndexes->mapTileScaleFactors[layer].insert(scale);
            // Within an image's pixels, whole ones.
            const QSize pixelSize(static_cast<int>(pictureSide(file.fields_width(), scale)),
                static_cast<int>(pictureSide(file.fields_height(), scale)));
            worldmap::insertArea(m_pIndexes->mapTiles[layer],
                { volume, worldmap::TMapTileMapAreaData { fileName, scale, pixelSize } });
            // The map is drawn without the tiles that are missing.
            asset.m_ReportLoadError = false;
        } else {
            continue;
        }
        // Reached only for masks with a known sub-area and for pictures with a usable scale; every
        // other file has left the loop body through continue.
        emit newAssetDataToLoad(asset, false);
    }
}

void TCyclopediaMapStaticDataStorage::placeAreasAndLabels()
{
    // An area covers its sub-areas unless the map places its label itself.
    for (auto &[areaId, area] : m_Areas) {
        // Remembered up front, because the label is overwritten further down.
        const bool placeLabel = isUnset(area.labelCoordinate);
        worldmap::TWorldMapCuboid volume = emptyVolume();
        for (const std::uint16_t subAreaId : area.subAreaIds) {
            const auto subArea = m_SubAreas.find(subAreaId);
            if (subArea == m_SubAreas.end())
                continue;
            // Sub-areas without a volume are left out here, since merged does not test its second
            // argument.
            if (placeLabel && !isEmptyVolume(subArea->second.volume))
                volume = merged(volume, subArea->second.volume);
            // Done whether or not the label was placed by the map, as the NPCs take their area
            // from it. If several areas list the sub-area, the one visited last owns it.
            subArea->second.areaId = areaId;
        }
        area.volume = volume;
        if (placeLabel)
            area.labelCoordinate = centreOf(volume);
        const worldmap::TAreaWorldMapAreaData data { areaId, area.name, area.labelCoordinate, 0, Qt::white,
            false };
        // The area goes in twice with the same data, once by its volume and once by its label's
        // field, so a search finds it by either. When the map placed the label, the volume is the
        // empty one and the label entry is what locates the area.
        worldmap::insertArea(m_pIndexes->areasAndLabels, { area.volume, data });
        worldmap::insertArea(m_pIndexes->areasAndLabels, { singleField(area.labelCoordinate), data });
    }
    // Has to be finished before indexSubAreasAndNPCs copies the labels into the index entries.
    for (auto &[subAreaId, subArea] : m_SubAreas) {
        if (isUnset(subArea.labelCoordinate))
            subArea.labelCoordinate = centreOf(subArea.volume);
    }
}

void TCyclopediaMapStaticDataStorage::indexSubAreasAndNPCs()
{
    m_pIndexes->subAreas.clear();
    // The entries hold copies of the record's values, so a later change to a record does not reach
    // the index. Volumes go to the sub-area index, labels to the one shared with the areas.
    for (const auto &[subAreaId, subArea] : m_SubAreas) {
        worldmap::TSubAreaWorldMapAreaData data;
        data.subAreaId = subAreaId;
        data.name = subArea.name;
        data.labelCoordinate = subArea.labelCoordinate;
        data.volume = subArea.volume;
        data.maskFileName = subArea.maskFileName;
        data.maskSize = subArea.maskSize;
        worldmap::insertArea(m_pIndexes->subAreas, { subArea.volume, data });
        worldmap::insertArea(m_pIndexes->areasAndLabels, { singleField(subArea.labelCoordinate), data });
    }

    // An NPC belongs to the area of its sub-area, which is known only now.
    worldmap::TWorldMapAreaIndex npcMarkers;
    for (worldmap::TWorldMapAreaEntry &entry : worldmap::collectAllAreas(m_pIndexes->npcMarkers)) {
        // This index receives only NPC data, so the reference form of boost::get, which throws on
        // another type, finds the right one.
        auto &npc = boost::get<worldmap::TNPCMarkerWorldMapAreaData>(entry.second);
        const auto subArea = m_SubAreas.find(npc.subAreaId);
        // An NPC whose sub-area is unknown keeps its marker and gets area 0.
        npc.areaId = subArea == m_SubAreas.end() ? 0 : subArea->second.areaId;
        worldmap::insertArea(npcMarkers, entry);
    }
    // The completed markers replace the ones without an area instead of being added beside them.
    m_pIndexes->npcMarkers = std::move(npcMarkers);
}

void TCyclopediaMapStaticDataStorage::indexMinimapTiles()
{
    const worldmap::TWorldMapCoordinate &origin = m_MapBounds.origin();
    const worldmap::TWorldMapCoordinate &end = m_MapBounds.end();
    worldmap::TWorldMapAreaIndex &tiles = m_pIndexes->mapTiles[MinimapTileLayer];
    // The start is rounded down to a multiple of 256, so blocks lie on a fixed grid and the first
    // may begin outside the bounds. From 31900 to 33000 the columns start at 31744, 32000, 32256,
    // 32512 and 32768. The longest side of 4096 fields touches at most 17 columns.
    for (int x = origin.x - origin.x % MinimapTileFields; x < end.x; x += MinimapTileFields) {
        for (int y = origin.y - origin.y % MinimapTileFields; y < end.y; y += MinimapTileFields) {
            for (int z = 0; z <= worldmap::HighestFloor; ++z) {
                const worldmap::TWorldMapCoordinate tileOrigin(x, y, z);
                worldmap::insertArea(tiles,
                    { worldmap::TWorldMapCuboid(
                          tileOrigin, worldmap::TWorldMapExtent(MinimapTileFields, MinimapTileFields, 1)),
                        worldmap::TMinimapTileMapAreaData {
                            tileOrigin, MinimapTileScale, QSize(MinimapTileFields, MinimapTileFields), 0 } });
            }
        }
    }
    // The blocks all share this one scale, so it is entered once after the loops.
    m_pIndexes->mapTileScaleFactors[MinimapTileLayer].insert(MinimapTileScale);
}

// The flag is set for maps loaded later, which then request their masks themselves; the call below
// serves a map that is already loaded.
void TCyclopediaMapStaticDataStorage::onGameClientMainWindowInitialized()
{
    m_MainWindowInitialized = true;
    requestSubAreaMasks();
}

void TCyclopediaMapStaticDataStorage::requestSubAreaMasks()
{
    for (const auto &[subAreaId, subArea] : m_SubAreas) {
        // A sub-area for which no file was read has no mask to ask for. The file name placed in
        // the identifier is what handleGameAction later matches the answer by.
        if (!subArea.maskFileName.isEmpty()) {
            emit publishGameAction(std::make_shared<input::TGameActionResolveSprite>(
                std::make_shared<sprites::TAssetSpritesheetIdentifier>(subArea.maskFileName, MaskScale)));
        }
    }
}

void TCyclopediaMapStaticDataStorage::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // The type test is what makes the static_cast below valid.
    if (!pGameAction || pGameAction->getActionType() != input::TGameActionSpriteResolved::ActionType)
        return;
    const auto &resolved = static_cast<const input::TGameActionSpriteResolved &>(*pGameAction);
    // Sprites with other kinds of identifiers may be resolved too; for those, and for a missing
    // identifier, the cast gives null and the action is ignored.
    const auto *pIdentifier =
        dynamic_cast<const sprites::TAssetSpritesheetIdentifier *>(resolved.getIdentifier().get());
    if (!pIdentifier || !resolved.getSprite())
        return;
    for (auto &[subAreaId, subArea] : m_SubAreas) {
        if (subArea.maskFileName == pIdentifier->getSpritesheetID()) {
            // Opaque pixels of the image become the white fields of the sub-area.
            QImage mask = resolved.getSprite()->image().createAlphaMask(Qt::MonoOnly);
            mask.invertPixels(QImage::InvertRgb);
            subArea.mask = std::move(mask);
            return;
        }
    }
}

// A quick test against the sub-area's box comes first, then the mask decides field by field, as a
// sub-area need not fill its box.
bool TCyclopediaMapStaticDataStorage::isCoordinateInSubarea(
    std::uint16_t subAreaId, const worldmap::TWorldMapCoordinate &coordinate) const
{
    const auto found = m_SubAreas.find(subAreaId);
    if (found == m_SubAreas.end())
        return false;
    const TStaticMapSubAreaRecord &subArea = found->second;
    const worldmap::TWorldMapCoordinate &origin = subArea.volume.origin();
    const worldmap::TWorldMapCoordinate &end = subArea.volume.end();
    if (coordinate.z != origin.z || coordinate.x < origin.x || coordinate.x > end.x ||
        coordinate.y < origin.y || coordinate.y > end.y)
        return false;
    // One mask pixel stands for one field, counted from the volume's origin: with the origin at
    // 1000, 2000 the field 1010, 2005 is pixel 10, 5.
    const QPoint pixel(coordinate.x - origin.x, coordinate.y - origin.y);
    // The rectangle is tested before the pixel is read, as reading outside an image is not valid.
    // It also rejects the end column and row that the box test lets through. Until a mask has
    // arrived its rectangle is empty, so no field belongs to the sub-area.
    return subArea.mask.rect().contains(pixel) && QColor(subArea.mask.pixel(pixel)) == QColor(Qt::white);
}

void TCyclopediaMapStaticDataStorage::updateHouseMarkerAreas(
    const std::shared_ptr<THousesStorage> &pHousesStorage)
{
    // Cleared before the null test, so calling this without a storage removes the house markers.
    m_pIndexes->houseMarkers.clear();
    if (!pHousesStorage)
        return;
    for (const THouseInformation &house : pHousesStorage->getHouses()) {
        const THouseMapArea area = findHouseMapAreaById(static_cast<std::uint32_t>(house.houseId));
        const worldmap::TWorldMapCoordinate &entrance = house.entrance;
        const int endFloor = area.m_TopLeft.z + area.m_Extent.floorCount();
        for (int z = area.m_TopLeft.z; z < endFloor; ++z) {
            // The marker moves one field in x and y for each floor away from the entrance: with
            // the entrance on floor 7, floor 5 gets it at x + 2, y + 2 and floor 8 at x - 1, y -
            // 1.
            const int shift = entrance.z - z;
            worldmap::insertArea(m_pIndexes->houseMarkers,
                { singleField(worldmap::TWorldMapCoordinate(entrance.x + shift, entrance.y + shift, z)),
                    worldmap::THouseMarkerWorldMapAreaData {
                        static_cast<std::uint32_t>(house.houseId), house.mapStatus } });
        }
    }
}

// Rebuilds the whole index on each change, so markers that were removed or moved leave no old
// entries behind.
void TCyclopediaMapStaticDataStorage::updateMinimapMarkerAreas()
{
    m_pIndexes->minimapMarkers.clear();
    if (m_pMinimapMarkerStorage) {
        for (const auto &pMarker : m_pMinimapMarkerStorage->getAllMarkers()) {
            worldmap::insertArea(m_pIndexes->minimapMarkers,
                { worldmap::TWorldMapArea(pMarker->coordinate),
                    worldmap::TMinimapMarkerWorldMapAreaData { pMarker->symbol, pMarker->text } });
        }
    }
    // Emitted after the rebuild, so listeners that search at once find the new markers.
    emit minimapMarkersChanged();
}

namespace {

// Any type other than Satellite means the minimap images read from the map's files. The generated
// minimap blocks have a layer of their own that cannot be reached through this choice.
std::int32_t layerOf(TCyclopediaMapStaticDataStorage::EMapPictureType type)
{
    return type == TCyclopediaMapStaticDataStorage::EMapPictureType::Satellite ? SatelliteTileLayer
                                                                               : MinimapImageTileLayer;
}

} // namespace

// The lookup uses find because operator[] would add an entry and is not available in a const
// method. A layer without pictures gives an empty list.
std::vector<float> TCyclopediaMapStaticDataStorage::getMapPictureScales(EMapPictureType type) const
{
    const auto scales = m_pIndexes->mapTileScaleFactors.find(layerOf(type));
    if (scales == m_pIndexes->mapTileScaleFactors.end())
        return {};
    return std::vector<float>(scales->second.begin(), scales->second.end());
}

std::vector<worldmap::TWorldMapAreaEntry> TCyclopediaMapStaticDataStorage::getMapPicturesInVolume(
    EMapPictureType type, const worldmap::TWorldMapCuboid &volume, int floorCount) const
{
    const auto pictures = m_pIndexes->mapTiles.find(layerOf(type));
    if (pictures == m_pIndexes->mapTiles.end())
        return {};
    return worldmap::findAreasInVolume(pictures->second, volume, floorCount);
}

// The entries found are sub-areas, despite the name; areas are kept in the index shared with the
// labels. They are matched by box, so a field inside a result may still fail
// isCoordinateInSubarea.
std::vector<worldmap::TWorldMapAreaEntry> TCyclopediaMapStaticDataStorage::getAreasInRect(
    const worldmap::TWorldMapCuboid &volume) const
{
    return worldmap::findAreasInVolume(m_pIndexes->subAreas, volume, 1);
}

// Runs the same search as getAreasInRect but hands the entries to the callback, so no result list
// is built here.
void TCyclopediaMapStaticDataStorage::visitAreasInRect(const worldmap::TWorldMapCuboid &volume,
    const std::function<void(const worldmap::TWorldMapAreaEntry &)> &visit) const
{
    worldmap::visitAreasInVolume(m_pIndexes->subAreas, volume, 1, visit);
}

// NPC markers come first, then minimap markers, then house markers; the entry's data type tells
// them apart.
std::vector<worldmap::TWorldMapAreaEntry> TCyclopediaMapStaticDataStorage::getMarkerAreasInRect(
    const worldmap::TWorldMapCuboid &volume) const
{
    std::vector<worldmap::TWorldMapAreaEntry> markers =
        worldmap::findAreasInVolume(m_pIndexes->npcMarkers, volume, 1);
    for (const worldmap::TWorldMapAreaIndex *pIndex :
        { &m_pIndexes->minimapMarkers, &m_pIndexes->houseMarkers }) {
        for (worldmap::TWorldMapAreaEntry &marker : worldmap::findAreasInVolume(*pIndex, volume, 1))
            markers.push_back(std::move(marker));
    }
    return markers;
}

// An unknown id gives an empty string, the same as an area whose name is empty.
QString TCyclopediaMapStaticDataStorage::getAreaName(std::uint16_t areaId) const
{
    const auto area = m_Areas.find(areaId);
    return area == m_Areas.end() ? QString() : area->second.name;
}

// Sub-areas are looked up in a map of their own, so one number can stand for an area and for an
// unrelated sub-area.
QString TCyclopediaMapStaticDataStorage::getSubareaName(std::uint16_t subAreaId) const
{
    const auto subArea = m_SubAreas.find(subAreaId);
    return subArea == m_SubAreas.end() ? QString() : subArea->second.name;
}

} // namespace dravo::cyclopedia
