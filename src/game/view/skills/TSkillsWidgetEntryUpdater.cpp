/*
 * Writes one value line at a time, picking the formatter by the kind of the entry. A call runs
 * from updateSkillsWidgetEntry either to a helper that writes straight into the entry, or to a
 * static builder that returns its content first and needs no updater object. The providers have to
 * be set beforehand; they are read afresh at each update, since the updater keeps no player values
 * of its own. A formatter touches just the properties its kind uses, so the others keep what the
 * entry held. The experience gain line also feeds its number to the change tracker, whose answer
 * becomes the highlight.
 */
#include "game/view/skills/TSkillsWidgetEntryUpdater.h"

#include "appearances/imageaddresses/InterfaceImageAddresses.h"
#include "game/player/IPlayerDataProvider.h"
#include "game/premium/IPremiumStatusProvider.h"
#include "gamewindow/helpers/ControllerTexts.h"
#include "shared/experience/IExperienceGainChangeTracker.h"
#include "shared/experience/IExperiencePerHourProvider.h"
#include "shared/style/StyleColours.h"
#include "shared/textformatting/DurationFormatting.h"
#include "shared/textformatting/NumberFormatting.h"

#include <QLocale>

#include <cmath>
#include <limits>
#include <utility>

namespace dravo::game {
namespace {

using Entry = TSkillsWidgetEntryData;
using shared::formatNumberWithThousandSeparators;

// Both limits belong to the range below them: 840 minutes (14 hours) still count as malus and 2340
// (39 hours) still as normal, so the bonus begins at 2341.
constexpr std::int64_t StaminaMalusEndMinutes = 840;
constexpr std::int64_t StaminaBonusStartMinutes = 2340;
// Dividing the minutes by these gives the filled part of the bar, such as 1260 / 2520 = 0.5 for
// stamina.
constexpr float FullStaminaMinutes = 2520.0F;
constexpr float FullOfflineTrainingMinutes = 720.0F;

QString grouped(qint64 value)
{
    return formatNumberWithThousandSeparators(value);
}

// Uses the fewest digits that still read back as the same double, so 63.0 appears as 63 with no
// trailing zeros.
QString shortest(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// A double cut to a 64-bit integer; what does not fit (also a NaN) reads 0.
std::int64_t cutToInt64(double value)
{
    // The comparison is negated because a NaN compares false and has to end up here too. The bound
    // lies a little under the signed 64-bit limit of about 9.22e18, beyond which the cast is
    // undefined.
    if (!(std::abs(value) < 9.0e18))
        return 0;
    return static_cast<std::int64_t>(value);
}

// Against a reference of 10, a value of 12 is positive, 5 is negative and 0 gets the zero colour.
// That colour needs a value below the reference, so 0 against 0 stays default, as does a NaN on
// either side.
Entry::EValueColorType compareWithReference(double value, double reference)
{
    if (value > reference)
        return Entry::MODIFIER_POSITIVE;
    if (value < reference)
        return value <= 0 ? Entry::MODIFIER_ZERO : Entry::MODIFIER_NEGATIVE;
    return Entry::DEFAULT;
}

// "v = b +x (loyalty)": how a shown value is made of its base, the other
// bonuses and the loyalty bonus. Callers leave it out when v equals b.
QString breakdownLine(const QString &valueText, const QString &baseText, std::int64_t valueMinusLoyalty,
    std::int64_t loyaltyMinusBase)
{
    // For a value of 25, 22 with loyalty alone and a base of 20, the callers pass 3 and 2: the
    // line starts as 25 = 20 +3 and the loyalty text adds the 2, so the parts sum to the value.
    QString line = valueText + QStringLiteral(" = ") + baseText;
    if (valueMinusLoyalty != 0)
        line +=
            (valueMinusLoyalty > 0 ? QStringLiteral(" +") : QStringLiteral(" ")) + grouped(valueMinusLoyalty);
    // Zero parts are skipped, so a value raised by loyalty alone shows no +0 before it. A plus is
    // written by hand for positive parts, while negative ones rely on the sign in their number
    // text.
    if (loyaltyMinusBase != 0) {
        line += qtTrId("loyalty_bonus")
                    .arg(loyaltyMinusBase > 0 ? QStringLiteral("+") : QString())
                    .arg(grouped(loyaltyMinusBase))
                    .arg(QString());
    }
    return line;
}

// Adding 0.5 before the cast, which cuts off decimals, rounds a positive percentage to the nearest
// whole: 0.125 gives 12.5, then 13.0, then 13.
std::int32_t roundedPercent(double factor)
{
    const double percent = factor * 100.0 + 0.5;
    // Keeps the cast inside the 32-bit range of about 2.1e9; a NaN fails the comparison and gives
    // 0 as well.
    if (!(std::abs(percent) < 2.0e9))
        return 0;
    return static_cast<std::int32_t>(percent);
}

// whatId is a translation id, not a text. It is looked up here, and callers mark it with
// QT_TRID_NOOP so that the translation tools find it.
QString valuesLeftTooltip(qint64 current, qint64 maximum, const char *whatId)
{
    return qtTrId("x_of_y_foos_left_tooltips")
        .arg(grouped(current))
        .arg(grouped(maximum))
        .arg(qtTrId(whatId));
}

void updateCapacityEntry(Entry &entry, const IPlayerDataProvider &playerData)
{
    // The getters deliver hundredths; the texts show whole units.
    const auto free = static_cast<std::uint32_t>(playerData.getCapacity()) / 100U;
    const auto total = static_cast<std::uint32_t>(playerData.getTotalCapacity()) / 100U;
    const auto base = static_cast<std::uint32_t>(playerData.getBaseCapacity()) / 100U;
    entry.setValueString(grouped(free));
    Entry::EValueColorType color = Entry::DEFAULT;
    // The colour compares the raw hundredths, the breakdown below whole units. With a total of
    // 40050 and a base of 40000 the value is coloured positive, yet both read 400 and no breakdown
    // is added.
    if (playerData.getCapacity() == 0)
        color = Entry::MODIFIER_ZERO;
    else if (playerData.getTotalCapacity() > playerData.getBaseCapacity())
        color = Entry::MODIFIER_POSITIVE;
    else if (playerData.getTotalCapacity() < playerData.getBaseCapacity())
        color = Entry::MODIFIER_NEGATIVE;
    entry.setValueStringColor(color);
    QString tooltip = valuesLeftTooltip(free, total, QT_TRID_NOOP("capacity"));
    if (total != base) {
        // Widened to signed 64 bits before subtracting: 380 - 400 in unsigned 32-bit arithmetic
        // would wrap to a huge number instead of giving -20.
        const std::int64_t difference = static_cast<std::int64_t>(total) - static_cast<std::int64_t>(base);
        QString breakdown = grouped(total) + QStringLiteral(" = ") + grouped(base);
        breakdown += (difference > 0 ? QStringLiteral(" +") : QStringLiteral(" ")) + grouped(difference);
        tooltip = QStringLiteral("%1\n%2").arg(breakdown, tooltip);
    }
    entry.setTooltip(tooltip);
}

// thirdValue plays the part that loyaltyValue has for skills: the colour is measured against it,
// and it splits the sum in the tooltip. Speed 250, thirdValue 230 and baseSpeed 220 give the parts
// 20 and 10.
void updateSpeedEntry(Entry &entry, const IPlayerDataProvider &playerData)
{
    const TPlayerSpeed speed = playerData.getSpeed();
    entry.setValueString(grouped(speed.speed));
    entry.setValueStringColor(compareWithReference(speed.speed, speed.thirdValue));
    // A speed equal to its base clears the tooltip, so that a breakdown from an earlier update
    // does not linger.
    entry.setTooltip(speed.speed == speed.baseSpeed
            ? QString()
            : breakdownLine(grouped(speed.speed), grouped(speed.baseSpeed),
                  std::int64_t { speed.speed } - speed.thirdValue,
                  std::int64_t { speed.thirdValue } - speed.baseSpeed));
}

void updateFoodEntry(Entry &entry, const IPlayerDataProvider &playerData)
{
    const std::int64_t seconds = playerData.getRegenerationTime();
    entry.setValueString(shared::formatHoursMinutesClock(seconds));
    // The tooltip counts minutes without hours, so 3700 seconds read as 61 minutes and 40 seconds.
    // At zero or below, the hungry text takes over.
    entry.setTooltip(seconds > 0 ? qtTrId("food_tooltip")
                                       .arg(qtTrId("time_minutes_and_seconds")
                                                .arg(grouped(seconds / 60))
                                                .arg(grouped(seconds % 60)))
                                 : qtTrId("food_hungry_tooltip"));
}

void updateOfflineTrainingEntry(Entry &entry, const IPlayerDataProvider &playerData)
{
    const std::int64_t minutes = playerData.getOfflineTrainingTime();
    // This time comes in minutes, unlike the food time in seconds, and goes to the clock formatter
    // unconverted. 360 minutes fill half of the bar.
    entry.setValueString(shared::formatMinutesSecondsClock(minutes));
    entry.setProgressBarValue(static_cast<float>(minutes) / FullOfflineTrainingMinutes);
    entry.setProgressBarColor(QColor(shared::style::LevelBarColor));
    entry.setTooltip(qtTrId("offline_training_left_tooltip").arg(shared::formatHoursAndMinutes(minutes)));
}

void updateCombatValueEntry(Entry &entry, const IPlayerDataProvider &playerData)
{
    const int kind = entry.getKind();
    const TPlayerSkillValue value = playerData.getSkill(kind);
    entry.setValueString(gamewindow::formatDecimalTwoPlaces(value.value) + QLatin1Char('%'));
    entry.setValueStringColor(compareWithReference(value.value, value.loyaltyValue));
    const auto skillText = [&playerData](int skill) {
        return gamewindow::formatDecimalTwoPlaces(playerData.getSkill(skill).value);
    };
    // Each leech line explains itself, while the two critical kinds share one text that names both
    // chance and extra damage. That is why the tooltip looks skills up by kind and does not reuse
    // the entry's own value.
    if (kind == Entry::LIFE_LEECH)
        entry.setTooltip(qtTrId("life_leech_tooltip").arg(skillText(Entry::LIFE_LEECH)));
    else if (kind == Entry::MANA_LEECH)
        entry.setTooltip(qtTrId("mana_leech_tooltip").arg(skillText(Entry::MANA_LEECH)));
    else
        entry.setTooltip(qtTrId("crit_damage_tooltip")
                             .arg(skillText(Entry::CRITICAL_HIT_CHANCE))
                             .arg(skillText(Entry::CRITICAL_EXTRA_DAMAGE)));
}

void updateAugmentEntry(Entry &entry, const IPlayerDataProvider &playerData)
{
    struct TAugment {
        TPlayerSkillValue (IPlayerDataProvider::*getter)() const;
        const char *tooltipId;
    };
    // The rows have to stand in the order of the enumerators from ONSLAUGHT to TRANSCENDENCE,
    // because the kind is turned into an index by subtraction.
    static const TAugment Augments[] = {
        { &IPlayerDataProvider::getOnslaught, QT_TRID_NOOP("onslaught_tooltip") },
        { &IPlayerDataProvider::getRuse, QT_TRID_NOOP("ruse_tooltip") },
        { &IPlayerDataProvider::getMomentum, QT_TRID_NOOP("momentum_tooltip") },
        { &IPlayerDataProvider::getTranscendence, QT_TRID_NOOP("transcendence_tooltip") },
    };
    // The index is not range-checked; the switch in updateSkillsWidgetEntry passes just the four
    // augment kinds. A further augment needs a row above as well as a case there.
    const TAugment &augment = Augments[entry.getKind() - Entry::ONSLAUGHT];
    const TPlayerSkillValue value = (playerData.*augment.getter)();
    const QString number = QString::number(value.value, 'f', 2);
    entry.setValueString(number + QLatin1Char('%'));
    entry.setValueStringColor(compareWithReference(value.value, value.loyaltyValue));
    entry.setTooltip(qtTrId(augment.tooltipId).arg(number));
    // An augment of zero hides its line. The next update with another value brings it back, so
    // hidden entries have to be updated too.
    entry.setEntryVisible(value.value != 0);
}

} // namespace

// The flag is handed to buildSkillEntryContent: true gives tooltips with two decimals, false gives
// whole percentages and an almost-there text. The skills widget creates its updater with true.
TSkillsWidgetEntryUpdater::TSkillsWidgetEntryUpdater(bool preciseSkillPercent)
    : m_PreciseSkillPercent(preciseSkillPercent)
{
}

// Replacing a provider refreshes nothing by itself; the new one is read at the next
// updateSkillsWidgetEntry.
void TSkillsWidgetEntryUpdater::setPlayerDataProvider(std::shared_ptr<const IPlayerDataProvider> pPlayerData)
{
    m_pPlayerData = std::move(pPlayerData);
}

void TSkillsWidgetEntryUpdater::setExperiencePerHourProvider(
    std::shared_ptr<const cyclopedia::IExperiencePerHourProvider> pProvider)
{
    m_pExperiencePerHourProvider = std::move(pProvider);
}

// Optional, unlike the other three: without it the character counts as not premium, and the lines
// are still updated.
void TSkillsWidgetEntryUpdater::setPremiumStatusProvider(
    std::shared_ptr<const IPremiumStatusProvider> pProvider)
{
    m_pPremiumStatusProvider = std::move(pProvider);
}

// Needed for lines of every kind although just the experience gain line uses it, because
// updateSkillsWidgetEntry checks for it up front.
void TSkillsWidgetEntryUpdater::setExperienceGainChangeTracker(
    std::shared_ptr<shared::IExperienceGainChangeTracker> pTracker)
{
    m_pExperienceGainChangeTracker = std::move(pTracker);
}

void TSkillsWidgetEntryUpdater::updateSkillsWidgetEntry(TSkillsWidgetEntryData &entry) const
{
    const bool hasPremium = m_pPremiumStatusProvider && m_pPremiumStatusProvider->isPremium();
    if (!m_pPlayerData || !m_pExperiencePerHourProvider || !m_pExperienceGainChangeTracker)
        return;
    // A highlight lasts until the next update of the same entry: it is cleared here whatever the
    // kind, and the experience gain branch alone may set it again.
    if (entry.getChangeHighlight())
        entry.setChangeHighlight(false);
    const IPlayerDataProvider &playerData = *m_pPlayerData;
    const int kind = entry.getKind();
    switch (kind) {
    case Entry::EXPERIENCE: {
        const TSkillEntryContent content =
            buildExperienceEntryContent(playerData, m_pExperiencePerHourProvider.get());
        entry.setValueString(content.valueString);
        // Both colours are the defaults of TSkillEntryContent here, since the experience builder
        // does not change them.
        entry.setValueStringColor(content.valueColor);
        entry.setProgressBarValue(content.progress);
        entry.setProgressBarColor(content.progressColor);
        entry.setTooltip(content.tooltip);
        break;
    }
    case Entry::LEVEL: {
        const std::uint8_t percent = playerData.getLevelPercent();
        entry.setValueString(grouped(playerData.getLevel()));
        // The bar takes a fraction and the tooltip names the rest: a level percent of 37 gives
        // 0.37 and 63 left.
        entry.setProgressBarValue(percent / 100.0);
        entry.setProgressBarColor(QColor(shared::style::LevelBarColor));
        entry.setTooltip(qtTrId("skill_progress_tooltip").arg(shortest(100.0 - percent)));
        break;
    }
    case Entry::EXPERIENCE_GAIN:
        updateExperienceGainEntry(entry, hasPremium);
        break;
    case Entry::MAGIC_LEVEL:
    case Entry::SHIELDING:
    case Entry::DISTANCE_FIGHTING:
    case Entry::CLUB_FIGHTING:
    case Entry::SWORD_FIGHTING:
    case Entry::AXE_FIGHTING:
    case Entry::FIST_FIGHTING:
    case Entry::FISHING: {
        const TSkillEntryContent content = buildSkillEntryContent(&playerData, kind, m_PreciseSkillPercent);
        entry.setValueString(content.valueString);
        entry.setValueStringColor(content.valueColor);
        entry.setProgressBarValue(content.progress);
        entry.setProgressBarColor(content.progressColor);
        entry.setTooltip(content.tooltip);
        // A kind in this group also needs a row in getSkillEntryIconSource; without one its icon
        // source would be set to an empty string.
        entry.setIconSource(getSkillEntryIconSource(kind));
        break;
    }
    case Entry::HIT_POINTS:
        entry.setValueString(grouped(playerData.getCurrentHitpoints()));
        entry.setTooltip(valuesLeftTooltip(
            playerData.getCurrentHitpoints(), playerData.getMaxHitpoints(), QT_TRID_NOOP("hit_points")));
        break;
    case Entry::MANA:
        entry.setValueString(grouped(playerData.getCurrentMana()));
        entry.setTooltip(
            valuesLeftTooltip(playerData.getCurrentMana(), playerData.getMaxMana(), QT_TRID_NOOP("mana")));
        break;
    case Entry::SPEED:
        updateSpeedEntry(entry, playerData);
        break;
    case Entry::CAPACITY:
        updateCapacityEntry(entry, playerData);
        break;
    case Entry::FOOD:
        updateFoodEntry(entry, playerData);
        break;
    case Entry::SOUL_POINTS:
        // The English locale is named outright so that digit grouping does not follow the system
        // settings. Tooltip, colour and bar of this line stay as the entry had them.
        entry.setValueString(QLocale(QLocale::English).toString(playerData.getSoulpoints()));
        break;
    case Entry::STAMINA:
        updateStaminaEntry(entry, playerData);
        break;
    case Entry::OFFLINE_TRAINING:
        updateOfflineTrainingEntry(entry, playerData);
        break;
    case Entry::CRITICAL_HIT_CHANCE:
    case Entry::CRITICAL_EXTRA_DAMAGE:
    case Entry::LIFE_LEECH:
    case Entry::MANA_LEECH:
        updateCombatValueEntry(entry, playerData);
        break;
    case Entry::ONSLAUGHT:
    case Entry::RUSE:
    case Entry::MOMENTUM:
    case Entry::TRANSCENDENCE:
        updateAugmentEntry(entry, playerData);
        break;
    default:
        // The combat statistics of another character come from the
        // cyclopedia; the own character has none of them.
        if (kind >= Entry::CLEAVE && kind <= Entry::DAMAGE_REFLECTION) {
            // Blanks the text but keeps the line visible, unlike an augment without a value. The
            // test treats the enumerators from CLEAVE to DAMAGE_REFLECTION as one run, so a new
            // kind placed between them is blanked as well.
            entry.setValueString(QString());
            entry.setTooltip(QString());
            entry.setEntryVisible(true);
        }
        break;
    }
}

void TSkillsWidgetEntryUpdater::updateExperienceGainEntry(
    TSkillsWidgetEntryData &entry, bool hasPremium) const
{
    // The player data and the tracker are used unchecked here, relying on the early return in
    // updateSkillsWidgetEntry.
    const IPlayerDataProvider &playerData = *m_pPlayerData;
    const TExperienceGainFactors &factors = playerData.getExperienceGainFactors();
    // The bonuses are added to the base first, then the hunting factor multiplies the sum. A base
    // of 1.0, two bonuses of 0.5 and a hunting factor of 1.5 make 2.0 * 1.5 * 100 = 300 percent.
    const double gain = (factors.baseFactor + factors.lowLevelBonus + factors.storeBoostBonus) *
        factors.huntingFactor * 100.0;
    entry.setValueString(QStringLiteral("%1%").arg(shortest(gain)));
    entry.setValueStringColor(compareWithReference(gain, 100.0));
    entry.setTooltip(buildExperienceGainTooltip(
        gain, factors, playerData.getStamina(), hasPremium, playerData.getStoreExperienceBoostTime()));
    // This const method may still change the tracker, which is held through a pointer to
    // non-const. The answer is written after the highlight was cleared at the start of the update.
    entry.setChangeHighlight(m_pExperienceGainChangeTracker->update(gain));
}

std::int64_t TSkillsWidgetEntryUpdater::experienceForLevel(std::uint16_t level)
{
    // Level 8 gives 8 * (8 * 2 + 17) - 12 = 252, then 252 / 6 = 42, so 4200 experience; level 1
    // gives 0. The 64-bit type is needed because the cube of a large 16-bit level does not fit
    // into 32 bits.
    const std::int64_t n = level;
    // The term in front of the division is a multiple of 6 for every whole level, so dividing
    // before multiplying by 100 loses nothing.
    return 100 * ((n * (n * (n - 6) + 17) - 12) / 6);
}

TSkillEntryContent TSkillsWidgetEntryUpdater::buildExperienceEntryContent(
    const IPlayerDataProvider &playerData, const cyclopedia::IExperiencePerHourProvider *pExperienceRate)
{
    TSkillEntryContent content;
    const TExperiencePoints experience = playerData.getExperience();
    // Capped at the signed 64-bit maximum before the conversion, so that a larger count cannot
    // turn negative in the text or in the difference below.
    const auto experienceValue = static_cast<std::int64_t>(
        std::min<TExperiencePoints>(experience, std::numeric_limits<std::int64_t>::max()));
    content.valueString = grouped(experienceValue);
    content.progress = playerData.getLevelPercent() / 100.0;
    const auto nextLevel = static_cast<std::uint16_t>(playerData.getLevel() + 1);
    // At level 8 with 5000 experience the goal is the 6400 of level 9, which leaves 1400. The
    // clamp covers experience already past the goal, which would give a negative rest.
    const std::int64_t left = std::max<std::int64_t>(experienceForLevel(nextLevel) - experienceValue, 0);
    const std::int64_t perHour = pExperienceRate ? cutToInt64(pExperienceRate->experiencePerHour()) : 0;
    const std::int64_t perMinute = pExperienceRate ? cutToInt64(pExperienceRate->experiencePerMinute()) : 0;
    // The test prevents a division by zero. 1400 left at 70 per minute makes 20 minutes; a
    // remainder is dropped.
    const std::int64_t minutes = perMinute >= 1 ? left / perMinute : 0;
    // Without a rate object, or below one point per hour, there is no estimate to give, so the
    // tooltip names just the missing experience.
    if (perHour < 1) {
        content.tooltip = qtTrId("exp_to_levelup_tooltip").arg(grouped(left));
    } else {
        content.tooltip = qtTrId("exp_to_levelup_progress_tooltip")
                              .arg(grouped(left))
                              .arg(grouped(perHour))
                              .arg(shared::formatHoursAndMinutes(minutes));
    }
    return content;
}

TSkillEntryContent TSkillsWidgetEntryUpdater::buildSkillEntryContent(
    const IPlayerDataProvider *pPlayerData, int kind, bool precise)
{
    TSkillEntryContent content;
    // Without player data the caller gets the default content: empty texts, an empty bar and the
    // default colours.
    if (!pPlayerData)
        return content;
    const TPlayerSkillValue skill = pPlayerData->getSkill(kind);
    content.valueString = shared::formatFixed(skill.value, 0);
    content.progress = skill.progressPercent / 100.0;
    if (precise) {
        content.tooltip =
            qtTrId("skill_progress_tooltip").arg(QString::number(100.0 - skill.progressPercent, 'f', 2));
    } else if (skill.progressPercent > 99.0) {
        content.tooltip = qtTrId("skill_progress_tooltip_almost_there");
    } else {
        // Adding 0.5 before the cast rounds to the nearest whole. Progress above 99.0 was handled
        // before, so the result is at most 99 and the text does not claim 0 percent left: 98.6
        // becomes 99, which leaves 1.
        const auto rounded = static_cast<std::int32_t>(skill.progressPercent + 0.5);
        content.tooltip = qtTrId("skill_progress_tooltip").arg(100 - rounded);
    }
    // loyaltyValue stands for the base plus loyalty, so the two differences are the other bonuses
    // and the loyalty part, cut to whole numbers. The breakdown goes in front as a line of its
    // own.
    if (skill.value != skill.baseValue) {
        const QString breakdown = breakdownLine(shared::formatFixed(skill.value, 0),
            shared::formatFixed(skill.baseValue, 0), cutToInt64(skill.value - skill.loyaltyValue),
            cutToInt64(skill.loyaltyValue - skill.baseValue));
        content.tooltip = QStringLiteral("%1\n%2").arg(breakdown, content.tooltip);
    }
    // Just the magic level lists element boosts. They follow the rest after a blank line, one per
    // line, and an empty list leaves out the caption too.
    if (kind == Entry::MAGIC_LEVEL && !pPlayerData->getSpecialMagicSkillBoosts().empty()) {
        QString boosts = qtTrId("special_magic_skillboost_caption");
        for (const TMagicSkillBoost &boost : pPlayerData->getSpecialMagicSkillBoosts()) {
            boosts += QLatin1Char('\n') +
                qtTrId("special_magic_skillboost_element")
                    .arg(appearances::getDamageTypeName(boost.elementKind))
                    .arg(boost.value > 0 ? QStringLiteral("+") : QString())
                    .arg(boost.value);
        }
        content.tooltip = QStringLiteral("%1\n\n%2").arg(content.tooltip, boosts);
    }
    content.progressColor = QColor(shared::style::SkillBarColor);
    // Measured against the value with loyalty, not against the base, so a skill raised by loyalty
    // alone keeps the default colour although its tooltip shows a breakdown.
    content.valueColor = compareWithReference(skill.value, skill.loyaltyValue);
    return content;
}

QString TSkillsWidgetEntryUpdater::buildExperienceGainTooltip(double gainPercent,
    const TExperienceGainFactors &factors, std::int64_t staminaMinutes, bool hasPremium,
    std::int64_t storeBoostSeconds)
{
    // The total is taken from the caller and not recomputed from the factors. What follows appends
    // a further text for each factor that is in effect.
    QString text =
        qtTrId("xp_gain_default_tooltip").arg(shortest(gainPercent)).arg(roundedPercent(factors.baseFactor));
    if (factors.lowLevelBonus > 0)
        text += qtTrId("xp_gain_lowlevel_tooltip").arg(roundedPercent(factors.lowLevelBonus));
    // Time left with a bonus of 0.0 reads as paused; with a bonus it reads as running and shows
    // the time. Without time left neither text appears, whatever the bonus is.
    if (storeBoostSeconds > 0) {
        if (factors.storeBoostBonus == 0.0) {
            text += qtTrId("xp_gain_storeboost_paused_tooltip").arg(roundedPercent(factors.storeBoostBonus));
        } else {
            // Seconds are rounded up to minutes so that the last minute reads 1 and not 0: 61
            // seconds give (61 + 59) / 60 = 2, while 60 seconds and 1 second both give 1.
            text += qtTrId("xp_gain_storeboost_running_tooltip")
                        .arg(roundedPercent(factors.storeBoostBonus))
                        .arg(shared::formatMinutesSecondsClock((storeBoostSeconds + 59) / 60));
        }
    }
    if (factors.huntingFactor > 1.0) {
        // Only a premium character with more than 2340 minutes of stamina
        // earns the bonus; for anyone else the minutes left read 0.
        const std::int64_t bonusMinutes =
            hasPremium ? std::max<std::int64_t>(staminaMinutes - StaminaBonusStartMinutes, 0) : 0;
        // With premium and 2400 minutes of stamina this shows 60 bonus minutes. The factor is
        // printed with two significant digits.
        text += qtTrId("xp_gain_hunting_bonus_tooltip")
                    .arg(QString::number(factors.huntingFactor, 'g', 2))
                    .arg(shared::formatMinutesSecondsClock(bonusMinutes));
    } else if (factors.huntingFactor < 1.0) {
        // A factor of exactly 1.0 meets neither condition and adds no text.
        text += qtTrId("xp_gain_hunting_malus_tooltip").arg(QString::number(factors.huntingFactor, 'g', 2));
    }
    return text;
}

void TSkillsWidgetEntryUpdater::updateStaminaEntry(
    TSkillsWidgetEntryData &entry, const IPlayerDataProvider &playerData)
{
    const std::int64_t minutes = playerData.getStamina();
    entry.setValueString(shared::formatMinutesSecondsClock(minutes));
    entry.setProgressBarValue(static_cast<float>(minutes) / FullStaminaMinutes);
    const QString left = shared::formatHoursAndMinutes(minutes);
    // The limits are tested in rising order, so one upper bound per branch is enough; testing 2340
    // earlier would swallow the malus range. Premium status plays no part in the choice.
    if (minutes <= 0) {
        entry.setTooltip(qtTrId("no_stamina_left_tooltip"));
        entry.setProgressBarColor(QColor(shared::style::NoStaminaBarColor));
    } else if (minutes <= StaminaMalusEndMinutes) {
        // The experience malus range warns in the colour of an empty bar.
        entry.setTooltip(qtTrId("stamina_left_malus_tooltip").arg(left));
        entry.setProgressBarColor(QColor(shared::style::NoStaminaBarColor));
    } else if (minutes <= StaminaBonusStartMinutes) {
        entry.setTooltip(qtTrId("stamina_left_tooltip").arg(left));
        entry.setProgressBarColor(QColor(shared::style::LowStaminaBarColor));
    } else {
        entry.setTooltip(qtTrId("stamina_left_premium_tooltip").arg(left));
        entry.setProgressBarColor(QColor(shared::style::BonusStaminaBarColor));
    }
}

QString TSkillsWidgetEntryUpdater::getSkillEntryIconSource(int kind)
{
    // Pairs a kind with the number that getSkillIconUrl takes. The table is searched by kind, so
    // the order of its rows does not matter.
    static const std::pair<int, std::int32_t> Icons[] = {
        { Entry::EXPERIENCE, 1 },
        { Entry::MAGIC_LEVEL, 3 },
        { Entry::SHIELDING, 7 },
        { Entry::DISTANCE_FIGHTING, 2 },
        { Entry::CLUB_FIGHTING, 5 },
        { Entry::SWORD_FIGHTING, 4 },
        { Entry::AXE_FIGHTING, 6 },
        { Entry::FIST_FIGHTING, 0 },
        { Entry::FISHING, 8 },
    };
    for (const auto &[iconKind, icon] : Icons) {
        if (iconKind == kind)
            return appearances::getSkillIconUrl(icon);
    }
    return QString();
}

} // namespace dravo::game
