#pragma once

#include "appearances/instances/TOutfitConfiguration.h"
#include "input/gameactions/IGameAction.h"

#include <QJsonDocument>

#include <cstdint>
#include <memory>
#include <vector>

namespace dravo::tutorial {

// The outfit the tutorial's player wears instead of the recorded one.
struct TSessiondumpHintOutfit {
    std::uint16_t m_OutfitID = 0;
    appearances::TOutfitConfiguration m_Configuration;
};

// One timed instruction of a tutorial: when the replay reaches its time, its
// game actions are published, and the replay waits there until the hint is
// completed.
class TSessiondumpHintBase {
public:
    virtual ~TSessiondumpHintBase();

    std::int64_t getTimestamp() const { return m_Timestamp; }
    void setTimestamp(std::int64_t timestamp) { m_Timestamp = timestamp; }
    bool isCompleted() const { return m_Completed; }
    void setCompleted(bool completed) { m_Completed = completed; }
    const std::vector<std::shared_ptr<input::IGameAction>> &getGameActions() const { return m_GameActions; }
    void addGameAction(std::shared_ptr<input::IGameAction> pGameAction);

    // The actions to publish now, in their order. A hint that only publishes
    // is done with that; a condition goes through its states.
    virtual std::vector<std::shared_ptr<input::IGameAction>> takeGameActionsToPublish();

private:
    std::int64_t m_Timestamp = 0;
    bool m_Completed = false;
    std::vector<std::shared_ptr<input::IGameAction>> m_GameActions;
};

class TSessiondumpHintSkipTo : public TSessiondumpHintBase {
public:
    explicit TSessiondumpHintSkipTo(std::int64_t target);
};

class TSessiondumpHintTutorialProgress : public TSessiondumpHintBase {
public:
    explicit TSessiondumpHintTutorialProgress(const QString &progress);
};

// Waits until the player does what the hint asks: the expected action, in
// the place, on the object or creature it names. Its game actions are the
// presentation that guides the player there: tutorial markers, text hints
// and mouse trails.
class TSessiondumpHintCondition : public TSessiondumpHintBase {
public:
    enum class EState { INACTIVE, WAITING, FULFILLED };

    explicit TSessiondumpHintCondition(std::shared_ptr<input::IGameAction> pExpectedGameAction);

    // The presentation when the condition becomes due, nothing while it
    // waits, and the removal of all markers once it is fulfilled, which
    // completes it.
    std::vector<std::shared_ptr<input::IGameAction>> takeGameActionsToPublish() override;
    // True when the action fulfils the waiting condition. An action that
    // comes before the presentation does not count.
    virtual bool handleGameAction(const std::shared_ptr<input::IGameAction> &pGameAction);
    EState getState() const { return m_State; }

    // Whether the player's action is the expected one: same type, and the
    // fields that make it the same deed (target field, source and
    // destination, object, creature, text, button).
    static bool isMatchingGameAction(const std::shared_ptr<input::IGameAction> &pExpected,
        const std::shared_ptr<input::IGameAction> &pActual);

private:
    std::shared_ptr<input::IGameAction> m_pExpectedGameAction;
    EState m_State = EState::INACTIVE;
};

// The hints of one tutorial dump, ordered by time, and the outfits of a male
// and a female player.
class TSessiondumpHints {
public:
    TSessiondumpHints() = default;
    // Throws std::invalid_argument for a document that is not a hints document.
    explicit TSessiondumpHints(const QJsonDocument &document);

    const std::vector<std::shared_ptr<TSessiondumpHintBase>> &getHints() const { return m_Hints; }
    const TSessiondumpHintOutfit &getMaleOutfit() const { return m_MaleOutfit; }
    const TSessiondumpHintOutfit &getFemaleOutfit() const { return m_FemaleOutfit; }
    void addHint(std::shared_ptr<TSessiondumpHintBase> pHint);

private:
    std::vector<std::shared_ptr<TSessiondumpHintBase>> m_Hints;
    TSessiondumpHintOutfit m_MaleOutfit;
    TSessiondumpHintOutfit m_FemaleOutfit;
};

} // namespace dravo::tutorial
