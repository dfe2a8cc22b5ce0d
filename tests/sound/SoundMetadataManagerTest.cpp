/*
 * Checks how a serialized sound catalogue becomes lookups, loading requests and storage decisions.
 * The fixture's load() serializes a catalogue into one TSoundMetadataManager, and two signal spies
 * record which files it asks for and how often it reports a change. The tests vary who refers to a
 * sound, missing and empty fields, broken input and unsuitable file names. A last test connects
 * the manager to a TSoundManager and follows file bytes into its entries, which needs the
 * connection made before the catalogue is loaded.
 */
#include "SoundsWriter.h"
#include "StaticDataWriter.h"
#include "assets/filesystem/TAssetFileSystemHelper.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "sound/manager/TSoundManager.h"
#include "sound/metadata/TSoundMetadataManager.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using dravo::assets::TAsset;
using namespace dravo::sound;
namespace pb = dravo::protobuf::sound;
namespace generatedsounds = dravo::assetgenerator::generatedsounds;

class SoundMetadataManagerTest : public ::testing::Test {
protected:
    // The metatype has to be registered before the spies are built, because QSignalSpy looks up a
    // signal's argument types when it is constructed, and requestedFiles() later reads the TAsset
    // out of a QVariant.
    SoundMetadataManagerTest()
        : m_Registered(qRegisterMetaType<TAsset>("dravo::assets::TAsset"))
        , m_Requests(&m_Manager, &TSoundMetadataManager::newAssetDataToLoad)
        , m_Changed(&m_Manager, &TSoundMetadataManager::metadataChanged)
    {
    }

    void load(const pb::Sounds &sounds)
    {
        m_Manager.loadSoundMetadata(dravo::assetgenerator::serialize(sounds), TAsset());
    }

    // Throws for an unknown name, so a wrong name fails the test with a message instead of
    // dereferencing an empty optional.
    TSoundFileMetadata sound(const char *fileName) const
    {
        const auto metadata = m_Manager.findSoundByFileName(QLatin1String(fileName));
        if (!metadata)
            throw std::logic_error(std::string("no sound ") + fileName);
        return *metadata;
    }

    // Returns the files of all requests since the fixture was built, not just those of the last
    // load. Sorting makes the result independent of request order, while a file requested twice
    // would still appear twice. Along the way it checks the flags that go with each request.
    QStringList requestedFiles() const
    {
        QStringList files;
        for (const QList<QVariant> &request : m_Requests) {
            const TAsset asset = request.at(0).value<TAsset>();
            EXPECT_EQ(asset.m_Type, dravo::assets::SOUND);
            EXPECT_TRUE(asset.m_ReportLoadError);
            EXPECT_FALSE(request.at(1).toBool());
            files << asset.m_FileName;
        }
        files.sort();
        return files;
    }

    // Members are initialized in the order declared here, so this one must stay above the spies,
    // and m_Manager must too since they attach to it. The stored value itself is not used.
    int m_Registered;
    TSoundMetadataManager m_Manager;
    QSignalSpy m_Requests;
    QSignalSpy m_Changed;
};

