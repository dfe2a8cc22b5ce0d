/*
 * Turns button clicks, drags, key actions and player movement into changes of one shared visible
 * area, which the render providers and the marker overlay read as well. Nearly every such change
 * ends in onMinimapDataChanged, which requests the tiles needed and refreshes crosshair, map item,
 * markers and cursor. Clicks on the map or a marker become game actions, which are published or
 * shown as a context menu. The panel item, the storages and the game session come and go
 * separately, so their pointers are checked before use.
 */
#include "minimap/view/TMinimapController.h"

#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "creatures/creature/TCreature.h"
#include "game/IGameSession.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/cursor/GameActionCursor.h"
#include "gamewindow/cursor/TMouseCursorController.h"
#include "gamewindow/dialogs/TDialogStackController.h"
#include "gamewindow/frame/QuickItemFactory.h"
#include "input/gameactions/CyclopediaGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "inputhandling/gameactions/GameActionMakers.h"
#include "inputhandling/mouse/TMouseInputToGameActionMapper.h"
#include "minimap/markers/TMinimapMarker.h"
#include "minimap/markers/TMinimapMarkerStorage.h"
#include "minimap/providers/TMinimapGameActionProvider.h"
#include "minimap/providers/TMinimapMarkerRenderProvider.h"
#include "minimap/providers/TMinimapRenderProvider.h"
#include "minimap/quickitem/TMinimapQuickItem.h"
#include "minimap/tiles/TMinimapTileStorage.h"
#include "minimap/view/markers/TMinimapMarkerOverlayController.h"
#include "minimap/view/markers/TMinimapMarkerQmlRenderInfo.h"
#include "minimap/visiblearea/TMinimapVisibleArea.h"
#include "shared/exception/MessageHandlingBoundary.h"
#include "worldmap/light/TAmbientLightStorage.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <cmath>

