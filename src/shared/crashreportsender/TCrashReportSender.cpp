/*
 * Carries one crash report upload from the request to the final signal. sendCrashReport() sets
 * m_Sending and, for a full report, reads both dumps in a job on the writer whose returned
 * function goes on to post(). That builds the form and starts the request, and the manager's
 * finished signal leads to onCrashReportSendingFinished(). A failure is reported there at once; a
 * success first takes another writer job that deletes the dumps. m_Sending stays set along the
 * whole path, so there is one form at a time.
 */
#include "shared/crashreportsender/TCrashReportSender.h"

#include "shared/crashhandler/TCrashReportData.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TPlayerFileWriter.h"
#include "shared/network/ServiceUrlPolicy.h"
#include "shared/network/TNetworkReplyGuard.h"

#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

namespace shared {

namespace {

// Quotes and line breaks are encoded too, so a name cannot end the quoted header parameter it is
// put into: a "b" becomes a%20%22b%22. The result is pure ASCII, which makes fromLatin1()
// lossless.
QString percentEncoded(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QHttpPart filePart(const QString &name, const QString &filePath, const QByteArray &content)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
    // Both values go into one arg() call, which replaces the markers in a single pass. With
    // chained calls, a sequence such as %20 in the encoded file name could be taken for a marker.
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
        QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"")
            .arg(name, percentEncoded(QFileInfo(filePath).fileName())));
    part.setBody(content);
    return part;
}

QHttpPart annotationPart(const QString &key, const QString &value)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/plain; charset=utf-8"));
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
        QStringLiteral("form-data; name=\"%1\"").arg(percentEncoded(key)));
    part.setBody(value.toUtf8());
    return part;
}

} // namespace

TCrashReportSender::TCrashReportSender(
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> pFileSystemHelper, const QString &dumpPath,
    const QString &sessionPath, std::shared_ptr<TCrashReportData> pData,
    std::shared_ptr<TPlayerFileWriter> pWriter, QObject *parent)
    : QObject(parent)
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pNetworkAccessManager(new QNetworkAccessManager(this))
    , m_dumpPath(dumpPath)
    , m_sessionPath(sessionPath)
    , m_pData(std::move(pData))
    , m_pWriter(pWriter ? std::move(pWriter) : std::make_shared<TPlayerFileWriter>())
{
    // Connected to the manager instead of a single reply, so this one connection serves later
    // uploads as well.
    connect(m_pNetworkAccessManager, &QNetworkAccessManager::finished, this,
        &TCrashReportSender::onCrashReportSendingFinished);
}

TCrashReportSender::~TCrashReportSender() = default;

void TCrashReportSender::sendCrashReport(bool sendFullReport, const QUrl &crashReportUrl)
{
    // The running upload still reads its form; replacing it would pull the data from under it.
    if (m_Sending)
        return;
    // The report holds the dump, the session's traffic and the machine's id.
    if (!isAcceptableServiceUrl(crashReportUrl)) {
        // toDisplayString() keeps a password contained in the address out of the log.
        qCritical().noquote() << "Uploading crash report failed: the address"
                              << crashReportUrl.toDisplayString() << "is neither https nor on this machine";
        emit crashReportSendingFinished(false);
        return;
    }
    // Set before the dumps are read, so a second call during the reading is already ignored.
    m_Sending = true;
    if (!sendFullReport) {
        post(false, {}, {}, crashReportUrl);
        return;
    }
    // The job works on its own copies of the file helper and the paths; `this` is used only in the
    // function it returns.
    m_pWriter->run(
        [this, pFiles = m_pFileSystemHelper, dumpPath = m_dumpPath, sessionPath = m_sessionPath,
            crashReportUrl]() -> std::function<void()> {
            const QByteArray dump = pFiles->readFileIfExists(dumpPath);
            const QByteArray session = pFiles->readFileIfExists(sessionPath);
            return [this, dump, session, crashReportUrl] { post(true, dump, session, crashReportUrl); };
        },
        this);
}

void TCrashReportSender::post(
    bool fullReport, const QByteArray &dump, const QByteArray &session, const QUrl &crashReportUrl)
{
    m_pMultiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType, this);
    if (fullReport) {
        m_pMultiPart->append(filePart(QStringLiteral("minidump"), m_dumpPath, dump));
        // The session dump is optional: without content it gets no part, while the minidump part
        // is present in each full report.
        if (!session.isEmpty())
            m_pMultiPart->append(filePart(QStringLiteral("sessiondump"), m_sessionPath, session));
    }
    for (const auto &[key, value] : m_pData->annotations)
        m_pMultiPart->append(annotationPart(key, value));

    QNetworkReply *reply = m_pNetworkAccessManager->post(QNetworkRequest(crashReportUrl), m_pMultiPart);
    new TNetworkReplyGuard(reply, TNetworkReplyLimits {});
}

void TCrashReportSender::onCrashReportSendingFinished(QNetworkReply *reply)
{
    // deleteLater() keeps the reply usable for the rest of this slot, which still runs inside the
    // manager's signal.
    reply->deleteLater();
    m_pMultiPart->deleteLater();
    m_pMultiPart = nullptr;

    const TNetworkReplyGuard *guard = TNetworkReplyGuard::of(reply);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (guard->error() != QNetworkReply::NoError) {
        // A reply without an HTTP status reads as 0 and fails here too; 204 passes, 404 does not.
        qCritical().noquote() << "Uploading crash report failed:" << guard->errorString();
    } else if (status < 200 || status > 299) {
        qCritical().noquote() << "Uploading crash report failed:"
                              << QStringLiteral("HTTP status %1").arg(status);
    } else {
        // m_Sending remains set during the deletion, so no new upload can start reading dumps that
        // are being removed.
        m_pWriter->run(
            [this, pFiles = m_pFileSystemHelper]() -> std::function<void()> {
                try {
                    pFiles->removeAllCrashDumps();
                } catch (const std::runtime_error &error) {
                    // The receiver has the report; the dumps are offered again at the next start.
                    qWarning().noquote() << "The crash dumps could not be removed:" << error.what();
                }
                return [this] {
                    // Cleared before the signal, so that a connected slot can start the next
                    // upload directly.
                    m_Sending = false;
                    emit crashReportSendingFinished(true);
                };
            },
            this);
        return;
    }
    m_Sending = false;
    emit crashReportSendingFinished(false);
}

} // namespace shared
