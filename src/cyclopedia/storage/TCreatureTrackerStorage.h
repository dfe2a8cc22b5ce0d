#pragma once

#include <QObject>

#include <memory>

namespace dravo::cyclopedia {

// The monsters the character tracks in the bestiary.
class TCreatureTrackerStorage : public QObject {
    Q_OBJECT

public:
    TCreatureTrackerStorage() = default;
};

} // namespace dravo::cyclopedia
