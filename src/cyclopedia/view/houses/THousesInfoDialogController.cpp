/*
 * Runs the houses tab: it filters and sorts the list of houses, shows the chosen one in a small
 * world of its own, and carries the player's house actions to the server. An action goes from the
 * form through sendActionForm to a handler that stores it in m_pendingAction and asks for
 * confirmation; onHouseActionConfirmed then sends it, and the server's answer comes back to
 * onRequestHouseActionResultDialog. House data comes from the session's storage, whose signals
 * refill the list model. The session may be missing, so the storage, handler and preview world are
 * checked before use.
 */
#include "cyclopedia/view/houses/THousesInfoDialogController.h"

#include "assets/staticdata/TStaticContentInformation.h"
#include "cyclopedia/handlers/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/staticdata/StaticDataTables.h"
#include "cyclopedia/storage/TCyclopediaMapStorage.h"
#include "cyclopedia/view/houses/HousePreviewWorld.h"
#include "cyclopedia/view/houses/HouseTexts.h"
#include "game/IGameSession.h"
#include "game/player/TPlayerData.h"
#include "game/worldvolume/TGameWorldVolumeStorage.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/CyclopediaGameActions.h"
#include "qmlcomponents/items/TMinimapRendererQuickItem.h"
#include "qmlcomponents/items/TWorldMapQuickItem.h"
#include "qmlcomponents/valuetypes/TWorldMapCameraQmlType.h"
#include "renderer/camera/TWorldMapCamera.h"
#include "renderer/provider/TWorldMapRenderProvider.h"
#include "shared/textformatting/DateTimeFormatting.h"
#include "worldmap/light/TAmbientLightStorage.h"

#include <QDateTime>
#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(housesTabLog, "dravo.cyclopedia.housestab")

