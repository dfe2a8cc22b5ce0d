/*
 * Feeds hex-encoded server messages through a protocol queue into the imbuing message handler,
 * then checks what lands in the two storages and which dialog signals follow. Incoming bytes go
 * from the rig to the queue, from there by signal to the handler, and end in TImbuingStorage or
 * TImbuementDurationsStorage. Outgoing messages run the other way and are read back as payload
 * strings. Where a field must hold something the byte form does not carry, a test fills the
 * protobuf message itself and calls the handler directly.
 */
#include "ManualClock.h"
#include "ProtocolRig.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "imbuing/handlers/TImbuingProtocolMessageHandler.h"
#include "imbuing/storage/TImbuementDurationsStorage.h"
#include "imbuing/storage/TImbuingStorage.h"
#include "support/GeneratedAppearances.h"

#include <QSignalSpy>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace dravo::imbuing;
using dravo::protocol::TProtocolMessageQueue;
namespace generated = dravo::assetgenerator::generatedappearances;

// One imbuement as the server writes it; its sources are (type, name, count).
struct TImbuementBytes {
    // The braced values of Vampirism and Void below follow this declaration order, so moving a
    // field here shifts their values too.
    quint32 id = 0;
    std::string name;
    std::string description;
    std::string category;
    quint16 icon = 0;
    quint32 duration = 0;
    bool premium = false;
    std::vector<std::tuple<quint16, std::string, quint16>> sources;
    quint32 gold = 0;
    quint8 successPercent = 0;
    quint32 protectionGold = 0;

    // Joins the fields in the order and widths of the message. The sources stand between their
    // one-byte count and the gold price; an imbuement without sources, such as Void, has just the
    // zero count there.
    std::string hex() const
    {
        std::string bytes = uintHex(id, 4) + textHex(name) + textHex(description) + textHex(category) +
            uintHex(icon, 2) + uintHex(duration, 4) + (premium ? "01" : "00") + uintHex(sources.size(), 1);
        for (const auto &[type, sourceName, count] : sources)
            bytes += uintHex(type, 2) + textHex(sourceName) + uintHex(count, 2);
        return bytes + uintHex(gold, 4) + uintHex(successPercent, 1) + uintHex(protectionGold, 4);
    }
};

// The 75 is a percentage on the wire and comes back from the storage as a rate of 0.75. The markup
// in the description has to come through unchanged.
const TImbuementBytes Vampirism { 11, "Basic Vampirism", "<i>life</i> leech", "Life Leech", 7, 72000, false,
    { { 3603, "Wolf Paw", 5 }, { 3602, "Apple", 2 } }, 7500, 75, 10000 };
// Covers the other end of the ranges: premium set, an empty source list and a success chance of 0.
const TImbuementBytes Void { 12, "Basic Void", "mana leech", "Mana Leech", 8, 72000, true, {}, 5000, 0, 0 };

// Holds one handler with its storages, factory and clock, wired to the rig's queue in both
// directions. GoogleTest builds a new fixture for each test, so nothing stored in one test is seen
// by the next.
class ImbuingProtocolHandlerTest : public ::testing::Test {
protected:
    ImbuingProtocolHandlerTest()
    {
        using H = TImbuingProtocolMessageHandler;
        // Server to client: the queue announces a parsed message and the handler's slot takes it.
        QObject::connect(&m_Rig.queue, &TProtocolMessageQueue::receivedImbuingDialogRefreshMessage,
            m_pHandler.get(), &H::handleImbuingDialogRefreshMessage);
        QObject::connect(&m_Rig.queue, &TProtocolMessageQueue::receivedShowMessageDialogMessage,
            m_pHandler.get(), &H::handleShowMessageDialogMessage);
        QObject::connect(&m_Rig.queue, &TProtocolMessageQueue::receivedCloseImbuingDialogMessage,
            m_pHandler.get(), &H::handleCloseImbuingDialogMessage);
        QObject::connect(&m_Rig.queue, &TProtocolMessageQueue::receivedDeadMessage, m_pHandler.get(),
            &H::handleDeadMessage);
        QObject::connect(&m_Rig.queue, &TProtocolMessageQueue::receivedImbuementDurationsMessage,
            m_pHandler.get(), &H::handleImbuementDurationsMessage);
        // Client to server: the direction turns, and the handler's signals feed the queue, whose
        // output ends up in the rig's sentPayloads.
        QObject::connect(m_pHandler.get(), &H::sendApplyImbuement, &m_Rig.queue,
            &TProtocolMessageQueue::sendApplyImbuement);
        QObject::connect(m_pHandler.get(), &H::sendApplyClearingCharm, &m_Rig.queue,
            &TProtocolMessageQueue::sendApplyClearingCharm);
        QObject::connect(m_pHandler.get(), &H::sendCloseImbuingDialog, &m_Rig.queue,
            &TProtocolMessageQueue::sendCloseImbuingDialog);
        QObject::connect(m_pHandler.get(), &H::sendTrackImbuementsMessage, &m_Rig.queue,
            &TProtocolMessageQueue::sendTrackImbuementsMessage);
    }

