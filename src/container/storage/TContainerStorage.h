#pragma once

#include "container/storage/TContainer.h"
#include "container/storage/TInventoryContainer.h"
#include "inputhandling/generic/IFreeContainerIDSource.h"

#include <QObject>

#include <map>
#include <memory>
#include <optional>

namespace dravo::container {

// What the player has open in a game session: the containers by id, the
// inventory, whether the supply stash and the market are at hand, and the
// manual sort mode, which holds for the whole program run. Every change of a
// container is announced at once, after it is stored.
class TContainerStorage : public QObject, public input::IFreeContainerIDSource {
    Q_OBJECT

public:
    using TContainers = std::map<TContainerID, std::shared_ptr<TContainer>>;

    // The ids the client proposes for a container opened in a new window.
    static constexpr TContainerID HighestContainerID = 31;

    TContainerStorage();

    // Valid until the next change of the storage.
    virtual const TContainers &getContainers() const { return m_Containers; }
    virtual const std::shared_ptr<TInventoryContainer> &getInventory() const { return m_pInventoryContainer; }
    virtual const std::shared_ptr<TInventoryContainer> &getInventoryContainer() const
    {
        return m_pInventoryContainer;
    }

    // Replaces an open container of the same id; announced as new either way.
    virtual void addContainer(std::shared_ptr<TContainer> pContainer);
    virtual std::shared_ptr<TContainer> getContainer(TContainerID containerID) const;
    virtual void removeContainer(TContainerID containerID);
    // Lowest id first, each announced on its own.
    virtual void removeAllContainers();

    // These three change nothing for a container that is not open.
    virtual void changeObjectInContainer(TContainerID containerID, std::uint32_t position,
        std::shared_ptr<appearances::TAppearanceInstance> pObject);
    // The object, when given, moves up into the page's last slot.
    virtual void deleteObjectInContainer(TContainerID containerID, std::uint32_t position,
        std::shared_ptr<appearances::TAppearanceInstance> pObject);
    // Without an object the new one lies off the shown page: only the total rises.
    virtual void createObjectInContainer(TContainerID containerID, std::uint32_t position,
        std::shared_ptr<appearances::TAppearanceInstance> pObject);

    // 0 for a container that is not open.
    virtual std::uint32_t getFirstIndexOfNextPage(TContainerID containerID) const;
    virtual std::uint32_t getFirstIndexOfPreviousPage(TContainerID containerID) const;
    virtual std::uint32_t toPageIndex(TContainerID containerID, std::uint32_t position) const;
    // The lowest id up to the highest one that is not open; none when all are,
    // so that no request ever names a container that is already open.
    virtual std::optional<TContainerID> getFirstFreeContainerID() const;
    std::optional<std::uint8_t> nextFreeContainerId() const override { return getFirstFreeContainerID(); }
    virtual std::uint32_t getContainerFilter(TContainerID containerID) const;
    virtual void setContainerFilter(TContainerID containerID, std::uint32_t filter);

    virtual void setInventoryTutorialMarker(std::uint32_t marker, std::int32_t slot);
    // The position 255 (the window as a whole) marks the first slot.
    virtual void setContainerTutorialMarker(
        std::uint32_t marker, TContainerID containerID, std::uint32_t position);
    virtual void clearTutorialMarkers();

    virtual bool isStashAvailable() const { return m_StashAvailable; }
    virtual void setStashAvailable(bool available) { m_StashAvailable = available; }
    virtual bool isMarketAvailable() const { return m_MarketAvailable; }
    virtual void setMarketAvailable(bool available) { m_MarketAvailable = available; }
    virtual bool isInManualSortMode() const;
    virtual void setManualSortMode(bool manualSortMode);

signals:
    void containerUpdated(dravo::container::TContainerID ContainerID, bool IsNewContainer);
    void containerRemoved(dravo::container::TContainerID ContainerID);
    void manualSortModeChanged();

private:
    std::shared_ptr<TInventoryContainer> m_pInventoryContainer = std::make_shared<TInventoryContainer>();
    TContainers m_Containers;
    bool m_StashAvailable = false;
    bool m_MarketAvailable = false;
};

} // namespace dravo::container
