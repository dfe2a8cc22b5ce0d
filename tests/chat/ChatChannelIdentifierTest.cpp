// Channel identifiers name channels: which two name the same channel, which
// channels the player may close, and what their tabs say.
#include "input/chatidentifiers/TChannelIDChatChannelIdentifier.h"
#include "input/chatidentifiers/THelpChannelIdentifier.h"
#include "input/chatidentifiers/TLocalChatChannelIdentifier.h"
#include "input/chatidentifiers/TLootChannelIdentifier.h"
#include "input/chatidentifiers/TMessageToChatChannelIdentifier.h"
#include "input/chatidentifiers/TNpcChatChannelIdentifier.h"
#include "input/chatidentifiers/TOwnPrivateChannelToOpenIdentifier.h"
#include "input/chatidentifiers/TServerLogChannelIdentifier.h"
#include "support/TestText.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace dravo::chat;
using dravo::test::text;

// Both sides are held as base pointers, so a row can pair two classes, such as the help channel
// with a plain server channel.
struct TEqualityRow {
    const char *name;
    // The row shares ownership of its identifiers, which keeps them alive while gtest copies the
    // parameters around.
    std::shared_ptr<TChatChannelIdentifierBase> pLeft;
    std::shared_ptr<TChatChannelIdentifierBase> pRight;
    bool equal;
};

class ChatChannelIdentifierEqualityTest : public testing::TestWithParam<TEqualityRow> { };

// The comparison is asked in both directions, because in the mixed rows each side is of another
// class and both have to reach the same answer.
TEST_P(ChatChannelIdentifierEqualityTest, NamesTheSameChannelOnlyWhenKindIdAndNameMatchExactly)
{
    const TEqualityRow &row = GetParam();
    // A row with two different kinds would be a mistake in the table, so the test stops before it
    // compares them.
    ASSERT_EQ(row.pLeft->getKind(), row.pRight->getKind()) << "callers compare kinds first";
    EXPECT_EQ(row.pLeft->isEqual(*row.pRight), row.equal);
    EXPECT_EQ(row.pRight->isEqual(*row.pLeft), row.equal);
}

// Taken from the identifier itself and not written out, so the row with the equal help caption
// holds whether or not a translation is loaded.
QString helpCaption()
{
    return THelpChannelIdentifier().getDisplayText();
}

// The rows vary one property at a time: letter case, name with the same id, id with the same name.
// The help channel equals a server channel with id 7 only if that one also bears its caption.
// Local chat, server log, NPC and loot identifiers carry neither id nor name, so two of the same
// kind are equal.
INSTANTIATE_TEST_SUITE_P(Pairs, ChatChannelIdentifierEqualityTest,
    testing::Values(
        TEqualityRow { "ConversationsOfOneName", std::make_shared<TMessageToChatChannelIdentifier>("Tom"),
            std::make_shared<TMessageToChatChannelIdentifier>("Tom"), true },
        TEqualityRow { "ConversationsInAnotherLetterCase",
            std::make_shared<TMessageToChatChannelIdentifier>("Tom"),
            std::make_shared<TMessageToChatChannelIdentifier>("tom"), false },
        TEqualityRow { "ServerChannelsOfOneIdAndName",
            std::make_shared<TChannelIDChatChannelIdentifier>("Trade", 42),
            std::make_shared<TChannelIDChatChannelIdentifier>("Trade", 42), true },
        TEqualityRow { "ServerChannelsOfOneIdAndTwoNames",
            std::make_shared<TChannelIDChatChannelIdentifier>("Trade", 42),
            std::make_shared<TChannelIDChatChannelIdentifier>("Market", 42), false },
        TEqualityRow { "ServerChannelsOfOneNameAndTwoIds",
            std::make_shared<TChannelIDChatChannelIdentifier>("Trade", 42),
            std::make_shared<TChannelIDChatChannelIdentifier>("Trade", 43), false },
        TEqualityRow { "HelpAndChannel7OfTheHelpCaption", std::make_shared<THelpChannelIdentifier>(),
            std::make_shared<TChannelIDChatChannelIdentifier>(helpCaption(), 7), true },
        TEqualityRow { "HelpAndChannel7OfAnotherName", std::make_shared<THelpChannelIdentifier>(),
            std::make_shared<TChannelIDChatChannelIdentifier>("Help me", 7), false },
        TEqualityRow { "OwnChannelEntriesOfOneName",
            std::make_shared<TOwnPrivateChannelToOpenIdentifier>("Mine"),
            std::make_shared<TOwnPrivateChannelToOpenIdentifier>("Mine"), true },
        TEqualityRow { "TwoLocalChats", std::make_shared<TLocalChatChannelIdentifier>(),
            std::make_shared<TLocalChatChannelIdentifier>(), true },
        TEqualityRow { "TwoServerLogs", std::make_shared<TServerLogChannelIdentifier>(),
            std::make_shared<TServerLogChannelIdentifier>(), true },
        TEqualityRow { "TwoNpcChannels", std::make_shared<TNpcChatChannelIdentifier>(),
            std::make_shared<TNpcChatChannelIdentifier>(), true },
        TEqualityRow { "TwoLootChannels", std::make_shared<TLootChannelIdentifier>(),
            std::make_shared<TLootChannelIdentifier>(), true }),
    [](const testing::TestParamInfo<TEqualityRow> &info) { return std::string(info.param.name); });

