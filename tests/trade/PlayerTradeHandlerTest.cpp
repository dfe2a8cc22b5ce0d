/*
 * Checks the handler for trades between two players together with its storage, in both directions.
 * Server messages for the own offer, the counter-offer and the close are handed in directly and
 * judged by the stored state and the signals. The player's requests run through the queue of the
 * rig and are judged by the bytes they produce. An own offer begins a trade and empties the
 * partner's side, a counter-offer fills that side, and closing or rejecting clears the storage
 * after the signal has gone out.
 */
#include "ProtocolRig.h"
#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/manager/TAppearancesManager.h"
#include "appearances/spriteresolver/TAppearanceTypeSpritesheetMapping.h"
#include "appearances/tracker/TAppearanceInstanceTracker.h"
#include "appearances/types/AppearanceConversion.h"
#include "appearances/types/EAppearanceCategory.h"
#include "support/Eventually.h"
#include "trade/handlers/TPlayerTradeProtocolMessageHandler.h"
#include "trade/storage/TPlayerTradeStorage.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

namespace pp = dravo::protobuf::protocol;
using dravo::trade::TPlayerTradeProtocolMessageHandler;
using dravo::trade::TPlayerTradeStorage;
using Queue = dravo::protocol::TProtocolMessageQueue;

constexpr std::uint16_t PlayerTradeSword = 3264;
constexpr std::uint16_t PlayerTradeShield = 3409;

// Works for the own offer and the counter-offer alike, because both messages carry a name in
// text_1 and a list of objects. The objects keep the order given, which is also their slot order.
template<typename TMessage>
TMessage playerTradeOffer(const char *name, std::initializer_list<std::uint16_t> typeIds)
{
    TMessage message;
    message.set_text_1(name);
    for (const std::uint16_t typeId : typeIds)
        message.add_objects()->set_type_id(typeId);
    return message;
}

std::vector<std::uint16_t> playerTradeTypes(const TPlayerTradeStorage::TOffer &offer)
{
    std::vector<std::uint16_t> types;
    // An object that is missing shows as 0, so a comparison fails with a readable list and does
    // not dereference null.
    for (const auto &pObject : offer)
        types.push_back(pObject ? pObject->getAppearanceType().m_ID : 0);
    return types;
}

// The handler's requests go through the real queue and client writer, as the
// session connects them; the offers are made by the real factory.
class PlayerTradeHandlerTest : public testing::Test {
protected:
    PlayerTradeHandlerTest()
    {
        // Both ids need a registered type, since the handler builds the offered objects through
        // the factory.
        for (const std::uint16_t id : { PlayerTradeSword, PlayerTradeShield }) {
            dravo::appearances::TAppearanceType type;
            type.m_ID = id;
            type.m_Category = dravo::appearances::APPEARANCE_CATEGORY_OBJECT;
            m_pManager->insertAppearanceType(dravo::appearances::APPEARANCE_CATEGORY_OBJECT, id,
                dravo::appearances::completeFrameGroups(std::move(type)));
        }
        QObject::connect(m_pHandler.get(), &TPlayerTradeProtocolMessageHandler::sendLookTrade, &m_Rig.queue,
            &Queue::sendLookTrade);
        QObject::connect(m_pHandler.get(), &TPlayerTradeProtocolMessageHandler::sendInspectObject,
            &m_Rig.queue, &Queue::sendInspectObject);
        QObject::connect(m_pHandler.get(), &TPlayerTradeProtocolMessageHandler::sendAcceptTrade, &m_Rig.queue,
            &Queue::sendAcceptTrade);
        QObject::connect(m_pHandler.get(), &TPlayerTradeProtocolMessageHandler::sendRejectTrade, &m_Rig.queue,
            &Queue::sendRejectTrade);
    }

