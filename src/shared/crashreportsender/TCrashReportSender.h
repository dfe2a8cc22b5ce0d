#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QHttpMultiPart;
class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

namespace dravo::shared {
class TDravoFileSystemHelper;
}

namespace shared {

struct TCrashReportData;
class TPlayerFileWriter;

// Uploads one stored crash report (dump, session dump and annotations) as a
// multipart form. The stored dumps are deleted only once the receiver has
// accepted the report, so a failed upload can be offered again at the next start.
// The dumps are read and deleted on the player files' writer, never where a
// frame waits.
class TCrashReportSender : public QObject {
    Q_OBJECT

public:
    TCrashReportSender(std::shared_ptr<dravo::shared::TDravoFileSystemHelper> pFileSystemHelper,
        const QString &dumpPath, const QString &sessionPath, std::shared_ptr<TCrashReportData> pData,
        std::shared_ptr<TPlayerFileWriter> pWriter = nullptr, QObject *parent = nullptr);
    ~TCrashReportSender() override;

    // Posts the report to `crashReportUrl`, once the dumps are read; without
    // the full report only the annotations are sent. Ignored while an upload
    // is running; an address that is neither https nor loopback fails at once
    // and keeps the dumps. A success is told once the dumps are deleted.
    void sendCrashReport(bool sendFullReport, const QUrl &crashReportUrl);

signals:
    void crashReportSendingFinished(bool succeeded);

private:
    // Without the full report the form holds the annotations only.
    void post(bool fullReport, const QByteArray &dump, const QByteArray &session, const QUrl &crashReportUrl);
    void onCrashReportSendingFinished(QNetworkReply *reply);

    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> m_pFileSystemHelper;
    QNetworkAccessManager *m_pNetworkAccessManager;
    QString m_dumpPath;
    QString m_sessionPath;
    std::shared_ptr<TCrashReportData> m_pData;
    std::shared_ptr<TPlayerFileWriter> m_pWriter;
    // From the request until the reply has been handled.
    bool m_Sending = false;
    QHttpMultiPart *m_pMultiPart = nullptr;
};

} // namespace shared
