#pragma once

#include <QObject>

#include <memory>

namespace dravo::protobuf::protocol {
class GameclientMessageBugReport;
class GameserverMessageBugReportsAllowed;
} // namespace dravo::protobuf::protocol

namespace dravo::reporting {

class TReportingStorage;

// Keeps the server's bug-report permission in the storage and sends the
// client's reports.
class TBugReportProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit TBugReportProtocolMessageHandler(std::shared_ptr<TReportingStorage> pReportingStorage);

signals:
    void sendBugReport(const dravo::protobuf::protocol::GameclientMessageBugReport &BugReportMessage);

public slots:
    // Throws std::runtime_error "unhandled enum value" for a permission
    // outside 0 to 3, which leaves the stored one as it was.
    void handleBugReportsAllowedMessage(
        const dravo::protobuf::protocol::GameserverMessageBugReportsAllowed &Message);

private:
    std::shared_ptr<TReportingStorage> m_pReportingStorage;
};

} // namespace dravo::reporting
