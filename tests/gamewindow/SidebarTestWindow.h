#pragma once

#include "gamewindow/qmltypes/GameWindowQmlTypeRegistration.h"
#include "gamewindow/sidebar/TSidebarWidgetControllerBase.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <memory>

// A shown window with the game window's sidebar placeholders, so the sidebar
// layouts are polished and their heights are real.
class TSidebarTestWindow {
public:
    explicit TSidebarTestWindow(int height = 600)
        : m_window(softwareBackend())
    {
        // Sidebar widgets such as the battle list use the client's own QML
        // types and the frame's widget around them, which the client
        // registers before it shows any window.
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::gamewindow::registerGameWindowQmlTypes);
        dravo::qmlcomponents::registerQmlTypes();
        m_window.resize(1000, height);
        QQmlComponent component(&m_engine);
        component.setData(R"(
import QtQuick 2.15
import QtQuick.Layouts 1.15
Item {
    RowLayout { objectName: "leftSidebarPlaceholder"; anchors.left: parent.left; anchors.top: parent.top
        anchors.bottom: parent.bottom; spacing: 0 }
    RowLayout { objectName: "rightSidebarPlaceholder"; anchors.right: parent.right; anchors.top: parent.top
        anchors.bottom: parent.bottom; spacing: 0; layoutDirection: Qt.RightToLeft }
    Item { objectName: "leftSidebarManager"; property QtObject controller }
    Item { objectName: "rightSidebarManager"; property QtObject controller }
})",
            QUrl(QStringLiteral("qrc:/test/GameWindow.qml")));
        m_pRootItem.reset(qobject_cast<QQuickItem *>(component.create()));
        m_pRootItem->setParentItem(m_window.contentItem());
        m_pRootItem->setSize(QSizeF(1000, height));
        m_window.show();
    }

    QQmlEngine *engine() { return &m_engine; }
    QQuickItem *rootItem() const { return m_pRootItem.get(); }
    QQuickWindow *window() { return &m_window; }

private:
    static QWindow *softwareBackend()
    {
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        return nullptr;
    }

    QQuickWindow m_window;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_pRootItem;
};

// The least widget: its options are a size it remembers.
class TTestSidebarWidget : public dravo::gamewindow::TSidebarWidgetControllerBase {
public:
    TTestSidebarWidget(QQuickItem *pGameWindowItem, QQmlEngine *pEngine)
        : TSidebarWidgetControllerBase(
              QUrl(QStringLiteral("qrc:/test/TestSidebarWidget.qml")), pGameWindowItem, pEngine)
    {
    }
    void initializeWidget(std::shared_ptr<dravo::game::IGameSession>) override { }
    void saveWidgetOptions() override { ++savedOptions; }
    void onWidgetOptionsChanged() override { }

    int savedOptions = 0;
};
