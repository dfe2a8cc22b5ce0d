// The value objects QML and controllers exchange: coordinates, cuboids,
// outfit colours and presets, and their JSON forms.
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "qmlcomponents/valuetypes/TOutfitColorQmlType.h"
#include "qmlcomponents/valuetypes/TOutfitPresetQmlType.h"
#include "qmlcomponents/valuetypes/TWorldMapCameraQmlType.h"
#include "qmlcomponents/valuetypes/TWorldMapCoordinateQmlType.h"
#include "qmlcomponents/valuetypes/TWorldMapCuboidQmlType.h"
#include "renderer/camera/TWorldMapCamera.h"

#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

using dravo::qmlcomponents::outfitColorIndexToQColor;
using dravo::qmlcomponents::TOutfitColorQmlType;
using dravo::qmlcomponents::TOutfitPresetQmlType;
using dravo::qmlcomponents::TWorldMapCoordinateQmlType;
using dravo::qmlcomponents::TWorldMapCuboidQmlType;
using dravo::qmlcomponents::TWorldMapSubfieldCoordinateQmlType;
using dravo::worldmap::TWorldMapCoordinate;
using dravo::worldmap::TWorldMapExtent;

// Checks the QML value objects by writing through their setters, properties, JSON or a QML snippet
// and reading back the values and the number of change signals. Most input comes from small tables
// whose rows hold the input next to the expected result. The viewport tests either wrap a shared
// viewport, act on the wrapper and read the wrapped object, or go through the wrapper alone as QML
// does. World positions are in sub-fields, 32 to a field, and a lower floor number means higher
// up. Coordinate and cuboid objects returned by pointer belong to the caller, so the tests put
// them into unique pointers.
struct IndexWrite {
    int stored;
    int written;
    int expected;
    int signalCount;
};

class OutfitColorIndexWriteTest : public ::testing::TestWithParam<IndexWrite> { };

// 300 has the low byte 44 and is stored as that; 200 lies beyond the palette and becomes 133. 389
// also has the low byte 133, so writing it over a stored 133 changes nothing and sends no signal,
// while 256 over 7 stores 0 and sends one.
TEST_P(OutfitColorIndexWriteTest, OnlyTheLowByteCountsAndIsLimitedToThePalette)
{
    const IndexWrite &write = GetParam();
    TOutfitColorQmlType color;
    // Stored before the spy is attached, so the signal count covers the second write alone.
    color.setHeadColorIndex(write.stored);
    QSignalSpy changes(&color, &TOutfitColorQmlType::colorChanged);
    color.setHeadColorIndex(write.written);
    EXPECT_EQ(color.headColorIndex(), write.expected);
    EXPECT_EQ(changes.count(), write.signalCount);
}

INSTANTIATE_TEST_SUITE_P(Writes, OutfitColorIndexWriteTest,
    ::testing::Values(IndexWrite { 0, 300, 44, 1 }, IndexWrite { 0, 200, 133, 1 },
        IndexWrite { 133, 133, 133, 0 }, IndexWrite { 133, 389, 133, 0 }, IndexWrite { 7, 256, 0, 1 }));

TEST(OutfitColorTest, PaletteEndsInBlackAndIsWhiteBeyond)
{
    EXPECT_EQ(outfitColorIndexToQColor(0), QColor(Qt::white));
    EXPECT_EQ(outfitColorIndexToQColor(133), QColor(Qt::black));
    EXPECT_EQ(outfitColorIndexToQColor(134), QColor(Qt::white));
    EXPECT_EQ(outfitColorIndexToQColor(255), QColor(Qt::white));
    // Index 1 is a hue of 20 degrees, 1/18 of the circle, at a quarter of full saturation and full
    // brightness. The tolerance leaves room for rounding in the colour's channels.
    const QColor first = outfitColorIndexToQColor(1);
    EXPECT_NEAR(first.hsvHueF(), 1.0 / 18.0, 0.01);
    EXPECT_NEAR(first.hsvSaturationF(), 0.25, 0.01);
    EXPECT_NEAR(first.valueF(), 1.0, 0.01);
}