namespace dravo::cyclopedia {

namespace {

// Page numbers as the open-cyclopedia action carries them. They differ from the dialog's DialogTab
// values, where the houses tab is 6, so the two must not be mixed.
constexpr int HousesCyclopediaPage = 5;
constexpr int MapCyclopediaPage = 4;

// Both dialogs show rich text, so names put into their messages have to pass through escaped
// first, or markup in a name would be interpreted.
std::unique_ptr<gamewindow::TMessageDialogController> makeHousesMessageDialog(
    QQmlEngine *pEngine, QQuickItem *pParentItem)
{
    auto pDialog = std::make_unique<gamewindow::TMessageDialogController>(pEngine, pParentItem);
    pDialog->setCloseOnButtonClick(true);
    pDialog->setMessageDialogTextFormat(gamewindow::TMessageDialogController::RICH_TEXT);
    return pDialog;
}

// The daily server save of that day, in seconds since the epoch.
std::int32_t serverSaveOf(const QDate &date)
{
    return static_cast<std::int32_t>(
        QDateTime(date, shared::serverSaveTime(), shared::serverTimeZone()).toSecsSinceEpoch());
}

QString formatServerSeconds(std::int64_t seconds)
{
    return shared::formatServerDateTime(QDateTime::fromSecsSinceEpoch(seconds, shared::serverTimeZone()));
}

// The largest bid the view lets the player place.
constexpr std::uint64_t HouseMaxBid = 10'000'000'000ULL;

// A bid the view offers: something, not above the largest bid, and covered by
// the bank gold together with the limit the player already placed on the
// house, or for a guild hall by the guild bank gold with that limit.
bool isPayableBid(std::uint64_t limit, const THouseInformation &house, const game::TPlayerData &playerData)
{
    // A limit of 0 is refused here, which is also what keeps an empty bid from being confirmed.
    if (limit == 0 || limit > HouseMaxBid)
        return false;
    const THouseAuctionInfo &auction = house.getAuctionInfo();
    // What the player placed earlier counts as available only if the limit is marked as the
    // player's own.
    const std::uint64_t placed = auction.ownLimitSet ? auction.ownBidLimit : 0;
    // Compared as a difference, so that no sum can wrap.
    const auto coveredBy = [limit, placed](std::int64_t balance) {
        // A negative balance counts as 0; cast as it is, it would become a huge unsigned amount.
        const auto funds = static_cast<std::uint64_t>(std::max<std::int64_t>(balance, 0));
        // The subtraction is reached only when limit is larger than funds, so it cannot wrap. With
        // 200 placed and a limit of 500, a balance of 350 leaves 150 to cover and is enough, while
        // a balance of 250 leaves 250 and is not.
        return limit <= funds || limit - funds <= placed;
    };
    // Each balance must cover the bid by itself: bank gold and guild bank gold are not added up.
    return coveredBy(playerData.getBankGoldBalance()) ||
        (house.isGuildHall && coveredBy(playerData.getGuildBankGoldBalance()));
}

// Server and player names go into rich text.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// The translation ids for the outcome of one action; the null pair at the index of no action means
// that there is nothing to say.
struct TActionResultTexts {
    const char *pSuccess;
    const char *pFailure;
};

// Indexed by action.
constexpr TActionResultTexts ActionResultTexts[] = {
    { nullptr, nullptr },
    { "houses_actions_bid_success", "houses_actions_bid_failed" },
    { "houses_actions_move_out_success", "houses_actions_move_out_failed" },
    { "houses_actions_transfer_success", "houses_actions_transfer_failed" },
    { "houses_actions_cancel_move_out_success", "houses_actions_cancel_move_out_failed" },
    { "houses_actions_cancel_transfer_success", "houses_actions_cancel_transfer_failed" },
    { "houses_actions_accept_transfer_success", "houses_actions_accept_transfer_failed" },
    { "houses_actions_reject_transfer_success", "houses_actions_reject_transfer_failed" },
};

} // namespace

THousesInfoDialogController::THousesInfoDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem)
    : m_pResultDialog(makeHousesMessageDialog(pEngine, pParentItem))
    , m_pConfirmationDialog(makeHousesMessageDialog(pEngine, pParentItem))
{
    // The two answers to the question: accepting sends the pending action, discarding forgets it.
    connect(m_pConfirmationDialog.get(), &gamewindow::TMessageDialogController::acceptClicked, this,
        &THousesInfoDialogController::onHouseActionConfirmed);
    connect(m_pConfirmationDialog.get(), &gamewindow::TMessageDialogController::discardClicked, this,
        &THousesInfoDialogController::resetHouseActionData);
    const std::pair<void (THousesSortProxyModel::*)(), void (THousesInfoDialogController::*)()>
        forwarded[] = {
            { &THousesSortProxyModel::townFilterChanged, &THousesInfoDialogController::townFilterChanged },
            { &THousesSortProxyModel::stateFilterChanged, &THousesInfoDialogController::stateFilterChanged },
            { &THousesSortProxyModel::houseTypeFilterChanged,
                &THousesInfoDialogController::houseTypeFilterChanged },
            { &THousesSortProxyModel::sortOrderChanged, &THousesInfoDialogController::sortOrderChanged },
        };
    // Each change of filter or order also announces the current house, because currentHouseId
    // reads as 0 while no row passes the filters and so depends on them as well as on the
    // selection.
    for (const auto &[proxySignal, ownSignal] : forwarded) {
        connect(&m_sortProxy, proxySignal, this, ownSignal);
        connect(&m_sortProxy, proxySignal, this, &THousesInfoDialogController::currentHouseIdChanged);
    }
    // Single-shot and restarted by each start call, so a quick run through several towns ends in
    // one request, sent after the delay that follows the last change.
    m_dynamicDataTimer.setSingleShot(true);
    m_dynamicDataTimer.setInterval(DynamicDataRequestDelayMs);
    connect(&m_dynamicDataTimer, &QTimer::timeout, this,
        &THousesInfoDialogController::onRequestDynamicDataForTownTimerTimeout);
    // The options are created without a parent and belong to this controller; the destructor
    // deletes them.
    m_stateFilterOptions = {
        new THousStateFilterOption(qtTrId("houses_filter_all_states"), HouseStateAllStates),
        new THousStateFilterOption(qtTrId("houses_filter_auctioned"), HouseStateAuctioned),
        new THousStateFilterOption(qtTrId("houses_filter_rented"), HouseStateRented),
    };
    m_sortOptions = {
        new THousSortOption(qtTrId("houses_sort_by_name"), HouseSortByName),
        new THousSortOption(qtTrId("houses_sort_by_size"), HouseSortBySize),
        new THousSortOption(qtTrId("houses_sort_by_rent"), HouseSortByRent),
        new THousSortOption(qtTrId("houses_sort_by_bid"), HouseSortByBid),
        new THousSortOption(qtTrId("houses_sort_by_auction_end"), HouseSortByAuctionEnd),
    };
    // Runs the path for no session once, so that the town list has its first entry and the models
    // hold empty values before a session arrives. The dialogs must exist by now, because they are
    // closed there.
    connectToGameSession(nullptr);
}

THousesInfoDialogController::~THousesInfoDialogController()
{
    m_sessionConnections.disconnectAll();
    m_pGameSession.reset();
    // The lists are emptied and the change announced before the objects are deleted, so the view
    // lets go of the options while they still exist.
    const QList<QObject *> options =
        std::exchange(m_stateFilterOptions, {}) + std::exchange(m_sortOptions, {});
    emit staticDataChanged();
    qDeleteAll(options);
}

