// The news and the events: the cache that keeps the news storage across
// restarts, the news dialog made once with the interface and handed every
// game session, the event schedule the start screen and the calendar show.
#include "client/gameclient/InternalRouterConnection.h"
#include "client/gameclient/TGameClient.h"
#include "config/dravoconfig/TDravoConfig.h"
#include "gamewindow/gamewindow/TGameWindowController.h"
#include "news/cache/TNewsDiskIO.h"
#include "news/events/TEventsUploader.h"
#include "news/storage/TNewsStorage.h"
#include "news/view/calendar/TCalendarDialogController.h"
#include "news/view/dialog/TNewsDialogController.h"
#include "news/view/startscreen/TStartScreenController.h"
#include "session/gameactionrouter/TGameActionRouter.h"
#include "session/gameactionrouter/TInternalGameActionRouter.h"
#include "shared/webservice/TJsonDocumentHttpPostSender.h"

#include <QThreadPool>

namespace dravo::client {

// Ties the news storage to its disk cache in both directions. The storage must already exist, and
// createNewsDialogs must come later because it passes the disk object made here to the news
// dialog.
void TGameClient::createNewsCache()
{
    // The cache gets a thread pool of its own, so its work does not queue behind jobs in Qt's
    // global pool.
    m_pNewsDiskIO =
        std::make_shared<news::TNewsDiskIOAsync>(m_pDravoFileSystemHelper, std::make_shared<QThreadPool>());
    connect(m_pNewsDiskIO.get(), &news::TNewsDiskIO::loadingNewsDataSucceeded, m_pNewsStorage.get(),
        &news::TNewsStorage::mergeNewsDataFromDisk);
    connect(m_pNewsStorage.get(), &news::TNewsStorage::startSavingNewsDataToDisk, m_pNewsDiskIO.get(),
        &news::TNewsDiskIO::saveNewsDataToDiskIfPossible);
    // Loading starts only after both connections stand; a result reported earlier would have no
    // receiver and be lost.
    m_pNewsDiskIO->loadNewsDataFromDiskIfPossible();
}

void TGameClient::createNewsDialogs()
{
    game::TInternalGameActionRouter *pRouter = m_pGameActionRouter->getInternalRouter().get();
    m_pNewsDialog = std::make_shared<news::TNewsDialogController>(m_pQmlEngine, m_pDialogPlaceholderItem,
        m_pNewsStorage, m_pNewsDiskIO, m_pClockService, m_pConfig->getClientWebServiceUrl());
    connectBothWays(pRouter, m_pNewsDialog.get());

    m_pEventsUploader =
        std::make_shared<news::TEventsUploader>(std::make_shared<::shared::TJsonDocumentHttpPostSender>(),
            m_pConfig->getClientWebServiceUrl(), m_pDravoFileSystemHelper, m_pClockService);
    m_pEventsStorage = std::make_shared<news::TEventsStorage>();
    // Every display of the start screen asks for a fresh schedule, in addition to the first
    // request at the end of this method.
    connect(m_pGameWindowController.get(), &gamewindow::TGameWindowController::startScreenNowDisplayed,
        m_pEventsUploader.get(), &news::TEventsUploader::requestUpdate);
    // The storage is connected before the start screen. Qt calls directly connected slots in the
    // order of connection, so the storage takes an update first.
    connect(m_pEventsUploader.get(), &news::TEventsUploader::updated, m_pEventsStorage.get(),
        &news::TEventsStorage::onEventsUpdated);
    // The start screen is optional, and it gets the schedule only if its controller exists by now.
    if (m_pStartScreenController)
        connect(m_pEventsUploader.get(), &news::TEventsUploader::updated, m_pStartScreenController.get(),
            &news::TStartScreenController::onEventScheduleUpdated);
    m_pCalendarDialog = std::make_shared<news::TCalendarDialogController>(
        m_pQmlEngine, m_pDialogPlaceholderItem, m_pClockService, m_pEventsStorage);
    connectBothWays(pRouter, m_pCalendarDialog.get());
    // The first request waits until the receivers are connected, so its answer is not missed.
    m_pEventsUploader->requestUpdate();
}

void TGameClient::handNewsDialogsGameSession()
{
    if (m_pNewsDialog)
        m_pNewsDialog->setGameSession(m_pCurrentGameSession);
    // The calendar takes no session; it is just closed when one is handed out.
    if (m_pCalendarDialog)
        m_pCalendarDialog->closeDialog();
}

void TGameClient::saveNewsAtShutdown()
{
    // Shutdown may come before the news objects were made, and then there is nothing to save.
    if (!m_pNewsStorage || !m_pNewsDiskIO)
        return;
    m_pNewsStorage->saveToDisk();
    // The wait has to follow the save. In the reverse order, writing started by the save could
    // still be running when the client goes down.
    m_pNewsDiskIO->waitForPendingOperations();
}

} // namespace dravo::client
