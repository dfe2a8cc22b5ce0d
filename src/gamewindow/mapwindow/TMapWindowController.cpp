/*
 * Joins the QML pane that shows the game world to the game session, in both directions. Toward the
 * screen, connectWorldMapToGameSession hands the session's camera, viewport and providers to the
 * pane's items, and prepareFrame then brings zoom, light map, overlays and hover marks up to date.
 * Toward the game, a mouse position goes through sceneSubfieldPoint and hitTest to become a list
 * of game actions, from which the mouse handlers choose one and emit it with publishGameAction.
 * The session's parts are kept as members that are null without a session, so they are tested
 * before use.
 */
#include "gamewindow/mapwindow/TMapWindowController.h"

#include "appearances/instances/TWorldMapAppearanceInstance.h"
#include "chat/providers/TTextOverlayRenderProvider.h"
#include "config/clientoptions/TClientOptions.h"
#include "creatures/battlelist/BattleListOrdering.h"
#include "game/IGameSession.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/cursor/GameActionCursor.h"
#include "gamewindow/cursor/TMouseCursorController.h"
#include "gamewindow/dialogs/TDialogStackController.h"
#include "gamewindow/draganddrop/TDragAndDropController.h"
#include "gamewindow/mapwindow/TWorldMapTutorialMarkerOverlayController.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateContext.h"
#include "input/gameactions/CreatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "input/gameactions/LenshelpGameActions.h"
#include "input/gameactions/TGameActionSimple.h"
#include "inputhandling/gameactions/GameActionMakers.h"
#include "inputhandling/mouse/TMouseInputToGameActionMapper.h"
#include "qmlcomponents/items/TCreatureHUDOverlayController.h"
#include "qmlcomponents/items/TLenshelpManager.h"
#include "qmlcomponents/items/TLightmapPaintedItem.h"
#include "qmlcomponents/items/TNumericalEffectOverlayQuickItem.h"
#include "qmlcomponents/items/TSpeechBubbleOvelayQuickItem.h"
#include "qmlcomponents/items/TWorldMapQuickItem.h"
#include "renderer/GraphicsBackend.h"
#include "renderer/camera/TWorldMapCamera.h"
#include "renderer/creaturehud/TCreatureHUDRenderProvider.h"
#include "renderer/light/TLightMap.h"
#include "renderer/numericaleffects/TNumericalEffectRenderProvider.h"
#include "renderer/picker/TWorldMapGameActionProvider.h"
#include "renderer/picker/TWorldMapPicker.h"
#include "renderer/provider/TWorldMapRenderProvider.h"
#include "renderer/volume/TRenderVolumeProvider.h"
#include "worldmap/storage/TWorldMapStorage.h"
#include "worldmap/viewport/TWorldMapViewport.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtDebug>
#include <QtMath>

#include <algorithm>
#include <optional>

