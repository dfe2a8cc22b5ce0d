/*
 * Checks the container model without any protocol: containers are built directly from properties
 * and objects, then read or edited. The first tests cover a single TContainer, where name, total,
 * capacity and first index decide the caption, the paging values and the place an edit lands. The
 * later ones drive TContainerStorage, count its signals with QSignalSpy and read the containers
 * back. A spy counts from its construction on, so its place among the set-up calls is part of the
 * expected numbers. The manual sort mode outlives a storage, so the test that switches it on also
 * switches it off.
 */
#include "appearances/GeneratedAppearancesFactoryFixture.h"
#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "container/storage/TContainer.h"
#include "container/storage/TContainerStorage.h"
#include "mapcoordinates/TWorldMapCoordinate.h"

#include <QSignalSpy>

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

namespace ids = dravo::assetgenerator::generatedappearances;
using dravo::container::TContainer;
using dravo::container::TContainerID;
using dravo::container::TContainerProperties;
using dravo::container::TContainerStorage;

class ContainerModelTest : public dravo::test::GeneratedAppearancesFactoryFixture {
protected:
    std::shared_ptr<dravo::appearances::TAppearanceInstance> object(std::uint32_t typeID = ids::Rope)
    {
        return m_Factory.createObjectInstance(
            static_cast<std::uint16_t>(typeID), dravo::worldmap::TWorldMapCoordinate(0, 0, 0), {});
    }

    // Asks the factory for each slot separately instead of storing one pointer several times. A
    // count of 0 gives an empty page.
    TContainer::TObjects objects(std::size_t count)
    {
        TContainer::TObjects made;
        for (std::size_t index = 0; index < count; ++index)
            made.push_back(object());
        return made;
    }

    // The number of objects and the total are set independently: the page holds objectCount
    // objects while the paging works from total. The paging test can therefore claim 45 objects
    // and create none, but a test that edits has to pass matching numbers itself.
    std::shared_ptr<TContainer> container(TContainerID containerID, std::uint32_t capacity = 20,
        std::size_t objectCount = 0, std::uint32_t total = 0, std::uint32_t firstIndex = 0,
        bool paginated = true)
    {
        TContainerProperties properties;
        properties.containerID = containerID;
        properties.name = QStringLiteral("backpack");
        properties.capacity = capacity;
        properties.isPaginated = paginated;
        properties.totalObjectCount = total;
        properties.firstIndex = firstIndex;
        return std::make_shared<TContainer>(properties, objects(objectCount));
    }
};

TEST_F(ContainerModelTest, TheNameGivesTheCaptionAndTellsABrowseField)
{
    struct Case {
        const char *name;
        const char *caption;
        bool browseField;
    };
    // The caption raises the first letter of each word and leaves the rest alone, so capitals and
    // double spaces survive. The browse field is recognised by the whole name regardless of case,
    // which is why one extra letter is enough to miss it.
    const Case cases[] = {
        { "brown backpack", "Brown Backpack", false },
        { "red  bag", "Red  Bag", false },
        { "", "", false },
        { "browse field", "Browse Field", true },
        { "BROWSE FIELD", "BROWSE FIELD", true },
        { "Browse Fields", "Browse Fields", false },
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        TContainerProperties properties;
        properties.name = QString::fromUtf8(test.name);
        const TContainer container(properties, {});
        EXPECT_EQ(container.getCaption(), QString::fromUtf8(test.caption));
        EXPECT_EQ(container.isBrowseField(), test.browseField);
    }
}

