/*
 * Runs the map tab of the cyclopedia: pointer positions become tooltips, cursors and game actions,
 * and clicks become a selection whose details the view shows. Actions leave through
 * publishGameAction, while selections come in through handleGameAction, area clicks or the
 * character's stored configuration. A new selection is put into m_selection and passes through
 * updateSelectedItem, which refills its record from the static data and the session's map storage,
 * hands it to an info object and renews the highlight. Explorations and donations wait for a
 * confirmation before a request goes out. Session, static data, renderer, marker storage and mouse
 * mapping arrive by separate setters, so methods check for what they need.
 */
#include "cyclopedia/view/map/TCyclopediaMapDialogController.h"

#include "assets/staticdata/TStaticContentInformation.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "creatures/creature/TCreature.h"
#include "cyclopedia/handlers/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/map/TCyclopediaMapCharacterConfigurationStorage.h"
#include "cyclopedia/map/TCyclopediaMapGameActionProvider.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/staticdata/StaticDataTables.h"
#include "cyclopedia/storage/TCyclopediaMapStorage.h"
#include "cyclopedia/view/houses/HouseTexts.h"
#include "game/IGameSession.h"
#include "game/player/TPlayerData.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/cursor/TMouseCursorController.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/CyclopediaGameActions.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionRemoveSpriteIdentifierFromCache.h"
#include "input/movement/TGameActionPlayerMovementIntent.h"
#include "input/movement/TPlayerMovementIntent.h"
#include "inputhandling/gameactions/GameActionMakers.h"
#include "inputhandling/mouse/TMouseInputToGameActionMapper.h"
#include "minimap/markers/TMinimapMarkerStorage.h"
#include "qmlcomponents/items/TAreaCaptionController.h"
#include "qmlcomponents/items/TMinimapRendererQuickItem.h"
#include "renderer/camera/TWorldMapCamera.h"
#include "renderer/minimap/TMinimapRenderInfoStorage.h"
#include "shared/textformatting/NumberFormatting.h"
#include "worldmap/light/TAmbientLightStorage.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQuickWindow>

#include <algorithm>
#include <any>
#include <cmath>
#include <set>

// Carries the warnings about requests that are refused before a confirmation is asked.
Q_LOGGING_CATEGORY(mapTabLog, "dravo.cyclopedia.maptab")

namespace dravo::cyclopedia {

namespace {

constexpr int BestiaryPageOfACreature = 1;
// handleGameAction moves the map only for open actions that name this page.
constexpr int OwnCyclopediaPage = 4;
constexpr int HousesPageOfAHouseMarker = 5;
// Compared for equality with an area's state, so a higher state does not count as finished.
constexpr std::int32_t FinishedAreaState = 3;
// The marker entries of the map's context menu: create, edit, delete.
const input::TGameActionTypes MapMarkerContextMenuLayout {
    input::EGameActionType::ShowDialogCreateMinimapMarker,
    input::EGameActionType::ShowDialogEditMinimapMarker, input::EGameActionType::DeleteMinimapMarker
};
// The same value as Qt::LeftButton. The cursor shows what a left click would do, so it needs no
// real click.
constexpr int LeftMouseButton = 1;
// A walk is offered this many fields from the player in each direction.
constexpr int WalkReach = 110;
// Viewpoints in any other state count towards the total but not as found.
constexpr std::int32_t FoundViewpointState = 1;
// A finished exploration, or a sub-area of a finished area, shows all of them.
constexpr std::uint8_t AllViewpoints = 7;

// What the thing under the pointer says of itself; most kinds say nothing.
struct TTooltipOf : boost::static_visitor<QString> {
    // Borrowed for a single visit. Null is allowed and leaves a passage's list of names empty.
    const TCyclopediaMapStaticDataStorage *pStaticMapData = nullptr;

    QString operator()(const worldmap::TNPCMarkerWorldMapAreaData &npc) const { return npc.name; }
    QString operator()(const worldmap::TMinimapMarkerWorldMapAreaData &marker) const { return marker.text; }
    // Lists the sub-areas the passage joins. Two of them named A and B give "A, B".
    QString operator()(const worldmap::TPassageMapAreaData &passage) const
    {
        QString names;
        if (pStaticMapData) {
            for (const std::uint16_t subAreaId : passage.subAreaIds) {
                // The separator goes in only after existing text, so the list starts without a
                // comma.
                if (!names.isEmpty())
                    names += QStringLiteral(", ");
                names += pStaticMapData->getSubareaName(subAreaId);
            }
        }
        return qtTrId("passage_tooltip").arg(names);
    }
    QString operator()(const worldmap::TViewpointMapAreaData &) const { return qtTrId("viewpoint_tooltip"); }
    QString operator()(const worldmap::TActiveRaidMapAreaData &) const
    {
        return qtTrId("active_raid_tooltip");
    }
    QString operator()(const worldmap::TPlayerPositionMapAreaData &) const
    {
        return qtTrId("player_position_tooltip");
    }
    QString operator()(const worldmap::THouseMarkerWorldMapAreaData &house) const
    {
        // The house's status is the index, so the order of these ids is the mapping: 0 owned, 1
        // auctioned, 2 not auctionable.
        static const char *const States[] = { "house_owned_tooltip", "house_auctioned_tooltip",
            "house_not_auctionable_tooltip" };
        // The range is checked before the array is read. A status of -1 or 3 leaves the second
        // line empty and still shows the house's name.
        const bool known =
            house.mapStatus >= 0 && house.mapStatus < static_cast<std::int32_t>(std::size(States));
        return QStringLiteral("%1\n%2").arg(
            findHouseById(house.houseId).m_Name, known ? qtTrId(States[house.mapStatus]) : QString());
    }
    // Overload resolution prefers the exact matches above, so only the remaining kinds land here.
    // The empty text tells hoverAtPixelCoordinate to go on to the next entry.
    template<typename Other>
    QString operator()(const Other &) const
    {
        return QString();
    }
};

} // namespace

QString mapTooltipOf(
    const worldmap::TGenericWorldMapAreaData &data, const TCyclopediaMapStaticDataStorage *pStaticMapData)
{
    // The empty braces stand for the static_visitor base, which comes first when the aggregate is
    // initialised.
    return boost::apply_visitor(TTooltipOf { {}, pStaticMapData }, data);
}

// One dialog serves both questions, so its accept signal is connected once here, and
// m_pendingConfirmation tells onConfirmDialogAccepted which question was answered.
TCyclopediaMapDialogController::TCyclopediaMapDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem)
    : m_pConfirmationDialog(std::make_unique<gamewindow::TMessageDialogController>(pEngine, pParentItem))
    , m_pGameActionProvider(std::make_unique<TCyclopediaMapGameActionProvider>())
{
    // onConfirmDialogAccepted does not close the dialog, so that is left to the dialog itself.
    m_pConfirmationDialog->setCloseOnButtonClick(true);
    connect(m_pConfirmationDialog.get(), &gamewindow::TMessageDialogController::acceptClicked, this,
        &TCyclopediaMapDialogController::onConfirmDialogAccepted);
    // Fires once for each rest of the pointer; hoverAtPixelCoordinate stops and restarts it on
    // every move.
    m_tooltipTimer.setSingleShot(true);
    m_tooltipTimer.setInterval(TooltipDelayMs);
    // Shown once the pointer has rested for the whole delay.
    m_tooltipTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_tooltipTimer, &QTimer::timeout, this, &TCyclopediaMapDialogController::showTooltip);
    // This timer repeats, so the cursor follows a modifier key that is pressed while the mouse
    // lies still.
    m_mouseCursorTimer.setInterval(MouseCursorPollMs);
    connect(&m_mouseCursorTimer, &QTimer::timeout, this,
        &TCyclopediaMapDialogController::onMouseCursorTimerTimeout);
}

