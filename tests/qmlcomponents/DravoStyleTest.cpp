// The shared style: every name a view reads from it exists.
#include "qmlcomponents/registration/QmlTypeRegistration.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

std::unique_ptr<QObject> createStyleReader(QQmlEngine &engine, const char *pQml)
{
    QQmlComponent component(&engine);
    component.setData(pQml, QUrl(QStringLiteral("qrc:/test/DravoStyleTest.qml")));
    std::unique_ptr<QObject> pObject(component.create());
    EXPECT_NE(pObject, nullptr) << component.errorString().toStdString();
    return pObject;
}

// A misspelt or removed name is no error in QML: the colour silently falls
// back to black, so the views' sources are read for every name they use,
// and the style's own for none.
TEST(DravoStyleTest, EveryNameTheViewsReadIsDefined)
{
    dravo::qmlcomponents::registerQmlTypes();
    QQmlEngine engine;
    const std::unique_ptr<QObject> pStyle = createStyleReader(engine,
        "import QtQuick 2.15\n"
        "import \"qrc:/qmlcomponents\"\n"
        "QtObject { readonly property QtObject style: DravoStyle }\n");
    ASSERT_NE(pStyle, nullptr);
    const QObject *pDravoStyle = pStyle->property("style").value<QObject *>();
    ASSERT_NE(pDravoStyle, nullptr);
    const QMetaObject *pMeta = pDravoStyle->metaObject();
    std::set<QString> defined;
    for (int i = 0; i < pMeta->propertyCount(); ++i)
        defined.insert(QString::fromLatin1(pMeta->property(i).name()));
    for (int i = 0; i < pMeta->methodCount(); ++i)
        defined.insert(QString::fromLatin1(pMeta->method(i).name()));

    const QRegularExpression use(QStringLiteral("\\bDravoStyle\\.(\\w+)"));
    int filesUsingIt = 0;
    QDirIterator files(QStringLiteral(DRAVO_QML_SOURCE_DIR), { QStringLiteral("*.qml") }, QDir::Files,
        QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        // A style value taken from the style itself is a binding to itself:
        // black, whatever it was meant to be.
        const bool isTheStyle = QFileInfo(file.fileName()).fileName() == QLatin1String("DravoStyle.qml");
        bool usesIt = false;
        for (auto match = use.globalMatch(text); match.hasNext();) {
            const QString name = match.next().captured(1);
            EXPECT_FALSE(isTheStyle) << "the style reads DravoStyle." << name.toStdString() << " from itself";
            usesIt = true;
            EXPECT_TRUE(defined.count(name) == 1)
                << file.fileName().toStdString() << " reads DravoStyle." << name.toStdString();
        }
        filesUsingIt += usesIt ? 1 : 0;
    }
    EXPECT_GT(filesUsingIt, 0) << "no view found under " << DRAVO_QML_SOURCE_DIR;
}

} // namespace