TEST(OutfitColorTest, FactoryLimitsEachValuesLowByte)
{
    // -1 has the low byte 255, which is beyond the palette and so becomes 133; 300 becomes 44, and
    // the two values already in range stay.
    std::unique_ptr<TOutfitColorQmlType> pColor(TOutfitColorQmlType::create(-1, 300, 5, 133));
    EXPECT_EQ(pColor->headColorIndex(), 133);
    EXPECT_EQ(pColor->torsoColorIndex(), 44);
    EXPECT_EQ(pColor->legsColorIndex(), 5);
    EXPECT_EQ(pColor->detailColorIndex(), 133);
}

TEST(OutfitColorTest, ColourWriteFindsThePaletteIndex)
{
    TOutfitColorQmlType color;
    color.setTorsoColor(outfitColorIndexToQColor(77));
    EXPECT_EQ(color.torsoColorIndex(), 77);
    // The 77 written before makes the miss visible: a colour that is not in the palette sets index
    // 0 and does not leave the old index standing.
    color.setTorsoColor(QColor(1, 2, 3));
    EXPECT_EQ(color.torsoColorIndex(), 0);
}

TEST(OutfitColorTest, JsonNeedsFourWholeNumbersAndSignalsEachChange)
{
    TOutfitColorQmlType color;
    QSignalSpy changes(&color, &TOutfitColorQmlType::colorChanged);

    // A fraction in one member or a missing member rejects the whole object. The valid torso value
    // of 1 is therefore not taken over either, as the index of 0 below shows.
    color.fromJsonObject({ { "head", 1.5 }, { "torso", 1 }, { "legs", 2 }, { "detail", 3 } });
    color.fromJsonObject({ { "head", 1 }, { "torso", 1 }, { "legs", 2 } });
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(color.torsoColorIndex(), 0);

    color.fromJsonObject({ { "head", 300 }, { "torso", 0 }, { "legs", 2 }, { "detail", 3 } });
    // Three and not four signals: head goes from 0 to 44, legs to 2 and detail to 3, but torso is
    // 0 before and after.
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(color.headColorIndex(), 44);
    EXPECT_EQ(color.toJsonObject(),
        (QJsonObject { { "head", 44 }, { "torso", 0 }, { "legs", 2 }, { "detail", 3 } }));

    changes.clear();
    // Reading back its own output writes four equal values, so no signal follows.
    color.fromJsonObject(color.toJsonObject());
    EXPECT_EQ(changes.count(), 0);
}

TEST(OutfitColorTest, RandomColoursNeverDrawTheLastEntry)
{
    TOutfitColorQmlType color;
    QSignalSpy changes(&color, &TOutfitColorQmlType::colorChanged);
    // 200 rounds draw 800 indices. If 133 were as likely as the other 133 values, a run would miss
    // it only about once in 400 times.
    for (int draw = 0; draw < 200; ++draw) {
        color.randomizeColors();
        for (int index : { color.headColorIndex(), color.torsoColorIndex(), color.legsColorIndex(),
                 color.detailColorIndex() })
            ASSERT_LT(index, 133);
    }
    // One signal for a whole call, not one for each of the four colours it sets.
    EXPECT_EQ(changes.count(), 200);
}

// Sets the flag that JSON leaves out along with members that JSON keeps, so that a comparison
// after loading can tell the two apart.
void fillPreset(TOutfitPresetQmlType &preset)
{
    preset.setName(QStringLiteral("Hunting"));
    // 65536 is one step above 16 bits; the identifier keeps the low 16 bits and reads back as 128.
    preset.setOutfitID(128 + 65536);
    preset.setMountID(368);
    preset.setSummonID(12);
    preset.setOutfitFirstAddOn(true);
    preset.setIsObjectOutfit(true);
    // The two colours are objects inside the preset and are changed in place through their
    // getters, here with different members so that a mix-up of outfit and mount would show.
    preset.outfitColor()->setLegsColorIndex(90);
    preset.mountColor()->setDetailColorIndex(9);
}