namespace dravo::gamewindow {

namespace {

// A pane without one of its items still shows the rest: the part that item
// carries stays off, and the log says which one is missing.
template<typename T>
T *findPaneItem(QQuickItem *pPane, const char *objectName)
{
    // findChild searches the whole tree below the pane by objectName. It also gives null when an
    // item has the name but is not a T.
    T *pItem = pPane->findChild<T *>(QString::fromLatin1(objectName));
    if (!pItem)
        qWarning() << "The map pane has no item" << objectName << "- its part of the map window is off";
    return pItem;
}

} // namespace

// The pane must not be null, since its window is already read in the initializer list. Options and
// mouse mapper may be null: later code tests both and then falls back to fixed behaviour or does
// nothing.
TMapWindowController::TMapWindowController(QQmlEngine *pEngine, QQuickItem *pMapPane,
    std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper)
    : m_pEngine(pEngine)
    , m_pMapPane(pMapPane)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pMouseMapper(std::move(pMouseMapper))
    , m_pWindow(pMapPane->window())
{
    // The pane binds to the options as soon as it has the controller: they
    // must be read first, or it would build the light-map blend the options
    // may not want, just to drop it again.
    onMapWindowControllerOptionsChanged();
    // The explicit QObject pointer type is what the QML side receives; its bindings may call back
    // into this object from here on, while the item pointers below are still being filled.
    pMapPane->setProperty("mapWindowController", QVariant::fromValue<QObject *>(this));
    m_pMapWindow = findPaneItem<QQuickItem>(pMapPane, "mapWindow");
    m_pMouseArea = findPaneItem<QQuickItem>(pMapPane, "mapWindowMouseArea");
    m_pWorldMap = findPaneItem<worldmap::TWorldMapQuickItem>(pMapPane, "worldmap");
    m_pScaledWorldMap = findPaneItem<QQuickItem>(pMapPane, "scaledWorldMap");
    m_pNumericalEffectOverlay =
        findPaneItem<worldmap::TNumericalEffectOverlayQuickItem>(pMapPane, "numericalEffectOverlay");
    m_pLightMap = findPaneItem<worldmap::TLightmapPaintedItem>(pMapPane, "lightmap");
    // The speech-bubble overlay loads its own template when QML completes it.
    m_pSpeechBubbleOverlay =
        findPaneItem<worldmap::TSpeechBubbleOvelayQuickItem>(pMapPane, "speechBubbleOvelay");
    // Both overlay controllers are created even when their item was not found. That is why the
    // methods below call them without a null test, while the plain items are tested each time.
    m_pCreatureHUDOverlay = std::make_shared<worldmap::TCreatureHUDOverlayController>(
        findPaneItem<QQuickItem>(pMapPane, "worldmapCreatureHUDOverlay"));
    m_pTutorialMarkerOverlay = std::make_shared<worldmap::TWorldMapTutorialMarkerOverlayController>(
        findPaneItem<QQuickItem>(pMapPane, "tutorialMarkerOverlay"));

    if (m_pClientOptions) {
        // The signal carries no details, so the slot reads its options again and works out itself
        // whether something changed.
        m_Connections.add(
            connect(m_pClientOptions.get(), &config::TClientOptions::mapWindowControllerOptionsChanged, this,
                &TMapWindowController::onMapWindowControllerOptionsChanged));
    }

    // The pane's signals are declared in QML, so they are joined by name.
    if (m_pMapWindow) {
        // Connections by name are checked only at run time: a renamed QML signal or a changed
        // parameter list still compiles, leaves a warning in the log and the slot is no longer
        // called.
        m_Connections.add(connect(m_pMapWindow, SIGNAL(mapWindowClicked(int, int, int, int)), this,
            SLOT(onMapWindowClicked(int, int, int, int))));
        m_Connections.add(connect(m_pMapWindow, SIGNAL(mapWindowStartDrag(int, int, QObject *)), this,
            SLOT(onMapWindowStartDrag(int, int, QObject *))));
        m_Connections.add(connect(m_pMapWindow, SIGNAL(mapWindowDragDropped(int, int)), this,
            SLOT(onMapWindowDragDropped(int, int))));
        m_Connections.add(connect(m_pMapWindow, SIGNAL(mapWindowTargetSelected(int, int)), this,
            SLOT(onMapWindowTargetSelected(int, int))));
    }
    m_Connections.add(connect(pMapPane, SIGNAL(unusedWidthChanged()), this, SLOT(onUnusedWidthChanged())));
    // A new height changes the zoom that the pane reports, so the camera has to be told even when
    // no frame is being prepared.
    m_Connections.add(connect(
        pMapPane, &QQuickItem::heightChanged, this, &TMapWindowController::onMapWindowScaleFactorChanged));
}

TMapWindowController::~TMapWindowController()
{
    // Must come before the members go: the QObject base would cut the connections too, but only
    // after this class's members are destroyed, and a signal in between would reach a
    // half-destroyed controller.
    m_Connections.disconnectAll();
}

worldmap::TWorldMapQuickItem *TMapWindowController::worldMapItem() const
{
    return m_pWorldMap;
}

// The order of entries for the map's context menu, given to arrangeContextMenuGameActions together
// with the actions found under the mouse. Separators stand between groups of related actions, so a
// new type belongs inside the group it fits.
const input::TGameActionTypes &TMapWindowController::contextMenuLayout()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const input::TGameActionTypes layout { input::EGameActionType::Look,
        input::EGameActionType::InspectObject, input::EGameActionType::OpenCyclopedia,
        input::EGameActionType::Use, input::EGameActionType::UseWith, input::EGameActionType::OpenInNewWindow,
        input::EGameActionType::Wrap, input::EGameActionType::Unwrap, input::EGameActionType::Rotate,
        input::EGameActionType::ConfigureShowOffSocket, input::EGameActionType::QuickLoot,
        input::EGameActionType::GatherAll, input::EGameActionType::BrowseField,
        input::EGameActionType::ContextMenuSeparator, input::EGameActionType::ReportMapBug,
        input::EGameActionType::ContextMenuSeparator, input::EGameActionType::PlayerTradeItem,
        input::EGameActionType::ContextMenuSeparator, input::EGameActionType::AddToLootBlackWhitelist,
        input::EGameActionType::RemoveFromLootBlackWhitelist, input::EGameActionType::ContextMenuSeparator,
        input::EGameActionType::StartTalkingToNpc, input::EGameActionType::Attack,
        input::EGameActionType::StopAttack, input::EGameActionType::Follow,
        input::EGameActionType::StopFollow, input::EGameActionType::ContextMenuSeparator,
        input::EGameActionType::OpenMessageToChatChannel,
        input::EGameActionType::InvitePlayerToPrivateChatChannel, input::EGameActionType::AddNewVip,
        input::EGameActionType::IgnoreName, input::EGameActionType::UnignoreName,
        input::EGameActionType::RecentlyTraded, input::EGameActionType::InviteToParty,
        input::EGameActionType::JoinParty, input::EGameActionType::RevokePartyInvitation,
        input::EGameActionType::PassPartyLeadership, input::EGameActionType::JoinAggression,
        input::EGameActionType::RequestOutfitsFromServer, input::EGameActionType::BuyHirelingNameOrSexChange,
        input::EGameActionType::MountPlayer, input::EGameActionType::UnmountPlayer,
        input::EGameActionType::OpenPreyDialog, input::EGameActionType::SetSharedExperience,
        input::EGameActionType::LeaveParty, input::EGameActionType::InspectPlayer,
        input::EGameActionType::AskToInspectPlayer, input::EGameActionType::InviteToInspectPlayer,
        input::EGameActionType::AllowToInspectPlayer, input::EGameActionType::RevokeInspectPlayer,
        input::EGameActionType::ContextMenuSeparator, input::EGameActionType::ReportName,
        input::EGameActionType::ReportBot, input::EGameActionType::ReportHireling,
        input::EGameActionType::GetTextForReport, input::EGameActionType::ContextMenuSeparator,
        input::EGameActionType::CopyCreatureName };
    return layout;
}

