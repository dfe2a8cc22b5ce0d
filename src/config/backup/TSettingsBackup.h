#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

namespace dravo::shared {
class TDravoFileSystemHelper;
}

namespace dravo::config {

class TSettingsFilesHold;
struct TSettingsRoots;

// The settings backup of the player's files, one service for the program's
// life. It packs the settings and the minimap into archives, and restores a
// backup on a worker thread: thousands of files take many seconds, and the
// client has to answer input meanwhile. From a restore's start until it has
// reported its end it owns the settings files, whose saves wait in its
// hold. Its journal lets the next start finish or undo a restore that was
// killed. Progress and the end are reported on the thread that owns it.
class TSettingsBackup : public QObject {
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

        // Whether the name of a restored file holds the text.
        bool restored(const char *pText) const;
    };

    explicit TSettingsBackup(
        std::shared_ptr<shared::TDravoFileSystemHelper> pFileSystemHelper, QObject *pParent = nullptr);
    // Stops a running restore, which must not write on after its owner is gone.
    ~TSettingsBackup() override;

    // Where the saves of the options, the character files and the minimap
    // wait while a restore runs.
    std::shared_ptr<TSettingsFilesHold> filesHold();
    // Finishes or undoes a restore that was killed: at the start, before any
    // setting is read. What could not be done, and the files kept because
    // they were not as the restore had left them, are told in the text, for
    // the player; it is empty otherwise.
    QString recoverInterruptedRestore();

    bool isRestoring() const { return m_Restoring; }
    // Starts unless a restore runs. The folders are those of the file-system
    // helper at the start.
    void startRestore(const QString &backupFilePath);
    // Stops a running restore before its next file and waits for it, so that
    // the client closes without a half restored tree; nothing is reported.
    // What it ended with: stopped, unless it had just finished.
    TOutcome stopRestore();

    // The options file as the player's backups hold it (without the login
    // address) and every character's files; failures throw std::runtime_error.
    void exportSettings(const QString &archivePath) const;
    void exportMinimap(const QString &archivePath) const;

signals:
    // Written files out of those to restore, at most once for each hundredth.
    void restoreProgressed(int written, int total);
    // The saves that waited have run when it arrives.
    void restoreFinished(const dravo::config::TSettingsBackup::TOutcome &outcome);

private:
    TSettingsRoots roots() const;
    TOutcome restore(const QString &filePath, const TSettingsRoots &roots);
    // Hands the settings files back to their owners.
    void end(const TOutcome &outcome);

    std::shared_ptr<shared::TDravoFileSystemHelper> m_pFileSystemHelper;
    const std::shared_ptr<TSettingsFilesHold> m_pFilesHold;
    QFutureWatcher<TOutcome> m_Outcome;
    bool m_Restoring = false;
    std::atomic_bool m_StopRequested { false };
};

} // namespace dravo::config

Q_DECLARE_METATYPE(dravo::config::TSettingsBackup::TOutcome)