namespace dravo::minimap {

namespace {

Q_LOGGING_CATEGORY(minimapPanelLog, "dravo.minimap.panel")

// Where the view stands before the player is known.
const worldmap::TWorldMapCoordinate StartCentre(32369, 32215, 7);
// A rose step is this many pixels of the view at any zoom.
constexpr float RoseStepPixels = 12.0F;
// The cyclopedia's map page, and its zoom for the player's surroundings.
constexpr std::int32_t CyclopediaMapPage = 4;
constexpr float CyclopediaMapScale = 0.0625F;

// The context menus: creating a marker on a field, editing or deleting one on a marker.
const input::TGameActionTypes FieldContextMenuLayout {
    input::EGameActionType::ShowDialogCreateMinimapMarker
};
const input::TGameActionTypes MarkerContextMenuLayout { input::EGameActionType::ShowDialogEditMinimapMarker,
    input::EGameActionType::DeleteMinimapMarker };

bool isSoftwareRenderer()
{
    return QQuickWindow::sceneGraphBackend() == QLatin1String("software");
}

} // namespace

// The visible area and the action provider are made here and kept for the controller's whole life,
// which is why the slots use them without a null check.
TMinimapController::TMinimapController()
    : m_pVisibleArea(std::make_shared<TMinimapVisibleArea>())
    , m_pGameActionProvider(std::make_shared<TMinimapGameActionProvider>())
{
    m_pVisibleArea->setCenterCoordinate(StartCentre);
}

TMinimapController::~TMinimapController()
{
    m_SessionConnections.disconnectAll();
    m_ItemConnections.disconnectAll();
    m_pMarkerOverlay.reset();
}

void TMinimapController::attachPanelQuickItem(QQuickItem *pItem)
{
    gamewindow::TSidebarPanelControllerBase::attachPanelQuickItem(pItem);
    // Dropping the old connections first keeps a second attach from reporting each resize twice.
    m_ItemConnections.disconnectAll();
    if (!pItem)
        return;
    // The cast gives null when the child is missing or of another type; the size connections are
    // then left out.
    m_pMinimapItem =
        qobject_cast<TMinimapQuickItem *>(gamewindow::findChildItemNamed(pItem, QStringLiteral("minimap")));
    m_pTimeDisplay = gamewindow::findChildItemNamed(pItem, QStringLiteral("timedisplay"));
    if (m_pMinimapItem) {
        m_ItemConnections.add(connect(m_pMinimapItem, &QQuickItem::widthChanged, this,
            &TMinimapController::updateMinimapVisibleAreaFromQuickitemSize));
        m_ItemConnections.add(connect(m_pMinimapItem, &QQuickItem::heightChanged, this,
            &TMinimapController::updateMinimapVisibleAreaFromQuickitemSize));
    }
    // The signals report only later changes, so the present size has to be taken over once by
    // hand.
    updateMinimapVisibleAreaFromQuickitemSize();
}

void TMinimapController::detachPanelQuickItem()
{
    m_ItemConnections.disconnectAll();
    m_pMinimapItem.clear();
    m_pTimeDisplay.clear();
    // The overlay was built on a child of the panel item, so it goes before the base class lets go
    // of that item.
    m_pMarkerOverlay.reset();
    gamewindow::TSidebarPanelControllerBase::detachPanelQuickItem();
}

void TMinimapController::setMouseMapper(std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper)
{
    m_pMouseMapper = std::move(pMouseMapper);
}

void TMinimapController::initializeMinimapStorages(
    std::shared_ptr<TMinimapTileStorage> pTileStorage, std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage)
{
    m_pTileStorage = std::move(pTileStorage);
    m_pRenderProvider = std::make_shared<TMinimapRenderProvider>(m_pTileStorage, m_pVisibleArea);
    // The panel item has to be attached before this method runs: the render provider and the
    // marker overlay are handed out only here, and attachPanelQuickItem does not make up for it.
    if (m_pMinimapItem) {
        m_pMinimapItem->setRenderProvider(m_pRenderProvider);
        m_pMinimapItem->setVisibleArea(m_pVisibleArea);
        m_pMinimapItem->setSoftwareRenderer(isSoftwareRenderer());
    }
    // These connections are not kept in m_SessionConnections, so they outlast a change of game
    // session and end with the storage or the controller.
    connect(m_pTileStorage.get(), &TMinimapTileStorage::minimapTileChanged, this,
        &TMinimapController::onMinimapDataChanged);
    connect(m_pTileStorage.get(), &TMinimapTileStorage::reloadVisibleMinimap, this,
        &TMinimapController::onReloadVisibleMinimap);

    m_pMarkerStorage = std::move(pMarkerStorage);
    m_pMarkerRenderProvider =
        std::make_shared<TMinimapMarkerRenderProvider>(m_pVisibleArea, m_pMarkerStorage);
    if (QQuickItem *pOverlay =
            gamewindow::findChildItemNamed(panelQuickItem(), QStringLiteral("minimapMarkerOverlay"))) {
        m_pMarkerOverlay = std::make_shared<TMinimapMarkerOverlayController>(
            pOverlay, m_pMarkerRenderProvider, m_pVisibleArea);
    }
    connect(m_pMarkerStorage.get(), &TMinimapMarkerStorage::markersChanged, this,
        &TMinimapController::onMinimapDataChanged);
    updateMinimapVisibleAreaFromQuickitemSize();
}

void TMinimapController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Done for a null session too, so that nothing from the previous session moves the view or the
    // clock any more.
    m_SessionConnections.disconnectAll();
    m_pAmbientLightStorage.reset();
    if (!pGameSession) {
        // The end of a session is the moment the recorded tiles are handed on for saving; tiles
        // still waiting for their files stay in memory.
        if (m_pTileStorage)
            m_pTileStorage->saveAllTilesToDisk();
        m_pPlayerCreature.reset();
        m_pVisibleArea->connectToCharacterConfiguration(nullptr);
        return;
    }
    m_pAmbientLightStorage = pGameSession->getAmbientLightStorage();
    if (m_pAmbientLightStorage) {
        m_SessionConnections.add(connect(m_pAmbientLightStorage.get(),
            &worldmap::TAmbientLightStorage::normalizedDravoTimeOfDayWasChanged, this,
            &TMinimapController::updateTimeDisplay));
        m_SessionConnections.add(connect(m_pAmbientLightStorage.get(),
            &worldmap::TAmbientLightStorage::interpolatedDravoTimeOfDayChanged, this,
            &TMinimapController::updateTimeDisplay));
    }
    // The session may exist before its player does. In that case the player is picked up from the
    // signal, and until then the view stays where it is and no crosshair is shown.
    m_pPlayerCreature = pGameSession->getPlayerCreature().lock();
    if (m_pPlayerCreature) {
        connectToPlayerCreature();
    } else {
        m_SessionConnections.add(
            connect(pGameSession.get(), &game::IGameSession::playerCreatureAddedToCreatureStorage, this,
                [this](std::weak_ptr<creatures::TCreature> pPlayer) {
                    m_pPlayerCreature = pPlayer.lock();
                    if (m_pPlayerCreature)
                        connectToPlayerCreature();
                }));
    }
    m_pVisibleArea->connectToCharacterConfiguration(pGameSession->getCharacterConfigurationManager());
}

