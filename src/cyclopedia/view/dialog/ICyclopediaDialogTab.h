#pragma once

#include "cyclopedia/view/dialog/TCyclopediaDialogContext.h"
#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace dravo::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace dravo::game

namespace dravo::cyclopedia {

// A tab of the cyclopedia: the dialog hands it every session and tells it
// when it becomes the visible tab and when it stops being so; it hands out
// what it shows as its own alternative of the context and returns to such a
// view.
class ICyclopediaDialogTab : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Drops the connections to the previous session; the session may be empty.
    virtual void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) = 0;
    // For the tabs whose offers depend on premium time; most tabs have none.
    virtual void connectToPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
    {
        Q_UNUSED(pPremiumTimeStorage)
    }
    virtual TCyclopediaDialogContext captureContext() const = 0;
    // Every game action the dialog receives, for the tabs that answer some;
    // most tabs answer none.
    virtual void handleGameAction(const std::shared_ptr<input::IGameAction> &pGameAction)
    {
        Q_UNUSED(pGameAction)
    }

public slots:
    virtual void showDialogTab() = 0;
    virtual void hideDialogTab() = 0;
    // Another tab's alternative throws std::invalid_argument ("Invalid cyclopedia context type.").
    virtual void restoreContext(const dravo::cyclopedia::TCyclopediaDialogContext &CyclopediaContext) = 0;
};

} // namespace dravo::cyclopedia
