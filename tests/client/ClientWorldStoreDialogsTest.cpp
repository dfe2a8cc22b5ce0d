// The store's services in the real client: buying one makes the world ask
// for the target world of a transfer or for the new main character, the
// dialog offers the world's choices, and the chosen one is confirmed and
// bought.
#include "ClientWorldStoreFixture.h"

namespace {

class ClientWorldStoreDialogsTest : public clienttest::ClientWorldStoreFixture {
protected:
    void buyService(int index)
    {
        click(QStringLiteral("storeOffer_%1").arg(index));
        ASSERT_TRUE(waitForProperty(QStringLiteral("storeBuyButton_0 enabled"), QStringLiteral("true")));
        click(QStringLiteral("storeBuyButton_0"));
    }

    // A configured purchase is confirmed without the offer to stop asking.
    void confirmAndExpectSuccess(const QString &offerName, const QString &message)
    {
        ASSERT_TRUE(waitForProperty(QStringLiteral("storeConfirmationText text"),
            QStringLiteral("Do you want to buy %1?").arg(offerName)))
            << m_output.toStdString();
        EXPECT_EQ(
            property(QStringLiteral("storeConfirmationDoNotAskAgain visible")), QStringLiteral("false"));
        click(QStringLiteral("storeConfirmationBuyButton"));
        ASSERT_TRUE(waitForProperty(QStringLiteral("storePurchaseSuccessMessage text"), message))
            << m_output.toStdString();
        EXPECT_EQ(runDriverCommand(QStringLiteral("key Escape")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntilGone(QStringLiteral("storePurchaseSuccessMessage")));
    }
};

TEST_F(ClientWorldStoreDialogsTest, TheWorldsChoicesAreOfferedAndTheChosenOneIsBought)
{
    enterTheGameScreen();
    click(QStringLiteral("storeButton"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("storeCategory_Home checked"), QStringLiteral("true")))
        << m_output.toStdString();
    click(QStringLiteral("storeCategory_Services"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("storeOfferList count"), QStringLiteral("2")));

    buyService(0);
    ASSERT_TRUE(waitForProperty(QStringLiteral("worldTransferWorldBox count"), QStringLiteral("2")))
        << m_output.toStdString();
    EXPECT_TRUE(
        property(QStringLiteral("worldTransferWorldBox displayText")).contains(QLatin1String("Aldora")));
    // The world's question replaced the notice that the order is configured.
    EXPECT_TRUE(waitUntilGone(QStringLiteral("messageText")));
    click(QStringLiteral("worldTransferDefaultButton"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("worldTransferPage2 visible"), QStringLiteral("true")));
    // The consequences must be acknowledged before the transfer goes on.
    EXPECT_EQ(property(QStringLiteral("worldTransferDefaultButton enabled")), QStringLiteral("false"));
    click(QStringLiteral("worldTransferConfirmBox"));
    click(QStringLiteral("worldTransferDefaultButton"));
    EXPECT_TRUE(waitUntilGone(QStringLiteral("worldTransferWorldBox")));
    confirmAndExpectSuccess(QStringLiteral("Character World Transfer"),
        QStringLiteral(
            "You have bought Character World Transfer (Aldora) for 60 coins. It waits in your inbox."));

    buyService(1);
    ASSERT_TRUE(waitForProperty(QStringLiteral("mainCharacterTable count"), QStringLiteral("2")))
        << m_output.toStdString();
    click(QStringLiteral("mainCharacterRow_Tomas"));
    click(QStringLiteral("mainCharacterBuyButton"));
    EXPECT_TRUE(waitUntilGone(QStringLiteral("mainCharacterTable")));
    confirmAndExpectSuccess(QStringLiteral("Main Character Change"),
        QStringLiteral(
            "You have bought Main Character Change (Tomas) for 20 coins. It waits in your inbox."));
    EXPECT_TRUE(waitForProperty(QStringLiteral("balanceView_DravoCoinLong text"), QStringLiteral("170")));
}

} // namespace
