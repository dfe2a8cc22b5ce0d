/*
 * Tests the light map, a grid with one colour per field that mixes ambient light, light sources,
 * cloud shadows and indoor shade. Most tests start from settings without any ambient light or
 * clouds, so that a colour read back comes from the one thing added. Positions go in either as
 * whole fields or as sub-field positions, 32 to a field, and are given relative to one shared
 * origin on floor 7. The last test ties the parts together by checking that a reused map ends up
 * equal to a new one.
 */
#include "renderer/light/TLightMap.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using dravo::worldmap::TLightDescription;
using dravo::worldmap::TLightMap;
using dravo::worldmap::TLightMapSettings;
using dravo::worldmap::TWorldMapCoordinate;
using dravo::worldmap::TWorldMapSubfieldCoordinate;

// Column and row differ so that swapping x and y in a lookup would not go unnoticed.
const TWorldMapCoordinate Origin(100, 200, 7);
// Ground test handed to addLightSource that accepts every field, so that a light keeps its full
// strength.
const auto Everywhere = [](const TWorldMapCoordinate &) { return true; };

// With level 0 and a black server colour nothing is lit by itself, and a cloud factor of 1
// switches clouds and indoor shade off. Tests override single settings from here.
TLightMapSettings darkness()
{
    TLightMapSettings settings;
    settings.ambientLevel = 0.0f;
    settings.cloudFactor = 1.0f;
    settings.serverAmbientColor = Qt::black;
    return settings;
}

// The sub-field position of the top-left corner of grid cell (i, j) on the origin's floor.
TWorldMapSubfieldCoordinate cellCorner(int i, int j, int floor = Origin.z)
{
    // For i = 3 the x position is 32 * 103 = 3296. Passing another floor leaves x and y as they
    // are; the map does the projection.
    return TWorldMapSubfieldCoordinate(32 * (Origin.x + i), 32 * (Origin.y + j), floor);
}

TEST(LightMapTest, TheAmbientColourMixesTheServerColourWithTheDefaultByTheAmbientLevel)
{
    struct Row {
        int floor;
        float level;
        QColor server;
        QColor expectedFromServer;
        QColor expectedWithoutServer;
    };
    // At level 0 only the server colour is left, and without it black. At level 1 over a black
    // server colour the default shows alone: bluish on floor 7, neutral grey on floor 9.
    const Row rows[] = {
        { 7, 1.0f, Qt::black, QColor(99, 99, 127), QColor(99, 99, 127) },
        { 7, 0.0f, QColor(40, 80, 120), QColor(40, 80, 120), Qt::black },
        { 9, 0.0f, QColor(40, 80, 120), QColor(40, 80, 120), Qt::black },
        // A bright red channel leaves no ambient step for green and blue either.
        { 7, 1.0f, QColor(255, 0, 0), QColor(255, 0, 0), QColor(99, 99, 127) },
        { 9, 1.0f, Qt::black, QColor(127, 127, 127), QColor(127, 127, 127) },
    };
    for (const Row &row : rows) {
        TLightMapSettings settings = darkness();
        settings.ambientLevel = row.level;
        settings.serverAmbientColor = row.server;
        // The settings and the floor go in through the constructor, so each row gets a map of its
        // own.
        const TLightMap map(TWorldMapCoordinate(100, 200, row.floor), 4, 4, settings);
        EXPECT_EQ(map.ambientColor(true), row.expectedFromServer) << row.floor << " " << row.level;
        EXPECT_EQ(map.ambientColor(false), row.expectedWithoutServer) << row.floor << " " << row.level;
    }
}

