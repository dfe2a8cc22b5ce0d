#include "gamewindow/sidebar/TSidebarRoom.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <numeric>
#include <optional>

namespace dravo::gamewindow {

namespace roomrule {

using TWidgets = std::vector<TSidebarRoom::TWidget *>;

int possibleShrink(const TSidebarRoom::TWidget &widget)
{
    return widget.maximized ? std::max(0, widget.height - widget.leastHeight) : 0;
}

int heightOf(const TWidgets &widgets)
{
    return std::accumulate(widgets.cbegin(), widgets.cend(), 0,
        [](int sum, const TSidebarRoom::TWidget *pWidget) { return sum + pWidget->height; });
}

template<typename Predicate>
TWidgets those(const TWidgets &widgets, Predicate predicate)
{
    TWidgets chosen;
    std::copy_if(widgets.cbegin(), widgets.cend(), std::back_inserter(chosen), predicate);
    return chosen;
}

// The fewest of the widgets, from the bottom up, whose heights make at least
// the room, and of those the ones that free the least; of sets alike, the one
// that reaches least far up the sidebar. None where all of them do not make
// the room. A set that makes the room and the height of a widget more is
// never the least, as one widget fewer would do, so the sums looked at stay
// below that.
std::optional<TWidgets> fewestFreeing(const TWidgets &widgets, int room)
{
    if (room <= 0)
        return TWidgets {};
    if (heightOf(widgets) < room)
        return std::nullopt;
    std::vector<int> heights;
    for (const TSidebarRoom::TWidget *pWidget : widgets)
        heights.push_back(std::max(0, pWidget->height));
    const int limit = room + *std::max_element(heights.cbegin(), heights.cend());
    // reached[count]: for each sum that many of the first widgets make, the
    // last of the widgets that made it first. Each is kept as first found,
    // so following them back stays on lower widgets.
    std::vector<std::map<int, std::size_t>> reached(widgets.size() + 1);
    reached[0][0] = widgets.size();
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        for (std::size_t count = i + 1; count >= 1; --count) {
            for (const auto &[sum, last] : reached[count - 1]) {
                if (sum + heights[i] < limit)
                    reached[count].emplace(sum + heights[i], i);
            }
        }
    }
    for (std::size_t count = 1; count <= widgets.size(); ++count) {
        const auto found = reached[count].lower_bound(room);
        if (found == reached[count].end())
            continue;
        TWidgets chosen;
        int rest = found->first;
        for (std::size_t left = count; left > 0; --left) {
            const std::size_t widget = reached[left].at(rest);
            chosen.push_back(widgets[widget]);
            rest -= heights[widget];
        }
        return chosen;
    }
    return std::nullopt;
}

// The fewest that make the room, sparing those the player is using where as
// few others make it.
std::optional<TWidgets> fewestSparingThoseInUse(const TWidgets &widgets, int room)
{
    const auto inUse = [](const TSidebarRoom::TWidget *pWidget) { return pWidget->inUse; };
    std::optional<TWidgets> fewest = fewestFreeing(widgets, room);
    if (!fewest || std::none_of(fewest->cbegin(), fewest->cend(), inUse))
        return fewest;
    std::optional<TWidgets> spared = fewestFreeing(
        those(widgets, [&](const TSidebarRoom::TWidget *pWidget) { return !inUse(pWidget); }), room);
    return spared && spared->size() == fewest->size() ? spared : fewest;
}

template<typename T>
bool contains(const std::vector<T> &values, const T &value)
{
    return std::find(values.cbegin(), values.cend(), value) != values.cend();
}

} // namespace roomrule

