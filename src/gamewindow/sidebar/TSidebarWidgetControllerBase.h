#pragma once

#include "gamewindow/sidebar/SidebarTypes.h"
#include "input/gameactions/IGameAction.h"
#include "shared/qtconnection/TQtConnectionManager.h"
#include "shared/valuetypes/TimeTypes.h"

#include <QObject>
#include <QTimer>
#include <QUrl>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace dravo::game {
class IGameSession;
}

namespace dravo::gamewindow {

// The base of every optional sidebar widget: it owns the widget's QML item
// (a DravoSidebarWidget), tells the sidebar manager what the player did with
// it, and gives the widgets manager one set of operations for every kind.
class TSidebarWidgetControllerBase : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQuickItem *gameWindowQuickItem READ gameWindowQuickItem CONSTANT)
    Q_PROPERTY(uint parentSidebarId READ parentSidebarIdProperty NOTIFY sidebarIdChanged FINAL)

public:
    // Throws std::runtime_error when the item cannot be made.
    TSidebarWidgetControllerBase(const QUrl &qmlUrl, QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine);
    ~TSidebarWidgetControllerBase() override;

    // Clears the session connections, keeps the session (null is allowed)
    // and connects to its storages.
    virtual void initializeWidget(std::shared_ptr<game::IGameSession> pGameSession) = 0;
    virtual void hideWidget();
    virtual void showWidget();
    virtual QQmlEngine *qmlEngine() const { return m_pEngine; }
    virtual QQuickItem *widgetQuickItem() const { return m_pWidgetItem; }
    virtual void setParentSidebarId(TSidebarID sidebarId);
    virtual void clearParentSidebarId() { setParentSidebarId(NoSidebar); }
    virtual TSidebarID parentSidebarId() const { return m_ParentSidebarId; }
    // The widget's row in its sidebar; -1 without item.
    virtual int widgetIdentifier() const;
    virtual void setMinContentHeight(int height);
    virtual void setMaxContentHeight(int height);
    // Ignored while the player resizes the widget, so stored sizes do not
    // fight the drag.
    virtual void setInitialContentHeight(int height);
    virtual void setMaximized(bool maximized);
    virtual void setInitialContentHeightAndMaximized(int height, bool maximized);
    virtual void minimizeWidget();
    virtual void maximizeWidget();
    virtual int neededHeight() const;
    virtual int maximizedContentHeight() const;
    virtual bool isMaximized() const;
    // The widgets manager hands every open widget the game actions; a widget
    // that reacts to none leaves them.
    virtual void handleGameAction(std::shared_ptr<input::IGameAction> pGameAction);
    // Called every frame for the widgets that show running times; the
    // others leave it.
    virtual void updateWithTimestamp(::shared::TMilliseconds /*currentTimestamp*/) { }

    QQuickItem *gameWindowQuickItem() const { return m_pGameWindowQuickItem; }
    uint parentSidebarIdProperty() const { return m_ParentSidebarId; }

    Q_INVOKABLE void setCursorToResizeVertical(bool enabled);

    static constexpr int DefaultNeededHeight = 57;

signals:
    void widgetClosed();
    void widgetWantsToMoveToSidebar(dravo::gamewindow::TSidebarID TargetSidebarId,
        dravo::gamewindow::TSidebarWidgetControllerBase *pWidgetToMove);
    void widgetDragChanged(dravo::gamewindow::TSidebarID SidebarId, bool IsDragging);
    void contentSizeChanged();
    void positionInSidebarChanged();
    void sidebarIdChanged();
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    virtual void onCloseClicked();
    virtual void onRequestClose();
    virtual void onRequestMoveToSidebar(int TargetSidebar);
    virtual void onSetDragActive(bool Active);
    virtual void onSidebarDestroyed();
    virtual void onLevelUpClicked() { }
    virtual void saveWidgetOptions() = 0;

protected slots:
    virtual void onWidgetOptionsChanged() = 0;

private slots:
    void onWidgetQuickItemDestroyed();
    void onManuallyResizing();

protected:
    QVariant itemProperty(const char *name) const;
    void setItemProperty(const char *name, const QVariant &value);
    void applyInitialContentHeight();

    QQuickItem *m_pGameWindowQuickItem;
    QQmlEngine *m_pEngine;
    ::shared::TQtConnectionManager m_SessionConnections;
    std::shared_ptr<game::IGameSession> m_pGameSession;

private:
    ::shared::TQtConnectionManager m_OwnConnections;
    QQuickItem *m_pWidgetItem = nullptr;
    QTimer m_ResizeTimer;
    TSidebarID m_ParentSidebarId = NoSidebar;
};

} // namespace dravo::gamewindow