// Takes over a new session, or null to detach from the present one. Every item is given its new
// source or null in the same pass, so that none goes on using parts of the former session.
void TMapWindowController::connectWorldMapToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // The member is set first: it keeps the session alive while the raw pointer is used below, and
    // onMapWindowScaleFactorChanged at the end returns early without it.
    m_pGameSession = std::move(pGameSession);
    game::IGameSession *pSession = m_pGameSession.get();

    if (m_pNumericalEffectOverlay) {
        m_pNumericalEffectOverlay->setRenderVolumeSource(
            pSession ? pSession->getRenderVolumeProvider() : nullptr);
        m_pNumericalEffectOverlay->setCamera(pSession ? pSession->getWorldMapCamera() : nullptr);
        m_pNumericalEffectOverlay->setNumericalEffectRenderProvider(
            pSession ? pSession->getNumericalEffectRenderProvider() : nullptr);
        m_pNumericalEffectOverlay->setWorldMapStorage(pSession ? pSession->getWorldMapStorage() : nullptr);
    }

    // Viewport and camera are stored before the overlays are set up, because the calls below pass
    // these members on. Moving the assignments down would hand the overlays the former session's
    // objects.
    m_pWorldMapViewport = pSession ? pSession->getWorldMapViewport() : nullptr;
    m_pWorldMapCamera = pSession ? pSession->getWorldMapCamera() : nullptr;
    if (m_pSpeechBubbleOverlay) {
        m_pSpeechBubbleOverlay->setProviders(
            pSession ? pSession->getTextOverlayRenderProvider() : nullptr, m_pWorldMapCamera);
    }
    // Without a session this drops every creature's display at once.
    m_pCreatureHUDOverlay->setSession(pSession ? pSession->getCreatureHUDRenderProvider() : nullptr,
        m_pWorldMapViewport, m_pWorldMapCamera);
    m_pTutorialMarkerOverlay->setSession(m_pWorldMapViewport, m_pWorldMapCamera);
    m_pWorldMapGameActionProvider = pSession ? pSession->getWorldMapGameActionProvider() : nullptr;
    m_pWorldMapPicker = pSession ? pSession->getWorldMapPicker() : nullptr;
    m_pWorldMapStorage = pSession ? pSession->getWorldMapStorage() : nullptr;
    m_pWorldMapRenderProvider = pSession ? pSession->getWorldMapRenderProvider() : nullptr;

    // Runs after the render provider was stored above; the light map item needs the viewport and
    // the provider of the same session.
    if (m_pLightMap) {
        m_pLightMap->setWorldMapViewport(m_pWorldMapViewport);
        m_pLightMap->setWorldMapRenderProvider(m_pWorldMapRenderProvider);
        m_pLightMap->update();
    }

    if (m_pWorldMap) {
        m_pWorldMap->setWorldMapViewport(m_pWorldMapViewport);
        m_pWorldMap->setSessionCamera(m_pWorldMapCamera);
        m_pWorldMap->setDrawList(
            m_pWorldMapRenderProvider ? m_pWorldMapRenderProvider->drawCommandInfos() : nullptr);
        // The item counts as ready only with viewport, camera and render provider all present;
        // without a session it is set back to not ready.
        m_pWorldMap->setReady(m_pWorldMapViewport && m_pWorldMapCamera && m_pWorldMapRenderProvider);
        m_pWorldMap->update();
    }
    // A new camera starts at the pane's present zoom.
    onMapWindowScaleFactorChanged();
}

