// The sidebars of the game window: made once with the game screen, handed every
// game session.
#include "bossbestiary/view/TBosscodexButtonController.h"
#include "bossbestiary/view/TrackerSidebarWidgets.h"
#include "client/gameclient/InternalRouterConnection.h"
#include "client/gameclient/TGameClient.h"
#include "config/dravoconfig/TDravoConfig.h"
#include "container/view/ContainerSidebarWidgets.h"
#include "container/view/TContainerStorageController.h"
#include "container/view/dialogs/TConfirmMoveObjectToStashDialogController.h"
#include "container/view/dialogs/TManageLootContainerDialogController.h"
#include "container/view/dialogs/TSelectObjectAmountDialogController.h"
#include "container/view/dialogs/TStashDialogController.h"
#include "container/view/inventory/TPlayerInventoryAndStatusController.h"
#include "creatures/view/CreatureSidebarWidgets.h"
#include "creatures/view/battlelist/TBattleListControllerStorage.h"
#include "cyclopedia/view/TCyclopediaButtonController.h"
#include "cyclopedia/view/analytics/AnalyticsSidebarWidgets.h"
#include "exaltation/view/TExaltationForgeButtonController.h"
#include "friends/view/TSocialButtonController.h"
#include "friends/view/TSocialDialogController.h"
#include "game/premium/TPremiumTimeStorage.h"
#include "game/view/GameSidebarWidgets.h"
#include "game/view/modaldialog/TServerModalDialogController.h"
#include "game/view/playerpanels/THitpointManabarController.h"
#include "game/view/premium/TPremiumPanelController.h"
#include "gamewindow/buttonbar/TButtonBarController.h"
#include "gamewindow/cursor/TMouseCursorController.h"
#include "gamewindow/gamewindow/TGameWindowController.h"
#include "gamewindow/mapwindow/TMapWindowController.h"
#include "gamewindow/sidebar/TSidebarManager.h"
#include "gamewindow/sidebar/TSidebarPanelsManager.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"
#include "imbuing/view/ImbuingSidebarWidgets.h"
#include "minimap/view/TMinimapController.h"
#include "minimap/view/markers/TEditMinimapMarkerDialogController.h"
#include "news/view/button/TNewsButtonController.h"
#include "prey/view/PreySidebarWidgets.h"
#include "qmlcomponents/items/TLenshelpManager.h"
#include "questlog/view/QuestLogViewRegistration.h"
#include "session/gameactionrouter/TGameActionRouter.h"
#include "session/gameactionrouter/TInternalGameActionRouter.h"
#include "shared/clock/IClockService.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "store/view/TStoreButtonController.h"
#include "trade/view/TNPCTradeWidgetCollection.h"
#include "trade/view/TPlayerTradeWidgetCollection.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>

