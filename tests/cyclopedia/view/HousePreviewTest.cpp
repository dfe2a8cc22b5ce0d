// The houses tab shows the chosen house on a world of its own, built from the
// house's static map data: its fields placed run by run, without creatures,
// the floors of the house offered as layers, and the view's camera copied
// into the world's.
#include "../../network/ManualClock.h"
#include "assets/staticdata/TStaticContentInformation.h"
#include "assets/staticdata/TStaticMapData.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/staticdata/StaticDataTables.h"
#include "cyclopedia/storage/TCyclopediaMapStorage.h"
#include "cyclopedia/view/houses/THousesInfoDialogController.h"
#include "game/worldvolume/TGameWorldVolumeStorage.h"
#include "proto/SharedStructures.pb.h"
#include "qmlcomponents/items/TMinimapRendererQuickItem.h"
#include "qmlcomponents/items/TWorldMapQuickItem.h"
#include "qmlcomponents/valuetypes/TWorldMapCameraQmlType.h"
#include "renderer/camera/TWorldMapCamera.h"
#include "renderer/minimap/TMinimapRenderInfoStorage.h"
#include "renderer/provider/TWorldMapRenderProvider.h"
#include "support/GeneratedAppearances.h"
#include "support/LogCapture.h"
#include "support/TMockGameSession.h"
#include "worldmap/storage/TWorldMapField.h"
#include "worldmap/storage/TWorldMapStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace dravo::cyclopedia;
using dravo::worldmap::TWorldMapCoordinate;
namespace pp = dravo::protobuf::protocol;
namespace generated = dravo::assetgenerator::generatedappearances;

// FlatID and TowerID have well-formed areas, ShortID and LongID hold too few and too many fields,
// and UnmappedID is a known house that gets no area at all.
constexpr std::uint32_t FlatID = 1;
constexpr std::uint32_t TowerID = 2;
constexpr std::uint32_t ShortID = 3;
constexpr std::uint32_t LongID = 4;
constexpr std::uint32_t UnmappedID = 5;

// One entry of a house's field list: the object types on the field (0 for a
// creature) and how many empty fields follow it.
struct TEntry {
    std::vector<std::uint32_t> things;
    std::uint32_t skip = 0;
};

// Packs the entries into the serialized form the static data uses. The bottom right is exclusive
// on all three axes: 3 by 2 on one floor from (1000, 2000, 7) ends at (1003, 2002, 8). The entries
// are not checked against the extent, which lets the tests build areas that do not fit.
THouseMapArea houseArea(std::uint32_t id, TWorldMapCoordinate origin, int width, int height, int floors,
    const std::vector<TEntry> &entries)
{
    pp::MapFields fields;
    for (const TEntry &entry : entries) {
        pp::MapField &field = *fields.add_fields();
        for (const std::uint32_t type : entry.things) {
            pp::AppearanceInstance &thing = *field.add_things();
            // A zero stands for a creature here, so it cannot be used as an object type.
            if (type == 0) {
                thing.set_type_id(97);
                thing.MutableExtension(pp::creature_data)->set_creature_id(4711);
            } else {
                thing.set_type_id(type);
            }
        }
        if (entry.skip != 0)
            field.set_skip_count(entry.skip);
    }
    // The bytes may contain zeros, so the length is passed along; QByteArray takes its own copy
    // and outlives the string.
    const std::string bytes = fields.SerializeAsString();
    THouseMapArea area;
    area.m_HouseID = id;
    area.m_TopLeft = origin;
    area.m_BottomRight = TWorldMapCoordinate(origin.x + width, origin.y + height, origin.z + floors);
    area.m_Extent = dravo::worldmap::TWorldMapExtent { width, height, floors };
    area.m_FieldData = QByteArray(bytes.data(), static_cast<int>(bytes.size()));
    return area;
}

class HousePreviewTest : public testing::Test {
protected:
    const TWorldMapCoordinate FlatOrigin { 1000, 2000, 7 };
    const TWorldMapCoordinate TowerOrigin { 3000, 3000, 5 };

