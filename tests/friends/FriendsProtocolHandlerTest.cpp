#include "ProtocolRig.h"
#include "friends/handlers/TFriendsProtocolMessageHandler.h"
#include "support/Eventually.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using dravo::friends::TFriendsProtocolMessageHandler;

// The handler's answers go through the real queue and client writer, as the
// session connects them.
class FriendsProtocolHandlerTest : public testing::Test {
protected:
    FriendsProtocolHandlerTest()
    {
        QObject::connect(&m_Handler, &TFriendsProtocolMessageHandler::sendFriendSystemAction, &m_Rig.queue,
            &dravo::protocol::TProtocolMessageQueue::sendFriendSystemAction);
    }

    TProtocolRig m_Rig;
    TFriendsProtocolMessageHandler m_Handler { nullptr };
};

TEST_F(FriendsProtocolHandlerTest, EachAnswerGoesOutUnchangedWithTheInvitation)
{
    for (int answer = 0; answer <= 3; ++answer)
        m_Handler.sendInviteAnswer(0x01020304, answer);
    EXPECT_EVENTUALLY_EQ(m_Rig.sentPayloads.size(), std::size_t(4));
    // Opcode 129, action 4, the invitation's id, the answer.
    EXPECT_EQ(m_Rig.sentPayloads,
        (std::vector<std::string> { "81"
                                    "04"
                                    "04030201"
                                    "00",
            "81"
            "04"
            "04030201"
            "01",
            "81"
            "04"
            "04030201"
            "02",
            "81"
            "04"
            "04030201"
            "03" }));
}

TEST_F(FriendsProtocolHandlerTest, AnUnknownAnswerThrowsAndSendsNothing)
{
    QSignalSpy sent(&m_Handler, &TFriendsProtocolMessageHandler::sendFriendSystemAction);
    for (const int answer : { 4, -1 }) {
        try {
            m_Handler.sendInviteAnswer(7, answer);
            ADD_FAILURE() << "answer " << answer << " was accepted";
        } catch (const std::runtime_error &error) {
            EXPECT_STREQ(error.what(), "unhandled enum value");
        }
    }
    EXPECT_EQ(sent.count(), 0);
}

} // namespace
