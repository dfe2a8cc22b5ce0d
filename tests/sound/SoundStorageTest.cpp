/*
 * Drives a sound storage with times chosen by the test, so the moment a pending sound falls due is
 * hit exactly and no real clock is involved. A signal spy counts the changes the storage
 * announces. A second test feeds wire numbers to the two kind conversions.
 */
#include "sound/storage/TSoundStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace dravo::sound;

TSoundEffectToPlay soundWithID(TSoundEffectID id)
{
    TSoundEffectToPlay sound;
    sound.soundEffectID = id;
    return sound;
}

std::vector<TSoundEffectID> idsOf(const std::vector<TSoundEffectToPlay> &sounds)
{
    std::vector<TSoundEffectID> ids;
    for (const TSoundEffectToPlay &sound : sounds)
        ids.push_back(sound.soundEffectID);
    return ids;
}

TEST(SoundStorageTest, FollowUpsWaitForTheImpactDelayAndJoinTheSoundsNotYetPlayed)
{
    TSoundStorage storage(250);
    QSignalSpy changed(&storage, &TSoundStorage::soundsToPlayChanged);
    storage.setSoundsToPlay({ soundWithID(1) }, 1000);
    EXPECT_EQ(storage.lastChangeTime(), 1000);
    EXPECT_EQ(changed.count(), 1);

    // The storage's delay of 250 is added to the time of each call: 2 and 3 fall due at 1250,
    // sound 4 at 1350. Queuing alone announces no change.
    storage.addPendingSounds({ soundWithID(2), soundWithID(3) }, 1000);
    storage.addPendingSounds({ soundWithID(4) }, 1100);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(storage.pendingSounds().front().dueTime, 1250);

    storage.update(1249);
    EXPECT_EQ(changed.count(), 1);
    storage.update(1250);
    EXPECT_EQ(changed.count(), 2);
    // Sound 1 has not been taken yet, so the due sounds are appended behind it instead of
    // replacing it.
    EXPECT_EQ(idsOf(storage.soundsToPlay()), (std::vector<TSoundEffectID> { 1, 2, 3 }));
    EXPECT_EQ(idsOf(storage.pendingSounds()), std::vector<TSoundEffectID> { 4 });
}

TEST(SoundStorageTest, KindsOfTheWireTranslateOrThrow)
{
    // The value 3 is a source but no follow-up kind. 0x100000000 would turn into the valid 0 if it
    // were cut to 32 bits before the check.
    const struct {
        std::int64_t value;
        bool isFollowUpKind;
        bool isSource;
    } rows[] = { { -1, false, false }, { 0, true, true }, { 2, true, true }, { 3, false, true },
        { 4, false, false }, { 0x100000000, false, false } };
    for (const auto &row : rows) {
        if (row.isFollowUpKind)
            EXPECT_EQ(followUpKindFromProtocol(row.value), row.value);
        else
            EXPECT_THROW(followUpKindFromProtocol(row.value), std::runtime_error) << row.value;
        if (row.isSource)
            EXPECT_EQ(soundEffectSourceFromProtocol(row.value), row.value);
        else
            EXPECT_THROW(soundEffectSourceFromProtocol(row.value), std::runtime_error) << row.value;
    }
}

} // namespace