void TSidebarRoom::noteStanding(const std::vector<TKey> &widgets)
{
    for (const TKey gone : m_Standing) {
        if (roomrule::contains(widgets, gone))
            continue;
        if (!closedForRoom(gone)) {
            std::copy_if(m_Squeezed.cbegin(), m_Squeezed.cend(), std::back_inserter(m_Growing),
                [gone](const TSqueezed &squeezed) {
                    return squeezed.keptFor == gone || squeezed.keptFor == squeezed.widget;
                });
            m_WidgetLeft = true;
        }
    }
    if (!roomrule::contains(widgets, m_Kept))
        m_Kept = 0;
    const auto left = [&](TKey widget) { return !roomrule::contains(widgets, widget); };
    m_Squeezed.erase(
        std::remove_if(m_Squeezed.begin(), m_Squeezed.end(),
            [&](const TSqueezed &squeezed) { return left(squeezed.widget) || left(squeezed.keptFor); }),
        m_Squeezed.end());
    m_Growing.erase(std::remove_if(m_Growing.begin(), m_Growing.end(),
                        [&](const TSqueezed &growing) { return left(growing.widget); }),
        m_Growing.end());
    m_ClosedForRoom.erase(
        std::remove_if(m_ClosedForRoom.begin(), m_ClosedForRoom.end(), left), m_ClosedForRoom.end());
    m_Standing = widgets;
}

TSidebarRoom::TChanges TSidebarRoom::takeChanges()
{
    const TChanges changes { m_Kept, m_WidgetLeft };
    m_Kept = 0;
    m_WidgetLeft = false;
    return changes;
}

TSidebarRoom::TClosing TSidebarRoom::fit(
    std::vector<TWidget> &widgets, qreal overflow, const TChanges &changes)
{
    TWidgets bottomUp;
    for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget)
        bottomUp.push_back(&*widget);
    TClosing closing;
    if (!(overflow > 0)) {
        m_StandingOut = 0;
        if (changes.widgetLeft) {
            // What closed for the widget that left comes back first; the
            // rest of the room goes to those that shrank for it once the
            // check after has laid those out.
            if (m_Kept)
                m_WidgetLeft = true;
            else
                growBack(bottomUp, static_cast<int>(std::floor(-overflow)));
        }
        return closing;
    }
    const int needed = static_cast<int>(std::ceil(overflow));
    const auto standing = [&](TKey key) {
        const auto found = std::find_if(bottomUp.cbegin(), bottomUp.cend(),
            [key](const TWidget *pWidget) { return pWidget->key == key; });
        return key != 0 && found != bottomUp.cend() ? *found : nullptr;
    };
    if (TWidget *pKept = standing(changes.kept))
        fitKeptWidget(bottomUp, *pKept, needed, closing);
    else
        freeRoom(bottomUp, needed, standing(m_StandingOut) ? m_StandingOut : 0, closing);
    return closing;
}

void TSidebarRoom::noteSqueezed(const TWidget &widget, TKey keptFor)
{
    const bool noted = std::any_of(m_Squeezed.cbegin(), m_Squeezed.cend(), [&](const TSqueezed &squeezed) {
        return squeezed.widget == widget.key && squeezed.keptFor == keptFor;
    });
    if (!noted)
        m_Squeezed.push_back({ widget.key, widget.height, keptFor });
}

// From the bottom up, the kept one aside, until the room is freed; returns
// what is still missing.
int TSidebarRoom::shrinkOthers(const TWidgets &bottomUp, int needed, TKey kept)
{
    for (auto widget = bottomUp.cbegin(); widget != bottomUp.cend() && needed > 0; ++widget) {
        TWidget &other = **widget;
        if (other.key == kept)
            continue;
        const int taken = std::min(roomrule::possibleShrink(other), needed);
        if (taken > 0 && kept)
            noteSqueezed(other, kept);
        other.height -= taken;
        needed -= taken;
    }
    return needed;
}

