#pragma once

#include "skillwheel/tables/SkillWheelStaticTables.h"
#include "skillwheel/values/SkillWheelRecords.h"

#include <QString>

namespace skillwheel {

// Alternative forms of one text, the long one first, are joined by U+009C so
// that a QML text shows the first form that fits.
inline constexpr QChar LengthVariantSeparator { 0x009C };

// The texts of the skill wheel. Each answers the translation of
// "dummy_unknown" for a value it does not know.

// The three stage values, the current stage (1 to 3) in the tooltip's text
// colour, the others fainter.
QString formatStageValues(
    const QString &stage1, const QString &stage2, const QString &stage3, int currentStage);
QString getRevelationPerkName(int revelationPerk);
QString getPerkLevelName(int level);
// Built on the first call and kept.
QString getLargePerkExtraDamageHealingInfo();
// 0 physical, 1 holy, 2 death, 3 fire, 4 earth, 5 ice, 6 energy, 7 mana
// drain, 8 life leech.
QString getWheelDamageTypeName(int index);
QString getVesselGemBonusInformation();
QString getAugmentationName(const char *spellNameId);
QString getVesselResonanceName(const QString &domainName);
QString getDedicationBonusName(int dedicationType);
QString getConvictionPerkName(int convictionPerk);
QString getBonusTypeName(int bonusType, bool withShortForm);
// 0 nothing, 1 signed number, 2 and 3 a bonus in per cent, 4 and 5 a signed
// percentage of hundredths, 6 a percentage of hundredths, 7 Roman numerals,
// 8 seconds.
QString formatPerkValue(int value, int mode);
QString formatConvictionPerkValue(int convictionPerk, const TSkillWheelData &wheel);
// One line per stat of the mod.
QString getBasicModText(const TBasicModStatList &definition, int vocation, int grade);
QString getSupremeModName(int supremeMod, bool withLabel, bool withShortForm);
QString getSupremeModText(int supremeMod, int grade);

} // namespace skillwheel
