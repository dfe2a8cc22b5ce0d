#pragma once

#include "creatures/movement/CreatureDirections.h"
#include "game/player/IPlayerMovementIntentHandler.h"
#include "inputhandling/movement/TPathPlanner.h"
#include "mapcoordinates/TWorldMapCoordinate.h"
#include "mapcoordinates/TWorldMapExtent.h"
#include "shared/valuetypes/TimeTypes.h"

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

namespace shared {
class IClockService;
}

namespace dravo::config {
class TClientOptions;
class TSidebarOptions;
} // namespace dravo::config

namespace dravo::creatures {
class TCreature;
class TCreatureMovementSpeedCalculator;
class TCreatureStorage;
} // namespace dravo::creatures

namespace dravo::game {
class TPlayerData;
struct TPlayerMovementIntentHandlerConfiguration;
} // namespace dravo::game

namespace dravo::minimap {
class TMinimapTileStorage;
}

namespace dravo::worldmap {
class TWorldMapStorage;
}

namespace dravo::input {

class IGameAction;
class TPlayerMovementIntent;

// Walks the player's character: keeps the walk target, plans a path to it,
// sends the planned steps and repeats a held movement key. Each step is shown
// at once, ahead of the server; the next one only after the server has
// confirmed the previous one and the step's time has passed. Refused steps
// are planned again, until sixteen refusals at one place end the walk.
class TPlayerMovementIntentHandler : public QObject, public game::IPlayerMovementIntentHandler {
    Q_OBJECT

public:
    enum ESetTargetResult : std::int32_t {
        NothingToSend = 0,
        SendPath = 1,
        SendStop = 2,
    };

    TPlayerMovementIntentHandler(
        std::shared_ptr<game::TPlayerMovementIntentHandlerConfiguration> pConfiguration,
        std::shared_ptr<config::TClientOptions> pClientOptions,
        std::shared_ptr<::shared::IClockService> pClockService,
        std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage,
        std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
        std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> pSpeedCalculator,
        std::shared_ptr<config::TSidebarOptions> pTacticsSettings,
        std::shared_ptr<game::TPlayerData> pPlayerData);
    ~TPlayerMovementIntentHandler() override;

    virtual void setMinimapTileStorage(std::shared_ptr<minimap::TMinimapTileStorage> pMinimapTileStorage);
    virtual void setPlayerCreature(std::weak_ptr<creatures::TCreature> pPlayerCreature);
    // Every frame, and on the session's timer: repeats a held key and takes
    // the next step when its time has come.
    virtual void update();
    virtual void onPlayerPositionUpdated(const worldmap::TWorldMapCoordinate &position);
    virtual void handleMovementIntent(std::shared_ptr<TPlayerMovementIntent> pIntent);
    // The server refused a step and turned the player.
    void onSnapBack(std::uint8_t lookDirection) override;
    virtual void sendRotation(std::uint8_t lookDirection);
    virtual void sendPath(const std::vector<creatures::ECreatureMoveDirection> &path);
    virtual bool isStepFromElevatedField(std::uint32_t direction);
    virtual ::shared::TMilliseconds getStepWaitTime(
        const worldmap::TWorldMapCoordinate &from, const worldmap::TWorldMapCoordinate &to);
    virtual void setLastPosition(const worldmap::TWorldMapCoordinate &position);
    virtual void setPlaceholderIntentFlag(std::int32_t kind);

public slots:
    // Movement actions reach this handler through the movement game-action handler.
    virtual void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public:
    // Shows a step of the player at once; the creature stays logically where
    // it is until the server confirms the step.
    virtual void moveCreatureLocally(const worldmap::TWorldMapExtent &offset);
    virtual void applyKeyCode(std::int32_t code);
    virtual bool isReadyForNextStep();
    // Where the player stands once the unconfirmed step is done.
    virtual void getPlannedPosition(std::int32_t &x, std::int32_t &y, std::int32_t &z);
    virtual void takeNextPathStep();
    // 1 when a path was planned and must be sent, 0 otherwise.
    virtual std::int32_t planPath();
    virtual std::int32_t setTarget(std::int32_t x, std::int32_t y, std::int32_t z, bool walkOntoBlockedTarget,
        bool allowSingleDiagonalStep);
    virtual void resetMovementState();
    void clearTarget() override;
    virtual std::int32_t getPathLength();
    // Throws std::out_of_range outside the path.
    virtual creatures::ECreatureMoveDirection getPathStep(std::int32_t index);
    virtual bool continueAfterSnapBack(std::uint8_t lookDirection);
    virtual void walkTo(std::int32_t x, std::int32_t y, std::int32_t z, bool walkOntoBlockedTarget,
        bool allowSingleDiagonalStep);

