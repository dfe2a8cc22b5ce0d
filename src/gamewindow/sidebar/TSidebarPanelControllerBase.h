#pragma once

#include "input/gameactions/IGameAction.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QObject>

#include <memory>

class QQuickItem;

namespace dravo::game {
class IGameSession;
}

namespace dravo::gamewindow {

// The base of the fixed panels of the first right sidebar (minimap,
// inventory, hit points and mana, button bar, premium). It owns the panel's
// QML item (a DravoSidebarPanel) from attachPanelQuickItem on.
class TSidebarPanelControllerBase : public QObject {
    Q_OBJECT

public:
    TSidebarPanelControllerBase() = default;
    ~TSidebarPanelControllerBase() override;

    virtual void hidePanel();
    virtual void showPanel();
    virtual void attachPanelQuickItem(QQuickItem *pItem);
    virtual void detachPanelQuickItem();
    QQuickItem *panelQuickItem() const { return m_pPanelItem; }
    // The panels manager hands every panel the game session and the game
    // actions; a panel that needs neither leaves them.
    virtual void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    virtual void handleGameAction(std::shared_ptr<input::IGameAction> pGameAction);

signals:
    void requestClose();
    void positionInSidebarChanged();
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    virtual void onSidebarDestroyed();
    virtual void onPanelQuickItemDestroyed();

private:
    ::shared::TQtConnectionManager m_Connections;
    QQuickItem *m_pPanelItem = nullptr;
};

} // namespace dravo::gamewindow
