/*
 * Shows one page of bosses and keeps it in step with the session's storage, which holds the
 * entries, the filter and the per-category tables. The controller itself keeps only page number
 * and page size, and the model has copies of that page's rows. When the storage announces new
 * entries, onBosscodexEntriesChanged captures the present state and restores it, which runs
 * refreshBosses and makes QML read pages and filter again. The filter setters therefore write to
 * the storage and leave the list alone.
 */
#include "bossbestiary/view/TBosscodexDialogController.h"

#include "bossbestiary/handlers/TBossBestiaryProtocolMessageHandler.h"
#include "bossbestiary/view/BossCategoryTexts.h"
#include "cyclopedia/handlers/TBestiaryTrackerProtocolMessageHandler.h"
#include "cyclopedia/storage/TCreatureTrackerStorage.h"
#include "game/IGameSession.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "proto/ClientCyclopediaMessages.pb.h"

#include <algorithm>
#include <limits>

namespace dravo::bossbestiary {

namespace {

} // namespace

void TBossesModel::setUnlockKillRequirements(const TBosscodexCategoryTable &requirements)
{
    m_unlockKillRequirements = requirements;
    // The table is stored before this call, because views answer dataChanged by reading the roles
    // again.
    announceRoles({ KillsForProwessRole, KillsForExpertiseRole, KillsForMasteryRole });
}

void TBossesModel::setBossPointsGranted(const TBosscodexCategoryTable &points)
{
    m_bossPointsGranted = points;
    announceRoles({ BossRarityTooltipRole });
}

void TBossesModel::announceRoles(const QVector<int> &roles)
{
    // With no rows, index(rowCount() - 1) would ask for row -1, so an empty model stays silent.
    // Rows added later read the new tables anyway.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), roles);
}

QHash<int, QByteArray> TBossesModel::roleNames() const
{
    return { { BossRaceIdRole, "bossRaceId" }, { NameRole, "name" }, { KillsRole, "kills" },
        { KillsForProwessRole, "killsForProwess" }, { KillsForExpertiseRole, "killsForExpertise" },
        { KillsForMasteryRole, "killsForMastery" }, { BossRaritySourceRole, "bossRaritySource" },
        { BossRarityTooltipRole, "bossRarityTooltip" }, { TrackedRole, "tracked" } };
}

QVariant TBossesModel::elementData(const TBosscodexEntry &entry, int role) const
{
    // The category picks the line of the table and the grade the column: 0 is prowess, 1
    // expertise, 2 mastery, as in passesFilter.
    const auto &requirements = m_unlockKillRequirements[bossCategoryIndex(entry.category)];
    switch (role) {
    case BossRaceIdRole:
        return entry.raceId;
    case NameRole:
        return entry.name;
    case KillsRole:
        return entry.kills;
    case KillsForProwessRole:
        return requirements[0];
    case KillsForExpertiseRole:
        return requirements[1];
    case KillsForMasteryRole:
        return requirements[2];
    case BossRaritySourceRole:
        return bossRaritySource(entry.category);
    case BossRarityTooltipRole:
        return bossRarityTooltip(entry.category, m_bossPointsGranted);
    case TrackedRole:
        return entry.tracked;
    default:
        return {};
    }
}

TBosscodexDialogController::TBosscodexDialogController(
    std::shared_ptr<gamewindow::TMessageDialogController> pMessageDialog)
    : m_pMessageDialog(std::move(pMessageDialog))
    , m_pBossesModel(std::make_unique<TBossesModel>())
{
    // The dialog is used without a null check here and later, so the caller has to pass one.
    m_pMessageDialog->setCloseOnButtonClick(true);
}

TBosscodexDialogController::~TBosscodexDialogController() = default;

std::shared_ptr<TBosscodexStorage> TBosscodexDialogController::bosscodexStorage() const
{
    return m_pGameSession ? m_pGameSession->getBosscodexStorage() : nullptr;
}

void TBosscodexDialogController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Old connections go first, so a former session's storage can no longer refresh this tab.
    m_connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    const auto pStorage = bosscodexStorage();
    if (!pStorage)
        return;
    m_connections.add(connect(pStorage.get(), &TBosscodexStorage::bosscodexEntriesChanged, this,
        &TBosscodexDialogController::onBosscodexEntriesChanged));
    m_connections.add(connect(pStorage.get(), &TBosscodexStorage::unlockKillRequirementsChanged, this,
        &TBosscodexDialogController::onUnlockKillRequirementsChanged));
    m_connections.add(connect(pStorage.get(), &TBosscodexStorage::bossPointsGrantedChanged, this,
        &TBosscodexDialogController::onBossPointsGrantedChanged));
    if (const auto pTracker = m_pGameSession->getCreatureTrackerStorage()) {
        m_connections.add(
            connect(pTracker.get(), &cyclopedia::TCreatureTrackerStorage::canTrackMoreBossesChanged, this,
                &TBosscodexDialogController::canTrackMoreBossesChanged));
    }
    // The signals report only later changes, so the present values are pulled once by hand. The
    // tables come before the entries, so new rows are not shown with thresholds or points of the
    // previous session.
    onUnlockKillRequirementsChanged();
    onBossPointsGrantedChanged();
    onBosscodexEntriesChanged();
}

