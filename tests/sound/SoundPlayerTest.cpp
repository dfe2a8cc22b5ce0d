/*
 * Tests sound playback from a single player up to cross-fading between two. Sounds are acquired
 * from the sound manager as tokens that count as users, and a player gives its token back when it
 * changes sound or is reset. Players are lent out by a fixed pool in the same way.
 * TActiveSoundPlayer builds on both: it takes a player for each new sound, moves the old one to a
 * fading list and returns it later. Its time advances only through update(), so the tests choose
 * the moments exactly.
 */
#include "SoundsWriter.h"
#include "sound/player/TActiveSoundPlayer.h"
#include "sound/player/TSoundPlayer.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"
#include "support/SoundTestStack.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace dravo::sound;
using soundtest::soundIdOf;
namespace generatedsounds = dravo::assetgenerator::generatedsounds;

class SoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override { m_Stack.deliverRequestedFiles(); }

    // Registers a new user of the sound and hands the token to the caller. The value is moved out
    // of the optional so that the registration goes along with it.
    TAcquiredSound acquire(const char *fileName)
    {
        std::optional<TAcquiredSound> sound =
            m_Stack.m_pSoundManager->acquirePlayableSound(soundIdOf(fileName));
        if (!sound)
            throw std::logic_error("no such sound");
        return std::move(*sound);
    }

    // Counts the tokens now registered for a sound, which shows whether a player has let go of it.
    // The entry must exist, as the lookup is not checked.
    std::size_t users(const char *fileName) const
    {
        return m_Stack.m_pSoundManager->findEntry(soundIdOf(fileName))->users.size();
    }

    soundtest::TSoundTestStack m_Stack;
};

TEST_F(SoundPlayerTest, TheVolumeIsTheProductOfTheModifiersAndNeverAboveFull)
{
    // The modifiers are percentages multiplied together: 100, 70, 50 and 120 give 1 x 0.7 x 0.5 x
    // 1.2 = 42 %. Fade is capped before the product and the whole product after it, so a 200
    // further on can still make up for a low factor.
    const struct {
        TVolumeModifiers modifiers;
        float volume;
    } rows[] = {
        { { 100, 100, 100, 100 }, 100.0f }, { { 0, 100, 70, 100 }, 0.0f }, { { 100, 100, 50, 100 }, 50.0f },
        { { 200, 100, 100, 100 }, 100.0f }, // fade counts at most 100 %
        { { 100, 70, 50, 120 }, 42.0f },
        { { 100, 100, 100, 150 }, 100.0f }, // a random factor raises, up to full
        { { 100, 100, 200, 150 }, 100.0f }, // 300 %, not wrapped to 44
    };
    TSoundPlayer player;
    for (const auto &row : rows) {
        player.setVolumeModifiers(row.modifiers);
        EXPECT_EQ(player.soundSource().getVolume(), row.volume);
    }
}

TEST_F(SoundPlayerTest, PlaysEachFormOfDataAndResetsToThePoolState)
{
    TSoundPlayer player;
    // Streamed from memory, then from a buffer: the source changes kind and
    // keeps looping, volume and pitch.
    player.setLooping(true);
    player.setPitch(1.5f);
    player.setVolumeModifiers({ 100, 100, 50, 100 });
    player.setSound(acquire(generatedsounds::Music));
    EXPECT_TRUE(player.isStreaming());
    player.play();
    EXPECT_EVENTUALLY(player.isPlaying());
    EXPECT_EQ(player.duration(), 3000);

    // Setting another sound stops the player, and play() has to be called again. Looping, pitch
    // and volume belong to the player and carry over; the old sound loses its user.
    player.setSound(acquire(generatedsounds::Sword));
    EXPECT_FALSE(player.isStreaming());
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.duration(), 300);
    EXPECT_TRUE(player.soundSource().getVolume() == 50.0f && player.soundSource().getPitch() == 1.5f);
    EXPECT_EQ(users(generatedsounds::Music), 0u);
    EXPECT_EQ(users(generatedsounds::Sword), 1u);
    player.play();
    EXPECT_TRUE(player.isPlaying());

    // Besides stopping, a reset clears all that a borrower may have set, so the next one starts
    // with full volume, normal pitch, no loop and no sound.
    player.reset();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(player.getSound());
    EXPECT_FALSE(player.isLooping());
    EXPECT_EQ(player.soundSource().getPitch(), 1.0f);
    EXPECT_EQ(player.soundSource().getVolume(), 100.0f);
    EXPECT_EQ(users(generatedsounds::Sword), 0u);
}

