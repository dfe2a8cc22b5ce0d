#include "SoundsWriter.h"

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

} // namespace

pb::Sounds makeSounds()
{
    pb::Sounds sounds;
    addSound(sounds, 1, generatedsounds::Music);
    addSound(sounds, 2, generatedsounds::Rain);
    addSound(sounds, 3, generatedsounds::Thunder);
    addSound(sounds, 4, generatedsounds::Sword);
    addSound(sounds, 5, generatedsounds::Unused);

    pb::NumericSoundEffect &thunder = *sounds.add_numeric_sound_effect();
    thunder.set_id(100);
    thunder.mutable_simple_sound_effect()->set_sound_id(3);
    pb::NumericSoundEffect &sword = *sounds.add_numeric_sound_effect();
    sword.set_id(101);
    sword.set_numeric_sound_type(pb::NUMERIC_SOUND_TYPE_WEAPON_ATTACK);
    sword.mutable_random_sound_effect()->add_random_sound_id(4);
    // Ids above 16 bits name the sound of their low bits.
    sword.mutable_random_sound_effect()->add_random_sound_id(0x10000 + 4);

    pb::AmbienceStream &rain = *sounds.add_ambience_stream();
    rain.set_id(200);
    rain.set_looping_sound_id(2);
    pb::DelayedSoundEffect &delayed = *rain.add_delayed_effects();
    delayed.set_numeric_sound_effect_id(100);
    delayed.set_delay_seconds(7);

    pb::MusicTemplate &title = *sounds.add_music_template();
    title.set_id(300);
    title.set_sound_id(1);
    title.set_music_type(pb::MUSIC_TYPE_MUSIC_TITLE);
    return sounds;
}

} // namespace dravo::assetgenerator