TEST(OutfitPresetTest, JsonRoundTripKeepsAllButTheObjectOutfitFlag)
{
    TOutfitPresetQmlType original;
    fillPreset(original);
    EXPECT_EQ(original.outfitID(), 128);

    TOutfitPresetQmlType copy;
    QSignalSpy presetChanges(&copy, &TOutfitPresetQmlType::presetChanged);
    copy.fromJsonObject(original.toJsonObject());
    // Loading from JSON does not send presetChanged, so code that relies on the signal learns
    // nothing of it; copyFrom() below sends it exactly once for all members together.
    EXPECT_EQ(presetChanges.count(), 0);
    EXPECT_FALSE(copy.isObjectOutfit());
    // The flag is missing from the JSON but counts in the comparison, so the presets become equal
    // only after it is set by hand.
    EXPECT_FALSE(copy.isEqual(&original));
    copy.setIsObjectOutfit(true);
    EXPECT_TRUE(copy.isEqual(&original));
    EXPECT_EQ(copy.outfitColor()->legsColorIndex(), 90);
    EXPECT_EQ(copy.mountColor()->detailColorIndex(), 9);
    EXPECT_FALSE(copy.isEqual(nullptr));

    TOutfitPresetQmlType viaCopy;
    QSignalSpy copyChanges(&viaCopy, &TOutfitPresetQmlType::presetChanged);
    viaCopy.copyFrom(&original);
    EXPECT_EQ(copyChanges.count(), 1);
    EXPECT_EQ(viaCopy.name(), QStringLiteral("Hunting"));
}

TEST(OutfitPresetTest, IncompleteJsonIsRejectedAsAWhole)
{
    TOutfitPresetQmlType original;
    fillPreset(original);
    const QJsonObject complete = original.toJsonObject();

    // Takes one member out at a time. Besides the refusal, the name must stay empty even where it
    // is present in the JSON, which shows that nothing is filled in before the check fails.
    for (const char *member : { "name", "outfit", "mount", "summon" }) {
        QJsonObject incomplete = complete;
        incomplete.remove(QLatin1String(member));
        TOutfitPresetQmlType preset;
        EXPECT_FALSE(preset.canBeFilledFromJsonObject(incomplete)) << member;
        preset.fromJsonObject(incomplete);
        EXPECT_TRUE(preset.name().isEmpty()) << member;
    }
    QJsonObject badColor = complete;
    // toObject() returns a copy, so the changed outfit has to be inserted again for the shortened
    // colour to end up in badColor.
    QJsonObject outfit = badColor.value(QStringLiteral("outfit")).toObject();
    outfit.insert(QStringLiteral("color"), QJsonObject { { "head", 1 } });
    badColor.insert(QStringLiteral("outfit"), outfit);
    // The preset asked is already filled; the answer depends on the JSON, where three of the
    // outfit colour's four members are missing.
    EXPECT_FALSE(original.canBeFilledFromJsonObject(badColor));
}

// An index into the cuboid with the field expected for it.
struct CuboidIndex {
    int index;
    TWorldMapCoordinate expected;
};

TEST(WorldMapCuboidTest, IndicesRunDownColumnsThenAcrossThenOneFloorLowerWithShearing)
{
    const TWorldMapCuboidQmlType cuboid(
        TWorldMapCoordinate(100, 200, 5), TWorldMapCoordinate(101, 202, 6), TWorldMapExtent(2, 3, 2));
    // The extent is 2 columns, 3 rows and 2 floors. Index 2 is the last row of the first column, 3
    // starts the second column, and 6 = 2 x 3 starts the next floor, whose fields lie one further
    // up and left, hence (99, 199). Index 12 = 2 x 3 x 2 is just past the end and gives the first
    // corner.
    const CuboidIndex cases[] = { { 0, { 100, 200, 5 } }, { 2, { 100, 202, 5 } }, { 3, { 101, 200, 5 } },
        { 6, { 99, 199, 6 } }, { 12, { 100, 200, 5 } } };
    for (const auto &c : cases) {
        std::unique_ptr<TWorldMapCoordinateQmlType> pCoordinate(
            cuboid.calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(c.index));
        EXPECT_EQ(pCoordinate->coordinate(), c.expected) << c.index;
    }
    std::unique_ptr<TWorldMapCoordinateQmlType> pExtent(cuboid.extent());
    EXPECT_EQ(pExtent->coordinate(), TWorldMapCoordinate(2, 3, 2));
}

