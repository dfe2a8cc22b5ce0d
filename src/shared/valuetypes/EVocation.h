#pragma once

#include <QtCore/qobjectdefs.h>

#include <cstdint>

namespace shared {

namespace vocations {
Q_NAMESPACE

// A character's vocation as the server numbers it: the byte of the player
// data and of every creature, and the numbers QML reads ("Vocation.Knight").
enum class EVocation : std::uint8_t {
    None = 0,
    Knight = 1,
    Paladin = 2,
    Sorcerer = 3,
    Druid = 4,
};
Q_ENUM_NS(EVocation)

} // namespace vocations

using vocations::EVocation;

// The byte that the player data and the creatures keep for a vocation.
constexpr std::uint8_t vocationByte(EVocation vocation)
{
    return static_cast<std::uint8_t>(vocation);
}

constexpr bool isVocation(std::uint8_t value, EVocation vocation)
{
    return value == vocationByte(vocation);
}

// A vocation byte of the wire carries the vocation in its last decimal digit;
// from this step on, the vocation is the promoted one.
constexpr std::uint8_t PromotedVocationStep = 10;

constexpr std::uint8_t baseVocationOfWireByte(std::uint8_t wireByte)
{
    return wireByte % PromotedVocationStep;
}

constexpr bool isPromotedWireByte(std::uint8_t wireByte)
{
    return wireByte >= PromotedVocationStep;
}

} // namespace shared
