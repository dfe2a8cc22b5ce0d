/*
 * Builds protobuf appearances in memory and checks what convertAppearance makes of them: flags,
 * sprites with their place in a sheet, bounding boxes, animations, market and NPC trade data. A
 * test fills a message through the mutable pointers protobuf hands out, converts it with the
 * fixture's sheet metadata and reads the resulting TAppearanceType. The conversion also depends on
 * the global TSpecialMeaningAppearanceIds, which the fixture resets before a test. Much of the
 * checking concerns values that are missing, too wide or contradictory, where a default or a
 * narrowed value is expected.
 */
#include "appearances/types/AppearanceConversion.h"

#include "appearances.pb.h"
#include "appearances/types/TSpecialMeaningAppearanceIds.h"
#include "sprites/spritesheet/TSpritesheetsMetadataManager.h"

#include <gtest/gtest.h>

namespace {

using namespace dravo::appearances;
namespace pb = dravo::protobuf::appearances;
namespace pbshared = dravo::protobuf::shared;

class AppearanceConversionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The two numbers are the first and last sprite id of a sheet, both included, and the
        // ranges do not overlap, so an id names at most one sheet. The last argument selects the
        // sprite size, for instance 32 x 64 for tall.png.
        m_Metadata->addSpritesheet(QStringLiteral("small.png"), 100, 243, 0);
        m_Metadata->addSpritesheet(QStringLiteral("tall.png"), 5, 76, 1);
        m_Metadata->addSpritesheet(QStringLiteral("large.png"), 300, 335, 3);
        // current() is shared by the whole process, so values set by an earlier test would stay in
        // force without this reset. The gold coin id matters to the NPC trade test, which uses
        // 3031 as a currency.
        TSpecialMeaningAppearanceIds::current() = TSpecialMeaningAppearanceIds {};
        TSpecialMeaningAppearanceIds::current().m_GoldCoinID = 3031;
    }

    // Adds a group with a 1 x 1 x 1 pattern and one layer, so one sprite makes up one animation
    // phase. The returned pointer belongs to the appearance and is valid only while that lives;
    // tests use it to change the pattern afterwards. The number of sprites must then be a multiple
    // of the pattern's product, or the conversion drops the group.
    static pb::SpriteInfo *addGroup(
        pb::Appearance &appearance, pb::FIXED_FRAME_GROUP key, std::initializer_list<std::uint32_t> sprites)
    {
        pb::FrameGroup *group = appearance.add_frame_group();
        group->set_fixed_frame_group(key);
        pb::SpriteInfo *info = group->mutable_sprite_info();
        info->set_pattern_width(1);
        info->set_pattern_height(1);
        info->set_pattern_depth(1);
        info->set_layers(1);
        for (const std::uint32_t id : sprites)
            info->add_sprite_id(id);
        return info;
    }

    // Hands over the fixture's sheets; without them the sprite ids could not be located.
    TAppearanceType convert(
        const pb::Appearance &appearance, EAppearanceCategory category = APPEARANCE_CATEGORY_OBJECT)
    {
        return convertAppearance(appearance, category, m_Metadata);
    }

    // GoogleTest creates a new fixture object for each test, so SetUp registers its sheets in an
    // empty manager.
    std::shared_ptr<dravo::sprites::TSpritesheetsMetadataManager> m_Metadata =
        std::make_shared<dravo::sprites::TSpritesheetsMetadataManager>();
};

