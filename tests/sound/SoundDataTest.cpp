/*
 * Checks how sound data changes its form, first on the conversion pool alone and then through the
 * sound manager. Data moves from a file to bytes, to raw samples, to a buffer, and a job goes as
 * far as its target asks. Jobs report by signal, so the tests have to let the event loop run. The
 * manager keeps stored and playable data per sound and lists the tokens that use it; once no token
 * is left, the playable data goes after a caching time that tests drive with their own timestamps.
 */
#include "SoundsWriter.h"
#include "sound/decompression/TSoundDecompressorThreadpool.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"
#include "support/SoundTestStack.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace dravo::sound;
using soundtest::soundIdOf;
using soundtest::TSoundTestStack;
namespace generatedsounds = dravo::assetgenerator::generatedsounds;

class SoundDecompressorTest : public ::testing::Test {
protected:
    // Runs one job and returns what it reported.
    template<typename TResult>
    TResult convert(const TSoundData &data, ESoundDataType target)
    {
        // The spy has to listen before its job is started, or the report could be missed. It is
        // held by pointer because each result type has its own signal and so its own spy.
        std::unique_ptr<QSignalSpy> pSpy;
        if constexpr (std::is_same_v<TResult, TPlayableSoundData>) {
            pSpy = std::make_unique<QSignalSpy>(
                &m_Pool, &TSoundDecompressorThreadpool::convertingToPlayableSoundDataFinished);
            m_Pool.convertToPlayableSoundData(7, data, target);
        } else {
            pSpy = std::make_unique<QSignalSpy>(
                &m_Pool, &TSoundDecompressorThreadpool::convertingSoundDataFinished);
            m_Pool.convertSoundData(7, data, target);
        }
        EXPECT_TRUE(pSpy->wait());
        EXPECT_EQ(pSpy->count(), 1);
        // Without this return a missing report would lead to reading the first entry of an empty
        // list. The expectation above has already failed the test by then.
        if (pSpy->count() != 1)
            return TResult(SOUND_DATA_STATE_NOT_LOADED);
        // The pool hands back the id given with the job, which is how a listener knows which sound
        // a result belongs to.
        EXPECT_EQ(pSpy->at(0).at(0).value<TSoundEffectID>(), 7);
        return pSpy->at(0).at(1).value<TResult>();
    }

    TSoundDecompressorThreadpool m_Pool;
};

TEST_F(SoundDecompressorTest, DecodesWaveBytesIntoSamplesOfTheFilesLayout)
{
    const TSoundData result = convert<TSoundData>(
        dravo::assetgenerator::makeToneWav(440.0, 100, 22050, 2), SOUND_DATA_TYPE_RAW_SAMPLES);
    ASSERT_TRUE(std::holds_alternative<TRawSoundSamples>(result));
    const TRawSoundSamples &samples = std::get<TRawSoundSamples>(result);
    EXPECT_EQ(samples.channelCount, 2u);
    EXPECT_EQ(samples.sampleRate, 22050u);
    // 100 ms at 22050 Hz are 2205 moments, each with one value per channel: 4410 in all.
    EXPECT_EQ(samples.samples.size(), 2u * 2205u);
}

TEST_F(SoundDecompressorTest, ConversionsEndWhereTheirTargetOrTheirDataSays)
{
    QTemporaryDir directory;
    const QString tonePath = directory.filePath(QStringLiteral("tone.wav"));
    QFile tone(tonePath);
    ASSERT_TRUE(tone.open(QIODevice::WriteOnly));
    tone.write(dravo::assetgenerator::makeToneWav(440.0, 50));
    // Closing writes out what is still buffered, so the pool finds the whole file when it reads
    // it.
    tone.close();

    // A file read and decoded all the way to a buffer.
    const TPlayableSoundData buffer =
        convert<TPlayableSoundData>(QFileInfo(tonePath), SOUND_DATA_TYPE_SOUND_BUFFER);
    ASSERT_TRUE(std::holds_alternative<TSoundBuffer>(buffer));
    // 50 ms give 2205 samples, as 44100 a second in a single channel would.
    EXPECT_EQ(std::get<TSoundBuffer>(buffer).getSampleCount(), 2205u);

    // A target at or before the data's form leaves the data as it is.
    TRawSoundSamples samples { { 1, 2, 3 }, 1, 8000 };
    const TSoundData earlier = convert<TSoundData>(samples, SOUND_DATA_TYPE_BYTES);
    ASSERT_TRUE(std::holds_alternative<TRawSoundSamples>(earlier));
    EXPECT_EQ(std::get<TRawSoundSamples>(earlier).samples, samples.samples);

    // Stored data never holds a buffer; a state has nothing to convert.
    const TSoundData noBuffer = convert<TSoundData>(samples, SOUND_DATA_TYPE_SOUND_BUFFER);
    ASSERT_TRUE(std::holds_alternative<ESoundDataState>(noBuffer));
    EXPECT_EQ(std::get<ESoundDataState>(noBuffer), SOUND_DATA_STATE_UNAVAILABLE);
    EXPECT_TRUE(
        isSoundDataState(convert<TPlayableSoundData>(SOUND_DATA_STATE_LOADING, SOUND_DATA_TYPE_SOUND_BUFFER),
            SOUND_DATA_STATE_UNAVAILABLE));
}

