/*
 * Checks the draw list, the light map and the per-type distance counts that the render provider
 * makes from a stored world. A test puts objects, creatures or effects into the world, calls
 * frame(), and then looks up where an instance's sprite landed in the list. The list is one vector
 * that is refilled for each frame, so a reference to it shows the newest frame, and whatever must
 * outlive a frame has to be copied. The distance weight and the graphics backend are global, so
 * the tests that change them also set them back.
 */
#include "TRenderProviderWorld.h"
#include "appearances/instances/TFieldEffectInstance.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "appearances/spriteinfo/TWorldmapHighlightBaseplateSpriteInfo.h"
#include "creatures/OutfitTypes.h"
#include "creatures/creature/TCreature.h"
#include "renderer/GraphicsBackend.h"

#include <gtest/gtest.h>

namespace {

using namespace dravo;
using appearances::TAppearanceType;
using config::EClientOption;
using dravo::testsupport::TRenderProviderWorld;
using worldmap::TAppearanceInstanceSpriteDrawCommandInfoCompact;
using worldmap::TWorldMapCoordinate;

using TDrawList = std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact>;

// A bank waypoint value makes the object a ground, which is drawn before the other things of its
// floor.
void ground(TAppearanceType &t)
{
    t.m_BankWaypoints = 150;
}
void top(TAppearanceType &t)
{
    t.m_IsTop = true;
}
void lying(TAppearanceType &t)
{
    t.m_IsLyingObject = true;
}
// Ground that can also hide what lies under it on lower floors.
void opaqueGround(TAppearanceType &t)
{
    t.m_BankWaypoints = 150;
    t.m_IsOpaque = true;
}

// Where in the draw list the instance's current sprite is; -1 when not drawn.
int drawIndex(const TDrawList &list, const appearances::TAppearanceInstance &instance)
{
    // Entries are matched by sprite pointer, not by position, so instances that share a sprite
    // cannot be told apart and the first match is returned.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].m_pSpriteInfo == instance.getCurrentSpriteInfo())
            return static_cast<int>(i);
    }
    return -1;
}

class WorldMapRenderProviderTest : public ::testing::Test, public TRenderProviderWorld { };

TEST_F(WorldMapRenderProviderTest, DrawsFloorByFloorGroundsFirstThenThingsAlongTheDiagonal)
{
    // The things are put in another order than they are drawn, so the checks below cannot pass by
    // insertion order alone.
    const auto pGround = put(Player, object(Qt::red, ground));
    const auto pThing = put(Player, object(Qt::green));
    const auto pEastGround = put({ 101, 100, 7 }, object(Qt::blue, ground));
    const auto pWestThing = put({ 99, 100, 7 }, object(Qt::cyan));
    const auto pUpstairs = put({ 98, 101, 6 }, object(Qt::yellow, ground));

    const TDrawList &list = frame();
    // All five are in the list, so none of the order checks below can pass because of a -1.
    ASSERT_EQ(list.size(), 5U);
    EXPECT_LT(drawIndex(list, *pGround), drawIndex(list, *pWestThing));
    EXPECT_LT(drawIndex(list, *pEastGround), drawIndex(list, *pWestThing));
    EXPECT_LT(drawIndex(list, *pWestThing), drawIndex(list, *pThing));
    // Floor 7 is drawn before floor 6, so the single object upstairs takes the last of the five
    // places.
    EXPECT_EQ(drawIndex(list, *pUpstairs), 4);
    // The player's field at its place on the screen; a floor up is one field up-left.
    EXPECT_EQ(list[drawIndex(list, *pGround)].m_X, 32 * (100 + 7));
    EXPECT_EQ(list[drawIndex(list, *pGround)].m_Y, 32 * (100 + 7));
    EXPECT_EQ(list[4].m_X, 32 * (98 + 6));
    EXPECT_EQ(list[4].m_Floor, 6);

    // Sprites stay where they were put, frame after frame, in the same vector.
    const TDrawList *pFirst = &list;
    // The provider fills the same vector again, so the reference taken before this frame stays
    // usable and already shows the new one.
    EXPECT_EQ(&frame(), pFirst);
    EXPECT_EQ(drawIndex(*pFirst, *pUpstairs), 4);
}

