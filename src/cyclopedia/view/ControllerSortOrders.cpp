/*
 * Strict "comes before" tests for sorting: equal elements answer false both ways, as std::sort and
 * its relatives require. A change from < to <= would break that contract.
 */
#include "cyclopedia/view/ControllerSortOrders.h"

#include "cyclopedia/storage/TAchievementEntry.h"
#include "cyclopedia/view/CyclopediaQmlData.h"

#include <tuple>

namespace dravo::cyclopedia {

bool monsterBonusEffectLess(const TQmlMonsterBonusEffect &a, const TQmlMonsterBonusEffect &b)
{
    const cyclopedia::TMonsterBonusEffect &first = a.effect();
    const cyclopedia::TMonsterBonusEffect &second = b.effect();
    // False sorts before true, so the negated flag puts unlocked effects first: unlocked at 900
    // precedes locked at 100. The price counts only between equal flags, the name only between
    // equal prices.
    return std::make_tuple(!first.unlocked, first.price, first.name) <
        std::make_tuple(!second.unlocked, second.price, second.name);
}

bool monsterInfoLess(const TQmlMonsterInfo &a, const TQmlMonsterInfo &b)
{
    return a.name() < b.name();
}

bool compareQuestsByName(const std::pair<QString, QString> &a, const std::pair<QString, QString> &b)
{
    return a < b;
}

bool compareAchievementsByName(const cyclopedia::TAchievementEntry &a, const cyclopedia::TAchievementEntry &b)
{
    // Names that differ only in case count as equal here, so neither comes first.
    return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
}

bool compareAchievementsByUnlockDate(
    const cyclopedia::TAchievementEntry &a, const cyclopedia::TAchievementEntry &b)
{
    return a.unlockTime > b.unlockTime;
}

bool compareAchievementsByGrade(
    const cyclopedia::TAchievementEntry &a, const cyclopedia::TAchievementEntry &b)
{
    if (a.grade != b.grade)
        return a.grade > b.grade;
    // This tie-break is case-sensitive, unlike the order by name: "Zeal" comes before "ace".
    return a.name < b.name;
}

bool compareDamageReductionsByName(const TDamageReductionQmlData &a, const TDamageReductionQmlData &b)
{
    return a.damageTypeName() < b.damageTypeName();
}

} // namespace dravo::cyclopedia
