#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include <memory>

namespace dravo::config {
class TClientOptions;
}

namespace dravo::game {

// The status bar under the map window. The game window's QML places it and
// gives it the item that dialogs opened from it line up with; the actions its
// buttons make leave through the game window controller. The player's states
// it will show come with the inventory and status panel, which is not there
// yet.
class TStatusBarController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQuickItem *dialogAnchor READ dialogAnchor WRITE setDialogAnchor NOTIFY dialogAnchorChanged)

public:
    explicit TStatusBarController(std::shared_ptr<config::TClientOptions> pClientOptions);

    QQuickItem *dialogAnchor() const { return m_pDialogAnchor; }
    void setDialogAnchor(QQuickItem *pAnchor);

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void dialogAnchorChanged();

private:
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    QPointer<QQuickItem> m_pDialogAnchor;
};

} // namespace dravo::game
