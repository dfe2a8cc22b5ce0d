/*
 * Builds a small sound catalogue in memory together with the WAV data it refers to. One table of
 * generated files drives both halves: makeSounds turns its rows into catalogue entries and hangs
 * effects, ambience and music on them, while makeSoundFile synthesizes a row's tone through
 * makeToneWav. The effects refer to sounds by literal id, so those numbers have to stay in step
 * with the table.
 */
#include "SoundsWriter.h"

#include <QDataStream>
#include <QIODevice>

#include <cmath>

namespace dravo::assetgenerator {

namespace {

namespace pb = protobuf::sound;

void addSound(pb::Sounds &sounds, std::uint32_t id, const char *fileName)
{
    pb::Sound &sound = *sounds.add_sound();
    sound.set_id(id);
    sound.set_filename(fileName);
    sound.set_original_filename(std::string("original-") + fileName);
}

// The interface's sounds, as the sound helper names them.
constexpr std::uint32_t InterfaceSounds[] = { 2773, 2774, 2775, 2780, 2781, 2782, 2783, 2784, 2785, 2806,
    2807 };

} // namespace

const std::vector<generatedsounds::TGeneratedSoundFile> &generatedsounds::files()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The second column is the id that makeSounds repeats as a literal; renumbering a row
    // means changing it there too.
    static const std::vector<TGeneratedSoundFile> generated {
        { Music, 1, 330.0, 3000 },
        { Rain, 2, 220.0, 1000 },
        { Thunder, 3, 110.0, 500 },
        { Sword, 4, 880.0, 300 },
        { Unused, 5, 1000.0, 100 },
        { Button, 6, 1320.0, 150 },
    };
    return generated;
}

pb::Sounds makeSounds()
{
    pb::Sounds sounds;
    for (const generatedsounds::TGeneratedSoundFile &file : generatedsounds::files())
        addSound(sounds, file.soundID, file.fileName);

    pb::NumericSoundEffect &thunder = *sounds.add_numeric_sound_effect();
    thunder.set_id(generatedsounds::ThunderEffect);
    thunder.mutable_simple_sound_effect()->set_sound_id(3);
    pb::NumericSoundEffect &sword = *sounds.add_numeric_sound_effect();
    sword.set_id(generatedsounds::SwordEffect);
    sword.set_numeric_sound_type(pb::NUMERIC_SOUND_TYPE_WEAPON_ATTACK);
    sword.mutable_random_sound_effect()->add_random_sound_id(4);
    // Ids above 16 bits name the sound of their low bits.
    sword.mutable_random_sound_effect()->add_random_sound_id(0x10000 + 4);
    // Every interface id gets its own effect, but all of them play sound 6, the Button tone.
    for (const std::uint32_t id : InterfaceSounds) {
        pb::NumericSoundEffect &button = *sounds.add_numeric_sound_effect();
        button.set_id(id);
        button.set_numeric_sound_type(pb::NUMERIC_SOUND_TYPE_UI);
        button.mutable_simple_sound_effect()->set_sound_id(6);
    }

    pb::AmbienceStream &rain = *sounds.add_ambience_stream();
    rain.set_id(generatedsounds::RainAmbienceStream);
    rain.set_looping_sound_id(2);
    pb::DelayedSoundEffect &delayed = *rain.add_delayed_effects();
    // This takes the id of a numeric effect, not of a sound, unlike the looping id above.
    delayed.set_numeric_sound_effect_id(generatedsounds::ThunderEffect);
    delayed.set_delay_seconds(7);

    pb::MusicTemplate &title = *sounds.add_music_template();
    title.set_id(generatedsounds::TitleMusicTemplate);
    title.set_sound_id(1);
    title.set_music_type(pb::MUSIC_TYPE_MUSIC_TITLE);
    return sounds;
}

QByteArray makeToneWav(double frequency, int milliseconds, int sampleRate, int channels)
{
    // Widened to 64 bits because the product can exceed an int: at 44100 Hz that happens after
    // about 48 seconds. A 150 ms tone at that rate has 6615 frames, or 13230 data bytes in mono.
    const auto frames =
        static_cast<std::uint32_t>(static_cast<std::int64_t>(sampleRate) * milliseconds / 1000);
    const std::uint32_t dataSize = frames * static_cast<std::uint32_t>(channels) * 2;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // Raw writes keep the tags bare; streaming a string with << would put a length in front.
    out.writeRawData("RIFF", 4);
    // The RIFF size leaves out its own 8 bytes, so the 44-byte header counts as 36.
    out << quint32(36 + dataSize);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(channels) << quint32(sampleRate)
        << quint32(sampleRate * channels * 2) << quint16(channels * 2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(dataSize);
    const double pi = std::acos(-1.0);
    for (std::uint32_t frame = 0; frame < frames; ++frame) {
        // Half amplitude peaks at 16384 after rounding, well inside 16 bits.
        const double value = 0.5 * std::sin(2.0 * pi * frequency * frame / sampleRate);
        const auto sample = static_cast<qint16>(std::lround(value * 32767.0));
        for (int channel = 0; channel < channels; ++channel)
            out << sample;
    }
    return bytes;
}

QByteArray makeSoundFile(const generatedsounds::TGeneratedSoundFile &file)
{
    return makeToneWav(file.frequency, file.milliseconds);
}

} // namespace dravo::assetgenerator
