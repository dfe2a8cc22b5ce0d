#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>
#include <QUrl>

#include <memory>

namespace dravo::game {
class IGameSession;
}

namespace dravo::gamewindow {

// A button of the button bar that knows what news waits behind it (an
// invitation, new bestiary details, a boss): lit while there is news, and
// opening the page that shows it. The features make them and hand them to the
// bar, which passes on its clicks and the game session.
class TButtonBarHighlightButton : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool highlighted READ highlighted NOTIFY changed)
    Q_PROPERTY(QUrl viewSource READ viewSource CONSTANT)

public:
    // A feature that draws its own button names its QML file; none lets the
    // bar draw it.
    virtual QUrl viewSource() const { return QUrl(); }
    virtual bool highlighted() const = 0;
    virtual void onClicked() = 0;
    virtual void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) = 0;

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void changed();
};

} // namespace dravo::gamewindow
