#pragma once

#include <QObject>

#include <memory>

namespace dravo::cyclopedia {

// The bonus effects that bestiary progress unlocks.
class TMonsterBonusEffectStorage : public QObject {
    Q_OBJECT

public:
    TMonsterBonusEffectStorage() = default;
};

} // namespace dravo::cyclopedia
