// Saving the arrangement of open widgets and bringing it back.
#include "config/sidebar/TSidebarOptions.h"
#include "gamewindow/sidebar/ISidebarWidgetCollection.h"
#include "gamewindow/sidebar/TSidebarManager.h"
#include "gamewindow/sidebar/TSidebarWidgetControllerBase.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"
#include "input/gameactions/TGameActionToggleWidget.h"

#include <QQuickItem>

#include <algorithm>

namespace dravo::gamewindow {
namespace layout {

using config::TSidebarWidgetEntry;

// A widget with the row it is sorted by: the current row of an open widget, or the remembered row
// of one closed for room.
struct TPlacedWidget {
    TSidebarWidgetEntry entry;
    int row;
};

// The kinds of a fixed slot in the order their widgets are collected.
constexpr EWidgetType FixedKindsCollectOrder[] { widgettype::Skills, widgettype::UnjustifiedPoints,
    widgettype::Prey, widgettype::SpellList, widgettype::BossTracker, widgettype::QuestTracker,
    widgettype::LootTracker, widgettype::LootAnalyser, widgettype::WasteAnalyser, widgettype::ImpactAnalyser,
    widgettype::DamageInputAnalyser, widgettype::ProgressAnalyser, widgettype::HuntingSessionAnalyser,
    widgettype::AnalyticsSelector, widgettype::PartyHuntAnalyser };

} // namespace layout

// Builds one list per open sidebar, in the order of the sidebar ids, each list sorted by row.
// While a restore runs it returns a default layout, so callers must compare or save outside of
// one.
config::TSidebarWidgetsManagerOptions TSidebarWidgetsManager::collectOpenWidgetsLayout() const
{
    config::TSidebarWidgetsManagerOptions result;
    if (m_Restoring || !m_pSidebarOptions || !m_pSidebarManager)
        return result;
    std::map<TSidebarID, std::vector<layout::TPlacedWidget>> placed;
    // Gives an empty sidebar its list too. Without it the lists behind would move up one position
    // and be restored into the wrong sidebars.
    for (const auto &entry : m_pSidebarManager->sidebars())
        placed[entry.first];
    // A widget outside every open sidebar (one waiting for a place) is not
    // stored: the stored lists are matched to the sidebars by position.
    const auto add = [&placed](const TSidebarWidgetControllerBase &widget, EWidgetType type,
                         std::int32_t instance) {
        auto found = placed.find(widget.parentSidebarId());
        if (found != placed.end())
            found->second.push_back({ { type, instance }, widget.widgetIdentifier() });
    };
    for (const auto &pCollection : m_Collections) {
        for (const auto &[instance, pWidget] : pCollection->openWidgets())
            add(*pWidget, pCollection->widgetType(), instance);
    }
    for (const EWidgetType type : layout::FixedKindsCollectOrder) {
        if (const TSidebarWidgetControllerBase *pWidget = openWidget(type))
            add(*pWidget, type, 0);
    }
    for (const auto &[type, pWidget] : m_KeyedWidgets) {
        if (pWidget)
            add(*pWidget, type, 0);
    }
    // A widget closed for the room of another is the player's until it comes
    // back: the layout stored meanwhile keeps it where it stood, so that a
    // logout during a trade does not lose it.
    for (const TWidgetsClosedForRoom::TClosed &closed : m_ClosedForRoom.closed()) {
        const auto found = placed.find(closed.sidebarId);
        // One the player has opened again is already among the open widgets and would otherwise be
        // stored twice.
        if (found != placed.end() && !isEntryOpen(closed.entry))
            found->second.push_back({ closed.entry, closed.row });
    }
    for (auto &[id, widgets] : placed) {
        // Being stable, the sort keeps equal rows in the order they were added. An open widget now
        // in row 2 is therefore stored ahead of a closed one remembered for row 2.
        std::stable_sort(widgets.begin(), widgets.end(),
            [](const layout::TPlacedWidget &a, const layout::TPlacedWidget &b) { return a.row < b.row; });
        std::vector<config::TSidebarWidgetEntry> list;
        for (const layout::TPlacedWidget &widget : widgets) {
            // Only rows from 1 up are stored: rows 2, 0 and 1 give a list of the widgets in rows 1
            // and 2.
            if (widget.row > 0)
                list.push_back(widget.entry);
        }
        result.sidebars.push_back(std::move(list));
    }
    result.leftSidebarCount =
        static_cast<std::uint8_t>(m_pSidebarManager->sidebarCount(TSidebarManager::LeftSide));
    return result;
}

ISidebarWidgetCollection *TSidebarWidgetsManager::collectionOf(EWidgetType type) const
{
    const auto found = std::find_if(m_Collections.begin(), m_Collections.end(),
        [type](const auto &pCollection) { return pCollection->widgetType() == type; });
    return found != m_Collections.end() ? found->get() : nullptr;
}

// Finds the widget by its address in the collections first, then in this manager's own maps, so it
// has to be called while the widget is still held there. A collection that owns the widget but
// names no instance for it ends the search with no entry.
std::optional<config::TSidebarWidgetEntry> TSidebarWidgetsManager::reopenedEntryOf(
    const TSidebarWidgetControllerBase &widget) const
{
    for (const auto &pCollection : m_Collections) {
        const auto widgets = pCollection->openWidgets();
        const bool owned = std::any_of(
            widgets.begin(), widgets.end(), [&widget](const auto &open) { return open.second == &widget; });
        if (!owned)
            continue;
        if (const auto instance = pCollection->reopenedInstanceOf(widget))
            return config::TSidebarWidgetEntry { pCollection->widgetType(), *instance };
        return std::nullopt;
    }
    for (const TWidgetMap *pWidgets : { &m_FixedWidgets, &m_KeyedWidgets }) {
        for (const auto &[type, pOpen] : *pWidgets) {
            if (pOpen.get() == &widget)
                return config::TSidebarWidgetEntry { type, 0 };
        }
    }
    return std::nullopt;
}

bool TSidebarWidgetsManager::isEntryOpen(const config::TSidebarWidgetEntry &entry) const
{
    if (const ISidebarWidgetCollection *pCollection = collectionOf(entry.kind))
        return pCollection->isInstanceOpen(entry.instance);
    return openWidget(entry.kind) != nullptr;
}

// The entry must be closed when this is called: for a kind of this manager's own it toggles, which
// would close an open widget. The check in takeReturning sees to that.
TSidebarWidgetControllerBase *TSidebarWidgetsManager::reopen(
    const config::TSidebarWidgetEntry &entry, TSidebarID sidebarId)
{
    ISidebarWidgetCollection *pCollection = collectionOf(entry.kind);
    if (!pCollection) {
        toggleWidget(entry.kind, sidebarId);
        return openWidget(entry.kind);
    }
    // The action does not return the widget it opens, so the instances before and after are
    // compared: with 0 and 2 before and 0, 1 and 2 after, the widget of instance 1 is the new one.
    // This needs the widget to be open by the time handleGameAction returns.
    const auto before = pCollection->openWidgets();
    if (const auto pAction =
            pCollection->makeReopenAction(sidebarId, static_cast<std::uint8_t>(entry.instance)))
        handleGameAction(pAction);
    for (const auto &[instance, pWidget] : pCollection->openWidgets()) {
        if (before.count(instance) == 0)
            return pWidget;
    }
    return nullptr;
}

// What a sidebar closes for the room of a widget it keeps in its place is
// noted where it stood, to come back once that widget has left.
void TSidebarWidgetsManager::onClosingWidgetsToMakeRoom(
    const std::vector<TWidgetClosedForRoom> &Closed, TSidebarWidgetControllerBase *pKept)
{
    // Cleared before the early return, so that the title from an earlier closing does not linger.
    m_ClosedUntil.clear();
    if (m_Restoring || !pKept)
        return;
    bool allComeBack = true;
    for (const TWidgetClosedForRoom &closed : Closed) {
        // The widgets are still open here, which the lookup and the reading of sidebar, row and
        // state below depend on.
        const auto entry = reopenedEntryOf(*closed.pWidget);
        // A single widget that cannot come back leaves m_ClosedUntil empty, yet the others are
        // still noted for their return.
        allComeBack = allComeBack && entry;
        if (entry) {
            m_ClosedForRoom.add({ *entry, closed.pWidget->parentSidebarId(),
                closed.pWidget->widgetIdentifier(), closed.height, closed.pWidget->isMaximized(), pKept });
        }
    }
    if (allComeBack && pKept->widgetQuickItem())
        m_ClosedUntil = pKept->widgetQuickItem()->property("title").toString();
}

// The sidebar that had to close them gives them their rows and heights back,
// as far as the room the widget left holds them, top down: making room for a
// widget is never a lasting choice the player made. A widget the player
// opened again meanwhile stays as it is.
void TSidebarWidgetsManager::onRoomLeftByAWidget(TSidebarID SidebarId, int Room)
{
    if (m_Restoring)
        return;
    // What is taken here has left the list for good: an entry that does not fit, or that fails to
    // open below, is not tried again.
    const auto returning = m_ClosedForRoom.takeReturning(
        SidebarId, Room, [this](const config::TSidebarWidgetEntry &entry) { return isEntryOpen(entry); });
    for (const TWidgetsClosedForRoom::TClosed &closed : returning) {
        TSidebarWidgetControllerBase *pWidget = reopen(closed.entry, SidebarId);
        if (!pWidget)
            continue;
        // Opening only brings the widget into the sidebar; its former row, height and maximized
        // state are applied afterwards.
        m_pSidebarManager->returnWidgetToItsPlace(*pWidget, closed.row, closed.height, closed.maximized);
    }
}

void TSidebarWidgetsManager::saveCurrentOpenWidgets()
{
    // Collecting during a restore yields an empty layout, and writing that would wipe the stored
    // one.
    if (m_Restoring || !m_pSidebarOptions)
        return;
    m_pSidebarOptions->setSidebarWidgetsManagerOptions(collectOpenWidgetsLayout());
}

void TSidebarWidgetsManager::appendRestoreActions(std::vector<std::shared_ptr<input::IGameAction>> &actions,
    TSidebarID targetSidebarId, const std::vector<config::TSidebarWidgetEntry> &stored) const
{
    for (const config::TSidebarWidgetEntry &entry : stored) {
        // Only the low eight bits reach the action: instance 3 stays 3, while 258 would become 2.
        const auto instance = static_cast<std::uint8_t>(entry.instance & 0xff);
        if (const ISidebarWidgetCollection *pCollection = collectionOf(entry.kind))
            actions.push_back(pCollection->makeReopenAction(targetSidebarId, instance));
        else
            actions.push_back(std::make_shared<input::TGameActionToggleWidget>(entry.kind, targetSidebarId));
    }
}

// Replaces the open widgets by the stored ones: close everything, set the number of sidebars, then
// publish one action per stored entry.
void TSidebarWidgetsManager::restoreSidebarConfigurationFromOptions()
{
    if (!m_pSidebarOptions || m_Restoring || !m_pSidebarManager)
        return;
    const config::TSidebarWidgetsManagerOptions stored = m_pSidebarOptions->sidebarWidgetsManagerOptions();
    // Nothing is closed and reopened when the layout already matches. The comparison has to come
    // before the flag is set, because collecting returns a default layout from then on.
    if (stored == collectOpenWidgetsLayout())
        return;
    m_Restoring = true;
    // Every way out clears the flag, also an exception of a widget's QML.
    struct TRestoringGuard {
        bool &restoring;
        ~TRestoringGuard() { restoring = false; }
    } guard { m_Restoring };

    // The toggle actions published below open a widget only if its kind is closed, so nothing may
    // be left open here.
    closeEverything();
    for (const auto &pCollection : m_Collections)
        pCollection->beginLayoutRestore();

    const int storedCount = static_cast<int>(stored.sidebars.size());
    // At least one sidebar is opened, even for an empty layout.
    int total = storedCount <= 1 ? 1 : storedCount;
    const int neededWidth = storedCount <= 1 ? 416 : storedCount * TSidebarManager::SidebarWidth + 240;
    const qreal width = m_pGameWindowQuickItem ? m_pGameWindowQuickItem->width() : 0;
    // A window too narrow for the stored sidebars gets a single one, and only the first list is
    // restored. A width of 0, as without a window item, leaves the stored number alone.
    if (width > 0 && width < neededWidth)
        total = 1;
    int left = stored.leftSidebarCount;
    int right = total - left;
    // At least one sidebar stays on the right: three lists with one on the left give two right and
    // one left, but a total of 1 with one on the left gives one right and none left.
    if (left >= total) {
        left = 0;
        right = total;
    }
    m_pSidebarManager->setNumberOfSidebars(TSidebarManager::RightSide, right);
    m_pSidebarManager->setNumberOfSidebars(TSidebarManager::LeftSide, left);

    // All actions are made before the first is published, so making them does not depend on what
    // the earlier ones open.
    std::vector<std::shared_ptr<input::IGameAction>> actions;
    for (int i = 0; i < right && i < storedCount; ++i)
        appendRestoreActions(
            actions, static_cast<TSidebarID>(i), stored.sidebars[static_cast<std::size_t>(i)]);
    // The left lists follow the right ones: with two right and one left, lists 0 and 1 go to
    // sidebars 0 and 1, and list 2 to FirstLeftSidebar.
    for (int j = 0; j < left && j < storedCount; ++j) {
        if (right + j < storedCount) {
            appendRestoreActions(actions, static_cast<TSidebarID>(FirstLeftSidebar + j),
                stored.sidebars[static_cast<std::size_t>(right + j)]);
        }
    }
    for (const auto &pAction : actions)
        emit publishGameAction(pAction);

    // The flag is still set here, so saves requested while the collections finish are skipped as
    // well.
    for (const auto &pCollection : m_Collections)
        pCollection->finishLayoutRestore();
}

} // namespace dravo::gamewindow
