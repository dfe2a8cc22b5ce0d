/*
 * Checks which game action a mouse click runs, given its context, button, modifiers, control and
 * loot scheme and the actions on offer. The table tests get a mapper from makeMapper, which
 * registers the built-in tables and applies a scheme pair, and then pass simple actions from
 * offered to getDefaultMouseGameAction. The other tests look at the tables themselves: their
 * sizes, how a loot scheme edits them, a scheme without a table, clamped list indexes and the
 * ordering of actions by type.
 */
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

// Buttons and modifiers are plain ints, and each value other than None is a bit of its own. A case
// can therefore join modifiers with |: Ctrl | Shift is 0x06000000, which equals neither key alone.
constexpr int Left = 1;
constexpr int Right = 2;
constexpr int Middle = 4;
// Used for the modifiers only. The "None" in the comment on expectedType means an empty optional,
// not this constant.
constexpr int None = 0;
constexpr int Shift = 0x02000000;
constexpr int Ctrl = 0x04000000;
constexpr int Alt = 0x08000000;

// Makes one action per type and keeps the given order, duplicates included. Many cases offer the
// losing type first, so a mapper that just took the first offered action would fail them.
TGameActionList offered(const TGameActionTypes &types)
{
    TGameActionList actions;
    for (EGameActionType type : types)
        actions.push_back(std::make_shared<gameactions::TGameActionSimple>(type));
    return actions;
}

// The tables have to be registered before a scheme is applied, because applyControlAndLootScheme
// throws std::out_of_range for a control scheme without one. Each call gives a separate mapper, so
// a test can switch schemes freely.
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
    // Becomes the last part of the test's name, so it has to be unique in the list and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char *name;
    // The cases are filled in by position. The two schemes share one type, as do button and
    // modifiers, so a swapped pair still compiles and tests a different click.
    std::uint8_t controlScheme;
    std::uint8_t lootScheme;
    EMouseContext context;
    int button;
    int modifiers;
    // The order in which the actions are offered, not the order of preference, which comes from
    // the mapping row that the click matches.
    TGameActionTypes offeredTypes;
    // None when the click runs nothing.
    std::optional<EGameActionType> expectedType;
};

class MouseClickTest : public ::testing::TestWithParam<TClickCase> { };

// The winner is the first type of the matched row that is also on offer. In
// classic_right_attacks_creature the offer starts with Use, yet Attack is expected, as the row
// ranks it higher.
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
const TGameActionTypes MinimapField { EGameActionType::PlayerMovementIntent, EGameActionType::SmartClick,
    EGameActionType::TeleportToCoordinate, EGameActionType::ContextMenu,
    EGameActionType::ShowDialogCreateMinimapMarker };

constexpr std::uint8_t Classic = ControlSchemeClassic;
constexpr std::uint8_t Legacy = ControlSchemeLegacy;
constexpr std::uint8_t Smart = ControlSchemeLeftSmartClick;
// The loot scheme edits the classic table: LootShiftRight leaves its 30 rows as they are,
// LootRight makes them 31 and LootLeft 29. The legacy table stays unchanged even under LootLeft.
constexpr std::uint8_t LootRight = LootSchemeRightClick;
constexpr std::uint8_t LootShiftRight = LootSchemeShiftRightClick;
constexpr std::uint8_t LootLeft = LootSchemeLeftClick;