TEST(WorldMapCuboidTest, CuboidWithoutFieldsAnswersItsCorner)
{
    // With an extent of 0 there are no columns or rows to divide the index by, so the corner has
    // to be answered before any such step.
    const TWorldMapCuboidQmlType empty(
        TWorldMapCoordinate(5, 6, 7), TWorldMapCoordinate(5, 6, 7), TWorldMapExtent(0, 0, 0));
    std::unique_ptr<TWorldMapCoordinateQmlType> pCoordinate(
        empty.calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(3));
    EXPECT_EQ(pCoordinate->coordinate(), TWorldMapCoordinate(5, 6, 7));
}

TEST(WorldMapCoordinateTest, DistanceIsOnTheMapPlaneAndSettersSignalOnlyChanges)
{
    std::unique_ptr<TWorldMapCoordinateQmlType> pFrom(TWorldMapCoordinateQmlType::create({ 0, 0, 7 }));
    std::unique_ptr<TWorldMapCoordinateQmlType> pFar(TWorldMapCoordinateQmlType::create({ 3, 4, 0 }));
    std::unique_ptr<TWorldMapCoordinateQmlType> pNear(TWorldMapCoordinateQmlType::create({ 1, 1, 7 }));
    // The smallest int is written as a subtraction because the literal 2147483648 does not fit an
    // int, and its negation would be a narrowing conversion inside the braces.
    std::unique_ptr<TWorldMapCoordinateQmlType> pExtreme(
        TWorldMapCoordinateQmlType::create({ -2147483647 - 1, 2147483647, 7 }));
    // 3 and 4 give 5 although the floors differ by seven. The diagonal step of about 1.41 is cut
    // to 1, no partner gives 0, and the extreme pair, over three thousand million apart, stops at
    // the largest int.
    EXPECT_EQ(pFrom->distanceTo(pFar.get()), 5);
    EXPECT_EQ(pFrom->distanceTo(pNear.get()), 1);
    EXPECT_EQ(pFrom->distanceTo(nullptr), 0);
    EXPECT_EQ(pFrom->distanceTo(pExtreme.get()), 2147483647);
    EXPECT_FALSE(pFrom->equals(pFar.get()));
    EXPECT_FALSE(pFrom->equals(nullptr));

    QSignalSpy changes(pFrom.get(), &TWorldMapCoordinateQmlType::coordinateChanged);
    // Floor 7 is already set, so this write is silent and the two after it account for the count
    // of 2.
    pFrom->setZ(7);
    pFrom->setX(3);
    pFrom->setY(4);
    EXPECT_EQ(changes.count(), 2);
    // Unlike the distance, equality includes the floor: only with it do the two coordinates match.
    pFrom->setZ(0);
    EXPECT_TRUE(pFrom->equals(pFar.get()));
}

// A floor change keeps the line of sight: each floor up moves the centre one
// field down and to the right, and a floor beyond the viewport's range is
// taken as the nearest floor in it, shift included.
TEST(WorldMapCameraViewportQmlTypeTest, TranslatingToAFloorKeepsTheLineOfSightWithinTheFloorRange)
{
    struct Row {
        int lowest;
        int highest;
        int newLayer;
        dravo::worldmap::TWorldMapSubfieldCoordinate expected;
    };
    // From floor 7 to 9 is two floors down, so 3200 - 64 = 3136; to 5 it is 3200 + 64 = 3264. In
    // the range 5 to 10 a wish for 12 counts as 10, three floors and 96 sub-fields. The int limits
    // end at floors 0 and 15, which needs the floor limited before the difference is taken, as
    // that would overflow.
    const Row rows[] = { { 0, 15, 9, { 3136, 3136, 9 } }, { 0, 15, 5, { 3264, 3264, 5 } },
        { 0, 15, 7, { 3200, 3200, 7 } }, { 5, 10, 12, { 3104, 3104, 10 } }, { 5, 10, 0, { 3264, 3264, 5 } },
        { 0, 15, std::numeric_limits<int>::min(), { 3424, 3424, 0 } },
        { 0, 15, std::numeric_limits<int>::max(), { 2944, 2944, 15 } } };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.newLayer);
        auto pViewport = std::make_shared<dravo::renderer::TWorldMapCameraViewport>();
        // Both ranges in the table contain floor 7, so the starting centre is accepted as it
        // stands.
        pViewport->setFloorRange(row.lowest, row.highest);
        dravo::worldmap::TWorldMapSubfieldCoordinate centre(3200, 3200, 7);
        pViewport->setCenterSubfieldCoordinate(centre);
        dravo::qmlcomponents::TWorldMapCameraViewportQmlType viewport;
        viewport.setViewport(pViewport);
        viewport.translateToLayer(row.newLayer);
        EXPECT_EQ(pViewport->centerSubfieldCoordinate(), row.expected);
    }
}

