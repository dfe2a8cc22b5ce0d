/*
 * Keeps two cached views of the places around the camera: the filtered list to draw and a
 * pixel-space index for hit tests. Setters, camera moves and marker changes do no computing; they
 * set stale flags and emit renderInfosChanged. The list is rebuilt on the next updateRenderInfos,
 * the index on the next getAreasAtCoordinate. Rebuilding the index goes through updateRenderInfos,
 * so icons hidden by the options cannot be hit either.
 */
#include "renderer/minimap/TMinimapRenderInfoStorage.h"

#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/map/WorldMapAreaIndex.h"
#include "renderer/camera/TWorldMapCamera.h"
#include "sprites/resources/TResourceSpritesManager.h"

#include <algorithm>
#include <boost/iterator/function_output_iterator.hpp>
#include <functional>
#include <optional>
#include <stdexcept>

namespace dravo::minimap {

namespace {

// QRect's right and bottom are the last pixels inside it, so a rectangle at 10 with width 5
// becomes 10 to 14. Adjacent rectangles thus share no coordinate and do not intersect.
worldmap::TWorldMapAreaBox boxOf(const QRect &rect)
{
    return worldmap::TWorldMapAreaBox(worldmap::TWorldMapAreaPoint(rect.left(), rect.top()),
        worldmap::TWorldMapAreaPoint(rect.right(), rect.bottom()));
}

// The static image drawn for a kind of place; the others are not drawn as icons.
struct TIconOf : boost::static_visitor<std::optional<int>> {
    // The numbers are the image ids that rebuildHitIndex passes to staticImageRectCenteredAt.
    std::optional<int> operator()(const worldmap::TNPCMarkerWorldMapAreaData &) const { return 3; }
    std::optional<int> operator()(const worldmap::TMinimapMarkerWorldMapAreaData &) const { return 2; }
    std::optional<int> operator()(const worldmap::TPassageMapAreaData &) const { return 4; }
    std::optional<int> operator()(const worldmap::TViewpointMapAreaData &) const { return 6; }
    std::optional<int> operator()(const worldmap::TActiveRaidMapAreaData &) const { return 7; }
    std::optional<int> operator()(const worldmap::TPlayerPositionMapAreaData &) const { return 8; }
    std::optional<int> operator()(const worldmap::THouseMarkerWorldMapAreaData &) const { return 9; }
    // Overload resolution prefers the exact matches above, so a kind of place added to the variant
    // lands here without a compile error until it gets its own overload.
    template<typename TData>
    std::optional<int> operator()(const TData &) const
    {
        return std::nullopt;
    }
};

// Whether the display options let a place be drawn.
struct TIsShown : boost::static_visitor<bool> {
    // A reference, so the visitor must not outlive the options; updateRenderInfos makes a
    // temporary one for each candidate.
    const TMinimapRenderInfoOptions &options;

    explicit TIsShown(const TMinimapRenderInfoOptions &options)
        : options(options)
    {
    }

