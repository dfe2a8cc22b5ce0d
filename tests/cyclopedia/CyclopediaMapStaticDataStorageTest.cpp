#include "MapWriter.h"
#include "StaticDataWriter.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using dravo::assets::TAsset;
using dravo::cyclopedia::TCyclopediaMapStaticDataStorage;
using namespace dravo::assetgenerator;

class CyclopediaMapStaticDataStorageTest : public ::testing::Test {
protected:
    CyclopediaMapStaticDataStorageTest()
        : m_Registered(qRegisterMetaType<TAsset>("dravo::assets::TAsset"))
        , m_Requests(&m_Storage, &TCyclopediaMapStaticDataStorage::newAssetDataToLoad)
    {
    }

    int m_Registered;
    TCyclopediaMapStaticDataStorage m_Storage;
    QSignalSpy m_Requests;
};

TEST_F(CyclopediaMapStaticDataStorageTest, AreasAndSubAreasAreReadWithIdsCutToSixteenBits)
{
    m_Storage.loadStaticMapData(serialize(makeMap()));

    ASSERT_EQ(m_Storage.getAreas().size(), 2u);
    const auto &harbour = m_Storage.getAreas().at(1);
    // The later record with an id that is 1 after the cut is ignored.
    EXPECT_EQ(harbour.name, "Harbour Town");
    EXPECT_EQ(harbour.alias, "Harbour");
    EXPECT_EQ(harbour.subAreaIds, (std::set<std::uint16_t> { 12, 13, 99 }));
    EXPECT_TRUE(harbour.rejectDonations);
    EXPECT_EQ(harbour.labelCoordinate.x, 0);
    const auto &forest = m_Storage.getAreas().at(2);
    EXPECT_FALSE(forest.rejectDonations);
    EXPECT_EQ(forest.labelCoordinate.x, 32200);
    EXPECT_EQ(forest.labelCoordinate.y, 32050);

    // Sub-areas know their area; one that no area lists keeps 0; the unknown type is dropped.
    ASSERT_EQ(m_Storage.getSubAreas().size(), 3u);
    EXPECT_EQ(m_Storage.getSubAreas().at(12).areaId, 1);
    EXPECT_EQ(m_Storage.getSubAreas().at(13).areaId, 1);
    EXPECT_EQ(m_Storage.getSubAreas().at(14).areaId, 0);
    EXPECT_EQ(m_Storage.getSubareaName(13),
        QString::fromUtf8("Market \xc3\x9c"
                          "berseeplatz"));

    EXPECT_EQ(m_Storage.getAreaName(3), QString());
    EXPECT_EQ(m_Storage.getSubareaName(15), QString());

    const auto &bounds = m_Storage.getMapBounds();
    EXPECT_EQ(bounds.origin.x, 31999);
    EXPECT_EQ(bounds.extent.width, 301);
    EXPECT_EQ(bounds.extent.height, 101);
    EXPECT_EQ(bounds.extent.floorCount, 1);
}

TEST_F(CyclopediaMapStaticDataStorageTest, ResourceFilesAreAskedForAndMasksPlaced)
{
    m_Storage.loadStaticMapData(serialize(makeMap()));

    // The mask of an unknown sub-area is not asked for; a missing tile is not worth a report.
    ASSERT_EQ(m_Requests.count(), 2);
    const struct {
        const char *file;
        bool reportLoadError;
    } expected[] = { { MapMaskFileName, true }, { MapSatelliteTileFileName, false } };
    for (int i = 0; i < 2; ++i) {
        const TAsset asset = m_Requests.at(i).at(0).value<TAsset>();
        EXPECT_EQ(asset.m_Type, dravo::assets::MAP_RESOURCE);
        EXPECT_EQ(asset.m_FileName, QLatin1String(expected[i].file));
        EXPECT_TRUE(asset.m_IsValid);
        EXPECT_EQ(asset.m_ReportLoadError, expected[i].reportLoadError);
        EXPECT_FALSE(m_Requests.at(i).at(1).toBool());
    }

    const auto &docks = m_Storage.getSubAreas().at(12);
    EXPECT_EQ(docks.maskFileName, QLatin1String(MapMaskFileName));
    EXPECT_EQ(docks.maskSize, QSize(40, 30));
    EXPECT_EQ(docks.volume.origin.x, 32000);
    EXPECT_EQ(docks.volume.end.y, 32130);
    EXPECT_EQ(docks.volume.end.z, 8);
    EXPECT_TRUE(m_Storage.getSubAreas().at(13).maskFileName.isEmpty());
    EXPECT_EQ(m_Storage.getSubAreas().at(13).maskSize, QSize(-1, -1));
}

TEST_F(CyclopediaMapStaticDataStorageTest, ABrokenMapIsRefusedAsAWhole)
{
    const QByteArray map = serialize(makeMap());
    for (const QByteArray &bytes : { map.left(map.size() - 2), QByteArray("these bytes are no message") }) {
        try {
            m_Storage.loadStaticMapData(bytes);
            FAIL() << "no exception";
        } catch (const std::runtime_error &error) {
            EXPECT_STREQ(error.what(), "Invalid map data.");
        }
    }
    EXPECT_TRUE(m_Storage.getAreas().empty());
    EXPECT_EQ(m_Requests.count(), 0);
}

} // namespace
