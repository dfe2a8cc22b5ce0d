/*
 * Hands the filter one event per case by calling eventFilter directly, so no event loop or
 * installed filter is involved. Keys, wheel and mouse buttons must signal once; moving the mouse,
 * painting and timers must not.
 */
#include "gamewindow/dialogs/TPreventAutoCloseEventFilter.h"

#include <QEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::gamewindow::TPreventAutoCloseEventFilter;

struct EventCase {
    QEvent::Type type;
    bool keepsOpen;
};

class PreventAutoCloseEventFilterTest : public ::testing::TestWithParam<EventCase> { };

TEST_P(PreventAutoCloseEventFilterTest, SignalsPlayerInputAndNeverConsumes)
{
    TPreventAutoCloseEventFilter filter;
    QObject watched;
    // The spy counts only what is emitted after it is made, so it has to stand before the
    // eventFilter call.
    QSignalSpy spy(&filter, &TPreventAutoCloseEventFilter::preventAutoClose);
    QEvent event(GetParam().type);

    EXPECT_FALSE(filter.eventFilter(&watched, &event));
    EXPECT_EQ(spy.count(), GetParam().keepsOpen ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Events, PreventAutoCloseEventFilterTest,
    ::testing::Values(EventCase { QEvent::KeyPress, true }, EventCase { QEvent::KeyRelease, true },
        EventCase { QEvent::Wheel, true }, EventCase { QEvent::MouseButtonPress, true },
        EventCase { QEvent::MouseButtonRelease, true }, EventCase { QEvent::MouseMove, false },
        EventCase { QEvent::Paint, false }, EventCase { QEvent::Timer, false }));

} // namespace
