#include "chat/channel/TChatChannel.h"
#include "chat/handlers/TChatProtocolMessageHandler.h"
#include "chat/storage/TChatChannelStorage.h"
#include "input/chatidentifiers/TChannelIDChatChannelIdentifier.h"
#include "inputhandling/providers/IOwnPrivateChatChannel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::chat::TChannelIDChatChannelIdentifier;
using dravo::chat::TChatChannel;
using dravo::chat::TChatChannelStorage;
using dravo::chat::TChatProtocolMessageHandler;

class ChatChannelStorageTest : public testing::Test {
protected:
    void closeByServer(std::uint32_t channelID)
    {
        dravo::protobuf::protocol::GameserverMessageCloseChannel message;
        message.set_channel_id(channelID);
        m_Handler.handleCloseChannelMessage(message);
    }

    std::shared_ptr<TChatChannelStorage> m_pStorage = std::make_shared<TChatChannelStorage>(1000, nullptr);
    TChatProtocolMessageHandler m_Handler { nullptr, nullptr, nullptr, m_pStorage, nullptr, nullptr, nullptr,
        nullptr, {} };
};

TEST_F(ChatChannelStorageTest, TheServerClosesAChannelByTheLow16BitsOfItsId)
{
    const auto pChannelZero = m_pStorage->openServerChannel(0, QStringLiteral("Zero"), false);
    const auto pChannel42 = m_pStorage->openServerChannel(42, QStringLiteral("Trade"), false);
    QSignalSpy closed(pChannelZero.get(), &TChatChannel::isClosedChanged);

    closeByServer(65536);

    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(pChannelZero->isClosed());
    EXPECT_FALSE(pChannel42->isClosed());
    // Closed by the server, the channel stays in the console.
    EXPECT_EQ(m_pStorage->getNumberOfChannels(), 2U);
    EXPECT_EQ(m_pStorage->getOpenServerChannel(0), nullptr);
}

TEST_F(ChatChannelStorageTest, ClosingAnUnknownOrClosedChannelChangesNothing)
{
    const auto pChannel = m_pStorage->openServerChannel(42, QStringLiteral("Trade"), false);
    closeByServer(42);
    QSignalSpy closed(pChannel.get(), &TChatChannel::isClosedChanged);

    closeByServer(42);
    closeByServer(43);

    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(m_pStorage->getNumberOfChannels(), 1U);
}

TEST_F(ChatChannelStorageTest, ReopeningAClosedChannelKeepsItsPlace)
{
    const auto pChannel = m_pStorage->openServerChannel(42, QStringLiteral("Trade"), false);
    closeByServer(42);
    QSignalSpy reopened(m_pStorage.get(), &TChatChannelStorage::chatChannelReopend);
    QSignalSpy opened(m_pStorage.get(), &TChatChannelStorage::newChatChannelOpened);

    EXPECT_EQ(m_pStorage->openServerChannel(42, QStringLiteral("Trade"), false), pChannel);

    EXPECT_FALSE(pChannel->isClosed());
    EXPECT_EQ(reopened.count(), 1);
    EXPECT_EQ(opened.count(), 0);
    EXPECT_EQ(m_pStorage->getOpenServerChannel(42), pChannel);
}

struct OwnChannelCase {
    const char *description;
    std::vector<std::pair<std::uint16_t, bool>> channels; // id, owned by the player
    int expectedChannelID; // -1: none
};

class OwnPrivateChannelTest : public testing::TestWithParam<OwnChannelCase> { };

TEST_P(OwnPrivateChannelTest, IsTheFirstOwnedChannelAmongThePrivateIds)
{
    const OwnChannelCase &row = GetParam();
    auto pStorage = std::make_shared<TChatChannelStorage>(1000, nullptr);
    for (const auto &[channelID, own] : row.channels)
        pStorage->openServerChannel(channelID, QStringLiteral("Channel"), own);

    // The context menus reach the storage through the interface.
    const std::shared_ptr<dravo::input::IOwnPrivateChatChannel> pLookup = pStorage;
    const auto pIdentifier =
        std::dynamic_pointer_cast<TChannelIDChatChannelIdentifier>(pLookup->getOwnPrivateChannel());
    if (row.expectedChannelID < 0) {
        EXPECT_EQ(pIdentifier, nullptr) << row.description;
    } else {
        ASSERT_NE(pIdentifier, nullptr) << row.description;
        EXPECT_EQ(pIdentifier->getChannelId(), row.expectedChannelID) << row.description;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OwnPrivateChannelTest,
    testing::Values(OwnChannelCase { "no channel", {}, -1 },
        OwnChannelCase { "owned below the private ids", { { 9, true } }, -1 },
        OwnChannelCase { "lowest private id", { { 10, true } }, 10 },
        OwnChannelCase { "highest private id", { { 9999, true } }, 9999 },
        OwnChannelCase { "owned above the private ids", { { 10000, true } }, -1 },
        OwnChannelCase { "not owned", { { 500, false } }, -1 },
        OwnChannelCase { "the first owned one", { { 300, false }, { 400, true }, { 500, true } }, 400 }));

TEST_F(ChatChannelStorageTest, ReopeningTakesTheOwnershipTheServerNowReports)
{
    m_pStorage->openServerChannel(400, QStringLiteral("Mine"), true);
    ASSERT_NE(m_pStorage->getOwnPrivateChannel(), nullptr);
    m_pStorage->openServerChannel(400, QStringLiteral("Mine"), false);
    EXPECT_EQ(m_pStorage->getOwnPrivateChannel(), nullptr);
}

} // namespace
