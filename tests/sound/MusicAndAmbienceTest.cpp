/*
 * Drives the music and ambience controllers over a soundtest::TSoundTestStack, which supplies
 * metadata, sound manager, player pool and configuration. Each fixture extends the generated
 * catalogue with its own tracks or streams and delivers the requested files before a test begins.
 * Time is a number passed to update(), so pauses of minutes run through in a loop; only the end of
 * a played track is awaited in real time. Options are changed in the stack and take effect on a
 * running controller through onSoundOptionsChanged().
 */
#include "SoundsWriter.h"
#include "StaticDataWriter.h"
#include "config/clientoptions/TClientOptions.h"
#include "sound/controller/TSoundControllerAmbience.h"
#include "sound/controller/TSoundControllerMusic.h"
#include "sound/player/TActiveSoundPlayer.h"
#include "sound/player/TSoundPlayer.h"
#include "support/Eventually.h"
#include "support/SoundTestStack.h"

#include <gtest/gtest.h>

namespace {

using namespace dravo::sound;
using dravo::config::EClientOption;
using soundtest::soundIdOf;
namespace generatedsounds = dravo::assetgenerator::generatedsounds;
namespace pb = dravo::protobuf::sound;

constexpr TSoundEffectID TitleTemplate = generatedsounds::TitleMusicTemplate;
constexpr TSoundEffectID FieldMusic = 301;
constexpr TSoundEffectID FanfareMusic = 302;

// The generated catalogue with a music track and an immediate one besides the title.
pb::Sounds catalogueWithMusic()
{
    pb::Sounds sounds = dravo::assetgenerator::makeSounds();
    pb::MusicTemplate &field = *sounds.add_music_template();
    field.set_id(FieldMusic);
    // Each track gets a sound of its own, so the current sound id alone tells which one plays:
    // Music for the title, Rain for the field track, Thunder for the fanfare.
    field.set_sound_id(soundIdOf(generatedsounds::Rain));
    field.set_music_type(pb::MUSIC_TYPE_MUSIC);
    pb::MusicTemplate &fanfare = *sounds.add_music_template();
    fanfare.set_id(FanfareMusic);
    fanfare.set_sound_id(soundIdOf(generatedsounds::Thunder));
    fanfare.set_music_type(pb::MUSIC_TYPE_MUSIC_IMMEDIATE);
    return sounds;
}

// Holds one music controller over a stack whose files are already delivered. m_Stack has to be
// declared before m_Music, whose constructor takes the stack's pointers.
class MusicControllerTest : public ::testing::Test {
protected:
    MusicControllerTest()
        : m_Stack(catalogueWithMusic(), shortMusic())
        , m_Music(m_Stack.m_pMetadata, m_Stack.m_pSoundManager, m_Stack.m_pPlayers, m_Stack.m_pConfiguration)
    {
        m_Stack.deliverRequestedFiles();
    }

    // Static because it is called in the initialiser list, before the fixture's members exist.
    static TSoundSettings shortMusic()
    {
        TSoundSettings settings;
        // Without a fade a change of track shows within an update or two, and the tests need not
        // step through it.
        settings.musicFadeDuration = 0;
        return settings;
    }

    // Runs updates one second apart until the condition holds or the time is up.
    template<typename TCondition>
    bool runUntil(TCondition condition, ::shared::TMilliseconds until)
    {
        // On success m_Now stays at the update that met the condition, so a test can read when it
        // happened. On failure it ends one step past the limit: from 1000 with a limit of 3000
        // there are updates at 1000, 2000 and 3000, and m_Now is left at 4000.
        for (; m_Now <= until; m_Now += 1000) {
            m_Music.update(m_Now);
            if (condition())
                return true;
        }
        return false;
    }

    // Zero means that no track is set.
    TSoundEffectID playingSound() const { return m_Music.musicPlayer().currentSoundId(); }

