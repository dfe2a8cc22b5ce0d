// The send actions of the chat reach the server as talk messages with the
// mode of their speech volume.
#include "chat/handlers/TChatGameActionHandler.h"
#include "chat/textstorage/TTextStorage.h"
#include "config/clientoptions/TClientOptions.h"
#include "input/gameactions/ChatGameActions.h"
#include "network/ManualClock.h"
#include "proto/ClientChatMessages.pb.h"
#include "support/TestText.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

namespace pp = dravo::protobuf::protocol;
using dravo::chat::TChatGameActionHandler;
using dravo::input::IGameAction;
using dravo::input::TGameActionSendChatMessageWithSpeechVolume;
using dravo::test::errorOf;

// Feeds send actions to a real TChatGameActionHandler and looks at what comes out. The constructor
// connects the handler's signal to a lambda that copies each message into m_talks; the connection
// is direct, so a message is there as soon as handleGameAction returns. The tests on this fixture
// compare m_talks with the action they sent. The last test builds its own handler with a text
// storage, options and a clock, and reads the storage back.
class ChatTalkTest : public ::testing::Test {
protected:
    // Sending speech uses none of the four collaborators, so null pointers do here.
    ChatTalkTest()
        : m_handler(nullptr, nullptr, nullptr, nullptr)
    {
        QObject::connect(&m_handler, &TChatGameActionHandler::sendTalkMessage,
            [this](const pp::GameclientMessageTalk &message) { m_talks.push_back(message); });
    }

    // at() throws on a missing message instead of reading past the end.
    const pp::GameclientMessageTalk &talk(std::size_t index) const { return m_talks.at(index); }

    TChatGameActionHandler m_handler;
    std::vector<pp::GameclientMessageTalk> m_talks;
};

TEST_F(ChatTalkTest, EachSpeechVolumeHasItsTalkMode)
{
    struct TCase {
        std::int32_t volume;
        std::int32_t mode;
    };
    // The modes are neither the volume itself nor the volume plus one: 0 gives 2 and 1 gives 1, so
    // a cast or a fixed offset fails.
    const TCase cases[] { { 0, 2 }, { 1, 1 }, { 2, 3 } };
    for (const TCase &row : cases) {
        m_handler.handleGameAction(
            std::make_shared<TGameActionSendChatMessageWithSpeechVolume>(QStringLiteral("hey"), row.volume));
        // Stops at the first row without exactly one message, before talk(0) is read; the volume
        // names the row.
        ASSERT_EQ(m_talks.size(), 1U) << row.volume;
        EXPECT_EQ(talk(0).mode(), row.mode) << row.volume;
        EXPECT_EQ(talk(0).text(), "hey");
        // Without this the second row would find two messages, and talk(0) would still be the
        // first row's.
        m_talks.clear();
    }
}

// What cannot be sent throws with the volume in its text; the session's
// boundary logs it, and nothing goes out.
TEST_F(ChatTalkTest, AVolumeThatIsNoVolumeSendsNothing)
{
    // The nearest values outside the valid range of 0 to 2, one on each side.
    for (const std::int32_t volume : { 3, -1 }) {
        EXPECT_EQ(errorOf([&] {
            m_handler.handleGameAction(
                std::make_shared<TGameActionSendChatMessageWithSpeechVolume>(QStringLiteral("hey"), volume));
        }),
            "ESpeechVolume " + std::to_string(volume) + " should not be converted to EChatmessageMode!");
    }
    // Nothing is cleared in the loop, so this one check covers both volumes.
    EXPECT_TRUE(m_talks.empty());
}

// The client's own texts over the map, published as actions: the status
// line and the messages beneath the middle obey the option for messages on
// the map; the oldest text can be cleared.
TEST(ChatMapTextActionsTest, ReachTheTextsOverTheMap)
{
    using dravo::input::TGameActionAddTextMessage;
    const auto pClock = std::make_shared<TManualClock>();
    const auto pTexts = std::make_shared<dravo::chat::TTextStorage>(pClock);
    const auto pOptions = std::make_shared<dravo::config::TClientOptions>();
    // The test keeps its own share of the texts and options to read and change them behind the
    // handler.
    TChatGameActionHandler handler(nullptr, pTexts, pOptions, pClock);

    handler.handleGameAction(
        std::make_shared<dravo::input::TGameActionSetStatusLine>(QStringLiteral("No way.")));
    handler.handleGameAction(std::make_shared<TGameActionAddTextMessage>(
        TGameActionAddTextMessage::BeneathMiddleWorldmapMessageType, QStringLiteral("You see nothing."),
        Qt::green));
    EXPECT_EQ(pTexts->getStatusLine().text, QStringLiteral("No way."));
    EXPECT_FALSE(pTexts->getStatusLine().richText);
    EXPECT_EQ(
        pTexts->getMessagesBeneathMiddleOfWorldMap().getCurrentText(), QStringLiteral("You see nothing."));

    handler.handleGameAction(std::make_shared<dravo::input::TGameActionClearOldestMessageFromMapwindow>());
    EXPECT_FALSE(pTexts->getMessagesBeneathMiddleOfWorldMap().isVisible());
    EXPECT_TRUE(pTexts->getStatusLine().visible) << "the status line is never cleared so";

    // No call tells the handler of the change; the next actions must already obey it.
    pOptions->setBoolOption(dravo::config::EClientOption::gameWindowShowMessages, false);
    handler.handleGameAction(
        std::make_shared<dravo::input::TGameActionSetStatusLine>(QStringLiteral("Hidden.")));
    handler.handleGameAction(std::make_shared<TGameActionAddTextMessage>(
        TGameActionAddTextMessage::BeneathMiddleWorldmapMessageType, QStringLiteral("Hidden."), Qt::green));
    // A suppressed text leaves the earlier one standing rather than blanking it.
    EXPECT_EQ(pTexts->getStatusLine().text, QStringLiteral("No way."));
    EXPECT_FALSE(pTexts->getMessagesBeneathMiddleOfWorldMap().isVisible());
}

} // namespace
