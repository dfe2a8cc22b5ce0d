#pragma once

#include "gamewindow/dialogs/TMessageDialogButton.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace dravo::client {

// The part of the options menu that asks for a restart: when applied options
// change a graphics setting that takes effect only after a restart, the menu
// shows its restart message, whose single button asks the game client to
// restart through the launcher.
class TOptionsMenuDialogController : public QObject {
    Q_OBJECT

public:
    // What the game client does on a restart request: start the launcher and close itself.
    static constexpr int RestartClientActionType = 312;

    TOptionsMenuDialogController(QQmlEngine *pEngine, QQuickItem *pDialogParentItem);
    ~TOptionsMenuDialogController() override;

    void showRestartMessage(const QString &caption, const QString &text);
    gamewindow::TMessageDialogController &restartMessage() { return m_RestartMessage; }

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    void onResartMessageControllerClicked(
        dravo::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier);

private:
    gamewindow::TMessageDialogController m_RestartMessage;
};

} // namespace dravo::client
