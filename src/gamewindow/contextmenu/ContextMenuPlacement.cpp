/*
 * Computes where the context menu goes, in whole pixels, by flipping it at the right and bottom
 * edges and then clamping it to the left and top.
 */
#include "gamewindow/contextmenu/ContextMenuPlacement.h"

#include <algorithm>
#include <cmath>

namespace dravo::gamewindow {

namespace {

int roundHalfUp(qreal value)
{
    return static_cast<int>(std::floor(value + 0.5));
}

} // namespace

QPoint placeContextMenu(const QPoint &cursor, const QRectF &placementRect, const QSizeF &menuSize)
{
    const int left = roundHalfUp(placementRect.x());
    const int top = roundHalfUp(placementRect.y());
    const int right = roundHalfUp(placementRect.x() + placementRect.width());
    const int bottom = roundHalfUp(placementRect.y() + placementRect.height());
    const int width = roundHalfUp(menuSize.width());
    const int height = roundHalfUp(menuSize.height());

    // Touching the edge already flips: with right at 800 and width 120, a cursor at 680 gives x =
    // 560.
    int x = cursor.x();
    if (cursor.x() + width >= right)
        x = cursor.x() - width;
    int y = cursor.y();
    if (cursor.y() + height >= bottom)
        y = cursor.y() - height;
    return QPoint(std::max(x, left), std::max(y, top));
}

} // namespace dravo::gamewindow