    HousePreviewTest()
    {
        TStaticContentInformation information;
        for (const std::uint32_t id : { FlatID, TowerID, ShortID, LongID, UnmappedID }) {
            TStaticHouse &house = information.m_Houses.emplace_back();
            house.m_HouseID = id;
            // The position is the entrance the camera centres on. The tower's lies on its floor 7,
            // the last of three, and not on the floor of its origin.
            house.m_Position = id == TowerID ? TWorldMapCoordinate(3001, 3001, 7) : FlatOrigin;
        }
        installStaticDataTables(std::move(information));
        const TEntry ground { { generated::Ground } };
        // Three fields by two on one floor: the first two fields hold a
        // ground (the first also a creature), the third a stone floor, and
        // the last three are one run of empty fields.
        const std::vector<TEntry> flat { { { generated::Ground, 0 } }, ground,
            { { generated::StoneFloor }, 3 } };
        // The tower's 2 * 2 * 3 = 12 fields are one ground and a run of 11. ShortID describes 1 +
        // 3 = 4 of its 6 fields, LongID 1 + 5 = 6 and then six more.
        installHouseMapAreas({ houseArea(FlatID, FlatOrigin, 3, 2, 1, flat),
            houseArea(TowerID, TowerOrigin, 2, 2, 3, { { { generated::Ground }, 11 } }),
            houseArea(ShortID, FlatOrigin, 3, 2, 1, { { { generated::StoneFloor }, 3 } }),
            houseArea(LongID, FlatOrigin, 3, 2, 1,
                { { { generated::StoneFloor }, 5 }, ground, ground, ground, ground, ground, ground }) });

        using testing::Return;
        // The mock's answers are set before connectToGameSession, because the tab builds its world
        // while connecting.
        ON_CALL(*pSession, getAppearanceInstanceFactory()).WillByDefault(Return(appearances.pFactory));
        ON_CALL(*pSession, getAppearancesManager()).WillByDefault(Return(appearances.pManager));
        ON_CALL(*pSession, getClockService()).WillByDefault(Return(pClock));
        tab.connectToGameSession(pSession);
        tab.setHouseWorldMapQuickItem(&item);
        tab.setHouseCameraViewport(&camera);
        camera.setSize(QSize(320, 212));
    }

    // The areas are installed outside the fixture and would stay for the tests that follow.
    ~HousePreviewTest() override { installHouseMapAreas({}); }

    // Needs a connected session, as houseWorld() is null without one; typesAt() and drawn() share
    // this condition.
    dravo::worldmap::TWorldMapStorage &storage() const { return *tab.houseWorld()->getWorldMapStorage(); }

    // The object types on a field, bottom first; empty where there is no field.
    std::vector<std::uint16_t> typesAt(const TWorldMapCoordinate &coordinate) const
    {
        std::vector<std::uint16_t> types;
        if (const auto pField = storage().field(coordinate)) {
            for (const auto &pInstance : pField->appearanceInstances())
                types.push_back(pInstance->getAppearanceType().m_ID);
        }
        return types;
    }

    std::size_t drawn() const
    {
        return tab.houseWorld()->getWorldMapRenderProvider()->drawCommandInfos()->size();
    }

    TGeneratedAppearances appearances = makeGeneratedAppearances();
    std::shared_ptr<TManualClock> pClock = std::make_shared<TManualClock>();
    std::shared_ptr<testing::NiceMock<dravo::test::TMockGameSession>> pSession =
        std::make_shared<testing::NiceMock<dravo::test::TMockGameSession>>();
    THousesInfoDialogController tab { nullptr, nullptr };
    // The tab gets plain pointers to the item and the camera; both belong to the fixture.
    dravo::worldmap::TWorldMapQuickItem item;
    dravo::qmlcomponents::TWorldMapCameraViewportQmlType camera;
};

