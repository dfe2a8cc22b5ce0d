#pragma once

#include <QRect>

class QPainter;

namespace shared {

// The action-bar cooldown strip holds one frame per percent, 0 to 100.
constexpr int CooldownPieFrameCount = 101;
constexpr int CooldownPieFrameSize = 32;

// Darkens the part of a button whose cooldown is still running: a pie from
// 12 o'clock, counter-clockwise, over the given percent of the circle. Its
// radius reaches past the frame's corners so that 100 covers the whole frame.
void drawCooldownPie(QPainter &painter, const QRect &frame, int percent);

} // namespace shared
