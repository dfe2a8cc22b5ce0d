#pragma once

#include <QObject>

#include <memory>

namespace dravo::reporting {

class TReportingStorage;

// Turns the server's bug report permission into the reporting storage.
class TBugReportProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit TBugReportProtocolMessageHandler(std::shared_ptr<TReportingStorage> pReportingStorage)
        : m_pReportingStorage(std::move(pReportingStorage))
    {
    }

private:
    std::shared_ptr<TReportingStorage> m_pReportingStorage;
};

} // namespace dravo::reporting
