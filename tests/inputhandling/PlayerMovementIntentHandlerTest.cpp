/*
 * Drives the real walking handler with clicked targets, held keys, turns and server reports, and
 * checks what it sends in return. A test hands in an intent, moves the player in place of the
 * server and lets time pass on a manual clock, while the handler's signals land as short texts in
 * one list. Handler and fixture share the map, creature storage, clock and options, so a test
 * changes these directly. Derived fixtures add a walk whose server goes quiet, and the game-action
 * handler that passes intents on. A straight step over the grass takes 650 ms, so frames of 649
 * and 651 ms fall just before and just after its end.
 */
#include "TestAppearances.h"
#include "config/clientoptions/TClientOptions.h"
#include "config/sidebar/TSidebarOptions.h"
#include "creatures/creature/TCreature.h"
#include "creatures/instances/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/movement/TCreatureMovementSpeedCalculator.h"
#include "creatures/movement/TCreatureMovementTween.h"
#include "creatures/storage/TCreatureStorage.h"
#include "game/metainfo/TPlayerMovementIntentHandlerConfiguration.h"
#include "game/player/TPlayerData.h"
#include "input/gameactioncontexts/TLocationContainerWithSlotGameActionContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/gameactions/CreatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/ObjectGameActions.h"
#include "input/gameactions/TGameActionSetStatusLine.h"
#include "input/gameactions/TGameActionSetTactics.h"
#include "input/gameactions/TGameActionSimple.h"
#include "input/movement/TGameActionPlayerMovementIntent.h"
#include "input/movement/TPlayerMovementIntent.h"
#include "inputhandling/movement/TPlayerMovementGameActionHandler.h"
#include "inputhandling/movement/TPlayerMovementIntentHandler.h"
#include "mapcoordinates/StreamedMapVolume.h"
#include "minimap/tiles/TMinimapTileStorage.h"
#include "network/ManualClock.h"
#include "worldmap/storage/TWorldMapField.h"
#include "worldmap/storage/TWorldMapStorage.h"

#include <gtest/gtest.h>

namespace {

using dravo::config::EClientOption;
using dravo::creatures::ECreatureMoveDirection;
using dravo::input::TPlayerMovementIntentHandler;
using dravo::worldmap::TWorldMapCoordinate;

// Most tests give offsets from here through at(), but the parameter tables of ServerAheadTest and
// PlanFailureTest write whole coordinates such as { 100, 98, 7 }. Moving this field means changing
// those tables too.
const TWorldMapCoordinate HomeField(100, 100, 7);

// A square of grass around the player, the real map, minimap and creature
// storage, and a recording of what the handler sends. The test plays the
// server: it confirms a step by moving the creature on the map.
class PlayerMovementIntentHandlerTest : public testing::Test {
protected:
    PlayerMovementIntentHandlerTest()
    {
        // Formula, beat and the player's speed of 220 together fix the length of a step. The
        // player's speed comes out as 244, and the times in the tests, such as 250 ms still inside
        // a step and 651 ms just after it, depend on these values.
        m_pSpeedCalculator->setSpeedFormula(100, 10, -300);
        m_pSpeedCalculator->setBeatDuration(50);
        m_pMap->setStoredVolume(dravo::worldmap::streamedMapVolumeAround(HomeField));
        // The grass is 18 by 14 fields and not centred: 8 fields west and 9 east of the player, 6
        // north and 7 south. A target farther out, such as the one 110 fields east, has no grass
        // laid under it.
        for (std::int32_t y = -6; y <= 7; ++y) {
            for (std::int32_t x = -8; x <= 9; ++x)
                m_pMap->fieldOrCreate(at(x, y))->addAppearanceInstance(m_Appearances.object(flags::ground));
        }
        m_pCreatures->setPlayerCreatureID(1);
        m_pPlayer = m_pCreatures->createCreature(1);
        m_pPlayer->setSpeed(220);
        // The creature stands on the map before the handler is given it and told its position, so
        // all three agree on the player's field when the first intent comes.
        m_pMap->placeCreature(m_pPlayer->getPlaceholderAppearanceInstance(), HomeField);

        m_pMinimap->setWorldMapStorage(m_pMap);
        m_pMinimap->setCurrentFloor(HomeField.z);
        m_Handler.setPlayerCreature(m_pPlayer);
        m_Handler.setMinimapTileStorage(m_pMinimap);
        m_Handler.onPlayerPositionUpdated(HomeField);

        // Makes a slot that records one fixed text. The name is held as a bare pointer, which is
        // fine for string literals but not for a text built on the fly. The signals are connected
        // after the setup above, so nothing sent during the setup gets into the record.
        const auto sent = [this](const char *name) { return [this, name] { m_Sent.push_back(name); }; };
        QObject::connect(&m_Handler, &TPlayerMovementIntentHandler::sendGoNorth, sent("N"));
        QObject::connect(&m_Handler, &TPlayerMovementIntentHandler::sendGoEast, sent("E"));
        QObject::connect(&m_Handler, &TPlayerMovementIntentHandler::sendGoSouth, sent("S"));
        QObject::connect(&m_Handler, &TPlayerMovementIntentHandler::sendGoWest, sent("W"));
        QObject::connect(&m_Handler, &TPlayerMovementIntentHandler::sendGoNorthEast, sent("NE"));
        QObject::connect(&m_Handler, &TPlayerMovementIntentHandler::sendGoSouthEast, sent("SE"));
        QObject::connect(&m_Handler, &TPlayerMovementIntentHandler::sendGoSouthWest, sent("SW"));
        QObject::connect(&m_Handler, &TPlayerMovementIntentHandler::sendGoNorthWest, sent("NW"));
        // Of the turns, north and east are recorded, the two that the tests use. A test that turns
        // the player another way needs its own connection here, or its turn leaves no trace in
        // m_Sent.
        QObject::connect(&m_Handler, &TPlayerMovementIntentHandler::sendRotateNorth, sent("turn N"));
        QObject::connect(&m_Handler, &TPlayerMovementIntentHandler::sendRotateEast, sent("turn E"));
        QObject::connect(&m_Handler, &TPlayerMovementIntentHandler::sendStop, sent("stop"));
        QObject::connect(&m_Handler, &TPlayerMovementIntentHandler::sendGoPath,
            [this](const std::vector<ECreatureMoveDirection> &path) {
                // Just the length goes into the record, so that expectations stay short. The
                // directions are kept in m_LastPath, which takeSent leaves alone and the next path
                // overwrites.
                m_Sent.push_back("path " + std::to_string(path.size()));
                m_LastPath = path;
            });
        QObject::connect(&m_Handler, &TPlayerMovementIntentHandler::publishGameAction,
            [this](const std::shared_ptr<dravo::input::IGameAction> &pAction) {
                // Actions are recorded by number, and a status line action is "action 100". Its
                // text goes to m_Status as well, which takeSent does not empty, so a test that
                // looks at a second message has to clear m_Status itself.
                m_Sent.push_back(
                    "action " + std::to_string(dravo::input::gameActionTypeNumber(pAction->getActionType())));
                if (const auto pStatus =
                        std::dynamic_pointer_cast<dravo::input::TGameActionSetStatusLine>(pAction))
                    m_Status.push_back(pStatus->getText());
            });
    }