TEST_F(ContainerModelTest, PagesFollowFromTheTotalTheCapacityAndTheFirstIndex)
{
    struct Case {
        const char *name;
        bool paginated;
        std::uint32_t capacity, total, firstIndex;
        std::int32_t pages, currentPage;
        bool firstPage, lastPage;
        // Both values stay inside the container. With 45 objects in pages of 20, the last page
        // begins at 40 and its next page is 40 again, while the first page's previous page is 0.
        std::uint32_t next, previous;
        // A total of 65535 is the most two bytes can carry, so it may stand for more objects than
        // it says. One less is taken as exact, although both give 3277 pages.
        bool possiblyMore;
    };
    // Pages are the total divided by the capacity, rounded up: 45 / 20 gives 3, and first index 20
    // lies on page 20 / 20 + 1 = 2. An empty paginated container still has one page, and so does
    // one with capacity 0, where a plain division would fail. Without pagination both page numbers
    // are 0, and the container counts as being on its last page but not on its first.
    const Case cases[] = {
        { "middle page", true, 20, 45, 20, 3, 2, false, false, 40, 0, false },
        { "last page", true, 20, 45, 40, 3, 3, false, true, 40, 20, false },
        { "first page", true, 20, 45, 0, 3, 1, true, false, 20, 0, false },
        { "empty", true, 20, 0, 0, 1, 1, true, true, 0, 0, false },
        { "not paginated", false, 20, 45, 0, 0, 0, false, true, 0, 0, false },
        { "capped total", true, 20, 65535, 0, 3277, 1, true, false, 20, 0, true },
        { "exact total", true, 20, 65534, 0, 3277, 1, true, false, 20, 0, false },
        { "no slots", true, 0, 10, 0, 1, 1, true, true, 0, 0, false },
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        const auto pContainer = container(0, test.capacity, 0, test.total, test.firstIndex, test.paginated);
        EXPECT_EQ(pContainer->getNumberOfPages(), test.pages);
        EXPECT_EQ(pContainer->getCurrentPage(), test.currentPage);
        EXPECT_EQ(pContainer->isOnFirstPage(), test.firstPage);
        EXPECT_EQ(pContainer->isOnLastPage(), test.lastPage);
        EXPECT_EQ(pContainer->getFirstIndexOfNextPage(), test.next);
        EXPECT_EQ(pContainer->getFirstIndexOfPreviousPage(), test.previous);
        EXPECT_EQ(pContainer->hasPossiblyMorePages(), test.possiblyMore);
    }
}

TEST_F(ContainerModelTest, EditsStayOnThePageAndKeepTheTotal)
{
    enum EEdit { Insert, Remove, Replace };
    struct Case {
        const char *name;
        std::uint32_t capacity;
        std::size_t objectsBefore;
        std::uint32_t firstIndex;
        EEdit edit;
        // Counts over the whole container, not over the page: with first index 20, position 22 is
        // slot 2 of the page.
        std::uint32_t position;
        std::size_t objectsAfter;
        std::uint32_t totalAfter;
        // Where the new object lands, -1 for nowhere.
        int newAt;
    };
    // Inserting and removing treat a position off the page differently. An insert at 25 with 20
    // slots wraps to 25 % 20 = 5, or goes behind the last object if the page is shorter than that.
    // A remove at 40 does not wrap to slot 0; it leaves the page alone and only lowers the total.
    // The rows with capacity 0 matter because a remainder by zero must not be computed.
    const Case cases[] = {
        { "insert off the page lands at its page index", 20, 10, 0, Insert, 25, 11, 11, 5 },
        { "insert past the last object appends", 20, 3, 0, Insert, 10, 4, 4, 3 },
        { "insert into a full page drops the last", 4, 4, 0, Insert, 1, 4, 5, 1 },
        { "insert without slots keeps nothing", 0, 0, 0, Insert, 7, 0, 1, -1 },
        { "remove on the page", 20, 10, 0, Remove, 3, 9, 9, -1 },
        { "remove off the page only counts", 20, 10, 0, Remove, 40, 10, 9, -1 },
        { "remove behind the objects only counts", 20, 10, 0, Remove, 15, 10, 9, -1 },
        { "replace", 20, 10, 20, Replace, 22, 10, 10, 2 },
        { "replace behind the objects changes nothing", 20, 3, 0, Replace, 5, 3, 3, -1 },
        { "replace without slots behind the objects changes nothing", 0, 3, 0, Replace, 9, 3, 3, -1 },
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        // The total starts equal to the objects on the page, so the expected total differs from it
        // by one for an insert or a remove and not at all for a replace.
        const auto pContainer = container(0, test.capacity, test.objectsBefore,
            static_cast<std::uint32_t>(test.objectsBefore), test.firstIndex);
        // Created for the remove rows as well, where it is never handed over and the search below
        // has to end at -1.
        const auto pNew = object(ids::Bag);
        switch (test.edit) {
        case Insert:
            pContainer->insertObject(test.position, pNew);
            break;
        case Remove:
            pContainer->removeObject(test.position);
            break;
        case Replace:
            pContainer->replaceObject(test.position, pNew);
            break;
        }
        const auto objectsAfter = pContainer->getObjects();
        EXPECT_EQ(objectsAfter.size(), test.objectsAfter);
        EXPECT_EQ(pContainer->getTotalObjectCount(), test.totalAfter);
        // Compares pointers, not types, so it finds this very instance and shows its slot.
        const auto found = std::find(objectsAfter.begin(), objectsAfter.end(), pNew);
        EXPECT_EQ(found == objectsAfter.end() ? -1 : int(found - objectsAfter.begin()), test.newAt);
    }
}

