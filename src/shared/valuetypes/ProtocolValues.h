#pragma once

#include <QColor>

#include <cstdint>

namespace dravo::shared {

// The current time as the protocol's 32-bit Unix time (the low 32 bits of the
// 64-bit second count).
std::uint32_t currentUnixTime32();

// The protocol's 8-bit colour index: a 6x6x6 colour cube for 0..215, black above.
QColor colorFromEightBitIndex(std::uint8_t index);

} // namespace dravo::shared