// A lying object changes the order for top things on the fields directly north and north-west of
// it, which would otherwise come earlier on the diagonal and be painted over by the bed.
TEST_F(WorldMapRenderProviderTest, ThingsNorthAndWestOfALyingObjectAreDrawnAboveIt)
{
    const TWorldMapCoordinate bed(100, 100, 7);
    put(bed, object(Qt::gray, ground));
    const auto pBed = put(bed, object(Qt::white, lying));
    const auto pNorthTop = put({ 100, 99, 7 }, object(Qt::red, top));
    const auto pNorthCommon = put({ 100, 99, 7 }, object(Qt::blue));
    const auto pNorthWestTop = put({ 99, 99, 7 }, object(Qt::green, top));
    const auto pFarTop = put({ 100, 98, 7 }, object(Qt::cyan, top));

    const TDrawList &list = frame();
    EXPECT_GT(drawIndex(list, *pNorthTop), drawIndex(list, *pBed));
    EXPECT_GT(drawIndex(list, *pNorthWestTop), drawIndex(list, *pBed));
    // A common object and things two fields away keep their own field's place.
    EXPECT_LT(drawIndex(list, *pNorthCommon), drawIndex(list, *pBed));
    EXPECT_LT(drawIndex(list, *pFarTop), drawIndex(list, *pBed));
}

TEST_F(WorldMapRenderProviderTest, OpaqueThingsHideWhatTheyCompletelyCoverOnLowerFloors)
{
    // Seen from floor 7, (105, 101, 6) lies over (104, 100, 7).
    const TWorldMapCoordinate below(104, 100, 7);
    // 105 + 6 and 104 + 7 are both 111, and 101 + 6 and 100 + 7 are both 107, so the roof and the
    // field below fill the same square of the screen.
    put({ 105, 101, 6 }, object(Qt::darkGray, opaqueGround));
    const auto pHidden = put(below, object(Qt::red, ground));
    // The shift of 4 moves this sprite partly out of the covered square, so it has to stay in the
    // list.
    const auto pShifted = put(below, object(Qt::green, [](TAppearanceType &t) { t.m_ShiftX = 4; }));
    const auto pSmall = put(below, object(Qt::blue, {}, QSize(16, 16)));
    // Sprites keep their right edge on their field and grow to the left, so this one spans screen
    // columns 111 and 112, and the cover at 111 hides just one of them.
    const auto pBig = put({ 105, 100, 7 }, object(Qt::cyan, {}, QSize(64, 64)));
    // Drawn shifted, an opaque thing covers no whole field.
    put({ 108, 101, 6 }, object(Qt::darkGray, [](TAppearanceType &t) {
        opaqueGround(t);
        t.m_ShiftX = 8;
    }));
    // 107 + 7 and 108 + 6 are both 114, so this ground lies under the shifted roof and would be
    // hidden if that roof counted as a cover.
    const auto pNotHidden = put({ 107, 100, 7 }, object(Qt::magenta, ground));

    const TDrawList &list = frame();
    EXPECT_EQ(drawIndex(list, *pHidden), -1);
    EXPECT_NE(drawIndex(list, *pShifted), -1);
    EXPECT_NE(drawIndex(list, *pSmall), -1);
    // Only part of a big sprite lies under the cover.
    EXPECT_NE(drawIndex(list, *pBig), -1);
    EXPECT_NE(drawIndex(list, *pNotHidden), -1);
}