    static TWorldMapCoordinate at(std::int32_t x, std::int32_t y)
    {
        return { HomeField.x + x, HomeField.y + y, HomeField.z };
    }

    void block(std::int32_t x, std::int32_t y)
    {
        // The object goes on the field before the minimap is told, so that the minimap hears of
        // the field in its blocked state. The map and the minimap must both know about it, since
        // the handler is given the two separately.
        m_pMap->fieldOrCreate(at(x, y))->addAppearanceInstance(m_Appearances.object(flags::unpassable));
        m_pMinimap->onWorldMapFieldChanged(at(x, y));
    }

    void intend(const std::shared_ptr<dravo::input::TPlayerMovementIntent> &pIntent)
    {
        m_Handler.handleMovementIntent(pIntent);
    }

    void clickAt(std::int32_t x, std::int32_t y)
    {
        intend(std::make_shared<dravo::input::TMovementIntentTargetCoordinate>(at(x, y), true));
    }

    // One frame after the given time.
    void frame(::shared::TMilliseconds elapsed)
    {
        // The order matters: the clock moves first, then the creature brings its animation up to
        // that time, and then the handler decides whether the shown step has ended. With the last
        // two swapped, the handler would judge by the animation of the frame before.
        m_Clock.now += elapsed;
        m_pPlayer->updateWithTimestamp(m_Clock.now);
        m_Handler.update();
    }

    // The server moves the player one field in the direction.
    void serverStep(ECreatureMoveDirection direction)
    {
        // The move names the creature by its field and its place in the stack there, so both are
        // read before anything moves. The clock stands still meanwhile: a report arrives at the
        // time of the last frame.
        const TWorldMapCoordinate from = m_pPlayer->getPosition();
        const auto stackPosition =
            m_pMap->field(from)->stackPositionOf(m_pPlayer->getPlaceholderAppearanceInstance());
        m_pMap->moveCreature({ from, stackPosition }, from + dravo::creatures::directionToOffset(direction));
    }

    // Hands over the record and leaves it empty, so an expectation covers what was sent since the
    // previous call. Tests also call it without looking at the result, to drop messages that are
    // not their subject.
    std::vector<std::string> takeSent() { return std::exchange(m_Sent, {}); }