TEST_F(SoundPlayerTest, TheSameSoundAgainChangesNothing)
{
    TSoundPlayer player;
    player.setSound(acquire(generatedsounds::Sword));
    player.play();
    TAcquiredSound again = acquire(generatedsounds::Sword);
    player.setSound(std::move(again));
    // Reading a moved-from object is intended here. setSound() takes an rvalue reference but
    // leaves it alone when the sound is the one already held, so the caller keeps a registered
    // token and playback is not interrupted.
    EXPECT_TRUE(again.token.isRegistered());
    EXPECT_TRUE(player.isPlaying());
    // A sound without a registered token is refused with an exception.
    EXPECT_THROW(player.setSound(TAcquiredSound { TPlayableSoundToken(), {} }), std::logic_error);
}

TEST_F(SoundPlayerTest, APlayerWaitsForDataStillLoadingAndStartsWhenItArrives)
{
    TSoundPlayerToken token = m_Stack.m_pPlayers->takeFreePlayer();
    TSoundPlayer &player = token.player();
    player.setSound(acquire(generatedsounds::Thunder));
    // Thunder is stored as bytes but played from a buffer, so it is not ready yet. play() is
    // remembered and takes effect once the data arrives; it is not called again below.
    player.play();
    EXPECT_TRUE(player.isWaitingForData());
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EVENTUALLY(player.isPlaying());
    EXPECT_FALSE(player.isWaitingForData());
}

// A player holding nothing to play would be kept busy, and so out of the
// pool, until someone reset it.
TEST_F(SoundPlayerTest, APlayerWhoseDataIsUnusableGoesBackToThePool)
{
    m_Stack.deliver(generatedsounds::Thunder, QByteArray("these bytes are no sound"));
    std::vector<TSoundPlayerToken> tokens;
    tokens.push_back(m_Stack.m_pPlayers->takeFreePlayer());
    TSoundPlayer &player = tokens.back().player();
    {
        TLogCapture log;
        player.setSound(acquire(generatedsounds::Thunder));
        player.play();
        EXPECT_EVENTUALLY(!player.isWaitingForData());
    }
    EXPECT_FALSE(player.isPlaying());
    // Drops the tokens whose players neither play nor wait for data. That is why the failed load
    // must end the waiting state: a player still waiting would keep its token.
    TSoundPlayerManager::releaseFinishedTokens(tokens);
    EXPECT_TRUE(tokens.empty());
    EXPECT_EQ(m_Stack.m_pPlayers->freeEntryCount(), TSoundPlayerManager::PoolSize);
}

TEST_F(SoundPlayerTest, ThePoolLendsItsSixtyFourPlayersLowestIndexFirst)
{
    TSoundPlayerManager &pool = *m_Stack.m_pPlayers;
    std::vector<TSoundPlayerToken> tokens;
    for (std::uint64_t index = 1; index <= 64; ++index) {
        tokens.push_back(pool.takeFreePlayer());
        // Indices start at 1, so tokens[4] below is player 5.
        EXPECT_EQ(tokens.back().index(), index);
    }
    // An exhausted pool gives an empty token, which tests as false.
    EXPECT_FALSE(pool.takeFreePlayer());

    tokens[4].player().setSound(acquire(generatedsounds::Sword));
    tokens[4].player().setLooping(true);
    tokens[4].player().play();
    // The reference is taken first because the next line gives the token up. The player itself
    // stays in the pool, so it can still be inspected after its return.
    TSoundPlayer &fifth = tokens[4].player();
    tokens[4] = TSoundPlayerToken();
    EXPECT_FALSE(fifth.isPlaying());
    EXPECT_FALSE(fifth.getSound());
    EXPECT_FALSE(fifth.isLooping());
    EXPECT_EQ(pool.takeFreePlayer().index(), 5u);
}

class ActiveSoundPlayerTest : public SoundPlayerTest {
protected:
    std::uint8_t fadeOf(const TActiveSoundPlayer::TFadingSoundPlayer &fading) const
    {
        return fading.player().getVolumeModifiers().fade;
    }

    // Declared in the derived class, so it is built after m_Stack and destroyed before it, while
    // the pool it borrows from still exists.
    TActiveSoundPlayer m_Active { m_Stack.m_pPlayers };
};

