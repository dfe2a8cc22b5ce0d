/*
 * Checks which kind of instance the appearance factory makes for an id and what that instance
 * reports. The fixture supplies a factory, the manager holding the known types and the tracker
 * that counts living instances. Tests that need special types insert them into the manager first
 * and then create through the factory, which looks them up by category and id. The table-driven
 * part goes both ways, from a type id description to an instance and back through
 * getObjectDisplayProperties.
 */
#include "GeneratedAppearancesFactoryFixture.h"
#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/instances/TContainerObjectAppearanceInstance.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TCustomizableOutfitAppearanceInstance.h"
#include "appearances/instances/TDecoItemKitAppearanceInstance.h"
#include "appearances/instances/TExpireObjectAppearanceInstance.h"
#include "appearances/instances/TFieldEffectInstance.h"
#include "appearances/instances/THangableObjectAppearanceInstance.h"
#include "appearances/instances/TMissileEffectInstance.h"
#include "appearances/instances/TObjectOutfitAppearanceInstance.h"
#include "appearances/instances/TTutorialFieldEffectInstance.h"
#include "appearances/instances/TUpgradeableObjectAppearanceInstance.h"
#include "appearances/instances/TWearoutObjectAppearanceInstance.h"
#include "appearances/manager/TAppearancesManager.h"
#include "appearances/spriteinfo/IAppearanceInstanceSpriteInfo.h"
#include "appearances/spriteresolver/TAppearanceTypeSpritesheetMapping.h"
#include "appearances/tracker/TAppearanceInstanceTracker.h"
#include "appearances/types/AppearanceConversion.h"
#include "sprites/spritesheet/TSpritesheetsMetadataManager.h"

#include <gtest/gtest.h>

