/*
 * Calls a protocol handler directly with show-news and login messages and checks what it emits or
 * hands on to a news storage. The fixture leaves the storage unset, so a test decides when the
 * handler gets one and can compare both states.
 */
#include "NewsTestData.h"
#include "news/handlers/TNewsProtocolMessageHandler.h"
#include "news/storage/TNewsStorage.h"
#include "proto/ClientCyclopediaMessages.pb.h"
#include "proto/MiscellaneousMessages.pb.h"
#include "proto/SessionMessages.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::news::TNewsProtocolMessageHandler;
using dravo::news::TNewsStorage;
using namespace newstest;
namespace pp = dravo::protobuf::protocol;

pp::GameserverMessageShowGameNews showGameNews(std::uint32_t type, bool notificationOnly)
{
    pp::GameserverMessageShowGameNews message;
    message.set_value_1(type);
    message.set_flag_2(notificationOnly);
    return message;
}

class NewsProtocolHandlerTest : public ::testing::Test {
protected:
    TNewsProtocolMessageHandler m_Handler;
    std::shared_ptr<TNewsStorage> m_pStorage = std::make_shared<TNewsStorage>(nullptr);
    // Declared after m_Handler because members initialise in order and the spy connects to the
    // handler at once.
    QSignalSpy m_Shown { &m_Handler, &TNewsProtocolMessageHandler::showGameNewsMessage };
};

TEST_F(NewsProtocolHandlerTest, ATypeOtherThanRegularNeedsAStoredEntryOfIt)
{
    // Type 0 is announced as REGULAR although no storage has been set yet.
    m_Handler.handleShowGameNewsMessage(showGameNews(0, true));
    ASSERT_EQ(m_Shown.count(), 1);
    EXPECT_EQ(m_Shown.at(0).at(0).value<ENewsType>(), ENewsType::REGULAR);
    EXPECT_TRUE(m_Shown.at(0).at(1).toBool());

    // The first call finds no storage and the second an empty one; neither may emit, so the count
    // stays 1.
    m_Handler.handleShowGameNewsMessage(showGameNews(3, false));
    m_Handler.setNewsStorage(m_pStorage);
    m_Handler.handleShowGameNewsMessage(showGameNews(3, false));
    EXPECT_EQ(m_Shown.count(), 1);

    // One RETURNER entry is enough for type 3 to be announced.
    m_pStorage->mergeReceivedNewsData(
        data(1, {}, { entry(5, ENewsCategory::SUPPORT, 0, ENewsType::RETURNER) }));
    m_Handler.handleShowGameNewsMessage(showGameNews(3, false));
    ASSERT_EQ(m_Shown.count(), 2);
    EXPECT_EQ(m_Shown.at(1).at(0).value<ENewsType>(), ENewsType::RETURNER);
    EXPECT_FALSE(m_Shown.at(1).at(1).toBool());

    // The storage holds just the RETURNER entry, so type 7 adds no signal.
    m_Handler.handleShowGameNewsMessage(showGameNews(7, false));
    EXPECT_EQ(m_Shown.count(), 2);
}

TEST_F(NewsProtocolHandlerTest, AReadMarkNamesTheEntryAndWhetherThePlayerChoseIt)
{
    std::vector<pp::GameclientMessageMarkGameNewsAsRead> sent;
    QObject::connect(&m_Handler, &TNewsProtocolMessageHandler::sendMarkGameNewsAsRead,
        [&sent](const pp::GameclientMessageMarkGameNewsAsRead &message) { sent.push_back(message); });
    m_Handler.onMarkGameNewsAsRead(1205, false);
    ASSERT_EQ(sent.size(), 1u);
    const auto &message = sent.at(0);
    EXPECT_EQ(message.news_id(), 1205u);
    EXPECT_FALSE(message.flag_2());

    pp::GameserverMessageLoginSuccess login;
    login.set_unused_value(77);
    // A login before setNewsStorage() must get by without a storage; the 77 is checked after the
    // second call.
    m_Handler.handleLoginSuccessMessage(login);
    m_Handler.setNewsStorage(m_pStorage);
    m_Handler.handleLoginSuccessMessage(login);
    EXPECT_EQ(m_pStorage->loginValue(), 77u);
}

} // namespace
