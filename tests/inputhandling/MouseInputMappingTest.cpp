#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"
#include "inputhandling/gameactions/GameActionMakers.h"
#include "inputhandling/mouse/TMouseInputToGameActionMapper.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace inputhandling {
namespace {

using namespace dravo::input;

constexpr int Left = 1;
constexpr int Right = 2;
constexpr int Middle = 4;
constexpr int None = 0;
constexpr int Shift = 0x02000000;
constexpr int Ctrl = 0x04000000;
constexpr int Alt = 0x08000000;

constexpr int NoAction = -1;

TGameActionList offered(const std::vector<int> &types)
{
    TGameActionList actions;
    for (int type : types)
        actions.push_back(std::make_shared<gameactions::TGameActionSimple>(type));
    return actions;
}

TMouseInputToGameActionMapper makeMapper(std::uint8_t controlScheme, std::uint8_t lootScheme)
{
    TMouseInputToGameActionMapper mapper;
    mapper.setSchemeMappings(ControlSchemeClassic, TMouseInputToGameActionMapper::classicMappings());
    mapper.setSchemeMappings(ControlSchemeLegacy, TMouseInputToGameActionMapper::legacyMappings());
    mapper.setSchemeMappings(
        ControlSchemeLeftSmartClick, TMouseInputToGameActionMapper::leftSmartClickMappings());
    mapper.applyControlAndLootScheme(controlScheme, lootScheme);
    return mapper;
}

struct TClickCase {
    const char *name;
    std::uint8_t controlScheme;
    std::uint8_t lootScheme;
    int context;
    int button;
    int modifiers;
    std::vector<int> offeredTypes;
    int expectedType;
};

class MouseClickTest : public ::testing::TestWithParam<TClickCase> { };

TEST_P(MouseClickTest, TheClickRunsTheFirstOfferedTypeOfItsRow)
{
    const TClickCase &row = GetParam();
    const TMouseInputToGameActionMapper mapper = makeMapper(row.controlScheme, row.lootScheme);
    const auto pAction =
        mapper.getDefaultMouseGameAction(row.context, row.button, row.modifiers, offered(row.offeredTypes));
    if (row.expectedType == NoAction) {
        EXPECT_FALSE(pAction);
    } else {
        ASSERT_TRUE(pAction);
        EXPECT_EQ(pAction->getActionType(), row.expectedType);
    }
}

constexpr std::uint8_t Classic = ControlSchemeClassic;
constexpr std::uint8_t Legacy = ControlSchemeLegacy;
constexpr std::uint8_t Smart = ControlSchemeLeftSmartClick;
constexpr std::uint8_t LootRight = LootSchemeRightClick;
constexpr std::uint8_t LootShiftRight = LootSchemeShiftRightClick;
constexpr std::uint8_t LootLeft = LootSchemeLeftClick;

INSTANTIATE_TEST_SUITE_P(Schemes, MouseClickTest,
    ::testing::Values(
        TClickCase { "classic_left_walks", Classic, LootShiftRight, 0, Left, None, { 9, 42 }, 42 },
        TClickCase { "classic_alt_left_attacks", Classic, LootShiftRight, 0, Left, Alt, { 158, 34 }, 34 },
        TClickCase { "classic_alt_left_without_creature_shows_message", Classic, LootShiftRight, 0, Left, Alt,
            { 3, 158 }, 158 },
        TClickCase {
            "classic_right_attacks_creature", Classic, LootShiftRight, 0, Right, None, { 3, 34, 158 }, 34 },
        TClickCase {
            "classic_right_stops_attack", Classic, LootShiftRight, 0, Right, None, { 3, 35, 158 }, 35 },
        TClickCase {
            "classic_right_uses_object", Classic, LootShiftRight, 0, Right, None, { 27, 3, 158 }, 3 },
        TClickCase { "classic_shift_right_loots", Classic, LootShiftRight, 0, Right, Shift, { 3, 12 }, 12 },
        TClickCase { "classic_middle_looks", Classic, LootShiftRight, 0, Middle, None, { 42, 9 }, 9 },
        TClickCase { "slot_row_beats_earlier_any_row", Classic, LootShiftRight, 3, Left, Alt, { 34, 3 }, 3 },
        TClickCase { "loot_left_loots_corpse", Classic, LootLeft, 0, Left, None, { 42, 12 }, 12 },
        TClickCase { "loot_left_walks_on_empty_tile", Classic, LootLeft, 0, Left, None, { 42 }, 42 },
        TClickCase {
            "loot_left_shift_right_does_nothing", Classic, LootLeft, 0, Right, Shift, { 12, 3 }, NoAction },
        TClickCase {
            "loot_right_still_uses_usable_corpse", Classic, LootRight, 0, Right, None, { 12, 3 }, 3 },
        TClickCase { "loot_right_loots_openable_corpse", Classic, LootRight, 0, Right, None, { 27, 12 }, 12 },
        TClickCase {
            "loot_right_shift_right_never_attacks", Classic, LootRight, 0, Right, Shift, { 34, 12, 27 }, 27 },
        TClickCase { "loot_right_container_item_uses", Classic, LootRight, 3, Right, None, { 12, 3 }, 3 },
        TClickCase {
            "loot_right_container_item_never_loots", Classic, LootRight, 3, Right, None, { 12 }, NoAction },
        TClickCase { "legacy_alt_right_only_message", Legacy, LootRight, 0, Right, Alt, { 2, 3, 158 }, 158 },
        TClickCase { "legacy_ctrl_right_uses", Legacy, LootRight, 0, Right, Ctrl, { 158, 3 }, 3 },
        TClickCase { "legacy_ctrl_left_battle_list_menu", Legacy, LootRight, 1, Left, Ctrl, { 34, 2 }, 2 },
        TClickCase { "legacy_ignores_loot_scheme", Legacy, LootLeft, 0, Left, None, { 12, 42 }, 42 },
        TClickCase { "smart_left_smart_click", Smart, LootRight, 0, Left, None, { 42, 195 }, 195 },
        TClickCase { "smart_ctrl_left_walks", Smart, LootRight, 0, Left, Ctrl, { 158, 42 }, 42 },
        TClickCase { "smart_alt_left_loots", Smart, LootRight, 0, Left, Alt, { 158, 12 }, 12 },
        TClickCase { "ctrl_shift_left_minimap_teleports", Classic, LootShiftRight, 6, Left, Ctrl | Shift,
            { 42, 25 }, 25 },
        TClickCase {
            "ctrl_shift_left_cyclopedia_map_teleports", Smart, LootRight, 9, Left, Ctrl | Shift, { 25 }, 25 },
        TClickCase { "ctrl_shift_left_world_matches_nothing", Classic, LootShiftRight, 0, Left, Ctrl | Shift,
            { 25, 42, 2 }, NoAction }),
    [](const ::testing::TestParamInfo<TClickCase> &info) { return std::string(info.param.name); });

TEST(MouseSchemeTest, TheBuiltInTablesHaveTheirRows)
{
    EXPECT_EQ(TMouseInputToGameActionMapper::classicMappings().size(), 30u);
    EXPECT_EQ(TMouseInputToGameActionMapper::legacyMappings().size(), 30u);
    EXPECT_EQ(TMouseInputToGameActionMapper::leftSmartClickMappings().size(), 19u);
}

TEST(MouseSchemeTest, LootEditsStartFromTheBuiltInTableEachTime)
{
    TMouseInputToGameActionMapper mapper = makeMapper(Classic, LootRight);
    const TMouseActionMappings freshRight = mapper.getCurrentMappings();
    EXPECT_EQ(freshRight.size(), 31u);
    mapper.applyControlAndLootScheme(Classic, LootLeft);
    EXPECT_EQ(mapper.getCurrentMappings().size(), 29u);
    EXPECT_EQ(mapper.findMouseActionTypeList(0, Left, None),
        (std::vector<int> { GAME_ACTION_QUICK_LOOT, GAME_ACTION_PLAYER_MOVEMENT_INTENT }));
    mapper.applyControlAndLootScheme(Classic, LootRight);
    EXPECT_EQ(mapper.getCurrentMappings(), freshRight);
    EXPECT_EQ(mapper.findMouseActionTypeList(0, Right, None),
        (std::vector<int> { GAME_ACTION_ATTACK, GAME_ACTION_STOP_ATTACK, GAME_ACTION_USE,
            GAME_ACTION_QUICK_LOOT, GAME_ACTION_USE_ON_CREATURE, GAME_ACTION_USE_WITH, GAME_ACTION_OPEN,
            GAME_ACTION_OPEN_IN_NEW_WINDOW, GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE }));
    mapper.applyControlAndLootScheme(Classic, LootShiftRight);
    EXPECT_EQ(mapper.getCurrentMappings(), TMouseInputToGameActionMapper::classicMappings());

    mapper.applyControlAndLootScheme(Legacy, LootLeft);
    EXPECT_EQ(mapper.getControlScheme(), Legacy);
    EXPECT_EQ(mapper.getCurrentMappings(), TMouseInputToGameActionMapper::legacyMappings());
}

TEST(MouseSchemeTest, ASchemeWithoutATableThrows)
{
    TMouseInputToGameActionMapper mapper = makeMapper(Classic, LootRight);
    EXPECT_THROW(mapper.applyControlAndLootScheme(4, LootRight), std::out_of_range);
}

TEST(MouseSchemeTest, OptionListIndexesOutsideTheListsAreClamped)
{
    struct TCase {
        int controlIndex;
        int lootIndex;
        std::uint8_t controlScheme;
        std::size_t rows;
    };
    // Classic with loot on the left click has 29 rows, with the right click 31.
    const TCase cases[] = { { 0, 2, Classic, 29 }, { -1, 2, Classic, 29 }, { 3, 0, Smart, 19 },
        { 1, 0, Legacy, 30 }, { 0, 9, Classic, 29 }, { 0, -4, Classic, 31 } };
    for (const TCase &row : cases) {
        SCOPED_TRACE(testing::Message() << row.controlIndex << " " << row.lootIndex);
        TMouseInputToGameActionMapper mapper = makeMapper(Legacy, LootRight);
        applyControlAndLootSchemeListIndexes(mapper, row.controlIndex, row.lootIndex);
        EXPECT_EQ(mapper.getControlScheme(), row.controlScheme);
        EXPECT_EQ(mapper.getCurrentMappings().size(), row.rows);
    }
}

TEST(MouseSchemeTest, OrderingKeepsTheFirstOfEachTypeInTypeOrder)
{
    const TGameActionList available = offered({ 27, 3, 158, 3 });
    const TGameActionList ordered = orderGameActionsByTypes(available,
        { GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE, GAME_ACTION_USE_ON_CREATURE, GAME_ACTION_USE });
    ASSERT_EQ(ordered.size(), 2u);
    EXPECT_EQ(ordered[0], available[2]);
    EXPECT_EQ(ordered[1], available[1]);
}

} // namespace
} // namespace inputhandling