    TManualClock m_Clock;
    // Points at the member above without owning it: the empty deleter keeps the shared pointer
    // from freeing it. Tests can so move m_Clock.now directly while the map and the handler read
    // the same clock.
    std::shared_ptr<TManualClock> m_pClock = std::shared_ptr<TManualClock>(&m_Clock, [](TManualClock *) {});
    std::shared_ptr<dravo::creatures::TCreatureMovementSpeedCalculator> m_pSpeedCalculator =
        std::make_shared<dravo::creatures::TCreatureMovementSpeedCalculator>();
    std::shared_ptr<dravo::worldmap::TWorldMapStorage> m_pMap =
        std::make_shared<dravo::worldmap::TWorldMapStorage>(m_pSpeedCalculator, m_pClock);
    std::shared_ptr<dravo::creatures::TCreatureStorage> m_pCreatures =
        std::make_shared<dravo::creatures::TCreatureStorage>();
    std::shared_ptr<dravo::minimap::TMinimapTileStorage> m_pMinimap =
        std::make_shared<dravo::minimap::TMinimapTileStorage>();
    std::shared_ptr<dravo::game::TPlayerMovementIntentHandlerConfiguration> m_pConfiguration =
        std::make_shared<dravo::game::TPlayerMovementIntentHandlerConfiguration>();
    std::shared_ptr<dravo::config::TClientOptions> m_pOptions =
        std::make_shared<dravo::config::TClientOptions>();
    std::shared_ptr<dravo::config::TSidebarOptions> m_pTactics =
        std::make_shared<dravo::config::TSidebarOptions>();
    std::shared_ptr<dravo::game::TPlayerData> m_pPlayerData = std::make_shared<dravo::game::TPlayerData>();
    // Has to stay below the objects it is built from, because members are initialised in the order
    // of their declaration and the handler would otherwise receive pointers that are not set yet.
    TPlayerMovementIntentHandler m_Handler { m_pConfiguration, m_pOptions, m_pClock, m_pMap, m_pCreatures,
        m_pSpeedCalculator, m_pTactics, m_pPlayerData };
    TTestAppearances m_Appearances;
    std::shared_ptr<dravo::creatures::TCreature> m_pPlayer;
    std::vector<std::string> m_Sent;
    std::vector<ECreatureMoveDirection> m_LastPath;
    std::vector<QString> m_Status;
};

TEST_F(PlayerMovementIntentHandlerTest, ANeighbourIsOneStepShownAtOnce)
{
    clickAt(1, 0);
    EXPECT_EQ(takeSent(), (std::vector<std::string> { "E" }));
    // Predicted: drawn walking while the player still stands on its field.
    EXPECT_EQ(m_pPlayer->getPosition(), HomeField);
    // The walk is shown before the server has answered. The count of confirmed steps tells a
    // predicted step from a real one: 0 after the click, 1 once the server has moved the creature.
    EXPECT_TRUE(m_pPlayer->isMoving());
    EXPECT_EQ(m_pPlayer->getMovementTween()->getConfirmed(), 0);

    serverStep(dravo::creatures::MOVE_EAST);
    EXPECT_EQ(m_pPlayer->getMovementTween()->getConfirmed(), 1);
    // 1000 ms is well past the 650 ms of the step. The target is reached, so nothing more may be
    // sent.
    frame(1000);
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(PlayerMovementIntentHandlerTest, AFarTargetIsSentAsAPathAndWalkedStepByStep)
{
    clickAt(3, 0);
    EXPECT_EQ(takeSent(), (std::vector<std::string> { "path 3" }));
    EXPECT_EQ(m_LastPath, std::vector<ECreatureMoveDirection>(3, dravo::creatures::MOVE_EAST));
    for (int step = 0; step < 3; ++step) {
        serverStep(dravo::creatures::MOVE_EAST);
        // The next step waits for the animation and its 650 ms.
        const ::shared::TMilliseconds shownAt = m_pPlayer->getMovementTween()->getStartTime();
        // 649 ms after the start the same step is still shown, and 2 ms later, at 651, the next
        // one has begun with a later start time. After the third step nothing follows, so the last
        // round skips that check.
        frame(649);
        EXPECT_EQ(m_pPlayer->getMovementTween()->getStartTime(), shownAt) << step;
        frame(2);
        if (step < 2) {
            EXPECT_GT(m_pPlayer->getMovementTween()->getStartTime(), shownAt) << step;
        }
    }
    EXPECT_EQ(m_pPlayer->getPosition(), at(3, 0));
    // The path went out once as a whole. Showing the second and third step must not send them
    // again, or the server would walk them twice.
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(PlayerMovementIntentHandlerTest, AClickWhileWalkingStopsTheOldPathFirst)
{
    clickAt(0, -5);
    takeSent();
    clickAt(0, 5);
    // The new path does not follow the stop at once, because the server may still be walking the
    // old one. A further click in that time sends neither a second stop nor a path.
    EXPECT_EQ(takeSent(), (std::vector<std::string> { "stop" }));
    clickAt(0, 4);
    EXPECT_TRUE(takeSent().empty());
}

// A server may stop the path it walks without a word: once it has gone quiet
// for longer than a step takes, the walk goes on from where it stopped.
class InterruptedWalkTest : public PlayerMovementIntentHandlerTest {
protected:
    // A path of five steps north, the first confirmed and the second shown.
    void walkNorth()
    {
        clickAt(0, -5);
        EXPECT_EQ(takeSent(), (std::vector<std::string> { "path 5" }));
        serverStep(dravo::creatures::MOVE_NORTH);
        frame(651);
        // A failed ASSERT leaves this helper but not the test that called it. Afterwards the
        // player stands one field north of home on the map and is drawn walking to the second,
        // which is the gap the tests below are about.
        ASSERT_TRUE(m_pPlayer->isMoving()) << "the second step is shown";
    }

    void press(ECreatureMoveDirection direction)
    {
        // A key tapped and let go with no frame in between. The handler has to remember the step,
        // since the key is no longer held when the server has stopped.
        intend(std::make_shared<dravo::input::TMovementIntentDirection>(direction));
        intend(std::make_shared<dravo::input::TMovementIntentStop>());
    }

    // What the handler sends within five seconds of frames.
    std::vector<std::string> sentWhileWaiting()
    {
        // Ends with the first frame that sends something, so later messages are not part of the
        // result. The record must be empty before the call, or no frame runs at all. An empty
        // result means five seconds of silence.
        for (int i = 0; i < 50 && m_Sent.empty(); ++i)
            frame(100);
        return takeSent();
    }
};

TEST_F(InterruptedWalkTest, AKeyWalksWhereThePlayerStoodOnceTheServerHasStopped)
{
    walkNorth();
    press(dravo::creatures::MOVE_EAST);
    EXPECT_EQ(takeSent(), (std::vector<std::string> { "stop" }));
    // The field east of the second step: the shown step is taken back first.
    EXPECT_EQ(sentWhileWaiting(), (std::vector<std::string> { "path 2" }));
    EXPECT_EQ(m_pPlayer->getPosition(), at(0, -1));
    serverStep(m_LastPath.front());
    frame(651);
    serverStep(m_LastPath.back());
    frame(651);
    ASSERT_EQ(m_pPlayer->getPosition(), at(1, -2));
    takeSent();

    // With the earlier walk finished there is nothing to stop or wait for, and the key sends its
    // step at once.
    press(dravo::creatures::MOVE_WEST);
    EXPECT_EQ(takeSent(), (std::vector<std::string> { "W" }));
}

TEST_F(InterruptedWalkTest, AHeldKeyStepsFromWhereThePlayerStandsOnceTheServerHasStopped)
{
    walkNorth();
    // No stop intent follows, so the key stays down during the wait. The answer is a single step
    // from (0, -1) and not the path of two that a tapped key gives in the test before.
    intend(std::make_shared<dravo::input::TMovementIntentDirection>(dravo::creatures::MOVE_EAST));
    EXPECT_EQ(takeSent(), (std::vector<std::string> { "stop" }));
    // Not towards the field east of the step that was never walked.
    EXPECT_EQ(sentWhileWaiting(), (std::vector<std::string> { "E" }));
    EXPECT_EQ(m_pPlayer->getPosition(), at(0, -1));
}

TEST_F(InterruptedWalkTest, AClickWalksOnceTheServerHasStoppedAndAReportDelaysIt)
{
    walkNorth();
    clickAt(3, 0);
    EXPECT_EQ(takeSent(), (std::vector<std::string> { "stop" }));
    // The server still walked the shown step before it read the stop.
    frame(600);
    serverStep(dravo::creatures::MOVE_NORTH);
    frame(600);
    EXPECT_TRUE(takeSent().empty()) << "the server may still be walking";
    // The player is now at (0, -2) and the target at (3, 0): three fields east and two south make
    // five steps. Planned from the field where the click found the player, (0, -1), it would have
    // been four.
    EXPECT_EQ(sentWhileWaiting(), (std::vector<std::string> { "path 5" }));
    EXPECT_EQ(m_LastPath.size(), 5U) << "from two fields north";
}

TEST_F(InterruptedWalkTest, AKeyAfterARefusedStepWalks)
{
    walkNorth();
    m_Handler.onSnapBack(dravo::creatures::LOOK_NORTH);
    // The refused step is dropped and the path planned again from (0, -1) to (0, -5), four steps.
    // It goes out without a stop before it, unlike the path after a new click.
    EXPECT_EQ(takeSent(), (std::vector<std::string> { "path 4" }));
    press(dravo::creatures::MOVE_WEST);
    EXPECT_EQ(takeSent(), (std::vector<std::string> { "stop" }));
    EXPECT_FALSE(sentWhileWaiting().empty());
}

TEST_F(InterruptedWalkTest, AServersStopMessageLetsTheNextKeyWalkAtOnce)
{
    walkNorth();
    press(dravo::creatures::MOVE_EAST);
    EXPECT_EQ(takeSent(), (std::vector<std::string> { "stop" }));
    // Takes the place of the server's stop message. It ends the waiting, so the next key needs no
    // stop and no quiet time. The record read below covers the frame and the second key press,
    // which together give one single step.
    m_Handler.clearTarget();
    frame(651);
    press(dravo::creatures::MOVE_EAST);
    EXPECT_EQ(takeSent(), (std::vector<std::string> { "E" }));
}

// The server walks its path ahead of what the client shows: a key pressed on
// the way steps once from where the server stopped, however far behind the
// client was when the player pressed it.
struct ServerAheadCase {
    // Becomes the last part of the test's name, so it may hold letters, digits and underscores and
    // must differ between the cases.
    const char *name;
    bool stepShown;
    int serverStepsAfterKey;
    // Follows from the other values: one step is confirmed before the key and serverStepsAfterKey
    // after it. With one step more that is 100 - 1 - 1 = 98, with two 97. The test checks it
    // before it waits, so a wrong entry shows up there.
    TWorldMapCoordinate stoppedAt;
};

class ServerAheadTest : public InterruptedWalkTest, public testing::WithParamInterface<ServerAheadCase> { };

TEST_P(ServerAheadTest, AKeyStepsOnceFromWhereTheServerStopped)
{
    const ServerAheadCase &param = GetParam();
    if (param.stepShown) {
        walkNorth();
    } else {
        clickAt(0, -5);
        takeSent();
        // The first step confirmed while the client still shows it.
        serverStep(dravo::creatures::MOVE_NORTH);
    }
    press(dravo::creatures::MOVE_EAST);
    EXPECT_EQ(takeSent(), (std::vector<std::string> { "stop" }));
    for (int step = 0; step < param.serverStepsAfterKey; ++step)
        serverStep(dravo::creatures::MOVE_NORTH);
    ASSERT_EQ(m_pPlayer->getPosition(), param.stoppedAt);
    // One step east and no path: the handler has to drop the steps it had shown or planned and
    // start from the last reported field. Otherwise it would lead the player back to where the key
    // was pressed.
    EXPECT_EQ(sentWhileWaiting(), (std::vector<std::string> { "E" }));
}

INSTANTIATE_TEST_SUITE_P(Keys, ServerAheadTest,
    testing::Values(ServerAheadCase { "TheNextStepWasNotShownYet", false, 1, { 100, 98, 7 } },
        ServerAheadCase { "TheShownStepAndOneMore", true, 2, { 100, 97, 7 } }),
    [](const testing::TestParamInfo<ServerAheadCase> &info) { return std::string(info.param.name); });

TEST_F(PlayerMovementIntentHandlerTest, TheSameTargetAndTheOwnFieldSendNothing)
{
    clickAt(0, 0);
    EXPECT_TRUE(takeSent().empty());
    clickAt(4, 0);
    takeSent();
    // A repeated click must leave the running walk alone. It sends no stop and no second path,
    // unlike a click on another field.
    clickAt(4, 0);
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(PlayerMovementIntentHandlerTest, AVisibleImpassableFieldIsRefusedOnTheStatusLine)
{
    block(3, 3);
    clickAt(3, 3);
    EXPECT_EQ(takeSent(), (std::vector<std::string> { "action 100" }));
    // Both sides go through qtTrId, so the comparison holds whether or not a translation is
    // loaded.
    EXPECT_EQ(m_Status, (std::vector<QString> { qtTrId("sorry_not_possible") }));
}

struct PlanFailureCase {
    const char *name;
    TWorldMapCoordinate target;
    const char *status;
};

class PlanFailureTest : public PlayerMovementIntentHandlerTest,
                        public testing::WithParamInterface<PlanFailureCase> { };

TEST_P(PlanFailureTest, NamesTheReasonAndSendsNothing)
{
    intend(std::make_shared<dravo::input::TMovementIntentTargetCoordinate>(GetParam().target, true));
    EXPECT_EQ(m_Status, (std::vector<QString> { qtTrId(GetParam().status) }));
    // The status line is the single action, and no step or path goes with it. A refused target
    // must also be forgotten, or the second click would count as the same target and be ignored
    // without a word.
    EXPECT_EQ(takeSent(), (std::vector<std::string> { "action 100" }));
    // The target is gone: the same click plans again.
    m_Status.clear();
    intend(std::make_shared<dravo::input::TMovementIntentTargetCoordinate>(GetParam().target, true));
    EXPECT_EQ(m_Status.size(), 1U);
}

// Height decides first here: a target two fields away is refused if it lies on floor 6 or 8 while
// the player is on 7. The last target is 111 fields east, one more than the 110 that
// TheLongestRangeIsPlanned accepts.
INSTANTIATE_TEST_SUITE_P(Targets, PlanFailureTest,
    testing::Values(PlanFailureCase { "Upstairs", { 102, 100, 6 }, "first_go_upstairs" },
        PlanFailureCase { "Downstairs", { 102, 100, 8 }, "first_go_downstairs" },
        PlanFailureCase { "OutOfRange", { 211, 100, 7 }, "destination_out_of_range" }),
    [](const testing::TestParamInfo<PlanFailureCase> &info) { return info.param.name; });

TEST_F(PlayerMovementIntentHandlerTest, TheLongestRangeIsPlanned)
{
    clickAt(110, 0);
    EXPECT_TRUE(m_Status.empty());
    ASSERT_FALSE(takeSent().empty());
}

TEST_F(PlayerMovementIntentHandlerTest, AWalledInTargetHasNoWay)
{
    for (std::int32_t x = 2; x <= 6; ++x) {
        for (std::int32_t y = -2; y <= 2; ++y) {
            // Blocks the rim of a square of 5 by 5 fields, 16 in number, with its corners, so that
            // no diagonal step slips through. The target in the middle stays passable: the way is
            // missing, not the field refused.
            if (x == 2 || x == 6 || y == -2 || y == 2)
                block(x, y);
        }
    }
    clickAt(4, 0);
    EXPECT_EQ(m_Status, (std::vector<QString> { qtTrId("there_is_no_way") }));
}

TEST_F(PlayerMovementIntentHandlerTest, ARootedPlayerIgnoresTargets)
{
    // The same click sends "E" in the first test, so the silence comes from the state set here.
    m_pPlayerData->setPlayerStates({ 19 });
    clickAt(1, 0);
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(PlayerMovementIntentHandlerTest, AHeldKeyRepeatsAfterTheDelayAndThenEveryFiftyMilliseconds)
{
    intend(std::make_shared<dravo::input::TMovementIntentDirection>(dravo::creatures::MOVE_EAST));
    EXPECT_EQ(takeSent(), (std::vector<std::string> { "E" }));
    // Applied again after 250 ms, while the step is unconfirmed: ignored.
    frame(251);
    EXPECT_TRUE(takeSent().empty());
    serverStep(dravo::creatures::MOVE_EAST);
    // Repeats every 50 ms now; the next step goes once the first has ended.
    frame(51);
    EXPECT_TRUE(takeSent().empty());
    // The clock is now at 251 + 51 + 400 = 702 ms, past the end of the first step at 650. The
    // repeat at 302 ms fell into that step and sent nothing. The new step starts unconfirmed, as
    // the last line checks.
    frame(400);
    EXPECT_EQ(takeSent(), (std::vector<std::string> { "E" }));
    EXPECT_EQ(m_pPlayer->getMovementTween()->getConfirmed(), 0);
}

TEST_F(PlayerMovementIntentHandlerTest, TheOptionsDelayTheFirstRepeat)
{
    m_pOptions->setBoolOption(EClientOption::keyboardDelayUseDefault, false);
    m_pOptions->setIntOption(EClientOption::keyboardDelayMs, 400);
    intend(std::make_shared<dravo::input::TMovementIntentDirection>(dravo::creatures::MOVE_NORTH));
    serverStep(dravo::creatures::MOVE_NORTH);
    frame(700);
    // Drops what was sent while the key was down, so that the final check covers the time after
    // the release alone.
    takeSent();
    // Released: no more steps.
    intend(std::make_shared<dravo::input::TMovementIntentStop>());
    frame(1000);
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(PlayerMovementIntentHandlerTest, ATurnSendsOneRotationAndADirectionAfterItCountsAsRepeat)
{
    intend(std::make_shared<dravo::input::TMovementIntentRotate>(dravo::creatures::LOOK_EAST));
    EXPECT_EQ(takeSent(), (std::vector<std::string> { "turn E" }));
    // 300 ms is longer than the 250 ms before a first repeat, so a turn that repeated like a step
    // would show up here.
    frame(300);
    EXPECT_TRUE(takeSent().empty());
    intend(std::make_shared<dravo::input::TMovementIntentDirection>(dravo::creatures::MOVE_EAST));
    EXPECT_EQ(takeSent(), (std::vector<std::string> { "E" }));
    serverStep(dravo::creatures::MOVE_EAST);
    // A repeat: the next application comes after 50 ms, not after 250.
    frame(651);
    EXPECT_EQ(takeSent(), (std::vector<std::string> { "E" }));
}

TEST_F(PlayerMovementIntentHandlerTest, AServerReportOfAnotherNeighbourSkipsAStep)
{
    clickAt(0, -4);
    takeSent();
    // The path expects (0, -1) and the server reports (1, -1). That is still a neighbour of the
    // field the player left, so the walk goes on, in contrast to the jump in the next test.
    serverStep(dravo::creatures::MOVE_NORTH_EAST);
    frame(2000);
    // The walk continues from where the server put the player.
    EXPECT_TRUE(m_pPlayer->isMoving());
}

TEST_F(PlayerMovementIntentHandlerTest, AJumpEndsTheWalk)
{
    clickAt(0, -4);
    takeSent();
    m_pMap->placeCreature(m_pPlayer->getPlaceholderAppearanceInstance(), at(5, 5));
    frame(5000);
    EXPECT_TRUE(takeSent().empty());
    // The same target as before the jump. A handler that still held it would ignore this click, so
    // an answer shows that the old walk is gone.
    clickAt(0, -4);
    EXPECT_FALSE(takeSent().empty());
}

TEST_F(PlayerMovementIntentHandlerTest, SixteenSnapBacksAtOnePlaceGiveUpAndStopFollowing)
{
    clickAt(0, -4);
    takeSent();
    // The player stays at home the whole time, so the path planned again is four steps long in
    // each of the 15 rounds. The sixteenth refusal sends no path, which keeps a blocked walk from
    // being tried for ever.
    for (int snapBack = 1; snapBack < 16; ++snapBack) {
        m_Handler.onSnapBack(dravo::creatures::LOOK_NORTH);
        EXPECT_EQ(takeSent(), (std::vector<std::string> { "path 4" })) << snapBack;
    }
    m_Handler.onSnapBack(dravo::creatures::LOOK_NORTH);
    EXPECT_EQ(takeSent(), (std::vector<std::string> { "action 37" }));
}

TEST_F(PlayerMovementIntentHandlerTest, TheWaitAfterADiagonalStepCountsThreeTimesTheGround)
{
    // 450 / 244 * 1000 = 1844 ms, 37 beats.
    EXPECT_EQ(m_Handler.getStepWaitTime(HomeField, at(1, 1)), 1850);
    // The grass counts 150: 150 / 244 * 1000 = 615 ms, rounded up to 13 beats of 50 ms, gives 650.
    EXPECT_EQ(m_Handler.getStepWaitTime(HomeField, at(1, 0)), 650);
    m_pConfiguration->minPercentageOfCurrentMovementBeforeSendNext = 0.5;
    m_pConfiguration->maxMillisecondsToFinishCurrentMovementBeforeSendNext = 100;
    // The wait is the larger of two values: the step less 100 ms, 650 - 100 = 550, and half the
    // step, 325.
    EXPECT_EQ(m_Handler.getStepWaitTime(HomeField, at(1, 0)), 550);
    m_pSpeedCalculator->setBeatDuration(300);
    // At speed 1000 the grass takes 150 ms, which rounds up to one whole beat of 300. The wait is
    // then 300 - 100 = 200 against 300 * 0.5 = 150.
    m_pSpeedCalculator->setSpeedFormula(0, 0, 1000.4);
    // A 300 ms step: the larger of 200 and 150.
    EXPECT_EQ(m_Handler.getStepWaitTime(HomeField, at(1, 0)), 200);
}

TEST_F(PlayerMovementIntentHandlerTest, WalkingDropsChaseAndFollow)
{
    for (std::uint32_t id : { 2U, 3U })
        m_pCreatures->createCreature(id);
    m_pCreatures->setAttackTarget(2);
    clickAt(1, 0);
    // The action that ends the chase goes out before the step. The second walk below does not send
    // action 226 again, but sends two others ahead of its step.
    EXPECT_EQ(takeSent(), (std::vector<std::string> { "action 226", "E" }));

    m_pCreatures->setFollowTarget(3);
    serverStep(dravo::creatures::MOVE_EAST);
    frame(1000);
    clickAt(2, 0);
    EXPECT_EQ(takeSent(), (std::vector<std::string> { "action 37", "action 35", "E" }));
}

TEST_F(PlayerMovementIntentHandlerTest, AStepOntoAStandstillFieldIsGivenUpAfterASecond)
{
    // A field of ground speed 0: neither taken nor confirmed by a report.
    dravo::appearances::TAppearanceType &still = const_cast<dravo::appearances::TAppearanceType &>(
        m_Appearances.type([](dravo::appearances::TAppearanceType &type) { type.m_BankWaypoints = 0; }));
    // Removes the grass field first. fieldOrCreate would otherwise hand back the existing field,
    // and the new ground would lie together with the grass instead of replacing it.
    m_pMap->setField(at(1, 0), nullptr);
    m_pMap->fieldOrCreate(at(1, 0))->addAppearanceInstance(
        std::make_shared<dravo::appearances::TObjectAppearanceInstance>(
            still, dravo::appearances::TAnimationInfo {}));
    clickAt(3, 0);
    takeSent();
    serverStep(dravo::creatures::MOVE_EAST);
    // The player is reported on the field at (1, 0), but with no ground speed there is no step
    // time to wait for. A limit of one second takes over: silence at 999 ms, a new plan at 1001.
    // From (1, 0) to (3, 0) it has two steps.
    frame(999);
    EXPECT_TRUE(takeSent().empty());
    frame(2);
    // Planned again from where the player stands.
    EXPECT_EQ(takeSent(), (std::vector<std::string> { "path 2" }));
}

// The movement actions reach the same handler through the movement
// game-action handler, which also drops the walk for what the server walks.
class PlayerMovementGameActionHandlerTest : public PlayerMovementIntentHandlerTest {
protected:
    PlayerMovementGameActionHandlerTest()
    {
        QObject::connect(&m_ActionHandler, &dravo::input::TPlayerMovementGameActionHandler::publishGameAction,
            [this](const std::shared_ptr<dravo::input::IGameAction> &pAction) {
                // What the action handler publishes is kept apart from m_Sent, which goes on
                // collecting the signals of the walking handler and takes the "cancel" of this one
                // as well.
                m_Published.push_back(pAction->getActionType());
            });
        QObject::connect(&m_ActionHandler, &dravo::input::TPlayerMovementGameActionHandler::sendCancel,
            [this] { m_Sent.push_back("cancel"); });
    }

    void handle(const std::shared_ptr<dravo::input::IGameAction> &pAction)
    {
        m_ActionHandler.handleGameAction(pAction);
    }

    static std::shared_ptr<dravo::input::IGameAction> use(
        const dravo::input::TGameActionContextPointer &pLocation)
    {
        return std::make_shared<dravo::input::TGameActionUse>(pLocation, nullptr);
    }

    // Uses the walking handler of the base fixture without owning it. Base members outlive those
    // of the derived class, so the pointer stays valid for as long as this handler exists.
    dravo::input::TPlayerMovementGameActionHandler m_ActionHandler {
        std::shared_ptr<TPlayerMovementIntentHandler>(&m_Handler, [](TPlayerMovementIntentHandler *) {})
    };
    dravo::input::TGameActionTypes m_Published {};
};

TEST_F(PlayerMovementGameActionHandlerTest, AClickLeavesChaseAndFollowBeforeTheWalk)
{
    handle(dravo::input::makePlayerMovementIntentToCoordinate(at(3, 0), true));
    EXPECT_EQ(m_Published,
        (dravo::input::TGameActionTypes {
            dravo::input::EGameActionType::PlayerMovedByHand, dravo::input::EGameActionType::StopFollow }));
    EXPECT_EQ(takeSent(), (std::vector<std::string> { "path 3" }));

    m_Published.clear();
    // Turning and letting go of a key are no walk, so they publish nothing and leave chase and
    // follow alone. The stop sends no message either, because no walk is under way.
    handle(std::make_shared<dravo::input::TGameActionPlayerMovementIntent>(
        std::make_shared<dravo::input::TMovementIntentRotate>(dravo::creatures::LOOK_NORTH)));
    handle(std::make_shared<dravo::input::TGameActionPlayerMovementIntent>(
        std::make_shared<dravo::input::TMovementIntentStop>()));
    EXPECT_TRUE(m_Published.empty());
    EXPECT_EQ(takeSent(), (std::vector<std::string> { "turn N" }));
}

TEST_F(PlayerMovementGameActionHandlerTest, UsingAThingOnTheMapDropsTheWalkButAThingInAContainerDoesNot)
{
    clickAt(0, -4);
    handle(use(std::make_shared<dravo::input::TLocationContainerWithSlotGameActionContext>(1, 0)));
    // The path length shows that a walk was running, so the 0 further down is caused by the use on
    // the map. A thing in a container is reached without walking and must not cost the player the
    // path.
    EXPECT_GT(m_Handler.getPathLength(), 0);
    handle(use(
        std::make_shared<dravo::input::TLocationWorldMapCoordinateWithStackPositionContext>(at(1, 1), 1)));
    EXPECT_EQ(m_Handler.getPathLength(), 0);

    clickAt(0, 4);
    handle(std::make_shared<dravo::input::TGameActionCreature>(dravo::input::EGameActionType::Attack, 7));
    EXPECT_EQ(m_Handler.getPathLength(), 0);
}

TEST_F(PlayerMovementGameActionHandlerTest, StopPlayerDropsTheWalkAndCancels)
{
    clickAt(0, -4);
    takeSent();
    handle(std::make_shared<dravo::input::gameactions::TGameActionSimple>(
        dravo::input::EGameActionType::StopAll));
    EXPECT_EQ(m_Handler.getPathLength(), 0);
    // The walk is dropped without a "stop" of its own: "cancel" is the single message to the
    // server.
    EXPECT_EQ(takeSent(), (std::vector<std::string> { "cancel" }));
}

} // namespace