// Shrinks the others, then closes the fewest that make the room still
// needed, the kept one aside; the widgets the player works from only where
// all the others do not make it, and for a widget kept in its place only
// those that hold nothing. Returns what is still missing, less than zero
// where the closed ones freed more.
int TSidebarRoom::freeRoom(const TWidgets &bottomUp, int needed, TKey kept, TClosing &closing)
{
    needed = shrinkOthers(bottomUp, needed, kept);
    if (needed <= 0)
        return needed;
    const TWidgets others =
        roomrule::those(bottomUp, [kept](const TWidget *pWidget) { return pWidget->key != kept; });
    const TWidgets rest =
        roomrule::those(others, [](const TWidget *pWidget) { return !pWidget->closedLast; });
    std::optional<TWidgets> closed = roomrule::fewestSparingThoseInUse(rest, needed);
    if (!closed) {
        const TWidgets worked = roomrule::those(others, [kept](const TWidget *pWidget) {
            return pWidget->closedLast && (!kept || pWidget->holdsNothing);
        });
        closed = rest;
        if (const auto alsoWorked =
                roomrule::fewestSparingThoseInUse(worked, needed - roomrule::heightOf(rest)))
            closed->insert(closed->end(), alsoWorked->cbegin(), alsoWorked->cend());
    }
    needed -= roomrule::heightOf(*closed);
    for (const TWidget *pWidget : *closed) {
        closing.closed.push_back(pWidget->key);
        closing.heightsBefore.push_back(heightBefore(*pWidget, kept));
        m_ClosedForRoom.push_back(pWidget->key);
    }
    if (!closed->empty())
        closing.keptFor = kept;
    return needed;
}

void TSidebarRoom::fitKeptWidget(const TWidgets &bottomUp, TWidget &widget, int overflow, TClosing &closing)
{
    // It gave way for itself: it grows back once another leaves.
    if (roomrule::possibleShrink(widget) > 0)
        noteSqueezed(widget, widget.key);
    const int ownShrink = roomrule::possibleShrink(widget);
    const int spare = std::min(ownShrink, std::max(0, widget.height - widget.openingHeight));
    if (spare >= overflow) {
        widget.height -= overflow;
        return;
    }
    const int beyondSpare = shrinkOthers(bottomUp, overflow - spare, widget.key);
    const int belowOpening = ownShrink - spare;
    if (beyondSpare <= belowOpening) {
        widget.height -= spare + std::max(0, beyondSpare);
        return;
    }
    const int missing =
        freeRoom(bottomUp, beyondSpare - belowOpening, widget.key, closing) + belowOpening + spare;
    widget.height -= std::max(0, std::min(ownShrink, missing));
    if (missing > ownShrink)
        m_StandingOut = widget.key;
}

// From the bottom up, as they shrank, each back up to the height it had
// before the widget it shrank for came, and no higher than it may grow now;
// those that gave way for themselves once the others have their room back.
void TSidebarRoom::growBack(const TWidgets &bottomUp, int room)
{
    for (const bool forItself : { false, true }) {
        for (auto widget = bottomUp.cbegin(); widget != bottomUp.cend() && room > 0; ++widget) {
            TWidget &grown = **widget;
            const auto entry =
                std::find_if(m_Growing.cbegin(), m_Growing.cend(), [&](const TSqueezed &growing) {
                    return growing.widget == grown.key && (growing.keptFor == grown.key) == forItself;
                });
            if (entry == m_Growing.cend() || !grown.maximized)
                continue;
            const int before = std::min(entry->height, grown.grownHeight);
            const int taken = std::min(std::max(0, before - grown.height), room);
            grown.height += taken;
            room -= taken;
        }
    }
    m_Growing.clear();
}

int TSidebarRoom::heightBefore(const TWidget &widget, TKey kept) const
{
    const auto entry = std::find_if(m_Squeezed.cbegin(), m_Squeezed.cend(),
        [&](const TSqueezed &squeezed) { return squeezed.widget == widget.key && squeezed.keptFor == kept; });
    return entry != m_Squeezed.cend() ? entry->height : widget.height;
}

bool TSidebarRoom::closedForRoom(TKey widget) const
{
    return roomrule::contains(m_ClosedForRoom, widget);
}

} // namespace dravo::gamewindow
