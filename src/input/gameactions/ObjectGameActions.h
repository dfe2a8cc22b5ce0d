#pragma once

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace dravo::input {

class IGameActionContext;

using TGameActionContextPointer = std::shared_ptr<IGameActionContext>;

// An action about one object: where it lies (a location context) and which
// object it is (an object-type or creature context). Handlers turn both into
// the object position and identifier of a client message.
class TGameActionOnObject : public IGameAction {
public:
    const TGameActionContextPointer &getLocation() const { return m_pLocation; }
    const TGameActionContextPointer &getObject() const { return m_pObject; }

protected:
    TGameActionOnObject(TGameActionContextPointer pLocation, TGameActionContextPointer pObject);

    void setLocation(TGameActionContextPointer pLocation) { m_pLocation = std::move(pLocation); }

private:
    TGameActionContextPointer m_pLocation;
    TGameActionContextPointer m_pObject;
};

// An action about one object whose class is its type.
template<EGameActionType Type>
class TGameActionOnObjectOfType : public TGameActionOnObject {
public:
    static constexpr EGameActionType ActionType = Type;

    TGameActionOnObjectOfType(TGameActionContextPointer pLocation, TGameActionContextPointer pObject)
        : TGameActionOnObject(std::move(pLocation), std::move(pObject))
    {
    }

    EGameActionType getActionType() const override { return ActionType; }
};

// Uses an object; opening, wrapping and unwrapping are uses the server tells
// apart by their own messages or container index.
class TGameActionUse : public TGameActionOnObject {
public:
    static constexpr EGameActionType ActionType = GAME_ACTION_USE;

    TGameActionUse(TGameActionContextPointer pLocation, TGameActionContextPointer pObject);

    EGameActionType getActionType() const override { return ActionType; }
};

// Opens a container in the window it already has, or in the first free one.
class TGameActionOpen : public TGameActionUse {
public:
    static constexpr EGameActionType ActionType = GAME_ACTION_OPEN;

    using TGameActionUse::TGameActionUse;

    EGameActionType getActionType() const override { return ActionType; }
};

class TGameActionOpenInNewWindow : public TGameActionOpen {
public:
    static constexpr EGameActionType ActionType = GAME_ACTION_OPEN_IN_NEW_WINDOW;

    using TGameActionOpen::TGameActionOpen;

    EGameActionType getActionType() const override { return ActionType; }
};

class TGameActionWrap : public TGameActionUse {
public:
    static constexpr EGameActionType ActionType = GAME_ACTION_WRAP;

    using TGameActionUse::TGameActionUse;

    EGameActionType getActionType() const override { return ActionType; }
};

class TGameActionUnwrap : public TGameActionUse {
public:
    static constexpr EGameActionType ActionType = GAME_ACTION_UNWRAP;

    using TGameActionUse::TGameActionUse;

    EGameActionType getActionType() const override { return ActionType; }
};

// Uses an object on the creature of an id.
class TGameActionUseOnCreature : public TGameActionOnObject {
public:
    static constexpr EGameActionType ActionType = GAME_ACTION_USE_ON_CREATURE;

    TGameActionUseOnCreature(
        TGameActionContextPointer pLocation, TGameActionContextPointer pObject, std::uint32_t creatureID);

    EGameActionType getActionType() const override { return ActionType; }
    std::uint32_t getCreatureID() const { return m_creatureID; }

private:
    std::uint32_t m_creatureID;
};

// Offers an object in trade; the creature is the trade partner (0 until the
// player picks one).
class TGameActionPlayerTradeItem : public TGameActionUseOnCreature {
public:
    static constexpr EGameActionType ActionType = GAME_ACTION_PLAYER_TRADE_ITEM;

    using TGameActionUseOnCreature::TGameActionUseOnCreature;

    EGameActionType getActionType() const override { return ActionType; }
};

// Uses an object with a target. Made without a target; the use-with handler
// sets the target the player picks and publishes the same action again.
class TGameActionUseWith : public TGameActionOnObject {
public:
    static constexpr EGameActionType ActionType = GAME_ACTION_USE_WITH;

    TGameActionUseWith(TGameActionContextPointer pLocation, TGameActionContextPointer pObject);

    EGameActionType getActionType() const override { return ActionType; }
    bool hasTarget() const { return m_pTargetLocation && m_pTargetObject; }
    const TGameActionContextPointer &getTargetLocation() const { return m_pTargetLocation; }
    const TGameActionContextPointer &getTargetObject() const { return m_pTargetObject; }
    void setTarget(TGameActionContextPointer pTargetLocation, TGameActionContextPointer pTargetObject);

private:
    TGameActionContextPointer m_pTargetLocation;
    TGameActionContextPointer m_pTargetObject;
};

// Moves a container's content one level up; the generic handler turns it into
// a move of the whole content.
class TGameActionMoveUp : public TGameActionOnObject {
public:
    static constexpr EGameActionType ActionType = GAME_ACTION_MOVE_UP;

    TGameActionMoveUp(
        TGameActionContextPointer pLocation, TGameActionContextPointer pObject, std::uint8_t amount);

    EGameActionType getActionType() const override { return ActionType; }
    std::uint8_t getAmount() const { return m_amount; }

private:
    std::uint8_t m_amount;
};

// Moves an object from its location (the source) to a destination. The amount
// and the confirmation may change before the action is published again: the
// drop modifiers and the split-stack dialog set the amount, the stash
// confirmation sets the flag.
class TGameActionMoveObject : public TGameActionOnObject {
public:
    static constexpr EGameActionType ActionType = GAME_ACTION_MOVE_OBJECT;
    // The amount of a move up: the whole content, whatever it holds.
    static constexpr std::uint8_t WholeContent = 255;

    TGameActionMoveObject(TGameActionContextPointer pSourceLocation, TGameActionContextPointer pObject,
        std::uint8_t amount, TGameActionContextPointer pDestination, bool confirmed = false);

    EGameActionType getActionType() const override { return ActionType; }
    std::uint8_t getAmount() const { return m_amount; }
    void setAmount(std::uint8_t amount) { m_amount = amount; }
    const TGameActionContextPointer &getDestination() const { return m_pDestination; }
    bool isConfirmed() const { return m_confirmed; }
    void setConfirmed(bool confirmed) { m_confirmed = confirmed; }

private:
    std::uint8_t m_amount;
    TGameActionContextPointer m_pDestination;
    bool m_confirmed;
};

// An action that names a place only.
template<EGameActionType Type>
class TGameActionAtLocation : public gameactions::TGameActionSimple {
public:
    static constexpr EGameActionType ActionType = Type;

    explicit TGameActionAtLocation(TGameActionContextPointer pLocation)
        : TGameActionSimple(Type)
        , m_pLocation(std::move(pLocation))
    {
    }

    const TGameActionContextPointer &getLocation() const { return m_pLocation; }

private:
    TGameActionContextPointer m_pLocation;
};

using TGameActionUseOnTarget = TGameActionOnObjectOfType<GAME_ACTION_USE_ON_TARGET>;
using TGameActionUseOnYourself = TGameActionOnObjectOfType<GAME_ACTION_USE_ON_YOURSELF>;
using TGameActionLook = TGameActionOnObjectOfType<GAME_ACTION_LOOK>;
using TGameActionQuickLoot = TGameActionOnObjectOfType<GAME_ACTION_QUICK_LOOT>;
using TGameActionRotate = TGameActionOnObjectOfType<GAME_ACTION_ROTATE>;
using TGameActionConfigureShowOffSocket = TGameActionOnObjectOfType<GAME_ACTION_CONFIGURE_SHOW_OFF_SOCKET>;
// The target the cross-hair picked: its location and what lies there.
using TGameActionTargetSelected = TGameActionOnObjectOfType<GAME_ACTION_TARGET_SELECTED>;
using TGameActionGetTextForReport = TGameActionOnObjectOfType<GAME_ACTION_GET_TEXT_FOR_REPORT>;
// Inspects the object at a trade-window entry or at its location.
using TGameActionInspectObject = TGameActionAtLocation<GAME_ACTION_INSPECT_OBJECT>;
// Browses a map field; the location is a world-map coordinate.
using TGameActionBrowseField = TGameActionAtLocation<GAME_ACTION_BROWSE_FIELD>;
using TGameActionOpenParentContainer = TGameActionAtLocation<GAME_ACTION_OPEN_PARENT_CONTAINER>;

namespace gameactions {
// Gathers the shared loot of the reward chest.
using TGameActionGatherAll = TGameActionOnObjectOfType<GAME_ACTION_GATHER_ALL>;
} // namespace gameactions

} // namespace dravo::input
