/*
 * Drives the sound controller on a test stack with a generated catalogue and a fake game session.
 * Effects played by the session travel through its storage to the controller's combat sound, which
 * takes players from the stack's pool and holds them as tokens. Played effects and interface
 * triggers are handled later, so those tests poll for the outcome, while resolving a sound,
 * playing a single shot or handling a server trigger is checked straight after the call. Volumes
 * come from the client options, which the configuration scales by the master volume.
 */
#include "SoundsWriter.h"
#include "StaticDataWriter.h"
#include "config/clientoptions/TClientOptions.h"
#include "input/gameactions/FeatureGameActions.h"
#include "shared/randomnumbergenerator/TRandomNumberGenerator.h"
#include "sound/controller/ISoundGameSession.h"
#include "sound/controller/TSoundController.h"
#include "sound/controller/TSoundControllerAmbience.h"
#include "sound/controller/TSoundControllerMusic.h"
#include "sound/objectsounds/TObjectSoundController.h"
#include "sound/player/TActiveSoundPlayer.h"
#include "sound/player/TSoundPlayer.h"
#include "sound/provider/TGameSessionSoundProvider.h"
#include "sound/storage/TSoundStorage.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"
#include "support/SoundTestStack.h"
#include "support/TFakeSoundSession.h"

#include <QLoggingCategory>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace dravo::sound;
using dravo::config::EClientOption;
using dravo::worldmap::TWorldMapCoordinate;
using soundtest::soundIdOf;
namespace generatedsounds = dravo::assetgenerator::generatedsounds;
namespace pb = dravo::protobuf::sound;

using soundtest::TFakeSoundSession;

// Fields not set here keep their defaults. Callers that only care about place and effect get a
// creature as the source.
TSoundEffectToPlay effectAt(const TWorldMapCoordinate &position, TSoundEffectID effect,
    std::uint32_t source = SOUND_EFFECT_SOURCE_CREATURE)
{
    TSoundEffectToPlay sound;
    sound.position = position;
    sound.soundEffectID = effect;
    sound.source = static_cast<ESoundEffectSource>(source);
    return sound;
}

// The generated catalogue with a few more weapon sounds, one per sound file.
pb::Sounds catalogueWithWeaponSounds()
{
    pb::Sounds sounds = dravo::assetgenerator::makeSounds();
    for (const auto &file : generatedsounds::files()) {
        pb::NumericSoundEffect &effect = *sounds.add_numeric_sound_effect();
        // Tests reach these effects as 500 plus the sound id, so the sword's sound 4 is played by
        // effect 504. Sound ids of the generated files have to stay below 100, or they would run
        // into the burst effects that start at 600.
        effect.set_id(500 + file.soundID);
        effect.set_numeric_sound_type(pb::NUMERIC_SOUND_TYPE_WEAPON_ATTACK);
        effect.mutable_simple_sound_effect()->set_sound_id(file.soundID);
    }
    // Sounds whose files never arrive, for bursts.
    for (std::uint32_t i = 0; i < 25; ++i) {
        pb::Sound &file = *sounds.add_sound();
        file.set_id(1000 + i);
        file.set_filename("burst-" + std::to_string(i) + ".wav");
        pb::NumericSoundEffect &effect = *sounds.add_numeric_sound_effect();
        // Effects 600 to 624 play sounds 1000 to 1024. The distance between the two ranges lets a
        // test tell from a log line whether it names the effect or the sound.
        effect.set_id(600 + i);
        effect.set_numeric_sound_type(pb::NUMERIC_SOUND_TYPE_CREATURE_ATTACK);
        effect.mutable_simple_sound_effect()->set_sound_id(1000 + i);
    }
    return sounds;
}

class SoundControllerTest : public ::testing::Test {
protected:
    SoundControllerTest()
        : m_Stack(catalogueWithWeaponSounds())
        , m_pSession(std::make_shared<TFakeSoundSession>())
    {
        m_Stack.deliverRequestedFiles();
        m_pController = std::make_shared<TSoundController>(
            m_Stack.m_pMetadata, m_Stack.m_pSoundManager, m_Stack.m_pPlayers, m_Stack.m_pConfiguration);
        // The session has its place before the controller connects, because connecting takes over
        // the position the session has at that moment; no later move is needed.
        m_pSession->moveTo({ 100, 100, 7 });
        m_pController->connectToGameSession(m_pSession);
    }

