/*
 * Feeds hand-built game actions to the use-with and gather-all handlers and compares the client
 * messages that come out, as hex strings collected in m_sent. A use-with action starts target
 * selection and then waits; a later TGameActionTargetSelected completes it, either as a use on a
 * creature or by publishing the waiting action a second time. What the use-with handler publishes
 * is fed straight back into it, so one pick can re-enter the handler before the message is sent.
 * Gather-all has no such second step.
 */
#include "ClientMessageWire.h"
#include "input/gameactioncontexts/TLocationContainerWithSlotGameActionContext.h"
#include "input/gameactioncontexts/TLocationInventoryGameActionContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateContext.h"
#include "input/gameactioncontexts/TObjectApperanceTypeGameActionContext.h"
#include "input/gameactioncontexts/TObjectCreatureGameActionContext.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "inputhandling/usewith/TGatherAllGameActionHandler.h"
#include "inputhandling/usewith/TGatherAllProtocolMessageHandler.h"
#include "inputhandling/usewith/TUseWithGameActionHandler.h"
#include "protocol/writer/TGameActionContextHelper.h"

#include <gtest/gtest.h>

namespace inputhandling {
namespace {

using namespace dravo::input;
using dravo::protocol::TProtocolMessageQueue;

TGameActionContextPointer rope()
{
    // Types are written low byte first, so 0x0BBB appears as bb0b in the expected messages.
    return std::make_shared<TObjectApperanceTypeGameActionContext>(std::uint16_t(0x0BBB));
}

TGameActionContextPointer inBackpack(std::int32_t slot)
{
    // Container 1 with slot 2 reads ffff 4100 02 in a message, and the slot is repeated after the
    // object's type.
    return std::make_shared<TLocationContainerWithSlotGameActionContext>(std::uint8_t(1), slot);
}

// The use-with handler sees what it publishes again, as through the session's router.
class UseWithGameActionHandlerTest : public ClientMessageWireTest {
protected:
    UseWithGameActionHandlerTest()
    {
        wire(&m_handler, &TUseWithGameActionHandler::sendUseTwoObjects,
            &TProtocolMessageQueue::sendUseTwoObjects);
        wire(&m_handler, &TUseWithGameActionHandler::sendUseOnCreature,
            &TProtocolMessageQueue::sendUseOnCreature);
        // No context object is given, so the connection lasts as long as m_handler. That is a
        // member of this fixture, so the captured this stays valid for every call.
        QObject::connect(&m_handler, &TUseWithGameActionHandler::publishGameAction,
            [this](const std::shared_ptr<IGameAction> &pAction) {
                // Recorded before it is handled, since handling may publish again from within this
                // call and the inner action would then be listed ahead of the outer one.
                m_published.push_back(pAction);
                m_handler.handleGameAction(pAction);
            });
    }

    void pick(TGameActionContextPointer pLocation, TGameActionContextPointer pObject)
    {
        m_handler.handleGameAction(std::make_shared<TGameActionTargetSelected>(pLocation, pObject));
    }

    TGameActionTypes publishedTypes() const
    {
        TGameActionTypes types {};
        for (const auto &pAction : m_published)
            types.push_back(pAction->getActionType());
        return types;
    }

