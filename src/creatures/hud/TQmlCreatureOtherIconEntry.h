#pragma once

#include <QString>

namespace dravo::creatures {

// One state icon over a creature on the world map, with an optional number.
struct TQmlCreatureOtherIconEntry {
    QString image;
    int value = 0;
    bool showValue = false;

    bool operator==(const TQmlCreatureOtherIconEntry &other) const
    {
        return image == other.image && value == other.value && showValue == other.showValue;
    }
};

} // namespace dravo::creatures