// The provider reuses its storage between frames. The second frame here is smaller and differs in
// covers, lying objects and marks, so anything left over from the first would show up against a
// provider that has no past.
TEST_F(WorldMapRenderProviderTest, AFrameMadeOverTheLastOneIsTheFrameANewProviderMakes)
{
    // The first frame: a roof hides a ground, a bed lies beside a top thing,
    // the game-action target is marked and one field holds many things.
    const TWorldMapCoordinate below(104, 100, 7);
    const TWorldMapCoordinate crowded(97, 102, 7);
    put({ 105, 101, 6 }, object(Qt::darkGray, opaqueGround));
    put(below, object(Qt::red, ground));
    put(Player, object(Qt::gray, ground));
    put(Player, object(Qt::white, lying));
    put({ 100, 99, 7 }, object(Qt::green, top));
    const auto pTarget = put({ 102, 100, 7 }, object(Qt::yellow));
    for (int i = 0; i < 8; ++i)
        put(crowded, object(QColor(i * 30, 0, 0)));
    m_pRenderProvider->setGameActionTarget(pTarget.get());
    // The size is copied because the next frame() refills the same vector.
    const std::size_t first = frame().size();

    // The second: the roof and the bed are gone, the crowded field holds one
    // other thing, nothing is marked, and a new thing stands in the north.
    m_pStorage->fieldOrCreate({ 105, 101, 6 })->setAppearanceInstances({});
    // The ground was put first and has stack position 0, so position 1 is the bed.
    m_pStorage->fieldOrCreate(Player)->removeAppearanceInstance(1);
    m_pStorage->fieldOrCreate(crowded)->setAppearanceInstances({ object(Qt::blue) });
    put({ 100, 98, 7 }, object(Qt::cyan, top));
    m_pRenderProvider->setGameActionTarget(nullptr);
    const TDrawList &list = frame();
    // The frame has to shrink, or entries left at the end of the old list could not be noticed.
    ASSERT_LT(list.size(), first);

    // It reads the same world, volume, light, effects and options, and is updated with the same
    // frame time, so a difference can come only from what the first provider kept.
    worldmap::TWorldMapRenderProvider fresh(
        m_pVolume, m_pStorage, m_pCreatures, m_pAmbientLight, m_pEffects, m_pOptions, nullptr);
    fresh.update(m_FrameTime);
    const TDrawList &expected = *fresh.drawCommandInfos();
    ASSERT_EQ(list.size(), expected.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].m_pSpriteInfo, expected[i].m_pSpriteInfo) << i;
        EXPECT_EQ(list[i].m_Key, expected[i].m_Key) << i;
        EXPECT_EQ(QPoint(list[i].m_X, list[i].m_Y), QPoint(expected[i].m_X, expected[i].m_Y)) << i;
        EXPECT_EQ(list[i].m_Floor, expected[i].m_Floor) << i;
        EXPECT_EQ(list[i].m_HighlightKind, expected[i].m_HighlightKind) << i;
    }
}

// The bucket is the larger of the x and y distances plus the floor distance times the weight. From
// (100, 100, 7) to (103, 98, 6) that is 3 + 1 = 4 with weight 1 and 3 + 3 = 6 with weight 3. For
// (105, 104, 1) it would be 5 + 6 = 11, which is no longer counted.
TEST_F(WorldMapRenderProviderTest, CountsDrawnTypesByDistanceFromThePlayer)
{
    auto pPlayer = m_pCreatures->createCreature(PlayerID);
    pPlayer->setPosition(Player);
    struct Row {
        TWorldMapCoordinate player;
        TWorldMapCoordinate thing;
        int floorWeight;
        int bucket; // -1: not counted
    };
    const Row rows[] = {
        { Player, Player, 1, 0 },
        { Player, { 103, 98, 6 }, 1, 4 },
        { Player, { 103, 98, 6 }, 3, 6 },
        { Player, { 109, 100, 7 }, 1, 9 },
        { Player, { 105, 104, 1 }, 1, -1 },
        // Underground only the player's own floor counts.
        { { 100, 100, 9 }, { 101, 100, 9 }, 1, 1 },
        { { 100, 100, 9 }, { 101, 100, 10 }, 1, -1 },
    };
    for (const Row &row : rows) {
        // A new world for each row keeps the counts of one row out of the next.
        TRenderProviderWorld world;
        auto pCreature = world.m_pCreatures->createCreature(PlayerID);
        // The distance is taken from the creature with PlayerID, so its position is set along with
        // the view centre.
        pCreature->setPosition(row.player);
        world.centreOn(row.player);
        world.m_pVolume->setLimitToVisibleFloors(false);
        const auto pThing = world.put(row.thing, world.object(Qt::red));
        // The weight is static and applies to all providers, including those of later tests, which
        // is why it is set back to 1 after the loop.
        worldmap::TWorldMapRenderProvider::setDistanceFloorWeight(row.floorWeight);
        world.frame();
        const auto &counts =
            world.m_pRenderProvider->appearanceTypeDistanceCounts()[pThing->getAppearanceType().m_ID];
        // Starts as all zeros, and the whole row is compared, so a count in a wrong bucket fails
        // as well as a missing one.
        worldmap::TAppearanceTypeDistanceRow expected {};
        if (row.bucket >= 0)
            expected[static_cast<std::size_t>(row.bucket)] = 1;
        EXPECT_EQ(counts, expected) << row.thing.x << "," << row.thing.y << "," << row.thing.z << " weight "
                                    << row.floorWeight;
    }
    worldmap::TWorldMapRenderProvider::setDistanceFloorWeight(1);

    // A type that is no longer drawn is no longer counted.
    const auto pThing = put(Player, object(Qt::red));
    // The row can be fetched before the type was ever drawn, and the reference must stay valid
    // over later frames: the table has a fixed row for each of 65536 type IDs and is updated in
    // place.
    const auto &row = m_pRenderProvider->appearanceTypeDistanceCounts().at(pThing->getAppearanceType().m_ID);
    frame();
    EXPECT_EQ(row[0], 1U);
    m_pStorage->fieldOrCreate(Player)->removeAppearanceInstance(0);
    frame();
    EXPECT_EQ(row[0], 0U);
    EXPECT_EQ(m_pRenderProvider->appearanceTypeDistanceCounts().size(), 65536U);
}

