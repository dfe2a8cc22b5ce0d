#pragma once

#include <QString>

#include <cstdint>

namespace dravo::cyclopedia {

// One achievement of the character as the server lists it.
struct TAchievementEntry {
    std::uint16_t id = 0;
    // Seconds since the epoch.
    std::uint32_t unlockTime = 0;
    bool secret = false;
    QString name;
    QString description;
    std::uint8_t grade = 0;
};

} // namespace dravo::cyclopedia
