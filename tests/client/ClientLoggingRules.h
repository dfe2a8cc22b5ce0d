#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace clienttest {

// The logging rules of the client programs a fixture starts while it lives:
// what the client then logs ("movement.debug=true": where the world puts
// the player) is what the fixture reads of it. The test process's own
// logging has read its rules already and is left as it is.
class TClientLoggingRules {
public:
    explicit TClientLoggingRules(const QByteArray &rules) { qputenv("QT_LOGGING_RULES", rules); }
    ~TClientLoggingRules() { qunsetenv("QT_LOGGING_RULES"); }
    TClientLoggingRules(const TClientLoggingRules &) = delete;
    TClientLoggingRules &operator=(const TClientLoggingRules &) = delete;
};

} // namespace clienttest
