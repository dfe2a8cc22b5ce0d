/*
 * Feeds game actions about containers, the stash and the depot search to the session's action
 * handler and compares the hex messages it sends with the expected bytes. Small helpers build the
 * location and type contexts of an action, and the fixture opens the containers those locations
 * refer to. An action ends in a sent message, in a question published for the player, in an
 * exception, or in nothing at all. takeSent() hands over what was sent since its last call, so a
 * step must collect its messages before the next one runs, while published keeps growing through a
 * test.
 */
#include "input/gameactions/ContainerGameActions.h"

#include "ContainerSessionRig.h"
#include "appearances/types/TSpecialMeaningAppearanceIds.h"
#include "input/gameactioncontexts/TLocationContainerWithSlotGameActionContext.h"
#include "input/gameactioncontexts/TLocationDepotSearchInboxItemGameActionContext.h"
#include "input/gameactioncontexts/TLocationInventoryGameActionContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateContext.h"
#include "input/gameactioncontexts/TObjectApperanceTypeGameActionContext.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TutorialGameActions.h"

#include <QSignalSpy>

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

namespace ids = dravo::assetgenerator::generatedappearances;
using namespace dravo::input;
using dravo::config::EClientOption;

// manualSort ends up as the last byte of a move when this slot is the destination, so it matters
// only on that side. The container need not be open to build the context.
TGameActionContextPointer slotOf(std::uint8_t containerID, std::int32_t slot, bool manualSort = false)
{
    return std::make_shared<TLocationContainerWithSlotGameActionContext>(containerID, slot, 0, 0, manualSort);
}

TGameActionContextPointer inventorySlot(std::int32_t slot)
{
    return std::make_shared<TLocationInventoryGameActionContext>(slot);
}

// Type ids travel as 16 bits, so the id is narrowed here and must fit: 65539 would silently become
// 3.
TGameActionContextPointer typeContext(std::uint32_t typeID)
{
    return std::make_shared<TObjectApperanceTypeGameActionContext>(static_cast<std::uint16_t>(typeID));
}

// Either location can be a container slot, an inventory slot or a map coordinate, and pTo may be
// null to describe a move without a destination. The action is returned by its concrete type so
// that a test can call setConfirmed() on it.
std::shared_ptr<TGameActionMoveObject> move(
    TGameActionContextPointer pFrom, std::uint32_t typeID, std::uint8_t count, TGameActionContextPointer pTo)
{
    return std::make_shared<TGameActionMoveObject>(
        std::move(pFrom), typeContext(typeID), count, std::move(pTo));
}

// Every test gets a new fixture object and with it a new session, so sent messages, published
// actions and changed options do not leak from one test to another. The special appearance ids are
// reached through current() instead and outlive the session, which is why they are put back by
// hand.
class ContainerGameActionsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Container 2 holds a rope and a bag, container 3 a rope; the
        // supply stash is the torch, in container 4's first slot.
        for (const auto &[containerID, objects] :
            std::vector<std::pair<std::uint8_t, std::vector<std::uint16_t>>> {
                { 2, { ids::Rope, ids::Bag } }, { 3, { ids::Rope } }, { 4, { ids::Torch } } }) {
            // Built anew for each container, so the fields not set here keep their defaults and
            // nothing carries over from the previous one.
            TContainerMessageBytes container;
            container.containerID = containerID;
            container.objects = objects;
            m_Session.rig.deliver(container.hex());
        }
        // The old id has to be read before the next line overwrites it, or TearDown would have
        // nothing to restore.
        m_PreviousSupplyStash = dravo::appearances::TSpecialMeaningAppearanceIds::current().m_SupplyStashID;
        dravo::appearances::TSpecialMeaningAppearanceIds::current().m_SupplyStashID = ids::Torch;
    }

    void TearDown() override
    {
        // GoogleTest runs TearDown even after a failed ASSERT has left the test body early, so
        // later tests see the previous stash id again.
        dravo::appearances::TSpecialMeaningAppearanceIds::current().m_SupplyStashID = m_PreviousSupplyStash;
    }

    // Keeps the order of publishing and does not empty the list, so a second call in the same test
    // also returns the earlier actions.
    TGameActionTypes publishedTypes() const
    {
        TGameActionTypes types {};
        for (const auto &pAction : m_Session.published)
            types.push_back(pAction->getActionType());
        return types;
    }

    TContainerSessionRig m_Session;
    std::uint16_t m_PreviousSupplyStash = 0;
};

