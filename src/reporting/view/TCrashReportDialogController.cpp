#include "reporting/view/TCrashReportDialogController.h"

#include "shared/crashhandler/TCrashReportData.h"

namespace dravo::reporting {

TCrashReportDialogController::TCrashReportDialogController(QQmlEngine *pEngine, QQuickItem *pDialogParentItem)
    : gamewindow::TDialogControllerBase(pEngine, pDialogParentItem)
{
}

TCrashReportDialogController::~TCrashReportDialogController() = default;

void TCrashReportDialogController::createDialog()
{
    createDialogItem(QUrl(QStringLiteral("qrc:/qml/CrashReportDialog.qml")));
}

void TCrashReportDialogController::showDialog(std::shared_ptr<::shared::TCrashReportData> CrashReportData)
{
    m_pCrashReportData = std::move(CrashReportData);
    emit annotationsChanged();
    createDialog();
    gamewindow::TDialogControllerBase::showDialog();
}

QVariantMap TCrashReportDialogController::annotations() const
{
    QVariantMap annotations;
    if (m_pCrashReportData) {
        for (const auto &[key, value] : m_pCrashReportData->annotations)
            annotations.insert(key, value);
    }
    return annotations;
}

void TCrashReportDialogController::sendReport(const QString &PlayerComment, bool FullReport)
{
    if (!m_pCrashReportData)
        return;
    m_pCrashReportData->annotations[QStringLiteral("Comment")] = PlayerComment;
    m_pCrashReportData->annotations[QStringLiteral("ReportType")] =
        FullReport ? QStringLiteral("Full") : QStringLiteral("Minimal");
    closeDialog();
    emit requestSendCrashReport(FullReport);
}

void TCrashReportDialogController::discardReport()
{
    // The dump stays on disk and is offered again at the next start.
    closeDialog();
}

} // namespace dravo::reporting
