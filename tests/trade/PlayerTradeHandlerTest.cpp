#include "ProtocolRig.h"
#include "support/Eventually.h"
#include "trade/handlers/TPlayerTradeProtocolMessageHandler.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using dravo::trade::TPlayerTradeProtocolMessageHandler;

// The handler's requests go through the real queue and client writer, as the
// session connects them.
class PlayerTradeHandlerTest : public testing::Test {
protected:
    PlayerTradeHandlerTest()
    {
        QObject::connect(&m_Handler, &TPlayerTradeProtocolMessageHandler::sendLookTrade, &m_Rig.queue,
            &dravo::protocol::TProtocolMessageQueue::sendLookTrade);
    }

    TProtocolRig m_Rig;
    TPlayerTradeProtocolMessageHandler m_Handler { nullptr, nullptr, nullptr };
};

TEST_F(PlayerTradeHandlerTest, LookingAtAnItemOfEitherSideAsksForItsSlot)
{
    m_Handler.lookTrade(3, 0);
    m_Handler.lookTrade(0, 1);
    EXPECT_EVENTUALLY_EQ(m_Rig.sentPayloads.size(), std::size_t(2));
    // Opcode 126, the side, the slot.
    EXPECT_EQ(m_Rig.sentPayloads, (std::vector<std::string> { "7e0003", "7e0100" }));
}

TEST_F(PlayerTradeHandlerTest, AnUnknownSideThrowsAndSendsNothing)
{
    QSignalSpy sent(&m_Handler, &TPlayerTradeProtocolMessageHandler::sendLookTrade);
    for (const int side : { 2, -1 }) {
        try {
            m_Handler.lookTrade(0, side);
            ADD_FAILURE() << "side " << side << " was accepted";
        } catch (const std::runtime_error &error) {
            EXPECT_STREQ(error.what(), "unhandled enum value");
        }
    }
    EXPECT_EQ(sent.count(), 0);
}

} // namespace
