#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"

#include <QPoint>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace dravo::appearances {
class TCreaturePlaceholderAppearanceInstance;
class TWorldMapAppearanceInstance;
} // namespace dravo::appearances

namespace dravo::worldmap {

class ILightnessSource;
class IRenderVolumeSource;
class TWorldMapField;
class TWorldMapStorage;

// An entry of the picked field with its stack position.
struct TWorldMapPickedEntry {
    std::uint8_t stackPosition = 0;
    std::shared_ptr<appearances::TWorldMapAppearanceInstance> entry;
};

struct TWorldMapPickResult {
    // The field the player sees at the position.
    TWorldMapCoordinate coordinate;
    // The field under the position on the viewport's own floor.
    TWorldMapCoordinate cursorCoordinate;
    std::uint8_t lightness = 0;
    int walkability = 0;
    TWorldMapPickedEntry lookEntry;
    TWorldMapPickedEntry useEntry;
    TWorldMapPickedEntry moveEntry;
    TWorldMapPickedEntry useTargetEntry;
    TWorldMapPickedEntry quickLootEntry;
    TWorldMapPickedEntry creatureEntry;
};

// Tells what lies under a position of the map window. Positions are in
// sub-field units of the drawn scene, where every floor further down is drawn
// 32 units further right and down; the picker is the one place that undoes
// this shift for input.
class TWorldMapPicker {
public:
    using TPickedField = std::pair<TWorldMapCoordinate, std::shared_ptr<TWorldMapField>>;

    TWorldMapPicker(std::shared_ptr<IRenderVolumeSource> pRenderVolumeSource,
        std::shared_ptr<ILightnessSource> pLightnessSource,
        std::shared_ptr<TWorldMapStorage> pWorldMapStorage);
    virtual ~TWorldMapPicker();

    virtual std::optional<TPickedField> pickField(const QPoint &position) const;
    // The first candidate whose field has lookable ground or a bottom object.
    virtual std::optional<TPickedField> findFirstFieldWithGround(
        const std::vector<TWorldMapCoordinate> &candidates) const;
    // The field under the position on every rendered floor, top-most first.
    virtual std::vector<TWorldMapCoordinate> candidateCoordinates(const QPoint &position) const;
    virtual TWorldMapCoordinate fieldCoordinateAt(const QPoint &position, int floor) const;
    virtual std::optional<TWorldMapPickResult> pick(const QPoint &position) const;
    // The placeholder of the creature drawn under the position, on the
    // viewport's floor only.
    virtual std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> pickCreature(
        const QPoint &position) const;

private:
    std::shared_ptr<IRenderVolumeSource> m_pRenderVolumeSource;
    std::shared_ptr<ILightnessSource> m_pLightnessSource;
    std::shared_ptr<TWorldMapStorage> m_pWorldMapStorage;
};

} // namespace dravo::worldmap
