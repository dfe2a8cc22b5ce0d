// The store's configuration dialogs in the real client: when the world asks
// for the target world of a bought transfer or for the new main character,
// the dialog opens with the world's choices, and the player's confirmed
// choice waits as the store's pending purchase.
#include "ClientWorldStoreFixture.h"

namespace {

class ClientWorldStoreDialogsTest : public clienttest::ClientWorldStoreFixture { };

TEST_F(ClientWorldStoreDialogsTest, TheWorldsChoicesAreOfferedAndTheConfirmedOneWaitsForThePurchase)
{
    enterTheGameScreen();

    m_world.askForTransferWorld();
    ASSERT_TRUE(waitForProperty(QStringLiteral("worldTransferWorldBox count"), QStringLiteral("2")))
        << m_output.toStdString();
    EXPECT_TRUE(
        property(QStringLiteral("worldTransferWorldBox displayText")).contains(QLatin1String("Aldora")));
    click(QStringLiteral("worldTransferDefaultButton"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("worldTransferPage2 visible"), QStringLiteral("true")));
    // The consequences must be acknowledged before the transfer goes on.
    EXPECT_EQ(property(QStringLiteral("worldTransferDefaultButton enabled")), QStringLiteral("false"));
    click(QStringLiteral("worldTransferConfirmBox"));
    click(QStringLiteral("worldTransferDefaultButton"));
    EXPECT_TRUE(waitForOutput(
        QStringLiteral("Store purchase of offer %1 (kind 2, Aldora) waits for its confirmation.")
            .arg(TScriptedWorld::WorldTransferOfferID)))
        << m_output.toStdString();
    EXPECT_TRUE(waitUntilGone(QStringLiteral("worldTransferWorldBox")));

    m_world.askForMainCharacter();
    ASSERT_TRUE(waitForProperty(QStringLiteral("mainCharacterTable count"), QStringLiteral("2")))
        << m_output.toStdString();
    click(QStringLiteral("mainCharacterRow_Tomas"));
    click(QStringLiteral("mainCharacterBuyButton"));
    EXPECT_TRUE(
        waitForOutput(QStringLiteral("Store purchase of offer %1 (kind 4, Tomas) waits for its confirmation.")
                          .arg(TScriptedWorld::MainCharacterOfferID)))
        << m_output.toStdString();
    EXPECT_TRUE(waitUntilGone(QStringLiteral("mainCharacterTable")));
}

} // namespace