TCyclopediaMapDialogController::~TCyclopediaMapDialogController()
{
    // The controller owns the info object through a plain pointer. It may be null here, which
    // delete accepts.
    delete m_pSelectedItem;
}

// Replaces the session; null is allowed and leaves the tab without one. Everything tied to the old
// session is released before the new one is stored.
void TCyclopediaMapDialogController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Closed first, so that a question asked under the old session is not answered under the new
    // one.
    m_pConfirmationDialog->closeDialog();
    // Without this the slots would go on reacting to the old session's objects.
    m_sessionConnections.disconnectAll();
    m_pAmbientLightStorage.reset();
    m_pGameSession = std::move(pGameSession);
    // The renderer is told about a missing session too, hence the place before the early return.
    if (m_pRenderer)
        m_pRenderer->setGameSession(m_pGameSession);
    if (!m_pGameSession)
        return;
    if (const auto pManager = m_pGameSession->getCharacterConfigurationManager()) {
        // A newly loaded character brings its own selection back.
        m_sessionConnections.add(
            connect(pManager.get(), &config::TCharacterConfigurationManager::configurationLoadedForCharacter,
                this, &TCyclopediaMapDialogController::showDialogTab));
    }
    // Kept as a member because updateTimeDisplay reads it again whenever one of the signals
    // arrives.
    m_pAmbientLightStorage = m_pGameSession->getAmbientLightStorage();
    if (m_pAmbientLightStorage) {
        // Both signals have the same signature, which lets one list of member pointers hold them.
        for (const auto changed : { &worldmap::TAmbientLightStorage::normalizedDravoTimeOfDayWasChanged,
                 &worldmap::TAmbientLightStorage::interpolatedDravoTimeOfDayChanged }) {
            m_sessionConnections.add(connect(m_pAmbientLightStorage.get(), changed, this,
                &TCyclopediaMapDialogController::updateTimeDisplay));
        }
        // The signals report changes only, so the present time has to be read once.
        updateTimeDisplay();
    }
    if (const auto pMapStorage = m_pGameSession->getCyclopediaMapStorage()) {
        m_sessionConnections.add(connect(pMapStorage.get(), &TCyclopediaMapStorage::playerAreaChanged, this,
            &TCyclopediaMapDialogController::currentPlayerAreaChanged));
        // Each of these can alter the data behind the current selection, so the whole record is
        // rebuilt instead of patched.
        for (const auto changed :
            { &TCyclopediaMapStorage::viewpointsChanged, &TCyclopediaMapStorage::areaAndSubAreaDataChanged,
                &TCyclopediaMapStorage::areaDonationsChanged }) {
            m_sessionConnections.add(connect(
                pMapStorage.get(), changed, this, &TCyclopediaMapDialogController::updateSelectedItem));
        }
    }
    // Only the signal is passed on; totalGoldBalance reads the amount afresh when it is asked.
    if (const auto pPlayerData = m_pGameSession->getPlayerData()) {
        m_sessionConnections.add(connect(pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
            &TCyclopediaMapDialogController::goldBalanceChanged));
    }
}

void TCyclopediaMapDialogController::updateTimeDisplay()
{
    if (!m_pAmbientLightStorage)
        return;
    m_timeOfDay = static_cast<double>(m_pAmbientLightStorage->normalizedTimeOfDay());
    emit timeOfDayChanged();
}

// Yields 0 without a session or player data, and donateMoneyForArea then refuses every amount.
qint64 TCyclopediaMapDialogController::totalGoldBalance() const
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayerData ? pPlayerData->getTotalGoldBalance() : 0;
}

// 0 stands for no area, and currentPlayerAreaName turns it into an empty text.
int TCyclopediaMapDialogController::currentPlayerArea() const
{
    const auto pMapStorage = m_pGameSession ? m_pGameSession->getCyclopediaMapStorage() : nullptr;
    return pMapStorage ? pMapStorage->getPlayerAreaId() : 0;
}

QString TCyclopediaMapDialogController::currentPlayerAreaName() const
{
    const int area = currentPlayerArea();
    return area == 0 || !m_pStaticMapData ? QString()
                                          : m_pStaticMapData->getAreaName(static_cast<std::uint16_t>(area));
}

// May come before or after the renderer: here the data goes to a renderer that is already set, and
// setMinimapRendererQuickItem passes it on to a later one.
void TCyclopediaMapDialogController::setStaticMapData(
    std::shared_ptr<TCyclopediaMapStaticDataStorage> pStaticMapData)
{
    m_pStaticMapData = std::move(pStaticMapData);
    if (m_pRenderer)
        m_pRenderer->setStaticDataStorage(m_pStaticMapData);
}

qmlcomponents::TMinimapRendererQuickItem *TCyclopediaMapDialogController::rendererItem() const
{
    return m_pRenderer.data();
}

// Accepts null or an object of another class. The cast then yields null, the render info is let
// go, and hovering finds nothing to work on.
void TCyclopediaMapDialogController::setMinimapRendererQuickItem(QObject *pItem)
{
    m_pRenderer = qobject_cast<qmlcomponents::TMinimapRendererQuickItem *>(pItem);
    m_pRenderInfoStorage.reset();
    if (!m_pRenderer)
        return;
    m_pRenderInfoStorage = m_pRenderer->renderInfoStorage();
    // Set directly, because highlightSubArea returns early when the id is unchanged. The call to
    // applyHighlight then brings the current selection to the new render info.
    m_hoveredSubAreaId = 0;
    applyHighlight();
    // The unique connection keeps a second call with the same item from handling each click twice.
    connect(m_pRenderer.data(), &qmlcomponents::TMinimapRendererQuickItem::areaClicked, this,
        &TCyclopediaMapDialogController::onAreaClicked, Qt::UniqueConnection);
    m_pRenderer->setStaticDataStorage(m_pStaticMapData);
    m_pRenderer->setGameSession(m_pGameSession);
    centerToPlayer();
}

