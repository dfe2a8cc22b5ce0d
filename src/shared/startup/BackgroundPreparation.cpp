#include "shared/startup/BackgroundPreparation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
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

// Calls a function without arguments of a library the program has loaded
// already, if it has; nothing when it has not. Its result is not used.
template<typename TResult>
void callInLoadedLibrary(const char *pLibrary, const char *pFunction)
{
    if (void *pHandle = dlopen(pLibrary, RTLD_LAZY | RTLD_NOLOAD)) {
        if (void *pCalled = dlsym(pHandle, pFunction))
            reinterpret_cast<TResult (*)()>(pCalled)();
        dlclose(pHandle);
    }
}

} // namespace

void prepareStartUpInBackground(const QStringList &qmlModuleDirectories)
{
    // In the order the start-up needs them, the fonts first.
    QtConcurrent::run(
        [qmlModuleDirectories, qmlImports = QDir(QLibraryInfo::location(QLibraryInfo::Qml2ImportsPath))] {
            // The first font look-up (by the controls' style as their module is
            // imported, while the main thread waits for it) fills Qt's font
            // database: fontconfig reads its configuration and font cache, and
            // Qt lists every installed font and matches the default one. All of
            // it is kept for every thread. Qt fills the database under its lock,
            // where another thread's look-up waits for it; fontconfig would let a
            // thread that comes while it reads read everything again beside it.
            // So this comes first, and through Qt. The font engine it makes
            // is this thread's alone (Qt keeps engines for the thread that
            // made them), but on the way Qt keeps the default font's fallback
            // families, which the QML thread's first engine would look for.
            QFontMetrics(QGuiApplication::font()).height();
            for (const QString &module : qmlModuleDirectories)
                loadPluginLibraries(QDir(qmlImports.filePath(module)));
        });
}

void prepareFirstRequestsInBackground()
{
    QtConcurrent::run([libraryPaths = QCoreApplication::libraryPaths()] {
        loadPluginLibraries(libraryPaths, QStringLiteral("imageformats"));
        loadPluginLibraries(libraryPaths, QStringLiteral("bearer"));
        QSslConfiguration::defaultConfiguration();
        // Setting up the default configuration draws random numbers, for
        // which OpenSSL (loaded by Qt) keeps generators of this thread's own.
        // It frees them as the thread ends, which for a pool thread is as the
        // program ends, and that can come after OpenSSL's own clean-up at
        // exit, which then leaves them behind. The thread frees them here;
        // should it draw again, OpenSSL makes new ones.
        callInLoadedLibrary<void>("libcrypto.so.3", "OPENSSL_thread_stop");
    });
}

} // namespace shared
