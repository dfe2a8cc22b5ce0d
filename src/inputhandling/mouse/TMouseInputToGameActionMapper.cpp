/*
 * Decides which game action a mouse click means, from the clicked element, the button and the held
 * modifiers. Each control scheme is a table of rows that list action types in order of preference;
 * applyControlAndLootScheme() copies the chosen table into the current one and, for the classic
 * scheme, adapts it to the loot scheme. A click then looks up its row and takes the first listed
 * type that is among the available actions. Row order carries meaning: among rows for a specific
 * element the first match wins, among world map rows the last.
 */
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
constexpr EMouseContext World = EMouseContext::WorldMap;
constexpr EMouseContext BattleList = EMouseContext::BattleList;
constexpr EMouseContext PartyList = EMouseContext::PartyBattleList;
constexpr EMouseContext Slot = EMouseContext::ObjectSlot;
constexpr EMouseContext ChatTab = EMouseContext::ChatTab;
constexpr EMouseContext ChatText = EMouseContext::ChatText;
constexpr EMouseContext Minimap = EMouseContext::Minimap;
constexpr EMouseContext VipList = EMouseContext::VipList;
constexpr EMouseContext Stash = EMouseContext::Stash;
constexpr EMouseContext CyclopediaMap = EMouseContext::CyclopediaMap;
constexpr EMouseContext DepotDetail = EMouseContext::DepotSearchDetail;

// The values of Qt::LeftButton, Qt::RightButton and Qt::MiddleButton, so button codes from Qt
// events compare directly.
constexpr int Left = 1;
constexpr int Right = 2;
constexpr int Middle = 4;

// The modifier values equal Qt's keyboard modifier flags and combine by bitwise or: CtrlShift is
// 0x06000000. Rows compare the whole value, so a Ctrl row does not match Ctrl+Shift.
constexpr int None = 0;
constexpr int Shift = 0x02000000;
constexpr int Ctrl = 0x04000000;
constexpr int Alt = 0x08000000;
constexpr int CtrlShift = Ctrl | Shift;
constexpr int CtrlAlt = Ctrl | Alt;
constexpr int Any = TMouseActionMapping::AnyModifiers;

// In these lists the order is the preference: an earlier type wins if the click offers several.
const TGameActionTypes Walk { EGameActionType::PlayerMovementIntent };
const TGameActionTypes Look { EGameActionType::Look, EGameActionType::LookAtCreature,
    EGameActionType::AddBeneathMiddleWorldmapMessage };
const TGameActionTypes UseOrOpen { EGameActionType::Use, EGameActionType::UseOnCreature,
    EGameActionType::UseWith, EGameActionType::Open, EGameActionType::OpenInNewWindow,
    EGameActionType::AddBeneathMiddleWorldmapMessage };
// For object slots: the same types as UseOrOpen without the world map message at the end.
const TGameActionTypes UseOrOpenWithoutMessage { EGameActionType::Use, EGameActionType::UseOnCreature,
    EGameActionType::UseWith, EGameActionType::Open, EGameActionType::OpenInNewWindow };
const TGameActionTypes AttackOrMessage { EGameActionType::Attack, EGameActionType::StopAttack,
    EGameActionType::AddBeneathMiddleWorldmapMessage };
// Attack types stand before use types, so where a click offers both, it attacks.
const TGameActionTypes SmartRight { EGameActionType::Attack, EGameActionType::StopAttack,
    EGameActionType::Use, EGameActionType::UseOnCreature, EGameActionType::UseWith, EGameActionType::Open,
    EGameActionType::OpenInNewWindow, EGameActionType::AddBeneathMiddleWorldmapMessage };
const TGameActionTypes Menu { EGameActionType::ContextMenu };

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
    // Without the two rows that depend on this, those minimap clicks find no row of their own and
    // fall through to the world map rows.
    const bool minimapOwnRows = minimapKeys == EMinimapKeys::OwnRows;
    mappings.push_back({ ChatTab, Right, Any, Menu });
    mappings.push_back({ ChatText, Right, Any, Menu });
    if (minimapOwnRows)
        mappings.push_back({ Minimap, Right, Any, Menu });
    mappings.push_back({ Minimap, Left, CtrlShift, { EGameActionType::TeleportToCoordinate } });
    // Behind the teleport: an element's first matching row wins, and this one
    // matches any keys.
    if (minimapOwnRows)
        mappings.push_back({ Minimap, Left, Any, Walk });
    mappings.insert(mappings.end(),
        {
            { VipList, Right, Any, Menu },
            { Stash, Left, None, { EGameActionType::StashOpenRetrieveDialog } },
            { Stash, Right, None, Menu },
            { CyclopediaMap, Left, None, { EGameActionType::CyclopediaMapSelectionItem } },
            { CyclopediaMap, Right, Any, Menu },
            { CyclopediaMap, Left, CtrlShift, { EGameActionType::TeleportToCoordinate } },
            { CyclopediaMap, Left, Shift, Walk },
            { DepotDetail, Right, None, Menu },
        });
    // The shared rows stand behind the scheme's own, so a scheme row for the same element and
    // click takes precedence.
    return mappings;
}