// The kinds seen here are 0 for no mark, 1 for the game-action target, 2 for the attacked creature
// and 3 for the followed one.
TEST_F(WorldMapRenderProviderTest, MarksTheGameActionTargetAndTheAttackedAndFollowedCreatures)
{
    const TAppearanceType outfitType = outfitAppearanceType(0, 0);
    const auto placeCreature = [&](std::uint32_t id, const TWorldMapCoordinate &field) {
        auto pCreature = m_pCreatures->createCreature(id);
        pCreature->setSpeed(220);
        pCreature->setOutfitAppearanceInstance(std::make_shared<appearances::TOutfitAppearanceInstance>(
            outfitType, 2, appearances::TAnimationInfo {}));
        put(field, object(Qt::gray, ground));
        m_pStorage->placeCreature(pCreature->getPlaceholderAppearanceInstance(), field);
        return pCreature;
    };
    placeCreature(20, { 101, 100, 7 });
    placeCreature(21, { 102, 100, 7 });
    const auto pTarget = put({ 99, 100, 7 }, object(Qt::red));
    m_pRenderProvider->setGameActionTarget(pTarget.get());

    // Finds a mark by the right edge of its sprite, since wider sprites grow to the left and m_X
    // alone would miss the field. For (101, 100, 7) the edge is 32 * 109 = 3488, so a sprite 64
    // wide starts at 3424. The floor is compared too because (102, y, 6) has the same edge. The y
    // coordinate is ignored, which works because all fields asked for lie in row 100.
    const auto kindAt = [this](const TWorldMapCoordinate &field) {
        for (const auto &element : *m_pRenderProvider->drawCommandInfos()) {
            if (element.m_HighlightKind != 0 && element.m_Floor == field.z &&
                element.m_X + element.m_pSpriteInfo->getSpriteSize().width() == 32 * (field.x + field.z + 1))
                return element.m_HighlightKind;
        }
        return 0;
    };
    m_pCreatures->setAttackTarget(20);
    frame();
    EXPECT_EQ(kindAt({ 99, 100, 7 }), 1);
    EXPECT_EQ(kindAt({ 101, 100, 7 }), 2);
    EXPECT_EQ(kindAt({ 102, 100, 7 }), 0);
    // Following a creature ends the attack, so the mark of creature 20 goes away without being
    // cleared here.
    m_pCreatures->setFollowTarget(21);
    frame();
    EXPECT_EQ(kindAt({ 101, 100, 7 }), 0);
    EXPECT_EQ(kindAt({ 102, 100, 7 }), 3);

    // While the context menu is open the thing it was opened on stays marked.
    m_pRenderProvider->setContextMenuVisible(true);
    m_pRenderProvider->setGameActionTarget(nullptr);
    frame();
    EXPECT_EQ(kindAt({ 99, 100, 7 }), 1);
    m_pRenderProvider->setContextMenuVisible(false);
    // With the menu closed and no target left, this drops the remembered instance. Creature 21 is
    // still followed, so its missing mark below is due to the option alone.
    m_pRenderProvider->setHighlightedInstance(nullptr);
    m_pOptions->setBoolOption(EClientOption::gameWindowShowTargetHighlight, false);
    frame();
    EXPECT_EQ(kindAt({ 99, 100, 7 }), 0);
    EXPECT_EQ(kindAt({ 102, 100, 7 }), 0);
}

