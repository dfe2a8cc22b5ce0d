/*
 * Holds the news entries by id together with the count of each category, and merges in what the
 * disk and the news service deliver. Disk data is taken only if it does not contradict what is
 * held, while a received reply with another edit date replaces the contents. Both merges apply the
 * category counts before the entries, because a changed count erases the entries held for its
 * category. saveToDisk hands the state out as a snapshot through a signal.
 */
#include "news/storage/TNewsStorage.h"

#include "news/storage/TNewsData.h"
#include "news/storage/TNewsEntry.h"
#include "shared/clock/IClockService.h"

#include <algorithm>
#include <utility>

namespace dravo::news {

TNewsStorage::TNewsStorage(std::shared_ptr<::shared::IClockService> pClock)
    : m_pClock(std::move(pClock))
{
    qRegisterMetaType<std::shared_ptr<TNewsData>>();
}

TNewsStorage::~TNewsStorage() = default;

// An unknown category counts as 0, so setting it to 0 changes nothing. Any other new count drops
// the category's entries, so that indexes from lists of different length do not mix. The result
// tells whether entries were erased, not whether the count changed: a first count of 12 with no
// entries held returns false.
bool TNewsStorage::setCategoryCount(ENewsCategory category, std::int32_t count)
{
    const auto stored = m_CategoryCounts.find(category);
    if (stored == m_CategoryCounts.end() ? count == 0 : stored->second == count)
        return false;
    m_CategoryCounts[category] = count;
    bool erased = false;
    for (auto entry = m_Entries.begin(); entry != m_Entries.end();) {
        if (entry->second->category() == category) {
            entry = m_Entries.erase(entry);
            erased = true;
        } else {
            ++entry;
        }
    }
    return erased;
}

std::int32_t TNewsStorage::getMappedValueOrZero(ENewsCategory category) const
{
    const auto stored = m_CategoryCounts.find(category);
    return stored == m_CategoryCounts.end() ? 0 : stored->second;
}

// Selects by the entry's index within its category, from first up to but not including first +
// count: 10 and 5 give indexes 10 to 14. Entries not held are simply missing from the result. The
// sum is taken in 64 bits so that a large first cannot overflow.
QList<std::shared_ptr<TNewsEntry>> TNewsStorage::getEntriesInRange(
    ENewsCategory category, std::int32_t first, std::int32_t count) const
{
    QList<std::shared_ptr<TNewsEntry>> range;
    const std::int64_t begin = first;
    const std::int64_t end = begin + count;
    for (const auto &[id, pEntry] : m_Entries) {
        const std::int64_t index = pEntry->index();
        if (pEntry->category() == category && index >= begin && index < end)
            range.append(pEntry);
    }
    return range;
}

// Returns null if no entry has the type. Among returner entries, one with a campaign is preferred
// when reward news is to be shown and one without when it is not; if none fits, the last one found
// is returned.
std::shared_ptr<TNewsEntry> TNewsStorage::findEntryOfType(ENewsType type) const
{
    std::shared_ptr<TNewsEntry> lastReturner;
    for (const auto &[id, pEntry] : m_Entries) {
        if (pEntry->type() != type)
            continue;
        if (type != ENewsType::RETURNER || (pEntry->campaignId() != 0) == m_ShowRewardNews)
            return pEntry;
        lastReturner = pEntry;
    }
    return lastReturner;
}

bool TNewsStorage::takeCategoryCounts(const std::map<ENewsCategory, std::int32_t> &counts)
{
    bool changed = false;
    for (const auto &[category, count] : counts) {
        // The compound assignment calls setCategoryCount for each differing count, even when an
        // earlier one has already reported a change; a short-circuiting || would skip it.
        if (getMappedValueOrZero(category) != count)
            changed |= setCategoryCount(category, count);
    }
    return changed;
}

void TNewsStorage::mergeNewsDataFromDisk(std::shared_ptr<TNewsData> pNewsData)
{
    if (!pNewsData)
        return;
    const TNewsData &data = *pNewsData;
    // The checks come before the first assignment, so refused data leaves the storage untouched. A
    // count conflicts only with a known one: 10 from the disk is refused when 12 is held, but
    // accepted when 0 is.
    for (const auto &[category, count] : data.categoryCounts) {
        const std::int32_t stored = getMappedValueOrZero(category);
        if (stored != 0 && stored != count)
            return;
    }
    if (data.maxEditDate < m_MaxEditDate)
        return;
    // Flags are compared only once they are known, from an earlier merge from disk or from
    // setReturnerFlags.
    if (m_HasData && (data.isReturner != m_IsReturner || data.showRewardNews != m_ShowRewardNews))
        return;

    m_MaxEditDate = data.maxEditDate;
    m_IsReturner = data.isReturner;
    m_ShowRewardNews = data.showRewardNews;
    m_HasData = true;
    // The maximum keeps this id from moving backwards.
    m_IdOfNewestReadEntry = std::max(m_IdOfNewestReadEntry, data.idOfNewestReadEntry);
    m_LastUpdateTimestamp = data.lastUpdateTimestamp;

    bool changed = takeCategoryCounts(data.categoryCounts);
    for (const auto &pEntry : data.entries) {
        // emplace leaves an entry already held under this id in place, unlike the merge of
        // received data, which overwrites it.
        auto [stored, inserted] = m_Entries.emplace(pEntry->id(), pEntry);
        if (inserted) {
            m_PublishDates[pEntry->id()] = pEntry->displayFrom();
            changed = true;
        }
        changed |= !stored->second->isRead();
        stored->second->setRead(true);
    }
    if (changed)
        emit contentsChanged();
}

void TNewsStorage::mergeReceivedNewsData(std::shared_ptr<TNewsData> pNewsData)
{
    if (!pNewsData)
        return;
    const TNewsData &data = *pNewsData;
    bool changed = data.maxEditDate != m_MaxEditDate;
    // Another edit date, newer or older, invalidates all that is held. With the same date the
    // reply adds to it, so parts of the news can arrive in separate replies.
    if (changed) {
        m_CategoryCounts.clear();
        m_Entries.clear();
    }
    m_MaxEditDate = data.maxEditDate;
    m_LastUpdateTimestamp = data.lastUpdateTimestamp;

    changed |= takeCategoryCounts(data.categoryCounts);
    for (const auto &pEntry : data.entries) {
        auto &stored = m_Entries[pEntry->id()];
        changed |= stored != nullptr;
        stored = pEntry;
        m_PublishDates[pEntry->id()] = pEntry->displayFrom();
    }
    if (changed)
        emit contentsChanged();
}

void TNewsStorage::setReturnerFlags(bool isReturner, bool showRewardNews)
{
    const bool differs = isReturner != m_IsReturner || showRewardNews != m_ShowRewardNews;
    m_IsReturner = isReturner;
    m_ShowRewardNews = showRewardNews;
    // The first call only records the flags if nothing was merged from disk before.
    if (m_HasData && differs) {
        // The held news were fetched for the other flags.
        m_Entries.clear();
        m_CategoryCounts.clear();
        emit contentsChanged();
    }
    m_HasData = true;
}

// The counts are copied, but the entries are shared with the storage, so a later setRead shows in
// the snapshot too. Without a clock the time passed along is an invalid QDateTime.
void TNewsStorage::saveToDisk()
{
    auto pSnapshot = std::make_shared<TNewsData>();
    pSnapshot->maxEditDate = m_MaxEditDate;
    pSnapshot->idOfNewestReadEntry = m_IdOfNewestReadEntry;
    pSnapshot->isReturner = m_IsReturner;
    pSnapshot->showRewardNews = m_ShowRewardNews;
    pSnapshot->categoryCounts = m_CategoryCounts;
    pSnapshot->lastUpdateTimestamp = m_LastUpdateTimestamp;
    pSnapshot->entries.reserve(m_Entries.size());
    for (const auto &[id, pEntry] : m_Entries)
        pSnapshot->entries.push_back(pEntry);
    emit startSavingNewsDataToDisk(pSnapshot, m_pClock ? m_pClock->getCurrentDateTime() : QDateTime());
}

} // namespace dravo::news
