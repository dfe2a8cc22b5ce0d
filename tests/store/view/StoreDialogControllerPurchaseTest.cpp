// The store dialog's purchases: the confirmation and when it is skipped, the
// configuration a service needs, the server's extra confirmation, the
// server's answers, and giving coins away.
#include "config/clientoptions/TClientOptions.h"
#include "game/player/TPlayerData.h"
#include "gamewindow/dialogs/TDialogStackController.h"
#include "gamewindow/dialogs/TGenericEnterTextDialogController.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionAddTextMessage.h"
#include "input/gameactions/TGameActionSimple.h"
#include "input/gameactions/TGameActionValue.h"
#include "proto/ClientStoreMessages.pb.h"
#include "proto/SharedStructures.pb.h"
#include "proto/StoreMessages.pb.h"
#include "store/StoreTestTranslation.h"
#include "store/handlers/TStoreProtocolMessageHandler.h"
#include "store/qml/TQmlStoreOffer.h"
#include "store/storage/TStoreStorage.h"
#include "store/view/TMarketCoinTransactionDetailsDialogController.h"
#include "store/view/TStoreDialogController.h"
#include "store/view/TStorePurchaseDialogControllers.h"
#include "store/view/TTransferCreditsDialogController.h"
#include "support/TMockGameSession.h"

#include <gtest/gtest.h>

namespace {

using namespace dravo::store;
namespace pp = dravo::protobuf::protocol;
using dravo::config::EClientOption;
using Kind = TStoreDialogController::EPendingPurchaseType;

// The IDs differ from one another, so the offer_id of a recorded message tells which offer was
// bought.
constexpr TOfferID CakeID = 11;
constexpr TOfferID NameChangeID = 21;
constexpr TOfferID HirelingID = 31;

// Builds an offer with a single quantity at a price of 25. needsConfiguration decides the path of
// a purchase: without it the player confirms first, with it the server is asked first. The
// visualisation has both genders, which the hireling test needs to see the chosen sex in the
// confirmation.
TStoreOffer purchaseOffer(const QString &name, TOfferID offerID, bool needsConfiguration)
{
    TStoreOffer offer;
    offer.name = name;
    offer.needsUserConfiguration = needsConfiguration;
    TStoreOfferQuantityConfiguration quantity;
    quantity.offerID = offerID;
    quantity.quantity = 1;
    quantity.price = 25;
    offer.quantities.push_back(quantity);
    offer.visualisation.type = EStoreVisualisationType::BothGenderOutfits;
    offer.visualisation.genderToShow = 1;
    return offer;
}

// A purchase starts with buyOffer or with a signal of the handler, passes through one or more
// dialogs owned by the controller, and ends as a message in m_Purchases. Tests press the dialogs'
// buttons by calling the methods behind them. Transfers and published actions are collected the
// same way in m_Transfers and m_Actions.
class StoreDialogControllerPurchaseTest : public ::testing::Test {
protected:
    StoreDialogControllerPurchaseTest()
    {
        ON_CALL(*m_pSession, getStoreProtocolMessageHandler()).WillByDefault(testing::Return(m_pHandler));
        ON_CALL(*m_pSession, getStoreStorage()).WillByDefault(testing::Return(m_pStorage));
        // The player's states decide whether a success is shown as a dialog or as text, so this
        // test fixture supplies player data as well.
        ON_CALL(*m_pSession, getPlayerData()).WillByDefault(testing::Return(m_pPlayerData));
        QObject::connect(m_pHandler.get(), &TStoreProtocolMessageHandler::sendBuyStoreOffer,
            [this](const pp::GameclientMessageBuyStoreOffer &message) { m_Purchases.push_back(message); });
        QObject::connect(m_pHandler.get(), &TStoreProtocolMessageHandler::sendTransferCurrency,
            [this](const pp::GameclientMessageTransferCurrency &message) { m_Transfers.push_back(message); });
        QObject::connect(&m_Controller, &TStoreDialogController::publishGameAction,
            [this](
                const std::shared_ptr<dravo::input::IGameAction> &pAction) { m_Actions.push_back(pAction); });
        TStoreCategory goods;
        goods.name = "Goods";
        m_pStorage->addOrUpdateCategory(goods, QString());
        // The offers are in the storage before the controller gets its session, and most tests
        // never open the store dialog: buying looks the ID up in the storage.
        m_pStorage->setCategoryOffers("Goods",
            { purchaseOffer("Cake", CakeID, false), purchaseOffer("Name Change", NameChangeID, true),
                purchaseOffer("Hireling", HirelingID, true) },
            0, EStoreSortOrder::Name);
        m_Controller.setGameSession(m_pSession);
    }

