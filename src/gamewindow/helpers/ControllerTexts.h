#pragma once

#include <QString>

namespace dravo::appearances {
class TWearoutObjectAppearanceInstance;
}

namespace dravo::gamewindow {

// The charges of a wear-out object as one text with a long and a short
// variant; a Qt Quick text shows the first variant that fits. An unused
// object shows nothing unless `force` (the option to show the expiry of
// unused objects) is set.
QString getObjectCountText(const appearances::TWearoutObjectAppearanceInstance &object, bool force);

// Two decimals in English notation, or none for an exact 0.
QString formatDecimalTwoPlaces(double value);

// -1, 0 or 1, for sort proxies that want a three-way answer; case-sensitive.
int threeWayCompare(const QString &a, const QString &b);

} // namespace dravo::gamewindow
