// The balances every dialog's QML reads: gold that pays, and a store balance
// republished as a new object only when it is news.
#include "game/player/TPlayerData.h"
#include "store/qml/TQmlStoreRecords.h"
#include "store/storage/TStoreStorage.h"
#include "store/view/TStoreAndResourceBalanceHelperController.h"
#include "support/TMockGameSession.h"

#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::store::TQmlStoreBalance;
using dravo::store::TStoreAndResourceBalanceHelperController;
using dravo::store::TStoreBalance;

class StoreAndResourceBalanceHelperTest : public ::testing::Test {
protected:
    StoreAndResourceBalanceHelperTest()
    {
        ON_CALL(*m_pSession, getStoreStorage()).WillByDefault(testing::Return(m_pStorage));
        ON_CALL(*m_pSession, getPlayerData()).WillByDefault(testing::Return(m_pPlayerData));
    }

    const TQmlStoreBalance &published() const
    {
        return *static_cast<const TQmlStoreBalance *>(m_Helper.storeBalance());
    }

    std::shared_ptr<dravo::store::TStoreStorage> m_pStorage = std::make_shared<dravo::store::TStoreStorage>();
    std::shared_ptr<dravo::game::TPlayerData> m_pPlayerData = std::make_shared<dravo::game::TPlayerData>();
    std::shared_ptr<testing::NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<testing::NiceMock<dravo::test::TMockGameSession>>();
    TStoreAndResourceBalanceHelperController m_Helper;
};

TEST_F(StoreAndResourceBalanceHelperTest, BankAndCarriedGoldPayButNeverTheGuildBank)
{
    m_pPlayerData->setBankGoldBalance(1000);
    m_pPlayerData->setInventoryGoldBalance(500);
    m_pPlayerData->setGuildBankGoldBalance(1000000);
    m_Helper.connectToGameSession(m_pSession);
    EXPECT_EQ(m_Helper.totalGoldBalanceString(), "1,500");
    EXPECT_TRUE(m_Helper.hasGuildBankGoldBalance());
    const std::vector<std::pair<int, bool>> prices { { 1500, true }, { 1501, false }, { -5, true },
        { 0, true } };
    for (const auto &[price, affordable] : prices)
        EXPECT_EQ(m_Helper.canAffordWithTotalGoldBalance(price), affordable) << price;

    // The player data tells of its changes in one notice per turn.
    QSignalSpy goldChanged(&m_Helper, &TStoreAndResourceBalanceHelperController::goldBalanceChanged);
    m_pPlayerData->setInventoryGoldBalance(600);
    ASSERT_TRUE(goldChanged.wait());
    EXPECT_EQ(m_Helper.inventoryGoldBalanceString(), "600");
    // Player data that changes elsewhere is no news of gold.
    QSignalSpy playerDataChanged(m_pPlayerData.get(), &dravo::game::TPlayerData::playerDataChanged);
    m_pPlayerData->setStamina(100);
    ASSERT_TRUE(playerDataChanged.wait());
    EXPECT_EQ(goldChanged.count(), 1);
}

TEST_F(StoreAndResourceBalanceHelperTest, OnlyANewStoreBalanceIsPublishedAsANewObject)
{
    EXPECT_FALSE(published().isValid()) << "before any session the balance is on its way";
    EXPECT_TRUE(published().isUpdating());
    EXPECT_EQ(published().totalBalance(), 0);

    m_Helper.connectToGameSession(m_pSession);
    QSignalSpy balanceChanged(&m_Helper, &TStoreAndResourceBalanceHelperController::storeBalanceChanged);
    TStoreBalance balance;
    balance.valid = true;
    balance.total = 250;
    balance.confirmed = 100;
    m_pStorage->setBalance(balance);
    ASSERT_EQ(balanceChanged.count(), 1);
    QPointer<QObject> pFirst = m_Helper.storeBalance();
    EXPECT_EQ(published().totalBalance(), 250);
    EXPECT_FALSE(published().isUpdating());

    // Coins moved into reserve only, or the same balance again: no news.
    balance.reserved = 20;
    m_pStorage->setBalance(balance);
    m_pStorage->setBalanceUpdating(true);
    EXPECT_EQ(balanceChanged.count(), 1);
    EXPECT_EQ(m_Helper.storeBalance(), pFirst.data());

    balance.total = 245;
    m_pStorage->setBalance(balance);
    EXPECT_EQ(balanceChanged.count(), 2);
    EXPECT_NE(m_Helper.storeBalance(), pFirst.data());
    EXPECT_FALSE(pFirst.isNull()) << "QML may still read the replaced balance in this turn";

    // Without a session the last values stay.
    m_Helper.connectToGameSession(nullptr);
    EXPECT_EQ(published().totalBalance(), 245);
}

} // namespace
