#include "renderer/textoverlay/TextOverlayLayout.h"

#include <QRectF>

#include <gtest/gtest.h>
#include <vector>

namespace {

using dravo::worldmap::TTextOverlayBox;

const QSize Overlay(480, 352);
constexpr int Unbounded = 1000;

TEST(TextOverlayLayout, TwoBubblesOfOneFieldPartUpLeftAndDownRight)
{
    std::vector<TTextOverlayBox> boxes { { 100, 100, 40, 20 }, { 100, 100, 40, 20 } };
    dravo::worldmap::layoutTextOverlayBoxes(boxes, Overlay, Unbounded);
    // One pixel per pass each, until their rows no longer overlap.
    EXPECT_DOUBLE_EQ(boxes[0].x, 90);
    EXPECT_DOUBLE_EQ(boxes[0].y, 90);
    EXPECT_DOUBLE_EQ(boxes[1].x, 110);
    EXPECT_DOUBLE_EQ(boxes[1].y, 110);
}

TEST(TextOverlayLayout, BoxesMoveAtMostHalfTheirSize)
{
    // Three on one spot cannot all get free; none goes further than half its size.
    std::vector<TTextOverlayBox> boxes(3, TTextOverlayBox { 200, 200, 40, 20 });
    dravo::worldmap::layoutTextOverlayBoxes(boxes, Overlay, Unbounded);
    for (const auto &box : boxes) {
        EXPECT_GE(box.x, 180);
        EXPECT_LE(box.x, 220);
        EXPECT_GE(box.y, 190);
        EXPECT_LE(box.y, 210);
    }
    EXPECT_LT(boxes[0].x, boxes[2].x);
}

TEST(TextOverlayLayout, PassesPerFrameAreBounded)
{
    std::vector<TTextOverlayBox> boxes { { 100, 100, 40, 20 }, { 100, 100, 40, 20 } };
    dravo::worldmap::layoutTextOverlayBoxes(boxes, Overlay, 3);
    EXPECT_DOUBLE_EQ(boxes[0].x, 97);
    EXPECT_DOUBLE_EQ(boxes[1].y, 103);
}

TEST(TextOverlayLayout, BoxesStayInsideTheOverlay)
{
    std::vector<TTextOverlayBox> boxes { { -12, 5, 40, 20 }, { 470, 340, 40, 20 } };
    dravo::worldmap::layoutTextOverlayBoxes(boxes, Overlay, Unbounded);
    EXPECT_DOUBLE_EQ(boxes[0].x, 0);
    EXPECT_DOUBLE_EQ(boxes[0].y, 5);
    EXPECT_DOUBLE_EQ(boxes[1].x, 440);
    EXPECT_DOUBLE_EQ(boxes[1].y, 332);
}

TEST(TextOverlayLayout, UnmeasuredBoxesAndEmptyFramesStayPut)
{
    std::vector<TTextOverlayBox> boxes { { 100, 100, -1, -1 }, { 100, 100, 40, 20 } };
    dravo::worldmap::layoutTextOverlayBoxes(boxes, Overlay, Unbounded);
    EXPECT_DOUBLE_EQ(boxes[0].x, 100);
    EXPECT_DOUBLE_EQ(boxes[1].x, 100);
    std::vector<TTextOverlayBox> none;
    dravo::worldmap::layoutTextOverlayBoxes(none, Overlay, Unbounded);
    EXPECT_TRUE(none.empty());
}

// Texts hanging over fields, speakers' words, lie on no other text once laid
// out and never sink below their places onto the speakers' names: beside
// each other they part, where their half sizes do not part them they rise
// above one another, and above a text at a fixed place or a creature's name
// risen into their way, which stay.
TEST(TextOverlayLayout, HangingTextsPartWithoutSinkingAndRiseAboveWhatTheyStillCover)
{
    const auto hanging = [](double x, double y, double width, double height) {
        return TTextOverlayBox { x, y, width, height, true };
    };
    struct Row {
        const char *what;
        std::vector<TTextOverlayBox> boxes;
        std::vector<TTextOverlayBox> names;
    };
    const Row rows[] = {
        { "two speakers side by side", { hanging(100, 100, 130, 30), hanging(142, 100, 135, 30) }, {} },
        { "three on one field",
            { hanging(200, 200, 40, 20), hanging(200, 200, 40, 20), hanging(200, 200, 40, 20) }, {} },
        { "one wide over another's field", { hanging(100, 100, 280, 45), hanging(180, 100, 60, 30) }, {} },
        { "over a fixed text", { TTextOverlayBox { 150, 150, 200, 30 }, hanging(200, 160, 80, 30) }, {} },
        { "over a name risen beside another", { hanging(100, 100, 130, 30) }, { { 120, 120, 100, 14 } } },
    };
    const auto overlapping = [](const TTextOverlayBox &a, const TTextOverlayBox &b) {
        const QRectF common =
            QRectF(a.x, a.y, a.width, a.height).intersected(QRectF(b.x, b.y, b.width, b.height));
        return common.width() > 0 && common.height() > 0;
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        std::vector<TTextOverlayBox> boxes = row.boxes;
        dravo::worldmap::layoutTextOverlayBoxes(boxes, Overlay, 160, row.names);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].hangsOverAField) {
                EXPECT_LE(boxes[i].y, row.boxes[i].y) << i;
            }
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(overlapping(boxes[i], boxes[j])) << i << " on " << j;
            for (const TTextOverlayBox &name : row.names)
                EXPECT_FALSE(overlapping(boxes[i], name)) << i << " on a name";
        }
    }
}

// Names of creatures side by side: the lower one keeps its place, the
// other rises just above it; names apart, and an unmeasured one, stay.
TEST(TextOverlayLayout, NamesThatLieOnOneAnotherRiseApart)
{
    struct Row {
        const char *what;
        std::vector<TTextOverlayBox> boxes;
        std::vector<double> lifts;
    };
    const Row rows[] = {
        { "side by side, the right one lower", { { 100, 96, 100, 14 }, { 180, 100, 30, 14 } }, { 11, 0 } },
        { "on one line, the left one stays", { { 180, 100, 30, 14 }, { 100, 100, 100, 14 } }, { 15, 0 } },
        { "three on one field stack", { { 100, 100, 40, 14 }, { 100, 100, 40, 14 }, { 100, 100, 40, 14 } },
            { 0, 15, 30 } },
        { "rising above one brings it onto another",
            { { 100, 100, 40, 14 }, { 150, 90, 40, 14 }, { 130, 89, 30, 14 } }, { 0, 0, 14 } },
        { "apart, or touching", { { 100, 100, 40, 14 }, { 140, 100, 40, 14 }, { 100, 114, 40, 14 } },
            { 0, 0, 0 } },
        { "unmeasured", { { 100, 100, 0, 0 }, { 100, 100, 40, 14 } }, { 0, 0 } },
        { "none", {}, {} },
    };
    for (const Row &row : rows)
        EXPECT_EQ(dravo::worldmap::liftsApart(row.boxes, 1), row.lifts) << row.what;
}

} // namespace