TEST_F(AppearanceConversionTest, AppearanceWithoutFlagsKeepsTheDefaults)
{
    pb::Appearance appearance;
    // Ids are kept in 16 bits: 0x12345 loses its top digit and becomes 0x2345.
    appearance.set_id(0x12345);
    appearance.set_name("Fackel \xC3\xBC");
    appearance.set_description("brennt");
    const TAppearanceType type = convert(appearance, APPEARANCE_CATEGORY_EFFECT);

    EXPECT_EQ(type.m_ID, 0x2345);
    EXPECT_EQ(type.m_Category, APPEARANCE_CATEGORY_EFFECT);
    EXPECT_EQ(type.m_Name, QString::fromUtf8("Fackel \xC3\xBC"));
    EXPECT_EQ(type.m_Description, QStringLiteral("brennt"));
    EXPECT_FALSE(type.m_BankWaypoints);
    // An invalid QColor stands for a colour that was not given, which differs from black, a valid
    // colour.
    EXPECT_FALSE(type.m_LightColor.isValid());
    EXPECT_FALSE(type.m_AutomapColor.isValid());
    EXPECT_FALSE(type.m_DefaultAction);
    EXPECT_FALSE(type.m_IsWrappable);
    EXPECT_EQ(type.m_ObjectCategory, dravo::common::OBJECT_CATEGORY_NONE);
    EXPECT_FALSE(type.m_pMarketProperties);
    EXPECT_FALSE(type.m_pNpcTradeData);
    // Without groups the type gets the default group and counts as opaque.
    ASSERT_EQ(type.m_FrameGroups.size(), 1U);
    EXPECT_EQ(type.m_FrameGroups.count(FRAME_GROUP_OBJECT_INITIAL), 1U);
    EXPECT_EQ(type.getInitialFrameGroup().m_Sprites.size(), 1U);
    // The default group is not empty: it holds a single placeholder sprite with id 0, so front()
    // can be used on it.
    EXPECT_EQ(type.getInitialFrameGroup().m_Sprites.front()->m_SpriteID, 0U);
    EXPECT_TRUE(type.m_IsOpaque);
}

TEST_F(AppearanceConversionTest, FlagsAndSubMessagesAreRead)
{
    pb::Appearance appearance;
    appearance.set_id(7);
    pb::AppearanceFlags *flags = appearance.mutable_flags();
    // Cut to 16 bits this is 0x0064, or 100. The brightness below is cut to 8 bits in the same
    // way, from 0x105 to 5.
    flags->mutable_bank()->set_waypoints(0x10064);
    flags->set_container(true);
    flags->set_clockexpire(true);
    // For these three flags presence counts and not the value: they are set to false here and
    // still expected as true below. Leaving them out is what gives false.
    flags->set_wrap(false);
    flags->set_unwrap(false);
    flags->set_deco_item_kit(false);
    // Asking for the mutable sub-message is enough to make it present, and an empty one already
    // marks the object as writable.
    flags->mutable_write();
    flags->mutable_light()->set_brightness(0x105);
    flags->mutable_light()->set_color(215);
    flags->mutable_automap()->set_color(216);
    flags->mutable_height()->set_elevation(8);
    flags->mutable_shift()->set_x(4);
    flags->mutable_hook()->set_direction(pbshared::HOOK_TYPE_EAST);
    flags->mutable_clothes()->set_slot(3);
    flags->mutable_default_action()->set_action(pbshared::PLAYER_ACTION_OPEN);
    flags->mutable_skillwheel_gem()->set_gem_quality_id(2);
    flags->mutable_skillwheel_gem()->set_vocation_id(4);
    // Zero is a value of its own here: the result must be an optional that holds 0, not an empty
    // one.
    flags->mutable_upgradeclassification()->set_upgrade_classification(0);
    flags->mutable_changedtoexpire()->set_former_object_typeid(6);
    flags->set_reverse_addons_north(true);
    const TAppearanceType type = convert(appearance);

    EXPECT_EQ(type.m_BankWaypoints, std::optional<std::uint16_t>(100));
    EXPECT_TRUE(type.m_IsContainer);
    EXPECT_TRUE(type.m_IsExpire);
    EXPECT_TRUE(type.m_IsWrappable);
    EXPECT_TRUE(type.m_IsUnwrappable);
    EXPECT_TRUE(type.m_IsDecoItemKit);
    EXPECT_TRUE(type.m_IsWritable);
    EXPECT_FALSE(type.m_IsWritableOnce);
    EXPECT_EQ(type.m_LightBrightness, 5);
    // The colour numbers 215 and 216 are neighbours but give white and black. Both results are
    // valid colours, unlike that of a missing flag.
    EXPECT_EQ(type.m_LightColor, QColor(255, 255, 255));
    EXPECT_EQ(type.m_AutomapColor, QColor(0, 0, 0));
    EXPECT_EQ(type.m_Elevation, 8);
    EXPECT_EQ(type.m_ShiftX, 4U);
    EXPECT_EQ(type.m_HookDirection, 2U);
    EXPECT_EQ(type.m_ClothesSlot, std::optional<std::uint16_t>(3));
    EXPECT_EQ(type.m_DefaultAction, std::optional<std::int32_t>(3));
    EXPECT_EQ(type.m_SkillWheelGem, std::make_optional(std::make_pair(2U, 4U)));
    EXPECT_EQ(type.m_UpgradeClassification, std::optional<std::uint8_t>(0));
    EXPECT_EQ(type.m_ChangedToExpireFormerID, std::optional<std::uint16_t>(6));
    EXPECT_TRUE(type.m_IsReverseAddonsNorth);
    EXPECT_FALSE(type.m_IsReverseAddonsSouth);
}

