/*
 * Sets the two fields on the caller's message and sends nothing; the text goes out as UTF-8.
 */
#include "reporting/handlers/BugReportMessage.h"

#include "proto/ClientFeatureMessages.pb.h"

namespace dravo::reporting {

void fillBugReportMessage(
    protobuf::protocol::GameclientMessageBugReport &message, std::int32_t category, const QString &text)
{
    message.set_category(category);
    message.set_text_2(text.toStdString());
}

} // namespace dravo::reporting