    TProtocolRig m_Rig;
    std::shared_ptr<dravo::sprites::TAppearanceTypeSpritesheetMapping> m_pMapping =
        std::make_shared<dravo::sprites::TAppearanceTypeSpritesheetMapping>();
    std::shared_ptr<dravo::appearances::TAppearancesManager> m_pManager =
        std::make_shared<dravo::appearances::TAppearancesManager>(m_pMapping);
    // The objects of the offers are counted by the factory's tracker, which
    // must outlive them.
    std::shared_ptr<dravo::appearances::TAppearanceInstanceFactory> m_pFactory =
        std::make_shared<dravo::appearances::TAppearanceInstanceFactory>(
            m_pManager, std::make_shared<dravo::appearances::TAppearanceInstanceTracker>(m_pMapping), 150);
    std::shared_ptr<TPlayerTradeStorage> m_pStorage = std::make_shared<TPlayerTradeStorage>();
    std::shared_ptr<TPlayerTradeProtocolMessageHandler> m_pHandler =
        std::make_shared<TPlayerTradeProtocolMessageHandler>(m_pStorage, m_pFactory, nullptr);
};

TEST_F(PlayerTradeHandlerTest, RequestsReachTheWire)
{
    // The arguments are slot and then side, but the wire has them the other way round: slot 3 of
    // side 0 is written as 7e 00 03. Unequal values are used so that a swap would show.
    m_pHandler->lookTradeObject(3, 0);
    m_pHandler->lookTradeObject(0, 1);
    m_pHandler->inspectTradeObject(2, 1);
    m_pHandler->acceptTrade();
    EXPECT_EVENTUALLY_EQ(m_Rig.sentPayloads.size(), std::size_t(4));
    // Look (126): side, slot; inspect (205): kind 2, side, slot; accept (127).
    EXPECT_EQ(m_Rig.sentPayloads, (std::vector<std::string> { "7e0003", "7e0100", "cd020102", "7f" }));
}

TEST_F(PlayerTradeHandlerTest, AnUnknownSideThrowsAndSendsNothing)
{
    QSignalSpy looked(m_pHandler.get(), &TPlayerTradeProtocolMessageHandler::sendLookTrade);
    QSignalSpy inspected(m_pHandler.get(), &TPlayerTradeProtocolMessageHandler::sendInspectObject);
    // Sides 0 and 1 are the valid ones, so 2 and -1 test just above and just below the range.
    for (const int side : { 2, -1 }) {
        // The two methods share one signature, which lets a single loop call them through member
        // pointers.
        for (auto request : { &TPlayerTradeProtocolMessageHandler::lookTradeObject,
                 &TPlayerTradeProtocolMessageHandler::inspectTradeObject }) {
            try {
                ((*m_pHandler).*request)(0, side);
                ADD_FAILURE() << "side " << side << " was accepted";
            } catch (const std::runtime_error &error) {
                EXPECT_STREQ(error.what(), "unhandled enum value");
            }
        }
    }
    // The side is checked before anything is emitted. Both spies stay at zero although four calls
    // were made.
    EXPECT_EQ(looked.count() + inspected.count(), 0);
}

