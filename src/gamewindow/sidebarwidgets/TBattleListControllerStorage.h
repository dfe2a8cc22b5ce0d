#pragma once

#include "config/sidebar/TBattleListID.h"
#include "gamewindow/sidebar/SidebarTypes.h"
#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <map>
#include <memory>

class QQuickItem;

namespace dravo::config {
class TSidebarOptions;
}

namespace dravo::game {
class IGameSession;
}

namespace dravo::gamewindow {

class TSidebarManager;
class TStandInSidebarWidgetController;

// Owns the battle-list widgets: the primary list (toggled as widget kind 1),
// the party list (kind 2) and further lists by their id, opened into a given
// sidebar when a stored layout is replayed. The lists show their frame only
// until the creature subsystem fills them.
class TBattleListControllerStorage : public QObject {
    Q_OBJECT

public:
    TBattleListControllerStorage(
        std::shared_ptr<TSidebarManager> pSidebarManager, QQuickItem *pGameWindowQuickItem);
    ~TBattleListControllerStorage() override;

    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession,
        std::shared_ptr<config::TSidebarOptions> pSidebarOptions);
    void closeAllBattleLists(bool saveWidgetOptions);
    void triggerUpdate() { }
    // The open lists by id, in ascending id order.
    std::map<creatures::TBattleListID, TStandInSidebarWidgetController *> battleLists() const;
    creatures::TBattleListID primaryBattleListId() const;
    creatures::TBattleListID partyBattleListId() const;

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void widgetVisible(dravo::gamewindow::EWidgetType WidgetType);
    void widgetHidden(dravo::gamewindow::EWidgetType WidgetType);
    void battleListRemovedFromStorage();

public slots:
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void onLoginRampUpFinished() { }

private:
    void toggleBattleList(creatures::TBattleListID battleListId, TSidebarID sidebarId);
    void openBattleList(creatures::TBattleListID battleListId, TSidebarID sidebarId);
    // The queued close names its list, so it never closes a list opened since.
    void onBattleListClosed(TStandInSidebarWidgetController *pController);
    void closeBattleList(creatures::TBattleListID battleListId, bool saveWidgetOptions, bool announceRemoval);
    // Kind 1 or 2 for the primary and the party list, -1 for the others.
    EWidgetType reportedKind(creatures::TBattleListID battleListId) const;

    std::shared_ptr<TSidebarManager> m_pSidebarManager;
    QQuickItem *m_pGameWindowQuickItem;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
    std::map<creatures::TBattleListID, std::unique_ptr<TStandInSidebarWidgetController>> m_BattleLists;
};

} // namespace dravo::gamewindow
