#pragma once

#include "input/gameactions/IGameAction.h"
#include "input/gameactions/TGameActionValue.h"

#include <QObject>

#include <memory>

namespace dravo::protobuf::protocol {
class GameclientMessageTrackQuestflags;
}

namespace dravo::questlog {

class TQuestLogStorage;

// Turns a change of the tracked quest flags into the complete new set the
// server is asked to track. The storage follows the server's answer only.
class TQuestLogGameActionHandler : public QObject {
    Q_OBJECT

public:
    explicit TQuestLogGameActionHandler(std::shared_ptr<TQuestLogStorage> pQuestLogStorage);

signals:
    void sendTrackQuestflags(
        const dravo::protobuf::protocol::GameclientMessageTrackQuestflags &TrackQuestflagsMessage);

public slots:
    // Acts on the change of the tracked quest flags and lets every other action pass.
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void handleChangeTrackedQuestflagsGameAction(
        const std::shared_ptr<const dravo::input::TGameActionChangeTrackedQuestflags> &pGameAction);

private:
    std::shared_ptr<TQuestLogStorage> m_pQuestLogStorage;
};

} // namespace dravo::questlog
