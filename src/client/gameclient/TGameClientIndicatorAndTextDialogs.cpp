// The frame-rate and latency indicator over the map, and the dialogs for
// texts: the one that edits a letter or sign, and the warning shown before a
// copied text with a link goes to the clipboard.
#include "client/gameclient/InternalRouterConnection.h"
#include "client/gameclient/TGameClient.h"
#include "config/clientoptions/TClientOptions.h"
#include "game/view/edittext/TEditTextController.h"
#include "gamewindow/frame/QuickItemFactory.h"
#include "gamewindow/gamewindow/TGameWindowController.h"
#include "gamewindow/textcopy/TLinkCopyWarningDialogController.h"
#include "session/gameactionrouter/TGameActionRouter.h"
#include "session/gameactionrouter/TInternalGameActionRouter.h"
#include "systemsurvey/view/indicator/TFPSLatencyIndicatorController.h"

#include <QQuickItem>

namespace dravo::client {

void TGameClient::createIndicatorAndTextDialogs()
{
    using namespace gamewindow;
    m_pFPSLatencyIndicatorController =
        std::make_shared<systemsurvey::TFPSLatencyIndicatorController>(m_pClientOptions);
    connect(m_pClientOptions.get(), &config::TClientOptions::fpsLagIndicatorOptionsChanged,
        m_pFPSLatencyIndicatorController.get(),
        &systemsurvey::TFPSLatencyIndicatorController::visibilityChanged);
    emit m_pFPSLatencyIndicatorController->visibilityChanged();
    // Without its item the indicator keeps its values for none.
    QQuickItem *pGameWindowItem = m_pGameWindowController->getGameWindowItem();
    m_pFPSLatencyIndicatorController->attachToWidgetQuickItem(pGameWindowItem != nullptr
            ? findChildItemNamed(pGameWindowItem, QStringLiteral("dravoFpsLatencyIndicator"))
            : nullptr);

    game::TInternalGameActionRouter *pRouter = m_pGameActionRouter->getInternalRouter().get();
    m_pEditTextController =
        std::make_shared<game::TEditTextController>(m_pQmlEngine, m_pDialogPlaceholderItem);
    connect(m_pEditTextController.get(), &game::TEditTextController::publishGameAction, pRouter,
        &game::TInternalGameActionRouter::handleGameActionInternal);
    m_pLinkCopyWarningDialogController =
        std::make_shared<TLinkCopyWarningDialogController>(m_pQmlEngine, m_pDialogPlaceholderItem);
    connectBothWays(pRouter, m_pLinkCopyWarningDialogController.get());
}

} // namespace dravo::client
