/*
 * Feeds inventory and dialog messages through a protocol handler and checks what the container
 * storage then holds and which signals go out. A short message description is turned into a
 * protobuf message, the handler writes the outcome into the storage it shares with the test, and
 * the inventory container is read back by slot. Where a case prepares slots first, its spy is
 * attached afterwards, so the count covers only the step under test. Slots 1 to 11 are kept, the
 * messages tried for 12 and 13 pass without effect, and the other numbers tried end in an
 * exception.
 */
#include "AppearancesWriter.h"
#include "appearances/GeneratedAppearancesFactoryFixture.h"
#include "appearances/types/TAppearanceType.h"
#include "container/handlers/TContainerProtocolMessageHandler.h"
#include "container/qml/TContainerSlotQmlInformation.h"
#include "container/storage/TContainerStorage.h"
#include "container/storage/TInventoryContainer.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/IGameAction.h"
#include "proto/ContainerMessages.pb.h"
#include "proto/DialogMessages.pb.h"
#include "proto/SharedStructures.pb.h"
#include "shared/clock/TClockService.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

namespace pp = dravo::protobuf::protocol;
namespace ids = dravo::assetgenerator::generatedappearances;
using dravo::appearances::TObjectAppearanceInstanceTypeID;
using dravo::container::TContainerProtocolMessageHandler;
using dravo::container::TContainerSlotQmlInformation;
using dravo::container::TContainerStorage;
using dravo::container::TInventoryContainer;

// One server message about a slot: an object of a type (with a pile count or
// a tier when given), a set message without object, or a delete.
struct TInventoryMessage {
    enum EKind { Set, SetEmpty, Delete } kind;
    std::int32_t slot;
    std::uint32_t typeID = 0;
    std::optional<std::uint32_t> count = std::nullopt;
    std::optional<std::uint32_t> tier = std::nullopt;
};

// A session's container storage and the handler that feeds it.
struct TInventoryUnderTest {
    // The handler is built from pStorage, so pStorage has to stay declared above handler: members
    // are initialised in declaration order, and swapping them would pass a pointer that is not
    // constructed yet.
    explicit TInventoryUnderTest(std::shared_ptr<dravo::appearances::TAppearanceInstanceFactory> pFactory)
        : handler(pStorage, nullptr, nullptr, nullptr, nullptr, std::move(pFactory),
              std::make_shared<::shared::TClockService>(0))
    {
    }

    // Translates the description into one of two protobuf messages and calls the matching handler
    // method directly, without any byte encoding. An exception from the handler passes through to
    // the caller, which the test of refused slots relies on.
    void apply(const TInventoryMessage &message)
    {
        if (message.kind == TInventoryMessage::Delete) {
            pp::GameserverMessageDeleteInventory remove;
            remove.set_inventory_slot(message.slot);
            handler.handleDeleteInventoryMessage(remove);
            return;
        }
        pp::GameserverMessageSetInventory set;
        set.set_inventory_slot(message.slot);
        // For SetEmpty the thing field stays untouched. Even calling mutable_thing() would create
        // the submessage and turn the message into one that carries an object.
        if (message.kind == TInventoryMessage::Set) {
            pp::AppearanceInstance *pThing = set.mutable_thing();
            pThing->set_type_id(message.typeID);
            // MutableExtension adds the extension as soon as it is called, so it is reached only
            // when a value was given. That keeps "no count" distinct from a count of 0, and
            // likewise for the tier.
            if (message.count)
                pThing->MutableExtension(pp::cumulative_object)->set_count(*message.count);
            if (message.tier)
                pThing->MutableExtension(pp::upgradeable_object)->set_tier(*message.tier);
        }
        handler.handleSetInventoryMessage(set);
    }

    TInventoryContainer &inventory() { return *pStorage->getInventoryContainer(); }

    // Returns 0 for an empty slot, so a table row that expects type 0 expects the slot to hold
    // nothing.
    std::uint16_t typeIn(std::int32_t slot)
    {
        const auto pObject = inventory().getObject(slot);
        return pObject ? pObject->getAppearanceType().m_ID : 0;
    }

    std::shared_ptr<TContainerStorage> pStorage = std::make_shared<TContainerStorage>();
    TContainerProtocolMessageHandler handler;
};

