// The store's part in the world transfer and the main-character change: the
// server's purchase-data request opens the matching dialog, and a confirmed
// choice waits as the pending purchase.
#include "creatures/creature/TCreature.h"
#include "proto/StoreMessages.pb.h"
#include "store/handlers/TStoreProtocolMessageHandler.h"
#include "store/storage/TStoreStorage.h"
#include "store/view/TCharacterWorldTransferDialogController.h"
#include "store/view/TMainCharacterChangeDialogController.h"
#include "store/view/TStoreDialogController.h"
#include "support/TMockGameSession.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

namespace pp = dravo::protobuf::protocol;
using dravo::store::TPossibleMainCharacterInformation;
using dravo::store::TStoreDialogController;
using dravo::store::TStoreProtocolMessageHandler;
using dravo::store::TWorldTransferInformation;
using Kind = TStoreDialogController::EPendingPurchaseType;

// Builds a transfer offer with two target worlds. The first has PvP type 0; the second takes the
// type from the caller, so a test can make one world invalid while the rest of the message stays
// good.
pp::GameserverMessageRequestPurchaseData worldTransferRequest(std::int32_t secondWorldPvpType)
{
    pp::GameserverMessageRequestPurchaseData message;
    message.set_value_1(4711);
    message.set_service_type(2);
    pp::StoreServiceTypeCharacterWorldTransfer *pTransfer = message.mutable_world_transfer();
    // The message fields have neutral names, and the handler gives them meaning: this flag becomes
    // isExpressWorldTransfer.
    pTransfer->set_flag_1(true);
    pp::WorldTransferTargetWorld *pFirst = pTransfer->add_target_worlds();
    pFirst->set_text_1("Aldora");
    // Arrives as premiumOnly. Each world sets a different flag, so a mix-up between the two would
    // show.
    pFirst->set_flag_2(true);
    pFirst->set_value_4(0);
    pp::WorldTransferTargetWorld *pSecond = pTransfer->add_target_worlds();
    pSecond->set_text_1("Brenmoor");
    // Arrives as lockedForTransfer.
    pSecond->set_flag_3(true);
    pSecond->set_value_4(secondWorldPvpType);
    pp::WorldTransferConditions *pConditions = pTransfer->mutable_conditions();
    // Flags 2 and 4 of the conditions arrive as hasBlackSkull and isHouseOwner. The others stay
    // unset, which protobuf reads as false.
    pConditions->set_flag_2(true);
    pConditions->set_flag_4(true);
    return message;
}

// Builds an offer with one possible main character. The three texts are name, world and vocation
// in that order, and value 4 is the level.
pp::GameserverMessageRequestPurchaseData mainCharacterRequest()
{
    pp::GameserverMessageRequestPurchaseData message;
    message.set_value_1(99);
    message.set_service_type(4);
    pp::PossibleMainCharData *pCharacter = message.add_main_characters();
    pCharacter->set_text_1("Mira");
    pCharacter->set_text_2("Aldora");
    pCharacter->set_text_3("Druid");
    pCharacter->set_value_4(312);
    return message;
}

// The handler turns one message into one signal that carries the offer ID first and the translated
// information second. No storage is needed for this message, hence the null pointer.
TEST(StoreProtocolMessageHandlerTest, WorldTransferDataBecomesTheTransferInformation)
{
    TStoreProtocolMessageHandler handler(nullptr);
    QSignalSpy spy(&handler, &TStoreProtocolMessageHandler::requestCharacterWorldChangeInputDialog);
    handler.handleRequestPurchaseDataMessage(worldTransferRequest(4));

    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<dravo::store::TOfferID>(), 4711u);
    const auto information = spy.at(0).at(1).value<TWorldTransferInformation>();
    EXPECT_TRUE(information.isExpressWorldTransfer);
    // Checking the flags left unset matters as much as checking the set ones, since a neighbouring
    // field read by mistake would turn one of these true.
    EXPECT_FALSE(information.hasRedSkull);
    EXPECT_TRUE(information.hasBlackSkull);
    EXPECT_FALSE(information.isGuildLeader);
    EXPECT_TRUE(information.isHouseOwner);
    EXPECT_FALSE(information.hasCoinOffers);
    ASSERT_EQ(information.targetWorlds.size(), 2u);
    EXPECT_EQ(information.targetWorlds[0].name, QStringLiteral("Aldora"));
    EXPECT_TRUE(information.targetWorlds[0].premiumOnly);
    EXPECT_FALSE(information.targetWorlds[0].lockedForTransfer);
    EXPECT_EQ(information.targetWorlds[1].name, QStringLiteral("Brenmoor"));
    EXPECT_TRUE(information.targetWorlds[1].lockedForTransfer);
    EXPECT_EQ(information.targetWorlds[1].pvpType, 4);
}

