#pragma once

#include <QByteArray>
#include <QString>

class QDir;

namespace dravo::config {

// How the recovery of an interrupted restore looks at what lies where a
// journal says: a journal may be damaged or not the restore's own at all, so
// nothing is read through a link, nothing waits on a pipe or a device, and
// nothing larger than the restore could have written is read.
struct TPlainFile {
    enum class EState {
        Missing,
        // A link, a folder, a pipe, a device: nothing the restore writes.
        NoPlainFile,
        TooLarge,
        Unreadable,
        Read,
    };

    EState state = EState::Missing;
    QByteArray data;
};

TPlainFile readPlainFile(const QString &path, qint64 maximumSize);

// Whether the folder of the path is the root or lies below it with every link
// on the way resolved: a character's folder that is a link to elsewhere
// leads out of the settings folder.
bool liesBelow(const QDir &root, const QString &path);

} // namespace dravo::config