// The bytes: opcode 78, the source (ffff, 40 + container or the inventory
// slot, slot), the object's type and slot, the destination, the count and
// whether the object goes where the player dropped it in a sorted container.
TEST_F(ContainerGameActionsTest, MovesAreSentExactlyUnlessTheyGoNowhere)
{
    // An empty sent list means that the action must be swallowed without any message, not that the
    // case is left unchecked.
    struct Case {
        const char *name;
        std::shared_ptr<TGameActionMoveObject> pMove;
        std::vector<std::string> sent;
    };
    // Numbers go out low byte first. In the first case container 2 is hex 40 + 2 = 42, written
    // 4200, and the rope's id 0x0bbb becomes bb0b. An inventory slot takes the container's place,
    // so slot 6 is 0600 with a slot byte of 00; as a source it appears once more as the 06 behind
    // the type. Slot 255 of a container is passed on unchanged as ff.
    const Case cases[] = {
        { "into another container", move(slotOf(2, 0), ids::Rope, 1, slotOf(3, 0)),
            { "78"
              "ffff4200"
              "00"
              "bb0b"
              "00"
              "ffff4300"
              "00"
              "01"
              "00" } },
        { "the same slot number of another container is another place",
            move(slotOf(2, 1), ids::Bag, 1, slotOf(3, 1, true)),
            { "78"
              "ffff4200"
              "01"
              "250b"
              "01"
              "ffff4300"
              "01"
              "01"
              "01" } },
        { "onto its own slot", move(slotOf(2, 1), ids::Bag, 1, slotOf(2, 1)), {} },
        { "onto the hand", move(slotOf(2, 0), ids::Rope, 1, inventorySlot(6)),
            { "78"
              "ffff4200"
              "00"
              "bb0b"
              "00"
              "ffff0600"
              "00"
              "01"
              "00" } },
        { "out of the hand into the backpack", move(inventorySlot(6), ids::Rope, 1, slotOf(2, 255)),
            { "78"
              "ffff0600"
              "00"
              "bb0b"
              "06"
              "ffff4200"
              "ff"
              "01"
              "00" } },
        { "from one hand onto itself", move(inventorySlot(6), ids::Rope, 1, inventorySlot(6)), {} },
        { "onto the map goes another way",
            move(slotOf(2, 0), ids::Rope, 1,
                std::make_shared<TLocationWorldMapCoordinateContext>(
                    dravo::worldmap::TWorldMapCoordinate(100, 100, 7))),
            {} },
        { "without a destination", move(slotOf(2, 0), ids::Rope, 1, nullptr), {} },
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        m_Session.actionHandler.handleGameAction(test.pMove);
        // The cases share one session, so this also proves that a swallowed move left nothing
        // behind for the next case to pick up.
        EXPECT_EQ(m_Session.takeSent(), test.sent);
    }
    // None of these moves touches the stash, so the player must not have been asked about any of
    // them, the dropped ones included.
    EXPECT_TRUE(m_Session.published.empty());
}

