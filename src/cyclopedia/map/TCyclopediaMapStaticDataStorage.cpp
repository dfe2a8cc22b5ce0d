#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"

#include "cyclopedia/map/WorldMapAreaIndex.h"
#include "map.pb.h"
#include "minimap/markers/TMinimapMarkerStorage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <stdexcept>

namespace dravo::cyclopedia {

namespace {

namespace pb = dravo::protobuf;

QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

std::uint16_t idOf(std::uint32_t id)
{
    return static_cast<std::uint16_t>(id & 0xFFFF);
}

// Positions and sizes are kept inside the world, so that sums of them cannot overflow.
constexpr std::uint32_t HighestFieldCoordinate = 0xFFFF;
constexpr std::uint32_t HighestFloor = 15;

worldmap::TWorldMapCoordinate coordinateOf(const pb::shared::Coordinate &coordinate)
{
    return worldmap::TWorldMapCoordinate(
        static_cast<std::int32_t>(std::min(coordinate.x(), HighestFieldCoordinate)),
        static_cast<std::int32_t>(std::min(coordinate.y(), HighestFieldCoordinate)),
        static_cast<std::int32_t>(std::min(coordinate.z(), HighestFloor)));
}

int fieldCountOf(std::uint32_t count)
{
    return static_cast<int>(std::min(count, HighestFieldCoordinate));
}

worldmap::TWorldMapCuboid emptyVolume()
{
    return worldmap::TWorldMapCuboid({}, { 0, 0, 1 });
}

bool isEmptyVolume(const worldmap::TWorldMapCuboid &volume)
{
    const worldmap::TWorldMapCuboid empty = emptyVolume();
    return volume.origin() == empty.origin() && volume.end() == empty.end();
}

bool isUnset(const worldmap::TWorldMapCoordinate &coordinate)
{
    return coordinate.x == 0 && coordinate.y == 0 && coordinate.z == 0;
}

// The smallest volume holding both.
worldmap::TWorldMapCuboid merged(const worldmap::TWorldMapCuboid &a, const worldmap::TWorldMapCuboid &b)
{
    if (isEmptyVolume(a))
        return b;
    const worldmap::TWorldMapCoordinate origin(std::min(a.origin().x, b.origin().x),
        std::min(a.origin().y, b.origin().y), std::min(a.origin().z, b.origin().z));
    const worldmap::TWorldMapCoordinate end(
        std::max(a.end().x, b.end().x), std::max(a.end().y, b.end().y), std::max(a.end().z, b.end().z));
    return worldmap::TWorldMapCuboid(origin, { end.x - origin.x, end.y - origin.y, end.z - origin.z });
}

// Labels without a position of their own sit in the middle of the top floor.
worldmap::TWorldMapCoordinate centreOf(const worldmap::TWorldMapCuboid &volume)
{
    return worldmap::TWorldMapCoordinate(volume.origin().x + (volume.end().x - volume.origin().x) / 2,
        volume.origin().y + (volume.end().y - volume.origin().y) / 2, volume.origin().z);
}

} // namespace

struct TCyclopediaMapStaticDataStorage::TAreaIndexes {
    worldmap::TWorldMapAreaIndex npcMarkers;
    worldmap::TWorldMapAreaIndex minimapMarkers;
    worldmap::TWorldMapAreaIndex subAreas;
    // Satellite, then minimap pictures, by EMapPictureType.
    std::array<worldmap::TWorldMapAreaIndex, 2> pictures;
    std::array<std::set<float>, 2> pictureScales;
};

TCyclopediaMapStaticDataStorage::TCyclopediaMapStaticDataStorage(
    std::shared_ptr<minimap::TMinimapMarkerStorage> pMinimapMarkerStorage)
    : m_pMinimapMarkerStorage(std::move(pMinimapMarkerStorage))
    , m_pIndexes(std::make_unique<TAreaIndexes>())
    , m_MapBounds(emptyVolume())
{
    if (m_pMinimapMarkerStorage) {
        connect(m_pMinimapMarkerStorage.get(), &minimap::TMinimapMarkerStorage::markersChanged, this,
            &TCyclopediaMapStaticDataStorage::updateMinimapMarkerAreas);
        updateMinimapMarkerAreas();
    }
}

TCyclopediaMapStaticDataStorage::~TCyclopediaMapStaticDataStorage() = default;

void TCyclopediaMapStaticDataStorage::loadStaticMapData(const QByteArray &fileContents)
{
    pb::map::Map map;
    // A map cut short would leave areas without their sub-areas and masks; it
    // is refused as a whole.
    if (!map.ParseFromArray(fileContents.constData(), fileContents.size()))
        throw std::runtime_error("Invalid map data.");

    const worldmap::TWorldMapCoordinate topLeft = coordinateOf(map.top_left_tile_coordinate());
    const worldmap::TWorldMapCoordinate bottomRight = coordinateOf(map.bottom_right_tile_coordinate());
    m_MapBounds =
        worldmap::TWorldMapCuboid(topLeft, { bottomRight.x - topLeft.x, bottomRight.y - topLeft.y, 1 });

    for (const pb::map::Area &area : map.areas()) {
        const worldmap::TWorldMapCoordinate label = area.has_label_coordinate()
            ? coordinateOf(area.label_coordinate())
            : worldmap::TWorldMapCoordinate();
        if (area.area_type() == pb::map::AREA_TYPE_AREA) {
            TStaticMapAreaRecord record;
            record.id = idOf(area.area_id());
            record.name = fromUtf8(area.name());
            record.alias = fromUtf8(area.alias());
            for (const std::uint32_t subAreaId : area.subarea_ids())
                record.subAreaIds.insert(idOf(subAreaId));
            record.labelCoordinate = label;
            record.rejectDonations = area.reject_donations();
            // Ids that collide after the cut keep the first record.
            m_Areas.emplace(record.id, std::move(record));
        } else if (area.area_type() == pb::map::AREA_TYPE_SUBAREA) {
            TStaticMapSubAreaRecord record;
            record.id = idOf(area.area_id());
            record.name = fromUtf8(area.name());
            record.alias = fromUtf8(area.alias());
            record.labelCoordinate = label;
            m_SubAreas.emplace(record.id, std::move(record));
        }
    }

    for (const pb::map::Npc &npc : map.npcs()) {
        worldmap::insertArea(m_pIndexes->npcMarkers,
            { worldmap::TWorldMapArea(coordinateOf(npc.tile_coordinate())),
                worldmap::TNPCMarkerWorldMapAreaData { fromUtf8(npc.name()), 0, idOf(npc.subarea_id()) } });
    }

    // A map read again replaces the pictures of the one before.
    for (std::size_t type = 0; type < m_pIndexes->pictures.size(); ++type) {
        m_pIndexes->pictures.at(type).clear();
        m_pIndexes->pictureScales.at(type).clear();
    }
    for (const pb::map::MapFile &file : map.resource_files()) {
        const QString fileName = fromUtf8(file.file_name());
        assets::TAsset asset(assets::MAP_RESOURCE, fileName);
        if (file.file_type() == pb::map::MAP_FILE_TYPE_SUBAREA) {
            const auto subArea = m_SubAreas.find(idOf(file.area_id()));
            if (subArea == m_SubAreas.end())
                continue;
            const int width = fieldCountOf(file.fields_width());
            const int height = fieldCountOf(file.fields_height());
            subArea->second.volume =
                worldmap::TWorldMapCuboid(coordinateOf(file.top_left_coordinate()), { width, height, 1 });
            subArea->second.maskFileName = fileName;
            subArea->second.maskSize = QSize(width, height);
        } else if (file.file_type() == pb::map::MAP_FILE_TYPE_SATELLITE ||
            file.file_type() == pb::map::MAP_FILE_TYPE_MINIMAP) {
            const auto type = static_cast<std::size_t>(file.file_type() == pb::map::MAP_FILE_TYPE_SATELLITE
                    ? EMapPictureType::Satellite
                    : EMapPictureType::Minimap);
            const auto scale = static_cast<float>(file.scale_factor());
            // A picture without a usable scale could never be chosen.
            if (!(scale > 0.0F) || !std::isfinite(scale))
                continue;
            const int width = fieldCountOf(file.fields_width());
            const int height = fieldCountOf(file.fields_height());
            worldmap::insertArea(m_pIndexes->pictures.at(type),
                { worldmap::TWorldMapCuboid(coordinateOf(file.top_left_coordinate()), { width, height, 1 }),
                    worldmap::TMapTileMapAreaData { fileName, scale, QSize(width, height) } });
            m_pIndexes->pictureScales.at(type).insert(scale);
            // The map is drawn without the tiles that are missing.
            asset.m_ReportLoadError = false;
        } else {
            continue;
        }
        emit newAssetDataToLoad(asset, false);
    }

    placeAreasAndLabels();
    indexSubAreasAndNPCs();
}

void TCyclopediaMapStaticDataStorage::placeAreasAndLabels()
{
    // An area covers its sub-areas unless the map places its label itself.
    for (auto &[areaId, area] : m_Areas) {
        const bool placeLabel = isUnset(area.labelCoordinate);
        worldmap::TWorldMapCuboid volume = emptyVolume();
        for (const std::uint16_t subAreaId : area.subAreaIds) {
            const auto subArea = m_SubAreas.find(subAreaId);
            if (subArea == m_SubAreas.end())
                continue;
            if (placeLabel && !isEmptyVolume(subArea->second.volume))
                volume = merged(volume, subArea->second.volume);
            subArea->second.areaId = areaId;
        }
        area.volume = volume;
        if (placeLabel)
            area.labelCoordinate = centreOf(volume);
    }
    for (auto &[subAreaId, subArea] : m_SubAreas) {
        if (isUnset(subArea.labelCoordinate))
            subArea.labelCoordinate = centreOf(subArea.volume);
    }
}

void TCyclopediaMapStaticDataStorage::indexSubAreasAndNPCs()
{
    m_pIndexes->subAreas.clear();
    for (const auto &[subAreaId, subArea] : m_SubAreas) {
        worldmap::TSubAreaWorldMapAreaData data;
        data.subAreaId = subAreaId;
        data.name = subArea.name;
        data.labelCoordinate = subArea.labelCoordinate;
        data.volume = subArea.volume;
        data.maskFileName = subArea.maskFileName;
        data.maskSize = subArea.maskSize;
        worldmap::insertArea(m_pIndexes->subAreas, { subArea.volume, data });
    }

    // An NPC belongs to the area of its sub-area, which is known only now.
    worldmap::TWorldMapAreaIndex npcMarkers;
    for (worldmap::TWorldMapAreaEntry &entry : worldmap::collectAllAreas(m_pIndexes->npcMarkers)) {
        auto &npc = boost::get<worldmap::TNPCMarkerWorldMapAreaData>(entry.second);
        const auto subArea = m_SubAreas.find(npc.subAreaId);
        npc.areaId = subArea == m_SubAreas.end() ? 0 : subArea->second.areaId;
        worldmap::insertArea(npcMarkers, entry);
    }
    m_pIndexes->npcMarkers = std::move(npcMarkers);
}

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
    emit minimapMarkersChanged();
}

