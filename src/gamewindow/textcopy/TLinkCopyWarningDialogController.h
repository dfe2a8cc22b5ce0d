/*
 * Declares the controller that holds one text back until the player has answered a message dialog
 * about it, with slots for the request and the buttons and a signal for the resulting action.
 */
#pragma once

#include "gamewindow/dialogs/TMessageDialogButton.h"
#include "input/gameactions/IGameAction.h"

#include <QObject>
#include <QString>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace dravo::gamewindow {

class TMessageDialogController;

// Asks before a copied text with a link reaches the clipboard; YES copies the
// text as trusted, NO forgets it.
class TLinkCopyWarningDialogController : public QObject {
    Q_OBJECT

public:
    TLinkCopyWarningDialogController(QQmlEngine *pEngine, QQuickItem *pDialogParentItem);
    // Defined in the .cpp, where TMessageDialogController is complete, as its unique_ptr needs.
    ~TLinkCopyWarningDialogController() override;

    // The dialog lives as long as this controller, so the reference must not outlive it.
    TMessageDialogController &messageDialog() const { return *m_pMessageDialog; }
    const QString &pendingText() const { return m_PendingText; }

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void onButtonClicked(
        dravo::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier);
    void onYesClicked();
    void onNoClicked();

private:
    std::unique_ptr<TMessageDialogController> m_pMessageDialog;
    QString m_PendingText;
};

} // namespace dravo::gamewindow
