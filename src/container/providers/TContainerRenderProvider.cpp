/*
 * Assembles plain value structs from the container storage, so that the interface can draw its
 * windows and slots from one call. Inventory slots take their descriptions from the inventory and
 * gain the loot and obtain tooltip here, while a container window is filled field by field from
 * the open container. No result is kept between calls: each one reads the storage again, and the
 * structs share the object instances through their pointers.
 */
#include "container/providers/TContainerRenderProvider.h"

#include "appearances/instances/TContainerObjectAppearanceInstance.h"
#include "config/clientoptions/TClientOptions.h"
#include "container/providers/ObjectCategoryText.h"
#include "container/storage/TContainerStorage.h"

#include <QStringList>

#include <algorithm>

namespace dravo::container {

namespace {

const QString LineBreak = QStringLiteral("<br>");

// The set runs in enum order, so the names are sorted after translation to order the list by the
// text the player reads. An empty set gives an empty string.
QString categoryList(const std::set<common::EObjectCategory> &categories)
{
    QStringList names;
    for (const common::EObjectCategory category : categories)
        names.append(translateCategoryIdentifier(category));
    std::sort(names.begin(), names.end());
    return names.join(LineBreak);
}

} // namespace

QString managedContainerTooltip(const appearances::TAppearanceInstance &object)
{
    // The pointer form of the cast gives null for any other kind of object, where the reference
    // form would throw.
    const auto *pContainer = dynamic_cast<const appearances::TContainerObjectAppearanceInstance *>(&object);
    if (!pContainer)
        return QString();
    QString tooltip;
    if (!pContainer->m_LootCategories.empty())
        tooltip += qtTrId("loot_categories_tooltip_caption") + categoryList(pContainer->m_LootCategories);
    // The blank line goes in only between two filled sections; a container with obtain categories
    // alone starts directly with their caption.
    if (!pContainer->m_LootCategories.empty() && !pContainer->m_ObtainCategories.empty())
        tooltip += LineBreak + LineBreak;
    if (!pContainer->m_ObtainCategories.empty())
        tooltip += qtTrId("obtain_categories_tooltip_caption") + categoryList(pContainer->m_ObtainCategories);
    return tooltip;
}

TContainerRenderProvider::TContainerRenderProvider(std::shared_ptr<TContainerStorage> pContainerStorage,
    std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pContainerStorage(std::move(pContainerStorage))
    , m_pClientOptions(std::move(pClientOptions))
{
}

std::map<int, TContainerSlotRenderInfo> TContainerRenderProvider::getInventorySlotRenderInfos() const
{
    TInventorySlotTextOptions options;
    options.showExpireInInventory =
        m_pClientOptions->getBoolOption(config::EClientOption::showExpireInInventory);
    options.showExpireWhenUnused =
        m_pClientOptions->getBoolOption(config::EClientOption::showExpireWhenUnused);
    options.wearoutText = m_WearoutText;
    std::map<int, TContainerSlotRenderInfo> infos;
    for (auto &[slot, description] : m_pContainerStorage->getInventory()->getSlotDescriptions(options)) {
        // The tooltip has to be set before the description is moved into the result below.
        if (description.pObject)
            description.managedContainerTooltip = managedContainerTooltip(*description.pObject);
        infos.emplace(slot, std::move(description));
    }
    return infos;
}

TContainerRenderInfo TContainerRenderProvider::getContainerRenderInfo(
    TContainerID containerID, bool isNew) const
{
    TContainerRenderInfo info;
    // Stands as the answer for a container that is not open and is replaced once one is found;
    // isNew is passed through in both cases.
    info.caption = qtTrId("container_not_found");
    info.isNew = isNew;
    const auto pContainer = m_pContainerStorage->getContainer(containerID);
    if (!pContainer)
        return info;
    info.caption = pContainer->getCaption();
    info.numberOfPages = static_cast<std::uint32_t>(pContainer->getNumberOfPages());
    info.currentPage = static_cast<std::uint32_t>(pContainer->getCurrentPage());
    info.capacity = pContainer->getCapacity();
    info.numberOfObjects = pContainer->getNumberOfObjects();
    info.firstIndex = static_cast<std::int32_t>(pContainer->getFirstIndex());
    info.hasParent = pContainer->hasParent();
    info.isDepotSearchAvailable = pContainer->isDepotSearchAvailable();
    info.isUpdatable = pContainer->isUpdatable();
    info.hasPossiblyMorePages = pContainer->hasPossiblyMorePages();
    info.hasConfigurationOptions = pContainer->hasConfigurationOptions();
    info.pContainerObject = pContainer->getContainerObject();
    info.objects = pContainer->getObjects();
    const std::uint64_t firstIndex = pContainer->getFirstIndex();
    // Positions count through the whole container, not the page: first index 20 with capacity 20
    // reads the markers 20 to 39, and entry 0 of the list belongs to position 20. The sum is taken
    // in 64 bits and capped one past the largest 32-bit value, so the cast in the loop never cuts
    // a position.
    const std::uint64_t end =
        std::min<std::uint64_t>(firstIndex + pContainer->getCapacity(), UINT32_MAX + 1ULL);
    QList<std::uint32_t> markers;
    bool anyMarker = false;
    for (std::uint64_t position = firstIndex; position < end; ++position) {
        const std::uint32_t marker = pContainer->getTutorialMarker(static_cast<std::uint32_t>(position));
        anyMarker = anyMarker || marker != 0;
        markers.append(marker);
    }
    if (anyMarker)
        info.tutorialMarkers = std::move(markers);
    return info;
}

} // namespace dravo::container
