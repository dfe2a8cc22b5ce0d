/*
 * Checks the comparators that order cyclopedia lists: bonus effects, monsters, quests,
 * achievements and damage reductions. Longer lists go through sortedBy, which sorts them and
 * returns one field of each entry, so that a single comparison shows the whole order; the others
 * are compared pair by pair. Two lists hold numbers beyond the signed range of their width, to
 * catch a comparison that goes through a signed type.
 */
#include "cyclopedia/view/ControllerSortOrders.h"

#include "cyclopedia/storage/TAchievementEntry.h"
#include "cyclopedia/view/CyclopediaQmlData.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using namespace dravo::cyclopedia;
using dravo::cyclopedia::TAchievementEntry;

// Sorting a list with a comparator and reading back one field of each entry
// shows the whole order at once.
template<typename T, typename TLess, typename TField>
QStringList sortedBy(std::vector<T> entries, TLess less, TField field)
{
    // The stable sort leaves entries that compare equal in their input order, so the result is the
    // same on each run even if a comparator leaves a tie.
    std::stable_sort(entries.begin(), entries.end(), less);
    QStringList order;
    for (const T &entry : entries)
        order << field(entry);
    return order;
}

// Fills the plain data struct first, because the QML object takes its values from it on
// construction.
std::unique_ptr<TQmlMonsterBonusEffect> effect(const char *name, bool unlocked, std::uint16_t price)
{
    dravo::cyclopedia::TMonsterBonusEffect data;
    data.name = QString::fromLatin1(name);
    data.unlocked = unlocked;
    data.price = price;
    return std::make_unique<TQmlMonsterBonusEffect>(data);
}

TEST(ControllerSortOrdersTest, BonusEffectsUnlockedFirstThenCheaperThenByName)
{
    std::vector<std::unique_ptr<TQmlMonsterBonusEffect>> effects;
    effects.push_back(effect("Zap", false, 100));
    effects.push_back(effect("Dodge", true, 600));
    effects.push_back(effect("Wound", false, 100));
    effects.push_back(effect("Bless", false, 50));
    effects.push_back(effect("Adrenaline", true, 600));
    // A price above the signed 16-bit range still counts as the dearer one.
    effects.push_back(effect("Cleanse", false, 40000));
    // The vector holds unique pointers and cannot be copied, so it has to be moved into the
    // helper.
    const QStringList order = sortedBy(
        std::move(effects), [](const auto &a, const auto &b) { return monsterBonusEffectLess(*a, *b); },
        [](const auto &pEffect) { return pEffect->name(); });
    // Adrenaline and Dodge are unlocked and cost the same, so the name decides. Among the locked
    // ones 50 comes before 100 and 100 before 40000; read as signed 16-bit, 40000 would be -25536
    // and Cleanse would land before Bless.
    EXPECT_EQ(order, QStringList({ "Adrenaline", "Dodge", "Bless", "Wound", "Zap", "Cleanse" }));
}

TEST(ControllerSortOrdersTest, MonsterInfosAndQuestsGoByTheirTexts)
{
    const TQmlMonsterInfo rat(1, QStringLiteral("Rat"));
    const TQmlMonsterInfo cave(2, QStringLiteral("cave rat"));
    EXPECT_TRUE(monsterInfoLess(rat, cave)) << "upper case first";
    // An entry must not be less than itself, as std::sort and its relatives require of a
    // comparator.
    EXPECT_FALSE(monsterInfoLess(rat, rat));

    using TQuest = std::pair<QString, QString>;
    // The second texts would give the opposite order, which shows that they count only when the
    // first ones are equal.
    EXPECT_TRUE(compareQuestsByName(TQuest("Ants", "b"), TQuest("Bees", "a")));
    EXPECT_TRUE(compareQuestsByName(TQuest("Ants", "a"), TQuest("Ants", "b")));
    EXPECT_FALSE(compareQuestsByName(TQuest("Ants", "b"), TQuest("Ants", "b")));
}

TEST(ControllerSortOrdersTest, AchievementsByNameDateAndGrade)
{
    const auto achievement = [](const char *name, std::uint32_t unlockTime, std::uint8_t grade) {
        TAchievementEntry entry;
        entry.name = QString::fromLatin1(name);
        entry.unlockTime = unlockTime;
        entry.grade = grade;
        return entry;
    };
    // The latest time lies beyond the signed 32-bit range.
    const std::vector<TAchievementEntry> entries { achievement("beast", 100, 1),
        achievement("Apprentice", 300, 2), achievement("Collector", 4000000000u, 1),
        achievement("Ace", 200, 2) };
    const auto name = [](const TAchievementEntry &entry) { return entry.name; };
    EXPECT_EQ(sortedBy(entries, compareAchievementsByName, name),
        QStringList({ "Ace", "Apprentice", "beast", "Collector" }))
        << "case does not count";
    // The latest date comes first. As a signed 32-bit number 4000000000 would be -294967296 and
    // put Collector last.
    EXPECT_EQ(sortedBy(entries, compareAchievementsByUnlockDate, name),
        QStringList({ "Collector", "Apprentice", "Ace", "beast" }));
    // The higher grade comes first. Within grade 1 Collector precedes beast because upper case
    // letters have lower codes, unlike in the order by name above.
    EXPECT_EQ(sortedBy(entries, compareAchievementsByGrade, name),
        QStringList({ "Ace", "Apprentice", "Collector", "beast" }))
        << "equal grades by name, upper case first";
}

TEST(ControllerSortOrdersTest, DamageReductionsByTheNameOfTheirDamageType)
{
    const TDamageReductionQmlData first(1, 0.1);
    const TDamageReductionQmlData second(2, 0.2);
    // With equal names both comparisons below would be false on either side and would prove
    // nothing.
    ASSERT_NE(first.damageTypeName(), second.damageTypeName());
    EXPECT_EQ(compareDamageReductionsByName(first, second), first.damageTypeName() < second.damageTypeName());
    EXPECT_EQ(compareDamageReductionsByName(second, first), second.damageTypeName() < first.damageTypeName());
}

} // namespace
