/*
 * Chooses the caption colour of an area or sub-area by testing its states in a fixed order, where
 * the first match wins.
 */
#include "qmlcomponents/items/AreaCaptionColors.h"

namespace dravo::qmlcomponents {

namespace {

const QColor SelectedColor(0xff, 0xd0, 0x15);
const QColor CompletedColor(0x66, 0xff, 0x5e);
const QColor InProgressColor(0xcc, 0x33, 0x91);
const QColor NotExploredColor(0xff, 0xff, 0xff);
const QColor UnavailableColor(0x8f, 0x8f, 0x8f);

} // namespace

QColor areaCaptionColor(std::uint16_t areaId, const TAreaExploration &exploration)
{
    // With nothing selected the optional is empty and equals no ID, not even 0.
    if (exploration.clickedAreaId == areaId)
        return SelectedColor;
    if (exploration.completedAreas.count(areaId) != 0)
        return CompletedColor;
    const auto value = exploration.areaExplorationValues.find(areaId);
    // An area without an entry counts as 0.0 and so as not explored.
    const double explored = value == exploration.areaExplorationValues.end() ? 0.0 : value->second;
    if (explored <= 0.0)
        return NotExploredColor;
    // A value of 0.4 or exactly 1.0 gives magenta, 1.5 grey.
    return explored <= 1.0 ? InProgressColor : UnavailableColor;
}

QColor subAreaCaptionColor(std::uint16_t subAreaId, const TAreaExploration &exploration)
{
    if (exploration.clickedAreaId == subAreaId)
        return SelectedColor;
    if (exploration.completedSubAreas.count(subAreaId) != 0)
        return CompletedColor;
    // Tested before the started set, so a sub-area that is in both turns magenta, not white.
    if (exploration.viewpointSubArea == subAreaId)
        return InProgressColor;
    if (exploration.startedSubAreas.count(subAreaId) != 0)
        return NotExploredColor;
    return UnavailableColor;
}

} // namespace dravo::qmlcomponents