// Copies the display options into members, which the pane and prepareFrame use instead of asking
// the options each time. Without options the members keep the values they have.
void TMapWindowController::onMapWindowControllerOptionsChanged()
{
    if (!m_pClientOptions)
        return;
    using config::EClientOption;
    // All four values are read into locals first, so that they can be compared with the old state
    // together. If two options differ at once, a single signal still covers both.
    const bool showNumericalEffects =
        m_pClientOptions->getBoolOption(EClientOption::gameWindowShowTextualEffects);
    const int antialiasingMode = m_pClientOptions->getAntialiasingMode();
    const bool evenMultiples =
        m_pClientOptions->getBoolOption(EClientOption::gameWindowScaleOnlyByEvenMultiples);
    // The software scene graph cannot blend the light map over the world.
    const bool useLightMap = m_pClientOptions->getBoolOption(EClientOption::lightEffectsEnabled) &&
        !renderer::isSoftwareSceneGraph();
    const bool changed = showNumericalEffects != m_ShowNumericalEffects ||
        antialiasingMode != m_AntialiasingMode || evenMultiples != m_MapWindowScaleOnlyByEvenMultiples ||
        useLightMap != m_UseLightMap;
    m_ShowNumericalEffects = showNumericalEffects;
    m_AntialiasingMode = antialiasingMode;
    m_MapWindowScaleOnlyByEvenMultiples = evenMultiples;
    m_UseLightMap = useLightMap;
    // Emitted after all members are set, since a listener that reads them back must see the new
    // values. An option change that touches none of the four stays silent.
    if (changed)
        emit renderOptionsChanged();
}

