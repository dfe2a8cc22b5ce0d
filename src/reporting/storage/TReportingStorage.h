#pragma once

#include <QObject>

#include <cstdint>
#include <memory>

namespace dravo::reporting {

// Whether the server accepts bug reports now.
class TReportingStorage : public QObject {
    Q_OBJECT

public:
    TReportingStorage() = default;

    // -1 until the server has said.
    std::int32_t getBugReportState() const { return m_BugReportState; }

private:
    std::int32_t m_BugReportState = -1;
};

} // namespace dravo::reporting
