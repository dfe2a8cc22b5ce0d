#pragma once

#include "gamewindow/sidebar/SidebarTypes.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>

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

    // The sidebar item had to close these widgets, by their titles, as not
    // even their headers fitted any more.
    Q_INVOKABLE void onWidgetsClosedToMakeRoom(const QStringList &Titles)
    {
        emit widgetsClosedToMakeRoom(Titles);
    }
    // Before the sidebar item closes these widget controllers, which stood
    // at these heights, for the room of the one it keeps in its place.
    Q_INVOKABLE void onClosingWidgetsToMakeRoom(
        const QVariantList &Closed, const QVariantList &Heights, QObject *pKept);
    // A widget left the sidebar, which has that much room free below the others.
    Q_INVOKABLE void onRoomLeftByAWidget(int Room) { emit roomLeftByAWidget(m_SidebarId, Room); }

signals:
    void checkBounds();
    void acceptsWidgetDropsChanged();
    void widgetsClosedToMakeRoom(const QStringList &Titles);
    void closingWidgetsToMakeRoom(const std::vector<dravo::gamewindow::TWidgetClosedForRoom> &Closed,
        dravo::gamewindow::TSidebarWidgetControllerBase *pKept);
    void roomLeftByAWidget(dravo::gamewindow::TSidebarID SidebarId, int Room);

private:
    QQmlEngine *m_pEngine;
    TSidebarID m_SidebarId;
    bool m_AcceptsWidgetDrops = false;
    int m_NextWidgetIdentifier = 1;
    int m_NextPanelIdentifier = 1;
    QQuickItem *m_pSidebarItem = nullptr;
    QQuickItem *m_pUpperPane = nullptr;
    QQuickItem *m_pLowerPane = nullptr;
};

} // namespace dravo::gamewindow
