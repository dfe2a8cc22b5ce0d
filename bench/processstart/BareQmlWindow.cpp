// The least Qt Quick application: one window of the client's size, loaded from
// QML by an application engine. The start-up benchmark starts it beside the
// client as the baseline of what a process of this Qt needs to draw a frame.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick 2.15\n"
                    "import QtQuick.Window 2.15\n"
                    "Window { width: 1280; height: 800; visible: true; color: \"#041020\" }\n");
    return engine.rootObjects().isEmpty() ? 1 : application.exec();
}
