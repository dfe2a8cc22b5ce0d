#include "gamewindow/sidebar/TSidebarPanelsManager.h"

#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/sidebar/TSidebarOptions.h"
#include "game/IGameSession.h"
#include "gamewindow/buttonbar/TButtonBarController.h"
#include "gamewindow/frame/QuickItemFactory.h"
#include "gamewindow/playerpanels/THitpointManabarController.h"
#include "gamewindow/playerpanels/TPlayerInventoryAndStatusController.h"
#include "gamewindow/sidebar/SidebarTypes.h"
#include "gamewindow/sidebar/TSidebarManager.h"
#include "gamewindow/sidebarwidgets/TPremiumPanelController.h"
#include "gamewindow/sidebarwidgets/TStandInPanelController.h"

#include <QQuickItem>

#include <algorithm>
#include <utility>
#include <vector>

namespace dravo::gamewindow {

TSidebarPanelsManager::TSidebarPanelsManager(std::shared_ptr<TSidebarManager> pSidebarManager,
    std::shared_ptr<config::TClientOptions> pClientOptions, QQuickItem *pDialogPlaceholder,
    QQmlEngine *pEngine)
    : m_pClientOptions(std::move(pClientOptions))
    , m_pSidebarManager(std::move(pSidebarManager))
    , m_pEngine(pEngine)
    , m_pMinimap(std::make_unique<TStandInPanelController>())
    , m_pInventory(std::make_unique<TPlayerInventoryAndStatusController>(m_pClientOptions))
    , m_pHitpointManabar(std::make_unique<THitpointManabarController>(m_pClientOptions))
    , m_pButtonBar(std::make_unique<TButtonBarController>(m_pClientOptions, pDialogPlaceholder, pEngine))
    , m_pPremium(std::make_unique<TPremiumPanelController>())
{
    attach(*m_pMinimap, TStandInPanelController::QmlFile, "minimapPanel", "sidebar_panel_minimap");
    attach(*m_pInventory, TPlayerInventoryAndStatusController::QmlFile, "inventoryPanel", nullptr);
    attach(*m_pHitpointManabar, THitpointManabarController::QmlFile, "hitpointManabarPanel", nullptr);
    attach(*m_pButtonBar, TButtonBarController::QmlFile, "buttonBarPanel", nullptr);
    attach(*m_pPremium, TPremiumPanelController::QmlFile, "premiumPanel", nullptr);
    connect(m_pPremium.get(), &TPremiumPanelController::isVisibleChanged, this,
        &TSidebarPanelsManager::premiumPanelIsVisibleChanged);
    // Outside a session the premium panel is not offered.
    m_pPremium->connectToGameSession(nullptr);
    if (!m_pSidebarManager)
        return;
    connect(m_pSidebarManager.get(), &TSidebarManager::panelConfigurationChanged, this,
        &TSidebarPanelsManager::saveCurrentOpenPanels);
    for (TSidebarPanelControllerBase *pPanel : { static_cast<TSidebarPanelControllerBase *>(m_pMinimap.get()),
             static_cast<TSidebarPanelControllerBase *>(m_pInventory.get()),
             static_cast<TSidebarPanelControllerBase *>(m_pHitpointManabar.get()),
             static_cast<TSidebarPanelControllerBase *>(m_pButtonBar.get()),
             static_cast<TSidebarPanelControllerBase *>(m_pPremium.get()) })
        m_pSidebarManager->addPanel(pPanel);
}

TSidebarPanelsManager::~TSidebarPanelsManager()
{
    m_Connections.disconnectAll();
    m_pPremium.reset();
    m_pButtonBar.reset();
    m_pHitpointManabar.reset();
    m_pInventory.reset();
    m_pMinimap.reset();
}

void TSidebarPanelsManager::attach(
    TSidebarPanelControllerBase &panel, const char *qmlFile, const char *objectName, const char *titleId)
{
    QQuickItem *pItem = createQuickItem(QUrl(QString::fromLatin1(qmlFile)), m_pEngine, nullptr, nullptr);
    pItem->setObjectName(QString::fromLatin1(objectName));
    if (titleId)
        pItem->setProperty("title", qtTrId(titleId));
    panel.attachPanelQuickItem(pItem);
    connect(&panel, &TSidebarPanelControllerBase::publishGameAction, this,
        &TSidebarPanelsManager::publishGameAction);
}

TSidebarPanelControllerBase &TSidebarPanelsManager::panel(EPanelKind kind) const
{
    switch (kind) {
    case Minimap:
        return *m_pMinimap;
    case InventoryStatus:
        return *m_pInventory;
    case HitpointManabar:
        return *m_pHitpointManabar;
    case Buttons:
        break;
    }
    return *m_pButtonBar;
}

void TSidebarPanelsManager::saveCurrentOpenPanels()
{
    if (!m_pSidebarOptions)
        return;
    std::vector<std::pair<int, std::int32_t>> placed;
    for (const EPanelKind kind : { Minimap, InventoryStatus, HitpointManabar, Buttons }) {
        QQuickItem *pItem = panel(kind).panelQuickItem();
        placed.emplace_back(pItem ? pItem->property("identifier").toInt() : 0, kind);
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
        m_pSidebarManager->renumberPanel(&panel(static_cast<EPanelKind>(kind)));
    }
    m_pSidebarManager->renumberPanel(m_pPremium.get());
}

void TSidebarPanelsManager::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_Connections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    m_pSidebarOptions = sidebarOptionsOf(m_pGameSession.get());
    if (m_pSidebarOptions) {
        m_Connections.add(
            connect(m_pSidebarOptions.get(), &config::TSidebarOptions::sidebarPanelsManagerOptionsChanged,
                this, &TSidebarPanelsManager::reorderPanelsFromOptions));
        reorderPanelsFromOptions();
    }
    m_pMinimap->connectToGameSession(m_pGameSession);
    m_pInventory->connectToGameSession(m_pGameSession);
    m_pHitpointManabar->connectToGameSession(m_pGameSession);
    m_pPremium->connectToGameSession(m_pGameSession);
    m_pButtonBar->connectToGameSession(m_pGameSession);
}

void TSidebarPanelsManager::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    m_pMinimap->handleGameAction(pGameAction);
    m_pInventory->handleGameAction(pGameAction);
    m_pPremium->handleGameAction(pGameAction);
    m_pButtonBar->handleGameAction(pGameAction);
}

} // namespace dravo::gamewindow