// Looks up what lies under the pointer, then updates tooltip and highlight and makes sure the
// cursor poll runs. Coordinates are pixels within the renderer item.
void TCyclopediaMapDialogController::hoverAtPixelCoordinate(int x, int y)
{
    // Comes before the check, so a pending tooltip is cancelled even when there is no renderer.
    m_tooltipTimer.stop();
    if (!m_pRenderer || !m_pRenderInfoStorage)
        return;
    const worldmap::TWorldMapCoordinate coordinate = coordinateAtPixel(x, y);

    QString tooltip;
    std::uint16_t subAreaId = 0;
    // The text and the sub-area are searched independently, and the first hit wins for each. A
    // marker lying in a sub-area therefore gives its text while the sub-area is highlighted.
    for (const worldmap::TWorldMapAreaEntry &entry : m_pRenderInfoStorage->getAreasAtCoordinate(coordinate)) {
        if (tooltip.isEmpty())
            tooltip = mapTooltipOf(entry.second, m_pStaticMapData.get());
        if (const auto *pSubArea = boost::get<worldmap::TSubAreaWorldMapAreaData>(&entry.second);
            pSubArea && subAreaId == 0)
            subAreaId = pSubArea->subAreaId;
    }
    if (!tooltip.isEmpty())
        m_tooltipTimer.start();
    // Also called with an empty text, which clears the one from the previous position. The timer
    // can only fire from the event loop, so the text is in place by then.
    setCurrentTooltip(tooltip);
    highlightSubArea(subAreaId);
    // A running timer is left alone: restarting it on each move would put off the poll for as long
    // as the pointer keeps moving.
    if (!m_mouseCursorTimer.isActive())
        m_mouseCursorTimer.start();
}

// Undoes what hovering started. hideDialogTab calls it as well, so it must work without a
// preceding mouse event.
void TCyclopediaMapDialogController::onMouseExited()
{
    m_tooltipTimer.stop();
    m_mouseCursorTimer.stop();
    highlightSubArea(0);
    if (auto *pCursors = gamewindow::TMouseCursorController::instance())
        pCursors->onExitRegion(gamewindow::TMouseCursorController::REGION_CYCLOPEDIA_MAP);
}

// Needs a renderer, which both callers check. The integer division drops the position inside the
// field, so all pixels of one field give the same coordinate.
worldmap::TWorldMapCoordinate TCyclopediaMapDialogController::coordinateAtPixel(int x, int y) const
{
    const worldmap::TWorldMapSubfieldCoordinate subfield =
        m_pRenderer->worldMapCamera()->subfieldCoordinateAtPoint(QPoint(x, y));
    return worldmap::TWorldMapCoordinate(
        subfield.x / worldmap::SubfieldsPerField, subfield.y / worldmap::SubfieldsPerField, subfield.z);
}

// Collects what a click could do at this point: the actions of a marker, or else of the plain
// field, followed by at most one selection of a passage, house or sub-area.
input::TGameActionList TCyclopediaMapDialogController::getGameActionsAtPixelCoordinate(int x, int y) const
{
    if (!m_pRenderer || !m_pRenderInfoStorage)
        return {};
    const worldmap::TWorldMapCoordinate coordinate = coordinateAtPixel(x, y);
    const std::int32_t cameraFloor = coordinate.z;
    // Keeps this largest value when there is no session.
    std::int32_t floor = std::numeric_limits<std::int32_t>::max();
    if (m_pGameSession) {
        floor = cameraFloor;
        // On the surface a walk goes to the player's own floor.
        const auto pPlayer = m_pGameSession->getPlayerCreature().lock();
        // Floor 7 is the surface and smaller numbers lie above it. With the player on 7 and the
        // camera on 5 the walk goes to floor 7; with the camera on 9 it stays 9.
        if (pPlayer && pPlayer->getPosition().z <= 7 && cameraFloor <= 7)
            floor = pPlayer->getPosition().z;
    }
    // The entry's data travels inside a std::any. handleGameAction casts it back to the exact
    // type, so storing another type here would make the selection do nothing.
    const auto selectionOf = [](const worldmap::TWorldMapAreaEntry &entry) {
        input::TCyclopediaMapSelection selection;
        selection.areaFrom = entry.first.origin();
        selection.areaTo = entry.first.end();
        selection.itemData = entry.second;
        return std::make_shared<input::TGameActionCyclopediaMapSelectionItem>(selection);
    };

    input::TGameActionList markerActions;
    input::TGameActionList selectionActions;
    for (const worldmap::TWorldMapAreaEntry &entry : m_pRenderInfoStorage->getAreasAtCoordinate(coordinate)) {
        if (boost::get<worldmap::TMinimapMarkerWorldMapAreaData>(&entry.second)) {
            // The first marker that the storage knows supplies the actions; markers further down
            // the list are passed over.
            if (markerActions.empty() && m_pMarkerStorage) {
                if (const auto pMarker = m_pMarkerStorage->getMarker(entry.first.origin()))
                    markerActions = m_pGameActionProvider->getGameActionsForMinimapMarker(*pMarker, floor);
            }
            continue;
        }
        // The first passage or house ends the search, so entries behind it, markers included, are
        // not looked at. A marker in front of it does not hide it.
        if (boost::get<worldmap::TPassageMapAreaData>(&entry.second) ||
            boost::get<worldmap::THouseMarkerWorldMapAreaData>(&entry.second)) {
            selectionActions.push_back(selectionOf(entry));
            break;
        }
    }
    if (markerActions.empty())
        markerActions = m_pGameActionProvider->getGameActionsForCoordinate(coordinate, floor);
    // A sub-area is offered only if no passage or house was found, and only for a camera on or
    // above the surface.
    if (selectionActions.empty() && cameraFloor <= 7 && m_pStaticMapData) {
        // The sub-areas are drawn on the surface: the same screen point there.
        const worldmap::TWorldMapCoordinate surface(
            coordinate.x + cameraFloor - 7, coordinate.y + cameraFloor - 7, 7);
        for (const worldmap::TWorldMapAreaEntry &entry :
            m_pRenderInfoStorage->getAreasAtCoordinate(surface)) {
            const auto *pSubArea = boost::get<worldmap::TSubAreaWorldMapAreaData>(&entry.second);
            if (!pSubArea)
                continue;
            // Only the topmost sub-area is tested, so the shapes' order decides.
            if (m_pStaticMapData->isCoordinateInSubarea(pSubArea->subAreaId, surface))
                selectionActions.push_back(selectionOf(entry));
            break;
        }
    }
    // The marker or field actions stay in front and the selection comes last.
    markerActions.insert(markerActions.end(), selectionActions.begin(), selectionActions.end());
    return markerActions;
}