// Type 4 passes in the test above, so 5 is the first value over the upper end; 255 lies far above
// it and -1 below zero.
TEST(StoreProtocolMessageHandlerTest, AnUnknownPvpTypeRefusesTheWholeTransfer)
{
    TStoreProtocolMessageHandler handler(nullptr);
    QSignalSpy spy(&handler, &TStoreProtocolMessageHandler::requestCharacterWorldChangeInputDialog);
    for (const std::int32_t pvpType : { 5, 255, -1 }) {
        try {
            handler.handleRequestPurchaseDataMessage(worldTransferRequest(pvpType));
            // ADD_FAILURE records the failure without leaving the test, so the remaining types are
            // still tried.
            ADD_FAILURE() << "no refusal of PvP type " << pvpType;
        } catch (const std::invalid_argument &error) {
            EXPECT_STREQ(error.what(), "invalid protocol world type enum value");
        }
    }
    // The first world was valid each time, yet no signal went out: the exception comes before
    // anything is emitted, so no partial list of worlds reaches a dialog.
    EXPECT_EQ(spy.count(), 0);
}

TEST(StoreProtocolMessageHandlerTest, MainCharacterDataBecomesThePossibleCharacters)
{
    TStoreProtocolMessageHandler handler(nullptr);
    QSignalSpy spy(&handler, &TStoreProtocolMessageHandler::requestMainCharacterChangeInputDialog);
    QSignalSpy worldSpy(&handler, &TStoreProtocolMessageHandler::requestCharacterWorldChangeInputDialog);
    handler.handleRequestPurchaseDataMessage(mainCharacterRequest());
    // A service configured in the store's own dialogs asks for neither.
    pp::GameserverMessageRequestPurchaseData nameChange;
    // Service type 1 is accepted without an exception but raises neither signal, so the single
    // count below belongs to the first message.
    nameChange.set_service_type(1);
    handler.handleRequestPurchaseDataMessage(nameChange);

    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(worldSpy.count(), 0);
    EXPECT_EQ(spy.at(0).at(0).value<dravo::store::TOfferID>(), 99u);
    const auto characters = spy.at(0).at(1).value<std::vector<TPossibleMainCharacterInformation>>();
    ASSERT_EQ(characters.size(), 1u);
    EXPECT_EQ(characters[0].characterName, QStringLiteral("Mira"));
    EXPECT_EQ(characters[0].worldName, QStringLiteral("Aldora"));
    EXPECT_EQ(characters[0].vocation, QStringLiteral("Druid"));
    EXPECT_EQ(characters[0].level, 312);
}

// Wires a real handler, storage and controller together through a mocked session. A message given
// to the handler travels by signal to the controller, which fills the matching dialog; confirming
// there leaves the choice in pendingPurchase(). NiceMock keeps calls without a set default from
// printing warnings.
class StoreDialogControllerTest : public ::testing::Test {
protected:
    StoreDialogControllerTest()
    {
        // The transfer dialog takes its character name from this creature.
        m_pPlayer->setName(QStringLiteral("Mira"));
        ON_CALL(*m_pSession, getStoreProtocolMessageHandler()).WillByDefault(testing::Return(m_pHandler));
        ON_CALL(*m_pSession, getStoreStorage()).WillByDefault(testing::Return(m_pStorage));
        // The session hands out a weak pointer, so it is the fixture's own shared pointer that
        // keeps the player alive during the test.
        ON_CALL(*m_pSession, getPlayerCreature())
            .WillByDefault(testing::Return(std::weak_ptr<dravo::creatures::TCreature>(m_pPlayer)));
    }

