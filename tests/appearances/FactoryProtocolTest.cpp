/*
 * Feeds protocol messages to the appearance factory and checks which kind of instance comes out
 * and what it took from the message. One list of extension cases drives two parameterised tests:
 * the first makes the instance and runs the case's own check on it, the second asks
 * carriesTypeIdAlone about the same message, so an added case is covered by both. Further tests
 * cover plain objects, outfits and the tracker's counts. Factory, manager and tracker come from
 * the shared fixture.
 */
#include "GeneratedAppearancesFactoryFixture.h"
#include "appearances/factory/PlainProtocolObject.h"
#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/instances/TContainerObjectAppearanceInstance.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TCustomizableOutfitAppearanceInstance.h"
#include "appearances/instances/TDecoItemKitAppearanceInstance.h"
#include "appearances/instances/TExpireObjectAppearanceInstance.h"
#include "appearances/instances/TLiquidObjectAppearanceInstance.h"
#include "appearances/instances/TObjectOutfitAppearanceInstance.h"
#include "appearances/instances/TPatternObjectAppearanceInstance.h"
#include "appearances/instances/TShowOffSocketAppearanceInstance.h"
#include "appearances/instances/TUpgradeableObjectAppearanceInstance.h"
#include "appearances/instances/TWearoutObjectAppearanceInstance.h"
#include "appearances/manager/TAppearancesManager.h"
#include "appearances/spriteresolver/TAppearanceTypeSpritesheetMapping.h"
#include "appearances/tracker/TAppearanceInstanceTracker.h"
#include "proto/SharedStructures.pb.h"
#include "sprites/spritesheet/TSpritesheetsMetadataManager.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace dravo::appearances;
namespace pp = dravo::protobuf::protocol;
namespace ids = dravo::assetgenerator::generatedappearances;

class FactoryProtocolTest : public dravo::test::GeneratedAppearancesFactoryFixture { };

// fill runs on a message that already has its type id, and check runs only on an instance that is
// not null.
struct ExtensionCase {
    const char *name;
    std::function<void(pp::AppearanceInstance &)> fill;
    std::function<void(const std::shared_ptr<TObjectAppearanceInstance> &)> check;
};

// The base is already a gtest Test, so only the parameter interface is added. TestWithParam would
// bring in a second Test base.
class FactoryExtensionTest : public FactoryProtocolTest,
                             public ::testing::WithParamInterface<ExtensionCase> { };

TEST_P(FactoryExtensionTest, MakesTheKindTheExtensionNames)
{
    pp::AppearanceInstance message;
    // The type is the same in each case, so a difference in kind can come only from the extension.
    message.set_type_id(ids::Bag);
    GetParam().fill(message);
    const auto instance = m_Factory.createObjectInstanceFromProtocol(
        message, dravo::worldmap::TWorldMapCoordinate(1, 2, 7), {});
    // Stops here on null, because the lines below and the case's check dereference the instance.
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->getAppearanceType().m_ID, ids::Bag);
    GetParam().check(instance);
}

// The map handler makes what this takes for plain objects without asking
// for any extension: every kind the factory makes otherwise must fail it.
TEST_P(FactoryExtensionTest, OnlyAThingWithoutAnExtensionIsAPlainObject)
{
    pp::AppearanceInstance message;
    message.set_type_id(ids::Bag);
    GetParam().fill(message);
    // The case is recognised by its name, so renaming "None" or adding a second case without an
    // extension fails here. The std::string makes this a comparison of text rather than of
    // pointers.
    EXPECT_EQ(carriesTypeIdAlone(message), std::string(GetParam().name) == "None");
}

