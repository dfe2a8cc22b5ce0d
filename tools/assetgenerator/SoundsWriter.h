#pragma once

#include "sounds.pb.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace dravo::assetgenerator {

// The sound files of the generated sounds asset and how the catalogue must
// keep each, by who refers to it. Each is a sine tone of its own frequency,
// so that a recording of the mix tells which sounded how loud.
namespace generatedsounds {
inline constexpr char Music[] = "music-title.wav"; // a music template's track: bytes
inline constexpr char Rain[] = "ambience-rain.wav"; // an ambience loop: bytes
inline constexpr char Thunder[] = "effect-thunder.wav"; // a numeric effect named by an ambience: bytes
inline constexpr char Sword[] = "effect-sword.wav"; // a numeric effect: raw samples
inline constexpr char Unused[] = "unreferenced.wav"; // nothing refers to it: stays on disk
inline constexpr char Button[] = "ui-button.wav"; // the interface's sounds: raw samples

struct TGeneratedSoundFile {
    const char *fileName;
    std::uint32_t soundID;
    double frequency;
    int milliseconds;
};

// Every generated sound file, in catalogue order.
const std::vector<TGeneratedSoundFile> &files();

inline constexpr std::uint32_t TitleMusicTemplate = 300;
inline constexpr std::uint32_t RainAmbienceStream = 200;
inline constexpr std::uint32_t ThunderEffect = 100;
// A weapon sound of the world's effects.
inline constexpr std::uint32_t SwordEffect = 101;
// The numeric effect of the interface's button press.
inline constexpr std::uint32_t ButtonPressEffect = 2774;
} // namespace generatedsounds

protobuf::sound::Sounds makeSounds();

// A 16-bit PCM wave file of a sine tone at half amplitude. The tone starts and
// ends on a zero crossing of its first and last sample, with no fade.
QByteArray makeToneWav(double frequency, int milliseconds, int sampleRate = 44100, int channels = 1);
// The bytes of a generated sound file.
QByteArray makeSoundFile(const generatedsounds::TGeneratedSoundFile &file);

} // namespace dravo::assetgenerator
