/*
 * Runs the forge's transfer tab: it turns the storage's groups into a source list, and a chosen
 * source into the list of its targets. A new session, a change of the groups, a change of mode and
 * showing the tab all go through onTransferGroupsChanged, which drops the choice before it fills
 * the sources. sourceSelected then fixes the target tier and the target list, targetSelected the
 * target's type, and requestTransfer publishes the choice. The flag m_Convergence picks groups and
 * prices alike.
 */
#include "exaltation/view/TExaltationForgeTransferPageController.h"

#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "container/storage/TObjectCountStorage.h"
#include "game/IGameSession.h"
#include "input/gameactions/FeatureGameActions.h"

namespace dravo::exaltation {
namespace {

// The dust price given while there is no storage, the top of the uchar range; the gold and core
// prices give 0 in that case.
constexpr uchar NoTransferStorage = 255;

} // namespace

// Both count storages are made once and later only cleared and refilled, because
// connectToGameSession hands them to the models. The options are copied for the source model and
// then moved into the target model; this relies on the order of the member declarations, and
// swapping those would leave the source model with a null pointer.
TExaltationForgeTransferPageController::TExaltationForgeTransferPageController(
    std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_SourceObjects(pClientOptions)
    , m_pSourceCounts(std::make_shared<container::TObjectCountStorage>())
    , m_TargetObjects(std::move(pClientOptions))
    , m_pTargetCounts(std::make_shared<container::TObjectCountStorage>())
{
}

TExaltationForgeTransferPageController::~TExaltationForgeTransferPageController() = default;

// The casts turn the const member into the plain QObject pointer that QML works with. The model
// remains part of the controller, so the pointer is valid only as long as the controller lives.
QVariant TExaltationForgeTransferPageController::sourceObjectsModel() const
{
    return QVariant::fromValue(
        static_cast<QObject *>(const_cast<TUpgradeableObjectModel *>(&m_SourceObjects)));
}

QVariant TExaltationForgeTransferPageController::targetObjectsModel() const
{
    return QVariant::fromValue(
        static_cast<QObject *>(const_cast<TUpgradeableObjectModel *>(&m_TargetObjects)));
}

uchar TExaltationForgeTransferPageController::dustCostForTransfer() const
{
    if (!m_pStorage)
        return NoTransferStorage;
    return m_Convergence ? m_pStorage->getConvergenceTransferDustCost() : m_pStorage->getTransferDustCost();
}

// Under convergence the price is looked up by the tier alone, otherwise by classification and
// tier; a classification of 0 ends with no price in both modes.
qulonglong TExaltationForgeTransferPageController::transferGoldCost() const
{
    const std::uint8_t classification = m_SourceObjects.classificationOf(m_SourceTypeID);
    if (!m_pStorage || classification == 0)
        return 0;
    return priceOrNone([&] {
        return m_Convergence ? m_pStorage->getConvergenceTransferGoldCost(m_SourceTier)
                             : m_pStorage->getTransferGoldCost(classification, m_SourceTier);
    });
}

// Cores are priced by the tier the target gets, not by that of the source: a source of tier 3 is
// looked up as 2, or as 3 under convergence. A source of tier 1 without convergence gives target
// tier 0 and costs none.
ushort TExaltationForgeTransferPageController::transferCoreCost() const
{
    if (!m_pStorage || m_SourceTypeID == 0 || m_TargetTier == 0)
        return 0;
    return priceOrNone([this] { return m_pStorage->getTransferCoreCost(m_TargetTier); });
}

uint TExaltationForgeTransferPageController::sourceObjectCount() const
{
    return m_pSourceCounts->getObjectCount(m_SourceTypeID, m_SourceTier);
}

QString TExaltationForgeTransferPageController::sourceObjectName() const
{
    const auto pFactory = m_pGameSession ? m_pGameSession->getAppearanceInstanceFactory() : nullptr;
    if (!pFactory || m_SourceTypeID == 0)
        return qtTrId("dummy_unknown");
    return pFactory->getAppearanceTypeOrDefault(0, m_SourceTypeID).m_Name;
}

// Needs m_pStorage to be set; both callers test it first.
const std::vector<TExaltationStorage::TTransferGroup> &
TExaltationForgeTransferPageController::offeredGroups() const
{
    return m_Convergence ? m_pStorage->getConvergenceTransferGroups() : m_pStorage->getTransferGroups();
}

void TExaltationForgeTransferPageController::resetSelection()
{
    m_SourceTypeID = 0;
    m_SourceTier = 0;
    m_SourceObjects.clear();
    m_pSourceCounts->clearObjectCounts();
    m_TargetTypeID = 0;
    m_TargetTier = 0;
    m_TargetObjects.clear();
    m_TargetObjects.setExcludedTypes({});
    m_pTargetCounts->clearObjectCounts();
    // Emitted only after both sides are cleared, as bindings read prices and counts at once and
    // would otherwise see half of an old choice.
    emit sourceObjectChanged();
    emit targetObjectChanged();
}

void TExaltationForgeTransferPageController::connectToGameSession(
    std::shared_ptr<game::IGameSession> pGameSession)
{
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    // Goes before resetSelection, whose signals make bindings read the prices; they then find no
    // storage instead of that of the former session.
    m_pStorage.reset();
    m_SourceObjects.setFactory(nullptr);
    m_TargetObjects.setFactory(nullptr);
    resetSelection();
    if (!m_pGameSession)
        return;
    m_pStorage = m_pGameSession->getExaltationStorage();
    if (m_pStorage) {
        m_Connections.add(connect(m_pStorage.get(), &TExaltationStorage::transferGroupsChanged, this,
            &TExaltationForgeTransferPageController::onTransferGroupsChanged));
    }
    m_SourceObjects.objects().connectToStorages(m_pGameSession->getItemPriceStorage(), m_pSourceCounts);
    m_TargetObjects.objects().connectToStorages(m_pGameSession->getItemPriceStorage(), m_pTargetCounts);
    m_SourceObjects.setFactory(m_pGameSession->getAppearanceInstanceFactory());
    m_TargetObjects.setFactory(m_pGameSession->getAppearanceInstanceFactory());
    onTransferGroupsChanged();
}

void TExaltationForgeTransferPageController::showDialogTab()
{
    onTransferGroupsChanged();
}

void TExaltationForgeTransferPageController::hideDialogTab()
{
    resetSelection();
}

void TExaltationForgeTransferPageController::onTransferGroupsChanged()
{
    resetSelection();
    if (!m_pGameSession || !m_pStorage)
        return;
    std::vector<TExaltationStorage::TGroupObject> sources;
    for (const TExaltationStorage::TTransferGroup &group : offeredGroups())
        sources.insert(sources.end(), group.sources.begin(), group.sources.end());
    std::map<std::pair<std::uint16_t, std::uint8_t>, std::uint32_t> counts;
    m_SourceObjects.setGroupObjects(sources, counts);
    m_pSourceCounts->setObjectCounts(counts);
}

void TExaltationForgeTransferPageController::sourceSelected(int TypeID, int UpgradeTier)
{
    const auto typeID = static_cast<std::uint16_t>(TypeID);
    const auto tier = static_cast<std::uint8_t>(UpgradeTier);
    // Choosing the same source again keeps the chosen target.
    if (typeID == m_SourceTypeID && tier == m_SourceTier)
        return;
    m_SourceTypeID = typeID;
    m_SourceTier = tier;
    // Set before the signal below, because transferCoreCost is read again on it and uses this
    // tier.
    m_TargetTier = m_Convergence ? tier : static_cast<std::uint8_t>(tier - 1);
    emit sourceObjectChanged();
    m_TargetObjects.setExcludedTypes(
        typeID != 0 ? std::set<std::uint16_t> { typeID } : std::set<std::uint16_t> {});
    if (m_pGameSession && m_pStorage) {
        std::vector<TExaltationStorage::TGroupObject> targets;
        for (const TExaltationStorage::TTransferGroup &group : offeredGroups()) {
            // Type and tier must both match: type 500 chosen at tier 2 does not open a group that
            // holds 500 only at tier 1. If several groups match, the targets of each are added.
            const bool holdsTheSource =
                std::any_of(group.sources.begin(), group.sources.end(), [typeID, tier](const auto &object) {
                    return object.typeID == typeID && object.tier == tier;
                });
            if (holdsTheSource)
                targets.insert(targets.end(), group.targets.begin(), group.targets.end());
        }
        std::map<std::pair<std::uint16_t, std::uint8_t>, std::uint32_t> counts;
        m_TargetObjects.setGroupObjects(targets, counts);
        m_pTargetCounts->setObjectCounts(counts);
    }
    // The old target belonged to the former source; the signal is spared when none was chosen.
    if (m_TargetTypeID != 0) {
        m_TargetTypeID = 0;
        emit targetObjectChanged();
    }
}

void TExaltationForgeTransferPageController::targetSelected(int TypeID)
{
    const auto typeID = static_cast<std::uint16_t>(TypeID);
    if (typeID == m_TargetTypeID)
        return;
    m_TargetTypeID = typeID;
    emit targetObjectChanged();
}

void TExaltationForgeTransferPageController::requestTransfer()
{
    // The target's tier is not part of the request, though the page shows it.
    emit publishGameAction(std::make_shared<input::TGameActionExaltationForgeTransfer>(
        input::TForgeTransferData { m_SourceTypeID, m_SourceTier, m_TargetTypeID, m_Convergence }));
}

void TExaltationForgeTransferPageController::setConvergenceTransferEnabled(bool enabled)
{
    if (enabled == m_Convergence)
        return;
    // Must be set before the refill, since offeredGroups chooses the groups by it.
    m_Convergence = enabled;
    onTransferGroupsChanged();
    emit convergenceTransferEnabledChanged();
    emit sourceObjectChanged();
    emit targetObjectChanged();
}

void TExaltationForgeTransferPageController::prepareOpenDialog()
{
    m_Convergence = false;
}

} // namespace dravo::exaltation