TEST_F(FactoryProtocolTest, PlainObjectsCarryTheirTypeIdAlone)
{
    // An id of 0xFFFF has 16 bits and a varint byte carries 7, hence three bytes against one for
    // the id 5. A message without any id also counts as plain, so a true result does not promise
    // that an id is set.
    const struct {
        const char *name;
        std::function<void(pp::AppearanceInstance &)> fill;
        bool plain;
    } cases[] = {
        { "small id", [](pp::AppearanceInstance &thing) { thing.set_type_id(5); }, true },
        { "id of three bytes", [](pp::AppearanceInstance &thing) { thing.set_type_id(0xFFFF); }, true },
        { "no id", [](pp::AppearanceInstance &) {}, true },
        { "creature",
            [](pp::AppearanceInstance &thing) {
                thing.set_type_id(ids::Bag);
                thing.MutableExtension(pp::creature_data)->set_creature_id(7);
            },
            false },
        { "creature without id",
            [](pp::AppearanceInstance &thing) {
                // Without a type id, the extension by itself must be enough to make the thing not
                // plain.
                thing.MutableExtension(pp::creature_data)->set_creature_id(7);
            },
            false },
    };
    for (const auto &c : cases) {
        pp::AppearanceInstance thing;
        c.fill(thing);
        EXPECT_EQ(carriesTypeIdAlone(thing), c.plain) << c.name;
    }
}

// Records a failure and returns null when the instance is of another kind. ASSERT_TRUE is no
// option here, as it needs a function returning void. The cast also accepts classes derived from
// T.
template<typename T>
std::shared_ptr<T> as(const std::shared_ptr<TObjectAppearanceInstance> &instance)
{
    auto cast = std::dynamic_pointer_cast<T>(instance);
    EXPECT_TRUE(cast);
    return cast;
}

