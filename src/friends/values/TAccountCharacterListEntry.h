#pragma once

#include <QString>

#include <cstdint>

namespace dravo::friends {

// One character of an account as the server describes it.
struct TAccountCharacterListEntry {
    bool isMainCharacter = false;
    std::uint32_t characterId = 0;
    QString name;
    QString title;
    QString world;
    // The vocation name as the server sends it.
    QString vocation;
    std::uint16_t level = 0;
    std::uint16_t outfitId = 0;
    // Indices into the outfit palette.
    std::uint8_t headColor = 0;
    std::uint8_t torsoColor = 0;
    std::uint8_t legsColor = 0;
    std::uint8_t detailColor = 0;
    bool addon1 = false;
    bool addon2 = false;
    bool isOnline = false;
};

} // namespace dravo::friends
