#include "inputhandling/mouse/TMouseInputToGameActionMapper.h"

#include "input/gameactions/GameActionType.h"
#include "input/schemes/SchemeListModelIndex.h"
#include "inputhandling/gameactions/GameActionMakers.h"

#include <QDebug>

#include <algorithm>

namespace dravo::input {
namespace {

// The words of the mapping tables, apart from the rest: the module compiles in
// unity batches, where short names like these meet other files' own.
namespace mousetable {

// The world map's rows match every element.
constexpr EMouseContext World = MouseContextWorldMap;
constexpr EMouseContext BattleList = MouseContextBattleList;
constexpr EMouseContext PartyList = MouseContextPartyBattleList;
constexpr EMouseContext Slot = MouseContextObjectSlot;
constexpr EMouseContext ChatTab = MouseContextChatTab;
constexpr EMouseContext ChatText = MouseContextChatText;
constexpr EMouseContext Minimap = MouseContextMinimap;
constexpr EMouseContext VipList = MouseContextVipList;
constexpr EMouseContext Stash = MouseContextStash;
constexpr EMouseContext CyclopediaMap = MouseContextCyclopediaMap;
constexpr EMouseContext DepotDetail = MouseContextDepotSearchDetail;

constexpr int Left = 1;
constexpr int Right = 2;
constexpr int Middle = 4;

constexpr int None = 0;
constexpr int Shift = 0x02000000;
constexpr int Ctrl = 0x04000000;
constexpr int Alt = 0x08000000;
constexpr int CtrlShift = Ctrl | Shift;
constexpr int CtrlAlt = Ctrl | Alt;
constexpr int Any = TMouseActionMapping::AnyModifiers;

const TGameActionTypes Walk { GAME_ACTION_PLAYER_MOVEMENT_INTENT };
const TGameActionTypes Look { GAME_ACTION_LOOK, GAME_ACTION_LOOK_AT_CREATURE,
    GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE };
const TGameActionTypes UseOrOpen { GAME_ACTION_USE, GAME_ACTION_USE_ON_CREATURE, GAME_ACTION_USE_WITH,
    GAME_ACTION_OPEN, GAME_ACTION_OPEN_IN_NEW_WINDOW, GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE };
const TGameActionTypes UseOrOpenWithoutMessage { GAME_ACTION_USE, GAME_ACTION_USE_ON_CREATURE,
    GAME_ACTION_USE_WITH, GAME_ACTION_OPEN, GAME_ACTION_OPEN_IN_NEW_WINDOW };
const TGameActionTypes AttackOrMessage { GAME_ACTION_ATTACK, GAME_ACTION_STOP_ATTACK,
    GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE };
const TGameActionTypes SmartRight { GAME_ACTION_ATTACK, GAME_ACTION_STOP_ATTACK, GAME_ACTION_USE,
    GAME_ACTION_USE_ON_CREATURE, GAME_ACTION_USE_WITH, GAME_ACTION_OPEN, GAME_ACTION_OPEN_IN_NEW_WINDOW,
    GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE };
const TGameActionTypes Menu { GAME_ACTION_CONTEXT_MENU };

} // namespace mousetable

// How the minimap answers clicks that carry keys.
enum class EMinimapKeys {
    // Its own rows: with any keys a left click walks and a right click opens
    // its menu.
    OwnRows,
    // The world view's rows: the left smart click gives Shift, Ctrl and Alt
    // meanings of their own on the world view (look, walk, loot) and the
    // minimap answers those clicks as the world view does. Its plain left
    // click runs the smart click the minimap offers, a walk; a key that means
    // something the minimap does not offer does nothing there; only a plain
    // right click opens its menu.
    WorldViewRows,
};

// The rows of the lists, the minimap, the stash and the cyclopedia that every
// scheme shares.
TMouseActionMappings withSharedElementMappings(TMouseActionMappings mappings, EMinimapKeys minimapKeys)
{
    using namespace mousetable;
    const bool minimapOwnRows = minimapKeys == EMinimapKeys::OwnRows;
    mappings.push_back({ ChatTab, Right, Any, Menu });
    mappings.push_back({ ChatText, Right, Any, Menu });
    if (minimapOwnRows)
        mappings.push_back({ Minimap, Right, Any, Menu });
    mappings.push_back({ Minimap, Left, CtrlShift, { GAME_ACTION_TELEPORT_TO_COORDINATE } });
    // Behind the teleport: an element's first matching row wins, and this one
    // matches any keys.
    if (minimapOwnRows)
        mappings.push_back({ Minimap, Left, Any, Walk });
    mappings.insert(mappings.end(),
        {
            { VipList, Right, Any, Menu },
            { Stash, Left, None, { GAME_ACTION_STASH_OPEN_RETRIEVE_DIALOG } },
            { Stash, Right, None, Menu },
            { CyclopediaMap, Left, None, { GAME_ACTION_CYCLOPEDIA_MAP_SELECTION_ITEM } },
            { CyclopediaMap, Right, Any, Menu },
            { CyclopediaMap, Left, CtrlShift, { GAME_ACTION_TELEPORT_TO_COORDINATE } },
            { CyclopediaMap, Left, Shift, Walk },
            { DepotDetail, Right, None, Menu },
        });
    return mappings;
}

int clampedListIndex(int index, int listSize, const char *what)
{
    const int clamped = qBound(0, index, listSize - 1);
    if (clamped != index)
        qWarning() << what << "list index" << index << "is out of range, using" << clamped;
    return clamped;
}

TMouseActionMappings::iterator findRow(
    TMouseActionMappings &mappings, EMouseContext context, int button, int modifiers)
{
    return std::find_if(mappings.begin(), mappings.end(), [=](const TMouseActionMapping &row) {
        return row.context == context && row.button == button && row.modifiers == modifiers;
    });
}

// Only the classic scheme knows loot schemes; each edit is skipped when its
// row is missing.
TMouseActionMappings classicWithLootScheme(TMouseActionMappings mappings, std::uint8_t lootScheme)
{
    using namespace mousetable;
    if (lootScheme == LootSchemeLeftClick) {
        const auto leftClick = findRow(mappings, World, Left, None);
        if (leftClick != mappings.end())
            leftClick->actionTypes.insert(leftClick->actionTypes.begin(), GAME_ACTION_QUICK_LOOT);
        const auto shiftRightClick = findRow(mappings, World, Right, Shift);
        if (shiftRightClick != mappings.end())
            mappings.erase(shiftRightClick);
    } else if (lootScheme == LootSchemeRightClick) {
        const auto rightClick = findRow(mappings, World, Right, None);
        if (rightClick != mappings.end()) {
            TGameActionTypes &types = rightClick->actionTypes;
            const auto use = std::find(types.begin(), types.end(), GAME_ACTION_USE);
            types.insert(use == types.end() ? types.end() : use + 1, GAME_ACTION_QUICK_LOOT);
        }
        const auto shiftRightClick = findRow(mappings, World, Right, Shift);
        if (shiftRightClick != mappings.end())
            shiftRightClick->actionTypes = UseOrOpen;
        // A right click on a container item must never loot it.
        const auto slotLeftClick = findRow(mappings, Slot, Left, None);
        mappings.insert(slotLeftClick, TMouseActionMapping { Slot, Right, None, SmartRight });
    }
    return mappings;
}

} // namespace

TMouseActionMappings TMouseInputToGameActionMapper::classicMappings()
{
    using namespace mousetable;
    return withSharedElementMappings(
        {
            { World, Left, None, Walk },
            { World, Middle, None, Look },
            { World, Left, Shift, Look },
            { World, Left, Ctrl,
                { GAME_ACTION_CONTEXT_MENU, GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE } },
            { World, Left, Alt, { GAME_ACTION_ATTACK, GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE } },
            { World, Left, CtrlAlt, { GAME_ACTION_ATTACK, GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE } },
            { World, Right, None, SmartRight },
            { World, Right, Ctrl,
                { GAME_ACTION_CONTEXT_MENU, GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE } },
            { World, Right, Shift, { GAME_ACTION_QUICK_LOOT } },
            { BattleList, Left, None, { GAME_ACTION_ATTACK, GAME_ACTION_STOP_ATTACK } },
            { BattleList, Right, None, Menu },
            { PartyList, Left, None, Look },
            { PartyList, Right, None, Menu },
            { Slot, Left, None, { GAME_ACTION_QUICK_LOOT } },
            { Slot, Left, Alt, UseOrOpenWithoutMessage },
            { Slot, Left, CtrlAlt, UseOrOpenWithoutMessage },
            { Slot, Right, Shift, { GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE } },
        },
        EMinimapKeys::OwnRows);
}

TMouseActionMappings TMouseInputToGameActionMapper::legacyMappings()
{
    using namespace mousetable;
    return withSharedElementMappings(
        {
            { World, Left, None, Walk },
            { World, Middle, None, Walk },
            { World, Left, Shift, Look },
            { World, Left, Ctrl, UseOrOpen },
            { World, Left, Alt, AttackOrMessage },
            { World, Left, CtrlAlt, AttackOrMessage },
            { World, Right, Any, { GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE } },
            { World, Right, Ctrl, UseOrOpen },
            { World, Right, None,
                { GAME_ACTION_CONTEXT_MENU, GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE } },
            { World, Right, Shift, { GAME_ACTION_QUICK_LOOT } },
            { BattleList, Left, None, { GAME_ACTION_ATTACK, GAME_ACTION_STOP_ATTACK } },
            { BattleList, Left, Ctrl, Menu },
            { PartyList, Left, None, Look },
            { PartyList, Left, Ctrl, Menu },
            { Slot, Left, Alt, Menu },
            { Slot, Left, CtrlAlt, Menu },
            { Slot, Right, Shift, { GAME_ACTION_QUICK_LOOT } },
        },
        EMinimapKeys::OwnRows);
}

TMouseActionMappings TMouseInputToGameActionMapper::leftSmartClickMappings()
{
    using namespace mousetable;
    return withSharedElementMappings(
        {
            { World, Left, None, { GAME_ACTION_SMART_CLICK } },
            { World, Left, Shift, Look },
            { World, Left, Ctrl,
                { GAME_ACTION_PLAYER_MOVEMENT_INTENT, GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE } },
            { World, Left, Alt, { GAME_ACTION_QUICK_LOOT, GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE } },
            { World, Middle, None,
                { GAME_ACTION_PLAYER_MOVEMENT_INTENT, GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE } },
            { World, Right, None,
                { GAME_ACTION_CONTEXT_MENU, GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE } },
            { Slot, Left, Ctrl, { GAME_ACTION_OPEN_IN_NEW_WINDOW } },
            { Slot, Left, Alt, { GAME_ACTION_QUICK_LOOT } },
        },
        EMinimapKeys::WorldViewRows);
}

void TMouseInputToGameActionMapper::setSchemeMappings(
    std::uint8_t controlScheme, TMouseActionMappings mappings)
{
    m_schemeMappings[controlScheme] = std::move(mappings);
}

TGameActionTypes TMouseInputToGameActionMapper::findMouseActionTypeList(
    EMouseContext context, int button, int modifiers) const
{
    const TGameActionTypes *pAnyElementTypes = nullptr;
    for (const TMouseActionMapping &row : m_currentMappings) {
        const bool matches = (row.context == context || row.context == MouseContextWorldMap) &&
            row.button == button &&
            (row.modifiers == TMouseActionMapping::AnyModifiers || row.modifiers == modifiers);
        if (!matches)
            continue;
        // A row for the clicked element beats every row for any element.
        if (row.context != MouseContextWorldMap)
            return row.actionTypes;
        pAnyElementTypes = &row.actionTypes;
    }
    return pAnyElementTypes != nullptr ? *pAnyElementTypes : TGameActionTypes();
}

std::shared_ptr<IGameAction> TMouseInputToGameActionMapper::getDefaultMouseGameAction(
    EMouseContext context, int button, int modifiers, const TGameActionList &availableActions) const
{
    for (EGameActionType type : findMouseActionTypeList(context, button, modifiers)) {
        if (auto pAction = findGameActionOfType(availableActions, type))
            return pAction;
    }
    return nullptr;
}

void TMouseInputToGameActionMapper::applyControlAndLootScheme(
    std::uint8_t controlScheme, std::uint8_t lootScheme)
{
    m_controlScheme = controlScheme;
    m_currentMappings = m_schemeMappings.at(controlScheme);
    if (controlScheme == ControlSchemeClassic)
        m_currentMappings = classicWithLootScheme(std::move(m_currentMappings), lootScheme);
}

void applyControlAndLootSchemeListIndexes(
    TMouseInputToGameActionMapper &mapper, int controlSchemeIndex, int lootSchemeIndex)
{
    const int controlIndex =
        clampedListIndex(controlSchemeIndex, getControlSchemeListModel().size(), "Control scheme");
    const int lootIndex = clampedListIndex(lootSchemeIndex, getLootSchemeListModel().size(), "Loot scheme");
    mapper.applyControlAndLootScheme(
        static_cast<std::uint8_t>(FindControlSchemeForListModelIndex(controlIndex)),
        static_cast<std::uint8_t>(FindLootSchemeForListModelIndex(lootIndex)));
}

} // namespace dravo::input
