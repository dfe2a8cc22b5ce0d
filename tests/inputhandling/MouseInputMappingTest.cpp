#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"
#include "inputhandling/gameactions/GameActionMakers.h"
#include "inputhandling/mouse/TMouseInputToGameActionMapper.h"

#include <gtest/gtest.h>
#include <optional>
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

TGameActionList offered(const std::vector<EGameActionType> &types)
{
    TGameActionList actions;
    for (EGameActionType type : types)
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
    EMouseContext context;
    int button;
    int modifiers;
    std::vector<EGameActionType> offeredTypes;
    // None when the click runs nothing.
    std::optional<EGameActionType> expectedType;
};

class MouseClickTest : public ::testing::TestWithParam<TClickCase> { };

TEST_P(MouseClickTest, TheClickRunsTheFirstOfferedTypeOfItsRow)
{
    const TClickCase &row = GetParam();
    const TMouseInputToGameActionMapper mapper = makeMapper(row.controlScheme, row.lootScheme);
    const auto pAction =
        mapper.getDefaultMouseGameAction(row.context, row.button, row.modifiers, offered(row.offeredTypes));
    if (!row.expectedType) {
        EXPECT_FALSE(pAction);
    } else {
        ASSERT_TRUE(pAction);
        EXPECT_EQ(pAction->getActionType(), *row.expectedType);
    }
}

// What the minimap offers for a field: a walk there, also as its smart click,
// a teleport, its menu and the marker dialog.
const std::vector<EGameActionType> MinimapField { GAME_ACTION_PLAYER_MOVEMENT_INTENT, GAME_ACTION_SMART_CLICK,
    GAME_ACTION_TELEPORT_TO_COORDINATE, GAME_ACTION_CONTEXT_MENU,
    GAME_ACTION_SHOW_DIALOG_CREATE_MINIMAP_MARKER };

constexpr std::uint8_t Classic = ControlSchemeClassic;
constexpr std::uint8_t Legacy = ControlSchemeLegacy;
constexpr std::uint8_t Smart = ControlSchemeLeftSmartClick;
constexpr std::uint8_t LootRight = LootSchemeRightClick;
constexpr std::uint8_t LootShiftRight = LootSchemeShiftRightClick;
constexpr std::uint8_t LootLeft = LootSchemeLeftClick;