cyclopedia::TCyclopediaDialogContext TBosscodexDialogController::captureContext() const
{
    const auto pStorage = bosscodexStorage();
    const TBosscodexFilter filter = pStorage ? pStorage->filter() : TBosscodexFilter {};
    cyclopedia::TBosscodexCyclopediaContext context;
    context.filterText = filter.searchString;
    // The order is a contract with restoreContext, which reads the flags back by position: index 0
    // is Bane, index 3 no kills, index 7 mastery.
    context.filterFlags = { filter.showBaneBosses, filter.showArchfoeBosses, filter.showNemesisBosses,
        filter.showNoKillBosses, filter.showFewKillsBosses, filter.showProwessBosses,
        filter.showExpertiseBosses, filter.showMasteryBosses };
    context.page = m_currentPage;
    context.pageValue = m_pageSize;
    return context;
}

void TBosscodexDialogController::restoreContext(const cyclopedia::TCyclopediaDialogContext &CyclopediaContext)
{
    const auto &context =
        cyclopedia::requireCyclopediaContext<cyclopedia::TBosscodexCyclopediaContext>(CyclopediaContext);
    const auto pStorage = bosscodexStorage();
    if (!pStorage)
        return;
    // If setting the filter makes the storage announce its entries, onBosscodexEntriesChanged
    // would lead back into this method. The flag stops that round trip, and the page is rebuilt
    // once below.
    m_restoring = true;
    const auto &flags = context.filterFlags;
    pStorage->setFilter({ context.filterText, flags[0] != 0, flags[1] != 0, flags[2] != 0, flags[3] != 0,
        flags[4] != 0, flags[5] != 0, flags[6] != 0, flags[7] != 0 });
    m_currentPage = context.page;
    m_pageSize = context.pageValue;
    // Runs after page and size are set, since it picks rows by them, and before the signals, since
    // it may put the page back to 1.
    refreshBosses();
    emit pagesChanged();
    emit filterChanged();
    m_restoring = false;
}

void TBosscodexDialogController::handleGameAction(const std::shared_ptr<input::IGameAction> &pGameAction)
{
    if (!pGameAction || pGameAction->getActionType() != input::EGameActionType::ShowBosscodexMessageDialog)
        return;
    // The type value alone gives no access to the text, hence the cast; an action of another class
    // is ignored.
    const auto *pMessage = dynamic_cast<const input::TGameActionShowMessageDialog *>(pGameAction.get());
    if (!pMessage)
        return;
    m_pMessageDialog->setupMessageDialog(
        qtTrId("bosscodex_free_podium_received"), pMessage->getText(), gamewindow::makeOkButton());
    m_pMessageDialog->showDialog();
}

void TBosscodexDialogController::showDialogTab()
{
    if (!m_pGameSession)
        return;
    // Only sends the request. The list is filled when the storage later announces its entries.
    if (const auto pHandler = m_pGameSession->getBossBestiaryProtocolMessageHandler())
        emit pHandler->sendOpenBosscodex({});
}

