/*
 * Turns a boss category into its table row, icon path and tooltip text. The tooltip joins the
 * translated name with the three points of the row that bossCategoryIndex picks.
 */
#include "bossbestiary/view/BossCategoryTexts.h"

namespace dravo::bossbestiary {

namespace {

QString bossCategoryName(EBosscodexCategory category)
{
    switch (category) {
    case EBosscodexCategory::Archfoe:
        return qtTrId("bosscodex_archfoe");
    case EBosscodexCategory::Nemesis:
        return qtTrId("bosscodex_nemesis");
    default:
        return qtTrId("bosscodex_bane");
    }
}

} // namespace

std::size_t bossCategoryIndex(EBosscodexCategory category)
{
    switch (category) {
    case EBosscodexCategory::Archfoe:
        return 1;
    case EBosscodexCategory::Nemesis:
        return 2;
    // Falling back to row 0 keeps the result a valid index into the three-row tables, whatever
    // number the category holds.
    default:
        return 0;
    }
}

QString bossRaritySource(EBosscodexCategory category)
{
    switch (category) {
    case EBosscodexCategory::Bane:
        return QStringLiteral("/images/icon-bosscodex-bane.png");
    case EBosscodexCategory::Archfoe:
        return QStringLiteral("/images/icon-bosscodex-archfoe.png");
    case EBosscodexCategory::Nemesis:
        return QStringLiteral("/images/icon-bosscodex-nemesis.png");
    }
    return {};
}

QString bossRarityTooltip(EBosscodexCategory category, const TBosscodexCategoryTable &pointsGranted)
{
    const auto &grades = pointsGranted[bossCategoryIndex(category)];
    // Each arg fills the lowest-numbered marker left, so the calls must stay in this order: name,
    // prowess, expertise, mastery.
    return qtTrId("bosscodex_rarity_tooltip")
        .arg(bossCategoryName(category))
        .arg(grades[0])
        .arg(grades[1])
        .arg(grades[2]);
}

} // namespace dravo::bossbestiary
