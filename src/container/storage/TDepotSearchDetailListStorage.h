#pragma once

#include "container/storage/TObjectCountStorage.h"

#include <QObject>

#include <memory>

namespace dravo::container {

// The depot search's list of the places an object lies in.
class TDepotSearchDetailListStorage : public QObject {
    Q_OBJECT

public:
    TDepotSearchDetailListStorage() = default;

    const std::shared_ptr<TObjectCountStorage> &getObjectCountStorage() const
    {
        return m_pObjectCountStorage;
    }

private:
    std::shared_ptr<TObjectCountStorage> m_pObjectCountStorage = std::make_shared<TObjectCountStorage>();
};

} // namespace dravo::container
