// Client-level producers and handlers of game actions that no feature step
// makes: the clipboard chain of copied texts, the browser for configured web
// pages and the notice when none opens, the login process and the interface
// sounds.
#include "authentication/view/login/TAuthenticationProcessController.h"
#include "client/gameclient/InternalRouterConnection.h"
#include "client/gameclient/TGameClient.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "gamewindow/textcopy/TTextCopyController.h"
#include "input/gameactions/UserInterfaceSound.h"
#include "inputhandling/clipboard/TClipboardGameActionHandler.h"
#include "inputhandling/website/TOpenWebsiteGameActionHandler.h"
#include "minimap/markers/TMinimapMarkerGameActionHandler.h"
#include "qmlcomponents/services/TSoundHelperService.h"
#include "session/gameactionrouter/TGameActionRouter.h"
#include "session/gameactionrouter/TInternalGameActionRouter.h"
#include "shared/clipboardhelper/TClipboardHelper.h"
#include "shared/clipboardhelper/TDravoClipboardHelper.h"
#include "shared/urltools/TDravoUrlTools.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace dravo::client {

void TGameClient::createTextCopyHandlers()
{
    m_pTextCopyController = std::make_shared<gamewindow::TTextCopyController>();
    if (m_pQmlEngine)
        m_pQmlEngine->rootContext()->setContextProperty(
            QStringLiteral("dravoTextCopyController"), m_pTextCopyController.get());
    auto pUrlTools = std::make_shared<shared::TDravoUrlTools>();
    m_pClipboardGameActionHandler = std::make_shared<input::TClipboardGameActionHandler>(
        std::make_shared<shared::TDravoClipboardHelper>(
            std::make_shared<::shared::TClipboardHelper>(), pUrlTools),
        m_pClientOptions, pUrlTools);
    m_pOpenWebsiteGameActionHandler = std::make_shared<input::TOpenWebsiteGameActionHandler>(m_pConfig);
}

void TGameClient::connectClientLevelGameActions()
{
    game::TInternalGameActionRouter *pRouter = m_pGameActionRouter->getInternalRouter().get();
    connectBothWays(pRouter, m_pAuthenticationProcessController.get());
    connectBothWays(pRouter, m_pClipboardGameActionHandler.get());
    connect(pRouter, &game::TInternalGameActionRouter::publishGameActionInternal,
        m_pMinimapMarkerGameActionHandler.get(), &minimap::TMinimapMarkerGameActionHandler::handleGameAction);
    connect(pRouter, &game::TInternalGameActionRouter::publishGameActionInternal,
        m_pOpenWebsiteGameActionHandler.get(), &input::TOpenWebsiteGameActionHandler::handleGameAction);
    // Without a browser the player is told where the page is, the survey's
    // Yes among them; the log alone said so before.
    connect(m_pOpenWebsiteGameActionHandler.get(), &input::TOpenWebsiteGameActionHandler::pageNotOpened,
        m_pWebPageNotOpenedDialog.get(), [pDialog = m_pWebPageNotOpenedDialog.get()](const QUrl &url) {
            pDialog->setupMessageDialog(qtTrId("web_page_not_opened_caption"),
                qtTrId("web_page_not_opened").arg(url.toString(QUrl::RemoveUserInfo)),
                gamewindow::makeOkButton());
        });
    connect(m_pTextCopyController.get(), &gamewindow::TTextCopyController::publishGameAction, pRouter,
        &game::TInternalGameActionRouter::handleGameActionInternal);
    // The one sound helper of the process: QML and native code play
    // interface sounds through it.
    connect(qmlcomponents::TSoundHelperService::instance().get(),
        &qmlcomponents::TSoundHelperService::publishGameAction, pRouter,
        &game::TInternalGameActionRouter::handleGameActionInternal);
    // The game actions below the interface play their sounds through it too;
    // no chat channel can be muted yet, so a chat sound's channel changes nothing.
    input::setUserInterfaceSoundPlayer(
        [](int soundID, const std::shared_ptr<chat::TChatChannelIdentifierBase> &) {
            qmlcomponents::TSoundHelperService::instance()->playSound(
                static_cast<sound::TSoundEffectID>(soundID));
        });
}

} // namespace dravo::client
