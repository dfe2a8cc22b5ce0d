// The store's services in the real client: buying one makes the world ask
// for the target world of a transfer or for the new main character, the
// dialog offers the world's choices, and the chosen one is confirmed; the
// world refuses the transfer, having no other world, and makes the chosen
// character the main one.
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
    ASSERT_TRUE(waitForProperty(QStringLiteral("storeConfirmationText text"),
        QStringLiteral("Do you want to buy Character World Transfer?")))
        << m_output.toStdString();
    click(QStringLiteral("storeConfirmationBuyButton"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("messageText text"),
        QStringLiteral(
            "Aldora takes no transfers in this demonstration: Mira Stonehand stays on Aurelia, and "
            "your coins are not spent.")))
        << m_output.toStdString();
    EXPECT_EQ(property(QStringLiteral("balanceView_DravoCoinLong text")), QStringLiteral("250"));
    click(QStringLiteral("messageDialogButton0"));
    ASSERT_TRUE(waitUntilGone(QStringLiteral("messageText")));

    // The account's only character, not yet its main one.
    buyService(1);
    ASSERT_TRUE(waitForProperty(QStringLiteral("mainCharacterTable count"), QStringLiteral("1")))
        << m_output.toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("click mainCharacterTable 40 10")), QStringLiteral("ok"));
    click(QStringLiteral("mainCharacterBuyButton"));
    EXPECT_TRUE(waitUntilGone(QStringLiteral("mainCharacterTable")));
    confirmAndExpectSuccess(QStringLiteral("Main Character Change"),
        QStringLiteral("You have bought Main Character Change for 20 coins. Mira Stonehand is now your main "
                       "character."));
    EXPECT_TRUE(waitForProperty(QStringLiteral("balanceView_DravoCoinLong text"), QStringLiteral("230")));
}

} // namespace
