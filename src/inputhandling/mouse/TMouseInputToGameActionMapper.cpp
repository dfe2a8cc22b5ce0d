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

const std::vector<int> Walk { GAME_ACTION_PLAYER_MOVEMENT_INTENT };
const std::vector<int> Look { GAME_ACTION_LOOK, GAME_ACTION_LOOK_AT_CREATURE,
    GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE };
const std::vector<int> UseOrOpen { GAME_ACTION_USE, GAME_ACTION_USE_ON_CREATURE, GAME_ACTION_USE_WITH,
    GAME_ACTION_OPEN, GAME_ACTION_OPEN_IN_NEW_WINDOW, GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE };
const std::vector<int> UseOrOpenWithoutMessage { GAME_ACTION_USE, GAME_ACTION_USE_ON_CREATURE,
    GAME_ACTION_USE_WITH, GAME_ACTION_OPEN, GAME_ACTION_OPEN_IN_NEW_WINDOW };
const std::vector<int> AttackOrMessage { GAME_ACTION_ATTACK, GAME_ACTION_STOP_ATTACK,
    GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE };
const std::vector<int> SmartRight { GAME_ACTION_ATTACK, GAME_ACTION_STOP_ATTACK, GAME_ACTION_USE,
    GAME_ACTION_USE_ON_CREATURE, GAME_ACTION_USE_WITH, GAME_ACTION_OPEN, GAME_ACTION_OPEN_IN_NEW_WINDOW,
    GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE };
const std::vector<int> Menu { GAME_ACTION_CONTEXT_MENU };

} // namespace mousetable

// The rows of the lists, the minimap, the stash and the cyclopedia that the
// classic and legacy schemes share.
TMouseActionMappings sharedElementMappings()
{
    using namespace mousetable;
    return {
        { 4, Right, Any, Menu },
        { 5, Right, Any, Menu },
        { 6, Right, Any, Menu },
        { 6, Left, CtrlShift, { GAME_ACTION_TELEPORT_TO_COORDINATE } },
        { 6, Left, Any, Walk },
        { 7, Right, Any, Menu },
        { 8, Left, None, { GAME_ACTION_STASH_OPEN_RETRIEVE_DIALOG } },
        { 8, Right, None, Menu },
        { 9, Left, None, { GAME_ACTION_CYCLOPEDIA_MAP_SELECTION_ITEM } },
        { 9, Right, Any, Menu },
        { 9, Left, CtrlShift, { GAME_ACTION_TELEPORT_TO_COORDINATE } },
        { 9, Left, Shift, Walk },
        { 10, Right, None, Menu },
    };
}

TMouseActionMappings withSharedElementMappings(TMouseActionMappings mappings)
{
    for (TMouseActionMapping &row : sharedElementMappings())
        mappings.push_back(std::move(row));
    return mappings;
}

int clampedListIndex(int index, int listSize, const char *what)
{
    const int clamped = qBound(0, index, listSize - 1);
    if (clamped != index)
        qWarning() << what << "list index" << index << "is out of range, using" << clamped;
    return clamped;
}

TMouseActionMappings::iterator findRow(TMouseActionMappings &mappings, int context, int button, int modifiers)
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
        const auto leftClick = findRow(mappings, 0, Left, None);
        if (leftClick != mappings.end())
            leftClick->actionTypes.insert(leftClick->actionTypes.begin(), GAME_ACTION_QUICK_LOOT);
        const auto shiftRightClick = findRow(mappings, 0, Right, Shift);
        if (shiftRightClick != mappings.end())
            mappings.erase(shiftRightClick);
    } else if (lootScheme == LootSchemeRightClick) {
        const auto rightClick = findRow(mappings, 0, Right, None);
        if (rightClick != mappings.end()) {
            std::vector<int> &types = rightClick->actionTypes;
            const auto use = std::find(types.begin(), types.end(), GAME_ACTION_USE);
            types.insert(use == types.end() ? types.end() : use + 1, GAME_ACTION_QUICK_LOOT);
        }
        const auto shiftRightClick = findRow(mappings, 0, Right, Shift);
        if (shiftRightClick != mappings.end())
            shiftRightClick->actionTypes = UseOrOpen;
        // A right click on a container item must never loot it.
        const auto slotLeftClick = findRow(mappings, MouseContextObjectSlot, Left, None);
        mappings.insert(
            slotLeftClick, TMouseActionMapping { MouseContextObjectSlot, Right, None, SmartRight });
    }
    return mappings;
}

} // namespace

