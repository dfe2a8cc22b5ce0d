/*
 * Turns game values into the texts under which icons are loaded, plus the translated names of
 * damage types. Most functions work out a zero-based frame number and hand it with a provider name
 * to one shared formatter; the others put a word or number into a resource path. Nothing here
 * checks that the addressed image exists, so the frame arithmetic and tables have to stay in step
 * with the artwork. The only state is constant tables and a format string, built on first use.
 */
#include "appearances/imageaddresses/InterfaceImageAddresses.h"

#include <QHash>
#include <QMap>

namespace dravo::appearances {

namespace {

// The frame is 64 bits wide so that callers can offset or combine 32-bit values without overflow.
// The provider is filled in first, so its name must not itself contain a place marker such as %1,
// which the second arg call would replace.
QString providerAddress(const QString &provider, qint64 frame)
{
    static const QString format = QStringLiteral("image://%1/%2");
    return format.arg(provider).arg(frame);
}

const char *damageTypeIdentifier(std::int32_t damageType)
{
    // The position is the damage type minus one, so entries must keep their order: 1 gives fire
    // and 11 gives agony, while 0, 12 and negative values give physical.
    static const char *const identifiers[] = {
        "damagetype_fire",
        "damagetype_earth",
        "damagetype_energy",
        "damagetype_ice",
        "damagetype_holy",
        "damagetype_death",
        "damagetype_healing",
        "damagetype_drowning",
        "damagetype_lifeleech",
        "damagetype_manadrain",
        "damagetype_agony",
    };
    if (damageType < 1 || damageType > static_cast<std::int32_t>(std::size(identifiers)))
        return "damagetype_physical";
    return identifiers[damageType - 1];
}

} // namespace

QString getDamageTypeName(std::int32_t damageType)
{
    return qtTrId(damageTypeIdentifier(damageType));
}

QString getMonsterResistIconUrl(std::int32_t damageType)
{
    // The file name comes from the translated text, so translations and image files must agree: a
    // name like "Life Drain" would give monster-icon-lifedrain-resist.png.
    const QString name = qtTrId(damageTypeIdentifier(damageType)).toLower().remove(QLatin1Char(' '));
    return QStringLiteral("/images/monster-icon-%1-resist.png").arg(name);
}

QString getSpellIconUrl(std::uint16_t spellIcon)
{
    return providerAddress(QStringLiteral("spell-icons-32x32"), spellIcon);
}

QString getPassiveAbilityIconUrl(std::uint16_t passiveAbilityIcon)
{
    return providerAddress(QStringLiteral("passiveability-icons-32x32"), passiveAbilityIcon);
}

QString getSkillWheelGemVariantIconUrl(
    std::int32_t wheelConfiguration, std::int32_t gemQuality, std::int32_t domainAffinity)
{
    // Frames run by quality, then domain, then wheel configuration: 3 qualities times 4 domains
    // make 12 per configuration. Configuration 2, domain 1 and quality 2 give 24 + 3 + 2 = 29; the
    // last frame is 47.
    return providerAddress(QStringLiteral("icons-skillwheel-gemvariants"),
        12LL * wheelConfiguration + 3LL * domainAffinity + gemQuality);
}

QString getSkillWheelGemBasicModIconUrl(std::int32_t basicMod)
{
    return providerAddress(QStringLiteral("icons-skillwheel-gem-basicmods"), basicMod);
}

QString getSkillWheelGemSupremeModIconUrl(std::int32_t supremeMod)
{
    return providerAddress(QStringLiteral("icons-skillwheel-gem-suprememods"), supremeMod);
}

QString getSkillWheelModGradeIconUrl(std::int32_t grade)
{
    // File names count from 1, so grade 0 shows icon-modgrade1.png.
    return QStringLiteral("/images/skillwheel/icon-modgrade%1.png").arg(static_cast<qint64>(grade) + 1);
}

QString getInventorySlotImageUrl(std::int32_t inventorySlot)
{
    static const QMap<std::int32_t, QString> slotNames {
        { 1, QStringLiteral("head") },
        { 2, QStringLiteral("neck") },
        { 3, QStringLiteral("back") },
        { 4, QStringLiteral("torso") },
        { 5, QStringLiteral("right-hand") },
        { 6, QStringLiteral("left-hand") },
        { 7, QStringLiteral("legs") },
        { 8, QStringLiteral("feet") },
        { 9, QStringLiteral("finger") },
        { 10, QStringLiteral("hip") },
        { 11, QStringLiteral("store-inbox") },
    };
    // Looking up by iterator tells an unknown slot apart without adding an entry; slot 5 gives
    // /images/inventory-right-hand.png.
    const auto it = slotNames.constFind(inventorySlot);
    if (it == slotNames.constEnd())
        return QString();
    return QStringLiteral("/images/inventory-%1.png").arg(*it);
}

QString getFriendBadgeIconUrl(std::uint32_t badge)
{
    // Widened before subtracting, because unsigned arithmetic would wrap at 0; badge 1 is frame 0.
    return providerAddress(QStringLiteral("friendbadge-icons"), static_cast<qint64>(badge) - 1);
}

QString getMonsterBonusEffectIconUrl(std::uint8_t bonusEffect)
{
    return providerAddress(QStringLiteral("monster-bonus-effects"), bonusEffect);
}

QString getSkillIconUrl(std::int32_t skillIcon)
{
    return providerAddress(QStringLiteral("skills-icons"), skillIcon);
}

QString getContainerSlotGlowingBorderUrl(std::int32_t lootValueClass)
{
    // Classes 1 to 5 become frames 0 to 4, the same numbering as for the colour edges.
    return providerAddress(
        QStringLiteral("containerslot-glowingborders"), static_cast<qint64>(lootValueClass) - 1);
}

QString getContainerSlotColorEdgeUrl(std::int32_t lootValueClass)
{
    return providerAddress(
        QStringLiteral("containerslot-coloredges"), static_cast<qint64>(lootValueClass) - 1);
}

QString getResourceImageUrl(std::uint8_t index, const char *providerName)
{
    // Index 0 must be caught before the subtraction below, which makes 1 the first frame, 0.
    if (index == 0)
        return QString();
    return providerAddress(QString::fromUtf8(providerName), index - 1);
}

QString getMonsterClassificationIconUrl(const QString &classification)
{
    // The keys match exactly, including case and the space in "Extra Dimensional"; "dragon" would
    // fall back to frame 0, whereas "Dragon" gives 6.
    static const QHash<QString, int> frames {
        { QStringLiteral("Amphibic"), 1 },
        { QStringLiteral("Aquatic"), 2 },
        { QStringLiteral("Bird"), 3 },
        { QStringLiteral("Construct"), 4 },
        { QStringLiteral("Demon"), 5 },
        { QStringLiteral("Dragon"), 6 },
        { QStringLiteral("Elemental"), 7 },
        { QStringLiteral("Fey"), 8 },
        { QStringLiteral("Giant"), 9 },
        { QStringLiteral("Human"), 10 },
        { QStringLiteral("Humanoid"), 11 },
        { QStringLiteral("Insect"), 12 },
        { QStringLiteral("Lycanthrope"), 13 },
        { QStringLiteral("Magical"), 14 },
        { QStringLiteral("Mammal"), 15 },
        { QStringLiteral("Plant"), 16 },
        { QStringLiteral("Reptile"), 17 },
        { QStringLiteral("Slime"), 18 },
        { QStringLiteral("Undead"), 19 },
        { QStringLiteral("Vermin"), 20 },
        { QStringLiteral("Extra Dimensional"), 21 },
    };
    return providerAddress(QStringLiteral("monster-classifications"), frames.value(classification, 0));
}

} // namespace dravo::appearances
