#pragma once

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/IGameAction.h"
#include "inputhandling/mouse/MouseContext.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace dravo::input {

// One row of a control scheme: for a kind of clicked element, a button and an
// exact modifier combination, the action types a click runs, the first one
// offered winning.
struct TMouseActionMapping {
    // Shift, Ctrl and Alt together stand for any modifiers.
    static constexpr int AnyModifiers = 0x0E000000;

    EMouseContext context = EMouseContext::WorldMap;
    int button = 0;
    int modifiers = 0;
    TGameActionTypes actionTypes {};

    bool operator==(const TMouseActionMapping &other) const
    {
        return context == other.context && button == other.button && modifiers == other.modifiers &&
            actionTypes == other.actionTypes;
    }
};

using TMouseActionMappings = std::vector<TMouseActionMapping>;

enum EControlScheme : std::uint8_t {
    ControlSchemeClassic = 1,
    ControlSchemeLegacy = 2,
    ControlSchemeLeftSmartClick = 3,
};

enum ELootScheme : std::uint8_t {
    LootSchemeRightClick = 0,
    LootSchemeShiftRightClick = 1,
    LootSchemeLeftClick = 2,
};

// Which of the actions a provider offers for a clicked thing a click means,
// under the player's control and loot schemes.
class TMouseInputToGameActionMapper {
public:
    std::uint8_t getControlScheme() const { return m_controlScheme; }
    const TMouseActionMappings &getCurrentMappings() const { return m_currentMappings; }

    void setSchemeMappings(std::uint8_t controlScheme, TMouseActionMappings mappings);

    TGameActionTypes findMouseActionTypeList(EMouseContext context, int button, int modifiers) const;
    std::shared_ptr<IGameAction> getDefaultMouseGameAction(
        EMouseContext context, int button, int modifiers, const TGameActionList &availableActions) const;

    // Starts again from the scheme's own table, so loot edits never pile up.
    // A scheme without a table throws std::out_of_range.
    void applyControlAndLootScheme(std::uint8_t controlScheme, std::uint8_t lootScheme);

    static TMouseActionMappings classicMappings();
    static TMouseActionMappings legacyMappings();
    static TMouseActionMappings leftSmartClickMappings();

private:
    std::uint8_t m_controlScheme = ControlSchemeClassic;
    TMouseActionMappings m_currentMappings;
    std::map<std::uint8_t, TMouseActionMappings> m_schemeMappings;
};

// Applies the schemes at the options' list positions. A position outside its
// list (a hand-edited options file) is clamped to the list and logged.
void applyControlAndLootSchemeListIndexes(
    TMouseInputToGameActionMapper &mapper, int controlSchemeIndex, int lootSchemeIndex);

} // namespace dravo::input