// Cases that share a click pin down the order inside a row. With LootRight, a plain right click on
// the world map runs Use when QuickLoot and Use are offered, but QuickLoot when Open and QuickLoot
// are, so the row ranks Use, QuickLoot, Open. The context counts as much: the same click in an
// ObjectSlot with only QuickLoot on offer runs nothing. Alt with the left button attacks on the
// world map, while in the slot it gives Use although Attack is offered too, so the slot's own row
// decides there.
INSTANTIATE_TEST_SUITE_P(Schemes, MouseClickTest,
    ::testing::Values(TClickCase { "classic_left_walks", Classic, LootShiftRight, EMouseContext::WorldMap,
                          Left, None, { EGameActionType::Look, EGameActionType::PlayerMovementIntent },
                          EGameActionType::PlayerMovementIntent },
        TClickCase { "classic_alt_left_attacks", Classic, LootShiftRight, EMouseContext::WorldMap, Left, Alt,
            { EGameActionType::AddBeneathMiddleWorldmapMessage, EGameActionType::Attack },
            EGameActionType::Attack },
        TClickCase { "classic_alt_left_without_creature_shows_message", Classic, LootShiftRight,
            EMouseContext::WorldMap, Left, Alt,
            { EGameActionType::Use, EGameActionType::AddBeneathMiddleWorldmapMessage },
            EGameActionType::AddBeneathMiddleWorldmapMessage },
        TClickCase { "classic_right_attacks_creature", Classic, LootShiftRight, EMouseContext::WorldMap,
            Right, None,
            { EGameActionType::Use, EGameActionType::Attack,
                EGameActionType::AddBeneathMiddleWorldmapMessage },
            EGameActionType::Attack },
        TClickCase { "classic_right_stops_attack", Classic, LootShiftRight, EMouseContext::WorldMap, Right,
            None,
            { EGameActionType::Use, EGameActionType::StopAttack,
                EGameActionType::AddBeneathMiddleWorldmapMessage },
            EGameActionType::StopAttack },
        TClickCase { "classic_right_uses_object", Classic, LootShiftRight, EMouseContext::WorldMap, Right,
            None,
            { EGameActionType::Open, EGameActionType::Use, EGameActionType::AddBeneathMiddleWorldmapMessage },
            EGameActionType::Use },
        TClickCase { "classic_shift_right_loots", Classic, LootShiftRight, EMouseContext::WorldMap, Right,
            Shift, { EGameActionType::Use, EGameActionType::QuickLoot }, EGameActionType::QuickLoot },
        TClickCase { "classic_middle_looks", Classic, LootShiftRight, EMouseContext::WorldMap, Middle, None,
            { EGameActionType::PlayerMovementIntent, EGameActionType::Look }, EGameActionType::Look },
        TClickCase { "slot_row_beats_earlier_any_row", Classic, LootShiftRight, EMouseContext::ObjectSlot,
            Left, Alt, { EGameActionType::Attack, EGameActionType::Use }, EGameActionType::Use },
        TClickCase { "loot_left_loots_corpse", Classic, LootLeft, EMouseContext::WorldMap, Left, None,
            { EGameActionType::PlayerMovementIntent, EGameActionType::QuickLoot },
            EGameActionType::QuickLoot },
        TClickCase { "loot_left_walks_on_empty_tile", Classic, LootLeft, EMouseContext::WorldMap, Left, None,
            { EGameActionType::PlayerMovementIntent }, EGameActionType::PlayerMovementIntent },
        TClickCase { "loot_left_shift_right_does_nothing", Classic, LootLeft, EMouseContext::WorldMap, Right,
            Shift, { EGameActionType::QuickLoot, EGameActionType::Use }, std::nullopt },
        TClickCase { "loot_right_still_uses_usable_corpse", Classic, LootRight, EMouseContext::WorldMap,
            Right, None, { EGameActionType::QuickLoot, EGameActionType::Use }, EGameActionType::Use },
        TClickCase { "loot_right_loots_openable_corpse", Classic, LootRight, EMouseContext::WorldMap, Right,
            None, { EGameActionType::Open, EGameActionType::QuickLoot }, EGameActionType::QuickLoot },
        TClickCase { "loot_right_shift_right_never_attacks", Classic, LootRight, EMouseContext::WorldMap,
            Right, Shift, { EGameActionType::Attack, EGameActionType::QuickLoot, EGameActionType::Open },
            EGameActionType::Open },
        TClickCase { "loot_right_container_item_uses", Classic, LootRight, EMouseContext::ObjectSlot, Right,
            None, { EGameActionType::QuickLoot, EGameActionType::Use }, EGameActionType::Use },
        TClickCase { "loot_right_container_item_never_loots", Classic, LootRight, EMouseContext::ObjectSlot,
            Right, None, { EGameActionType::QuickLoot }, std::nullopt },
        TClickCase { "legacy_alt_right_only_message", Legacy, LootRight, EMouseContext::WorldMap, Right, Alt,
            { EGameActionType::ContextMenu, EGameActionType::Use,
                EGameActionType::AddBeneathMiddleWorldmapMessage },
            EGameActionType::AddBeneathMiddleWorldmapMessage },
        TClickCase { "legacy_ctrl_right_uses", Legacy, LootRight, EMouseContext::WorldMap, Right, Ctrl,
            { EGameActionType::AddBeneathMiddleWorldmapMessage, EGameActionType::Use },
            EGameActionType::Use },
        TClickCase { "legacy_ctrl_left_battle_list_menu", Legacy, LootRight, EMouseContext::BattleList, Left,
            Ctrl, { EGameActionType::Attack, EGameActionType::ContextMenu }, EGameActionType::ContextMenu },
        TClickCase { "legacy_ignores_loot_scheme", Legacy, LootLeft, EMouseContext::WorldMap, Left, None,
            { EGameActionType::QuickLoot, EGameActionType::PlayerMovementIntent },
            EGameActionType::PlayerMovementIntent },
        TClickCase { "smart_left_smart_click", Smart, LootRight, EMouseContext::WorldMap, Left, None,
            { EGameActionType::PlayerMovementIntent, EGameActionType::SmartClick },
            EGameActionType::SmartClick },
        TClickCase { "smart_ctrl_left_walks", Smart, LootRight, EMouseContext::WorldMap, Left, Ctrl,
            { EGameActionType::AddBeneathMiddleWorldmapMessage, EGameActionType::PlayerMovementIntent },
            EGameActionType::PlayerMovementIntent },
        TClickCase { "smart_alt_left_loots", Smart, LootRight, EMouseContext::WorldMap, Left, Alt,
            { EGameActionType::AddBeneathMiddleWorldmapMessage, EGameActionType::QuickLoot },
            EGameActionType::QuickLoot },
        TClickCase { "ctrl_shift_left_minimap_teleports", Classic, LootShiftRight, EMouseContext::Minimap,
            Left, Ctrl | Shift,
            { EGameActionType::PlayerMovementIntent, EGameActionType::TeleportToCoordinate },
            EGameActionType::TeleportToCoordinate },
        TClickCase { "ctrl_shift_left_cyclopedia_map_teleports", Smart, LootRight,
            EMouseContext::CyclopediaMap, Left, Ctrl | Shift, { EGameActionType::TeleportToCoordinate },
            EGameActionType::TeleportToCoordinate },
        TClickCase { "ctrl_shift_left_world_matches_nothing", Classic, LootShiftRight,
            EMouseContext::WorldMap, Left, Ctrl | Shift,
            { EGameActionType::TeleportToCoordinate, EGameActionType::PlayerMovementIntent,
                EGameActionType::ContextMenu },
            std::nullopt },
        // The minimap has rows of its own in the classic and legacy schemes;
        // in the left smart click it answers as the world view does.
        TClickCase { "classic_minimap_left_walks", Classic, LootShiftRight, EMouseContext::Minimap, Left,
            None, MinimapField, EGameActionType::PlayerMovementIntent },
        TClickCase { "classic_minimap_shift_left_walks", Classic, LootShiftRight, EMouseContext::Minimap,
            Left, Shift, MinimapField, EGameActionType::PlayerMovementIntent },
        TClickCase { "legacy_minimap_alt_right_opens_the_menu", Legacy, LootRight, EMouseContext::Minimap,
            Right, Alt, MinimapField, EGameActionType::ContextMenu },
        TClickCase { "smart_minimap_left_runs_the_offered_walk", Smart, LootRight, EMouseContext::Minimap,
            Left, None, MinimapField, EGameActionType::SmartClick },
        TClickCase { "smart_minimap_ctrl_left_walks", Smart, LootRight, EMouseContext::Minimap, Left, Ctrl,
            MinimapField, EGameActionType::PlayerMovementIntent },
        TClickCase { "smart_minimap_shift_left_looks_at_nothing", Smart, LootRight, EMouseContext::Minimap,
            Left, Shift, MinimapField, std::nullopt },
        TClickCase { "smart_minimap_alt_left_loots_nothing", Smart, LootRight, EMouseContext::Minimap, Left,
            Alt, MinimapField, std::nullopt },
        TClickCase { "smart_minimap_right_opens_the_menu", Smart, LootRight, EMouseContext::Minimap, Right,
            None, MinimapField, EGameActionType::ContextMenu },
        TClickCase { "smart_minimap_alt_right_does_nothing", Smart, LootRight, EMouseContext::Minimap, Right,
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
        TGameActionTypes offeredTypes;
        EGameActionType expectedType;
    };
    const TGameActionTypes stashEntry { EGameActionType::StashOpenRetrieveDialog,
        EGameActionType::ContextMenu };
    // One offer serves four clicks: plain left selects the item, Shift and left walks, Ctrl, Shift
    // and left teleports, and Alt and right opens the menu. The difference can only come from the
    // mapping.
    const TGameActionTypes cyclopediaField { EGameActionType::CyclopediaMapSelectionItem,
        EGameActionType::PlayerMovementIntent, EGameActionType::TeleportToCoordinate,
        EGameActionType::ContextMenu };
    // The chat tab is clicked with Shift held and the VIP list with Ctrl, and both still give the
    // menu. The minimap has just its teleport here because its other clicks depend on the scheme:
    // a plain left click walks in Classic but runs SmartClick in Smart.
    const TRow rows[] = {
        { EMouseContext::ChatTab, Right, Shift, { EGameActionType::ContextMenu },
            EGameActionType::ContextMenu },
        { EMouseContext::ChatText, Right, None, { EGameActionType::ContextMenu },
            EGameActionType::ContextMenu },
        { EMouseContext::VipList, Right, Ctrl, { EGameActionType::ContextMenu },
            EGameActionType::ContextMenu },
        { EMouseContext::Stash, Left, None, stashEntry, EGameActionType::StashOpenRetrieveDialog },
        { EMouseContext::Stash, Right, None, stashEntry, EGameActionType::ContextMenu },
        { EMouseContext::CyclopediaMap, Left, None, cyclopediaField,
            EGameActionType::CyclopediaMapSelectionItem },
        { EMouseContext::CyclopediaMap, Left, Shift, cyclopediaField, EGameActionType::PlayerMovementIntent },
        { EMouseContext::CyclopediaMap, Left, Ctrl | Shift, cyclopediaField,
            EGameActionType::TeleportToCoordinate },
        { EMouseContext::CyclopediaMap, Right, Alt, cyclopediaField, EGameActionType::ContextMenu },
        { EMouseContext::DepotSearchDetail, Right, None, { EGameActionType::ContextMenu },
            EGameActionType::ContextMenu },
        { EMouseContext::Minimap, Left, Ctrl | Shift, MinimapField, EGameActionType::TeleportToCoordinate },
    };
    for (const std::uint8_t scheme : { Classic, Legacy, Smart }) {
        const TMouseInputToGameActionMapper mapper = makeMapper(scheme, LootRight);
        for (const TRow &row : rows) {
            // Tells the failing row apart, as these rows have no names. The scheme is cast to int
            // because a std::uint8_t would be streamed as a character.
            SCOPED_TRACE(testing::Message()
                << "scheme " << int(scheme) << ", context " << static_cast<int>(row.context) << ", button "
                << row.button << ", keys " << row.modifiers);
            const auto pAction = mapper.getDefaultMouseGameAction(
                row.context, row.button, row.modifiers, offered(row.offeredTypes));
            // A failed ASSERT leaves the whole test, so later rows and schemes are not tried. It
            // has to come before the dereference below.
            ASSERT_TRUE(pAction);
            EXPECT_EQ(pAction->getActionType(), row.expectedType);
        }
    }
}

TEST(MouseSchemeTest, TheBuiltInTablesHaveTheirRows)
{
    // Sizes before any loot edit. The 31 and 29 expected for the classic scheme in the tests below
    // start from these 30 rows, so they change too when the classic table gains or loses a row.
    EXPECT_EQ(TMouseInputToGameActionMapper::classicMappings().size(), 30u);
    EXPECT_EQ(TMouseInputToGameActionMapper::legacyMappings().size(), 30u);
    EXPECT_EQ(TMouseInputToGameActionMapper::leftSmartClickMappings().size(), 19u);
}

TEST(MouseSchemeTest, LootEditsStartFromTheBuiltInTableEachTime)
{
    TMouseInputToGameActionMapper mapper = makeMapper(Classic, LootRight);
    // Has to be a copy: the next applyControlAndLootScheme replaces the mapper's current table,
    // and the comparison further down needs this one.
    const TMouseActionMappings freshRight = mapper.getCurrentMappings();
    EXPECT_EQ(freshRight.size(), 31u);
    mapper.applyControlAndLootScheme(Classic, LootLeft);
    // Counted from the 30 built-in rows, not from the 31 that LootRight left behind. Edits made on
    // top of each other could not be undone by going back to an earlier scheme.
    EXPECT_EQ(mapper.getCurrentMappings().size(), 29u);
    // Types come in order of preference, so a left click loots where QuickLoot is offered and
    // walks where it is not.
    EXPECT_EQ(mapper.findMouseActionTypeList(EMouseContext::WorldMap, Left, None),
        (TGameActionTypes { EGameActionType::QuickLoot, EGameActionType::PlayerMovementIntent }));
    mapper.applyControlAndLootScheme(Classic, LootRight);
    EXPECT_EQ(mapper.getCurrentMappings(), freshRight);
    // QuickLoot stands after Use and before Open. A corpse that can be used is therefore used,
    // while one that can only be opened is looted instead; moving QuickLoot past either of them
    // would change that.
    EXPECT_EQ(mapper.findMouseActionTypeList(EMouseContext::WorldMap, Right, None),
        (TGameActionTypes { EGameActionType::Attack, EGameActionType::StopAttack, EGameActionType::Use,
            EGameActionType::QuickLoot, EGameActionType::UseOnCreature, EGameActionType::UseWith,
            EGameActionType::Open, EGameActionType::OpenInNewWindow,
            EGameActionType::AddBeneathMiddleWorldmapMessage }));
    // The classic table already loots on Shift with the right button, so this scheme has to give
    // back the built-in rows exactly.
    mapper.applyControlAndLootScheme(Classic, LootShiftRight);
    EXPECT_EQ(mapper.getCurrentMappings(), TMouseInputToGameActionMapper::classicMappings());

    mapper.applyControlAndLootScheme(Legacy, LootLeft);
    EXPECT_EQ(mapper.getControlScheme(), Legacy);
    EXPECT_EQ(mapper.getCurrentMappings(), TMouseInputToGameActionMapper::legacyMappings());
}

TEST(MouseSchemeTest, ASchemeWithoutATableThrows)
{
    TMouseInputToGameActionMapper mapper = makeMapper(Classic, LootRight);
    // No table was registered under 4, and the mapper reports that by throwing instead of falling
    // back to another scheme.
    EXPECT_THROW(mapper.applyControlAndLootScheme(4, LootRight), std::out_of_range);
}

// The indexes are positions in the option lists, not scheme values;
// applyControlAndLootSchemeListIndexes turns one into the other. An index below zero counts as the
// first entry and one past the end as the last.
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
    // Control index 3 ends at Smart with its 19 rows, and -1 at Classic. Loot index 9 gives the
    // same 29 rows as index 2, the left click, and -4 gives the 31 rows of the right click.
    for (const TCase &row : cases) {
        SCOPED_TRACE(testing::Message() << row.controlIndex << " " << row.lootIndex);
        TMouseInputToGameActionMapper mapper = makeMapper(Legacy, LootRight);
        applyControlAndLootSchemeListIndexes(mapper, row.controlIndex, row.lootIndex);
        EXPECT_EQ(mapper.getControlScheme(), row.controlScheme);
        EXPECT_EQ(mapper.getCurrentMappings().size(), row.rows);
    }
}

// Open is dropped because no type asks for it, UseOnCreature is skipped because nothing offers it,
// and the second Use is dropped as a duplicate. The message and the first Use remain, in the order
// of the types.
TEST(MouseSchemeTest, OrderingKeepsTheFirstOfEachTypeInTypeOrder)
{
    const TGameActionList available = offered({ EGameActionType::Open, EGameActionType::Use,
        EGameActionType::AddBeneathMiddleWorldmapMessage, EGameActionType::Use });
    const TGameActionList ordered = orderGameActionsByTypes(available,
        { EGameActionType::AddBeneathMiddleWorldmapMessage, EGameActionType::UseOnCreature,
            EGameActionType::Use });
    ASSERT_EQ(ordered.size(), 2u);
    // Compares pointers, not types. Both Use actions have the same type, so only the pointer shows
    // that available[1] was kept and not available[3].
    EXPECT_EQ(ordered[0], available[2]);
    EXPECT_EQ(ordered[1], available[1]);
}

} // namespace
} // namespace inputhandling
