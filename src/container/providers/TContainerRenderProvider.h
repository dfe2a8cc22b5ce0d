#pragma once

#include "container/storage/TContainer.h"
#include "container/storage/TInventoryContainer.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace dravo::config {
class TClientOptions;
}

namespace dravo::container {

class TContainerStorage;

// What one container window shows.
struct TContainerRenderInfo {
    QString caption;
    std::uint32_t numberOfPages = 0;
    std::uint32_t currentPage = 0;
    std::uint32_t capacity = 0;
    std::uint32_t numberOfObjects = 0;
    std::int32_t firstIndex = 0;
    bool hasParent = false;
    bool isDepotSearchAvailable = false;
    bool isUpdatable = false;
    bool isNew = false;
    bool hasPossiblyMorePages = false;
    bool hasConfigurationOptions = false;
    std::shared_ptr<appearances::TAppearanceInstance> pContainerObject;
    TContainer::TObjects objects;
    // One marker per slot of the shown page, or none when no slot has one.
    QList<std::uint32_t> tutorialMarkers;
};

// What one inventory slot shows.
using TContainerSlotRenderInfo = TInventorySlotDescription;

// Turns the containers and the inventory into what their windows and slots
// show; the interface asks again on every change.
class TContainerRenderProvider {
public:
    // The charges text of a wear-out object; the interface formats it.
    using TWearoutText =
        std::function<QString(const appearances::TWearoutObjectAppearanceInstance &, bool force)>;

    TContainerRenderProvider(std::shared_ptr<TContainerStorage> pContainerStorage,
        std::shared_ptr<config::TClientOptions> pClientOptions);
    virtual ~TContainerRenderProvider() = default;

    void setWearoutText(TWearoutText wearoutText) { m_WearoutText = std::move(wearoutText); }

    // Slots 1 to 11, each with its text, tutorial marker and, for a managed
    // loot or obtain container, the categories it takes.
    virtual std::map<int, TContainerSlotRenderInfo> getInventorySlotRenderInfos() const;
    // A container that is not open shows as "not found", all else empty.
    virtual TContainerRenderInfo getContainerRenderInfo(TContainerID containerID, bool isNew) const;

private:
    std::shared_ptr<TContainerStorage> m_pContainerStorage;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    TWearoutText m_WearoutText;
};

// The categories a managed container takes, as its tooltip shows them; empty
// for any other object.
QString managedContainerTooltip(const appearances::TAppearanceInstance &object);

} // namespace dravo::container