TEST(LightMapTest, LightsFadeOverTheirLastFiveFieldsAndCombineByMaximum)
{
    TLightMap map(Origin, 20, 20, darkness());
    // The strength at a distance d is (brightness - d) / 5, held between 0 and 1. Brightness 3
    // gives 3 / 5 * 255 = 153 at the source, brightness 7 is capped at 255 there, and seven fields
    // away it has dropped to 0.
    map.addLightSource(cellCorner(3, 3), { 3, Qt::red }, Everywhere);
    map.addLightSource(cellCorner(10, 10), { 7, Qt::red }, Everywhere);
    EXPECT_EQ(map.colorAt(TWorldMapCoordinate(Origin.x + 3, Origin.y + 3, 7)), QColor(153, 0, 0))
        << "3 / 5 at the source";
    EXPECT_EQ(map.colorAt(TWorldMapCoordinate(Origin.x + 10, Origin.y + 10, 7)), QColor(255, 0, 0));
    EXPECT_EQ(map.colorAt(TWorldMapCoordinate(Origin.x + 10, Origin.y + 17, 7)), QColor(Qt::black))
        << "outside";

    // Brightness 5 gives full blue at the source. The maximum is taken per channel, so the red 153
    // of the first light stays and the result is (153, 0, 255), not a sum or a replacement.
    map.addLightSource(cellCorner(3, 3), { 5, QColor(0, 0, 255) }, Everywhere);
    EXPECT_EQ(map.colorAt(TWorldMapCoordinate(Origin.x + 3, Origin.y + 3, 7)), QColor(153, 0, 255));
}

TEST(LightMapTest, ALightOnAnotherFloorMovesOnePixelPerFloorAndIsWeakenedWithoutGround)
{
    TLightMap map(Origin, 10, 10, darkness());
    // One pixel is 1/32 of a field, so the light loses very little against the 153 of a source on
    // the same floor: (3 - 0.03) / 5 * 255 is about 151. A shift by a whole field would fall far
    // below 148.
    map.addLightSource(cellCorner(2, 2, 8), { 3, Qt::white }, Everywhere);
    const int shifted = map.colorAt(TWorldMapCoordinate(Origin.x + 2, Origin.y + 2, 7)).red();
    EXPECT_LT(shifted, 153);
    EXPECT_GT(shifted, 148);

    TLightMap shaded(Origin, 10, 10, darkness());
    // Brightness 5 would give 255 at the source; the ground test fails for every field, which
    // leaves 255 * 0.8 = 204.
    shaded.addLightSource(
        cellCorner(2, 2), { 5, Qt::white }, [](const TWorldMapCoordinate &) { return false; });
    EXPECT_EQ(shaded.colorAt(TWorldMapCoordinate(Origin.x + 2, Origin.y + 2, 7)).red(), 204) << "times 0.8";
}

TEST(LightMapTest, CloudsAndIndoorShadeOnlyApplyWhileTheirOptionIsBelowOne)
{
    TLightMapSettings settings = darkness();
    settings.ambientLevel = 1.0f;
    TLightMap clear(Origin, 4, 4, settings);
    clear.computeCloudGrid(1000);
    // Even a computed cloud grid must not darken anything while the factor is 1.
    EXPECT_FLOAT_EQ(clear.attenuationAt(Origin, true), 1.0f);
    EXPECT_FLOAT_EQ(clear.indoorFactor(), 1.0f);
    clear.setAmbientAt(Origin, false);
    EXPECT_EQ(clear.colorAt(Origin), QColor(99, 99, 127));

    settings.cloudFactor = 0.5f;
    TLightMap cloudy(Origin, 4, 4, settings);
    EXPECT_TRUE(std::isnan(cloudy.cloudFactorAt(Origin))) << "until the grid is computed";
    // The grid still holds NaN here, which would spoil any product it entered, so the indoor shade
    // cannot depend on it. Rounding makes 24.75 into 25 and 31.75 into 32.
    cloudy.setAmbientAt(Origin, false);
    EXPECT_EQ(cloudy.colorAt(Origin).rgb(), qRgb(25, 25, 32)) << "indoors: (99, 99, 127) times 0.25";

    // Both start at the opposite end of the range, so that the first sample replaces them.
    float lowest = 1.0f;
    float highest = 0.0f;
    // Forty samples of the same field at rising times; a grid that ignored the time would give one
    // value throughout and fail the last check.
    for (std::int64_t now = 0; now < 60000; now += 1500) {
        cloudy.computeCloudGrid(now);
        lowest = std::min(lowest, cloudy.cloudFactorAt(Origin));
        highest = std::max(highest, cloudy.cloudFactorAt(Origin));
    }
    EXPECT_GE(lowest, 0.5f);
    EXPECT_LE(highest, 1.0f);
    EXPECT_LT(lowest, highest) << "shadows drift over the field";
}

