#pragma once

#include "appearances.pb.h"

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dravo::assetgenerator {

// The one way an appearances file is broken, or none.
enum class EAppearancesFault {
    None,
    ContainerAndCumulative,
    WearoutAndExpire,
    ExpireAndExpireStop,
    RefusedVocation,
    MissingFormerExpireObject,
    MissingOutfitTemplateEffect,
    NotAMessage,
};

// Ids of the generated appearances that tests look for.
namespace generatedappearances {
constexpr std::uint32_t GoldCoin = 3031;
constexpr std::uint32_t PlatinumCoin = 3035;
constexpr std::uint32_t CrystalCoin = 3043;
constexpr std::uint32_t Ground = 100;
constexpr std::uint32_t StoneFloor = 101;
constexpr std::uint32_t Wall = 1100;
constexpr std::uint32_t Bag = 2853;
constexpr std::uint32_t Vial = 2874;
constexpr std::uint32_t Torch = 2920;
constexpr std::uint32_t BurningTorch = 2921;
constexpr std::uint32_t Rope = 3003;
constexpr std::uint32_t Sword = 3264;
constexpr std::uint32_t Fountain = 2000;
constexpr std::uint32_t Citizen = 128;
constexpr std::uint32_t OutfitTemplateEffect = 13;
constexpr std::uint32_t Sparkle = 1;
constexpr std::uint32_t Arrow = 1;
} // namespace generatedappearances

// Where the sprites of the worlds' appearances lie: two sheets of 32 x 32
// and one of 64 x 64 sprites, each taken from its first id on; the small
// sprites go on on the second small sheet once the first is full.
struct TWorldSpriteSheets {
    std::uint32_t firstSmallSpriteID = 0;
    std::uint32_t firstLargeSpriteID = 0;
    std::uint32_t firstSecondSmallSpriteID = 0;
};

// One good a trader of the worlds deals in, as the good's appearance tells
// the client where to buy and sell it.
struct TTraderOffer {
    std::uint32_t typeID = 0;
    std::string trader;
    std::string location;
    // What the player pays the trader, and what the trader pays; 0 where
    // there is no such deal.
    std::uint32_t salePrice = 0;
    std::uint32_t buyPrice = 0;
};

// The appearances the tests rely on, drawing on the sprite ids from
// firstSpriteID on (at least 144 of them, one sheet of 32 x 32 sprites), and
// with world sheets also every appearance of the worlds' object table, with
// the offers of the worlds' traders.
protobuf::appearances::Appearances buildAppearances(std::uint32_t firstSpriteID, EAppearancesFault fault,
    const std::optional<TWorldSpriteSheets> &world = {}, const std::vector<TTraderOffer> &traderOffers = {});
// The same, serialized.
QByteArray makeAppearances(std::uint32_t firstSpriteID, EAppearancesFault fault,
    const std::optional<TWorldSpriteSheets> &world = {});

} // namespace dravo::assetgenerator
