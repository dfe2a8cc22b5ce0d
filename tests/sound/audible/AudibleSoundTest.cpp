/*
 * Plays generated tones through the real sound objects and compares their measured levels in the
 * recorded mix. A test builds the stack and controller with makeStack, starts its sounds, waits
 * until they have ended, and then calls finishRecording, which tears everything down and reads the
 * file. Measurements come after that, on times relative to the onset of the recording. The
 * expected values are ratios to the reference tone.
 */
#include "SoundsWriter.h"
#include "sound/controller/ISoundGameSession.h"
#include "sound/controller/TSoundController.h"
#include "sound/player/TActiveSoundPlayer.h"
#include "sound/player/TSoundPlayer.h"
#include "sound/provider/TGameSessionSoundProvider.h"
#include "sound/storage/TSoundStorage.h"
#include "support/Eventually.h"
#include "support/SoundTestStack.h"
#include "support/TFakeSoundSession.h"
#include "support/WaveAnalysis.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// What the player hears: the audio library mixes through OpenAL Soft's wave
// driver into a file, and the recording is measured. Each tone has its own
// frequency, so one recording tells the level of each; a reference tone at
// full volume sounds beside the tone under test, so the driver's own gain and
// the moment sounds start do not matter.
namespace {

using namespace dravo::sound;
using dravo::worldmap::TWorldMapCoordinate;
namespace pb = dravo::protobuf::sound;

// The measuring windows hold whole cycles of these tones, which keeps one from leaking into the
// measurement of another: in 0.8 s there are 352, 528 and 704 cycles of 440, 660 and 880 Hz, and
// in 0.05 s there are 22 and 33 of the first two. Check this when a frequency or a window changes.
constexpr double Reference = 660.0;
constexpr double Tone = 440.0;
constexpr double Far = 880.0;

struct TTone {
    TSoundEffectID id;
    double frequency;
    int milliseconds;
};

// A catalogue of single-shot tones, numeric effect n playing sound n.
pb::Sounds toneCatalogue(const std::vector<TTone> &tones)
{
    pb::Sounds sounds;
    for (const TTone &tone : tones) {
        pb::Sound &file = *sounds.add_sound();
        file.set_id(tone.id);
        // makeStack builds the same name again when it delivers the bytes, so the two must change
        // together.
        file.set_filename("tone-" + std::to_string(tone.id) + ".wav");
        pb::NumericSoundEffect &effect = *sounds.add_numeric_sound_effect();
        effect.set_id(tone.id);
        effect.set_numeric_sound_type(pb::NUMERIC_SOUND_TYPE_WEAPON_ATTACK);
        effect.mutable_simple_sound_effect()->set_sound_id(tone.id);
    }
    return sounds;
}

QString recordingPath()
{
    // Static, so the driver's configuration and the later reading get the same path. The tests
    // share this one file, so a recording has to be read before the next test plays.
    static QTemporaryDir directory;
    return directory.filePath(QStringLiteral("mix.wav"));
}

class AudibleSoundTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { soundtest::useWaveAudioDriver(recordingPath()); }

    void makeStack(const std::vector<TTone> &tones)
    {
        m_pStack = std::make_unique<soundtest::TSoundTestStack>(toneCatalogue(tones));
        for (const TTone &tone : tones) {
            const std::string name = "tone-" + std::to_string(tone.id) + ".wav";
            m_pStack->deliver(
                name.c_str(), dravo::assetgenerator::makeToneWav(tone.frequency, tone.milliseconds));
        }
        // The tests start playing right after makeStack, so the sounds have to be decoded by then.
        EXPECT_EVENTUALLY(!m_pStack->isDecoding());
        m_pController = std::make_shared<TSoundController>(m_pStack->m_pMetadata, m_pStack->m_pSoundManager,
            m_pStack->m_pPlayers, m_pStack->m_pConfiguration);
    }

