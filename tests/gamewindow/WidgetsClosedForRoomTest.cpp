#include "SidebarTestWindow.h"
#include "gamewindow/sidebar/TWidgetsClosedForRoom.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using dravo::config::TSidebarWidgetEntry;
using dravo::gamewindow::TSidebarID;
using dravo::gamewindow::TWidgetsClosedForRoom;

// Once the widget they closed for has left its sidebar, the widgets closed
// there come back from the top down as far as the room it left holds them;
// one that does not fit stays closed, and one the player opened again takes
// no room. While the widget stands in its sidebar, or for another sidebar,
// none comes back.
TEST(WidgetsClosedForRoomTest, ThoseThatFitComeBackFromTheTopDownOnceTheWidgetTheyClosedForHasLeft)
{
    struct TClosed {
        int kind;
        TSidebarID sidebar;
        int row;
        int height;
    };
    struct TCase {
        const char *name;
        std::vector<TClosed> closed;
        bool keptStandsInSidebar0;
        int room;
        std::set<int> openAgain; // kinds
        std::vector<int> returning; // kinds, in order
        std::size_t stillNoted;
    };
    for (const TCase &test :
        { TCase { "all fit", { { 5, 0, 4, 100 }, { 3, 0, 2, 80 } }, false, 180, {}, { 3, 5 }, 0 },
            TCase { "the upper does not fit, the lower does", { { 3, 0, 2, 120 }, { 5, 0, 4, 60 } }, false,
                100, {}, { 5 }, 0 },
            TCase { "the upper fits, the lower no longer", { { 3, 0, 2, 80 }, { 5, 0, 4, 60 } }, false, 100,
                {}, { 3 }, 0 },
            TCase { "one opened again takes no room", { { 3, 0, 2, 80 }, { 5, 0, 4, 60 } }, false, 60, { 3 },
                { 5 }, 0 },
            TCase { "the kept one stands still", { { 3, 0, 2, 80 } }, true, 500, {}, {}, 1 },
            TCase { "another sidebar's", { { 3, 1, 2, 80 } }, false, 500, {}, {}, 1 } }) {
        SCOPED_TRACE(test.name);
        TSidebarTestWindow window;
        TTestSidebarWidget kept(window.rootItem(), window.engine());
        kept.setParentSidebarId(test.keptStandsInSidebar0 ? 0 : dravo::gamewindow::NoSidebar);
        TWidgetsClosedForRoom closed;
        for (const TClosed &widget : test.closed)
            closed.add({ { widget.kind, 0 }, widget.sidebar, widget.row, widget.height, true, &kept });

        std::vector<int> returning;
        for (const auto &widget : closed.takeReturning(0, test.room,
                 [&](const TSidebarWidgetEntry &entry) { return test.openAgain.count(entry.kind) != 0; }))
            returning.push_back(widget.entry.kind);
        EXPECT_EQ(returning, test.returning);
        EXPECT_EQ(closed.closed().size(), test.stillNoted);
    }
}

} // namespace
