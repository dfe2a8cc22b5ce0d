#pragma once

#include "appearances/instances/TOutfitConfiguration.h"
#include "input/gameactions/IGameAction.h"

#include <QJsonDocument>

#include <cstdint>
#include <memory>
#include <vector>

namespace dravo::appearances {
class TOutfitAppearanceInstance;
class TAppearanceInstanceFactory;
} // namespace dravo::appearances

namespace dravo::tutorial {

// The kinds of hint, named as the hints document names them.
enum class ESessiondumpHintType : std::int32_t {
    CONDITION = 1,
    SKIP_TO = 2,
    SWITCH_CHANNEL = 3,
    TUTORIAL_PROGRESS = 4,
};

enum class ESessiondumpHintConditionState : std::int32_t {
    // Made by the parser; the replay has not reached it yet.
    INACTIVE = 0,
    // Its presentation has been handed out; it waits for the expected action.
    WAITING = 1,
    // The expected action has been seen; the closing action is still to come.
    FULFILLED = 2,
};

// The outfit the tutorial's player wears instead of the recorded one.
struct TTutorialOutfit {
    std::uint16_t m_OutfitID = 0;
    appearances::TOutfitConfiguration m_Configuration;
};

// One timed instruction of a tutorial: when the replay reaches its time, its
// game actions are published, and the replay waits there until the hint is
// completed. A completed hint is passed over from then on.
class TSessiondumpHintBase {
public:
    explicit TSessiondumpHintBase(ESessiondumpHintType type);
    virtual ~TSessiondumpHintBase();

    virtual ESessiondumpHintType getType() const { return m_Type; }
    virtual std::int64_t getTimestamp() const { return m_Timestamp; }
    virtual void setTimestamp(const std::int64_t &timestamp) { m_Timestamp = timestamp; }
    virtual bool isCompleted() const { return m_IsCompleted; }
    // There is no way back to open.
    virtual void setCompleted() { m_IsCompleted = true; }
    // The actions this hint shows or publishes.
    virtual std::vector<std::shared_ptr<input::IGameAction>> getGameActions() const = 0;
    // The actions to publish now, in their order, and the hint moves on.
    virtual std::vector<std::shared_ptr<input::IGameAction>> takeGameActionsToPublish() = 0;

private:
    std::int64_t m_Timestamp = 0;
    ESessiondumpHintType m_Type;
    bool m_IsCompleted = false;
};

// Publishes one action and is done with that.
class TSessiondumpHintPublishGameAction : public TSessiondumpHintBase {
public:
    TSessiondumpHintPublishGameAction(
        ESessiondumpHintType type, std::shared_ptr<input::IGameAction> pGameAction);

    std::vector<std::shared_ptr<input::IGameAction>> getGameActions() const override
    {
        return { m_pGameAction };
    }
    std::vector<std::shared_ptr<input::IGameAction>> takeGameActionsToPublish() override;

private:
    std::shared_ptr<input::IGameAction> m_pGameAction;
};

// Skips the replay ahead to its target.
class TSessiondumpHintSkipTo : public TSessiondumpHintPublishGameAction {
public:
    explicit TSessiondumpHintSkipTo(std::int64_t target);
};

// Switches the chat to the server log (channel 131070) or the local chat.
class TSessiondumpHintSwitchChannel : public TSessiondumpHintPublishGameAction {
public:
    static constexpr std::int32_t ServerLogChannelID = 131070;

    explicit TSessiondumpHintSwitchChannel(std::int32_t channelID);
};

// Reports how far the player has come.
class TSessiondumpHintTutorialProgress : public TSessiondumpHintPublishGameAction {
public:
    explicit TSessiondumpHintTutorialProgress(const QString &progress);
};

// Waits until the player does what the hint asks: the expected action, in
// the place, on the object or creature it names. Its game actions are the
// presentation that guides the player there: tutorial markers, text hints
// and mouse trails.
class TSessiondumpHintCondition : public TSessiondumpHintBase {
public:
    using EState = ESessiondumpHintConditionState;

    explicit TSessiondumpHintCondition(std::shared_ptr<input::IGameAction> pExpectedGameAction);

    // The presentation when the condition becomes due, nothing while it
    // waits, and the removal of all markers once it is fulfilled, which
    // completes it.
    std::vector<std::shared_ptr<input::IGameAction>> takeGameActionsToPublish() override;
    // True when the action fulfils the waiting condition. An action that
    // comes before the presentation does not count.
    virtual bool handleGameAction(const std::shared_ptr<input::IGameAction> &pGameAction);
    virtual std::shared_ptr<input::IGameAction> getExpectedGameAction() const
    {
        return m_pExpectedGameAction;
    }
    std::vector<std::shared_ptr<input::IGameAction>> getGameActions() const override { return m_GameActions; }
    virtual void addGameAction(const std::shared_ptr<input::IGameAction> &pGameAction);
    EState getState() const { return m_State; }

    // Whether the player's action is the expected one: same type, and the
    // fields that make it the same deed (target field, source and
    // destination, object, creature, text, button).
    static bool isMatchingGameAction(const std::shared_ptr<input::IGameAction> &pExpected,
        const std::shared_ptr<input::IGameAction> &pActual);

private:
    std::shared_ptr<input::IGameAction> m_pExpectedGameAction;
    EState m_State = EState::INACTIVE;
    std::vector<std::shared_ptr<input::IGameAction>> m_GameActions;
};

// The hints of one tutorial dump, ordered by time, and the outfits of a male
// and a female player.
class TSessiondumpHints {
public:
    TSessiondumpHints() = default;
    // Throws std::invalid_argument for a document that is not a hints document.
    explicit TSessiondumpHints(const QJsonDocument &document);
    virtual ~TSessiondumpHints();

    // The player's outfit for the replay, facing north.
    virtual std::shared_ptr<appearances::TOutfitAppearanceInstance> createPlayerOutfit(
        bool male, const std::shared_ptr<appearances::TAppearanceInstanceFactory> &pFactory) const;
    virtual std::vector<std::shared_ptr<TSessiondumpHintBase>> getHints() const { return m_Hints; }
    // Keeps the list in time order; hints of one time keep the order they came in.
    virtual void addHint(const std::shared_ptr<TSessiondumpHintBase> &pHint);
    // The first hint not yet completed, or none.
    virtual std::shared_ptr<TSessiondumpHintBase> findNextOpenHint() const;
    // Completes, without publishing anything, the open hints before the time.
    virtual void completeOpenHintsBefore(const std::int64_t &timestamp);

    const TTutorialOutfit &getMaleOutfit() const { return m_MaleOutfit; }
    const TTutorialOutfit &getFemaleOutfit() const { return m_FemaleOutfit; }

private:
    TTutorialOutfit m_MaleOutfit;
    TTutorialOutfit m_FemaleOutfit;
    std::vector<std::shared_ptr<TSessiondumpHintBase>> m_Hints;
};

} // namespace dravo::tutorial
