/*
 * Turns the ids and numbers of the skill wheel into translated display text, with one shared
 * unknown text for ids out of range. Small helpers check an index or key and fetch a translation
 * id from constant tables; the public functions add formatting on top. Names and formatted values
 * meet in getBasicModText and getSupremeModText, which put a value and a name on one line. Some
 * names carry a long and a short form joined by a separator, so a caller that builds a larger text
 * has to ask for a single form. No wheel is kept here; it is passed in where slots have to be
 * counted.
 */
#include "skillwheel/texts/SkillWheelTexts.h"

#include "appearances/imageaddresses/InterfaceImageAddresses.h"
#include "game/spells/SpellInfo.h"
#include "shared/textformatting/NumberFormatting.h"
#include "skillwheel/evaluation/GridEvaluation.h"
#include "skillwheel/texts/PerkDescriptions.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QStringList>

#include <array>
#include <iterator>
#include <utility>

namespace skillwheel {

namespace {

QString unknownText()
{
    return qtTrId("dummy_unknown");
}

// Translates at call time the id found at the index. The negative test comes first because the
// cast to std::size_t would turn -1 into a huge number. With the four perk levels, 3 is the last
// valid index and 4 gives the unknown text. Callers pass -1 on purpose for a missing id.
template<std::size_t Count>
QString translatedAt(const std::array<const char *, Count> &ids, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= Count)
        return unknownText();
    return qtTrId(ids[static_cast<std::size_t>(index)]);
}

QString lengthVariants(const QString &longForm, const QString &shortForm)
{
    return longForm + LengthVariantSeparator + shortForm;
}

// QT_TRID_NOOP marks an id for the translation tools without translating it, so the table can be
// constexpr. The position is the perk's number, so the order must not change.
constexpr std::array<const char *, 13> RevelationPerkNames { QT_TRID_NOOP("perk_name_GiftOfLife"),
    QT_TRID_NOOP("perk_name_ExecutionersThrow"), QT_TRID_NOOP("perk_name_CombatMastery"),
    QT_TRID_NOOP("perk_name_AvatarOfSteel"), QT_TRID_NOOP("perk_name_DivineGrenade"),
    QT_TRID_NOOP("perk_name_DivineEmpowerment"), QT_TRID_NOOP("perk_name_AvatarOfLight"),
    QT_TRID_NOOP("perk_name_BeamMastery"), QT_TRID_NOOP("perk_name_DrainBody"),
    QT_TRID_NOOP("perk_name_AvatarOfStorm"), QT_TRID_NOOP("perk_name_TwinBursts"),
    QT_TRID_NOOP("perk_name_BlessingOfTheGrove"), QT_TRID_NOOP("perk_name_AvatarOfNature") };

constexpr std::array<const char *, 4> PerkLevelNames { QT_TRID_NOOP("skill_wheel_dialog_perk_level_0"),
    QT_TRID_NOOP("skill_wheel_dialog_perk_level_1"), QT_TRID_NOOP("skill_wheel_dialog_perk_level_2"),
    QT_TRID_NOOP("skill_wheel_dialog_perk_level_3") };

// Ordered by domain number; the vessel resonance perks 37 to 40 arrive here as 0 to 3.
constexpr std::array<const char *, 4> DomainNames { QT_TRID_NOOP("skill_wheel_domain_name_topleft"),
    QT_TRID_NOOP("skill_wheel_domain_name_topright"), QT_TRID_NOOP("skill_wheel_domain_name_bottomleft"),
    QT_TRID_NOOP("skill_wheel_domain_name_bottomright") };

// The game's damage types (fire 1, earth 2, energy 3, ice 4, holy 5, death 6,
// life leech 9, mana drain 10, physical any other) by the wheel's own numbering.
constexpr std::array<std::int32_t, 9> GameDamageTypeOfWheelIndex { 0, 5, 6, 1, 2, 4, 3, 10, 9 };

// What the conviction perks 0 to 4 resist, in the game's damage types.
constexpr std::array<std::int32_t, 4> ResistedDamageTypeOfPerk { 1, 3, 4, 2 };
// Perk 4 resists two damage types at once, so it has no entry in the table above and is composed
// from these two.
constexpr std::int32_t HolyDamageType = 5;
constexpr std::int32_t DeathDamageType = 6;

// The names of the conviction perks 5 to 36 that are not spell augmentations.
const std::pair<int, const char *> FixedConvictionPerkNames[] { { 5, QT_TRID_NOOP("perk_name_ManaLeech") },
    { 6, QT_TRID_NOOP("perk_name_LifeLeech") }, { 7, QT_TRID_NOOP("perk_name_SkillBonusAxeClubSword") },
    { 8, QT_TRID_NOOP("perk_name_BattleInstinct") }, { 9, QT_TRID_NOOP("perk_name_BattleHealing") },
    { 15, QT_TRID_NOOP("perk_name_SkillBonusDistance") }, { 16, QT_TRID_NOOP("perk_name_BallisticMastery") },
    { 17, QT_TRID_NOOP("perk_name_PositionalTactics") }, { 23, QT_TRID_NOOP("perk_name_FocusMastery") },
    { 28, QT_TRID_NOOP("perk_name_HealingLink") }, { 34, QT_TRID_NOOP("perk_name_SkillBonusMagic") },
    { 35, QT_TRID_NOOP("perk_name_RunicMastery") } };

// The spell names of the augmenting conviction perks.
const std::pair<int, const char *> AugmentedSpellNames[] { { 10, QT_TRID_NOOP("spell_name_karum_dor") },
    { 11, QT_TRID_NOOP("spell_name_kalen_dor_hul") }, { 12, QT_TRID_NOOP("spell_name_karum_lis") },
    { 13, QT_TRID_NOOP("spell_name_karum_pel") }, { 14, QT_TRID_NOOP("spell_name_kedra_hask_tel") },
    { 18, QT_TRID_NOOP("spell_name_kavor_pel_lum") }, { 19, QT_TRID_NOOP("spell_name_motal_zeth_lum") },
    { 20, QT_TRID_NOOP("spell_name_kasta_hask_tel") }, { 21, QT_TRID_NOOP("spell_name_karum_dor_pir") },
    { 22, QT_TRID_NOOP("spell_name_mitor_zeth_lum") }, { 24, QT_TRID_NOOP("spell_name_kavor_dor_brun_fen") },
    { 25, QT_TRID_NOOP("spell_name_kavor_zar_fen") }, { 26, QT_TRID_NOOP("spell_name_karum_dask") },
    { 27, QT_TRID_NOOP("perk_name_AugFocusSpells") }, { 29, QT_TRID_NOOP("spell_name_kalen_ary") },
    { 30, QT_TRID_NOOP("spell_name_kavor_gol_fen") }, { 31, QT_TRID_NOOP("spell_name_kavor_dor_niv_fen") },
    { 32, QT_TRID_NOOP("spell_name_kalen_dor_pel_tel") }, { 33, QT_TRID_NOOP("spell_name_kalen_dor_ary") },
    { 36, QT_TRID_NOOP("spell_name_motal_sal") } };

// Searches linearly and returns the translation id, or nullptr for a key without an entry.
// getConvictionPerkName takes the null as the sign to try the next table; a perk entered in both
// tables would get its name from the one searched first.
template<std::size_t Count>
const char *idOf(const std::pair<int, const char *> (&table)[Count], int key)
{
    for (const auto &[entry, id] : table) {
        if (entry == key)
            return id;
    }
    return nullptr;
}

// The value modes of the conviction perks 0 to 40.
constexpr std::array<int, 41> ConvictionPerkValueModes { 2, 2, 2, 2, 2, 3, 3, 1, 0, 0, 7, 7, 7, 7, 7, 1, 0, 0,
    7, 7, 7, 7, 7, 0, 7, 7, 7, 7, 0, 7, 7, 7, 7, 7, 1, 0, 7, 7, 7, 7, 7 };

// Works greedily from the largest amount down. The subtractive pairs such as IX and IV stand in
// the table themselves, so 14 takes X, leaves 4 and then takes IV, never IIII. Zero and negative
// values match no amount and give an empty text.
QString romanNumeral(int value)
{
    static const std::pair<int, const char *> numerals[] { { 1000, "M" }, { 900, "CM" }, { 500, "D" },
        { 400, "CD" }, { 100, "C" }, { 90, "XC" }, { 50, "L" }, { 40, "XL" }, { 10, "X" }, { 9, "IX" },
        { 5, "V" }, { 4, "IV" }, { 1, "I" } };
    QString text;
    for (const auto &[amount, letters] : numerals) {
        for (; value >= amount; value -= amount)
            text += QLatin1String(letters);
    }
    return text;
}

// The value is in hundredths of a per cent: 150 becomes 1.5 with a plus in front. Zero gets no
// sign, and for a negative value the sign is left to the number formatter.
QString signedPercentageOfHundredths(int value)
{
    const QString sign = value > 0 ? QStringLiteral("+") : QString();
    return QStringLiteral("%1%").arg(sign + dravo::shared::formatFixedTrimmed(value / 100.0, 0, 2));
}

// Asks at grade 3 whatever grade the mod really has, so the answer belongs to the mod and does not
// change as it is upgraded.
bool isMomentumSupremeMod(int supremeMod)
{
    return getMomentumFraction(supremeMod, 3) > 0;
}

// Both supreme mod functions test this before they ask for the mod's kind, which keeps unknown ids
// out of the table lookups.
bool isKnownSupremeMod(int supremeMod)
{
    return supremeMod >= 0 && supremeMod < SupremeModCount;
}

} // namespace