// Handing such data on would give players bytes that are no sound, or a file
// that is not there, as if they were audio.
TEST_F(SoundDecompressorTest, DataThatCannotBeConvertedIsReportedAndUnavailable)
{
    // Each row fails at another step: the bytes when they are decoded, the file when it is read,
    // the samples when a buffer is to be made of them.
    const struct {
        const char *name;
        TSoundData data;
    } rows[] = {
        { "bytes that are no sound", QByteArray("these bytes are no sound") },
        { "a missing file", QFileInfo(QStringLiteral("/nonexistent/dravo/sound.wav")) },
        { "samples without channels", TRawSoundSamples { { 1, 2 }, 0, 44100 } },
    };
    for (const auto &row : rows) {
        // A fresh capture for each row, so that the one warning expected below belongs to this job
        // alone.
        TLogCapture log;
        const TPlayableSoundData result = convert<TPlayableSoundData>(row.data, SOUND_DATA_TYPE_SOUND_BUFFER);
        EXPECT_TRUE(isSoundDataState(result, SOUND_DATA_STATE_UNAVAILABLE)) << row.name;
        EXPECT_TRUE(log.warnings().filter(QStringLiteral("could not be converted")).size() == 1) << row.name;
    }
}

TEST_F(SoundDecompressorTest, TwoJobsForOneSoundBothReport)
{
    QSignalSpy spy(&m_Pool, &TSoundDecompressorThreadpool::convertingSoundDataFinished);
    m_Pool.convertSoundData(3, dravo::assetgenerator::makeToneWav(440.0, 50), SOUND_DATA_TYPE_RAW_SAMPLES);
    // The second job fails but must report all the same. Jobs are not merged by sound id, and no
    // order is expected between the two.
    m_Pool.convertSoundData(3, QByteArray("no sound"), SOUND_DATA_TYPE_RAW_SAMPLES);
    EXPECT_EVENTUALLY_EQ(spy.count(), 2);
}

class SoundManagerTest : public ::testing::Test {
protected:
    const TSoundCacheEntry &entry(const char *fileName) const
    {
        // Only for names in the catalogue, as the result of the search is used without a check.
        // The reference is to the live entry, so calling this again after a change shows the new
        // state.
        return *m_Stack.m_pSoundManager->findEntry(soundIdOf(fileName));
    }

    TSoundTestStack m_Stack;
};

TEST_F(SoundManagerTest, EachKindOfSoundBecomesPlayableInItsOwnForm)
{
    m_Stack.deliverRequestedFiles();
    TSoundManager &manager = *m_Stack.m_pSoundManager;
    QSignalSpy changed(&manager, &TSoundManager::playableSoundsChanged);

    // Music plays from its bytes, copied at once.
    std::optional<TAcquiredSound> music = manager.acquirePlayableSound(soundIdOf(generatedsounds::Music));
    ASSERT_TRUE(music);
    EXPECT_TRUE(std::holds_alternative<QByteArray>(music->token.getPlayableData()));
    // Decoded samples become a buffer at once.
    std::optional<TAcquiredSound> sword = manager.acquirePlayableSound(soundIdOf(generatedsounds::Sword));
    EXPECT_TRUE(std::holds_alternative<TSoundBuffer>(sword->token.getPlayableData()));
    // A sound nothing refers to stays a file on disk.
    std::optional<TAcquiredSound> unused = manager.acquirePlayableSound(soundIdOf(generatedsounds::Unused));
    EXPECT_TRUE(std::holds_alternative<QFileInfo>(unused->token.getPlayableData()));
    EXPECT_TRUE(unused->isUsable());
    // Bytes are decoded to a buffer on the pool.
    std::optional<TAcquiredSound> thunder = manager.acquirePlayableSound(soundIdOf(generatedsounds::Thunder));
    EXPECT_TRUE(thunder->isLoading());
    // The token acquired earlier shows the buffer by itself once the pool is done; the sound need
    // not be acquired again.
    EXPECT_EVENTUALLY(std::holds_alternative<TSoundBuffer>(thunder->token.getPlayableData()));
    EXPECT_GE(changed.count(), 1);

    // An id the catalogue does not know gives no token at all, unlike a known sound without data,
    // which gives one that is not usable yet.
    EXPECT_FALSE(manager.acquirePlayableSound(999));
}