TEST_F(AppearanceConversionTest, LensHelpIdOnlyInsideItsRange)
{
    // Both ends of the range, 1100 and 1112, are accepted; the ids just outside it are replaced by
    // 0 and not clamped to the nearest end.
    const std::pair<std::uint32_t, std::uint32_t> rows[] = { { 1099, 0 }, { 1100, 1100 }, { 1112, 1112 },
        { 1113, 0 } };
    for (const auto &[given, expected] : rows) {
        pb::Appearance appearance;
        appearance.mutable_flags()->mutable_lenshelp()->set_id(given);
        EXPECT_EQ(convert(appearance).m_LensHelpID, expected) << given;
    }
}

TEST_F(AppearanceConversionTest, SpritesAreLocatedInTheirSheets)
{
    pb::Appearance appearance;
    // The ids fall into three sheets of different sprite sizes, and 9999 into none. The width of 4
    // set next matches the four sprites, which makes them one phase with four directions.
    pb::SpriteInfo *info = addGroup(appearance, pb::FIXED_FRAME_GROUP_OBJECT_INITIAL, { 30, 113, 301, 9999 });
    info->set_pattern_width(4);
    info->set_is_opaque(true);
    const TFrameGroup group = convert(appearance).getInitialFrameGroup();

    ASSERT_EQ(group.m_Sprites.size(), 4U);
    const auto &tall = *group.m_Sprites[0];
    EXPECT_EQ(tall.m_SpritesheetFile, QStringLiteral("tall.png"));
    // Sprite 30 is number 25 of a sheet that starts at 5. With 12 sprites in a row that is row 2,
    // column 1, so its corner lies at (32, 128). Both corner points belong to the rectangle, which
    // makes it 32 x 64.
    EXPECT_EQ(tall.m_SourceRect, QRect(QPoint(32, 128), QPoint(63, 191)));
    EXPECT_EQ(tall.m_Width, 32U);
    EXPECT_EQ(tall.m_Height, 64U);
    EXPECT_TRUE(tall.m_IsOpaque);
    EXPECT_EQ(group.m_Sprites[1]->m_SourceRect, QRect(QPoint(32, 32), QPoint(63, 63)));
    EXPECT_EQ(group.m_Sprites[2]->m_SourceRect, QRect(64, 0, 64, 64));
    // An id outside the known ranges does not make the conversion fail: the sprite stays in the
    // list, so the others keep their index, with a marker as file name and an empty rectangle.
    EXPECT_EQ(group.m_Sprites[3]->m_SpritesheetFile, QStringLiteral("invalid_spritesheet_id"));
    EXPECT_TRUE(group.m_Sprites[3]->m_SourceRect.isEmpty());
    // Four directions, one default box each: the first sprite is 32 x 64.
    ASSERT_EQ(group.m_BoundingBoxes.size(), 4U);
    EXPECT_EQ(group.m_BoundingBoxes[0], (TBoundingBox { 0, 0, 31, 31 }));
}