// A current stage outside 1 to 3 matches none of the values, and all three then get the fainter
// colour.
QString formatStageValues(
    const QString &stage1, const QString &stage2, const QString &stage3, int currentStage)
{
    // The values are read in the controls' tooltip: the current stage in its
    // text colour, the others halfway to its background, each readable on it.
    const QPalette palette = QGuiApplication::palette();
    const QColor text = palette.color(QPalette::ToolTipText);
    const QColor base = palette.color(QPalette::ToolTipBase);
    const QString current = text.name();
    // Averages channel by channel: a text channel of 240 on a base of 40 gives 140.
    const QString other = QColor(
        (text.red() + base.red()) / 2, (text.green() + base.green()) / 2, (text.blue() + base.blue()) / 2)
                              .name();
    const auto colour = [&](int stage) { return stage == currentStage ? current : other; };
    // The six strings go into one arg call, which replaces all places in a single pass. In chained
    // calls a stage value containing a per cent sign and a digit could be taken for a place
    // marker.
    return qtTrId("skill_wheel_dialog_large_perk_effect_values_format")
        .arg(stage1, colour(1), stage2, colour(2), stage3, colour(3));
}

QString getRevelationPerkName(int revelationPerk)
{
    return translatedAt(RevelationPerkNames, revelationPerk);
}

