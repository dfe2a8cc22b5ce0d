/*
 * Spreads text boxes over the map window so that they cover each other as little as possible. A
 * layout call first notes how far each box may stray, pulls it into the overlay, then pushes
 * overlapping pairs apart pixel by pixel while the weighted overlap falls. Hanging texts that
 * still collide are raised at the end by liftsApart, with the names and fixed boxes as obstacles.
 * Boxes are changed in place and nothing is remembered between calls, so the caller supplies the
 * wanted places anew.
 */
#include "renderer/textoverlay/TextOverlayLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

namespace dravo::worldmap {

namespace {

struct TMovementRegion {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

// Half a size either way, cut to the overlay. A box 100 wide at x 300 may move from 250 to 350; at
// x 750 in an overlay 800 wide both ends become 700, which pins it. A box larger than the overlay
// gets 0 for both ends.
TMovementRegion movementRegionOf(const TTextOverlayBox &box, double overlayWidth, double overlayHeight)
{
    const auto clampX = [&](double x) { return std::max(0.0, std::min(overlayWidth - box.width, x)); };
    const auto clampY = [&](double y) { return std::max(0.0, std::min(overlayHeight - box.height, y)); };
    return TMovementRegion { clampX(box.x - box.width / 2), clampY(box.y - box.height / 2),
        clampX(box.x + box.width / 2), clampY(box.hangsOverAField ? box.y : box.y + box.height / 2) };
}

// Strict comparison: boxes that merely touch do not overlap. With a gap of 0, liftsApart relies on
// this to see a raised box as clear.
bool overlap(const TTextOverlayBox &a, const TTextOverlayBox &b)
{
    return std::min(a.x + a.width, b.x + b.width) > std::max(a.x, b.x) &&
        std::min(a.y + a.height, b.y + b.height) > std::max(a.y, b.y);
}

// A pixel between two texts keeps their outlines apart.
constexpr double TextGap = 1.0;

// The hanging texts still on another rise apart, above those at fixed places
// and the names.
void liftHangingTextsApart(std::vector<TTextOverlayBox> &boxes, const std::vector<TTextOverlayBox> &names)
{
    std::vector<TTextOverlayBox> standing = names;
    std::vector<TTextOverlayBox> hanging;
    std::vector<std::size_t> hangingIndices;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!boxes[i].hangsOverAField) {
            standing.push_back(boxes[i]);
            continue;
        }
        hanging.push_back(boxes[i]);
        // Remembers where each hanging box came from, since the lifts come back in the order of
        // the shorter list.
        hangingIndices.push_back(i);
    }
    const std::vector<double> lifts = liftsApart(hanging, TextGap, standing);
    // A text stops rising at the top edge, where it may still cover another.
    for (std::size_t i = 0; i < hangingIndices.size(); ++i)
        boxes[hangingIndices[i]].y = std::max(0.0, boxes[hangingIndices[i]].y - lifts[i]);
}

// The left and top edges are checked last, so a box larger than the overlay ends at 0 and loses
// its right or bottom part.
void clampIntoOverlay(TTextOverlayBox &box, double overlayWidth, double overlayHeight)
{
    if (box.x + box.width > overlayWidth)
        box.x = overlayWidth - box.width;
    if (box.y + box.height > overlayHeight)
        box.y = overlayHeight - box.height;
    if (box.x < 0)
        box.x = 0;
    if (box.y < 0)
        box.y = 0;
}

// Zero matters here: boxes centred exactly above one another get no sideways push and part only
// vertically.
double signOf(double value)
{
    return value < 0 ? -1.0 : (value > 0 ? 1.0 : 0.0);
}

} // namespace