    // A refresh for the object type with the slots (each empty or an
    // imbuement with seconds left and clearing price), offers and stock.
    static std::string refreshHex(quint16 type,
        const std::vector<std::optional<std::tuple<TImbuementBytes, quint32, quint32>>> &slotRecords,
        const std::vector<TImbuementBytes> &offers, const std::vector<std::pair<quint16, quint16>> &stock)
    {
        // The counts differ in width: one byte for the slots, two for the offers, four for the
        // stock. A wrong width would shift everything read after it.
        std::string bytes = "eb" + uintHex(type, 2) + uintHex(slotRecords.size(), 1);
        for (const auto &slot : slotRecords) {
            if (!slot) {
                // An empty slot is this single byte, with no imbuement, time or price behind it.
                bytes += "00";
                continue;
            }
            const auto &[imbuement, seconds, price] = *slot;
            bytes += "01" + imbuement.hex() + uintHex(seconds, 4) + uintHex(price, 4);
        }
        bytes += uintHex(offers.size(), 2);
        for (const TImbuementBytes &offer : offers)
            bytes += offer.hex();
        bytes += uintHex(stock.size(), 4);
        for (const auto &[typeID, count] : stock)
            bytes += uintHex(typeID, 2) + uintHex(count, 2);
        return bytes;
    }

    // Members are built in declaration order and destroyed in reverse, so the queue outlives the
    // handler connected to it.
    TProtocolRig m_Rig;
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    // Before the storages, which hold the instances it makes: it ends after
    // them, as the tracker the instances report their end to must.
    std::shared_ptr<dravo::appearances::TAppearanceInstanceFactory> m_pFactory =
        makeGeneratedAppearanceFactory();
    std::shared_ptr<TImbuingStorage> m_pStorage = std::make_shared<TImbuingStorage>();
    std::shared_ptr<TImbuementDurationsStorage> m_pDurations = std::make_shared<TImbuementDurationsStorage>();
    // Stands last because its initialiser takes the storages, the factory and the clock declared
    // above.
    std::shared_ptr<TImbuingProtocolMessageHandler> m_pHandler =
        std::make_shared<TImbuingProtocolMessageHandler>(m_pStorage, m_pDurations, m_pFactory, m_pClock);
};

