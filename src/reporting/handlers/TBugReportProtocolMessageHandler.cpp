#include "reporting/handlers/TBugReportProtocolMessageHandler.h"

#include "proto/ClientFeatureMessages.pb.h"
#include "proto/SessionMessages.pb.h"
#include "reporting/storage/TReportingStorage.h"

#include <stdexcept>
#include <utility>

namespace dravo::reporting {

TBugReportProtocolMessageHandler::TBugReportProtocolMessageHandler(
    std::shared_ptr<TReportingStorage> pReportingStorage)
    : m_pReportingStorage(std::move(pReportingStorage))
{
}

void TBugReportProtocolMessageHandler::handleBugReportsAllowedMessage(
    const dravo::protobuf::protocol::GameserverMessageBugReportsAllowed &Message)
{
    const std::int32_t permission = Message.bug_report_state();
    if (permission < static_cast<std::int32_t>(EBugReportPermission::ALLOWED) ||
        permission > static_cast<std::int32_t>(EBugReportPermission::TOO_MANY_REPORTS))
        throw std::runtime_error("unhandled enum value");
    m_pReportingStorage->setBugReportPermission(static_cast<EBugReportPermission>(permission));
}

} // namespace dravo::reporting