// Lists for each kind of identifier what the tab shows and whether the player may close it. Only
// the local chat and the server log refuse to be closed.
TEST(ChatChannelIdentifierTest, KindsCaptionsAndClosability)
{
    struct TRow {
        std::shared_ptr<TChatChannelIdentifierBase> pIdentifier;
        EChatChannelIdentifierKind kind;
        QString caption;
        bool closable;
    };
    // Help has the same kind as a server channel but a fixed caption of its own. A conversation
    // with an empty name is included as the edge case: it keeps its kind, shows an empty caption
    // and can be closed.
    const TRow rows[] = {
        { std::make_shared<TLocalChatChannelIdentifier>(), EChatChannelIdentifierKind::LOCAL_CHAT,
            QStringLiteral("chat_channel_name_local_chat"), false },
        { std::make_shared<TServerLogChannelIdentifier>(), EChatChannelIdentifierKind::SERVER_LOG,
            QStringLiteral("chat_channel_name_server_log"), false },
        { std::make_shared<TNpcChatChannelIdentifier>(), EChatChannelIdentifierKind::NPC_CHAT,
            QStringLiteral("chat_channel_name_npcs"), true },
        { std::make_shared<TChannelIDChatChannelIdentifier>("Trade", 42),
            EChatChannelIdentifierKind::CHANNEL_ID, QStringLiteral("Trade"), true },
        { std::make_shared<THelpChannelIdentifier>(), EChatChannelIdentifierKind::CHANNEL_ID,
            QStringLiteral("chat_channel_name_help"), true },
        { std::make_shared<TMessageToChatChannelIdentifier>("Tom"), EChatChannelIdentifierKind::MESSAGE_TO,
            QStringLiteral("Tom"), true },
        { std::make_shared<TMessageToChatChannelIdentifier>(QString()),
            EChatChannelIdentifierKind::MESSAGE_TO, QString(), true },
        { std::make_shared<TOwnPrivateChannelToOpenIdentifier>("Mine"),
            EChatChannelIdentifierKind::OWN_PRIVATE_CHANNEL_TO_OPEN, QStringLiteral("Mine"), true },
        { std::make_shared<TLootChannelIdentifier>(), EChatChannelIdentifierKind::LOOT,
            QStringLiteral("chat_channel_name_loot"), true },
    };
    for (const TRow &row : rows) {
        // The identifier reports its kind as a plain number, hence the cast. These checks do not
        // stop the test, so one run reports all rows that fail; the caption tells them apart.
        EXPECT_EQ(row.pIdentifier->getKind(), static_cast<int>(row.kind)) << text(row.caption);
        // Without a translation the fixed captions are their ids.
        EXPECT_EQ(text(row.pIdentifier->getDisplayText()), text(row.caption));
        EXPECT_EQ(row.pIdentifier->isClosable(), row.closable) << text(row.caption);
    }
    // Going through the base pointer first makes this a real run-time check. Cast straight from
    // the help class, the conversion would be settled by the compiler and could not fail.
    const auto pHelp = std::dynamic_pointer_cast<TChannelIDChatChannelIdentifier>(
        std::shared_ptr<TChatChannelIdentifierBase>(std::make_shared<THelpChannelIdentifier>()));
    ASSERT_NE(pHelp, nullptr);
    // Code that handles server channels by their number finds the help channel under 7, the same
    // number the server uses when it opens it in the storage tests.
    EXPECT_EQ(pHelp->getChannelId(), 7);
}

} // namespace