TEST_F(SoundManagerTest, TokensAreNumberedAndRegisteredWhileTheyLive)
{
    TSoundManager &manager = *m_Stack.m_pSoundManager;
    const TSoundEffectID unusedID = soundIdOf(generatedsounds::Unused);
    std::optional<TAcquiredSound> first = manager.acquirePlayableSound(unusedID);
    std::optional<TAcquiredSound> second = manager.acquirePlayableSound(unusedID);
    EXPECT_EQ(second->token.getNumber(), first->token.getNumber() + 1);
    EXPECT_EQ(entry(generatedsounds::Unused).users.size(), 2u);

    // The entry lists its users by address, so a move has to put the new address in place of the
    // old one. Otherwise the entry would point to a token that no longer counts, and the number of
    // users would be wrong.
    TPlayableSoundToken moved(std::move(second->token));
    EXPECT_FALSE(second->token.isRegistered());
    EXPECT_EQ(second->token.getNumber(), 0);
    EXPECT_EQ(entry(generatedsounds::Unused).users.size(), 2u);
    EXPECT_EQ(entry(generatedsounds::Unused).users.back(), &moved);
    // Ending one token removes its own address only.
    first.reset();
    EXPECT_EQ(entry(generatedsounds::Unused).users, std::vector<TPlayableSoundToken *> { &moved });
}

// The title music is asked for at start, while its file still loads.
TEST_F(SoundManagerTest, ASoundAskedForBeforeItsDataBecomesPlayableWhenTheDataArrives)
{
    TSoundManager &manager = *m_Stack.m_pSoundManager;
    for (const char *file : { generatedsounds::Music, generatedsounds::Sword }) {
        std::optional<TAcquiredSound> early = manager.acquirePlayableSound(soundIdOf(file));
        ASSERT_TRUE(early) << file;
        EXPECT_FALSE(early->isUsable()) << file;
        // Finds the description from which this file's content is made. The names are compared as
        // text, since comparing the plain pointers would only tell whether they are the same
        // address.
        const auto &generated = *std::find_if(
            generatedsounds::files().begin(), generatedsounds::files().end(), [file](const auto &candidate) {
                return QLatin1String(candidate.fileName) == QLatin1String(file);
            });
        m_Stack.deliver(file, dravo::assetgenerator::makeSoundFile(generated));
        // Still held by the early token: the data is made again for it.
        EXPECT_EVENTUALLY(early->isUsable() && !early->isLoading());
    }
}

TEST_F(SoundManagerTest, UnusedPlayableDataIsDroppedAfterTheCachingTime)
{
    m_Stack.deliverRequestedFiles();
    TSoundManager &manager = *m_Stack.m_pSoundManager;
    const TSoundEffectID swordID = soundIdOf(generatedsounds::Sword);
    const TSoundEffectID musicID = soundIdOf(generatedsounds::Music);
    // Sets the manager's clock before anything is acquired, so the caching time below is counted
    // from 100 s.
    manager.updateWithTimestamp(100'000);
    // The result is not kept, so its token ends within this line and the sword is unused from 100
    // s on.
    manager.acquirePlayableSound(swordID);
    std::optional<TAcquiredSound> held = manager.acquirePlayableSound(musicID);

    // At 160 s the sword has been unused for 60 s and keeps its buffer; the update at 161 s is the
    // first to drop it.
    for (::shared::TMilliseconds second = 101; second <= 160; ++second)
        manager.updateWithTimestamp(second * 1000);
    EXPECT_TRUE(std::holds_alternative<TSoundBuffer>(entry(generatedsounds::Sword).playableData));
    manager.updateWithTimestamp(161'000);
    EXPECT_TRUE(isSoundDataState(entry(generatedsounds::Sword).playableData, SOUND_DATA_STATE_NOT_LOADED));
    // The stored data stays; a sound in use keeps its playable data.
    EXPECT_TRUE(std::holds_alternative<TRawSoundSamples>(entry(generatedsounds::Sword).storedData));
    EXPECT_TRUE(std::holds_alternative<QByteArray>(entry(generatedsounds::Music).playableData));

    held.reset();
    // The music was held until after 161 s, so its waiting time began only with the reset. One
    // leap to 300 s is enough to end it.
    manager.updateWithTimestamp(300'000);
    EXPECT_TRUE(isSoundDataState(entry(generatedsounds::Music).playableData, SOUND_DATA_STATE_NOT_LOADED));
    // The next use makes it again.
    EXPECT_TRUE(manager.acquirePlayableSound(swordID)->isUsable());
}

} // namespace