TEST_F(WorldMapRenderProviderTest, TheHighlightedFieldGetsAPulsingBaseplateAboveItsThings)
{
    const TWorldMapCoordinate field(101, 101, 7);
    const auto pThing = put(field, object(Qt::red, top));
    // Makes a new frame on each call and returns copies of the baseplate entries, which stay valid
    // when later frames refill the list.
    const auto baseplates = [this] {
        std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact> found;
        for (const auto &element : frame()) {
            if (element.m_pSpriteInfo->getSpriteInfoKind() ==
                appearances::SPRITE_INFO_WORLDMAP_HIGHLIGHT_BASEPLATE)
                found.push_back(element);
        }
        return found;
    };
    EXPECT_TRUE(baseplates().empty());

    m_pRenderProvider->setHighlightedCoordinate(field);
    // A phase lasts 62.5 ms, and 130 / 62.5 is 2.08; the 1000 whole seconds before it do not
    // change the phase.
    m_FrameTime = 1000 * 1000 + 130; // 16 phases a second: phase 2
    const auto plates = baseplates();
    ASSERT_EQ(plates.size(), 1U);
    // The cast relies on the filter in baseplates(), which lets through this kind of sprite info
    // alone.
    EXPECT_EQ(
        static_cast<const appearances::TWorldmapHighlightBaseplateSpriteInfo &>(*plates[0].m_pSpriteInfo)
            .getFrame(),
        2);
    // Both frame() calls rebuild the list from an unchanged world, so the index found in one fits
    // the other.
    EXPECT_GT(plates[0].m_Key, frame()[drawIndex(frame(), *pThing)].m_Key);

    // Setting (0, 0, 0) and clearing both remove the plate. The field is highlighted again in
    // between, so that the clear has something to remove.
    m_pRenderProvider->setHighlightedCoordinate(TWorldMapCoordinate(0, 0, 0));
    EXPECT_TRUE(baseplates().empty());
    m_pRenderProvider->setHighlightedCoordinate(field);
    m_pRenderProvider->clearHighlightedCoordinate();
    EXPECT_TRUE(baseplates().empty());
}

TEST_F(WorldMapRenderProviderTest, EffectsAreDrawnAboveTheThingsOfTheirField)
{
    const TAppearanceType &effectType = type([](TAppearanceType &t) {
        t.m_Category = appearances::APPEARANCE_CATEGORY_EFFECT;
        t.m_LightBrightness = 3;
        t.m_LightColor = Qt::white;
    });
    const auto pEffect = std::make_shared<appearances::TFieldEffectInstance>(
        effectType, Player, 0, appearances::TAnimationInfo {});
    // drawIndex() finds the effect by this pointer, so the order checks mean nothing while it is
    // null.
    ASSERT_TRUE(pEffect->getCurrentSpriteInfo());
    m_pEffects->addGraphicalEffect(pEffect);
    const auto pThing = put(Player, object(Qt::red, top));
    // This field is further along the diagonal than the effect's, so its thing is drawn after the
    // other one.
    const auto pSouthThing = put({ 100, 101, 7 }, object(Qt::red, top));

    const TDrawList &list = frame();
    EXPECT_GT(drawIndex(list, *pEffect), drawIndex(list, *pThing));
    // Effects come after all things of the floor, not only of their field.
    EXPECT_GT(drawIndex(list, *pEffect), drawIndex(list, *pSouthThing));
}

