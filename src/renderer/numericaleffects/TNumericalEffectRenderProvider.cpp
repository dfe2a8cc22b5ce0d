/*
 * Gathers, for one frame, the numbers shown over the fields of the render volume and computes
 * where they start. visibleNumericalEffects takes coordinates from the effect storage, drops those
 * covered by ground and copies each effect's value, color and progress into plain entries.
 * numericalEffectAnchor separately projects a field to sub-field units. The provider keeps nothing
 * between calls but its two storages, and both must be set.
 */
#include "renderer/numericaleffects/TNumericalEffectRenderProvider.h"

#include "effects/storage/TEffectStorage.h"
#include "effects/storage/TNumericalEffect.h"
#include "mapcoordinates/TWorldMapCuboid.h"
#include "mapcoordinates/TWorldMapSubfieldCoordinate.h"
#include "worldmap/storage/TWorldMapStorage.h"

namespace dravo::worldmap {

TNumericalEffectRenderProvider::TNumericalEffectRenderProvider(
    std::shared_ptr<effects::TEffectStorage> pEffectStorage,
    std::shared_ptr<TWorldMapStorage> pWorldMapStorage)
    : m_pEffectStorage(std::move(pEffectStorage))
    , m_pWorldMapStorage(std::move(pWorldMapStorage))
{
}

TNumericalEffectRenderProvider::~TNumericalEffectRenderProvider() = default;

std::vector<TNumericalEffectField> TNumericalEffectRenderProvider::visibleNumericalEffects(
    const TWorldMapCuboid &renderVolume, int viewportFloor) const
{
    std::vector<TNumericalEffectField> fields;
    const int firstFloor = renderVolume.origin().z;
    // Inclusive, hence the minus one: an origin on floor 3 with 5 floors gives 3 to 7.
    const int lastFloor = firstFloor + renderVolume.extent().floorCount() - 1;
    for (const auto &coordinate : m_pEffectStorage->coordinatesWithNumericalEffects(firstFloor, lastFloor)) {
        // The viewport's own floor skips the ground test, so its numbers stay even under a roof.
        if (coordinate.z != viewportFloor && !hasNoGroundAbove(*m_pWorldMapStorage, coordinate, firstFloor)) {
            continue;
        }
        TNumericalEffectField field { coordinate, {} };
        for (auto it = m_pEffectStorage->numericalEffectsBegin(coordinate),
                  end = m_pEffectStorage->numericalEffectsEnd(coordinate);
             it != end; ++it) {
            const auto &pEffect = *it;
            field.entries.push_back(TNumericalEffectEntry {
                QString::number(pEffect->value()), pEffect->color(), pEffect->progress() });
        }
        fields.push_back(std::move(field));
    }
    return fields;
}

QPoint numericalEffectAnchor(const TWorldMapCoordinate &coordinate, const TWorldMapStorage *pWorldMapStorage)
{
    // Floors shift diagonally: (10, 20, 7) and (11, 21, 6) both project to 17 and 27 fields.
    const int projectedX = SubfieldsPerField * (coordinate.x + coordinate.z);
    const int projectedY = SubfieldsPerField * (coordinate.y + coordinate.z);
    if (!pWorldMapStorage) {
        return QPoint(projectedX, projectedY);
    }
    const int elevation = pWorldMapStorage->elevationAt(coordinate);
    // Elevation is taken off both axes, so the anchor moves diagonally.
    return QPoint(
        projectedX + SubfieldsPerField / 2 - elevation, projectedY + SubfieldsPerField / 4 - elevation);
}

} // namespace dravo::worldmap