// Without a tier the kind keeps its default, which gives a key that names the type alone. With a
// tier the kind has to be set along with it, so that the key describes an upgradeable object.
TObjectAppearanceInstanceTypeID inventoryKey(
    std::uint16_t typeID, std::optional<std::uint8_t> tier = std::nullopt)
{
    TObjectAppearanceInstanceTypeID key;
    key.m_TypeID = typeID;
    if (tier) {
        key.m_Kind = TObjectAppearanceInstanceTypeID::KIND_UPGRADEABLE;
        key.m_Tier = *tier;
    }
    return key;
}

// Slot 6 holds a sword of tier 1 without a count. Several tests use it as the known content that a
// later message replaces, removes or must leave alone.
const TInventoryMessage WornSword { TInventoryMessage::Set, 6, ids::Sword, std::nullopt, 1u };

class InventoryTest : public dravo::test::GeneratedAppearancesFactoryFixture { };

TEST_F(InventoryTest, MessagesFillReplaceAndEmptyTheSlots)
{
    struct Case {
        const char *name;
        std::vector<TInventoryMessage> before;
        TInventoryMessage message;
        std::int32_t slot;
        std::uint16_t expectedType;
        // Counts the signals of the tested message only, not those of the messages in before.
        int expectedSignals;
    };
    // One signal is expected per real change: replacing the sword by a rope gives 1, not one for
    // removal and one for insertion. Emptying slot 4, which holds nothing, gives 0. Slots 12 and
    // 13 are valid in a message, so they raise no exception, but nothing is stored and nothing is
    // announced.
    const Case cases[] = {
        { "set into an empty slot", {}, WornSword, 6, ids::Sword, 1 },
        { "replace", { WornSword }, { TInventoryMessage::Set, 6, ids::Rope }, 6, ids::Rope, 1 },
        { "delete", { WornSword }, { TInventoryMessage::Delete, 6 }, 6, 0, 1 },
        { "set without object empties", { WornSword }, { TInventoryMessage::SetEmpty, 6 }, 6, 0, 1 },
        { "delete of a slot never set", {}, { TInventoryMessage::Delete, 4 }, 4, 0, 0 },
        { "empty set of a slot never set", {}, { TInventoryMessage::SetEmpty, 4 }, 4, 0, 0 },
        { "store inbox is a slot", {}, { TInventoryMessage::Set, 11, ids::Bag }, 11, ids::Bag, 1 },
        { "slot 12 is not kept", {}, { TInventoryMessage::Set, 12, ids::Bag }, 12, 0, 0 },
        { "slot 13 is not kept", {}, { TInventoryMessage::Delete, 13 }, 13, 0, 0 },
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        // Each row gets its own storage, so no slot filled by an earlier row can turn a "never
        // set" case into a replacement.
        TInventoryUnderTest session(m_Generated.pFactory);
        for (const TInventoryMessage &message : test.before)
            session.apply(message);
        // Attached after the preparing messages; placed before them it would also count the
        // sword's arrival, and "replace" would see 2.
        QSignalSpy changed(&session.inventory(), &TInventoryContainer::inventoryChanged);
        session.apply(test.message);
        EXPECT_EQ(session.typeIn(test.slot), test.expectedType);
        EXPECT_EQ(changed.count(), test.expectedSignals);
    }
}

TEST_F(InventoryTest, SlotNumbersTheMessagesCannotCarryAreRefusedAndChangeNothing)
{
    // The values sit just outside the range that messages may carry, at 0 and 14, and further out
    // at -1 and 200. Both message kinds are tried, since each has its own handler method.
    for (const TInventoryMessage &message : { TInventoryMessage { TInventoryMessage::Set, 0, ids::Bag },
             TInventoryMessage { TInventoryMessage::Set, 14, ids::Bag },
             TInventoryMessage { TInventoryMessage::Set, -1, ids::Bag },
             TInventoryMessage { TInventoryMessage::Delete, 0 },
             TInventoryMessage { TInventoryMessage::Delete, 200 } }) {
        SCOPED_TRACE(message.slot);
        TInventoryUnderTest session(m_Generated.pFactory);
        session.apply(WornSword);
        QSignalSpy changed(&session.inventory(), &TInventoryContainer::inventoryChanged);
        try {
            session.apply(message);
            // Reached only when the handler returned normally. The failure is recorded and the
            // checks below still run, so the output also tells whether the state changed.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error &error) {
            EXPECT_STREQ(error.what(), "unhandled enum value");
        }
        // The refusal has to come before any write: the spy sees nothing and the sword from before
        // is still in slot 6.
        EXPECT_EQ(changed.count(), 0);
        EXPECT_EQ(session.typeIn(6), ids::Sword);
    }
}

