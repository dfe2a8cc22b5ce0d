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

config::TSidebarWidgetsManagerOptions TSidebarWidgetsManager::collectOpenWidgetsLayout() const
{
    config::TSidebarWidgetsManagerOptions result;
    if (m_Restoring || !m_pSidebarOptions || !m_pSidebarManager)
        return result;
    std::map<TSidebarID, std::vector<layout::TPlacedWidget>> placed;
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
    for (auto &[id, widgets] : placed) {
        std::stable_sort(widgets.begin(), widgets.end(),
            [](const layout::TPlacedWidget &a, const layout::TPlacedWidget &b) { return a.row < b.row; });
        std::vector<config::TSidebarWidgetEntry> list;
        for (const layout::TPlacedWidget &widget : widgets) {
            if (widget.row > 0)
                list.push_back(widget.entry);
        }
        result.sidebars.push_back(std::move(list));
    }
    result.leftSidebarCount =
        static_cast<std::uint8_t>(m_pSidebarManager->sidebarCount(TSidebarManager::LeftSide));
    return result;
}

void TSidebarWidgetsManager::saveCurrentOpenWidgets()
{
    if (m_Restoring || !m_pSidebarOptions)
        return;
    m_pSidebarOptions->setSidebarWidgetsManagerOptions(collectOpenWidgetsLayout());
}

void TSidebarWidgetsManager::appendRestoreActions(std::vector<std::shared_ptr<input::IGameAction>> &actions,
    TSidebarID targetSidebarId, const std::vector<config::TSidebarWidgetEntry> &stored) const
{
    for (const config::TSidebarWidgetEntry &entry : stored) {
        const auto instance = static_cast<std::uint8_t>(entry.instance & 0xff);
        const auto collection = std::find_if(m_Collections.begin(), m_Collections.end(),
            [&entry](const auto &pCollection) { return pCollection->widgetType() == entry.kind; });
        if (collection != m_Collections.end())
            actions.push_back((*collection)->makeReopenAction(targetSidebarId, instance));
        else
            actions.push_back(std::make_shared<input::TGameActionToggleWidget>(entry.kind, targetSidebarId));
    }
}

void TSidebarWidgetsManager::restoreSidebarConfigurationFromOptions()
{
    if (!m_pSidebarOptions || m_Restoring || !m_pSidebarManager)
        return;
    const config::TSidebarWidgetsManagerOptions stored = m_pSidebarOptions->sidebarWidgetsManagerOptions();
    if (stored == collectOpenWidgetsLayout())
        return;
    m_Restoring = true;
    // Every way out clears the flag, also an exception of a widget's QML.
    struct TRestoringGuard {
        bool &restoring;
        ~TRestoringGuard() { restoring = false; }
    } guard { m_Restoring };

    closeEverything();
    for (const auto &pCollection : m_Collections)
        pCollection->beginLayoutRestore();

    const int storedCount = static_cast<int>(stored.sidebars.size());
    int total = storedCount <= 1 ? 1 : storedCount;
    const int neededWidth = storedCount <= 1 ? 416 : storedCount * TSidebarManager::SidebarWidth + 240;
    const qreal width = m_pGameWindowQuickItem ? m_pGameWindowQuickItem->width() : 0;
    if (width > 0 && width < neededWidth)
        total = 1;
    int left = stored.leftSidebarCount;
    int right = total - left;
    if (left >= total) {
        left = 0;
        right = total;
    }
    m_pSidebarManager->setNumberOfSidebars(TSidebarManager::RightSide, right);
    m_pSidebarManager->setNumberOfSidebars(TSidebarManager::LeftSide, left);

    std::vector<std::shared_ptr<input::IGameAction>> actions;
    for (int i = 0; i < right && i < storedCount; ++i)
        appendRestoreActions(
            actions, static_cast<TSidebarID>(i), stored.sidebars[static_cast<std::size_t>(i)]);
    for (int j = 0; j < left && j < storedCount; ++j) {
        if (right + j < storedCount) {
            appendRestoreActions(actions, static_cast<TSidebarID>(FirstLeftSidebar + j),
                stored.sidebars[static_cast<std::size_t>(right + j)]);
        }
    }
    for (const auto &pAction : actions)
        emit publishGameAction(pAction);

    for (const auto &pCollection : m_Collections)
        pCollection->finishLayoutRestore();
}

} // namespace dravo::gamewindow