// A drag moves what lay under the mouse along with it, at any scale, and a
// scale change keeps the sub-field under its point there; pixels far beyond
// the world or not numbers at all leave the centre on the world.
TEST(WorldMapCameraViewportQmlTypeTest, DragsAndZoomsKeepTheSubfieldUnderTheMouse)
{
    using dravo::worldmap::TWorldMapSubfieldCoordinate;
    struct Row {
        float scale;
        qreal dx;
        qreal dy;
        TWorldMapSubfieldCoordinate expected;
    };
    const qreal far = 1e12;
    // The centre moves against the drag by pixels divided by scale: 10 pixels at 0.5 are 20
    // sub-fields, so 3200 becomes 3180, and -1 at 0.0625 moves it 16 the other way. The huge drag
    // stops at 0 and at 0xFFFF x 32 = 2097120, the start of the last field. Not-a-number leaves
    // the centre alone.
    const Row drags[] = { { 1.0F, 10, -4, { 3190, 3204, 7 } }, { 0.5F, 10, -4, { 3180, 3208, 7 } },
        { 0.0625F, -1, 0, { 3216, 3200, 7 } }, { 1.0F, far, -far, { 0, 0xFFFF * 32, 7 } },
        { 1.0F, std::numeric_limits<qreal>::quiet_NaN(), 0, { 3200, 3200, 7 } } };
    for (const Row &row : drags) {
        SCOPED_TRACE(row.dx);
        auto pViewport = std::make_shared<dravo::renderer::TWorldMapCameraViewport>();
        pViewport->setSize(QSize(200, 100));
        pViewport->setZoomFactor(row.scale);
        TWorldMapSubfieldCoordinate centre(3200, 3200, 7);
        pViewport->setCenterSubfieldCoordinate(centre);
        dravo::qmlcomponents::TWorldMapCameraViewportQmlType viewport;
        viewport.setViewport(pViewport);
        viewport.moveByPixels(row.dx, row.dy);
        EXPECT_EQ(pViewport->centerSubfieldCoordinate(), row.expected);
    }

    auto pViewport = std::make_shared<dravo::renderer::TWorldMapCameraViewport>();
    pViewport->setSize(QSize(200, 100));
    TWorldMapSubfieldCoordinate centre(3200, 3200, 7);
    pViewport->setCenterSubfieldCoordinate(centre);
    pViewport->updateTransformation();
    dravo::qmlcomponents::TWorldMapCameraViewportQmlType viewport;
    viewport.setViewport(pViewport);
    // The view's middle, pixel (100, 50), shows the centre, so at scale 1 this sub-field, 40 to
    // the right and 20 up, lies at pixel (140, 30).
    const TWorldMapSubfieldCoordinate underMouse(3240, 3180, 7);
    const QPoint mouse = pViewport->subfieldToPixel(underMouse);
    // Attached after setViewport(), so the count of 3 stands for the three zooms alone.
    QSignalSpy changed(&viewport, &dravo::qmlcomponents::TWorldMapCameraViewportQmlType::viewportChanged);
    for (const float scale : { 0.5F, 0.125F, 1.0F }) {
        SCOPED_TRACE(scale);
        viewport.scaleAtPoint(scale, mouse);
        EXPECT_EQ(viewport.scaleFactor(), scale);
        // At 0.125 the 40 pixels right of the middle are 320 sub-fields, so the centre has to go
        // to x = 2920 for the mouse to stay on 3240.
        EXPECT_EQ(pViewport->subfieldToPixel(underMouse), mouse);
    }
    EXPECT_EQ(changed.count(), 3);
    // A scale of 0 could not be divided by; the call is ignored and the last scale of 1 stays.
    viewport.scaleAtPoint(0.0F, mouse);
    EXPECT_EQ(viewport.scaleFactor(), 1.0F);

    // The many steps of an animated zoom round the centre each time; the
    // sub-field under the mouse still ends where it was.
    const QPoint corner(37, 91);
    // The corner pixel is 63 left of and 41 below the middle (100, 50), which at scale 1 gives the
    // sub-field (3137, 3241).
    const TWorldMapSubfieldCoordinate underCorner(3200 - 63, 3200 + 41, 7);
    viewport.scaleAtPoint(1.0F, corner);
    // Puts the centre back on (3200, 3200) by reversing that offset, so the assertion below starts
    // from an exact match.
    pViewport->applyCenter(
        TWorldMapSubfieldCoordinate(underCorner.x + (100 - 37), underCorner.y - (91 - 50), 7));
    ASSERT_EQ(pViewport->subfieldToPixel(underCorner), corner);
    // The first step's scale is about 0.97, which asks for a centre near x = 3201.9, between two
    // sub-fields. The way back takes 13 steps instead of 17, so it does not pass through the same
    // scales and undo the same roundings; errors that added up over the 30 steps would move the
    // corner.
    for (int step = 1; step <= 17; ++step)
        viewport.scaleAtPoint(1.0F - 0.5F * static_cast<float>(step) / 17.0F, corner);
    for (int step = 1; step <= 13; ++step)
        viewport.scaleAtPoint(0.5F + 0.5F * static_cast<float>(step) / 13.0F, corner);
    EXPECT_EQ(pViewport->subfieldToPixel(underCorner), corner);
}

