#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"

#include <QColor>
#include <QPoint>
#include <QString>

#include <memory>
#include <vector>

namespace dravo::effects {
class TEffectStorage;
}

namespace dravo::worldmap {

class TWorldMapCuboid;
class TWorldMapStorage;

// One number above a field as the overlay shows it.
struct TNumericalEffectEntry {
    QString text;
    QColor color;
    // 0 when the number appears, 1 when it is gone.
    double effectPercent = 0.0;

    friend bool operator==(const TNumericalEffectEntry &a, const TNumericalEffectEntry &b)
    {
        return a.text == b.text && a.color == b.color && a.effectPercent == b.effectPercent;
    }
};

struct TNumericalEffectField {
    TWorldMapCoordinate coordinate;
    // Newest first.
    std::vector<TNumericalEffectEntry> entries;
};

// Says each frame which fields show rising numbers and what they show.
class TNumericalEffectRenderProvider {
public:
    TNumericalEffectRenderProvider(std::shared_ptr<effects::TEffectStorage> pEffectStorage,
        std::shared_ptr<TWorldMapStorage> pWorldMapStorage);
    virtual ~TNumericalEffectRenderProvider();

    // The fields of the render volume with numbers, in coordinate order. A
    // field off the viewport's floor shows its numbers only when no ground
    // above it up to the volume's first floor covers them.
    virtual std::vector<TNumericalEffectField> visibleNumericalEffects(
        const TWorldMapCuboid &renderVolume, int viewportFloor) const;

private:
    std::shared_ptr<effects::TEffectStorage> m_pEffectStorage;
    std::shared_ptr<TWorldMapStorage> m_pWorldMapStorage;
};

// Where a field's numbers start, in projected sub-field units: the middle of
// the field's top part, raised by what lies on it. Without a storage to ask
// for that height, the field's corner.
QPoint numericalEffectAnchor(const TWorldMapCoordinate &coordinate, const TWorldMapStorage *pWorldMapStorage);

} // namespace dravo::worldmap
