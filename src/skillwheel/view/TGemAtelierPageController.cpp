/*
 * Runs the gem page: four sockets, a filtered and paginated gem inventory, and the requests to
 * reveal, switch, lock or dismantle gems. Socketing edits the current wheel in the storage, whose
 * signals come back to refreshVessel and reloadGemInventory; the other actions go to the server or
 * to a confirmation dialog. The sockets are objects that QML refers to, so they are replaced as a
 * set and deleted later. A gem that was just socketed or removed is remembered by id, so that it
 * can be selected again after the inventory is reloaded.
 */
#include "skillwheel/view/TGemAtelierPageController.h"

#include "appearances/manager/TAppearancesManager.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "game/IGameSession.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/FeatureGameActions.h"
#include "shared/paginationproxymodel/TPaginationProxyModel.h"
#include "skillwheel/evaluation/GridEvaluation.h"
#include "skillwheel/handlers/TSkillWheelProtocolMessageHandler.h"
#include "skillwheel/storage/TSkillWheelStorage.h"
#include "skillwheel/view/GemInventoryModels.h"
#include "skillwheel/view/SkillWheelQmlInfos.h"
#include "skillwheel/view/TGemDismantleConfirmation.h"

namespace skillwheel {

namespace {

// Builds the image address as text; the provider name picks the image strip and the frame picks
// the picture in it.
QString modGradeImage(const char *provider, int frame)
{
    return skillWheelFrameUrl(provider, frame).toString();
}

// Gems are lesser, regular or greater; the server knows no other quality.
bool isQuality(int quality)
{
    return quality >= 0 && quality < 3;
}

} // namespace

TGemAtelierPageController::TGemAtelierPageController(
    QQmlEngine *pEngine, QQuickItem *pDialogParentItem, QObject *pParent)
    : IDialogTabPage(pParent)
    , m_pDismantleDialog(
          std::make_unique<dravo::gamewindow::TMessageDialogController>(pEngine, pDialogParentItem))
    , m_pDismantleConfirmation(std::make_unique<TGemDismantleConfirmation>(*m_pDismantleDialog))
    , m_pGemListModel(std::make_unique<TInventoryGemListModel>())
    , m_pGemFilterModel(std::make_unique<TInventoryGemSortFilterProxyModel>())
    , m_pGemPaginationModel(std::make_unique<shared::TPaginationProxyModel>(EntriesPerPage))
{
    m_pDismantleDialog->setCloseOnButtonClick(true);
    m_pGemFilterModel->setGemListModel(m_pGemListModel.get());
    // The filter sits between list and pagination, so pages are formed from the gems that pass the
    // filter and leave no gaps.
    m_pGemPaginationModel->setSourceModel(m_pGemFilterModel.get());
}

TGemAtelierPageController::~TGemAtelierPageController() = default;

void TGemAtelierPageController::connectToGameSession(std::shared_ptr<dravo::game::IGameSession> pGameSession)
{
    // An open question about a gem belongs to the former session, so it is closed before that
    // session is let go.
    m_pDismantleDialog->closeDialog();
    m_ConnectionManager.disconnectAll();
    // An ended session leaves nothing to show; the next showDialogTab fills the page again.
    m_pSkillWheelStorage.reset();
    m_ObjectTypes.clear();
    m_pGemListModel->clear();
    // An empty set retires the old sockets and tells QML that there are none now.
    replaceSockets({});
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    if (const auto pManager = m_pGameSession->getCharacterConfigurationManager())
        m_pSkillWheelStorage = pManager->getPart<TSkillWheelStorage>();
    // Fetched before the storage test below. The types supply the names and pictures of the gem
    // items.
    if (const auto pAppearances = m_pGameSession->getAppearancesManager())
        m_ObjectTypes = pAppearances->getSkillWheelGemAppearanceTypes();
    if (!m_pSkillWheelStorage)
        return;
    TSkillWheelStorage *pStorage = m_pSkillWheelStorage.get();
    // The three signals have the same signature and can share a loop. Each may change what the
    // sockets or the gem rows show, so each leads to a full refresh.
    for (auto signal : { &TSkillWheelStorage::currentSkillWheelChanged,
             &TSkillWheelStorage::serverSkillWheelChanged, &TSkillWheelStorage::modGradesChanged })
        m_ConnectionManager.add(connect(pStorage, signal, this, &TGemAtelierPageController::refreshVessel));
    m_ConnectionManager.add(connect(pStorage, &TSkillWheelStorage::gemInventoryChanged, this,
        &TGemAtelierPageController::reloadGemInventory));
    m_ConnectionManager.add(connect(pStorage, &TSkillWheelStorage::unrevealedGemsChanged, this,
        &TGemAtelierPageController::unrevealedGemsChanged));
}

void TGemAtelierPageController::showDialogTab()
{
    // The gem context, with wheel, item types and grades, is set before the inventory is loaded,
    // so that new rows are built against current data.
    refreshVessel();
    reloadGemInventory();
    emit unrevealedGemsChanged();
}

void TGemAtelierPageController::refreshVessel()
{
    if (!m_pSkillWheelStorage)
        return;
    const auto wheel = m_pSkillWheelStorage->getCurrentSkillWheel();
    const auto serverWheel = m_pSkillWheelStorage->getServerSkillWheel();
    // Both wheels are needed. If one is missing, the sockets and the context stay as they were.
    if (!wheel || !serverWheel)
        return;
    const auto vesselLevels = getVesselLevels(*wheel);
    TSockets sockets;
    for (int domain = 0; domain < DomainCount; ++domain) {
        const auto index = static_cast<std::size_t>(domain);
        // A socket object is made for each domain on every refresh, including domains without a
        // gem.
        sockets[index] = std::make_unique<TQmlSocketedGem>(
            domain, vesselLevels[index], wheel->vocation, getSocket(wheel->socketedGems, domain));
    }
    replaceSockets(std::move(sockets));
    // The model gets the edited wheel and also the gems socketed on the server, so it has both
    // states at hand.
    m_pGemListModel->setGemContext(
        wheel, serverWheel->socketedGems, m_ObjectTypes, m_pSkillWheelStorage->getModGrades());
}

void TGemAtelierPageController::replaceSockets(TSockets sockets)
{
    // The new sockets are in place before the signal goes out, so bindings that run on it read the
    // new objects.
    auto oldSockets = std::exchange(m_Sockets, std::move(sockets));
    emit vesselChanged();
    // QML may still hold the old sockets until its bindings have run.
    for (auto &pSocket : oldSockets) {
        // Ownership is released to Qt's event loop. Letting the unique_ptr delete at once could
        // leave a binding with a dangling object.
        if (pSocket)
            pSocket.release()->deleteLater();
    }
}

void TGemAtelierPageController::reloadGemInventory()
{
    if (!m_pSkillWheelStorage)
        return;
    // Taken first: a view that selects on the new rows would drop it.
    const auto gemToReselect = m_GemToReselect;
    m_pGemListModel->setElements(m_pSkillWheelStorage->getGemInventory());
    m_pGemFilterModel->invalidate();
    // The gem is selected without narrowing the filters, so a reload does not change what the user
    // chose to see. If the gem has left the inventory, the request is dropped.
    if (const auto gemId = gemToReselect) {
        if (m_pSkillWheelStorage->findGemById(*gemId))
            selectGem(*gemId, false);
        else
            m_GemToReselect.reset();
    }
    emit gemInventoryChanged();
}

// Assigning an empty set clears all sockets in one change, so the storage is written once.
void TGemAtelierPageController::unsocketAllGems()
{
    changeSockets([](TSocketedGems &sockets) { sockets = {}; });
}

void TGemAtelierPageController::resetView()
{
    m_pGemPaginationModel->setCurrentPage(1);
    m_pGemFilterModel->clearFilters();
    m_SelectedGemIndex = QPersistentModelIndex();
}

// Works on a copy of the current wheel: the change edits the copy's sockets and the whole wheel is
// then written back. Going through setCurrentSkillWheel matters, because editing the copy alone
// would have no effect on the storage. Without a storage or a wheel, the change is not run.
template<typename Change>
void TGemAtelierPageController::changeSockets(Change change)
{
    if (!m_pSkillWheelStorage)
        return;
    auto wheel = m_pSkillWheelStorage->getCurrentSkillWheel();
    if (!wheel)
        return;
    change(wheel->socketedGems);
    m_pSkillWheelStorage->setCurrentSkillWheel(*wheel);
}

// Acts as a toggle: a socketed gem is taken out and another one is put in. An unknown gem id
// changes nothing.
void TGemAtelierPageController::socketOrUnsocketGem(int GemId)
{
    if (!m_pSkillWheelStorage || !m_pSkillWheelStorage->getCurrentSkillWheel())
        return;
    const auto gemId = static_cast<std::uint16_t>(GemId);
    const auto gem = m_pSkillWheelStorage->findGemById(gemId);
    if (!gem)
        return;
    // Remembered before the wheel changes, so that the id is already there if the change leads to
    // a reload of the inventory.
    m_GemToReselect = gemId;
    changeSockets([&](TSocketedGems &sockets) {
        if (isGemSocketed(sockets, gemId)) {
            // A gem sits in the socket of its own domain, so the affinity tells which one to
            // empty. The range test protects the array access.
            if (gem->domainAffinity >= 0 && gem->domainAffinity < DomainCount)
                sockets[static_cast<std::size_t>(gem->domainAffinity)].reset();
        } else {
            socketGem(sockets, *gem);
        }
    });
}

void TGemAtelierPageController::dismantleGem(int GemId)
{
    // Nothing is dismantled here; the confirmation object gets the gem and the session and takes
    // over from there.
    m_pDismantleConfirmation->ask(static_cast<std::uint16_t>(GemId), m_pGameSession);
}

void TGemAtelierPageController::revealGem(int GemQuality)
{
    // A quality the server has no gems of is no request.
    if (!isQuality(GemQuality))
        return;
    if (const auto pHandler =
            m_pGameSession ? m_pGameSession->getSkillWheelProtocolMessageHandler() : nullptr)
        pHandler->sendGemAtelierReveal(GemQuality);
}

void TGemAtelierPageController::changeAffinityOfGem(int GemId)
{
    // Only sends the request. The page is redrawn when the storage reports a change, not by this
    // call.
    if (const auto pHandler =
            m_pGameSession ? m_pGameSession->getSkillWheelProtocolMessageHandler() : nullptr)
        pHandler->sendGemAtelierSwitchDomain(static_cast<std::uint16_t>(GemId));
}

void TGemAtelierPageController::toggleGemLock(int GemId)
{
    if (const auto pHandler =
            m_pGameSession ? m_pGameSession->getSkillWheelProtocolMessageHandler() : nullptr)
        pHandler->sendGemAtelierToggleLock(static_cast<std::uint16_t>(GemId));
}

// The form for QML: it narrows the filters to the gem, whereas a reload uses the other overload
// and leaves them alone.
void TGemAtelierPageController::selectGem(int GemId)
{
    selectGem(GemId, true);
}

void TGemAtelierPageController::selectGem(int GemId, bool NarrowDownFilters)
{
    if (!m_pSkillWheelStorage)
        return;
    const auto gemId = static_cast<std::uint16_t>(GemId);
    const auto gem = m_pSkillWheelStorage->findGemById(gemId);
    if (!gem)
        return;
    if (NarrowDownFilters) {
        // Domain and quality are set to those of the gem itself, so these two filters cannot hide
        // it.
        m_pGemFilterModel->setFilterDomainAffinity(gem->domainAffinity);
        m_pGemFilterModel->setFilterGemQuality(gemQuality(*gem));
    }
    QModelIndex found = findGemRow(*m_pGemFilterModel, gemId);
    // If the gem is still hidden, the name search and the locked-only filter are lifted for a
    // second try. If that fails too, the selection stays unchanged.
    if (!found.isValid()) {
        m_pGemFilterModel->setFilterModName(QString());
        m_pGemFilterModel->setShowLockedOnly(false);
        found = findGemRow(*m_pGemFilterModel, gemId);
        if (!found.isValid())
            return;
    }
    const int perPage = m_pGemPaginationModel->entriesPerPage();
    // Pages count from 1. If a page held 10 gems, row 23 would be on page 23 / 10 + 1 = 3, at row
    // 3.
    const int page = found.row() / perPage + 1;
    if (m_pGemPaginationModel->currentPage() != page)
        m_pGemPaginationModel->setCurrentPage(page);
    // Must follow the page change, as the row is relative to the page now shown.
    const QPersistentModelIndex index(m_pGemPaginationModel->index(found.row() % perPage, 0));
    // If the index is already selected, no signal is sent and a remembered gem stays remembered
    // for the next reload.
    if (index != m_SelectedGemIndex) {
        m_SelectedGemIndex = index;
        m_GemToReselect.reset();
        emit selectedGemIndexChanged();
    }
}

// The fragment workshop is reached through a published game action, so this page needs no pointer
// to it. The flag is inverted because the action counts basic mods as true.
void TGemAtelierPageController::selectModInFragmentWorkshop(int ModId, bool IsSupremeMod)
{
    dravo::input::TFragmentWorkshopModSelection selection;
    selection.modID = ModId;
    selection.flag = !IsSupremeMod;
    emit publishGameAction(
        std::make_shared<dravo::input::gameactions::TSelectFragmentWorkshopModGameAction>(selection));
}

QString TGemAtelierPageController::getModGradeImageSource(int ModGrade) const
{
    return modGradeImage("backdrop-mod-grade", ModGrade);
}

QString TGemAtelierPageController::getModGradePotentialSource(int ModGradePotential) const
{
    return modGradeImage("overlay-mod-grade-potential", ModGradePotential);
}

QString TGemAtelierPageController::getModGradeHighlightImageSource(int ModGrade) const
{
    // The highlighted backdrops follow the four plain ones.
    return modGradeImage("backdrop-mod-grade", ModGrade + 4);
}

// The domain is used as an index without a check, so it must be from 0 to DomainCount − 1. The
// result is null while no sockets exist, and the page keeps ownership of the object.
QObject *TGemAtelierPageController::socket(int domain) const
{
    return m_Sockets[static_cast<std::size_t>(domain)].get();
}

// The four corner properties fix the layout: domains 0 and 1 are the top row, 2 and 3 the bottom
// row, from left to right.
QObject *TGemAtelierPageController::topLeftSocket() const
{
    return socket(0);
}

QObject *TGemAtelierPageController::topRightSocket() const
{
    return socket(1);
}

QObject *TGemAtelierPageController::bottomLeftSocket() const
{
    return socket(2);
}

QObject *TGemAtelierPageController::bottomRightSocket() const
{
    return socket(3);
}

QObject *TGemAtelierPageController::gemInventory() const
{
    // QML gets the last model of the chain, so it sees one page of the filtered gems.
    return m_pGemPaginationModel.get();
}

int TGemAtelierPageController::gemsInInventory() const
{
    // Counts the whole inventory, including gems that the filters hide.
    return m_pSkillWheelStorage ? static_cast<int>(m_pSkillWheelStorage->getGemInventory().size()) : 0;
}

int TGemAtelierPageController::unrevealedGems(int quality) const
{
    return m_pSkillWheelStorage ? m_pSkillWheelStorage->getUnrevealedGemCount(quality) : 0;
}

QString TGemAtelierPageController::unrevealedGemName(int quality) const
{
    const auto wheel = m_pSkillWheelStorage ? m_pSkillWheelStorage->getCurrentSkillWheel() : std::nullopt;
    // The item depends on quality and vocation, and the vocation comes from the wheel. Without a
    // wheel a placeholder name is shown.
    return wheel ? getGemItemName(m_ObjectTypes, quality, wheel->vocation) : qtTrId("dummy_unknown");
}

int TGemAtelierPageController::unrevealedGemAppearanceType(int quality) const
{
    const auto wheel = m_pSkillWheelStorage ? m_pSkillWheelStorage->getCurrentSkillWheel() : std::nullopt;
    // Follows the same rule as the name, with 0 standing for no item.
    return wheel ? getGemItemType(m_ObjectTypes, quality, wheel->vocation) : 0;
}

void TGemAtelierPageController::setSelectedGemIndex(const QPersistentModelIndex &index)
{
    if (index == m_SelectedGemIndex)
        return;
    m_SelectedGemIndex = index;
    // A selection made from outside replaces the remembered gem; otherwise the next reload would
    // jump back to it.
    m_GemToReselect.reset();
    emit selectedGemIndexChanged();
}

bool TGemAtelierPageController::canBeChanged() const
{
    return m_pSkillWheelStorage && m_pSkillWheelStorage->getChangeMode() == PointsAddedAndRemoved;
}

// Gives the price for the selected gem. The cost is 0 when nothing is selected, when the selected
// row has gone or when the storage no longer knows the gem.
int TGemAtelierPageController::changeAffinityCost() const
{
    if (!m_SelectedGemIndex.isValid() || !m_pSkillWheelStorage)
        return 0;
    // The selection is an index of the pagination model, so the gem id has to be read through that
    // same model.
    const QVariant gemId = m_pGemPaginationModel->data(m_SelectedGemIndex, TInventoryGemListModel::GemIdRole);
    if (!gemId.isValid())
        return 0;
    const auto gem = m_pSkillWheelStorage->findGemById(static_cast<std::uint16_t>(gemId.toInt()));
    if (!gem)
        return 0;
    // The table is indexed by quality, so it needs an entry for each quality that gemQuality can
    // return.
    return ChangeAffinityCosts[static_cast<std::size_t>(gemQuality(*gem))];
}

} // namespace skillwheel
