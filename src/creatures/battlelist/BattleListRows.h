#pragma once

#include "creatures/creature/TCreatureIcon.h"

#include <QColor>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace dravo::creatures {

// The health bar's colour: dark red when nearly dead up to green when nearly
// unhurt, in the bands of whole percents (every bound is strict).
QColor battleListHealthColor(float healthRatio);

// The image addresses of a row's status icons: the creature's own icons, then
// summon, guild, party and skull, each only when it is set.
QStringList battleListStatusIcons(const std::vector<TCreatureIcon> &icons, std::uint8_t summonType,
    std::uint8_t guildFlag, std::uint8_t partyFlag, std::uint8_t playerKillerMark);

// A colour's "#rrggbb" form for each frame, in the same order.
QStringList battleListFrameColorNames(const std::vector<QColor> &colors);

} // namespace dravo::creatures
