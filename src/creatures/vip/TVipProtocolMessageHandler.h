#pragma once

#include <QObject>

#include <memory>

namespace dravo::protobuf::protocol {
class GameserverMessageBuddyData;
class GameserverMessageBuddyGroupData;
class GameserverMessageBuddyStatusChange;
} // namespace dravo::protobuf::protocol

namespace dravo::creatures {

class TVipStorage;

// Feeds the VIP storage from the server's VIP messages. A message with a
// state the client does not know is logged and dropped whole.
class TVipProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit TVipProtocolMessageHandler(std::shared_ptr<TVipStorage> pVipStorage);
    ~TVipProtocolMessageHandler() override;

public slots:
    void handleBuddyData(const dravo::protobuf::protocol::GameserverMessageBuddyData &BuddyDataMessage);
    void handleBuddyStatusChange(
        const dravo::protobuf::protocol::GameserverMessageBuddyStatusChange &BuddyStatusChangeMessage);
    void handleBuddyGroupData(
        const dravo::protobuf::protocol::GameserverMessageBuddyGroupData &BuddyGroupData);

private:
    std::shared_ptr<TVipStorage> m_pVipStorage;
};

} // namespace dravo::creatures
