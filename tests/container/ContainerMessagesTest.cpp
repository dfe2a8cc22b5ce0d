/*
 * Delivers server messages to a session as hex bytes and checks what the container, stash,
 * depot-search and inventory storages hold afterwards and which signals they or the protocol
 * handler emit. A few tests call the handler directly, either with protobuf messages whose values
 * do not fit the byte format or to see the bytes of outgoing requests. Signal spies count only
 * from their creation, so where a spy is set up before or after a delivery is part of what is
 * tested. Storages are expected to signal a change, whereas requests to a dialog may be repeated
 * without one.
 */
#include "ContainerSessionRig.h"
#include "container/storage/TContainer.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

namespace ids = dravo::assetgenerator::generatedappearances;
using dravo::container::TContainerID;
using dravo::container::TContainerProtocolMessageHandler;
using dravo::container::TContainerStorage;
using dravo::container::TObjectCountStorage;

// An empty slot is a null entry and becomes 0, so gaps keep their place in the list and can be
// compared like any other type.
std::vector<std::uint16_t> typesOf(const dravo::container::TContainer::TObjects &objects)
{
    std::vector<std::uint16_t> types;
    for (const auto &pObject : objects)
        types.push_back(pObject ? pObject->getAppearanceType().m_ID : 0);
    return types;
}

// Opcode, container id, 16-bit slot, then the object or 0000 for none.
std::string slotMessage(
    const char *opcode, std::uint8_t containerID, std::uint16_t slot, std::uint16_t object)
{
    // Changing slot 5 of container 2 to a bag gives 71, 02, 0500 and 250b, low byte first. An
    // object of 0 yields the 0000 that stands for none, without a special case.
    return std::string(opcode) + uintHex(containerID, 1) + uintHex(slot, 2) + uintHex(object, 2);
}

class ContainerMessagesTest : public testing::Test {
protected:
    TContainerSessionRig m_Session;
    // The second page of a bag: 6 objects in all, 4 to a page, and the page starts at index 4, so
    // the rope is slot 4 and the torch slot 5. Option 1 is listed twice on purpose. Tests may
    // change this member, since each has its own copy.
    TContainerMessageBytes m_Backpack { 2, static_cast<std::uint16_t>(ids::Bag), "brown  backpack", 4, true,
        true, 6, 4, { static_cast<std::uint16_t>(ids::Rope), static_cast<std::uint16_t>(ids::Torch) }, 0,
        { { 1, "food" }, { 255, "others" }, { 1, "drinks" } } };
};

TEST_F(ContainerMessagesTest, AContainerMessageOpensTheContainerAsTheServerDescribesIt)
{
    // Created before the delivery so that opening the container is counted as well.
    QSignalSpy updated(m_Session.pStorage.get(), &TContainerStorage::containerUpdated);
    m_Session.rig.deliver(m_Backpack.hex());

    const auto pContainer = m_Session.pStorage->getContainer(2);
    ASSERT_NE(pContainer, nullptr);
    // Every word is capitalised and the double space survives, so the caption is not split and
    // joined again with single spaces.
    EXPECT_EQ(pContainer->getCaption(), "Brown  Backpack");
    EXPECT_EQ(pContainer->getContainerObject()->getAppearanceType().m_ID, ids::Bag);
    EXPECT_EQ(pContainer->getCapacity(), 4u);
    EXPECT_TRUE(pContainer->hasParent());
    EXPECT_TRUE(pContainer->isUpdatable());
    EXPECT_FALSE(pContainer->isDepotSearchAvailable());
    // 6 objects at 4 to a page need 2 pages, the last one half full. The page starting at index 4
    // is 4 / 4 + 1 = 2, as pages count from one.
    EXPECT_EQ(pContainer->getNumberOfPages(), 2);
    EXPECT_EQ(pContainer->getCurrentPage(), 2);
    EXPECT_EQ(typesOf(pContainer->getObjects()), (std::vector<std::uint16_t> { ids::Rope, ids::Torch }));
    ASSERT_NE(pContainer->getFilterOptions(), nullptr);
    EXPECT_EQ(*pContainer->getFilterOptions(),
        (dravo::container::TContainerFilterOptions { { 1, "food" }, { 255, "others" } }))
        << "the first name of an option wins";
    EXPECT_TRUE(pContainer->hasConfigurationOptions());
    ASSERT_EQ(updated.count(), 1);
    EXPECT_TRUE(updated.at(0).at(1).toBool());

    // Only the objects are emptied; the same container id is sent again while it is still open.
    m_Backpack.objects = {};
    m_Session.rig.deliver(m_Backpack.hex());
    // Whoever keeps the result of getContainer() across such a message goes on looking at the old
    // content and has to fetch it again.
    EXPECT_NE(m_Session.pStorage->getContainer(2), pContainer) << "a refresh is a new container";
    EXPECT_EQ(m_Session.pStorage->getContainer(2)->getNumberOfObjects(), 0u);
    EXPECT_TRUE(updated.at(1).at(1).toBool());
}