// The case names become the suffixes of the test names, so they must be unique and made of
// letters, digits and underscores only. In the cumulative case a count of 300 must be capped at
// 255, not wrapped round to 300 - 256 = 44.
INSTANTIATE_TEST_SUITE_P(Extensions, FactoryExtensionTest,
    ::testing::Values(ExtensionCase { "None", [](pp::AppearanceInstance &) {},
                          [](const auto &i) { as<TPatternObjectAppearanceInstance>(i); } },
        ExtensionCase { "Liquid",
            [](pp::AppearanceInstance &m) { m.MutableExtension(pp::liquid_object)->set_liquid_type(5); },
            [](const auto &i) {
                EXPECT_EQ(as<TLiquidObjectAppearanceInstance>(i)->getLiquidType(), LIQUID_BLOOD);
            } },
        ExtensionCase { "LiquidBeforeCumulative",
            [](pp::AppearanceInstance &m) {
                // Both extensions are present and the count is set first, yet the liquid wins: the
                // factory's own precedence decides, not the order of setting.
                m.MutableExtension(pp::cumulative_object)->set_count(3);
                m.MutableExtension(pp::liquid_object)->set_liquid_type(1);
            },
            [](const auto &i) { as<TLiquidObjectAppearanceInstance>(i); } },
        ExtensionCase { "Cumulative",
            [](pp::AppearanceInstance &m) { m.MutableExtension(pp::cumulative_object)->set_count(300); },
            [](const auto &i) { EXPECT_EQ(as<TCumulativeObjectAppearanceInstance>(i)->getCount(), 255); } },
        ExtensionCase { "Container",
            [](pp::AppearanceInstance &m) {
                pp::ContainerObject *c = m.MutableExtension(pp::container_object);
                // The values of flags 1 and 2 count only if their bits are set here, as the next
                // case shows. Bit 8 is not set, yet flag8_value is still read.
                c->set_flags(1 | 2 | 4);
                // Each bit's position is a category number: bits 4 and 30 give categories 4 and
                // 30, while bit 0 yields none.
                c->set_flag1_value((1U << 4) | (1U << 30) | 1U);
                c->set_flag2_value(777);
                c->set_flag8_value(1U << 7);
            },
            [](const auto &i) {
                const auto c = as<TContainerObjectAppearanceInstance>(i);
                EXPECT_EQ(c->m_LootCategories,
                    (std::set<dravo::common::EObjectCategory> {
                        static_cast<dravo::common::EObjectCategory>(4),
                        static_cast<dravo::common::EObjectCategory>(30) }));
                EXPECT_EQ(c->m_ObtainCategories,
                    (std::set<dravo::common::EObjectCategory> {
                        static_cast<dravo::common::EObjectCategory>(7) }));
                EXPECT_TRUE(c->m_IsValueValid);
                EXPECT_EQ(c->m_Value, 777U);
                EXPECT_TRUE(c->m_pLootHighlight);
            } },
        ExtensionCase { "ContainerWithoutFlags",
            [](pp::AppearanceInstance &m) {
                // The flags are left unset, so the values below are present in the message but
                // must be ignored.
                pp::ContainerObject *c = m.MutableExtension(pp::container_object);
                c->set_flag1_value(1U << 4);
                c->set_flag2_value(777);
            },
            [](const auto &i) {
                const auto c = as<TContainerObjectAppearanceInstance>(i);
                EXPECT_TRUE(c->m_LootCategories.empty());
                EXPECT_FALSE(c->m_IsValueValid);
                EXPECT_EQ(c->m_Value, 0U);
                EXPECT_FALSE(c->m_pLootHighlight);
            } },
        ExtensionCase { "ShowOffSocket",
            [](pp::AppearanceInstance &m) {
                pp::ShowOffSocketObject *s = m.MutableExtension(pp::show_off_socket_object);
                s->mutable_outfit()->set_look_type(ids::Citizen);
                // The figure is named by an outfit id and its mount by an object id, so the mount
                // must come out as an object outfit of its own beside the figure.
                s->mutable_mount()->set_object_look_type(ids::Fountain);
                s->set_direction(3);
                s->set_flag(true);
            },
            [](const auto &i) {
                const auto s = as<TShowOffSocketAppearanceInstance>(i);
                ASSERT_TRUE(s->getFigure());
                // The direction is set on the socket's message but ends up on the figure.
                EXPECT_EQ(s->getFigure()->getIdleDirection(), 3);
                EXPECT_EQ(s->getFigure()->getMountPattern(), 1);
                EXPECT_TRUE(std::dynamic_pointer_cast<TObjectOutfitAppearanceInstance>(s->getMount()));
            } },
        ExtensionCase { "Upgradeable",
            [](pp::AppearanceInstance &m) { m.MutableExtension(pp::upgradeable_object)->set_tier(2); },
            [](const auto &i) { EXPECT_EQ(as<TUpgradeableObjectAppearanceInstance>(i)->getTier(), 2); } },
        // Present but with nothing set, the extension still names the kind.
        ExtensionCase { "EmptyUpgradeable",
            [](pp::AppearanceInstance &m) { m.MutableExtension(pp::upgradeable_object); },
            [](const auto &i) { EXPECT_EQ(as<TUpgradeableObjectAppearanceInstance>(i)->getTier(), 0); } },
        ExtensionCase { "Wearout",
            [](pp::AppearanceInstance &m) {
                // MutableExtension creates the extension on the first call and returns the same
                // one on the second, so both values land in one message.
                m.MutableExtension(pp::wearout_object)->set_value(12);
                m.MutableExtension(pp::wearout_object)->set_flag(true);
            },
            [](const auto &i) {
                EXPECT_EQ(as<TWearoutObjectAppearanceInstance>(i)->getCharges(), 12U);
                EXPECT_TRUE(as<TWearoutObjectAppearanceInstance>(i)->isNotYetUsed());
            } },
        ExtensionCase { "Expire",
            [](pp::AppearanceInstance &m) {
                m.MutableExtension(pp::expire_object)->set_value(90);
                m.MutableExtension(pp::expire_object)->set_is_expire_stop(true);
            },
            [](const auto &i) {
                const auto e = as<TExpireObjectAppearanceInstance>(i);
                // The message gives seconds and the instance answers in milliseconds: 90 * 1000.
                EXPECT_EQ(e->getRemainingDuration(), 90000);
                EXPECT_TRUE(e->isPaused());
                // The message sets only the stop flag, and that must not be mistaken for the
                // unused state.
                EXPECT_FALSE(e->isNotYetUsed());
            } },
        ExtensionCase { "DecoItemKit",
            [](pp::AppearanceInstance &m) {
                // The kit itself stays a Bag, and the fountain is carried only as the id of the
                // decoration.
                m.MutableExtension(pp::deco_item_kit_object)->set_decoration_type_id(ids::Fountain);
            },
            [](const auto &i) {
                EXPECT_EQ(as<TDecoItemKitAppearanceInstance>(i)->getDecorationObjectID(), ids::Fountain);
            } }),
    [](const ::testing::TestParamInfo<ExtensionCase> &info) { return std::string(info.param.name); });

