#include "SidebarTestWindow.h"
#include "appearances/manager/TAppearancesManager.h"
#include "appearances/spriteresolver/TAppearanceTypeSpritesheetMapping.h"
#include "game/player/TPlayerData.h"
#include "gamewindow/qmltypes/GameWindowQmlTypeRegistration.h"
#include "market/handlers/TMarketProtocolMessageHandler.h"
#include "market/storage/TMarketStorage.h"
#include "market/view/MarketViewQmlTypeRegistration.h"
#include "market/view/TMarketController.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "support/TMockGameSession.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

namespace pp = dravo::protobuf::protocol;
using testing::NiceMock;
using testing::Return;

class MarketControllerTest : public testing::Test {
protected:
    MarketControllerTest()
    {
        ON_CALL(*m_pSession, getMarketStorage()).WillByDefault(Return(m_pStorage));
        ON_CALL(*m_pSession, getMarketProtocolMessageHandler()).WillByDefault(Return(m_pHandler));
        ON_CALL(*m_pSession, getPlayerData()).WillByDefault(Return(m_pPlayer));
        ON_CALL(*m_pSession, getAppearancesManager()).WillByDefault(Return(m_pAppearances));
        QObject::connect(m_pHandler.get(), &dravo::market::TMarketProtocolMessageHandler::sendMarketLeave,
            [this](const pp::GameclientMessageMarketLeave &) { ++m_Leaves; });
        m_Controller.connectToGameSession(m_pSession);
    }

    QVariant dialogProperty(const char *name) const { return m_Controller.dialogItem()->property(name); }
    // A table's rows as the dialog holds them, a list of the row objects.
    QList<QObject *> rowsOf(const char *model) const
    {
        QList<QObject *> rows;
        for (const QVariant &row : dialogProperty(model).toList())
            rows.append(row.value<QObject *>());
        return rows;
    }

    static bool registerViews()
    {
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::gamewindow::registerGameWindowQmlTypes);
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::market::registerMarketViewQmlTypes);
        return true;
    }

    bool m_ViewsRegistered = registerViews();
    TSidebarTestWindow m_Window;
    std::shared_ptr<dravo::appearances::TAppearancesManager> m_pAppearances =
        std::make_shared<dravo::appearances::TAppearancesManager>(
            std::make_shared<dravo::sprites::TAppearanceTypeSpritesheetMapping>());
    std::shared_ptr<dravo::game::TPlayerData> m_pPlayer = std::make_shared<dravo::game::TPlayerData>();
    std::shared_ptr<dravo::market::TMarketStorage> m_pStorage =
        std::make_shared<dravo::market::TMarketStorage>(m_pAppearances, m_pPlayer);
    std::shared_ptr<dravo::market::TMarketProtocolMessageHandler> m_pHandler =
        std::make_shared<dravo::market::TMarketProtocolMessageHandler>(m_pStorage);
    std::shared_ptr<NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    dravo::market::TMarketController m_Controller { m_Window.engine(), m_Window.rootItem(), nullptr };
    int m_Leaves = 0;
};

// The market entry opens the dialog; 99 active offers still allow a new
// one, 100 do not. The server's leave closes it without a leave sent back,
// the player's close sends one.
TEST_F(MarketControllerTest, TheServerOpensTheDialogAndEitherSideClosesIt)
{
    pp::GameserverMessageMarketEnter enter;
    enter.set_value_1(99);
    m_pHandler->handleMarketEnterMessage(enter);
    ASSERT_NE(m_Controller.dialogItem(), nullptr);
    EXPECT_TRUE(dialogProperty("canCreateNewOffer").toBool());
    m_pStorage->setActiveOfferCount(100);
    EXPECT_FALSE(dialogProperty("canCreateNewOffer").toBool());

    m_pHandler->handleMarketLeaveMessage({});
    EXPECT_EQ(m_Controller.dialogItem(), nullptr);
    EXPECT_EQ(m_Leaves, 0) << "the server's leave is not answered";

    m_pHandler->handleMarketEnterMessage(enter);
    ASSERT_NE(m_Controller.dialogItem(), nullptr);
    m_Controller.onCloseButtonPressed();
    EXPECT_EQ(m_Controller.dialogItem(), nullptr);
    EXPECT_EQ(m_Leaves, 1);
}

// Offers become rows of the open dialog; a message of the server shows in
// the market's message, which OK closes; without a session nothing is asked.
TEST_F(MarketControllerTest, OffersFillTheTablesAndMessagesShowUntilOk)
{
    m_pHandler->handleMarketEnterMessage({});
    ASSERT_NE(m_Controller.dialogItem(), nullptr);
    dravo::market::TMarketOffer sell;
    sell.offerType = dravo::market::SELL;
    sell.terminationTimestamp = 1718000000;
    sell.terminationTimestampUniqueIdentifier = 3;
    sell.amount = 4;
    sell.piecePrice = 10;
    sell.bidder = QStringLiteral("Tomas Ashdown");
    m_pStorage->setOffers({}, { {}, { sell } });
    const QList<QObject *> rows = rowsOf("sellOffersModel");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.front()->property("bidder").toString(), QStringLiteral("Tomas Ashdown"));
    EXPECT_TRUE(rowsOf("buyOffersModel").isEmpty());

    emit m_pHandler->requestMarketMessageDialog(QStringLiteral("Your offer has been created."));
    ASSERT_NE(m_Controller.messageDialog().dialogItem(), nullptr);
    EXPECT_EQ(m_Controller.messageDialog().message(), QStringLiteral("Your offer has been created."));
    m_Controller.messageDialog().onDialogButtonClicked(
        static_cast<int>(dravo::gamewindow::TMessageDialogController::EButtonIdentifier::OK), false);
    EXPECT_EQ(m_Controller.messageDialog().dialogItem(), nullptr);

    m_Controller.connectToGameSession(nullptr);
    EXPECT_EQ(m_Controller.dialogItem(), nullptr) << "a new session closes the dialog";
    m_Controller.onMarketHistoryOpened();
    m_Controller.onMarketOfferCreate(QStringLiteral("sell"), 1, 10, false);
    EXPECT_EQ(m_Leaves, 0);
}

} // namespace
