#pragma once

#include "cyclopedia/storage/TStaticAchievementStorage.h"

#include <QObject>

#include <memory>

namespace dravo::cyclopedia {

// The achievements of the character shown in the cyclopedia.
class TAchievementStorage : public QObject {
    Q_OBJECT

public:
    TAchievementStorage() = default;

    const std::shared_ptr<TStaticAchievementStorage> &getStaticAchievementStorage() const
    {
        return m_pStaticAchievementStorage;
    }

private:
    std::shared_ptr<TStaticAchievementStorage> m_pStaticAchievementStorage =
        std::make_shared<TStaticAchievementStorage>();
};

} // namespace dravo::cyclopedia