void THousesInfoDialogController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // An open question or result belongs to the session being left, so both dialogs close before
    // its storage and handler are released.
    m_pConfirmationDialog->closeDialog();
    m_pResultDialog->closeDialog();
    // Cut before the pointers are reset, so that no signal of the old session reaches this object
    // halfway through the change.
    m_sessionConnections.disconnectAll();
    m_pHousesStorage.reset();
    m_pProtocolHandler.reset();
    m_pAmbientLightStorage.reset();
    m_pHouseWorld.reset();
    m_townNames.clear();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        m_pHousesStorage = m_pGameSession->getHousesStorage();
        m_pProtocolHandler = m_pGameSession->getCyclopediaProtocolMessageHandler();
        m_pAmbientLightStorage = m_pGameSession->getAmbientLightStorage();
        if (m_pHousesStorage)
            m_townNames = m_pHousesStorage->getTowns();
        if (m_pAmbientLightStorage) {
            // The time display follows both the stored time of day and its interpolated value, and
            // the direct call after the loop gives it a first value without waiting for either
            // signal.
            for (const auto changed : { &worldmap::TAmbientLightStorage::normalizedDravoTimeOfDayWasChanged,
                     &worldmap::TAmbientLightStorage::interpolatedDravoTimeOfDayChanged }) {
                m_sessionConnections.add(connect(m_pAmbientLightStorage.get(), changed, this,
                    &THousesInfoDialogController::updateTimeDisplay));
            }
            updateTimeDisplay();
        }
        if (m_pHousesStorage) {
            m_sessionConnections.add(connect(m_pHousesStorage.get(), &THousesStorage::houseInformationChanged,
                this, &THousesInfoDialogController::onHouseInformationChanged));
            m_sessionConnections.add(
                connect(m_pHousesStorage.get(), &THousesStorage::characterHousesInfoChanged, this,
                    &THousesInfoDialogController::onCharacterHousesInfoChanged));
            m_sessionConnections.add(connect(m_pHousesStorage.get(), &THousesStorage::housesLimitsChanged,
                this, &THousesInfoDialogController::onHousesLimitsChanged));
        }
        if (m_pProtocolHandler) {
            m_sessionConnections.add(connect(m_pProtocolHandler.get(),
                &TCyclopediaProtocolMessageHandler::requestHouseActionResultDialog, this,
                &THousesInfoDialogController::onRequestHouseActionResultDialog));
        }
        // Null when the session cannot supply what the preview needs; the rest of the tab works
        // without it.
        m_pHouseWorld = makeHousePreviewWorld(*m_pGameSession);
        emit currentHouseIdChanged();
    }
    // Also called without a session, so that the items let go of the old world's draw list, camera
    // and map data.
    showHouseWorldInItem();
    showSurroundingsInItem();
    // Sorted before the entry for the player's own houses is put in front, which keeps that entry
    // at index 0 whatever the towns are called.
    m_townNames.sort(Qt::CaseSensitive);
    m_townNames.prepend(qtTrId("houses_my_houses_town_name"));
    emit staticDataChanged();
    // Called directly, as the storage may hold data from before the connections were made. Without
    // a storage the same calls replace the old session's data with empty values.
    onHouseInformationChanged();
    onCharacterHousesInfoChanged();
    onHousesLimitsChanged();
}

QVariant THousesInfoDialogController::housesModel() const
{
    // The getter is const but QML needs a plain QObject pointer, hence the const_cast; the proxy
    // remains a member of this controller and is not handed over.
    return QVariant::fromValue(static_cast<QObject *>(const_cast<THousesSortProxyModel *>(&m_sortProxy)));
}

int THousesInfoDialogController::townFilterCurrentIndex() const
{
    // A town that is not in the list gives -1 from indexOf, which becomes 0, the entry for the
    // player's own houses. A cleared filter ends up there too.
    return std::max(0, m_townNames.indexOf(m_sortProxy.townFilter));
}

int THousesInfoDialogController::stateFilterCurrentIndex() const
{
    for (int index = 0; index < m_stateFilterOptions.size(); ++index) {
        // The cast relies on the list holding nothing but THousStateFilterOption objects, as the
        // constructor fills it. The result is a position in the list, not the state's value.
        if (static_cast<THousStateFilterOption *>(m_stateFilterOptions[index])->state() ==
            m_sortProxy.stateFilter)
            return index;
    }
    return 0;
}

int THousesInfoDialogController::sortOrderCurrentIndex() const
{
    for (int index = 0; index < m_sortOptions.size(); ++index) {
        if (static_cast<THousSortOption *>(m_sortOptions[index])->sortOrder() == m_sortProxy.sortOrder)
            return index;
    }
    return 0;
}

uint THousesInfoDialogController::currentHouseId() const
{
    // With no row left there is nothing to show as chosen, so 0 is reported, while
    // m_currentHouseId keeps the selection.
    return m_sortProxy.rowCount() == 0 ? 0 : m_currentHouseId;
}

// The filter is passed as a reference to the proxy's own member, so assigning it changes the proxy
// directly. The rows are filtered again before the signal goes out, so that whoever reacts to it
// sees the new list. An unchanged value causes neither.
template<typename Value>
void THousesInfoDialogController::applyFilter(
    Value &filter, const Value &value, void (THousesSortProxyModel::*changed)())
{
    if (filter == value)
        return;
    filter = value;
    m_sortProxy.invalidateFilterAndSorting();
    emit(m_sortProxy.*changed)();
}

void THousesInfoDialogController::setTownFilter(const QString &Town)
{
    // Started even if the town stays the same, so choosing a town again asks the server for fresh
    // data.
    m_dynamicDataTimer.start();
    applyFilter(m_sortProxy.townFilter, Town, &THousesSortProxyModel::townFilterChanged);
}

void THousesInfoDialogController::setStateFilter(int State)
{
    applyFilter(m_sortProxy.stateFilter, State, &THousesSortProxyModel::stateFilterChanged);
}

void THousesInfoDialogController::setHouseTypeFilter(int HouseType)
{
    applyFilter(m_sortProxy.houseTypeFilter, HouseType, &THousesSortProxyModel::houseTypeFilterChanged);
}

