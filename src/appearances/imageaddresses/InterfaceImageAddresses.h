#pragma once

#include <QString>

#include <cstdint>

// The addresses under which QML shows the interface's icons: image-provider
// frames ("image://<provider>/<frame>") and files of the graphics resources.
namespace dravo::appearances {

QString getMonsterResistIconUrl(std::int32_t damageType);
// The translated name of a damage type; physical for any other value.
QString getDamageTypeName(std::int32_t damageType);
QString getSpellIconUrl(std::uint16_t spellIcon);
QString getPassiveAbilityIconUrl(std::uint16_t passiveAbilityIcon);
// wheelConfiguration 0 to 3, gemQuality 0 to 2, domainAffinity 0 to 3.
QString getSkillWheelGemVariantIconUrl(
    std::int32_t wheelConfiguration, std::int32_t gemQuality, std::int32_t domainAffinity);
QString getSkillWheelGemBasicModIconUrl(std::int32_t basicMod);
QString getSkillWheelGemSupremeModIconUrl(std::int32_t supremeMod);
// grade counts from 0.
QString getSkillWheelModGradeIconUrl(std::int32_t grade);
// Empty for a slot outside 1 to 11.
QString getInventorySlotImageUrl(std::int32_t inventorySlot);
// badge counts from 1.
QString getFriendBadgeIconUrl(std::uint32_t badge);
QString getMonsterBonusEffectIconUrl(std::uint8_t bonusEffect);
QString getSkillIconUrl(std::int32_t skillIcon);
// lootValueClass 1 to 5.
QString getContainerSlotGlowingBorderUrl(std::int32_t lootValueClass);
QString getContainerSlotColorEdgeUrl(std::int32_t lootValueClass);
// index counts from 1; empty for 0, which shows no icon.
QString getResourceImageUrl(std::uint8_t index, const char *providerName);
// Frame 0 for a name the client does not know.
QString getMonsterClassificationIconUrl(const QString &classification);

} // namespace dravo::appearances
