/*
 * Drives the store's message handler in both directions without a network. Server messages are
 * built by hand and passed to the handler, and the tests then read the shared storage or count the
 * handler's signals. Requests and purchases go the other way and are caught as the client messages
 * carried by the send signals. Throughout, a message with a value out of range has to throw before
 * it changes storage or sends its signal. The last two tests put the description manager and the
 * game action handler on top of the same handler.
 */
#include "input/gameactions/FeatureGameActions.h"
#include "proto/ClientStoreMessages.pb.h"
#include "proto/SessionMessages.pb.h"
#include "proto/SharedStructures.pb.h"
#include "proto/StoreMessages.pb.h"
#include "shared/valuetypes/CheckedEnum.h"
#include "store/handlers/TStoreDescriptionManager.h"
#include "store/handlers/TStoreGameActionHandler.h"
#include "store/handlers/TStoreProtocolMessageHandler.h"
#include "store/storage/TStoreStorage.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>

namespace {

using namespace dravo::store;
namespace pp = dravo::protobuf::protocol;

// Adds an offer with one quantity that can be bought. The id sits in the quantity, not in the
// offer, and is what findOfferWithOfferID looks for. The message owns the returned offer, so the
// pointer is valid only as long as the message.
pp::StoreOffer *addStoreHandlerOffer(
    pp::GameserverMessageStoreOffers &message, const std::string &name, std::uint32_t offerID)
{
    pp::StoreOffer *pOffer = message.add_offers();
    pOffer->set_text_1(name);
    pp::StoreOfferQuantityConfiguration *pQuantity = pOffer->add_quantities();
    pQuantity->set_value_1(offerID);
    pQuantity->set_value_2(1);
    pQuantity->set_value_3(250);
    pQuantity->set_flag_5(true);
    return pOffer;
}

// The client messages a send signal carried, in order.
template<typename TMessage>
std::shared_ptr<std::vector<TMessage>> captureStoreRequests(
    TStoreProtocolMessageHandler &handler, void (TStoreProtocolMessageHandler::*pSignal)(const TMessage &))
{
    auto pSent = std::make_shared<std::vector<TMessage>>();
    // The lambda holds its own share of the vector, so the list outlives this function for as long
    // as the handler or the caller needs it. Each message is copied into it.
    QObject::connect(&handler, pSignal, [pSent](const TMessage &message) { pSent->push_back(message); });
    return pSent;
}

class StoreProtocolMessageHandlerTest : public ::testing::Test {
protected:
    // Offers for a category the storage does not know are dropped, so a test has to call this
    // before it passes such offers to the handler.
    void addCategory(const QString &name)
    {
        TStoreCategory category;
        category.name = name;
        m_pStorage->addOrUpdateCategory(category, QString());
        m_pStorage->setCategoriesLoaded(true);
    }