void THousesInfoDialogController::setSortOrder(int SortOrder)
{
    applyFilter(m_sortProxy.sortOrder, SortOrder, &THousesSortProxyModel::sortOrderChanged);
}

void THousesInfoDialogController::refresh()
{
    if (m_pHousesStorage)
        m_pHousesStorage->resetAllHouses();
    m_dynamicDataTimer.start();
}

void THousesInfoDialogController::requestDynamicDataForTown()
{
    m_dynamicDataTimer.start();
}

void THousesInfoDialogController::onRequestDynamicDataForTownTimerTimeout()
{
    // The town is read when the timer fires and not when it was started, so the request is for the
    // town chosen by then.
    if (m_pProtocolHandler)
        m_pProtocolHandler->requestHousesOfTown(m_sortProxy.townFilter);
}

void THousesInfoDialogController::setHouseWorldMapQuickItem(worldmap::TWorldMapQuickItem *pWorldMapQuickItem)
{
    m_pHouseWorldMapItem = pWorldMapQuickItem;
    // The draw list is brought up to date before the item receives it, so a newly created item
    // does not begin with an outdated picture.
    if (m_pHouseWorldMapItem && m_pHouseWorld)
        updateRenderVolume(*m_pHouseWorld);
    showHouseWorldInItem();
}

void THousesInfoDialogController::showHouseWorldInItem()
{
    if (!m_pHouseWorldMapItem)
        return;
    // Without a preview world both stay null; the item is then given no draw list and no camera
    // and is marked as not ready.
    const auto pRenderProvider = m_pHouseWorld ? m_pHouseWorld->getWorldMapRenderProvider() : nullptr;
    const auto pCameraViewport = m_pHouseWorld ? m_pHouseWorld->getCameraViewport() : nullptr;
    m_pHouseWorldMapItem->setDrawList(pRenderProvider ? pRenderProvider->drawCommandInfos() : nullptr);
    m_pHouseWorldMapItem->setCameraViewport(pCameraViewport);
    m_pHouseWorldMapItem->setReady(pRenderProvider && pCameraViewport);
}

void THousesInfoDialogController::setHouseMinimapRendererQuickItem(QObject *pItem)
{
    // An object of another type gives null, and showSurroundingsInItem then does nothing.
    m_pHouseMinimapItem = qobject_cast<qmlcomponents::TMinimapRendererQuickItem *>(pItem);
    showSurroundingsInItem();
}

void THousesInfoDialogController::showSurroundingsInItem()
{
    if (!m_pHouseMinimapItem)
        return;
    const auto pMapStorage = m_pGameSession ? m_pGameSession->getCyclopediaMapStorage() : nullptr;
    m_pHouseMinimapItem->setStaticDataStorage(pMapStorage ? pMapStorage->getStaticDataStorage() : nullptr);
}

void THousesInfoDialogController::setHouseCameraViewport(
    qmlcomponents::TWorldMapCameraViewportQmlType *pCameraViewport)
{
    // The former viewport must stop driving the preview before another one is connected, or both
    // would move the camera.
    m_cameraConnections.disconnectAll();
    m_pHouseCameraViewport = pCameraViewport;
    if (m_pHouseCameraViewport) {
        m_cameraConnections.add(connect(m_pHouseCameraViewport.data(),
            &qmlcomponents::TWorldMapCameraViewportQmlType::viewportChanged, this,
            &THousesInfoDialogController::onHouseViewportChanged));
    }
}

void THousesInfoDialogController::selectHouse(uint HouseId)
{
    // Choosing the chosen house again does nothing, neither placing the map nor moving the camera.
    // centerHouse has to work around this check.
    if (m_currentHouseId == HouseId)
        return;
    m_currentHouseId = HouseId;
    const THouseMapArea area = findHouseMapAreaById(HouseId);
    const bool valid = isValidHouseArea(area);
    m_minimumHouseLayer = valid ? area.m_TopLeft.z : 0;
    // The lower corner is exclusive, hence the - 1: corners at z 5 and z 7 allow the layers 5 to
    // 6. An invalid area allows layer 0 alone.
    m_maximumHouseLayer = valid ? area.m_BottomRight.z - 1 : 0;
    emit restrictingLayersChanged();
    if (m_pHouseCameraViewport && m_pHouseCameraViewport->viewport()) {
        // The camera goes to the house's static position, converted from fields to subfields.
        // restoreContext calls this method before it sets a stored camera centre, which would
        // otherwise be overwritten here.
        const worldmap::TWorldMapCoordinate entrance = findHouseById(HouseId).m_Position;
        worldmap::TWorldMapSubfieldCoordinate centre(
            entrance.x * worldmap::SubfieldsPerField, entrance.y * worldmap::SubfieldsPerField, entrance.z);
        m_pHouseCameraViewport->viewport()->setCenterSubfieldCoordinate(centre);
    }
    if (m_pHouseWorld) {
        try {
            // Throws when the field data does not fill the area exactly. It is caught here,
            // because an exception must not run on into the Qt code that called the slot.
            placeHouseArea(*m_pHouseWorld, area);
        } catch (const std::exception &error) {
            qCWarning(housesTabLog) << "The map of house" << HouseId << "is not shown:" << error.what();
            return;
        }
        // Needs the new map in place, since it works out the visible floors from it.
        updateRenderVolume(*m_pHouseWorld);
    }
    emit currentHouseIdChanged();
}

