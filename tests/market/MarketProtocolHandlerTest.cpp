/*
 * Exercises the market in both directions. Requests run through the real queue and are compared as
 * hex payloads, while server messages are built as protobuf objects and handed straight to the
 * handler, after which the storage and the handler's signals are examined. Incoming messages
 * therefore take effect within the call, whereas outgoing payloads have to be waited for. The
 * storage keeps separate lists for browsed offers, own offers and history, and the handler picks
 * one by the browse kind.
 */
#include "ProtocolRig.h"
#include "input/gameactions/ContainerGameActions.h"
#include "market/handlers/TMarketGameActionHandler.h"
#include "market/handlers/TMarketProtocolMessageHandler.h"
#include "market/storage/TMarketStorage.h"
#include "support/Eventually.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

namespace pp = dravo::protobuf::protocol;
using dravo::market::TMarketGameActionHandler;
using dravo::market::TMarketProtocolMessageHandler;
using dravo::market::TMarketStorage;
using Queue = dravo::protocol::TProtocolMessageQueue;

// Offers share one type and the first half of their id, so the counter is what tells them apart.
// Without a state the field is left unset, which is not the same as setting it to zero: unset
// reads as active, zero is refused.
void addMarketTestOffer(pp::MarketOffer *pOffer, std::uint32_t counter, std::uint32_t amount,
    std::optional<int> state = std::nullopt)
{
    pOffer->mutable_offer_id()->set_value_1(500);
    pOffer->mutable_offer_id()->set_value_2(counter);
    pOffer->mutable_type()->set_type_id(3264);
    pOffer->set_value_3(amount);
    pOffer->set_value_4(70);
    if (state)
        pOffer->set_value_5(*state);
}

// The handler's requests go through the real queue and client writer, as the
// session connects them.
class MarketProtocolHandlerTest : public testing::Test {
protected:
    MarketProtocolHandlerTest()
    {
        // The handler only raises signals for its requests. A kind of request left unconnected
        // here would produce no payload and the expected count would not be reached.
        QObject::connect(m_pHandler.get(), &TMarketProtocolMessageHandler::sendMarketBrowse, &m_Rig.queue,
            &Queue::sendMarketBrowse);
        QObject::connect(m_pHandler.get(), &TMarketProtocolMessageHandler::sendMarketLeave, &m_Rig.queue,
            &Queue::sendMarketLeave);
        QObject::connect(m_pHandler.get(), &TMarketProtocolMessageHandler::sendMarketCancel, &m_Rig.queue,
            &Queue::sendMarketCancel);
        QObject::connect(m_pHandler.get(), &TMarketProtocolMessageHandler::sendMarketAccept, &m_Rig.queue,
            &Queue::sendMarketAccept);
        QObject::connect(m_pHandler.get(), &TMarketProtocolMessageHandler::sendMarketCreate, &m_Rig.queue,
            &Queue::sendMarketCreate);
    }

    TProtocolRig m_Rig;
    std::shared_ptr<TMarketStorage> m_pStorage = std::make_shared<TMarketStorage>(nullptr, nullptr);
    // Shares ownership of the storage and must be declared after it, as its initialiser reads that
    // pointer.
    std::shared_ptr<TMarketProtocolMessageHandler> m_pHandler =
        std::make_shared<TMarketProtocolMessageHandler>(m_pStorage);
};

