#pragma once

#include "input/gameactions/IGameAction.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

class QQmlEngine;

namespace dravo::config {
class TClientOptions;
class TSidebarOptions;
} // namespace dravo::config

namespace dravo::game {
class IGameSession;
}

namespace dravo::gamewindow {

class TSidebarManager;
class TSidebarPanelControllerBase;

// Keeps the fixed panels of the first right sidebar (minimap, inventory and
// status, hit points and mana, button bar, premium), hands them game actions
// and the game session, and keeps the order the player dragged them into in
// the character's sidebar options. The features make the panels and add them;
// a panel without a kind of the stored order (the premium panel) stays last.
class TSidebarPanelsManager : public QObject {
    Q_OBJECT

public:
    // The kinds as the panel order stores them.
    enum EPanelKind { Minimap = 0, InventoryStatus = 1, HitpointManabar = 2, Buttons = 3 };

    // How a panel's item is made: its QML file, its object name and the
    // translation id of its title, when it has one.
    struct TPanelItem {
        const char *qmlFile;
        const char *objectName;
        const char *titleId = nullptr;
    };

    TSidebarPanelsManager(std::shared_ptr<TSidebarManager> pSidebarManager,
        std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine *pEngine);
    ~TSidebarPanelsManager() override;

    // Makes the panel's item, puts the panel under those added before and
    // keeps it for the manager's life. Throws std::runtime_error when the
    // item's QML cannot be made.
    template<typename TPanel>
    TPanel &addPanel(std::optional<EPanelKind> kind, std::unique_ptr<TPanel> pPanel, const TPanelItem &item)
    {
        TPanel &panel = *pPanel;
        addPanelController(kind, std::move(pPanel), item);
        return panel;
    }

    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    // Throws std::logic_error when no panel of the kind was added.
    TSidebarPanelControllerBase &panel(EPanelKind kind) const;

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void premiumPanelIsVisibleChanged(bool Visible);

public slots:
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void reorderPanelsFromOptions();
    void saveCurrentOpenPanels();

private:
    struct TPanelEntry {
        std::optional<EPanelKind> kind;
        std::unique_ptr<TSidebarPanelControllerBase> pPanel;
    };

    void addPanelController(std::optional<EPanelKind> kind,
        std::unique_ptr<TSidebarPanelControllerBase> pPanel, const TPanelItem &item);
    const TPanelEntry *findPanel(EPanelKind kind) const;

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<TSidebarManager> m_pSidebarManager;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
    QQmlEngine *m_pEngine;
    // In the order they were added.
    std::vector<TPanelEntry> m_Panels;
};

} // namespace dravo::gamewindow