// A container dropped onto the supply stash would empty all of its content
// into the stash, so the player is asked first; agreeing publishes the same
// move again with its flag set.
TEST_F(ContainerGameActionsTest, AContainerDroppedOntoTheStashAsksFirst)
{
    // Slot 0 of container 4 holds the torch, which SetUp declared to be the supply stash. The
    // action is kept in a variable because the same object is handled a second time below.
    const auto pBag = move(slotOf(2, 1), ids::Bag, 1, slotOf(4, 0));
    m_Session.actionHandler.handleGameAction(pBag);
    EXPECT_TRUE(m_Session.takeSent().empty());
    // Must be an ASSERT, since the first published action is read right after it and an empty list
    // would be indexed out of range.
    ASSERT_EQ(
        publishedTypes(), TGameActionTypes { TGameActionShowConfirmMoveObjectToStashDialog::ActionType });
    const auto pAsk =
        std::dynamic_pointer_cast<TGameActionShowConfirmMoveObjectToStashDialog>(m_Session.published[0]);
    ASSERT_NE(pAsk, nullptr);
    // Compares pointers: the question carries the very action that was handled, so setting the
    // flag on it is enough to let the move through.
    EXPECT_EQ(pAsk->getInnerAction(), pBag);

    pBag->setConfirmed(true);
    m_Session.actionHandler.handleGameAction(pBag);
    EXPECT_EQ(m_Session.takeSent().size(), 1u);

    // This rope comes from slot 0 of the same container as the bag, so only the kind of object
    // differs from the move that was held back.
    m_Session.actionHandler.handleGameAction(move(slotOf(2, 0), ids::Rope, 1, slotOf(4, 0)));
    EXPECT_EQ(m_Session.takeSent().size(), 1u) << "what is no container goes at once";
    // With the option off, the new and unconfirmed bag move below has to go out directly; the
    // earlier bag needed its flag for that.
    m_Session.pOptions->setBoolOption(EClientOption::stashAskBeforeStowContainerContent, false);
    m_Session.actionHandler.handleGameAction(move(slotOf(2, 1), ids::Bag, 1, slotOf(4, 0)));
    EXPECT_EQ(m_Session.takeSent().size(), 1u) << "the player chose not to be asked";
    // The list was never cleared, so a count of one covers the whole test: neither the confirmed
    // move, the rope nor the last bag raised another question.
    EXPECT_EQ(m_Session.published.size(), 1u);
}

// A torch lights into a burning torch when worn, so "equip a torch" means
// whichever of the two forms the player wears or else carries.
TEST_F(ContainerGameActionsTest, EquippingFindsTheFormOfAnObjectThatChangesWhenWorn)
{
    using TCarried = std::vector<std::pair<std::uint32_t, std::uint16_t>>;
    // worn is the type in inventory slot 6, with 0 for an empty one. carried lists type and count
    // as the inventory message will announce them.
    struct Case {
        const char *name;
        bool smart;
        std::uint32_t worn;
        TCarried carried;
        std::vector<std::string> sent;
    };
    const std::string torch = "77" + uintHex(ids::Torch, 2) + "00";
    const std::string burningTorch = "77" + uintHex(ids::BurningTorch, 2) + "00";
    // The worn form wins when both are carried: with a burning torch in the hand a request for a
    // torch sends the burning one, and with a plain torch in the hand it sends the plain one. With
    // nothing worn, the counterpart is taken if it alone is carried. Without smart mode there is
    // no such search, so two burning torches do not help.
    const Case cases[] = {
        { "carried", true, 0, { { ids::Torch, 1 } }, { torch } },
        { "the worn counterpart", true, ids::BurningTorch, { { ids::Torch, 1 }, { ids::BurningTorch, 1 } },
            { burningTorch } },
        { "the worn form itself", true, ids::Torch, { { ids::Torch, 1 }, { ids::BurningTorch, 1 } },
            { torch } },
        { "only the counterpart carried", true, 0, { { ids::BurningTorch, 2 } }, { burningTorch } },
        { "nothing carried", true, 0, {}, {} },
        { "without smart mode only the form asked for", false, 0, { { ids::BurningTorch, 2 } }, {} },
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        // A new session per case, because worn and carried objects from an earlier case would
        // otherwise decide the outcome of the next.
        TContainerSessionRig session;
        // Here 78 is a message from the server that fills an inventory slot; the 78 in the move
        // test travels the other way and means something else.
        if (test.worn != 0)
            session.rig.deliver("78"
                                "06" +
                uintHex(test.worn, 2));
        // A 16-bit number of entries comes first, then type, a 00 byte and a 16-bit count for
        // each. One torch gives f5, 0100, the torch's id, 00 and 0100. With nothing carried the
        // message is still delivered, with a count of 0000.
        std::string inventory = "f5" + uintHex(test.carried.size(), 2);
        for (const auto &[typeID, count] : test.carried)
            inventory += uintHex(typeID, 2) + "00" + uintHex(count, 2);
        session.rig.deliver(inventory);
        session.actionHandler.handleGameAction(std::make_shared<TGameActionTryToEquip>(
            static_cast<std::uint16_t>(ids::Torch), TGameActionTryToEquip::PlainObject, 0, 0, test.smart));
        EXPECT_EQ(session.takeSent(), test.sent);
    }
}

