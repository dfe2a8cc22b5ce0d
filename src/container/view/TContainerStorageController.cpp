/*
 * Turns the container storage's signals into windows and gets those windows into sidebars. An
 * update creates or refreshes an entry of `m_Windows`; a new window then waits in `m_DisplayQueue`
 * until the zero timer hands it to the sidebar manager. Two flags hold that queueing back, one
 * during login ramp-up and one during a layout restore, and the end of each phase queues whatever
 * is still unplaced. `m_Windows` shares ownership of the windows while the sidebar manager is
 * given raw pointers, so a window is taken out of the sidebars before its entry is erased.
 */
#include "container/view/TContainerStorageController.h"

#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/clientoptions/TClientOptions.h"
#include "container/providers/TContainerRenderProvider.h"
#include "container/storage/TContainerStorage.h"
#include "container/view/window/TContainerController.h"
#include "cyclopedia/itemprices/TItemPriceStorage.h"
#include "game/IGameSession.h"
#include "gamewindow/sidebar/TSidebarManager.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "shared/exception/MessageHandlingBoundary.h"

#include <QLoggingCategory>

#include <algorithm>
#include <utility>

namespace dravo::container {

namespace {

Q_LOGGING_CATEGORY(containerWindowsLog, "dravo.gamewindow.containers")

} // namespace

TContainerStorageController::TContainerStorageController(
    std::shared_ptr<gamewindow::TSidebarManager> pSidebarManager,
    std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper,
    std::shared_ptr<config::TClientOptions> pClientOptions, QQuickItem *pParentItem)
    : m_pSidebarManager(std::move(pSidebarManager))
    , m_pMouseMapper(std::move(pMouseMapper))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pParentItem(pParentItem)
{
    // Each start fires once, on a later turn of the event loop. The slot restarts the timer itself
    // while the queue still has entries.
    m_DisplayTimer.setSingleShot(true);
    m_DisplayTimer.setInterval(0);
    connect(&m_DisplayTimer, &QTimer::timeout, this,
        &TContainerStorageController::onDisplayContainerAsynchronousTriggerd);
    if (m_pClientOptions) {
        // Kept out of `m_SessionConnections` because the client options are not tied to a session:
        // this connection has to survive `setGameSession`.
        connect(m_pClientOptions.get(), &config::TClientOptions::containerStorageControllerOptionsChanged,
            this, &TContainerStorageController::onOptionsChanged);
    }
}

TContainerStorageController::~TContainerStorageController()
{
    // Session signals are cut first, so none can reach a slot while the windows are being
    // destroyed.
    m_SessionConnections.disconnectAll();
    m_Windows.clear();
}

std::map<std::int32_t, gamewindow::TSidebarWidgetControllerBase *>
TContainerStorageController::openWidgets() const
{
    // The raw pointers are valid only as long as `m_Windows` keeps the windows; the caller must
    // not store them beyond that.
    std::map<std::int32_t, gamewindow::TSidebarWidgetControllerBase *> widgets;
    for (const auto &[id, pWindow] : m_Windows)
        widgets.emplace(id, pWindow.get());
    return widgets;
}

std::shared_ptr<input::IGameAction> TContainerStorageController::makeReopenAction(
    gamewindow::TSidebarID sidebarId, std::uint8_t instance) const
{
    // The instance byte comes back in `handleGameAction` as the place's position, where it is used
    // as the container id.
    return std::make_shared<input::TGameActionOpenContainerInSpecificSidebar>(
        input::TContainerPlaceInSidebar { sidebarId, instance });
}

void TContainerStorageController::setGameSession(
    std::shared_ptr<game::IGameSession> pGameSession, std::shared_ptr<config::TSidebarOptions>)
{
    // The old session is fully detached before the new one is stored: connections first, then the
    // sidebars, then the windows they pointed to. A null session stops after this and leaves the
    // controller empty.
    m_SessionConnections.disconnectAll();
    for (const auto &entry : m_Windows) {
        if (m_pSidebarManager)
            m_pSidebarManager->removeWidget(entry.second.get());
    }
    m_Windows.clear();
    // Container ids are reused between sessions, so an id left in the queue could otherwise name a
    // window of the next session.
    m_DisplayQueue.clear();
    m_LoginRampUpFinished = false;
    m_pContainerStorage.reset();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    m_SessionConnections.add(connect(m_pGameSession.get(), &game::IGameSession::loginRampUpFinished, this,
        &TContainerStorageController::onLoginRampUpFinished));
    m_pContainerStorage = m_pGameSession->getContainerStorage();
    if (m_pContainerStorage) {
        m_SessionConnections.add(connect(m_pContainerStorage.get(), &TContainerStorage::containerUpdated,
            this, &TContainerStorageController::onContainerUpdated));
        m_SessionConnections.add(connect(m_pContainerStorage.get(), &TContainerStorage::containerRemoved,
            this, &TContainerStorageController::onContainerRemoved));
        m_SessionConnections.add(connect(m_pContainerStorage.get(), &TContainerStorage::manualSortModeChanged,
            this, &TContainerStorageController::onManualSortModeChanged));
    }
    // Configuration changes and newly available market prices take the same path as changed client
    // options: each of them makes every window fetch its render info again.
    if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager()) {
        m_SessionConnections.add(connect(pConfiguration.get(),
            &config::TCharacterConfigurationManager::configurationChangedFromUserInput, this,
            &TContainerStorageController::onOptionsChanged));
    }
    if (const auto pPrices = m_pGameSession->getItemPriceStorage()) {
        m_SessionConnections.add(connect(pPrices.get(), &cyclopedia::TItemPriceStorage::marketPricesAvailable,
            this, &TContainerStorageController::onOptionsChanged));
    }
}