// The mouse mapping picks one action for the button and modifiers from all those possible here. It
// is published, unless it asks for the context menu, which is built from the whole list. Without a
// mapping a click does nothing.
void TCyclopediaMapDialogController::onClickAtPixelCoordinate(
    int x, int y, int TriggeringMouseButton, int Modifiers)
{
    if (!m_pMouseMapping)
        return;
    const input::TGameActionList actions = getGameActionsAtPixelCoordinate(x, y);
    const std::shared_ptr<input::IGameAction> pDefault = m_pMouseMapping->getDefaultMouseGameAction(
        input::EMouseContext::CyclopediaMap, TriggeringMouseButton, Modifiers, actions);
    if (!pDefault)
        return;
    if (pDefault->getActionType() != input::EGameActionType::ContextMenu) {
        emit publishGameAction(pDefault);
        return;
    }
    // The layout names marker actions only, so walks and selections are not requested for the
    // menu.
    const input::TGameActionList entries =
        input::arrangeContextMenuGameActions(actions, MapMarkerContextMenuLayout);
    auto *pMenu = gamewindow::TContextMenuController::instance();
    // With no fitting entry there would be an empty menu, so none is opened.
    if (entries.empty() || !pMenu)
        return;
    pMenu->showContextMenuForGameActions(entries, input::EMouseContext::CyclopediaMap,
        gamewindow::TContextMenuController::leftClickActionTypes(m_pMouseMapping));
}

// Foresees a left click by running the same lookup as onClickAtPixelCoordinate, so cursor and
// click agree. Anything but a walk gives the default cursor; a walk gives the walking or the
// rejecting one.
int TCyclopediaMapDialogController::leftClickCursorAt(int x, int y, int Modifiers) const
{
    using TCursors = gamewindow::TMouseCursorController;
    const std::shared_ptr<input::IGameAction> pDefault = m_pMouseMapping
        ? m_pMouseMapping->getDefaultMouseGameAction(input::EMouseContext::CyclopediaMap, LeftMouseButton,
              Modifiers, getGameActionsAtPixelCoordinate(x, y))
        : nullptr;
    // Casting a null pointer gives null, so a missing mapping or action also ends at the default
    // cursor.
    const auto *pWalk = dynamic_cast<const input::TGameActionPlayerMovementIntent *>(pDefault.get());
    if (!pWalk)
        return TCursors::CURSOR_DEFAULT;
    const auto *pTarget =
        dynamic_cast<const input::TMovementIntentTargetCoordinate *>(pWalk->getIntent().get());
    const auto pPlayer = m_pGameSession ? m_pGameSession->getPlayerCreature().lock() : nullptr;
    // A walk without a target coordinate, or without a player to measure from, cannot be judged
    // and is shown as rejected.
    if (!pTarget || !pPlayer)
        return TCursors::CURSOR_DEFAULT_REJECT;
    const worldmap::TWorldMapCoordinate &target = pTarget->getCoordinate();
    const worldmap::TWorldMapCoordinate &player = pPlayer->getPosition();
    // The limit itself still counts: from x 1000 a target at 1110 is reachable and one at 1111 is
    // not. Widening to 64 bits before subtracting keeps distant coordinates from overflowing.
    const bool reachable = target.z == player.z &&
        std::abs(static_cast<std::int64_t>(target.x) - player.x) <= WalkReach &&
        std::abs(static_cast<std::int64_t>(target.y) - player.y) <= WalkReach;
    return reachable ? TCursors::CURSOR_WALK : TCursors::CURSOR_DEFAULT_REJECT;
}

// Works from the current pointer and key state, not from an event, because a modifier can change
// the action without any mouse movement.
void TCyclopediaMapDialogController::onMouseCursorTimerTimeout()
{
    auto *pCursors = gamewindow::TMouseCursorController::instance();
    if (!m_pRenderer || !m_pRenderer->window() || !pCursors)
        return;
    // Asks for the keys held at this moment; keyboardModifiers would give the state of the last
    // event received.
    const int modifiers = static_cast<int>(QGuiApplication::queryKeyboardModifiers());
    // Goes from screen to window to item, since the hit test below and leftClickCursorAt expect
    // item coordinates.
    const QPointF point = m_pRenderer->mapFromScene(m_pRenderer->window()->mapFromGlobal(QCursor::pos()));
    // Outside the item the cursor is left as it is; onMouseExited is what leaves the region.
    if (!m_pRenderer->boundingRect().contains(point))
        return;
    pCursors->onEnterRegion(gamewindow::TMouseCursorController::REGION_CYCLOPEDIA_MAP);
    pCursors->setCursorForRegion(gamewindow::TMouseCursorController::REGION_CYCLOPEDIA_MAP,
        leftClickCursorAt(static_cast<int>(point.x()), static_cast<int>(point.y()), modifiers));
}

void TCyclopediaMapDialogController::setMouseMapping(
    std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapping)
{
    m_pMouseMapping = std::move(pMouseMapping);
}

// Without a storage a marker contributes no actions, and those of the plain field are used.
void TCyclopediaMapDialogController::setMinimapMarkerStorage(
    std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkerStorage)
{
    m_pMarkerStorage = std::move(pMarkerStorage);
}

// Hovering calls this on each move, so an unchanged text sends no signal.
void TCyclopediaMapDialogController::setCurrentTooltip(const QString &tooltip)
{
    if (tooltip == m_currentTooltip)
        return;
    m_currentTooltip = tooltip;
    emit currentTooltipChanged();
}

// Takes 0 for no sub-area. The id is remembered only while there is render info to apply it to.
void TCyclopediaMapDialogController::highlightSubArea(std::uint16_t subAreaId)
{
    if (subAreaId == m_hoveredSubAreaId || !m_pRenderInfoStorage)
        return;
    m_hoveredSubAreaId = subAreaId;
    applyHighlight();
}

// Highlights the selection together with the hovered sub-area. With an area of sub-areas 3 and 4
// selected, hovering 9 gives 3, 4 and 9, and leaving it gives 3 and 4 again.
void TCyclopediaMapDialogController::applyHighlight()
{
    if (!m_pRenderInfoStorage)
        return;
    std::set<std::uint16_t> highlighted;
    // An area's sub-areas come from fillAreaSelectionData, so a new area selection must be filled
    // before this runs.
    if (const auto *pArea = std::get_if<TCyclopediaMapAreaSelectionData>(&m_selection))
        highlighted = pArea->subAreaIds;
    else if (const auto *pSubArea = std::get_if<TCyclopediaMapSubAreaSelectionData>(&m_selection))
        highlighted.insert(pSubArea->subAreaId);
    if (m_hoveredSubAreaId != 0)
        highlighted.insert(m_hoveredSubAreaId);
    // Compared first, so that the render info is touched only for a real change.
    if (highlighted != m_pRenderInfoStorage->getHighlightedSubAreas())
        m_pRenderInfoStorage->setHighlightedSubAreas(std::move(highlighted));
}

