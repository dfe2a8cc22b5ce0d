#pragma once

#include <QObject>

#include <memory>

namespace dravo::cyclopedia {

// The achievements the game knows, from the static data.
class TStaticAchievementStorage : public QObject {
    Q_OBJECT

public:
    TStaticAchievementStorage() = default;
};

} // namespace dravo::cyclopedia