TEST_F(HousePreviewTest, FieldsArePlacedColumnByColumnAndRunsOfEmptyFieldsAreSkipped)
{
    QSignalSpy layers(&tab, &THousesInfoDialogController::restrictingLayersChanged);
    tab.selectHouse(FlatID);

    const int x = FlatOrigin.x;
    const int y = FlatOrigin.y;
    EXPECT_EQ(typesAt({ x, y, 7 }), std::vector<std::uint16_t> { generated::Ground })
        << "the creature of the static data is never placed";
    EXPECT_EQ(typesAt({ x, y + 1, 7 }), std::vector<std::uint16_t> { generated::Ground }) << "y runs fastest";
    // The third entry starts the second column, since two fields fill the first: with y fastest
    // the order is (1000, 2000), (1000, 2001), (1001, 2000).
    EXPECT_EQ(typesAt({ x + 1, y, 7 }), std::vector<std::uint16_t> { generated::StoneFloor });
    for (const TWorldMapCoordinate &empty : { TWorldMapCoordinate(x + 1, y + 1, 7),
             TWorldMapCoordinate(x + 2, y, 7), TWorldMapCoordinate(x + 2, y + 1, 7) })
        EXPECT_FALSE(storage().field(empty)) << empty.x << "," << empty.y;
    EXPECT_EQ(layers.count(), 1);
    EXPECT_EQ(tab.minimumHouseLayer(), 7);
    EXPECT_EQ(tab.maximumHouseLayer(), 7);

    // The view centres on the entrance and the world draws what it shows.
    EXPECT_EQ(camera.viewport()->centerSubfieldCoordinate(),
        dravo::worldmap::TWorldMapSubfieldCoordinate(x * 32, y * 32, 7));
    EXPECT_EQ(tab.houseWorld()->getCameraViewport()->size(), QSize(320, 212));
    // Two grounds and one stone floor make one draw command each; the skipped fields and the
    // creature add none.
    EXPECT_EQ(drawn(), 3U);
}

TEST_F(HousePreviewTest, AHouseOverSeveralFloorsOffersThemAsLayersAndLeavesRoomForTheirOffset)
{
    tab.selectHouse(TowerID);

    EXPECT_EQ(tab.minimumHouseLayer(), 5);
    EXPECT_EQ(tab.maximumHouseLayer(), 7);
    const auto stored = storage().storedVolume();
    // Three spare fields lie on each side: the stored volume starts at 2997 instead of 3000 and is
    // 3 + 2 + 3 = 8 wide and high. The floors get no such margin.
    EXPECT_EQ(stored.origin(), TWorldMapCoordinate(TowerOrigin.x - 3, TowerOrigin.y - 3, 5));
    EXPECT_EQ(stored.extent().width(), 2 + 6);
    EXPECT_EQ(stored.extent().height(), 2 + 6);
    EXPECT_EQ(stored.extent().floorCount(), 3);
    EXPECT_EQ(typesAt(TowerOrigin), std::vector<std::uint16_t> { generated::Ground });
}

TEST_F(HousePreviewTest, AMalformedAreaIsLoggedAndKeepsTheFieldsReadBeforeTheFault)
{
    struct TCase {
        std::uint32_t id;
        const char *count;
    };
    // Four of six fields, and entries beyond the sixth, which would wrap
    // round onto the first fields.
    for (const TCase &malformed : { TCase { ShortID, "(4)" }, TCase { LongID, "(7)" } }) {
        SCOPED_TRACE(malformed.id);
        // Empties the world first. Both malformed houses begin with a stone floor on the same
        // field, so one left from the former round would satisfy the last check.
        tab.selectHouse(0);
        // Made after the reset, whose own change of house must not be counted.
        QSignalSpy selected(&tab, &THousesInfoDialogController::currentHouseIdChanged);
        TLogCapture log;
        EXPECT_NO_THROW(tab.selectHouse(malformed.id));
        const QString logged = log.warnings().join(QLatin1Char('\n'));
        // The count is where reading stopped: 1 + 3 = 4 at the end of the short list, and for the
        // long one 1 + 5 + 1 = 7, as its seventh field is the first too many and the five after it
        // are not read.
        EXPECT_TRUE(logged.contains(QStringLiteral("Number of processed fields %1 doesn't fit the number of "
                                                   "fields in the area to read (6)")
                                        .arg(QLatin1String(malformed.count))))
            << logged.toStdString();
        EXPECT_EQ(selected.count(), 0) << "the selection stops at the fault";
        EXPECT_EQ(typesAt(FlatOrigin), std::vector<std::uint16_t> { generated::StoneFloor })
            << "the first field keeps what the first entry put there";
    }
}

TEST_F(HousePreviewTest, AHouseWithoutMapDataAndHouseZeroShowAnEmptyWorld)
{
    tab.selectHouse(FlatID);
    // Without this the checks for an empty world could pass on a world that was never filled.
    ASSERT_GT(drawn(), 0U);
    for (const std::uint32_t id : { UnmappedID, 0U }) {
        tab.selectHouse(id);
        EXPECT_FALSE(storage().storedVolume().isValid()) << id;
        EXPECT_EQ(tab.minimumHouseLayer(), 0);
        EXPECT_EQ(tab.maximumHouseLayer(), 0);
        EXPECT_EQ(drawn(), 0U);
        // Fills the world again so that the next id has something to clear as well.
        tab.selectHouse(FlatID);
    }
}

