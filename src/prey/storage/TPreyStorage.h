#pragma once

#include <QObject>

#include <memory>

namespace dravo::prey {

// The prey slots of the character.
class TPreyStorage : public QObject {
    Q_OBJECT

public:
    TPreyStorage() = default;
};

} // namespace dravo::prey
