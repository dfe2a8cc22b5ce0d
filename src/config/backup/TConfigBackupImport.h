#pragma once

#include <QDir>
#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace shared {
class TFileSystemHelper;
}

namespace dravo::config {

// Reads, unpacks and restores a settings backup on a worker thread: a backup
// of thousands of files takes many seconds to write file by file, and the
// client has to answer input meanwhile. Progress and the end are reported on
// the thread that owns the object.
class TConfigBackupImport : public QObject {
    Q_OBJECT
public:
    struct TOutcome {
        QStringList names;
        // The translated reason of a failure; empty when the backup was restored.
        QString error;
    };

    explicit TConfigBackupImport(
        std::shared_ptr<::shared::TFileSystemHelper> pFileSystemHelper, QObject *pParent = nullptr);
    // Waits for a running restore, which must not write on after its owner is gone.
    ~TConfigBackupImport() override;

    bool isRunning() const { return m_Outcome.isRunning(); }
    // Starts unless a restore runs. The base directories are called on the
    // worker and must depend on nothing but the values they hold.
    void start(const QString &filePath, std::function<QDir(const QString &)> baseDirectoryOf);

signals:
    // Written files out of those to restore, at most once for each hundredth.
    void progressed(int written, int total);
    void finished(const dravo::config::TConfigBackupImport::TOutcome &outcome);

private:
    TOutcome run(const QString &filePath, const std::function<QDir(const QString &)> &baseDirectoryOf);

    std::shared_ptr<::shared::TFileSystemHelper> m_pFileSystemHelper;
    QFutureWatcher<TOutcome> m_Outcome;
};

} // namespace dravo::config

Q_DECLARE_METATYPE(dravo::config::TConfigBackupImport::TOutcome)