    // NPCs show in the sub-areas the character has explored, which the
    // session's cyclopedia map knows; without it none is marked.
    bool operator()(const worldmap::TNPCMarkerWorldMapAreaData &) const { return false; }
    bool operator()(const worldmap::TMinimapMarkerWorldMapAreaData &marker) const
    {
        return options.shownMarkerSymbols.count(marker.symbol) != 0;
    }
    bool operator()(const worldmap::TPassageMapAreaData &) const { return options.showPassages; }
    // The option alone is not enough: a viewpoint that has not been found stays hidden.
    bool operator()(const worldmap::TViewpointMapAreaData &viewpoint) const
    {
        return options.showPointsOfInterest && viewpoint.found;
    }
    bool operator()(const worldmap::TActiveRaidMapAreaData &) const { return true; }
    bool operator()(const worldmap::TPlayerPositionMapAreaData &) const { return true; }
    bool operator()(const worldmap::THouseMarkerWorldMapAreaData &) const { return options.showHouses; }
    // Areas, sub-areas and tiles serve hit tests only.
    template<typename TData>
    bool operator()(const TData &) const
    {
        return false;
    }
};

// Where the place's icon sits: the middle of its middle field, projected, in sub-field units.
QPoint iconCentreOf(const worldmap::TWorldMapArea &area)
{
    constexpr int Subfields = worldmap::SubfieldsPerField;
    const worldmap::TWorldMapCoordinate &origin = area.origin();
    const worldmap::TWorldMapCoordinate &end = area.end();
    // The halving is done in whole fields, so the icon sits in the middle of a field and not on a
    // border. From 10 to 12 on floor 7 the middle field is 11, projected to 18, plus half a field.
    return QPoint((origin.x + (end.x - origin.x) / 2) * Subfields + origin.z * Subfields + Subfields / 2,
        (origin.y + (end.y - origin.y) / 2) * Subfields + origin.z * Subfields + Subfields / 2);
}

} // namespace

// The places in the order they were added in, which the index's own order
// does not keep; the index holds their positions in that list.
struct TMinimapRenderInfoStorage::THitIndex {
    std::vector<worldmap::TWorldMapAreaEntry> entries;
    // The stored values are positions in entries, so the two belong together and rebuildHitIndex
    // refills both.
    worldmap::TWorldMapAreaRTree<std::size_t> index;
};

TMinimapRenderInfoStorage::TMinimapRenderInfoStorage(std::shared_ptr<renderer::TWorldMapCamera> pCamera)
    : m_pCamera(std::move(pCamera))
    , m_pHitIndex(std::make_unique<THitIndex>())
{
    // Tests the member because the parameter has already been moved from. The other methods use
    // the camera without a check and rely on this one.
    if (!m_pCamera)
        throw std::invalid_argument("the minimap render information needs a camera");
    connect(m_pCamera.get(), &renderer::TWorldMapCamera::cameraViewportChanged, this,
        &TMinimapRenderInfoStorage::onCameraViewportChanged);
}

// Defined here because destroying the hit index needs the complete THitIndex.
TMinimapRenderInfoStorage::~TMinimapRenderInfoStorage() = default;

void TMinimapRenderInfoStorage::setStaticDataStorage(
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pStorage)
{
    // The old storage may live on with other owners, so its connections to this object are cut
    // before the pointer is replaced. A null storage is accepted and leaves both caches empty of
    // places.
    if (m_pStaticDataStorage)
        disconnect(m_pStaticDataStorage.get(), nullptr, this, nullptr);
    m_pStaticDataStorage = std::move(pStorage);
    if (m_pStaticDataStorage)
        connect(m_pStaticDataStorage.get(),
            &cyclopedia::TCyclopediaMapStaticDataStorage::minimapMarkersChanged, this,
            &TMinimapRenderInfoStorage::onMinimapMarkersChanged);
    markStale();
}

void TMinimapRenderInfoStorage::setResourceSpritesManager(
    std::shared_ptr<sprites::TResourceSpritesManager> pManager)
{
    // Without a manager the icons have no known rectangle and are left out of the hit index.
    m_pResourceSpritesManager = std::move(pManager);
    markStale();
}

void TMinimapRenderInfoStorage::setShowPassages(bool show)
{
    // The old value is not compared, so setting the same value again also invalidates the caches
    // and emits the signal.
    m_Options.showPassages = show;
    markStale();
}

void TMinimapRenderInfoStorage::setShowHouses(bool show)
{
    m_Options.showHouses = show;
    markStale();
}

void TMinimapRenderInfoStorage::setShowPointsOfInterest(bool show)
{
    m_Options.showPointsOfInterest = show;
    markStale();
}

void TMinimapRenderInfoStorage::setMinimapMarkersFilter(const QList<bool> &filter)
{
    // The position in the list is the symbol number. Symbols beyond the end of the list are
    // hidden, so an empty list hides all markers.
    m_Options.shownMarkerSymbols.clear();
    // Stops at 255 because the cast to a byte would turn symbol 256 into 0.
    for (int symbol = 0; symbol < filter.size() && symbol <= 0xFF; ++symbol) {
        if (filter.at(symbol))
            m_Options.shownMarkerSymbols.insert(static_cast<std::uint8_t>(symbol));
    }
    markStale();
}

void TMinimapRenderInfoStorage::setHighlightedSubAreas(std::set<std::uint16_t> subAreaIds)
{
    m_HighlightedSubAreas = std::move(subAreaIds);
    // The list and the hit index do not depend on the highlighted ids, so their stale flags are
    // left alone.
    m_ZonesDirty = true;
    emit renderInfosChanged();
}

void TMinimapRenderInfoStorage::onCameraViewportChanged()
{
    // The hit index holds pixel rectangles, which a camera move makes invalid even when the same
    // places remain in view.
    m_ZonesDirty = true;
    markStale();
}

void TMinimapRenderInfoStorage::onMinimapMarkersChanged()
{
    markStale();
}

void TMinimapRenderInfoStorage::markStale()
{
    // The flags are set before the signal, since a directly connected slot may ask for the places
    // at once and would otherwise get the old ones.
    m_RenderInfosStale = true;
    m_HitIndexStale = true;
    emit renderInfosChanged();
}

std::vector<worldmap::TWorldMapAreaEntry> TMinimapRenderInfoStorage::updateRenderInfos()
{
    if (!m_RenderInfosStale)
        return m_RenderInfos;
    // Cleared even without a static data storage; the empty list is then the valid result until
    // the next change.
    m_RenderInfosStale = false;
    m_RenderInfos.clear();
    if (m_pStaticDataStorage) {
        for (worldmap::TWorldMapAreaEntry &candidate :
            m_pStaticDataStorage->getMarkerAreasInRect(m_pCamera->visibleFieldExtent())) {
            if (boost::apply_visitor(TIsShown(m_Options), candidate.second))
                m_RenderInfos.push_back(std::move(candidate));
        }
    }
    return m_RenderInfos;
}

void TMinimapRenderInfoStorage::rebuildHitIndex()
{
    m_HitIndexStale = false;
    // Built in one go over small values: thousands of places inserted one by
    // one would cost milliseconds on the first hover after every camera move.
    std::vector<worldmap::TWorldMapAreaEntry> &entries = m_pHitIndex->entries;
    std::vector<std::pair<worldmap::TWorldMapAreaBox, std::size_t>> boxes;
    boxes.reserve(entries.size());
    entries.clear();
    const auto insert = [&entries, &boxes](const QRect &rect, const worldmap::TWorldMapAreaEntry &entry) {
        // Places that project to a rectangle without width and height cannot be hit and take no
        // position.
        if (rect.isNull())
            return;
        // The size before the push is the position the entry is about to get, so these two lines
        // must keep their order.
        boxes.emplace_back(boxOf(rect), entries.size());
        entries.push_back(entry);
    };
    if (m_pStaticDataStorage) {
        // The sub-areas of the view, seen from the ground floor.
        const worldmap::TWorldMapCuboid visible = m_pCamera->visibleFieldExtent();
        const worldmap::TWorldMapCoordinate &origin = visible.origin();
        // Projection adds the floor to x and y, so x + z has to stay the same for the area to
        // cover the same part of the screen. A view two floors below the ground floor moves by 2
        // in both directions.
        const int shift = origin.z - worldmap::GroundFloor;
        const worldmap::TWorldMapCuboid onGroundFloor(
            worldmap::TWorldMapCoordinate(origin.x + shift, origin.y + shift, worldmap::GroundFloor),
            visible.extent().width(), visible.extent().height());
        m_pStaticDataStorage->visitAreasInRect(
            onGroundFloor, [this, &insert](const worldmap::TWorldMapAreaEntry &entry) {
                insert(m_pCamera->extentToPixelRect(entry.first), entry);
            });
    }
    // Icons come after the areas, which gives them higher positions and so puts them first among
    // the hits.
    if (m_pResourceSpritesManager) {
        for (const worldmap::TWorldMapAreaEntry &entry : updateRenderInfos()) {
            if (const std::optional<int> icon = boost::apply_visitor(TIconOf {}, entry.second)) {
                const QPoint centre = m_pCamera->transformation().map(iconCentreOf(entry.first));
                insert(m_pResourceSpritesManager->staticImageRectCenteredAt(*icon, centre), entry);
            }
        }
    }
    m_pHitIndex->index = worldmap::TWorldMapAreaRTree<std::size_t>(boxes);
}

std::vector<worldmap::TWorldMapAreaEntry> TMinimapRenderInfoStorage::getAreasAtCoordinate(
    const worldmap::TWorldMapCoordinate &coordinate)
{
    if (m_HitIndexStale)
        rebuildHitIndex();
    // The probe is the pixel rectangle of one whole field, so a place counts as hit when it
    // touches the field in any pixel.
    const QRect probe = m_pCamera->extentToPixelRect(worldmap::TWorldMapCuboid(coordinate, { 1, 1, 1 }));
    std::vector<std::size_t> hits;
    m_pHitIndex->index.query(boost::geometry::index::intersects(boxOf(probe)),
        boost::make_function_output_iterator([&hits](const auto &value) { hits.push_back(value.second); }));
    // What was added last is drawn on top.
    std::sort(hits.begin(), hits.end(), std::greater<>());
    std::vector<worldmap::TWorldMapAreaEntry> found;
    found.reserve(hits.size());
    for (const std::size_t hit : hits)
        found.push_back(m_pHitIndex->entries[hit]);
    return found;
}

} // namespace dravo::minimap
