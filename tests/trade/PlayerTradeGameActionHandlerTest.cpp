/*
 * Checks how a trade offer made by a game action finds its partner and becomes a message to the
 * server. The handler under test receives actions and answers through two signals, which the
 * fixture collects in two lists: published actions and sent messages. An offer without a partner
 * is held back until a target is picked; the pick is looked up in the creature storage and yields
 * either a completed offer or a status line. The completed offer has to be handed in again before
 * a message leaves.
 */
#include "creatures/creature/TCreature.h"
#include "creatures/storage/TCreatureStorage.h"
#include "input/gameactioncontexts/TLocationInventoryGameActionContext.h"
#include "input/gameactioncontexts/TObjectApperanceTypeGameActionContext.h"
#include "input/gameactioncontexts/TObjectCreatureGameActionContext.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/ObjectGameActions.h"
#include "input/gameactions/TGameActionSetStatusLine.h"
#include "proto/ClientContainerMessages.pb.h"
#include "protocol/writer/TGameActionContextHelper.h"
#include "trade/handlers/TPlayerTradeGameActionHandler.h"

#include <gtest/gtest.h>

namespace {

namespace in = dravo::input;
namespace pp = dravo::protobuf::protocol;

// Unknown is the one id for which the fixture creates no creature, so a lookup of it finds
// nothing.
constexpr std::uint32_t Own = 0x10000001, OtherPlayer = 0x10000002, Monster = 0x40000001,
                        Unknown = 0x10000009;

class PlayerTradeGameActionHandlerTest : public testing::Test {
protected:
    PlayerTradeGameActionHandlerTest()
    {
        // Type 0 stands for a player and 1 for a monster. Own has type 0 as well, so it can be
        // refused as a partner just by comparing it with the player's id set below.
        for (const auto &[id, type] : { std::pair { Own, 0 }, { OtherPlayer, 0 }, { Monster, 1 } })
            m_pCreatures->createCreature(id)->setType(static_cast<std::uint8_t>(type));
        m_pCreatures->setPlayerCreatureID(Own);
        // Connections to a lambda without a receiver run inside the emit, so both lists are up to
        // date as soon as handleGameAction returns.
        QObject::connect(&m_Handler, &dravo::trade::TPlayerTradeGameActionHandler::publishGameAction,
            [this](std::shared_ptr<in::IGameAction> pAction) { m_Published.push_back(pAction); });
        QObject::connect(&m_Handler, &dravo::trade::TPlayerTradeGameActionHandler::sendTradeObject,
            [this](const pp::GameclientMessageTradeObject &message) { m_Sent.push_back(message); });
    }

    // A partner of 0 means that none has been chosen yet; any other id makes the offer complete.
    static std::shared_ptr<in::TGameActionPlayerTradeItem> tradeSword(std::uint32_t partner)
    {
        return std::make_shared<in::TGameActionPlayerTradeItem>(
            std::make_shared<in::TLocationInventoryGameActionContext>(6),
            std::make_shared<in::TObjectApperanceTypeGameActionContext>(3264), partner);
    }

    static std::shared_ptr<in::IGameAction> picked(std::uint32_t creatureID)
    {
        return std::make_shared<in::TGameActionTargetSelected>(
            nullptr, std::make_shared<in::TObjectCreatureGameActionContext>(creatureID));
    }

    // Declared before the handler, whose initialiser takes this pointer.
    std::shared_ptr<dravo::creatures::TCreatureStorage> m_pCreatures =
        std::make_shared<dravo::creatures::TCreatureStorage>();
    dravo::trade::TPlayerTradeGameActionHandler m_Handler { m_pCreatures,
        std::make_shared<dravo::protocol::TGameActionContextHelper>() };
    std::vector<std::shared_ptr<in::IGameAction>> m_Published;
    std::vector<pp::GameclientMessageTradeObject> m_Sent;
};

// An offer without a partner asks for one; picking another player completes
// it through the router, which sends the object and the partner at once.
TEST_F(PlayerTradeGameActionHandlerTest, AnOfferWaitsForAnotherPlayerAndThenReachesTheServer)
{
    m_Handler.handleGameAction(tradeSword(0));
    ASSERT_EQ(m_Published.size(), 1u);
    EXPECT_EQ(m_Published.front()->getActionType(), dravo::input::EGameActionType::StartTargetSelection);
    EXPECT_TRUE(m_Sent.empty());

    m_Handler.handleGameAction(picked(OtherPlayer));
    ASSERT_EQ(m_Published.size(), 2u);
    const auto pCompleted = std::dynamic_pointer_cast<in::TGameActionPlayerTradeItem>(m_Published.back());
    ASSERT_NE(pCompleted, nullptr);
    EXPECT_EQ(pCompleted->getCreatureID(), OtherPlayer);
    EXPECT_TRUE(m_Sent.empty());

    // The handler published the completed offer without sending it. Feeding it back plays the part
    // of the router and triggers the message.
    m_Handler.handleGameAction(pCompleted);
    ASSERT_EQ(m_Sent.size(), 1u);
    EXPECT_EQ(m_Sent.front().creature_id(), OtherPlayer);
    EXPECT_EQ(m_Sent.front().object().type_id(), 3264u);
    EXPECT_TRUE(m_Sent.front().has_position());
}

// Only another player known to the client is a partner; any other pick tells
// the player so and ends the offer, so that a later pick does nothing.
TEST_F(PlayerTradeGameActionHandlerTest, APickThatIsNoOtherPlayerEndsTheOfferWithAHint)
{
    // Four ways to miss: the player's own character, a creature of the wrong type, an id the
    // storage does not know, and a target that is an object and no creature at all.
    const std::vector<std::shared_ptr<in::IGameAction>> picks { picked(Own), picked(Monster), picked(Unknown),
        std::make_shared<in::TGameActionTargetSelected>(
            nullptr, std::make_shared<in::TObjectApperanceTypeGameActionContext>(3031)) };
    for (const auto &pPick : picks) {
        m_Published.clear();
        m_Handler.handleGameAction(tradeSword(0));
        m_Handler.handleGameAction(pPick);
        // Two actions per round: the request for a target and then the hint. The next round can
        // start a new offer because the failed pick ended this one.
        ASSERT_EQ(m_Published.size(), 2u);
        EXPECT_NE(std::dynamic_pointer_cast<in::TGameActionSetStatusLine>(m_Published.back()), nullptr);
    }
    // The last round left no offer waiting, so even a valid partner has nothing to complete.
    m_Published.clear();
    m_Handler.handleGameAction(picked(OtherPlayer));
    EXPECT_TRUE(m_Published.empty());
    EXPECT_TRUE(m_Sent.empty());
}

} // namespace