// The table sets the stored form beside the playable one. Where they differ, as for Thunder with
// bytes against a sound buffer, the data must be converted before it can play. Unused, which ends
// with priority 0, stays a file.
TEST_F(SoundMetadataManagerTest, WhoRefersToASoundDecidesHowItIsKept)
{
    load(dravo::assetgenerator::makeSounds());

    const struct {
        const char *file;
        std::int32_t priority;
        ESoundDataType stored;
        ESoundDataType playable;
    } expected[] = {
        { generatedsounds::Music, 1, SOUND_DATA_TYPE_BYTES, SOUND_DATA_TYPE_BYTES },
        { generatedsounds::Rain, 2, SOUND_DATA_TYPE_BYTES, SOUND_DATA_TYPE_BYTES },
        { generatedsounds::Thunder, 3, SOUND_DATA_TYPE_BYTES, SOUND_DATA_TYPE_SOUND_BUFFER },
        { generatedsounds::Sword, 6, SOUND_DATA_TYPE_RAW_SAMPLES, SOUND_DATA_TYPE_SOUND_BUFFER },
        { generatedsounds::Unused, 0, SOUND_DATA_TYPE_FILE, SOUND_DATA_TYPE_FILE },
        { generatedsounds::Button, 6, SOUND_DATA_TYPE_RAW_SAMPLES, SOUND_DATA_TYPE_SOUND_BUFFER },
    };
    for (const auto &row : expected) {
        const TSoundFileMetadata metadata = sound(row.file);
        EXPECT_EQ(metadata.memoryPriority, row.priority) << row.file;
        EXPECT_EQ(metadata.storedDataType, row.stored) << row.file;
        EXPECT_EQ(metadata.playableDataType, row.playable) << row.file;
        EXPECT_EQ(metadata.cachePolicy, 1) << row.file;
        EXPECT_EQ(metadata.originalFileName, QStringLiteral("original-") + row.file);
    }
    // One load gives one change signal, however many sounds it brings.
    EXPECT_EQ(m_Changed.count(), 1);
    // Unused is missing because nothing is loaded for a sound left as a file. The order is that of
    // the sorted file names behind the constants, so renaming a file may mean reordering this
    // list.
    EXPECT_EQ(requestedFiles(),
        (QStringList { generatedsounds::Rain, generatedsounds::Sword, generatedsounds::Thunder,
            generatedsounds::Music, generatedsounds::Button }));
}

// Each kind of reference is its own repeated field, so the message does not keep the order in
// which this test adds different kinds. Which kind wins is up to the manager. It is not the
// highest number: sound 2 is both ambience loop and music, and ends at 1.
TEST_F(SoundMetadataManagerTest, LaterKindsOfReferenceWin)
{
    pb::Sounds sounds;
    for (std::uint32_t id : { 1, 2, 3 }) {
        pb::Sound &file = *sounds.add_sound();
        // The id is written as 0x10001 for sound 1, yet the references below say 1 and the entry
        // is found with soundID 1: only the low sixteen bits count.
        file.set_id(0x10000 + id);
        file.set_filename("sound-" + std::to_string(id) + ".ogg");
    }
    // Sound 1: a creature noise, then an object stream loop. Sound 2: an
    // ambience loop, then music. Sound 3: an effect nobody plays; unknown ids are ignored.
    pb::NumericSoundEffect &noise = *sounds.add_numeric_sound_effect();
    noise.set_numeric_sound_type(pb::NUMERIC_SOUND_TYPE_CREATURE_NOISE);
    noise.mutable_simple_sound_effect()->set_sound_id(1);
    sounds.add_numeric_sound_effect()->set_id(9);
    sounds.add_ambience_stream()->set_looping_sound_id(2);
    sounds.add_music_template()->set_sound_id(2);
    sounds.add_music_template()->set_sound_id(77);
    pb::AppearanceTypesCountSoundEffect &loop = *sounds.add_ambience_object_stream()->add_sound_effects();
    loop.set_looping_sound_id(1);
    load(sounds);

    EXPECT_EQ(sound("sound-1.ogg").memoryPriority, 4);
    EXPECT_EQ(sound("sound-1.ogg").soundID, 1);
    EXPECT_EQ(sound("sound-2.ogg").memoryPriority, 1);
    EXPECT_EQ(sound("sound-3.ogg").memoryPriority, 0);
    // The music template naming 77 must not create an entry for it.
    EXPECT_FALSE(m_Manager.findSound(77));
    EXPECT_EQ(requestedFiles(), (QStringList { "sound-1.ogg", "sound-2.ogg" }));
}

TEST_F(SoundMetadataManagerTest, ASecondAssetReplacesTheFirstAndABrokenOneChangesNothing)
{
    load(dravo::assetgenerator::makeSounds());
    pb::Sounds other;
    // This sound has no id, so it reads as 0 and can still be found by name.
    other.add_sound()->set_filename("other.ogg");
    load(other);
    EXPECT_FALSE(m_Manager.findSoundByFileName(QLatin1String(generatedsounds::Music)));
    ASSERT_TRUE(m_Manager.findSoundByFileName("other.ogg"));

    const QByteArray bytes = dravo::assetgenerator::serialize(dravo::assetgenerator::makeSounds());
    // Without its last byte the message ends inside a field and cannot be parsed. The manager must
    // notice this before it touches what it holds: other.ogg is still found afterwards, and the
    // change count stays at 2, one for each good load.
    EXPECT_THROW(m_Manager.loadSoundMetadata(bytes.left(bytes.size() - 1), TAsset()), std::runtime_error);
    EXPECT_TRUE(m_Manager.findSoundByFileName("other.ogg"));
    EXPECT_EQ(m_Changed.count(), 2);
}

