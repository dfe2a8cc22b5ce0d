#include "shared/startup/BackgroundPreparation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QSslConfiguration>
#include <QtConcurrent>

#include <dlfcn.h>

namespace shared {

namespace {

// A plugin library loaded here, and never unloaded, is only looked up when
// Qt loads it from the same file later. The dynamic loader's own lock makes
// that safe from any thread.
void loadPluginLibraries(const QDir &directory)
{
    for (const QString &file : directory.entryList({ QStringLiteral("*.so") }, QDir::Files))
        dlopen(QFile::encodeName(directory.filePath(file)).constData(), RTLD_LAZY);
}

void loadPluginLibraries(const QStringList &libraryPaths, const QString &pluginType)
{
    for (const QString &libraryPath : libraryPaths)
        loadPluginLibraries(QDir(libraryPath + QLatin1Char('/') + pluginType));
}

} // namespace

void prepareStartUpInBackground(const QStringList &qmlModuleDirectories)
{
    // In the order the start-up needs them.
    QtConcurrent::run([qmlModuleDirectories, libraryPaths = QCoreApplication::libraryPaths(),
                          qmlImports = QDir(QLibraryInfo::location(QLibraryInfo::Qml2ImportsPath))] {
        for (const QString &module : qmlModuleDirectories)
            loadPluginLibraries(QDir(qmlImports.filePath(module)));
        loadPluginLibraries(libraryPaths, QStringLiteral("imageformats"));
        loadPluginLibraries(libraryPaths, QStringLiteral("bearer"));
        QSslConfiguration::defaultConfiguration();
    });
}

} // namespace shared
