#include "config/backup/TConfigBackupImport.h"

#include "config/backup/TConfigBackupReader.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"

#include <QtConcurrent>

namespace dravo::config {

TConfigBackupImport::TConfigBackupImport(
    std::shared_ptr<::shared::TFileSystemHelper> pFileSystemHelper, QObject *pParent)
    : QObject(pParent)
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
{
    qRegisterMetaType<TOutcome>();
    connect(
        &m_Outcome, &QFutureWatcher<TOutcome>::finished, this, [this] { emit finished(m_Outcome.result()); });
}

TConfigBackupImport::~TConfigBackupImport()
{
    m_Outcome.waitForFinished();
}

void TConfigBackupImport::start(const QString &filePath, std::function<QDir(const QString &)> baseDirectoryOf)
{
    if (isRunning())
        return;
    m_Outcome.setFuture(QtConcurrent::run([this, filePath, baseDirectoryOf = std::move(baseDirectoryOf)] {
        return run(filePath, baseDirectoryOf);
    }));
}

TConfigBackupImport::TOutcome TConfigBackupImport::run(
    const QString &filePath, const std::function<QDir(const QString &)> &baseDirectoryOf)
{
    using TConfigBackupException = TConfigBackupReader::TConfigBackupException;
    // Nothing may escape the worker: every failure becomes the outcome's text.
    try {
        QByteArray archive;
        try {
            archive = m_pFileSystemHelper->readFile(filePath);
        } catch (const std::runtime_error &error) {
            throw TConfigBackupException(qtTrId("configbackup_read_backup_failed")
                                             .arg(QString::fromStdString(error.what()))
                                             .toStdString());
        }
        const TConfigBackupReader reader(m_pFileSystemHelper);
        const std::vector<TConfigBackupReader::TEntry> entries = reader.unpack(archive);
        const int total = static_cast<int>(entries.size());
        int reportedHundredth = -1;
        const auto reportProgress = [this, total, &reportedHundredth](int written) {
            const int hundredth = static_cast<int>(qint64(written) * 100 / total);
            if (hundredth == reportedHundredth)
                return;
            reportedHundredth = hundredth;
            // Queued to this object: dropped unheard should it be gone by then.
            QMetaObject::invokeMethod(
                this, [this, written, total] { emit progressed(written, total); }, Qt::QueuedConnection);
        };
        if (total > 0)
            reportProgress(0);
        return { reader.restore(entries, baseDirectoryOf, reportProgress), {} };
    } catch (const std::exception &error) {
        return { {}, QString::fromStdString(error.what()) };
    }
}

} // namespace dravo::config
