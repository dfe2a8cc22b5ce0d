/*
 * Runs one restore at a time: start() takes the hold on the settings files and hands run() to a
 * worker thread, and the future watcher brings the outcome back to end(), which releases the hold
 * and emits finished. stop() instead raises a flag, waits for the worker, releases the hold itself
 * and returns the outcome to its caller. m_Running keeps the two ways apart, so that a restore is
 * ended by one of them only. The worker does not touch m_Running; the stop flag, which both
 * threads use, is atomic.
 */
#include "config/backup/TConfigBackupImport.h"

#include "config/backup/TConfigBackupReader.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/dravofilesystemhelper/TSettingsFilesHold.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"

#include <QtConcurrent>
#include <QtDebug>

namespace dravo::config {

TConfigBackupImport::TConfigBackupImport(
    std::shared_ptr<shared::TDravoFileSystemHelper> pFileSystemHelper, QObject *pParent)
    : QObject(pParent)
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
{
    // Lets the outcome travel as a signal argument through queued connections, which need the type
    // registered at run time.
    qRegisterMetaType<TOutcome>();
    connect(&m_Outcome, &QFutureWatcher<TOutcome>::finished, this, [this] {
        // Already ended when it was stopped.
        if (m_Running)
            end(m_Outcome.result());
    });
}

TConfigBackupImport::~TConfigBackupImport()
{
    // The worker uses members of this object, so it has to end before they are destroyed.
    stop();
}

void TConfigBackupImport::start(const QString &filePath, std::function<QDir(const QString &)> baseDirectoryOf)
{
    // A call that is turned away here emits no signal, so a caller must not wait for finished.
    if (m_Running || !m_pFileSystemHelper)
        return;
    m_Running = true;
    m_StopRequested = false;
    // Taken before the worker exists, so that no save can slip in between the start and the first
    // restored file.
    m_pFileSystemHelper->settingsFilesHold().hold();
    m_Outcome.setFuture(QtConcurrent::run([this, filePath, baseDirectoryOf = std::move(baseDirectoryOf)] {
        return run(filePath, baseDirectoryOf);
    }));
}

TConfigBackupImport::TOutcome TConfigBackupImport::stop()
{
    if (!m_Running)
        return {};
    qInfo() << "The client closes while the settings are restored: the restore stops.";
    m_StopRequested = true;
    m_Outcome.waitForFinished();
    const TOutcome outcome = m_Outcome.result();
    // The watcher may still deliver its finished signal later; with this cleared, the handler from
    // the constructor ignores it and the hold is not released twice.
    m_Running = false;
    m_pFileSystemHelper->settingsFilesHold().release(outcome.files);
    if (outcome.stopped)
        qInfo() << "The settings restore was stopped; the settings are as they were before it.";
    return outcome;
}

void TConfigBackupImport::end(const TOutcome &outcome)
{
    m_Running = false;
    // Before the report, whose receivers read the files anew: they find
    // what the saves that waited wrote beside the restored files.
    m_pFileSystemHelper->settingsFilesHold().release(outcome.files);
    emit finished(outcome);
}

TConfigBackupImport::TOutcome TConfigBackupImport::run(
    const QString &filePath, const std::function<QDir(const QString &)> &baseDirectoryOf)
{
    using TConfigBackupException = TConfigBackupReader::TConfigBackupException;
    // Nothing may escape the worker: every failure becomes the outcome's text.
    try {
        const std::shared_ptr<::shared::TFileSystemHelper> pFiles =
            m_pFileSystemHelper->getFileSystemHelper();
        QByteArray archive;
        try {
            archive = pFiles->readFile(filePath);
        } catch (const std::runtime_error &error) {
            // Caught again by the outer handler below, which turns the translated text into the
            // outcome's error.
            throw TConfigBackupException(qtTrId("configbackup_read_backup_failed")
                                             .arg(QString::fromStdString(error.what()))
                                             .toStdString());
        }
        const TConfigBackupReader reader(pFiles);
        const std::vector<TConfigBackupReader::TEntry> entries = reader.unpack(archive);
        const int total = static_cast<int>(entries.size());
        // No real hundredth is -1, so the first report, for 0 files, gets through.
        int reportedHundredth = -1;
        const auto reportProgress = [this, total, &reportedHundredth](int written) {
            // Rounded down, which thins out the reports: of 250 files, 1 and 2 still give 0 and
            // are not reported again, while 3 gives 1 and is.
            const int hundredth = static_cast<int>(qint64(written) * 100 / total);
            if (hundredth == reportedHundredth)
                return;
            reportedHundredth = hundredth;
            // Queued to this object: dropped unheard should it be gone by then.
            QMetaObject::invokeMethod(
                this, [this, written, total] { emit progressed(written, total); }, Qt::QueuedConnection);
        };
        // An empty backup reports no progress; the division by the total would fail.
        if (total > 0)
            reportProgress(0);
        const std::optional<TConfigBackupReader::TRestored> restored = reader.restore(
            entries, baseDirectoryOf, reportProgress, [this] { return m_StopRequested.load(); });
        // No result means a stop, not a failure: the error stays empty and the flag alone tells it
        // from success.
        if (!restored) {
            TOutcome outcome;
            outcome.stopped = true;
            return outcome;
        }
        return { restored->names, restored->files, {}, false };
    } catch (const std::exception &error) {
        return { {}, {}, QString::fromStdString(error.what()), false };
    }
}

} // namespace dravo::config