// Carries the zoom from the pane to the session's camera. The pane's QML computes the factor; this
// method only passes it on, and it may be called at any time because it does nothing until
// session, camera and pane are there.
void TMapWindowController::onMapWindowScaleFactorChanged()
{
    if (!m_pGameSession || !m_pWorldMapCamera || !m_pMapPane)
        return;
    // An unknown property gives an invalid variant, which converts to 0 and is dropped by the test
    // below like the scale of a pane without height.
    const float scale = m_pMapPane->property("mapWindowScaleFactor").toFloat();
    // A pane without height yet has no scale to give.
    if (scale <= 0.0f)
        return;
    // prepareFrame calls this repeatedly, so the camera is only touched when the factor really
    // differs. The exact comparison is enough, because an unchanged property converts to the same
    // float.
    if (scale != m_pWorldMapCamera->scaleFactor())
        m_pWorldMapCamera->setScaleFactor(scale);
}

void TMapWindowController::onMapWindowPaneHeightChanged()
{
    onMapWindowScaleFactorChanged();
    // The displays follow the new zoom in the same frame.
    m_pCreatureHUDOverlay->refreshCreatureHUDs();
}

// Brings the pane's items up to date for one frame. The order matters: the zoom comes first
// because the later steps work with the camera, and the creature displays are refreshed before
// their name boxes are passed to the speech bubbles.
void TMapWindowController::prepareFrame()
{
    onMapWindowScaleFactorChanged();
    // The light map must be moved as well as redrawn, since its place relative to the visible area
    // changes as the viewport scrolls.
    if (m_UseLightMap && m_pLightMap) {
        positionLightMap();
        m_pLightMap->update();
    }
    if (m_pWorldMap)
        m_pWorldMap->update();
    // A scaled map is drawn from a copy of the world-map item; the copy is
    // taken again each frame, also when only the item's sprites came in late.
    if (m_pScaledWorldMap && m_pScaledWorldMap->isVisible())
        QMetaObject::invokeMethod(m_pScaledWorldMap, "scheduleUpdate");
    m_pCreatureHUDOverlay->refreshCreatureHUDs();
    m_pTutorialMarkerOverlay->update();
    if (m_pSpeechBubbleOverlay) {
        // Both overlays cover the map window: the names' places are the texts'.
        m_pSpeechBubbleOverlay->setCreatureNames(m_pCreatureHUDOverlay->nameBoxes());
        m_pSpeechBubbleOverlay->triggerUpdate();
    }
    // The option is tested here as well, so with textual effects switched off the effect items are
    // not updated at all.
    if (m_ShowNumericalEffects && m_pNumericalEffectOverlay && m_pNumericalEffectOverlay->isReady())
        m_pNumericalEffectOverlay->updateEffectItems();
    // Done for each frame and not only on mouse moves: a creature can walk under a resting mouse,
    // or the map can scroll beneath it.
    updateMouseHover();
}

