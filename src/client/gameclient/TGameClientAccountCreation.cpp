// The account-creation dialog of the start screen and the first start's
// question whether the service makes accounts at all.
#include "authentication/view/accountcreation/TCreateAccountDialogController.h"
#include "client/gameclient/TGameClient.h"
#include "config/dravoconfig/TDravoConfig.h"
#include "gamewindow/gamewindow/TGameWindowController.h"

#include <QtDebug>

namespace dravo::client {

// Builds the account dialog from configured addresses and wires it between the game window and the
// login. The window's request opens the dialog, and the account it creates goes straight to the
// login handler. The first-start query uses the same dialog controller without a null check, so
// the dialog must be created before it, and the game window controller before both.
void TGameClient::createAccountCreationDialog()
{
    using authentication::TCreateAccountDialogController;
    // Each lookup passes an empty QUrl as the fallback for its key.
    const auto url = [this](const char *key) { return m_pConfig->getUrl(QString::fromLatin1(key), QUrl()); };
    m_pCreateAccountDialogController =
        std::make_shared<TCreateAccountDialogController>(m_pQmlEngine, m_pDialogPlaceholderItem,
            url("accountCreationClientServices"), url("accountCreationClientServicesRecaptchaV2Content"),
            url("accountCreationClientServicesRecaptchaV3Content"));
    connect(m_pGameWindowController.get(), &gamewindow::TGameWindowController::createAccountRequested,
        m_pCreateAccountDialogController.get(), &TCreateAccountDialogController::showDialog);
    // A new account logs in at once, with no second click.
    connect(m_pCreateAccountDialogController.get(), &TCreateAccountDialogController::accountCreated, this,
        &TGameClient::onRequestLoginWithCredentials);
}

void TGameClient::requestAccountCreationStatusOnFirstStart()
{
    if (!m_FirstStart)
        return;
    qDebug() << "Client is started for the first time.";
    m_pCreateAccountDialogController->checkIfAccountCreationEnabled(
        [pGameWindowController = std::weak_ptr<gamewindow::TGameWindowController>(m_pGameWindowController)](
            bool enabled) {
            // The weak pointer keeps a pending answer from extending the window controller's life.
            // If the controller is gone or accounts are disabled, nothing is changed.
            if (const auto pController = pGameWindowController.lock(); pController && enabled)
                pController->setShowCreateAccountOption(true);
        });
}

} // namespace dravo::client