std::vector<float> TCyclopediaMapStaticDataStorage::getMapPictureScales(EMapPictureType type) const
{
    const std::set<float> &scales = m_pIndexes->pictureScales.at(static_cast<std::size_t>(type));
    return std::vector<float>(scales.begin(), scales.end());
}

std::vector<worldmap::TWorldMapAreaEntry> TCyclopediaMapStaticDataStorage::getMapPicturesInVolume(
    EMapPictureType type, const worldmap::TWorldMapCuboid &volume, int floorCount) const
{
    return worldmap::findAreasInVolume(
        m_pIndexes->pictures.at(static_cast<std::size_t>(type)), volume, floorCount);
}

std::vector<worldmap::TWorldMapAreaEntry> TCyclopediaMapStaticDataStorage::getAreasInRect(
    const worldmap::TWorldMapCuboid &volume) const
{
    return worldmap::findAreasInVolume(m_pIndexes->subAreas, volume, 1);
}

std::vector<worldmap::TWorldMapAreaEntry> TCyclopediaMapStaticDataStorage::getMarkerAreasInRect(
    const worldmap::TWorldMapCuboid &volume) const
{
    std::vector<worldmap::TWorldMapAreaEntry> markers =
        worldmap::findAreasInVolume(m_pIndexes->npcMarkers, volume, 1);
    for (worldmap::TWorldMapAreaEntry &marker :
        worldmap::findAreasInVolume(m_pIndexes->minimapMarkers, volume, 1))
        markers.push_back(std::move(marker));
    return markers;
}

QString TCyclopediaMapStaticDataStorage::getAreaName(std::uint16_t areaId) const
{
    const auto area = m_Areas.find(areaId);
    return area == m_Areas.end() ? QString() : area->second.name;
}

QString TCyclopediaMapStaticDataStorage::getSubareaName(std::uint16_t subAreaId) const
{
    const auto subArea = m_SubAreas.find(subAreaId);
    return subArea == m_SubAreas.end() ? QString() : subArea->second.name;
}

} // namespace dravo::cyclopedia
