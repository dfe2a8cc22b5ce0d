#pragma once

#include "cyclopedia/staticdata/TMonsterRaceID.h"
#include "input/gameactions/IGameAction.h"
#include "proto/ClientCyclopediaMessages.pb.h"
#include "proto/CyclopediaMessages.pb.h"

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
        std::shared_ptr<TBosscodexStorage> pBosscodexStorage);

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void sendOpenBosscodex(
        const dravo::protobuf::protocol::GameclientMessageOpenBosscodex &OpenBosscodexMessage);
    void requestBosscodexButtonHighlight(dravo::cyclopedia::TMonsterRaceID BossRaceID);

public slots:
    // Race ids are 16 bits wide; a wider one names no boss and is dropped with a warning.
    virtual void handleBosscodexHighlightMessage(
        const dravo::protobuf::protocol::GameserverMessageBosscodexHighlight &BosscodexHighlightMessage);
    virtual void handleBosscodexStaticDataMessage(
        const dravo::protobuf::protocol::GameserverMessageBosscodexStaticData &BosscodexStaticDataMessage);
    // A category the client does not know drops the whole message, before
    // the storage is touched ("unhandled enum value").
    virtual void handleBosscodexMessage(
        const dravo::protobuf::protocol::GameserverMessageBosscodex &BosscodexMessage);

private:
    std::shared_ptr<cyclopedia::TMonsterRaceStorage> m_pMonsterRaceStorage;
    std::shared_ptr<TBossTrackerStorage> m_pBossTrackerStorage;
    std::shared_ptr<TBosscodexStorage> m_pBosscodexStorage;
};

} // namespace dravo::bossbestiary
