/*
 * Keeps the boss codex state and signals changes to it. Static tables, filter and slot data are
 * first compared with what is held, so identical input causes no signal; the field-by-field
 * comparisons here decide what counts as a change. The boss list skips that check and is sorted on
 * arrival. Values are stored before their signal, since listeners read them back through the
 * getters.
 */
#include "bossbestiary/storage/TBosscodexStorage.h"

#include <algorithm>
#include <tuple>

namespace dravo::bossbestiary {

bool operator==(const TBosscodexFilter &a, const TBosscodexFilter &b)
{
    // The tuples hold references, so no string is copied. A filter field left out here would
    // change without setFilter noticing.
    const auto fields = [](const TBosscodexFilter &filter) {
        return std::tie(filter.searchString, filter.showBaneBosses, filter.showArchfoeBosses,
            filter.showNemesisBosses, filter.showNoKillBosses, filter.showFewKillsBosses,
            filter.showProwessBosses, filter.showExpertiseBosses, filter.showMasteryBosses);
    };
    return fields(a) == fields(b);
}

bool operator==(const TAssignableBoss &a, const TAssignableBoss &b)
{
    return std::tie(a.raceId, a.category, a.name) == std::tie(b.raceId, b.category, b.name);
}

bool operator==(const TBossSlotDetails &a, const TBossSlotDetails &b)
{
    const auto fields = [](const TBossSlotDetails &details) {
        return std::tie(details.category, details.numberOfKills, details.currentLootBonus, details.killBonus,
            details.reservedValue, details.resetPrice, details.isInBoostedSlot);
    };
    return fields(a) == fields(b);
}

bool operator==(const TBossSlot &a, const TBossSlot &b)
{
    // Two slots without details compare equal; one with and one without differ.
    return std::tie(a.unlocked, a.raceId, a.name, a.details, a.unlockBosspoints) ==
        std::tie(b.unlocked, b.raceId, b.name, b.details, b.unlockBosspoints);
}

bool operator==(const TBossSlotsMessageData &a, const TBossSlotsMessageData &b)
{
    const auto fields = [](const TBossSlotsMessageData &data) {
        return std::tie(data.currentBosspoints, data.maximumBosspoints, data.currentLootBonus,
            data.nextLootBonus, data.assignableBosses, data.firstSlot, data.secondSlot, data.boostedSlot);
    };
    return fields(a) == fields(b);
}

void TBosscodexStorage::setStaticData(
    const TBosscodexCategoryTable &unlockKills, const TBosscodexCategoryTable &bossPoints)
{
    if (unlockKills != m_unlockKillRequirements) {
        m_unlockKillRequirements = unlockKills;
        emit unlockKillRequirementsChanged();
    }
    if (bossPoints != m_bossPointsGranted) {
        m_bossPointsGranted = bossPoints;
        emit bossPointsGrantedChanged();
    }
}

bool TBosscodexStorage::bosscodexEntryLess(const TBosscodexEntry &a, const TBosscodexEntry &b)
{
    // Only whether there are kills counts, not how many: with 3 kills for Zoe, 900 for Abe and 0
    // for Ada the order is Abe, Zoe, Ada.
    const bool aHasKills = a.kills != 0;
    const bool bHasKills = b.kills != 0;
    if (aHasKills != bHasKills)
        return aHasKills;
    return a.name < b.name;
}

void TBosscodexStorage::setBosscodexEntries(std::vector<TBosscodexEntry> entries)
{
    m_entries = std::move(entries);
    // Bosses that compare equal keep the order they came in.
    std::stable_sort(m_entries.begin(), m_entries.end(), &TBosscodexStorage::bosscodexEntryLess);
    emit bosscodexEntriesChanged();
}

void TBosscodexStorage::setFilter(const TBosscodexFilter &filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    emit bosscodexEntriesChanged();
}

void TBosscodexStorage::clearEntriesAndResetFilter()
{
    m_entries.clear();
    // The filter is back at its defaults, so a later setFilter with default values changes nothing
    // and stays silent.
    m_filter = TBosscodexFilter {};
}

void TBosscodexStorage::setBossSlotsData(TBossSlotsMessageData data)
{
    if (data == m_bossSlotsData)
        return;
    m_bossSlotsData = std::move(data);
    emit bossSlotsMessageData();
}

} // namespace dravo::bossbestiary
