#pragma once

#include <QObject>

#include <memory>

namespace dravo::game {
class IGameSession;
}

namespace dravo::gamewindow {

// One page of a tabbed dialog: the dialog hands it every session and tells
// it when it becomes the visible page and when it stops being so.
class IDialogTabPage : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Drops the connections to the previous session; the session may be empty.
    virtual void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) = 0;

public slots:
    virtual void showDialogTab() = 0;
    virtual void hideDialogTab() = 0;
};

} // namespace dravo::gamewindow