// Works out what lies under the mouse and sets cursor, marks and lens help to match. The
// left-click action is looked up in the same way as in onMapWindowClicked, so the cursor shows
// what a click would do.
void TMapWindowController::updateMouseHover()
{
    if (!m_pGameSession || !m_pWorldMapRenderProvider || !m_pMouseArea ||
        !m_pMouseArea->property("containsMouse").toBool())
        return;
    TMouseCursorController *pCursor = TMouseCursorController::instance();
    // A drag or a target selection shows its own cursor and marks nothing.
    if (pCursor && pCursor->isDragOrTargetSelection())
        return;
    // An open dialog leaves the action list empty, so the map behind it offers nothing to hover.
    const TDialogStackController *pDialogs = TDialogStackController::instance();
    const bool dialogOpen = pDialogs && !pDialogs->dialogs().empty();
    // The mouse area reports real numbers while the hit test takes whole ones; 12.7 becomes 12,
    // the pixel the mouse is in.
    const QPoint point(
        qFloor(m_pMouseArea->property("mouseX").toReal()), qFloor(m_pMouseArea->property("mouseY").toReal()));
    const input::TGameActionList actions = dialogOpen ? input::TGameActionList() : hitTest(point);
    // queryKeyboardModifiers asks for the keys held right now. keyboardModifiers would give the
    // state of the last event received, which can be out of date here because no mouse event is
    // being handled.
    const std::shared_ptr<input::IGameAction> pLeftClick = m_pMouseMapper
        ? m_pMouseMapper->getDefaultMouseGameAction(input::EMouseContext::WorldMap, Qt::LeftButton,
              static_cast<int>(QGuiApplication::queryKeyboardModifiers()), actions)
        : nullptr;

    if (pCursor) {
        const bool animated =
            m_pClientOptions && m_pClientOptions->getBoolOption(config::EClientOption::mouseAnimatedCursor);
        pCursor->setCursorForRegion(TMouseCursorController::REGION_MAP_WINDOW,
            animated ? getMouseCursorForGameAction(pLeftClick) : TMouseCursorController::CURSOR_DEFAULT);
    }

    if (m_pClientOptions && m_pClientOptions->getBoolOption(config::EClientOption::mouseHighlightTarget)) {
        // The creature under the mouse is marked (or the mark cleared) first;
        // the thing a left click would act on takes the mark over.
        if (auto pHovered = creatures::findCreatureGameActionOfType38(actions))
            emit publishGameAction(pHovered);
        // The storage is passed by reference, so it has to be tested before it is dereferenced.
        if (pLeftClick && m_pWorldMapStorage && m_pWorldMapGameActionProvider) {
            if (const auto pTarget =
                    m_pWorldMapGameActionProvider->findGameActionTargetField(pLeftClick, *m_pWorldMapStorage))
                m_pWorldMapRenderProvider->setGameActionTarget(pTarget.get());
        }
        std::optional<worldmap::TWorldMapPicker::TPickedField> field;
        // sceneSubfieldPoint uses the camera unchecked, hence the camera test in this condition.
        if (!dialogOpen && m_pWorldMapPicker && m_pWorldMapCamera)
            field = m_pWorldMapPicker->pickField(sceneSubfieldPoint(point));
        // Also called when no field was picked, for instance with a dialog open: the coordinate
        // (0, 0, 0) then replaces the last one, which would otherwise stay highlighted.
        m_pWorldMapRenderProvider->setHighlightedCoordinate(
            field ? field->first : worldmap::TWorldMapCoordinate(0, 0, 0));
    }

    if (qmlcomponents::TLenshelpManager::isLenshelpModeActive()) {
        // Help found under the mouse is published on each call. The hide action goes out once, on
        // the first call that finds none, because the flag is cleared with it.
        if (auto pLensHelp =
                input::findGameActionOfType(actions, input::TGameActionShowLenshelp::ActionType)) {
            emit publishGameAction(pLensHelp);
            m_LensHelpShown = true;
        } else if (m_LensHelpShown) {
            emit publishGameAction(std::make_shared<input::gameactions::TGameActionSimple>(
                input::EGameActionType::HideLenshelp));
            m_LensHelpShown = false;
        }
    }
}