TEST_F(InventoryTest, CountsAndEquipmentLookAtTheRightSlotsAndTiers)
{
    TInventoryUnderTest session(m_Generated.pFactory);
    // The two piles add up to 100 + 200 = 300, which does not fit in 8 bits. Stopping at 255 keeps
    // a large amount from looking small, as the wrapped value 300 - 256 = 44 would.
    session.apply({ TInventoryMessage::Set, 3, ids::GoldCoin, 100u });
    session.apply({ TInventoryMessage::Set, 10, ids::GoldCoin, 200u });
    session.apply({ TInventoryMessage::Set, 11, ids::Rope });
    session.apply(WornSword);
    const TInventoryContainer &inventory = session.inventory();

    // 300 pieces are more than the count shows, not 44.
    EXPECT_EQ(inventory.countObjectsOfType(ids::GoldCoin), 255);
    // The rope lies in slot 11 only, so counting includes the store inbox although isEquipped
    // leaves it out.
    EXPECT_EQ(inventory.countObjectsOfType(ids::Rope), 1);
    EXPECT_EQ(inventory.countObjectsOfType(ids::Bag), 0);

    struct Case {
        TObjectAppearanceInstanceTypeID key;
        bool equipped;
    };
    // The sword in slot 6 has tier 1, so it matches the key with tier 1 and neither the one with
    // tier 2 nor the one without a tier. The coins carry a count but no tier, and a plain type key
    // finds them.
    const Case cases[] = {
        { inventoryKey(ids::Sword, 1), true },
        { inventoryKey(ids::Sword, 2), false },
        // An upgradeable object needs the key's tier.
        { inventoryKey(ids::Sword), false },
        { inventoryKey(ids::GoldCoin), true },
        // The store inbox is carried, not worn.
        { inventoryKey(ids::Rope), false },
        { inventoryKey(ids::Bag), false },
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(testing::Message() << test.key.m_TypeID << " tier " << int(test.key.m_Tier));
        EXPECT_EQ(inventory.isEquipped(test.key), test.equipped);
    }
}

