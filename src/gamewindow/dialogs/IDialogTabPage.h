#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace dravo::game {
class IGameSession;
}

namespace dravo::gamewindow {

// A page of a tabbed dialog. The dialog hands it every session, possibly
// none, and tells it when its tab is shown and when it is left; showing a
// tab drops the page's old connections and asks for fresh data.
class IDialogTabPage : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void setGameSession(std::shared_ptr<game::IGameSession> pGameSession) = 0;

signals:
    // The hosting dialog publishes it as its own.
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    virtual void showDialogTab() = 0;
    virtual void hideDialogTab() = 0;
};

} // namespace dravo::gamewindow
