#pragma once

#include <QObject>

#include <memory>

namespace dravo::cyclopedia {

// The bestiary's monster races and what the character knows of them.
class TMonsterRaceStorage : public QObject {
    Q_OBJECT

public:
    TMonsterRaceStorage() = default;
};

} // namespace dravo::cyclopedia
