#pragma once

#include "input/gameactioncontexts/IGameActionContext.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace dravo::input {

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
    static constexpr EGameActionType ActionType = EGameActionType::Use;

    TGameActionUse(TGameActionContextPointer pLocation, TGameActionContextPointer pObject);

    EGameActionType getActionType() const override { return ActionType; }
};

// Opens a container in the window it already has, or in the first free one.
class TGameActionOpen : public TGameActionUse {
public:
    static constexpr EGameActionType ActionType = EGameActionType::Open;

    using TGameActionUse::TGameActionUse;

    EGameActionType getActionType() const override { return ActionType; }
};

class TGameActionOpenInNewWindow : public TGameActionOpen {
public:
    static constexpr EGameActionType ActionType = EGameActionType::OpenInNewWindow;

    using TGameActionOpen::TGameActionOpen;

    EGameActionType getActionType() const override { return ActionType; }
};

class TGameActionWrap : public TGameActionUse {
public:
    static constexpr EGameActionType ActionType = EGameActionType::Wrap;

    using TGameActionUse::TGameActionUse;

    EGameActionType getActionType() const override { return ActionType; }
};

class TGameActionUnwrap : public TGameActionUse {
public:
    static constexpr EGameActionType ActionType = EGameActionType::Unwrap;

    using TGameActionUse::TGameActionUse;

    EGameActionType getActionType() const override { return ActionType; }
};

// Uses an object on the creature of an id.
class TGameActionUseOnCreature : public TGameActionOnObject {
public:
    static constexpr EGameActionType ActionType = EGameActionType::UseOnCreature;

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
    static constexpr EGameActionType ActionType = EGameActionType::PlayerTradeItem;

    using TGameActionUseOnCreature::TGameActionUseOnCreature;

    EGameActionType getActionType() const override { return ActionType; }
};

// Uses an object with a target. Made without a target; the use-with handler
// sets the target the player picks and publishes the same action again.
class TGameActionUseWith : public TGameActionOnObject {
public:
    static constexpr EGameActionType ActionType = EGameActionType::UseWith;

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
    static constexpr EGameActionType ActionType = EGameActionType::MoveUp;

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
    static constexpr EGameActionType ActionType = EGameActionType::MoveObject;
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

using TGameActionUseOnTarget = TGameActionOnObjectOfType<EGameActionType::UseOnTarget>;
using TGameActionUseOnYourself = TGameActionOnObjectOfType<EGameActionType::UseOnYourself>;
using TGameActionLook = TGameActionOnObjectOfType<EGameActionType::Look>;
using TGameActionQuickLoot = TGameActionOnObjectOfType<EGameActionType::QuickLoot>;
using TGameActionRotate = TGameActionOnObjectOfType<EGameActionType::Rotate>;
using TGameActionConfigureShowOffSocket = TGameActionOnObjectOfType<EGameActionType::ConfigureShowOffSocket>;
// The target the cross-hair picked: its location and what lies there.
using TGameActionTargetSelected = TGameActionOnObjectOfType<EGameActionType::TargetSelected>;
using TGameActionGetTextForReport = TGameActionOnObjectOfType<EGameActionType::GetTextForReport>;
// Inspects the object at a trade-window entry or at its location.
using TGameActionInspectObject = TGameActionAtLocation<EGameActionType::InspectObject>;
// Browses a map field; the location is a world-map coordinate.
using TGameActionBrowseField = TGameActionAtLocation<EGameActionType::BrowseField>;
using TGameActionOpenParentContainer = TGameActionAtLocation<EGameActionType::OpenParentContainer>;

namespace gameactions {
// Gathers the shared loot of the reward chest.
using TGameActionGatherAll = TGameActionOnObjectOfType<EGameActionType::GatherAll>;
} // namespace gameactions

} // namespace dravo::input