QString getPerkLevelName(int level)
{
    return translatedAt(PerkLevelNames, level);
}

QString getLargePerkExtraDamageHealingInfo()
{
    // Being static, the text stays in the language that was active at the first call, unlike the
    // other texts here, which are translated anew on each call.
    static const QString info =
        qtTrId("skill_wheel_dialog_unlock_large_perk_extra_damage_healing_info").arg(4).arg(9).arg(20);
    return info;
}

// Maps the wheel's numbering to the game's before asking for the name; the two differ, so index 5
// (ice) is looked up as damage type 4 and index 6 (energy) as 3.
QString getWheelDamageTypeName(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= GameDamageTypeOfWheelIndex.size())
        return unknownText();
    return dravo::appearances::getDamageTypeName(GameDamageTypeOfWheelIndex[static_cast<std::size_t>(index)]);
}

QString getVesselGemBonusInformation()
{
    const QString s = QStringLiteral("s");
    // One arg call with eight strings fills the text in a single pass; the three activation texts
    // are completed with their own argument first.
    return qtTrId("skill_wheel_dialog_vessel_matches_gem_bonus_information")
        .arg(QString::number(1), QString::number(1),
            qtTrId("skill_wheel_dialog_vessel_activation_one_mod").arg(s),
            qtTrId("skill_wheel_dialog_vessel_activation_two_mod").arg(s),
            qtTrId("skill_wheel_dialog_vessel_activation_three_mod").arg(s),
            qtTrId("skill_wheel_atelier_gem_quality_filter_lesser"),
            qtTrId("skill_wheel_atelier_gem_quality_filter_regular"),
            qtTrId("skill_wheel_atelier_gem_quality_filter_greater"));
}

