#include "creatures/battlelist/BattleListRows.h"

#include "appearances/imageaddresses/InterfaceImageAddresses.h"

#include <array>

namespace dravo::creatures {

namespace {

struct THealthBand {
    float below;
    QRgb color;
};

// The last band has no upper bound.
constexpr std::array<THealthBand, 5> HealthBands { {
    { 0.04F, qRgb(96, 0, 0) },
    { 0.10F, qRgb(192, 0, 0) },
    { 0.30F, qRgb(192, 48, 48) },
    { 0.60F, qRgb(192, 192, 0) },
    { 0.95F, qRgb(96, 192, 96) },
} };
constexpr QRgb FullHealthColor = qRgb(0, 192, 0);

} // namespace

QColor battleListHealthColor(float healthRatio)
{
    for (const THealthBand &band : HealthBands) {
        if (healthRatio < band.below)
            return QColor(band.color);
    }
    return QColor(FullHealthColor);
}

QStringList battleListStatusIcons(const std::vector<TCreatureIcon> &icons, std::uint8_t summonType,
    std::uint8_t guildFlag, std::uint8_t partyFlag, std::uint8_t playerKillerMark)
{
    QStringList addresses;
    for (const TCreatureIcon &icon : icons) {
        if (icon.group != 0 && icon.icon != 0)
            addresses.append(
                appearances::getResourceImageUrl(icon.icon, "creaturestateflags-othercreatureicons"));
    }
    const std::array<std::pair<const char *, std::uint8_t>, 4> flags { {
        { "creaturestateflags-summon", summonType },
        { "creaturestateflags-guild", guildFlag },
        { "creaturestateflags-party", partyFlag },
        { "creaturestateflags-playerkiller", playerKillerMark },
    } };
    for (const auto &[provider, value] : flags) {
        if (value != 0)
            addresses.append(appearances::getResourceImageUrl(value, provider));
    }
    return addresses;
}

QStringList battleListFrameColorNames(const std::vector<QColor> &colors)
{
    QStringList names;
    names.reserve(static_cast<int>(colors.size()));
    for (const QColor &color : colors)
        names.append(color.name());
    return names;
}

} // namespace dravo::creatures
