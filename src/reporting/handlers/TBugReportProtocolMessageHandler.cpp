/*
 * Takes the server's permission message, checks its value and hands it to the storage.
 */
#include "reporting/handlers/TBugReportProtocolMessageHandler.h"

#include "proto/ClientFeatureMessages.pb.h"
#include "proto/SessionMessages.pb.h"
#include "reporting/storage/TReportingStorage.h"
#include "shared/valuetypes/CheckedEnum.h"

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
    // NOT_YET_SET is -1 and lies below the accepted range, so a message cannot put the storage
    // back to it. The check runs before the setter is called.
    m_pReportingStorage->setBugReportPermission(shared::checkedEnum(
        Message.bug_report_state(), EBugReportPermission::ALLOWED, EBugReportPermission::TOO_MANY_REPORTS));
}

} // namespace dravo::reporting