INSTANTIATE_TEST_SUITE_P(Schemes, MouseClickTest,
    ::testing::Values(
        TClickCase { "classic_left_walks", Classic, LootShiftRight, MouseContextWorldMap, Left, None,
            { GAME_ACTION_LOOK, GAME_ACTION_PLAYER_MOVEMENT_INTENT }, GAME_ACTION_PLAYER_MOVEMENT_INTENT },
        TClickCase { "classic_alt_left_attacks", Classic, LootShiftRight, MouseContextWorldMap, Left, Alt,
            { GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE, GAME_ACTION_ATTACK }, GAME_ACTION_ATTACK },
        TClickCase { "classic_alt_left_without_creature_shows_message", Classic, LootShiftRight,
            MouseContextWorldMap, Left, Alt,
            { GAME_ACTION_USE, GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE },
            GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE },
        TClickCase { "classic_right_attacks_creature", Classic, LootShiftRight, MouseContextWorldMap, Right,
            None, { GAME_ACTION_USE, GAME_ACTION_ATTACK, GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE },
            GAME_ACTION_ATTACK },
        TClickCase { "classic_right_stops_attack", Classic, LootShiftRight, MouseContextWorldMap, Right, None,
            { GAME_ACTION_USE, GAME_ACTION_STOP_ATTACK, GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE },
            GAME_ACTION_STOP_ATTACK },
        TClickCase { "classic_right_uses_object", Classic, LootShiftRight, MouseContextWorldMap, Right, None,
            { GAME_ACTION_OPEN, GAME_ACTION_USE, GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE },
            GAME_ACTION_USE },
        TClickCase { "classic_shift_right_loots", Classic, LootShiftRight, MouseContextWorldMap, Right, Shift,
            { GAME_ACTION_USE, GAME_ACTION_QUICK_LOOT }, GAME_ACTION_QUICK_LOOT },
        TClickCase { "classic_middle_looks", Classic, LootShiftRight, MouseContextWorldMap, Middle, None,
            { GAME_ACTION_PLAYER_MOVEMENT_INTENT, GAME_ACTION_LOOK }, GAME_ACTION_LOOK },
        TClickCase { "slot_row_beats_earlier_any_row", Classic, LootShiftRight, MouseContextObjectSlot, Left,
            Alt, { GAME_ACTION_ATTACK, GAME_ACTION_USE }, GAME_ACTION_USE },
        TClickCase { "loot_left_loots_corpse", Classic, LootLeft, MouseContextWorldMap, Left, None,
            { GAME_ACTION_PLAYER_MOVEMENT_INTENT, GAME_ACTION_QUICK_LOOT }, GAME_ACTION_QUICK_LOOT },
        TClickCase { "loot_left_walks_on_empty_tile", Classic, LootLeft, MouseContextWorldMap, Left, None,
            { GAME_ACTION_PLAYER_MOVEMENT_INTENT }, GAME_ACTION_PLAYER_MOVEMENT_INTENT },
        TClickCase { "loot_left_shift_right_does_nothing", Classic, LootLeft, MouseContextWorldMap, Right,
            Shift, { GAME_ACTION_QUICK_LOOT, GAME_ACTION_USE }, std::nullopt },
        TClickCase { "loot_right_still_uses_usable_corpse", Classic, LootRight, MouseContextWorldMap, Right,
            None, { GAME_ACTION_QUICK_LOOT, GAME_ACTION_USE }, GAME_ACTION_USE },
        TClickCase { "loot_right_loots_openable_corpse", Classic, LootRight, MouseContextWorldMap, Right,
            None, { GAME_ACTION_OPEN, GAME_ACTION_QUICK_LOOT }, GAME_ACTION_QUICK_LOOT },
        TClickCase { "loot_right_shift_right_never_attacks", Classic, LootRight, MouseContextWorldMap, Right,
            Shift, { GAME_ACTION_ATTACK, GAME_ACTION_QUICK_LOOT, GAME_ACTION_OPEN }, GAME_ACTION_OPEN },
        TClickCase { "loot_right_container_item_uses", Classic, LootRight, MouseContextObjectSlot, Right,
            None, { GAME_ACTION_QUICK_LOOT, GAME_ACTION_USE }, GAME_ACTION_USE },
        TClickCase { "loot_right_container_item_never_loots", Classic, LootRight, MouseContextObjectSlot,
            Right, None, { GAME_ACTION_QUICK_LOOT }, std::nullopt },
        TClickCase { "legacy_alt_right_only_message", Legacy, LootRight, MouseContextWorldMap, Right, Alt,
            { GAME_ACTION_CONTEXT_MENU, GAME_ACTION_USE, GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE },
            GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE },
        TClickCase { "legacy_ctrl_right_uses", Legacy, LootRight, MouseContextWorldMap, Right, Ctrl,
            { GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE, GAME_ACTION_USE }, GAME_ACTION_USE },
        TClickCase { "legacy_ctrl_left_battle_list_menu", Legacy, LootRight, MouseContextBattleList, Left,
            Ctrl, { GAME_ACTION_ATTACK, GAME_ACTION_CONTEXT_MENU }, GAME_ACTION_CONTEXT_MENU },
        TClickCase { "legacy_ignores_loot_scheme", Legacy, LootLeft, MouseContextWorldMap, Left, None,
            { GAME_ACTION_QUICK_LOOT, GAME_ACTION_PLAYER_MOVEMENT_INTENT },
            GAME_ACTION_PLAYER_MOVEMENT_INTENT },
        TClickCase { "smart_left_smart_click", Smart, LootRight, MouseContextWorldMap, Left, None,
            { GAME_ACTION_PLAYER_MOVEMENT_INTENT, GAME_ACTION_SMART_CLICK }, GAME_ACTION_SMART_CLICK },
        TClickCase { "smart_ctrl_left_walks", Smart, LootRight, MouseContextWorldMap, Left, Ctrl,
            { GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE, GAME_ACTION_PLAYER_MOVEMENT_INTENT },
            GAME_ACTION_PLAYER_MOVEMENT_INTENT },
        TClickCase { "smart_alt_left_loots", Smart, LootRight, MouseContextWorldMap, Left, Alt,
            { GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE, GAME_ACTION_QUICK_LOOT },
            GAME_ACTION_QUICK_LOOT },
        TClickCase { "ctrl_shift_left_minimap_teleports", Classic, LootShiftRight, MouseContextMinimap, Left,
            Ctrl | Shift, { GAME_ACTION_PLAYER_MOVEMENT_INTENT, GAME_ACTION_TELEPORT_TO_COORDINATE },
            GAME_ACTION_TELEPORT_TO_COORDINATE },
        TClickCase { "ctrl_shift_left_cyclopedia_map_teleports", Smart, LootRight, MouseContextCyclopediaMap,
            Left, Ctrl | Shift, { GAME_ACTION_TELEPORT_TO_COORDINATE }, GAME_ACTION_TELEPORT_TO_COORDINATE },
        TClickCase { "ctrl_shift_left_world_matches_nothing", Classic, LootShiftRight, MouseContextWorldMap,
            Left, Ctrl | Shift,
            { GAME_ACTION_TELEPORT_TO_COORDINATE, GAME_ACTION_PLAYER_MOVEMENT_INTENT,
                GAME_ACTION_CONTEXT_MENU },
            std::nullopt },
        // The minimap has rows of its own in the classic and legacy schemes;
        // in the left smart click it answers as the world view does.
        TClickCase { "classic_minimap_left_walks", Classic, LootShiftRight, MouseContextMinimap, Left, None,
            MinimapField, GAME_ACTION_PLAYER_MOVEMENT_INTENT },
        TClickCase { "classic_minimap_shift_left_walks", Classic, LootShiftRight, MouseContextMinimap, Left,
            Shift, MinimapField, GAME_ACTION_PLAYER_MOVEMENT_INTENT },
        TClickCase { "legacy_minimap_alt_right_opens_the_menu", Legacy, LootRight, MouseContextMinimap, Right,
            Alt, MinimapField, GAME_ACTION_CONTEXT_MENU },
        TClickCase { "smart_minimap_left_runs_the_offered_walk", Smart, LootRight, MouseContextMinimap, Left,
            None, MinimapField, GAME_ACTION_SMART_CLICK },
        TClickCase { "smart_minimap_ctrl_left_walks", Smart, LootRight, MouseContextMinimap, Left, Ctrl,
            MinimapField, GAME_ACTION_PLAYER_MOVEMENT_INTENT },
        TClickCase { "smart_minimap_shift_left_looks_at_nothing", Smart, LootRight, MouseContextMinimap, Left,
            Shift, MinimapField, std::nullopt },
        TClickCase { "smart_minimap_alt_left_loots_nothing", Smart, LootRight, MouseContextMinimap, Left, Alt,
            MinimapField, std::nullopt },
        TClickCase { "smart_minimap_right_opens_the_menu", Smart, LootRight, MouseContextMinimap, Right, None,
            MinimapField, GAME_ACTION_CONTEXT_MENU },
        TClickCase { "smart_minimap_alt_right_does_nothing", Smart, LootRight, MouseContextMinimap, Right,
            Alt, MinimapField, std::nullopt }),
    [](const ::testing::TestParamInfo<TClickCase> &info) { return std::string(info.param.name); });