TEST_F(PlayerTradeHandlerTest, AnOwnOfferStartsATradeThatTheCounterOfferCompletes)
{
    QSignalSpy opened(m_pHandler.get(), &TPlayerTradeProtocolMessageHandler::requestOpenPlayerTradeWidget);
    QSignalSpy ownChanged(m_pStorage.get(), &TPlayerTradeStorage::ownOfferChanged);
    QSignalSpy counterChanged(m_pStorage.get(), &TPlayerTradeStorage::counterOfferChanged);

    // A counter-offer before any own offer is kept but opens nothing.
    m_pHandler->handleCounterOfferMessage(
        playerTradeOffer<pp::GameserverMessageCounterOffer>("Tomas", { PlayerTradeShield }));
    // The widget opens with the own offer alone, so a counter-offer that arrives first waits in
    // the storage.
    EXPECT_EQ(opened.count(), 0);
    m_pHandler->handleOwnOfferMessage(
        playerTradeOffer<pp::GameserverMessageOwnOffer>("Mira", { PlayerTradeSword, PlayerTradeShield }));
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(ownChanged.count(), 1);
    // One change from the early counter-offer and one from the own offer, which wiped it.
    EXPECT_EQ(counterChanged.count(), 2);
    EXPECT_EQ(m_pStorage->getOwnName(), QStringLiteral("Mira"));
    EXPECT_EQ(playerTradeTypes(m_pStorage->getOwnOffer()),
        (std::vector<std::uint16_t> { PlayerTradeSword, PlayerTradeShield }));
    EXPECT_TRUE(m_pStorage->getCounterOffer().empty()) << "a new own offer empties the partner's side";
    EXPECT_TRUE(m_pStorage->getCounterOfferName().isEmpty());

    m_pHandler->handleCounterOfferMessage(playerTradeOffer<pp::GameserverMessageCounterOffer>(
        "Tomas", { PlayerTradeShield, PlayerTradeShield }));
    m_pHandler->handleCounterOfferMessage(
        playerTradeOffer<pp::GameserverMessageCounterOffer>("Tomas", { PlayerTradeSword }));
    // Each counter-offer replaces the one before: two shields become one sword, not three objects.
    // The own offer keeps its two objects and the widget is not opened again.
    EXPECT_EQ(
        playerTradeTypes(m_pStorage->getCounterOffer()), std::vector<std::uint16_t> { PlayerTradeSword });
    EXPECT_EQ(m_pStorage->getOwnOffer().size(), 2u);
    EXPECT_EQ(opened.count(), 1);
}

TEST_F(PlayerTradeHandlerTest, ClosingAndRejectingForgetTheTradeWithoutChangeSignals)
{
    m_pHandler->handleOwnOfferMessage(
        playerTradeOffer<pp::GameserverMessageOwnOffer>("Mira", { PlayerTradeSword }));
    // Both spies start after the first offer, so the counts at the end leave it out.
    QSignalSpy ownChanged(m_pStorage.get(), &TPlayerTradeStorage::ownOfferChanged);
    QSignalSpy counterChanged(m_pStorage.get(), &TPlayerTradeStorage::counterOfferChanged);

    // The widget closes while it can still read the trade.
    bool tradeKnownAtClose = false;
    // The lambda runs in the middle of the emit and records what a widget would find at that
    // moment. Clearing the storage before the signal would leave false here.
    QObject::connect(m_pHandler.get(), &TPlayerTradeProtocolMessageHandler::requestClosePlayerTradeWidget,
        [&] { tradeKnownAtClose = !m_pStorage->getOwnOffer().empty(); });
    m_pHandler->handleCloseTradeMessage({});
    EXPECT_TRUE(tradeKnownAtClose);
    EXPECT_TRUE(m_pStorage->getOwnOffer().empty());
    EXPECT_TRUE(m_pStorage->getOwnName().isEmpty());

    m_pHandler->handleOwnOfferMessage(
        playerTradeOffer<pp::GameserverMessageOwnOffer>("Mira", { PlayerTradeSword }));
    bool tradeKnownAtReject = false;
    // Rejecting follows the same order as closing: signal first, then the storage is emptied.
    QObject::connect(m_pHandler.get(), &TPlayerTradeProtocolMessageHandler::sendRejectTrade,
        [&] { tradeKnownAtReject = !m_pStorage->getOwnOffer().empty(); });
    m_pHandler->rejectTrade();
    EXPECT_TRUE(tradeKnownAtReject);
    EXPECT_TRUE(m_pStorage->getOwnOffer().empty());
    EXPECT_EQ(ownChanged.count(), 1) << "only the second own offer";
    // Caused by the second own offer, which announces an emptied partner's side even though
    // nothing was in it.
    EXPECT_EQ(counterChanged.count(), 1);
    // The single payload 80 is the rejection (128). The close that came from the server is not
    // answered, or there would be a second one.
    EXPECT_EVENTUALLY_EQ(m_Rig.sentPayloads, std::vector<std::string> { "80" });
}

} // namespace
