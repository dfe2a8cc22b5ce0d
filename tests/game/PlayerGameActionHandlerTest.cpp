/*
 * Feeds game actions to the player's action handler and compares the bytes that leave for the
 * server. An action goes through act into the handler, which emits a send signal; the queue in the
 * rig turns it into a payload, and sentPayloads collects these as hex text in sending order.
 * Actions the handler publishes come straight back to it, so a toggle ends in a message too.
 * Creature storage and player data are shared with the handler, which lets a test prepare or
 * inspect them directly.
 */
#include "ProtocolRig.h"
#include "creatures/creature/TCreature.h"
#include "creatures/storage/TCreatureStorage.h"
#include "game/player/TPlayerData.h"
#include "game/player/TPlayerGameActionHandler.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/PlayerGameActions.h"
#include "input/gameactions/TGameActionRequestOutfitsFromServer.h"
#include "input/gameactions/TGameActionSetTactics.h"
#include "input/gameactions/TGameActionSimple.h"

#include <QSignalSpy>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace dravo::game;
using namespace dravo::input;
using dravo::protocol::TProtocolMessageQueue;

// Large enough to need all four bytes when an outfit request carries it as a creature id.
constexpr dravo::creatures::TCreatureID PlayerCreatureId = 0x10000001;

// The handler as the session wires it: its actions come back to it through
// the router, and its messages go to the queue.
class PlayerGameActionHandlerTest : public ::testing::Test {
protected:
    // Members are complete before this body runs, so the handler is given the storage while it is
    // still empty. The player has to be added and named as the player creature here, before a test
    // sends the toggle that depends on its mount state.
    PlayerGameActionHandlerTest()
    {
        m_pPlayer = m_pCreatures->createCreature(PlayerCreatureId);
        m_pCreatures->addCreature(m_pPlayer);
        m_pCreatures->setPlayerCreatureID(PlayerCreatureId);
        using H = TPlayerGameActionHandler;
        using Q = TProtocolMessageQueue;
        H *pHandler = m_pHandler.get();
        // Within one thread the call is direct, so a published action is handled before the emit
        // returns and act needs no event loop.
        QObject::connect(pHandler, &H::publishGameAction, pHandler, &H::handleGameAction);
        QObject::connect(pHandler, &H::sendMount, &m_Rig.queue, &Q::sendMount);
        QObject::connect(pHandler, &H::sendGetOutfit, &m_Rig.queue, &Q::sendGetOutfit);
        QObject::connect(pHandler, &H::sendSetOutfit, &m_Rig.queue, &Q::sendSetOutfit);
        QObject::connect(pHandler, &H::sendSetCreaturePodiumConfiguration, &m_Rig.queue,
            &Q::sendSetCreaturePodiumConfiguration);
        QObject::connect(pHandler, &H::sendSetHirelingName, &m_Rig.queue, &Q::sendSetHirelingName);
        QObject::connect(pHandler, &H::sendSetTactics, &m_Rig.queue, &Q::sendSetTactics);
        QObject::connect(pHandler, &H::sendInspectPlayer, &m_Rig.queue, &Q::sendInspectPlayer);
    }

    // Calls the handler directly, so an exception thrown on the way reaches the test; the refusal
    // cases depend on that.
    void act(std::shared_ptr<IGameAction> pAction) { m_pHandler->handleGameAction(std::move(pAction)); }

    TProtocolRig m_Rig;
    std::shared_ptr<dravo::creatures::TCreatureStorage> m_pCreatures =
        std::make_shared<dravo::creatures::TCreatureStorage>();
    std::shared_ptr<dravo::creatures::TCreature> m_pPlayer;
    std::shared_ptr<TPlayerData> m_pData = std::make_shared<TPlayerData>();
    // Its initializer uses the storage and the player data, so both must stay declared above it.
    std::shared_ptr<TPlayerGameActionHandler> m_pHandler =
        std::make_shared<TPlayerGameActionHandler>(m_pCreatures, m_pData);
};

TEST_F(PlayerGameActionHandlerTest, TheToggleMountsByWayOfTheRouter)
{
    QSignalSpy published(m_pHandler.get(), &TPlayerGameActionHandler::publishGameAction);
    // The toggle goes by the creature's state: mounted leads to an unmount, not mounted to a
    // mount. The test sets that state itself before each toggle.
    m_pPlayer->setMounted(1);
    act(std::make_shared<TGameActionToggleMounted>());
    ASSERT_EQ(published.count(), 1);
    EXPECT_EQ(published.at(0).at(0).value<std::shared_ptr<IGameAction>>()->getActionType(),
        EGameActionType::UnmountPlayer);
    m_pPlayer->setMounted(0);
    act(std::make_shared<TGameActionToggleMounted>());
    // Neighbouring literals join into one string and only a comma starts the next payload, so this
    // list is d400 for the unmount, then d401 for the mount.
    EXPECT_EQ(m_Rig.sentPayloads,
        (std::vector<std::string> { "d4"
                                    "00",
            "d4"
            "01" }));
}

TEST_F(PlayerGameActionHandlerTest, OutfitRequestsOfTheFourKinds)
{
    // Kind 4 is not accepted: the call throws and no payload has been sent by then.
    EXPECT_ANY_THROW(act(std::make_shared<TGameActionRequestOutfitsFromServer>(4, 0, 0)));
    EXPECT_TRUE(m_Rig.sentPayloads.empty());

    act(std::make_shared<TGameActionRequestOutfitsFromServer>(0, 0, 0));
    // Each kind sends only its own argument: kind 0 none, kind 1 the second as two bytes, kind 2
    // the third as four bytes.
    act(std::make_shared<TGameActionRequestOutfitsFromServer>(1, 1000, 0));
    act(std::make_shared<TGameActionRequestOutfitsFromServer>(2, 0, PlayerCreatureId));
    EXPECT_EQ(m_Rig.sentPayloads,
        (std::vector<std::string> { "d2"
                                    "00",
            "d2"
            "01" +
                uintHex(1000, 2),
            "d2"
            "02" +
                uintHex(PlayerCreatureId, 4) }));
}

