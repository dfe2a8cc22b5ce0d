/*
 * Turns a wheel and its evaluated bonuses into the label and value rows of the summary lists. The
 * public builders share one pattern: small helpers make rows for one kind of bonus, sortedByLabel
 * orders such a group, and appendRows joins the groups in a fixed order. The small, large and
 * medium lists read the wheel itself and the vessels list reads the bonus summary, while
 * buildFullSummary takes both and adds their amounts into one row for stats they share. Nothing is
 * kept between calls, so a list depends on its arguments and the active translations.
 */
#include "skillwheel/view/SkillWheelSummaries.h"

#include "game/spells/SpellInfo.h"
#include "shared/textformatting/NumberFormatting.h"
#include "skillwheel/texts/PerkDescriptions.h"
#include "skillwheel/texts/SkillWheelTexts.h"
#include "skillwheel/view/SkillWheelInformation.h"

#include <QStringList>

#include <array>
#include <cmath>

namespace skillwheel {

namespace {

// Bonuses are sums of floating-point values, so the full list compares against this threshold
// instead of zero. The comparison uses the absolute value, which keeps a negative bonus visible.
constexpr double NegligibleBonus = 0.00001;

// Per wheel vocation, what one point of a dedication gives.
constexpr std::array<std::int32_t, 4> HitPointsPerPoint { 3, 2, 1, 1 };
// Indexed by vocation like the hit points above: 10 points give vocation 1 a bonus of 3 * 10 = 30
// mana.
constexpr std::array<std::int32_t, 4> ManaPerPoint { 1, 3, 6, 6 };
// Capacity has a dedication type of its own, so the points that count for both hit points and mana
// never reach this table.
constexpr std::array<std::int32_t, 4> CapacityPerPoint { 5, 4, 2, 2 };

// A vocation outside 0 to 3 gives 0 rather than reading past the table, so a wheel without a
// usable vocation still gets its rows.
std::int32_t perPoint(const std::array<std::int32_t, 4> &factors, int vocation, std::int32_t points)
{
    return vocation >= 0 && vocation < 4 ? factors[static_cast<std::size_t>(vocation)] * points : 0;
}

// Mitigation in hundredths of a per cent, computed as the server does.
float mitigationPercent(std::int32_t points)
{
    // The value returned is in per cent: 50 points give 1.5. The step to hundredths is left to the
    // callers; buildSmallPerkSummary multiplies by 100 itself, while buildFullSummary leaves that
    // to statRow. Scaling here as well would show a hundredfold value.
    return static_cast<float>(points) * 0.03F;
}

// The plus sign is part of the pattern and does not follow the value. The vessels and full lists
// call this only for amounts above zero; the large list passes its amount unchecked.
QString plusNumber(std::int64_t value)
{
    return QStringLiteral("+%1").arg(
        dravo::shared::formatNumberWithThousandSeparators(static_cast<qint64>(value)));
}

// Shared by the small list and statRow, so the mitigation row carries the same explanation
// wherever it is shown.
QString mitigationInfo()
{
    return qtTrId("skill_wheel_dialog_mitigation_perk_info");
}

// The value of a basic-mod stat: resistances and mitigation in hundredths.
TEffectInfo statRow(const QString &label, int kind, double value)
{
    // The row starts with just its label; the branches below fill in the effect, and for
    // mitigation the additional text too.
    TEffectInfo row { label, {}, {}, {}, false };
    // The kinds up to LifeDrainResistance are the resistances, so this test relies on the order of
    // the enumeration. A new kind placed among them would be formatted as a resistance.
    if (kind <= LifeDrainResistance) {
        // The formatter takes whole numbers, so the value is scaled to hundredths first. Digits
        // beyond that are cut, not rounded: 1.256 becomes 125.6 and then 125.
        row.effect = formatPerkValue(static_cast<int>(std::trunc(value * 100)), 4);
    } else if (kind == MitigationMultiplier) {
        // Scaled like a resistance but shown in a different format, because the last argument
        // selects how formatPerkValue writes the number.
        row.effect = formatPerkValue(static_cast<int>(std::trunc(value * 100)), 6);
        row.additionalInfo = mitigationInfo();
    } else {
        // The remaining kinds, such as hit points, mana and capacity, are plain amounts: they are
        // not scaled and lose their fraction.
        row.effect = formatPerkValue(static_cast<int>(std::trunc(value)), 1);
    }
    return row;
}

// The translated prefix text holds the placeholder for the damage type, so a translation can
// decide where the name goes.
QString resistanceLabel(const QString &damageTypeName)
{
    return qtTrId("subentry_prefix").arg(damageTypeName);
}

// The rows under their header, by label; nothing without rows.
TEffectInfoList resistanceBlock(TEffectInfoList rows)
{
    // Returning early keeps the header from standing alone when there is no resistance to list.
    if (rows.empty())
        return rows;
    // The rows are sorted before the header is added. Sorting the finished block would move the
    // header in among them by its own label.
    sortByLabel(rows);
    TEffectInfoList block;
    block.reserve(rows.size() + 1);
    block.push_back({ qtTrId("skill_wheel_dialog_resistance") + QLatin1Char(':'), {}, {}, {}, false });
    block.insert(block.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    return block;
}

// Takes the list by value and returns it, so a freshly built list can be sorted inside a call to
// appendRows without a named variable.
TEffectInfoList sortedByLabel(TEffectInfoList rows)
{
    sortByLabel(rows);
    return rows;
}

// The added list is a copy or a temporary owned by this function, so its rows can be moved out.
// Existing rows keep their places, and that is what lets callers sort group by group.
void appendRows(TEffectInfoList &rows, TEffectInfoList more)
{
    rows.insert(rows.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// One row for each listed conviction perk that has at least one full slot. Perks 0 to 6 are absent
// because buildMediumPerkSummary gives resistances and leeches their own groups. The order of the
// numbers does not show, since both callers sort the result by label.
TEffectInfoList buildSpellPerkEntries(const TSkillWheelData &wheel)
{
    TEffectInfoList rows;
    for (const int perk :
        { 10, 11, 14, 13, 12, 18, 19, 20, 21, 22, 24, 25, 26, 27, 29, 30, 31, 32, 33, 36 }) {
        // Only full slots count, so a perk whose slot is partly filled adds no row.
        const std::int32_t count = countFullSlotsWithConvictionPerk(wheel, perk);
        if (count < 1)
            continue;
        QStringList lines = buildConvictionPerkDescription(perk);
        // Changes the description lines in place according to the number of full slots, so it has
        // to run before the lines are moved into the row.
        augmentationStatePrefixes(lines, perk, count);
        rows.push_back(buildConvictionPerkRow(wheel, perk, std::move(lines)));
    }
    return rows;
}

// One row for each revelation bonus, in the order of the summary. Callers sort it by label.
TEffectInfoList buildRevelationMasteryEntries(const TSkillWheelBonusSummary &bonuses)
{
    TEffectInfoList rows;
    for (const auto &mastery : bonuses.revelationPerkBonuses) {
        rows.push_back({ getSupremeModName(mastery.supremeMod, true, false),
            formatSupremeModValue(mastery.supremeMod, mastery.bonusPoints),
            qtTrId("skillwheel_gem_mod_revelation_mastery_info"), {}, false });
    }
    return rows;
}

// Damage and healing share a picture. A type without a picture gives an empty URL, and its row is
// still listed.
QUrl augmentationImage(int augmentationType)
{
    switch (augmentationType) {
    case PercentageDamage:
    case PercentageHealing:
        return QUrl(QStringLiteral("/images/skillwheel/icon-spelldamage.png"));
    case Cooldown:
        return QUrl(QStringLiteral("/images/skillwheel/icon-cooldown-reduction.png"));
    case CriticalDamage:
        return QUrl(QStringLiteral("/images/skillwheel/icon-crit.png"));
    default:
        return {};
    }
}

// One row for each augmentation in the summary, left unsorted because the callers order it: the
// vessels list on its own, the full list together with the spell perks.
TEffectInfoList buildSpellAugmentationEntries(const TSkillWheelBonusSummary &bonuses)
{
    TEffectInfoList rows;
    for (const auto &augmentation : bonuses.spellAugmentations) {
        const auto spellId = static_cast<std::uint16_t>(augmentation.spellId);
        const auto spell = dravo::game::getSpellInfo(spellId);
        // A spell id that getSpellInfo does not know gets a placeholder name, so its bonus stays
        // in the list instead of vanishing.
        rows.push_back({ spell ? spell->name : qtTrId("dummy_unknown"),
            formatSupremeModValue(augmentation.supremeMod, augmentation.total),
            buildAugmentationDescription(spellId, augmentation.augmentationType, bonuses.momentum > 0, false,
                augmentation.total, bonuses.momentum),
            augmentationImage(augmentation.augmentationType), false });
    }
    return rows;
}

// The number goes in without scaling and the second per cent sign is literal text: 1.5 reads
// "+1.5%". The vessels list passes an explanation, the full list an empty one.
TEffectInfo momentumRow(double momentum, QString additionalInfo)
{
    return { qtTrId("momentum_caption"), QStringLiteral("+%1%").arg(momentum), std::move(additionalInfo), {},
        false };
}

// Returns the first entry of the kind and adds nothing up, so it counts on the summary holding one
// total per kind. A kind that is not there counts as 0, which lets callers add the result without
// a check.
double basicModBonusOfKind(const TSkillWheelBonusSummary &bonuses, int kind)
{
    for (const auto &bonus : bonuses.basicModBonuses) {
        if (bonus.bonusType == kind)
            return bonus.value;
    }
    return 0;
}

// The counterpart of basicModBonusOfKind for supreme mods, with the same rules: first match, or 0
// when there is none.
double supremeBonusOfMod(const TSkillWheelBonusSummary &bonuses, int supremeMod)
{
    for (const auto &bonus : bonuses.genericSupremeModBonuses) {
        if (bonus.supremeMod == supremeMod)
            return bonus.value;
    }
    return 0;
}

} // namespace

// The rows keep this fixed order and are present even when their value is zero, so the list has
// the same shape for an empty wheel.
TEffectInfoList buildSmallPerkSummary(const TSkillWheelData &wheel)
{
    // Points of type 2 count in full for both hit points and mana. With vocation 0, 10 points of
    // type 0, 20 of type 1 and 4 of type 2, the rows show (10 + 4) * 3 = 42 hit points and (20 +
    // 4) * 1 = 24 mana.
    const std::int32_t both = sumPointsOfDedicationType(wheel, 2);
    const int vocation = wheel.vocation;
    TEffectInfoList rows;
    rows.push_back({ getDedicationBonusName(0),
        formatPerkValue(perPoint(HitPointsPerPoint, vocation, sumPointsOfDedicationType(wheel, 0) + both), 1),
        {}, {}, false });
    rows.push_back({ getDedicationBonusName(1),
        formatPerkValue(perPoint(ManaPerPoint, vocation, sumPointsOfDedicationType(wheel, 1) + both), 1), {},
        {}, false });
    rows.push_back({ getDedicationBonusName(3),
        formatPerkValue(perPoint(CapacityPerPoint, vocation, sumPointsOfDedicationType(wheel, 3)), 1), {}, {},
        false });
    // Mitigation goes to the formatter in hundredths: 100 points give 3.0 per cent, which becomes
    // 300. The fraction has to be kept until after this multiplication.
    const float mitigation = mitigationPercent(sumPointsOfDedicationType(wheel, 4)) * 100.0F;
    rows.push_back({ getDedicationBonusName(4), formatPerkValue(static_cast<int>(std::trunc(mitigation)), 6),
        mitigationInfo(), {}, false });
    return rows;
}

TEffectInfoList buildLargePerkSummary(const TSkillWheelData &wheel, const TModGrades &grades)
{
    TEffectInfoList rows;
    // The damage and healing row is added before the sorted rows and takes no part in the sorting,
    // so it stays on top.
    rows.push_back({ qtTrId("damage_and_healing"), plusNumber(getDamageAndHealingBonus(wheel, grades)),
        getLargePerkExtraDamageHealingInfo(), {}, false });
    appendRows(rows, sortedByLabel(buildLargePerkSummaryRows(wheel, grades)));
    return rows;
}

// Lists passive perks, spell perks, leeches, resistances and vessels in that order. The first
// three groups are sorted separately by label, and so are the resistances under their header; one
// sort over the whole list would mix the groups.
TEffectInfoList buildMediumPerkSummary(const TSkillWheelData &wheel)
{
    TEffectInfoList rows = sortedByLabel(buildPassivePerkSummaryRows(wheel));
    appendRows(rows, sortedByLabel(buildSpellPerkEntries(wheel)));

    TEffectInfoList leeches;
    for (const auto &[perk, labelId] : { std::pair { 5, "mana_leech" }, std::pair { 6, "life_leech" } }) {
        if (countFullSlotsWithConvictionPerk(wheel, perk) < 1)
            continue;
        // The general row builder supplies value and description; only the label is replaced, so
        // that the row names the leech itself.
        TEffectInfo row = buildConvictionPerkRow(wheel, perk, buildConvictionPerkDescription(perk));
        row.label = qtTrId(labelId);
        leeches.push_back(std::move(row));
    }
    appendRows(rows, sortedByLabel(std::move(leeches)));

    TEffectInfoList resistances;
    // Indexed by perk number: perk 0 is fire, 1 energy, 2 ice and 3 earth. The order must match
    // the perks. The macro marks the ids for the translation tools, since qtTrId below is given a
    // variable.
    static constexpr std::array<const char *, 4> resisted { QT_TRID_NOOP("damagetype_fire"),
        QT_TRID_NOOP("damagetype_energy"), QT_TRID_NOOP("damagetype_ice"), QT_TRID_NOOP("damagetype_earth") };
    for (int perk = 0; perk < 4; ++perk) {
        if (countFullSlotsWithConvictionPerk(wheel, perk) < 1)
            continue;
        TEffectInfo row = buildConvictionPerkRow(wheel, perk, buildConvictionPerkDescription(perk));
        row.label = resistanceLabel(qtTrId(resisted[static_cast<std::size_t>(perk)]));
        resistances.push_back(std::move(row));
    }
    // Perk 4 covers two damage types, so it becomes two rows with the same value and text. That is
    // why its rows are put together here instead of by buildConvictionPerkRow.
    if (const std::int32_t count = countFullSlotsWithConvictionPerk(wheel, 4); count >= 1) {
        const QString description = buildConvictionPerkDescription(4).join(QStringLiteral("<br>"));
        for (const char *damageType : { "damagetype_holy", "damagetype_death" }) {
            resistances.push_back(
                { resistanceLabel(qtTrId(damageType)), formatPerkValue(count, 2), description, {}, false });
        }
    }
    appendRows(rows, resistanceBlock(std::move(resistances)));
    appendRows(rows, buildVesselSummaryRows(wheel));
    return rows;
}

// Shows what the gems contribute, from the bonus summary alone. Damage and healing and momentum
// lead the list and appear only above zero; the groups after them are sorted one by one.
TEffectInfoList buildVesselsSummary(const TSkillWheelBonusSummary &bonuses)
{
    TEffectInfoList rows;
    if (bonuses.gemDamageAndHealing > 0) {
        rows.push_back({ qtTrId("damage_and_healing"), plusNumber(bonuses.gemDamageAndHealing),
            getVesselGemBonusInformation(), {}, false });
    }
    if (bonuses.momentum > 0)
        rows.push_back(
            momentumRow(bonuses.momentum, qtTrId("skill_wheel_dialog_momentum_mod_grade_bonus_information")));
    appendRows(rows, sortedByLabel(buildRevelationMasteryEntries(bonuses)));
    appendRows(rows, sortedByLabel(buildSpellAugmentationEntries(bonuses)));

    TEffectInfoList effects;
    for (const auto &bonus : bonuses.genericSupremeModBonuses) {
        effects.push_back({ getSupremeModName(bonus.supremeMod, false, false),
            formatSupremeModValue(bonus.supremeMod, bonus.value), {}, {}, false });
    }
    appendRows(rows, sortedByLabel(std::move(effects)));

    TEffectInfoList stats;
    TEffectInfoList resistances;
    for (const auto &bonus : bonuses.basicModBonuses) {
        // Splits the basic mods by their place in the enumeration: kinds before
        // MitigationMultiplier are damage types and need a damage type name, the others have a
        // stat name.
        if (bonus.bonusType >= MitigationMultiplier)
            stats.push_back(statRow(getBonusTypeName(bonus.bonusType, true), bonus.bonusType, bonus.value));
        else
            resistances.push_back(statRow(
                resistanceLabel(getWheelDamageTypeName(bonus.bonusType)), bonus.bonusType, bonus.value));
    }
    // Stats follow a fixed rank instead of the alphabet, so their order does not change with the
    // language.
    sortByStatRank(stats);
    appendRows(rows, std::move(stats));
    appendRows(rows, resistanceBlock(std::move(resistances)));
    return rows;
}

// Combines perks and gems. Each section is built completely, with its own sorting, and then handed
// to appendSummarySection, so the order of these calls is the order on the page.
TEffectInfoList buildFullSummary(
    const TSkillWheelData &wheel, const TModGrades &grades, const TSkillWheelBonusSummary &bonuses)
{
    TEffectInfoList rows;

    TEffectInfoList damage;
    // The first operand is widened before the addition, so the sum is formed in 64 bits and cannot
    // overflow the narrower type.
    const std::int64_t damageAndHealing =
        std::int64_t { getDamageAndHealingBonus(wheel, grades) } + bonuses.gemDamageAndHealing;
    if (damageAndHealing > 0)
        damage.push_back({ qtTrId("damage_and_healing"), plusNumber(damageAndHealing), {}, {}, false });
    if (bonuses.momentum > 0)
        damage.push_back(momentumRow(bonuses.momentum, {}));
    appendSummarySection(rows, std::move(damage));

    const int vocation = wheel.vocation;
    const std::int32_t both = sumPointsOfDedicationType(wheel, 2);
    TEffectInfoList stats;
    // The gem part is cut to a whole number before the dedication points are added: 12.7 from gems
    // and 42 from points show 54.
    const auto gemPoints = [&bonuses](int kind) {
        return static_cast<std::int32_t>(std::trunc(basicModBonusOfKind(bonuses, kind)));
    };
    stats.push_back(statRow(getBonusTypeName(HitPoints, true), HitPoints,
        gemPoints(HitPoints) +
            perPoint(HitPointsPerPoint, vocation, sumPointsOfDedicationType(wheel, 0) + both)));
    stats.push_back(statRow(getBonusTypeName(Mana, true), Mana,
        gemPoints(Mana) + perPoint(ManaPerPoint, vocation, sumPointsOfDedicationType(wheel, 1) + both)));
    stats.push_back(statRow(getBonusTypeName(Capacity, true), Capacity,
        gemPoints(Capacity) + perPoint(CapacityPerPoint, vocation, sumPointsOfDedicationType(wheel, 3))));
    // Here the fraction is kept, because both parts are per cent values and statRow scales the
    // sum: 100 points give 3.0, a mod adds 1.25, and 4.25 is formatted from 425.
    stats.push_back(statRow(getBonusTypeName(MitigationMultiplier, true), MitigationMultiplier,
        static_cast<double>(mitigationPercent(sumPointsOfDedicationType(wheel, 4))) +
            basicModBonusOfKind(bonuses, MitigationMultiplier)));
    TEffectInfoList supremeEffects;
    // The second number is what conviction perks add to the mod's bonus. A full slot with perk 5
    // is worth 0.25 and one with perk 6 is worth 0.75, so two slots with perk 5 and a mod bonus of
    // 1 make 1.5. Dodge and critical damage get nothing from perks.
    const std::array<std::pair<int, double>, 4> effects { {
        { static_cast<int>(ESupremeModKind::Dodge), 0 },
        { static_cast<int>(ESupremeModKind::CriticalExtraDamage), 0 },
        { static_cast<int>(ESupremeModKind::ManaLeech), 0.25 * countFullSlotsWithConvictionPerk(wheel, 5) },
        { static_cast<int>(ESupremeModKind::LifeLeech), 0.75 * countFullSlotsWithConvictionPerk(wheel, 6) },
    } };
    for (const auto &[supremeMod, fromPerks] : effects) {
        const double value = supremeBonusOfMod(bonuses, supremeMod) + fromPerks;
        if (std::abs(value) > NegligibleBonus) {
            supremeEffects.push_back({ getSupremeModName(supremeMod, false, false),
                formatSupremeModValue(supremeMod, value), {}, {}, false });
        }
    }
    // Only the supreme effects are sorted; the four stats before them keep the order in which they
    // were added.
    appendRows(stats, sortedByLabel(std::move(supremeEffects)));
    appendSummarySection(rows, std::move(stats));

    appendSummarySection(rows, sortedByLabel(buildPassivePerkSummaryRows(wheel)));
    // Spell perks and augmentations are joined before sorting, so rows with the same label end up
    // next to each other whichever source they come from.
    TEffectInfoList spells = buildSpellPerkEntries(wheel);
    appendRows(spells, buildSpellAugmentationEntries(bonuses));
    appendSummarySection(rows, sortedByLabel(std::move(spells)));
    TEffectInfoList large = sortedByLabel(buildLargePerkSummaryRows(wheel, grades));
    // Revelation bonuses are sorted separately and follow the large perks as a second group of the
    // same section.
    appendRows(large, sortedByLabel(buildRevelationMasteryEntries(bonuses)));
    appendSummarySection(rows, std::move(large));

    TEffectInfoList resistances;
    // Walks the enumeration from the first to the last resistance, so the kinds in between must be
    // contiguous. Kinds without a noticeable bonus are left out.
    for (int kind = PhysicalResistance; kind <= LifeDrainResistance; ++kind) {
        const double value = basicModBonusOfKind(bonuses, kind);
        if (std::abs(value) > NegligibleBonus)
            resistances.push_back(statRow(resistanceLabel(getWheelDamageTypeName(kind)), kind, value));
    }
    appendSummarySection(rows, resistanceBlock(std::move(resistances)));
    appendSummarySection(rows, buildVesselSummaryRows(wheel));
    return rows;
}

} // namespace skillwheel