// Ten requests give nine payloads, because the one without a type is dropped. Comparing the
// complete vector also checks the order and that nothing else was sent.
TEST_F(MarketProtocolHandlerTest, RequestsReachTheWireWithTheirFields)
{
    m_pHandler->requestBrowseObjectType(3264);
    // The packed value holds the type in the low 16 bits, the tier flag in bit 16 and the tier in
    // the top byte. This one sends c00c, which is 3264 low byte first, followed by tier 02.
    m_pHandler->requestBrowseObjectType(3264 | (1u << 16) | (2u << 24));
    m_pHandler->requestBrowseObjectType(0x02010000); // type 0: nothing
    m_pHandler->requestBrowseOwnOffers();
    m_pHandler->requestBrowseOwnHistory();
    m_pHandler->requestLeaveMarket();
    // The first number takes four bytes and the second two, so 100 and 7 become 64000000 and 0700.
    // Accepting appends the amount, 5, as another two bytes.
    m_pHandler->requestCancelOffer(100, 7);
    m_pHandler->requestAcceptOffer(100, 7, 5);
    // Without the tier flag no tier is sent at all, not tier 0.
    m_pHandler->requestCreateOffer(true, 3264, 0x0300, 10, 30, true);
    // The tier argument keeps the flag in its low byte and the tier in the next. 0x0301 therefore
    // sends 03 after the type, while 0x0300 sends nothing there. The amount follows in two bytes,
    // the next number in eight and the final flag in one.
    m_pHandler->requestCreateOffer(false, 3264, 0x0301, 1, 2, false);
    EXPECT_EVENTUALLY_EQ(m_Rig.sentPayloads.size(), std::size_t(9));
    EXPECT_EQ(m_Rig.sentPayloads,
        (std::vector<std::string> { "f503c00c", "f503c00c02", "f502", "f501", "f4", "f7640000000700",
            "f86400000007000500", "f601c00c0a001e0000000000000001", "f600c00c030100020000000000000000" }));
}

TEST_F(MarketProtocolHandlerTest, EnteringTheMarketSetsDepotCountsAndOpensTheDialog)
{
    QSignalSpy opened(m_pHandler.get(), &TMarketProtocolMessageHandler::requestOpenMarketDialog);
    QSignalSpy offerCount(m_pStorage.get(), &TMarketStorage::activeOfferCountChanged);
    pp::GameserverMessageMarketEnter enter;
    enter.set_value_1(3);
    // An empty tier leaves the field unset instead of writing zero, so the test can send both
    // forms and show that they end in the same key.
    const auto add = [&enter](std::uint32_t typeId, std::optional<std::uint32_t> tier, std::uint32_t count) {
        pp::UpgradeableAppearanceTypeAndCount *pItem = enter.add_items();
        pItem->mutable_object()->set_type_id(typeId);
        if (tier)
            pItem->mutable_object()->set_tier(*tier);
        pItem->set_count(count);
    };
    add(3264, std::nullopt, 4);
    add(3264, 0, 6); // the same key as without tier: the later count wins
    add(3264, 2, 1);
    add(3447, std::nullopt, 9);
    // A repeated key overwrites the earlier count and does not add to it, so 3447 ends at 8, not
    // 17.
    add(3447, std::nullopt, 8);
    m_pHandler->handleMarketEnterMessage(enter);

    // Type and tier together form the key: 3264 at tier 2 keeps its own count beside the untiered
    // 3264.
    EXPECT_EQ(m_pStorage->getObjectCounts(),
        (TMarketStorage::TObjectCounts { { { 3264, 0 }, 6 }, { { 3264, 2 }, 1 }, { { 3447, 0 }, 8 } }));
    EXPECT_EQ(m_pStorage->getActiveOfferCount(), 3);
    EXPECT_EQ(offerCount.count(), 1);
    EXPECT_EQ(opened.count(), 1);
}