TEST_F(SoundMetadataManagerTest, EntriesAreReadWithTheirDefaultsAndEdges)
{
    pb::Sounds sounds;
    pb::Sound &file = *sounds.add_sound();
    file.set_id(1);
    file.set_filename("one.wav");
    pb::NumericSoundEffect &plain = *sounds.add_numeric_sound_effect();
    plain.set_id(10);
    plain.mutable_simple_sound_effect()->set_sound_id(1);
    pb::NumericSoundEffect &empty = *sounds.add_numeric_sound_effect();
    empty.set_id(11);
    // Only sound 1 is in this catalogue. Id 2 is kept in the effect all the same and turns up as
    // Unknown in its description.
    empty.mutable_random_sound_effect()->add_random_sound_id(1);
    empty.mutable_random_sound_effect()->add_random_sound_id(2);
    // Calling the mutable accessor is enough to mark the range as present, though nothing is set
    // in it. That separates this effect from the plain one above, which has no ranges and gets 1.0
    // for both pitch and volume.
    empty.mutable_random_pitch();
    empty.mutable_random_volume();
    pb::AmbienceStream &stream = *sounds.add_ambience_stream();
    stream.set_id(20);
    pb::DelayedSoundEffect &delayed = *stream.add_delayed_effects();
    delayed.set_numeric_sound_effect_id(10);
    delayed.set_delay_seconds(7);
    pb::AmbienceObjectStream &near = *sounds.add_ambience_object_stream();
    near.set_id(30);
    // Both entries use count 3 on purpose. The map has one slot per count and the later entry
    // takes it, leaving 3 -> 2.
    for (const std::uint32_t loop : { 1u, 2u }) {
        pb::AppearanceTypesCountSoundEffect &effect = *near.add_sound_effects();
        effect.set_count(3);
        effect.set_looping_sound_id(loop);
    }
    pb::AmbienceObjectStream &silent = *sounds.add_ambience_object_stream();
    silent.set_id(31);
    // An explicit 0 must survive as 0, whereas stream 30, which sets no distance, gets 10. Reading
    // the field without asking whether it is present would mix up the two.
    silent.set_max_sound_distance(0);
    sounds.add_music_template()->set_id(40);
    load(sounds);

    const TNumericSoundEffectMetadata plainEffect = *m_Manager.findNumericSoundEffect(10);
    EXPECT_EQ(plainEffect.pitchMin, 1.0f);
    EXPECT_EQ(plainEffect.volumeMax, 1.0f);
    // An empty pitch range plays at the sound's own pitch; an empty volume range is silent.
    const TNumericSoundEffectMetadata emptyEffect = *m_Manager.findNumericSoundEffect(11);
    EXPECT_EQ(emptyEffect.pitchMin, 1.0f);
    EXPECT_EQ(emptyEffect.pitchMax, 1.0f);
    EXPECT_EQ(emptyEffect.volumeMin, 0.0f);
    EXPECT_EQ(
        std::get<std::vector<TSoundEffectID>>(emptyEffect.soundIDs), (std::vector<TSoundEffectID> { 1, 2 }));
    EXPECT_EQ(m_Manager.findAmbienceStream(20)->delayedEffects.front().delayMilliseconds, 14000);
    EXPECT_EQ(m_Manager.findAmbienceObjectStream(30)->maxSoundDistance, 10u);
    EXPECT_EQ(m_Manager.findAmbienceObjectStream(30)->loopingSoundByCount,
        (std::map<std::uint64_t, TSoundEffectID> { { 3, 2 } }));
    EXPECT_EQ(m_Manager.findAmbienceObjectStream(31)->maxSoundDistance, 0u);
    // A music template exists here, but it is not marked as the title, so there is nothing to fall
    // back on.
    EXPECT_FALSE(m_Manager.findTitleMusicTemplate());
    // An unknown file name gives id 0 and no exception.
    EXPECT_EQ(m_Manager.soundIdForFileName("two.wav"), 0);
    EXPECT_EQ(m_Manager.soundIdForFileName("one.wav"), 1);
    EXPECT_EQ(m_Manager.soundDescription(1), "one.wav (1)");
    EXPECT_EQ(m_Manager.soundDescription(2), "Unknown");
    EXPECT_EQ(m_Manager.numericSoundEffectDescription(11),
        "Numeric sound effect (11, Random Sound Effect(one.wav (1),Unknown))");
    EXPECT_EQ(m_Manager.numericSoundEffectDescription(12), "Numeric sound effect (12, Unknown)");
}