    void onKeyCode(std::int32_t code);
    void stepByOffset(std::int32_t dx, std::int32_t dy, bool diagonal);
    void sendPlannedSteps();
    void releaseCombatTargetsForWalking();
    void showStatusMessage(const QString &text);

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void sendGoNorth();
    void sendGoEast();
    void sendGoSouth();
    void sendGoWest();
    void sendGoNorthEast();
    void sendGoSouthEast();
    void sendGoSouthWest();
    void sendGoNorthWest();
    void sendGoPath(std::vector<dravo::creatures::ECreatureMoveDirection> Path);
    void sendRotateNorth();
    void sendRotateEast();
    void sendRotateSouth();
    void sendRotateWest();
    void sendStop();
    void sendCancel();
    void requestTimedCallback(::shared::TMilliseconds When);

private:
    struct TOffset {
        std::int32_t dx = 0;
        std::int32_t dy = 0;

        bool isZero() const { return dx == 0 && dy == 0; }
        friend bool operator==(const TOffset &a, const TOffset &b) { return a.dx == b.dx && a.dy == b.dy; }
    };

    ::shared::TMilliseconds now() const;
    worldmap::TWorldMapCoordinate plannedPosition() const;
    void handleIntent(const std::shared_ptr<TPlayerMovementIntent> &pIntent);
    void updatePacing();
    // A step onto a field of ground speed 0 counts as neither taken nor
    // confirmed; when no report settles it in time, the walk goes on.
    void waitOnStandstill();
    void endStandstillWaitWhenDue();
    // A server may stop the path it walks without a word: once it has sent no
    // position for longer than the next step takes, the old path is over.
    void waitForStopToTakeEffect();
    void endStopWaitWhenDue();
    // Forgets the path and the unconfirmed step, so that the next update
    // plans the target again from where the player stands.
    void restartWalkFromPlayerPosition();

    std::shared_ptr<game::TPlayerMovementIntentHandlerConfiguration> m_pConfiguration;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> m_pSpeedCalculator;
    std::shared_ptr<config::TSidebarOptions> m_pTacticsSettings;
    std::shared_ptr<creatures::TCreature> m_pPlayerCreature;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
    std::shared_ptr<minimap::TMinimapTileStorage> m_pMinimapTileStorage;
    ::shared::TMilliseconds m_NextStepTime = 0;
    std::shared_ptr<TPlayerMovementIntent> m_pCurrentIntent;
    std::optional<worldmap::TWorldMapCoordinate> m_pLastPosition;
    std::int32_t m_SnapBackCount = 0;
    worldmap::TWorldMapCoordinate m_SnapBackPosition;
    // When the held key last produced a step, on the session's clock.
    std::optional<::shared::TMilliseconds> m_KeyTimerStart;
    std::int32_t m_HeldKeyCode = 0;
    std::int32_t m_KeyRepeatCount = 0;
    bool m_ContinuationPending = false;
    TOffset m_PendingOffset;
    worldmap::TWorldMapCoordinate m_Target;
    // The field the last movement key aimed at; while it is the target, the
    // target is a step from the player rather than a field on the map.
    std::optional<worldmap::TWorldMapCoordinate> m_KeyTarget;
    bool m_WalkOntoBlockedTarget = false;
    bool m_AllowSingleDiagonalStep = false;
    std::vector<creatures::ECreatureMoveDirection> m_Path;
    std::int32_t m_NextPathIndex = 0;
    bool m_StopSent = false;
    std::optional<::shared::TMilliseconds> m_StandstillDeadline;
    std::optional<::shared::TMilliseconds> m_StopDeadline;
    TPathPlanner m_PathPlanner;
};

} // namespace dravo::input

Q_DECLARE_METATYPE(std::vector<dravo::creatures::ECreatureMoveDirection>)
