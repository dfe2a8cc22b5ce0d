#pragma once

#include "cyclopedia/staticdata/TMonsterRaceID.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace dravo::bossbestiary {

enum class EBosscodexCategory : std::int32_t {
    Bane = 0,
    Archfoe = 1,
    Nemesis = 2,
};

// One value per grade: prowess, expertise, mastery.
using TBosscodexGradeValues = std::array<std::uint32_t, 3>;
// One row of grade values per category, in category order.
using TBosscodexCategoryTable = std::array<TBosscodexGradeValues, 3>;

struct TBosscodexEntry {
    cyclopedia::TMonsterRaceID raceId = 0;
    QString name;
    EBosscodexCategory category = EBosscodexCategory::Bane;
    std::int32_t kills = 0;
    bool tracked = false;

    bool operator==(const TBosscodexEntry &other) const
    {
        return raceId == other.raceId && name == other.name && category == other.category &&
            kills == other.kills && tracked == other.tracked;
    }
};

// A boss the player may put into a boss slot.
struct TAssignableBoss {
    cyclopedia::TMonsterRaceID raceId = 0;
    EBosscodexCategory category = EBosscodexCategory::Bane;
    QString name;

    friend bool operator==(const TAssignableBoss &a, const TAssignableBoss &b);
    friend bool operator!=(const TAssignableBoss &a, const TAssignableBoss &b) { return !(a == b); }
};

// What an unlocked slot with a boss tells of it.
struct TBossSlotDetails {
    EBosscodexCategory category = EBosscodexCategory::Bane;
    std::uint32_t numberOfKills = 0;
    std::uint32_t currentLootBonus = 0;
    std::uint32_t killBonus = 0;
    // Sent by the server in the range 0 to 3; kept, shown nowhere.
    std::int32_t reservedValue = 0;
    // Gold to clear the slot.
    std::uint32_t resetPrice = 0;
    bool isInBoostedSlot = false;

    friend bool operator==(const TBossSlotDetails &a, const TBossSlotDetails &b);
};

struct TBossSlot {
    bool unlocked = false;
    // 0: no boss assigned.
    cyclopedia::TMonsterRaceID raceId = 0;
    QString name;
    // Only for an unlocked slot holding a boss.
    std::optional<TBossSlotDetails> details;
    // Only for a locked slot: the boss points that unlock it.
    std::uint32_t unlockBosspoints = 0;

    friend bool operator==(const TBossSlot &a, const TBossSlot &b);
    friend bool operator!=(const TBossSlot &a, const TBossSlot &b) { return !(a == b); }
};

// The two slots the player fills, the boosted one the server chooses, and
// the bosses that may go into a slot.
struct TBossSlotsMessageData {
    std::uint32_t currentBosspoints = 0;
    std::uint32_t maximumBosspoints = 0;
    std::uint32_t currentLootBonus = 0;
    std::uint32_t nextLootBonus = 0;
    std::vector<TAssignableBoss> assignableBosses;
    TBossSlot firstSlot;
    TBossSlot secondSlot;
    TBossSlot boostedSlot;

    friend bool operator==(const TBossSlotsMessageData &a, const TBossSlotsMessageData &b);
    friend bool operator!=(const TBossSlotsMessageData &a, const TBossSlotsMessageData &b)
    {
        return !(a == b);
    }
};

// Which bosses the boss list shows: those whose name holds the search text,
// of the chosen categories and kill grades.
struct TBosscodexFilter {
    QString searchString;
    bool showBaneBosses = true;
    bool showArchfoeBosses = true;
    bool showNemesisBosses = true;
    bool showNoKillBosses = true;
    bool showFewKillsBosses = true;
    bool showProwessBosses = true;
    bool showExpertiseBosses = true;
    bool showMasteryBosses = true;

    friend bool operator==(const TBosscodexFilter &a, const TBosscodexFilter &b);
    friend bool operator!=(const TBosscodexFilter &a, const TBosscodexFilter &b) { return !(a == b); }
};

// The boss codex: the bosses the character has met, the kills each grade
// needs and the boss points it grants, and the filter the boss list applies.
class TBosscodexStorage : public QObject {
    Q_OBJECT

public:
    TBosscodexStorage() = default;

    const TBosscodexCategoryTable &unlockKillRequirements() const { return m_unlockKillRequirements; }
    const TBosscodexCategoryTable &bossPointsGranted() const { return m_bossPointsGranted; }
    // Each table is replaced and signalled only when it changed.
    void setStaticData(const TBosscodexCategoryTable &unlockKills, const TBosscodexCategoryTable &bossPoints);

    const std::vector<TBosscodexEntry> &bosscodexEntries() const { return m_entries; }
    // Bosses with kills first, each part by name; always signals.
    void setBosscodexEntries(std::vector<TBosscodexEntry> entries);

    const TBosscodexFilter &filter() const { return m_filter; }
    // Signals only a changed filter.
    void setFilter(const TBosscodexFilter &filter);
    // Without a signal: the list is kept only while the boss list is shown.
    void clearEntriesAndResetFilter();

    const TBossSlotsMessageData &bossSlotsData() const { return m_bossSlotsData; }
    // Replaced and signalled only when anything differs.
    void setBossSlotsData(TBossSlotsMessageData data);

    // Bosses with kills before those without; then by name.
    static bool bosscodexEntryLess(const TBosscodexEntry &a, const TBosscodexEntry &b);

signals:
    void unlockKillRequirementsChanged();
    void bossPointsGrantedChanged();
    void bosscodexEntriesChanged();
    void bossSlotsMessageData();

private:
    TBosscodexCategoryTable m_unlockKillRequirements {};
    TBosscodexCategoryTable m_bossPointsGranted {};
    std::vector<TBosscodexEntry> m_entries;
    TBosscodexFilter m_filter;
    TBossSlotsMessageData m_bossSlotsData;
};

} // namespace dravo::bossbestiary