    // The single shots of the world's effects, by sound id, with their distance modifiers.
    std::map<TSoundEffectID, std::uint8_t> worldSounds()
    {
        // Keyed by sound, so two tokens of one sound would show as one entry with the distance of
        // the later one. The size is the number of different sounds, not of tokens.
        std::map<TSoundEffectID, std::uint8_t> sounds;
        for (TSoundPlayerToken &token : m_pController->combatSound().singleShotTokens())
            sounds[token.player().getSound()->metadata.soundID] =
                token.player().getVolumeModifiers().distance;
        return sounds;
    }

    // The stack is declared first and so destroyed last: the controller made from its parts is
    // gone before it.
    soundtest::TSoundTestStack m_Stack;
    std::shared_ptr<TFakeSoundSession> m_pSession;
    std::shared_ptr<TSoundController> m_pController;
};

TEST_F(SoundControllerTest, TheWorldsEffectsFallSilentWithTheDistanceFromThePlayer)
{
    const TSoundEffectID sword = soundIdOf(generatedsounds::Sword);
    const TSoundEffectID rain = soundIdOf(generatedsounds::Rain);
    const TSoundEffectID button = soundIdOf(generatedsounds::Button);
    const TSoundEffectID thunder = soundIdOf(generatedsounds::Thunder);
    // The expected values fit 100 less 10 for each field along the longer axis and less 30 for a
    // floor. The thunder is 2 and 3 fields away and one floor down: 100 - 30 - 30 = 40. The button
    // is 10 and 3 fields away, which leaves 0.
    m_pSession->play({
        effectAt({ 104, 100, 7 }, 500 + sword), // 4 fields away: 60
        effectAt({ 100, 100, 7 }, 500 + sword), // the same sound on the player's field wins
        effectAt({ 100, 100, 6 }, 500 + rain), // one floor up: 70
        effectAt({ 90, 103, 7 }, 500 + button), // ten fields away: silent
        effectAt({ 102, 97, 8 }, 500 + thunder), // 3 fields and a floor: 40
    });
    // Five effects make four sounds, since the two swords become one.
    EXPECT_EVENTUALLY_EQ(worldSounds().size(), 4u);
    // The button is still in the list with a modifier of 0: an effect too far away to be heard
    // takes a player all the same.
    EXPECT_EQ(worldSounds(),
        (std::map<TSoundEffectID, std::uint8_t> {
            { sword, 100 }, { rain, 70 }, { button, 0 }, { thunder, 40 } }));
    // The controller has taken the effects out of the storage, so the same batch is not played a
    // second time.
    EXPECT_TRUE(m_pSession->m_pStorage->soundsToPlay().empty());
}

TEST_F(SoundControllerTest, ABurstWithoutFreePlayersIsSummedUpInOneLine)
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=true"));
    std::vector<TSoundPlayerToken> all;
    // Holding the tokens is what keeps the players taken. The loop ends when the pool hands out an
    // empty token, and from then on nothing is free for the burst.
    while (TSoundPlayerToken token = m_Stack.m_pPlayers->takeFreePlayer())
        all.push_back(std::move(token));
    std::vector<TSoundEffectToPlay> burst;
    // All of them sound on the player's own field, so distance plays no part in what is refused.
    for (int i = 0; i < 25; ++i)
        burst.push_back(effectAt({ 100, 100, 7 }, static_cast<TSoundEffectID>(600 + i)));
    TLogCapture log;
    m_pSession->play(burst);
    EXPECT_EVENTUALLY(!log.messages().filter(QStringLiteral("Could not play")).isEmpty());
    const QStringList summary = log.messages().filter(QStringLiteral("Could not play"));
    ASSERT_EQ(summary.size(), 1);
    // The quoted names begin with 10 because the line lists the sounds, 1000 and up, and not the
    // effects, 600 and up.
    EXPECT_TRUE(summary.front().startsWith(
        QStringLiteral("Could not play 20 numeric sound effects because no player was available (\"10")))
        << summary.front().toStdString();
    // Twenty quoted ids have nineteen separators between them. This shows that the line names
    // every sound it counts.
    EXPECT_EQ(summary.front().count(QStringLiteral("\", \"")), 19);
    // The five left over go on and find no player either.
    EXPECT_EQ(log.messages().filter(QStringLiteral("Could not find Sound Effect ID 10")).size(), 5);
    // Filter rules hold for the whole process, so the ones this test needs are taken back for the
    // tests after it.
    QLoggingCategory::setFilterRules(QString());
}

