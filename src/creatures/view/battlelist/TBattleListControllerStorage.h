/*
 * Ties the sidebar's general widget-collection interface to the battle lists. Closing and the
 * timed update are passed straight on to the class's own closeAllBattleLists and triggerUpdate,
 * and the two layout-restore hooks do nothing. The primary and the party list have pointers of
 * their own beside a map keyed by list id, so code that looks for a list must know which of them
 * it means. The data model is a member by value, handed out by reference, so it lives exactly as
 * long as the storage.
 */
#pragma once

#include "config/sidebar/TBattleListID.h"
#include "creatures/view/battlelist/TBattleListDataModel.h"
#include "gamewindow/sidebar/ISidebarWidgetCollection.h"
#include "gamewindow/sidebar/SidebarTypes.h"
#include "input/gameactions/IGameAction.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QObject>

#include <map>
#include <memory>
#include <optional>

class QQuickItem;

namespace dravo::config {
class TSidebarOptions;
}

namespace dravo::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace dravo::game

namespace dravo::input {
class TMouseInputToGameActionMapper;
}

namespace dravo::gamewindow {
class TSidebarManager;
}

namespace dravo::creatures {

// The forward declaration is enough here because the header deals in pointers to the controller;
// code that calls its methods must include its header.
class TBattleListController;

// Owns the open battle lists, at most twenty: the primary list (reported as
// widget kind 1), the party list (kind 2) and further lists, which need
// premium. It keeps the rows of every creature in view in one model, merged
// frame by frame, that each list filters and sorts on its own.
class TBattleListControllerStorage : public QObject, public gamewindow::ISidebarWidgetCollection {
    Q_OBJECT

public:
    static constexpr std::size_t MaxBattleLists = 20;
    static constexpr creatures::TBattleListID AnyBattleListID = 255;

    TBattleListControllerStorage(
        std::shared_ptr<gamewindow::TSidebarManager> pSidebarManager, QQuickItem *pGameWindowQuickItem);
    ~TBattleListControllerStorage() override;

    gamewindow::EWidgetType widgetType() const override { return gamewindow::widgettype::BattleList; }
    std::map<std::int32_t, gamewindow::TSidebarWidgetControllerBase *> openWidgets() const override;
    std::shared_ptr<input::IGameAction> makeReopenAction(
        gamewindow::TSidebarID sidebarId, std::uint8_t instance) const override;
    std::optional<std::int32_t> reopenedInstanceOf(
        const gamewindow::TSidebarWidgetControllerBase &widget) const override;
    bool isInstanceOpen(std::int32_t instance) const override;
    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession,
        std::shared_ptr<config::TSidebarOptions> pSidebarOptions) override;
    // Closing through the interface passes false for saveOptions; a caller that wants true has to
    // call closeAllBattleLists itself.
    void closeAllWidgets() override { closeAllBattleLists(false); }
    void beginLayoutRestore() override { }
    void finishLayoutRestore() override { }
    // The timestamp is dropped, so a timed update and a direct call of the slot do the same work.
    void updateWithTimestamp(::shared::TMilliseconds) override { triggerUpdate(); }

    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);
    void setMouseMapper(std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper);
    void createBattleList(
        gamewindow::TSidebarID sidebarID, creatures::TBattleListID requestedID, bool primary, bool party);
    void closeAllBattleLists(bool saveOptions);
    // The open lists by id, in ascending id order.
    std::map<creatures::TBattleListID, TBattleListController *> battleLists() const;
    // Null while no primary list is held. The pointer does not own the controller, so it must not
    // be kept past the closing of the list.
    TBattleListController *primaryList() const { return m_pPrimaryList.get(); }
    TBattleListController *partyList() const { return m_pPartyList.get(); }
    TBattleListDataModel &dataModel() { return m_DataModel; }

signals:
    // The argument type is written with its full namespace because Qt's string-based connections
    // match type names as they are spelt.
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void battleListRemovedFromStorage();
    void widgetVisible(dravo::gamewindow::EWidgetType WidgetType);
    void widgetHidden(dravo::gamewindow::EWidgetType WidgetType);

public slots:
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction) override;
    void triggerUpdate();
    // Forgets the options of further lists that were not opened again.
    void onLoginRampUpFinished();
    void onBattleListClosed(dravo::creatures::TBattleListID BattleListID);

private:
    void applyGameAction(const input::IGameAction &gameAction);
    // The result can be empty, so a caller has to check it before using the id.
    std::optional<creatures::TBattleListID> chooseBattleListID(creatures::TBattleListID requestedID) const;
    // pOpen is a non-const reference, so the call can set or clear the caller's own pointer.
    void toggleSpecialList(
        std::shared_ptr<TBattleListController> &pOpen, gamewindow::TSidebarID sidebarID, bool party);
    void makeBattleListPrimary(creatures::TBattleListID battleListID);
    void setStatusLine(const char *textId, const QColor &color);
    bool hasPremium() const;

    ::shared::TQtConnectionManager m_Connections;
    ::shared::TQtConnectionManager m_SessionConnections;
    // Stands before the list pointers on purpose to keep: members are destroyed in reverse order,
    // so the storage lets go of its lists before the model goes.
    TBattleListDataModel m_DataModel;
    std::shared_ptr<gamewindow::TSidebarManager> m_pSidebarManager;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseMapper;
    // A plain pointer that does not keep the item alive.
    QQuickItem *m_pParentItem;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::shared_ptr<TBattleListController> m_pPrimaryList;
    std::shared_ptr<TBattleListController> m_pPartyList;
    std::map<creatures::TBattleListID, std::shared_ptr<TBattleListController>> m_BattleLists;
};

} // namespace dravo::creatures