namespace {

using namespace dravo::appearances;
using dravo::worldmap::TWorldMapCoordinate;
namespace ids = dravo::assetgenerator::generatedappearances;

// m_Factory, m_pManager and m_pTracker come from the base fixture; a common field is added here
// for calls that need a position.
class AppearanceInstanceFactoryTest : public dravo::test::GeneratedAppearancesFactoryFixture {
protected:
    const TWorldMapCoordinate m_Field { 100, 100, 7 };
};

TEST_F(AppearanceInstanceFactoryTest, UnknownIdsGiveEmptyBuiltInTypes)
{
    const auto object = m_Factory.createObjectInstance(60000, m_Field, {});
    ASSERT_TRUE(std::dynamic_pointer_cast<TPatternObjectAppearanceInstance>(object));
    // Creation succeeds for an unknown id, so a caller gets an instance and not null, but that
    // instance has no sprite to draw.
    EXPECT_FALSE(object->getCurrentSpriteInfo());

    const auto missile =
        m_Factory.createMissileEffectInstance(60000, m_Field, 0, TWorldMapCoordinate(101, 100, 7), 0, {});
    // The fallback type is chosen by category, so an unknown missile is still a missile.
    EXPECT_EQ(missile->getAppearanceType().m_Category, APPEARANCE_CATEGORY_MISSILE);

    // An unknown outfit still gets standing and walking groups to show.
    const auto outfit = m_Factory.createOutfitInstance(60000, 2, {}, {});
    ASSERT_TRUE(outfit);
    EXPECT_FALSE(outfit->getIdleSpriteInfo());

    // An unknown id is tolerated, an unknown category is not: 7 is refused by both lookups with an
    // exception.
    EXPECT_THROW(m_Factory.getAppearanceTypeOrDefault(7, 1), std::out_of_range);
    EXPECT_THROW(m_Factory.hasAppearanceType(7, 1), std::out_of_range);
    EXPECT_TRUE(m_Factory.hasAppearanceType(APPEARANCE_CATEGORY_OBJECT, ids::Bag));
}

TEST_F(AppearanceInstanceFactoryTest, InstancesKeepTheTrackerInformed)
{
    const TAppearanceType &bag = m_pManager->getAppearanceType(APPEARANCE_CATEGORY_OBJECT, ids::Bag);
    {
        // The shared pointers need names: a discarded result would be destroyed at once and no
        // longer be counted below.
        const auto first = m_Factory.createObjectInstance(ids::Bag, m_Field, {});
        const auto second = m_Factory.createContainerObjectInstance(ids::Bag, {}, {}, false, 0, false, {});
        EXPECT_EQ(m_pTracker->getInstanceCount(bag), 2U);
        // Two living bags are two instances of the type but count once for its sheet.
        EXPECT_EQ(m_pTracker->getSpritesheetUseCount(QStringLiteral("sheet.png")), 1);
    }
    // Leaving the block destroyed both instances, which must take themselves off the tracker's
    // count.
    EXPECT_EQ(m_pTracker->getInstanceCount(bag), 0U);
    EXPECT_EQ(m_Factory.getAppearanceInstanceTracker(), m_pTracker);
}

TEST_F(AppearanceInstanceFactoryTest, OutfitsAreColouredWhenTheyCanBe)
{
    EXPECT_TRUE(std::dynamic_pointer_cast<TCustomizableOutfitAppearanceInstance>(
        m_Factory.createOutfitInstance(ids::Citizen, 2, {}, {})));

    // One layer: coloured only when add-ons are asked for and rows exist for them.
    TAppearanceType plain;
    plain.m_Category = APPEARANCE_CATEGORY_OUTFIT;
    plain.m_ID = 700;
    // The rows of an outfit's pattern are its add-ons: one row is the bare outfit, and the second
    // row used below holds the first add-on.
    plain.m_FrameGroups[FRAME_GROUP_OUTFIT_IDLE].m_PatternHeight = 1;
    // Fills in the groups the outfit lacks, such as the moving one, since a type inserted directly
    // does not pass through convertAppearance.
    plain = completeFrameGroups(std::move(plain));
    m_pManager->insertAppearanceType(APPEARANCE_CATEGORY_OUTFIT, 700, plain);
    TAppearanceType tall = plain;
    tall.m_ID = 701;
    tall.m_FrameGroups[FRAME_GROUP_OUTFIT_IDLE].m_PatternHeight = 2;
    m_pManager->insertAppearanceType(APPEARANCE_CATEGORY_OUTFIT, 701, tall);

    // The last value asks for an add-on. Outfit 700 has no row for it and stays plain, 701 has one
    // and is coloured, and 701 without the request is plain again.
    const TOutfitConfiguration secondAddOn { 1, 2, 3, 4, 0, 1 };
    EXPECT_FALSE(std::dynamic_pointer_cast<TCustomizableOutfitAppearanceInstance>(
        m_Factory.createOutfitInstance(700, 2, secondAddOn, {})));
    EXPECT_TRUE(std::dynamic_pointer_cast<TCustomizableOutfitAppearanceInstance>(
        m_Factory.createOutfitInstance(701, 2, secondAddOn, {})));
    EXPECT_FALSE(std::dynamic_pointer_cast<TCustomizableOutfitAppearanceInstance>(
        m_Factory.createOutfitInstance(701, 2, {}, {})));

    // Citizen is made as a colourable outfit by createOutfitInstance above; this call must give
    // the plain kind for the same id.
    const auto uncoloured = m_Factory.createUncolouredOutfitInstance(ids::Citizen, 1, {});
    EXPECT_FALSE(std::dynamic_pointer_cast<TCustomizableOutfitAppearanceInstance>(uncoloured));
    EXPECT_TRUE(m_Factory.createObjectOutfitInstance(ids::Bag, {})->isOutfit());
}

// The description given and the one read back are separate, because some kinds do not return what
// they were made from.
struct TypeIDCase {
    const char *name;
    TObjectAppearanceInstanceTypeID typeID;
    // What getObjectDisplayProperties gives back for the made instance.
    TObjectAppearanceInstanceTypeID roundTrip;
};

class FactoryTypeIDTest : public AppearanceInstanceFactoryTest,
                          public ::testing::WithParamInterface<TypeIDCase> { };

TEST_P(FactoryTypeIDTest, MakesTheKindAndReadsItBack)
{
    const TypeIDCase &c = GetParam();
    const auto instance = m_Factory.createObjectInstanceFromTypeID(c.typeID, {});
    // The description is read from the instance alone, so a property the instance does not keep
    // comes back as its default. The fields are compared one by one to show which of them differs.
    const TObjectAppearanceInstanceTypeID back = getObjectDisplayProperties(instance);
    EXPECT_EQ(back.m_TypeID, c.roundTrip.m_TypeID);
    EXPECT_EQ(back.m_Kind, c.roundTrip.m_Kind);
    EXPECT_EQ(back.m_LiquidType, c.roundTrip.m_LiquidType);
    EXPECT_EQ(back.m_Count, c.roundTrip.m_Count);
    EXPECT_EQ(back.m_HookDirection, c.roundTrip.m_HookDirection);
    EXPECT_EQ(back.m_Tier, c.roundTrip.m_Tier);
    EXPECT_EQ(back.m_DecorationObjectID, c.roundTrip.m_DecorationObjectID);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FactoryTypeIDTest,
    ::testing::Values(TypeIDCase { "Plain", { ids::Bag, 0 }, { ids::Bag, 0 } },
        TypeIDCase { "Liquid", { ids::Vial, 1, LIQUID_BLOOD }, { ids::Vial, 1, LIQUID_BLOOD } },
        TypeIDCase {
            "Cumulative", { ids::GoldCoin, 2, LIQUID_EMPTY, 37 }, { ids::GoldCoin, 2, LIQUID_EMPTY, 37 } },
        // Not hangable: made as a plain object and the hook is dropped.
        TypeIDCase { "HookOnAnObjectThatDoesNotHang", { ids::Bag, 3, LIQUID_EMPTY, 0, 5 }, { ids::Bag, 0 } },
        TypeIDCase { "Upgradeable", { ids::Sword, 4, LIQUID_EMPTY, 0, 0, 3 },
            { ids::Sword, 4, LIQUID_EMPTY, 0, 0, 3 } },
        TypeIDCase { "DecorationKitNamesItsDecoration", { ids::Bag, 5, LIQUID_EMPTY, 0, 0, 0, ids::Fountain },
            { ids::Fountain, 5, LIQUID_EMPTY, 0, 0, 0, ids::Fountain } }),
    [](const ::testing::TestParamInfo<TypeIDCase> &info) { return std::string(info.param.name); });

// Counterpart of the table row in which a bag loses its hook: on a hangable type, the direction 5
// has to survive creation and reading back.
TEST_F(AppearanceInstanceFactoryTest, HangableObjectsTakeTheirHookDirection)
{
    TAppearanceType picture = m_pManager->getAppearanceType(APPEARANCE_CATEGORY_OBJECT, ids::GoldCoin);
    picture.m_ID = 800;
    picture.m_IsHangable = true;
    m_pManager->insertAppearanceType(APPEARANCE_CATEGORY_OBJECT, 800, picture);
    const auto instance = m_Factory.createObjectInstanceFromTypeID({ 800, 3, LIQUID_EMPTY, 0, 5 }, {});
    const auto hangable = std::dynamic_pointer_cast<THangableObjectAppearanceInstance>(instance);
    ASSERT_TRUE(hangable);
    EXPECT_EQ(hangable->getHookDirection(), 5);
    EXPECT_EQ(getObjectDisplayProperties(instance).m_HookDirection, 5);
}

// Only what createObjectInstance makes of a type id counts as a plain object
// of that id: a field described again with it keeps the thing.
TEST_F(AppearanceInstanceFactoryTest, APlainObjectIsTheKindAndTypeThatItsIdMakes)
{
    // Starts from a copy of a known type, so the new type 800 has usable sprites and differs only
    // in its id and the hangable flag.
    TAppearanceType picture = m_pManager->getAppearanceType(APPEARANCE_CATEGORY_OBJECT, ids::GoldCoin);
    picture.m_ID = 800;
    picture.m_IsHangable = true;
    m_pManager->insertAppearanceType(APPEARANCE_CATEGORY_OBJECT, 800, picture);
    struct Row {
        const char *label;
        std::shared_ptr<TWorldMapAppearanceInstance> instance;
        std::uint16_t typeID;
        bool plain;
    };
    // Both the kind of instance and its type have to match. The hangable object passes because
    // createObjectInstance itself makes that kind for 800, while the pile and the worn-out object
    // have the right id but another kind. 60000 and 60001 pass because they share one fallback
    // type, so it is the type that is compared and not the number asked for.
    const Row rows[] = {
        { "a plain object", m_Factory.createObjectInstance(ids::Bag, m_Field, {}), ids::Bag, true },
        { "a hangable one", m_Factory.createObjectInstance(800, m_Field, {}), 800, true },
        { "another id", m_Factory.createObjectInstance(ids::Bag, m_Field, {}), ids::Rope, false },
        { "a pile of the id", m_Factory.createCumulativeObjectInstance(ids::GoldCoin, 5, {}), ids::GoldCoin,
            false },
        { "a worn-out object of the id", m_Factory.createWearoutObjectInstance(ids::Rope, 7, true, {}),
            ids::Rope, false },
        // Both are of the empty built-in type.
        { "another unknown id", m_Factory.createObjectInstance(60000, m_Field, {}), 60001, true },
    };
    for (const Row &row : rows) {
        // Adds the label to a failure message, which would otherwise not tell the rows apart.
        SCOPED_TRACE(row.label);
        ASSERT_TRUE(row.instance);
        EXPECT_EQ(m_Factory.isPlainObjectInstanceOf(*row.instance, row.typeID), row.plain);
    }
}

TEST_F(AppearanceInstanceFactoryTest, KindSpecificCreations)
{
    const auto container = m_Factory.createContainerObjectInstance(
        ids::Bag, { dravo::common::OBJECT_CATEGORY_GOLD }, {}, true, 1234, true, TAnimationInfo { 50 });
    EXPECT_EQ(container->m_LootCategories,
        std::set<dravo::common::EObjectCategory> { dravo::common::OBJECT_CATEGORY_GOLD });
    EXPECT_EQ(container->m_Value, 1234U);
    // The highlight is a separate effect instance held by the container, made because the call
    // asked for it; the type it refers to is an effect and not an object.
    ASSERT_TRUE(container->m_pLootHighlight);
    EXPECT_EQ(container->m_pLootHighlight->getAppearanceType().m_Category, APPEARANCE_CATEGORY_EFFECT);

    EXPECT_EQ(m_Factory.createWearoutObjectInstance(ids::Rope, 7, true, {})->getCharges(), 7U);
    EXPECT_EQ(m_Factory.createExpireObjectInstance(ids::BurningTorch, 90000, false, true, {})
                  ->getRemainingDuration(),
        90000);
    const auto sparkle =
        m_Factory.createFieldEffectInstance(ids::Sparkle, TWorldMapCoordinate(10, 20, 7), 8, {});
    // Subfield positions count 32 units to a field, and the offset is subtracted: 10 * 32 - 8 =
    // 312.
    EXPECT_EQ(sparkle->getSubfieldPosition().x, 312);

    // Only some tutorial numbers have an effect. Others, negative ones included, give null, so a
    // caller must check the result.
    EXPECT_FALSE(m_Factory.createTutorialFieldEffectInstance(2, m_Field));
    EXPECT_FALSE(m_Factory.createTutorialFieldEffectInstance(-1, m_Field));
    const auto marker = m_Factory.createTutorialFieldEffectInstance(1, m_Field);
    ASSERT_TRUE(marker);
    // The marker has no offset: 100 * 32 = 3200.
    EXPECT_EQ(marker->getSubfieldPosition().x, 3200);
}

TEST_F(AppearanceInstanceFactoryTest, MissileOfTheGeneratedArrowPointsItsWay)
{
    // A smaller y lies to the north. The two arrows fly 3 and 10 fields the same way and must show
    // the same sprite, as the direction decides and not the distance.
    const auto arrow =
        m_Factory.createMissileEffectInstance(ids::Arrow, m_Field, 0, TWorldMapCoordinate(100, 97, 7), 0, {});
    // The arrow's nine sprites start at 108; north is pattern (1, 0).
    EXPECT_TRUE(arrow->getCurrentSpriteInfo()->equals(
        *m_Factory
             .createMissileEffectInstance(ids::Arrow, m_Field, 0, TWorldMapCoordinate(100, 90, 7), 0, {})
             ->getCurrentSpriteInfo()));
    // Pattern (1, 0) is the second sprite of the arrow: 108 + 1 = 109. This pins the exact sprite,
    // which the comparison of two arrows alone would not.
    EXPECT_EQ(arrow->getCurrentSpriteInfo()->hash(), 109U);
}

} // namespace
