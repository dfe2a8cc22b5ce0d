/*
 * Fills and steers the list of mods that can be raised in grade. Rows pass from the storage
 * through the list model, the filter model and the pagination model, which is the one QML sees. A
 * request to raise a grade goes to the server through the protocol handler; the storage's change
 * signal then leads back to showDialogTab, which refills the list and restores a pending
 * selection. The storage pointer is empty without a session, so methods that use it test it first.
 */
#include "skillwheel/view/TFragmentWorkshopPageController.h"

#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "game/IGameSession.h"
#include "shared/paginationproxymodel/TPaginationProxyModel.h"
#include "skillwheel/handlers/TSkillWheelProtocolMessageHandler.h"
#include "skillwheel/storage/TSkillWheelStorage.h"
#include "skillwheel/view/ModListModels.h"
#include "skillwheel/view/SkillWheelQmlInfos.h"

namespace skillwheel {

namespace {

// The cost of raising a mod from a grade; −1 where it cannot be raised.
int costFromGrade(const std::array<int, 3> &costs, int grade)
{
    // The grade is the index of the cost: with FragmentCosts, grade 1 gives 15, while grade 3 lies
    // past the end and gives −1.
    return grade >= 0 && grade < static_cast<int>(costs.size()) ? costs[static_cast<std::size_t>(grade)] : -1;
}

bool isGradeFilter(int filter)
{
    // Treats the grade filters as one unbroken range, so Grade1 to Grade4 must stay adjacent in
    // the enumeration.
    return filter >= TSkillWheelEnums::Grade1 && filter <= TSkillWheelEnums::Grade4;
}

} // namespace

TFragmentWorkshopPageController::TFragmentWorkshopPageController(QObject *pParent)
    : IDialogTabPage(pParent)
    , m_pModListModel(std::make_unique<TModListModel>())
    , m_pModFilterModel(std::make_unique<TModListSortFilterProxyModel>())
    , m_pModPaginationModel(std::make_unique<shared::TPaginationProxyModel>(EntriesPerPage))
{
    m_pModFilterModel->setModListModel(m_pModListModel.get());
    m_pModPaginationModel->setSourceModel(m_pModFilterModel.get());
}

TFragmentWorkshopPageController::~TFragmentWorkshopPageController() = default;

void TFragmentWorkshopPageController::connectToGameSession(
    std::shared_ptr<dravo::game::IGameSession> pGameSession)
{
    // The old connections go first, so that the former storage can no longer call into this page
    // while it changes over.
    m_ConnectionManager.disconnectAll();
    // An ended session leaves nothing to show.
    m_pSkillWheelStorage.reset();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        if (const auto pManager = m_pGameSession->getCharacterConfigurationManager())
            m_pSkillWheelStorage = pManager->getPart<TSkillWheelStorage>();
    }
    if (!m_pSkillWheelStorage) {
        // The list is emptied here because without a storage no signal would come to refresh it.
        m_pModListModel->clear();
        return;
    }
    TSkillWheelStorage *pStorage = m_pSkillWheelStorage.get();
    // Changed grades rebuild the whole list, whereas a changed server wheel, connected below, only
    // updates the context of the existing rows.
    m_ConnectionManager.add(connect(pStorage, &TSkillWheelStorage::modGradesChanged, this,
        &TFragmentWorkshopPageController::showDialogTab));
    m_ConnectionManager.add(connect(pStorage, &TSkillWheelStorage::serverSkillWheelChanged, this,
        &TFragmentWorkshopPageController::updateContext));
}

void TFragmentWorkshopPageController::updateContext()
{
    // Without a server wheel the model keeps the context it had.
    if (const auto wheel = m_pSkillWheelStorage ? m_pSkillWheelStorage->getServerSkillWheel() : std::nullopt)
        m_pModListModel->updateModContext(m_pSkillWheelStorage->getModGrades(), *wheel);
}

// Runs when the tab is shown and again whenever the grades change. The elements must be in the
// model before the context is updated and a mod is selected, since both work on the rows.
void TFragmentWorkshopPageController::showDialogTab()
{
    if (!m_pSkillWheelStorage)
        return;
    m_pSkillWheelStorage->rebuildModList();
    m_pModListModel->setElements(m_pSkillWheelStorage->getModList());
    updateContext();
    // The exchange empties the request before selectMod runs, so a mod is selected again once and
    // not on later refreshes.
    if (const auto mod = std::exchange(m_ModToReselect, std::nullopt))
        selectMod(mod->isBasicMod, mod->modId);
    m_pModFilterModel->invalidate();
    emit modGradesChanged();
}

