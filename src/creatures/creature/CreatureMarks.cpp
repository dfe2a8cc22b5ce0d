/*
 * Collects the frame colours to draw around a creature, from its marks and the view's switches;
 * the returning form wraps the collecting one.
 */
#include "creatures/creature/CreatureMarks.h"

namespace dravo::creatures {

std::vector<QColor> getCreatureMarkColors(
    const TCreatureMarks &marks, const TCreatureMarkSwitches &switches, bool skipWhiteTargetFrame)
{
    std::vector<QColor> colors;
    collectCreatureMarkColors(marks, switches, skipWhiteTargetFrame, colors);
    return colors;
}

void collectCreatureMarkColors(const TCreatureMarks &marks, const TCreatureMarkSwitches &switches,
    bool skipWhiteTargetFrame, std::vector<QColor> &colors)
{
    colors.clear();
    // QColor equality includes alpha, so only an opaque white counts as the hover mark.
    if (switches.targetFrame && marks.target.alpha() > 0 &&
        (!skipWhiteTargetFrame || marks.target != QColor(Qt::white)))
        colors.push_back(marks.target);
    if (switches.permanentMark && marks.permanent.alpha() > 0)
        colors.push_back(marks.permanent);
    // Presence is decided by the flag alone; alpha is not tested here.
    if (switches.temporaryMark && marks.temporaryPresent)
        colors.push_back(marks.temporary);
}

} // namespace dravo::creatures