    // Declared before the handler, whose initialiser reads this pointer.
    std::shared_ptr<TStoreStorage> m_pStorage = std::make_shared<TStoreStorage>();
    TStoreProtocolMessageHandler m_Handler { m_pStorage };
};

TEST_F(StoreProtocolMessageHandlerTest, CategoryMessageIsCheckedWholeBeforeTheTreeChanges)
{
    pp::GameserverMessageStoreCategories message;
    pp::StoreCategory *pTop = message.add_categories();
    pTop->set_text_1("Outfits");
    pTop->add_texts_4("outfits.png");
    pp::StoreCategory *pChild = message.add_categories();
    pChild->set_text_1("Festive");
    pChild->set_text_5("Outfits");
    pChild->set_value_3(2);

    // Highlight value 4 is outside the enum, while 2 means a sale. The bad value sits in the
    // second category, so an empty tree afterwards shows that the valid first one was not stored
    // ahead of the check.
    pChild->set_value_3(4);
    EXPECT_THROW(m_Handler.handleStoreCategoriesMessage(message), dravo::shared::TUnhandledEnumValue);
    EXPECT_TRUE(m_pStorage->getCategories().empty());
    EXPECT_FALSE(m_pStorage->isCategoriesLoaded());

    pChild->set_value_3(2);
    m_Handler.handleStoreCategoriesMessage(message);
    EXPECT_TRUE(m_pStorage->isCategoriesLoaded());
    // "Festive" names "Outfits" as its parent in text_5, and the search by name finds it below the
    // top level.
    const TStoreCategory *pFestive = m_pStorage->findCategory("Festive");
    ASSERT_NE(pFestive, nullptr);
    EXPECT_EQ(pFestive->highlightState, EStoreHighlightState::Sale);
    EXPECT_EQ(m_pStorage->getCategories().front().imageIdentifiers, std::vector<QString>({ "outfits.png" }));
}

TEST_F(StoreProtocolMessageHandlerTest, QuantitiesTakeReasonsAndSaleDataOnlyWhereTheyApply)
{
    addCategory("Potions");
    pp::GameserverMessageStoreOffers message;
    message.set_category("Potions");
    message.add_texts_6("Too many\nalready");
    message.add_texts_6("Not premium");
    pp::StoreOffer *pOffer = addStoreHandlerOffer(message, "Mana", 1);
    pp::StoreOfferQuantityConfiguration *pDisabled = pOffer->mutable_quantities(0);
    // Decoded from the wire, a disabled quantity is the one whose reason list followed.
    pDisabled->set_flag_5(false);
    pDisabled->add_values_6(1);
    // The values are indexes into the message's texts_6. 1 gives "Not premium", 7 has no text and
    // is skipped, and 0 gives "Too many\nalready", so the result follows the order of the indexes
    // and not that of the texts.
    pDisabled->add_values_6(7); // no such reason
    pDisabled->add_values_6(0);
    pDisabled->set_value_7(1);
    // With a highlight value of 1, which is not a sale, the base price and end time of 999 are
    // ignored and both stay 0.
    pDisabled->set_value_4(999);
    pDisabled->set_value_8(999);
    pp::StoreOfferQuantityConfiguration *pEnabled = pOffer->add_quantities();
    pEnabled->set_value_1(2);
    pEnabled->set_flag_5(true);
    // A reason on a quantity that can be bought is ignored, even though index 0 has a text.
    pEnabled->add_values_6(0);
    // 2 marks a sale, so this quantity keeps its base price of 1000 and its end time of 12345.
    pEnabled->set_value_7(2);
    pEnabled->set_value_3(800);
    pEnabled->set_value_4(1000);
    pEnabled->set_value_8(12345);
    pEnabled->set_value_9(1);

    m_Handler.handleStoreOffersMessage(message);
    const std::vector<TStoreOffer> offers = m_pStorage->getOffers();
    ASSERT_EQ(offers.size(), 1u);
    ASSERT_EQ(offers[0].quantities.size(), 2u);
    const TStoreOfferQuantityConfiguration &disabled = offers[0].quantities[0];
    EXPECT_FALSE(disabled.canBeBought);
    EXPECT_EQ(disabled.disabledReasons, std::vector<QString>({ "Not premium", "Too many\nalready" }));
    EXPECT_EQ(disabled.basePrice, 0u);
    EXPECT_EQ(disabled.saleEndTime, 0u);
    const TStoreOfferQuantityConfiguration &sale = offers[0].quantities[1];
    EXPECT_TRUE(sale.canBeBought);
    EXPECT_TRUE(sale.disabledReasons.empty());
    EXPECT_EQ(sale.basePrice, 1000u);
    EXPECT_EQ(sale.saleEndTime, 12345u);
    EXPECT_EQ(sale.currency, EStoreCurrency::TransferableCoins);
}

TEST_F(StoreProtocolMessageHandlerTest, ABadOfferChangesNothingAndOpensNoDialog)
{
    addCategory("Potions");
    // Each message below brings a tag of its own, so finding "kept" afterwards shows that the tags
    // were not replaced before the offers had been checked.
    m_pStorage->setFilterTags({ "kept" });
    QSignalSpy open(&m_Handler, &TStoreProtocolMessageHandler::requestOpenStoreDialog);
    struct Case {
        const char *name;
        std::function<void(pp::StoreOffer &)> spoil;
    };
    // Each case puts one value just outside its range and leaves the rest of the offer valid, so
    // the exception can come only from that field.
    const std::vector<Case> cases {
        { "currency", [](pp::StoreOffer &offer) { offer.mutable_quantities(0)->set_value_9(3); } },
        { "highlight", [](pp::StoreOffer &offer) { offer.mutable_quantities(0)->set_value_7(-1); } },
        { "try-on", [](pp::StoreOffer &offer) { offer.set_value_4(3); } },
        { "visualisation",
            [](pp::StoreOffer &offer) { offer.mutable_visualisation()->set_visualisation_kind(5); } },
        { "gender",
            [](pp::StoreOffer &offer) {
                // Kind 4 is valid and has to be set first, because the gender mode is read only
                // for that kind.
                offer.mutable_visualisation()->set_visualisation_kind(4);
                offer.mutable_visualisation()->mutable_both_gender_outfits()->set_gender_mode(3);
            } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        pp::GameserverMessageStoreOffers message;
        message.set_category("Potions");
        message.add_texts_4("new tag");
        // The good offer comes first. A handler that stored offers while reading them would leave
        // this one behind when the bad one throws.
        addStoreHandlerOffer(message, "Good", 1);
        c.spoil(*addStoreHandlerOffer(message, "Bad", 2));
        EXPECT_ANY_THROW(m_Handler.handleStoreOffersMessage(message));
        EXPECT_EQ(m_pStorage->getFilterTags(), std::vector<QString>({ "kept" }));
        EXPECT_TRUE(m_pStorage->getOffers().empty());
    }
    // Counted over all the cases: a refused message must not open the dialog either.
    EXPECT_EQ(open.count(), 0);
}

TEST_F(StoreProtocolMessageHandlerTest, EveryOfferMessageOpensTheDialog)
{
    QSignalSpy open(&m_Handler, &TStoreProtocolMessageHandler::requestOpenStoreDialog);
    QSignalSpy empty(m_pStorage.get(), &TStoreStorage::emptySearchResultReceived);

    pp::GameserverMessageStoreOffers search;
    search.set_category("Search");
    // A search answer without offers is a valid result: it raises the empty result signal and
    // still opens the dialog.
    m_Handler.handleStoreOffersMessage(search);
    EXPECT_EQ(empty.count(), 1);

    pp::GameserverMessageStoreOffers unknown;
    unknown.set_category("Nowhere");
    // The active filter tag is taken over although the category is unknown and its offer is
    // dropped.
    unknown.set_text_5("big");
    addStoreHandlerOffer(unknown, "Lost", 1);
    m_Handler.handleStoreOffersMessage(unknown);
    EXPECT_TRUE(m_pStorage->getOffers().empty());
    EXPECT_EQ(m_pStorage->getActiveFilterTag(), "big");

    pp::GameserverMessageStoreOffers home;
    home.set_category("Home");
    home.set_value_9(4);
    pp::StoreFeaturedOffer *pFeatured = home.add_featured_offers();
    pFeatured->set_text("banner.png");
    // Kind 4 opens the store at an offer, so the offer id 77 is kept, and option_b arrives as the
    // open source.
    pFeatured->mutable_open_parameters()->set_open_kind(4);
    pFeatured->mutable_open_parameters()->set_offer_id(77);
    pFeatured->mutable_open_parameters()->set_option_b(2);
    addStoreHandlerOffer(home, "Featured", 77);
    m_Handler.handleStoreOffersMessage(home);
    ASSERT_EQ(m_pStorage->getFeaturedOffers().size(), 1u);
    EXPECT_EQ(m_pStorage->getFeaturedOffers()[0].openParameters.offerID, 77u);
    EXPECT_EQ(m_pStorage->getFeaturedOffers()[0].openParameters.openSource, 2);
    EXPECT_EQ(m_pStorage->getDisplayTimePerFeature(), 4);
    // The home message has no text_5, so the tag "big" from the message before it is cleared.
    EXPECT_EQ(m_pStorage->getActiveFilterTag(), QString());
    EXPECT_EQ(open.count(), 3);
}

TEST_F(StoreProtocolMessageHandlerTest, DeeplinksKeepOnlyWhatTheirActionUsesAndCheckRanges)
{
    QSignalSpy deeplink(&m_Handler, &TStoreProtocolMessageHandler::storeButtonDeeplinkChanged);
    pp::GameserverMessageSetStoreButtonDeeplink message;
    pp::StoreOpenParameters &parameters = *message.mutable_open_parameters();
    // 7 is no known action. It falls back to action 0 and the source 2 is dropped with it, while
    // the context 3 is still delivered.
    parameters.set_open_kind(7);
    parameters.set_option_a(3);
    parameters.set_option_b(2);
    m_Handler.handleSetStoreButtonDeeplinkMessage(message);
    ASSERT_EQ(deeplink.count(), 1);
    // Taking the signal out empties the spy, so the count of 0 at the end shows that neither
    // refused message was delivered.
    const auto delivered = deeplink.takeFirst().at(0).value<TStoreOpenParameters>();
    EXPECT_EQ(delivered.openAction, 0);
    EXPECT_EQ(delivered.openSource, 0);
    EXPECT_EQ(delivered.openContext, 3);

    // The context may be at most 3; 4 is refused and not replaced by a default, unlike the unknown
    // action above.
    parameters.set_option_a(4);
    EXPECT_THROW(m_Handler.handleSetStoreButtonDeeplinkMessage(message), std::runtime_error);
    // Back to a valid context, so that only the offer type 14 can cause the next exception.
    parameters.set_option_a(0);
    parameters.set_open_kind(3);
    parameters.set_offer_type(14);
    EXPECT_THROW(m_Handler.handleSetStoreButtonDeeplinkMessage(message), std::runtime_error);
    EXPECT_EQ(deeplink.count(), 0);
}

TEST_F(StoreProtocolMessageHandlerTest, LoginSetsThePacketSizeOfAtLeastOneAndTheImageBase)
{
    QSignalSpy base(&m_Handler, &TStoreProtocolMessageHandler::storeImageBaseUrlChanged);
    pp::GameserverMessageLoginSuccess login;
    login.set_text("http://127.0.0.1:8080/store/");
    login.set_last_value(25);
    m_Handler.handleLoginSuccessMessage(login);
    EXPECT_EQ(m_pStorage->getCreditPacketSize(), 25);
    ASSERT_EQ(base.count(), 1);
    EXPECT_EQ(base.takeFirst().at(0).toUrl(), QUrl("http://127.0.0.1:8080/store/"));

    // A packet size of 0 is raised to 1, so code that divides by the stored size never meets a
    // zero from a login.
    login.set_last_value(0);
    m_Handler.handleLoginSuccessMessage(login);
    EXPECT_EQ(m_pStorage->getCreditPacketSize(), 1);
}

TEST_F(StoreProtocolMessageHandlerTest, CreditBalanceWithoutBalanceIsInvalid)
{
    pp::GameserverMessageCreditBalance message;
    message.mutable_balance()->set_value_1(300);
    message.mutable_balance()->set_value_2(120);
    message.mutable_balance()->set_value_3(10);
    m_Handler.handleCreditBalanceMessage(message);
    EXPECT_EQ(m_pStorage->getBalance().total, 300);
    EXPECT_EQ(m_pStorage->getBalance().confirmed, 120);
    EXPECT_TRUE(m_pStorage->getBalance().valid);

    // A message without a balance part replaces the stored one: the balance becomes invalid and
    // its total 0, so the earlier 300 does not linger.
    m_Handler.handleCreditBalanceMessage(pp::GameserverMessageCreditBalance());
    EXPECT_FALSE(m_pStorage->getBalance().valid);
    EXPECT_EQ(m_pStorage->getBalance().total, 0);
}

TEST_F(StoreProtocolMessageHandlerTest, NoticesGoToTheirSignalsAndPurchasesRefreshTheOpenList)
{
    QSignalSpy purchaseError(&m_Handler, &TStoreProtocolMessageHandler::requestPurchaseErrorNotification);
    QSignalSpy purchaseSuccess(&m_Handler, &TStoreProtocolMessageHandler::requestPurchaseSuccessNotification);
    QSignalSpy transferSuccess(&m_Handler, &TStoreProtocolMessageHandler::requestTransferSuccessNotification);
    QSignalSpy historyError(
        &m_Handler, &TStoreProtocolMessageHandler::requestTransactionHistoryErrorNotification);
    QSignalSpy transferError(&m_Handler, &TStoreProtocolMessageHandler::requestTransferErrorNotification);
    QSignalSpy information(&m_Handler, &TStoreProtocolMessageHandler::requestInformationNotification);
    const auto pRequests =
        captureStoreRequests(m_Handler, &TStoreProtocolMessageHandler::sendRequestStoreOffers);
    const std::vector<pp::GameclientMessageRequestStoreOffers> &requests = *pRequests;

    pp::GameserverMessageStoreError error;
    error.set_text("No.");
    // Seven kinds, the last two probing past the others, give five notices in all: two purchase
    // errors and one each for history, transfer and information. The other two raise none of the
    // signals watched here.
    for (const int kind : { 0, 1, 2, 3, 4, 5, -1 }) {
        error.set_error_type(kind);
        m_Handler.handleStoreErrorMessage(error);
    }
    EXPECT_EQ(purchaseError.count(), 2);
    EXPECT_EQ(historyError.count(), 1);
    EXPECT_EQ(transferError.count(), 1);
    EXPECT_EQ(information.count(), 1);

    pp::GameserverMessageStoreSuccess success;
    success.set_text("Done.");
    // The type is not set here and reads as 0, which is a purchase; type 1 below is a transfer.
    m_Handler.handleStoreSuccessMessage(success);
    success.set_success_type(1);
    m_Handler.handleStoreSuccessMessage(success);
    EXPECT_EQ(purchaseSuccess.count(), 1);
    EXPECT_EQ(transferSuccess.count(), 1);
    // The dialog is closed: nothing is refreshed.
    EXPECT_TRUE(requests.empty());

    // A purchase repeats the current request only while the dialog is open. The storage also has
    // to count its categories as loaded, or the next request would fetch them first.
    m_Handler.setStoreDialogOpen(true);
    m_pStorage->setCategoriesLoaded(true);
    success.set_success_type(0);
    m_Handler.handleStoreSuccessMessage(success); // home page: no search text
    EXPECT_TRUE(requests.empty());

    // This search is the first recorded request. The user's own search does not count as a
    // refresh; only the repeat triggered by the purchase sets the pending flag.
    m_Handler.requestStoreOffers(TStoreOpenParameters::atSearch("potion"));
    EXPECT_FALSE(m_Handler.isSearchRefreshPending());
    m_Handler.handleStoreSuccessMessage(success);
    EXPECT_TRUE(m_Handler.isSearchRefreshPending());
    ASSERT_EQ(requests.size(), 2u);
    // Use this reference before another request is captured, because a growing vector may move its
    // elements.
    const pp::GameclientMessageRequestStoreOffers &repeated = requests.back();
    EXPECT_EQ(repeated.open_parameters().search_text(), "potion");
    // The repeat carries source 1.
    EXPECT_EQ(repeated.open_parameters().option_b(), 1);

    addCategory("Potions");
    // Showing a category, even one without offers, makes it the list to refresh in place of the
    // search.
    m_pStorage->setCategoryOffers("Potions", {}, 0, EStoreSortOrder::None);
    // Error type 1 refreshes the open list just as a successful purchase does, now with kind 2 and
    // the category's name.
    error.set_error_type(1);
    m_Handler.handleStoreErrorMessage(error);
    ASSERT_EQ(requests.size(), 3u);
    const pp::GameclientMessageRequestStoreOffers &category = requests.back();
    EXPECT_EQ(category.open_parameters().open_kind(), 2);
    EXPECT_EQ(category.open_parameters().category_and_filter().category(), "Potions");
}

TEST_F(StoreProtocolMessageHandlerTest, FirstRequestFetchesCategoriesAndBadValuesSendNoOfferRequest)
{
    QSignalSpy categories(&m_Handler, &TStoreProtocolMessageHandler::sendRequestStoreCategories);
    const auto pOffers =
        captureStoreRequests(m_Handler, &TStoreProtocolMessageHandler::sendRequestStoreOffers);
    QSignalSpy cleared(m_pStorage.get(), &TStoreStorage::categoriesChanged);
    TStoreCategory stale;
    stale.name = "Stale";
    m_pStorage->addOrUpdateCategory(stale, QString());

    // Offer type 14 is out of range, but the categories are requested before the range check
    // throws. The exception therefore stops the offer request and not the category request.
    auto parameters = TStoreOpenParameters::atOfferType(14);
    EXPECT_THROW(m_Handler.requestStoreOffers(parameters), std::runtime_error);
    EXPECT_EQ(categories.count(), 1);
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_TRUE(pOffers->empty());

    // With the categories marked as loaded, the next request goes straight to the offers and the
    // count of category requests stays at 1.
    m_pStorage->setCategoriesLoaded(true);
    parameters.offerType = 13;
    // A request by offer type is no search, so it must leave the stored search text alone.
    m_pStorage->setSearchText("kept");
    m_Handler.requestStoreOffers(parameters);
    EXPECT_EQ(categories.count(), 1);
    ASSERT_EQ(pOffers->size(), 1u);
    EXPECT_EQ(pOffers->front().open_parameters().offer_type(), 13);
    EXPECT_EQ(m_pStorage->getSearchText(), "kept");

    // The plus turns each lambda into a plain function pointer. Every lambda has a type of its
    // own, and without a common type the list in braces could not be looped over.
    for (auto spoil : { +[](TStoreOpenParameters &p) { p.openAction = 6; },
             +[](TStoreOpenParameters &p) { p.openContext = 4; },
             +[](TStoreOpenParameters &p) { p.openSource = -1; },
             +[](TStoreOpenParameters &p) { p = TStoreOpenParameters::atCategoryType(8); },
             +[](TStoreOpenParameters &p) {
                 // The action asks for a category type but none is set, and the default is refused
                 // just like the out of range 8 above.
                 p.openAction = static_cast<std::int32_t>(EStoreOpenAction::CategoryType);
             } }) {
        TStoreOpenParameters bad;
        spoil(bad);
        EXPECT_THROW(m_Handler.requestStoreOffers(bad), std::runtime_error);
    }
    // Still the one valid request from before the loop: none of the five bad ones was sent.
    EXPECT_EQ(pOffers->size(), 1u);
}

// Each kind of target the client opens the store at reaches the server with
// the field that kind reads; a premium button once sent a category kind
// without its category, which the handler refuses.
TEST_F(StoreProtocolMessageHandlerTest, EveryNamedTargetReachesTheServer)
{
    m_pStorage->setCategoriesLoaded(true);
    const auto pOffers =
        captureStoreRequests(m_Handler, &TStoreProtocolMessageHandler::sendRequestStoreOffers);
    using Open = pp::StoreOpenParameters;
    // Pairs a target with a check on the message it produces. The kinds run from 0 for the plain
    // store to 5 for a search, and from 1 on each check also reads the field that goes with its
    // kind.
    const std::pair<TStoreOpenParameters, std::function<bool(const Open &)>> targets[] {
        { TStoreOpenParameters(), [](const Open &o) { return o.open_kind() == 0; } },
        { TStoreOpenParameters::premiumCategory(),
            [](const Open &o) { return o.open_kind() == 1 && o.service_type() == PremiumCategoryType; } },
        { TStoreOpenParameters::atCategoryType(HirelingCategoryType),
            [](const Open &o) { return o.open_kind() == 1 && o.service_type() == HirelingCategoryType; } },
        { TStoreOpenParameters::atCategoryName("Mounts", "new"),
            [](const Open &o) {
                return o.open_kind() == 2 && o.category_and_filter().category() == "Mounts" &&
                    o.category_and_filter().filter() == "new";
            } },
        { TStoreOpenParameters::atOfferType(13),
            [](const Open &o) { return o.open_kind() == 3 && o.offer_type() == 13; } },
        { TStoreOpenParameters::atOfferID(77),
            [](const Open &o) { return o.open_kind() == 4 && o.offer_id() == 77u; } },
        { TStoreOpenParameters::atSearch("rope"),
            [](const Open &o) { return o.open_kind() == 5 && o.search_text() == "rope"; } },
    };
    for (const auto &[target, reached] : targets) {
        // The captured list is shared by all rounds. Emptying it makes front() the message of this
        // target and not of an earlier one.
        pOffers->clear();
        ASSERT_NO_THROW(m_Handler.requestStoreOffers(target)) << target.openAction;
        ASSERT_EQ(pOffers->size(), 1u) << target.openAction;
        EXPECT_TRUE(reached(pOffers->front().open_parameters())) << target.openAction;
    }
}

TEST_F(StoreProtocolMessageHandlerTest, PurchasesCarryTheirProductTypeAndRefuseUnknownValues)
{
    const auto pBuys = captureStoreRequests(m_Handler, &TStoreProtocolMessageHandler::sendBuyStoreOffer);
    const std::vector<pp::GameclientMessageBuyStoreOffer> &buys = *pBuys;
    QSignalSpy events(&m_Handler, &TStoreProtocolMessageHandler::sendStoreEvent);
    // The offer ids count up from 1 in the order of the calls, which lets the loop below work out
    // the expected id from the position.
    m_Handler.buyStoreOffer(1);
    m_Handler.buyCharacterNameChange(2, "Tomasz");
    m_Handler.buyCharacterWorldTransfer(3, "Riverside");
    m_Handler.buyHireling(4, "Greta", 2);
    m_Handler.buyMainCharacterChange(5, "Tomas");
    m_Handler.buyConfirmedStoreOffer(6);
    // Refused because of the last argument, 0; the purchase above with 2 goes through. Only six
    // messages are captured, so nothing was sent for offer 7.
    EXPECT_THROW(m_Handler.buyHireling(7, "Nobody", 0), std::runtime_error);
    EXPECT_THROW(m_Handler.sendStoreCodeEvent(4), std::runtime_error);
    EXPECT_EQ(events.count(), 0);

    ASSERT_EQ(buys.size(), 6u);
    // The kinds are not consecutive: the confirmed purchase, sixth in the list, is sent as 6, and
    // no call here produces 5.
    const std::vector<int> kinds { 0, 1, 2, 3, 4, 6 };
    for (int i = 0; i < 6; ++i) {
        const pp::GameclientMessageBuyStoreOffer &message = buys[static_cast<std::size_t>(i)];
        EXPECT_EQ(message.offer_id(), static_cast<std::uint32_t>(i + 1));
        EXPECT_EQ(message.kind(), kinds[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(buys[1].text_3(), "Tomasz");
    // The extra text travels in a field that depends on the kind: a new name or a hireling's name
    // in text_3, the target world in text_4 and the main character in text_9.
    EXPECT_EQ(buys[2].text_4(), "Riverside");
    EXPECT_EQ(buys[3].text_3(), "Greta");
    EXPECT_EQ(buys[3].value_5(), 2);
    EXPECT_EQ(buys[4].text_9(), "Tomas");
}

TEST_F(StoreProtocolMessageHandlerTest, HistoryAndDetailsAreStoredOnlyWhenWhole)
{
    QSignalSpy historyChanged(m_pStorage.get(), &TStoreStorage::transactionHistoryChanged);
    TStoreTransactionHistory page;
    page.numberOfPages = 3;
    m_pStorage->setTransactionHistory(page);
    // Opening the history drops the old page at once, so the 3 pages stored above read as 0 before
    // the server has answered. That is the second change signal, after the one from storing the
    // page.
    m_Handler.openTransactionHistory(26);
    EXPECT_EQ(m_pStorage->getTransactionHistory().numberOfPages, 0);
    EXPECT_EQ(historyChanged.count(), 2);

    pp::GameserverMessageTransactionHistory history;
    history.set_value_2(2);
    pp::StoreTransactionHistory *pEntry = history.add_entries();
    pEntry->set_value_4(-250);
    pEntry->set_text("Bought a sword");
    pEntry->set_flag_7(true);
    // 3 is outside the enum and sits in the second entry, so the valid first entry must not be
    // stored either.
    history.add_entries()->set_value_3(3);
    EXPECT_THROW(m_Handler.handleTransactionHistoryMessage(history), dravo::shared::TUnhandledEnumValue);
    EXPECT_EQ(historyChanged.count(), 2);
    // The same message with its one bad value corrected is accepted whole, which ties the
    // exception to that value.
    history.mutable_entries(1)->set_value_3(1);
    m_Handler.handleTransactionHistoryMessage(history);
    ASSERT_EQ(m_pStorage->getTransactionHistory().entries.size(), 2u);
    EXPECT_EQ(m_pStorage->getTransactionHistory().entries[0].amount, -250);
    EXPECT_TRUE(m_pStorage->getTransactionHistory().entries[0].detailsAvailable);

    QSignalSpy details(m_pStorage.get(), &TStoreStorage::transactionDetailsLoaded);
    pp::GameserverMessageTransactionDetails multi;
    multi.set_value_1(9);
    multi.set_details_kind(1);
    multi.mutable_multi()->set_value_2(500);
    multi.mutable_multi()->add_children()->set_kind_3(1);
    // The second child has an unknown kind, so the whole transaction is refused although its first
    // child and its total are valid.
    multi.mutable_multi()->add_children()->set_kind_3(2);
    EXPECT_THROW(m_Handler.handleTransactionDetailsMessage(multi), std::runtime_error);
    EXPECT_EQ(details.count(), 0);
    multi.mutable_multi()->mutable_children(1)->set_kind_3(0);
    m_Handler.handleTransactionDetailsMessage(multi);
    EXPECT_EQ(details.count(), 1);
    EXPECT_EQ(m_pStorage->getTransactionDetails().totalCoins, 500u);
    EXPECT_EQ(m_pStorage->getTransactionDetails().childTransactions.size(), 2u);
}

TEST_F(StoreProtocolMessageHandlerTest, VisualisationsKeepTheFieldsOfTheirKind)
{
    addCategory("Outfits");
    pp::GameserverMessageStoreOffers message;
    message.set_category("Outfits");
    pp::StoreVisualisation &outfit = *addStoreHandlerOffer(message, "Cloak", 1)->mutable_visualisation();
    outfit.set_visualisation_kind(2);
    outfit.mutable_outfit()->set_look_type(130);
    // The head colour 140 is out of range and is stored as 0, while the feet colour 133 is kept
    // and read back as detailColor.
    outfit.mutable_outfit()->mutable_colors()->set_head(140);
    outfit.mutable_outfit()->mutable_colors()->set_feet(133);
    pp::StoreVisualisation &both = *addStoreHandlerOffer(message, "Dress", 2)->mutable_visualisation();
    both.set_visualisation_kind(4);
    both.mutable_both_gender_outfits()->set_first_look_type(128);
    both.mutable_both_gender_outfits()->set_second_look_type(136);
    both.mutable_both_gender_outfits()->set_gender_mode(2);
    m_Handler.handleStoreOffersMessage(message);

    const TStoreVisualisation &cloak = m_pStorage->findOfferWithOfferID(1)->visualisation;
    EXPECT_EQ(cloak.appearanceTypeID, 130);
    EXPECT_EQ(cloak.headColor, 0);
    EXPECT_EQ(cloak.detailColor, 133);
    // The message says nothing about addons or gender, so these are defaults for a single outfit:
    // both addons shown and gender 1.
    EXPECT_TRUE(cloak.addon1 && cloak.addon2);
    EXPECT_EQ(cloak.genderToShow, 1);
    const TStoreVisualisation &dress = m_pStorage->findOfferWithOfferID(2)->visualisation;
    EXPECT_EQ(dress.maleAppearanceTypeID, 128);
    EXPECT_EQ(dress.femaleAppearanceTypeID, 136);
    EXPECT_EQ(dress.genderToShow, 2);
    // An offer for both genders keeps its two look types in fields of their own and leaves the
    // single one at 0.
    EXPECT_EQ(dress.appearanceTypeID, 0);
}

TEST(StoreDescriptionManagerTest, AsksOncePerOfferAndKeepsTheLatestText)
{
    auto pStorage = std::make_shared<TStoreStorage>();
    auto pHandler = std::make_shared<TStoreProtocolMessageHandler>(pStorage);
    TStoreDescriptionManager manager;
    manager.setStoreProtocolMessageHandler(pHandler);
    QSignalSpy requests(pHandler.get(), &TStoreProtocolMessageHandler::sendGetOfferDescription);
    QSignalSpy loaded(&manager, &TStoreDescriptionManager::offerDescriptionLoaded);

    manager.requestDescription(17);
    // The first request is still unanswered here. The manager remembers the ids it has asked for,
    // not just the texts it has received.
    manager.requestDescription(17);
    EXPECT_EQ(requests.count(), 1);
    pp::GameserverMessageOfferDescription description;
    description.set_offer_id(17);
    description.set_description("first");
    pHandler->handleOfferDescriptionMessage(description);
    description.set_description("second");
    // A second answer for the same offer replaces the stored text and is announced again, although
    // only one request was sent.
    pHandler->handleOfferDescriptionMessage(description);
    EXPECT_EQ(loaded.count(), 2);
    ASSERT_NE(manager.findDescription(17), nullptr);
    EXPECT_EQ(*manager.findDescription(17), "second");

    // Clearing forgets the requested ids together with the texts, so the same offer is asked for
    // again.
    manager.clear();
    EXPECT_EQ(manager.findDescription(17), nullptr);
    manager.requestDescription(17);
    EXPECT_EQ(requests.count(), 2);
}

TEST(StoreGameActionHandlerTest, OpensTheStoreAndAsksForDetails)
{
    auto pStorage = std::make_shared<TStoreStorage>();
    // Keeps the opening requests from also fetching the category list.
    pStorage->setCategoriesLoaded(true);
    auto pHandler = std::make_shared<TStoreProtocolMessageHandler>(pStorage);
    TStoreGameActionHandler actions(pHandler);
    QSignalSpy offers(pHandler.get(), &TStoreProtocolMessageHandler::sendRequestStoreOffers);
    const auto pDetails =
        captureStoreRequests(*pHandler, &TStoreProtocolMessageHandler::sendRequestTransactionDetails);

    const auto parameters = TStoreOpenParameters::atCategoryType(3);
    actions.handleGameAction(std::make_shared<dravo::input::TGameActionOpenStore>(parameters));
    // The hireling action sends no purchase of its own here; it opens the store at its parameters
    // like the action before it, which makes two offer requests.
    actions.handleGameAction(
        std::make_shared<dravo::input::TGameActionBuyHirelingNameOrSexChange>(parameters));
    actions.handleGameAction(
        std::make_shared<dravo::input::TGameActionRequestTransactionDetailsFromServer>(42));
    // A null action is accepted and sends nothing, so the counts below come from the three real
    // actions.
    actions.handleGameAction(nullptr);
    EXPECT_EQ(offers.count(), 2);
    ASSERT_EQ(pDetails->size(), 1u);
    EXPECT_EQ(pDetails->front().value_1(), 42u);
}

} // namespace