// Moves the light map item so that its cells lie over the fields they light. The caller must have
// checked m_pLightMap, the item; the local pLightMap is the light data it shows.
void TMapWindowController::positionLightMap()
{
    if (!m_pWorldMapRenderProvider || !m_pWorldMapViewport)
        return;
    const std::shared_ptr<worldmap::TLightMap> pLightMap = m_pWorldMapRenderProvider->lightMap();
    if (!pLightMap)
        return;
    // One light-map cell per field, its cell (0, 0) over the light map's origin field.
    const worldmap::TWorldMapSubfieldCoordinate topLeft = m_pWorldMapViewport->visibleTopLeftSubfield();
    const worldmap::TWorldMapCoordinate origin = pLightMap->origin();
    constexpr int Field = worldmap::SubfieldsPerField;
    // Each step in z counts as one field in x and in y. With the origin at x 100, z 7 and the
    // view's left edge at x 103 fields, z 7, this gives 107 - 110 = -3 fields, so the item starts
    // three fields left of the view. The view's x and y are already in subfields, which keeps
    // scrolling within a field smooth.
    m_pLightMap->setPosition(QPointF(Field * (origin.x + origin.z) - (topLeft.x + Field * topLeft.z),
        Field * (origin.y + origin.z) - (topLeft.y + Field * topLeft.z)));
}

// Turns a point of the map window into scene subfields by undoing the camera's transformation. If
// that only scaled by 2, the point (64, 32) would become (32, 16). The camera must not be null;
// the callers test it first.
QPoint TMapWindowController::sceneSubfieldPoint(const QPoint &point) const
{
    return m_pWorldMapCamera->transformation().inverted().map(point);
}

// Gives the game actions possible at a point of the map window. The list is empty without a
// session, which lets the click and target handlers work without session tests of their own.
input::TGameActionList TMapWindowController::hitTest(const QPoint &point) const
{
    if (!m_pGameSession || !m_pWorldMapCamera || !m_pWorldMapGameActionProvider)
        return {};
    return m_pWorldMapGameActionProvider->getGameActions(sceneSubfieldPoint(point));
}

// Handles a click that the pane reports. Button and modifiers arrive as plain integers, because
// the QML signal is declared with int parameters, and go to the mapper in that form.
void TMapWindowController::onMapWindowClicked(
    int MouseX, int MouseY, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    const QPoint point(MouseX, MouseY);
    const input::TGameActionList actions = hitTest(point);
    // A click that hits nothing ends here, before the mapper is asked.
    if (actions.empty() || !m_pMouseMapper)
        return;
    const std::shared_ptr<input::IGameAction> pAction = m_pMouseMapper->getDefaultMouseGameAction(
        input::EMouseContext::WorldMap, MouseButtonRaw, KeyboardModifiersRaw, actions);
    if (!pAction)
        return;
    // A context menu action is not published: the menu is opened here, and only the point is
    // needed, because showContextMenu does its own hit test.
    if (pAction->getActionType() == input::TGameActionContextMenu::ActionType) {
        showContextMenu(point);
        return;
    }
    emit publishGameAction(pAction);
}

// Opens the menu for the things at a point, with the entries ordered by contextMenuLayout. No menu
// appears when no entry is left or no menu controller exists.
void TMapWindowController::showContextMenu(const QPoint &point)
{
    const input::TGameActionList entries =
        input::arrangeContextMenuGameActions(hitTest(point), contextMenuLayout());
    TContextMenuController *pMenu = TContextMenuController::instance();
    if (entries.empty() || !pMenu)
        return;
    pMenu->showContextMenuForGameActions(entries, input::EMouseContext::WorldMap,
        TContextMenuController::leftClickActionTypes(m_pMouseMapper));
}