void TBosscodexDialogController::hideDialogTab()
{
    // The page goes back to 1 before the storage is cleared, so a refresh set off by that clearing
    // already starts from the first page.
    m_currentPage = 1;
    ensurePageSize();
    m_pBossesModel->clear();
    m_pMessageDialog->closeDialog();
    if (const auto pStorage = bosscodexStorage())
        pStorage->clearEntriesAndResetFilter();
}

int TBosscodexDialogController::numberOfPages() const
{
    const auto pStorage = bosscodexStorage();
    if (!pStorage || pStorage->bosscodexEntries().empty() || m_pageSize == 0)
        return 1;
    const int matching = numberOfMatchingBosses();
    // Rounds up: at 8 per page, 16 matches give 15 / 8 + 1 = 2 pages and 17 give 16 / 8 + 1 = 3.
    // No match still counts as one page, an empty one.
    return matching == 0 ? 1 : (matching - 1) / m_pageSize + 1;
}

QObject *TBosscodexDialogController::bosses() const
{
    return m_pBossesModel.get();
}

QString TBosscodexDialogController::searchString() const
{
    const auto pStorage = bosscodexStorage();
    return pStorage ? pStorage->filter().searchString : QString();
}

void TBosscodexDialogController::setSearchString(const QString &searchString)
{
    if (const auto pStorage = bosscodexStorage()) {
        // The filter is copied, changed in one field and written back whole, so the other criteria
        // survive.
        auto filter = pStorage->filter();
        filter.searchString = searchString;
        pStorage->setFilter(filter);
    }
}

// The member pointer picks the flag, so this getter and the setter below serve all eight show
// properties.
bool TBosscodexDialogController::filterFlag(bool TBosscodexFilter::*pFlag) const
{
    const auto pStorage = bosscodexStorage();
    return pStorage ? pStorage->filter().*pFlag : false;
}

void TBosscodexDialogController::setFilterFlag(bool TBosscodexFilter::*pFlag, bool value)
{
    if (const auto pStorage = bosscodexStorage()) {
        auto filter = pStorage->filter();
        filter.*pFlag = value;
        pStorage->setFilter(filter);
    }
}

QString TBosscodexDialogController::categoryTooltip(EBosscodexCategory category) const
{
    const auto pStorage = bosscodexStorage();
    return pStorage ? bossRarityTooltip(category, pStorage->bossPointsGranted()) : QString();
}

bool TBosscodexDialogController::canTrackMoreBosses() const
{
    const auto pTracker = m_pGameSession ? m_pGameSession->getCreatureTrackerStorage() : nullptr;
    return pTracker && pTracker->canTrackMoreBosses();
}

bool TBosscodexDialogController::passesFilter(const TBosscodexEntry &entry) const
{
    const auto pStorage = bosscodexStorage();
    const auto &filter = pStorage->filter();
    const auto &thresholds = pStorage->unlockKillRequirements()[bossCategoryIndex(entry.category)];
    const auto asSigned = [](std::uint32_t value) { return static_cast<std::int32_t>(value); };
    // Each threshold starts a range that ends just below the next. With 10, 30 and 60, a boss with
    // 30 kills is past the prowess range of 10 to 29 and depends on showExpertiseBosses; from 60
    // on it depends on showMasteryBosses.
    const std::int32_t prowess = asSigned(thresholds[0]);
    const std::int32_t expertise = asSigned(thresholds[1]);
    const std::int32_t mastery = asSigned(thresholds[2]);
    const std::int32_t kills = entry.kills;

    // A search text also hides bosses without kills, whatever showNoKillBosses says. It matches
    // anywhere in the name, regardless of case.
    if (!filter.searchString.isEmpty() &&
        (kills == 0 || entry.name.indexOf(filter.searchString, 0, Qt::CaseInsensitive) < 0))
        return false;
    // A category other than Bane and Archfoe follows the Nemesis flag.
    const bool categoryShown = entry.category == EBosscodexCategory::Bane ? filter.showBaneBosses
        : entry.category == EBosscodexCategory::Archfoe                   ? filter.showArchfoeBosses
                                                                          : filter.showNemesisBosses;
    // The grade conditions are tested each on its own: before the static data
    // all thresholds are 0 and a boss without kills also needs mastery shown.
    return categoryShown && (kills != 0 || filter.showNoKillBosses) &&
        !(kills >= 1 && kills < prowess && !filter.showFewKillsBosses) &&
        !(kills >= prowess && kills < expertise && !filter.showProwessBosses) &&
        !(kills >= expertise && kills < mastery && !filter.showExpertiseBosses) &&
        !(kills >= mastery && !filter.showMasteryBosses);
}