void THousesInfoDialogController::onHouseViewportChanged()
{
    if (!m_pHouseWorldMapItem || !m_pHouseWorld || !m_pHouseCameraViewport ||
        !m_pHouseCameraViewport->viewport())
        return;
    // There are two cameras: the one QML moves and the one of the preview world. This method
    // copies size, zoom and centre from the first to the second and leaves the first untouched.
    const renderer::TWorldMapCameraViewport &shown = *m_pHouseCameraViewport->viewport();
    renderer::TWorldMapCameraViewport &camera = *m_pHouseWorld->getCameraViewport();
    QSize size = shown.size();
    if (size.width() < 1 || size.height() < 1)
        size = QSize(0, 0);
    camera.setSize(size);
    const float scale = shown.zoomFactor();
    // A new zoom is announced at once by the preview's own camera, before floors and centre
    // follow; a mere move skips this part.
    if (scale != camera.zoomFactor()) {
        camera.setZoomFactor(scale);
        camera.updateTransformation();
        emit camera.viewportChanged();
    }
    // The surface and the underground are never shown together.
    worldmap::TWorldMapSubfieldCoordinate centre = shown.centerSubfieldCoordinate();
    // A centre on the ground floor or above shows floors 0 to GroundFloor; a deeper one shows
    // GroundFloor + 1 to 15.
    if (centre.z <= worldmap::GroundFloor)
        camera.setFloorRange(0, worldmap::GroundFloor);
    else
        camera.setFloorRange(worldmap::GroundFloor + 1, 15);
    camera.setCenterSubfieldCoordinate(centre);
    camera.updateTransformation();
    m_pHouseWorldMapItem->setRenderScaleFactor(scale);
    // Comes after all camera changes, because it reads size, zoom, floors and centre from the
    // camera; the item repaints after that from the new list.
    updateRenderVolume(*m_pHouseWorld);
    m_pHouseWorldMapItem->update();
}

void THousesInfoDialogController::centerHouse()
{
    // Setting the id to 0 first makes selectHouse see a change and go through placing and centring
    // again. With no house chosen, the id is 0 on both sides and nothing happens.
    const std::uint32_t houseId = std::exchange(m_currentHouseId, 0);
    selectHouse(houseId);
}

void THousesInfoDialogController::makeHouseVisible(THouseID HouseID)
{
    if (HouseID == 0 || !m_pHousesStorage)
        return;
    const THouseInformation &house = m_pHousesStorage->getHouseInformation(HouseID);
    const worldmap::TWorldMapSubfieldCoordinate centre(
        house.entrance.x * 32, house.entrance.y * 32, house.entrance.z);
    // The house is opened by building the context that a view of it would have had and restoring
    // it, so the jump and the back button share one path.
    THousesInfoCyclopediaContext context;
    context.townFilter = house.town;
    context.value = static_cast<std::uint32_t>(HouseID) | (static_cast<std::int64_t>(HouseSortByName) << 32);
    // The filters are chosen so that the house passes them: its own town, all states and its own
    // type. Otherwise it might be selected without a row in the list.
    context.firstValue = HouseStateAllStates;
    context.secondValue = house.isGuildHall ? HouseTypeGuildHall : HouseTypeHouseOrFlat;
    context.cameraCentre = centre;
    context.zoom = 0.5F;
    restoreContext(context);
}

void THousesInfoDialogController::handleGameAction(const std::shared_ptr<input::IGameAction> &pGameAction)
{
    const auto *pOpen = dynamic_cast<const input::TGameActionOpenCyclopedia *>(pGameAction.get());
    // Other actions, other pages and an open request without a house leave the tab as it is; a
    // null action ends here too, since the cast then gives null.
    if (pOpen && pOpen->getValue().page == HousesCyclopediaPage && pOpen->getValue().houseID != 0)
        makeHouseVisible(pOpen->getValue().houseID);
}

void THousesInfoDialogController::showOnCyclopediaMap()
{
    if (!m_pHousesStorage)
        return;
    input::TCyclopediaPage page;
    page.page = MapCyclopediaPage;
    page.coordinate = m_pHousesStorage->getHouseInformation(static_cast<THouseID>(m_currentHouseId)).entrance;
    page.zoom = 0.5F;
    // Published as an action and not carried out here, because this tab has no hold on the map tab
    // or on which tab is active.
    emit publishGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(page));
}

void THousesInfoDialogController::showDialogTab() { }

void THousesInfoDialogController::hideDialogTab()
{
    // Written directly and not through applyFilter, so that the proxy filters and sorts once for
    // all three changes.
    m_sortProxy.townFilter.clear();
    m_sortProxy.houseTypeFilter = HouseTypeHouseOrFlat;
    m_sortProxy.sortOrder = HouseSortByName;
    m_sortProxy.invalidateFilterAndSorting();
    if (m_pHousesStorage)
        m_pHousesStorage->resetAllHouses();
    // Back to no house, so that choosing the same house next time counts as a change and places
    // its map again.
    m_currentHouseId = 0;
    emit currentHouseIdChanged();
}

