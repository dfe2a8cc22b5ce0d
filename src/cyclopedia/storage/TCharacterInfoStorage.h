#pragma once

#include "cyclopedia/storage/TAchievementStorage.h"

#include <QObject>

#include <memory>

namespace dravo::cyclopedia {

// What the cyclopedia shows of a character.
class TCharacterInfoStorage : public QObject {
    Q_OBJECT

public:
    TCharacterInfoStorage() = default;

    const std::shared_ptr<TAchievementStorage> &getAchievementStorage() const
    {
        return m_pAchievementStorage;
    }

private:
    std::shared_ptr<TAchievementStorage> m_pAchievementStorage = std::make_shared<TAchievementStorage>();
};

} // namespace dravo::cyclopedia