TEST_F(WorldMapRenderProviderTest, AnInvalidRenderVolumeKeepsThePreviousFrame)
{
    const auto pThing = put(Player, object(Qt::red));
    frame();
    // A default cuboid is not a valid volume. The update then leaves the list as it was, and the
    // thing, the only one drawn, is still at index 0.
    m_pVolume->setRenderVolume(worldmap::TWorldMapCuboid());
    m_pRenderProvider->update(m_FrameTime);
    EXPECT_EQ(drawIndex(*m_pRenderProvider->drawCommandInfos(), *pThing), 0);
}

TEST_F(WorldMapRenderProviderTest, LightSourcesLightTheMapOnlyWithLightEffectsOnAndAHardwareRenderer)
{
    // With the ambient light at zero, differences between fields come from the light sources
    // alone.
    m_pOptions->setFloatOption(EClientOption::lightAmbientLevel, 0.0f);
    m_pOptions->setFloatOption(EClientOption::lightAttenuationCloudsIndoor, 1.0f);
    const TWorldMapCoordinate torch(104, 100, 7);
    put(torch, object(Qt::gray, [](TAppearanceType &t) {
        ground(t);
        t.m_LightBrightness = 6;
        t.m_LightColor = Qt::white;
    }));
    // A torch that is not on its hook gives no light.
    const TWorldMapCoordinate loose(94, 100, 7);
    put(loose, object(Qt::gray, [](TAppearanceType &t) {
        t.m_IsHangable = true;
        t.m_LightBrightness = 6;
        t.m_LightColor = Qt::white;
    }));
    // The player glows a little even without a light of its own.
    const TWorldMapCoordinate playerField(100, 103, 7);
    auto pPlayer = m_pCreatures->createCreature(PlayerID);
    pPlayer->setSpeed(220);
    put(playerField, object(Qt::gray, ground));
    m_pStorage->placeCreature(pPlayer->getPlaceholderAppearanceInstance(), playerField);
    const TAppearanceType outfitType = outfitAppearanceType(0, 0);
    pPlayer->setOutfitAppearanceInstance(std::make_shared<appearances::TOutfitAppearanceInstance>(
        outfitType, 2, appearances::TAnimationInfo {}));

    frame();
    ASSERT_TRUE(m_pRenderProvider->lightMap());
    // This field serves as the baseline, so the checks compare against what an unlit field really
    // reads and do not assume zero.
    const int dark = m_pRenderProvider->lightnessAt({ 96, 95, 7 });
    EXPECT_GT(m_pRenderProvider->lightnessAt(torch), dark + 100);
    EXPECT_EQ(m_pRenderProvider->lightnessAt(loose), dark);
    EXPECT_GT(m_pRenderProvider->lightnessAt(playerField), dark);
    // The subfield variant takes pixels, 32 to a field and without the floor shift: (3328, 3200,
    // 7) is the top-left corner of the torch's field.
    EXPECT_EQ(m_pRenderProvider->lightnessAtSubfield({ 32 * torch.x, 32 * torch.y, 7 }),
        m_pRenderProvider->lightnessAt(torch));

    m_pOptions->setBoolOption(EClientOption::lightEffectsEnabled, false);
    frame();
    EXPECT_FALSE(m_pRenderProvider->lightMap());
    // Without a light map there is no lightness to give, and -1 says so; 0 would mean complete
    // darkness.
    EXPECT_EQ(m_pRenderProvider->lightnessAt(torch), -1);
    EXPECT_EQ(m_pRenderProvider->lightnessAtSubfield({ 32 * torch.x, 32 * torch.y, 7 }), -1);

    // The option goes back on first, so that the software backend is the one reason left for a
    // missing light map.
    m_pOptions->setBoolOption(EClientOption::lightEffectsEnabled, true);
    renderer::graphicsBackendValue = renderer::GRAPHICS_BACKEND_SOFTWARE_SCENEGRAPH;
    frame();
    // The backend is a global that other tests read too, so it is set back before the check; the
    // light map still reflects the frame made just before.
    renderer::graphicsBackendValue = renderer::GRAPHICS_BACKEND_OPENGL;
    EXPECT_FALSE(m_pRenderProvider->lightMap());
}

} // namespace
