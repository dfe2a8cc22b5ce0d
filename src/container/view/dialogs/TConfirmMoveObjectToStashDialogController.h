#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "input/gameactions/IGameAction.h"

#include <memory>

namespace dravo::config {
class TClientOptions;
}

namespace dravo::container {

// Asks whether an object, or a container's content, is really to go into
// the stash, with the choice not to be asked again.
class TConfirmMoveObjectToStashDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(bool showThisDialogAgain READ showThisDialogAgain CONSTANT)

public:
    TConfirmMoveObjectToStashDialogController(
        QQmlEngine *pEngine, QQuickItem *pParentItem, std::shared_ptr<config::TClientOptions> pClientOptions);

    void createDialog() override;
    bool showThisDialogAgain() const;

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void showDialog() override;
    void onYesClicked(bool ShowDialogAgain);
    void onNoClicked() { closeDialog(); }
    void closeDialog() override;

private:
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<input::IGameAction> m_pPendingGameAction;
};

} // namespace dravo::container
