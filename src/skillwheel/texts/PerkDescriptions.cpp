/*
 * Builds the translated texts for revelation and conviction perks, spell augmentations, dedication
 * bonuses and supreme mod values. A revelation perk's values for the three stages pass through
 * TStages, which formats them and hands them with the current stage to formatStageValues;
 * cooldowns come from the client's spell data. A conviction perk has either one fixed text or two
 * lines made from SpellAugmentationPerks through buildAugmentationDescription. Input that has no
 * text mostly yields the shared unknown text instead of an exception. Nothing is cached except an
 * empty list, so the texts are looked up anew at each call.
 */
#include "skillwheel/texts/PerkDescriptions.h"

#include "game/spells/SpellInfo.h"
#include "inputhandling/actionbars/TActionButtonController.h"
#include "shared/textformatting/NumberFormatting.h"
#include "skillwheel/evaluation/GridEvaluation.h"
#include "skillwheel/tables/SkillWheelStaticTables.h"
#include "skillwheel/texts/SkillWheelTexts.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <optional>

namespace skillwheel {

namespace {

QString unknownDescription()
{
    return qtTrId("dummy_unknown");
}

QString percent(int value)
{
    return QString::number(value) + QLatin1Char('%');
}

// A spell's cooldown in whole units of the given milliseconds.
std::optional<int> spellCooldown(std::uint16_t spellId, int millisecondsPerUnit)
{
    // An unknown spell gives no value rather than 0, because 0 is a possible cooldown; callers
    // then show the unknown text. Fractions are cut off: 90000 ms are 1 in minutes and 90 in
    // seconds.
    const auto spell = dravo::game::getSpellInfo(spellId);
    if (!spell)
        return std::nullopt;
    return static_cast<int>(spell->cooldown / millisecondsPerUnit);
}

// Carries the current stage, so that the description code lists only the values of the three
// stages. Every helper ends in the call operator, which makes it the one place that decides how a
// triple is shown.
struct TStages {
    int stage;

