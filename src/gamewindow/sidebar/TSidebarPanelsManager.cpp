/*
 * Builds the items of the fixed panels, owns their controllers and passes sessions and game
 * actions on to them. The panel order runs both ways: a changed layout is read from the items and
 * written to the sidebar options, and changed options renumber the panels. Without sidebar
 * options, neither direction does anything.
 */
#include "gamewindow/sidebar/TSidebarPanelsManager.h"

#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/sidebar/TSidebarOptions.h"
#include "game/IGameSession.h"
#include "gamewindow/frame/QuickItemFactory.h"
#include "gamewindow/sidebar/SidebarTypes.h"
#include "gamewindow/sidebar/TSidebarManager.h"
#include "gamewindow/sidebar/TSidebarPanelControllerBase.h"

#include <QQuickItem>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace dravo::gamewindow {

TSidebarPanelsManager::TSidebarPanelsManager(std::shared_ptr<TSidebarManager> pSidebarManager,
    std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine *pEngine)
    : m_pClientOptions(std::move(pClientOptions))
    , m_pSidebarManager(std::move(pSidebarManager))
    , m_pEngine(pEngine)
{
    if (m_pSidebarManager) {
        connect(m_pSidebarManager.get(), &TSidebarManager::panelConfigurationChanged, this,
            &TSidebarPanelsManager::saveCurrentOpenPanels);
    }
}

TSidebarPanelsManager::~TSidebarPanelsManager()
{
    m_Connections.disconnectAll();
    // Panels go in reverse order of adding, while the sidebar manager and the session held here
    // still exist.
    while (!m_Panels.empty())
        m_Panels.pop_back();
}

void TSidebarPanelsManager::addPanelController(std::optional<EPanelKind> kind,
    std::unique_ptr<TSidebarPanelControllerBase> pPanel, const TPanelItem &item)
{
    QQuickItem *pItem = createQuickItem(QUrl(QString::fromLatin1(item.qmlFile)), m_pEngine, nullptr, nullptr);
    pItem->setObjectName(QString::fromLatin1(item.objectName));
    if (item.titleId)
        pItem->setProperty("title", qtTrId(item.titleId));
    pPanel->attachPanelQuickItem(pItem);
    connect(pPanel.get(), &TSidebarPanelControllerBase::publishGameAction, this,
        &TSidebarPanelsManager::publishGameAction);
    // Outside a session a panel shows what it offers without one.
    pPanel->connectToGameSession(m_pGameSession);
    // The sidebar manager gets a plain pointer; ownership moves into m_Panels just below.
    if (m_pSidebarManager)
        m_pSidebarManager->addPanel(pPanel.get());
    m_Panels.push_back({ kind, std::move(pPanel) });
}

const TSidebarPanelsManager::TPanelEntry *TSidebarPanelsManager::findPanel(EPanelKind kind) const
{
    // An empty kind never equals a given one, so panels without a kind are not found here.
    const auto found = std::find_if(
        m_Panels.begin(), m_Panels.end(), [kind](const TPanelEntry &entry) { return entry.kind == kind; });
    // Points into m_Panels, so it holds only until another panel is added.
    return found != m_Panels.end() ? &*found : nullptr;
}

TSidebarPanelControllerBase &TSidebarPanelsManager::panel(EPanelKind kind) const
{
    const TPanelEntry *pEntry = findPanel(kind);
    if (!pEntry)
        throw std::logic_error("No panel of kind " + std::to_string(kind) + " was added");
    return *pEntry->pPanel;
}

void TSidebarPanelsManager::saveCurrentOpenPanels()
{
    if (!m_pSidebarOptions)
        return;
    std::vector<std::pair<int, std::int32_t>> placed;
    for (const TPanelEntry &entry : m_Panels) {
        if (!entry.kind)
            continue;
        QQuickItem *pItem = entry.pPanel->panelQuickItem();
        // The position comes first in the pair so that sorting goes by it, with the kind deciding
        // ties. Kinds 0, 1 and 2 at positions 2, 0 and 1 are stored as 1, 2, 0. A panel without an
        // item counts as position 0.
        placed.emplace_back(pItem ? pItem->property("identifier").toInt() : 0, *entry.kind);
    }
    std::sort(placed.begin(), placed.end());
    std::vector<std::int32_t> order;
    for (const auto &entry : placed)
        order.push_back(entry.second);
    m_pSidebarOptions->setSidebarPanelsManagerOptions(order);
}

void TSidebarPanelsManager::reorderPanelsFromOptions()
{
    if (!m_pSidebarOptions || !m_pSidebarManager)
        return;
    std::vector<std::int32_t> order = m_pSidebarOptions->sidebarPanelsManagerOptions();
    // Kinds absent from the stored order follow in enum order, so that each added panel with a
    // kind gets renumbered: 2, 0 becomes 2, 0, 1, 3.
    for (std::int32_t kind = Minimap; kind <= Buttons; ++kind) {
        if (std::find(order.begin(), order.end(), kind) == order.end())
            order.push_back(kind);
    }
    std::vector<std::int32_t> seen;
    for (const std::int32_t kind : order) {
        // Repeated and unknown kinds of a damaged file are passed over.
        if (kind < Minimap || kind > Buttons || std::find(seen.begin(), seen.end(), kind) != seen.end())
            continue;
        seen.push_back(kind);
        // The sequence of these calls carries the order. A stored 2, 7, 2, 0 leads to calls for 2,
        // 0, 1, 3, skipping kinds for which no panel was added.
        if (const TPanelEntry *pEntry = findPanel(static_cast<EPanelKind>(kind)))
            m_pSidebarManager->renumberPanel(pEntry->pPanel.get());
    }
    for (const TPanelEntry &entry : m_Panels) {
        if (!entry.kind)
            m_pSidebarManager->renumberPanel(entry.pPanel.get());
    }
}

void TSidebarPanelsManager::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Drops the link to the previous session's options, so their later changes no longer reorder
    // the panels.
    m_Connections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    m_pSidebarOptions = sidebarOptionsOf(m_pGameSession.get());
    if (m_pSidebarOptions) {
        m_Connections.add(
            connect(m_pSidebarOptions.get(), &config::TSidebarOptions::sidebarPanelsManagerOptionsChanged,
                this, &TSidebarPanelsManager::reorderPanelsFromOptions));
        // The signal reports only later changes, so the order already stored is applied once here.
        reorderPanelsFromOptions();
    }
    // Panels are told even when there are no options or the session is null, which is how they
    // learn that a session ended.
    for (const TPanelEntry &entry : m_Panels)
        entry.pPanel->connectToGameSession(m_pGameSession);
}

void TSidebarPanelsManager::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    for (const TPanelEntry &entry : m_Panels)
        entry.pPanel->handleGameAction(pGameAction);
}

} // namespace dravo::gamewindow