// A viewport of 200 x 100 pixels around the sub-field (3200, 3200) on floor 7.
class WorldMapCameraViewportMembersTest : public ::testing::Test {
protected:
    using TSubfield = dravo::worldmap::TWorldMapSubfieldCoordinate;

    WorldMapCameraViewportMembersTest()
    {
        m_Viewport.setSize(QSize(200, 100));
        centreAt({ 3200, 3200, 7 });
    }

    // Writes the centre through the property system, as QML would. The coordinate object lives
    // only until this function returns, so later checks read the viewport's own value.
    void centreAt(const TSubfield &centre)
    {
        const std::unique_ptr<TWorldMapSubfieldCoordinateQmlType> pCentre(
            TWorldMapSubfieldCoordinateQmlType::create(centre));
        m_Viewport.setProperty("centerSubfieldCoordinate", QVariant::fromValue(pCentre.get()));
    }

    // Reads a coordinate object the viewport hands out, and frees it.
    static TSubfield taken(TWorldMapSubfieldCoordinateQmlType *pCoordinate)
    {
        // Takes ownership first, so the object is freed after its value is read. Null becomes (-1,
        // -1, -1), which no test expects, so a missing object fails a comparison instead of
        // crashing.
        const std::unique_ptr<TWorldMapSubfieldCoordinateQmlType> pOwned(pCoordinate);
        return pOwned ? pOwned->coordinate() : TSubfield(-1, -1, -1);
    }

    TSubfield centre() const { return taken(m_Viewport.centerSubfieldCoordinate()); }
    TSubfield underPixel(const QPoint &pixel) const
    {
        return taken(m_Viewport.convertToWorldMapSubfieldCoordinate(pixel));
    }

    dravo::qmlcomponents::TWorldMapCameraViewportQmlType m_Viewport;
};

