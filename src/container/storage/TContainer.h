#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dravo::appearances {
class TAppearanceInstance;
}

namespace dravo::container {

// The id the server gives an open container.
using TContainerID = std::uint8_t;

// The filters a container offers, by the server's option id.
using TContainerFilterOptions = std::map<std::uint32_t, std::string>;

// What a container message says about a container besides its objects.
struct TContainerProperties {
    TContainerID containerID = 0;
    std::shared_ptr<appearances::TAppearanceInstance> pContainerObject;
    QString name;
    std::uint32_t capacity = 0;
    bool hasParent = false;
    bool isDepotSearchAvailable = false;
    bool isUpdatable = false;
    bool isPaginated = false;
    std::uint32_t totalObjectCount = 0;
    std::uint32_t firstIndex = 0;
    std::shared_ptr<const TContainerFilterOptions> pFilterOptions;
    std::uint32_t filter = 0;
    bool isSortable = false;
    bool canMoveContentToManagedContainers = false;
};

// One open container as the server described it: the page of objects shown,
// where that page lies in the whole container and what the window may offer.
// Positions are counted over the whole container; the page holds the objects
// from the first index on, at most capacity many.
class TContainer {
public:
    using TObjects = std::vector<std::shared_ptr<appearances::TAppearanceInstance>>;

    // A total above this is a capped count: there may be more pages.
    static constexpr std::uint32_t MaximumExactTotalObjectCount = 0xFFFE;

    TContainer(TContainerProperties properties, TObjects objects);
    virtual ~TContainer() = default;

    // Every word's first letter upper-cased; the spacing is kept.
    static QString captionOf(const QString &name);

    virtual TContainerID getContainerID() const { return m_Properties.containerID; }
    virtual std::shared_ptr<appearances::TAppearanceInstance> getContainerObject() const
    {
        return m_Properties.pContainerObject;
    }
    virtual QString getName() const { return m_Properties.name; }
    virtual QString getCaption() const { return m_Caption; }
    virtual bool isBrowseField() const { return m_IsBrowseField; }
    virtual std::uint32_t getCapacity() const { return m_Properties.capacity; }
    virtual bool hasParent() const { return m_Properties.hasParent; }
    virtual bool isDepotSearchAvailable() const { return m_Properties.isDepotSearchAvailable; }
    virtual bool isUpdatable() const { return m_Properties.isUpdatable; }
    virtual bool isPaginated() const { return m_Properties.isPaginated; }
    virtual bool hasPossiblyMorePages() const { return m_HasPossiblyMorePages; }
    virtual std::uint32_t getTotalObjectCount() const { return m_TotalObjectCount; }
    virtual std::uint32_t getFirstIndex() const { return m_Properties.firstIndex; }
    virtual TObjects getObjects() const { return m_Objects; }

    virtual void appendObject(std::shared_ptr<appearances::TAppearanceInstance> pObject);
    // A position past the page's objects changes nothing.
    virtual void replaceObject(
        std::uint32_t position, std::shared_ptr<appearances::TAppearanceInstance> pObject);
    // Removes the object when the position is on the page; the total drops in any case.
    virtual void removeObject(std::uint32_t position);
    // Inserts at the position's page index (appends past the last object) and
    // drops what no longer fits the page; the total rises.
    virtual void insertObject(
        std::uint32_t position, std::shared_ptr<appearances::TAppearanceInstance> pObject);
    // Empty when the page holds no object there.
    virtual std::shared_ptr<appearances::TAppearanceInstance> getObject(std::uint32_t position) const;
    virtual std::uint32_t toPageIndex(std::uint32_t position) const;

    virtual std::uint32_t getFirstIndexOfNextPage() const;
    virtual std::uint32_t getFirstIndexOfPreviousPage() const;
    // 0 for a container without pages; a paginated one has at least one.
    virtual std::int32_t getNumberOfPages() const;
    virtual std::int32_t getCurrentPage() const;
    virtual bool isOnLastPage() const;
    virtual bool isOnFirstPage() const;
    virtual std::uint32_t getNumberOfObjects() const { return static_cast<std::uint32_t>(m_Objects.size()); }
    virtual void incrementTotalObjectCount();
    virtual void decrementTotalObjectCount();

    virtual bool hasConfigurationOptions() const;
    virtual bool hasFilterOptions() const;
    virtual std::shared_ptr<const TContainerFilterOptions> getFilterOptions() const
    {
        return m_Properties.pFilterOptions;
    }
    virtual void setFilter(std::uint32_t filter) { m_Filter = filter; }
    virtual std::uint32_t getFilter() const { return m_Filter; }
    virtual bool isFilterChanged() const { return m_Filter != m_Properties.filter; }

    virtual void setTutorialMarker(std::uint32_t marker, std::uint32_t position);
    virtual std::uint32_t getTutorialMarker(std::uint32_t position) const;
    virtual void clearTutorialMarkers() { m_TutorialMarkers.clear(); }
    virtual bool isSortable() const { return m_Properties.isSortable; }
    virtual bool canMoveContentToManagedContainers() const
    {
        return m_Properties.canMoveContentToManagedContainers;
    }

private:
    TContainerProperties m_Properties;
    QString m_Caption;
    bool m_IsBrowseField;
    bool m_HasPossiblyMorePages;
    std::uint32_t m_TotalObjectCount;
    TObjects m_Objects;
    std::map<std::uint32_t, std::uint32_t> m_TutorialMarkers;
    std::uint32_t m_Filter;
};

} // namespace dravo::container