// Needs a renderer; both callers check for one.
void TCyclopediaMapDialogController::applyScaleFactor(float scaleFactor)
{
    emit requestSetScaleFactor(scaleFactor);
    renderer::TWorldMapCamera &camera = *m_pRenderer->worldMapCamera();
    // Checked after the signal, because a directly connected receiver may already have set the
    // camera.
    if (camera.scaleFactor() != scaleFactor)
        camera.setScaleFactor(scaleFactor);
}

// NaN as ScaleFactor keeps the current zoom.
void TCyclopediaMapDialogController::centerAtWorldMapCoordinate(
    const worldmap::TWorldMapCoordinate &WorldMapCoordinate, float ScaleFactor)
{
    if (!m_pRenderer)
        return;
    if (!std::isnan(ScaleFactor))
        applyScaleFactor(ScaleFactor);
    // The field's centre, once the view has its size.
    m_pRenderer->worldMapCamera()->centerAtSubfieldCoordinateLater(
        worldmap::TWorldMapSubfieldCoordinate(WorldMapCoordinate.x * worldmap::SubfieldsPerField + 16,
            WorldMapCoordinate.y * worldmap::SubfieldsPerField + 16, WorldMapCoordinate.z));
}

void TCyclopediaMapDialogController::centerToPlayer()
{
    if (!m_pGameSession)
        return;
    // The player is held weakly, so it may be gone. The view then stays where it is.
    if (const std::shared_ptr<creatures::TCreature> pPlayer = m_pGameSession->getPlayerCreature().lock())
        centerAtWorldMapCoordinate(pPlayer->getPosition());
}

// Remembers a single question, so a new one replaces the last. Callers store the sub-area, or the
// area and amount, beforehand, and onConfirmDialogAccepted reads them back.
void TCyclopediaMapDialogController::askForConfirmation(
    EPendingConfirmation kind, const QString &caption, const QString &message)
{
    m_pendingConfirmation = kind;
    m_pConfirmationDialog->setupMessageDialog(caption, message, gamewindow::makeYesNoButtons());
    m_pConfirmationDialog->showDialog();
}

// Asks before starting an exploration, and words the question by what is running. Nothing is sent
// until the dialog is accepted.
void TCyclopediaMapDialogController::startExploring(int SubAreaID)
{
    if (!m_pStaticMapData)
        return;
    // Outlives the dialog: requestResetViewpoints uses it again later, whatever the answer was.
    m_pendingExploreSubAreaId = static_cast<std::uint16_t>(SubAreaID);
    const QString name = m_pStaticMapData->getSubareaName(m_pendingExploreSubAreaId);
    const auto pMapStorage = m_pGameSession ? m_pGameSession->getCyclopediaMapStorage() : nullptr;
    const std::uint16_t ongoing = pMapStorage ? pMapStorage->getViewpointSubAreaId() : 0;
    // Running means begun and not yet explored. With 12 under way, asking for 12 warns of a reset
    // and asking for 15 names both; once 12 is explored, the plain question is used. A missing
    // storage gives 0, so the pointer is not followed.
    const bool running = ongoing != 0 && pMapStorage->getExploredSubAreas().count(ongoing) == 0;
    QString message;
    if (!running)
        message = qtTrId("cyclopediamap_confirm_generate_viewpoints").arg(name);
    else if (ongoing == m_pendingExploreSubAreaId)
        message = qtTrId("cyclopediamap_confirm_reset_viewpoints").arg(name);
    else
        message = qtTrId("cyclopediamap_confirm_reset_viewpoints_other")
                      .arg(name, m_pStaticMapData->getSubareaName(ongoing));
    askForConfirmation(
        ExploreConfirmation, qtTrId("cyclopediamap_confirm_reset_viewpoints_caption"), message);
}

// Takes the sub-area of the last startExploring call, as the view passes none.
void TCyclopediaMapDialogController::requestResetViewpoints()
{
    if (!m_pStaticMapData)
        return;
    // Sub-area 0 is none: the server would be asked to explore nothing.
    if (m_pendingExploreSubAreaId == 0) {
        qCWarning(mapTabLog) << "No sub-area to reset the viewpoints of";
        return;
    }
    askForConfirmation(ExploreConfirmation, qtTrId("cyclopediamap_confirm_reset_viewpoints_caption"),
        qtTrId("cyclopediamap_confirm_reset_viewpoints")
            .arg(m_pStaticMapData->getSubareaName(m_pendingExploreSubAreaId)));
}

void TCyclopediaMapDialogController::donateMoneyForArea(int AreaID, qint64 Value)
{
    if (!m_pStaticMapData)
        return;
    const std::int64_t balance = totalGoldBalance();
    // The view checks the amount too; what reaches the server must be money the player has.
    if (Value <= 0 || Value > balance) {
        qCWarning(mapTabLog) << "Refusing a donation of" << Value << "with a balance of" << balance;
        return;
    }
    // Stored only after the check, so a refused amount never becomes the pending one. It is
    // positive here, which makes the later cast to unsigned lossless.
    m_pendingDonationAreaId = static_cast<std::uint16_t>(AreaID);
    m_pendingDonationAmount = Value;
    askForConfirmation(DonationConfirmation, qtTrId("cyclopediamap_confirm_donate_caption"),
        qtTrId("cyclopediamap_confirm_donate_area")
            .arg(m_pStaticMapData->getAreaName(m_pendingDonationAreaId),
                shared::formatNumberWithThousandSeparators(static_cast<qint64>(Value))));
}

// Runs only when the question is accepted. Without a session or handler the request is dropped.
void TCyclopediaMapDialogController::onConfirmDialogAccepted()
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getCyclopediaProtocolMessageHandler() : nullptr;
    if (!pHandler)
        return;
    if (m_pendingConfirmation == ExploreConfirmation)
        pHandler->requestResetCyclopediaMapViewpoints(m_pendingExploreSubAreaId);
    else if (m_pendingConfirmation == DonationConfirmation)
        pHandler->requestCyclopediaMapAreaDonation(
            m_pendingDonationAreaId, static_cast<std::uint64_t>(m_pendingDonationAmount));
}