TEST(LightMapTest, LookupsProjectOtherFloorsAndInterpolateBetweenFields)
{
    TLightMap map(Origin, 4, 4, darkness());
    map.setColorAt(TWorldMapCoordinate(Origin.x + 1, Origin.y + 1, 7), Qt::white);
    // Along the line of sight a field one floor up lies one field further right and down.
    EXPECT_EQ(map.colorAt(TWorldMapCoordinate(Origin.x + 2, Origin.y + 2, 6)), QColor(Qt::white));
    EXPECT_EQ(map.colorAt(TWorldMapCoordinate(Origin.x, Origin.y, 8)), QColor(Qt::white));
    // Columns run from 0 to 3, so column 4 is just past the edge: there is no cell, while a colour
    // lookup answers white, which is full light.
    EXPECT_EQ(map.cellAt(TWorldMapCoordinate(Origin.x + 4, Origin.y, 7)), nullptr);
    EXPECT_EQ(map.colorAt(TWorldMapCoordinate(Origin.x + 4, Origin.y, 7)), QColor(Qt::white)) << "outside";

    EXPECT_EQ(map.lightnessAt(TWorldMapCoordinate(Origin.x + 1, Origin.y + 1, 7)), 255);
    // Sixteen sub-fields left of the white cell's corner, halfway to its black neighbour: (0 +
    // 255) / 2 is 127 in whole numbers.
    const TWorldMapSubfieldCoordinate halfway(32 * (Origin.x + 1) - 16, 32 * (Origin.y + 1), 7);
    EXPECT_EQ(map.lightnessAtSubfield(halfway), 127);

    const QImage image = map.toImage();
    EXPECT_EQ(image.size(), QSize(4, 4));
    EXPECT_EQ(image.pixel(1, 1), QColor(Qt::white).rgba());
    // The column copy brings white from (1, 1) to (0, 1), and the row copy takes it on to (0, 0).
    // The corner needs both steps.
    map.copySecondColumnToFirst();
    map.copySecondRowToFirst();
    EXPECT_EQ(map.colorAt(TWorldMapCoordinate(Origin.x, Origin.y, 7)), QColor(Qt::white));
}

TEST(LightMapTest, AMapMadeOverForAnotherViewIsTheMapMadeForIt)
{
    TLightMapSettings cloudy = darkness();
    cloudy.ambientLevel = 0.6f;
    cloudy.cloudFactor = 0.5f;
    cloudy.serverAmbientColor = QColor(40, 80, 120);
    const TWorldMapCoordinate underground(90, 190, 9);

    // A lit and clouded surface view, then views of other sizes, floors and settings.
    TLightMap reused(Origin, 18, 14, cloudy);
    // Leaves cloud shadows and a yellow light in the grid, which a careless reset would carry into
    // the next view.
    reused.computeCloudGrid(5000);
    reused.addLightSource(cellCorner(4, 4), { 6, Qt::yellow }, Everywhere);
    struct View {
        TWorldMapCoordinate origin;
        int width;
        int height;
        TLightMapSettings settings;
    };
    // The map is reset from view to view without being rebuilt: first smaller and underground,
    // then larger than ever before and clouded, then back to the first size without clouds. Each
    // view therefore meets the leftovers of the one before.
    for (const View &view : { View { underground, 10, 8, darkness() }, View { Origin, 22, 16, cloudy },
             View { Origin, 18, 14, darkness() } }) {
        reused.reset(view.origin, view.width, view.height, view.settings);
        TLightMap made(view.origin, view.width, view.height, view.settings);
        for (TLightMap *pMap : { &reused, &made }) {
            // A clouded map holds NaN factors until its grid is computed, so this must come before
            // the ambient light of an outdoor field is set.
            if (view.settings.cloudFactor != 1.0f)
                pMap->computeCloudGrid(9000);
            pMap->setAmbientAt(view.origin, true);
            // 64 sub-fields are two fields, so the light stands at cell (2, 2) of the view.
            // cellCorner would not do, as it counts from the shared origin.
            pMap->addLightSource(
                TWorldMapSubfieldCoordinate(32 * view.origin.x + 64, 32 * view.origin.y + 64, view.origin.z),
                { 4, Qt::red }, Everywhere);
        }
        EXPECT_EQ(reused.origin(), made.origin());
        EXPECT_EQ(reused.isAboveGround(), made.isAboveGround());
        EXPECT_EQ(reused.toImage(), made.toImage()) << view.origin.z << " " << view.width;
    }
}

} // namespace