void TMinimapController::connectToPlayerCreature()
{
    // Queued, so the view moves after the creature code that moved the player has finished.
    m_SessionConnections.add(connect(m_pPlayerCreature.get(), &creatures::TCreature::positionWasUpdated, this,
        &TMinimapController::onPlayerPositionChanged, Qt::QueuedConnection));
}

void TMinimapController::updateMinimapVisibleAreaFromQuickitemSize()
{
    // Fractions of a pixel are cut off. Without an item the area keeps its last size, but the
    // refresh still runs.
    if (m_pMinimapItem) {
        m_pVisibleArea->setPixelSize(
            static_cast<int>(m_pMinimapItem->width()), static_cast<int>(m_pMinimapItem->height()));
    }
    onMinimapDataChanged();
}

void TMinimapController::onPlayerPositionChanged(worldmap::TWorldMapCoordinate Position)
{
    // The connection is queued, so a position already posted can still arrive after the session
    // has ended; the null check drops it. A position equal to the centre needs no redraw. Any
    // other position centres the view on the player again, also after the user has scrolled away.
    if (!m_pPlayerCreature || Position == m_pVisibleArea->getCenterCoordinate())
        return;
    m_PlayerPosition = Position;
    m_pVisibleArea->setCenterCoordinate(Position);
    onMinimapDataChanged();
}

void TMinimapController::onMinimapDataChanged()
{
    // Comes first because the crosshair below looks up the player's tile among those held. Tiles
    // that arrive later call this method again through minimapTileChanged; this settles, since a
    // tile already held is not requested a second time.
    if (m_pTileStorage)
        m_pTileStorage->requestTilesForArea(
            m_pVisibleArea->getTopLeftCoordinate(), m_pVisibleArea->getVisibleAreaExtent());
    updateCrosshair();
    if (m_pMinimapItem)
        m_pMinimapItem->update();
    if (m_pMarkerOverlay)
        m_pMarkerOverlay->refreshMinimapMarkers();
    // The map may have moved under a resting mouse, so the field below it, and with it the cursor,
    // can change without a mouse event.
    updateMouseCursor();
    emit currentLayerChanged();
}

void TMinimapController::updateCrosshair()
{
    bool visible = false;
    bool dark = false;
    QPoint pixel;
    if (m_pPlayerCreature) {
        m_PlayerPosition = m_pPlayerCreature->getPosition();
        // A player on another floor than the one viewed gets no crosshair.
        if (m_PlayerPosition.z == m_pVisibleArea->getCurrentLayer()) {
            visible = true;
            pixel = m_pVisibleArea->coordinateToPixel(m_PlayerPosition.x, m_PlayerPosition.y);
            if (m_pTileStorage) {
                const auto &tiles = m_pTileStorage->getTiles();
                // Only the blue part is tested: white (255, 255, 255) counts as light, yellow
                // (255, 255, 0) does not. If the tile is not held, the crosshair stays light.
                const auto found = tiles.find(TMinimapTile::tileOriginOf(m_PlayerPosition));
                // A light field under the player takes the dark crosshair.
                dark = found != tiles.end() && found->second->getColor(m_PlayerPosition).blue() == 255;
            }
        }
    }
    if (!m_pMinimapItem)
        return;
    if (visible) {
        m_pMinimapItem->setProperty("crosshairX", pixel.x());
        m_pMinimapItem->setProperty("crosshairY", pixel.y());
        m_pMinimapItem->setProperty("crosshairIsDark", dark);
    }
    // Set in both cases; while hidden, the other properties keep their last values.
    m_pMinimapItem->setProperty("crosshairVisible", visible);
}

void TMinimapController::onZoomOutButtonClicked()
{
    m_pVisibleArea->zoomOut();
    onMinimapDataChanged();
}

void TMinimapController::onZoomInButtonClicked()
{
    m_pVisibleArea->zoomIn();
    onMinimapDataChanged();
}

void TMinimapController::onMoveUpButtonClicked()
{
    // Floor numbers grow downwards, so moving up means -1.
    m_pVisibleArea->changeLayer(-1);
    onMinimapDataChanged();
}

void TMinimapController::onMoveDownButtonClicked()
{
    m_pVisibleArea->changeLayer(1);
    onMinimapDataChanged();
}

void TMinimapController::onCenterButtonClicked()
{
    if (!m_pPlayerCreature)
        return;
    // Asked from the creature itself, as a queued position update may still be on its way.
    m_PlayerPosition = m_pPlayerCreature->getPosition();
    if (m_PlayerPosition != m_pVisibleArea->getCenterCoordinate())
        m_pVisibleArea->setCenterCoordinate(m_PlayerPosition);
    onMinimapDataChanged();
}

