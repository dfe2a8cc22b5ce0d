#pragma once

#include "gamewindow/sidebar/SidebarTypes.h"
#include "gamewindow/sidebar/TSidebarRoom.h"

#include <QObject>
#include <QStringList>

#include <vector>

class QQmlEngine;
class QQuickItem;

namespace dravo::gamewindow {

class TSidebarWidgetControllerBase;

// One open sidebar: its item from sidebar.qml with the panes for panels
// (upper) and widgets (lower), and the identifiers that order them.
class TSidebarController : public QObject {
    Q_OBJECT
    Q_PROPERTY(uint sidebarId READ sidebarId CONSTANT)
    Q_PROPERTY(bool acceptsWidgetDrops READ acceptsWidgetDrops NOTIFY acceptsWidgetDropsChanged FINAL)

public:
    // Throws std::runtime_error when sidebar.qml cannot be made.
    TSidebarController(TSidebarID id, QQmlEngine *pEngine, QQuickItem *pPlaceholder);

    uint sidebarId() const { return m_SidebarId; }
    TSidebarID id() const { return m_SidebarId; }
    bool acceptsWidgetDrops() const { return m_AcceptsWidgetDrops; }
    void setAcceptsWidgetDrops(bool accepts);
    QQuickItem *sidebarItem() const { return m_pSidebarItem; }
    QQuickItem *upperPane() const { return m_pUpperPane; }
    QQuickItem *lowerPane() const { return m_pLowerPane; }
    int takeNextWidgetIdentifier() { return m_NextWidgetIdentifier++; }
    int takeNextPanelIdentifier() { return m_NextPanelIdentifier++; }
    int remainingHeight() const;

    // False when the widget is not in this sidebar.
    bool removeWidget(TSidebarWidgetControllerBase *pWidget);
    // A widget opened again in this sidebar after it closed it for room
    // takes the row it stood in, where no other stands now, and the height
    // it had; false when the widget is not in this sidebar.
    bool returnWidgetToItsPlace(TSidebarWidgetControllerBase &widget, int row, int height, bool maximized);

    // The sidebar item's room: a widget was put into its lower pane or took
    // a height it needs again, and is kept in its place by the next check.
    Q_INVOKABLE void onWidgetNeedsItsPlace(QObject *pWidget);
    // The lower pane's widgets changed.
    Q_INVOKABLE void onWidgetsChanged();
    // Fits the shown widgets into the room: overflow is the room missing,
    // less than zero where room is left.
    Q_INVOKABLE void onBoundsCheck(qreal Overflow);
    // A check that does not run forgets what happened since the last one.
    Q_INVOKABLE void onBoundsCheckSkipped() { m_Room.takeChanges(); }

signals:
    void checkBounds();
    void acceptsWidgetDropsChanged();
    void widgetsClosedToMakeRoom(const QStringList &Titles);
    void closingWidgetsToMakeRoom(const std::vector<dravo::gamewindow::TWidgetClosedForRoom> &Closed,
        dravo::gamewindow::TSidebarWidgetControllerBase *pKept);
    void roomLeftByAWidget(dravo::gamewindow::TSidebarID SidebarId, int Room);

private:
    std::vector<QQuickItem *> widgetItems() const;
    void closeForRoom(const std::vector<QQuickItem *> &shown, const TSidebarRoom::TClosing &closing);

    QQmlEngine *m_pEngine;
    TSidebarID m_SidebarId;
    bool m_AcceptsWidgetDrops = false;
    int m_NextWidgetIdentifier = 1;
    int m_NextPanelIdentifier = 1;
    QQuickItem *m_pSidebarItem = nullptr;
    QQuickItem *m_pUpperPane = nullptr;
    QQuickItem *m_pLowerPane = nullptr;
    TSidebarRoom m_Room;
};

} // namespace dravo::gamewindow