void layoutTextOverlayBoxes(std::vector<TTextOverlayBox> &boxes, const QSize &overlaySize, int maximumPasses,
    const std::vector<TTextOverlayBox> &names)
{
    const double overlayWidth = overlaySize.width();
    const double overlayHeight = overlaySize.height();
    std::vector<TMovementRegion> regions;
    regions.reserve(boxes.size());
    for (auto &box : boxes) {
        // The region is taken from the wanted place, so it must be computed before the box is
        // clamped. The clamped box still lies inside it, because both go through the same limits.
        regions.push_back(movementRegionOf(box, overlayWidth, overlayHeight));
        clampIntoOverlay(box, overlayWidth, overlayHeight);
    }

    std::vector<double> forceX(boxes.size());
    std::vector<double> forceY(boxes.size());
    double best = std::numeric_limits<double>::infinity();
    for (int pass = 0; pass < maximumPasses && !boxes.empty(); ++pass) {
        std::fill(forceX.begin(), forceX.end(), 0.0);
        std::fill(forceY.begin(), forceY.end(), 0.0);
        double energy = 0.0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const TTextOverlayBox &a = boxes[i];
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const TTextOverlayBox &b = boxes[j];
                const double overlapWidth = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
                const double overlapHeight = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
                // This also leaves out boxes without width or height, so the diagonal divided by
                // below is above zero.
                if (overlapWidth <= 0 || overlapHeight <= 0)
                    continue;
                const double dx = (a.x + a.width / 2) - (b.x + b.width / 2);
                const double dy = (a.y + a.height / 2) - (b.y + b.height / 2);
                const double distance = std::sqrt(dx * dx + dy * dy);
                const double diagonal = std::sqrt(a.width * a.width + a.height * a.height);
                // The nearer the centres, the more an overlap weighs: twice its area when they
                // coincide, exactly its area when they are one diagonal apart.
                energy += overlapWidth * overlapHeight * std::pow(0.5, distance / diagonal - 1);
                if (dx == 0 && dy == 0) {
                    // Equal centres: this term outweighs every other, so the
                    // earlier box goes up-left and the later down-right.
                    const auto k = static_cast<double>(std::uint64_t { 0 } - std::uint64_t { j - i });
                    // For neighbours in the list k is 0 - 1 wrapped to 64 bits, about 1.8e19, so
                    // box i gets a negative force and box j a positive one.
                    forceX[i] -= overlapWidth / 2 * k;
                    forceX[j] += overlapWidth / 2 * k;
                    forceY[i] -= overlapHeight / 2 * k;
                    forceY[j] += overlapHeight / 2 * k;
                    continue;
                }
                forceX[i] += signOf(dx) * overlapWidth;
                forceX[j] -= signOf(dx) * overlapWidth;
                forceY[i] += signOf(dy) * overlapHeight;
                forceY[j] -= signOf(dy) * overlapHeight;
            }
        }
        // Boxes move only after all forces are summed, so every pair was measured at the same
        // positions. Only the sign of a force counts; the step is one pixel whatever its size.
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            TTextOverlayBox &box = boxes[i];
            if (forceX[i] < 0)
                box.x = std::max(regions[i].left, box.x - 1);
            else if (forceX[i] > 0)
                box.x = std::min(regions[i].right, box.x + 1);
            if (forceY[i] < 0)
                box.y = std::max(regions[i].top, box.y - 1);
            else if (forceY[i] > 0)
                box.y = std::min(regions[i].bottom, box.y + 1);
        }
        // The energy was measured before this pass moved anything. Without overlaps the first pass
        // sets best to 0 and the second stops here.
        if (!(energy < best))
            break;
        best = energy;
    }
    liftHangingTextsApart(boxes, names);
}

std::vector<double> liftsApart(
    const std::vector<TTextOverlayBox> &boxes, double gap, const std::vector<TTextOverlayBox> &standing)
{
    std::vector<std::size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), std::size_t { 0 });
    // Lowest bottom edge first, then leftmost; the stable sort leaves complete ties in input
    // order, so equal boxes do not swap places between frames.
    std::stable_sort(order.begin(), order.end(), [&boxes](std::size_t a, std::size_t b) {
        const double bottomA = boxes[a].y + boxes[a].height;
        const double bottomB = boxes[b].y + boxes[b].height;
        return bottomA != bottomB ? bottomA > bottomB : boxes[a].x < boxes[b].x;
    });
    std::vector<double> lifts(boxes.size(), 0.0);
    std::vector<TTextOverlayBox> placed = standing;
    placed.reserve(standing.size() + boxes.size());
    for (const std::size_t index : order) {
        TTextOverlayBox box = boxes[index];
        // Each rise clears one placed box for good, so as many rounds as
        // there are placed boxes end it.
        for (std::size_t round = 0; round <= placed.size(); ++round) {
            const auto covered = std::find_if(placed.begin(), placed.end(),
                [&box](const TTextOverlayBox &other) { return overlap(box, other); });
            if (covered == placed.end())
                break;
            // Example with a gap of 1: a box at y 100, 20 high, covers one at y 110 and moves to
            // 110 - 1 - 20 = 89, a lift of 11.
            box.y = covered->y - gap - box.height;
        }
        lifts[index] = boxes[index].y - box.y;
        // The raised box, not the wanted one, becomes an obstacle for those that follow.
        placed.push_back(box);
    }
    return lifts;
}

} // namespace dravo::worldmap