// Starts a drag when the point offers an object to move. Without one, or without a session, no
// drag begins; the source item from QML is passed on to the drag controller.
void TMapWindowController::onMapWindowStartDrag(int ScaledMouseX, int ScaledMouseY, QObject *pSource)
{
    auto *pDragAndDrop = TDragAndDropController::fromEngine(m_pEngine);
    if (!pDragAndDrop)
        return;
    if (auto pMove = input::findGameActionMoveObject(hitTest(QPoint(ScaledMouseX, ScaledMouseY))))
        pDragAndDrop->startDrag(pMove, pSource);
}

// Completes a drag that ends over the map, turning the dragged object and the field under the
// mouse into one move action.
void TMapWindowController::onMapWindowDragDropped(int MouseX, int MouseY)
{
    if (!m_pGameSession || !m_pWorldMapCamera || !m_pWorldMapPicker)
        return;
    auto *pDragAndDrop = TDragAndDropController::fromEngine(m_pEngine);
    if (!pDragAndDrop)
        return;
    // The cast gives null when nothing was being dragged or when the source is another kind of
    // action; the drop then has no effect on the map.
    const auto pSource =
        std::dynamic_pointer_cast<input::TGameActionMoveObject>(pDragAndDrop->takeDragSource());
    if (!pSource)
        return;
    // The destination is the picked field itself and not an action found there, so a hit test
    // would not do.
    const auto picked = m_pWorldMapPicker->pickField(sceneSubfieldPoint(QPoint(MouseX, MouseY)));
    if (!picked)
        return;
    // The dragged action stays as the source made it; the drop is a new move.
    auto pMove = std::make_shared<input::TGameActionMoveObject>(pSource->getLocation(), pSource->getObject(),
        pSource->getAmount(), std::make_shared<input::TLocationWorldMapCoordinateContext>(picked->first),
        pSource->isConfirmed());
    // Without options this is false, the same as with the option switched off.
    const bool moveAllByDefault = m_pClientOptions &&
        m_pClientOptions->getBoolOption(config::EClientOption::dragAndDropDefaultActionIsMoveAll);
    emit publishGameAction(
        input::adjustMoveObjectActionForModifiers(pMove, pDragAndDrop->dropModifiers(), moveAllByDefault));
}

// Answers a target selection on the map. The hit test is made afresh at the chosen point, and a
// point that offers no target publishes nothing.
void TMapWindowController::onMapWindowTargetSelected(int MouseX, int MouseY)
{
    if (auto pTarget = input::findGameActionTargetSelected(hitTest(QPoint(MouseX, MouseY))))
        emit publishGameAction(pTarget);
}

// Tells the cursor controller that the mouse is over the map; updateMouseHover later sets the
// cursor for this same region, and onMapWindowExited signs it off.
void TMapWindowController::onMapWindowEntered()
{
    if (TMouseCursorController *pCursor = TMouseCursorController::instance())
        pCursor->onEnterRegion(TMouseCursorController::REGION_MAP_WINDOW);
}

void TMapWindowController::onMapWindowExited()
{
    if (TMouseCursorController *pCursor = TMouseCursorController::instance())
        pCursor->onExitRegion(TMouseCursorController::REGION_MAP_WINDOW);
    // The marks have to be removed here, because updateMouseHover returns early once the mouse
    // area no longer contains the mouse and would leave the last ones standing.
    if (m_pWorldMapRenderProvider) {
        m_pWorldMapRenderProvider->setGameActionTarget(nullptr);
        m_pWorldMapRenderProvider->clearHighlightedCoordinate();
    }
}

// Passes the pane's unused width on as a whole number, so that listeners need not know the QML
// item or its property name.
void TMapWindowController::onUnusedWidthChanged()
{
    if (m_pMapPane)
        emit unusedWidthChanged(m_pMapPane->property("unusedWidth").toInt());
}

void TMapWindowController::handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction)
{
    // The overlay controller always exists after construction, with or without its item, so it
    // needs no test here.
    m_pTutorialMarkerOverlay->handleGameAction(std::move(pGameAction));
}

} // namespace dravo::gamewindow