TEST_F(AppearanceConversionTest, BoundingBoxesFromTheFileThenTheBoundingSquare)
{
    pb::Appearance appearance;
    pb::SpriteInfo *info = addGroup(appearance, pb::FIXED_FRAME_GROUP_OBJECT_INITIAL, { 30, 31, 32 });
    info->set_pattern_width(3);
    // The file gives one box for three directions. The square serves only the directions that have
    // none, so the first keeps its own box.
    info->set_bounding_square(12);
    pb::Box *box = info->add_bounding_box_per_direction();
    box->set_x(2);
    box->set_y(3);
    box->set_width(10);
    box->set_height(20);
    const TFrameGroup group = convert(appearance).getInitialFrameGroup();

    ASSERT_EQ(group.m_BoundingBoxes.size(), 3U);
    // A box is stored by its inclusive corners: x 2 with width 10 ends at 2 + 10 - 1 = 11, and y 3
    // with height 20 at 22.
    EXPECT_EQ(group.m_BoundingBoxes[0], (TBoundingBox { 2, 3, 11, 22 }));
    // The square of 12 sits in the bottom right corner of the 32 x 64 sprite: 32 - 12 = 20 to 31
    // across and 64 - 12 = 52 to 63 down.
    EXPECT_EQ(group.m_BoundingBoxes[1], (TBoundingBox { 20, 52, 31, 63 }));
    EXPECT_EQ(group.m_BoundingBoxes[2], (TBoundingBox { 20, 52, 31, 63 }));
}

TEST_F(AppearanceConversionTest, AnimationValues)
{
    struct Row {
        pbshared::ANIMATION_LOOP_TYPE loopType;
        bool synchronized;
        std::int32_t loopKind;
        std::uint64_t loopCount;
        bool randomStart;
    };
    // The message has the same loop count and random start in each row. The count of 3 survives
    // only for the counted loop, and the random start is dropped for the synchronized animation,
    // which could not share a phase with others if it began at random.
    const Row rows[] = {
        { pbshared::ANIMATION_LOOP_TYPE_PINGPONG, false, ANIMATION_LOOP_PINGPONG, 0, true },
        { pbshared::ANIMATION_LOOP_TYPE_COUNTED, false, ANIMATION_LOOP_COUNTED, 3, true },
        { pbshared::ANIMATION_LOOP_TYPE_INFINITE, true, ANIMATION_LOOP_INFINITE, 0, false },
    };
    for (const Row &row : rows) {
        pb::Appearance appearance;
        // Two sprites in a 1 x 1 x 1 pattern with one layer give two phases, as many as the
        // durations added below.
        pb::SpriteAnimation *animation =
            addGroup(appearance, pb::FIXED_FRAME_GROUP_OBJECT_INITIAL, { 100, 101 })->mutable_animation();
        animation->set_loop_type(row.loopType);
        animation->set_loop_count(3);
        animation->set_default_start_phase(1);
        animation->set_synchronized(row.synchronized);
        animation->set_random_start_phase(true);
        pb::SpritePhase *first = animation->add_sprite_phase();
        first->set_duration_min(100);
        first->set_duration_max(100);
        pb::SpritePhase *second = animation->add_sprite_phase();
        second->set_duration_min(200);
        second->set_duration_max(300);
        const TFrameGroup group = convert(appearance).getInitialFrameGroup();

        EXPECT_TRUE(group.m_IsAnimated);
        EXPECT_EQ(group.m_LoopKind, row.loopKind) << row.loopType;
        EXPECT_EQ(group.m_LoopCount, row.loopCount) << row.loopType;
        EXPECT_EQ(group.m_IsRandomStartPhase, row.randomStart) << row.loopType;
        EXPECT_EQ(group.m_IsSynchronized, row.synchronized);
        EXPECT_EQ(group.m_DefaultStartPhase, 1U);
        EXPECT_FALSE(group.m_HasFixedPhaseDurations);
        // The totals add up the phases: 100 + 200 = 300 at least and 100 + 300 = 400 at most. The
        // second phase alone varies, which is enough to make the durations count as not fixed.
        EXPECT_EQ(group.m_TotalMinDuration, 300);
        EXPECT_EQ(group.m_TotalMaxDuration, 400);
        EXPECT_EQ(group.m_Phases, (std::vector<TAnimationPhase> { { 100, 100 }, { 200, 300 } }));
    }
}

