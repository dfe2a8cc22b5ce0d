#pragma once

#include <QObject>

#include <memory>

namespace dravo::container {

// How many objects of each type the character has at hand.
class TObjectCountStorage : public QObject {
    Q_OBJECT

public:
    TObjectCountStorage() = default;
};

} // namespace dravo::container