    // Has to stand before the handler, because members are initialised in order of declaration and
    // the handler is built from it.
    std::shared_ptr<dravo::store::TStoreStorage> m_pStorage = std::make_shared<dravo::store::TStoreStorage>();
    std::shared_ptr<TStoreProtocolMessageHandler> m_pHandler =
        std::make_shared<TStoreProtocolMessageHandler>(m_pStorage);
    std::shared_ptr<dravo::creatures::TCreature> m_pPlayer = std::make_shared<dravo::creatures::TCreature>();
    std::shared_ptr<testing::NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<testing::NiceMock<dravo::test::TMockGameSession>>();
    // Declared last, the controller is destroyed first, while the session, handler and storage
    // still exist.
    TStoreDialogController m_controller { nullptr, nullptr };
};

TEST_F(StoreDialogControllerTest, AConfirmedTargetWorldWaitsAsTheTransferPurchase)
{
    // The session has to be set before the message arrives, since it leads the controller to the
    // handler whose signals open the dialogs.
    m_controller.setGameSession(m_pSession);
    m_pHandler->handleRequestPurchaseDataMessage(worldTransferRequest(1));
    const auto &pDialog = m_controller.getCharacterWorldTransferDialogController();
    EXPECT_EQ(pDialog->characterName(), QStringLiteral("Mira"));
    // Both worlds are listed, including "Brenmoor", which the message marks as locked.
    ASSERT_EQ(pDialog->worlds().size(), 2);

    // Just the world's name is passed here. The offer ID 4711 checked below was remembered from
    // the server's message.
    pDialog->requestWorldTransfer(QStringLiteral("Aldora"));

    const TStoreDialogController::TPendingPurchase &purchase = m_controller.pendingPurchase();
    EXPECT_EQ(purchase.type, Kind::CharacterWorldTransfer);
    EXPECT_EQ(purchase.offerID, 4711u);
    EXPECT_EQ(purchase.targetWorldName, QStringLiteral("Aldora"));
}

TEST_F(StoreDialogControllerTest, AConfirmedCharacterWaitsAsTheMainCharacterPurchase)
{
    m_controller.setGameSession(m_pSession);
    m_pHandler->handleRequestPurchaseDataMessage(mainCharacterRequest());
    const auto &pDialog = m_controller.getMainCharacterChangeDialogController();
    ASSERT_EQ(pDialog->mainCharInfos().size(), 1);

    // The choice is made by name, and the offer ID 99 again comes from the message that opened the
    // dialog.
    pDialog->requestMainCharChange(QStringLiteral("Mira"));

    const TStoreDialogController::TPendingPurchase &purchase = m_controller.pendingPurchase();
    EXPECT_EQ(purchase.type, Kind::MainCharacterChange);
    EXPECT_EQ(purchase.offerID, 99u);
    EXPECT_EQ(purchase.chosenMainCharacter, QStringLiteral("Mira"));
}

// Setting the session and then clearing it shows that the controller lets go of the handler: the
// handler lives on and still emits, but the dialog stays empty.
TEST_F(StoreDialogControllerTest, WithoutASessionNothingOpensAndNothingIsRemembered)
{
    m_controller.setGameSession(m_pSession);
    m_controller.setGameSession(nullptr);
    m_pHandler->handleRequestPurchaseDataMessage(worldTransferRequest(1));
    EXPECT_TRUE(m_controller.getCharacterWorldTransferDialogController()->worlds().isEmpty());

    // Both slots are called directly to cover a confirmation that arrives once the session is
    // gone. It is dropped, and the pending purchase keeps the type Regular.
    m_controller.onCharacterWorldTransferWorldEntered(4711, QStringLiteral("Aldora"));
    m_controller.onMainCharChangeConfigurationFinished(99, QStringLiteral("Mira"));
    EXPECT_EQ(m_controller.pendingPurchase().type, Kind::Regular);
}

} // namespace
