#pragma once

#include "gamewindow/sidebar/SidebarTypes.h"
#include "gamewindow/sidebar/TWidgetsClosedForRoom.h"
#include "input/gameactions/IGameAction.h"
#include "shared/qtconnection/TQtConnectionManager.h"
#include "shared/valuetypes/TimeTypes.h"

#include <QObject>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QQmlEngine;
class QQuickItem;

namespace dravo::config {
class TClientOptions;
class TSidebarOptions;
struct TSidebarWidgetEntry;
struct TSidebarWidgetsManagerOptions;
} // namespace dravo::config

namespace dravo::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace dravo::game

namespace dravo::input {
class TEventFilterManager;
class TMouseInputToGameActionMapper;
} // namespace dravo::input

namespace dravo::gamewindow {

class ISidebarWidgetCollection;
class TSidebarManager;
class TSidebarWidgetControllerBase;

// Owns every optional widget the player can put into the sidebars, opens and
// closes them on the toggle actions, switches them from one game session to
// the next, and keeps the character's arrangement of open widgets: written
// after every change, brought back by replaying it as game actions when the
// character's configuration has been loaded.
//
// It knows no widget of a feature: the features register how their widgets
// are made, and a kind without a registration opens as a titled stand-in.
class TSidebarWidgetsManager : public QObject {
    Q_OBJECT

public:
    // What a widget's controller is made with.
    struct TWidgetEnvironment {
        QQuickItem *pGameWindowQuickItem;
        QQmlEngine *pEngine;
        std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper;
    };
    using TWidgetFactory =
        std::function<std::unique_ptr<TSidebarWidgetControllerBase>(const TWidgetEnvironment &environment)>;

    TSidebarWidgetsManager(std::shared_ptr<TSidebarManager> pSidebarManager,
        std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
        std::shared_ptr<config::TClientOptions> pClientOptions, QQuickItem *pGameWindowQuickItem);
    ~TSidebarWidgetsManager() override;

    // How the widget of a kind is made from now on.
    void registerWidget(EWidgetType type, TWidgetFactory factory);
    // The owner of a kind that stands open many times over; the caller
    // connects its changes to saveCurrentOpenWidgets and its actions to
    // publishGameAction.
    void addWidgetCollection(std::shared_ptr<ISidebarWidgetCollection> pCollection);

    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);
    // The widgets opened afterwards map their clicks with it.
    void setMouseMapper(std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper);
    // The open widget of a kind this manager owns; null when it is closed.
    TSidebarWidgetControllerBase *openWidget(EWidgetType type) const;
    bool isRestoring() const { return m_Restoring; }

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void widgetVisible(dravo::gamewindow::EWidgetType WidgetType);
    void widgetHidden(dravo::gamewindow::EWidgetType WidgetType);

public slots:
    void saveCurrentOpenWidgets();
    void restoreSidebarConfigurationFromOptions();
    // Closes an open widget of the kind with its options saved, else opens it
    // in the sidebar (or where there is room).
    void toggleWidget(
        dravo::gamewindow::EWidgetType WidgetType, dravo::gamewindow::TSidebarID TargetSidebarId);
    void updateWithTimestamp(::shared::TMilliseconds CurrentTimestamp);
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private slots:
    // The layout is saved and widgetHidden emitted also for a kind that was not open.
    void onWidgetClosed(dravo::gamewindow::EWidgetType Type, bool SaveWidgetOptions);
    void onPremiumTimeChanged();
    void onWidgetsClosedToMakeRoom(const QStringList &Titles);
    void onClosingWidgetsToMakeRoom(const std::vector<dravo::gamewindow::TWidgetClosedForRoom> &Closed,
        dravo::gamewindow::TSidebarWidgetControllerBase *pKept);
    void onRoomLeftByAWidget(dravo::gamewindow::TSidebarID SidebarId, int Room);

private:
    using TWidgetMap = std::map<EWidgetType, std::unique_ptr<TSidebarWidgetControllerBase>>;

    TWidgetMap &mapOf(EWidgetType type);
    void openWidget(EWidgetType type, TSidebarID targetSidebarId);
    std::unique_ptr<TSidebarWidgetControllerBase> makeWidget(EWidgetType type) const;
    void maximizeWidgetIfLoginRampUpFinished(TSidebarWidgetControllerBase &widget) const;
    bool hasPremium() const;
    void closeEverything();
    config::TSidebarWidgetsManagerOptions collectOpenWidgetsLayout() const;
    // The collection that owns the widgets of a kind; null for the kinds of
    // this manager's own.
    ISidebarWidgetCollection *collectionOf(EWidgetType type) const;
    // How the stored layout names an open widget to open it again once its
    // sidebar has closed it for room; none for one that cannot come back.
    std::optional<config::TSidebarWidgetEntry> reopenedEntryOf(
        const TSidebarWidgetControllerBase &widget) const;
    bool isEntryOpen(const config::TSidebarWidgetEntry &entry) const;
    // Opens the widget again in the sidebar by the operations that open it
    // for the player; the widget opened, else null.
    TSidebarWidgetControllerBase *reopen(const config::TSidebarWidgetEntry &entry, TSidebarID sidebarId);
    void appendRestoreActions(std::vector<std::shared_ptr<input::IGameAction>> &actions,
        TSidebarID targetSidebarId, const std::vector<config::TSidebarWidgetEntry> &stored) const;

    std::shared_ptr<TSidebarManager> m_pSidebarManager;
    std::shared_ptr<input::TEventFilterManager> m_pEventFilterManager;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    QQuickItem *m_pGameWindowQuickItem;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseMapper;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
    bool m_Restoring = false;
    TWidgetsClosedForRoom m_ClosedForRoom;
    // The title of the widget that the widgets a sidebar is closing are kept
    // for, when all of them come back once it has gone; empty otherwise.
    QString m_ClosedUntil;
    // The kinds kept by kind, whose entries stay once looked up (VIP list,
    // creature trackers, imbuement tracker); a null entry is a closed kind.
    TWidgetMap m_KeyedWidgets;
    // The kinds of a fixed slot.
    TWidgetMap m_FixedWidgets;
    // Which controller each open kind holds, so a queued close of a widget
    // replaced since does not close its successor.
    std::map<EWidgetType, std::uint64_t> m_OpenSerials;
    std::uint64_t m_NextSerial = 1;
    std::map<EWidgetType, TWidgetFactory> m_Factories;
    std::vector<std::shared_ptr<ISidebarWidgetCollection>> m_Collections;
    ::shared::TQtConnectionManager m_LifetimeConnections;
    ::shared::TQtConnectionManager m_SessionConnections;
    QMetaObject::Connection m_PremiumConnection;
};

} // namespace dravo::gamewindow