// The total is unsigned, so taking one from 0 without a check would give 4294967295 and, with it,
// a huge number of pages.
TEST_F(ContainerModelTest, TheTotalNeverWrapsBelowZero)
{
    const auto pContainer = container(0, 20, 0, 0);
    pContainer->removeObject(0);
    EXPECT_EQ(pContainer->getTotalObjectCount(), 0u);
}

TEST_F(ContainerModelTest, TheStorageAnnouncesEveryChangeOfAnOpenContainerAndIgnoresOthers)
{
    TContainerStorage storage;
    QSignalSpy updated(&storage, &TContainerStorage::containerUpdated);
    QSignalSpy removed(&storage, &TContainerStorage::containerRemoved);

    storage.addContainer(container(3, 20, 2, 2));
    // Opening an id that is already open replaces the container: the five objects take the place
    // of the two and are not added to them.
    storage.addContainer(container(3, 20, 5, 5));
    ASSERT_EQ(updated.count(), 2);
    EXPECT_EQ(updated.at(1).at(0).value<TContainerID>(), 3);
    EXPECT_TRUE(updated.at(1).at(1).toBool()) << "a refreshed container counts as new";
    EXPECT_EQ(storage.getContainer(3)->getNumberOfObjects(), 5u);

    // A delete can carry the object that moves up from the following page. One object leaves and
    // one arrives, so the page still holds 5; the next delete carries none and the page shrinks to
    // 4.
    storage.deleteObjectInContainer(3, 0, object());
    EXPECT_EQ(storage.getContainer(3)->getNumberOfObjects(), 5u)
        << "the object moving up keeps the page full";
    storage.deleteObjectInContainer(3, 0, nullptr);
    EXPECT_EQ(storage.getContainer(3)->getNumberOfObjects(), 4u);
    storage.createObjectInContainer(3, 30, nullptr);
    EXPECT_EQ(storage.getContainer(3)->getNumberOfObjects(), 4u);
    EXPECT_EQ(storage.getContainer(3)->getTotalObjectCount(), 4u);
    storage.changeObjectInContainer(3, 1, nullptr);
    EXPECT_EQ(storage.getContainer(3)->getObject(1), nullptr);
    // Two openings and four edits make six. The last one carries false as its second argument,
    // because an edit does not make the container new.
    EXPECT_EQ(updated.count(), 6);
    EXPECT_FALSE(updated.at(5).at(1).toBool());

    // Only 3 is open here. 0 is a valid id like any other, so it must be looked up and not be
    // mistaken for an unset value; 4 is the direct neighbour above.
    for (TContainerID unknown : { 0, 4 }) {
        storage.changeObjectInContainer(unknown, 0, object());
        storage.deleteObjectInContainer(unknown, 0, object());
        storage.createObjectInContainer(unknown, 0, object());
        storage.setContainerTutorialMarker(5, unknown, 0);
        storage.removeContainer(unknown);
        EXPECT_EQ(storage.getFirstIndexOfNextPage(unknown), 0u);
        EXPECT_EQ(storage.getContainerFilter(unknown), 0u);
    }
    EXPECT_EQ(updated.count(), 6);
    EXPECT_EQ(removed.count(), 0);
}

TEST_F(ContainerModelTest, ClosingAllGoesFromTheLowestIdUp)
{
    TContainerStorage storage;
    // Opened out of order, so that the order of closing cannot simply be the order of opening.
    for (TContainerID containerID : { 5, 0, 3 })
        storage.addContainer(container(containerID));
    QSignalSpy removed(&storage, &TContainerStorage::containerRemoved);
    storage.removeAllContainers();
    // Has to stop the test on a wrong count, since the lines below index into the recorded
    // signals.
    ASSERT_EQ(removed.count(), 3);
    EXPECT_EQ(removed.at(0).at(0).value<TContainerID>(), 0);
    EXPECT_EQ(removed.at(1).at(0).value<TContainerID>(), 3);
    EXPECT_EQ(removed.at(2).at(0).value<TContainerID>(), 5);
    EXPECT_TRUE(storage.getContainers().empty());
}