TEST_F(FactoryProtocolTest, OutfitsFromTheProtocol)
{
    pp::Outfit outfit;
    outfit.set_look_type(ids::Citizen);
    outfit.mutable_colors()->set_head(19);
    // Out of range for a colour, so it is replaced by 0 rather than clamped.
    outfit.mutable_colors()->set_body(200);
    // Cut down to 8 or 16 bits this would become 5, a valid colour. The expected 0 shows that the
    // whole value is checked before it is narrowed.
    outfit.mutable_colors()->set_legs(0x10005);
    // The add-ons are a bit mask: 1 is the first and 2 the second, so 2 gives the pair 0, 1 at the
    // end of the expected configuration, and 3 further down gives both.
    outfit.set_addons(2);
    const auto made = std::dynamic_pointer_cast<TCustomizableOutfitAppearanceInstance>(
        m_Factory.createOutfitInstanceFromProtocol(outfit, 1));
    ASSERT_TRUE(made);
    const TOutfitConfiguration expected { 19, 0, 0, 0, 0, 1 };
    EXPECT_EQ(made->getOutfitConfiguration(), expected);
    EXPECT_EQ(made->getIdleDirection(), 1);

    // With neither a look type nor an object look type there is nothing to make, and the result is
    // null.
    EXPECT_FALSE(m_Factory.createOutfitInstanceFromProtocol(pp::Outfit(), 0));
    pp::Outfit object;
    object.set_object_look_type(ids::Bag);
    EXPECT_TRUE(std::dynamic_pointer_cast<TObjectOutfitAppearanceInstance>(
        m_Factory.createOutfitInstanceFromProtocol(object, 0)));

    pp::Outfit both;
    both.set_addons(3);
    const TOutfitConfiguration bothAddOns = getOutfitColorsAndAddons(both);
    EXPECT_EQ(bothAddOns.m_HasFirstAddOn, 1);
    EXPECT_EQ(bothAddOns.m_HasSecondAddOn, 1);
}

TEST_F(FactoryProtocolTest, ShowOffSocketIsNotTrackedButItsFigureIs)
{
    pp::AppearanceInstance message;
    message.set_type_id(ids::Bag);
    message.MutableExtension(pp::show_off_socket_object)->mutable_outfit()->set_look_type(ids::Citizen);
    const TAppearanceType &citizen = m_pManager->getAppearanceType(APPEARANCE_CATEGORY_OUTFIT, ids::Citizen);
    const TAppearanceType &bag = m_pManager->getAppearanceType(APPEARANCE_CATEGORY_OBJECT, ids::Bag);
    {
        // The socket lives only in this inner block. Leaving it destroys the socket and with it
        // the figure, which must take the citizen count from 1 back to 0.
        const auto socket = m_Factory.createObjectInstanceFromProtocol(
            message, dravo::worldmap::TWorldMapCoordinate(0, 0, 0), {});
        // The socket is still alive here, so 0 means that it was not tracked, not that it has
        // already gone.
        EXPECT_EQ(m_pTracker->getInstanceCount(bag), 0U);
        EXPECT_EQ(m_pTracker->getInstanceCount(citizen), 1U);
    }
    EXPECT_EQ(m_pTracker->getInstanceCount(citizen), 0U);
}

} // namespace
