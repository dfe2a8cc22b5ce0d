#include "gamewindow/sidebar/TSidebarRoom.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using dravo::gamewindow::TSidebarRoom;

// A widget of a row, from the top down; its key is its place from 1.
struct TRoomWidget {
    int height;
    int least;
    bool container = false;
    bool empty = false;
    bool inUse = false;
    // Kept in its place, it gives way down to this first; its least height where 0.
    int opening = 0;
};

std::vector<TSidebarRoom::TWidget> roomWidgetsOf(
    const std::vector<TRoomWidget> &standing, int grownHeight = 1000)
{
    std::vector<TSidebarRoom::TWidget> widgets;
    for (std::size_t i = 0; i < standing.size(); ++i) {
        const TRoomWidget &widget = standing[i];
        TSidebarRoom::TWidget room;
        room.key = i + 1;
        room.height = widget.height;
        room.leastHeight = widget.least;
        room.openingHeight = widget.opening > 0 ? widget.opening : widget.least;
        room.grownHeight = grownHeight;
        room.closedLast = widget.container;
        room.holdsNothing = widget.empty;
        room.inUse = widget.inUse;
        widgets.push_back(room);
    }
    return widgets;
}

std::vector<TSidebarRoom::TKey> roomKeysOf(const std::vector<TSidebarRoom::TWidget> &widgets)
{
    std::vector<TSidebarRoom::TKey> keys;
    for (const TSidebarRoom::TWidget &widget : widgets)
        keys.push_back(widget.key);
    return keys;
}

// How the widgets stand after a check, from the top down, 0 for one closed,
// and each closed one with the height it stood at before it shrank for the
// kept one.
struct TRoomOutcome {
    std::vector<int> heights;
    std::map<int, int> closed = {};
    int keptFor = 0;

    bool operator==(const TRoomOutcome &other) const
    {
        return heights == other.heights && closed == other.closed && keptFor == other.keptFor;
    }
};

std::ostream &operator<<(std::ostream &stream, const TRoomOutcome &outcome)
{
    stream << "heights";
    for (const int height : outcome.heights)
        stream << " " << height;
    stream << "; closed";
    for (const auto &[widget, before] : outcome.closed)
        stream << " " << widget << " (from " << before << ")";
    return stream << "; kept for " << outcome.keptFor;
}

TRoomOutcome roomOutcomeOf(
    const std::vector<TSidebarRoom::TWidget> &widgets, const TSidebarRoom::TClosing &closing)
{
    TRoomOutcome outcome;
    for (const TSidebarRoom::TWidget &widget : widgets)
        outcome.heights.push_back(widget.height);
    for (std::size_t i = 0; i < closing.closed.size(); ++i) {
        outcome.heights.at(closing.closed[i] - 1) = 0;
        outcome.closed[static_cast<int>(closing.closed[i])] = closing.heightsBefore.at(i);
    }
    outcome.keptFor = static_cast<int>(closing.keptFor);
    return outcome;
}

