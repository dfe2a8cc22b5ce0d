#pragma once

#include "cyclopedia/staticdata/TMonsterRaceID.h"
#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace dravo::protobuf::protocol {
class GameclientMessageEditBossSlot;
class GameclientMessageOpenBossSlots;
class GameclientMessageOpenBosscodex;
class GameserverMessageBossSlots;
class GameserverMessageBossTracking;
class GameserverMessageBosscodex;
class GameserverMessageBosscodexHighlight;
class GameserverMessageBosscodexStaticData;
class GameserverMessageShowMessageDialog;
} // namespace dravo::protobuf::protocol

namespace dravo::cyclopedia {
class TMonsterRaceStorage;
}

namespace dravo::bossbestiary {

class TBossTrackerStorage;
class TBosscodexStorage;

// Turns the server's boss tracking, boss codex and boss slot messages into
// the storages; the boss tabs send their requests through its signals.
class TBossBestiaryProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TBossBestiaryProtocolMessageHandler(std::shared_ptr<cyclopedia::TMonsterRaceStorage> pMonsterRaceStorage,
        std::shared_ptr<TBossTrackerStorage> pBossTrackerStorage,
        std::shared_ptr<TBosscodexStorage> pBosscodexStorage);

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void sendEditBossSlot(
        const dravo::protobuf::protocol::GameclientMessageEditBossSlot &EditBossSlotMessage);
    void sendOpenBossSlots(
        const dravo::protobuf::protocol::GameclientMessageOpenBossSlots &OpenBossSlotsMessage);
    void sendOpenBosscodex(
        const dravo::protobuf::protocol::GameclientMessageOpenBosscodex &OpenBosscodexMessage);
    void requestBosscodexButtonHighlight(dravo::cyclopedia::TMonsterRaceID BossRaceID);

public slots:
    // Every list with bosses replaces the tracked ones.
    virtual void handleBossTrackingMessage(
        const dravo::protobuf::protocol::GameserverMessageBossTracking &BossTrackingMessage);
    // Race ids are 16 bits wide; a wider one names no boss and is dropped with a warning.
    virtual void handleBosscodexHighlightMessage(
        const dravo::protobuf::protocol::GameserverMessageBosscodexHighlight &BosscodexHighlightMessage);
    virtual void handleBosscodexStaticDataMessage(
        const dravo::protobuf::protocol::GameserverMessageBosscodexStaticData &BosscodexStaticDataMessage);
    // A category the client does not know drops the whole message, before
    // the storage is touched ("unhandled enum value").
    virtual void handleBosscodexMessage(
        const dravo::protobuf::protocol::GameserverMessageBosscodex &BosscodexMessage);
    // Checked whole like the boss list; the storage signals only a change.
    virtual void handleBossSlotsMessage(
        const dravo::protobuf::protocol::GameserverMessageBossSlots &BossSlotsMessage);
    // Only the bosscodex's own message kind; the others belong to other handlers.
    virtual void handleShowMessageDialogMessage(
        const dravo::protobuf::protocol::GameserverMessageShowMessageDialog &ShowMessageDialogMessage);

private:
    std::shared_ptr<cyclopedia::TMonsterRaceStorage> m_pMonsterRaceStorage;
    std::shared_ptr<TBossTrackerStorage> m_pBossTrackerStorage;
    std::shared_ptr<TBosscodexStorage> m_pBosscodexStorage;
};

} // namespace dravo::bossbestiary