// Both signals write into one list, which fixes their order relative to each other. The storage
// entry also records the slot count read from inside the signal, so it shows that the new content
// is already in place when listeners are told.
TEST_F(ImbuingProtocolHandlerTest, ARefreshReplacesTheDialogContentBeforeTheDialogHearsOfIt)
{
    std::vector<std::string> order;
    // This connection lasts as long as the storage, but the captured list ends with the test body,
    // so nothing may change the storage after that.
    QObject::connect(m_pStorage.get(), &TImbuingStorage::imbuingDataChanged,
        [&] { order.push_back("storage " + std::to_string(m_pStorage->getSlots().size())); });
    QObject::connect(m_pHandler.get(), &TImbuingProtocolMessageHandler::requestShowOrRefreshImbuingDialog,
        [&] { order.push_back("dialog"); });

    m_Rig.deliver(refreshHex(3351, { std::nullopt, std::make_tuple(Void, 3600u, 1200u) }, { Vampirism, Void },
        { { 3603, 12 }, { 3031, 90 } }));

    EXPECT_THAT(order, testing::ElementsAre("storage 2", "dialog"));
    EXPECT_EQ(m_pStorage->getImbuedItemObjectID(), 3351);
    // refreshHex writes no tier, so the optional stays empty instead of holding 0.
    EXPECT_FALSE(m_pStorage->getImbuedItemUpgradeTier());
    const auto &slotRecords = m_pStorage->getSlots();
    EXPECT_TRUE(slotRecords[0].isEmpty);
    EXPECT_EQ(slotRecords[0].imbuement.id, 0u);
    EXPECT_EQ(slotRecords[0].remainingDuration, 0);
    EXPECT_EQ(slotRecords[0].clearingGoldCost, 0u);
    EXPECT_FALSE(slotRecords[1].isEmpty);
    EXPECT_EQ(slotRecords[1].imbuement.name, "Basic Void");
    // This storage keeps the seconds as they were sent, unlike the durations storage, which holds
    // milliseconds.
    EXPECT_EQ(slotRecords[1].remainingDuration, 3600);
    EXPECT_EQ(slotRecords[1].clearingGoldCost, 1200u);

    const auto &offers = m_pStorage->getAvailableImbuements();
    ASSERT_EQ(offers.size(), 2u);
    const TImbuementInformation &vampirism = offers[0];
    EXPECT_EQ(vampirism.id, 11u);
    EXPECT_EQ(vampirism.description, "<i>life</i> leech");
    EXPECT_EQ(vampirism.category, "Life Leech");
    EXPECT_EQ(vampirism.iconID, 7u);
    EXPECT_EQ(vampirism.duration, 72000);
    EXPECT_DOUBLE_EQ(vampirism.successRate, 0.75);
    EXPECT_EQ(vampirism.goldCost, 7500u);
    EXPECT_EQ(vampirism.protectionGoldCost, 10000u);
    ASSERT_EQ(vampirism.astralSources.size(), 2u);
    EXPECT_EQ(vampirism.astralSources[0].objectID, 3603);
    EXPECT_EQ(vampirism.astralSources[0].count, 5u);
    EXPECT_EQ(vampirism.astralSources[0].name, "Wolf Paw");
    EXPECT_TRUE(offers[1].premiumOnly);
    EXPECT_DOUBLE_EQ(offers[1].successRate, 0.0);

    const auto &stock = m_pStorage->getAstralSourceStock();
    ASSERT_EQ(stock.size(), 2u);
    EXPECT_EQ(stock[0].objectID, 3603);
    EXPECT_EQ(stock[0].count, 12u);
    // A stock entry carries just a type and a count, so there is no name to store, in contrast to
    // the sources of an offer.
    EXPECT_TRUE(stock[0].name.isEmpty());
}

// Calls the handler directly, because the type and tier used here are wider than what the storage
// keeps of them.
TEST_F(ImbuingProtocolHandlerTest, ATierIsKeptOnlyWhileTheRefreshCarriesOne)
{
    dravo::protobuf::protocol::GameserverMessageImbuingDialogRefresh message;
    // This is 68800; cut to 16 bits it leaves 3264.
    message.set_type_id(0x10000 + 3264);
    // 0x102 is 258; its low byte, 2, is what the storage returns.
    message.set_tier(0x102);
    message.add_imbuement_slots()->set_flag_1(true);
    m_pHandler->handleImbuingDialogRefreshMessage(message);
    EXPECT_EQ(m_pStorage->getImbuedItemObjectID(), 3264) << "only the low 16 bits";
    EXPECT_EQ(m_pStorage->getImbuedItemUpgradeTier(), std::optional<std::uint8_t>(2));
    EXPECT_TRUE(m_pStorage->getSlots().at(0).isEmpty) << "a slot's flag without imbuement is an empty slot";

    // The same message goes in again with the tier as its one difference, so a tier left over from
    // the first refresh would show.
    message.clear_tier();
    m_pHandler->handleImbuingDialogRefreshMessage(message);
    EXPECT_FALSE(m_pStorage->getImbuedItemUpgradeTier());
}