// A sidebar whose widgets stand as they do asks for a room it lacks, for a
// widget just put in (kept, from 1) or for a window made lower (kept 0): the
// widgets shrink from the bottom up, and where that is not enough the fewest
// that make the room close, the widgets the player works from last, the one
// kept in its place never.
TEST(SidebarRoomTest, ARoomMissingShrinksThenClosesTheFewest)
{
    struct TCase {
        const char *name;
        std::vector<TRoomWidget> standing;
        int kept;
        qreal overflow;
        TRoomOutcome outcome;
    };
    for (const TCase &test : {
             TCase { "the lowest shrinks first", { { 100, 50 }, { 100, 50 } }, 0, 30, { { 100, 70 } } },
             TCase { "a room that is no whole number is rounded up", { { 100, 50 }, { 100, 50 } }, 0, 30.5,
                 { { 100, 69 } } },
             TCase { "a room that is no whole number closes the fewest that make it whole",
                 { { 90, 90 }, { 70, 70 }, { 50, 50 } }, 0, 50.5, { { 90, 0, 50 }, { { 2, 70 } } } },
             TCase { "nothing closes where shrinking is enough", { { 200, 50 }, { 60, 50 }, { 100, 50 } }, 0,
                 150, { { 110, 50, 50 } } },
             TCase { "the fewest close, not the lowest", { { 150, 150 }, { 60, 60 }, { 60, 60 } }, 0, 100,
                 { { 0, 60, 60 }, { { 1, 150 } } } },
             TCase { "of as many, those that free the least", { { 52, 52 }, { 90, 90 }, { 49, 49 } }, 0, 100,
                 { { 0, 90, 0 }, { { 1, 52 }, { 3, 49 } } } },
             TCase { "of sets alike, the one lowest in the sidebar", { { 60, 60 }, { 60, 60 }, { 60, 60 } },
                 0, 100, { { 60, 0, 0 }, { { 2, 60 }, { 3, 60 } } } },
             TCase { "a container closes last", { { 150, 150, true }, { 60, 60 }, { 60, 60 } }, 0, 100,
                 { { 150, 0, 0 }, { { 2, 60 }, { 3, 60 } } } },
             TCase { "a container closes for a window made lower once the others are closed",
                 { { 150, 150, true }, { 60, 60 } }, 0, 100, { { 0, 0 }, { { 1, 150 }, { 2, 60 } } } },
             TCase { "of as many, those the player does not use",
                 { { 52, 52, false, false, true }, { 90, 90 }, { 49, 49 } }, 0, 100,
                 { { 52, 0, 0 }, { { 2, 90 }, { 3, 49 } } } },
             TCase { "the one the player uses where it alone makes the room",
                 { { 120, 120, false, false, true }, { 50, 50 }, { 60, 60 } }, 0, 100,
                 { { 0, 50, 60 }, { { 1, 120 } } } },
             TCase { "the kept one gives way down to its opening height, then the others shrink",
                 { { 300, 100, false, false, false, 250 }, { 100, 50 } }, 1, 80, { { 250, 70 } } },
             TCase { "the kept one stays where the others shrink",
                 { { 100, 50 }, { 100, 50 }, { 300, 100, false, false, false, 300 } }, 3, 250,
                 { { 50, 50, 150 } } },
             TCase { "the others close for the kept one, which stands at its least height",
                 { { 100, 90 }, { 100, 90 }, { 300, 280, false, false, false, 300 } }, 3, 250,
                 { { 0, 0, 280 }, { { 1, 100 }, { 2, 100 } }, 3 } },
             TCase { "a container stays for the kept one", { { 150, 150, true }, { 60, 60 }, { 300, 300 } },
                 3, 100, { { 150, 0, 300 }, { { 2, 60 } }, 3 } },
             TCase { "an empty container gives way to the kept one",
                 { { 100, 100, true }, { 100, 100, true, true }, { 300, 300 } }, 3, 80,
                 { { 100, 0, 300 }, { { 2, 100 } }, 3 } },
         }) {
        SCOPED_TRACE(test.name);
        std::vector<TSidebarRoom::TWidget> widgets = roomWidgetsOf(test.standing);
        TSidebarRoom room;
        room.noteStanding(roomKeysOf(widgets));
        if (test.kept > 0)
            room.keepInItsPlace(test.kept);
        const TSidebarRoom::TClosing closing = room.fit(widgets, test.overflow, room.takeChanges());
        EXPECT_EQ(roomOutcomeOf(widgets, closing), test.outcome);
    }
}

// A widget kept in its place (the last) squeezed the others, then leaves by
// itself: the room it leaves goes back to them from the bottom up, each up
// to the height it had before, and no higher than it may grow now. A widget
// that comes back meanwhile (the one the sidebar had closed for it) is laid
// out first, and the room goes to them at the check after.
TEST(SidebarRoomTest, WhatShrankForAWidgetGrowsBackOnceItHasLeft)
{
    struct TCase {
        const char *name;
        int grownHeight;
        qreal roomLeft;
        bool oneComesBack;
        std::vector<int> grown;
    };
    for (const TCase &test : { TCase { "each to its height before", 1000, 400, false, { 200, 200 } },
             TCase { "from the bottom up as far as the room holds", 1000, 200.5, false, { 100, 200 } },
             TCase { "no higher than it may grow now", 150, 400, false, { 150, 150 } },
             TCase { "after what came back has been laid out", 1000, 400, true, { 50, 50 } } }) {
        SCOPED_TRACE(test.name);
        std::vector<TSidebarRoom::TWidget> widgets = roomWidgetsOf(
            { { 200, 50 }, { 200, 50 }, { 300, 100, false, false, false, 300 } }, test.grownHeight);
        TSidebarRoom room;
        room.noteStanding(roomKeysOf(widgets));
        room.keepInItsPlace(3);
        room.fit(widgets, 300, room.takeChanges());
        ASSERT_EQ(roomOutcomeOf(widgets, {}).heights, (std::vector<int> { 50, 50, 300 }));

        widgets.pop_back();
        room.noteStanding(roomKeysOf(widgets));
        const TSidebarRoom::TChanges changes = room.takeChanges();
        ASSERT_TRUE(changes.widgetLeft);
        if (test.oneComesBack) {
            room.keepInItsPlace(7);
            std::vector<TSidebarRoom::TKey> standing = roomKeysOf(widgets);
            standing.push_back(7);
            room.noteStanding(standing);
        }
        room.fit(widgets, -test.roomLeft, changes);
        EXPECT_EQ(roomOutcomeOf(widgets, {}).heights, test.grown);
        if (test.oneComesBack) {
            EXPECT_TRUE(room.takeChanges().widgetLeft);
        }
    }
}

