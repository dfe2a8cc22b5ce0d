/*
 * Models one open container as the server describes it, holding the objects of the shown page
 * only, together with the total count of the whole content. Positions passed in count through all
 * pages and are turned into an index on the page by toPageIndex. Inserting and removing change
 * both the page and the total, and the page numbers are worked out from total, capacity and first
 * index on each call. A capacity of 0 is handled apart wherever it would be a divisor.
 */
#include "container/storage/TContainer.h"

#include "appearances/instances/TAppearanceInstance.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace dravo::container {

namespace {

constexpr std::uint32_t MaximumCount = std::numeric_limits<std::uint32_t>::max();

} // namespace

// The later members read m_Properties because the parameter has already been moved from, so
// m_Properties must stay declared before them in the class. Missing filter options become an empty
// set of options.
TContainer::TContainer(TContainerProperties properties, TObjects objects)
    : m_Properties(std::move(properties))
    , m_Caption(captionOf(m_Properties.name))
    , m_IsBrowseField(m_Properties.name.compare(QLatin1String("Browse Field"), Qt::CaseInsensitive) == 0)
    , m_HasPossiblyMorePages(m_Properties.totalObjectCount > MaximumExactTotalObjectCount)
    , m_TotalObjectCount(m_Properties.totalObjectCount)
    , m_Objects(std::move(objects))
    , m_Filter(m_Properties.filter)
{
    if (!m_Properties.pFilterOptions)
        m_Properties.pFilterOptions = std::make_shared<const TContainerFilterOptions>();
}

// Raises the first letter of each word and leaves the rest: "brown backpack" becomes "Brown
// Backpack". Double spaces give empty words, which are skipped because they have no first letter.
QString TContainer::captionOf(const QString &name)
{
    QStringList words = name.split(QLatin1Char(' '));
    for (QString &word : words) {
        if (!word.isEmpty())
            word[0] = word[0].toUpper();
    }
    return words.join(QLatin1Char(' '));
}

void TContainer::appendObject(std::shared_ptr<appearances::TAppearanceInstance> pObject)
{
    m_Objects.push_back(std::move(pObject));
}

void TContainer::replaceObject(
    std::uint32_t position, std::shared_ptr<appearances::TAppearanceInstance> pObject)
{
    const std::uint32_t index = toPageIndex(position);
    if (index < m_Objects.size())
        m_Objects[index] = std::move(pObject);
}

void TContainer::removeObject(std::uint32_t position)
{
    const std::uint64_t firstIndex = getFirstIndex();
    // With first index 20 and capacity 20, position 25 erases index 5. Position 3 lies on another
    // page and must not erase index 3, but it still lowers the total.
    const bool onPage = position >= firstIndex && position < firstIndex + getCapacity();
    const std::uint32_t index = toPageIndex(position);
    if (onPage && index < m_Objects.size())
        m_Objects.erase(m_Objects.begin() + index);
    decrementTotalObjectCount();
}

void TContainer::insertObject(
    std::uint32_t position, std::shared_ptr<appearances::TAppearanceInstance> pObject)
{
    // The server names the slot right behind the last object at most; a
    // position further out is taken as that slot.
    const std::size_t index = std::min<std::size_t>(toPageIndex(position), m_Objects.size());
    m_Objects.insert(m_Objects.begin() + static_cast<std::ptrdiff_t>(index), std::move(pObject));
    // Inserting into a full page pushes its last object off the page; the total still counts it.
    while (m_Objects.size() > getCapacity())
        m_Objects.pop_back();
    incrementTotalObjectCount();
}

std::shared_ptr<appearances::TAppearanceInstance> TContainer::getObject(std::uint32_t position) const
{
    const std::uint32_t index = toPageIndex(position);
    return index < m_Objects.size() ? m_Objects[index] : nullptr;
}

std::uint32_t TContainer::toPageIndex(std::uint32_t position) const
{
    const std::uint32_t capacity = getCapacity();
    // With capacity 20, position 45 becomes index 5.
    return capacity == 0 ? position : position % capacity;
}

std::uint32_t TContainer::getFirstIndexOfNextPage() const
{
    // On the last page the answer is the current first index, so paging on stays put. An
    // unpaginated container counts as on its last page, since both page numbers are 0.
    if (isOnLastPage())
        return getFirstIndex();
    return static_cast<std::uint32_t>(
        std::min<std::uint64_t>(std::uint64_t { getFirstIndex() } + getCapacity(), MaximumCount));
}

std::uint32_t TContainer::getFirstIndexOfPreviousPage() const
{
    if (isOnFirstPage())
        return 0;
    const std::uint32_t firstIndex = getFirstIndex();
    // A first index of 40 with capacity 20 gives 20; one of 10 gives 0 instead of wrapping below
    // zero.
    return firstIndex > getCapacity() ? firstIndex - getCapacity() : 0;
}

std::int32_t TContainer::getNumberOfPages() const
{
    if (!isPaginated())
        return 0;
    // Without slots the whole content counts as one page.
    const std::uint64_t capacity = getCapacity();
    if (capacity == 0)
        return 1;
    // Rounds up: 45 objects at capacity 20 give 64 / 20 = 3 pages. An empty container still has
    // one page, and 64 bits keep the sum from overflowing near the largest total.
    const std::uint64_t pages = (std::uint64_t { getTotalObjectCount() } + capacity - 1) / capacity;
    return static_cast<std::int32_t>(std::max<std::uint64_t>(pages, 1));
}

std::int32_t TContainer::getCurrentPage() const
{
    if (!isPaginated())
        return 0;
    const std::uint32_t capacity = getCapacity();
    if (capacity == 0)
        return 1;
    // Pages count from 1, so first index 40 at capacity 20 is page 3.
    return static_cast<std::int32_t>(getFirstIndex() / capacity + 1);
}

bool TContainer::isOnLastPage() const
{
    return getCurrentPage() == getNumberOfPages();
}

bool TContainer::isOnFirstPage() const
{
    return isPaginated() && getCurrentPage() == 1;
}

void TContainer::incrementTotalObjectCount()
{
    // The total stops at its limit instead of wrapping to 0; the decrement likewise stops at 0.
    if (m_TotalObjectCount < MaximumCount)
        ++m_TotalObjectCount;
}

void TContainer::decrementTotalObjectCount()
{
    if (m_TotalObjectCount > 0)
        --m_TotalObjectCount;
}

bool TContainer::hasConfigurationOptions() const
{
    return hasFilterOptions() || isSortable() || canMoveContentToManagedContainers();
}

bool TContainer::hasFilterOptions() const
{
    const auto pOptions = getFilterOptions();
    return pOptions && !pOptions->empty();
}

void TContainer::setTutorialMarker(std::uint32_t marker, std::uint32_t position)
{
    // A marker of 0 reads back the same as no entry, so setting 0 clears the marker.
    m_TutorialMarkers[position] = marker;
}

std::uint32_t TContainer::getTutorialMarker(std::uint32_t position) const
{
    const auto found = m_TutorialMarkers.find(position);
    return found != m_TutorialMarkers.end() ? found->second : 0;
}

} // namespace dravo::container