TEST_F(ImbuingProtocolHandlerTest, OnlyTheImbuingKindsOfMessageDialogReachTheDialog)
{
    QSignalSpy results(m_pHandler.get(), &TImbuingProtocolMessageHandler::requestShowResultDialog);
    // Kinds 4, 12, 20 and 50 are delivered like the rest but must raise no result dialog. Each
    // text names its kind, so the list below shows exactly which ones came through and in what
    // order.
    for (const int kind : { 0, 1, 2, 3, 4, 10, 11, 12, 20, 50 })
        m_Rig.deliver("ed" + uintHex(kind, 1) + textHex("kind " + std::to_string(kind)));
    QStringList texts;
    for (const QList<QVariant> &arguments : results)
        texts << arguments.at(0).toString();
    EXPECT_EQ(texts, QStringList({ "kind 0", "kind 1", "kind 2", "kind 3", "kind 10", "kind 11" }));
}

TEST_F(ImbuingProtocolHandlerTest, ACloseAndADeathBothCloseTheDialogAndKeepTheStorage)
{
    m_Rig.deliver(refreshHex(3351, { std::nullopt }, { Vampirism }, {}));
    // The spy starts after the refresh, so it counts just the two messages that follow.
    QSignalSpy closes(m_pHandler.get(), &TImbuingProtocolMessageHandler::requestCloseImbuingDialog);
    m_Rig.deliver("ec");
    m_Rig.deliver("28"
                  "01"
                  "00");
    EXPECT_EQ(closes.count(), 2);
    // The one offer from the refresh is still there: closing the dialog does not clear the content
    // behind it.
    EXPECT_EQ(m_pStorage->getAvailableImbuements().size(), 1u);
}

TEST_F(ImbuingProtocolHandlerTest, DurationsListTheWornItemsWithTheirTimesInMilliseconds)
{
    // The times expected below are plain seconds times 1000, with no trace of this 777: what is
    // stored is a span, not a moment on the clock.
    m_pClock->now = 777;
    QSignalSpy changed(m_pDurations.get(), &TImbuementDurationsStorage::imbuedObjectsChanged);
    // Two items follow. The first, at position 4, has three entries, of which the unused middle
    // one is a lone 00 byte. The second, at position 5, has a 03 that belongs to its object data;
    // the 00 after it is its entry count.
    m_Rig.deliver("5d"
                  "02"
                  "04" +
        uintHex(generated::Sword, 2) +
        "03"
        "01" +
        textHex("Basic Void") + uintHex(8, 2) + uintHex(0xffffffffu, 4) +
        "01"
        "00"
        // An empty entry of the second slot, then a third with a name.
        "01" +
        textHex("Strike") + uintHex(3, 2) + uintHex(7200, 4) + "00" + "05" + uintHex(generated::GoldCoin, 2) +
        "03"
        "00");

    ASSERT_EQ(changed.count(), 1);
    const auto &objects = m_pDurations->getImbuedObjects();
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0].inventoryPosition, 4);
    ASSERT_TRUE(objects[0].appearanceInstance);
    EXPECT_EQ(objects[0].appearanceInstance->getAppearanceType().m_ID, generated::Sword);
    ASSERT_EQ(objects[0].imbuements.size(), 3u);
    const TImbuementDurationInformation &longest = objects[0].imbuements[0];
    EXPECT_TRUE(longest.isUsed);
    EXPECT_EQ(longest.name, "Basic Void");
    EXPECT_EQ(longest.iconID, 8u);
    // 4294967295 seconds times 1000 would wrap to 4294966296 in 32 bits.
    EXPECT_EQ(longest.remainingTime, 4294967295000LL) << "formed in 64 bits";
    EXPECT_TRUE(longest.extraFlag);
    // The unused entry keeps its place in the list, so Strike stays at index 2 and an index still
    // tells the slot.
    EXPECT_FALSE(objects[0].imbuements[1].isUsed);
    EXPECT_EQ(objects[0].imbuements[2].remainingTime, 7200000);
    EXPECT_EQ(objects[1].inventoryPosition, 5);
    EXPECT_TRUE(objects[1].imbuements.empty());

    // A list without items empties the storage and says so.
    m_Rig.deliver("5d"
                  "00");
    // The count adds up over both messages, so the empty list has signalled once itself.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(m_pDurations->getImbuedObjects().empty());
}