// With every id open, no id may be proposed: the server would put the new
// container into a window the player already has.
TEST_F(ContainerModelTest, TheFirstFreeIdIsTheLowestNotOpenAndNoneWhenAllAre)
{
    TContainerStorage storage;
    EXPECT_EQ(storage.getFirstFreeContainerID(), TContainerID(0));
    // Leaves a gap at 2 below the open 3, so neither the number of open containers nor the highest
    // id plus one would give the right answer.
    for (TContainerID containerID : { 0, 1, 3 })
        storage.addContainer(container(containerID));
    EXPECT_EQ(storage.getFirstFreeContainerID(), TContainerID(2));
    // Includes the highest id itself, so the id type must be able to count one past it for the
    // loop to end. Ids 0, 1 and 3 are merely refreshed.
    for (TContainerID containerID = 0; containerID <= TContainerStorage::HighestContainerID; ++containerID)
        storage.addContainer(container(containerID));
    EXPECT_EQ(storage.getFirstFreeContainerID(), std::nullopt);
    EXPECT_EQ(storage.nextFreeContainerId(), std::nullopt);
    // Makes 17 the single gap, which both shows that closing frees an id and fixes the expected
    // result.
    storage.removeContainer(17);
    EXPECT_EQ(storage.nextFreeContainerId(), std::uint8_t(17));
}

TEST_F(ContainerModelTest, TutorialMarkersLandOnTheirSlotsAndAreClearedEverywhere)
{
    TContainerStorage storage;
    storage.addContainer(container(1, 8));
    storage.addContainer(container(2, 8));
    // Created after the containers are added, so the counts below cover the markers alone.
    QSignalSpy updated(&storage, &TContainerStorage::containerUpdated);
    QSignalSpy inventoryChanged(
        storage.getInventory().get(), &dravo::container::TInventoryContainer::inventoryChanged);

    // The arguments are the marker, the container and the slot. Slot 255 stands for the whole
    // window, even though this container has just 8 slots.
    storage.setContainerTutorialMarker(7, 1, 255);
    storage.setContainerTutorialMarker(8, 2, 3);
    storage.setInventoryTutorialMarker(9, 6);
    EXPECT_EQ(storage.getContainer(1)->getTutorialMarker(0), 7u) << "the whole window marks its first slot";
    EXPECT_EQ(storage.getContainer(2)->getTutorialMarker(3), 8u);
    EXPECT_EQ(storage.getInventory()->getTutorialMarker(6), 9u);
    EXPECT_EQ(updated.count(), 2);

    storage.clearTutorialMarkers();
    EXPECT_EQ(storage.getContainer(1)->getTutorialMarker(0), 0u);
    EXPECT_EQ(storage.getContainer(2)->getTutorialMarker(3), 0u);
    EXPECT_EQ(storage.getInventory()->getTutorialMarker(6), 0u);
    // Clearing announces each of the two marked containers once more, 2 + 2 = 4. The inventory
    // reports through its own signal, once for setting and once for clearing.
    EXPECT_EQ(updated.count(), 4);
    EXPECT_EQ(inventoryChanged.count(), 2);
}

// The player's choice holds for the program run, across sessions.
TEST_F(ContainerModelTest, TheManualSortModeIsSharedByEverySessionsStorage)
{
    TContainerStorage first;
    QSignalSpy changed(&first, &TContainerStorage::manualSortModeChanged);
    // Setting the mode it already has emits nothing. This expects the mode to be off on entry, so
    // a test running earlier in the same process must not leave it on.
    first.setManualSortMode(false);
    EXPECT_EQ(changed.count(), 0);
    first.setManualSortMode(true);
    EXPECT_EQ(changed.count(), 1);
    TContainerStorage later;
    EXPECT_TRUE(later.isInManualSortMode());
    // Proves that the change reaches the older storage too, and puts the shared mode back for the
    // tests that follow.
    later.setManualSortMode(false);
    EXPECT_FALSE(first.isInManualSortMode());
}

} // namespace