// The spell name is translated once and put into both forms, so they differ just in the prefix
// around it.
QString getAugmentationName(const char *spellNameId)
{
    const QString spellName = qtTrId(spellNameId);
    return lengthVariants(qtTrId("perk_name_prefix_augmentation").arg(spellName),
        qtTrId("perk_name_prefix_augmentation_short").arg(spellName));
}

QString getVesselResonanceName(const QString &domainName)
{
    return lengthVariants(qtTrId("perk_name_VesselResonance").arg(domainName),
        qtTrId("perk_name_VesselResonance_short").arg(domainName));
}

// Type 4 is the one answer here with two length forms; getBonusTypeName relies on that for its own
// short form.
QString getDedicationBonusName(int dedicationType)
{
    switch (dedicationType) {
    case 0:
        return qtTrId("hit_points");
    case 1:
        return qtTrId("mana");
    case 3:
        return qtTrId("capacity");
    case 4:
        return lengthVariants(qtTrId("mitigation_multiplier"), qtTrId("mitigation_multiplier_short"));
    default:
        // Hit points and mana together are named by their two parts.
        return unknownText();
    }
}

// Goes from the computed ranges to the tables: 0 to 3 resist one damage type, 4 resists two, 37 to
// 40 are named by their domain, and the rest is looked up first among the fixed names and then
// among the spells.
QString getConvictionPerkName(int convictionPerk)
{
    using dravo::appearances::getDamageTypeName;
    if (convictionPerk >= 0 && convictionPerk <= 3) {
        return qtTrId("resistance_for_damge_type")
            .arg(getDamageTypeName(ResistedDamageTypeOfPerk[static_cast<std::size_t>(convictionPerk)]));
    }
    if (convictionPerk == 4) {
        const QString both = getDamageTypeName(HolyDamageType) + QLatin1Char(' ') + qtTrId("connecting_and") +
            QLatin1Char(' ') + getDamageTypeName(DeathDamageType);
        return qtTrId("resistance_for_damge_type").arg(both);
    }
    // Perk 38 gives index 1, the top right domain.
    if (convictionPerk >= 37 && convictionPerk <= 40)
        return getVesselResonanceName(translatedAt(DomainNames, convictionPerk - 37));
    if (const char *id = idOf(FixedConvictionPerkNames, convictionPerk))
        return qtTrId(id);
    if (const char *spellNameId = idOf(AugmentedSpellNames, convictionPerk))
        return getAugmentationName(spellNameId);
    return unknownText();
}

// The first nine bonus types share the numbering of the wheel's damage types, so they are passed
// on unchanged. The short form matters for the mitigation multiplier alone.
QString getBonusTypeName(int bonusType, bool withShortForm)
{
    if (bonusType >= 0 && bonusType <= 8)
        return qtTrId("resistance_for_damge_type").arg(getWheelDamageTypeName(bonusType));
    switch (bonusType) {
    case MitigationMultiplier:
        return withShortForm ? getDedicationBonusName(4) : qtTrId("mitigation_multiplier");
    case HitPoints:
        return qtTrId("hit_points");
    case Mana:
        return qtTrId("mana");
    case Capacity:
        return qtTrId("capacity");
    default:
        return unknownText();
    }
}

