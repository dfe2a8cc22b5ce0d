// The controls' one shared tooltip, which Qt makes when a control first shows
// its tooltip: it is not made before, and it comes with the client's close
// policy, leaving Escape to the dialog under it, and with a label that shows
// a text as it stands unless the item showing it says it is markup.
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "qmlcomponents/tooltip/TSharedToolTipSetup.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>
#include <iterator>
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

std::unique_ptr<QQuickWindow> makeWindow(QQmlEngine &engine, const QString &body)
{
    // Chosen once: the scene graph of the first window keeps it.
    if (QQuickWindow::sceneGraphBackend() != QLatin1String("software"))
        QQuickWindow::setSceneGraphBackend(QStringLiteral("software"));
    QQmlComponent component(&engine);
    component.setData(("import QtQuick 2.15\nimport QtQuick.Controls 2.15\nimport QtQuick.Window 2.15\n"
                       "import com.veltrak.qmlcomponents 1.0\n"
                       "Window {\n width: 400; height: 300; visible: true\n property int shown: -1\n" +
                          body + "}\n")
                          .toUtf8(),
        QUrl());
    std::unique_ptr<QQuickWindow> pWindow(qobject_cast<QQuickWindow *>(component.create()));
    EXPECT_NE(pWindow, nullptr) << component.errorString().toStdString();
    return pWindow;
}

TEST(SharedToolTipSetupTest, TheSharedToolTipComesWhenFirstShownAndLeavesEscapeAlone)
{
    dravo::qmlcomponents::registerQmlTypes();
    QQmlEngine engine;
    new dravo::qmlcomponents::TSharedToolTipSetup(engine);
    const std::unique_ptr<QQuickWindow> pWindow = makeWindow(engine,
        QStringLiteral(" Button { text: \"tab\"; ToolTip.text: \"tip\"; ToolTip.visible: shown === 0 }\n"));
    ASSERT_NE(pWindow, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pWindow.get()));
    EXPECT_EQ(sharedToolTip(engine), nullptr) << "made before any control showed its tooltip";

    pWindow->setProperty("shown", 0);
    QObject *pToolTip = sharedToolTip(engine);
    ASSERT_NE(pToolTip, nullptr);
    EXPECT_TRUE(pToolTip->property("visible").toBool());
    // Popup.CloseOnPressOutsideParent | Popup.CloseOnReleaseOutsideParent, without Popup.CloseOnEscape.
    EXPECT_EQ(pToolTip->property("closePolicy").toInt(), 0x2 | 0x8);
    QTest::keyClick(pWindow.get(), Qt::Key_Escape);
    EXPECT_TRUE(pToolTip->property("visible").toBool()) << "Escape closed the tooltip";
}

// An item's tooltip: what the item says of its format, its text, the format
// the label then reads it in (Text.PlainText 0, Text.RichText 1,
// Text.StyledText 4) and whether the label shows the text as it stands.
struct TToolTipOfItem {
    const char *form;
    const char *said;
    const char *text;
    int format;
    bool literal;
};

// In this order: each tooltip follows one of another format.
const TToolTipOfItem ToolTipsOfItems[] = {
    { "a name of the server with markup", "", "<font size=7 color=red>Rat</font> & <img src=a.png>", 0,
        true },
    { "the client's own styled markup", "Text.StyledText", "<b>Spells</b><br>Runes", 4, false },
    { "a text said to be plain", "Text.PlainText", "<b>Spells</b>", 0, true },
    { "the client's own table", "Text.RichText", "<table><tr><td>Mana</td><td>20</td></tr></table>", 1,
        false },
    { "a name of the server after a table", "", "<table><tr><td>Mana</td></tr></table>", 0, true },
};

TEST(SharedToolTipSetupTest, TheLabelShowsATextAsItStandsUnlessItsItemSaysItIsMarkup)
{
    dravo::qmlcomponents::registerQmlTypes();
    QQmlEngine engine;
    new dravo::qmlcomponents::TSharedToolTipSetup(engine);
    QString items;
    for (std::size_t i = 0; i < std::size(ToolTipsOfItems); ++i) {
        const TToolTipOfItem &tip = ToolTipsOfItems[i];
        items += QStringLiteral(" Label {\n  y: %1; text: \"item\"\n  ToolTip.text: \"%2\"\n"
                                "  ToolTip.visible: shown === %3\n")
                     .arg(int(i) * 30)
                     .arg(QString::fromUtf8(tip.text))
                     .arg(int(i));
        if (*tip.said != '\0')
            items += QStringLiteral("  SharedToolTip.textFormat: %1\n").arg(QString::fromUtf8(tip.said));
        items += QStringLiteral(" }\n");
    }
    const std::unique_ptr<QQuickWindow> pWindow = makeWindow(engine, items);
    ASSERT_NE(pWindow, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pWindow.get()));
    // The text as it stands, in the label's font.
    QQmlComponent literalComponent(&engine);
    literalComponent.setData("import QtQuick 2.15\nText { textFormat: Text.PlainText }", QUrl());
    const std::unique_ptr<QObject> pLiteral(literalComponent.create());
    ASSERT_NE(pLiteral, nullptr) << literalComponent.errorString().toStdString();

    for (std::size_t i = 0; i < std::size(ToolTipsOfItems); ++i) {
        const TToolTipOfItem &tip = ToolTipsOfItems[i];
        SCOPED_TRACE(tip.form);
        pWindow->setProperty("shown", int(i));
        QObject *pToolTip = sharedToolTip(engine);
        ASSERT_NE(pToolTip, nullptr);
        ASSERT_TRUE(pToolTip->property("visible").toBool());
        const auto *pLabel = pToolTip->property("contentItem").value<QQuickItem *>();
        ASSERT_NE(pLabel, nullptr);
        EXPECT_EQ(pLabel->property("text").toString(), QString::fromUtf8(tip.text));
        EXPECT_EQ(pLabel->property("textFormat").toInt(), tip.format);
        pLiteral->setProperty("font", pLabel->property("font"));
        pLiteral->setProperty("text", pLabel->property("text"));
        const qreal literalWidth = pLiteral->property("implicitWidth").toReal();
        if (tip.literal)
            EXPECT_DOUBLE_EQ(pLabel->implicitWidth(), literalWidth) << "the markup was read";
        else
            EXPECT_LT(pLabel->implicitWidth(), literalWidth / 2) << "the markup was shown as it stands";
    }
}

} // namespace
