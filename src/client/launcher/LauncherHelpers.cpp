#include "client/launcher/LauncherHelpers.h"

#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QtDebug>

namespace dravo::client {
namespace {

const QString LauncherFileName = QStringLiteral("Dravo");
const QString ForcePatchMarkerFileName = QStringLiteral("FORCE_PATCH");

QString forcePatchMarkerPath()
{
    return dravo::shared::applicationBaseDir().absoluteFilePath(ForcePatchMarkerFileName);
}

} // namespace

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
    const QString launcherDirectory = QFileInfo(*launcher).canonicalPath();
    // Only the launcher gets its directory as library path; the client's own
    // environment stays as it was.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_LIBRARY_PATH"), launcherDirectory);
    process.setProcessEnvironment(environment);
    process.setProgram(*launcher);
    process.setArguments(arguments);
    process.setWorkingDirectory(launcherDirectory);
    return process.startDetached();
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
