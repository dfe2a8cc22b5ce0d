#pragma once

#include <QObject>

#include <memory>

namespace dravo::bossbestiary {

// The bosses the character tracks.
class TBossTrackerStorage : public QObject {
    Q_OBJECT

public:
    TBossTrackerStorage() = default;
};

} // namespace dravo::bossbestiary
