/*
 * Keeps the open containers in a map by id. A change to their objects or markers is made first and
 * then signalled, because a listener gets just the id and has to read the new state back through
 * getContainer. Calls that name an id not in the map end quietly or give 0 or null. The inventory
 * is a separate object that sends its own signal, and the manual sort mode is a single value
 * shared by every storage in the process.
 */
#include "container/storage/TContainerStorage.h"

#include <QMetaType>

#include <vector>

namespace dravo::container {

namespace {

// The player's choice outlives the session it was made in.
bool ManualSortMode = false;

constexpr std::uint32_t WholeWindowPosition = 255;

} // namespace

TContainerStorage::TContainerStorage()
{
    // Queued connections carry the id as the byte it is.
    qRegisterMetaType<TContainerID>("dravo::container::TContainerID");
}

void TContainerStorage::addContainer(std::shared_ptr<TContainer> pContainer)
{
    if (!pContainer)
        return;
    // The id is taken before the pointer is moved into the map, since the move leaves the
    // parameter null and the signal still needs the id.
    const TContainerID containerID = pContainer->getContainerID();
    m_Containers[containerID] = std::move(pContainer);
    emit containerUpdated(containerID, true);
}

std::shared_ptr<TContainer> TContainerStorage::getContainer(TContainerID containerID) const
{
    const auto found = m_Containers.find(containerID);
    return found != m_Containers.end() ? found->second : nullptr;
}

void TContainerStorage::removeContainer(TContainerID containerID)
{
    // The entry is gone before the signal, so a listener that looks the id up gets null. An id
    // that was not open erases nothing and stays silent.
    if (m_Containers.erase(containerID) != 0)
        emit containerRemoved(containerID);
}

void TContainerStorage::removeAllContainers()
{
    // Starting again from the front keeps no iterator across the signal, so a listener may close
    // further containers in between.
    while (!m_Containers.empty())
        removeContainer(m_Containers.begin()->first);
}

void TContainerStorage::changeObjectInContainer(TContainerID containerID, std::uint32_t position,
    std::shared_ptr<appearances::TAppearanceInstance> pObject)
{
    const auto pContainer = getContainer(containerID);
    if (!pContainer)
        return;
    pContainer->replaceObject(position, std::move(pObject));
    emit containerUpdated(containerID, false);
}

void TContainerStorage::deleteObjectInContainer(TContainerID containerID, std::uint32_t position,
    std::shared_ptr<appearances::TAppearanceInstance> pObject)
{
    const auto pContainer = getContainer(containerID);
    if (!pContainer)
        return;
    // Removal comes first to free a slot on the page. On a full page of 20 from index 0, deleting
    // position 3 shifts the later objects up by one, and the given object then lands at position
    // 19.
    pContainer->removeObject(position);
    if (pObject)
        pContainer->appendObject(std::move(pObject));
    emit containerUpdated(containerID, false);
}

void TContainerStorage::createObjectInContainer(TContainerID containerID, std::uint32_t position,
    std::shared_ptr<appearances::TAppearanceInstance> pObject)
{
    const auto pContainer = getContainer(containerID);
    if (!pContainer)
        return;
    // Just one branch may run: insertObject raises the total itself, so a further
    // incrementTotalObjectCount would count the object twice.
    if (pObject)
        pContainer->insertObject(position, std::move(pObject));
    else
        pContainer->incrementTotalObjectCount();
    emit containerUpdated(containerID, false);
}

std::uint32_t TContainerStorage::getFirstIndexOfNextPage(TContainerID containerID) const
{
    const auto pContainer = getContainer(containerID);
    return pContainer ? pContainer->getFirstIndexOfNextPage() : 0;
}

std::uint32_t TContainerStorage::getFirstIndexOfPreviousPage(TContainerID containerID) const
{
    const auto pContainer = getContainer(containerID);
    return pContainer ? pContainer->getFirstIndexOfPreviousPage() : 0;
}

std::uint32_t TContainerStorage::toPageIndex(TContainerID containerID, std::uint32_t position) const
{
    const auto pContainer = getContainer(containerID);
    return pContainer ? pContainer->toPageIndex(position) : 0;
}

std::optional<TContainerID> TContainerStorage::getFirstFreeContainerID() const
{
    // With 0, 1 and 3 open the result is 2. With 0 to 31 open it is none, whatever higher ids are
    // free.
    for (TContainerID containerID = 0; containerID <= HighestContainerID; ++containerID) {
        if (m_Containers.count(containerID) == 0)
            return containerID;
    }
    return std::nullopt;
}

std::uint32_t TContainerStorage::getContainerFilter(TContainerID containerID) const
{
    const auto pContainer = getContainer(containerID);
    return pContainer ? pContainer->getFilter() : 0;
}

void TContainerStorage::setContainerFilter(TContainerID containerID, std::uint32_t filter)
{
    // Stored without a signal. The container keeps this choice apart from the server's filter, so
    // isFilterChanged is true while the two differ.
    if (const auto pContainer = getContainer(containerID))
        pContainer->setFilter(filter);
}

void TContainerStorage::setInventoryTutorialMarker(std::uint32_t marker, std::int32_t slot)
{
    m_pInventoryContainer->setTutorialMarker(marker, slot);
}

void TContainerStorage::setContainerTutorialMarker(
    std::uint32_t marker, TContainerID containerID, std::uint32_t position)
{
    const auto pContainer = getContainer(containerID);
    if (!pContainer)
        return;
    pContainer->setTutorialMarker(marker, position == WholeWindowPosition ? 0 : position);
    emit containerUpdated(containerID, false);
}

void TContainerStorage::clearTutorialMarkers()
{
    m_pInventoryContainer->clearTutorialMarkers();
    // A receiver may close windows, so the ids are taken first.
    std::vector<TContainerID> containerIDs;
    // All markers are cleared before the first container signal, so a listener that redraws
    // several windows at once finds no old marker.
    for (const auto &[containerID, pContainer] : m_Containers) {
        pContainer->clearTutorialMarkers();
        containerIDs.push_back(containerID);
    }
    // A listener may have closed a later container by now, so an id announced here can already
    // give null from getContainer.
    for (const TContainerID containerID : containerIDs)
        emit containerUpdated(containerID, false);
}

bool TContainerStorage::isInManualSortMode() const
{
    return ManualSortMode;
}

void TContainerStorage::setManualSortMode(bool manualSortMode)
{
    if (manualSortMode == ManualSortMode)
        return;
    ManualSortMode = manualSortMode;
    emit manualSortModeChanged();
}

} // namespace dravo::container
