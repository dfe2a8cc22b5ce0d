#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"

#include <QString>

#include <memory>

namespace shared {
struct TCrashReportData;
}

namespace dravo::reporting {

// Offers the report of a crash of an earlier run: shows what it says, asks
// for the player's comment and whether to send it in full or minimal.
// Cancelling sends nothing; the dump is offered again at the next start.
class TCrashReportDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString submittedInformation READ submittedInformation CONSTANT)
    Q_PROPERTY(QString logMessages READ logMessages CONSTANT)

public:
    TCrashReportDialogController(QQmlEngine *pEngine, QQuickItem *pDialogParentItem);
    ~TCrashReportDialogController() override;

    using gamewindow::TDialogControllerBase::showDialog;
    void createDialog() override;

    // Every annotation but the log messages, "key: value" in key order.
    QString submittedInformation() const;
    // The log messages, one "time: message" line each.
    QString logMessages() const;

    Q_INVOKABLE void sendReport(const QString &PlayerComment, bool FullReport);
    Q_INVOKABLE void discardReport();

public slots:
    void showDialog(std::shared_ptr<::shared::TCrashReportData> CrashReportData);

signals:
    void requestSendCrashReport(bool SendFullReport);

private:
    std::shared_ptr<::shared::TCrashReportData> m_pCrashReportData;
};

} // namespace dravo::reporting
