#include "renderer/textoverlay/TextOverlayLayout.h"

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
