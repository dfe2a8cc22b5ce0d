#pragma once

#include <QDir>
#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

namespace dravo::shared {
class TDravoFileSystemHelper;
}

namespace dravo::config {

// Reads, unpacks and restores a settings backup on a worker thread: a backup
// of thousands of files takes many seconds to write file by file, and the
// client has to answer input meanwhile. From its start until it has reported
// its end it owns the settings files: their saves wait in the file-system
// helper's hold. Progress and the end are reported on the thread that owns
// the object.
class TConfigBackupImport : public QObject {
    Q_OBJECT
public:
    struct TOutcome {
        QStringList names;
        // The absolute paths of the files the restore put in place.
        QStringList files;
        // The translated reason of a failure; empty when the backup was restored.
        QString error;
        // Stopped before the end: the old files are all back.
        bool stopped = false;
    };

    explicit TConfigBackupImport(
        std::shared_ptr<shared::TDravoFileSystemHelper> pFileSystemHelper, QObject *pParent = nullptr);
    // Stops a running restore, which must not write on after its owner is gone.
    ~TConfigBackupImport() override;

    bool isRunning() const { return m_Running; }
    // Starts unless a restore runs. The base directories are called on the
    // worker and must depend on nothing but the values they hold.
    void start(const QString &filePath, std::function<QDir(const QString &)> baseDirectoryOf);
    // Stops a running restore before its next file and waits for it, so that
    // the client closes without a half restored tree; nothing is reported.
    // What it ended with: stopped, unless it had just finished.
    TOutcome stop();

signals:
    // Written files out of those to restore, at most once for each hundredth.
    void progressed(int written, int total);
    // The saves that waited have run when it arrives.
    void finished(const dravo::config::TConfigBackupImport::TOutcome &outcome);

private:
    TOutcome run(const QString &filePath, const std::function<QDir(const QString &)> &baseDirectoryOf);
    // Hands the settings files back to their owners.
    void end(const TOutcome &outcome);

    std::shared_ptr<shared::TDravoFileSystemHelper> m_pFileSystemHelper;
    QFutureWatcher<TOutcome> m_Outcome;
    bool m_Running = false;
    std::atomic_bool m_StopRequested { false };
};

} // namespace dravo::config

Q_DECLARE_METATYPE(dravo::config::TConfigBackupImport::TOutcome)
