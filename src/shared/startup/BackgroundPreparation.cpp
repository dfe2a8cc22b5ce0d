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
        // Setting up the default configuration draws random numbers, for
        // which OpenSSL (loaded by Qt) keeps generators of this thread's own.
        // It frees them as the thread ends, which for a pool thread is as the
        // program ends, and that can come after OpenSSL's own clean-up at
        // exit, which then leaves them behind. The thread frees them here;
        // should it draw again, OpenSSL makes new ones.
        if (void *pCrypto = dlopen("libcrypto.so.3", RTLD_LAZY | RTLD_NOLOAD)) {
            if (void *pStop = dlsym(pCrypto, "OPENSSL_thread_stop"))
                reinterpret_cast<void (*)()>(pStop)();
            dlclose(pCrypto);
        }
    });
}

} // namespace shared