void TMinimapController::onMinimapRoseButtonClicked(int offsetX, int offsetY)
{
    if (offsetX == 0 && offsetY == 0) {
        onCenterButtonClicked();
    } else {
        // The scale is in pixels per field: at 2 a step is 12 / 2 = 6 fields, at 0.5 it is 24.
        // Zoomed out, the view thus covers more ground per click.
        const int step = static_cast<int>(std::round(RoseStepPixels / m_pVisibleArea->getScaleFactor()));
        if (offsetX != 0)
            m_pVisibleArea->scrollHorizontally(offsetX * step);
        if (offsetY != 0)
            m_pVisibleArea->scrollVertically(offsetY * step);
    }
    onMinimapDataChanged();
}

void TMinimapController::onMinimapDragged(int DeltaX, int DeltaY)
{
    // The fraction of a field not scrolled yet is carried over, so a slow
    // drag at a high zoom moves the map without drifting from the mouse.
    const float scale = m_pVisibleArea->getScaleFactor();
    // At scale 8 a drag of 3 pixels is 0.375 fields: nothing scrolls and 0.375 is kept. The next 3
    // pixels make 0.75, which rounds to one field and leaves -0.25, so the remainder can be
    // negative.
    const float fieldsX = static_cast<float>(DeltaX) / scale + m_DragRemainderX;
    const float fieldsY = static_cast<float>(DeltaY) / scale + m_DragRemainderY;
    const float wholeX = std::round(fieldsX);
    const float wholeY = std::round(fieldsY);
    m_DragRemainderX = fieldsX - wholeX;
    m_DragRemainderY = fieldsY - wholeY;
    m_pVisibleArea->scrollHorizontally(static_cast<int>(wholeX));
    m_pVisibleArea->scrollVertically(static_cast<int>(wholeY));
    onMinimapDataChanged();
}

void TMinimapController::onMinimapClick(
    int x, int y, int TriggeringMouseButton, Qt::KeyboardModifiers Modifiers)
{
    // Stored as well as used, since updateMouseCursor works from the last known position.
    m_MousePosition = QPoint(x, y);
    const worldmap::TWorldMapCoordinate field = m_pVisibleArea->pixelToCoordinate(m_MousePosition);
    dispatchMinimapMouseAction(m_pGameActionProvider->getGameActionsForCoordinate(field),
        TriggeringMouseButton, Modifiers, FieldContextMenuLayout);
}

void TMinimapController::onMinimapMouseMoved(int x, int y)
{
    m_MousePosition = QPoint(x, y);
    updateMouseCursor();
}

void TMinimapController::onMinimapMarkerClick(
    QObject *pMinimapMarkerQmlRenderInfo, int TriggeringMouseButton, Qt::KeyboardModifiers Modifiers)
{
    // QML hands over a plain QObject; null or an object of another type ends the click here.
    const auto *pInfo = qobject_cast<const TMinimapMarkerQmlRenderInfo *>(pMinimapMarkerQmlRenderInfo);
    if (!pInfo)
        return;
    dispatchMinimapMouseAction(m_pGameActionProvider->getGameActionsForMarker(pInfo->marker()),
        TriggeringMouseButton, Modifiers, MarkerContextMenuLayout);
}

void TMinimapController::dispatchMinimapMouseAction(
    const std::vector<std::shared_ptr<input::IGameAction>> &actions, int button,
    Qt::KeyboardModifiers modifiers, const input::TGameActionTypes &contextMenuLayout)
{
    if (!m_pMouseMapper)
        return;
    shared::handleCatchingExceptions(minimapPanelLog(), "A click on the minimap", [&] {
        // The mapper picks one of the offered actions by button and modifier keys. No match means
        // the click does nothing.
        const std::shared_ptr<input::IGameAction> pAction = m_pMouseMapper->getDefaultMouseGameAction(
            input::EMouseContext::Minimap, button, static_cast<int>(modifiers), actions);
        if (!pAction)
            return;
        // The context menu action is never published. It stands for opening the menu, whose
        // entries are taken from the same actions, ordered by the layout given; with no entries
        // left no menu opens.
        if (pAction->getActionType() != input::TGameActionContextMenu::ActionType) {
            emit publishGameAction(pAction);
            return;
        }
        const input::TGameActionList entries =
            input::arrangeContextMenuGameActions(actions, contextMenuLayout);
        gamewindow::TContextMenuController *pMenu = gamewindow::TContextMenuController::instance();
        if (pMenu && !entries.empty()) {
            pMenu->showContextMenuForGameActions(entries, input::EMouseContext::Minimap,
                gamewindow::TContextMenuController::leftClickActionTypes(m_pMouseMapper));
        }
    });
}