std::shared_ptr<TContainerController> TContainerStorageController::makeWindow(TContainerID containerID)
{
    auto pWindow = std::make_shared<TContainerController>(containerID, m_pParentItem,
        m_pSidebarManager ? m_pSidebarManager->qmlEngine() : nullptr, m_pMouseMapper, m_pClientOptions);
    // The entry must exist before `updateWindow` is called, as that looks the window up by id. The
    // window thereby has its first render info before `initializeWidget` runs.
    m_Windows[containerID] = pWindow;
    updateWindow(containerID, true);
    pWindow->initializeWidget(m_pGameSession);
    // Actions of a window are passed on as this controller's own signal, so listeners connect once
    // and not to each window.
    connect(pWindow.get(), &TContainerController::publishGameAction, this,
        &TContainerStorageController::publishGameAction);
    return pWindow;
}

void TContainerStorageController::updateWindow(TContainerID containerID, bool isNew)
{
    const auto found = m_Windows.find(containerID);
    // Without a session or a window for the id there is nothing to render; a missing provider
    // likewise leaves the window as it was.
    if (!m_pGameSession || found == m_Windows.end())
        return;
    const auto pProvider = m_pGameSession->getContainerRenderProvider();
    if (pProvider)
        found->second->applyRenderInfo(pProvider->getContainerRenderInfo(containerID, isNew));
}

void TContainerStorageController::onContainerUpdated(TContainerID ContainerID, bool IsNewContainer)
{
    // A window whose QML cannot be made stays away; the game goes on.
    shared::handleCatchingExceptions(containerWindowsLog(), "Showing a container", [&] {
        if (m_Windows.count(ContainerID) > 0) {
            updateWindow(ContainerID, IsNewContainer);
            return;
        }
        makeWindow(ContainerID);
        // During ramp-up or a layout restore the window is created but not queued, because the
        // stored layout may still place it. `queueUnplacedWindows` picks it up later if not.
        if (m_LoginRampUpFinished && !m_RestoringLayout)
            queueForDisplay(ContainerID);
    });
}

void TContainerStorageController::queueForDisplay(TContainerID containerID)
{
    // An id waits in the queue at most once, and a running timer is not restarted, so further
    // containers do not delay the first.
    if (std::find(m_DisplayQueue.begin(), m_DisplayQueue.end(), containerID) == m_DisplayQueue.end())
        m_DisplayQueue.push_back(containerID);
    if (!m_DisplayTimer.isActive())
        m_DisplayTimer.start();
}

void TContainerStorageController::onDisplayContainerAsynchronousTriggerd()
{
    // The queue can be emptied by a session change while the timer is still running.
    if (m_DisplayQueue.empty())
        return;
    const TContainerID containerID = m_DisplayQueue.front();
    m_DisplayQueue.pop_front();
    // The container may have closed, or its window been placed by `openInSidebar`, since the id
    // was queued. Such an entry just uses up its turn: with 3 and 5 queued and 3 closed, the first
    // turn places nothing and the second places 5.
    const auto found = m_Windows.find(containerID);
    if (found != m_Windows.end() && m_pSidebarManager &&
        found->second->parentSidebarId() == gamewindow::NoSidebar)
        m_pSidebarManager->addWidgetToSidebarWithRoom(found->second.get());
    if (!m_DisplayQueue.empty())
        m_DisplayTimer.start();
}

