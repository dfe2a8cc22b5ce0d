#pragma once

#include <QObject>

#include <memory>

namespace dravo::container {

// The slots the character wears and carries.
class TInventoryContainer : public QObject {
    Q_OBJECT

public:
    TInventoryContainer() = default;
};

} // namespace dravo::container
