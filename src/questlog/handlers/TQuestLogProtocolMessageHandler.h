#pragma once

#include <QObject>

#include <memory>

namespace shared {
class IClockService;
}

namespace dravo::protobuf::protocol {
class GameclientMessageGetQuestLine;
class GameclientMessageGetQuestLog;
class GameclientMessageTrackQuestflags;
class GameserverMessageQuestLine;
class GameserverMessageQuestLog;
class GameserverMessageTrackQuestflags;
} // namespace dravo::protobuf::protocol

namespace dravo::questlog {

class TQuestLogStorage;

// Turns the server's quest log, quest line and tracked-quest-flags messages
// into the quest log storage. Its request signals are emitted by the quest
// log dialog, which asks through the session's handler.
class TQuestLogProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TQuestLogProtocolMessageHandler(std::shared_ptr<::shared::IClockService> pClockService,
        std::shared_ptr<TQuestLogStorage> pQuestLogStorage);

public slots:
    virtual void handleQuestLogMessage(
        const dravo::protobuf::protocol::GameserverMessageQuestLog &QuestLogMessage);
    virtual void handleQuestLineMessage(
        const dravo::protobuf::protocol::GameserverMessageQuestLine &QuestLineMessage);
    // A full list replaces the tracked list; single updates are merged with
    // the time of their arrival, which the quest tracker highlights.
    virtual void handleTrackedQuestflagsMessage(
        const dravo::protobuf::protocol::GameserverMessageTrackQuestflags &TrackedQuestflagsMessage);

signals:
    void sendGetQuestLog(const dravo::protobuf::protocol::GameclientMessageGetQuestLog &GetQuestLogMessage);
    void sendGetQuestLine(
        const dravo::protobuf::protocol::GameclientMessageGetQuestLine &GetQuestLineMessage);
    void sendTrackQuestflags(
        const dravo::protobuf::protocol::GameclientMessageTrackQuestflags &TrackQuestflagsMessage);

private:
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<TQuestLogStorage> m_pQuestLogStorage;
};

} // namespace dravo::questlog
