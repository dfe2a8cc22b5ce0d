#pragma once

#include "sounds.pb.h"

namespace dravo::assetgenerator {

// The sound files of the generated sounds asset and how the catalogue must
// keep each, by who refers to it.
namespace generatedsounds {
inline constexpr char Music[] = "music-title.ogg"; // a music template's track: bytes
inline constexpr char Rain[] = "ambience-rain.ogg"; // an ambience loop: bytes
inline constexpr char Thunder[] = "effect-thunder.ogg"; // a numeric effect named by an ambience: bytes
inline constexpr char Sword[] = "effect-sword.ogg"; // a numeric effect: raw samples
inline constexpr char Unused[] = "unreferenced.ogg"; // nothing refers to it: stays on disk
} // namespace generatedsounds

protobuf::sound::Sounds makeSounds();

} // namespace dravo::assetgenerator