TEST_F(ContainerGameActionsTest, StashAndDepotSearchRequestsGoOutAsTheServerReadsThem)
{
    // Without this, stowing the container's content would publish a question instead of sending
    // its message.
    m_Session.pOptions->setBoolOption(EClientOption::stashAskBeforeStowContainerContent, false);
    // Position, slot, type and the slot again, the same layout as the source of a move. The three
    // stow requests below share it and differ in the byte before it; only the single stack adds a
    // count behind it.
    const std::string bagInContainer2 = "ffff4200"
                                        "01"
                                        "250b"
                                        "01";
    struct Case {
        const char *name;
        std::shared_ptr<IGameAction> pAction;
        std::vector<std::string> sent;
    };
    // The byte after opcode 28 selects the operation: 00 a stack, 01 a container's content, 02 a
    // whole type, 03 retrieving. The retrieved amount takes four bytes, as 70000 is 0x00011170 and
    // goes out as 70110100. In the depot search the sword is followed by its tier 02, while the
    // rope, which has no tier, is followed directly by the source byte.
    const Case cases[] = {
        { "stow a stack", std::make_shared<TGameActionStashStowStack>(slotOf(2, 1), typeContext(ids::Bag), 7),
            { "28"
              "00" +
                bagInContainer2 + "07" } },
        { "stow a container's content",
            std::make_shared<TGameActionStashStowContainerContent>(slotOf(2, 1), typeContext(ids::Bag)),
            { "28"
              "01" +
                bagInContainer2 } },
        { "stow all of a type",
            std::make_shared<TGameActionStashStowType>(slotOf(2, 1), typeContext(ids::Bag)),
            { "28"
              "02" +
                bagInContainer2 } },
        { "stow from a depot-search result",
            std::make_shared<TGameActionStashStowType>(
                std::make_shared<TLocationDepotSearchInboxItemGameActionContext>(1), typeContext(ids::Bag)),
            { "28"
              "02"
              "ffff2100"
              "01"
              "250b"
              "00" } },
        { "stow from the map goes nowhere",
            std::make_shared<TGameActionStashStowType>(std::make_shared<TLocationWorldMapCoordinateContext>(
                                                           dravo::worldmap::TWorldMapCoordinate(1, 1, 7)),
                typeContext(ids::Bag)),
            {} },
        { "retrieve", std::make_shared<TGameActionStashRetrieve>(std::uint16_t(ids::Rope), 70000, 1),
            { "28"
              "03"
              "bb0b"
              "70110100"
              "01" } },
        { "open the depot search",
            std::make_shared<dravo::input::gameactions::TGameActionSimple>(
                dravo::input::EGameActionType::OpenDepotSearch),
            { "92" } },
        { "close the depot search",
            std::make_shared<dravo::input::gameactions::TGameActionSimple>(
                dravo::input::EGameActionType::CloseDepotSearch),
            { "93" } },
        { "search a type with its tier",
            std::make_shared<TGameActionRequestSearchTypeInDepot>(
                TObjectTypeWithTier { ids::Sword, true, 2 }),
            { "94" + uintHex(ids::Sword, 2) + "02" } },
        { "retrieve from the inbox",
            std::make_shared<TGameActionDepotSearchRetrieve>(
                TObjectTypeWithTier { ids::Rope, false, 0 }, TGameActionDepotSearchRetrieve::Inbox),
            { "29"
              "bb0b"
              "02" } },
        { "open the parent", std::make_shared<TGameActionOpenParentContainer>(slotOf(3, 0)),
            { "95"
              "ffff4300"
              "00" } },
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        m_Session.actionHandler.handleGameAction(test.pAction);
        EXPECT_EQ(m_Session.takeSent(), test.sent);
    }
}