// A widget kept in its place (the last) gave way for itself as it came among
// the others; another leaves by itself: the kept one grows back into the
// room it leaves, up to the height it had before it gave way and no higher
// than it may grow, a minimised one aside. What a sidebar made lower (kept
// none) squeezed stays as it is.
TEST(SidebarRoomTest, AKeptWidgetThatGaveWayForItselfGrowsBackOnceAnotherHasLeft)
{
    struct TCase {
        const char *name;
        std::vector<TRoomWidget> standing;
        int kept;
        qreal overflow;
        std::vector<int> squeezed;
        int grownHeight;
        bool lastMinimised;
        std::vector<int> grown;
    };
    for (const TCase &test : {
             TCase { "the kept one that gave way for itself",
                 { { 100, 100 }, { 100, 50 }, { 300, 100, false, false, false, 300 } }, 3, 150,
                 { 100, 50, 200 }, 1000, false, { 50, 300 } },
             TCase { "no higher than it may grow",
                 { { 100, 100 }, { 100, 50 }, { 300, 100, false, false, false, 300 } }, 3, 150,
                 { 100, 50, 200 }, 250, false, { 50, 250 } },
             TCase { "a minimised one aside",
                 { { 100, 100 }, { 100, 50 }, { 300, 100, false, false, false, 300 } }, 3, 150,
                 { 100, 50, 200 }, 1000, true, { 50, 200 } },
             TCase { "what a sidebar made lower squeezed stays", { { 100, 100 }, { 100, 50 }, { 100, 50 } },
                 0, 60, { 100, 90, 50 }, 150, false, { 90, 50 } },
         }) {
        SCOPED_TRACE(test.name);
        std::vector<TSidebarRoom::TWidget> widgets = roomWidgetsOf(test.standing, test.grownHeight);
        TSidebarRoom room;
        room.noteStanding(roomKeysOf(widgets));
        if (test.kept > 0)
            room.keepInItsPlace(test.kept);
        room.fit(widgets, test.overflow, room.takeChanges());
        ASSERT_EQ(roomOutcomeOf(widgets, {}).heights, test.squeezed);

        const int roomLeft = widgets.front().height;
        widgets.erase(widgets.begin());
        widgets.back().maximized = !test.lastMinimised;
        room.noteStanding(roomKeysOf(widgets));
        const TSidebarRoom::TChanges changes = room.takeChanges();
        ASSERT_TRUE(changes.widgetLeft);
        room.fit(widgets, -roomLeft, changes);
        EXPECT_EQ(roomOutcomeOf(widgets, {}).heights, test.grown);
    }
}

// The room a widget closed for room leaves was wanted: nothing grows into it.
// The kept one (the last) closes the one above the others, which had shrunk
// for it.
TEST(SidebarRoomTest, AWidgetClosedForRoomLeavesNoRoomToGrowInto)
{
    std::vector<TSidebarRoom::TWidget> widgets =
        roomWidgetsOf({ { 100, 100 }, { 200, 50 }, { 300, 300, false, false, false, 300 } });
    TSidebarRoom room;
    room.noteStanding(roomKeysOf(widgets));
    room.keepInItsPlace(3);
    const TSidebarRoom::TClosing closing = room.fit(widgets, 230, room.takeChanges());
    ASSERT_EQ(roomOutcomeOf(widgets, closing), (TRoomOutcome { { 0, 50, 300 }, { { 1, 100 } }, 3 }));

    widgets.erase(widgets.begin());
    room.noteStanding(roomKeysOf(widgets));
    EXPECT_FALSE(room.takeChanges().widgetLeft);
}

} // namespace