// The context holds the house id in the low and the sort order in the high
// half of its 64-bit value, the state filter first and the house type second.
TCyclopediaDialogContext THousesInfoDialogController::captureContext() const
{
    THousesInfoCyclopediaContext context;
    context.townFilter = m_sortProxy.townFilter;
    // House 42 with sort order 2 gives 2 * 4294967296 + 42 = 8589934634. The id is unsigned and
    // thus cannot spill sign bits into the upper half.
    context.value = m_currentHouseId | (static_cast<std::int64_t>(m_sortProxy.sortOrder) << 32);
    context.firstValue = m_sortProxy.stateFilter;
    context.secondValue = m_sortProxy.houseTypeFilter;
    // Without a viewport the context keeps its default camera values.
    if (m_pHouseCameraViewport && m_pHouseCameraViewport->viewport()) {
        const renderer::TWorldMapCameraViewport &viewport = *m_pHouseCameraViewport->viewport();
        context.cameraCentre = viewport.centerSubfieldCoordinate();
        // The floor is kept within 0 to 15, the range of floors the preview camera uses.
        context.cameraCentre.z = std::clamp(context.cameraCentre.z, 0, 15);
        context.zoom = viewport.zoomFactor();
    }
    return context;
}

void THousesInfoDialogController::restoreContext(const TCyclopediaDialogContext &CyclopediaContext)
{
    const auto &context = requireCyclopediaContext<THousesInfoCyclopediaContext>(CyclopediaContext);
    if (!m_disableQmlSelect) {
        // Raised before the filters change and lowered at the end, with a signal each time. In
        // between, the list is rebuilt several times, and the view can tell from the flag that it
        // should not select a row itself.
        m_disableQmlSelect = true;
        emit disableQmlSelectChanged();
    }
    // The town is set below without setTownFilter, so the request for its data is started here.
    m_dynamicDataTimer.start();
    applyFilter(m_sortProxy.townFilter, context.townFilter, &THousesSortProxyModel::townFilterChanged);
    setStateFilter(context.firstValue);
    setHouseTypeFilter(context.secondValue);
    // The upper 32 bits hold the sort order and the lower 32 the house id: 8589934634 gives back
    // order 2 and house 42.
    setSortOrder(static_cast<int>(context.value >> 32));
    selectHouse(static_cast<std::uint32_t>(context.value & 0xffffffff));
    if (m_pHouseCameraViewport && m_pHouseCameraViewport->viewport()) {
        renderer::TWorldMapCameraViewport &viewport = *m_pHouseCameraViewport->viewport();
        worldmap::TWorldMapSubfieldCoordinate centre = context.cameraCentre;
        // Has to follow selectHouse, which moves the camera to the house's position; in the other
        // order the stored centre would be lost.
        viewport.setCenterSubfieldCoordinate(centre);
        if (context.zoom != viewport.zoomFactor()) {
            viewport.setZoomFactor(context.zoom);
            viewport.updateTransformation();
            emit viewport.viewportChanged();
        }
    }
    m_disableQmlSelect = false;
    emit disableQmlSelectChanged();
}

void THousesInfoDialogController::onHouseInformationChanged()
{
    // The whole list is replaced, with an empty one if there is no storage.
    m_sortProxy.housesModel().setElements(
        m_pHousesStorage ? m_pHousesStorage->getHouses() : std::vector<THouseInformation> {});
    m_sortProxy.invalidateFilterAndSorting();
    // The list may have become empty or gained its first row, and currentHouseId answers
    // differently in the two cases.
    emit currentHouseIdChanged();
}

void THousesInfoDialogController::onCharacterHousesInfoChanged()
{
    m_sortProxy.housesModel().setCharacterHousesInfo(
        m_pHousesStorage ? m_pHousesStorage->getCharacterHousesInfo() : TCharacterHousesInfo {});
}

void THousesInfoDialogController::onHousesLimitsChanged()
{
    m_sortProxy.housesModel().setHousesLimits(
        m_pHousesStorage ? m_pHousesStorage->getHousesLimits() : THousesLimits {});
}

void THousesInfoDialogController::updateTimeDisplay()
{
    if (!m_pAmbientLightStorage)
        return;
    m_timeOfDay = m_pAmbientLightStorage->normalizedTimeOfDay();
    emit timeOfDayChanged();
}

const THouseInformation &THousesInfoDialogController::pendingHouse() const
{
    static const THouseInformation NoHouse;
    // The house is looked up by the id of the pending action and not by the selection, so
    // m_pendingAction has to be filled before this is called.
    return m_pHousesStorage
        ? m_pHousesStorage->getHouseInformation(static_cast<THouseID>(m_pendingAction.houseId))
        : NoHouse;
}

// The handlers below fill m_pendingAction first and then build the message, since most messages
// name the house through pendingHouse. Nothing is sent until the question is accepted.
void THousesInfoDialogController::askForConfirmation(int type, const QString &message)
{
    m_pendingAction.type = type;
    m_pConfirmationDialog->setupMessageDialog(
        qtTrId("houses_action_confirm_caption"), message, gamewindow::makeYesNoButtons());
    m_pConfirmationDialog->showDialog();
}

