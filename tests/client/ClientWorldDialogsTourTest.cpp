// A player's tour of the demonstration's tabbed dialogs and console, as
// scripts/run.sh --scripted-world starts it at the window's default size,
// played with the mouse and the keys alone: each tab of the social dialog
// shows its page from the top, whatever was scrolled on the tab before; a
// full console keeps its lines below its tab bar; each hotkeys page starts
// with its whole list, whatever was searched on another.
#include "ClientDemoFixture.h"

#include <QColor>
#include <QImage>
#include <QtMath>

namespace {

class ClientWorldDialogsTourTest : public clienttest::ClientDemoFixture {
protected:
    QString contentScrolledBy() { return property(QStringLiteral("dialogContentScroller@0 contentY")); }

    // Wheel notches over the dialog's content until it scrolls no further.
    void scrollTheDialogToItsEnd()
    {
        const QRectF content = itemRect(QStringLiteral("dialogContentScroller@0"));
        for (int notch = 0; notch < 20; ++notch) {
            const QString before = contentScrolledBy();
            ASSERT_TRUE(ok(
                QStringLiteral("wheel dialogContentScroller@0 6 %1 down").arg(qRound(content.height() / 2))));
            if (contentScrolledBy() == before)
                return;
        }
    }

    void clickAndSee(const QString &item, const QString &then)
    {
        ASSERT_TRUE(showsSoon(item)) << item.toStdString() << "\n" << m_output.toStdString();
        ASSERT_EQ(click(item), QStringLiteral("ok"));
        ASSERT_TRUE(showsSoon(then)) << then.toStdString() << "\n" << m_output.toStdString();
    }
};

// Assemble Team is higher than the room over the map at the default size:
// scrolled down there, Friends and Search start at their tops, their filters
// and search field in sight.
TEST_F(ClientWorldDialogsTourTest, EachSocialTabShowsItsPageFromTheTop)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    showEveryButtonOfTheBar();
    ASSERT_FALSE(HasFatalFailure());
    clickAndSee(QStringLiteral("buttonBarButton21"), QStringLiteral("socialTab_7"));
    ASSERT_FALSE(HasFatalFailure());
    for (const int tab : { 1, 3 }) {
        SCOPED_TRACE(tab);
        clickAndSee(QStringLiteral("socialTab_7"), QStringLiteral("socialPageLoader"));
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(property(QStringLiteral("dialogContentScrollBar@0 visible")), QStringLiteral("true"))
            << "the page fits: nothing to scroll";
        scrollTheDialogToItsEnd();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NE(contentScrolledBy(), QStringLiteral("0"));
        ASSERT_EQ(click(QStringLiteral("socialTab_%1").arg(tab)), QStringLiteral("ok"));
        EXPECT_TRUE(waitUntil([this] { return contentScrolledBy() == QLatin1String("0"); }))
            << "scrolled by " << contentScrolledBy().toStdString();
    }
    EXPECT_TRUE(showsSoon(QStringLiteral("accountSearchField")));
}

// Lines enough to fill the console, each long enough to reach past the tabs:
// the tab bar beside the last tab stays the console's background.
TEST_F(ClientWorldDialogsTourTest, AFullConsoleDrawsNoLineOverItsTabBar)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    const QRectF output = itemRect(QStringLiteral("mainChatOutput"));
    const int lines = qRound(output.height() / 14) + 4;
    for (int line = 0; line < lines; ++line) {
        ASSERT_TRUE(ok(QStringLiteral("type chatInput line %1 of a player who has a lot to tell the village "
                                      "and keeps on telling it")
                           .arg(line)));
        ASSERT_TRUE(ok(QStringLiteral("key Return")));
        ASSERT_TRUE(waitUntil([&] {
            return texts(QStringLiteral("mainChatOutput")).contains(QStringLiteral("line %1 of").arg(line));
        })) << texts(QStringLiteral("mainChatOutput")).toStdString();
    }
    const QRectF tabBar = itemRect(QStringLiteral("chatTabs"));
    const int tabs = property(QStringLiteral("chatTabs count")).toInt();
    const QRectF lastTab = itemRect(QStringLiteral("chatTab%1").arg(tabs - 1));
    ASSERT_LT(lastTab.right() + 20, tabBar.right());
    const QImage grab = grabWindow();
    ASSERT_FALSE(grab.isNull());
    const QColor background(0x18, 0x24, 0x30);
    int drawnOver = 0;
    for (int x = qCeil(lastTab.right()) + 2; x < qFloor(tabBar.right()) - 2; ++x) {
        for (int y = qCeil(tabBar.top()) + 1; y < qFloor(tabBar.bottom()) - 1; ++y) {
            const QColor seen = grab.pixelColor(x, y);
            if (qAbs(seen.red() - background.red()) + qAbs(seen.green() - background.green()) +
                    qAbs(seen.blue() - background.blue()) >
                12)
                ++drawnOver;
        }
    }
    EXPECT_EQ(drawnOver, 0) << "tab bar " << rectText(tabBar) << ", output " << rectText(output);
}

// Searched on the short menu's hotkeys, the filter stays with that view:
// with the advanced menu ticked on, its Default Hotkeys, Action Buttons and
// Custom Hotkeys pages each show an empty search field and their whole list,
// not a list emptied by a search the player no longer sees as hers.
TEST_F(ClientWorldDialogsTourTest, EachHotkeysPageStartsWithItsWholeList)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(ok(QStringLiteral("key Ctrl+K")));
    ASSERT_TRUE(showsSoon(QStringLiteral("hotkeysSearchField"))) << m_output.toStdString();
    const QString everyRow = property(QStringLiteral("hotkeysList count"));
    ASSERT_TRUE(ok(QStringLiteral("type hotkeysSearchField screenshot")));
    ASSERT_TRUE(waitUntil([&] {
        return texts(QStringLiteral("hotkeysList")).contains(QLatin1String("Take screenshot")) &&
            property(QStringLiteral("hotkeysList count")).toInt() < everyRow.toInt();
    })) << texts(QStringLiteral("hotkeysList")).toStdString();

    ASSERT_EQ(click(QStringLiteral("optionsShowAdvancedOptions")), QStringLiteral("ok"));
    // Back and forth between the pages, which share one view of the list.
    for (const int page : { 3, 4, 5, 4 }) {
        SCOPED_TRACE(page);
        clickAndSee(QStringLiteral("optionsCategory%1").arg(page), QStringLiteral("hotkeysSearchField"));
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(waitUntil([&] {
            return property(QStringLiteral("optionsCategory%1 checked").arg(page)) == QLatin1String("true");
        }));
        EXPECT_EQ(property(QStringLiteral("hotkeysSearchField text")), QString());
        // A new character has no custom hotkeys yet.
        if (page != 5) {
            EXPECT_TRUE(waitUntil([&] { return property(QStringLiteral("hotkeysList count")).toInt() > 1; }))
                << "the list shows " << property(QStringLiteral("hotkeysList count")).toStdString()
                << " rows";
        }
    }
    clickAndSee(QStringLiteral("optionsCategory3"), QStringLiteral("hotkeysSearchField"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(waitUntil([&] { return property(QStringLiteral("hotkeysList count")) == everyRow; }))
        << property(QStringLiteral("hotkeysList count")).toStdString() << " of " << everyRow.toStdString();
}

} // namespace
