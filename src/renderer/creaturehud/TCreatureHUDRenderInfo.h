#pragma once

#include "mapcoordinates/TWorldMapSubfieldCoordinate.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace dravo::worldmap {

// A state icon beside a creature's name. Kind 0 comes from the player icon
// set, kind 1 from the creature icon set; icon 0 is none.
struct TCreatureOtherIcon {
    int kind = 0;
    std::uint8_t icon = 0;
    std::uint16_t value = 0;

    friend bool operator==(const TCreatureOtherIcon &a, const TCreatureOtherIcon &b)
    {
        return a.kind == b.kind && a.icon == b.icon && a.value == b.value;
    }
};

// Icon numbers start at 1; 0 shows nothing.
struct TCreatureHUDMarks {
    std::uint8_t summon = 0;
    std::uint8_t speech = 0;
    std::uint8_t guild = 0;
    std::uint8_t party = 0;
    std::uint8_t playerKiller = 0;
    std::vector<TCreatureOtherIcon> otherIcons;

    friend bool operator==(const TCreatureHUDMarks &a, const TCreatureHUDMarks &b)
    {
        return a.summon == b.summon && a.speech == b.speech && a.guild == b.guild && a.party == b.party &&
            a.playerKiller == b.playerKiller && a.otherIcons == b.otherIcons;
    }
    friend bool operator!=(const TCreatureHUDMarks &a, const TCreatureHUDMarks &b) { return !(a == b); }
};

// What the head-up display of one creature shows in one frame.
struct TCreatureHUDRenderInfo {
    std::uint32_t creatureId = 0;
    TWorldMapSubfieldCoordinate anchor;
    bool showName = true;
    QString name;
    std::uint8_t healthPercent = 255;
    std::uint8_t manaPercent = 255;
    std::uint8_t manaShieldPercent = 0;
    bool showHealth = false;
    bool showMana = false;
    bool showManaShield = false;
    bool isOwnCharacter = false;
    bool showBars = true;
    bool showArcs = false;
    float arcOpacity = 1.0F;
    float arcDistance = 1.0F;
    float arcHeight = 1.0F;
    std::uint16_t arcWidth = 10;
    bool covered = false;
    std::uint8_t light = 255;
    float scale = 1.0F;
    TCreatureHUDMarks marks;
};

} // namespace dravo::worldmap
