#include "SoundsWriter.h"
#include "StaticDataWriter.h"
#include "assets/catalog/TAsset.h"
#include "sound/metadata/TSoundMetadataManager.h"
#include "sound/objectsounds/IVisibleObjectDistanceCounts.h"
#include "sound/objectsounds/TObjectSoundController.h"
#include "sound/provider/TGameSessionSoundProvider.h"
#include "sound/storage/TSoundStorage.h"

#include <QSignalSpy>

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace {

using namespace dravo::sound;
namespace pb = dravo::protobuf::sound;

class TDrawnObjects : public IVisibleObjectDistanceCounts {
public:
    const TDistanceRow *visibleObjectsByDistance(std::uint16_t appearanceTypeID) const override
    {
        const auto found = rows.find(appearanceTypeID);
        // The pointer leads into the map and stays good until that row is erased or the map is
        // replaced. A type without a row gives null, which is a different case from a row of
        // zeros.
        return found == rows.end() ? nullptr : &found->second;
    }

    std::map<std::uint16_t, TDistanceRow> rows;
};

struct TStream {
    std::uint32_t id;
    std::vector<std::uint32_t> appearanceTypes;
    // Empty leaves the field unset in the message, which is not the same as 0: an unset reach
    // hears ten fields, a reach of 0 only the player's own.
    std::optional<std::uint32_t> maxDistance;
};

using TAnnounced = std::tuple<TSoundEffectID, std::size_t, dravo::worldmap::TWorldMapExtentX>;

// The signal's types are plain typedefs, unknown to QVariant: what it says
// is taken in a direct connection.
std::vector<TAnnounced> recountOf(TObjectSoundController &controller)
{
    std::vector<TAnnounced> announced;
    const auto connection = QObject::connect(&controller,
        &TObjectSoundController::ambienceObjectStreamCountChanged,
        [&announced](TSoundEffectID stream, std::size_t count, dravo::worldmap::TWorldMapExtentX nearest) {
            announced.emplace_back(stream, count, nearest);
        });
    controller.recountAmbienceObjectSounds();
    // The lambda refers to the local vector, so the connection has to end before this function
    // returns; a later recount would write into a vector that is gone.
    QObject::disconnect(connection);
    // The catalogue keeps its streams in no particular order.
    std::sort(announced.begin(), announced.end());
    return announced;
}

class ObjectSoundControllerTest : public ::testing::Test {
protected:
    void loadStreams(const std::vector<TStream> &streams)
    {
        pb::Sounds sounds;
        for (const TStream &stream : streams) {
            pb::AmbienceObjectStream &entry = *sounds.add_ambience_object_stream();
            entry.set_id(stream.id);
            for (const std::uint32_t type : stream.appearanceTypes)
                entry.add_counted_appearance_types(type);
            if (stream.maxDistance)
                entry.set_max_sound_distance(*stream.maxDistance);
        }
        m_pMetadata->loadSoundMetadata(dravo::assetgenerator::serialize(sounds), dravo::assets::TAsset());
    }

    std::vector<TAnnounced> recount() { return recountOf(m_Controller); }

    std::shared_ptr<TDrawnObjects> m_pDrawn = std::make_shared<TDrawnObjects>();
    std::shared_ptr<TSoundMetadataManager> m_pMetadata = std::make_shared<TSoundMetadataManager>();
    // Declared last because it is built from the two pointers above, and members are initialised
    // in the order of their declaration.
    TObjectSoundController m_Controller { m_pDrawn, m_pMetadata };
};

// What each stream counts of the objects drawn this frame: rows are the
// objects of appearance 100 (and 200) at the distances 0 to 9.
TEST_F(ObjectSoundControllerTest, CountsTheObjectsWithinEachStreamsReach)
{
    struct Case {
        const char *name;
        TStream stream;
        IVisibleObjectDistanceCounts::TDistanceRow row100;
        IVisibleObjectDistanceCounts::TDistanceRow row200;
        std::size_t count;
        // With nothing counted this is 10, one past the last ring at distance 9.
        dravo::worldmap::TWorldMapExtentX nearest;
    };
    // The index in a row is the distance: { 0, 0, 2, 0, 1 } within a reach of 5 gives 2 + 1 = 3
    // objects, the nearest at 2. In the last case 0x10064 loses its upper bits and becomes 0x64 =
    // 100, so it reads the row of type 100.
    const std::vector<Case> cases {
        { "the nearest ring with an object", { 1, { 100 }, 5 }, { 0, 0, 2, 0, 1 }, {}, 3, 2 },
        { "rings beyond the reach count nothing", { 1, { 100 }, 3 }, { 0, 0, 0, 0, 4, 0, 0, 0, 0, 7 }, {}, 0,
            10 },
        { "a reach of 0 counts the player's field only", { 1, { 100 }, 0 }, { 1, 5 }, {}, 1, 0 },
        { "a reach of 9 or more counts all ten rings", { 1, { 100 }, 40 }, { 0, 0, 0, 0, 0, 0, 0, 0, 0, 6 },
            {}, 6, 9 },
        { "without a reach the stream hears ten fields", { 1, { 100 }, std::nullopt },
            { 0, 0, 0, 0, 0, 0, 0, 0, 0, 6 }, {}, 6, 9 },
        { "several types add up, the nearest of any counts", { 1, { 100, 200 }, 9 }, { 0, 0, 0, 2 }, { 0, 1 },
            3, 1 },
        { "a type nobody drew counts nothing", { 1, { 300 }, 9 }, { 1 }, {}, 0, 10 },
        { "appearance ids keep their low 16 bits", { 1, { 0x10064 }, 9 }, { 0, 3 }, {}, 3, 1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's controller would remember the case before. The cases with a reach of 40
        // and without one both give 6 objects at 9, so the second of them would announce nothing.
        TObjectSoundController controller(m_pDrawn, m_pMetadata);
        m_pDrawn->rows = { { 100, c.row100 }, { 200, c.row200 } };
        loadStreams({ c.stream });

        const std::vector<TAnnounced> announced = recountOf(controller);

        // A stream's first count always differs from the nothing it started with.
        EXPECT_EQ(announced, (std::vector<TAnnounced> { { 1, c.count, c.nearest } }));
        const auto last = controller.lastCount(1);
        ASSERT_TRUE(last);
        EXPECT_EQ(std::make_pair(last->count, last->nearestDistance), std::make_pair(c.count, c.nearest));
    }
}

TEST_F(ObjectSoundControllerTest, AnnouncesAStreamOnlyWhenItsCountOrNearestDistanceChanges)
{
    // Stream 8 listens to a type that never gets a row here. It reports 0 at 10 once, as its first
    // count, and then stays silent through the rest of the test.
    loadStreams({ { 7, { 100 }, 9 }, { 8, { 200 }, 9 } });
    m_pDrawn->rows[100] = { 0, 1 };

    EXPECT_EQ(recount(), (std::vector<TAnnounced> { { 7, 1, 1 }, { 8, 0, 10 } }));
    EXPECT_TRUE(recount().empty());

    // The same count nearer by is news, and so is the same distance with more objects.
    m_pDrawn->rows[100] = { 1 };
    EXPECT_EQ(recount(), (std::vector<TAnnounced> { { 7, 1, 0 } }));
    m_pDrawn->rows[100] = { 2 };
    EXPECT_EQ(recount(), (std::vector<TAnnounced> { { 7, 2, 0 } }));
    m_pDrawn->rows.clear();
    EXPECT_EQ(recount(), (std::vector<TAnnounced> { { 7, 0, 10 } }));
}

TEST(GameSessionSoundProviderTest, PassesOnThatTheSessionHasNewSoundsToPlay)
{
    auto pStorage = std::make_shared<TSoundStorage>(100);
    TGameSessionSoundProvider provider(pStorage);
    QSignalSpy changed(&provider, &TGameSessionSoundProvider::soundsToPlayChanged);

    pStorage->setSoundsToPlay({ TSoundEffectToPlay {} }, 5);

    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(provider.getSoundStorage(), pStorage);
}

} // namespace
