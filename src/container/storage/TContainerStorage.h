#pragma once

#include "container/storage/TInventoryContainer.h"
#include "inputhandling/generic/IFreeContainerIDSource.h"

#include <QObject>

#include <memory>

namespace dravo::container {

// The open containers and the inventory of the character.
class TContainerStorage : public QObject, public input::IFreeContainerIDSource {
    Q_OBJECT

public:
    TContainerStorage() = default;

    const std::shared_ptr<TInventoryContainer> &getInventoryContainer() const
    {
        return m_pInventoryContainer;
    }
    // No container is open yet, so the first id is free.
    std::uint8_t nextFreeContainerId() const override { return 0; }

private:
    std::shared_ptr<TInventoryContainer> m_pInventoryContainer = std::make_shared<TInventoryContainer>();
};

} // namespace dravo::container
