#pragma once

#include <QObject>

#include <memory>

namespace dravo::prey {

// The hunting tasks of the character.
class TPreyHuntingTaskStorage : public QObject {
    Q_OBJECT

public:
    TPreyHuntingTaskStorage() = default;
};

} // namespace dravo::prey
