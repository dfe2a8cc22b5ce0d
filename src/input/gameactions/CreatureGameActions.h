#pragma once

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionValue.h"

#include <QString>

#include <cstdint>

namespace dravo::input {

// An action on the creature of an id; the type says what to do (look, attack,
// follow, stop, highlight, copy the name, open its skill wheel).
class TGameActionCreature : public IGameAction {
public:
    // With creature 0: the player stops following whomever it follows.
    static constexpr EGameActionType StopFollowType = EGameActionType::StopFollow;

    TGameActionCreature(EGameActionType actionType, std::uint32_t creatureID);

    EGameActionType getActionType() const override { return m_actionType; }
    virtual std::uint32_t getCreatureID() const { return m_creatureID; }

private:
    EGameActionType m_actionType;
    std::uint32_t m_creatureID;
};

// A creature action that keeps the creature's name, so that it still names the
// player when the creature has left the screen (party and inspection commands).
class TGameActionCreatureWithName : public TGameActionCreature {
public:
    TGameActionCreatureWithName(EGameActionType actionType, std::uint32_t creatureID, QString creatureName);

    virtual QString getCreatureName() const { return m_creatureName; }

private:
    QString m_creatureName;
};

using TGameActionAttackNextTarget = TGameActionOfType<EGameActionType::AttackNextTarget>;
using TGameActionAttackPreviousTarget = TGameActionOfType<EGameActionType::AttackPreviousTarget>;

} // namespace dravo::input
