#pragma once

#include "input/gameactions/IGameAction.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QObject>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace dravo::config {
class TClientOptions;
class TSidebarOptions;
} // namespace dravo::config

namespace dravo::game {
class IGameSession;
}

namespace dravo::gamewindow {

class TButtonBarController;
class THitpointManabarController;
class TPlayerInventoryAndStatusController;
class TPremiumPanelController;
class TSidebarManager;
class TSidebarPanelControllerBase;
class TStandInPanelController;

// Makes the five fixed panels of the first right sidebar (minimap, inventory
// and status, hit points and mana, button bar, premium), hands them game
// actions and the game session, and keeps the order the player dragged them
// into in the character's sidebar options. The premium panel stands last.
class TSidebarPanelsManager : public QObject {
    Q_OBJECT

public:
    // The kinds as the panel order stores them.
    enum EPanelKind { Minimap = 0, InventoryStatus = 1, HitpointManabar = 2, Buttons = 3 };

    // Throws std::runtime_error when a panel's QML cannot be made.
    TSidebarPanelsManager(std::shared_ptr<TSidebarManager> pSidebarManager,
        std::shared_ptr<config::TClientOptions> pClientOptions, QQuickItem *pDialogPlaceholder,
        QQmlEngine *pEngine);
    ~TSidebarPanelsManager() override;

    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    TButtonBarController &buttonBar() const { return *m_pButtonBar; }
    TPremiumPanelController &premiumPanel() const { return *m_pPremium; }
    TPlayerInventoryAndStatusController &inventoryPanel() const { return *m_pInventory; }
    TSidebarPanelControllerBase &panel(EPanelKind kind) const;

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void premiumPanelIsVisibleChanged(bool Visible);

public slots:
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void reorderPanelsFromOptions();
    void saveCurrentOpenPanels();

private:
    void attach(
        TSidebarPanelControllerBase &panel, const char *qmlFile, const char *objectName, const char *titleId);

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<TSidebarManager> m_pSidebarManager;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
    QQmlEngine *m_pEngine;
    std::unique_ptr<TStandInPanelController> m_pMinimap;
    std::unique_ptr<TPlayerInventoryAndStatusController> m_pInventory;
    std::unique_ptr<THitpointManabarController> m_pHitpointManabar;
    std::unique_ptr<TButtonBarController> m_pButtonBar;
    std::unique_ptr<TPremiumPanelController> m_pPremium;
};

} // namespace dravo::gamewindow