TMouseActionMappings TMouseInputToGameActionMapper::classicMappings()
{
    using namespace mousetable;
    return withSharedElementMappings({
        { 0, Left, None, Walk },
        { 0, Middle, None, Look },
        { 0, Left, Shift, Look },
        { 0, Left, Ctrl, { GAME_ACTION_CONTEXT_MENU, GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE } },
        { 0, Left, Alt, { GAME_ACTION_ATTACK, GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE } },
        { 0, Left, CtrlAlt, { GAME_ACTION_ATTACK, GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE } },
        { 0, Right, None, SmartRight },
        { 0, Right, Ctrl, { GAME_ACTION_CONTEXT_MENU, GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE } },
        { 0, Right, Shift, { GAME_ACTION_QUICK_LOOT } },
        { 1, Left, None, { GAME_ACTION_ATTACK, GAME_ACTION_STOP_ATTACK } },
        { 1, Right, None, Menu },
        { 2, Left, None, Look },
        { 2, Right, None, Menu },
        { 3, Left, None, { GAME_ACTION_QUICK_LOOT } },
        { 3, Left, Alt, UseOrOpenWithoutMessage },
        { 3, Left, CtrlAlt, UseOrOpenWithoutMessage },
        { 3, Right, Shift, { GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE } },
    });
}

TMouseActionMappings TMouseInputToGameActionMapper::legacyMappings()
{
    using namespace mousetable;
    return withSharedElementMappings({
        { 0, Left, None, Walk },
        { 0, Middle, None, Walk },
        { 0, Left, Shift, Look },
        { 0, Left, Ctrl, UseOrOpen },
        { 0, Left, Alt, AttackOrMessage },
        { 0, Left, CtrlAlt, AttackOrMessage },
        { 0, Right, Any, { GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE } },
        { 0, Right, Ctrl, UseOrOpen },
        { 0, Right, None, { GAME_ACTION_CONTEXT_MENU, GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE } },
        { 0, Right, Shift, { GAME_ACTION_QUICK_LOOT } },
        { 1, Left, None, { GAME_ACTION_ATTACK, GAME_ACTION_STOP_ATTACK } },
        { 1, Left, Ctrl, Menu },
        { 2, Left, None, Look },
        { 2, Left, Ctrl, Menu },
        { 3, Left, Alt, Menu },
        { 3, Left, CtrlAlt, Menu },
        { 3, Right, Shift, { GAME_ACTION_QUICK_LOOT } },
    });
}

TMouseActionMappings TMouseInputToGameActionMapper::leftSmartClickMappings()
{
    using namespace mousetable;
    return {
        { 0, Left, None, { GAME_ACTION_SMART_CLICK } },
        { 0, Left, Shift, Look },
        { 0, Left, Ctrl,
            { GAME_ACTION_PLAYER_MOVEMENT_INTENT, GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE } },
        { 0, Left, Alt, { GAME_ACTION_QUICK_LOOT, GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE } },
        { 0, Middle, None,
            { GAME_ACTION_PLAYER_MOVEMENT_INTENT, GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE } },
        { 0, Right, None, { GAME_ACTION_CONTEXT_MENU, GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE } },
        { 3, Left, Ctrl, { GAME_ACTION_OPEN_IN_NEW_WINDOW } },
        { 3, Left, Alt, { GAME_ACTION_QUICK_LOOT } },
        { 6, Left, CtrlShift, { GAME_ACTION_TELEPORT_TO_COORDINATE } },
        { 4, Right, Any, Menu },
        { 5, Right, Any, Menu },
        { 7, Right, Any, Menu },
        { 8, Left, None, { GAME_ACTION_STASH_OPEN_RETRIEVE_DIALOG } },
        { 8, Right, None, Menu },
        { 9, Left, None, { GAME_ACTION_CYCLOPEDIA_MAP_SELECTION_ITEM } },
        { 9, Right, Any, Menu },
        { 9, Left, CtrlShift, { GAME_ACTION_TELEPORT_TO_COORDINATE } },
        { 9, Left, Shift, Walk },
        { 10, Right, None, Menu },
    };
}

void TMouseInputToGameActionMapper::setSchemeMappings(
    std::uint8_t controlScheme, TMouseActionMappings mappings)
{
    m_schemeMappings[controlScheme] = std::move(mappings);
}

std::vector<int> TMouseInputToGameActionMapper::findMouseActionTypeList(
    int context, int button, int modifiers) const
{
    const std::vector<int> *pAnyElementTypes = nullptr;
    for (const TMouseActionMapping &row : m_currentMappings) {
        const bool matches = (row.context == context || row.context == 0) && row.button == button &&
            (row.modifiers == TMouseActionMapping::AnyModifiers || row.modifiers == modifiers);
        if (!matches)
            continue;
        // A row for the clicked element beats every row for any element.
        if (row.context != 0)
            return row.actionTypes;
        pAnyElementTypes = &row.actionTypes;
    }
    return pAnyElementTypes != nullptr ? *pAnyElementTypes : std::vector<int>();
}

std::shared_ptr<IGameAction> TMouseInputToGameActionMapper::getDefaultMouseGameAction(
    int context, int button, int modifiers, const TGameActionList &availableActions) const
{
    for (int type : findMouseActionTypeList(context, button, modifiers)) {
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