void THousesInfoDialogController::onActionBidClicked(qulonglong Limit)
{
    // A bid the player cannot pay is never offered; the view disables the
    // button, and a value that gets here anyway is refused.
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    // The order of the checks matters: player data and storage are known to exist before
    // isPayableBid uses them.
    if (!pPlayerData || !m_pHousesStorage ||
        !isPayableBid(Limit, m_pHousesStorage->getHouseInformation(static_cast<THouseID>(m_currentHouseId)),
            *pPlayerData)) {
        qCWarning(housesTabLog) << "Refusing a bid of" << Limit << "on house" << m_currentHouseId;
        resetHouseActionData();
        return;
    }
    // In order: action, house, limit or price, date and new owner. The house id is copied, so
    // selecting another house while the question is open does not change what will be sent.
    m_pendingAction = { HouseActionBid, m_currentHouseId, Limit, 0, {} };
    const THouseInformation &house = pendingHouse();
    askForConfirmation(HouseActionBid,
        qtTrId("houses_action_confirm_bid_message")
            .arg(escaped(house.name), formatUnsignedWithThousandSeparators(Limit),
                formatRentShort(house.rent)));
}

void THousesInfoDialogController::onActionMoveOutClicked(const QDate &Date)
{
    // The chosen day becomes the moment of that day's server save in seconds. The message formats
    // this stored number, so the player confirms exactly the time that will be sent.
    m_pendingAction = { HouseActionMoveOut, m_currentHouseId, 0, serverSaveOf(Date), {} };
    askForConfirmation(HouseActionMoveOut,
        qtTrId("houses_action_confirm_move_out_message")
            .arg(escaped(pendingHouse().name), formatServerSeconds(m_pendingAction.date)));
}

void THousesInfoDialogController::onActionTransferClicked(
    const QDate &Date, const QString &NewOwner, qulonglong Price)
{
    // Checked here as well as in the form, because this handler can be called without it.
    if (NewOwner.trimmed().isEmpty()) {
        qCWarning(housesTabLog) << "Refusing a transfer without a new owner";
        resetHouseActionData();
        return;
    }
    m_pendingAction = { HouseActionTransfer, m_currentHouseId, Price, serverSaveOf(Date), NewOwner };
    askForConfirmation(HouseActionTransfer,
        qtTrId("houses_action_confirm_transfer_message")
            .arg(escaped(pendingHouse().name), escaped(NewOwner), formatServerSeconds(m_pendingAction.date),
                formatUnsignedWithThousandSeparators(Price)));
}

void THousesInfoDialogController::onActionCancelMoveOutClicked()
{
    m_pendingAction = { HouseActionCancelMoveOut, m_currentHouseId, 0, 0, {} };
    const THouseInformation &house = pendingHouse();
    // A house without move-out data has its time formatted from 0, so the empty optional is not
    // read.
    askForConfirmation(HouseActionCancelMoveOut,
        qtTrId("houses_action_confirm_cancel_move_out_message")
            .arg(escaped(house.name),
                formatServerTimestamp(house.moveOut ? house.moveOut->moveOutTimestamp : 0)));
}

void THousesInfoDialogController::onActionCancelTransferClicked()
{
    m_pendingAction = { HouseActionCancelTransfer, m_currentHouseId, 0, 0, {} };
    const THouseInformation &house = pendingHouse();
    askForConfirmation(HouseActionCancelTransfer,
        qtTrId("houses_action_confirm_cancel_transfer_message")
            .arg(escaped(house.name), formatServerTimestamp(house.getTransferInfo().transferTimestamp),
                escaped(house.getTransferInfo().newOwnerName)));
}

void THousesInfoDialogController::onActionAcceptTransferClicked()
{
    m_pendingAction = { HouseActionAcceptTransfer, m_currentHouseId, 0, 0, {} };
    const THouseInformation &house = pendingHouse();
    // The message names the renter as the one the house comes from, and shows the full price, not
    // the shortened form used for rents.
    askForConfirmation(HouseActionAcceptTransfer,
        qtTrId("houses_action_confirm_accept_transfer_message")
            .arg(escaped(house.name), escaped(house.getRentalInfo().renterName),
                formatServerTimestamp(house.getTransferInfo().transferTimestamp),
                formatUnsignedWithThousandSeparators(house.getTransferInfo().transferPrice)));
}

void THousesInfoDialogController::onActionRejectTransferClicked()
{
    m_pendingAction = { HouseActionRejectTransfer, m_currentHouseId, 0, 0, {} };
    const THouseInformation &house = pendingHouse();
    askForConfirmation(HouseActionRejectTransfer,
        qtTrId("houses_action_confirm_reject_transfer_message")
            .arg(escaped(house.name), escaped(house.getRentalInfo().renterName)));
}

