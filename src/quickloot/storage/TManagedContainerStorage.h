#pragma once

#include <QObject>

#include <memory>

namespace dravo::quickloot {

// The containers the server fills with quick loot, by loot category.
class TManagedContainerStorage : public QObject {
    Q_OBJECT

public:
    TManagedContainerStorage() = default;
};

} // namespace dravo::quickloot
