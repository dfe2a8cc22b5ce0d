/*
 * Turns a position of the map window into the field, the stack entries or the creature found
 * there. A full pick builds one candidate coordinate per rendered floor, takes the first whose
 * stored field has something to look at, and asks that field which entry answers to each kind of
 * action. Creatures can also be found by another path, which compares the position with where they
 * are drawn instead of with the field that stores them. Both paths undo the drawing shift between
 * floors. No result is kept between calls, so an answer reflects the volume, light and storage at
 * the moment of asking.
 */
#include "renderer/picker/TWorldMapPicker.h"

#include "appearances/instances/TWorldMapAppearanceInstance.h"
#include "creatures/creature/TCreature.h"
#include "creatures/instances/TCreaturePlaceholderAppearanceInstance.h"
#include "mapcoordinates/TWorldMapCuboid.h"
#include "mapcoordinates/TWorldMapSubfieldCoordinate.h"
#include "renderer/picker/ILightnessSource.h"
#include "renderer/picker/IRenderVolumeSource.h"
#include "worldmap/storage/TWorldMapField.h"
#include "worldmap/storage/TWorldMapStorage.h"
#include "worldmap/viewport/TWorldMapViewport.h"

namespace dravo::worldmap {

namespace {

TWorldMapPickedEntry pickedEntry(const TWorldMapField::TStackEntry &stackEntry)
{
    return TWorldMapPickedEntry { stackEntry.position, stackEntry.entry };
}

} // namespace

TWorldMapPicker::TWorldMapPicker(std::shared_ptr<IRenderVolumeSource> pRenderVolumeSource,
    std::shared_ptr<ILightnessSource> pLightnessSource, std::shared_ptr<TWorldMapStorage> pWorldMapStorage)
    : m_pRenderVolumeSource(std::move(pRenderVolumeSource))
    , m_pLightnessSource(std::move(pLightnessSource))
    , m_pWorldMapStorage(std::move(pWorldMapStorage))
{
}

TWorldMapPicker::~TWorldMapPicker() = default;

std::optional<TWorldMapPicker::TPickedField> TWorldMapPicker::pickField(const QPoint &position) const
{
    return findFirstFieldWithGround(candidateCoordinates(position));
}

std::optional<TWorldMapPicker::TPickedField> TWorldMapPicker::findFirstFieldWithGround(
    const std::vector<TWorldMapCoordinate> &candidates) const
{
    for (const auto &coordinate : candidates) {
        // A coordinate the storage knows nothing of gives a null field and is passed over like a
        // field without ground, so the search goes on one floor further down.
        auto pField = m_pWorldMapStorage->field(coordinate);
        // A roof of ignore-look objects does not hide the floor below.
        if (pField && pField->hasLookableGroundOrBottom()) {
            // The returned pair shares ownership of the field, so the caller can go on reading it
            // after this call.
            return TPickedField { coordinate, std::move(pField) };
        }
    }
    return std::nullopt;
}

std::vector<TWorldMapCoordinate> TWorldMapPicker::candidateCoordinates(const QPoint &position) const
{
    const TWorldMapCuboid volume = m_pRenderVolumeSource->renderVolume();
    std::vector<TWorldMapCoordinate> candidates;
    const int floorCount = volume.extent().floorCount();
    // Must come before the reserve: a negative count cast to std::size_t would ask for an enormous
    // amount of memory.
    if (floorCount <= 0) {
        return candidates;
    }
    candidates.reserve(static_cast<std::size_t>(floorCount));
    // Floor numbers grow downwards: the top-most rendered floor comes first.
    for (int floor = volume.origin().z; floor < volume.origin().z + floorCount; ++floor) {
        candidates.push_back(fieldCoordinateAt(position, floor));
    }
    return candidates;
}

TWorldMapCoordinate TWorldMapPicker::fieldCoordinateAt(const QPoint &position, int floor) const
{
    // Truncating division on purpose: it is the inverse of the drawing shift
    // the scene uses, including its behaviour left of and above the origin.
    const std::int64_t shift = std::int64_t { SubfieldsPerField } * floor;
    const auto x = static_cast<std::int32_t>((position.x() - shift) / SubfieldsPerField);
    const auto y = static_cast<std::int32_t>((position.y() - shift) / SubfieldsPerField);
    return TWorldMapCoordinate(x, y, floor);
}

std::optional<TWorldMapPickResult> TWorldMapPicker::pick(const QPoint &position) const
{
    const auto picked = pickField(position);
    if (!picked) {
        return std::nullopt;
    }
    const auto &[coordinate, pField] = *picked;

    TWorldMapPickResult result;
    result.coordinate = coordinate;
    // This may be another field than the picked one, which can lie on a different floor. The
    // lightness below is read here, on the viewport's floor, and not at the picked field.
    result.cursorCoordinate = fieldCoordinateAt(position, m_pRenderVolumeSource->worldMapViewport()->floor());
    // The low byte: without a light map the -1 becomes 255, fully lit.
    result.lightness =
        static_cast<std::uint8_t>(m_pLightnessSource->lightnessAt(result.cursorCoordinate) & 0xFF);

    result.walkability = pField->walkability();
    result.useEntry = pickedEntry(pField->topUseEntry());
    result.lookEntry = pickedEntry(pField->topLookEntry());
    result.moveEntry = pickedEntry(pField->topMovableEntry());
    result.useTargetEntry = pickedEntry(pField->topUseTargetEntry());
    result.quickLootEntry = pickedEntry(pField->topCorpseContainerEntry());
    // Looked up once, so that the entry and its stack position speak of the same placeholder.
    const auto pPlaceholder = pField->topCreaturePlaceholder();
    result.creatureEntry.entry = pPlaceholder;
    result.creatureEntry.stackPosition = pField->stackPositionOf(pPlaceholder);
    return result;
}

std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> TWorldMapPicker::pickCreature(
    const QPoint &position) const
{
    const TWorldMapCuboid visible = m_pRenderVolumeSource->worldMapViewport()->visibleFloorCuboid();
    // One shift serves every field of the loop, so the cuboid must span a single floor.
    const std::int64_t shift = std::int64_t { SubfieldsPerField } * visible.origin().z;
    const std::int64_t testX = position.x() - shift;
    const std::int64_t testY = position.y() - shift;
    for (const auto &stored : m_pWorldMapStorage->fieldsInVolume(visible)) {
        const auto &pField = stored.second;
        auto pPlaceholder = pField ? pField->topCreaturePlaceholder() : nullptr;
        const auto pCreature = pPlaceholder ? pPlaceholder->getCreature() : nullptr;
        if (!pCreature) {
            continue;
        }
        const auto drawn = pCreature->getDrawPosition();
        // The box is half-open: a creature drawn at x 64 is hit from 64 to 95, and 96 belongs to
        // its neighbour. A walking creature is therefore found where it is seen. When several
        // boxes overlap, the first in the storage's order wins.
        if (testX >= drawn.x && testX < std::int64_t { drawn.x } + SubfieldsPerField && testY >= drawn.y &&
            testY < std::int64_t { drawn.y } + SubfieldsPerField) {
            return pPlaceholder;
        }
    }
    return nullptr;
}

} // namespace dravo::worldmap