TEST_F(SoundControllerTest, ANewSessionTakesOverAndTheOldOneIsNoLongerHeard)
{
    auto pOld = m_pSession;
    auto pNext = std::make_shared<TFakeSoundSession>();
    pNext->moveTo({ 500, 500, 7 });
    m_pController->connectToGameSession(pNext);
    // Neither the move nor the sword of the old session may reach the controller any more: the
    // position below has to remain at 500, 500.
    pOld->moveTo({ 100, 100, 7 });
    pOld->play({ effectAt({ 100, 100, 7 }, 500 + soundIdOf(generatedsounds::Sword)) });
    EXPECT_EQ(m_pController->combatSound().playerPosition(), TWorldMapCoordinate(500, 500, 7));
    pNext->play({ effectAt({ 500, 500, 7 }, 500 + soundIdOf(generatedsounds::Rain)) });
    // One sound alone would also be reached by the old session's sword, so the next line checks
    // that it is the rain.
    EXPECT_EVENTUALLY_EQ(worldSounds().size(), 1u);
    EXPECT_EQ(worldSounds().count(soundIdOf(generatedsounds::Rain)), 1u);

    // Without a session the last place and sounds stay as they were.
    m_pController->connectToGameSession(nullptr);
    EXPECT_EQ(m_pController->combatSound().playerPosition(), TWorldMapCoordinate(500, 500, 7));
}

TEST_F(SoundControllerTest, InterfaceSoundsPlayOncePerPassAtTheirCategoryVolume)
{
    // The action carries a std::any, and the type inside decides what the controller does with it:
    // sound data here asks for an effect, while a plain bool, used in a later test, switches
    // between start screen and game.
    const auto trigger = [this](TSoundEffectID effect) {
        m_pController->handleGameAction(std::make_shared<dravo::input::TGameActionSoundTrigger>(
            std::any(TSoundTriggerData(TNumericSound { effect, {}, 0 }))));
    };
    m_Stack.m_pOptions->setIntOption(EClientOption::soundUiVolume, 50);
    trigger(generatedsounds::ButtonPressEffect);
    // The same effect again before the controller has worked off its queue. Both requests end in
    // one token.
    trigger(generatedsounds::ButtonPressEffect);
    trigger(4242); // unknown: queued as sound 0 and never played
    EXPECT_EVENTUALLY_EQ(m_pController->singleShotTokens().size(), 1u);
    // This refers into the controller's own list, so it may only be used before the updates at the
    // end of the test, which empty that list.
    const TSoundPlayer &player = m_pController->singleShotTokens().front().player();
    EXPECT_EQ(player.getSound()->metadata.soundID, soundIdOf(generatedsounds::Button));
    EXPECT_EQ(player.getVolumeModifiers().volume, 50);
    EXPECT_TRUE(player.isPlaying());
    // Once it has ended, the next update gives the player back.
    EXPECT_EVENTUALLY((m_pController->update(0), m_pController->singleShotTokens().empty()));
}

