#pragma once

#include "qmlcomponents/registration/QmlTypeRegistration.h"

#include <QByteArray>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <memory>

// A window whose game window item is made from inline QML, for tests that
// send real mouse and key events through the application's event filters.
class TFrameTestWindow {
public:
    explicit TFrameTestWindow(const QByteArray &gameWindowQml)
        : m_window(softwareBackend())
    {
        // The inline QML may name the client's own types, which the client
        // registers before it shows any window.
        dravo::qmlcomponents::registerQmlTypes();
        m_window.resize(400, 300);
        QQmlComponent component(&m_engine);
        component.setData(gameWindowQml, QUrl(QStringLiteral("qrc:/test/GameWindow.qml")));
        m_pGameWindowItem.reset(qobject_cast<QQuickItem *>(component.create()));
        if (m_pGameWindowItem) {
            m_pGameWindowItem->setParentItem(m_window.contentItem());
            m_pGameWindowItem->setSize(QSizeF(400, 300));
        }
        m_window.show();
    }

    QQuickWindow *window() { return &m_window; }
    QQmlEngine *engine() { return &m_engine; }
    QQuickItem *gameWindowItem() const { return m_pGameWindowItem.get(); }
    QQuickItem *item(const char *objectName) const
    {
        return m_pGameWindowItem->findChild<QQuickItem *>(QString::fromLatin1(objectName));
    }
    // The scene point at the centre of a named item.
    QPoint centreOf(const char *objectName, QPointF offset = QPointF()) const
    {
        QQuickItem *pItem = item(objectName);
        return pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2) + offset).toPoint();
    }

private:
    // The offscreen platform has no OpenGL; the software scene graph draws
    // without it. Chosen before the window is made.
    static QWindow *softwareBackend()
    {
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        return nullptr;
    }

    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_pGameWindowItem;
};

// Runs the event loop until the condition holds, five seconds at most.
template<typename TCondition>
bool eventually(TCondition condition)
{
    return QTest::qWaitFor(condition, 5000);
}
