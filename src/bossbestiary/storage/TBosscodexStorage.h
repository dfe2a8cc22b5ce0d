#pragma once

#include <QObject>

#include <memory>

namespace dravo::bossbestiary {

// The boss codex: the bosses the character has met and its boss slots.
class TBosscodexStorage : public QObject {
    Q_OBJECT

public:
    TBosscodexStorage() = default;
};

} // namespace dravo::bossbestiary