// Every open view follows the server's answers; a message about a container
// that is not open changes nothing.
TEST_F(ContainerMessagesTest, ChangesOfTheContentFollowTheServer)
{
    // Delivered before the spies exist, so the opening does not add to the count of updates
    // checked at the end.
    m_Session.rig.deliver(m_Backpack.hex());
    QSignalSpy updated(m_Session.pStorage.get(), &TContainerStorage::containerUpdated);
    QSignalSpy removed(m_Session.pStorage.get(), &TContainerStorage::containerRemoved);

    // page and total are the state after the step. Steps build on each other, so inserting or
    // reordering one changes all expectations behind it.
    struct Step {
        const char *name;
        std::string bytes;
        std::vector<std::uint16_t> page;
        std::uint32_t total;
    };
    // Slots count through the whole container, so with the page starting at 4, slot 5 is its
    // second entry. Creating at 4 pushes the rope back; creating at 0 lies before the page and
    // raises only the total, from 7 to 8. A delete may bring the object that moves up from the
    // next page: removing the sword at 4 appends the vial, and without such an object the page
    // just gets shorter. Changing a slot to nothing keeps it, so the total stays.
    const std::vector<Step> steps = {
        { "change the second slot", slotMessage("71", 2, 5, ids::Bag), { ids::Rope, ids::Bag }, 6 },
        { "change to nothing", slotMessage("71", 2, 5, 0), { ids::Rope, 0 }, 6 },
        { "create at the front", slotMessage("70", 2, 4, ids::Sword), { ids::Sword, ids::Rope, 0 }, 7 },
        { "create off the page", slotMessage("70", 2, 0, 0), { ids::Sword, ids::Rope, 0 }, 8 },
        { "delete with one moving up", slotMessage("72", 2, 4, ids::Vial), { ids::Rope, 0, ids::Vial }, 7 },
        { "delete without", slotMessage("72", 2, 5, 0), { ids::Rope, ids::Vial }, 6 },
        { "another container", slotMessage("71", 9, 4, ids::Bag), { ids::Rope, ids::Vial }, 6 },
        { "another container closes", "6f09", { ids::Rope, ids::Vial }, 6 },
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        m_Session.rig.deliver(step.bytes);
        const auto pContainer = m_Session.pStorage->getContainer(2);
        EXPECT_EQ(typesOf(pContainer->getObjects()), step.page);
        EXPECT_EQ(pContainer->getTotalObjectCount(), step.total);
    }
    // One update for each of the first six steps, including the creation off the page, because the
    // total changed there. The two messages about container 9 add none.
    EXPECT_EQ(updated.count(), 6);
    EXPECT_EQ(removed.count(), 0);

    m_Session.rig.deliver("6f02");
    EXPECT_EQ(m_Session.pStorage->getContainer(2), nullptr);
    EXPECT_EQ(removed.count(), 1);
}

