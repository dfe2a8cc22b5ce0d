// A tooltip popup that closes on Escape takes the key while it shows: the
// dialog under the pointer then stays open at the first press. The controls'
// shared tooltip leaves Escape alone (TSharedToolTipSetup); a
// tooltip of a file's own says how it closes, and never on Escape.
#include "QmlTextReader.h"

#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using qmltext::readQmlDocument;
using qmltext::TQmlObject;

void expectNoTooltipClosesOnEscape(const TQmlObject &object, const QString &file)
{
    if (object.type == QLatin1String("ToolTip")) {
        const auto policy = object.bindings.find(QStringLiteral("closePolicy"));
        if (policy == object.bindings.end())
            ADD_FAILURE() << file.toStdString() << ":" << object.line
                          << ": a ToolTip closing on Escape, as by default: use DravoToolTip";
        else if (policy->second.contains(QLatin1String("CloseOnEscape")))
            ADD_FAILURE() << file.toStdString() << ":" << object.line << ": a ToolTip closing on Escape";
    }
    for (const TQmlObject &child : object.children)
        expectNoTooltipClosesOnEscape(child, file);
}

TEST(QmlTooltipCloseTest, NoTooltipOfTheClientTakesEscape)
{
    const QString sourceDirectory = QStringLiteral(DRAVO_SOURCE_DIR "/src/");
    QDirIterator folder(
        sourceDirectory, { QStringLiteral("*.qml") }, QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (folder.hasNext()) {
        const QString path = folder.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        expectNoTooltipClosesOnEscape(readQmlDocument(QString::fromUtf8(file.readAll())), path);
        ++files;
    }
    ASSERT_GT(files, 100);
}

} // namespace
