#include "cyclopedia/view/map/TCyclopediaMapDialogController.h"

#include "creatures/creature/TCreature.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/staticdata/StaticDataTables.h"
#include "cyclopedia/storage/TCyclopediaMapStorage.h"
#include "game/IGameSession.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "qmlcomponents/items/TMinimapRendererQuickItem.h"
#include "renderer/camera/TWorldMapCamera.h"
#include "renderer/minimap/TMinimapRenderInfoStorage.h"
#include "shared/textformatting/NumberFormatting.h"
#include "worldmap/light/TAmbientLightStorage.h"

#include <QLoggingCategory>

#include <cmath>
#include <set>

Q_LOGGING_CATEGORY(mapTabLog, "dravo.cyclopedia.maptab")

namespace dravo::cyclopedia {

namespace {

constexpr int OwnCyclopediaPage = 4;

// What the thing under the pointer says of itself; most kinds say nothing.
struct TTooltipOf : boost::static_visitor<QString> {
    const TCyclopediaMapStaticDataStorage *pStaticMapData = nullptr;

    QString operator()(const worldmap::TNPCMarkerWorldMapAreaData &npc) const { return npc.name; }
    QString operator()(const worldmap::TMinimapMarkerWorldMapAreaData &marker) const { return marker.text; }
    QString operator()(const worldmap::TPassageMapAreaData &passage) const
    {
        QString names;
        if (pStaticMapData) {
            for (const std::uint16_t subAreaId : passage.subAreaIds) {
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
        static const char *const States[] = { "house_owned_tooltip", "house_auctioned_tooltip",
            "house_not_auctionable_tooltip" };
        const bool known =
            house.mapStatus >= 0 && house.mapStatus < static_cast<std::int32_t>(std::size(States));
        return QStringLiteral("%1\n%2").arg(
            findHouseById(house.houseId).m_Name, known ? qtTrId(States[house.mapStatus]) : QString());
    }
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
    return boost::apply_visitor(TTooltipOf { {}, pStaticMapData }, data);
}

TCyclopediaMapDialogController::TCyclopediaMapDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem)
    : m_pConfirmationDialog(std::make_unique<gamewindow::TMessageDialogController>(pEngine, pParentItem))
{
    m_pConfirmationDialog->setCloseOnButtonClick(true);
    connect(m_pConfirmationDialog.get(), &gamewindow::TMessageDialogController::acceptClicked, this,
        &TCyclopediaMapDialogController::onConfirmDialogAccepted);
    m_tooltipTimer.setSingleShot(true);
    m_tooltipTimer.setInterval(TooltipDelayMs);
    connect(&m_tooltipTimer, &QTimer::timeout, this, &TCyclopediaMapDialogController::showTooltip);
}

TCyclopediaMapDialogController::~TCyclopediaMapDialogController() = default;

void TCyclopediaMapDialogController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_pConfirmationDialog->closeDialog();
    m_sessionConnections.disconnectAll();
    m_pAmbientLightStorage.reset();
    m_pGameSession = std::move(pGameSession);
    if (m_pRenderer)
        m_pRenderer->setGameSession(m_pGameSession);
    if (!m_pGameSession)
        return;
    m_pAmbientLightStorage = m_pGameSession->getAmbientLightStorage();
    if (m_pAmbientLightStorage) {
        for (const auto changed : { &worldmap::TAmbientLightStorage::normalizedDravoTimeOfDayWasChanged,
                 &worldmap::TAmbientLightStorage::interpolatedDravoTimeOfDayChanged }) {
            m_sessionConnections.add(connect(m_pAmbientLightStorage.get(), changed, this,
                &TCyclopediaMapDialogController::updateTimeDisplay));
        }
        updateTimeDisplay();
    }
    if (const auto pMapStorage = m_pGameSession->getCyclopediaMapStorage()) {
        m_sessionConnections.add(connect(pMapStorage.get(), &TCyclopediaMapStorage::playerAreaChanged, this,
            &TCyclopediaMapDialogController::currentPlayerAreaChanged));
    }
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

qint64 TCyclopediaMapDialogController::totalGoldBalance() const
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayerData ? pPlayerData->getTotalGoldBalance() : 0;
}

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

void TCyclopediaMapDialogController::setMinimapRendererQuickItem(QObject *pItem)
{
    m_pRenderer = qobject_cast<qmlcomponents::TMinimapRendererQuickItem *>(pItem);
    m_pRenderInfoStorage.reset();
    if (!m_pRenderer)
        return;
    m_pRenderInfoStorage = m_pRenderer->renderInfoStorage();
    m_hoveredSubAreaId = 0;
    m_pRenderer->setStaticDataStorage(m_pStaticMapData);
    m_pRenderer->setGameSession(m_pGameSession);
    centerToPlayer();
}

void TCyclopediaMapDialogController::hoverAtPixelCoordinate(int x, int y)
{
    m_tooltipTimer.stop();
    if (!m_pRenderer || !m_pRenderInfoStorage)
        return;
    const renderer::TWorldMapCamera &camera = *m_pRenderer->worldMapCamera();
    const worldmap::TWorldMapSubfieldCoordinate subfield = camera.subfieldCoordinateAtPoint(QPoint(x, y));
    const worldmap::TWorldMapCoordinate coordinate(
        subfield.x / worldmap::SubfieldsPerField, subfield.y / worldmap::SubfieldsPerField, subfield.z);

    QString tooltip;
    std::uint16_t subAreaId = 0;
    for (const worldmap::TWorldMapAreaEntry &entry : m_pRenderInfoStorage->getAreasAtCoordinate(coordinate)) {
        if (tooltip.isEmpty())
            tooltip = mapTooltipOf(entry.second, m_pStaticMapData.get());
        if (const auto *pSubArea = boost::get<worldmap::TSubAreaWorldMapAreaData>(&entry.second);
            pSubArea && subAreaId == 0)
            subAreaId = pSubArea->subAreaId;
    }
    if (!tooltip.isEmpty())
        m_tooltipTimer.start();
    setCurrentTooltip(tooltip);
    highlightSubArea(subAreaId);
}

void TCyclopediaMapDialogController::onMouseExited()
{
    m_tooltipTimer.stop();
    highlightSubArea(0);
}

void TCyclopediaMapDialogController::setCurrentTooltip(const QString &tooltip)
{
    if (tooltip == m_currentTooltip)
        return;
    m_currentTooltip = tooltip;
    emit currentTooltipChanged();
}

void TCyclopediaMapDialogController::highlightSubArea(std::uint16_t subAreaId)
{
    if (subAreaId == m_hoveredSubAreaId || !m_pRenderInfoStorage)
        return;
    m_hoveredSubAreaId = subAreaId;
    m_pRenderInfoStorage->setHighlightedSubAreas(
        subAreaId == 0 ? std::set<std::uint16_t> {} : std::set<std::uint16_t> { subAreaId });
}

void TCyclopediaMapDialogController::applyScaleFactor(float scaleFactor)
{
    emit requestSetScaleFactor(scaleFactor);
    renderer::TWorldMapCamera &camera = *m_pRenderer->worldMapCamera();
    if (camera.scaleFactor() != scaleFactor)
        camera.setScaleFactor(scaleFactor);
}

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
    if (const std::shared_ptr<creatures::TCreature> pPlayer = m_pGameSession->getPlayerCreature().lock())
        centerAtWorldMapCoordinate(pPlayer->getPosition());
}

void TCyclopediaMapDialogController::askForConfirmation(
    EPendingConfirmation kind, const QString &caption, const QString &message)
{
    m_pendingConfirmation = kind;
    m_pConfirmationDialog->setupMessageDialog(caption, message, gamewindow::makeYesNoButtons());
    m_pConfirmationDialog->showDialog();
}

void TCyclopediaMapDialogController::startExploring(int SubAreaID)
{
    if (!m_pStaticMapData)
        return;
    m_pendingExploreSubAreaId = static_cast<std::uint16_t>(SubAreaID);
    const QString name = m_pStaticMapData->getSubareaName(m_pendingExploreSubAreaId);
    const auto pMapStorage = m_pGameSession ? m_pGameSession->getCyclopediaMapStorage() : nullptr;
    const std::uint16_t ongoing = pMapStorage ? pMapStorage->getViewpointSubAreaId() : 0;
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
    m_pendingDonationAreaId = static_cast<std::uint16_t>(AreaID);
    m_pendingDonationAmount = Value;
    askForConfirmation(DonationConfirmation, qtTrId("cyclopediamap_confirm_donate_caption"),
        qtTrId("cyclopediamap_confirm_donate_area")
            .arg(m_pStaticMapData->getAreaName(m_pendingDonationAreaId),
                shared::formatNumberWithThousandSeparators(static_cast<qint64>(Value))));
}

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

void TCyclopediaMapDialogController::handleGameAction(const std::shared_ptr<input::IGameAction> &pGameAction)
{
    const auto *pOpen = dynamic_cast<const input::TGameActionOpenCyclopedia *>(pGameAction.get());
    if (pOpen && pOpen->getValue().page == OwnCyclopediaPage &&
        pOpen->getValue().coordinate != worldmap::TWorldMapCoordinate(0, 0, 0))
        centerAtWorldMapCoordinate(pOpen->getValue().coordinate, pOpen->getValue().zoom);
}

void TCyclopediaMapDialogController::showDialogTab() { }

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
        context.centre = camera.topLeftSubfieldCoordinate();
        context.scaleFactor = camera.scaleFactor();
    }
    return context;
}

void TCyclopediaMapDialogController::restoreContext(const TCyclopediaDialogContext &CyclopediaContext)
{
    const auto &context = requireCyclopediaContext<TMapInfoCyclopediaContext>(CyclopediaContext);
    if (!m_pRenderer)
        return;
    if (!std::isnan(context.scaleFactor))
        applyScaleFactor(context.scaleFactor);
    if (context.centre == worldmap::TWorldMapSubfieldCoordinate())
        centerToPlayer();
    else
        m_pRenderer->worldMapCamera()->setTopLeftSubfieldCoordinateLater(context.centre);
}

} // namespace dravo::cyclopedia