TEST_F(PlayerGameActionHandlerTest, OutfitsOfTheCharacterAHirelingAndASocket)
{
    TPlayerOutfitData own;
    // Neighbouring fields get different values, so two of them written in the wrong order would
    // change the payload.
    own.outfitTypeID = 128;
    own.outfitColors = { 1, 2, 3, 4 };
    own.addons = 3;
    own.mountTypeID = 368;
    own.mountColors = { 5, 6, 7, 8 };
    own.mounted = true;
    own.summonTypeID = 9;
    own.randomMount = true;
    act(std::make_shared<TGameActionSetPlayerOutfit>(own));

    THirelingOutfitData hireling;
    hireling.outfitTypeID = 1100;
    // Only the second addon is set, and the addon byte becomes 02 rather than 01.
    hireling.secondAddon = true;
    hireling.hirelingID = 0x20000002;
    act(std::make_shared<TGameActionSetHirelingOutfit>(hireling));

    TShowOffSocketConfigurationData socket;
    // The coordinate is split into two bytes each for the first two numbers and one byte, 07, for
    // the last. It is sent after the outfit type and colors, although it is assigned before them
    // here.
    socket.socketPosition = dravo::worldmap::TWorldMapCoordinate(1000, 2000, 7);
    socket.stackPosition = 2;
    socket.socketObjectTypeID = 2853;
    socket.outfitTypeID = 128;
    socket.lookDirection = 3;
    socket.showSocket = true;
    act(std::make_shared<TGameActionSetShowOffSocketConfiguration>(socket));

    // Colors left unset still go out as four zero bytes, so the fields behind them keep their
    // place. The hireling has them once and the socket twice.
    const std::string noColors = "00000000";
    EXPECT_EQ(m_Rig.sentPayloads,
        (std::vector<std::string> { "d3"
                                    "00" +
                uintHex(128, 2) +
                "01020304"
                "03" +
                uintHex(368, 2) +
                "05060708"
                "01" +
                uintHex(9, 2) + "01",
            "d3"
            "01" +
                uintHex(1100, 2) + noColors + "02" + uintHex(0x20000002, 4),
            "d3"
            "02" +
                uintHex(128, 2) + noColors + "00" + uintHex(1000, 2) + uintHex(2000, 2) + "07" +
                uintHex(2853, 2) + "02" + uintHex(0, 2) + noColors +
                "03"
                "01" }));
}

TEST_F(PlayerGameActionHandlerTest, PodiumsAndHirelingNames)
{
    TCreaturePodiumConfigurationData podium;
    // The race takes four bytes, while the podium's object type takes two.
    podium.creatureRace = 40;
    podium.podiumPosition = dravo::worldmap::TWorldMapCoordinate(100, 200, 7);
    podium.stackPosition = 1;
    podium.podiumObjectTypeID = 2000;
    podium.direction = 2;
    // Just one flag is set, so the payload must end in 01 and then 00.
    podium.firstPodiumFlag = true;
    act(std::make_shared<TGameActionSetCreaturePodiumConfiguration>(podium));
    // The name goes first, then the two numbers in the order given, four bytes each.
    act(std::make_shared<TGameActionSetHirelingName>(THirelingNameData { "Ada", 7, 8 }));
    EXPECT_EQ(m_Rig.sentPayloads,
        (std::vector<std::string> { "9f" + uintHex(40, 4) + uintHex(100, 2) + uintHex(200, 2) + "07" +
                uintHex(2000, 2) +
                "01"
                "02"
                "01"
                "00",
            "ec" + textHex("Ada") + uintHex(7, 4) + uintHex(8, 4) }));
}

TEST_F(PlayerGameActionHandlerTest, TacticsReachThePlayerDataEvenWhenRefused)
{
    // Combat mode 0 is refused, but the player data is written before that: 0 replaces the default
    // 2 and secure mode goes from 1 to 0, while no message leaves.
    EXPECT_ANY_THROW(act(std::make_shared<TGameActionSetTactics>(0, true, false, 1)));
    EXPECT_EQ(m_pData->getCombatMode(), 0);
    EXPECT_EQ(m_pData->getSecureMode(), 0);
    EXPECT_TRUE(m_Rig.sentPayloads.empty());

    // The bytes follow the argument order: combat 3, chase 1, secure 0, PvP 3.
    act(std::make_shared<TGameActionSetTactics>(3, true, false, 3));
    EXPECT_EQ(m_Rig.sentPayloads,
        (std::vector<std::string> { "a0"
                                    "03"
                                    "01"
                                    "00"
                                    "03" }));
}

TEST_F(PlayerGameActionHandlerTest, EveryoneMayOrMayNotInspectTheCharacter)
{
    // Allow and disallow share the message byte ce and differ in the byte after it, 06 or 07.
    act(std::make_shared<gameactions::TGameActionSimple>(
        dravo::input::EGameActionType::AllowEveryoneToInspect));
    act(std::make_shared<gameactions::TGameActionSimple>(
        dravo::input::EGameActionType::DisallowEveryoneToInspect));
    // This handler ignores the action without an exception, and it adds no payload.
    act(std::make_shared<gameactions::TGameActionSimple>(dravo::input::EGameActionType::Wrap));
    EXPECT_EQ(m_Rig.sentPayloads,
        (std::vector<std::string> { "ce"
                                    "06",
            "ce"
            "07" }));
}

} // namespace