TEST_F(SoundControllerTest, NumericSoundsTakeTheVolumeOfTheirKindAndSource)
{
    dravo::config::TClientOptions &options = *m_Stack.m_pOptions;
    options.setIntOption(EClientOption::soundMasterVolume, 80);
    options.setIntOption(EClientOption::soundBattleOwnVolume, 50);
    options.setIntOption(EClientOption::soundBattleOthersVolume, 25);
    options.setIntOption(EClientOption::soundBattleCreaturesVolume, 100);
    options.setBoolOption(EClientOption::soundBattleOthersWeaponsEnabled, false);
    const TSoundEffectID sword = generatedsounds::SwordEffect;
    // The volume is the option of the kind and source, scaled by the master volume: the own weapon
    // gives 50 × 80 / 100 = 40, the creature's 100 × 80 / 100 = 80. The other player's would be 25
    // × 80 / 100 = 20, but its weapon switch is off and that makes it 0. A weapon of no one and
    // the interface sound depend on none of the battle options set here.
    const struct {
        const char *name;
        TNumericSound sound;
        int volume;
    } rows[] = {
        { "own weapon", { sword, {}, SOUND_EFFECT_SOURCE_OWN }, 40 },
        { "another player's weapon, switched off", { sword, {}, SOUND_EFFECT_SOURCE_OTHER_PLAYER }, 0 },
        { "a creature's weapon", { sword, {}, SOUND_EFFECT_SOURCE_CREATURE }, 80 },
        { "a weapon of no one", { sword, {}, SOUND_EFFECT_SOURCE_NONE }, 80 },
        { "an interface sound", { generatedsounds::ButtonPressEffect, {}, 0 }, 80 },
    };
    for (const auto &row : rows) {
        // Resolving still names the sound when the volume comes out as 0, so the silent row has to
        // pass the id check as well.
        const TResolvedSoundEffect resolved = m_pController->resolveNumericSound(row.sound);
        EXPECT_EQ(resolved.volumeModifiers.volume, row.volume) << row.name;
        EXPECT_EQ(resolved.soundID,
            soundIdOf(
                row.sound.numericSoundEffectID == sword ? generatedsounds::Sword : generatedsounds::Button))
            << row.name;
    }
    // A master volume of 0 silences even the row that gave 40 before. The option is read anew at
    // each resolve.
    options.setIntOption(EClientOption::soundMasterVolume, 0);
    EXPECT_EQ(m_pController->resolveNumericSound(rows[0].sound).volumeModifiers.volume, 0);
}

TEST_F(SoundControllerTest, ChatSoundsFollowTheChannelsKindAndMute)
{
    const TSoundConfiguration &configuration = *m_Stack.m_pConfiguration;
    dravo::config::TClientOptions &options = *m_Stack.m_pOptions;
    options.setBoolOption(EClientOption::TeamFinderMessagesEnabled, false);
    const auto numbered = [](std::uint32_t channel) {
        return std::make_shared<const TChatChannelSoundKey>(
            TChatChannelSoundKey { TChatChannelSoundKey::NUMBERED, channel });
    };
    // A message without a channel key makes no sound.
    EXPECT_FALSE(configuration.isChatMessageSoundEnabled(nullptr));
    EXPECT_TRUE(configuration.isChatMessageSoundEnabled(numbered(30000))); // party
    EXPECT_FALSE(configuration.isChatMessageSoundEnabled(numbered(29999))); // team finder, off
    EXPECT_TRUE(configuration.isChatMessageSoundEnabled(numbered(9999))); // private
    // This channel is refused although the test has neither muted it nor switched anything off for
    // it.
    EXPECT_FALSE(configuration.isChatMessageSoundEnabled(numbered(65534)));
    // The mute is set on the session that is already connected and shows in the very next
    // question, with no signal or reload in between.
    m_pSession->m_MutedChannel = 30000;
    EXPECT_FALSE(configuration.isChatMessageSoundEnabled(numbered(30000)));
}

TEST_F(SoundControllerTest, ScaledVolumesAndOneChangeSignalPerOptionBurst)
{
    QSignalSpy changed(m_Stack.m_pConfiguration.get(), &TSoundConfiguration::soundConfigurationChanged);
    dravo::config::TClientOptions &options = *m_Stack.m_pOptions;
    options.setIntOption(EClientOption::soundMasterVolume, 80);
    options.setIntOption(EClientOption::soundMusicVolume, 50);
    options.setBoolOption(EClientOption::soundVipEnabled, false);
    // The change signal comes only when the event loop runs, which is how three options set in a
    // row end in one signal. Waiting here lets it arrive before it is counted.
    EXPECT_TRUE(changed.wait());
    EXPECT_EQ(changed.count(), 1);
    // 50 % of a master volume of 80 is 40.
    EXPECT_EQ(m_Stack.m_pConfiguration->getMusicVolume(), 40);
    options.setIntOption(EClientOption::soundMasterVolume, 0);
    // The getters follow the options at once; they do not wait for the change signal.
    EXPECT_EQ(m_Stack.m_pConfiguration->getMusicVolume(), 0);
    EXPECT_EQ(m_Stack.m_pConfiguration->getUiVolume(), 0);
}

