// Documents compiled ahead of their first use are made from memory later:
// the synchronous creation finds them and what they import ready.
#include "client/gameclient/TQmlPreloader.h"
#include "support/Eventually.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

namespace {

using dravo::client::TQmlPreloader;

// Removing the directory is how the tests tell memory from disk: afterwards a document can only
// come from what the engine still holds. The engine is declared after the directory, so it is
// destroyed first.
class QmlPreloaderTest : public ::testing::Test {
protected:
    // A document that uses a second one of its directory.
    QUrl writeDocuments()
    {
        writeFile(QStringLiteral("Part.qml"), "import QtQuick 2.15\nRectangle { width: 7 }\n");
        writeFile(QStringLiteral("Whole.qml"), "import QtQuick 2.15\nItem { property Item part: Part {} }\n");
        return QUrl::fromLocalFile(m_directory.filePath(QStringLiteral("Whole.qml")));
    }

    // ASSERT_TRUE returns from the function it stands in, so it needs a void helper; a failure
    // here ends the helper, not the calling test.
    void writeFile(const QString &name, const QByteArray &content)
    {
        QFile file(m_directory.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    void removeDocuments() { ASSERT_TRUE(m_directory.remove()); }

    QTemporaryDir m_directory;
    QQmlEngine m_engine;
};

TEST_F(QmlPreloaderTest, APreloadedDocumentIsMadeLaterWithoutItsFiles)
{
    const QUrl document = writeDocuments();
    const TQmlPreloader preload(&m_engine, { document });
    // Loading goes on after the constructor returns, so the files must stay until it has ended.
    EXPECT_EVENTUALLY(!preload.isLoading());
    removeDocuments();

    QQmlComponent component(&m_engine, document);
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    const std::unique_ptr<QObject> pWhole(component.create());
    ASSERT_NE(pWhole, nullptr);
    // The width of 7 is set only in Part.qml, so finding it proves that the imported document was
    // kept too, not just Whole.qml.
    const QObject *pPart = pWhole->property("part").value<QObject *>();
    ASSERT_NE(pPart, nullptr);
    EXPECT_EQ(pPart->property("width").toInt(), 7);
}

TEST_F(QmlPreloaderTest, ADocumentIsLoadedAgainOnceItsPreloadIsGone)
{
    const QUrl document = writeDocuments();
    {
        const TQmlPreloader preload(&m_engine, { document });
        EXPECT_EVENTUALLY(!preload.isLoading());
    }
    // Trimming drops only what nothing refers to any more, so the inner scope has to destroy the
    // preload first.
    m_engine.trimComponentCache();
    removeDocuments();

    const QQmlComponent component(&m_engine, document);
    EXPECT_TRUE(component.isError()) << "the file is gone";
}

TEST_F(QmlPreloaderTest, AFaultyDocumentIsLeftToTheCreationThatUsesIt)
{
    writeFile(QStringLiteral("Faulty.qml"), "import QtQuick 2.15\nItem { unknownProperty: 1 }\n");
    const QUrl document = QUrl::fromLocalFile(m_directory.filePath(QStringLiteral("Faulty.qml")));
    const TQmlPreloader preload(&m_engine, { document });
    // Loading also counts as ended when a document fails to compile; the error then appears again
    // on the component made below.
    EXPECT_EVENTUALLY(!preload.isLoading());

    const QQmlComponent component(&m_engine, document);
    EXPECT_TRUE(component.isError());
    EXPECT_TRUE(component.errorString().contains(QStringLiteral("unknownProperty")))
        << component.errorString().toStdString();
}

} // namespace
