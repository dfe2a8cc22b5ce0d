/*
 * Keeps the player's choice of a fusion object and a resource, and turns it into a fusion request.
 * The storage's offered groups fill the fusion list; a choice from it narrows the resource list to
 * objects from groups that hold the chosen one. A change of groups, mode or session clears lists
 * and choice, then fills the fusion list again if there is a storage. A request reads the choice
 * fields and zeroes them afterwards.
 */
#include "exaltation/view/TExaltationForgeFusionPageController.h"

#include "container/storage/TObjectCountStorage.h"
#include "game/IGameSession.h"
#include "input/gameactions/FeatureGameActions.h"

namespace dravo::exaltation {
namespace {

// Returned by the chance, tier loss and dust cost getters while there is no storage; as a
// percentage it is out of range.
constexpr uchar NoStorage = 255;

} // namespace

// The options are copied for m_FusionObjects and then moved into m_ResourceObjects, which relies
// on m_FusionObjects being declared first.
TExaltationForgeFusionPageController::TExaltationForgeFusionPageController(
    std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_FusionObjects(pClientOptions)
    , m_ResourceObjects(std::move(pClientOptions))
    , m_pCounts(std::make_shared<container::TObjectCountStorage>())
{
}

TExaltationForgeFusionPageController::~TExaltationForgeFusionPageController() = default;

uchar TExaltationForgeFusionPageController::sucessChance() const
{
    return m_pStorage ? m_pStorage->getFusionSuccessChance() : NoStorage;
}

uchar TExaltationForgeFusionPageController::sucessChanceBonus() const
{
    return m_pStorage ? m_pStorage->getSuccessChanceBonus() : 0;
}

uchar TExaltationForgeFusionPageController::baseTierLoss() const
{
    return m_pStorage ? m_pStorage->getBaseTierLossChance() : NoStorage;
}

uchar TExaltationForgeFusionPageController::improvedTierLoss() const
{
    return m_pStorage ? m_pStorage->getImprovedTierLossChance() : NoStorage;
}

QVariant TExaltationForgeFusionPageController::fusionObjectsModel() const
{
    // The variant carries a plain QObject pointer, so the const of this getter is cast off. It
    // does not own the model, which is a member and lives as long as the controller.
    return QVariant::fromValue(
        static_cast<QObject *>(const_cast<TUpgradeableObjectModel *>(&m_FusionObjects)));
}

QVariant TExaltationForgeFusionPageController::resourceObjectsModel() const
{
    return QVariant::fromValue(
        static_cast<QObject *>(const_cast<TUpgradeableObjectModel *>(&m_ResourceObjects)));
}

uchar TExaltationForgeFusionPageController::dustCostForFusion() const
{
    if (!m_pStorage)
        return NoStorage;
    return m_Convergence ? m_pStorage->getConvergenceFusionDustCost() : m_pStorage->getFusionDustCost();
}

qulonglong TExaltationForgeFusionPageController::fusionGoldCost() const
{
    const std::uint8_t classification = m_FusionObjects.classificationOf(m_FusionTypeID);
    if (!m_pStorage || classification == 0)
        return 0;
    // Both getters throw std::out_of_range for a key their tables lack, so the lookup is handed to
    // priceOrNone. Convergence prices depend on the tier alone, the others on the classification
    // too.
    return priceOrNone([&] {
        return m_Convergence ? m_pStorage->getConvergenceFusionGoldCost(m_FusionTier)
                             : m_pStorage->getFusionGoldCost(classification, m_FusionTier);
    });
}

uint TExaltationForgeFusionPageController::resourceObjectCount() const
{
    return m_pCounts->getObjectCount(m_ResourceTypeID, m_FusionTier);
}

const std::vector<TExaltationStorage::TGroup> &TExaltationForgeFusionPageController::offeredGroups() const
{
    // Needs a storage: both callers return early without one. The reference is to the storage's
    // own list.
    return m_Convergence ? m_pStorage->getConvergenceFusionGroups() : m_pStorage->getFusionGroups();
}

void TExaltationForgeFusionPageController::chooseNothing()
{
    // Type 0 stands for no choice. The lists stay as they are, which is how this differs from
    // clearChoice.
    m_FusionTypeID = 0;
    m_FusionTier = 0;
    m_ResourceTypeID = 0;
    emit fusionObjectChanged();
    emit resourceObjectChanged();
}

void TExaltationForgeFusionPageController::clearChoice()
{
    m_FusionObjects.clear();
    m_ResourceObjects.clear();
    m_pCounts->clearObjectCounts();
    chooseNothing();
}

void TExaltationForgeFusionPageController::connectToGameSession(
    std::shared_ptr<game::IGameSession> pGameSession)
{
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_pStorage.reset();
    // The models lose the old session's factory and rows before the early return, so an empty
    // session leaves nothing of the old one on the page.
    m_FusionObjects.setFactory(nullptr);
    m_ResourceObjects.setFactory(nullptr);
    clearChoice();
    if (!m_pGameSession)
        return;
    m_pStorage = m_pGameSession->getExaltationStorage();
    if (m_pStorage) {
        m_Connections.add(connect(m_pStorage.get(), &TExaltationStorage::fusionGroupsChanged, this,
            &TExaltationForgeFusionPageController::onFusionGroupsChanged));
    }
    for (TUpgradeableObjectModel *pModel : { &m_FusionObjects, &m_ResourceObjects }) {
        pModel->objects().connectToStorages(m_pGameSession->getItemPriceStorage(), m_pCounts);
        pModel->setFactory(m_pGameSession->getAppearanceInstanceFactory());
    }
    // Fills the list at once, as the storage may have received its groups before this connection
    // was made.
    onFusionGroupsChanged();
}

void TExaltationForgeFusionPageController::showDialogTab()
{
    onFusionGroupsChanged();
}

void TExaltationForgeFusionPageController::hideDialogTab()
{
    clearChoice();
}

void TExaltationForgeFusionPageController::onFusionGroupsChanged()
{
    // Clearing comes before the check, so without a session or storage the lists end up empty. It
    // also means that a choice does not survive a change of groups.
    clearChoice();
    if (!m_pGameSession || !m_pStorage)
        return;
    std::vector<TExaltationStorage::TGroupObject> objects;
    for (const TExaltationStorage::TGroup &group : offeredGroups())
        objects.insert(objects.end(), group.begin(), group.end());
    // Starts empty, goes through setGroupObjects and is then stored, so m_pCounts describes the
    // listed fusion objects.
    std::map<std::pair<std::uint16_t, std::uint8_t>, std::uint32_t> counts;
    m_FusionObjects.setGroupObjects(objects, counts);
    m_pCounts->setObjectCounts(counts);
}

void TExaltationForgeFusionPageController::fusionObjectSelected(int TypeID, int UpgradeTier)
{
    const auto typeID = static_cast<std::uint16_t>(TypeID);
    const auto tier = static_cast<std::uint8_t>(UpgradeTier);
    // Selecting the same object again keeps the resource already chosen.
    if (typeID == m_FusionTypeID && tier == m_FusionTier)
        return;
    // Type and tier must be stored before setResourceModel runs, because it looks for them in the
    // groups.
    m_FusionTypeID = typeID;
    m_FusionTier = tier;
    emit fusionObjectChanged();
    setResourceModel();
    // A single candidate is the one the fusion consumes, in convergence too:
    // the page shows no list to choose it from.
    const std::uint16_t previous = m_ResourceTypeID;
    // With no candidate or several, the resource is 0 until resourceObjectSelected names one.
    m_ResourceTypeID = m_ResourceObjects.rowCount() == 1
        ? static_cast<std::uint16_t>(
              m_ResourceObjects.index(0, 0).data(TUpgradeableObjectModel::TypeIDRole).toUInt())
        : 0;
    if (m_ResourceTypeID != previous)
        emit resourceObjectChanged();
}

void TExaltationForgeFusionPageController::setResourceModel()
{
    if (!m_pGameSession || !m_pStorage) {
        m_ResourceObjects.clear();
        return;
    }
    // With a count of 1 for the chosen type and tier, that type is left out of the candidates;
    // with 2 it can be one.
    const bool twoOfTheChosen = m_pCounts->getObjectCount(m_FusionTypeID, m_FusionTier) >= 2;
    std::vector<TExaltationStorage::TGroupObject> candidates;
    for (const TExaltationStorage::TGroup &group : offeredGroups()) {
        const bool holdsTheChosen = std::any_of(group.begin(), group.end(), [this](const auto &object) {
            return object.typeID == m_FusionTypeID && object.tier == m_FusionTier;
        });
        if (!holdsTheChosen)
            continue;
        for (const TExaltationStorage::TGroupObject &object : group) {
            if (m_Convergence && object.tier != m_FusionTier)
                continue;
            // The chosen object is its own resource only while two of it are there.
            if (object.typeID == m_FusionTypeID && !twoOfTheChosen)
                continue;
            candidates.push_back(object);
        }
    }
    // The counts stay those of the fusion list.
    std::map<std::pair<std::uint16_t, std::uint8_t>, std::uint32_t> ignored;
    m_ResourceObjects.setGroupObjects(candidates, ignored);
}

void TExaltationForgeFusionPageController::resourceObjectSelected(int TypeID)
{
    const auto typeID = static_cast<std::uint16_t>(TypeID);
    if (typeID == m_ResourceTypeID)
        return;
    m_ResourceTypeID = typeID;
    emit resourceObjectChanged();
}

void TExaltationForgeFusionPageController::requestFusion(bool SuccessChanceIncreased, bool TierLossImproved)
{
    // The request copies the choice, so it must be built before chooseNothing; the other way round
    // it would carry zeros.
    emit publishGameAction(std::make_shared<input::TGameActionExaltationForgeFusion>(input::TForgeFusionData {
        m_FusionTypeID, m_FusionTier, m_ResourceTypeID, SuccessChanceIncreased, TierLossImproved }));
    chooseNothing();
}

void TExaltationForgeFusionPageController::requestConvergenceFusion()
{
    emit publishGameAction(std::make_shared<input::TGameActionExaltationForgeConvergenceFusion>(
        input::TForgeConvergenceFusionData { m_FusionTypeID, m_FusionTier, m_ResourceTypeID }));
    chooseNothing();
}

void TExaltationForgeFusionPageController::setConvergenceFusionEnabled(bool enabled)
{
    if (enabled == m_Convergence)
        return;
    // The mode must change before the refill, since offeredGroups picks the ordinary or the
    // convergence groups by it.
    m_Convergence = enabled;
    onFusionGroupsChanged();
    emit convergenceFusionEnabledChanged();
    emit fusionObjectChanged();
    emit resourceObjectChanged();
}

void TExaltationForgeFusionPageController::prepareOpenDialog()
{
    // No refill is needed here: when the dialog shows this page next, showDialogTab lists the
    // ordinary groups.
    m_Convergence = false;
}

} // namespace dravo::exaltation