namespace dravo::client {

// Builds the sidebars from the inside out: the managers, the widgets, the fixed panels, the
// connections among them, the dialogs, and finally the hand-over of the session. The game window,
// the client's router and the shared storages must exist beforehand.
void TGameClient::createSidebars()
{
    using namespace gamewindow;
    QQuickItem *pGameWindowItem = m_pGameWindowController->getGameWindowItem();
    m_pSidebarManager = std::make_shared<TSidebarManager>(m_pQmlEngine, pGameWindowItem);
    m_pSidebarWidgetsManager = std::make_shared<TSidebarWidgetsManager>(
        m_pSidebarManager, m_pEventFilterManager, m_pClientOptions, m_pDialogPlaceholderItem);
    m_pSidebarWidgetsManager->setPremiumTimeStorage(m_pPremiumTimeStorage);
    m_pSidebarWidgetsManager->setMouseMapper(m_pMouseInputToGameActionMapper);
    // Set up completely before it is moved into the widgets below; the local pointer is empty
    // after that.
    auto pBattleLists = std::make_shared<creatures::TBattleListControllerStorage>(
        m_pSidebarManager, m_pDialogPlaceholderItem);
    pBattleLists->setPremiumTimeStorage(m_pPremiumTimeStorage);
    pBattleLists->setMouseMapper(m_pMouseInputToGameActionMapper);
    creatures::addCreatureSidebarWidgets(*m_pSidebarWidgetsManager, std::move(pBattleLists));
    game::addGameSidebarWidgets(*m_pSidebarWidgetsManager, m_pSpellInfoStorage, m_pPremiumTimeStorage);
    // Kept as a member as well as given to the widgets, so the client and the container widgets
    // work with the same controller.
    m_pContainerStorageController = std::make_shared<container::TContainerStorageController>(
        m_pSidebarManager, m_pMouseInputToGameActionMapper, m_pClientOptions, m_pDialogPlaceholderItem);
    container::addContainerSidebarWidgets(*m_pSidebarWidgetsManager, m_pContainerStorageController);
    // The trader names are read from the settings at this moment; a later change of the settings
    // does not reach this widget through here.
    addSessionOpenedSidebarWidget(*m_pSidebarWidgetsManager,
        std::make_shared<container::TDepotSearchWidgetCollection>(m_pSidebarManager, m_pDialogPlaceholderItem,
            m_pEventFilterManager, m_pMouseInputToGameActionMapper, m_pClientOptions,
            container::TWorldTraderNames::fromSettings(*m_pConfig->getSettings())));
    addSessionOpenedSidebarWidget(*m_pSidebarWidgetsManager,
        std::make_shared<trade::TNPCTradeWidgetCollection>(
            m_pSidebarManager, m_pDialogPlaceholderItem, m_pEventFilterManager));
    addSessionOpenedSidebarWidget(*m_pSidebarWidgetsManager,
        std::make_shared<trade::TPlayerTradeWidgetCollection>(m_pSidebarManager, m_pDialogPlaceholderItem));
    cyclopedia::addAnalyticsSidebarWidgets(
        *m_pSidebarWidgetsManager, m_pPremiumTimeStorage, m_pDravoFileSystemHelper, m_pPlayerFileWriter);
    bossbestiary::addTrackerSidebarWidgets(*m_pSidebarWidgetsManager, m_pEventFilterManager);
    questlog::addQuestTrackerSidebarWidget(*m_pSidebarWidgetsManager);
    prey::addPreySidebarWidget(*m_pSidebarWidgetsManager);
    imbuing::addImbuingSidebarWidgets(*m_pSidebarWidgetsManager);
    // Has to come before the connections: it sets m_pButtonBar, m_pInventoryPanel and
    // m_pSidebarPanelsManager, which are used below without a check.
    createSidebarPanels();

    // The button bar learns from the widgets manager what is shown, so its buttons also follow
    // widgets that were opened or closed by other means than a button.
    connect(m_pSidebarWidgetsManager.get(), &TSidebarWidgetsManager::widgetVisible, m_pButtonBar,
        &TButtonBarController::onWidgetVisible);
    connect(m_pSidebarWidgetsManager.get(), &TSidebarWidgetsManager::widgetHidden, m_pButtonBar,
        &TButtonBarController::onWidgetHidden);
    connect(m_pSidebarManager.get(), &TSidebarManager::numberOfSidebarsChanged, this,
        &TGameClient::numberOfSidebarsChanged);
    // The room the map leaves beside it decides whether one more sidebar fits.
    if (m_pMapWindowController) {
        connect(m_pMapWindowController.get(), &TMapWindowController::unusedWidthChanged,
            m_pSidebarManager.get(), &TSidebarManager::onUnusedWidthChanged);
        // Called once by hand after connecting, because the width the map already leaves was
        // settled before the sidebar manager listened.
        m_pMapWindowController->onUnusedWidthChanged();
    }

    game::TInternalGameActionRouter *pRouter = m_pGameActionRouter->getInternalRouter().get();
    // This is the client's router, which stays the same from session to session. The session's
    // router is bridged to it in attachGameSession(), so the sidebars need no new connections when
    // the session changes.
    connectBothWays(pRouter, m_pSidebarWidgetsManager.get());
    connectBothWays(pRouter, m_pSidebarPanelsManager.get());

    // The lens help: the button bar's lens button switches its mode on, the
    // map's "what is this" explains an object; the cursor shows the mode.
    m_pLenshelpManager = std::make_shared<qmlcomponents::TLenshelpManager>(m_pQmlEngine, pGameWindowItem);
    // The lens help only listens to the router; it publishes nothing back.
    connect(pRouter, &game::TInternalGameActionRouter::publishGameActionInternal, m_pLenshelpManager.get(),
        &qmlcomponents::TLenshelpManager::handleGameAction);
    connect(m_pLenshelpManager.get(), &qmlcomponents::TLenshelpManager::lenshelpModeChanged, this,
        [this](bool active) {
            // Looked up at each change of the mode, since the cursor controller may be absent. The
            // lens help itself works without it.
            if (!m_pMouseCursorController)
                return;
            m_pMouseCursorController->setLensHelp(active);
            // Setting the mode is followed by a refresh, so that the cursor shows it without
            // waiting for the next movement.
            m_pMouseCursorController->refreshCursor();
        });

    if (m_pMainWindow != nullptr) {
        // Qt emits afterAnimating on the GUI thread for each frame, before the scene is
        // synchronized for rendering. The widgets are thus updated once per frame, and not at all
        // while no frames are drawn. The manager is the context object, so the connection ends
        // with it.
        connect(m_pMainWindow, &QQuickWindow::afterAnimating, m_pSidebarWidgetsManager.get(), [this] {
            m_pSidebarWidgetsManager->updateWithTimestamp(m_pClockService->getCurrentTimeMilliseconds());
        });
    }
    // Keys pressed or let go while the pointer rests on a slot change what a click there does.
    if (m_pMainWindow != nullptr) {
        // Asked every frame instead of at key events, so a change is noticed wherever the key was
        // handled. The connection ends when the panel is destroyed.
        connect(m_pMainWindow, &QQuickWindow::afterAnimating, m_pInventoryPanel,
            &container::TPlayerInventoryAndStatusController::updateMouseCursorForCurrentSlot);
    }
    // Must precede the hand-over: handSidebarsGameSession() takes the existence of the widgets
    // manager as proof that these dialogs exist too.
    createGameActionDialogs();
    // Hands over whatever session is current, possibly none. Later sessions come through
    // setCurrentGameSession().
    handSidebarsGameSession();
}

// Fills the panels manager with the fixed panels. addPanel() takes over each controller and
// returns a reference to it; m_pInventoryPanel and m_pButtonBar are plain pointers taken from such
// references, so they are valid only as long as the panels manager keeps the panels.
void TGameClient::createSidebarPanels()
{
    using namespace gamewindow;
    m_pSidebarPanelsManager =
        std::make_shared<TSidebarPanelsManager>(m_pSidebarManager, m_pClientOptions, m_pQmlEngine);
    TSidebarPanelsManager &panels = *m_pSidebarPanelsManager;
    auto &minimap =
        panels.addPanel(TSidebarPanelsManager::Minimap, std::make_unique<minimap::TMinimapController>(),
            { minimap::TMinimapController::QmlFile, "minimapPanel" });
    minimap.setMouseMapper(m_pMouseInputToGameActionMapper);
    // The same tile storage that attachGameSession() connects with the session's world map, so the
    // panel draws from the storage the session fills and needs no storage of its own.
    minimap.initializeMinimapStorages(m_pMinimapTileStorage, m_pMinimapMarkerStorage);
    m_pInventoryPanel = &panels.addPanel(TSidebarPanelsManager::InventoryStatus,
        std::make_unique<container::TPlayerInventoryAndStatusController>(m_pClientOptions),
        { container::TPlayerInventoryAndStatusController::QmlFile, "inventoryPanel" });
    panels.addPanel(TSidebarPanelsManager::HitpointManabar,
        std::make_unique<game::THitpointManabarController>(m_pClientOptions),
        { game::THitpointManabarController::QmlFile, "hitpointManabarPanel" });
    // The bar gets its special buttons while the local pointer still owns it. After the move into
    // addPanel() that pointer is empty, and the rest of the setup goes through m_pButtonBar.
    auto pButtonBar =
        std::make_unique<TButtonBarController>(m_pClientOptions, m_pDialogPlaceholderItem, m_pQmlEngine);
    // While the social dialog is open its news do not light the button.
    pButtonBar->setHighlightButton(TButtonBarController::SOCIAL_DIALOG,
        std::make_unique<friends::TSocialButtonController>(m_pSocialDialogController));
    pButtonBar->setHighlightButton(
        TButtonBarController::CYCLOPEDIA_DIALOG, std::make_unique<cyclopedia::TCyclopediaButtonController>());
    pButtonBar->setHighlightButton(
        TButtonBarController::BOSSCODEX_DIALOG, std::make_unique<bossbestiary::TBosscodexButtonController>());
    pButtonBar->setHighlightButton(
        TButtonBarController::COMPENDIUM_DIALOG, std::make_unique<news::TNewsButtonController>());
    pButtonBar->setHighlightButton(TButtonBarController::EXALTATION_FORGE_DIALOG,
        std::make_unique<exaltation::TExaltationForgeButtonController>());
    pButtonBar->setStoreButton(std::make_unique<store::TStoreButtonController>());
    m_pButtonBar = &panels.addPanel(TSidebarPanelsManager::Buttons, std::move(pButtonBar),
        { TButtonBarController::QmlFile, "buttonBarPanel" });
    // Added without an identifier, unlike the panels above, so it cannot be addressed by one.
    auto &premium = panels.addPanel(std::nullopt, std::make_unique<game::TPremiumPanelController>(),
        { game::TPremiumPanelController::QmlFile, "premiumPanel" });
    // The panels manager is told whenever this panel appears or disappears. Connected before the
    // premium time storage is attached below, so that a change caused by attaching it is not
    // missed.
    connect(&premium, &game::TPremiumPanelController::isVisibleChanged, &panels,
        &TSidebarPanelsManager::premiumPanelIsVisibleChanged);

    // The premium time storage belongs to the client and not to a session, so connecting it once
    // is enough.
    m_pButtonBar->connectToPremiumTimeStorage(m_pPremiumTimeStorage);
    premium.connectToPremiumTimeStorage(m_pPremiumTimeStorage);
    m_pInventoryPanel->setMouseMapper(m_pMouseInputToGameActionMapper);
}

// Makes the dialogs that game actions open. Five of them are connected with the client's router in
// both directions; the server's modal dialog is not, and receives only the session in
// handSidebarsGameSession().
void TGameClient::createGameActionDialogs()
{
    using namespace gamewindow;
    m_pSelectObjectAmountDialog = std::make_shared<container::TSelectObjectAmountDialogController>(
        m_pQmlEngine, m_pDialogPlaceholderItem);
    m_pConfirmMoveObjectToStashDialog =
        std::make_shared<container::TConfirmMoveObjectToStashDialogController>(
            m_pQmlEngine, m_pDialogPlaceholderItem, m_pClientOptions);
    m_pServerModalDialog =
        std::make_shared<game::TServerModalDialogController>(m_pQmlEngine, m_pDialogPlaceholderItem);
    // Works on the same marker storage as the minimap panel, so an edited marker needs no copying
    // between the two.
    m_pEditMinimapMarkerDialog = std::make_shared<minimap::TEditMinimapMarkerDialogController>(
        m_pQmlEngine, m_pDialogPlaceholderItem, m_pMinimapMarkerStorage);
    m_pStashDialog = std::make_shared<container::TStashDialogController>(m_pQmlEngine,
        m_pDialogPlaceholderItem, m_pMouseInputToGameActionMapper, m_pAppearancesManager, m_pTraderStorage,
        m_pClientOptions, container::TWorldTraderNames::fromSettings(*m_pConfig->getSettings()));
    game::TInternalGameActionRouter *pRouter = m_pGameActionRouter->getInternalRouter().get();
    // The pattern for each dialog here: what it publishes enters the router, and what the router
    // publishes reaches its handleGameAction(). The router does not pick a receiver, so every
    // dialog sees the actions meant for the others and has to pass over them.
    connect(m_pSelectObjectAmountDialog.get(),
        &container::TSelectObjectAmountDialogController::publishGameAction, pRouter,
        &game::TInternalGameActionRouter::handleGameActionInternal);
    connect(pRouter, &game::TInternalGameActionRouter::publishGameActionInternal,
        m_pSelectObjectAmountDialog.get(), &container::TSelectObjectAmountDialogController::handleGameAction);
    connect(m_pConfirmMoveObjectToStashDialog.get(),
        &container::TConfirmMoveObjectToStashDialogController::publishGameAction, pRouter,
        &game::TInternalGameActionRouter::handleGameActionInternal);
    connect(pRouter, &game::TInternalGameActionRouter::publishGameActionInternal,
        m_pConfirmMoveObjectToStashDialog.get(),
        &container::TConfirmMoveObjectToStashDialogController::handleGameAction);
    connect(m_pEditMinimapMarkerDialog.get(), &minimap::TEditMinimapMarkerDialogController::publishGameAction,
        pRouter, &game::TInternalGameActionRouter::handleGameActionInternal);
    connect(pRouter, &game::TInternalGameActionRouter::publishGameActionInternal,
        m_pEditMinimapMarkerDialog.get(), &minimap::TEditMinimapMarkerDialogController::handleGameAction);
    connect(m_pStashDialog.get(), &container::TStashDialogController::publishGameAction, pRouter,
        &game::TInternalGameActionRouter::handleGameActionInternal);
    connect(pRouter, &game::TInternalGameActionRouter::publishGameActionInternal, m_pStashDialog.get(),
        &container::TStashDialogController::handleGameAction);
    m_pManageLootContainerDialog = std::make_shared<container::TManageLootContainerDialogController>(
        m_pQmlEngine, m_pDialogPlaceholderItem, m_pClientOptions);
    // Set once at creation, as the storage does not change with the session.
    m_pManageLootContainerDialog->setPremiumTimeStorage(m_pPremiumTimeStorage);
    connect(m_pManageLootContainerDialog.get(),
        &container::TManageLootContainerDialogController::publishGameAction, pRouter,
        &game::TInternalGameActionRouter::handleGameActionInternal);
    connect(pRouter, &game::TInternalGameActionRouter::publishGameActionInternal,
        m_pManageLootContainerDialog.get(),
        &container::TManageLootContainerDialogController::handleGameAction);
}

// Passes the current session, or null at its end, to the sidebars and their dialogs. It can be
// called before the sidebars exist, as setCurrentGameSession() does not check for them.
void TGameClient::handSidebarsGameSession()
{
    // One check stands for all: the panels manager and the dialogs are made in the same run of
    // createSidebars(), before it first calls this method.
    if (!m_pSidebarWidgetsManager)
        return;
    m_pSidebarWidgetsManager->setGameSession(m_pCurrentGameSession);
    m_pSidebarPanelsManager->connectToGameSession(m_pCurrentGameSession);
    // The dialogs for stash confirmation and minimap markers are left out; they are served by the
    // router alone.
    m_pSelectObjectAmountDialog->connectToGameSession(m_pCurrentGameSession);
    m_pServerModalDialog->connectToGameSession(m_pCurrentGameSession);
    m_pStashDialog->connectToGameSession(m_pCurrentGameSession);
    m_pManageLootContainerDialog->connectToGameSession(m_pCurrentGameSession);
}

} // namespace dravo::client
