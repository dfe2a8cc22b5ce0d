// The options dialog and its about box: made once with the interface and
// handed every game session.
#include "client/about/TAboutDialogController.h"
#include "client/application/RendererSelection.h"
#include "client/gameclient/InternalRouterConnection.h"
#include "client/gameclient/TGameClient.h"
#include "minimap/tiles/TMinimapDiskIOAsync.h"
#include "options/view/TOptionsMenuDialogController.h"
#include "session/gameactionrouter/TGameActionRouter.h"
#include "session/gameactionrouter/TInternalGameActionRouter.h"
#include "systemsurvey/TSlidingFPSCounter.h"

#include <QCoreApplication>

namespace dravo::client {

// Makes the options dialog and the about box together and joins them by a signal, so neither needs
// a pointer to the other. The storages, the settings backup and the player file writer passed in
// must be created beforehand.
void TGameClient::createOptionsMenuDialog()
{
    m_pOptionsMenuDialog = std::make_shared<options::TOptionsMenuDialogController>(m_pQmlEngine,
        m_pDialogPlaceholderItem, m_pClientOptions, m_pDravoFileSystemHelper, m_pSettingsBackup,
        activeRendererIndex, m_pSpellInfoStorage, m_pMinimapTileDiskIO, m_pMinimapTileStorage,
        m_pEventFilterManager, m_pPlayerFileWriter);
    connectBothWays(m_pGameActionRouter->getInternalRouter().get(), m_pOptionsMenuDialog.get());
    // The version text is read once, here, so the application version has to be set before this
    // runs.
    m_pAboutDialog = std::make_shared<TAboutDialogController>(m_pQmlEngine, m_pDialogPlaceholderItem,
        m_pDravoFileSystemHelper, QCoreApplication::applicationVersion(), QString(), m_pPlayerFileWriter);
    connect(m_pOptionsMenuDialog.get(), &options::TOptionsMenuDialogController::aboutDialogRequested,
        m_pAboutDialog.get(), &TAboutDialogController::showDialog);
    // The about box is linked one way only: its actions go to the router, but none come back, as
    // it is opened by the options dialog's signal.
    connect(m_pAboutDialog.get(), &TAboutDialogController::publishGameAction,
        m_pGameActionRouter->getInternalRouter().get(),
        &game::TInternalGameActionRouter::handleGameActionInternal);
}

void TGameClient::showFrameRateInOptionsMenuDialog()
{
    // The counter is read only if the dialog exists, and it must exist itself by then.
    if (m_pOptionsMenuDialog)
        m_pOptionsMenuDialog->setCurrentFrameRate(m_pSlidingFPSCounter->getCurrentFrameRate());
}

void TGameClient::handOptionsMenuDialogGameSession()
{
    if (m_pOptionsMenuDialog)
        m_pOptionsMenuDialog->setGameSession(m_pCurrentGameSession);
}

} // namespace dravo::client
