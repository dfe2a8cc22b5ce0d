/*
 * Runs saves at once, or queues them while held and replays the ones still wanted, in order, at
 * the release. Files are matched by path text, so both the queued and the replaced paths are
 * normalised first. Nothing is locked, so calls must stay on one thread.
 */
#include "config/backup/TSettingsFilesHold.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QtDebug>

#include <algorithm>
#include <exception>
#include <utility>

namespace dravo::config {

namespace {

// Turns /data/conf/../conf/a.json into /data/conf/a.json. Links are not resolved.
QString comparablePath(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QStringList comparablePaths(const QStringList &paths)
{
    QStringList comparable;
    comparable.reserve(paths.size());
    for (const QString &path : paths)
        comparable.append(comparablePath(path));
    return comparable;
}

} // namespace

void TSettingsFilesHold::hold()
{
    // A flag, not a count: one release ends it however often it was taken.
    m_Held = true;
}

void TSettingsFilesHold::release(const QStringList &replacedFiles)
{
    m_Held = false;
    QSet<QString> replaced;
    for (const QString &path : replacedFiles)
        replaced.insert(comparablePath(path));
    // Moved out first, so a save that queues another during the loop does not disturb it.
    const std::vector<TWaitingSave> waiting = std::exchange(m_Waiting, {});
    for (const TWaitingSave &save : waiting) {
        // A null pointer alone could also mean that no context was given.
        if (save.hasContext && !save.pContext)
            continue;
        // One replaced file drops the whole save, even if it covers others.
        if (std::any_of(save.files.begin(), save.files.end(),
                [&replaced](const QString &file) { return replaced.contains(file); }))
            continue;
        // Reached from the restore's end in the event loop: a failing save is
        // only told in the log, as it would be had it run at once.
        try {
            save.save();
        } catch (const std::exception &error) {
            qWarning().noquote() << "A save that waited for the settings restore failed:" << error.what();
        }
    }
}

void TSettingsFilesHold::saveOrWait(const QStringList &files, std::function<void()> save, QObject *pContext)
{
    if (!m_Held) {
        save();
        return;
    }
    TWaitingSave waiting { comparablePaths(files), std::move(save), pContext != nullptr, pContext };
    if (pContext) {
        const auto earlier =
            std::find_if(m_Waiting.begin(), m_Waiting.end(), [&waiting](const TWaitingSave &other) {
                return other.pContext == waiting.pContext && other.files == waiting.files;
            });
        // The newer save takes the earlier one's position: A, B, then A again runs as new A, B.
        // Saves without a context are never merged.
        if (earlier != m_Waiting.end()) {
            *earlier = std::move(waiting);
            return;
        }
    }
    m_Waiting.push_back(std::move(waiting));
}

} // namespace dravo::config