// The mode fixes the unit of the value as well as its look: mode 2 takes whole per cents, modes 3
// to 6 take hundredths of a per cent. A caller must scale the value to fit the mode it passes.
QString formatPerkValue(int value, int mode)
{
    switch (mode) {
    case 0:
        return QString();
    case 1:
        return dravo::shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
            static_cast<qint32>(value), true);
    case 2:
        return qtTrId("skill_wheel_dialog_perk_percent_bonus_effect_format").arg(value);
    case 3:
        // The factor turns hundredths of a per cent into a fraction: 150 becomes 0.015, which
        // reads as 1.5 per cent.
        return qtTrId("skill_wheel_dialog_perk_percent_bonus_effect_format")
            .arg(formatPercentNumber(value * 0.0001, 2));
    case 4:
    case 5:
        return signedPercentageOfHundredths(value);
    case 6:
        return QStringLiteral("%1%").arg(formatPercentNumber(value * 0.0001, 2));
    case 7:
        return romanNumeral(value);
    case 8:
        return QStringLiteral("%1s").arg(value);
    default:
        return unknownText();
    }
}

// Counts the full slots that carry the perk, scales the count to the unit of the perk's mode and
// formats it. Perks of mode 0 have no number and give an empty text.
QString formatConvictionPerkValue(int convictionPerk, const TSkillWheelData &wheel)
{
    // Has to come before the table access below, as the perk is used there as an index without a
    // further check.
    if (convictionPerk < 0 || convictionPerk == 4 || convictionPerk > 40)
        return unknownText();
    const std::int32_t count = countFullSlotsWithConvictionPerk(wheel, convictionPerk);
    std::int32_t value = count;
    // Three full slots of a resistance perk give 6 whole per cents. For perks 5 and 6 the result
    // is in hundredths, so two slots of perk 6 give 150, or 1.5 per cent. For the others the count
    // itself is the value, shown for augmentations as a Roman numeral.
    if (convictionPerk <= 3)
        value = count * 2;
    else if (convictionPerk == 5)
        value = count * 25;
    else if (convictionPerk == 6)
        value = count * 75;
    return formatPerkValue(value, ConvictionPerkValueModes[static_cast<std::size_t>(convictionPerk)]);
}

QString getBasicModText(const TBasicModStatList &definition, int vocation, int grade)
{
    if (definition.empty())
        return unknownText();
    QStringList lines;
    for (const auto &stat : definition) {
        double value = 0;
        // Outside the table's vocations and grades the value stays 0, so the mod still lists its
        // stats instead of reading out of bounds.
        if (vocation >= 0 && vocation < 4 && grade >= 0 && grade < ModGradeCount) {
            value = stat.values[static_cast<std::size_t>(vocation)][static_cast<std::size_t>(grade)];
        }
        QString valueText;
        // Resistances come first in the stat numbering. The table holds per cents, while modes 4
        // and 6 expect hundredths, hence the factor: 1.5 is passed as 150. Mitigation uses mode 6
        // and so shows no plus sign; the remaining stats are plain amounts.
        if (stat.stat <= LifeDrainResistance)
            valueText = formatPerkValue(static_cast<int>(value * 100), 4);
        else if (stat.stat == MitigationMultiplier)
            valueText = formatPerkValue(static_cast<int>(value * 100), 6);
        else
            valueText = formatPerkValue(static_cast<int>(value), 1);
        // The short form is refused here, as its separator would end up in the middle of a text of
        // several lines.
        lines.append(QStringLiteral("%1 %2").arg(valueText, getBonusTypeName(stat.stat, false)));
    }
    return lines.join(QLatin1Char('\n'));
}

