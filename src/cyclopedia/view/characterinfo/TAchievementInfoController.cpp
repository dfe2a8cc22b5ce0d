/*
 * Builds the achievement rows and counts from the storage reached through the game session. A
 * change of criterion rebuilds only the rows: entries are filtered into a copy, sorted, wrapped in
 * QObjects and swapped in. New data goes through updateAchievements(), which does the same and
 * then recounts from the unfiltered storage. Without a session or storage, the rebuilt list is
 * empty and the recounted numbers are 0.
 */
#include "cyclopedia/view/characterinfo/TAchievementInfoController.h"

#include "cyclopedia/storage/TAchievementStorage.h"
#include "cyclopedia/storage/TCharacterInfoStorage.h"
#include "cyclopedia/view/ControllerSortOrders.h"
#include "game/IGameSession.h"

#include <QDateTime>

#include <algorithm>

namespace dravo::cyclopedia {

namespace {

// Must match the size of m_UnlockedByGrade and the four grade properties in the header.
constexpr int HighestGrade = 4;

// Null means that there is nothing to read yet; callers test for it and fall back to 0 or an empty
// list.
std::shared_ptr<TAchievementStorage> achievementStorageOf(const std::shared_ptr<game::IGameSession> &pSession)
{
    if (!pSession || !pSession->getCharacterInfoStorage())
        return nullptr;
    return pSession->getCharacterInfoStorage()->getAchievementStorage();
}

} // namespace

// An unlock time of 0 marks an achievement as not unlocked and leaves the date empty. Other values
// are seconds since the epoch, and the day shown follows the local time zone.
TQmlAchievement::TQmlAchievement(const TAchievementEntry &entry)
    : m_Name(entry.name)
    , m_Description(entry.description)
    , m_Grade(entry.grade)
    , m_Secret(entry.secret)
    , m_UnlockDateString(entry.unlockTime == 0
              ? QString()
              : QDateTime::fromSecsSinceEpoch(entry.unlockTime).toString(QStringLiteral("yyyy-MM-dd")))
{
}

TAchievementInfoController::~TAchievementInfoController()
{
    qDeleteAll(m_Achievements);
}

// Only stores the session. The list and counts stay as they were until updateAchievements() is
// called.
void TAchievementInfoController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

int TAchievementInfoController::totalSecretAchievements() const
{
    const auto pStorage = achievementStorageOf(m_pGameSession);
    return pStorage ? pStorage->totalSecretAchievements : 0;
}

int TAchievementInfoController::achievementPointsSum() const
{
    const auto pStorage = achievementStorageOf(m_pGameSession);
    return pStorage ? pStorage->achievementPoints : 0;
}

// The criterion is stored first because rebuildList() reads it. QML therefore hears of the new
// list before it hears of the new criterion.
void TAchievementInfoController::setSortingCriterion(EAchievmentSortingCriteria criterion)
{
    if (m_SortingCriterion == criterion)
        return;
    m_SortingCriterion = criterion;
    rebuildList();
    emit sortingCriterionChanged();
}

void TAchievementInfoController::setFilterCriterion(EAchievmentFilterCriteria criterion)
{
    if (m_FilterCriterion == criterion)
        return;
    m_FilterCriterion = criterion;
    rebuildList();
    emit filterCriterionChanged();
}

void TAchievementInfoController::updateAchievements()
{
    rebuildList();
    // Cleared before the storage is looked up, so a missing storage leaves zeros rather than the
    // previous counts.
    m_TotalRegular = m_UnlockedRegular = m_UnlockedSecret = 0;
    m_UnlockedByGrade.fill(0);
    if (const auto pStorage = achievementStorageOf(m_pGameSession)) {
        m_TotalRegular = static_cast<int>(pStorage->pStaticAchievementStorage->achievements().size());
        for (const TAchievementEntry &entry : pStorage->entries) {
            ++(entry.secret ? m_UnlockedSecret : m_UnlockedRegular);
            // Guards the array index: grade 1 goes to slot 0 and grade 4 to slot 3. An entry with
            // grade 0 or 5 still counts as unlocked but in no grade. Secret entries count towards
            // their grade too.
            if (entry.grade >= 1 && entry.grade <= HighestGrade)
                ++m_UnlockedByGrade[entry.grade - 1U];
        }
    }
    // Signalled only after all counts are final, so a handler that reads several of them gets
    // matching values.
    emit totalRegularAchievementsChanged();
    emit unlockedRegularAchievementsChanged();
    emit unlockedSecretAchievementsChanged();
    emit unlockedGrade1AchievementsChanged();
    emit unlockedGrade2AchievementsChanged();
    emit unlockedGrade3AchievementsChanged();
    emit unlockedGrade4AchievementsChanged();
    emit achievementsChanged();
}

// Assigns the criteria directly, because the setters would call rebuildList() and fill the list
// again from the storage.
void TAchievementInfoController::reset()
{
    replaceList({});
    m_SortingCriterion = Name;
    emit sortingCriterionChanged();
    m_FilterCriterion = Discovered;
    emit filterCriterionChanged();
}

std::vector<TAchievementEntry> TAchievementInfoController::filteredEntries() const
{
    const auto pStorage = achievementStorageOf(m_pGameSession);
    if (!pStorage)
        return {};
    std::vector<TAchievementEntry> entries;
    if (m_FilterCriterion == All || m_FilterCriterion == Discovered)
        entries = pStorage->entries;
    if (m_FilterCriterion == All || m_FilterCriterion == Locked) {
        // Locked achievements are those of the static list whose id has no entry. With static ids
        // 1, 2 and 3 and an entry for 2, Locked yields 1 and 3, and All yields 2, 1, 3 before
        // sorting. The added entries carry unlock time 0 and are not marked secret.
        for (const TStaticAchievement &achievement : pStorage->pStaticAchievementStorage->achievements()) {
            const bool unlocked = std::any_of(pStorage->entries.begin(), pStorage->entries.end(),
                [&achievement](const TAchievementEntry &entry) { return entry.id == achievement.m_ID; });
            if (!unlocked)
                entries.push_back({ achievement.m_ID, 0, false, achievement.m_Name, achievement.m_Description,
                    achievement.m_Grade });
        }
    }
    return entries;
}

// Sorts the copy from filteredEntries(), so the order in the storage is untouched. The new rows
// have no parent; replaceList() takes them over.
void TAchievementInfoController::rebuildList()
{
    std::vector<TAchievementEntry> entries = filteredEntries();
    switch (m_SortingCriterion) {
    case Name:
        std::sort(entries.begin(), entries.end(), compareAchievementsByName);
        break;
    case UnlockDate:
        std::sort(entries.begin(), entries.end(), compareAchievementsByUnlockDate);
        break;
    case Grade:
        std::sort(entries.begin(), entries.end(), compareAchievementsByGrade);
        break;
    }
    QList<QObject *> achievements;
    for (const TAchievementEntry &entry : entries)
        achievements.append(new TQmlAchievement(entry));
    replaceList(std::move(achievements));
}

// Takes ownership of the given rows. Handlers of the signal must let go of the old pointers, as
// the old rows are deleted right after it.
void TAchievementInfoController::replaceList(QList<QObject *> achievements)
{
    // QML sees the new list before the old objects go.
    const QList<QObject *> old = std::exchange(m_Achievements, std::move(achievements));
    emit achievementListChanged();
    qDeleteAll(old);
}

} // namespace dravo::cyclopedia