void TMinimapController::updateMouseCursor()
{
    gamewindow::TMouseCursorController *pCursor = gamewindow::TMouseCursorController::instance();
    if (!pCursor)
        return;
    // Stays null without a mapper or while a dialog is open, and a null action gives the default
    // cursor.
    std::shared_ptr<input::IGameAction> pAction;
    const gamewindow::TDialogStackController *pDialogs = gamewindow::TDialogStackController::instance();
    // While a dialog is open a click on the map does nothing.
    if (m_pMouseMapper && (!pDialogs || pDialogs->dialogs().empty())) {
        // Asks the same provider and mapper as a real click does, with the left button assumed, so
        // the cursor shows what that click would do. The modifier keys are queried afresh because
        // this also runs without any mouse event.
        const auto actions = m_pGameActionProvider->getGameActionsForCoordinate(
            m_pVisibleArea->pixelToCoordinate(m_MousePosition));
        pAction = m_pMouseMapper->getDefaultMouseGameAction(input::EMouseContext::Minimap, Qt::LeftButton,
            static_cast<int>(QGuiApplication::queryKeyboardModifiers()), actions);
    }
    pCursor->setCursorForRegion(gamewindow::TMouseCursorController::REGION_MINIMAP,
        pAction ? gamewindow::getMouseCursorForGameAction(pAction)
                : gamewindow::TMouseCursorController::CURSOR_DEFAULT);
}

void TMinimapController::onCyclopediaMapButtonClicked()
{
    input::TCyclopediaPage page;
    page.page = CyclopediaMapPage;
    // Without a player the page is opened with neither a coordinate nor a zoom set.
    if (m_pPlayerCreature) {
        m_PlayerPosition = m_pPlayerCreature->getPosition();
        page.coordinate = m_PlayerPosition;
        page.zoom = CyclopediaMapScale;
    }
    emit publishGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(page));
}

int TMinimapController::currentLayer() const
{
    return m_pVisibleArea->getCurrentLayer();
}

void TMinimapController::setCurrentLayer(int value)
{
    // Returning early on an equal value keeps a property that is bound both ways from answering
    // its own change signal with another refresh.
    if (value == m_pVisibleArea->getCurrentLayer())
        return;
    m_pVisibleArea->setCurrentLayer(value);
    onMinimapDataChanged();
    emit currentLayerChanged();
}

void TMinimapController::updateTimeDisplay()
{
    // The storage is reset when the session ends, so the last time of day stays on display until
    // another session supplies one.
    if (!m_pTimeDisplay || !m_pAmbientLightStorage)
        return;
    m_TimeOfDay = m_pAmbientLightStorage->normalizedTimeOfDay();
    emit timeOfDayChanged();
}

void TMinimapController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    // Floor and zoom cases break out to the shared refresh at the end. Scrolling and centring
    // return at once, because the methods they call refresh by themselves, and actions meant for
    // others return without any redraw.
    switch (pGameAction->getActionType()) {
    case input::EGameActionType::MinimapFloorUp:
        m_pVisibleArea->changeLayer(-1);
        break;
    case input::EGameActionType::MinimapFloorDown:
        m_pVisibleArea->changeLayer(1);
        break;
    case input::EGameActionType::MinimapZoomIn:
        m_pVisibleArea->zoomIn();
        break;
    case input::EGameActionType::MinimapZoomOut:
        m_pVisibleArea->zoomOut();
        break;
    case input::EGameActionType::MinimapScrollNorth:
        onMinimapRoseButtonClicked(0, -1);
        return;
    case input::EGameActionType::MinimapScrollEast:
        onMinimapRoseButtonClicked(1, 0);
        return;
    case input::EGameActionType::MinimapScrollSouth:
        onMinimapRoseButtonClicked(0, 1);
        return;
    case input::EGameActionType::MinimapScrollWest:
        onMinimapRoseButtonClicked(-1, 0);
        return;
    case input::EGameActionType::MinimapCenter:
        onCenterButtonClicked();
        return;
    default:
        return;
    }
    onMinimapDataChanged();
}

void TMinimapController::onReloadVisibleMinimap()
{
    if (!m_pTileStorage)
        return;
    // No redraw is needed here: as the files arrive, the storage announces the tiles, and that
    // signal leads to onMinimapDataChanged.
    m_pTileStorage->reloadTilesForArea(
        m_pVisibleArea->getTopLeftCoordinate(), m_pVisibleArea->getVisibleAreaExtent());
}

} // namespace dravo::minimap
