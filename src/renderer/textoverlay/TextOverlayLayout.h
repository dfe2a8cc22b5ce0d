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
};

// Moves overlapping boxes apart one pixel per pass, each within half its own
// size of where it wanted to be and never out of the overlay, for as long as
// a pass lowers the total overlap. The passes per call are bounded so that a
// crowd of speakers cannot stall a frame; every frame starts again from the
// wanted places.
void layoutTextOverlayBoxes(std::vector<TTextOverlayBox> &boxes, const QSize &overlaySize, int maximumPasses);

} // namespace dravo::worldmap