// The label concerns revelation masteries alone, the short form those and spell augmentations; the
// four generic kinds ignore both flags.
QString getSupremeModName(int supremeMod, bool withLabel, bool withShortForm)
{
    if (!isKnownSupremeMod(supremeMod))
        return unknownText();
    switch (supremeModKind(supremeMod)) {
    case ESupremeModKind::Dodge:
        return qtTrId("dodge");
    case ESupremeModKind::CriticalExtraDamage:
        return qtTrId("skill_wheel_critical_extra_damage");
    case ESupremeModKind::LifeLeech:
        return qtTrId("life_leech");
    case ESupremeModKind::ManaLeech:
        return qtTrId("mana_leech");
    case ESupremeModKind::SpellAugmentation: {
        const auto &augmentation = getSupremeModAugmentation(supremeMod);
        // A mod without augmentation data and a spell id without spell data both end as an empty
        // optional, so one test covers them.
        const auto spell = augmentation
            ? dravo::game::getSpellInfo(static_cast<std::uint16_t>(augmentation->spellId))
            : std::nullopt;
        if (!spell)
            return unknownText();
        const QString shortName = qtTrId("perk_name_prefix_augmentation_short").arg(spell->name);
        // Without the flag the short form is returned by itself, not the long one.
        return withShortForm
            ? lengthVariants(qtTrId("perk_name_prefix_augmentation").arg(spell->name), shortName)
            : shortName;
    }
    case ESupremeModKind::RevelationMastery: {
        // A missing perk becomes -1, which the name lookup answers with the unknown text.
        const QString perkName =
            getRevelationPerkName(getRevelationPerkOfSupremeMod(supremeMod).value_or(-1));
        // Without a label there is nothing to shorten, so withShortForm has no effect on this
        // path.
        if (!withLabel)
            return perkName;
        const QString labelled =
            QStringLiteral("%1 %2").arg(qtTrId("skillwheel_gem_mod_revelation_mastery_label"), perkName);
        return withShortForm ? lengthVariants(labelled,
                                   qtTrId("skillwheel_gem_mod_revelation_mastery_prefix_short").arg(perkName))
                             : labelled;
    }
    }
    return unknownText();
}

// The grade is checked up front because it indexes the augmentation's values further down.
QString getSupremeModText(int supremeMod, int grade)
{
    if (!isKnownSupremeMod(supremeMod) || grade < 0 || grade >= ModGradeCount)
        return unknownText();
    switch (supremeModKind(supremeMod)) {
    case ESupremeModKind::Dodge:
    case ESupremeModKind::CriticalExtraDamage:
    case ESupremeModKind::LifeLeech:
    case ESupremeModKind::ManaLeech:
        // Value first, then the bare name, the same order as in a basic mod's line.
        return QStringLiteral("%1 %2").arg(
            formatSupremeModValue(supremeMod, getGenericSupremeModValue(supremeMod, grade)),
            getSupremeModName(supremeMod, false, false));
    case ESupremeModKind::SpellAugmentation: {
        const auto &augmentation = getSupremeModAugmentation(supremeMod);
        if (!augmentation)
            return unknownText();
        // The momentum flag is the same for all grades of the mod, while the value and the
        // fraction are those of the grade asked for.
        return buildAugmentationDescription(static_cast<std::uint16_t>(augmentation->spellId),
            augmentation->augmentationType, isMomentumSupremeMod(supremeMod), true,
            augmentation->values[static_cast<std::size_t>(grade)], getMomentumFraction(supremeMod, grade));
    }
    case ESupremeModKind::RevelationMastery:
        return qtTrId("skillwheel_gem_mod_revelation_mastery")
            .arg(getRevelationPerkName(getRevelationPerkOfSupremeMod(supremeMod).value_or(-1)))
            .arg(getRevelationBoostPoints(grade));
    }
    return unknownText();
}

} // namespace skillwheel
