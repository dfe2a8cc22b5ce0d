#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace skillwheel {

// The description of a revelation perk (0 to 12) with its values per stage,
// the current stage highlighted.
QString buildRevelationPerkDescription(int revelationPerk, int stage);
// The lines that describe a conviction perk; spell augmentations give two,
// one per perk level, and perks without description none.
QStringList buildConvictionPerkDescription(int convictionPerk);
QString buildAugmentationDescription(std::uint16_t spellId, int augmentationType, bool withMomentum,
    bool shortForm, double value, double momentumValue);
// The bonus that points spent on slots of a dedication type grant a vocation.
QString formatDedicationBonus(int dedicationType, int points, int vocation);
QString formatSupremeModValue(int supremeMod, double value);
// Hit points, mana, capacity and mitigation first, then the others by text.
bool isBonusNameBefore(const QString &a, const QString &b);
// The fraction in per cent with the given decimals; 0 without decimals.
QString formatPercentNumber(double fraction, int decimals);

} // namespace skillwheel
