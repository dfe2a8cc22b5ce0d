#pragma once

#include <QSize>

#include <vector>

namespace dravo::worldmap {

// One text box over the map window, in overlay pixels; x and y are its
// top-left corner.
struct TTextOverlayBox {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
    // A text hanging over a field, a speaker's words: below it stand the
    // speaker's name and bars.
    bool hangsOverAField = false;
};

// Moves overlapping boxes apart one pixel per pass, each within half its own
// size of where it wanted to be and never out of the overlay, for as long as
// a pass lowers the total overlap; a text hanging over a field does not sink
// below its place onto the speaker's name. The passes per call are bounded
// so that a crowd of speakers cannot stall a frame; every frame starts again
// from the wanted places. Hanging texts the passes leave on another rise
// apart as creatures' names do (liftsApart), above the texts at fixed places
// and the names, which stand where they are.
void layoutTextOverlayBoxes(std::vector<TTextOverlayBox> &boxes, const QSize &overlaySize, int maximumPasses,
    const std::vector<TTextOverlayBox> &names = {});

// How far each box must rise so that none lies on another, in input order:
// the lowest on screen keeps its place (the leftmost of equals), and each
// next one rises just above every box placed before it that it would cover,
// the gap between them; the standing boxes are placed first and do not
// move. Creatures' names side by side stack so.
std::vector<double> liftsApart(
    const std::vector<TTextOverlayBox> &boxes, double gap, const std::vector<TTextOverlayBox> &standing = {});

} // namespace dravo::worldmap
