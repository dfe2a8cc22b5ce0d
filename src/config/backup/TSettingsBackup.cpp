/*
 * Restores a backup on a worker thread and packs archives on the caller's thread. startRestore
 * takes the hold and starts restore(); when the watcher reports the finish, end() releases the
 * hold and emits the outcome. stopRestore ends it the other way: it raises the flag, waits, and
 * releases the hold itself without a signal. The worker shares the file-system helper and the
 * atomic stop flag with the owner's thread, while m_Restoring and the hold stay with the owner's
 * thread.
 */
#include "config/backup/TSettingsBackup.h"

#include "config/backup/TConfigBackupReader.h"
#include "config/backup/TConfigBackupWriter.h"
#include "config/backup/TSettingsFilesHold.h"
#include "config/backup/TSettingsRestore.h"
#include "config/clientoptions/EClientOption.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtConcurrent>
#include <QtDebug>

#include <algorithm>
#include <stdexcept>

namespace dravo::config {

namespace {

// The options file as a backup holds it: the login e-mail address never
// leaves the machine.
QByteArray backedUpOptionsFile(const QByteArray &optionsFile)
{
    // Text that does not parse throws here, so exportSettings ends before an archive is written.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(optionsFile, &error);
    if (error.error != QJsonParseError::NoError)
        throw std::runtime_error(error.errorString().toStdString());
    const QString options = QStringLiteral("options");
    QJsonObject file = document.object();
    QJsonObject values = file.value(options).toObject();
    const QString &emailAddress = getClientOptionName(EClientOption::loginEmailAddress);
    // The key stays with an empty value, and a file without it gains none. Both objects are
    // copies, so the change has to be inserted back level by level.
    if (values.contains(emailAddress)) {
        values.insert(emailAddress, QString());
        file.insert(options, values);
    }
    return QJsonDocument(file).toJson(QJsonDocument::Indented);
}

} // namespace

// A case-sensitive search anywhere in the name: "clientoptions" finds conf/clientoptions.json.
// After a failure or a stop the names are empty, so the answer is false.
bool TSettingsBackup::TOutcome::restored(const char *pText) const
{
    return std::any_of(names.begin(), names.end(),
        [pText](const QString &name) { return name.contains(QLatin1String(pText)); });
}

TSettingsBackup::TSettingsBackup(
    std::shared_ptr<shared::TDravoFileSystemHelper> pFileSystemHelper, QObject *pParent)
    : QObject(pParent)
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pFilesHold(std::make_shared<TSettingsFilesHold>())
{
    qRegisterMetaType<TOutcome>();
    // With this as the context, the slot runs in this object's thread, not the worker's, so
    // m_Restoring needs no lock.
    connect(&m_Outcome, &QFutureWatcher<TOutcome>::finished, this, [this] {
        // Already ended when it was stopped.
        if (m_Restoring)
            end(m_Outcome.result());
    });
}

TSettingsBackup::~TSettingsBackup()
{
    // The worker's lambda uses this and its members, so the wait must end before they are
    // destroyed.
    stopRestore();
}

std::shared_ptr<TSettingsFilesHold> TSettingsBackup::filesHold()
{
    return m_pFilesHold;
}

TSettingsRoots TSettingsBackup::roots() const
{
    return { QDir(m_pFileSystemHelper->getRootPath(shared::EDirectory::CONFIGURATION)),
        QDir(m_pFileSystemHelper->getRootPath(shared::EDirectory::MINIMAP)) };
}

QString TSettingsBackup::recoverInterruptedRestore()
{
    try {
        const TSettingsRestore::TRecovery recovery =
            TSettingsRestore(m_pFileSystemHelper->getFileSystemHelper(), roots()).recover();
        // Put back means a journal still staging, or one replacing with a new file that fails its
        // digest check; what had got further is finished.
        switch (recovery.outcome) {
        case TSettingsRestore::ERecovery::NothingToRecover:
            break;
        case TSettingsRestore::ERecovery::PutBack:
            qWarning() << "A settings restore was interrupted before its files were all there; the settings "
                          "it could tell as its own are as they were before it.";
            break;
        case TSettingsRestore::ERecovery::Finished:
            qWarning() << "A settings restore was interrupted after its files were all there; it is finished "
                          "for the files it could tell as its own.";
            break;
        }
        if (!recovery.keptFiles.isEmpty())
            qWarning().noquote() << "Files that were not as the restore had left them were kept:"
                                 << recovery.keptFiles.join(QStringLiteral(", "));
        return recovery.message();
    } catch (const std::runtime_error &error) {
        return QString::fromUtf8(error.what());
    }
}

void TSettingsBackup::startRestore(const QString &backupFilePath)
{
    if (m_Restoring || !m_pFileSystemHelper)
        return;
    m_Restoring = true;
    // Reset before the worker starts: a flag left from an earlier stop would end the new restore
    // at once.
    m_StopRequested = false;
    // Taken before the worker exists, so that no save slips in between. The roots in the capture
    // below are likewise read on this thread.
    m_pFilesHold->hold();
    m_Outcome.setFuture(QtConcurrent::run(
        [this, backupFilePath, roots = roots()] { return restore(backupFilePath, roots); }));
}

TSettingsBackup::TOutcome TSettingsBackup::stopRestore()
{
    if (!m_Restoring)
        return {};
    qInfo() << "The client closes while the settings are restored: the restore stops.";
    // The worker asks for the flag before each file it stages or replaces, and a last time before
    // it commits. After that the wait lasts until the commit ends, and the outcome is a completed
    // restore.
    m_StopRequested = true;
    m_Outcome.waitForFinished();
    const TOutcome outcome = m_Outcome.result();
    // The watcher's finished signal may still arrive through the event loop; the cleared flag
    // makes its slot skip it, so the hold is not released twice.
    m_Restoring = false;
    m_pFilesHold->release(outcome.files);
    if (outcome.stopped)
        qInfo() << "The settings restore was stopped; the settings are as they were before it.";
    return outcome;
}

void TSettingsBackup::end(const TOutcome &outcome)
{
    // Cleared before the signal, so a receiver may start another restore from its slot.
    m_Restoring = false;
    // Before the report, whose receivers read the files anew: they find
    // what the saves that waited wrote beside the restored files.
    m_pFilesHold->release(outcome.files);
    emit restoreFinished(outcome);
}

TSettingsBackup::TOutcome TSettingsBackup::restore(const QString &filePath, const TSettingsRoots &roots)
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
            throw TConfigBackupException(qtTrId("configbackup_read_backup_failed")
                                             .arg(QString::fromStdString(error.what()))
                                             .toStdString());
        }
        // The whole archive is unpacked in memory first, so a throw here leaves the settings files
        // untouched.
        const std::vector<TConfigBackupReader::TEntry> entries = TConfigBackupReader().unpack(archive);
        int reportedHundredth = -1;
        const auto reportProgress = [this, &reportedHundredth](const TSettingsRestore::TStep &step) {
            // Only staging counts as progress; the renames and removals after it are not reported.
            if (step.phase != TSettingsRestore::EPhase::Staging)
                return;
            // For 3000 files, steps 0 to 29 give 0 and step 30 gives 1, so most steps return
            // early. The start value -1 lets the first 0 through, and qint64 keeps the product
            // from overflowing an int.
            const int hundredth = static_cast<int>(qint64(step.done) * 100 / step.total);
            if (hundredth == reportedHundredth)
                return;
            reportedHundredth = hundredth;
            // Queued to this object: dropped unheard should it be gone by then.
            QMetaObject::invokeMethod(
                this, [this, step] { emit restoreProgressed(step.done, step.total); }, Qt::QueuedConnection);
        };
        // Shows the total before the old files are looked at. An empty backup is left out, as its
        // total of 0 would be a divisor.
        if (!entries.empty())
            reportProgress({ TSettingsRestore::EPhase::Staging, 0, static_cast<int>(entries.size()) });
        const std::optional<TSettingsRestore::TRestored> restored =
            TSettingsRestore(pFiles, roots).restore(entries, reportProgress, [this] {
                return m_StopRequested.load();
            });
        // No value means stopped, while failures arrive as exceptions. The file list stays empty,
        // so the release drops no waiting save as replaced.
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

