#pragma once

#include <QString>

#include <cstdint>

namespace dravo::protobuf::protocol {
class GameclientMessageBugReport;
}

namespace dravo::reporting {

// Sets what every bug report carries, its category and the player's text, on
// the message; the dialog adds the kind of report. Both are always present on
// the wire, even as 0 and as an empty text.
void fillBugReportMessage(
    protobuf::protocol::GameclientMessageBugReport &message, std::int32_t category, const QString &text);

} // namespace dravo::reporting