// Reacts to three actions: a sprite leaving the cache, a selection made on the map, and a request
// to open the map page. Others, and null, pass without effect.
void TCyclopediaMapDialogController::handleGameAction(const std::shared_ptr<input::IGameAction> &pGameAction)
{
    if (pGameAction &&
        pGameAction->getActionType() == input::TGameActionRemoveSpriteIdentifierFromCache::ActionType) {
        // The picture may have been drawn without the current sprite, so the renderer is asked to
        // draw again.
        if (m_pRenderer)
            m_pRenderer->markDirty();
        return;
    }
    if (const auto *pSelection =
            dynamic_cast<const input::TGameActionCyclopediaMapSelectionItem *>(pGameAction.get())) {
        // The pointer form of any_cast returns null for another type instead of throwing.
        const auto *pData =
            std::any_cast<worldmap::TGenericWorldMapAreaData>(&pSelection->getValue().itemData);
        if (!pData)
            return;
        // May be null. The selection is then still shown, but not remembered for the character.
        const auto pConfiguration = mapConfiguration();
        if (const auto *pPassage = boost::get<worldmap::TPassageMapAreaData>(pData)) {
            selectPassage(pPassage->position);
            if (pConfiguration)
                pConfiguration->setSelectedCoordinate(pPassage->position);
        } else if (const auto *pSubArea = boost::get<worldmap::TSubAreaWorldMapAreaData>(pData)) {
            selectSubArea(pSubArea->subAreaId);
            if (pConfiguration)
                pConfiguration->setSelectedArea(pSubArea->subAreaId);
        } else if (const auto *pHouse = boost::get<worldmap::THouseMarkerWorldMapAreaData>(pData)) {
            // A house is not selected on the map; it opens its own page, and the current selection
            // stays.
            input::TCyclopediaPage page;
            page.page = HousesPageOfAHouseMarker;
            page.houseID = static_cast<std::int32_t>(pHouse->houseId);
            // The dialog switches tabs on it, which must not happen inside this tab's own handling.
            QTimer::singleShot(0, this, [this, page] {
                emit publishGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(page));
            });
        }
        return;
    }
    const auto *pOpen = dynamic_cast<const input::TGameActionOpenCyclopedia *>(pGameAction.get());
    // The coordinate (0, 0, 0) means that no place was given, and the map then keeps its position.
    if (pOpen && pOpen->getValue().page == OwnCyclopediaPage &&
        pOpen->getValue().coordinate != worldmap::TWorldMapCoordinate(0, 0, 0))
        centerAtWorldMapCoordinate(pOpen->getValue().coordinate, pOpen->getValue().zoom);
}

// Also runs when a character's configuration has been loaded, so it must cope with being called
// for a tab that is already shown.
void TCyclopediaMapDialogController::showDialogTab()
{
    if (m_pGameSession)
        restoreSelection();
    emit showMapMarkerPanelChanged();
    emit showNavigationPanelChanged();
}

// The hover state goes first: clearing the highlight needs the render info, which is released
// right after.
void TCyclopediaMapDialogController::hideDialogTab()
{
    onMouseExited();
    m_pRenderer = nullptr;
    m_pRenderInfoStorage.reset();
}

TCyclopediaDialogContext TCyclopediaMapDialogController::captureContext() const
{
    TMapInfoCyclopediaContext context;
    if (m_pRenderer) {
        const renderer::TWorldMapCamera &camera = *m_pRenderer->worldMapCamera();
        // Despite the field's name this is the top left corner of the view, and restoreContext
        // sets it as such.
        context.centre = camera.topLeftSubfieldCoordinate();
        context.scaleFactor = camera.scaleFactor();
    }
    return context;
}

// Puts back what captureContext took. It needs the new renderer to be set already, or it changes
// nothing.
void TCyclopediaMapDialogController::restoreContext(const TCyclopediaDialogContext &CyclopediaContext)
{
    const auto &context = requireCyclopediaContext<TMapInfoCyclopediaContext>(CyclopediaContext);
    if (!m_pRenderer)
        return;
    if (!std::isnan(context.scaleFactor))
        applyScaleFactor(context.scaleFactor);
    // A default coordinate means that no position was captured, so the player is shown instead.
    if (context.centre == worldmap::TWorldMapSubfieldCoordinate())
        centerToPlayer();
    else
        m_pRenderer->worldMapCamera()->setTopLeftSubfieldCoordinateLater(context.centre);
}

// Fetched anew on each call instead of being kept, so it follows a change of session. Null without
// a session or manager.
std::shared_ptr<TCyclopediaMapCharacterConfigurationStorage>
TCyclopediaMapDialogController::mapConfiguration() const
{
    const auto pManager = m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
    return pManager ? pManager->getPart<TCyclopediaMapCharacterConfigurationStorage>() : nullptr;
}

// Without a configuration the panel counts as shown; the two getters below follow the same rule.
bool TCyclopediaMapDialogController::showMapMarkerPanel() const
{
    const auto pConfiguration = mapConfiguration();
    return !pConfiguration || pConfiguration->getShowDisplay();
}

bool TCyclopediaMapDialogController::showNavigationPanel() const
{
    const auto pConfiguration = mapConfiguration();
    return !pConfiguration || pConfiguration->getShowNavigation();
}

bool TCyclopediaMapDialogController::showAreaAndSubAreaInfoPanel() const
{
    const auto pConfiguration = mapConfiguration();
    return !pConfiguration || pConfiguration->getShowAreaAndSubAreaInfo();
}

// Shared by the three panel setters, which pass the getter, setter and signal that belong
// together. An unchanged value writes and signals nothing, and without a configuration the request
// is dropped.
void TCyclopediaMapDialogController::setPanelFlag(bool (TCyclopediaMapCharacterConfigurationStorage::*get)()
                                                      const,
    void (TCyclopediaMapCharacterConfigurationStorage::*set)(bool), bool value,
    void (TCyclopediaMapDialogController::*changed)())
{
    const auto pConfiguration = mapConfiguration();
    if (!pConfiguration || ((*pConfiguration).*get)() == value)
        return;
    ((*pConfiguration).*set)(value);
    emit(this->*changed)();
}

void TCyclopediaMapDialogController::setShowMapMarkerPanel(bool show)
{
    setPanelFlag(&TCyclopediaMapCharacterConfigurationStorage::getShowDisplay,
        &TCyclopediaMapCharacterConfigurationStorage::setShowDisplay, show,
        &TCyclopediaMapDialogController::showMapMarkerPanelChanged);
}

void TCyclopediaMapDialogController::setShowNavigationPanel(bool show)
{
    setPanelFlag(&TCyclopediaMapCharacterConfigurationStorage::getShowNavigation,
        &TCyclopediaMapCharacterConfigurationStorage::setShowNavigation, show,
        &TCyclopediaMapDialogController::showNavigationPanelChanged);
}

