/*
 * Turns creature values into what a battle-list row displays: a bar colour, image addresses and
 * colour names. The functions are independent of each other and keep no state.
 */
#include "creatures/battlelist/BattleListRows.h"

#include "appearances/imageaddresses/InterfaceImageAddresses.h"
#include "shared/style/StyleColours.h"

#include <array>

namespace dravo::creatures {

QColor battleListHealthColor(float healthRatio)
{
    // The ratio comes from a whole percent; rounding back to it keeps a fill
    // such as 0.95F, a hair below its bound, in the band it names.
    return QColor(shared::style::healthBarColor(qRound(healthRatio * 100.0F)));
}

// An icon needs both a group and a number other than 0. With no icons, guild flag 4 and the rest
// 0, the result is the single guild image 4.
QStringList battleListStatusIcons(const std::vector<TCreatureIcon> &icons, std::uint8_t summonType,
    std::uint8_t guildFlag, std::uint8_t partyFlag, std::uint8_t playerKillerMark)
{
    QStringList addresses;
    for (const TCreatureIcon &icon : icons) {
        if (icon.group != 0 && icon.icon != 0)
            addresses.append(
                appearances::getResourceImageUrl(icon.icon, "creaturestateflags-othercreatureicons"));
    }
    // The order of this array is the order in which the flags appear in the row.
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

// QColor::name() drops the alpha value, so a half-transparent red also becomes "#ff0000".
QStringList battleListFrameColorNames(const std::vector<QColor> &colors)
{
    QStringList names;
    names.reserve(static_cast<int>(colors.size()));
    for (const QColor &color : colors)
        names.append(color.name());
    return names;
}

} // namespace dravo::creatures