// The chat, the VIP list, the stash, the cyclopedia map, the depot search
// and the minimap's teleport answer a click alike whatever the scheme.
TEST(MouseSchemeTest, TheListsAndMapsAnswerAlikeInEveryScheme)
{
    struct TRow {
        EMouseContext context;
        int button;
        int modifiers;
        std::vector<EGameActionType> offeredTypes;
        EGameActionType expectedType;
    };
    const std::vector<EGameActionType> stashEntry { GAME_ACTION_STASH_OPEN_RETRIEVE_DIALOG,
        GAME_ACTION_CONTEXT_MENU };
    const std::vector<EGameActionType> cyclopediaField { GAME_ACTION_CYCLOPEDIA_MAP_SELECTION_ITEM,
        GAME_ACTION_PLAYER_MOVEMENT_INTENT, GAME_ACTION_TELEPORT_TO_COORDINATE, GAME_ACTION_CONTEXT_MENU };
    const TRow rows[] = {
        { MouseContextChatTab, Right, Shift, { GAME_ACTION_CONTEXT_MENU }, GAME_ACTION_CONTEXT_MENU },
        { MouseContextChatText, Right, None, { GAME_ACTION_CONTEXT_MENU }, GAME_ACTION_CONTEXT_MENU },
        { MouseContextVipList, Right, Ctrl, { GAME_ACTION_CONTEXT_MENU }, GAME_ACTION_CONTEXT_MENU },
        { MouseContextStash, Left, None, stashEntry, GAME_ACTION_STASH_OPEN_RETRIEVE_DIALOG },
        { MouseContextStash, Right, None, stashEntry, GAME_ACTION_CONTEXT_MENU },
        { MouseContextCyclopediaMap, Left, None, cyclopediaField, GAME_ACTION_CYCLOPEDIA_MAP_SELECTION_ITEM },
        { MouseContextCyclopediaMap, Left, Shift, cyclopediaField, GAME_ACTION_PLAYER_MOVEMENT_INTENT },
        { MouseContextCyclopediaMap, Left, Ctrl | Shift, cyclopediaField,
            GAME_ACTION_TELEPORT_TO_COORDINATE },
        { MouseContextCyclopediaMap, Right, Alt, cyclopediaField, GAME_ACTION_CONTEXT_MENU },
        { MouseContextDepotSearchDetail, Right, None, { GAME_ACTION_CONTEXT_MENU },
            GAME_ACTION_CONTEXT_MENU },
        { MouseContextMinimap, Left, Ctrl | Shift, MinimapField, GAME_ACTION_TELEPORT_TO_COORDINATE },
    };
    for (const std::uint8_t scheme : { Classic, Legacy, Smart }) {
        const TMouseInputToGameActionMapper mapper = makeMapper(scheme, LootRight);
        for (const TRow &row : rows) {
            SCOPED_TRACE(testing::Message() << "scheme " << int(scheme) << ", context " << row.context
                                            << ", button " << row.button << ", keys " << row.modifiers);
            const auto pAction = mapper.getDefaultMouseGameAction(
                row.context, row.button, row.modifiers, offered(row.offeredTypes));
            ASSERT_TRUE(pAction);
            EXPECT_EQ(pAction->getActionType(), row.expectedType);
        }
    }
}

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
    EXPECT_EQ(mapper.findMouseActionTypeList(MouseContextWorldMap, Left, None),
        (TGameActionTypes { GAME_ACTION_QUICK_LOOT, GAME_ACTION_PLAYER_MOVEMENT_INTENT }));
    mapper.applyControlAndLootScheme(Classic, LootRight);
    EXPECT_EQ(mapper.getCurrentMappings(), freshRight);
    EXPECT_EQ(mapper.findMouseActionTypeList(MouseContextWorldMap, Right, None),
        (TGameActionTypes { GAME_ACTION_ATTACK, GAME_ACTION_STOP_ATTACK, GAME_ACTION_USE,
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
    const TGameActionList available = offered({ GAME_ACTION_OPEN, GAME_ACTION_USE,
        GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE, GAME_ACTION_USE });
    const TGameActionList ordered = orderGameActionsByTypes(available,
        { GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE, GAME_ACTION_USE_ON_CREATURE, GAME_ACTION_USE });
    ASSERT_EQ(ordered.size(), 2u);
    EXPECT_EQ(ordered[0], available[2]);
    EXPECT_EQ(ordered[1], available[1]);
}

} // namespace
} // namespace inputhandling
