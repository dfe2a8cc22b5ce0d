#pragma once

#include <QString>

#include <cstdint>

namespace dravo::friends {

// One character of an account as the server describes it; the first part of
// a friend entry too.
struct TAccountCharacterListEntry {
    bool isMainCharacter = false;
    // 0 for the characters of an account search, which do not carry it.
    std::uint32_t accountId = 0;
    std::uint32_t characterId = 0;
    // In friend entries the name of the account's main character.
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
    // Only an account search tells it; false in friend entries.
    bool isOnline = false;

    bool operator==(const TAccountCharacterListEntry &other) const
    {
        return isMainCharacter == other.isMainCharacter && accountId == other.accountId &&
            characterId == other.characterId && name == other.name && title == other.title &&
            world == other.world && vocation == other.vocation && level == other.level &&
            outfitId == other.outfitId && headColor == other.headColor && torsoColor == other.torsoColor &&
            legsColor == other.legsColor && detailColor == other.detailColor && addon1 == other.addon1 &&
            addon2 == other.addon2 && isOnline == other.isOnline;
    }
};

} // namespace dravo::friends