TEST_F(HousePreviewTest, TheWorldsCameraFollowsTheViewAndNeverMixesSurfaceAndUnderground)
{
    tab.selectHouse(FlatID);
    const auto &worldCamera = *tab.houseWorld()->getCameraViewport();
    camera.setScaleFactor(2.0F);
    EXPECT_EQ(worldCamera.zoomFactor(), 2.0F);
    // The scale has to reach both the world's camera and the item that draws it.
    EXPECT_EQ(item.renderScaleFactor(), 2.0F);

    struct TCase {
        int floor;
        int lowest;
        int highest;
    };
    // Floors 0 to 7 form the surface and 8 to 15 the underground; the range shown covers the whole
    // part the floor lies in. The rows start from the house's floor 7 and cross the border in both
    // directions.
    for (const TCase &row :
        { TCase { 8, 8, 15 }, TCase { 7, 0, 7 }, TCase { 0, 0, 7 }, TCase { 15, 8, 15 } }) {
        camera.translateToLayer(row.floor);
        EXPECT_EQ(worldCamera.lowestFloor(), row.lowest) << row.floor;
        EXPECT_EQ(worldCamera.highestFloor(), row.highest) << row.floor;
        EXPECT_EQ(worldCamera.centerSubfieldCoordinate(), camera.viewport()->centerSubfieldCoordinate());
    }
}

TEST_F(HousePreviewTest, EveryNewSessionGetsANewWorldAndNoneWithoutASession)
{
    const auto pFirst = tab.houseWorld();
    ASSERT_TRUE(pFirst);
    // Even the same session connected again must not reuse the former world, which is kept for
    // comparison.
    tab.connectToGameSession(pSession);
    EXPECT_TRUE(tab.houseWorld());
    EXPECT_NE(tab.houseWorld(), pFirst);

    tab.connectToGameSession(nullptr);
    EXPECT_FALSE(tab.houseWorld());
    QSignalSpy selected(&tab, &THousesInfoDialogController::currentHouseIdChanged);
    // The static data alone suffices for the layers and the camera. storage() and drawn() must not
    // be called from here on, as there is no world.
    tab.selectHouse(TowerID);
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(tab.maximumHouseLayer(), 7);
    EXPECT_EQ(camera.viewport()->centerSubfieldCoordinate(),
        dravo::worldmap::TWorldMapSubfieldCoordinate(3001 * 32, 3001 * 32, 7));
}

TEST_F(HousePreviewTest, TheMapUnderThePreviewDrawsTheSessionsPicturesOfTheWorld)
{
    auto pMapStorage = std::make_shared<TCyclopediaMapStorage>();
    auto pStaticData = std::make_shared<TCyclopediaMapStaticDataStorage>();
    pMapStorage->setStaticDataStorage(pStaticData);
    dravo::qmlcomponents::TMinimapRendererQuickItem surroundings;
    // Held by reference, so each check below sees what the item has at that moment.
    const auto &pDrawnData = surroundings.renderInfoStorage()->getStaticDataStorage();

    // The view may hand the item before or after the session comes.
    tab.setHouseMinimapRendererQuickItem(&surroundings);
    EXPECT_FALSE(pDrawnData) << "the session has no map storage";
    ON_CALL(*pSession, getCyclopediaMapStorage()).WillByDefault(testing::Return(pMapStorage));
    // The map storage is asked for on connecting, so the changed answer takes effect with a new
    // connection.
    tab.connectToGameSession(pSession);
    EXPECT_EQ(pDrawnData, pStaticData);
    tab.connectToGameSession(nullptr);
    EXPECT_FALSE(pDrawnData);
    tab.connectToGameSession(pSession);
    dravo::qmlcomponents::TMinimapRendererQuickItem later;
    // An item handed in during a session gets the pictures at once, without a new connection.
    tab.setHouseMinimapRendererQuickItem(&later);
    EXPECT_EQ(later.renderInfoStorage()->getStaticDataStorage(), pStaticData);

    // Another kind of item is no map; the former one is no longer served.
    QObject notAMap;
    tab.setHouseMinimapRendererQuickItem(&notAMap);
    // Ending the session emptied the served item above; this one keeps its data, which shows that
    // the tab has let go of it.
    tab.connectToGameSession(nullptr);
    EXPECT_EQ(later.renderInfoStorage()->getStaticDataStorage(), pStaticData);
}

} // namespace