// The list must have at least one entry, since the upper bound is listSize - 1. With three
// entries, 5 becomes 2 and -1 becomes 0; the text in what only names the list in the warning.
int clampedListIndex(int index, int listSize, const char *what)
{
    const int clamped = qBound(0, index, listSize - 1);
    if (clamped != index)
        qWarning() << what << "list index" << index << "is out of range, using" << clamped;
    return clamped;
}

// Compares the modifiers literally, so a row for any modifiers is found only by asking for
// AnyModifiers. Returns end() if there is no such row, which callers must test before
// dereferencing.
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
    // A loot scheme that matches neither branch leaves the table as it is.
    if (lootScheme == LootSchemeLeftClick) {
        const auto leftClick = findRow(mappings, World, Left, None);
        // Put in front of the walk, QuickLoot wins whenever the click offers it; otherwise the
        // click still walks.
        if (leftClick != mappings.end())
            leftClick->actionTypes.insert(leftClick->actionTypes.begin(), EGameActionType::QuickLoot);
        const auto shiftRightClick = findRow(mappings, World, Right, Shift);
        // The plain left click loots now, so the separate loot click goes. With its row erased,
        // Shift and right click finds no world map row in this scheme.
        if (shiftRightClick != mappings.end())
            mappings.erase(shiftRightClick);
    } else if (lootScheme == LootSchemeRightClick) {
        const auto rightClick = findRow(mappings, World, Right, None);
        if (rightClick != mappings.end()) {
            TGameActionTypes &types = rightClick->actionTypes;
            const auto use = std::find(types.begin(), types.end(), EGameActionType::Use);
            // Loot comes directly behind Use: SmartRight becomes Attack, StopAttack, Use,
            // QuickLoot, UseOnCreature and so on. If the row has no Use, loot goes to the end of
            // the list.
            types.insert(use == types.end() ? types.end() : use + 1, EGameActionType::QuickLoot);
        }
        const auto shiftRightClick = findRow(mappings, World, Right, Shift);
        // Plain right click loots now, so Shift and right click takes over using and opening.
        if (shiftRightClick != mappings.end())
            shiftRightClick->actionTypes = UseOrOpen;
        // A right click on a container item must never loot it.
        const auto slotLeftClick = findRow(mappings, Slot, Left, None);
        // Needed because the world map's right click, which now contains QuickLoot, would
        // otherwise answer for slots too. SmartRight has no loot type, and a slot row beats the
        // world map rows wherever it stands in the table.
        mappings.insert(slotLeftClick, TMouseActionMapping { Slot, Right, None, SmartRight });
    }
    return mappings;
}

} // namespace

// Clicks without a row for their element use the world map's: a plain right click on a slot gets
// SmartRight, and Shift with a left click there gets Look. The loot scheme is not applied yet, as
// this is the base table.
TMouseActionMappings TMouseInputToGameActionMapper::classicMappings()
{
    using namespace mousetable;
    return withSharedElementMappings(
        {
            { World, Left, None, Walk },
            { World, Middle, None, Look },
            { World, Left, Shift, Look },
            { World, Left, Ctrl,
                { EGameActionType::ContextMenu, EGameActionType::AddBeneathMiddleWorldmapMessage } },
            { World, Left, Alt,
                { EGameActionType::Attack, EGameActionType::AddBeneathMiddleWorldmapMessage } },
            { World, Left, CtrlAlt,
                { EGameActionType::Attack, EGameActionType::AddBeneathMiddleWorldmapMessage } },
            { World, Right, None, SmartRight },
            { World, Right, Ctrl,
                { EGameActionType::ContextMenu, EGameActionType::AddBeneathMiddleWorldmapMessage } },
            { World, Right, Shift, { EGameActionType::QuickLoot } },
            { BattleList, Left, None, { EGameActionType::Attack, EGameActionType::StopAttack } },
            { BattleList, Right, None, Menu },
            { PartyList, Left, None, Look },
            { PartyList, Right, None, Menu },
            { Slot, Left, None, { EGameActionType::QuickLoot } },
            { Slot, Left, Alt, UseOrOpenWithoutMessage },
            { Slot, Left, CtrlAlt, UseOrOpenWithoutMessage },
            { Slot, Right, Shift, { EGameActionType::AddBeneathMiddleWorldmapMessage } },
        },
        EMinimapKeys::OwnRows);
}

