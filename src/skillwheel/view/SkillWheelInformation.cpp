/*
 * Fills the information objects that the wheel's panes show for a selected tile, a large perk and
 * a vessel. An update takes the wheel as it stands, derives its numbers from the evaluation and
 * rule functions and its strings from translated texts, stores the results in members and emits
 * changed at the end. Nothing is tracked between updates, so the owner has to call again after the
 * wheel, the grades or the selection has changed. The helpers at the top map perks, levels and
 * grades to display texts and define what out-of-range values give.
 */
#include "skillwheel/view/SkillWheelInformation.h"

#include "appearances/imageaddresses/InterfaceImageAddresses.h"
#include "appearances/types/TAppearanceType.h"
#include "skillwheel/evaluation/GridEvaluation.h"
#include "skillwheel/rules/PointDistributionRules.h"
#include "skillwheel/texts/PerkDescriptions.h"
#include "skillwheel/texts/SkillWheelTexts.h"
#include "skillwheel/view/GemInventoryModels.h"
#include "skillwheel/view/SkillWheelQmlInfos.h"

#include <array>
#include <stdexcept>

namespace skillwheel {

namespace {

constexpr int MitigationDedicationType = 4;

QString percentBonus(const QString &value)
{
    return qtTrId("skill_wheel_dialog_perk_percent_bonus_effect_format").arg(value);
}

// The conviction perk's name with the effect a single full slot of it has. The tile pane shows it as
// styled text, which cannot choose among length variants, so the name is its long form alone.
QString mediumPerkInfoText(int convictionPerk)
{
    const QString name = getConvictionPerkName(convictionPerk).section(LengthVariantSeparator, 0, 0);
    // The numbers are those of one full slot, however many the wheel has. Perk 4 covers two
    // resistances and gets a line for each in place of its joint name; perks without a plain
    // number fall through to the name alone.
    switch (convictionPerk) {
    case 0:
    case 1:
    case 2:
    case 3:
        return QStringLiteral("%1 %2").arg(percentBonus(QString::number(2)), name);
    case 4:
        return QStringLiteral("%1 %2<br>%3 %4")
            .arg(percentBonus(QString::number(1)), qtTrId("perk_split_name_ResistanceHolyDeath_holy"),
                percentBonus(QString::number(1)), qtTrId("perk_split_name_ResistanceHolyDeath_death"));
    case 5:
        return QStringLiteral("%1 %2").arg(percentBonus(formatPercentNumber(0.0025, 2)), name);
    case 6:
        return QStringLiteral("%1 %2").arg(percentBonus(formatPercentNumber(0.0075, 2)), name);
    case 7:
    case 15:
    case 34:
        return QStringLiteral("+1 %1").arg(name);
    default:
        return name;
    }
}

const char *largePerkShortDescriptionId(int revelationPerk)
{
    // Indexed by revelation perk, 0 to 12, so the order matters. Perks 3, 6, 9 and 12 share the
    // avatar text. The entries are text ids that the caller still has to translate; QT_TRID_NOOP
    // only marks them for the translation tools.
    static constexpr std::array<const char *, 13> ids { QT_TRID_NOOP("perk_description_short_GiftOfLife"),
        QT_TRID_NOOP("perk_description_short_ExecutionersThrow"),
        QT_TRID_NOOP("perk_description_short_CombatMastery"),
        QT_TRID_NOOP("perk_description_short_AvatarOfVocation"),
        QT_TRID_NOOP("perk_description_short_DivineGrenade"),
        QT_TRID_NOOP("perk_description_short_DivineEmpowerment"),
        QT_TRID_NOOP("perk_description_short_AvatarOfVocation"),
        QT_TRID_NOOP("perk_description_short_BeamMastery"), QT_TRID_NOOP("perk_description_short_DrainBody"),
        QT_TRID_NOOP("perk_description_short_AvatarOfVocation"),
        QT_TRID_NOOP("perk_description_short_TwinBursts"),
        QT_TRID_NOOP("perk_description_short_BlessingOfTheGrove"),
        QT_TRID_NOOP("perk_description_short_AvatarOfVocation") };
    if (revelationPerk < 0 || revelationPerk >= static_cast<int>(ids.size()))
        return QT_TRID_NOOP("dummy_unknown");
    return ids[static_cast<std::size_t>(revelationPerk)];
}

std::int32_t nextLevelThreshold(int level)
{
    // The points at which the next level starts: 250 at level 0, 500 at level 1, 1000 at level 2.
    // Level 3 has no further step and keeps 1000 as its threshold, while levels outside 0 to 3
    // give 0.
    static constexpr std::array<std::int32_t, 4> thresholds { 250, 500, 1000, 1000 };
    return level >= 0 && level < 4 ? thresholds[static_cast<std::size_t>(level)] : 0;
}

const QString &largePerkHoverText()
{
    // Built on the first call and kept for the rest of the run, so the translations must be
    // installed before then; a language loaded later does not change this text.
    static const QString text =
        qtTrId("skill_wheel_dialog_unlock_large_perk_info").arg(250).arg(500).arg(1000) +
        QStringLiteral("<br><br>") + getLargePerkExtraDamageHealingInfo();
    return text;
}

QString gradeNumeral(int grade)
{
    static constexpr std::array<const char *, 4> numerals { "I", "II", "III", "IV" };
    // Grades count from 0, so grade 0 reads "I" and grade 3 reads "IV"; other values give an empty
    // string.
    return grade >= 0 && grade < 4 ? QLatin1String(numerals[static_cast<std::size_t>(grade)]) : QString();
}

QString modWithGrade(const QString &modText, int grade)
{
    return qtTrId("skill_wheel_modinfo_with_grade").arg(modText, gradeNumeral(grade));
}

QUrl gradeImage(int grade)
{
    return QUrl(dravo::appearances::getSkillWheelModGradeIconUrl(grade));
}

QString vesselActivationText(int activeMods)
{
    static constexpr std::array<const char *, 4> ids { QT_TRID_NOOP(
                                                           "skill_wheel_dialog_vessel_activation_closed"),
        QT_TRID_NOOP("skill_wheel_dialog_vessel_activation_one_mod"),
        QT_TRID_NOOP("skill_wheel_dialog_vessel_activation_two_mod"),
        QT_TRID_NOOP("skill_wheel_dialog_vessel_activation_three_mod") };
    // Counts outside 1 to 3 use entry 0, the text for a closed vessel.
    const int index = activeMods >= 1 && activeMods <= 3 ? activeMods : 0;
    // The empty argument removes the text's placeholder instead of leaving it visible.
    return qtTrId(ids[static_cast<std::size_t>(index)]).arg(QString());
}

void checkQuarter(int quarter)
{
    // Callers run this before they write to a member, so a bad quarter throws with the old values
    // still in place and no changed signal sent.
    if (quarter < 0 || quarter >= DomainCount)
        throw std::out_of_range("Skill wheel quarter out of range");
}

} // namespace

bool isAugmentingConvictionPerk(int convictionPerk)
{
    return SpellAugmentationPerks.count(convictionPerk) > 0;
}

void augmentationStatePrefixes(QStringList &lines, int convictionPerk, int count)
{
    // Perks without augmentations keep their lines as they are, so callers need not test for them
    // first.
    if (!isAugmentingConvictionPerk(convictionPerk))
        return;
    // The first line needs one full slot and the second needs two: with a count of 1 the first is
    // marked active and the second inactive. Missing lines are skipped, and lines after the second
    // get no prefix.
    if (!lines.isEmpty()) {
        lines[0].prepend(qtTrId(count >= 1 ? "skill_wheel_dialog_augmentation1_active"
                                           : "skill_wheel_dialog_augmentation1_inactive"));
    }
    if (lines.size() > 1) {
        lines[1].prepend(qtTrId(count >= 2 ? "skill_wheel_dialog_augmentation2_active"
                                           : "skill_wheel_dialog_augmentation2_inactive"));
    }
}

void TTileInformation::updateFromSkillWheelData(const TSkillWheelData &wheel, int slot)
{
    // Both the gridConfiguration and the slotGridConfiguration of the wheel have to be set; they
    // are dereferenced unchecked.
    const TGridConfiguration &grid = *wheel.gridConfiguration;
    const std::int32_t dedicationType = grid.getSlotDedicationType(slot, wheel.vocation);
    const std::int32_t convictionPerk = grid.getSlotConvictionPerk(slot, wheel.vocation);
    // Counts the full slots with this perk on the whole wheel, not just this tile, since
    // augmentations depend on that sum.
    const std::int32_t count = countFullSlotsWithConvictionPerk(wheel, convictionPerk);
    const QStringList lines = buildConvictionPerkDescription(convictionPerk);
    // The plain lines are kept beside the prefixed copy because the pane shows the augmentation
    // text without its state and the hover shows it with the state.
    QStringList prefixedLines = lines;
    augmentationStatePrefixes(prefixedLines, convictionPerk, count);

    m_CurrentSkillPoints = getSlotPoints(wheel, slot);
    m_MaximumSkillPoints = wheel.slotGridConfiguration->getSlotMaxPoints(slot);
    m_CanBeDecreased = canClearSlot(wheel, slot);
    m_CanBeIncreased = canFillSlot(wheel, slot);
    m_SmallPerkSumInfo = formatDedicationBonus(dedicationType, m_CurrentSkillPoints, wheel.vocation);
    QStringList hover;
    // The empty entry after the mitigation text becomes a blank line once the list is joined with
    // line breaks.
    if (dedicationType == MitigationDedicationType)
        hover << qtTrId("skill_wheel_dialog_mitigation_perk_info") << QString();
    hover << qtTrId("skill_wheel_dialog_small_perk_per_point")
          << formatDedicationBonus(dedicationType, 1, wheel.vocation);
    m_SmallPerkHover = hover.join(QStringLiteral("<br>"));
    m_MediumPerkCount = count;
    // This concerns the tile alone. With another full slot of the same perk and this one empty,
    // the count is 1 but the tile's perk is still locked.
    m_MediumPerkUnlocked = m_CurrentSkillPoints == m_MaximumSkillPoints;
    m_MediumPerkInfo = mediumPerkInfoText(convictionPerk);
    const bool augmenting = isAugmentingConvictionPerk(convictionPerk);
    m_MediumPerkHover = qtTrId("skill_wheel_dialog_unlock_medium_perk_info") + QStringLiteral("<br><br>") +
        qtTrId(augmenting ? "skill_wheel_dialog_how_augmentatios_unlock_info"
                          : "skill_wheel_dialog_medim_perk_more_than_once_info");
    // Only one of the two branches below fills its texts, so both sets are emptied first;
    // otherwise a tile could show the texts of the one selected before it.
    m_MediumPerkAdditional.clear();
    m_Aug1Info.clear();
    m_Aug1InfoHover.clear();
    m_Aug2Info.clear();
    m_Aug2InfoHover.clear();
    // The separate augmentation fields are used only for exactly two lines. In other cases the
    // first line, if there is one, goes to the additional text.
    if (augmenting && lines.size() == 2 && prefixedLines.size() == 2) {
        m_Aug1Info = lines[0];
        m_Aug1InfoHover = prefixedLines[0];
        m_Aug2Info = lines[1];
        m_Aug2InfoHover = prefixedLines[1];
    } else if (!prefixedLines.isEmpty()) {
        m_MediumPerkAdditional = prefixedLines[0];
    }
    emit changed();
}

void TTileInformation::clear()
{
    clearValues();
    emit changed();
}

// Resets the members without a signal; clear() adds the signal once they are all consistent.
void TTileInformation::clearValues()
{
    m_CurrentSkillPoints = 0;
    m_MaximumSkillPoints = 0;
    m_CanBeDecreased = false;
    m_CanBeIncreased = false;
    m_MediumPerkCount = 0;
    m_MediumPerkUnlocked = false;
    for (QString *pText : { &m_SmallPerkSumInfo, &m_SmallPerkHover, &m_MediumPerkInfo, &m_MediumPerkHover,
             &m_MediumPerkAdditional, &m_Aug1Info, &m_Aug1InfoHover, &m_Aug2Info, &m_Aug2InfoHover })
        pText->clear();
}

void TLargePerkInformation::updateFromSkillWheelData(
    const TSkillWheelData &wheel, int quarter, const TModGrades &grades)
{
    checkQuarter(quarter);
    const std::int32_t perk = wheel.gridConfiguration->getDomainRevelationPerk(quarter, wheel.vocation);
    // Fetched first because the threshold, the level name and the detailed description below are
    // derived from it. At level 1, for example, the next threshold is 500.
    m_CurrentLevel = getDomainRevelationStage(wheel, quarter, grades);
    m_CurrentSkillPoints = getDomainPoints(wheel, quarter, grades);
    m_NextSkillPointThreshold = nextLevelThreshold(m_CurrentLevel);
    m_CurrentLevelName = getPerkLevelName(m_CurrentLevel);
    m_PerkName = getRevelationPerkName(perk);
    m_ShortInformation = qtTrId(largePerkShortDescriptionId(perk));
    m_DetailedInformation = buildRevelationPerkDescription(perk, m_CurrentLevel);
    m_LargePerkHover = largePerkHoverText();
    emit changed();
}

void TLargePerkInformation::clear()
{
    m_CurrentSkillPoints = 0;
    m_NextSkillPointThreshold = 0;
    m_CurrentLevel = 0;
    for (QString *pText :
        { &m_CurrentLevelName, &m_PerkName, &m_ShortInformation, &m_DetailedInformation, &m_LargePerkHover })
        pText->clear();
    emit changed();
}

void TVesselInformation::updateFromSkillWheelData(const TSkillWheelData &wheel, int quarter,
    const std::vector<dravo::appearances::TAppearanceType> &gemTypes, const TModGrades &grades)
{
    checkQuarter(quarter);
    // fillGem writes only what the gem has, so the members must be emptied first; without this an
    // empty socket or a gem with fewer mods would keep texts of the previous one. As clear() also
    // emits changed, listeners are notified here and again at the end.
    clear();
    const auto &socket = getSocket(wheel.socketedGems, quarter);
    // Each quarter has a vessel perk of its own, numbered consecutively from the first. The number
    // of full slots with it is the number of active mods.
    const std::int32_t activeMods =
        countFullSlotsWithConvictionPerk(wheel, FirstVesselConvictionPerk + quarter);
    m_NumberOfActiveMods = activeMods >= 1 && activeMods <= 3 ? activeMods : 0;
    // An empty socket leaves the gem and mod fields blank, while the general texts below are set
    // either way.
    if (socket)
        fillGem(*socket, wheel.vocation, activeMods, gemTypes, grades);
    m_GemInfo = qtTrId("skill_wheel_dialog_gem_information")
                    .arg(qtTrId("skill_wheel_atelier_gem_quality_filter_lesser"),
                        qtTrId("skill_wheel_atelier_gem_quality_filter_regular"),
                        qtTrId("skill_wheel_atelier_gem_quality_filter_greater"));
    m_VesselActivation = vesselActivationText(activeMods);
    m_VesselBonusInfo = getVesselGemBonusInformation();
    emit changed();
}

// Expects members that have just been cleared and leaves the changed signal to its caller.
void TVesselInformation::fillGem(const gems::TInventoryGem &gem, int vocation, int activeMods,
    const std::vector<dravo::appearances::TAppearanceType> &gemTypes, const TModGrades &grades)
{
    const std::int32_t quality = gemQuality(gem);
    m_GemName = getGemItemName(gemTypes, quality, vocation);
    const std::int32_t grade1 = getBasicModGrade(grades, gem.basicMod1);
    m_Mod1Info = modWithGrade(getBasicModText(basicModStats(gem.basicMod1), vocation, grade1), grade1);
    m_Mod1GradeImage = gradeImage(grade1);
    // A mod counts at no higher grade than the mods before it, so the lowest grade so far is
    // carried along. Grades 3, 1 and 2 take effect as 3, 1 and 1 and read IV, II and II. The order
    // of the three steps must therefore stay.
    std::int32_t lowestGrade = grade1;
    if (gem.hasBasicMod2) {
        lowestGrade = std::min(lowestGrade, getBasicModGrade(grades, gem.basicMod2));
        // Text, numeral and image all use the lowered grade, not the mod's own, so that they agree
        // with each other.
        m_Mod2Info =
            modWithGrade(getBasicModText(basicModStats(gem.basicMod2), vocation, lowestGrade), lowestGrade);
        m_Mod2GradeImage = gradeImage(lowestGrade);
    }
    if (gem.hasSupremeMod) {
        lowestGrade = std::min(lowestGrade, getSupremeModGrade(grades, gem.supremeMod));
        const ESupremeModKind kind = supremeModKind(gem.supremeMod);
        // Only these two kinds get a name of their own; for other supreme mods the name stays
        // empty and the effect text stands alone.
        if (kind == ESupremeModKind::SpellAugmentation || kind == ESupremeModKind::RevelationMastery)
            m_Mod3Name = getSupremeModName(gem.supremeMod, false, false);
        m_Mod3Info = modWithGrade(getSupremeModText(gem.supremeMod, lowestGrade), lowestGrade);
        m_Mod3GradeImage = gradeImage(lowestGrade);
    }
    // The bonus is held when the number of active mods equals the number of mods on the gem, so a
    // gem with two mods needs two full slots.
    m_HasVesselBonus = activeMods == gemModCount(gem);
    // The text is set for each socketed gem, whether or not its bonus is held; m_HasVesselBonus
    // tells the two apart. Quality 2 gives "+2", other qualities "+1".
    m_VesselBonus = QStringLiteral("%1 %2").arg(
        QStringLiteral("+%1").arg(quality == 2 ? 2 : 1), qtTrId("damage_and_healing"));
}

void TVesselInformation::clear()
{
    clearValues();
    emit changed();
}

void TVesselInformation::clearValues()
{
    m_NumberOfActiveMods = 0;
    m_HasVesselBonus = false;
    // A new text or image member that fillGem sets under a condition has to be added to these
    // lists, or it would survive a change of gem.
    for (QString *pText : { &m_GemName, &m_GemInfo, &m_Mod1Info, &m_Mod2Info, &m_Mod3Name, &m_Mod3Info,
             &m_VesselActivation, &m_VesselBonus, &m_VesselBonusInfo })
        pText->clear();
    for (QUrl *pUrl : { &m_Mod1GradeImage, &m_Mod2GradeImage, &m_Mod3GradeImage })
        pUrl->clear();
}

} // namespace skillwheel
