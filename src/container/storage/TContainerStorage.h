#pragma once

#include "container/storage/TInventoryContainer.h"

#include <QObject>

#include <memory>

namespace dravo::container {

// The open containers and the inventory of the character.
class TContainerStorage : public QObject {
    Q_OBJECT

public:
    TContainerStorage() = default;

    const std::shared_ptr<TInventoryContainer> &getInventoryContainer() const
    {
        return m_pInventoryContainer;
    }

private:
    std::shared_ptr<TInventoryContainer> m_pInventoryContainer = std::make_shared<TInventoryContainer>();
};

} // namespace dravo::container
