#pragma once

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>

namespace dravo::gamewindow {

// The menu's top-left corner for a cursor point: to the right of and below
// the cursor, flipped to the left or above where it would cross the right or
// bottom edge, and never left of or above the placement rectangle.
QPoint placeContextMenu(const QPoint &cursor, const QRectF &placementRect, const QSizeF &menuSize);

} // namespace dravo::gamewindow