// The stash dialog is asked to refresh on every stash message, while the
// storage tells only of a change.
TEST_F(ContainerMessagesTest, TheStashKeepsTheServersCountsAndFreeSlots)
{
    // These two spies watch the storage and the next two watch the handler, which is what
    // separates a real change from a request to the dialog.
    QSignalSpy counts(m_Session.pStash.get(), &TObjectCountStorage::objectCountsChanged);
    QSignalSpy freeSlots(
        m_Session.pStash.get(), &dravo::container::TStashStorage::remainingDepotStashSlotsChanged);
    QSignalSpy refresh(
        &m_Session.handler, &TContainerProtocolMessageHandler::requestShowOrRefreshStashDialog);
    QSignalSpy close(&m_Session.handler, &TContainerProtocolMessageHandler::requestCloseStashDialog);
    // Rope 5, gold 7, rope again 9; 12 free slots.
    const std::string stash = "29"
                              "0300" +
        uintHex(ids::Rope, 2) + "05000000" + uintHex(ids::GoldCoin, 2) + "07000000" + uintHex(ids::Rope, 2) +
        "09000000" + "0c00";
    // The same message twice: the second brings nothing new, so the storage must stay silent while
    // the dialog is asked to refresh again.
    m_Session.rig.deliver(stash);
    m_Session.rig.deliver(stash);

    // For a type listed twice the last count replaces the first, so the rope ends at 9 and not at
    // 5 + 9 = 14. The key is type and tier, with 0 for objects without one.
    EXPECT_EQ(m_Session.pStash->getObjectCounts(),
        (TObjectCountStorage::TObjectCounts { { { ids::Rope, 0 }, 9 }, { { ids::GoldCoin, 0 }, 7 } }));
    EXPECT_EQ(m_Session.pStash->getRemainingDepotStashSlots(), 12);
    EXPECT_FALSE(m_Session.pStash->hasUnlimitedDepotStashSlots());
    // The rope's two entries do not count as two changes either; the message is announced as a
    // whole.
    EXPECT_EQ(counts.count(), 1);
    EXPECT_EQ(freeSlots.count(), 1);
    EXPECT_EQ(refresh.count(), 2);

    // ffff in place of the free slots means unlimited, so it must not be read as 65535 of them.
    m_Session.rig.deliver("29"
                          "0000"
                          "ffff");
    EXPECT_TRUE(m_Session.pStash->hasUnlimitedDepotStashSlots());

    m_Session.rig.deliver("2a"
                          "01"
                          "01");
    EXPECT_TRUE(m_Session.pStorage->isStashAvailable());
    EXPECT_TRUE(m_Session.pStorage->isMarketAvailable());
    EXPECT_EQ(close.count(), 0);

    // Fills the stash again, since the message before the last emptied it and the next step needs
    // something to clear. The spy is reset afterwards so that only the clearing is counted.
    m_Session.rig.deliver(stash);
    counts.clear();
    // The first byte says whether the stash is available. Losing it drops the counts and asks the
    // dialog to close, but leaves the number of free slots alone.
    m_Session.rig.deliver("2a"
                          "00"
                          "01");
    EXPECT_TRUE(m_Session.pStash->getObjectCounts().empty());
    EXPECT_EQ(m_Session.pStash->getRemainingDepotStashSlots(), 12) << "the free slots stay";
    EXPECT_FALSE(m_Session.pStorage->isStashAvailable());
    EXPECT_EQ(counts.count(), 1);
    EXPECT_EQ(close.count(), 1);
    // The close request is repeated although the stash was already gone, while the counts, already
    // empty, are not announced again.
    m_Session.rig.deliver("2a"
                          "00"
                          "00");
    EXPECT_EQ(counts.count(), 1) << "an empty stash has nothing to tell";
    EXPECT_EQ(close.count(), 2);
}

TEST_F(ContainerMessagesTest, TheStashsMessagesGoToItsDialogEvenWithoutText)
{
    QSignalSpy shown(&m_Session.handler, &TContainerProtocolMessageHandler::requestShowStashMessageDialog);
    m_Session.rig.deliver("ed"
                          "1e" +
        textHex(""));
    m_Session.rig.deliver("ed"
                          "1e" +
        textHex("Your stash is full."));
    // The byte after the opcode is the kind of message. Only 1e belongs to the stash dialog, so
    // this one must not raise the count above two.
    m_Session.rig.deliver("ed"
                          "1f" +
        textHex("Not the stash's."));
    ASSERT_EQ(shown.count(), 2);
    EXPECT_EQ(shown.at(0).at(0).toString(), "");
    EXPECT_EQ(shown.at(1).at(0).toString(), "Your stash is full.");
    // The stash's texts reach the dialog through the signal alone and must not show up as a
    // published action too.
    EXPECT_TRUE(m_Session.published.empty());
}

