// The controls' one shared tooltip, which Qt makes when a control first shows
// its tooltip: it is not made before, and it comes with the client's close
// policy, leaving Escape to the dialog under it.
#include "qmlcomponents/tooltip/TSharedToolTipClosePolicy.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace {

// The shared tooltip is the engine's child; none before it is made.
QObject *sharedToolTip(const QQmlEngine &engine)
{
    for (QObject *pChild : engine.children()) {
        if (pChild->inherits("QQuickToolTip"))
            return pChild;
    }
    return nullptr;
}

TEST(SharedToolTipClosePolicyTest, TheSharedToolTipComesWhenFirstShownAndLeavesEscapeAlone)
{
    QQuickWindow::setSceneGraphBackend(QStringLiteral("software"));
    QQmlEngine engine;
    new dravo::qmlcomponents::TSharedToolTipClosePolicy(engine);
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\nimport QtQuick.Controls 2.15\nimport QtQuick.Window 2.15\n"
                      "Window {\n width: 200; height: 200; visible: true\n property bool tipShown: false\n"
                      " Button { text: \"tab\"; ToolTip.text: \"tip\"; ToolTip.visible: tipShown }\n}\n",
        QUrl());
    const std::unique_ptr<QQuickWindow> pWindow(qobject_cast<QQuickWindow *>(component.create()));
    ASSERT_NE(pWindow, nullptr) << component.errorString().toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pWindow.get()));
    EXPECT_EQ(sharedToolTip(engine), nullptr) << "made before any control showed its tooltip";

    pWindow->setProperty("tipShown", true);
    QObject *pToolTip = sharedToolTip(engine);
    ASSERT_NE(pToolTip, nullptr);
    EXPECT_TRUE(pToolTip->property("visible").toBool());
    // Popup.CloseOnPressOutsideParent | Popup.CloseOnReleaseOutsideParent, without Popup.CloseOnEscape.
    EXPECT_EQ(pToolTip->property("closePolicy").toInt(), 0x2 | 0x8);
    QTest::keyClick(pWindow.get(), Qt::Key_Escape);
    EXPECT_TRUE(pToolTip->property("visible").toBool()) << "Escape closed the tooltip";
}

} // namespace
