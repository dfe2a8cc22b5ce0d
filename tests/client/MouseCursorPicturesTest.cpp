// The cursors the cursor controller names are pictures of the graphics file
// the client ships; without them every cursor would be built from an empty
// image.
#include "config/clientoptions/TClientOptions.h"
#include "gamewindow/cursor/TMouseCursorController.h"
#include "shared/clock/TClockService.h"

#include <QImage>
#include <QPixmap>
#include <QResource>

#include <gtest/gtest.h>

namespace {

using dravo::config::EClientOption;
using dravo::gamewindow::TMouseCursorController;

// Stops at the first pixel whose alpha is above 0, so even a barely opaque one counts. An image
// without pixels gives false, because the loops never run.
bool hasVisiblePixel(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
        }
    }
    return false;
}

TEST(MouseCursorPicturesTest, EveryCursorHasAVisiblePictureWithItsHotSpotInsideAtBothSizes)
{
    // Fatal, because the pictures are looked up in this file and every later check would fail for
    // the same reason.
    ASSERT_TRUE(
        QResource::registerResource(QStringLiteral(DRAVO_CLIENT_BUILD_DIR "/graphics_resources.rcc")));
    const auto pOptions = std::make_shared<dravo::config::TClientOptions>();
    pOptions->setBoolOption(EClientOption::mouseAnimatedCursor, true);
    TMouseCursorController controller(pOptions, std::make_shared<::shared::TClockService>(0));
    // The cursors expected to have several frames. An identifier in the tested range that is not
    // listed here must have exactly one, so a cursor that gains or loses its animation needs a
    // change here.
    const int animated[] = { TMouseCursorController::CURSOR_ATTACK, TMouseCursorController::CURSOR_LOOK,
        TMouseCursorController::CURSOR_OPEN, TMouseCursorController::CURSOR_TALK,
        TMouseCursorController::CURSOR_USE, TMouseCursorController::CURSOR_WALK,
        TMouseCursorController::CURSOR_QUICK_LOOT };

    for (const bool big : { false, true }) {
        pOptions->setBoolOption(EClientOption::mouseBigCursor, big);
        // The size option is changed on the shared options object, and the controller is then told
        // to take it up before any entry is asked for.
        controller.onOptionsChanged();
        const int side = big ? 64 : 32;
        // Relies on the identifiers being consecutive, with CURSOR_ATTACK the lowest and
        // CURSOR_QUICK_LOOT the highest. A cursor numbered outside that range would not be tested.
        for (int cursorID = TMouseCursorController::CURSOR_ATTACK;
             cursorID <= TMouseCursorController::CURSOR_QUICK_LOOT; ++cursorID) {
            SCOPED_TRACE(testing::Message() << "cursor " << cursorID << (big ? " big" : ""));
            const TMouseCursorController::TCursorEntry &entry = controller.getCursorEntry(cursorID);
            const bool isAnimated =
                std::find(std::begin(animated), std::end(animated), cursorID) != std::end(animated);
            // Compares two truths: an animated cursor with 1 frame fails, and so does a still one
            // with 2. A still cursor with 0 frames would pass, which is why the next line asks for
            // at least one.
            EXPECT_EQ(entry.frames.size() > 1, isAnimated) << entry.frames.size() << " frames";
            EXPECT_FALSE(entry.frames.empty());
            for (const QCursor &frame : entry.frames) {
                const QImage picture = frame.pixmap().toImage();
                ASSERT_FALSE(picture.isNull());
                EXPECT_EQ(picture.size(), QSize(side, side));
                // For a side of 32 the hot spot may lie from 0 to 31 in either direction; 32 is
                // already outside.
                EXPECT_TRUE(picture.rect().contains(frame.hotSpot()));
                EXPECT_TRUE(hasVisiblePixel(picture));
            }
            // The size is asked again because the check above does not end the test, and a single
            // frame would be compared with itself.
            if (isAnimated && entry.frames.size() > 1) {
                EXPECT_NE(entry.frames.front().pixmap().toImage(), entry.frames.back().pixmap().toImage())
                    << "an animation whose frames are all alike";
            }
        }
    }
}

// Asked for before the default cursor was ever made, an animated cursor
// without animation is still the default picture.
TEST(MouseCursorPicturesTest, WithoutAnimationAnAnimatedCursorIsTheDefaultPicture)
{
    ASSERT_TRUE(
        QResource::registerResource(QStringLiteral(DRAVO_CLIENT_BUILD_DIR "/graphics_resources.rcc")));
    const auto pOptions = std::make_shared<dravo::config::TClientOptions>();
    pOptions->setBoolOption(EClientOption::mouseAnimatedCursor, false);
    TMouseCursorController controller(pOptions, std::make_shared<::shared::TClockService>(0));
    controller.onOptionsChanged();

    // The order matters: the animated cursor is requested first, while the default one has not
    // been asked for. This reference is still used after the second request, so the entry must
    // stay where it is.
    const TMouseCursorController::TCursorEntry &walk =
        controller.getCursorEntry(TMouseCursorController::CURSOR_WALK);
    const TMouseCursorController::TCursorEntry &standard =
        controller.getCursorEntry(TMouseCursorController::CURSOR_DEFAULT);
    ASSERT_EQ(walk.frames.size(), 1u);
    ASSERT_EQ(standard.frames.size(), 1u);
    EXPECT_EQ(walk.frames.front().pixmap().toImage(), standard.frames.front().pixmap().toImage());
    // A rate of 0 goes with the single frame: there is nothing to advance.
    EXPECT_EQ(walk.frameRate, 0);
    // An identifier that belongs to no cursor yields an entry without frames.
    EXPECT_TRUE(controller.getCursorEntry(99).frames.empty());
}

} // namespace
