// Tooltip areas in a real window on the software scene graph: placement,
// one open tooltip at a time, the show delay and closing on input.
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "qmlcomponents/tooltip/TTooltipQuickItem.h"
#include "shared/textformatting/RichText.h"
#include "support/Eventually.h"
#include "support/TestText.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

namespace {

using dravo::qmlcomponents::TManualTooltipAreaQuickItem;
using dravo::qmlcomponents::TTooltipAreaQuickItem;
using dravo::qmlcomponents::TTooltipQuickItem;

// Builds a small QML window from a text snippet, finds the tooltip areas in it by object name and
// drives them by show and hide calls or simulated mouse input, then reads back the tooltip item's
// position, size and properties. load() has to come first in a test, because item() and anchorAt()
// work on the window it makes. Anchor points reach an area as script callbacks in global
// coordinates, while the results are checked in window coordinates. The parameterised fixture
// further down derives from this one and runs a single test body over a table of long texts.
class TooltipAreaTest : public ::testing::Test {
protected:
    TooltipAreaTest()
    {
        dravo::qmlcomponents::registerQmlTypes();
        // The backend has to be chosen before the first QQuickWindow exists, which is why this
        // stands in the constructor and not after load().
        QQuickWindow::setSceneGraphBackend(QStringLiteral("software"));
    }

    // A window, 200 x 200 unless said, holding the snippet's items; the
    // delegate "box" is 100 x 40.
    void load(const QString &items, QSize size = QSize(200, 200))
    {
        QQmlComponent component(&m_engine);
        // The chained arg() calls fill the lowest marker still left, so the snippet goes in first,
        // as %1, then width and height. A snippet with a marker of its own must have it filled
        // before it comes here, as the long-text test does.
        component.setData(
            QStringLiteral("import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                           "import com.veltrak.qmlcomponents 1.0\n"
                           "Window {\n width: %2; height: %3; visible: true\n"
                           " property Component box: Rectangle { width: boxWidth; height: 40 }\n"
                           " property int boxWidth: 100\n%1\n}\n")
                .arg(items)
                .arg(size.width())
                .arg(size.height())
                .toUtf8(),
            QUrl());
        // The cast gives null both when the QML fails to compile and when its root is no window;
        // the assertion below then prints the component's errors.
        m_pWindow.reset(qobject_cast<QQuickWindow *>(component.create()));
        ASSERT_NE(m_pWindow, nullptr) << component.errorString().toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
    }

    // The type is part of the search: a child with the right object name but another class gives
    // null, just as an unknown name does.
    template<typename T>
    T *item(const char *name) const
    {
        return m_pWindow->findChild<T *>(QLatin1String(name));
    }

    // A callback answering the global point of a window point.
    QJSValue anchorAt(int x, int y)
    {
        // The global point is worked out now and written into the script as plain numbers, so the
        // callback does not follow a window that moves later.
        const QPoint global = m_pWindow->mapToGlobal(QPoint(x, y));
        // The parentheses make the script an expression whose value is the function itself, which
        // can then be called as a callback.
        return m_engine.evaluate(
            QStringLiteral("(function() { return Qt.point(%1, %2); })").arg(global.x()).arg(global.y()));
    }

