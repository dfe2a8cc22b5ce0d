#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace dravo::game {
class IGameSession;
}

namespace dravo::exaltation {

// A page of the forge dialog: the dialog hands it every session and tells it
// when it becomes the shown page and when it stops being so.
class IForgeDialogTabPage : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Drops the connections to the previous session; the session may be empty.
    virtual void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) = 0;

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    virtual void showDialogTab() = 0;
    virtual void hideDialogTab() { }
    // The dialog is being opened.
    virtual void prepareOpenDialog() { }
};

} // namespace dravo::exaltation