TEST_F(ActiveSoundPlayerTest, CrossFadesInEqualStepsAndReturnsTheOldPlayer)
{
    m_Active.setFadeSettings(2000, 100);
    // Sets the clock first, because a fade starts at the time of the last update. With 2000 ms and
    // 100 steps, a step takes 20 ms: 1000 ms later the fade is at 50.
    m_Active.update(10'000);
    m_Active.setSound(acquire(generatedsounds::Music));
    ASSERT_TRUE(m_Active.currentPlayer());
    EXPECT_EQ(fadeOf(*m_Active.currentPlayer()), 0);
    m_Active.update(11'000);
    EXPECT_EQ(fadeOf(*m_Active.currentPlayer()), 50);
    m_Active.update(12'000);
    EXPECT_EQ(fadeOf(*m_Active.currentPlayer()), 100);

    m_Active.setSound(acquire(generatedsounds::Rain));
    ASSERT_EQ(m_Active.fadingPlayers().size(), 1u);
    m_Active.update(13'000);
    EXPECT_EQ(fadeOf(m_Active.fadingPlayers().front()), 50);
    EXPECT_EQ(fadeOf(*m_Active.currentPlayer()), 50);
    // At exactly 14'000 the old player is silent but still held, so 62 of 64 are free. It goes
    // back at the first update past the end of the fade.
    m_Active.update(14'000);
    EXPECT_EQ(fadeOf(m_Active.fadingPlayers().front()), 0);
    EXPECT_EQ(m_Stack.m_pPlayers->freeEntryCount(), 62u);
    m_Active.update(14'001);
    EXPECT_TRUE(m_Active.fadingPlayers().empty());
    EXPECT_EQ(m_Stack.m_pPlayers->freeEntryCount(), 63u);
}

TEST_F(ActiveSoundPlayerTest, FadeSettingsAtTheirEdges)
{
    // No duration: full at once, and a fade-out ends at the next update.
    m_Active.setFadeSettings(0, 100);
    m_Active.update(1000);
    m_Active.setSound(acquire(generatedsounds::Music));
    m_Active.update(1000);
    EXPECT_EQ(fadeOf(*m_Active.currentPlayer()), 100);
    m_Active.fadeOut();
    m_Active.update(1000);
    EXPECT_EQ(m_Active.fadingPlayers().size(), 1u);
    m_Active.update(1001);
    EXPECT_TRUE(m_Active.fadingPlayers().empty());

    // No steps: silent until the duration has passed.
    m_Active.setFadeSettings(1000, 0);
    // The last update was at 1001, so the fade runs to 2001: 1999 is still silent and 2002 is
    // full.
    m_Active.setSound(acquire(generatedsounds::Rain));
    m_Active.update(1999);
    EXPECT_EQ(fadeOf(*m_Active.currentPlayer()), 0);
    m_Active.update(2002);
    EXPECT_EQ(fadeOf(*m_Active.currentPlayer()), 100);
}

TEST_F(ActiveSoundPlayerTest, ASoundFadingOutComesBackFromWhereItIs)
{
    m_Active.setFadeSettings(1000, 100);
    m_Active.update(0);
    m_Active.setSound(acquire(generatedsounds::Music));
    m_Active.update(300);
    EXPECT_EQ(fadeOf(*m_Active.currentPlayer()), 30);
    // The fade-out starts at 30 and ends after 30 % of the duration.
    m_Active.fadeOut();
    // The fade-out runs from 300 to 600, so 450 is halfway and 30 has dropped to 15.
    m_Active.update(450);
    EXPECT_EQ(fadeOf(m_Active.fadingPlayers().front()), 15);
    const std::size_t freeBefore = m_Stack.m_pPlayers->freeEntryCount();
    // The fading player is taken back instead of a new one, so the free count does not move. It
    // climbs from 15 at the normal rate: 100 of 1000 ms add 10, giving 25.
    m_Active.setSound(acquire(generatedsounds::Music));
    EXPECT_EQ(m_Stack.m_pPlayers->freeEntryCount(), freeBefore);
    EXPECT_TRUE(m_Active.fadingPlayers().empty());
    m_Active.update(550);
    EXPECT_EQ(fadeOf(*m_Active.currentPlayer()), 25);

    // The same sound again changes nothing.
    m_Active.setSound(acquire(generatedsounds::Music));
    EXPECT_TRUE(m_Active.fadingPlayers().empty());
    EXPECT_EQ(m_Active.currentSoundId(), soundIdOf(generatedsounds::Music));
}

TEST_F(ActiveSoundPlayerTest, SettingsAreClampedAndANewSoundWithoutFreePlayerIsDropped)
{
    QSignalSpy volume(&m_Active, &TActiveSoundPlayer::volumeChanged);
    m_Active.setVolume(150);
    EXPECT_EQ(m_Active.getVolume(), 100);
    // 150 is cut to 100 and no change is signalled, which requires clamping before the comparison
    // with the current volume.
    EXPECT_EQ(volume.count(), 0);
    m_Active.setVolume(-5);
    EXPECT_EQ(m_Active.getVolume(), 0);
    m_Active.setDistanceModifier(170);
    EXPECT_EQ(m_Active.getDistanceModifier(), 100);

    std::vector<TSoundPlayerToken> all;
    // Empties the pool. The vector must outlive the checks below, since dropping a token would
    // free its player.
    while (TSoundPlayerToken token = m_Stack.m_pPlayers->takeFreePlayer())
        all.push_back(std::move(token));
    m_Active.setSound(acquire(generatedsounds::Music));
    EXPECT_FALSE(m_Active.currentPlayer());
    EXPECT_FALSE(m_Active.requestedSound());
    EXPECT_FALSE(m_Active.isPlaying());
    // The dropped sound's token is released too, so it does not go on counting as a user.
    EXPECT_EQ(users(generatedsounds::Music), 0u);
}

} // namespace