TEST_F(ContainerMessagesTest, ADepotSearchResultReplacesTheCountsAndClosesTheDetails)
{
    QSignalSpy open(&m_Session.handler, &TContainerProtocolMessageHandler::requestOpenDepotSearchWidget);
    QSignalSpy closeWidget(
        &m_Session.handler, &TContainerProtocolMessageHandler::requestCloseDepotSearchWidget);
    QSignalSpy details(
        m_Session.pDetailList.get(), &dravo::container::TDepotSearchDetailListStorage::detailListChanged);
    // Rope in the depot: one listed of 3 in all; two in the inbox of 2; 4 in the stash.
    m_Session.rig.deliver("99" + uintHex(ids::Rope, 2) + "03000000" + "01" + uintHex(ids::Rope, 2) +
        "02000000" + "02" + uintHex(ids::Rope, 2) + uintHex(ids::Rope, 2) + "01" + uintHex(ids::Rope, 2) +
        "04000000");
    // The bytes were the type, then for depot and inbox the total, the number listed and the
    // listed objects, and last the stash entries with 32-bit counts. Totals are kept apart from
    // the lists, so the depot can report 3 objects while showing one.
    EXPECT_EQ(m_Session.pDetailList->getTypeID(), ids::Rope);
    EXPECT_EQ(m_Session.pDetailList->getTier(), 0) << "no tier";
    EXPECT_EQ(m_Session.pDetailList->getDepotObjects().size(), 1u);
    EXPECT_EQ(m_Session.pDetailList->getDepotObjectCount(), 3u);
    EXPECT_EQ(m_Session.pDetailList->getInboxObjects().size(), 2u);
    EXPECT_EQ(m_Session.pDetailList->getInboxObjectCount(), 2u);
    EXPECT_EQ(m_Session.pDetailList->getStashObjectCountStorage()->getObjectCount(ids::Rope, 0), 4u);

    // Rope 3 and gold 250 stored.
    m_Session.rig.deliver("94"
                          "0200" +
        uintHex(ids::Rope, 2) + "0300" + uintHex(ids::GoldCoin, 2) + "fa00");
    // The counts in this message have 16 bits, and fa00 is 0x00fa = 250. The incoming 94 is
    // unrelated to the search request with the same opcode that the client sends.
    EXPECT_EQ(m_Session.pDepotSearchCounts->getObjectCount(ids::GoldCoin), 250u);
    EXPECT_EQ(m_Session.pDepotSearchCounts->getObjectCount(ids::Rope, 0), 3u);
    // A new result makes the details of the previous one stale, so type, lists and stash entries
    // are all reset. Type 0 stands for no details.
    EXPECT_EQ(m_Session.pDetailList->getTypeID(), 0);
    EXPECT_TRUE(m_Session.pDetailList->getDepotObjects().empty());
    EXPECT_EQ(m_Session.pDetailList->getNumberOfStashEntries(), 0u);
    // One change for filling the details and one for clearing them. Both messages also ask for the
    // widget to open, which gives the same number below.
    EXPECT_EQ(details.count(), 2);
    EXPECT_EQ(open.count(), 2);

    m_Session.rig.deliver("9a");
    EXPECT_EQ(closeWidget.count(), 1);
}

// Calls the handler directly, because a tier of 300 could not be written into a message's single
// tier byte.
TEST_F(ContainerMessagesTest, ADetailListForATierSaysSoInItsLowByte)
{
    dravo::protobuf::protocol::GameserverMessageDepotSearchDetailList message;
    message.mutable_object_type()->set_type_id(ids::Sword);
    message.mutable_object_type()->set_tier(3);
    m_Session.handler.handleDepotSearchDetailListMessage(message);
    // The tier sits in the high byte and the low byte marks that there is one: 3 * 256 + 1 = 769 =
    // 0x0301. An object without a tier gives plain 0, as in the test above.
    EXPECT_EQ(m_Session.pDetailList->getTier(), 0x0301);
    message.mutable_object_type()->set_tier(300);
    // 300 is more than a byte holds. It has to be refused before anything is stored, which the
    // unchanged value on the next line confirms.
    EXPECT_THROW(m_Session.handler.handleDepotSearchDetailListMessage(message), std::runtime_error);
    EXPECT_EQ(m_Session.pDetailList->getTier(), 0x0301) << "a tier no byte holds changes nothing";
}

