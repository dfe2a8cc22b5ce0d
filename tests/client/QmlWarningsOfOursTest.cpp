// The real-client tests fail on what the QML engine says about a file of
// ours, read from the client's log. Each row has a small view provoke one
// form of warning in the engine, in Qt's own words, and the rule reads what
// was written: a view of ours must be found, one of Qt's must not.
#include "QmlWarningsOfOurs.h"

#include "support/Eventually.h"
#include "support/LogCapture.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>

#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

// A property a binding can read but not follow: it has no change signal.
class TUnannounced : public QObject {
    Q_OBJECT
    Q_PROPERTY(int count READ count)

public:
    int count() const { return 3; }
};

struct TProvokedWarning {
    const char *name;
    // The view's address; its text, or none to load it from there.
    const char *url;
    const char *qml;
    bool ours;
};

void PrintTo(const TProvokedWarning &row, std::ostream *pOut)
{
    *pOut << row.name;
}

const TProvokedWarning ProvokedWarnings[] {
    { "a binding loop", "qrc:/qml/Loop.qml", "Item {\n    width: height + 1\n    height: width + 1\n}\n",
        true },
    { "a script reading a property of nothing", "qrc:/qml/Nothing.qml",
        "Item {\n    property var item: null\n    width: item.width\n}\n", true },
    { "a script naming what does not exist", "qrc:/qml/Unknown.qml", "Item {\n    width: noSuchName\n}\n",
        true },
    { "a value of the wrong type", "qrc:/qml/Type.qml",
        "Item {\n    property var unset\n    property string caption: unset\n}\n", true },
    { "a handler of no signal", "qrc:/qml/Handler.qml",
        "Item {\n    id: root\n    Connections { target: root; function onNoSuchSignal() {} }\n}\n", true },
    { "a picture that is not there", "qrc:/qml/Picture.qml",
        "Item {\n    Image { source: \"qrc:/images/no-such-picture.png\" }\n}\n", true },
    { "a loader's file that is not there", "qrc:/qml/Loading.qml",
        "Item {\n    Loader { source: \"NoSuchView.qml\" }\n}\n", true },
    { "a binding over a property that never says it changed", "qrc:/qml/Unannounced.qml",
        "Item {\n    width: unannounced.count\n}\n", true },
    { "a view that cannot be made, its errors logged", "qrc:/qml/Broken.qml",
        "Item {\n    noSuchProperty: 3\n}\n", true },
    { "a view whose file is not there, its errors logged", "qrc:/qml/NoSuchDialog.qml", nullptr, true },
    { "a picture that is not there, for one of Qt's controls", "qrc:/qml/Button.qml",
        "import QtQuick.Controls 2.15\nButton {\n    icon.source: \"qrc:/images/no-such-picture.png\"\n}\n",
        false },
    { "a binding loop in a file Qt builds into its library",
        "qrc:/qt-project.org/imports/QtQuick/Controls.2/Loop.qml",
        "Item {\n    width: height + 1\n    height: width + 1\n}\n", false },
};

class QmlWarningsOfOursTest : public ::testing::TestWithParam<TProvokedWarning> {
protected:
    // What the engine wrote while it made the view, and what the client
    // logs where a view cannot be made.
    QStringList provoke(const TLogCapture &capture)
    {
        const TProvokedWarning &row = GetParam();
        QQmlEngine engine;
        TUnannounced unannounced;
        engine.rootContext()->setContextProperty(QStringLiteral("unannounced"), &unannounced);
        QQmlComponent component(&engine);
        const QUrl url(QString::fromLatin1(row.url));
        if (row.qml != nullptr)
            component.setData(QByteArray("import QtQuick 2.15\n") + row.qml, url);
        else
            component.loadUrl(url);
        const std::unique_ptr<QObject> pView(component.create());
        if (pView == nullptr)
            qWarning() << "The view cannot be made:" << component.errorString();
        EXPECT_EVENTUALLY(!capture.messages().isEmpty());
        return capture.messages();
    }
};

TEST_P(QmlWarningsOfOursTest, TheRuleFindsWhatTheEngineSaysOfOurFilesAlone)
{
    const TLogCapture capture;
    const QStringList messages = provoke(capture);
    const QString log = messages.join(QLatin1Char('\n'));

    const QStringList found = clienttest::qmlWarningsOfOurs(log);
    EXPECT_EQ(!found.isEmpty(), GetParam().ours) << "written:\n"
                                                 << log.toStdString() << "\nfound:\n"
                                                 << found.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Forms, QmlWarningsOfOursTest, ::testing::ValuesIn(ProvokedWarnings));

} // namespace

#include "QmlWarningsOfOursTest.moc"
