#pragma once

#include <QString>

#include <utility>

namespace dravo::cyclopedia {
struct TAchievementEntry;
}

namespace dravo::cyclopedia {

class TDamageReductionQmlData;
class TQmlMonsterBonusEffect;
class TQmlMonsterInfo;

// The sort orders the list models of several dialogs share. Each answers
// whether its first argument comes before its second.

// Unlocked effects first, then the cheaper one, then by name.
bool monsterBonusEffectLess(const TQmlMonsterBonusEffect &a, const TQmlMonsterBonusEffect &b);
bool monsterInfoLess(const TQmlMonsterInfo &a, const TQmlMonsterInfo &b);
// A quest-log entry is a pair of texts, compared first text first.
bool compareQuestsByName(const std::pair<QString, QString> &a, const std::pair<QString, QString> &b);
// Whatever the case of the names.
bool compareAchievementsByName(
    const cyclopedia::TAchievementEntry &a, const cyclopedia::TAchievementEntry &b);
// The most recent first.
bool compareAchievementsByUnlockDate(
    const cyclopedia::TAchievementEntry &a, const cyclopedia::TAchievementEntry &b);
// The higher grade first, equal grades by name.
bool compareAchievementsByGrade(
    const cyclopedia::TAchievementEntry &a, const cyclopedia::TAchievementEntry &b);
// By the translated names of the damage types.
bool compareDamageReductionsByName(const TDamageReductionQmlData &a, const TDamageReductionQmlData &b);

} // namespace dravo::cyclopedia
