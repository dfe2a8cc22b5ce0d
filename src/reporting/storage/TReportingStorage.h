#pragma once

#include <QObject>

#include <cstdint>

namespace dravo::reporting {

// Whether the server lets the player send bug reports, and why not.
enum class EBugReportPermission : std::int32_t {
    NOT_YET_SET = -1,
    ALLOWED = 0,
    BLACKLISTED = 1,
    NOT_ENOUGH_LOYALTY = 2,
    TOO_MANY_REPORTS = 3,
};

// The session's bug-report permission; it changes only when the server says.
class TReportingStorage : public QObject {
    Q_OBJECT

public:
    TReportingStorage() = default;

    EBugReportPermission getBugReportPermission() const { return m_BugReportPermission; }
    void setBugReportPermission(EBugReportPermission permission);

signals:
    void bugReportPermissionChanged();

private:
    EBugReportPermission m_BugReportPermission = EBugReportPermission::NOT_YET_SET;
};

} // namespace dravo::reporting