    soundtest::TSoundTestStack m_Stack;
    TSoundControllerMusic m_Music;
    ::shared::TMilliseconds m_Now = 1000;
};

TEST_F(MusicControllerTest, TheStartScreenPlaysTheTitleMusicAtOnce)
{
    m_Music.setStartScreenShown(true);
    // The request is there before any update; only the playing needs them.
    ASSERT_TRUE(m_Music.requestedTemplate());
    EXPECT_EQ(m_Music.requestedTemplate()->musicTemplateID, TitleTemplate);
    EXPECT_TRUE(runUntil([this] { return playingSound() == soundIdOf(generatedsounds::Music); }, 3000));
    EXPECT_TRUE(m_Music.musicPlayer().isPlaying());
    EXPECT_EQ(m_Music.musicPlayer().getVolume(), 50); // the music option's default
}

// At start the start screen is shown before the catalogue and the title's
// file have arrived; the title music plays once they have.
TEST_F(MusicControllerTest, TheTitleMusicWaitsForTheCatalogueAndItsFile)
{
    // Needs a stack of its own with an empty catalogue, since the fixture's already has both
    // catalogue and files.
    soundtest::TSoundTestStack stack(dravo::protobuf::sound::Sounds(), shortMusic());
    TSoundControllerMusic music(
        stack.m_pMetadata, stack.m_pSoundManager, stack.m_pPlayers, stack.m_pConfiguration);
    music.setStartScreenShown(true);
    music.update(1000);
    EXPECT_FALSE(music.requestedTemplate());

    // The start screen is not announced again after this: the controller has to find the title by
    // itself once the metadata is in.
    stack.m_pMetadata->loadSoundMetadata(
        dravo::assetgenerator::serialize(catalogueWithMusic()), dravo::assets::TAsset());
    ::shared::TMilliseconds now = 2000;
    // Leaves now at 5000, after updates at 2000, 3000 and 4000. The template is known by then, but
    // its file is not, so no sound may be current.
    for (; now < 5000; now += 1000)
        music.update(now);
    EXPECT_EQ(music.musicPlayer().currentSoundId(), 0);
    stack.deliverRequestedFiles();
    music.update(now);
    music.update(now + 1000);
    EXPECT_EQ(music.musicPlayer().currentSoundId(), soundIdOf(generatedsounds::Music));
}

TEST_F(MusicControllerTest, TheAnthemOptionKeepsTheTitleMusicSilent)
{
    m_Stack.m_pOptions->setBoolOption(EClientOption::soundAnthemEnabled, false);
    m_Music.setStartScreenShown(true);
    // Looks for any sound at all: false means that five updates, from 1 s to 5 s, went by in
    // silence.
    EXPECT_FALSE(runUntil([this] { return playingSound() != 0; }, 5000));
}

TEST_F(MusicControllerTest, ATrackPlaysOnceAndNotAgainBeforeItsEarliestTime)
{
    m_Music.setStartScreenShown(false);
    // The limit of 122 s below covers the longest pause of 120 s, counted from the first update at
    // 1 s, with one step to spare.
    m_Music.setCurrentMusicTemplate(FieldMusic);
    // The first track waits the pause of a first track, 10 to 120 s.
    EXPECT_TRUE(runUntil([this] { return playingSound() == soundIdOf(generatedsounds::Rain); }, 122'000));
    // m_Now is the update in which the track began, so this checks the lower end of the pause.
    EXPECT_GE(m_Now, 10'000);
    // The one-second track ends, in real time; its next start is 600 to 1200 s away.
    EXPECT_TRUE(QTest::qWaitFor([this] {
        // m_Now stands still while the event loop lets the track run out, so the wait adds nothing
        // to the controller's clock and the distance to the next start can be measured from it.
        m_Music.update(m_Now);
        return !m_Music.musicPlayer().isPlaying() && !m_Music.currentTemplate();
    }));
    // Given in seconds, while m_Now counts milliseconds; hence the division by 1000 below.
    const std::optional<std::int64_t> earliest = m_Music.earliestTime(FieldMusic);
    ASSERT_TRUE(earliest);
    // One second of leeway below the 600.
    EXPECT_GE(*earliest - m_Now / 1000, 599);
    EXPECT_LE(*earliest - m_Now / 1000, 1200);
    // The field template was never withdrawn, yet it must not become current again before its
    // earliest time.
    EXPECT_FALSE(m_Music.currentTemplate());
}

TEST_F(MusicControllerTest, BattleKeepsPlainMusicFromStartingWhenConfiguredSo)
{
    TSoundSettings settings = shortMusic();
    settings.musicVolumeWithBattlesign = 0;
    // The battle volume goes in with the settings when a stack is built, so the fixture's stack
    // cannot serve here.
    soundtest::TSoundTestStack stack(catalogueWithMusic(), settings);
    stack.deliverRequestedFiles();
    TSoundControllerMusic music(
        stack.m_pMetadata, stack.m_pSoundManager, stack.m_pPlayers, stack.m_pConfiguration);
    music.setBattle(true);
    music.setCurrentMusicTemplate(FieldMusic);
    for (::shared::TMilliseconds now = 1000; now < 20'000; now += 1000)
        music.update(now);
    EXPECT_EQ(music.musicPlayer().currentSoundId(), 0);
    // An immediate track plays all the same.
    music.setCurrentMusicTemplate(FanfareMusic);
    // Battle is still on. Two updates are enough, so the immediate track passes over both the
    // battle rule and the long pause of a first track.
    music.update(21'000);
    music.update(22'000);
    EXPECT_EQ(music.musicPlayer().currentSoundId(), soundIdOf(generatedsounds::Thunder));
}

TEST_F(MusicControllerTest, AnUnknownTemplateIsNotRequestedAndAMasterVolumeOfZeroCutsTheMusic)
{
    m_Music.setStartScreenShown(true);
    ASSERT_TRUE(runUntil([this] { return playingSound() != 0; }, 3000));
    // An id missing from the catalogue clears the request and does not leave the title's in place.
    m_Music.setCurrentMusicTemplate(999);
    EXPECT_FALSE(m_Music.requestedTemplate());
    m_Stack.m_pOptions->setIntOption(EClientOption::soundMasterVolume, 0);
    // The new volume has to act within this call; the checks on the fading player come before the
    // next update.
    m_Music.onSoundOptionsChanged();
    // Cut, not faded: silent at once, and given back at the next update.
    ASSERT_EQ(m_Music.musicPlayer().fadingPlayers().size(), 1u);
    EXPECT_EQ(m_Music.musicPlayer().fadingPlayers().front().player().soundSource().getVolume(), 0.0f);
    m_Music.update(m_Now + 1000);
    EXPECT_FALSE(m_Music.musicPlayer().isPlaying());
    // No other controller draws on this pool, so a full count shows that the music player gave its
    // entry back.
    EXPECT_EQ(m_Stack.m_pPlayers->freeEntryCount(), TSoundPlayerManager::PoolSize);
}

// Offers a catalogue with one ambience stream (210) and one object stream (400), and builds
// whichever controller a test asks for.
class AmbienceTest : public ::testing::Test {
protected:
    static pb::Sounds catalogue()
    {
        pb::Sounds sounds = dravo::assetgenerator::makeSounds();
        pb::AmbienceStream &stream = *sounds.add_ambience_stream();
        stream.set_id(210);
        stream.set_looping_sound_id(soundIdOf(generatedsounds::Rain));
        // The entry with 0 must never be scheduled, so the stream is expected to keep two future
        // sounds out of three.
        for (const std::uint32_t seconds : { 5u, 10u, 0u }) {
            pb::DelayedSoundEffect &effect = *stream.add_delayed_effects();
            effect.set_numeric_sound_effect_id(generatedsounds::ThunderEffect);
            effect.set_delay_seconds(seconds);
        }
        // The sound changes with the number of objects: Rain from 1, Thunder from 5.
        pb::AmbienceObjectStream &fountain = *sounds.add_ambience_object_stream();
        fountain.set_id(400);
        fountain.add_counted_appearance_types(1234);
        pb::AppearanceTypesCountSoundEffect &one = *fountain.add_sound_effects();
        one.set_count(1);
        one.set_looping_sound_id(soundIdOf(generatedsounds::Rain));
        pb::AppearanceTypesCountSoundEffect &five = *fountain.add_sound_effects();
        five.set_count(5);
        five.set_looping_sound_id(soundIdOf(generatedsounds::Thunder));
        return sounds;
    }

    AmbienceTest()
        : m_Stack(catalogue())
    {
        m_Stack.deliverRequestedFiles();
    }

    // Works for both ambience controllers because they take the same four arguments.
    template<typename TController>
    std::unique_ptr<TController> make()
    {
        return std::make_unique<TController>(
            m_Stack.m_pMetadata, m_Stack.m_pSoundManager, m_Stack.m_pPlayers, m_Stack.m_pConfiguration);
    }

    soundtest::TSoundTestStack m_Stack;
};

// A delay of 0 would bring its sound due again at once, for ever.
TEST_F(AmbienceTest, OccasionalSoundsRecurAroundTheirDelaysAndNoneWithoutDelay)
{
    auto pStream = make<TSoundControllerAmbienceStream>();
    // Sets the controller's clock before the start, because the due times are counted from it:
    // they must lie at 50,000 or later, not near zero.
    pStream->update(50'000);
    pStream->setRequestedStreamID(210);
    pStream->startAmbienceStream(true);
    // 5 s and 10 s, doubled: the earlier one draws afresh, the other is moved
    // earlier by the smaller draw.
    ASSERT_EQ(pStream->futureSounds().size(), 2u);
    for (const auto &[time, effect] : pStream->futureSounds()) {
        EXPECT_GT(effect.delayMilliseconds, 0);
        EXPECT_GE(time, 50'000);
        EXPECT_LE(time, 50'000 + 30'000);
    }
    ::shared::TMilliseconds now = 50'000;
    std::size_t played = 0;
    // 200 steps of 500 ms make 100 s, many times both delays. The count of two in each step shows
    // that a sound that came due was scheduled again.
    for (int step = 0; step < 200; ++step) {
        now += 500;
        pStream->update(now);
        // Keeps the highest number seen, since a token may be gone again by the last step.
        played = std::max(played, pStream->singleShotTokens().size());
        EXPECT_EQ(pStream->futureSounds().size(), 2u);
    }
    EXPECT_GE(played, 1u);
    // After an update nothing may be left overdue.
    EXPECT_GT(pStream->futureSounds().begin()->first, now);
}

TEST_F(AmbienceTest, ObjectSoundsFollowTheCountAndTheNearestObject)
{
    auto pObjects = make<TSoundControllerAmbienceObjectSound>();
    // Looks the entry up anew on each call, and at() throws if the stream has none.
    const auto entry = [&pObjects]() -> const TSoundControllerAmbienceObjectSound::TObjectStreamEntry & {
        return pObjects->entries().at(400);
    };
    // Count picks the sound and distance the volume. 4 objects still use the entry for 1, while 5
    // and 9 use the one for 5. Each step of distance takes 10 off the modifier: 100 at 0, 70 at 3
    // and 0 at 10.
    const struct {
        std::size_t count;
        int distance;
        TSoundEffectID sound;
        int distanceModifier;
    } rows[] = {
        { 1, 0, soundIdOf(generatedsounds::Rain), 100 },
        { 4, 3, soundIdOf(generatedsounds::Rain), 70 },
        { 5, 3, soundIdOf(generatedsounds::Thunder), 70 },
        { 9, 10, soundIdOf(generatedsounds::Thunder), 0 },
    };
    ::shared::TMilliseconds now = 0;
    for (const auto &row : rows) {
        pObjects->ambienceObjectStreamCountChanged(400, row.count, row.distance);
        pObjects->update(now += 100);
        ASSERT_TRUE(entry().pPlayer);
        EXPECT_EQ(entry().pPlayer->currentSoundId(), row.sound) << row.count;
        EXPECT_EQ(entry().pPlayer->getDistanceModifier(), row.distanceModifier) << row.count;
        EXPECT_TRUE(entry().pPlayer->isLooping());
    }
    // Switching from A to B faded A out over the object fade time.
    pObjects->ambienceObjectStreamCountChanged(400, 0, 10);
    // A count of 0 ends the sound through the same fade; it must have stopped after an update 600
    // ms later and another 1 ms after that.
    pObjects->update(now += 600);
    pObjects->update(now += 1);
    EXPECT_FALSE(entry().pPlayer->isPlaying());

    // The session counts only the catalogue's streams; another id makes no entry.
    pObjects->ambienceObjectStreamCountChanged(401, 3, 1);
    EXPECT_EQ(pObjects->entries().count(401), 0u);
}

TEST_F(AmbienceTest, NoAmbienceVolumeCutsTheStreamAndRaisingItRestartsIt)
{
    auto pStream = make<TSoundControllerAmbienceStream>();
    pStream->setRequestedStreamID(210);
    // The loop begins within this call, before any update.
    pStream->startAmbienceStream(false);
    ASSERT_TRUE(pStream->isLoopPlaying());
    m_Stack.m_pOptions->setIntOption(EClientOption::soundAmbienceVolume, 0);
    pStream->onSoundOptionsChanged();
    // Gone as soon as the option is announced; the update after it also clears the players still
    // held.
    EXPECT_EQ(pStream->loopingPlayer(), nullptr);
    pStream->update(1);
    EXPECT_TRUE(pStream->heldActivePlayers().empty());

    m_Stack.m_pOptions->setIntOption(EClientOption::soundAmbienceVolume, 60);
    // The stream starts again without another startAmbienceStream, so the cut must not have
    // dropped the requested id.
    pStream->onSoundOptionsChanged();
    ASSERT_NE(pStream->loopingPlayer(), nullptr);
    EXPECT_TRUE(pStream->isLoopPlaying());
    EXPECT_EQ(pStream->loopingPlayer()->getVolume(), 60);
}

} // namespace
