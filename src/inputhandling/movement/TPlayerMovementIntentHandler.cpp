/*
 * Walks the player toward one target, showing steps locally before the server confirms them.
 * Target and direction intents and held keys end in walkTo, where setTarget stores the target and
 * planPath builds a path whose first step is taken before the path is sent. update has to run
 * regularly: it repeats held keys, ends overdue waits and takes or plans the next step. Position
 * reports and snap-backs correct this through shared state: the pending offset is the unconfirmed
 * step, the continuation flag asks update to go on, and target x 0 means no target.
 */
#include "inputhandling/movement/TPlayerMovementIntentHandler.h"

#include "config/clientoptions/TClientOptions.h"
#include "config/sidebar/TSidebarOptions.h"
#include "creatures/creature/TCreature.h"
#include "creatures/instances/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/movement/TCreatureMovementSpeedCalculator.h"
#include "creatures/movement/TCreatureMovementTween.h"
#include "creatures/storage/TCreatureStorage.h"
#include "game/metainfo/TPlayerMovementIntentHandlerConfiguration.h"
#include "game/player/TPlayerData.h"
#include "input/gameactions/CreatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSetStatusLine.h"
#include "input/gameactions/TGameActionSetTactics.h"
#include "input/gameactions/TGameActionSimple.h"
#include "input/movement/TPlayerMovementIntent.h"
#include "minimap/tiles/TMinimapTileStorage.h"
#include "shared/clock/IClockService.h"
#include "shared/exception/MessageHandlingBoundary.h"
#include "shared/style/StyleColours.h"
#include "worldmap/storage/TWorldMapStorage.h"

#include <QLoggingCategory>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

// Off unless enabled ("movement.debug=true"): one line per position the
// server gives the player.
Q_LOGGING_CATEGORY(movementCategory, "movement", QtInfoMsg)