void TCyclopediaMapDialogController::setShowAreaAndSubAreaInfoPanel(bool show)
{
    setPanelFlag(&TCyclopediaMapCharacterConfigurationStorage::getShowAreaAndSubAreaInfo,
        &TCyclopediaMapCharacterConfigurationStorage::setShowAreaAndSubAreaInfo, show,
        &TCyclopediaMapDialogController::showAreaAndSubAreaInfoPanelChanged);
}

void TCyclopediaMapDialogController::onCreatureClicked(int RaceIDRaw)
{
    input::TCyclopediaPage page;
    page.page = BestiaryPageOfACreature;
    // Only the low 16 bits are kept, so the id has to lie between 0 and 65535.
    page.monsterRaceID = static_cast<std::uint16_t>(RaceIDRaw);
    emit publishGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(page));
}

// Starts from a fresh record holding just the id, so nothing of the previous selection remains;
// updateSelectedItem fills in the rest. The two methods below work alike.
void TCyclopediaMapDialogController::selectArea(std::uint16_t areaId)
{
    TCyclopediaMapAreaSelectionData fresh;
    fresh.areaId = areaId;
    m_selection = fresh;
    updateSelectedItem();
}

void TCyclopediaMapDialogController::selectSubArea(std::uint16_t subAreaId)
{
    TCyclopediaMapSubAreaSelectionData fresh;
    fresh.subAreaId = subAreaId;
    m_selection = fresh;
    updateSelectedItem();
}

void TCyclopediaMapDialogController::selectPassage(const worldmap::TWorldMapCoordinate &coordinate)
{
    TCyclopediaMapPassageSelectionData fresh;
    // The coordinate is the key under which the map storage lists the passage's sub-areas.
    fresh.coordinate = coordinate;
    m_selection = fresh;
    updateSelectedItem();
}

void TCyclopediaMapDialogController::onAreaClicked(const TAreaData &AreaData)
{
    if (!m_pGameSession || !m_pStaticMapData) {
        setSelectedItem(nullptr);
        emit selectedItemChanged();
        return;
    }
    // One field carries the id of either kind, and the flag tells which it is.
    if (AreaData.m_bIsArea)
        selectArea(AreaData.m_AreaID);
    else
        selectSubArea(AreaData.m_AreaID);
    // Only the bare id is kept, so restoreSelection has to find out again whether it was an area
    // or a sub-area.
    if (const auto pConfiguration = mapConfiguration())
        pConfiguration->setSelectedArea(AreaData.m_AreaID);
}

// Rebuilds the selection from the configuration: a coordinate means a passage, an id an area or
// sub-area, and 0 nothing. An id found in neither table leaves the current selection alone.
void TCyclopediaMapDialogController::restoreSelection()
{
    const auto pConfiguration = mapConfiguration();
    if (!pConfiguration)
        return;
    const TCyclopediaMapCharacterConfigurationStorage::TSelection &stored = pConfiguration->getSelection();
    if (const auto *pCoordinate = std::get_if<worldmap::TWorldMapCoordinate>(&stored)) {
        selectPassage(*pCoordinate);
        return;
    }
    const std::uint16_t id = std::get<std::uint16_t>(stored);
    if (id == 0) {
        m_selection = std::monostate();
        updateSelectedItem();
    } else if (!m_pStaticMapData) {
        // Without the static data the id's kind cannot be told.
        return;
    } else if (m_pStaticMapData->getAreas().count(id) != 0) {
        // Areas are tried first, so an id present in both tables is restored as an area.
        selectArea(id);
    } else if (m_pStaticMapData->getSubAreas().count(id) != 0) {
        selectSubArea(id);
    }
}