// The product of the four dimensions is the number of sprites one phase needs. A group is usable
// only if that is not zero and the sprite count is a multiple of it other than zero.
struct UnusableGroupCase {
    const char *name;
    std::uint32_t width, height, depth, layers;
    std::size_t spriteCount;
};

// Takes the sheets and helpers from the fixture above and adds the parameter through
// WithParamInterface, since TestWithParam would bring in a second ::testing::Test base.
class UnusableFrameGroupTest : public AppearanceConversionTest,
                               public ::testing::WithParamInterface<UnusableGroupCase> { };

TEST_P(UnusableFrameGroupTest, FallsBackToTheDefaultGroup)
{
    const UnusableGroupCase &c = GetParam();
    pb::Appearance appearance;
    pb::SpriteInfo *info = addGroup(appearance, pb::FIXED_FRAME_GROUP_OBJECT_INITIAL, {});
    info->set_pattern_width(c.width);
    info->set_pattern_height(c.height);
    info->set_pattern_depth(c.depth);
    info->set_layers(c.layers);
    // Set so that the last check means something: the type must not take its opacity from a group
    // that was thrown away.
    info->set_is_opaque(true);
    for (std::size_t i = 0; i < c.spriteCount; ++i)
        info->add_sprite_id(100);
    const TAppearanceType type = convert(appearance);
    const TFrameGroup group = type.getInitialFrameGroup();

    ASSERT_EQ(group.m_Sprites.size(), 1U);
    EXPECT_EQ(group.m_Sprites.front()->m_SpriteID, 0U);
    EXPECT_TRUE(group.m_Sprites.front()->m_SpritesheetFile.isEmpty());
    EXPECT_EQ(group.m_PatternWidth, 1U);
    EXPECT_TRUE(group.m_BoundingBoxes.empty());
    // The replaced group is not opaque, so neither is the type.
    EXPECT_FALSE(type.m_IsOpaque);
}

// ZeroDimension would mean a division by zero if the product were used unchecked. NotAMultiple has
// 6 sprites where a phase needs 4. In ProductOf32Bits, 0x10000 times 0x10000 is 2^32, which would
// be 0 in 32 bits, so the multiplication has to be done in a wider type.
INSTANTIATE_TEST_SUITE_P(Patterns, UnusableFrameGroupTest,
    ::testing::Values(UnusableGroupCase { "ZeroDimension", 2, 0, 1, 1, 2 },
        UnusableGroupCase { "NotAMultiple", 2, 2, 1, 1, 6 }, UnusableGroupCase { "NoSprites", 1, 1, 1, 1, 0 },
        // 2^32-1 to the fourth power wraps to 1 in 64 bits; capped it is far above any list.
        UnusableGroupCase { "ProductWouldWrap", 0xFFFFFFFFU, 0xFFFFFFFFU, 0xFFFFFFFFU, 0xFFFFFFFFU, 1 },
        UnusableGroupCase { "ProductOf32Bits", 0x10000U, 0x10000U, 1, 1, 1 }),
    [](const ::testing::TestParamInfo<UnusableGroupCase> &info) { return std::string(info.param.name); });

TEST_F(AppearanceConversionTest, GroupKeysAndReplacement)
{
    pb::Appearance appearance;
    addGroup(appearance, pb::FIXED_FRAME_GROUP_OBJECT_INITIAL, { 100 });
    addGroup(appearance, pb::FIXED_FRAME_GROUP_OBJECT_INITIAL, { 101 });
    const TAppearanceType type = convert(appearance);
    // A group whose key already exists replaces the earlier one, so the last in the message wins.
    EXPECT_EQ(type.getInitialFrameGroup().m_Sprites.front()->m_SpriteID, 101U);
    EXPECT_THROW(type.getIdleFrameGroup(), std::invalid_argument);
    // EXPECT_THROW checks only the type of the exception; the text needs a catch of its own, and
    // FAIL covers the case that nothing is thrown.
    try {
        type.getMovingFrameGroup();
        FAIL();
    } catch (const std::invalid_argument &e) {
        EXPECT_STREQ(e.what(), "invalid frame group requested");
    }
}

