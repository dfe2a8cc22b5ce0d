#pragma once

#include <QColor>

#include <cstdint>
#include <map>
#include <optional>
#include <set>

namespace dravo::qmlcomponents {

// What the character has explored of the map, as the session's cyclopedia
// map data tell it; the captions of the large map are coloured by it.
struct TAreaExploration {
    // The area or sub-area last selected in the dialog.
    std::optional<std::uint16_t> clickedAreaId;
    // Areas in the unlock data's finished state.
    std::set<std::uint16_t> completedAreas;
    // Per area: 0 or less not explored, up to 1 being explored, above 1 not explorable.
    std::map<std::uint16_t, double> areaExplorationValues;
    std::set<std::uint16_t> completedSubAreas;
    std::optional<std::uint16_t> viewpointSubArea;
    std::set<std::uint16_t> startedSubAreas;
};

// Selected yellow, completed green, being explored magenta, not explored
// white, and grey for what cannot be explored (areas) or is not known yet
// (sub-areas).
QColor areaCaptionColor(std::uint16_t areaId, const TAreaExploration &exploration);
QColor subAreaCaptionColor(std::uint16_t subAreaId, const TAreaExploration &exploration);

} // namespace dravo::qmlcomponents