TEST_F(SoundControllerTest, RandomSoundsAndRangesAreDrawnFairlyEvenWhenGivenBackwards)
{
    m_pController->setRandomNumberGenerator(std::make_shared<::shared::TRandomNumberGenerator>(7));
    const TNumericSoundEffectSounds three = std::vector<TSoundEffectID> { 4, 5, 6 };
    std::map<TSoundEffectID, int> drawn;
    // With 3000 draws from three sounds each should come up about 1000 times. The standard
    // deviation is about 26, so the margin of 150 leaves room for chance but not for a sound that
    // is clearly preferred.
    for (int i = 0; i < 3000; ++i)
        ++drawn[m_pController->chooseEffectSound(three)];
    ASSERT_EQ(drawn.size(), 3u);
    for (const auto &[sound, count] : drawn)
        EXPECT_NEAR(count, 1000, 150) << sound;
    EXPECT_EQ(m_pController->chooseEffectSound(std::vector<TSoundEffectID> { 9 }), 9);
    // An empty list and no list at all both give 0, the id that stands for no sound, and not an
    // error.
    EXPECT_EQ(m_pController->chooseEffectSound(std::vector<TSoundEffectID> {}), 0);
    EXPECT_EQ(m_pController->chooseEffectSound(std::monostate()), 0);

    pb::Sounds sounds;
    sounds.add_sound()->set_id(1);
    pb::NumericSoundEffect &backwards = *sounds.add_numeric_sound_effect();
    backwards.set_id(1);
    backwards.mutable_simple_sound_effect()->set_sound_id(1);
    // The lower end is above the upper one on purpose. The pitch must still fall between 1.25 and
    // 1.5.
    backwards.mutable_random_pitch()->set_min(1.5f);
    backwards.mutable_random_pitch()->set_max(1.25f);
    // As percentages these are 300 and 290, both more than a byte holds. The value has to stop at
    // 255, since 290 cut to eight bits would be 34, a nearly silent sound.
    backwards.mutable_random_volume()->set_min(3.0f);
    backwards.mutable_random_volume()->set_max(2.9f);
    pb::NumericSoundEffect &empty = *sounds.add_numeric_sound_effect();
    empty.set_id(2);
    empty.mutable_simple_sound_effect()->set_sound_id(1);
    // Touching the accessor is enough to make the range present in the message with neither end
    // set. The expected pitch is the plain 1.0, so a range without ends must not be drawn from.
    empty.mutable_random_pitch();
    // The ids 1 and 2 resolved below come from this small catalogue, so it has to be loaded first.
    m_Stack.m_pMetadata->loadSoundMetadata(dravo::assetgenerator::serialize(sounds), dravo::assets::TAsset());
    const TResolvedSoundEffect resolved = m_pController->resolveNumericSound({ 1, {}, 0 });
    EXPECT_GE(resolved.pitch, 1.25f);
    EXPECT_LE(resolved.pitch, 1.5f);
    EXPECT_EQ(resolved.volumeModifiers.random, 255); // 290 % and more keep the byte's top
    EXPECT_EQ(m_pController->resolveNumericSound({ 2, {}, 0 }).pitch, 1.0f);
}

