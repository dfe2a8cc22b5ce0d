#pragma once

#include <QtGlobal>

#include <vector>

namespace dravo::gamewindow {

// How one sidebar shares its room among its widgets. When they no longer fit,
// the lowest ones shrink down to their least heights, which show their first
// rows whole and that the rest scrolls; where even that does not fit, the
// fewest widgets that make the room close, and of as many those that free
// the least. A widget folded to its header in its place would show nothing of
// what it holds.
//
// A widget just put into the sidebar, or one that took a height it needs
// again, is kept in its place: it gives way down to the height it opens with,
// then the others shrink, then it gives way down to its least height, then
// others close, and it stands at its least height beside what cannot close.
// The widgets the player works from (container windows, a trade) close only
// once every other has closed, for a sidebar made lower and never for a
// widget kept in its place, unless they hold nothing. Of as many widgets that
// make the room, those the player is not using right now close.
//
// What shrank for a widget kept in its place grows back, once that one has
// left by itself, to the height it had before it came; a widget kept in its
// place that gave way for itself grows back so once any other has left by
// itself. What closed for room leaves room that nothing grows into.
//
// Heights are whole pixels; a room needed that is not is rounded up, so the
// widgets leave at least that much.
class TSidebarRoom {
public:
    // A widget across checks, as its sidebar names it; zero is none.
    using TKey = quintptr;

    // A widget as it stands, and how far it may shrink and grow.
    struct TWidget {
        TKey key = 0;
        int height = 0;
        // Maximised, it shrinks no lower; minimised, it neither shrinks nor grows.
        int leastHeight = 0;
        bool maximized = true;
        // Kept in its place, it gives way down to this height before any
        // other shrinks.
        int openingHeight = 0;
        // It grows back no higher: the most it may take and the height it
        // was last given by the player.
        int grownHeight = 0;
        // A widget the player works from, a container window or a trade.
        bool closedLast = false;
        // Such a widget that shows nothing: it gives way to one kept in its place.
        bool holdsNothing = false;
        // The player works with it right now, the battle list in a fight.
        bool inUse = false;
    };

    // What a check changed since the last one.
    struct TChanges {
        // The widget to keep in its place, none where zero.
        TKey kept = 0;
        // A widget left the sidebar by itself: its room goes back.
        bool widgetLeft = false;
    };

    // The widgets a check closes, in that order, each with the height it
    // stood at before it shrank for the widget kept in its place, none where
    // zero.
    struct TClosing {
        std::vector<TKey> closed;
        std::vector<int> heightsBefore;
        TKey keptFor = 0;
    };

    // A widget was put into the sidebar or took a height it needs again:
    // the next check keeps it in its place.
    void keepInItsPlace(TKey widget) { m_Kept = widget; }
    // The widgets the sidebar holds now; those that left it are forgotten.
    void noteStanding(const std::vector<TKey> &widgets);
    // What changed since the last check, which the caller gives to the next.
    TChanges takeChanges();

    // Fits the widgets, from the top down, into the sidebar: overflow is the
    // room missing, less than zero where room is left. Sets the heights they
    // take and tells which close.
    TClosing fit(std::vector<TWidget> &widgets, qreal overflow, const TChanges &changes);

private:
    using TWidgets = std::vector<TWidget *>;
    struct TSqueezed {
        TKey widget;
        int height;
        TKey keptFor;
    };

    void noteSqueezed(const TWidget &widget, TKey keptFor);
    int shrinkOthers(const TWidgets &bottomUp, int needed, TKey kept);
    int freeRoom(const TWidgets &bottomUp, int needed, TKey kept, TClosing &closing);
    void fitKeptWidget(const TWidgets &bottomUp, TWidget &widget, int overflow, TClosing &closing);
    void growBack(const TWidgets &bottomUp, int room);
    int heightBefore(const TWidget &widget, TKey kept) const;
    bool closedForRoom(TKey widget) const;

    // The widgets shrunk for the room of one kept in its place, each with the
    // height it had before and the one it shrank for.
    std::vector<TSqueezed> m_Squeezed;
    // Those whose widget they shrank for has left, until the next check
    // gives them the room back.
    std::vector<TSqueezed> m_Growing;
    // Closed for room until they have left: the room they leave was wanted.
    std::vector<TKey> m_ClosedForRoom;
    // A widget kept in its place that found too little room even at its
    // least height: the checks after keep it too, rather than close it.
    TKey m_StandingOut = 0;
    // The widgets the sidebar held when last told, to see which left it.
    std::vector<TKey> m_Standing;
    TKey m_Kept = 0;
    bool m_WidgetLeft = false;
};

} // namespace dravo::gamewindow