// Expects areaId to be set and derives the other fields from it. Without storage or static data
// the record stays as it was.
void TCyclopediaMapDialogController::fillAreaSelectionData(TCyclopediaMapAreaSelectionData &record) const
{
    const auto pMapStorage = m_pGameSession ? m_pGameSession->getCyclopediaMapStorage() : nullptr;
    if (!pMapStorage || !m_pStaticMapData)
        return;
    const auto &areas = m_pStaticMapData->getAreas();
    const auto area = areas.find(record.areaId);
    // An unknown id yields an empty name, no sub-areas and no refusal of donations, which also
    // overwrites older values.
    record.areaName = area != areas.end() ? area->second.name : QString();
    record.subAreaIds = area != areas.end() ? area->second.subAreaIds : std::set<std::uint16_t>();
    record.rejectDonations = area != areas.end() && area->second.rejectDonations;

    // An area without an entry counts as unfinished with nothing explored.
    const auto state = pMapStorage->getAreaEntries().find(record.areaId);
    const bool hasState = state != pMapStorage->getAreaEntries().end();
    record.areaFinished = hasState && state->second.state == FinishedAreaState;
    record.exploredFraction = hasState ? state->second.value : 0.0F;

    const auto &donations = pMapStorage->getAreaDonations();
    const auto donation = donations.find(record.areaId);
    record.donationFlag = donation != donations.end() && donation->second.flag;
    record.donatedAmount = donation != donations.end() ? donation->second.amount : 0;
    record.donationThreshold = pMapStorage->getAreaDonationThreshold();

    std::vector<std::pair<std::uint16_t, std::uint64_t>> donated;
    if (pMapStorage->getStaticDataStorage()) {
        for (const auto &[areaId, entry] : donations) {
            // Areas without donations are left out of the tooltip: amounts of 5, 0 and 20 give two
            // rows, 20 above 5.
            if (entry.amount != 0)
                donated.emplace_back(areaId, entry.amount);
        }
    }
    if (donated.empty()) {
        // Set before the early return, so an old table does not linger in a record that is filled
        // again.
        record.donationsTooltip = qtTrId("area_value_tooltip_no_values");
        return;
    }
    std::sort(
        donated.begin(), donated.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    QString tooltip = QStringLiteral("<table><tr><th colspan=2 align=center>") +
        qtTrId("area_value_tooltip") + QStringLiteral("</th></tr>");
    for (const auto &[areaId, amount] : donated) {
        // The tooltip is HTML, so a name containing < or & has to be escaped to show as written.
        tooltip += QStringLiteral("<tr><td>") + m_pStaticMapData->getAreaName(areaId).toHtmlEscaped() +
            QStringLiteral("</td><td align=right>") + formatUnsignedWithThousandSeparators(amount) +
            QStringLiteral("</td></tr>");
    }
    record.donationsTooltip = tooltip + QStringLiteral("</table>");
}

// Groups a sub-area's creatures by their state. Without data the result carries the id alone, or
// the id and name when no creatures are listed.
TCyclopediaCreatureOccurrencesData TCyclopediaMapDialogController::collectCreatureOccurrences(
    std::uint16_t subAreaId) const
{
    TCyclopediaCreatureOccurrencesData record;
    record.subAreaId = subAreaId;
    const auto pMapStorage = m_pGameSession ? m_pGameSession->getCyclopediaMapStorage() : nullptr;
    if (!pMapStorage || !m_pStaticMapData)
        return record;
    record.subAreaName = m_pStaticMapData->getSubareaName(subAreaId);
    const auto monsters = pMapStorage->getSubAreaMonsters().find(subAreaId);
    if (monsters == pMapStorage->getSubAreaMonsters().end())
        return record;
    const auto &knowledge = pMapStorage->getMonsterRaceKnowledge();
    for (const TCyclopediaMapSubAreaMonster &monster : monsters->second) {
        const auto known = knowledge.find(monster.raceId);
        TCyclopediaCreatureEntry entry;
        entry.raceId = monster.raceId;
        // A race that is missing from the knowledge counts as unknown, just like one marked false,
        // and gets the placeholder instead of its name.
        entry.unknown = known == knowledge.end() || !known->second;
        entry.displayName = entry.unknown ? qtTrId("monsters_unknown_name") : getRaceName(monster.raceId);
        record.creaturesByCategory[monster.state].push_back(std::move(entry));
    }
    return record;
}

// Expects subAreaId to be set. The surrounding area is filled in as well, through
// fillAreaSelectionData.
void TCyclopediaMapDialogController::fillSubAreaSelectionData(
    TCyclopediaMapSubAreaSelectionData &record) const
{
    const auto pMapStorage = m_pGameSession ? m_pGameSession->getCyclopediaMapStorage() : nullptr;
    if (!pMapStorage || !m_pStaticMapData)
        return;
    const auto &subAreas = m_pStaticMapData->getSubAreas();
    const auto subArea = subAreas.find(record.subAreaId);
    // The record is reused from update to update, so its area starts out empty each time.
    record.area = TCyclopediaMapAreaSelectionData();
    record.area.areaId = subArea != subAreas.end() ? subArea->second.areaId : 0;
    // Must come before the viewpoint cases below, which read areaFinished.
    fillAreaSelectionData(record.area);
    record.subAreaName = m_pStaticMapData->getSubareaName(record.subAreaId);
    record.unlockable = pMapStorage->getExplorableSubAreas().count(record.subAreaId) != 0;
    record.explorationComplete = pMapStorage->getExploredSubAreas().count(record.subAreaId) != 0;
    if (record.explorationComplete || record.area.areaFinished) {
        record.viewpointsCount = record.viewpointsFound = AllViewpoints;
    } else if (pMapStorage->getViewpointSubAreaId() == record.subAreaId) {
        record.viewpointsCount = pMapStorage->getViewpointCount();
        const auto &viewpoints = pMapStorage->getViewpoints();
        // Limited before narrowing to 8 bits: a count of 300 becomes 255, where a bare cast would
        // give 44.
        record.viewpointsFound = static_cast<std::uint8_t>(std::min<std::ptrdiff_t>(255,
            std::count_if(viewpoints.begin(), viewpoints.end(),
                [](const auto &viewpoint) { return viewpoint.second == FoundViewpointState; })));
    } else {
        record.viewpointsCount = record.viewpointsFound = 0;
    }
    record.occurrences = collectCreatureOccurrences(record.subAreaId);
}

// A passage that the storage does not list adds no occurrences.
void TCyclopediaMapDialogController::fillPassageSelectionData(
    TCyclopediaMapPassageSelectionData &record) const
{
    const auto pMapStorage = m_pGameSession ? m_pGameSession->getCyclopediaMapStorage() : nullptr;
    if (!pMapStorage || !m_pStaticMapData)
        return;
    const auto passage = pMapStorage->getPassages().find(record.coordinate);
    if (passage == pMapStorage->getPassages().end())
        return;
    for (const std::uint16_t subAreaId : passage->second)
        record.occurrencesBySubArea[subAreaId] = collectCreatureOccurrences(subAreaId);
}

// Takes area and sub-area ids alike. updateSelectedItem also runs on storage changes, and the
// comparison keeps it from setting the same id again.
void TCyclopediaMapDialogController::markClickedArea(std::uint16_t id) const
{
    const auto pMapStorage = m_pGameSession ? m_pGameSession->getCyclopediaMapStorage() : nullptr;
    if (pMapStorage && pMapStorage->getClickedAreaId() != id)
        pMapStorage->setClickedArea(id);
}

// Reuses the current info object when it fits, so the view keeps its object and only the contents
// change. Otherwise a new one replaces it.
template<typename TInfo>
TInfo &TCyclopediaMapDialogController::selectedItemOfClass()
{
    // The exact class: a sub-area object is no area object for this purpose.
    if (m_pSelectedItem && m_pSelectedItem->metaObject() == &TInfo::staticMetaObject)
        return static_cast<TInfo &>(*m_pSelectedItem);
    auto *pItem = new TInfo();
    // Hands over ownership, so the item must not be deleted by the caller.
    setSelectedItem(pItem);
    return *pItem;
}

void TCyclopediaMapDialogController::setSelectedItem(ICyclopediaMapSelectionInfo *pItem)
{
    // Without this check the same object would be scheduled for deletion and kept in use.
    if (m_pSelectedItem == pItem)
        return;
    // Deletion waits for the event loop, since the view may hold the old object until
    // selectedItemChanged reaches it.
    if (m_pSelectedItem)
        m_pSelectedItem->deleteLater();
    m_pSelectedItem = pItem;
}

// Brings the info object in line with m_selection, both for a new selection and when the session's
// data changes. Each branch fills the record before handing it over.
void TCyclopediaMapDialogController::updateSelectedItem()
{
    if (auto *pArea = std::get_if<TCyclopediaMapAreaSelectionData>(&m_selection)) {
        fillAreaSelectionData(*pArea);
        markClickedArea(pArea->areaId);
        selectedItemOfClass<TCyclopediaMapSelectionInfoArea>().setAreaData(*pArea);
    } else if (auto *pSubArea = std::get_if<TCyclopediaMapSubAreaSelectionData>(&m_selection)) {
        fillSubAreaSelectionData(*pSubArea);
        markClickedArea(pSubArea->subAreaId);
        selectedItemOfClass<TCyclopediaMapSelectionInfoSubArea>().setSubAreaData(*pSubArea);
    } else if (auto *pPassage = std::get_if<TCyclopediaMapPassageSelectionData>(&m_selection)) {
        fillPassageSelectionData(*pPassage);
        selectedItemOfClass<TCyclopediaMapSelectionInfoPassage>().setPassageData(*pPassage);
    } else {
        // No selection means no info object.
        setSelectedItem(nullptr);
    }
    // Comes after the filling, because an area's sub-area ids are only known then.
    applyHighlight();
    // Sent even if the object is the same one, as its contents may be new.
    emit selectedItemChanged();
}

} // namespace dravo::cyclopedia
