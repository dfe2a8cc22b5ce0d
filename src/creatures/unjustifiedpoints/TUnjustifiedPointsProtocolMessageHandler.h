#pragma once

#include <QObject>

#include <memory>

namespace dravo::protobuf::protocol {
class GameserverMessagePvpSituations;
class GameserverMessageUnjustifiedPoints;
} // namespace dravo::protobuf::protocol

namespace dravo::creatures {

class TUnjustifiedPointsStorage;

// Feeds the unjustified-points storage from the server's two messages; every
// value is cut to a byte and an absent window reads as nothing.
class TUnjustifiedPointsProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit TUnjustifiedPointsProtocolMessageHandler(std::shared_ptr<TUnjustifiedPointsStorage> pStorage);
    ~TUnjustifiedPointsProtocolMessageHandler() override;

public slots:
    void handleUnjustifiedPoints(
        const dravo::protobuf::protocol::GameserverMessageUnjustifiedPoints &UnjustifiedPointsMessage);
    void handlePvpSituations(
        const dravo::protobuf::protocol::GameserverMessagePvpSituations &PvpSituationsMessage);

private:
    std::shared_ptr<TUnjustifiedPointsStorage> m_pStorage;
};

} // namespace dravo::creatures