int TBosscodexDialogController::numberOfMatchingBosses() const
{
    const auto &entries = bosscodexStorage()->bosscodexEntries();
    return static_cast<int>(std::count_if(entries.begin(), entries.end(),
        [this](const TBosscodexEntry &entry) { return passesFilter(entry); }));
}

void TBosscodexDialogController::ensurePageSize()
{
    if (m_pageSize == 0)
        m_pageSize = 1;
}

void TBosscodexDialogController::refreshBosses()
{
    const auto pStorage = bosscodexStorage();
    if (!pStorage)
        return;
    // A restored page size of 0 would divide by zero below.
    ensurePageSize();
    // A page past the end, after a narrower filter or a step beyond the last page, falls back to
    // the first.
    if (m_currentPage > numberOfPages())
        m_currentPage = 1;
    std::vector<TBosscodexEntry> page;
    int position = 0;
    for (const auto &entry : pStorage->bosscodexEntries()) {
        if (!passesFilter(entry))
            continue;
        // The position counts only matching bosses, from 0: at 8 per page, 0 to 7 land on page 1
        // and 8 to 15 on page 2.
        if (position / m_pageSize + 1 == m_currentPage)
            page.push_back(entry);
        ++position;
    }
    m_pBossesModel->setElements(std::move(page));
}

void TBosscodexDialogController::requestPreviousPage()
{
    m_currentPage = m_currentPage > 1 ? static_cast<std::uint16_t>(m_currentPage - 1) : 1;
    ensurePageSize();
    refreshBosses();
    emit pagesChanged();
}

void TBosscodexDialogController::requestNextPage()
{
    // The largest value goes to 1, because adding would wrap the 16-bit page to 0, which no entry
    // matches. A step beyond the last page, say from 3 of 3 to 4, is turned into 1 by
    // refreshBosses.
    m_currentPage = m_currentPage == std::numeric_limits<std::uint16_t>::max()
        ? 1
        : static_cast<std::uint16_t>(m_currentPage + 1);
    ensurePageSize();
    refreshBosses();
    emit pagesChanged();
}

void TBosscodexDialogController::requestToggleBosscodexTracking(int RaceID, bool ShouldTrack)
{
    if (!m_pGameSession)
        return;
    // Only the low 16 bits of the int form the race, so 65537 would become 1.
    if (const auto pTracker = m_pGameSession->getBestiaryTrackerProtocolMessageHandler())
        pTracker->requestTrackBestiaryRace(
            static_cast<cyclopedia::TMonsterRaceID>(RaceID & 0xFFFF), ShouldTrack);
}

void TBosscodexDialogController::onBosscodexEntriesChanged()
{
    if (!m_pGameSession || m_restoring)
        return;
    // Capturing and restoring keeps the filter, and the page where it still exists, while the rows
    // are rebuilt.
    restoreContext(captureContext());
}

void TBosscodexDialogController::onUnlockKillRequirementsChanged()
{
    if (const auto pStorage = bosscodexStorage())
        m_pBossesModel->setUnlockKillRequirements(pStorage->unlockKillRequirements());
}

void TBosscodexDialogController::onBossPointsGrantedChanged()
{
    if (const auto pStorage = bosscodexStorage())
        m_pBossesModel->setBossPointsGranted(pStorage->bossPointsGranted());
}

} // namespace dravo::bossbestiary
