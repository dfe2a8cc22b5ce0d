#pragma once

#include <QObject>

#include <memory>

namespace dravo::container {

// The objects in the character's stash.
class TStashStorage : public QObject {
    Q_OBJECT

public:
    TStashStorage() = default;
};

} // namespace dravo::container
