/*
 * Hands over from the client to its launcher and answers path questions for the start.
 * startLauncher asks findLauncher for the program, builds the argument and environment arrays for
 * it, and spawns it as a process of its own. The two marker functions share one path, so what one
 * creates the other finds, even in a later run. The launcher and graphics lookups report failure
 * through their return value, not by an exception.
 */
#include "client/launcher/LauncherHelpers.h"

#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QtDebug>

#include <cstring>
#include <spawn.h>
#include <vector>

namespace dravo::client {
namespace {

const QString LauncherFileName = QStringLiteral("Dravo");
const QString ForcePatchMarkerFileName = QStringLiteral("FORCE_PATCH");

QString forcePatchMarkerPath()
{
    return dravo::shared::applicationBaseDir().absoluteFilePath(ForcePatchMarkerFileName);
}

} // namespace

// Climbs until a plain file matches or cdUp fails at the root. From /opt/game/bin it tries
// /opt/game/bin/Dravo, /opt/game/Dravo, /opt/Dravo and /Dravo, then returns nullopt. The nearest
// match wins.
std::optional<QString> findLauncher(const QDir &startDirectory)
{
    QDir directory(startDirectory.absolutePath());
    while (true) {
        const QFileInfo candidate(directory.absoluteFilePath(LauncherFileName));
        if (candidate.isFile())
            return candidate.absoluteFilePath();
        if (!directory.cdUp())
            return std::nullopt;
    }
}

bool startLauncher(const QStringList &arguments)
{
    const std::optional<QString> launcher = findLauncher(QDir(QCoreApplication::applicationDirPath()));
    if (!launcher) {
        qWarning().noquote() << "The launcher was not found above" << QCoreApplication::applicationDirPath();
        return false;
    }
    // Symbolic links are resolved here: if the launcher was found through a link, its working
    // directory and library path are those of the real file, while argv[0] keeps the path as
    // found.
    const QString launcherDirectory = QFileInfo(*launcher).canonicalPath();
    // Only the launcher gets its directory as library path; the client's own
    // environment stays as it was.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Replaces an inherited value instead of extending it.
    environment.insert(QStringLiteral("LD_LIBRARY_PATH"), launcherDirectory);

    std::vector<QByteArray> argumentBytes { QFile::encodeName(*launcher) };
    for (const QString &argument : arguments)
        argumentBytes.push_back(argument.toLocal8Bit());
    std::vector<QByteArray> environmentBytes;
    for (const QString &variable : environment.toStringList())
        environmentBytes.push_back(variable.toLocal8Bit());
    // The pointers refer into the byte arrays, which must therefore stay alive and unchanged until
    // posix_spawn returns. The closing null marks the end of the array: two arguments give four
    // entries, the launcher, both arguments and null.
    const auto pointersTo = [](std::vector<QByteArray> &texts) {
        std::vector<char *> pointers;
        for (QByteArray &text : texts)
            pointers.push_back(text.data());
        pointers.push_back(nullptr);
        return pointers;
    };
    std::vector<char *> argv = pointersTo(argumentBytes);
    std::vector<char *> envp = pointersTo(environmentBytes);

    // Spawned, not forked: a fork copies this thread alone, and a lock another
    // thread held at that moment (the allocator's among them) stays held in the
    // copy, which then may never reach the launcher. The launcher leads a
    // session of its own, as it outlives the client.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, QFile::encodeName(launcherDirectory).constData());
    pid_t launcherProcess = 0;
    // posix_spawn returns the error number itself and does not set errno, hence strerror(error).
    // The path must be absolute, because the child changes directory before it executes the
    // launcher.
    const int error =
        posix_spawn(&launcherProcess, argv.front(), &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        qWarning().noquote() << "The launcher" << *launcher
                             << "could not be started:" << std::strerror(error);
        return false;
    }
    return true;
}

void createForcePatchMarker()
{
    QFile marker(forcePatchMarkerPath());
    if (marker.open(QIODevice::WriteOnly | QIODevice::Truncate))
        marker.close();
}

bool forcePatchMarkerExists()
{
    return QFileInfo::exists(forcePatchMarkerPath());
}

QDir openGraphicsLibraryDirectory(bool useVersionOne)
{
    QDir directory(QCoreApplication::applicationDirPath());
    // A failed cd leaves the directory unchanged; the caller still gets a usable directory, with a
    // warning in the log.
    if (!directory.cd(useVersionOne ? QStringLiteral("angle_v1") : QStringLiteral("angle_current"))) {
        qWarning() << "Could not find Google ANGLE subdirectory in:"
                   << QDir(QCoreApplication::applicationDirPath()).canonicalPath();
        return QDir(QCoreApplication::applicationDirPath());
    }
    return directory;
}

void prependToPath(const QString &directoryPath)
{
    const QByteArray previous = qgetenv("PATH");
    qputenv("PATH", QDir::toNativeSeparators(directoryPath).toLocal8Bit() + ';' + previous);
}

} // namespace dravo::client
