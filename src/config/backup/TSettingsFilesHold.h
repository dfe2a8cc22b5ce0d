#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace dravo::config {

// While the player's settings are restored from a backup, the restore owns
// their files: a save that comes meanwhile waits here instead of writing over
// what the restore puts in place. When the restore ends, the saves that
// waited run, but those of a file the restore replaced: what the backup
// brought back is what the player asked for, and the owners of those files
// read them anew. Main thread only.
class TSettingsFilesHold {
public:
    bool isHeld() const { return m_Held; }
    void hold();
    // The paths of the replaced files are absolute.
    void release(const QStringList &replacedFiles);
    // Runs the save at once unless held. A save that waits for a context is
    // dropped when the context is gone by the release, and a later one of
    // the same context and files takes its place.
    void saveOrWait(const QStringList &files, std::function<void()> save, QObject *pContext = nullptr);

private:
    struct TWaitingSave {
        QStringList files;
        std::function<void()> save;
        bool hasContext = false;
        QPointer<QObject> pContext;
    };

    bool m_Held = false;
    std::vector<TWaitingSave> m_Waiting;
};

} // namespace dravo::config
