#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace dravo::cyclopedia {
class TMonsterRaceStorage;
}

namespace dravo::bossbestiary {

class TBossTrackerStorage;
class TBosscodexStorage;

// Turns the server's boss tracking and boss codex messages into the storages.
class TBossBestiaryProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TBossBestiaryProtocolMessageHandler(std::shared_ptr<cyclopedia::TMonsterRaceStorage> pMonsterRaceStorage,
        std::shared_ptr<TBossTrackerStorage> pBossTrackerStorage,
        std::shared_ptr<TBosscodexStorage> pBosscodexStorage)
        : m_pMonsterRaceStorage(std::move(pMonsterRaceStorage))
        , m_pBossTrackerStorage(std::move(pBossTrackerStorage))
        , m_pBosscodexStorage(std::move(pBosscodexStorage))
    {
    }

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private:
    std::shared_ptr<cyclopedia::TMonsterRaceStorage> m_pMonsterRaceStorage;
    std::shared_ptr<TBossTrackerStorage> m_pBossTrackerStorage;
    std::shared_ptr<TBosscodexStorage> m_pBosscodexStorage;
};

} // namespace dravo::bossbestiary
