/*
 * Stores the character records and tells listeners which kind changed. A setter moves the new
 * record into its slot and then emits infoUpdated with the kind, so a directly connected slot that
 * calls the getter already reads the new data. Achievements take another path: their storage is
 * filled from outside through the shared pointer and then announced with
 * setAchievementsReceived(). Clearing empties slots silently, after which hasData() answers false
 * for them until the next setter call.
 */
#include "cyclopedia/storage/TCharacterInfoStorage.h"

namespace dravo::cyclopedia {

namespace {

// Returns a copy, or a value-initialized TValue when nothing is stored, so callers get an empty
// list or record instead of having to test the optional.
template<typename TValue>
TValue valueOrEmpty(const std::optional<TValue> &value)
{
    return value ? *value : TValue();
}

} // namespace

// The pointer is set once at construction and not replaced in this file, so a holder keeps seeing
// the same object across clear() and new answers.
const std::shared_ptr<TAchievementStorage> &TCharacterInfoStorage::getAchievementStorage() const
{
    return m_pAchievementStorage;
}

// Tells whether an answer is stored, not whether it has content. After setRecentDeaths({}, 1, 1)
// the optional holds an empty vector, so this returns true although getRecentDeaths() is empty.
bool TCharacterInfoStorage::hasData(ECharacterInfoDataType type) const
{
    switch (type) {
    case ECharacterInfoDataType::BaseInformation:
        return m_baseInformation.has_value();
    case ECharacterInfoDataType::GeneralStats:
        return m_pGeneralStatistics != nullptr;
    case ECharacterInfoDataType::CombatStats:
        return m_pCombatStatistics != nullptr;
    case ECharacterInfoDataType::RecentDeaths:
        return m_recentDeaths.has_value();
    case ECharacterInfoDataType::RecentPvpKills:
        return m_recentPvpKills.has_value();
    case ECharacterInfoDataType::Achievements:
        // The achievement storage exists from construction on, so its pointer says nothing about
        // an answer; the flag does.
        return m_pAchievementStorage->received;
    case ECharacterInfoDataType::ItemSummary:
        return m_itemSummary.has_value();
    case ECharacterInfoDataType::OutfitsAndMounts:
        return m_pOutfitsMountsSummonSkins != nullptr;
    case ECharacterInfoDataType::StoreSummary:
        return m_pStorePurchases != nullptr;
    case ECharacterInfoDataType::Inspection:
        return m_inspection.has_value();
    case ECharacterInfoDataType::Titles:
        return m_pTitles != nullptr;
    default:
        return false;
    }
}

TCharacterInfoBaseData TCharacterInfoStorage::getBaseInformation() const
{
    return valueOrEmpty(m_baseInformation);
}

// Null until the first setter call and again after a clear. A pointer fetched earlier keeps its
// old record alive, since the setter puts a new object in the slot instead of changing the shared
// one.
std::shared_ptr<const TCharacterInfoGeneralStatistics> TCharacterInfoStorage::getGeneralStatistics() const
{
    return m_pGeneralStatistics;
}

std::shared_ptr<const TCharacterInfoCombatStatistics> TCharacterInfoStorage::getCombatStatistics() const
{
    return m_pCombatStatistics;
}

std::shared_ptr<const TStorePurchasesStorage> TCharacterInfoStorage::getStorePurchases() const
{
    return m_pStorePurchases;
}

std::shared_ptr<const TOutfitsMountsSummonSkinsStorage>
TCharacterInfoStorage::getOutfitsMountsSummonSkins() const
{
    return m_pOutfitsMountsSummonSkins;
}

// Copies the list. An empty result can mean no answer or an answer without deaths; hasData() tells
// the two apart.
std::vector<TCharacterInfoDeathData> TCharacterInfoStorage::getRecentDeaths() const
{
    return valueOrEmpty(m_recentDeaths);
}

std::vector<TCharacterInfoKillData> TCharacterInfoStorage::getRecentPvpKills() const
{
    return valueOrEmpty(m_recentPvpKills);
}

std::vector<TItemInformation> TCharacterInfoStorage::getItemSummary() const
{
    return valueOrEmpty(m_itemSummary);
}

std::vector<TCharacterInfoInspectedObject> TCharacterInfoStorage::getInspection() const
{
    return valueOrEmpty(m_inspection);
}

std::shared_ptr<const TAccountInfosStorage> TCharacterInfoStorage::getAccountInfos() const
{
    return m_pAccountInfos;
}

std::shared_ptr<const TCharacterTitlesInfoStorage> TCharacterInfoStorage::getTitles() const
{
    return m_pTitles;
}

// Just deaths and kills have stored page numbers; for example ItemSummary yields 1 here and 1 in
// getNumberOfPages(), which reads as page 1 of 1.
std::uint64_t TCharacterInfoStorage::getCurrentPage(ECharacterInfoDataType type) const
{
    if (type == ECharacterInfoDataType::RecentDeaths)
        return m_deathsCurrentPage;
    return type == ECharacterInfoDataType::RecentPvpKills ? m_killsCurrentPage : 1;
}

std::uint64_t TCharacterInfoStorage::getNumberOfPages(ECharacterInfoDataType type) const
{
    if (type == ECharacterInfoDataType::RecentDeaths)
        return m_deathsNumberOfPages;
    return type == ECharacterInfoDataType::RecentPvpKills ? m_killsNumberOfPages : 1;
}

void TCharacterInfoStorage::setBaseInformation(TCharacterInfoBaseData baseInformation)
{
    m_baseInformation = std::move(baseInformation);
    emit infoUpdated(ECharacterInfoDataType::BaseInformation);
}

void TCharacterInfoStorage::setGeneralStatistics(TCharacterInfoGeneralStatistics statistics)
{
    // Builds a fresh const object for each call, so readers still holding the previous statistics
    // see no change under them.
    m_pGeneralStatistics = std::make_shared<const TCharacterInfoGeneralStatistics>(std::move(statistics));
    emit infoUpdated(ECharacterInfoDataType::GeneralStats);
}

void TCharacterInfoStorage::setCombatStatistics(TCharacterInfoCombatStatistics statistics)
{
    m_pCombatStatistics = std::make_shared<const TCharacterInfoCombatStatistics>(std::move(statistics));
    emit infoUpdated(ECharacterInfoDataType::CombatStats);
}

void TCharacterInfoStorage::setRecentDeaths(
    std::vector<TCharacterInfoDeathData> deaths, std::uint64_t currentPage, std::uint64_t numberOfPages)
{
    m_recentDeaths = std::move(deaths);
    // Both page values are stored before the signal, because a slot that redraws the list may read
    // them along with it. They are taken as given, without a range check.
    m_deathsCurrentPage = currentPage;
    m_deathsNumberOfPages = numberOfPages;
    emit infoUpdated(ECharacterInfoDataType::RecentDeaths);
}

void TCharacterInfoStorage::setRecentPvpKills(
    std::vector<TCharacterInfoKillData> kills, std::uint64_t currentPage, std::uint64_t numberOfPages)
{
    m_recentPvpKills = std::move(kills);
    m_killsCurrentPage = currentPage;
    m_killsNumberOfPages = numberOfPages;
    emit infoUpdated(ECharacterInfoDataType::RecentPvpKills);
}

void TCharacterInfoStorage::setItemSummary(std::vector<TItemInformation> items)
{
    m_itemSummary = std::move(items);
    emit infoUpdated(ECharacterInfoDataType::ItemSummary);
}

void TCharacterInfoStorage::setStorePurchases(TStorePurchasesStorage purchases)
{
    m_pStorePurchases = std::make_shared<const TStorePurchasesStorage>(std::move(purchases));
    emit infoUpdated(ECharacterInfoDataType::StoreSummary);
}

void TCharacterInfoStorage::setOutfitsMountsSummonSkins(TOutfitsMountsSummonSkinsStorage outfits)
{
    m_pOutfitsMountsSummonSkins =
        std::make_shared<const TOutfitsMountsSummonSkinsStorage>(std::move(outfits));
    emit infoUpdated(ECharacterInfoDataType::OutfitsAndMounts);
}

void TCharacterInfoStorage::setAccountInfos(TAccountInfosStorage accountInfos)
{
    m_pAccountInfos = std::make_shared<const TAccountInfosStorage>(std::move(accountInfos));
    // Account information has no slot in hasData(), and this signal does not imply that general
    // statistics are there: hasData(GeneralStats) looks at m_pGeneralStatistics alone and can
    // still be false at this point.
    emit infoUpdated(ECharacterInfoDataType::GeneralStats);
}

void TCharacterInfoStorage::setInspection(std::vector<TCharacterInfoInspectedObject> inspection)
{
    m_inspection = std::move(inspection);
    emit infoUpdated(ECharacterInfoDataType::Inspection);
}

void TCharacterInfoStorage::setTitles(TCharacterTitlesInfoStorage titles)
{
    m_pTitles = std::make_shared<const TCharacterTitlesInfoStorage>(std::move(titles));
    emit infoUpdated(ECharacterInfoDataType::Titles);
}

void TCharacterInfoStorage::clearAll()
{
    // Walks the numeric values 0 to 9, so it relies on the enumerators from BaseInformation to
    // Inspection being contiguous. A kind numbered above 9 is not reached by the loop and needs
    // its own reset, as the titles have below.
    for (int type = static_cast<int>(ECharacterInfoDataType::BaseInformation);
         type <= static_cast<int>(ECharacterInfoDataType::Inspection); ++type)
        clear(static_cast<ECharacterInfoDataType>(type));
    m_pTitles.reset();
    // clear() drops the death and kill lists but not their page numbers, so these go back to page
    // 1 of 1 here.
    m_deathsCurrentPage = m_deathsNumberOfPages = m_killsCurrentPage = m_killsNumberOfPages = 1;
}

void TCharacterInfoStorage::clear(ECharacterInfoDataType type)
{
    switch (type) {
    case ECharacterInfoDataType::BaseInformation:
        m_baseInformation.reset();
        break;
    case ECharacterInfoDataType::GeneralStats:
        m_pGeneralStatistics.reset();
        break;
    case ECharacterInfoDataType::CombatStats:
        m_pCombatStatistics.reset();
        break;
    case ECharacterInfoDataType::RecentDeaths:
        m_recentDeaths.reset();
        break;
    case ECharacterInfoDataType::RecentPvpKills:
        m_recentPvpKills.reset();
        break;
    case ECharacterInfoDataType::Achievements:
        // Emptied in place instead of reset, because getAchievementStorage() hands out this very
        // object and hasData() dereferences the pointer unchecked.
        m_pAchievementStorage->clear();
        break;
    case ECharacterInfoDataType::ItemSummary:
        m_itemSummary.reset();
        break;
    case ECharacterInfoDataType::OutfitsAndMounts:
        m_pOutfitsMountsSummonSkins.reset();
        break;
    case ECharacterInfoDataType::StoreSummary:
        m_pStorePurchases.reset();
        break;
    case ECharacterInfoDataType::Inspection:
        m_inspection.reset();
        break;
    default:
        break;
    }
}

// Call it after the entries and totals have been written to the shared storage: the flag makes
// hasData(Achievements) true, and the signal sends readers to those values.
void TCharacterInfoStorage::setAchievementsReceived()
{
    m_pAchievementStorage->received = true;
    emit infoUpdated(ECharacterInfoDataType::Achievements);
}

} // namespace dravo::cyclopedia