    // Reads the same options object the controller holds, so it shows what a confirmation has
    // written back.
    bool askBeforeBuying() const
    {
        return m_pOptions->getBoolOption(EClientOption::storeAskBeforeBuyingProducts);
    }
    // One dialog serves for processing notices, errors and information alike. A new notice
    // replaces the caption and text of the one before.
    const dravo::gamewindow::TMessageDialogController &notice() const
    {
        return *m_Controller.getNotificationDialogController();
    }
    // Both parts are needed: the caption alone would not tell whether the notice is showing, and
    // the stack alone not which notice it is.
    bool noticeShows(const char *captionID) const
    {
        return notice().isOnDialogStack() && notice().caption() == qtTrId(captionID);
    }
    TStorePurchaseConfirmationDialogController &confirmation() const
    {
        return *m_Controller.getPurchaseConfirmationDialogController();
    }

    dravo::store::test::TStoreTestTranslation m_Translation;
    // Nothing hands this to m_Controller. Declared before it, the stack exists when the
    // controller's dialogs are created and is still there when they are destroyed.
    dravo::gamewindow::TDialogStackController m_Stack { nullptr };
    std::shared_ptr<dravo::config::TClientOptions> m_pOptions =
        std::make_shared<dravo::config::TClientOptions>();
    std::shared_ptr<TStoreStorage> m_pStorage = std::make_shared<TStoreStorage>();
    std::shared_ptr<TStoreProtocolMessageHandler> m_pHandler =
        std::make_shared<TStoreProtocolMessageHandler>(m_pStorage);
    std::shared_ptr<dravo::game::TPlayerData> m_pPlayerData = std::make_shared<dravo::game::TPlayerData>();
    std::shared_ptr<testing::NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<testing::NiceMock<dravo::test::TMockGameSession>>();
    std::vector<pp::GameclientMessageBuyStoreOffer> m_Purchases;
    std::vector<pp::GameclientMessageTransferCurrency> m_Transfers;
    std::vector<std::shared_ptr<dravo::input::IGameAction>> m_Actions;
    // Shares m_pOptions with the tests, which switch options while the controller is running.
    // Being the last member it is destroyed first, so the lists its messages go to still exist.
    TStoreDialogController m_Controller { nullptr, nullptr, m_pOptions };
};

TEST_F(StoreDialogControllerPurchaseTest, AConfirmationThatStopsAskingLetsTheNextPurchaseGoAtOnce)
{
    // The option is on by default here; if it were off, buyOffer would send at once and the
    // confirmation would never appear.
    ASSERT_TRUE(askBeforeBuying());
    m_Controller.buyOffer(static_cast<int>(CakeID));
    EXPECT_TRUE(m_Purchases.empty()) << "nothing is bought before the player confirms";
    ASSERT_TRUE(confirmation().isOnDialogStack());
    EXPECT_TRUE(confirmation().showAskAgainCheckbox());
    EXPECT_EQ(confirmation().offerID(), static_cast<int>(CakeID));
    EXPECT_EQ(static_cast<TQmlStoreOffer *>(confirmation().offerToPurchase())->name(), "Cake");

    // The box "do not ask again" is ticked: the QML passes its negation.
    confirmation().purchaseRequested(false);
    EXPECT_FALSE(confirmation().isOnDialogStack());
    ASSERT_EQ(m_Purchases.size(), 1u);
    EXPECT_EQ(m_Purchases[0].offer_id(), CakeID);
    // Kind 0 is the plain purchase, without a name or other input.
    EXPECT_EQ(m_Purchases[0].kind(), 0);
    EXPECT_TRUE(noticeShows("store_processing_order_caption"));
    EXPECT_FALSE(askBeforeBuying());

    // The same call as at the start now takes the short way: no dialog, and a second message
    // straight away.
    m_Controller.buyOffer(static_cast<int>(CakeID));
    EXPECT_FALSE(confirmation().isOnDialogStack());
    EXPECT_EQ(m_Purchases.size(), 2u);

    // An offer the storage does not know buys nothing.
    m_Controller.buyOffer(999);
    EXPECT_EQ(m_Purchases.size(), 2u);
}

TEST_F(StoreDialogControllerPurchaseTest, ANameChangeIsConfiguredConfirmedWithoutTheBoxAndSentWithTheName)
{
    // The option to ask first is still on, yet this purchase is sent without a confirmation, since
    // the offer needs configuration and nothing can be confirmed before the input is known.
    m_Controller.buyOffer(static_cast<int>(NameChangeID));
    ASSERT_EQ(m_Purchases.size(), 1u);
    EXPECT_EQ(m_Purchases[0].kind(), 0) << "the server is asked what the offer needs";
    EXPECT_TRUE(noticeShows("store_configuring_order_caption"));

    // Plays the server's reply to that first message. It takes the notice away and opens the
    // dialog for the name.
    emit m_pHandler->requestCharacterNameChangeInputDialog(NameChangeID);
    EXPECT_FALSE(notice().isOnDialogStack());
    ASSERT_TRUE(m_Controller.getNewCharacterNameDialogController()->isOnDialogStack());
    // Entering the name sends nothing yet. It is kept in the pending purchase until the
    // confirmation.
    m_Controller.getNewCharacterNameDialogController()->onOkClicked("Mira Ashgrove");
    ASSERT_TRUE(confirmation().isOnDialogStack());
    // The box is left out because a configured purchase is always confirmed, whatever the option
    // says.
    EXPECT_FALSE(confirmation().showAskAgainCheckbox());

    // The argument true means to go on asking, so the option is not changed.
    confirmation().purchaseRequested(true);
    ASSERT_EQ(m_Purchases.size(), 2u);
    EXPECT_EQ(m_Purchases[1].offer_id(), NameChangeID);
    // Kind 1 marks the second message as the one with a name, against 0 for the first, which
    // carried the same offer ID.
    EXPECT_EQ(m_Purchases[1].kind(), 1);
    EXPECT_EQ(m_Purchases[1].text_3(), "Mira Ashgrove");
    // The next purchase is a plain one again.
    EXPECT_EQ(m_Controller.pendingPurchase().type, Kind::Regular);
}

TEST_F(StoreDialogControllerPurchaseTest, AFemaleHirelingIsShownFemaleAndSentWithItsSex)
{
    // Starts where the hireling's input dialog ends. The offer must be in the storage, because the
    // confirmation shows it.
    m_Controller.onHirelingConfigurationFinished(HirelingID, "Brenna", 2);
    ASSERT_TRUE(confirmation().isOnDialogStack());
    auto *pOffer = static_cast<TQmlStoreOffer *>(confirmation().offerToPurchase());
    // The sex 2 from the input is carried over to the shown offer, so the player sees the hireling
    // that will be bought.
    EXPECT_EQ(pOffer->storeVisualisation().genderToShow(), TQmlStoreVisualisation::FEMALE);
    confirmation().purchaseRequested(true);
    ASSERT_EQ(m_Purchases.size(), 1u);
    // A hireling uses kind 3, with the name in text_3 like a name change and the sex added in
    // value_5.
    EXPECT_EQ(m_Purchases[0].kind(), 3);
    EXPECT_EQ(m_Purchases[0].text_3(), "Brenna");
    EXPECT_EQ(m_Purchases[0].value_5(), 2);

    // Configuring the same offer again with sex 1 must not keep the female picture of the first
    // time.
    m_Controller.onHirelingConfigurationFinished(HirelingID, "Bram", 1);
    // Fetched again, because the confirmation may show a new object after the second
    // configuration.
    pOffer = static_cast<TQmlStoreOffer *>(confirmation().offerToPurchase());
    EXPECT_EQ(pOffer->storeVisualisation().genderToShow(), TQmlStoreVisualisation::MALE);
}

TEST_F(StoreDialogControllerPurchaseTest, TheServersExtraConfirmationSendsTheConfirmedPurchaseOrNothing)
{
    // The reference can be kept for the whole test, since the controller shows the same dialog
    // object again for the second request.
    const auto &extra = *m_Controller.getExtraConfirmationDialogController();
    emit m_pHandler->requestConfirmationDialog(CakeID, "Really buy?");
    ASSERT_TRUE(extra.isOnDialogStack());
    EXPECT_EQ(extra.message(), "Really buy?");
    // Index 0 confirms and index 1 cancels; the checks below depend on this order.
    ASSERT_EQ(extra.buttons().size(), 2u);
    // Only cancelling has a key.
    EXPECT_TRUE(extra.buttons()[1]->hasShortcut(QKeySequence(Qt::Key_Escape)));
    // Return must not be bound, so that a key press meant for something else does not confirm a
    // purchase.
    EXPECT_FALSE(extra.buttons()[0]->hasShortcut(QKeySequence(Qt::Key_Return)));
    m_Controller.getExtraConfirmationDialogController()->onDialogEscapeKeyPressed();
    EXPECT_FALSE(extra.isOnDialogStack());
    EXPECT_TRUE(m_Purchases.empty());

    // Cancelling closed the dialog and dropped the purchase, so the server's question has to come
    // again before it can be accepted.
    emit m_pHandler->requestConfirmationDialog(CakeID, "Really buy?");
    // The button is named by its identifier in a QVariant, not by its position in the list.
    m_Controller.getExtraConfirmationDialogController()->onDialogButtonClicked(
        QVariant::fromValue(dravo::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier::OK),
        false);
    EXPECT_FALSE(extra.isOnDialogStack());
    ASSERT_EQ(m_Purchases.size(), 1u);
    // Kind 6 tells the server that its question was answered. With kind 0 this would look like the
    // first, unconfirmed purchase.
    EXPECT_EQ(m_Purchases[0].kind(), 6);
    EXPECT_TRUE(askBeforeBuying()) << "the extra confirmation keeps the option as it was";
}

TEST_F(StoreDialogControllerPurchaseTest, ASuccessDuringAFightGoesToTheChatInsteadOfADialog)
{
    const auto &success = *m_Controller.getPurchaseSuccessDialogController();
    // This option governs only the text over the game window; the chat line is sent without it, as
    // the second part shows.
    m_pOptions->setBoolOption(EClientOption::gameWindowShowStoreMessages, true);
    // With state 7 set, the success is published as text and no dialog opens. The empty list
    // further down brings the dialog back.
    m_pPlayerData->setPlayerStates({ 7 });
    emit m_pHandler->requestPurchaseSuccessNotification("  You bought a cake.\n");
    EXPECT_FALSE(success.isOnDialogStack());
    // One success gives two messages, first the one beneath the middle of the world map and then
    // the one in the system chat. The loop relies on that order.
    ASSERT_EQ(m_Actions.size(), 2u);
    using dravo::input::TGameActionAddTextMessage;
    const dravo::input::TGameActionTypes types { TGameActionAddTextMessage::BeneathMiddleWorldmapMessageType,
        TGameActionAddTextMessage::SystemChatMessageType };
    for (std::size_t i = 0; i < types.size(); ++i) {
        const auto *pMessage = dynamic_cast<const TGameActionAddTextMessage *>(m_Actions[i].get());
        ASSERT_NE(pMessage, nullptr);
        EXPECT_EQ(pMessage->getActionType(), types[i]);
        // The server's text had two spaces in front and a line break behind; both are trimmed
        // before it is shown. The dialog at the end of this test gets the same trimmed text.
        EXPECT_EQ(pMessage->getText(), "You bought a cake.");
        EXPECT_EQ(pMessage->getColor(), QColor(24, 114, 195));
    }

    // Emptied so that the next count covers only the success that follows.
    m_Actions.clear();
    m_pOptions->setBoolOption(EClientOption::gameWindowShowStoreMessages, false);
    emit m_pHandler->requestPurchaseSuccessNotification("You bought a cake.");
    EXPECT_EQ(m_Actions.size(), 1u) << "the chat hears of it in every case";

    m_pPlayerData->setPlayerStates({});
    emit m_pHandler->requestPurchaseSuccessNotification("  You bought a cake.\n");
    EXPECT_TRUE(success.isOnDialogStack());
    EXPECT_EQ(success.message(), "You bought a cake.");
}

TEST_F(StoreDialogControllerPurchaseTest, AnswersOfTheServerShowTheirCaptionsAndAnErrorForgetsTheBoughtOffer)
{
    // Qt signals are ordinary public member functions, so pointers to them can stand in a table
    // and be called. All five take the server's text and differ only in the caption they must lead
    // to.
    const std::vector<std::pair<void (TStoreProtocolMessageHandler::*)(QString), const char *>> answers {
        { &TStoreProtocolMessageHandler::requestTransferSuccessNotification, "store_success_caption" },
        { &TStoreProtocolMessageHandler::requestPurchaseErrorNotification, "store_purchase_failed" },
        { &TStoreProtocolMessageHandler::requestTransferErrorNotification, "store_transfer_failed" },
        { &TStoreProtocolMessageHandler::requestTransactionHistoryErrorNotification, "store_history_error" },
        { &TStoreProtocolMessageHandler::requestInformationNotification, "store_information" },
    };
    for (const auto &[pSignal, captionID] : answers) {
        // The parentheses are required, because a call binds more tightly than ->*.
        emit(m_pHandler.get()->*pSignal)("<b>from the server</b>");
        EXPECT_TRUE(noticeShows(captionID)) << captionID;
        EXPECT_EQ(notice().message(), "<b>from the server</b>") << captionID;
        // Text from the server is shown as plain text, so the <b> appears as written and is not
        // taken as markup.
        EXPECT_EQ(
            notice().messageDialogTextFormat(), dravo::gamewindow::TMessageDialogController::PLAIN_TEXT);
    }

    // The bought offer would be selected in the next list; after an error the
    // list's own choice stands.
    m_pOptions->setBoolOption(EClientOption::storeAskBeforeBuyingProducts, false);
    // The option is off, so this buys at once and the controller remembers Cake as the offer to
    // select in the next list.
    m_Controller.buyOffer(static_cast<int>(CakeID));
    emit m_pHandler->requestPurchaseErrorNotification("No.");
    m_pStorage->setCategoryOffers("Goods",
        { purchaseOffer("Apple", 1, false), purchaseOffer("Cake", CakeID, false) }, 0, EStoreSortOrder::None);
    // Sort order None keeps the list as given, Apple at 0 and Cake at 1, and no offer is
    // preselected. Index 0 thus shows that the error has cleared the remembered Cake.
    EXPECT_EQ(m_Controller.selectedOfferIndex(), 0);

    // The same steps without the error: now the remembered purchase wins and Cake is selected at
    // index 1.
    m_Controller.buyOffer(static_cast<int>(CakeID));
    m_pStorage->setCategoryOffers("Goods",
        { purchaseOffer("Apple", 1, false), purchaseOffer("Cake", CakeID, false) }, 0, EStoreSortOrder::None);
    EXPECT_EQ(m_Controller.selectedOfferIndex(), 1);

    // Game action 221 takes the processing notice away.
    m_Controller.buyOffer(static_cast<int>(CakeID));
    ASSERT_TRUE(noticeShows("store_processing_order_caption"));
    // Another store action is tried first to show that the notice does not vanish at just any
    // action.
    m_Controller.handleGameAction(std::make_shared<dravo::input::gameactions::TGameActionSimple>(
        dravo::input::EGameActionType::OpenStore));
    EXPECT_TRUE(notice().isOnDialogStack());
    m_Controller.handleGameAction(std::make_shared<dravo::input::gameactions::TGameActionSimple>(
        dravo::input::EGameActionType::CloseStoreNotification));
    EXPECT_FALSE(notice().isOnDialogStack());
}

TEST_F(StoreDialogControllerPurchaseTest, CoinsAreGivenAwayOnlyInWholePackets)
{
    const auto &transfer = *m_Controller.getTransferCreditsDialogController();
    // Coins can be given away in multiples of 25 only, which sets the smallest possible transfer.
    m_pStorage->setCreditPacketSize(25);
    TStoreBalance balance;
    balance.valid = true;
    balance.total = 300;
    // The total of 300 would be enough for twelve packets, but only the confirmed coins count, and
    // 24 is one short of a single packet. The player gets a notice instead of the transfer dialog.
    balance.confirmed = 24;
    m_pStorage->setBalance(balance);
    m_Controller.requestTransferCredits();
    EXPECT_FALSE(transfer.isOnDialogStack());
    EXPECT_TRUE(noticeShows("store_not_enough_coins_for_transfer_caption"));

    // Exactly one packet is the lowest amount that opens the dialog, and 25 is then also the most
    // that can be given.
    balance.confirmed = 25;
    m_pStorage->setBalance(balance);
    m_Controller.requestTransferCredits();
    ASSERT_TRUE(transfer.isOnDialogStack());
    EXPECT_EQ(transfer.transferableCredits(), 25);
    EXPECT_EQ(transfer.creditPacketSize(), 25);

    // Sending closes the dialog at once; the result arrives later as an answer of the server.
    m_Controller.getTransferCreditsDialogController()->requestTransfer("Tomas", 25);
    EXPECT_FALSE(transfer.isOnDialogStack());
    ASSERT_EQ(m_Transfers.size(), 1u);
    EXPECT_EQ(m_Transfers[0].receiver(), "Tomas");
    EXPECT_EQ(m_Transfers[0].amount(), 25u);
}

TEST_F(StoreDialogControllerPurchaseTest, TransactionDetailsAreShownOnlyForTheEntryAskedFor)
{
    const auto &details = *m_Controller.getTransactionDetailsDialogController();
    // The dialog opens before there is anything to show. The request goes out as a game action,
    // and transactionLoaded stays false until the details arrive.
    m_Controller.requestTransactionDetailsAndShowPage(5);
    ASSERT_EQ(m_Actions.size(), 1u);
    const auto *pRequest = dynamic_cast<const dravo::input::TGameActionRequestTransactionDetailsFromServer *>(
        m_Actions[0].get());
    ASSERT_NE(pRequest, nullptr);
    EXPECT_EQ(pRequest->getValue(), 5);
    ASSERT_TRUE(details.isOnDialogStack());
    EXPECT_FALSE(details.transactionLoaded());

    TStoreTransactionDetails other;
    // An answer for another entry, such as a late one to an earlier request, must not fill the
    // dialog that waits for 5.
    other.transactionID = 4;
    m_pStorage->setTransactionDetails(std::move(other));
    EXPECT_FALSE(details.transactionLoaded());

    TStoreTransactionDetails multi;
    multi.transactionID = 5;
    multi.transactionType = 1;
    multi.totalCoins = 500;
    // The third value is the currency and the fourth the change in balance: 0 with -100 is read
    // back as DravoCoins, 1 with 12000 as Gold.
    multi.childTransactions = { { 1718000000, "Sold 100", 0, -100 }, { 1718000060, "Paid", 1, 12000 } };
    m_pStorage->setTransactionDetails(std::move(multi));
    // Stops the test if nothing was loaded, because the children read below would then be missing.
    ASSERT_TRUE(details.transactionLoaded());
    EXPECT_EQ(details.transactionType(), TMarketCoinTransactionDetailsDialogController::MultiTransaction);
    EXPECT_EQ(details.multiTransactionTotalCoins(), 500);
    const QList<QObject *> children = details.multiTransactionChildTransactionList();
    ASSERT_EQ(children.size(), 2);
    EXPECT_EQ(static_cast<TQmlChildTransaction *>(children[0])->currency(), TQmlChildTransaction::DravoCoins);
    EXPECT_EQ(static_cast<TQmlChildTransaction *>(children[1])->currency(), TQmlChildTransaction::Gold);
    EXPECT_EQ(static_cast<TQmlChildTransaction *>(children[1])->balanceChange(), 12000);

    // Closed while loaded, the dialog waits again at its next showing.
    m_Controller.getTransactionDetailsDialogController()->requestClose();
    EXPECT_TRUE(details.multiTransactionChildTransactionList().isEmpty());
    // Asking for 6 must not show the details of 5 as if they were the answer.
    m_Controller.requestTransactionDetailsAndShowPage(6);
    EXPECT_FALSE(details.transactionLoaded());

    // A history the server cannot give closes the waiting dialog.
    emit m_pHandler->requestTransactionHistoryErrorNotification("Later.");
    EXPECT_FALSE(details.isOnDialogStack());
}

TEST_F(StoreDialogControllerPurchaseTest, ASearchTellsOfMoreResultsAndOfNoneOnlyWhenThePlayerMadeIt)
{
    const auto &information = *m_Controller.getInformationDialogController();
    // The text is set beforehand because both messages below quote it.
    m_pStorage->setSearchText("potion");
    // The last argument says that the server has more results than it sent. The dialog then
    // appears although the list is not empty.
    m_pStorage->setSearchResults({ purchaseOffer("Potion", 1, false) }, 0, EStoreSortOrder::None, true);
    ASSERT_TRUE(information.isOnDialogStack());
    EXPECT_EQ(information.message(), qtTrId("store_search_result_more_results_available").arg("potion"));
    m_Controller.getInformationDialogController()->onDialogReturnKeyPressed();
    EXPECT_FALSE(information.isOnDialogStack());

    // Results that are complete need no message; this is the one case of the three that stays
    // silent.
    m_pStorage->setSearchResults({ purchaseOffer("Potion", 1, false) }, 0, EStoreSortOrder::None, false);
    EXPECT_FALSE(information.isOnDialogStack());
    m_pStorage->setSearchResults({}, 0, EStoreSortOrder::None, false);
    ASSERT_TRUE(information.isOnDialogStack());
    EXPECT_EQ(information.message(), qtTrId("store_search_result_empty").arg("potion"));
    m_Controller.getInformationDialogController()->closeDialog();

    // The search the store repeats after a purchase falls back quietly.
    m_pHandler->setStoreDialogOpen(true);
    dravo::protobuf::protocol::GameserverMessageStoreSuccess success;
    success.set_text("Bought.");
    m_pHandler->handleStoreSuccessMessage(success);
    // This pending flag is what sets the next result apart. Without it the check at the end would
    // only repeat the empty search above, which does open the dialog.
    ASSERT_TRUE(m_pHandler->isSearchRefreshPending());
    // The same empty result as before, but the player did not ask for this search, so no message
    // about it may appear.
    m_pStorage->setSearchResults({}, 0, EStoreSortOrder::None, false);
    EXPECT_FALSE(information.isOnDialogStack());
}

} // namespace
