#pragma once

#include "gamewindow/sidebar/SidebarTypes.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

class QQmlEngine;
class QQuickItem;

namespace dravo::gamewindow {

class TSidebarController;
class TSidebarPanelControllerBase;
class TSidebarWidgetControllerBase;

// Opens and closes the sidebars left and right of the map, places widgets
// into them, moves widgets between them on drag and drop, puts the fixed
// panels into the first right sidebar, and folds every layout change into one
// delayed signal for the widgets and one for the panels. Sidebar 0 is always
// open.
class TSidebarManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canOpenSidebar READ canOpenSidebar NOTIFY sidebarMangerOptionsChanged FINAL)
    Q_PROPERTY(bool canCloseRightSidebar READ canCloseRightSidebar NOTIFY sidebarMangerOptionsChanged FINAL)
    Q_PROPERTY(bool canCloseLeftSidebar READ canCloseLeftSidebar NOTIFY sidebarMangerOptionsChanged FINAL)

public:
    static constexpr int RightSide = 0;
    static constexpr int LeftSide = 1;
    static constexpr int SidebarWidth = 176;

    // Looks up the sidebar items under the game window's root item and opens
    // the first right sidebar. Throws std::runtime_error when sidebar.qml
    // cannot be made.
    TSidebarManager(QQmlEngine *pEngine, QQuickItem *pGameWindowRootItem);
    ~TSidebarManager() override;

    bool canOpenSidebar() const { return m_UnusedWidth > SidebarWidth - 1; }
    bool canCloseRightSidebar() const { return sidebarCount(RightSide) > 1; }
    bool canCloseLeftSidebar() const { return sidebarCount(LeftSide) > 0; }

    QQmlEngine *qmlEngine() const { return m_pEngine; }
    const std::map<TSidebarID, std::shared_ptr<TSidebarController>> &sidebars() const { return m_Sidebars; }
    int sidebarCount(int side) const { return m_SidebarCounts.at(side); }
    std::size_t numberOfOpenSidebars() const { return m_Sidebars.size(); }

    void addWidget(TSidebarID sidebarId, TSidebarWidgetControllerBase *pWidget);
    void addWidgetToSidebarWithRoom(TSidebarWidgetControllerBase *pWidget);
    void addWidgetToSidebar(TSidebarID sidebarId, TSidebarWidgetControllerBase *pWidget);
    void removeWidget(TSidebarWidgetControllerBase *pWidget);
    // A widget opened again after its sidebar closed it for room goes back
    // to the row it stood in, where no other stands, at the height it had.
    void returnWidgetToItsPlace(TSidebarWidgetControllerBase &widget, int row, int height, bool maximized);
    bool isSidebarOpen(TSidebarID sidebarId) const;
    void openSidebar(int side);
    void closeLastSidebar(int side);
    void setNumberOfSidebars(int side, int count);
    void setTriggerCheckBoundsEnabled(bool enabled);
    // Throws std::out_of_range when sidebar 0 is missing.
    void addPanel(TSidebarPanelControllerBase *pPanel);
    void renumberPanel(TSidebarPanelControllerBase *pPanel);

    Q_INVOKABLE void openAdditionalSidebar(const QString &Position);
    Q_INVOKABLE void closeSidebarClosestToGamewindow(const QString &Position);

signals:
    void sidebarMangerOptionsChanged();
    void numberOfSidebarsChanged(std::size_t NewNumber);
    void panelConfigurationChanged();
    void widgetConfigurationChanged();
    // A sidebar closed these widgets, by their titles, for want of room.
    void widgetsClosedToMakeRoom(const QStringList &Titles);
    // A sidebar is about to close these widgets for the room of the one it
    // keeps in its place.
    void closingWidgetsToMakeRoom(const std::vector<dravo::gamewindow::TWidgetClosedForRoom> &Closed,
        dravo::gamewindow::TSidebarWidgetControllerBase *pKept);
    // A widget left a sidebar, which has that much room free below the others.
    void roomLeftByAWidget(dravo::gamewindow::TSidebarID SidebarId, int Room);

public slots:
    void onUnusedWidthChanged(int UnusedWidth);
    void onWidgetWantsToMoveToSidebar(dravo::gamewindow::TSidebarID TargetSidebarId,
        dravo::gamewindow::TSidebarWidgetControllerBase *pWidgetToMove);
    void onWidgetDragChanged(dravo::gamewindow::TSidebarID StartSidebarId, bool IsDragging);
    void enqueuePanelConfigurationChangedToBeEmitted() { m_PanelConfigurationTimer.start(); }
    void enqueueWidgetConfigurationChangedToBeEmitted() { m_WidgetConfigurationTimer.start(); }

private:
    static int sideOf(const QString &position);

    ::shared::TQtConnectionManager m_Connections;
    QTimer m_PanelConfigurationTimer;
    QTimer m_WidgetConfigurationTimer;
    QQmlEngine *m_pEngine;
    QQuickItem *m_pRightPlaceholder = nullptr;
    QQuickItem *m_pRightButtons = nullptr;
    QQuickItem *m_pLeftPlaceholder = nullptr;
    QQuickItem *m_pLeftButtons = nullptr;
    std::map<TSidebarID, std::shared_ptr<TSidebarController>> m_Sidebars;
    std::map<int, std::uint8_t> m_SidebarCounts { { RightSide, 0 }, { LeftSide, 0 } };
    int m_UnusedWidth = 0;
};

} // namespace dravo::gamewindow