// The world map row for a right click with any modifiers has to stand before the more exact ones,
// because the last matching world map row wins. Ctrl and right click matches both and gets
// UseOrOpen, while Alt and right click matches only the general row and gets just the message.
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
            { World, Right, Any, { EGameActionType::AddBeneathMiddleWorldmapMessage } },
            { World, Right, Ctrl, UseOrOpen },
            { World, Right, None,
                { EGameActionType::ContextMenu, EGameActionType::AddBeneathMiddleWorldmapMessage } },
            { World, Right, Shift, { EGameActionType::QuickLoot } },
            { BattleList, Left, None, { EGameActionType::Attack, EGameActionType::StopAttack } },
            { BattleList, Left, Ctrl, Menu },
            { PartyList, Left, None, Look },
            { PartyList, Left, Ctrl, Menu },
            { Slot, Left, Alt, Menu },
            { Slot, Left, CtrlAlt, Menu },
            { Slot, Right, Shift, { EGameActionType::QuickLoot } },
        },
        EMinimapKeys::OwnRows);
}

// Lists have few rows here, so a plain left click on a battle list entry or a slot falls through
// to SmartClick. The slot rows for Ctrl and Alt override the world map's meanings of these keys.
TMouseActionMappings TMouseInputToGameActionMapper::leftSmartClickMappings()
{
    using namespace mousetable;
    return withSharedElementMappings(
        {
            { World, Left, None, { EGameActionType::SmartClick } },
            { World, Left, Shift, Look },
            { World, Left, Ctrl,
                { EGameActionType::PlayerMovementIntent, EGameActionType::AddBeneathMiddleWorldmapMessage } },
            { World, Left, Alt,
                { EGameActionType::QuickLoot, EGameActionType::AddBeneathMiddleWorldmapMessage } },
            { World, Middle, None,
                { EGameActionType::PlayerMovementIntent, EGameActionType::AddBeneathMiddleWorldmapMessage } },
            { World, Right, None,
                { EGameActionType::ContextMenu, EGameActionType::AddBeneathMiddleWorldmapMessage } },
            { Slot, Left, Ctrl, { EGameActionType::OpenInNewWindow } },
            { Slot, Left, Alt, { EGameActionType::QuickLoot } },
        },
        EMinimapKeys::WorldViewRows);
}

// Replaces a stored table only; the current mappings change with the next
// applyControlAndLootScheme().
void TMouseInputToGameActionMapper::setSchemeMappings(
    std::uint8_t controlScheme, TMouseActionMappings mappings)
{
    m_schemeMappings[controlScheme] = std::move(mappings);
}

// Answers with the types of a single row and never merges rows. An element row ends the search
// even if none of its types turns out to be available, so the world map rows are then not tried.
// Without a match the list is empty.
TGameActionTypes TMouseInputToGameActionMapper::findMouseActionTypeList(
    EMouseContext context, int button, int modifiers) const
{
    const TGameActionTypes *pAnyElementTypes = nullptr;
    for (const TMouseActionMapping &row : m_currentMappings) {
        // The context test lets world map rows through for every element. The modifiers must be
        // equal unless the row accepts any, so Ctrl+Shift+Alt is answered only by rows with
        // AnyModifiers.
        const bool matches = (row.context == context || row.context == EMouseContext::WorldMap) &&
            row.button == button &&
            (row.modifiers == TMouseActionMapping::AnyModifiers || row.modifiers == modifiers);
        if (!matches)
            continue;
        // A row for the clicked element beats every row for any element.
        if (row.context != EMouseContext::WorldMap)
            return row.actionTypes;
        // No return here: a row for the clicked element may still follow, and a later world map
        // match replaces this one.
        pAnyElementTypes = &row.actionTypes;
    }
    return pAnyElementTypes != nullptr ? *pAnyElementTypes : TGameActionTypes {};
}

// The order of the row's types decides, not the order of the available actions. For a row with
// Attack before Use, a click that offers both yields Attack. Null means that the click has no
// default action.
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
    // The loot edits below are made on this copy. The stored table stays as registered, so
    // switching loot schemes back and forth does not add QuickLoot twice.
    m_currentMappings = m_schemeMappings.at(controlScheme);
    if (controlScheme == ControlSchemeClassic)
        m_currentMappings = classicWithLootScheme(std::move(m_currentMappings), lootScheme);
}

// Takes positions in the option lists rather than scheme values. Both are brought into range
// first, so an index outside its list still selects an entry, and are then translated into the
// schemes they stand for.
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