TEST_F(WorldMapCameraViewportMembersTest, TheCentreIsWrittenWithinTheFloorRangeAndTheCornersFollowIt)
{
    EXPECT_EQ(centre(), TSubfield(3200, 3200, 7));
    // The corners' sub-fields on the centre's floor, half the view away.
    EXPECT_EQ(taken(m_Viewport.centerLayerTopLeftSubfieldCoordinate()), TSubfield(3100, 3150, 7));
    // At scale 1 half of 200 x 100 pixels is 100 x 50 sub-fields, added here to the centre and
    // taken off it for the other corner.
    EXPECT_EQ(taken(m_Viewport.centerLayerBottomRightSubfieldCoordinate()), TSubfield(3300, 3250, 7));

    QSignalSpy changed(&m_Viewport, &dravo::qmlcomponents::TWorldMapCameraViewportQmlType::viewportChanged);
    m_Viewport.setProperty("topLayer", 3);
    m_Viewport.setProperty("bottomLayer", 9);
    EXPECT_EQ(m_Viewport.property("topLayer").toInt(), 3);
    EXPECT_EQ(m_Viewport.property("bottomLayer").toInt(), 9);
    EXPECT_EQ(changed.count(), 2);
    m_Viewport.setProperty("bottomLayer", 9);
    EXPECT_EQ(changed.count(), 2) << "an equal floor changes nothing";
    // Floor 12 is limited to 9 while x and y stay as written; the shift along the line of sight
    // belongs to translateToLayer(), not to writing a centre.
    centreAt({ 640, 320, 12 });
    EXPECT_EQ(centre(), TSubfield(640, 320, 9));
    // Null is ignored and the centre stays.
    m_Viewport.setCenterSubfieldCoordinate(nullptr);
    EXPECT_EQ(centre(), TSubfield(640, 320, 9));
    m_Viewport.setProperty("bottomLayer", 5);
    EXPECT_EQ(centre().z, 5) << "the range moves the centre's floor into it";

    // One negative side empties the size as a whole: the valid height of 10 is not kept.
    m_Viewport.setSize(QSize(-5, 10));
    EXPECT_EQ(m_Viewport.size(), QSize(0, 0));
}

TEST_F(WorldMapCameraViewportMembersTest, PixelsAndSubfieldsConvertBothWays)
{
    for (const float scale : { 1.0F, 2.0F }) {
        SCOPED_TRACE(scale);
        m_Viewport.setScaleFactor(scale);
        // 3232 and 3168 are 101 x 32 and 99 x 32, the first sub-field of field (101, 99), so both
        // conversions must give the same pixel, (132, 18) at scale 1.
        const std::unique_ptr<TWorldMapSubfieldCoordinateQmlType> pSubfield(
            TWorldMapSubfieldCoordinateQmlType::create({ 3232, 3168, 7 }));
        const QPoint pixel = m_Viewport.convertSubfieldCoordinateToStretchedPixelCoordinate(pSubfield.get());
        EXPECT_EQ(underPixel(pixel), TSubfield(3232, 3168, 7));
        // A field's pixel is that of its top-left sub-field.
        const std::unique_ptr<TWorldMapCoordinateQmlType> pField(
            TWorldMapCoordinateQmlType::create({ 101, 99, 7 }));
        EXPECT_EQ(m_Viewport.convertCoordinateToStretchedPixelCoordinate(pField.get()), pixel);
    }
    // (-1, -1) stands for no coordinate given. It is also a possible pixel just outside the view,
    // so callers can't tell the two apart by the value.
    EXPECT_EQ(m_Viewport.convertCoordinateToStretchedPixelCoordinate(nullptr), QPoint(-1, -1));
    EXPECT_EQ(m_Viewport.convertSubfieldCoordinateToStretchedPixelCoordinate(nullptr), QPoint(-1, -1));
}