// Filled by hand, since an unused entry in byte form ends after its flag and could not carry a
// name, time or extra flag.
TEST_F(ImbuingProtocolHandlerTest, AnUnusedEntryGivesNoNameAndNoTimeWhateverItCarries)
{
    dravo::protobuf::protocol::GameserverMessageImbuementDurations message;
    auto &item = *message.add_items();
    item.set_value_1(1);
    auto &entry = *item.add_imbuements();
    entry.set_flag_1(false);
    entry.set_text("ghost");
    entry.set_value_4(99);
    entry.set_flag_5(true);
    m_pHandler->handleImbuementDurationsMessage(message);
    const TImbuementDurationInformation &stored = m_pDurations->getImbuedObjects().at(0).imbuements.at(0);
    EXPECT_FALSE(stored.isUsed);
    EXPECT_TRUE(stored.name.isEmpty());
    EXPECT_EQ(stored.remainingTime, 0);
    EXPECT_FALSE(stored.extraFlag);
    EXPECT_TRUE(m_pDurations->getImbuedObjects().at(0).appearanceInstance)
        << "an item without object still gets an instance";
}

TEST_F(ImbuingProtocolHandlerTest, AnUnknownInventoryPositionIsRefusedWithTheStorageUnchanged)
{
    // Puts one item at position 4 into the storage, as the known state that the refused messages
    // must leave alone.
    m_Rig.deliver("5d"
                  "01"
                  "04" +
        uintHex(3351, 2) + "00");
    QSignalSpy changed(m_pDurations.get(), &TImbuementDurationsStorage::imbuedObjectsChanged);
    for (const int position : { 0, 14 }) {
        // The first item of each message, at position 2, is valid and the second is not. The
        // message is refused as a whole, so the valid item must not reach the storage either.
        EXPECT_THAT(m_Rig.refusal("5d"
                                  "02"
                                  "02" +
                        uintHex(3351, 2) + "00" + uintHex(position, 1) + uintHex(3351, 2) + "00"),
            testing::HasSubstr("unhandled enum value"))
            << position;
    }
    EXPECT_EQ(changed.count(), 0);
    ASSERT_EQ(m_pDurations->getImbuedObjects().size(), 1u);
    EXPECT_EQ(m_pDurations->getImbuedObjects()[0].inventoryPosition, 4);
}

// Emits the handler's own signals and reads the bytes the queue produced. In the first payload, d5
// is followed by slot 02, the id 11 as 0b000000 with its low byte first, and the flag 01.
TEST_F(ImbuingProtocolHandlerTest, TheClientMessagesGoOutWithTheirExactBytes)
{
    dravo::protobuf::protocol::GameclientMessageApplyImbuement apply;
    apply.set_slot(2);
    apply.set_imbuement_id(11);
    apply.set_flag_3(true);
    emit m_pHandler->sendApplyImbuement(apply);
    dravo::protobuf::protocol::GameclientMessageApplyClearingCharm clear;
    clear.set_slot(1);
    emit m_pHandler->sendApplyClearingCharm(clear);
    // This message has no fields to set, and its payload is the single byte d7.
    emit m_pHandler->sendCloseImbuingDialog({});
    dravo::protobuf::protocol::GameclientMessageTrackImbuements track;
    track.set_tracked(true);
    emit m_pHandler->sendTrackImbuementsMessage(track);

    EXPECT_THAT(m_Rig.sentPayloads, testing::ElementsAre("d5020b00000001", "d601", "d7", "6001"));
}

} // namespace
