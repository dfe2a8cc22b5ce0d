#pragma once

#include <QColor>

#include <vector>

namespace dravo::creatures {

// The three frames a creature can carry. A transparent colour means no mark;
// the temporary mark has its own flag because it expires.
struct TCreatureMarks {
    QColor target = QColor(0, 0, 0, 0);
    QColor permanent = QColor(0, 0, 0, 0);
    QColor temporary = QColor(0, 0, 0, 0);
    bool temporaryPresent = false;
};

// Which of the frames a view draws. Each view passes its own, so the battle
// list can show target frames that the world map leaves out.
struct TCreatureMarkSwitches {
    bool targetFrame = true;
    bool permanentMark = true;
    bool temporaryMark = true;
};

// Outermost frame first: target, permanent, temporary. A white target frame
// is the hover mark, which skipWhiteTargetFrame leaves out.
std::vector<QColor> getCreatureMarkColors(
    const TCreatureMarks &marks, const TCreatureMarkSwitches &switches, bool skipWhiteTargetFrame);
// The same into a list that keeps its room, for a caller that asks every frame.
void collectCreatureMarkColors(const TCreatureMarks &marks, const TCreatureMarkSwitches &switches,
    bool skipWhiteTargetFrame, std::vector<QColor> &colors);

} // namespace dravo::creatures