void THousesInfoDialogController::sendActionForm(
    qulonglong bidLimit, const QString &dayText, const QString &newOwner, const QString &price)
{
    const QDate day = THouseActionForm::dayOf(dayText);
    // The day is checked once more on sending, as the day that was possible when it was written
    // may have passed a server save since. Actions without a date skip the check, whatever the
    // text holds.
    if (m_actionForm.needsDate() && !THouseActionForm::isPossibleDay(day)) {
        qCWarning(housesTabLog) << "Refusing a house action on" << dayText;
        return;
    }
    switch (m_actionForm.action()) {
    case HouseActionBid:
        onActionBidClicked(bidLimit);
        break;
    case HouseActionMoveOut:
        onActionMoveOutClicked(day);
        break;
    case HouseActionTransfer:
        // The owner is trimmed here, so the name that is confirmed and sent has no spaces around
        // it.
        onActionTransferClicked(day, newOwner.trimmed(), price.toULongLong());
        break;
    case HouseActionCancelMoveOut:
        onActionCancelMoveOutClicked();
        break;
    case HouseActionCancelTransfer:
        onActionCancelTransferClicked();
        break;
    case HouseActionAcceptTransfer:
        onActionAcceptTransferClicked();
        break;
    case HouseActionRejectTransfer:
        onActionRejectTransferClicked();
        break;
    default:
        break;
    }
}

void THousesInfoDialogController::onHouseActionConfirmed()
{
    // Taken out before anything is sent, so the stored action is already cleared when the requests
    // and the signal below run.
    const TPendingHouseAction action = std::exchange(m_pendingAction, {});
    const auto houseId = static_cast<THouseID>(action.houseId);
    if (m_pProtocolHandler) {
        switch (action.type) {
        case HouseActionBid:
            // limitOrPrice is the bid limit here and the price in a transfer; which of the two it
            // holds follows from the type alone.
            m_pProtocolHandler->requestHouseBid(houseId, action.limitOrPrice);
            break;
        case HouseActionMoveOut:
            m_pProtocolHandler->requestHouseMoveOut(houseId, action.date);
            break;
        case HouseActionTransfer:
            m_pProtocolHandler->requestHouseTransfer(
                houseId, action.date, action.newOwner, action.limitOrPrice);
            break;
        case HouseActionCancelMoveOut:
            m_pProtocolHandler->requestHouseCancelMoveOut(houseId);
            break;
        case HouseActionCancelTransfer:
            m_pProtocolHandler->requestHouseCancelTransfer(houseId);
            break;
        case HouseActionAcceptTransfer:
            m_pProtocolHandler->requestHouseAcceptTransfer(houseId);
            break;
        case HouseActionRejectTransfer:
            m_pProtocolHandler->requestHouseRejectTransfer(houseId);
            break;
        default:
            break;
        }
    }
    // The form closes and the signal goes out even if there was no handler to send with. The
    // server's verdict comes later, in a dialog of its own.
    m_actionForm.close();
    emit houseActionConfirmed();
}

void THousesInfoDialogController::resetHouseActionData()
{
    m_pendingAction = {};
}

void THousesInfoDialogController::onRequestHouseActionResultDialog(
    THouseID HouseID, EHouseAction Action, THouseActionErrorCode ErrorCode, bool HasBeenOutbidden)
{
    if (!m_pHousesStorage)
        return;
    const THouseInformation &house = m_pHousesStorage->getHouseInformation(HouseID);
    // The action comes from outside, so its range is checked before it serves as an index.
    const bool known = Action >= HouseActionBid && Action < _EHouseAction_AfterLast;
    const TActionResultTexts texts =
        known ? ActionResultTexts[Action] : TActionResultTexts { nullptr, nullptr };
    QString message;
    if (ErrorCode == 0) {
        // An accepted bid can still be below another player's, which has a text of its own and is
        // tested before the general success text.
        if (Action == HouseActionBid && HasBeenOutbidden)
            message = qtTrId("houses_actions_bid_success_outbidden");
        else if (texts.pSuccess)
            message = qtTrId(texts.pSuccess);
    } else {
        QString reason;
        if (Action == HouseActionBid) {
            // Reason codes are numbered separately for each kind of action, so the same code means
            // different things for a bid, an own house and an incoming transfer. The bid texts
            // also need the player's counts and the limits.
            reason = formatBidDisableReason(ErrorCode, m_pHousesStorage->getCharacterHousesInfo(),
                m_pHousesStorage->getHousesLimits(), house.isGuildHall);
        } else if (Action >= HouseActionMoveOut && Action <= HouseActionCancelTransfer) {
            // The range covers four actions, move-out, transfer and the two cancellations, and
            // relies on their being next to each other in EHouseAction.
            reason = formatOwnHouseDisableReason(ErrorCode);
        } else if (Action == HouseActionAcceptTransfer || Action == HouseActionRejectTransfer) {
            reason = formatIncomingTransferDisableReason(ErrorCode);
        } else {
            reason = qtTrId("error_code_internal");
        }
        // The line break is markup and works because the dialog shows rich text. For an unknown
        // action the part before it is empty and the reason is the internal-error text.
        message = (texts.pFailure ? qtTrId(texts.pFailure) : QString()) + QStringLiteral("<br>") + reason;
    }
    m_pResultDialog->setupMessageDialog(
        qtTrId("houses_actions_result_caption"), message, gamewindow::makeOkButton());
    m_pResultDialog->showDialog();
}

} // namespace dravo::cyclopedia