void TContainerStorageController::onContainerRemoved(TContainerID ContainerID)
{
    const auto found = m_Windows.find(ContainerID);
    if (found == m_Windows.end())
        return;
    // This copy keeps the window alive after its entry is erased, until the function returns.
    const std::shared_ptr<TContainerController> pWindow = found->second;
    pWindow->removeThisContainersOptions();
    if (m_pSidebarManager)
        m_pSidebarManager->removeWidget(pWindow.get());
    m_Windows.erase(found);
    // Emitted after the erase, so a receiver asking for `openWidgets` no longer finds the window.
    emit containerRemovedFromStorage();
}

void TContainerStorageController::onLoginRampUpFinished()
{
    m_LoginRampUpFinished = true;
    // Vanished windows go first, otherwise they would be queued for a sidebar as well.
    dropVanishedWindows();
    // Containers the server opened while the session ramped up and that the
    // stored layout did not place would otherwise stay out of every sidebar.
    queueUnplacedWindows();
}

void TContainerStorageController::queueUnplacedWindows()
{
    for (const auto &[id, pWindow] : m_Windows) {
        if (pWindow->parentSidebarId() == gamewindow::NoSidebar)
            queueForDisplay(id);
    }
}

void TContainerStorageController::dropVanishedWindows()
{
    if (!m_pContainerStorage)
        return;
    // Windows can exist without a container, since `openInSidebar` creates them from an id alone.
    // They are dropped here without `containerRemovedFromStorage`. `erase` returns the next entry,
    // so the loop advances only in the other branch.
    for (auto it = m_Windows.begin(); it != m_Windows.end();) {
        if (m_pContainerStorage->getContainer(it->first)) {
            ++it;
            continue;
        }
        it->second->removeThisContainersOptions();
        if (m_pSidebarManager)
            m_pSidebarManager->removeWidget(it->second.get());
        it = m_Windows.erase(it);
    }
}

void TContainerStorageController::onOptionsChanged()
{
    for (const auto &entry : m_Windows)
        updateWindow(entry.first, false);
}

void TContainerStorageController::onManualSortModeChanged()
{
    if (!m_pGameSession)
        return;
    // The sort mode is not fetched as render info here; the windows are only told that their
    // properties have to be read again.
    for (const auto &entry : m_Windows)
        emit entry.second->containerPropertyChanged();
}

void TContainerStorageController::beginLayoutRestore()
{
    m_RestoringLayout = true;
    if (!m_pSidebarManager)
        return;
    // The windows leave the sidebars but stay in `m_Windows`, so the restore can place the same
    // objects again.
    for (const auto &entry : m_Windows)
        m_pSidebarManager->removeWidget(entry.second.get());
}

void TContainerStorageController::finishLayoutRestore()
{
    m_RestoringLayout = false;
    // If the ramp-up is still running, `onLoginRampUpFinished` does the queueing instead.
    if (m_LoginRampUpFinished)
        queueUnplacedWindows();
}

void TContainerStorageController::openInSidebar(gamewindow::TSidebarID sidebarID, TContainerID containerID)
{
    auto found = m_Windows.find(containerID);
    // A stored layout may name a container the storage has not reported yet; its window is created
    // now and filled by a later update.
    std::shared_ptr<TContainerController> pWindow =
        found != m_Windows.end() ? found->second : makeWindow(containerID);
    if (!m_pSidebarManager)
        return;
    // Removing first lets a window that already sits in a sidebar move to the new one.
    m_pSidebarManager->removeWidget(pWindow.get());
    m_pSidebarManager->addWidget(sidebarID, pWindow.get());
}

void TContainerStorageController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    shared::handleCatchingExceptions(containerWindowsLog(), "A container window action", [&] {
        switch (pGameAction->getActionType()) {
        case input::EGameActionType::SessiondumpSessionStarted:
            // Windows whose containers the storage does not hold are dropped at this point too.
            dropVanishedWindows();
            break;
        case input::EGameActionType::ToggleManualSortMode:
            if (m_pGameSession && m_pContainerStorage)
                m_pContainerStorage->setManualSortMode(!m_pContainerStorage->isInManualSortMode());
            break;
        case input::TGameActionOpenContainerInSpecificSidebar::ActionType: {
            if (!m_pGameSession)
                break;
            // The action type checked by the case label is what justifies the unchecked cast.
            const auto &place =
                static_cast<const input::TGameActionOpenContainerInSpecificSidebar &>(*pGameAction)
                    .getValue();
            openInSidebar(place.sidebar, place.position);
            break;
        }
        default:
            break;
        }
    });
}

} // namespace dravo::container