TEST_F(WorldMapCameraViewportMembersTest, AZoomAtAPixelKeepsItsSubfieldAndAMovePutsOneThere)
{
    // The pixel is 50 right of and 24 above the middle and shows (3250, 3176). At scale 2 those
    // distances halve to 25 and 12 sub-fields, which puts the centre at (3225, 3188).
    const QPoint pixel(150, 26);
    const TSubfield before = underPixel(pixel);
    m_Viewport.zoomAtPoint(2.0F, pixel);
    EXPECT_EQ(m_Viewport.scaleFactor(), 2.0F);
    EXPECT_EQ(underPixel(pixel), before);
    EXPECT_EQ(centre(), TSubfield(3225, 3188, 7));
    // A scale of 0 is ignored here as well, and 2 stays.
    m_Viewport.zoomAtPoint(0.0F, pixel);
    EXPECT_EQ(m_Viewport.scaleFactor(), 2.0F);

    const std::unique_ptr<TWorldMapSubfieldCoordinateQmlType> pTarget(
        TWorldMapSubfieldCoordinateQmlType::create({ 4000, 2000, 7 }));
    // Still at scale 2: the pixel lies 80 left of and 10 above the middle, so the centre has to
    // come to (4040, 2005).
    m_Viewport.moveWorldMapSubfieldCoordinateToStretchedPixelCoordinate(pTarget.get(), QPoint(20, 40));
    EXPECT_EQ(underPixel(QPoint(20, 40)), TSubfield(4000, 2000, 7));
    const TSubfield moved = centre();
    m_Viewport.moveWorldMapSubfieldCoordinateToStretchedPixelCoordinate(nullptr, QPoint(0, 0));
    EXPECT_EQ(centre(), moved);
}

TEST_F(WorldMapCameraViewportMembersTest, AdditionalColumnsAndRowsWidenTheVolume)
{
    // volume() and extent() each hand out a new object, so both are owned here and only the plain
    // coordinate is returned.
    const auto extent = [this] {
        const std::unique_ptr<TWorldMapCuboidQmlType> pVolume(m_Viewport.volume());
        const std::unique_ptr<TWorldMapCoordinateQmlType> pExtent(pVolume->extent());
        return pExtent->coordinate();
    };
    const TWorldMapCoordinate plain = extent();
    QSignalSpy changed(&m_Viewport, &dravo::qmlcomponents::TWorldMapCameraViewportQmlType::viewportChanged);
    // The first two numbers are columns and the last two rows: 1 + 2 widens x by 3, 3 + 4 widens y
    // by 7, and the floors stay. One signal covers all four.
    m_Viewport.setAdditionalColumnsAndRows(1, 2, 3, 4);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(extent(), TWorldMapCoordinate(plain.x + 3, plain.y + 7, plain.z));
}

// QML makes the object itself, writes the floor range and the centre as
// properties and reaches the floor change by name.
TEST(WorldMapCameraViewportQmlTypeTest, QmlWritesTheCentreAndCallsTheFloorChangeOnAViewportItMade)
{
    // The import in the snippet resolves only once the types are registered, so this comes before
    // the component is compiled.
    dravo::qmlcomponents::registerQmlTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(
        "import QtQml 2.15\n"
        "import com.veltrak.qmlcomponents 1.0\n"
        "WorldMapCameraViewport {\n"
        "    topLayer: 2; bottomLayer: 9\n"
        "    centerSubfieldCoordinate: WorldMapSubfieldCoordinate { subfieldX: 320; subfieldY: 640; z: 12 }\n"
        "    Component.onCompleted: translateToLayer(3)\n"
        "}",
        QUrl());
    // create() also runs Component.onCompleted, after the properties are set. The centre's floor
    // 12 has then become 9, and going to 3 adds 6 x 32 = 192, from (320, 640) to (512, 832).
    std::unique_ptr<QObject> pObject(component.create());
    ASSERT_NE(pObject, nullptr) << component.errorString().toStdString();
    auto *pViewport = qobject_cast<dravo::qmlcomponents::TWorldMapCameraViewportQmlType *>(pObject.get());
    ASSERT_NE(pViewport, nullptr);
    EXPECT_EQ(pViewport->topLayer(), 2);
    // Written on floor 9, the last of the range, then moved six floors up.
    EXPECT_EQ(pViewport->viewport()->centerSubfieldCoordinate(),
        dravo::worldmap::TWorldMapSubfieldCoordinate(512, 832, 3));
    QSignalSpy changed(pViewport, &dravo::qmlcomponents::TWorldMapCameraViewportQmlType::viewportChanged);
    // Calling by name works only while the method stays invokable with an int parameter, which is
    // what QML depends on; an ordinary C++ call would not notice the loss.
    EXPECT_TRUE(QMetaObject::invokeMethod(pViewport, "translateToLayer", Q_ARG(int, 5)));
    EXPECT_EQ(changed.count(), 1);
}

} // namespace
