/*
 * Stores the permission before emitting the signal, and emits nothing when the value is unchanged.
 */
#include "reporting/storage/TReportingStorage.h"

namespace dravo::reporting {

void TReportingStorage::setBugReportPermission(EBugReportPermission permission)
{
    if (permission == m_BugReportPermission)
        return;
    m_BugReportPermission = permission;
    emit bugReportPermissionChanged();
}

} // namespace dravo::reporting