    QString operator()(const QString &a, const QString &b, const QString &c) const
    {
        return formatStageValues(a, b, c, stage);
    }
    QString numbers(int a, int b, int c) const
    {
        return (*this)(QString::number(a), QString::number(b), QString::number(c));
    }
    QString percents(int a, int b, int c) const { return (*this)(percent(a), percent(b), percent(c)); }
    // Takes fractions, not per cent: 0.06 becomes 6 before the sign is added. The percents helper
    // above takes whole per cent instead, so the two are not interchangeable.
    QString fractions(double a, double b, double c, int decimals) const
    {
        // A QString, not the builder that + makes: the builder would keep a
        // reference to the number's text, which ends with the call.
        const auto text = [decimals](double fraction) -> QString {
            return formatPercentNumber(fraction, decimals) + QLatin1Char('%');
        };
        return (*this)(text(a), text(b), text(c));
    }
    // The spell's cooldown now and less the given steps at the later stages;
    // a reduction larger than the cooldown leaves none, never a negative one.
    QString cooldowns(int cooldown, int step) const
    {
        // With a cooldown of 10 and a step of 4 the stages show 10, 6 and 2; with a cooldown of 6
        // they show 6, 2 and 0, since 6 - 8 is raised to 0.
        const auto reduced = [cooldown, step](int steps) { return std::max(0, cooldown - steps * step); };
        return numbers(reduced(0), reduced(1), reduced(2));
    }
};

constexpr int Second = 1000;
constexpr int Minute = 60 * Second;

QString avatarDescription(const TStages &stages)
{
    const auto cooldown = spellCooldown(264, Minute);
    if (!cooldown)
        return unknownDescription();
    // The values go in through a single arg call, which fills the placeholders in one pass. With
    // chained calls, a percent sign inside an inserted value could be read as part of a
    // placeholder. The cooldown is in minutes here, so the step of 30 is half an hour.
    return qtTrId("perk_description_AvatarOfVocation")
        .arg(QString::number(15), stages.percents(5, 10, 15), stages.percents(5, 10, 15),
            stages.cooldowns(*cooldown, 30));
}

QString revelationDescriptionWithCooldown(int revelationPerk, const TStages &stages)
{
    struct TSpellPerk {
        int perk;
        std::uint16_t spellId;
        int step;
    };
    // Perk, the spell whose cooldown is shown, and the seconds taken off per stage. A new row also
    // needs its own case in the switch below, or it gets the text of the default branch.
    static constexpr TSpellPerk spellPerks[] { { 1, 261, 4 }, { 4, 258, 6 }, { 5, 268, 4 }, { 7, 260, 2 },
        { 10, 262, 4 } };
    for (const auto &spellPerk : spellPerks) {
        if (spellPerk.perk != revelationPerk)
            continue;
        const auto cooldown = spellCooldown(spellPerk.spellId, Second);
        if (!cooldown)
            return unknownDescription();
        const QString cooldowns = stages.cooldowns(*cooldown, spellPerk.step);
        switch (revelationPerk) {
        case 1:
            return qtTrId("perk_description_ExecutionersThrow")
                .arg(stages.numbers(2, 3, 4), stages.percents(100, 125, 150), QString::number(30), cooldowns);
        case 4:
            return qtTrId("perk_description_DivineGrenade").arg(cooldowns);
        case 5:
            return qtTrId("perk_description_DivineEmpowerment").arg(cooldowns, stages.percents(8, 10, 12));
        case 7:
            return qtTrId("perk_description_BeamMastery")
                .arg(cooldowns, QString::number(1), QString::number(3), stages.percents(10, 12, 14),
                    stages.percents(30, 36, 42));
        // Only perk 10 gets here, as the loop lets no perk through that isn't in the table and the
        // other four have cases.
        default:
            return qtTrId("perk_description_TwinBursts")
                .arg(stages.percents(20, 40, 60), QString::number(60), cooldowns);
        }
    }
    return unknownDescription();
}

QString hours(int count)
{
    return qtTrId("time_hour_short").arg(count);
}

// The text of each augmentation of one perk level, up to the first spell
// the client does not know.
QStringList augmentationTexts(const std::vector<TSpellAugmentation> &level)
{
    QStringList texts;
    for (const auto &augmentation : level) {
        // Guards the begin() below, which must not be dereferenced on an empty map. It ends the
        // list like an unknown spell does, so later augmentations of the level are dropped too.
        if (augmentation.values.empty())
            break;
        // Only the entry with the lowest spell id is described. For the focus spells that is 24,
        // and as both spells share one value, the text holds for 119 as well.
        const auto &[spellId, value] = *augmentation.values.begin();
        const auto spell = static_cast<std::uint16_t>(spellId);
        // Checked here although buildAugmentationDescription checks it again: that function would
        // return the unknown text, which would then end up inside the joined line.
        if (!dravo::game::getSpellInfo(spell))
            break;
        texts.append(buildAugmentationDescription(spell, augmentation.type, false, false, value, 0));
    }
    return texts;
}

QStringList augmentationLines(int convictionPerk)
{
    // Static so that the references below have something lasting to bind to when the perk has no
    // entry; they bind directly to the table's lists otherwise, without a copy.
    static const std::vector<TSpellAugmentation> none;
    const auto found = SpellAugmentationPerks.find(convictionPerk);
    const auto &level1 = found == SpellAugmentationPerks.end() ? none : found->second.first;
    const auto &level2 = found == SpellAugmentationPerks.end() ? none : found->second.second;
    const auto typed = [](const std::vector<TSpellAugmentation> &level) {
        return std::all_of(level.begin(), level.end(),
            [](const TSpellAugmentation &augmentation) { return augmentation.type != 0; });
    };
    QStringList texts1;
    QStringList texts2;
    // Types start at 1, so a type of 0 means an entry that was never given one. One such entry in
    // either level leaves both lists of texts empty.
    if (typed(level1) && typed(level2)) {
        texts1 = augmentationTexts(level1);
        texts2 = augmentationTexts(level2);
    }
    QString prefix1;
    QString suffix1;
    QString suffix2;
    // Three perks get extra wording around the generated texts: 22 before the first line, 27 after
    // both lines with a space between, and 19 a different ending per level, appended directly with
    // no space added.
    if (convictionPerk == 22) {
        prefix1 = qtTrId("perk_description_AugSharpshooter_level1_special_long") + QLatin1Char(' ');
    } else if (convictionPerk == 27) {
        suffix1 = QLatin1Char(' ') + qtTrId("perk_description_AugFocusSpells_special");
        suffix2 = suffix1;
    } else if (convictionPerk == 19) {
        suffix1 = qtTrId("perk_description_AugSwiftFoot_level1_special_long");
        suffix2 = qtTrId("perk_description_AugSwiftFoot_level2_special_long");
    }
    const QString separator = QStringLiteral("; ");
    // Gives two elements in every case, even if a text list is empty, so the position tells the
    // perk level. Perk 22 has two augmentations at its second level, which appear as one line with
    // "; " between them.
    return { prefix1 + texts1.join(separator) + suffix1, texts2.join(separator) + suffix2 };
}

// Ranks by comparing with the translated names, so a name matches only if it was made by
// getBonusTypeName with the same second argument and in the same language. Any other text gets 99,
// behind the four ranked ones.
int bonusNameRank(const QString &name)
{
    if (name == getBonusTypeName(HitPoints, true))
        return 0;
    if (name == getBonusTypeName(Mana, true))
        return 1;
    if (name == getBonusTypeName(Capacity, true))
        return 2;
    if (name == getBonusTypeName(MitigationMultiplier, true))
        return 3;
    return 99;
}

} // namespace

QString buildRevelationPerkDescription(int revelationPerk, int stage)
{
    const TStages stages { stage };
    switch (revelationPerk) {
    // Perks whose values are all fixed are handled here, along with the four avatar perks, which
    // share one text and one spell. The default branch takes the perks with a spell cooldown in
    // seconds, and also answers unknown numbers.
    case 0:
        return qtTrId("perk_description_GiftOfLife")
            .arg(stages.percents(20, 25, 30), QString::number(60), stages(hours(30), hours(20), hours(10)));
    case 2:
        return qtTrId("perk_description_CombatMastery")
            .arg(stages.numbers(10, 20, 30), stages.percents(4, 8, 12));
    case 3:
    case 6:
    case 9:
    case 12:
        return avatarDescription(stages);
    case 8:
        // The fractions become 1, 2 and 3 per cent and 3, 4 and 5 per cent, shown with two
        // decimals; perk 11 below shows none.
        return qtTrId("perk_description_DrainBody")
            .arg(stages.fractions(0.01, 0.02, 0.03, 2), stages.fractions(0.03, 0.04, 0.05, 2));
    case 11:
        return qtTrId("perk_description_BlessingOfTheGrove")
            .arg(stages.fractions(0.06, 0.09, 0.12, 0), stages.fractions(0.12, 0.18, 0.24, 0));
    default:
        return revelationDescriptionWithCooldown(revelationPerk, stages);
    }
}

QStringList buildConvictionPerkDescription(int convictionPerk)
{
    switch (convictionPerk) {
    case 7:
        return { qtTrId("perk_description_SkillBonusAxeClubSword") };
    case 8:
        // Chained arg calls fill the lowest remaining placeholder each time, so the order of the
        // numbers must follow the numbering in the text. Plain numbers bring in no new
        // placeholders, which makes chaining suitable here.
        return { qtTrId("perk_description_BattleInstinct").arg(6).arg(1).arg(5).arg(8) };
    case 9:
        return { qtTrId("perk_description_BattleHealing").arg(60).arg(30) };
    case 16:
        return { qtTrId("perk_description_BallisticMastery").arg(10).arg(2) };
    case 17:
        return { qtTrId("perk_description_PositionalTactics").arg(3).arg(3).arg(3) };
    case 23:
        return { qtTrId("perk_description_FocusMastery").arg(35).arg(12) };
    case 28:
        return { qtTrId("perk_description_HealingLink").arg(10) };
    case 35:
        return { qtTrId("perk_description_RunicMastery").arg(25).arg(10).arg(20) };
    case 37:
    case 38:
    case 39:
    case 40:
        return { qtTrId("perk_description_VesselResonance") };
    default:
        break;
    }
    // These ranges are the keys of SpellAugmentationPerks. Without the test, a perk with no
    // description, such as 15 or 34, would come back from augmentationLines as two empty lines
    // instead of an empty list.
    const bool augmenting = (convictionPerk >= 10 && convictionPerk <= 14) ||
        (convictionPerk >= 18 && convictionPerk <= 22) || (convictionPerk >= 24 && convictionPerk <= 27) ||
        (convictionPerk >= 29 && convictionPerk <= 33) || convictionPerk == 36;
    return augmenting ? augmentationLines(convictionPerk) : QStringList();
}

// An unknown spell gives the unknown text for every type, even for those whose text doesn't use
// the spell. The value is in the units of SpellAugmentationPerks, and some types, such as Duration
// and AffectedArea, have texts that don't show it at all.
QString buildAugmentationDescription(std::uint16_t spellId, int augmentationType, bool withMomentum,
    bool shortForm, double value, double momentumValue)
{
    const auto spell = dravo::game::getSpellInfo(spellId);
    if (!spell)
        return unknownDescription();
    switch (augmentationType) {
    case ManaCost:
        return qtTrId("augmentation_description_mana_costs").arg(value);
    case PercentageDamage:
        // Turns hundredths of a per cent into per cent. The value is a double, so 850 gives 8.5
        // and not 8, and whole results such as 1000 / 100 appear as 10 without decimals.
        return qtTrId("augmentation_description_percentage_damage").arg(value / 100);
    case PercentageHealing:
        return qtTrId("augmentation_description_percentage_healing").arg(value / 100);
    case Duration:
        return qtTrId("augmentation_description_duration");
    case ChainLength:
        return value == 1 ? qtTrId("augmentation_description_chain_length_singular").arg(1)
                          : qtTrId("augmentation_description_chain_length_plural").arg(value);
    case Cooldown:
        // The momentum text needs both the flag and a positive momentum value; if either is
        // missing, the plain cooldown text is used and momentumValue is ignored.
        return withMomentum && momentumValue > 0
            ? qtTrId("augmentation_description_cooldown_with_momentum").arg(value).arg(momentumValue)
            : qtTrId("augmentation_description_cooldown").arg(value);
    case SecondaryGroupCooldown:
        // The one text that needs the spell record itself, for the name of its secondary group.
        return qtTrId("augmentation_description_secondary_group_cooldown")
            .arg(dravo::input::spellGroupDisplayName(spell->groupSecondary))
            .arg(value);
    case AffectedArea:
    case SecondAffectedArea:
        return qtTrId("augmentation_description_affected_area");
    case SapStrength:
        return qtTrId("augmentation_description_sap_strength").arg(value);
    case BoostedEffect:
        return qtTrId("augmentation_description_boosted_effect");
    case SkillIncrease: {
        const QString skill = spellId == 135 ? qtTrId("distance_fighting").toLower() : QString();
        return qtTrId("augmentation_description_skill_increase").arg(skill).arg(value);
    }
    case LifeLeechAugmentation:
        return qtTrId("augmentation_description_life_leech").arg(value);
    case ManaLeechAugmentation:
        return qtTrId("augmentation_description_mana_leech").arg(value);
    case CriticalDamage:
        return shortForm ? qtTrId("augmentation_description_critical_damage_short").arg(value / 100)
                         : qtTrId("augmentation_description_critical_damage").arg(value / 100);
    case MeanDamage:
        return qtTrId("augmentation_description_mean_damage");
    default:
        return unknownDescription();
    }
}

QString formatDedicationBonus(int dedicationType, int points, int vocation)
{
    const auto perPoint = [points, vocation](const std::array<int, 4> &factors) {
        // The factors are in the order knight, paladin, sorcerer, druid. A vocation outside 0 to 3
        // counts as factor 0, so the bonus reads +0 instead of reading past the array.
        const int factor = vocation >= 0 && vocation < 4 ? factors[static_cast<std::size_t>(vocation)] : 0;
        return dravo::shared::formatNumberWithThousandSeparators(static_cast<qint32>(points * factor));
    };
    switch (dedicationType) {
    case 0:
        return QStringLiteral("+%1 %2").arg(perPoint({ 3, 2, 1, 1 }), getDedicationBonusName(0));
    case 1:
        return QStringLiteral("+%1 %2").arg(perPoint({ 1, 3, 6, 6 }), getDedicationBonusName(1));
    case 2:
        // Combines types 0 and 1 on two lines by calling itself for each: 50 points for vocation 1
        // give 100 from the factor 2 and 150 from the factor 3.
        return QStringLiteral("%1<br>%2")
            .arg(formatDedicationBonus(0, points, vocation), formatDedicationBonus(1, points, vocation));
    case 3:
        return QStringLiteral("+%1 %2").arg(perPoint({ 5, 4, 2, 2 }), getDedicationBonusName(3));
    case 4: {
        // The same for all vocations: 50 points make 1.5, shown with two decimals.
        const float mitigation = static_cast<float>(points) * 0.03F;
        // The name holds variants of different length split by LengthVariantSeparator; section 0
        // is the part before the first separator, or the whole name if there is none.
        const QString longName = getDedicationBonusName(4).section(LengthVariantSeparator, 0, 0);
        // The second percent sign is followed by a space, so it is no placeholder and stays in the
        // text as the sign.
        return QStringLiteral("%1% %2").arg(dravo::shared::formatFixed(mitigation, 2), longName);
    }
    default:
        return unknownDescription();
    }
}

QString formatSupremeModValue(int supremeMod, double value)
{
    // Tested first because supremeModKind throws for these ids, while a text function should still
    // return something to show.
    if (supremeMod < 0 || supremeMod >= SupremeModCount)
        return unknownDescription();
    switch (supremeModKind(supremeMod)) {
    case ESupremeModKind::SpellAugmentation: {
        const auto &augmentation = getSupremeModAugmentation(supremeMod);
        // Mode 8 is used only when an augmentation is found and it changes the cooldown; a missing
        // one is formatted with mode 5 like the other types.
        const int mode = augmentation && augmentation->augmentationType == Cooldown ? 8 : 5;
        return formatPerkValue(static_cast<int>(value), mode);
    }
    case ESupremeModKind::RevelationMastery:
        return formatPerkValue(static_cast<int>(value), 1);
    default:
        // The remaining kinds, Dodge, CriticalExtraDamage, LifeLeech and ManaLeech, hand over the
        // value in hundredths, so 1.5 is passed as 150. The two cases above pass the value
        // unscaled.
        return formatPerkValue(static_cast<int>(value * 100), 4);
    }
}

bool isBonusNameBefore(const QString &a, const QString &b)
{
    const int rankA = bonusNameRank(a);
    const int rankB = bonusNameRank(b);
    // Equal names compare as false both ways, as a sort predicate requires. Names of the same rank
    // are ordered by their character codes, not by the rules of the user's language.
    return rankA != rankB ? rankA < rankB : a < b;
}

QString formatPercentNumber(double fraction, int decimals)
{
    return dravo::shared::formatFixed(fraction * 100, decimals);
}

} // namespace skillwheel