namespace dravo::input {

namespace {

using creatures::ECreatureMoveDirection;

constexpr ::shared::TMilliseconds DefaultKeyboardDelay = 250;
constexpr ::shared::TMilliseconds KeyRepeatInterval = 50;
// A step onto a field of ground speed 0 is settled by the server's next
// report, normally within a beat or two; without one in this time the walk
// is planned again from where the player stands.
constexpr ::shared::TMilliseconds StandstillTimeout = 1000;
// What a server's position report may lag behind its step, on top of the
// step's own time, before a stop is taken to have ended its path.
constexpr ::shared::TMilliseconds StopReportAllowance = 500;
constexpr std::int32_t SnapBacksBeforeGivingUp = 15;
constexpr std::int32_t StateRooted = 19;
constexpr std::int32_t StateFeared = 20;
constexpr std::int32_t WalkabilityEnterable = 0;
constexpr std::int32_t WalkabilityBlocked = 1;
// The on-map colour of status texts.
const QColor StatusMessageColor(shared::style::MessageColor);

struct TKeyCode {
    std::int32_t code;
    std::int32_t dx;
    std::int32_t dy;
    bool diagonal;
};

// Example: move direction 1 gives code 281 in DirectionKeyCodes, and the row for 281 here gives dx
// 1, dy -1, one field to the north-east. The tables must stay in step, since applyKeyCode ignores
// a code it does not find.
constexpr std::array<TKeyCode, 8> KeyCodes { { { 268, 0, -1, false }, { 269, -1, 0, false },
    { 270, 1, 0, false }, { 271, 0, 1, false }, { 278, -1, 1, true }, { 279, 1, 1, true },
    { 280, -1, -1, true }, { 281, 1, -1, true } } };

// By move direction, 0 north to 7 north-west.
constexpr std::array<std::int32_t, 8> DirectionKeyCodes { 268, 281, 270, 279, 271, 278, 269, 280 };
// By look direction, 0 north to 3 west.
constexpr std::array<std::int32_t, 4> RotationKeyCodes { 268, 270, 271, 269 };

std::int32_t keyCodeOfRotation(std::uint8_t lookDirection)
{
    // 0 stands for no key held, so an unknown look direction matches no code in the tables.
    return lookDirection < RotationKeyCodes.size() ? RotationKeyCodes[lookDirection] : 0;
}

std::int64_t clampToInt64(double value)
{
    // Just below 2^63, which is about 9.223e18: converting a double outside the int64 range is
    // undefined behaviour, so the value is clamped first. std::clamp would let a NaN through,
    // which is why non-finite values become 0 before it.
    constexpr double Limit = 9.2e18;
    if (!std::isfinite(value))
        return 0;
    return static_cast<std::int64_t>(std::clamp(value, -Limit, Limit));
}

} // namespace

TPlayerMovementIntentHandler::TPlayerMovementIntentHandler(
    std::shared_ptr<game::TPlayerMovementIntentHandlerConfiguration> pConfiguration,
    std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<::shared::IClockService> pClockService,
    std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage,
    std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> pSpeedCalculator,
    std::shared_ptr<config::TSidebarOptions> pTacticsSettings, std::shared_ptr<game::TPlayerData> pPlayerData)
    : m_pConfiguration(std::move(pConfiguration))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pClockService(std::move(pClockService))
    , m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pSpeedCalculator(std::move(pSpeedCalculator))
    , m_pTacticsSettings(std::move(pTacticsSettings))
    , m_pPlayerData(std::move(pPlayerData))
    , m_pCurrentIntent(std::make_shared<TMovementIntentStop>())
{
    qRegisterMetaType<std::vector<creatures::ECreatureMoveDirection>>();
    qRegisterMetaType<::shared::TMilliseconds>("::shared::TMilliseconds");
}

TPlayerMovementIntentHandler::~TPlayerMovementIntentHandler() = default;

void TPlayerMovementIntentHandler::setMinimapTileStorage(
    std::shared_ptr<minimap::TMinimapTileStorage> pMinimapTileStorage)
{
    m_pMinimapTileStorage = std::move(pMinimapTileStorage);
}

void TPlayerMovementIntentHandler::setPlayerCreature(std::weak_ptr<creatures::TCreature> pPlayerCreature)
{
    // The old creature is disconnected first, otherwise its reports would still be taken for the
    // player's. The weak pointer is locked into a member, so this object keeps the creature alive
    // until the next call; an expired one leaves null.
    if (m_pPlayerCreature)
        disconnect(m_pPlayerCreature.get(), nullptr, this, nullptr);
    m_pPlayerCreature = pPlayerCreature.lock();
    if (m_pPlayerCreature) {
        connect(m_pPlayerCreature.get(), &creatures::TCreature::positionWasUpdated, this,
            &TPlayerMovementIntentHandler::onPlayerPositionUpdated);
    }
}

void TPlayerMovementIntentHandler::update()
{
    dravo::shared::handleCatchingExceptions("TPlayerMovementIntentHandler::update", [this] {
        // Order matters: a repeated key may set a new target, and an overdue wait drops the old
        // path and raises the continuation flag, so that isReadyForNextStep can act on both in the
        // same call.
        updatePacing();
        endStandstillWaitWhenDue();
        endStopWaitWhenDue();
        if (isReadyForNextStep())
            sendPlannedSteps();
    });
}

void TPlayerMovementIntentHandler::onPlayerPositionUpdated(const worldmap::TWorldMapCoordinate &position)
{
    qCDebug(movementCategory).noquote()
        << QStringLiteral("player position %1,%2,%3").arg(position.x).arg(position.y).arg(position.z);
    dravo::shared::handleCatchingExceptions("TPlayerMovementIntentHandler::onPlayerPositionUpdated", [&] {
        // Neither the first report nor a repeated position goes through these cases. Arrival or a
        // jump ends the walk, a field of ground speed 0 waits for more, a match confirms the
        // pending step, and anything else means that client and server disagree.
        if (m_pLastPosition && position != *m_pLastPosition) {
            const std::int64_t dx = static_cast<std::int64_t>(position.x) - m_pLastPosition->x;
            const std::int64_t dy = static_cast<std::int64_t>(position.y) - m_pLastPosition->y;
            const bool jump = std::llabs(dx) > 1 || std::llabs(dy) > 1 || position.z != m_pLastPosition->z;
            if (position == m_Target || jump) {
                resetMovementState();
            } else if (m_pWorldMapStorage->groundWaypointsAt(position) == 0) {
                m_ContinuationPending = true;
                waitOnStandstill();
            } else if (TOffset { static_cast<std::int32_t>(dx), static_cast<std::int32_t>(dy) } ==
                m_PendingOffset) {
                m_PendingOffset = {};
            } else {
                // The server walked further than the client showed: a key's
                // target is one step from where the player stands, so it
                // moves along instead of calling the player back.
                if (m_KeyTarget && *m_KeyTarget == m_Target) {
                    // Example: the key target is (100,99), north of the player at (100,100),
                    // nothing is pending, and the server reports (101,100). The difference (1,0)
                    // moves the target to (101,99), again one step north of the player.
                    m_Target = m_Target +
                        worldmap::TWorldMapExtent(static_cast<std::int32_t>(dx) - m_PendingOffset.dx,
                            static_cast<std::int32_t>(dy) - m_PendingOffset.dy, 0);
                    m_KeyTarget = m_Target;
                }
                ++m_NextPathIndex;
                m_PendingOffset = {};
                m_ContinuationPending = true;
            }
        }
        setLastPosition(position);
        // Still walking the old path: the stop has not reached the server yet.
        if (m_StopSent && m_StopDeadline)
            waitForStopToTakeEffect();
    });
}

void TPlayerMovementIntentHandler::handleMovementIntent(std::shared_ptr<TPlayerMovementIntent> pIntent)
{
    if (!pIntent)
        return;
    dravo::shared::handleCatchingExceptions(
        "TPlayerMovementIntentHandler::handleMovementIntent", [&] { handleIntent(pIntent); });
}

void TPlayerMovementIntentHandler::onSnapBack(std::uint8_t lookDirection)
{
    dravo::shared::handleCatchingExceptions("TPlayerMovementIntentHandler::onSnapBack", [&] {
        m_NextStepTime = now() + 1;
        // Only snap-backs on the same field add up; one on another field starts again at 1.
        if (m_pLastPosition && *m_pLastPosition == m_SnapBackPosition)
            ++m_SnapBackCount;
        else
            m_SnapBackCount = 1;
        if (m_pLastPosition)
            m_SnapBackPosition = *m_pLastPosition;
        if (m_SnapBackCount > SnapBacksBeforeGivingUp) {
            // This is reached at the sixteenth snap-back in a row on one field. With target x at
            // 0, planPath returns 0 below, so the player may still be turned but no new steps are
            // sent.
            clearTarget();
            emit publishGameAction(
                std::make_shared<TGameActionCreature>(TGameActionCreature::StopFollowType, 0));
            m_SnapBackCount = 0;
        }
        if (continueAfterSnapBack(lookDirection))
            sendPlannedSteps();
    });
}

void TPlayerMovementIntentHandler::sendRotation(std::uint8_t lookDirection)
{
    switch (lookDirection) {
    case creatures::LOOK_NORTH:
        emit sendRotateNorth();
        break;
    case creatures::LOOK_EAST:
        emit sendRotateEast();
        break;
    case creatures::LOOK_SOUTH:
        emit sendRotateSouth();
        break;
    case creatures::LOOK_WEST:
        emit sendRotateWest();
        break;
    default:
        break;
    }
}

void TPlayerMovementIntentHandler::sendPath(const std::vector<creatures::ECreatureMoveDirection> &path)
{
    emit sendGoPath(path);
}

bool TPlayerMovementIntentHandler::isStepFromElevatedField(std::uint32_t direction)
{
    // Odd directions are the diagonals, and a negative direction wraps to a large unsigned value;
    // both are refused.
    if (!m_pPlayerCreature || direction > creatures::MOVE_NORTH_WEST || direction % 2 != 0)
        return false;
    const worldmap::TWorldMapCoordinate position = m_pPlayerCreature->getPosition();
    if (!m_pWorldMapStorage->field(position + creatures::directionToOffset(direction)))
        return true;
    return m_pWorldMapStorage->elevationAt(position) > 0;
}

::shared::TMilliseconds TPlayerMovementIntentHandler::getStepWaitTime(
    const worldmap::TWorldMapCoordinate &from, const worldmap::TWorldMapCoordinate &to)
{
    // The next step may start when no more than maxToFinish of this one is left, but not before
    // the configured share of it has passed. With 100 ms and a share of 0.5, a 400 ms step gives
    // max(300, 200) = 300, and a 150 ms step gives max(50, 75) = 75.
    const std::int64_t duration = m_pSpeedCalculator->getDiagonalStepDuration(
        *m_pPlayerCreature, to - from, m_pWorldMapStorage->groundWaypointsAt(to));
    const auto maxToFinish =
        static_cast<double>(m_pConfiguration->maxMillisecondsToFinishCurrentMovementBeforeSendNext);
    const std::int64_t untilFinish = clampToInt64(static_cast<double>(duration) - maxToFinish);
    const std::int64_t share = clampToInt64(std::floor(
        static_cast<double>(duration) * m_pConfiguration->minPercentageOfCurrentMovementBeforeSendNext +
        0.5));
    return std::max(untilFinish, share);
}

void TPlayerMovementIntentHandler::setLastPosition(const worldmap::TWorldMapCoordinate &position)
{
    m_pLastPosition = position;
}

void TPlayerMovementIntentHandler::setPlaceholderIntentFlag(std::int32_t kind)
{
    if (!m_pPlayerCreature)
        return;
    if (const auto pPlaceholder = m_pPlayerCreature->getPlaceholderAppearanceInstance())
        pPlaceholder->setKeepWalkingSprite(kind != TPlayerMovementIntent::Stop);
}

void TPlayerMovementIntentHandler::handleGameAction(
    std::shared_ptr<dravo::input::IGameAction> /*pGameAction*/)
{
}

void TPlayerMovementIntentHandler::moveCreatureLocally(const worldmap::TWorldMapExtent &offset)
{
    // Callers have checked that a player creature is set. An offset of 0,0,0 starts a step from
    // the field to itself, which draws the player back after a step that did not happen.
    const worldmap::TWorldMapCoordinate from = m_pPlayerCreature->getPosition();
    const worldmap::TWorldMapCoordinate to = from + offset;
    m_pWorldMapStorage->startCreatureStep(*m_pPlayerCreature, from, to, m_pWorldMapStorage->elevationAt(from),
        m_pWorldMapStorage->elevationAt(to));
}

void TPlayerMovementIntentHandler::applyKeyCode(std::int32_t code)
{
    for (const TKeyCode &keyCode : KeyCodes) {
        if (keyCode.code == code) {
            stepByOffset(keyCode.dx, keyCode.dy, keyCode.diagonal);
            return;
        }
    }
}

// Besides answering, this does the work: it uses up the continuation flag, then takes the next
// step of the current path or plans a new one. True means a new path has to be sent; a step of the
// current path gives false, because the server already has that path.
bool TPlayerMovementIntentHandler::isReadyForNextStep()
{
    if (!m_pPlayerCreature || !m_ContinuationPending)
        return false;
    if (!m_pPlayerCreature->getMovementTween()->isFinished())
        return false;
    if (m_NextStepTime >= now())
        return false;
    m_ContinuationPending = false;
    if (m_NextPathIndex < getPathLength()) {
        takeNextPathStep();
        return false;
    }
    return planPath() == 1;
}

void TPlayerMovementIntentHandler::getPlannedPosition(std::int32_t &x, std::int32_t &y, std::int32_t &z)
{
    const worldmap::TWorldMapCoordinate planned = plannedPosition();
    x = planned.x;
    y = planned.y;
    z = planned.z;
}

// Takes one step ahead of the server and records it as pending. An early return that does not
// raise the continuation flag can leave update idle until something else raises it, such as an
// unexpected position report, a snap-back or an overdue stop wait.
void TPlayerMovementIntentHandler::takeNextPathStep()
{
    if (!m_pPlayerCreature || m_StopSent || m_pPlayerCreature->isDead())
        return;
    if (!m_PendingOffset.isZero()) {
        // A second step is never shown before the first is confirmed.
        m_ContinuationPending = true;
        return;
    }
    const worldmap::TWorldMapExtent step = creatures::directionToOffset(getPathStep(m_NextPathIndex));
    const worldmap::TWorldMapCoordinate position = m_pPlayerCreature->getPosition();
    const worldmap::TWorldMapCoordinate next = position + step;
    const std::int32_t walkability = m_pWorldMapStorage->walkabilityAt(next);
    if (walkability == WalkabilityBlocked)
        return;
    // The index stays put on a field of ground speed 0, so this step is not counted as walked; the
    // standstill wait decides what follows unless a report settles it first.
    if (m_pWorldMapStorage->groundWaypointsAt(next) == 0) {
        waitOnStandstill();
    } else {
        ++m_NextPathIndex;
    }
    m_ContinuationPending = true;
    m_PendingOffset = { step.x, step.y };
    // Any walkability other than enterable or blocked is still recorded as pending and timed, but
    // not drawn.
    if (walkability == WalkabilityEnterable)
        moveCreatureLocally(step);
    m_NextStepTime = getStepWaitTime(position, next) + now();
}

// Drops the old path, plans a new one toward the stored target and takes its first step, leaving
// the sending to the caller. Returns 1 when a path is ready and 0 otherwise; setTarget passes
// these numbers on as its own result, so they have to agree with its result codes.
std::int32_t TPlayerMovementIntentHandler::planPath()
{
    m_Path.clear();
    m_StopSent = false;
    if (m_Target.x == 0 || !m_pMinimapTileStorage)
        return 0;
    // The sum is 1 for a straight step and 2 for a diagonal one, so a pending diagonal puts
    // planning off until it is settled.
    if (std::abs(m_PendingOffset.dx) + std::abs(m_PendingOffset.dy) > 1) {
        // Planning waits until at most one straight step is unconfirmed.
        if (m_pPlayerCreature)
            m_ContinuationPending = true;
        return 0;
    }
    if (!m_pPlayerCreature)
        return 0;

    const worldmap::TWorldMapCoordinate start = plannedPosition();
    const worldmap::TWorldMapExtent offset = m_Target - start;
    const std::int32_t dx = offset.x;
    const std::int32_t dy = offset.y;
    const char *pFailure = nullptr;
    if (m_Target.z < start.z)
        pFailure = "first_go_upstairs";
    else if (m_Target.z > start.z)
        pFailure = "first_go_downstairs";
    else if (std::abs(dx) > TPathPlanner::SearchRange || std::abs(dy) > TPathPlanner::SearchRange)
        pFailure = "destination_out_of_range";
    if (pFailure) {
        m_Target.x = 0;
        showStatusMessage(qtTrId(pFailure));
        return 0;
    }
    if (dx == 0 && dy == 0) {
        m_Target.x = 0;
        return 0;
    }

    TPathPlanner::EResult result = TPathPlanner::ReachesTarget;
    const bool straightNeighbour = std::abs(dx) + std::abs(dy) == 1;
    const bool diagonalNeighbour = std::abs(dx) == 1 && std::abs(dy) == 1;
    // Neighbours skip the planner, a diagonal one only if the caller allowed it. handleIntent
    // passes false for target coordinates, so a diagonal neighbour given that way goes to the
    // planner.
    if (straightNeighbour || (diagonalNeighbour && m_AllowSingleDiagonalStep)) {
        m_Path.push_back(static_cast<ECreatureMoveDirection>(worldmap::directionFromOffset(offset)));
    } else {
        try {
            result = m_PathPlanner.plan(start, m_Target, m_pMinimapTileStorage->getWaypointCostMirror(),
                m_pMinimapTileStorage->getPathFlaggedFields(), m_WalkOntoBlockedTarget, m_Path);
        } catch (const std::exception &error) {
            qWarning().nospace() << "Path planning failed: " << error.what();
            m_Path.clear();
            m_Target.x = 0;
            showStatusMessage(qtTrId("error_code_internal"));
            return 0;
        }
        if (result == TPathPlanner::NoPath)
            showStatusMessage(qtTrId("there_is_no_way"));
        if (result == TPathPlanner::NoPath || result == TPathPlanner::NoStep) {
            m_Target.x = 0;
            return 0;
        }
    }
    // A single step that reaches the target finishes the job, so the target is cleared and later
    // calls plan nothing more. A path ending early keeps it, and once that path is used up
    // isReadyForNextStep plans the rest; a longer path keeps it until arrival.
    if (result != TPathPlanner::EndsBeforeTarget && m_Path.size() <= 1)
        m_Target.x = 0;
    m_NextPathIndex = 0;
    takeNextPathStep();
    return 1;
}

// Decides what a new target means for a walk in progress. A target equal to the current one is
// dropped, and so is any target while the player is rooted or feared; in both cases the old walk
// goes on unchanged.
std::int32_t TPlayerMovementIntentHandler::setTarget(
    std::int32_t x, std::int32_t y, std::int32_t z, bool walkOntoBlockedTarget, bool allowSingleDiagonalStep)
{
    if (!m_pPlayerCreature)
        return NothingToSend;
    const worldmap::TWorldMapCoordinate target(x, y, z);
    const worldmap::TWorldMapCoordinate planned = plannedPosition();
    if (target == m_Target ||
        target ==
            worldmap::TWorldMapCoordinate(
                planned.x + m_PendingOffset.dx, planned.y + m_PendingOffset.dy, planned.z))
        return NothingToSend;
    if (m_pPlayerData) {
        const std::vector<std::int32_t> states = m_pPlayerData->getPlayerStates();
        if (std::find(states.begin(), states.end(), StateRooted) != states.end() ||
            std::find(states.begin(), states.end(), StateFeared) != states.end())
            return NothingToSend;
    }
    m_Target = target;
    m_WalkOntoBlockedTarget = walkOntoBlockedTarget;
    m_AllowSingleDiagonalStep = allowSingleDiagonalStep;

    const worldmap::TWorldMapCoordinate position = m_pPlayerCreature->getPosition();
    std::int32_t walkability = m_pWorldMapStorage->walkabilityAt(target);
    try {
        const int direction = worldmap::directionFromOffset(target - position);
        // From a raised field the player can step down onto what looks blocked.
        if (isStepFromElevatedField(static_cast<std::uint32_t>(direction)))
            walkability = WalkabilityEnterable;
    } catch (const std::invalid_argument &) {
        // Not a neighbour of the player: nothing to step down to.
    }
    // Only a blocked, stored field on the player's floor, other than the one they stand on, is
    // refused at once; otherwise planPath judges the target. The refusal also loses the previous
    // target, while a path already sent stays in place.
    if (m_pWorldMapStorage->isInStoredVolume(target) && target.z == position.z && target != position &&
        walkability == WalkabilityBlocked) {
        showStatusMessage(qtTrId("sorry_not_possible"));
        m_Target.x = 0;
        return NothingToSend;
    }
    // The new target is stored already; it is planned after the stop has been settled, so a second
    // stop is not needed.
    if (m_StopSent)
        return NothingToSend;
    if (!m_Path.empty()) {
        // Steps not yet taken mean the server still walks the old path, which must be stopped
        // before a new one is sent. With none left, update plans toward the new target after the
        // last step.
        if (m_NextPathIndex < getPathLength()) {
            m_StopSent = true;
            return SendStop;
        }
        return NothingToSend;
    }
    return planPath();
}

void TPlayerMovementIntentHandler::resetMovementState()
{
    clearTarget();
    m_PendingOffset = {};
    if (m_pPlayerCreature)
        m_ContinuationPending = false;
}

// Leaves the pending offset, the continuation flag and the held key alone, so a step in flight can
// still be confirmed and a held key sets a new target at its next repeat.
void TPlayerMovementIntentHandler::clearTarget()
{
    m_Target.x = 0;
    m_Path.clear();
    m_NextPathIndex = 0;
    m_StopSent = false;
}

std::int32_t TPlayerMovementIntentHandler::getPathLength()
{
    return static_cast<std::int32_t>(m_Path.size());
}

creatures::ECreatureMoveDirection TPlayerMovementIntentHandler::getPathStep(std::int32_t index)
{
    if (index < 0)
        throw std::out_of_range("path step index below 0");
    return m_Path.at(static_cast<std::size_t>(index));
}

bool TPlayerMovementIntentHandler::continueAfterSnapBack(std::uint8_t lookDirection)
{
    m_Path.clear();
    if (!m_pPlayerCreature) {
        m_PendingOffset = {};
        return false;
    }
    m_pPlayerCreature->setLookDirection(lookDirection);
    // With no step pending and the flag already up, update plans by itself now that the path is
    // empty, so nothing is sent from here.
    if (!m_PendingOffset.isZero()) {
        ++m_NextPathIndex;
        m_ContinuationPending = true;
    } else if (m_ContinuationPending) {
        return false;
    }
    // Cleared before planning, so planPath starts from the player's own field and not from the
    // refused step.
    m_PendingOffset = {};
    moveCreatureLocally(worldmap::TWorldMapExtent(0, 0, 0));
    return planPath() == 1;
}

void TPlayerMovementIntentHandler::walkTo(
    std::int32_t x, std::int32_t y, std::int32_t z, bool walkOntoBlockedTarget, bool allowSingleDiagonalStep)
{
    switch (setTarget(x, y, z, walkOntoBlockedTarget, allowSingleDiagonalStep)) {
    case SendPath:
        sendPlannedSteps();
        break;
    case SendStop:
        releaseCombatTargetsForWalking();
        emit sendStop();
        waitForStopToTakeEffect();
        break;
    default:
        break;
    }
}

void TPlayerMovementIntentHandler::onKeyCode(std::int32_t code)
{
    m_KeyTimerStart = now();
    // A repeat count above 0 is what switches updatePacing to the short interval. The timer
    // restarts at each call, so the delay counts from the latest press or repeat.
    m_KeyRepeatCount = code == m_HeldKeyCode ? m_KeyRepeatCount + 1 : 0;
    m_HeldKeyCode = code;
    applyKeyCode(code);
}

void TPlayerMovementIntentHandler::stepByOffset(std::int32_t dx, std::int32_t dy, bool diagonal)
{
    if (!m_pPlayerCreature)
        return;
    // The step is aimed from the planned position: at (100,100) with a step east pending, a key
    // north targets (101,99).
    const worldmap::TWorldMapCoordinate planned = plannedPosition();
    m_KeyTarget = worldmap::TWorldMapCoordinate(planned.x + dx, planned.y + dy, planned.z);
    walkTo(m_KeyTarget->x, m_KeyTarget->y, m_KeyTarget->z, true, diagonal);
}

void TPlayerMovementIntentHandler::sendPlannedSteps()
{
    releaseCombatTargetsForWalking();
    if (m_Path.size() != 1) {
        sendPath(m_Path);
        return;
    }
    switch (m_Path.front()) {
    case creatures::MOVE_NORTH:
        emit sendGoNorth();
        break;
    case creatures::MOVE_NORTH_EAST:
        emit sendGoNorthEast();
        break;
    case creatures::MOVE_EAST:
        emit sendGoEast();
        break;
    case creatures::MOVE_SOUTH_EAST:
        emit sendGoSouthEast();
        break;
    case creatures::MOVE_SOUTH:
        emit sendGoSouth();
        break;
    case creatures::MOVE_SOUTH_WEST:
        emit sendGoSouthWest();
        break;
    case creatures::MOVE_WEST:
        emit sendGoWest();
        break;
    case creatures::MOVE_NORTH_WEST:
        emit sendGoNorthWest();
        break;
    default:
        break;
    }
}

void TPlayerMovementIntentHandler::releaseCombatTargetsForWalking()
{
    // With automatic chase off in the options, an attack target set and chase mode on, the tactics
    // are published again with chase mode false and the other settings unchanged. This branch does
    // not stop the attack itself.
    if (!m_pClientOptions->getBoolOption(config::EClientOption::autoChaseEnabled) &&
        m_pCreatureStorage->getAttackTarget() != 0 && m_pTacticsSettings) {
        const config::TSidebarPanelsOptions &tactics = m_pTacticsSettings->sidebarPanelsOptions();
        if (tactics.chaseModeEnabled) {
            emit publishGameAction(std::make_shared<TGameActionSetTactics>(
                tactics.combatMode, false, tactics.secureModeEnabled, tactics.pvpMode));
        }
    }
    if (m_pCreatureStorage->getFollowTarget() != 0) {
        emit publishGameAction(std::make_shared<TGameActionCreature>(TGameActionCreature::StopFollowType, 0));
        emit publishGameAction(std::make_shared<TGameActionCreature>(EGameActionType::StopAttack, 0));
    }
}

void TPlayerMovementIntentHandler::showStatusMessage(const QString &text)
{
    // The status line belongs to the chat's text storage, which the chat's
    // action handler fills from this action.
    emit publishGameAction(std::make_shared<TGameActionSetStatusLine>(text, StatusMessageColor));
}

::shared::TMilliseconds TPlayerMovementIntentHandler::now() const
{
    return m_pClockService->getCurrentTimeMilliseconds();
}

worldmap::TWorldMapCoordinate TPlayerMovementIntentHandler::plannedPosition() const
{
    const worldmap::TWorldMapCoordinate position = m_pPlayerCreature->getPosition();
    return worldmap::TWorldMapCoordinate(
        position.x + m_PendingOffset.dx, position.y + m_PendingOffset.dy, position.z);
}

void TPlayerMovementIntentHandler::handleIntent(const std::shared_ptr<TPlayerMovementIntent> &pIntent)
{
    const std::shared_ptr<TPlayerMovementIntent> pPrevious = m_pCurrentIntent;
    // Without minimap storage no path can be planned, so a stop is remembered as the current
    // intent, though the switch below still handles the real one.
    m_pCurrentIntent = m_pMinimapTileStorage ? pIntent : std::make_shared<TMovementIntentStop>();
    switch (pIntent->getKind()) {
    case TPlayerMovementIntent::TargetCoordinate: {
        const auto &target = static_cast<const TMovementIntentTargetCoordinate &>(*pIntent);
        if (m_pMinimapTileStorage)
            m_pMinimapTileStorage->prunePathFlaggedFields();
        // A coordinate target must not shift with the player, so onPlayerPositionUpdated is kept
        // from treating it as a key target.
        m_KeyTarget.reset();
        const worldmap::TWorldMapCoordinate &coordinate = target.getCoordinate();
        walkTo(coordinate.x, coordinate.y, coordinate.z, target.getWalkOntoBlockedTarget(), false);
        break;
    }
    case TPlayerMovementIntent::Direction: {
        const std::uint32_t direction =
            static_cast<const TMovementIntentDirection &>(*pIntent).getDirection();
        if (direction >= DirectionKeyCodes.size())
            break;
        // A direction right after a turn counts as a repeat of that key.
        if (pPrevious->getKind() == TPlayerMovementIntent::Rotate)
            m_HeldKeyCode =
                keyCodeOfRotation(static_cast<const TMovementIntentRotate &>(*pPrevious).getLookDirection());
        // With the same direction as the turn, onKeyCode finds the code already held and counts
        // up, so the next repeat comes after 50 ms instead of the full delay.
        onKeyCode(DirectionKeyCodes[direction]);
        break;
    }
    case TPlayerMovementIntent::Rotate:
        sendRotation(static_cast<const TMovementIntentRotate &>(*pIntent).getLookDirection());
        m_HeldKeyCode = 0;
        break;
    // Only the key repeat ends here; the target and a path already sent stay, so the walk runs to
    // its end.
    case TPlayerMovementIntent::Stop:
        m_HeldKeyCode = 0;
        break;
    default:
        break;
    }
    setPlaceholderIntentFlag(pIntent->getKind());
}

void TPlayerMovementIntentHandler::updatePacing()
{
    const ::shared::TMilliseconds current = now();
    if (!m_KeyTimerStart)
        m_KeyTimerStart = current;
    ::shared::TMilliseconds threshold =
        m_pClientOptions->getBoolOption(config::EClientOption::keyboardDelayUseDefault)
        ? DefaultKeyboardDelay
        : m_pClientOptions->getIntOption(config::EClientOption::keyboardDelayMs);
    if (m_KeyRepeatCount > 0)
        threshold = KeyRepeatInterval;
    // Example with the default delay and an update every 10 ms: a key pressed at 0 repeats at 260,
    // since 250 is not above the threshold, and then at 320, 60 ms later.
    if (m_HeldKeyCode != 0 && current - *m_KeyTimerStart > threshold)
        onKeyCode(m_HeldKeyCode);
}

void TPlayerMovementIntentHandler::waitOnStandstill()
{
    // A deadline already running is kept, otherwise repeated reports from such a field would put
    // it off again and again.
    if (!m_StandstillDeadline)
        m_StandstillDeadline = now() + StandstillTimeout;
}

void TPlayerMovementIntentHandler::endStandstillWaitWhenDue()
{
    if (!m_StandstillDeadline)
        return;
    if (m_PendingOffset.isZero()) {
        m_StandstillDeadline.reset();
        return;
    }
    if (now() < *m_StandstillDeadline)
        return;
    m_StandstillDeadline.reset();
    restartWalkFromPlayerPosition();
}

void TPlayerMovementIntentHandler::waitForStopToTakeEffect()
{
    ::shared::TMilliseconds stepTime = 0;
    // The index is checked because getPathStep throws outside the path; with no step left only the
    // fixed allowance counts. A step wait of 300 ms gives a deadline 800 ms from now.
    if (m_pPlayerCreature && m_NextPathIndex >= 0 && m_NextPathIndex < getPathLength()) {
        const worldmap::TWorldMapCoordinate position = m_pPlayerCreature->getPosition();
        stepTime =
            getStepWaitTime(position, position + creatures::directionToOffset(getPathStep(m_NextPathIndex)));
    }
    m_StopDeadline = now() + stepTime + StopReportAllowance;
}

void TPlayerMovementIntentHandler::endStopWaitWhenDue()
{
    if (!m_StopDeadline)
        return;
    // The server's stop message, a snap-back or the end of the path came first.
    if (!m_StopSent) {
        m_StopDeadline.reset();
        return;
    }
    if (now() < *m_StopDeadline)
        return;
    m_StopDeadline.reset();
    // The step shown ahead was never walked: the player is drawn back first.
    const bool stepShown = !m_PendingOffset.isZero();
    restartWalkFromPlayerPosition();
    if (stepShown && m_pPlayerCreature)
        moveCreatureLocally(worldmap::TWorldMapExtent(0, 0, 0));
    // A held key aims from where the player stands now, not from the step
    // that was never walked.
    if (m_HeldKeyCode != 0) {
        // Without this, setTarget would drop the key's step as a repeat when it equals the stored
        // target.
        m_Target.x = 0;
        onKeyCode(m_HeldKeyCode);
    }
}

// The target is kept and only the path and the pending step are forgotten, so the raised flag lets
// update plan the same target again from the player's own field.
void TPlayerMovementIntentHandler::restartWalkFromPlayerPosition()
{
    m_PendingOffset = {};
    m_Path.clear();
    m_NextPathIndex = 0;
    m_StopSent = false;
    m_ContinuationPending = true;
}

} // namespace dravo::input