    // Declared before the window, so it is destroyed after it: the QML objects go while their
    // engine still exists.
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_pWindow;
};

// One row of the placement table: the anchor in window coordinates, the side asked for, the
// delegate's width, and the resulting top-left corner and pointer grab.
struct Placement {
    int anchorX;
    int anchorY;
    bool above;
    int boxWidth;
    QPointF expected;
    bool coversAnchor;
};

TEST_F(TooltipAreaTest, TooltipIsPlacedInsideTheWindowAndGrabsThePointerWhenItCoversTheAnchor)
{
    load(QStringLiteral("TooltipArea { objectName: 'area'; width: 50; height: 50; delegate: box }"));
    auto *pArea = item<TTooltipAreaQuickItem>("area");
    ASSERT_NE(pArea, nullptr);
    // In the first row the 100 x 40 box above (150, 100) would start at (150, 60) and end at x =
    // 250, so it moves left to 100. With the anchor at y = 10 the top would be -30 and becomes 0,
    // which puts the box over the anchor. A box of 300 is wider than the window and starts at 0.
    // An anchor on the box's edge, as in the row (30, 180), does not count as covered.
    const Placement placements[] = { { 150, 100, true, 100, { 100, 60 }, false },
        { 30, 100, false, 100, { 30, 100 }, false }, { 50, 10, true, 100, { 50, 0 }, false },
        { 150, 10, true, 100, { 100, 0 }, true }, { 150, 100, true, 300, { 0, 60 }, false },
        { 150, 10, true, 300, { 0, 0 }, true }, { 150, 190, false, 100, { 100, 160 }, true },
        { 30, 180, false, 100, { 30, 160 }, false } };
    for (const auto &p : placements) {
        // The delegate's width is bound to this window property, so it is set before the show that
        // measures the box.
        m_pWindow->setProperty("boxWidth", p.boxWidth);
        pArea->setShowAbovePosition(p.above);
        pArea->setPositionCallback(anchorAt(p.anchorX, p.anchorY));
        pArea->showTooltip();
        ASSERT_TRUE(pArea->tooltipVisible());
        EXPECT_EQ(pArea->tooltipItem()->position(), p.expected) << p.anchorX << "," << p.anchorY;
        EXPECT_EQ(m_pWindow->mouseGrabberItem() == pArea, p.coversAnchor) << p.anchorX << "," << p.anchorY;
        pArea->hideTooltip();
        // Checked for the rows without a grab too: after hiding, nothing may hold the pointer,
        // whichever way the tooltip was placed.
        EXPECT_EQ(m_pWindow->mouseGrabberItem(), nullptr);
    }
}

TEST_F(TooltipAreaTest, ThrowingPositionCallbackPlacesAtTheOrigin)
{
    load(QStringLiteral("ManualTooltipArea { objectName: 'area'; delegate: box; showAbovePosition: false }"));
    auto *pArea = item<TManualTooltipAreaQuickItem>("area");
    // Evaluating this only creates the function; the error is thrown when the area calls it during
    // showTooltip(), and the tooltip must open all the same.
    pArea->setPositionCallback(m_engine.evaluate(QStringLiteral("(function() { throw new Error('no'); })")));
    pArea->showTooltip();
    ASSERT_TRUE(pArea->tooltipVisible());
    EXPECT_EQ(pArea->tooltipItem()->position(), QPointF(0, 0));
}

TEST_F(TooltipAreaTest, OnlyOneAutomaticTooltipIsOpenWhileManualOnesStay)
{
    load(QStringLiteral("TooltipArea { objectName: 'first'; delegate: box }\n"
                        "TooltipArea { objectName: 'second'; delegate: box }\n"
                        "ManualTooltipArea { objectName: 'manual'; delegate: box }\n"));
    auto *pFirst = item<TTooltipAreaQuickItem>("first");
    auto *pSecond = item<TTooltipAreaQuickItem>("second");
    auto *pManual = item<TManualTooltipAreaQuickItem>("manual");

    pManual->showTooltip();
    QQuickItem *pManualTooltip = pManual->tooltipItem();
    // A second show of a manual area keeps the tooltip item it has, whereas the automatic area
    // below replaces its item by a new one.
    pManual->showTooltip();
    EXPECT_EQ(pManual->tooltipItem(), pManualTooltip);

    pFirst->showTooltip();
    QQuickItem *pFirstTooltip = pFirst->tooltipItem();
    pFirst->showTooltip();
    // The earlier pointer is only compared, not read, since its item may already be gone.
    EXPECT_NE(pFirst->tooltipItem(), pFirstTooltip);
    pSecond->showTooltip();
    EXPECT_FALSE(pFirst->tooltipVisible());
    EXPECT_TRUE(pSecond->tooltipVisible());
    // Neither automatic show has closed or replaced the manual tooltip.
    EXPECT_EQ(pManual->tooltipItem(), pManualTooltip);
}

TEST_F(TooltipAreaTest, TextTooltipShowsOnlyWithTextAndFillsTheTemplate)
{
    load(QStringLiteral("Tooltip { objectName: 'tip'; width: 50; height: 50; maxWidth: 120 }"));
    auto *pTip = item<TTooltipQuickItem>("tip");
    pTip->showTooltip();
    EXPECT_FALSE(pTip->tooltipVisible());
    pTip->setText(QStringLiteral("Capacity"));
    pTip->showTooltip();
    ASSERT_TRUE(pTip->tooltipVisible());
    EXPECT_EQ(pTip->tooltipItem()->property("text").toString(), QStringLiteral("Capacity"));
    EXPECT_EQ(pTip->tooltipItem()->property("tooltipMaxWidth").toInt(), 120);
    // No second show follows: a new text has to reach the tooltip that is already open.
    pTip->setText(QStringLiteral("Free capacity"));
    EXPECT_EQ(pTip->tooltipItem()->property("text").toString(), QStringLiteral("Free capacity"));
}

// A calendar day's rich tooltip of a long description drew one line over a
// hundred thousand pixels wide; a plain one of a long name as well. A text
// tooltip without a width of its own wraps within the window's.
TEST_F(TooltipAreaTest, ALongTextWrapsWithinTheWindow)
{
    load(QStringLiteral("Tooltip { objectName: 'rich'; width: 50; height: 50; useRichText: true }\n"
                        "Tooltip { objectName: 'plain'; width: 50; height: 50 }"));
    // 40 repeats of 38 letters make 1,520, far more than a 200 pixel line holds. The rich text
    // adds 3,000 letters without a gap, so wrapping between words alone would not be enough.
    const QString words = QStringLiteral("The fair opens in the square at noon. ").repeated(40);
    for (const char *name : { "rich", "plain" }) {
        SCOPED_TRACE(name);
        auto *pTip = item<TTooltipQuickItem>(name);
        // The std::string makes this a comparison of characters; two const char pointers would be
        // compared by address.
        pTip->setText(name == std::string("rich") ? QStringLiteral("<u>Fair:</u><br>\n<i>") + words +
                    QStringLiteral("</i>") + QString(3000, 'w')
                                                  : words);
        pTip->showTooltip();
        ASSERT_TRUE(pTip->tooltipVisible());
        EXPECT_GT(pTip->tooltipItem()->height(), 100);
        EXPECT_LE(pTip->tooltipItem()->width(), m_pWindow->width());
        pTip->hideTooltip();
    }
}

// One kind of long text. The text is a function and not a string, so that it is built when the
// test runs and not while the table is initialised.
struct TLongTooltip {
    const char *form;
    bool richText;
    QString (*text)();
    // Whether it is taller than the window: a plain text comes cut to the
    // length a view shows, with an ellipsis of its own.
    bool higherThanTheWindow;
};

// GoogleTest finds this by the argument's type and prints the readable form in place of the
// struct's bytes.
void PrintTo(const TLongTooltip &tooltip, std::ostream *pOut)
{
    *pOut << tooltip.form;
}

// An event whose description is as long as a text may be, as the start
// screen and the calendar tell it: its name underlined, then the description.
QString eventTooltip(const QString &description)
{
    return QStringLiteral("<u>Fair:</u><br>\n") + dravo::shared::richTextOfHtml(description).html();
}

QString sentences()
{
    // One sentence with its space has 22 letters, so 744 repeats give 16,368 and 745 give 16,390;
    // the cut to 16,384 therefore falls inside a word.
    return QStringLiteral("Stalls in the square. ").repeated(745).left(16384);
}

const TLongTooltip LongTooltips[] = {
    { "an event of 16,384 letters of words", true, [] { return eventTooltip(sentences()); }, true },
    { "an event of one word of 16,384 letters", true, [] { return eventTooltip(QString(16384, 'w')); },
        true },
    { "a plain text of 16,384 letters of words", false, sentences, false },
};

class TooltipOfALongTextTest : public TooltipAreaTest, public testing::WithParamInterface<TLongTooltip> { };

// Such a description came to a tooltip as wide as the window and up to 1,361
// pixels high in an 800 pixel window, its end below the screen.
TEST_P(TooltipOfALongTextTest, TheTooltipWrapsNarrowerThanTheWindowAndEndsVisiblyInsideIt)
{
    const QSize window(1280, 800);
    load(QStringLiteral(
             "Tooltip { objectName: 'tip'; x: 1180; y: 700; width: 50; height: 50; useRichText: %1 }")
             .arg(GetParam().richText ? "true" : "false"),
        window);
    auto *pTip = item<TTooltipQuickItem>("tip");
    pTip->setText(GetParam().text());
    // Under the pointer at the window's foot, where it would run below, and at its top.
    for (const QPoint anchor : { QPoint(1200, 790), QPoint(20, 790), QPoint(640, 10) }) {
        // The x values 1200, 20 and 640 tell the anchors apart; y would not, as two of them share
        // 790.
        SCOPED_TRACE(anchor.x());
        pTip->setPositionCallback(anchorAt(anchor.x(), anchor.y()));
        // With a height of 800 the anchors at y = 790 ask for a tooltip above them, the one at y =
        // 10 for one below.
        pTip->setShowAbovePosition(anchor.y() > window.height() / 2);
        pTip->showTooltip();
        ASSERT_TRUE(pTip->tooltipVisible());
        const QQuickItem *pTooltip = pTip->tooltipItem();
        const QRectF shown(pTooltip->position(), pTooltip->size());
        // The rectangle test lets the tooltip touch the window's edges but not cross them.
        EXPECT_TRUE(QRectF(QPointF(0, 0), window).contains(shown))
            << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
        EXPECT_LT(shown.width(), window.width() / 2);
        const auto *pMark = pTooltip->findChild<QQuickItem *>(QStringLiteral("tooltipElisionMark"));
        ASSERT_NE(pMark, nullptr);
        // The mark shows that the tooltip itself cut the text, so it stays hidden for the plain
        // text, which arrives already shortened.
        EXPECT_EQ(pMark->isVisible(), GetParam().higherThanTheWindow);
        if (GetParam().higherThanTheWindow) {
            // A cut tooltip must still use more than half the window's height, and its mark,
            // mapped into the tooltip's own coordinates, must end above its bottom edge.
            EXPECT_GT(shown.height(), window.height() / 2);
            EXPECT_LE(pMark->mapToItem(pTooltip, QPointF(0, pMark->height())).y(), shown.height());
        }
        pTip->hideTooltip();
    }
}

// The forms contain spaces and commas, which GoogleTest does not allow in test names, so
// caseName() supplies the name for each row.
INSTANTIATE_TEST_SUITE_P(Forms, TooltipOfALongTextTest, testing::ValuesIn(LongTooltips),
    [](const auto &info) { return dravo::test::caseName(info.param.form); });

TEST_F(TooltipAreaTest, HoverOpensAfterTheDelayAndAClickClosesAgain)
{
    load(QStringLiteral(
        "TooltipArea { objectName: 'area'; width: 100; height: 100; delegate: box; delayInMs: 0 }"));
    auto *pArea = item<TTooltipAreaQuickItem>("area");
    QTest::mouseMove(m_pWindow.get(), QPoint(20, 20));
    // Even with a delay of 0 the test waits for the tooltip to appear, whereas the click below
    // must have closed it by the time the call returns.
    EXPECT_EVENTUALLY(pArea->tooltipVisible());
    QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_FALSE(pArea->tooltipVisible());
}

TEST_F(TooltipAreaTest, WithoutAutoShowOnlyAnExplicitShowOpensAndTheClickSwitchesThePointerOffAgain)
{
    load(QStringLiteral("TooltipArea { objectName: 'area'; width: 100; height: 100; delegate: box;"
                        " delayInMs: 0; autoShow: false }"));
    auto *pArea = item<TTooltipAreaQuickItem>("area");
    EXPECT_FALSE(pArea->acceptHoverEvents());
    QTest::mouseMove(m_pWindow.get(), QPoint(30, 30));
    // Gives a pending show the chance to run, so that the check below does not pass merely because
    // it came too early.
    QCoreApplication::processEvents();
    EXPECT_FALSE(pArea->tooltipVisible());

    pArea->showTooltip();
    ASSERT_TRUE(pArea->tooltipVisible());
    // The explicit show switches hover and clicks on so that the click can close the tooltip;
    // closing gives both up again, so the area stops taking pointer input.
    EXPECT_TRUE(pArea->acceptHoverEvents());
    QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    EXPECT_FALSE(pArea->tooltipVisible());
    EXPECT_FALSE(pArea->acceptHoverEvents());
    EXPECT_EQ(pArea->acceptedMouseButtons(), Qt::NoButton);
}

} // namespace