void TFragmentWorkshopPageController::resetView()
{
    m_pModPaginationModel->setCurrentPage(1);
    m_pModFilterModel->clearFilters();
    m_FilterMods = TSkillWheelEnums::All;
    m_SelectedModIndex = QPersistentModelIndex();
    m_ModToReselect.reset();
}

// Searches the filtered rows across all pages, so the result is a row of the filter model and not
// of the current page. Id and kind must both match.
int TFragmentWorkshopPageController::findModRow(bool isBasicMod, int modId) const
{
    const auto &filter = *m_pModFilterModel;
    for (int row = 0; row < filter.rowCount(); ++row) {
        const QModelIndex index = filter.index(row, 0);
        if (filter.data(index, TModListModel::ModIdRole).toInt() == modId &&
            filter.data(index, TModListModel::IsBasicModRole).toBool() == isBasicMod)
            return row;
    }
    return -1;
}

void TFragmentWorkshopPageController::selectMod(bool isBasicMod, int ModID)
{
    int row = findModRow(isBasicMod, ModID);
    // A mod hidden by the filters is looked for again once they are cleared. If it is still
    // missing, the selection stays as it was, but the filters remain cleared.
    if (row < 0) {
        m_pModFilterModel->setFilterModName(QString());
        m_pModFilterModel->clearFilters();
        m_FilterMods = TSkillWheelEnums::All;
        emit filterChanged();
        row = findModRow(isBasicMod, ModID);
        if (row < 0)
            return;
    }
    const int perPage = m_pModPaginationModel->entriesPerPage();
    // Rows count from 0 and pages from 1: with 30 entries to a page, row 65 is on page 65 / 30 + 1
    // = 3, at row 65 % 30 = 5.
    const int page = row / perPage + 1;
    if (m_pModPaginationModel->currentPage() != page)
        m_pModPaginationModel->setCurrentPage(page);
    // The index is taken after the page change because the pagination model's rows are those of
    // the current page.
    setSelectedModIndex(QPersistentModelIndex(m_pModPaginationModel->index(row % perPage, 0)));
}

void TFragmentWorkshopPageController::enhanceModGrade(bool isBasicMod, int ModID)
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getSkillWheelProtocolMessageHandler() : nullptr;
    // A negative id is refused before the cast below, which would turn it into a large unsigned
    // number.
    if (!pHandler || ModID < 0)
        return;
    pHandler->sendGemAtelierEnhanceMod(isBasicMod, static_cast<std::uint32_t>(ModID));
    // The new grade would drop the mod out of a grade filter.
    if (isGradeFilter(m_pModFilterModel->modFilter()))
        m_ModToReselect = TModReference { isBasicMod, ModID };
}

QString TFragmentWorkshopPageController::getModGradeImageSource(int ModGrade) const
{
    return skillWheelFrameUrl("backdrop-mod-grade", ModGrade).toString();
}

int TFragmentWorkshopPageController::getGoldCostsForBasicModWithGrade(int modGrade) const
{
    return costFromGrade(BasicModGoldCosts, modGrade);
}

int TFragmentWorkshopPageController::getGoldCostsForSupremeModWithGrade(int modGrade) const
{
    return costFromGrade(SupremeModGoldCosts, modGrade);
}

int TFragmentWorkshopPageController::getFragmentCostsForGrade(int modGrade) const
{
    return costFromGrade(FragmentCosts, modGrade);
}

QObject *TFragmentWorkshopPageController::modList() const
{
    return m_pModPaginationModel.get();
}

int TFragmentWorkshopPageController::modCount() const
{
    // Counts the storage's full list, regardless of filter and page.
    return m_pSkillWheelStorage ? static_cast<int>(m_pSkillWheelStorage->getModList().size()) : 0;
}

void TFragmentWorkshopPageController::setSelectedModIndex(const QPersistentModelIndex &index)
{
    if (index == m_SelectedModIndex)
        return;
    m_SelectedModIndex = index;
    emit selectedModIndexChanged();
}

bool TFragmentWorkshopPageController::canBeChanged() const
{
    return m_pSkillWheelStorage && m_pSkillWheelStorage->getChangeMode() == PointsAddedAndRemoved;
}

void TFragmentWorkshopPageController::setFilterMods(int filter)
{
    // Setting the same filter again emits nothing, which keeps a two-way binding in QML from going
    // round in circles.
    if (filter == m_FilterMods)
        return;
    m_FilterMods = filter;
    emit filterChanged();
    m_pModFilterModel->setModFilter(filter);
}

} // namespace skillwheel
