#pragma once

#include <QObject>

#include <memory>

namespace dravo::game {
class IGameSession;
}

namespace dravo::gamewindow {

// One page of a tabbed dialog. The dialog hides the page it leaves and shows
// the one it switches to, and hands every page each new session.
class IDialogTabPage : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) = 0;

public slots:
    virtual void showDialogTab() = 0;
    virtual void hideDialogTab() { }
};

} // namespace dravo::gamewindow