// One message is sent under different kinds, so whatever list it lands in is decided by the kind
// alone.
TEST_F(MarketProtocolHandlerTest, BrowseResultsGoToTheListOfTheirKind)
{
    pp::GameserverMessageMarketBrowse browse;
    browse.set_browse_kind(TMarketProtocolMessageHandler::ObjectType);
    browse.mutable_type()->set_type_id(3264);
    browse.mutable_type()->set_tier(1);
    // The third field carries buy offers and the fourth sell offers. The offers do not say which
    // they are; the handler sets the offer type from the field they came in.
    addMarketTestOffer(browse.add_offers_3(), 1, 5);
    addMarketTestOffer(browse.add_offers_4(), 2, 3, dravo::market::ACCEPTED);
    browse.mutable_offers_4(0)->set_text_6("Tomas");
    m_pHandler->handleMarketBrowseMessage(browse);
    // The sizes are asserted, not just expected, because front() on an empty list would be
    // undefined.
    ASSERT_EQ(m_pStorage->getOffers().buyOffers.size(), 1u);
    ASSERT_EQ(m_pStorage->getOffers().sellOffers.size(), 1u);
    // Refers into the stored list, so it is read before the next browse message is handled.
    const dravo::market::TMarketOffer &sold = m_pStorage->getOffers().sellOffers.front();
    EXPECT_EQ(sold.offerType, dravo::market::SELL);
    EXPECT_EQ(sold.state, dravo::market::ACCEPTED);
    EXPECT_EQ(sold.bidder, QStringLiteral("Tomas"));
    // This offer was sent without a state and counts as active.
    EXPECT_EQ(m_pStorage->getOffers().buyOffers.front().state, dravo::market::ACTIVE);
    EXPECT_EQ(m_pStorage->currentListKey().hasTier, 1);
    EXPECT_EQ(m_pStorage->currentListKey().tier, 1);

    browse.set_browse_kind(TMarketProtocolMessageHandler::OwnOffers);
    m_pHandler->handleMarketBrowseMessage(browse);
    EXPECT_EQ(m_pStorage->getOwnOffers().sellOffers.size(), 1u);
    browse.set_browse_kind(TMarketProtocolMessageHandler::OwnHistory);
    m_pHandler->handleMarketBrowseMessage(browse);
    EXPECT_EQ(m_pStorage->getHistory().buyOffers.size(), 1u);

    // Created after the valid browses, so it counts nothing but the signals of the unknown kind.
    // That message is ignored without an exception and leaves the lists alone.
    QSignalSpy anyList(m_pStorage.get(), &TMarketStorage::marketOffersChanged);
    browse.set_browse_kind(4);
    m_pHandler->handleMarketBrowseMessage(browse);
    EXPECT_EQ(anyList.count(), 0);
}

// The message has to be read completely before the storage is touched. A failure halfway must
// leave the previous list in place, not a mixture of old and new offers.
TEST_F(MarketProtocolHandlerTest, AnUnknownOfferStateRejectsTheWholeBrowse)
{
    pp::GameserverMessageMarketBrowse valid;
    valid.set_browse_kind(TMarketProtocolMessageHandler::ObjectType);
    valid.mutable_type()->set_type_id(3264);
    addMarketTestOffer(valid.add_offers_4(), 1, 5);
    m_pHandler->handleMarketBrowseMessage(valid);

    // Zero, the value past the known states and a negative one are all refused; zero does not pass
    // as a missing state.
    for (const int state : { 0, 4, -1 }) {
        pp::GameserverMessageMarketBrowse invalid = valid;
        // The first offer is valid but now has amount 0. If it were stored before the second one
        // failed, the amount below would read 0 instead of 5.
        invalid.mutable_offers_4(0)->set_value_3(0);
        addMarketTestOffer(invalid.add_offers_4(), 2, 5, state);
        try {
            m_pHandler->handleMarketBrowseMessage(invalid);
            // Runs if the handler returned normally, so an accepted state cannot slip through as a
            // pass.
            ADD_FAILURE() << "state " << state << " was accepted";
        } catch (const std::runtime_error &error) {
            EXPECT_STREQ(error.what(), "unhandled enum value");
        }
        ASSERT_EQ(m_pStorage->getOffers().sellOffers.size(), 1u) << state;
        EXPECT_EQ(m_pStorage->getOffers().sellOffers.front().amount, 5) << state;
    }
}