// What no message of the server can carry, a recorded one still may: a slot
// count past a byte is held at one, an id past a byte is refused.
TEST_F(ContainerMessagesTest, AContainerBeyondWhatTheWireCarriesIsBoundedOrRefused)
{
    dravo::protobuf::protocol::GameserverMessageContainer message;
    message.set_container_id(7);
    // Too many slots are tolerated and limited to 255, since the container can still be shown. An
    // id gets no such leniency below.
    message.set_slot_count(4000000000u);
    message.set_container_flag_d(true);
    message.set_count_a(10);
    m_Session.handler.handleContainerMessage(message);
    EXPECT_EQ(m_Session.pStorage->getContainer(7)->getCapacity(), 255u);

    // 263 is 256 + 7, so cutting it to a byte would give 7 and overwrite the container opened
    // above.
    message.set_container_id(263);
    EXPECT_THROW(m_Session.handler.handleContainerMessage(message), std::runtime_error);
    EXPECT_EQ(m_Session.pStorage->getContainers().size(), 1u) << "not opened as container 7";
}

// The page requests carry the filter the window stored; a container that is
// not open is asked for nothing.
TEST_F(ContainerMessagesTest, RequestsGoOutAsTheServerReadsThem)
{
    m_Session.rig.deliver(m_Backpack.hex());
    // The filter is read from the storage when a page is requested, not passed with the request;
    // it becomes the last byte, 07, of every page request below.
    m_Session.pStorage->setContainerFilter(2, 7);
    using H = TContainerProtocolMessageHandler;
    H &handler = m_Session.handler;
    struct Case {
        const char *name;
        std::function<void()> request;
        std::vector<std::string> sent;
    };
    // A page request is cc, the container, the 16-bit index of the page's first object and the
    // filter. From index 4 the next page would start at 8, beyond the 6 objects, so 4 is sent
    // again; the previous one starts at 4 - 4 = 0. Requests do not touch the storage: after asking
    // for index 0 the update still names 4, and the container stays open after the close request,
    // until the server answers.
    const Case cases[] = {
        { "close", [&] { handler.requestCloseContainer(2); }, { "8702" } },
        { "up", [&] { handler.requestUpContainer(2); }, { "8802" } },
        { "next page stays on the last", [&] { handler.requestNextPageForContainer(2); }, { "cc02040007" } },
        { "previous page", [&] { handler.requestPreviousPageForContainer(2); }, { "cc02000007" } },
        { "the shown page again", [&] { handler.requestUpdateContainer(2); }, { "cc02040007" } },
        { "sort",
            [&] { handler.requestSortContainer(2, dravo::container::SORT_WEIGHT_DESCENDING, true, false); },
            { "75020003"
              "0100" } },
        { "move content", [&] { handler.requestMoveContentToManagedContainers(2, true); }, { "75020101" } },
        { "pages of a container not open",
            [&] {
                // All three calls run before anything is compared, so a single message from one of
                // them fails the case.
                handler.requestNextPageForContainer(5);
                handler.requestPreviousPageForContainer(5);
                handler.requestUpdateContainer(5);
            },
            {} },
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        test.request();
        EXPECT_EQ(m_Session.takeSent(), test.sent);
    }
}

// However many kinds a message lists, readers hear of it once.
TEST_F(ContainerMessagesTest, AllThePlayerCarriesIsAnnouncedOnce)
{
    // Created before the delivery, so a signal emitted while the message is still being read would
    // be counted and fail the first check.
    QSignalSpy changed(
        m_Session.pInfo.get(), &dravo::container::TObjectAppearanceInstanceInfoStorage::objectInfosChanged);
    std::string inventory = "f5" + uintHex(500, 2);
    // Types run from 3000 to 3499 and counts from 1 to 500, so every entry differs and the last
    // one, type 3499, must report 500.
    for (int kind = 0; kind < 500; ++kind)
        inventory += uintHex(3000 + kind, 2) + "00" + uintHex(kind + 1, 2);
    m_Session.rig.deliver(inventory);
    // The counts can be read as soon as the message is handled; only the announcement is put off.
    EXPECT_EQ(m_Session.pInfo->getObjectCount(
                  dravo::container::TObjectAppearanceInstanceInfoStorage::TObjectKey(3499, 0)),
        500);
    EXPECT_EQ(changed.count(), 0) << "told on the next turn of the event loop";
    // wait() runs the event loop until the signal arrives or its time limit passes, and returns
    // false in the second case.
    EXPECT_TRUE(changed.wait());
    // Lets any further queued announcement through before counting. Without it the check could
    // pass just because a second signal was still waiting.
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1) << "one announcement for the whole message";
}

} // namespace