    // Ends every audio object, which closes the device and completes the file.
    soundtest::TWaveRecording finishRecording()
    {
        // The controller was given shared pointers to the stack's objects, so resetting the stack
        // alone might not end them. Both go before the file is opened for reading.
        m_pController.reset();
        m_pStack.reset();
        return soundtest::TWaveRecording(recordingPath());
    }

    bool anySingleShotPlaying()
    {
        // Polling also drives the controller, as nothing else in these tests calls its update.
        // Sounds started by hand are in the controller's own list, those of the game session in
        // the combat sound's list, so both have to be empty.
        m_pController->update(0);
        return !m_pController->singleShotTokens().empty() ||
            !m_pController->combatSound().singleShotTokens().empty();
    }

    // Members are destroyed in reverse order, so the controller goes before the stack even when a
    // failed assertion leaves a test early.
    std::unique_ptr<soundtest::TSoundTestStack> m_pStack;
    std::shared_ptr<TSoundController> m_pController;
};

TEST_F(AudibleSoundTest, TheModifiersMultiplyIntoWhatIsHeard)
{
    makeStack({ { 1, Tone, 1500 }, { 2, Reference, 1500 } });
    // The modifiers are percentages: 1.0 x 0.7 x 0.5 x 1.2 = 0.42, the ratio expected below. Sound
    // 2 has default modifiers and serves as the reference.
    for (const auto &[sound, modifiers] :
        { std::pair<TSoundEffectID, TVolumeModifiers> { 1, { 100, 70, 50, 120 } }, { 2, {} } }) {
        std::optional<TSoundPlayerToken> token = m_pController->playSingleShot(sound, modifiers, 1.0f);
        ASSERT_TRUE(token);
        // The token moves into the controller's list, so it outlives this turn of the loop and
        // anySingleShotPlaying can see it.
        m_pController->singleShotTokens().push_back(std::move(*token));
    }
    EXPECT_TRUE(QTest::qWaitFor([this] { return !anySingleShotPlaying(); }, 10'000));

    const soundtest::TWaveRecording recording = finishRecording();
    // The window runs from 0.3 s to 1.1 s after the onset, clear of both the start and the end of
    // the 1.5 s tones.
    const double start = recording.onset() + 0.3;
    const double ratio = recording.amplitude(Tone, start, 0.8) / recording.amplitude(Reference, start, 0.8);
    EXPECT_NEAR(ratio, 0.42, 0.02);
}

TEST_F(AudibleSoundTest, APitchOfOneAndAQuarterRaisesATone440To550)
{
    makeStack({ { 1, Tone, 1500 }, { 2, Reference, 1500 } });
    // 440 Hz x 1.25 = 550 Hz. The faster playback also shortens the 1.5 s tone to 1.2 s, and the
    // window below, from 0.2 s to 1.0 s, still fits inside it.
    for (const auto &[sound, pitch] : { std::pair<TSoundEffectID, float> { 1, 1.25f }, { 2, 1.0f } }) {
        std::optional<TSoundPlayerToken> token = m_pController->playSingleShot(sound, {}, pitch);
        ASSERT_TRUE(token);
        m_pController->singleShotTokens().push_back(std::move(*token));
    }
    EXPECT_TRUE(QTest::qWaitFor([this] { return !anySingleShotPlaying(); }, 10'000));

    const soundtest::TWaveRecording recording = finishRecording();
    const double start = recording.onset() + 0.2;
    const double reference = recording.amplitude(Reference, start, 0.8);
    EXPECT_NEAR(recording.amplitude(550.0, start, 0.8) / reference, 1.0, 0.1);
    // Almost nothing may be left at 440 Hz, which shows that the tone was moved and not merely
    // joined by a second one.
    EXPECT_LT(recording.amplitude(Tone, start, 0.8) / reference, 0.05);
}

TEST_F(AudibleSoundTest, AFadeOfTwoSecondsIsAtHalfVolumeAfterOne)
{
    makeStack({ { 1, Tone, 3500 }, { 2, Reference, 3500 } });
    std::optional<TSoundPlayerToken> reference = m_pController->playSingleShot(2, {}, 1.0f);
    ASSERT_TRUE(reference);
    // This reference stays usable because the token is kept in the local optional until the reset
    // below, after the last poll.
    TSoundPlayer &referencePlayer = reference->player();
    TActiveSoundPlayer fading(m_pStack->m_pPlayers);
    fading.setFadeSettings(2000, 100);
    // The time is set to 0 before the sound is handed over, so the fade counts from the same zero
    // as the reference's position.
    fading.update(0);
    fading.setSound(std::move(*m_pStack->m_pSoundManager->acquirePlayableSound(1)));
    // The fade runs on the clock of what is heard: the reference's position.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            fading.update(referencePlayer.playingOffset());
            return !referencePlayer.isPlaying();
        },
        15'000));
    fading.stopAndResetPlayers();
    reference.reset();

    const soundtest::TWaveRecording recording = finishRecording();
    const double onset = recording.onset();
    // Measures 50 ms centred on the given second. The window is short because the volume changes
    // while it is measured: over two seconds the fade gains only 0.025 in that time.
    const auto level = [&](double seconds) {
        return recording.amplitude(Tone, onset + seconds - 0.025, 0.05) /
            recording.amplitude(Reference, onset + seconds - 0.025, 0.05);
    };
    // A linear fade over 2 s gives 0.1 / 2 = 0.05 and 1 / 2 = 0.5, and stays at 1 from the second
    // second on.
    EXPECT_NEAR(level(0.1), 0.05, 0.06);
    EXPECT_NEAR(level(1.0), 0.5, 0.08);
    EXPECT_NEAR(level(3.0), 1.0, 0.05);
    // Both windows lie after the fade and before the tones end at 3.5 s, so the whole mix has to
    // keep its level there.
    EXPECT_NEAR(recording.rms(onset + 2.5, 0.5), recording.rms(onset + 2.9, 0.5), 0.02);
}

TEST_F(AudibleSoundTest, TheWorldsEffectsAreQuieterAFloorUpAndSilentTenFieldsAway)
{
    makeStack({ { 1, Tone, 1500 }, { 2, Reference, 1500 }, { 3, Far, 1500 } });
    auto pSession = std::make_shared<soundtest::TFakeSoundSession>();
    pSession->moveTo({ 100, 100, 7 });
    m_pController->connectToGameSession(pSession);
    const auto at = [](TSoundEffectID effect, const TWorldMapCoordinate &position) {
        TSoundEffectToPlay sound;
        sound.soundEffectID = effect;
        sound.position = position;
        sound.source = SOUND_EFFECT_SOURCE_CREATURE;
        return sound;
    };
    // The listener stands at (100, 100, 7). Sound 1 is on the neighbouring floor 6 and expected at
    // 0.7, sound 2 is at the listener's place and is the reference, and sound 3 is ten fields away
    // on the same floor.
    pSession->m_pStorage->setSoundsToPlay(
        { at(1, { 100, 100, 6 }), at(2, { 100, 100, 7 }), at(3, { 110, 100, 7 }) }, 0);
    // All three have to be seen playing first. Without this wait the next one could succeed at
    // once, on lists that are still empty. The count of 3 includes the inaudible sound, which gets
    // a token as well.
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return m_pController->combatSound().singleShotTokens().size() == 3; }));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !anySingleShotPlaying(); }, 10'000));
    m_pController->connectToGameSession(nullptr);

    const soundtest::TWaveRecording recording = finishRecording();
    const double start = recording.onset() + 0.3;
    const double reference = recording.amplitude(Reference, start, 0.8);
    EXPECT_NEAR(recording.amplitude(Tone, start, 0.8) / reference, 0.7, 0.02);
    EXPECT_LT(recording.amplitude(Far, start, 0.8) / reference, 0.01);
}

} // namespace
