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

} // namespace