TEST_F(SoundControllerTest, SingleShotsReportWhatTheyCouldNotPlay)
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=true\nsound.debug=true"));
    TLogCapture log;
    EXPECT_FALSE(m_pController->playSingleShot(0, {}, 1.0f));
    EXPECT_FALSE(m_pController->playSingleShot(999, {}, 1.0f));
    const TSoundEffectID sword = soundIdOf(generatedsounds::Sword);
    // The four modifiers are percentages that multiply: 1.00 × 0.70 × 0.50 × 1.20 = 0.42, which
    // the source shows as a volume of 42.
    std::optional<TSoundPlayerToken> token =
        m_pController->playSingleShot(sword, { 100, 70, 50, 120 }, 1.25f);
    ASSERT_TRUE(token);
    EXPECT_EQ(token->player().soundSource().getVolume(), 42.0f);
    std::vector<TSoundPlayerToken> all;
    // The sword's token is still held, so its player is not among these either. The next attempt
    // therefore fails for want of a player, although its sound is known and loaded.
    while (TSoundPlayerToken free = m_Stack.m_pPlayers->takeFreePlayer())
        all.push_back(std::move(free));
    EXPECT_FALSE(m_pController->playSingleShot(sword, {}, 1.0f));
    QLoggingCategory::setFilterRules(QString());

    const QStringList lines = log.messages();
    EXPECT_TRUE(lines.contains(QStringLiteral("Could not find Sound Effect ID 0")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Could not find Sound Effect ID 999")));
    // The whole line is compared, so another pool size or one more player taken beforehand would
    // change the 63.
    EXPECT_TRUE(
        lines.contains(QStringLiteral("Play single shot effect original-effect-sword.wav (4) (free sound "
                                      "effects 63) with pitch of 1.25 and distance modifier 70 and random "
                                      "volume modifier of 120")))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Could not get free player for single shot sound effect 4")));
}

TEST_F(SoundControllerTest, TheServersAmbienceTriggerRestartsOnlyWhatIsNotPlaying)
{
    TSoundControllerAmbienceStream &stream = m_pController->ambienceStream();
    m_pController->handleSoundTrigger(0, generatedsounds::RainAmbienceStream);
    ASSERT_TRUE(stream.loopingPlayer());
    // Kept to be compared after the second trigger: the same address shows that the running loop
    // was left alone and not replaced.
    const TActiveSoundPlayer *pLoop = stream.loopingPlayer();
    EXPECT_EQ(pLoop->currentSoundId(), soundIdOf(generatedsounds::Rain));
    EXPECT_TRUE(pLoop->isLooping());
    m_pController->handleSoundTrigger(0, generatedsounds::RainAmbienceStream);
    EXPECT_EQ(stream.loopingPlayer(), pLoop);

    // The thunder of the stream recurs around its delay of 7 s × 2.
    ASSERT_EQ(stream.futureSounds().size(), 1u);
    // The key is the time the sound is due, in milliseconds. The bounds are 14 s give or take 7 s.
    const ::shared::TMilliseconds due = stream.futureSounds().begin()->first;
    EXPECT_GE(due, 7000);
    EXPECT_LE(due, 21000);

    // A trigger without a stream ends the loop and also drops the thunder still to come, which
    // would otherwise sound after the rain has stopped.
    m_pController->handleSoundTrigger(0, std::nullopt);
    EXPECT_EQ(stream.loopingPlayer(), nullptr);
    EXPECT_TRUE(stream.futureSounds().empty());
    // The same stream starts again after a stop. If the controller still took it for the current
    // one, this trigger would be ignored like the repeated one above.
    m_pController->handleSoundTrigger(0, generatedsounds::RainAmbienceStream);
    EXPECT_NE(stream.loopingPlayer(), nullptr);
}

TEST_F(SoundControllerTest, TheStartScreenStopsTheWorldsSoundsAndTheGameOnlyChangesFlags)
{
    m_pController->handleSoundTrigger(0, generatedsounds::RainAmbienceStream);
    m_pSession->play({ effectAt({ 100, 100, 7 }, 500 + soundIdOf(generatedsounds::Music)) });
    EXPECT_EVENTUALLY_EQ(worldSounds().size(), 1u);

    // False means the game: loop and single shot both have to play on.
    m_pController->handleGameAction(std::make_shared<dravo::input::TGameActionSoundTrigger>(std::any(false)));
    EXPECT_NE(m_pController->ambienceStream().loopingPlayer(), nullptr);
    EXPECT_TRUE(m_pController->combatSound().singleShotTokens().front().player().isPlaying());

    m_pController->handleGameAction(std::make_shared<dravo::input::TGameActionSoundTrigger>(std::any(true)));
    EXPECT_EQ(m_pController->ambienceStream().loopingPlayer(), nullptr);
    // The token is still in the list after the stop, as front() relies on; only its player has
    // fallen silent.
    EXPECT_FALSE(m_pController->combatSound().singleShotTokens().front().player().isPlaying());
    // The request is cleared too, not just the player, so nothing remembers the rain as the wanted
    // stream.
    EXPECT_EQ(m_pController->ambienceStream().requestedStreamID(), 0);
}

} // namespace