// The sound manager builds paths from these names.
TEST_F(SoundMetadataManagerTest, FileNamesThatLeaveTheSoundsFolderAreRefused)
{
    pb::Sounds sounds;
    const char *names[] = { "../escape.wav", "sub/dir.wav", "back\\slash.wav", "..", "fine.wav" };
    std::uint32_t id = 1;
    for (const char *name : names) {
        pb::Sound &file = *sounds.add_sound();
        file.set_id(id++);
        file.set_filename(name);
        // Each name is also referred to by a music template. Otherwise the bad names would be
        // missing from the requests merely for being unused.
        sounds.add_music_template()->set_sound_id(file.id());
    }
    load(sounds);
    // A refused name drops its own sound only; the load goes on and fine.wav is kept.
    EXPECT_EQ(m_Manager.getSoundFiles().size(), 1);
    EXPECT_TRUE(m_Manager.findSoundByFileName("fine.wav"));
    EXPECT_EQ(requestedFiles(), QStringList { "fine.wav" });
}

// The sound manager keeps what the catalogue holds in memory and locates the rest.
TEST(SoundManagerStorageTest, KeepsTheBytesOfSoundsHeldInMemoryOnly)
{
    QTemporaryDir base;
    auto pFiles = std::make_shared<dravo::assets::TAssetFileSystemHelper>(
        std::make_shared<dravo::shared::TDravoFileSystemHelper>(
            QDir(base.path()), std::make_shared<::shared::TFileSystemHelper>()));
    auto pMetadata = std::make_shared<TSoundMetadataManager>();
    TSoundManager manager(pMetadata, pFiles);
    // Connected before the load, because the manager builds its entries from this signal. Both
    // objects live in the same thread, so the slot has run by the time loadSoundMetadata returns.
    QObject::connect(pMetadata.get(), &TSoundMetadataManager::metadataChanged, &manager,
        &TSoundManager::onSoundMetadataChanged);
    pMetadata->loadSoundMetadata(
        dravo::assetgenerator::serialize(dravo::assetgenerator::makeSounds()), TAsset());

    // Bytes are handed over for a sound kept in memory, for one left as a file and for a name
    // without an entry. The last must simply be ignored.
    for (const char *name : { generatedsounds::Rain, generatedsounds::Unused, "not-in-the-catalogue.wav" })
        manager.storeSoundFileData(TAsset(dravo::assets::SOUND, QLatin1String(name)), QByteArray("bytes"));

    // Copies the stored variant of a sound. Neither lookup is checked, so the name must be in the
    // catalogue.
    const auto stored = [&](const char *name) {
        return manager.findEntry(pMetadata->findSoundByFileName(QLatin1String(name))->soundID)->storedData;
    };
    EXPECT_EQ(std::get<QByteArray>(stored(generatedsounds::Rain)), "bytes");
    ASSERT_TRUE(std::holds_alternative<QFileInfo>(stored(generatedsounds::Unused)));
    // The bytes offered for Unused were not kept; its entry is a path below the base folder. Only
    // the path text is compared, so no such file has to exist.
    EXPECT_EQ(std::get<QFileInfo>(stored(generatedsounds::Unused)).filePath(),
        QDir(base.path()).filePath(QStringLiteral("sounds/") + generatedsounds::Unused));
    // Music got no data in this test, so its entry holds a loading state instead of bytes or a
    // path.
    EXPECT_TRUE(std::holds_alternative<ESoundDataState>(stored(generatedsounds::Music)));
    EXPECT_EQ(manager.findEntry(999), nullptr);
}

} // namespace
