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
#include <QtGlobal>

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

// The text item of a tooltip that shows its text.
const QQuickItem *labelOf(const QObject *pToolTip)
{
    auto *pContent = pToolTip->property("contentItem").value<QQuickItem *>();
    if (pContent == nullptr)
        return nullptr;
    const QString text = pToolTip->property("text").toString();
    for (const QQuickItem *pItem : pContent->findChildren<QQuickItem *>()) {
        if (pItem->inherits("QQuickText") && pItem->property("text").toString() == text)
            return pItem;
    }
    return pContent->inherits("QQuickText") ? pContent : nullptr;
}

std::unique_ptr<QQuickWindow> makeWindow(
    QQmlEngine &engine, const QString &body, QSize size = QSize(400, 300))
{
    // Chosen once: the scene graph of the first window keeps it.
    if (QQuickWindow::sceneGraphBackend() != QLatin1String("software"))
        QQuickWindow::setSceneGraphBackend(QStringLiteral("software"));
    QQmlComponent component(&engine);
    component.setData(
        QStringLiteral("import QtQuick 2.15\nimport QtQuick.Controls 2.15\nimport QtQuick.Window 2.15\n"
                       "import com.veltrak.qmlcomponents 1.0\nimport \"qrc:/qmlcomponents\"\n"
                       "Window {\n width: %1; height: %2; visible: true\n property int shown: -1\n%3}\n")
            .arg(size.width())
            .arg(size.height())
            .arg(body)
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
        const QQuickItem *pLabel = labelOf(pToolTip);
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

namespace {

// A tooltip of a control with a text of 16,384 letters: the controls' shared
// one as it reads a plain or a styled text, and one of a control's own.
struct TLongToolTip {
    const char *form;
    const char *item;
    bool own;
};

const TLongToolTip LongToolTips[] = {
    { "the shared tooltip of a plain text", "", false },
    { "the shared tooltip of a styled text", "SharedToolTip.textFormat: Text.StyledText", false },
    { "a control's own tooltip", "", true },
};

// The style's label wrapped such a text at the window's width and ran below
// the window's foot.
TEST(SharedToolTipSetupTest, ALongTextStaysNarrowerThanTheWindowAndEndsVisiblyInsideIt)
{
    dravo::qmlcomponents::registerQmlTypes();
    QQmlEngine engine;
    new dravo::qmlcomponents::TSharedToolTipSetup(engine);
    const QSize window(1280, 800);
    const QString text = QStringLiteral("Stalls in the square. ").repeated(745).left(16384);
    QString items;
    for (std::size_t i = 0; i < std::size(LongToolTips); ++i) {
        const TLongToolTip &tip = LongToolTips[i];
        const QString shown = QStringLiteral("shown === %1").arg(int(i));
        items += QStringLiteral(" Label {\n  x: 1200; y: 770; text: \"item\"\n  %1\n")
                     .arg(QString::fromUtf8(tip.item));
        items += tip.own
            ? QStringLiteral("  DravoToolTip { objectName: \"own\"; text: \"%1\"; visible: %2 }\n")
                  .arg(text, shown)
            : QStringLiteral("  ToolTip.text: \"%1\"; ToolTip.visible: %2\n").arg(text, shown);
        items += QStringLiteral(" }\n");
    }
    const std::unique_ptr<QQuickWindow> pWindow = makeWindow(engine, items, window);
    ASSERT_NE(pWindow, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pWindow.get()));
    for (std::size_t i = 0; i < std::size(LongToolTips); ++i) {
        SCOPED_TRACE(LongToolTips[i].form);
        pWindow->setProperty("shown", int(i));
        QObject *pToolTip = LongToolTips[i].own ? pWindow->findChild<QObject *>(QStringLiteral("own"))
                                                : sharedToolTip(engine);
        ASSERT_NE(pToolTip, nullptr);
        ASSERT_TRUE(pToolTip->property("visible").toBool());
        for (const char *part : { "background", "contentItem" }) {
            auto *pItem = pToolTip->property(part).value<QQuickItem *>();
            ASSERT_NE(pItem, nullptr);
            const QRectF shown = pItem->mapRectToScene(QRectF(QPointF(0, 0), pItem->size()));
            EXPECT_TRUE(QRectF(QPointF(0, 0), window).contains(shown))
                << part << " " << shown.x() << "," << shown.y() << " " << shown.width() << "x"
                << shown.height();
            EXPECT_LT(shown.width(), window.width() / 2) << part;
            EXPECT_GT(shown.height(), window.height() / 2) << part;
        }
        const auto *pMark = pToolTip->property("contentItem")
                                .value<QQuickItem *>()
                                ->findChild<QQuickItem *>(QStringLiteral("tooltipElisionMark"));
        ASSERT_NE(pMark, nullptr);
        EXPECT_TRUE(pMark->isVisible());
        EXPECT_LE(pMark->mapToScene(QPointF(0, pMark->height())).y(), window.height());
    }
}

} // namespace
