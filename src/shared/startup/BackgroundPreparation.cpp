#include "shared/startup/BackgroundPreparation.h"

#include <QCoreApplication>
#include <QDir>
#include <QSslConfiguration>
#include <QtConcurrent>

#include <dlfcn.h>

namespace shared {

namespace {

// A plugin library loaded here, and never unloaded, is only looked up when
// Qt loads it from the same file later. The dynamic loader's own lock makes
// that safe from any thread.
void loadPluginLibraries(const QStringList &libraryPaths, const QString &pluginType)
{
    for (const QString &libraryPath : libraryPaths) {
        const QDir plugins(libraryPath + QLatin1Char('/') + pluginType);
        for (const QString &file : plugins.entryList({ QStringLiteral("*.so") }, QDir::Files))
            dlopen(QFile::encodeName(plugins.filePath(file)).constData(), RTLD_LAZY);
    }
}

} // namespace

void prepareStartUpInBackground()
{
    // In the order the start-up needs them.
    QtConcurrent::run([libraryPaths = QCoreApplication::libraryPaths()] {
        loadPluginLibraries(libraryPaths, QStringLiteral("imageformats"));
        loadPluginLibraries(libraryPaths, QStringLiteral("bearer"));
        QSslConfiguration::defaultConfiguration();
    });
}

} // namespace shared