    TUseWithGameActionHandler m_handler { std::make_shared<dravo::protocol::TGameActionContextHelper>() };
    std::vector<std::shared_ptr<IGameAction>> m_published;
};

TEST_F(UseWithGameActionHandlerTest, PickingACreatureUsesTheObjectOnIt)
{
    m_handler.handleGameAction(std::make_shared<TGameActionUseWith>(inBackpack(0), rope()));
    pick(std::make_shared<TLocationWorldMapCoordinateContext>(dravo::worldmap::TWorldMapCoordinate(1, 1, 7)),
        std::make_shared<TObjectCreatureGameActionContext>(0x10000005u));
    // The use-with itself gives the first entry, the pick the second.
    EXPECT_EQ(publishedTypes(),
        (TGameActionTypes { EGameActionType::StartTargetSelection, EGameActionType::UseOnCreature }));
    // The creature 0x10000005 is written low byte first as 05000010. The coordinate of the picked
    // field is not part of this message.
    EXPECT_EQ(m_sent, std::vector<std::string> { hex("84 ffff 4100 00 bb0b 00  05000010") });
}

TEST_F(UseWithGameActionHandlerTest, PickingAContainerSlotCompletesTheSameActionAndSendsTwoObjects)
{
    const auto pUseWith = std::make_shared<TGameActionUseWith>(inBackpack(0), rope());
    m_handler.handleGameAction(pUseWith);
    pick(std::make_shared<TLocationInventoryGameActionContext>(6),
        std::make_shared<TObjectApperanceTypeGameActionContext>(std::uint16_t(0x0C00)));
    ASSERT_EQ(m_published.size(), 2u);
    // Shared pointers compare by address, so this holds only if the waiting action itself is
    // published again, not a new one of equal content.
    EXPECT_EQ(m_published[1], pUseWith);
    // Inventory slot 6 reads ffff 0600 00, the type 0x0C00 reads 000c, and the slot follows once
    // more as 06.
    EXPECT_EQ(m_sent, std::vector<std::string> { hex("83 ffff 4100 00 bb0b 00  ffff 0600 00 000c 06") });
    // Nothing waits any more.
    pick(inBackpack(2), rope());
    EXPECT_EQ(m_sent.size(), 1u);
}

TEST_F(UseWithGameActionHandlerTest, AFieldWithoutStackPositionIsNoTarget)
{
    m_handler.handleGameAction(std::make_shared<TGameActionUseWith>(inBackpack(0), rope()));
    // The object here carries a type but no stack position. Only m_sent is checked, because the
    // start of target selection is published all the same.
    pick(std::make_shared<TLocationWorldMapCoordinateContext>(dravo::worldmap::TWorldMapCoordinate(1, 1, 7)),
        rope());
    EXPECT_TRUE(m_sent.empty());
}

TEST_F(UseWithGameActionHandlerTest, OnlyTheLatestUseWithWaitsAndAPickWithoutOneDoesNothing)
{
    pick(inBackpack(2), rope());
    EXPECT_TRUE(m_published.empty());
    m_handler.handleGameAction(std::make_shared<TGameActionUseWith>(inBackpack(0), rope()));
    const auto pSecond = std::make_shared<TGameActionUseWith>(inBackpack(1), rope());
    m_handler.handleGameAction(pSecond);
    pick(inBackpack(2), rope());
    EXPECT_EQ(m_published.back(), pSecond);
    // The first object has slot 01, from the second use-with; the replaced one would have given
    // 4100 00.
    EXPECT_EQ(m_sent, std::vector<std::string> { hex("83 ffff 4100 01 bb0b 01  ffff 4100 02 bb0b 02") });
}

TEST_F(ClientMessageWireTest, GatherAllSendsOneMessageForTheChest)
{
    const auto pProtocolHandler = std::make_shared<TGatherAllProtocolMessageHandler>(
        std::make_shared<dravo::protocol::TGameActionContextHelper>());
    // The signal belongs to the protocol handler, so that is what gets wired; the game action
    // handler below only passes the action on to it.
    wire(pProtocolHandler.get(), &TGatherAllProtocolMessageHandler::sendGatherAll,
        &TProtocolMessageQueue::sendGatherAll);
    TGatherAllGameActionHandler handler(pProtocolHandler);
    handler.handleGameAction(std::make_shared<gameactions::TGameActionGatherAll>(
        std::make_shared<TLocationContainerWithSlotGameActionContext>(std::uint8_t(2), 4), rope()));
    // An action of another kind must add nothing to the single message expected below.
    handler.handleGameAction(std::make_shared<TGameActionLook>(inBackpack(0), rope()));
    EXPECT_EQ(m_sent, std::vector<std::string> { hex("ff ffff 4200 04 bb0b 04") });
}

} // namespace
} // namespace inputhandling