// An unknown source must end in an exception before any byte is sent. The text is compared
// exactly, so rewording either message breaks this test.
TEST_F(ContainerGameActionsTest, UnknownSourcesAndLocationsAreRefusedWithTheirValue)
{
    struct Case {
        std::shared_ptr<IGameAction> pAction;
        const char *error;
    };
    // Source 1 is accepted for the stash in the test above, so 2 is the nearest value outside; for
    // the depot search 0 is refused while Inbox goes out as 02.
    const Case cases[] = {
        { std::make_shared<TGameActionStashRetrieve>(std::uint16_t(ids::Rope), 1, 2),
            "EStashRetrieveSource 2 couldn't be converted" },
        { std::make_shared<TGameActionDepotSearchRetrieve>(TObjectTypeWithTier { ids::Rope, false, 0 }, 0),
            "unhandled enum value" },
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.error);
        // A plain try block instead of EXPECT_THROW, because the text is checked too. ADD_FAILURE
        // reports the case in which nothing was thrown, and an exception of another type passes
        // the handler and is reported by GoogleTest itself.
        try {
            m_Session.actionHandler.handleGameAction(test.pAction);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error &error) {
            EXPECT_STREQ(error.what(), test.error);
        }
        EXPECT_TRUE(m_Session.takeSent().empty());
    }
}

// Leaves the option untouched, so this also relies on asking being the default. The question is
// the same dialog action as for a container dropped onto the stash.
TEST_F(ContainerGameActionsTest, StowingAContainersContentAsksUntilConfirmed)
{
    const auto pStow =
        std::make_shared<TGameActionStashStowContainerContent>(slotOf(2, 1), typeContext(ids::Bag));
    m_Session.actionHandler.handleGameAction(pStow);
    EXPECT_TRUE(m_Session.takeSent().empty());
    EXPECT_EQ(
        publishedTypes(), TGameActionTypes { TGameActionShowConfirmMoveObjectToStashDialog::ActionType });
    // The flag sits on the action itself, so the same object has to be handled again; a newly
    // built one would raise the question once more.
    pStow->setConfirmed(true);
    m_Session.actionHandler.handleGameAction(pStow);
    EXPECT_EQ(m_Session.takeSent().size(), 1u);
}

TEST_F(ContainerGameActionsTest, TheTutorialMarksSlotsAndClearsThemAll)
{
    // Container slots and inventory slots are marked through the same action but stored in
    // different places, so both kinds are covered. Container 3 is open since SetUp.
    const auto pOnContainer = std::make_shared<TGameActionAddGUITutorialMarker>(slotOf(3, 0), nullptr);
    const auto pOnInventory = std::make_shared<TGameActionAddGUITutorialMarker>(inventorySlot(3), nullptr);
    m_Session.actionHandler.handleGameAction(pOnContainer);
    m_Session.actionHandler.handleGameAction(pOnInventory);
    EXPECT_EQ(m_Session.pStorage->getContainer(3)->getTutorialMarker(0), pOnContainer->getMarkerID());
    EXPECT_EQ(m_Session.pStorage->getInventory()->getTutorialMarker(3), pOnInventory->getMarkerID());

    // One action clears both storages, and a marker id of 0 stands for a slot without a marker.
    m_Session.actionHandler.handleGameAction(std::make_shared<TGameActionRemoveAllTutorialMarkers>());
    EXPECT_EQ(m_Session.pStorage->getContainer(3)->getTutorialMarker(0), 0u);
    EXPECT_EQ(m_Session.pStorage->getInventory()->getTutorialMarker(3), 0u);
}

} // namespace