TEST_F(AppearanceConversionTest, OutfitGroupsAreCompleted)
{
    pb::Appearance idleOnly;
    addGroup(idleOnly, pb::FIXED_FRAME_GROUP_OUTFIT_IDLE, { 100 });
    const TAppearanceType fromIdle = convert(idleOnly, APPEARANCE_CATEGORY_OUTFIT);
    // An outfit with only one of the idle and moving groups uses it for both, in either direction.
    EXPECT_EQ(fromIdle.getMovingFrameGroup().m_Sprites.front()->m_SpriteID, 100U);
    EXPECT_EQ(fromIdle.getInitialFrameGroup().m_Sprites.front()->m_SpriteID, 100U);
    // The initial group of this outfit is found through the getter although no entry is stored
    // under that key, so reading m_FrameGroups directly is not equivalent.
    EXPECT_EQ(fromIdle.m_FrameGroups.count(FRAME_GROUP_OBJECT_INITIAL), 0U);

    pb::Appearance movingOnly;
    addGroup(movingOnly, pb::FIXED_FRAME_GROUP_OUTFIT_MOVING, { 101 });
    EXPECT_EQ(
        convert(movingOnly, APPEARANCE_CATEGORY_OUTFIT).getIdleFrameGroup().m_Sprites.front()->m_SpriteID,
        101U);

    // An outfit without groups gets three: the default group with its placeholder sprite as the
    // initial one, and idle and moving groups without sprites. Code that reads the first sprite of
    // those two has to check for that.
    const TAppearanceType empty = convert(pb::Appearance(), APPEARANCE_CATEGORY_OUTFIT);
    EXPECT_EQ(empty.m_FrameGroups.size(), 3U);
    EXPECT_EQ(empty.getInitialFrameGroup().m_Sprites.size(), 1U);
    EXPECT_TRUE(empty.getIdleFrameGroup().m_Sprites.empty());
    EXPECT_TRUE(empty.getMovingFrameGroup().m_Sprites.empty());

    // Objects are not completed beyond their first group.
    EXPECT_THROW(convert(idleOnly).getMovingFrameGroup(), std::invalid_argument);
}

TEST_F(AppearanceConversionTest, MarketProperties)
{
    pb::Appearance appearance;
    appearance.set_id(3500);
    appearance.set_name("sword");
    pb::AppearanceFlags *flags = appearance.mutable_flags();
    flags->mutable_cyclopediaitem()->set_cyclopedia_type(3500);
    pb::AppearanceFlagMarket *market = flags->mutable_market();
    market->set_category(pbshared::ITEM_CATEGORY_SWORDS);
    // The market data counts only if the object is traded under its own id. 3501 differs from
    // 3500, so no properties are made at first, and the later change to 3500 brings them in.
    market->set_trade_as_object_id(3501);
    market->set_show_as_object_id(0x10007);
    market->set_minimum_level(20);
    market->add_restrict_to_vocation(pbshared::VOCATION_KNIGHT);
    market->add_restrict_to_vocation(pbshared::VOCATION_NONE);

    // Traded as another object: the market flag is ignored.
    const TAppearanceType other = convert(appearance);
    EXPECT_FALSE(other.m_pMarketProperties);
    EXPECT_EQ(other.m_ObjectCategory, dravo::common::OBJECT_CATEGORY_UNSORTED);
    EXPECT_EQ(other.m_CyclopediaType, std::optional<std::uint16_t>(3500));

    // market still points into the same appearance, so changing it here is enough for the next
    // conversion.
    market->set_trade_as_object_id(3500);
    const TAppearanceType traded = convert(appearance);
    ASSERT_TRUE(traded.m_pMarketProperties);
    EXPECT_EQ(traded.m_ObjectCategory, 20);
    EXPECT_EQ(traded.m_pMarketProperties->m_Name, QStringLiteral("sword"));
    EXPECT_EQ(traded.m_pMarketProperties->m_ShowAsObjectID, 7);
    EXPECT_EQ(traded.m_pMarketProperties->m_MinimumLevel, 20);
    // The vocations are translated to other numbers, knight to 1 and none to 0, and keep the order
    // of the message.
    EXPECT_EQ(traded.m_pMarketProperties->m_RestrictToVocations, (std::vector<std::uint8_t> { 1, 0 }));

    for (const auto vocation : { pbshared::VOCATION_ANY, pbshared::VOCATION_PROMOTED }) {
        // Works on a copy so that each refused vocation is tried alone; added to the original, the
        // first would still be there in the second round.
        pb::Appearance refused = appearance;
        refused.mutable_flags()->mutable_market()->add_restrict_to_vocation(vocation);
        try {
            convert(refused);
            FAIL() << vocation;
        } catch (const std::runtime_error &e) {
            EXPECT_STREQ(e.what(), "unhandled enum value");
        }
    }
}