TEST_F(MarketProtocolHandlerTest, DetailsCarryTextsAndBothStatistics)
{
    pp::GameserverMessageMarketDetail detail;
    detail.mutable_type()->set_type_id(3264);
    // Each text has its own numbered field in the message and its own index in the details: the
    // fifth is the description, the twenty-third the tier.
    detail.mutable_asset_info()->set_text_5("A sword.");
    detail.mutable_asset_info()->set_text_23("2");
    // One day is added to the third field, which feeds the buy side; the sell side gets none and
    // must stay empty.
    pp::MarketTransactionStatisticsForOneDay *pDay = detail.add_statistics_3();
    pDay->set_count(2);
    pDay->set_value_a(300);
    pDay->set_value_b(200); // highest
    pDay->set_value_c(100); // lowest
    m_pHandler->handleMarketDetailMessage(detail);

    const dravo::market::TMarketItemDetails &details = m_pStorage->getItemDetails();
    EXPECT_EQ(details.objectTypeId, 3264);
    // The flag reflects the type, which was sent without a tier. The tier text above is display
    // data and does not set it.
    EXPECT_EQ(details.hasTier, 0);
    EXPECT_EQ(details.text(dravo::market::TMarketItemDetails::Description), QStringLiteral("A sword."));
    EXPECT_EQ(details.text(dravo::market::TMarketItemDetails::Tier), QStringLiteral("2"));
    // A text that was not sent reads as empty.
    EXPECT_TRUE(details.text(dravo::market::TMarketItemDetails::Armor).isEmpty());
    EXPECT_EQ(details.buyStatistics.transactionCount, 2u);
    EXPECT_EQ(details.buyStatistics.highestPrice, 200u);
    EXPECT_EQ(details.buyStatistics.lowestPrice, 100u);
    EXPECT_TRUE(details.sellStatistics.days.empty());
}

// Server messages of all modes pass through the same handler method, so it has to filter by mode.
// The first text has another mode and must not reach the dialog.
TEST_F(MarketProtocolHandlerTest, OnlyMarketAnswersAndLeavingReachTheDialog)
{
    QSignalSpy answers(m_pHandler.get(), &TMarketProtocolMessageHandler::requestMarketMessageDialog);
    QSignalSpy closed(m_pHandler.get(), &TMarketProtocolMessageHandler::requestCloseMarketDialog);
    pp::GameserverMessageMessage message;
    message.set_mode(22);
    message.set_text("You see a sword.");
    m_pHandler->handleMessageMessage(message);
    message.set_mode(TMarketProtocolMessageHandler::MarketMessageMode);
    message.set_text("Your offer has been created.");
    m_pHandler->handleMessageMessage(message);
    m_pHandler->handleMarketLeaveMessage({});
    // Exactly one answer shows that the first message was dropped, and asserting it guards the
    // access to the first entry below.
    ASSERT_EQ(answers.count(), 1);
    // The spy stores the arguments of each signal; the text is the first of them.
    EXPECT_EQ(answers.first().at(0).toString(), QStringLiteral("Your offer has been created."));
    EXPECT_EQ(closed.count(), 1);
}

// Goes one layer higher: the action handler translates a browse action into a request on the
// protocol handler, which then sends it as before.
TEST_F(MarketProtocolHandlerTest, TheBrowseActionAsksForItsObjectType)
{
    TMarketGameActionHandler actions(m_pHandler);
    actions.handleGameAction(std::make_shared<dravo::input::TGameActionMarketBrowse>(
        dravo::input::TObjectTypeWithTier { 3264, true, 2 }));
    // An action of another type carries the same kind of value but must not start a browse, so it
    // adds no payload.
    actions.handleGameAction(std::make_shared<
        dravo::input::TGameActionOnObjectType<dravo::input::EGameActionType::DepotSearchRetrieve>>(
        dravo::input::TObjectTypeWithTier { 3264, false, 0 }));
    // A null action is tolerated and sends nothing.
    actions.handleGameAction(nullptr);
    // Calls the browse step directly, without the dispatch by action type. The type 3447 is
    // 0x0d77, sent as 770d, and with no tier flag nothing follows it.
    actions.handleMarketBrowseGameAction(std::make_shared<dravo::input::TGameActionMarketBrowse>(
        dravo::input::TObjectTypeWithTier { 3447, false, 0 }));
    EXPECT_EVENTUALLY_EQ(m_Rig.sentPayloads.size(), std::size_t(2));
    EXPECT_EQ(m_Rig.sentPayloads, (std::vector<std::string> { "f503c00c02", "f503770d" }));
}

} // namespace
