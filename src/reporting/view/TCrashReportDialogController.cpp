/*
 * Shows the annotations of a crash report and lets the player send or discard it. The data object
 * is shared and kept from showDialog() on: the QML properties read it, and sendReport() writes the
 * player's choices into its annotations before the signal goes out. The log messages are one
 * annotation holding JSON text, shown apart from the others and removed from a minimal report.
 */
#include "reporting/view/TCrashReportDialogController.h"

#include "shared/crashhandler/TCrashHandler.h"
#include "shared/crashhandler/TCrashReportData.h"
#include "shared/textformatting/DateTimeFormatting.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace dravo::reporting {

namespace {
const QString LogMessagesKey = QStringLiteral("LogMessages");
}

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
    // Set before the dialog is created because the properties are CONSTANT: with no change signal,
    // QML would not read them again.
    m_pCrashReportData = std::move(CrashReportData);
    createDialog();
    gamewindow::TDialogControllerBase::showDialog();
}

QString TCrashReportDialogController::submittedInformation() const
{
    if (!m_pCrashReportData)
        return {};
    QStringList lines;
    for (const auto &[key, value] : m_pCrashReportData->annotations) {
        if (key != LogMessagesKey)
            lines.append(QStringLiteral("%1: %2").arg(key, value));
    }
    return lines.join(QLatin1Char('\n'));
}

QString TCrashReportDialogController::logMessages() const
{
    if (!m_pCrashReportData)
        return {};
    const QJsonObject annotations =
        ::shared::jsonDocumentFromStringMap(m_pCrashReportData->annotations).object();
    if (!annotations.contains(LogMessagesKey))
        return qtTrId("crashreport_dialog_no_log_messages");
    // The annotation is a string that itself holds a JSON array, so it is wrapped as
    // {"LogMessages": [...]} and parsed as an object. Text that does not parse gives an empty
    // array and an empty result, not the text for missing log messages.
    const QJsonArray messages =
        QJsonDocument::fromJson(QStringLiteral("{\"%1\": %2}")
                                    .arg(LogMessagesKey, annotations.value(LogMessagesKey).toString())
                                    .toUtf8())
            .object()
            .value(LogMessagesKey)
            .toArray();
    QStringList lines;
    for (const QJsonValue &message : messages) {
        const QJsonObject entry = message.toObject();
        // A missing or non-numeric Timestamp counts as 0, and a missing Message leaves that part
        // of the line empty.
        lines.append(QStringLiteral("%1: %2").arg(shared::formatTimestampWithSeconds(static_cast<quint32>(
                                                      entry.value(QStringLiteral("Timestamp")).toInt())),
            entry.value(QStringLiteral("Message")).toString()));
    }
    return lines.join(QLatin1Char('\n'));
}

void TCrashReportDialogController::sendReport(const QString &PlayerComment, bool FullReport)
{
    if (!m_pCrashReportData)
        return;
    auto &annotations = m_pCrashReportData->annotations;
    annotations[QStringLiteral("Comment")] = PlayerComment;
    // This changes the shared object itself, so the log messages are gone for its other holders
    // too.
    if (!FullReport)
        annotations.erase(LogMessagesKey);
    annotations[QStringLiteral("ReportType")] =
        FullReport ? QStringLiteral("Full") : QStringLiteral("Minimal");
    closeDialog();
    // The signal carries just the flag, so the comment and the report type have to be in the
    // shared annotations by now.
    emit requestSendCrashReport(FullReport);
}

void TCrashReportDialogController::discardReport()
{
    closeDialog();
}

} // namespace dravo::reporting