TEST_F(AppearanceConversionTest, NpcTradeEntriesMergeByNameAndCurrency)
{
    pb::Appearance appearance;
    pb::AppearanceFlags *flags = appearance.mutable_flags();
    // Returns the new entry so that a currency can be set on just the lines that need one; the
    // others keep the default currency.
    const auto add = [flags](const char *name, const char *location, std::uint32_t sale, std::uint32_t buy) {
        pb::AppearanceFlagNPC *npc = flags->add_npcsaledata();
        npc->set_name(name);
        npc->set_location(location);
        npc->set_sale_price(sale);
        npc->set_buy_price(buy);
        return npc;
    };
    add("Rolf", "Port", 0, 10);
    add("Rolf", "Bay", 50, 5)->set_currency_object_type_id(3031); // gold is the default currency
    add("Rolf", "Ash", 40, 30);
    add("Rolf", "Bay", 0, 1);
    add("Rolf", "Port", 70, 0)->set_currency_object_type_id(22118);
    add("Rolf", "Port", 90, 0)->set_currency_quest_flag_display_name("silver tokens");
    const TAppearanceType type = convert(appearance);

    ASSERT_TRUE(type.m_pNpcTradeData);
    const std::vector<TNpcTradeData> &entries = *type.m_pNpcTradeData;
    ASSERT_EQ(entries.size(), 3U);
    // The first four entries share name and currency, as 3031 is the gold coin id and counts as no
    // currency. Their locations are sorted and Bay appears once. Of the sale prices 0, 50, 40 and
    // 0 the lowest other than zero is kept, 40; of the buy prices 10, 5, 30 and 1 the highest, 30.
    EXPECT_EQ(entries[0].m_Locations, (QStringList { "Ash", "Bay", "Port" }));
    EXPECT_EQ(entries[0].m_SalePrice, 40U);
    EXPECT_EQ(entries[0].m_BuyPrice, 30U);
    EXPECT_FALSE(entries[0].m_Currency);
    // A different currency keeps an entry apart even for the same name and location. It is either
    // an object id or the display name of a quest flag.
    EXPECT_EQ(entries[1].m_Currency, std::make_optional(TNpcTradeCurrency(std::uint16_t(22118))));
    EXPECT_EQ(entries[2].m_Currency, std::make_optional(TNpcTradeCurrency(QStringLiteral("silver tokens"))));
}

TEST(AppearanceTypeTest, MovedFromTypeHoldsTheDefaults)
{
    TAppearanceType type;
    type.m_ID = 9;
    type.m_IsContainer = true;
    type.m_FrameGroups[FRAME_GROUP_OBJECT_INITIAL] = TFrameGroup::defaultFrameGroup();
    // After the move the source must equal a newly made type. A plain memberwise move would leave
    // numbers and flags such as m_ID and m_IsContainer in place.
    TAppearanceType moved(std::move(type));
    EXPECT_EQ(moved.m_ID, 9);
    EXPECT_EQ(moved.m_FrameGroups.size(), 1U);
    EXPECT_EQ(type.m_ID, 0); // NOLINT(bugprone-use-after-move): the defaults are promised
    EXPECT_FALSE(type.m_IsContainer);
    EXPECT_TRUE(type.m_FrameGroups.empty());
}

} // namespace
