#pragma once

#include <QObject>

#include <memory>

namespace dravo::exaltation {

// The exaltation forge: its resources, history and results.
class TExaltationStorage : public QObject {
    Q_OBJECT

public:
    TExaltationStorage() = default;
};

} // namespace dravo::exaltation