void TSettingsBackup::exportSettings(const QString &archivePath) const
{
    const QDir base(m_pFileSystemHelper->getRootPath(shared::EDirectory::CONFIGURATION));
    const QString optionsFile =
        m_pFileSystemHelper->getConfigurationFilePath(QStringLiteral("clientoptions.json"));
    TConfigBackupWriter writer(m_pFileSystemHelper->getFileSystemHelper());
    // The edited bytes go into the archive only; the options file on disk keeps its address.
    writer.addFile(optionsFile, base,
        backedUpOptionsFile(m_pFileSystemHelper->getFileSystemHelper()->readFile(optionsFile)));
    writer.addSettingsFiles(m_pFileSystemHelper->getDirectoryPath(shared::EDirectory::CHARACTER_DATA), base);
    // The character files are read here, not when they were added.
    writer.writeArchive(archivePath);
}

void TSettingsBackup::exportMinimap(const QString &archivePath) const
{
    TConfigBackupWriter writer(m_pFileSystemHelper->getFileSystemHelper());
    // The base is the minimap's own root, which may differ from the configuration root; a restore
    // sends names below minimap/ back to it.
    writer.addSettingsFiles(m_pFileSystemHelper->getMinimapDirectory().absolutePath(),
        QDir(m_pFileSystemHelper->getRootPath(shared::EDirectory::MINIMAP)));
    writer.writeArchive(archivePath);
}

} // namespace dravo::config
