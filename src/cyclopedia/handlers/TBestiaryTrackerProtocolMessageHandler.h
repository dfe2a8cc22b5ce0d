#pragma once

#include "cyclopedia/staticdata/TMonsterRaceID.h"

#include <QObject>

#include <memory>

namespace dravo::protobuf::protocol {
class GameclientMessageTrackBestiaryRace;
class GameserverMessageBestiaryTracker;
} // namespace dravo::protobuf::protocol

namespace dravo::cyclopedia {

class TCreatureTrackerStorage;

// Turns the server's lists of tracked creatures into the creature tracker
// storage and sends the player's track and untrack requests.
class TBestiaryTrackerProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit TBestiaryTrackerProtocolMessageHandler(
        std::shared_ptr<TCreatureTrackerStorage> pCreatureTrackerStorage);

    void requestTrackBestiaryRace(TMonsterRaceID raceId, bool track);

signals:
    void sendTrackBestiaryRace(
        const dravo::protobuf::protocol::GameclientMessageTrackBestiaryRace &TrackBestiaryRaceMessage);

public slots:
    void handleBestiaryTrackerMessage(
        const dravo::protobuf::protocol::GameserverMessageBestiaryTracker &BestiaryTrackerMessage);

private:
    std::shared_ptr<TCreatureTrackerStorage> m_pCreatureTrackerStorage;
};

} // namespace dravo::cyclopedia