TEST_F(InventoryTest, SlotDescriptionsCoverEverySlotWithTextsAndMarkers)
{
    TInventoryUnderTest session(m_Generated.pFactory);
    session.apply({ TInventoryMessage::Set, 10, ids::GoldCoin, 1u });
    session.apply({ TInventoryMessage::Set, 5, ids::GoldCoin, 57u });
    QSignalSpy changed(&session.inventory(), &TInventoryContainer::inventoryChanged);
    // The first argument is the marker and the second the slot. The repeated call sets the same
    // value and is announced all the same, hence 2 signals.
    session.inventory().setTutorialMarker(7, 4);
    session.inventory().setTutorialMarker(7, 4);
    EXPECT_EQ(changed.count(), 2);

    const auto descriptions = session.inventory().getSlotDescriptions({});
    // An assertion that ends the test, because the lookups by slot below need every slot present.
    // The result is ordered by slot number, so its first and last keys show the range 1 to 11.
    ASSERT_EQ(descriptions.size(), 11u);
    EXPECT_EQ(descriptions.begin()->first, 1);
    EXPECT_EQ(descriptions.rbegin()->first, 11);
    EXPECT_EQ(descriptions.at(5).text, "57");
    EXPECT_EQ(descriptions.at(10).text, "") << "a single piece shows no count";
    // An empty slot still has a description, just one without an object.
    EXPECT_FALSE(descriptions.at(1).pObject);
    EXPECT_EQ(descriptions.at(4).tutorialMarkerID, 7u);
    EXPECT_TRUE(descriptions.at(4).acceptsDrop);
    EXPECT_TRUE(descriptions.at(4).isUpdatable);

    session.inventory().clearTutorialMarkers();
    EXPECT_EQ(session.inventory().getTutorialMarker(4), 0u);
    // Clearing adds a single signal to the 2 from setting the markers.
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(InventoryTest, SlotEntriesAnnounceOnlyWhatChanged)
{
    TInventoryUnderTest session(m_Generated.pFactory);
    TContainerSlotQmlInformation entry;
    // A fresh entry stands for an empty slot: type 0, but a count of 1.
    EXPECT_EQ(entry.objectID(), 0u);
    EXPECT_EQ(entry.objectCount(), 1u);
    QSignalSpy appearance(&entry, &TContainerSlotQmlInformation::appearanceChanged);
    QSignalSpy text(&entry, &TContainerSlotQmlInformation::textChanged);
    QSignalSpy slotID(&entry, &TContainerSlotQmlInformation::slotIDChanged);

    session.apply({ TInventoryMessage::Set, 5, ids::GoldCoin, 57u });
    entry.update(session.inventory().getSlotDescriptions({}).at(5));
    EXPECT_EQ(entry.objectID(), ids::GoldCoin);
    EXPECT_EQ(entry.objectCount(), 57u);
    EXPECT_EQ(entry.text(), "57");
    // The description is built anew but holds the same object, so the second update must stay
    // silent and the three counts remain at 1.
    entry.update(session.inventory().getSlotDescriptions({}).at(5));
    EXPECT_EQ(appearance.count(), 1);
    EXPECT_EQ(text.count(), 1);
    EXPECT_EQ(slotID.count(), 1);

    // A new instance of the same kind still counts as another object.
    session.apply({ TInventoryMessage::Set, 5, ids::GoldCoin, 57u });
    entry.update(session.inventory().getSlotDescriptions({}).at(5));
    EXPECT_EQ(appearance.count(), 2);
    EXPECT_EQ(text.count(), 1);

    // Moves the same entry from slot 5 to slot 6. The count text "57" must not linger, since the
    // sword has no count to show.
    session.apply(WornSword);
    entry.update(session.inventory().getSlotDescriptions({}).at(6));
    EXPECT_EQ(entry.upgradeTier(), 1u);
    EXPECT_EQ(entry.text(), "");
    EXPECT_EQ(entry.slotID(), 6u);
}

TEST_F(InventoryTest, EmptySlotsShowTheirPicture)
{
    // Slots 1 and 11 are the ends of the range with a picture. Numbers outside it, 0 and 12, give
    // an empty string instead of an exception.
    EXPECT_EQ(TInventoryContainer::slotImageUrl(1), "/images/inventory-head.png");
    EXPECT_EQ(TInventoryContainer::slotImageUrl(5), "/images/inventory-right-hand.png");
    EXPECT_EQ(TInventoryContainer::slotImageUrl(11), "/images/inventory-store-inbox.png");
    EXPECT_EQ(TInventoryContainer::slotImageUrl(0), "");
    EXPECT_EQ(TInventoryContainer::slotImageUrl(12), "");
}

// The server's capacity warning (dialog kind 70) is the one message dialog
// the inventory turns into a game action: the status panel's warning (311).
TEST_F(InventoryTest, OnlyTheServersCapacityWarningBecomesThePanelsWarning)
{
    struct TCase {
        std::int32_t dialogKind;
        // Left empty it means that no game action may be published for the dialog.
        dravo::input::TGameActionTypes actions {};
    };
    const TCase cases[] = { { 70, { dravo::input::EGameActionType::CapacityWarning } }, { 30, {} }, { 0, {} },
        { 71, {} } };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.dialogKind);
        TInventoryUnderTest inventory(m_Generated.pFactory);
        dravo::input::TGameActionTypes published {};
        // The actions are collected during the handler call itself; no event loop runs before the
        // comparison, so publishing must not be deferred.
        QObject::connect(&inventory.handler, &TContainerProtocolMessageHandler::publishGameAction,
            [&published](const std::shared_ptr<dravo::input::IGameAction> &pAction) {
                published.push_back(pAction->getActionType());
            });
        pp::GameserverMessageShowMessageDialog dialog;
        dialog.set_dialog_kind(row.dialogKind);
        // The text is the same in every row, which leaves the dialog kind as the only thing that
        // can decide the outcome. Kind 71 guards against a range check in place of an exact match.
        dialog.set_text("You are carrying too much.");
        inventory.handler.handleShowMessageDialogMessage(dialog);
        EXPECT_EQ(published, row.actions);
    }
}

} // namespace
