// The client's QML comes compiled with the program, so that a first start
// (a new install, or the first after an update) compiles none of it: loading
// it leaves nothing in the disk cache of compiled QML, which keeps serving
// the QML that is not compiled ahead.
#include "client/ClientResources.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Where Qt keeps the compiled form of a document: named by the hash of its
// file's path (":/qml/..." for a resource).
QString cacheEntryOf(const QDir &cache, const QUrl &document)
{
    const QString path = QQmlFile::urlToLocalFileOrQrc(document);
    return cache.filePath(
        QString::fromLatin1(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex()) +
        QStringLiteral(".qmlc"));
}

TEST(QmlCompiledAheadTest, LoadingTheClientsQmlCompilesNoneOfItIntoTheDiskCache)
{
    dravo::client::initializeClientResources();
    dravo::qmlcomponents::registerQmlTypes();
    // The cache in a folder of the test's own (Qt reads the folder it is
    // told by QML_DISK_CACHE_PATH once in a program, the user's on every look).
    QTemporaryDir cacheHome;
    ASSERT_TRUE(cacheHome.isValid());
    const QByteArray formerCacheHome = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome.path()));
    const QDir cache(
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/qmlcache"));

    // A document of the test's own, which no build compiles: it shows where
    // the cache keeps what is compiled as it is loaded.
    QTemporaryDir sources;
    QFile own(sources.filePath(QStringLiteral("Own.qml")));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("import QtQuick 2.15\nItem { width: 3 }\n");
    own.close();

    QQmlEngine engine;
    const QUrl ownDocument = QUrl::fromLocalFile(own.fileName());
    const QQmlComponent ownComponent(&engine, ownDocument);
    ASSERT_TRUE(ownComponent.isReady()) << ownComponent.errorString().toStdString();
    EXPECT_TRUE(QFile::exists(cacheEntryOf(cache, ownDocument)))
        << "a document compiled as it is loaded is kept in the cache";

    // The window, the start screen and a shared component, of three modules.
    for (const char *document : { "qrc:/qml/clientwindow.qml", "qrc:/qml/gamewindow.qml",
             "qrc:/qml/StartScreenInformation.qml", "qrc:/qmlcomponents/DravoButton.qml" }) {
        const QUrl url(QString::fromLatin1(document));
        const QQmlComponent component(&engine, url);
        EXPECT_TRUE(component.isReady()) << document << component.errorString().toStdString();
        EXPECT_FALSE(QFile::exists(cacheEntryOf(cache, url))) << document;
    }
    if (formerCacheHome.isNull())
        qunsetenv("XDG_CACHE_HOME");
    else
        qputenv("XDG_CACHE_HOME", formerCacheHome);
}

} // namespace
