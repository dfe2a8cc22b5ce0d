// The dialogs laid out taller than the map of a 1280x800 window, the
// window's size at a first start, in the demonstration as scripts/run.sh
// --scripted-world starts it: each opens over the map, no taller than it,
// with its caption, its tabs and its footer in sight, and closes by a click
// on its Close where the player sees it; its content scrolls between them by
// the wheel, which moves neither tabs nor Close. In a larger window it stands
// whole again.
#include "ClientDemoFixture.h"
#include "ClientLoggingRules.h"

#include <QRectF>
#include <QSize>

#include <algorithm>
#include <vector>

namespace {

// A dialog by its item, the steps that open it as a newcomer does, its first
// tab (none for a dialog without tabs) and its Close. Steps are driver
// commands, and the test's
// own: "bar <id>" presses a button of the bar, "await <object> <property>
// <value>" waits for the property to show the value, "menu <item> <x> <y>
// <entry>" right-clicks the item there, the item "field" taking the x and
// y as fields east and south of the player, and chooses the menu's entry,
// "goto <x> <y>" has the world take the player to a field of the ground floor.
struct TTallDialog {
    const char *dialog;
    QStringList opening;
    const char *firstTab;
    const char *close;
    // Its pages scroll what does not fit them: its content takes the room
    // between header and footer, which the frame then need not scroll.
    bool pagesScroll = false;
};

const std::vector<TTallDialog> TallDialogs {
    // Its explanation shorter.
    { "exaltationForgeDialog", { "bar 20" }, "exaltationForgeTab_1", "exaltationForgeCloseButton", true },
    // Its table in fewer rows.
    { "highscoresDialog", { "bar 23", "await highscoresDialog loading false" }, nullptr, "highscoresClose",
        true },
    { "newsDialog", { "bar 13", "await newsEntryList visible true" }, nullptr, "newsCloseButton" },
    // Its outfit list in fewer rows.
    { "outfitDialog", { "menu field 0 0 context_select_outfit", "await outfitDialog initialised true" },
        nullptr, "outfitDialogCancel", true },
    // Its slots standing closer.
    { "preyDialog", { "bar 9", "await preySlotCaption_0 text Rat" }, "preyTabPreyCreatures",
        "preyDialogClose", true },
    // Its explanation in fewer lines.
    { "rewardWallDialog", { "bar 11", "await rewardWallStreakLength text 1" }, nullptr,
        "rewardWallCloseButton", true },
    // Its wheel drawn smaller and its lists in fewer rows.
    { "skillWheelDialog", { "bar 5" }, "skillWheelTab_1", "skillWheelClose", true },
    // Its team list in the room between tabs and buttons.
    { "socialDialog", { "bar 21" }, "socialTab_1", "socialClose", true },
    // On its first page, the items.
    { "cyclopediaDialog", { "bar 14", "await cyclopediaTab_1 checked true" }, "cyclopediaTab_1",
        "cyclopediaClose", true },
    { "storeDialog", { "click storeButton 5 5", "await storeCategory_Home checked true" }, nullptr,
        "storeCloseButton", true },
    // At the village's first locker, by its market, whose lists give up rows.
    { "marketDialog",
        { "goto 32005 32026", "menu field -1 0 context_open_new_window",
            "await containerSlot1 objectAppearanceInstanceTypeId 2592",
            "menu containerSlot1 16 16 context_use" },
        nullptr, "marketCloseButton", true },
};

const TTallDialog &tallDialog(const char *name)
{
    return *std::find_if(TallDialogs.cbegin(), TallDialogs.cend(),
        [name](const TTallDialog &dialog) { return QLatin1String(dialog.dialog) == QLatin1String(name); });
}

const QSize LowWindow { 1280, 800 };
const QSize LowerWindow { 1280, 720 };
const QSize HighWindow { 1600, 1000 };

// Half a pixel either way is rounding.
bool liesWithin(const QRectF &inner, const QRectF &outer)
{
    return !inner.isEmpty() && outer.adjusted(-0.5, -0.5, 0.5, 0.5).contains(inner);
}

class ClientWorldTallDialogsTest : public clienttest::ClientDemoFixture {
protected:
    // The client reports where the world puts the player.
    clienttest::TClientLoggingRules m_loggingRules { "movement.debug=true" };

    // In the village with every button of the bar shown, the window at the size.
    void enterWithTheWindowAt(const QSize &size)
    {
        enterTheVillage();
        ASSERT_FALSE(HasFatalFailure());
        showEveryButtonOfTheBar();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(resize(size));
    }

    bool resize(const QSize &size)
    {
        if (!ok(QStringLiteral("resize %1 %2").arg(size.width()).arg(size.height())))
            return false;
        measureTheMapWindow();
        return !HasFatalFailure();
    }

    bool runStep(const QString &step)
    {
        const QStringList words = step.split(QLatin1Char(' '));
        const QString &kind = words.first();
        if (kind == QLatin1String("await")) {
            return waitUntil(
                [&] { return property(words.mid(1, 2).join(QLatin1Char(' '))) == words.mid(3).join(' '); });
        }
        if (kind == QLatin1String("bar")) {
            const QString button = QStringLiteral("buttonBarButton") + words.value(1);
            unfoldTheButtonBar();
            return !HasFatalFailure() && waitUntil([&] { return shown(button); }) && click(button) == "ok";
        }
        if (kind == QLatin1String("goto")) {
            const int x = words.value(1).toInt();
            const int y = words.value(2).toInt();
            m_world.teleportPlayer({ x, y, 7 });
            m_playerX = x;
            m_playerY = y;
            return waitForOutput(QStringLiteral("player position %1,%2,7").arg(x).arg(y));
        }
        if (kind == QLatin1String("menu")) {
            const QString place = words.value(1) == QLatin1String("field")
                ? QStringLiteral("mapWindow ") +
                    at(m_playerX + words.value(2).toInt(), m_playerY + words.value(3).toInt())
                : words.mid(1, 3).join(QLatin1Char(' '));
            return ok(QStringLiteral("click %1 right").arg(place)) &&
                waitUntil([this] { return !runDriverCommand(QStringLiteral("menu")).startsWith("error"); }) &&
                ok(QStringLiteral("choose ") + words.mid(4).join(QLatin1Char(' ')));
        }
        return ok(step);
    }

    void open(const TTallDialog &dialog)
    {
        for (const QString &step : dialog.opening)
            ASSERT_TRUE(runStep(step)) << step.toStdString() << "\n" << m_output.toStdString();
        ASSERT_TRUE(waitUntil([&] { return shown(QLatin1String(dialog.dialog)); })) << m_output.toStdString();
    }

    // Once it settles, the dialog stands inside the map it is centred on.
    bool standsOverTheMap(const char *dialog)
    {
        return waitUntil([&] {
            return liesWithin(itemRect(QLatin1String(dialog)), itemRect(QStringLiteral("mapWindowPane")));
        });
    }

    // The part of the dialog's content the player sees.
    QRectF shownContent() { return itemRect(QStringLiteral("dialogContentScroller@0")); }
    QString contentScrolledBy() { return property(QStringLiteral("dialogContentScroller@0 contentY")); }

    // Wheel notches over the left margin of the dialog's content until it
    // scrolls no further that way; false when a notch could not be given.
    bool scrollTheContentToItsEnd(const char *direction = "down")
    {
        // More than the tallest of them needs, 40 pixels a notch.
        constexpr int MostNotches = 20;
        for (int notch = 0; notch < MostNotches; ++notch) {
            const QString before = contentScrolledBy();
            if (!ok(QStringLiteral("wheel dialogContentScroller@0 6 %1 %2")
                        .arg(qRound(shownContent().height() / 2))
                        .arg(QLatin1String(direction))))
                return false;
            if (contentScrolledBy() == before)
                return true;
        }
        return true;
    }

    // The dialog's caption, first tab and Close stand whole inside the
    // dialog, which stands inside the window.
    void expectTheFrameInSight(const TTallDialog &dialog)
    {
        const QRectF shownDialog = itemRect(QLatin1String(dialog.dialog));
        EXPECT_TRUE(liesWithin(shownDialog, itemRect(QStringLiteral("dialogPlaceholder"))));
        for (const char *piece : { "dialogCaptionBar@0", dialog.firstTab, dialog.close }) {
            if (piece != nullptr) {
                EXPECT_TRUE(liesWithin(itemRect(QLatin1String(piece)), shownDialog))
                    << piece << " at " << rectText(itemRect(QLatin1String(piece))) << " in "
                    << rectText(shownDialog);
            }
        }
    }

    // A click at the middle of its Close, where the player sees it, with
    // nothing scrolled on the way there.
    void closeWith(const TTallDialog &dialog)
    {
        const QPointF middle = itemRect(QLatin1String(dialog.close)).center();
        EXPECT_TRUE(ok(QStringLiteral("click dialogPlaceholder %1 %2").arg(middle.x()).arg(middle.y())));
        EXPECT_TRUE(waitUntil([&] { return !shown(QLatin1String(dialog.dialog)); }))
            << dialog.close << " does not close the dialog";
        // Whatever failed, the next dialog needs the way clear.
        if (shown(QLatin1String(dialog.dialog)))
            runDriverCommand(QStringLiteral("key Escape"));
        ASSERT_TRUE(waitUntil([&] { return !shown(QLatin1String(dialog.dialog)); })) << dialog.dialog;
    }
};

// Each over the map, its caption, tabs and Close in sight, its pages in the
// room between them or, where they do not fit it, its content scrolling by a
// bar and the wheel, the frame in sight before and after the content is
// scrolled to its end; closed, scrolled back to its top, by its Close as it
// stands.
TEST_F(ClientWorldTallDialogsTest, EachKeepsItsFrameInSightOverTheLowMapAndClosesByItsClose)
{
    enterWithTheWindowAt(LowWindow);
    ASSERT_FALSE(HasFatalFailure());
    for (const TTallDialog &dialog : TallDialogs) {
        SCOPED_TRACE(dialog.dialog);
        open(dialog);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(standsOverTheMap(dialog.dialog))
            << "dialog " << runDriverCommand(QStringLiteral("rect ") + dialog.dialog).toStdString()
            << ", map " << runDriverCommand(QStringLiteral("rect mapWindowPane")).toStdString();
        expectTheFrameInSight(dialog);
        if (dialog.pagesScroll) {
            EXPECT_NE(property(QStringLiteral("dialogContentScrollBar@0 visible")).toStdString(), "true")
                << "the frame scrolls pages that fit the room";
        } else {
            EXPECT_EQ(property(QStringLiteral("dialogContentScrollBar@0 visible")).toStdString(), "true");
            const QRectF closeBefore = itemRect(QLatin1String(dialog.close));
            ASSERT_TRUE(scrollTheContentToItsEnd());
            EXPECT_NE(contentScrolledBy().toStdString(), "0") << "the wheel does not scroll the content";
            expectTheFrameInSight(dialog);
            EXPECT_EQ(rectText(itemRect(QLatin1String(dialog.close))), rectText(closeBefore))
                << "the Close moves with the content";
            // Back at the top, as the dialog opened.
            ASSERT_TRUE(scrollTheContentToItsEnd("up"));
            ASSERT_EQ(contentScrolledBy().toStdString(), "0");
        }
        closeWith(dialog);
        ASSERT_FALSE(HasFatalFailure());
    }
}

// In a window lower still, where the cyclopedia's pages do not fit the room
// between tabs and footer, its content scrolls by the wheel over its page,
// where the page takes no wheel of its own, and its tabs stay where they are.
TEST_F(ClientWorldTallDialogsTest, TheWheelOverTheCyclopediasPageScrollsItsContentUnderItsTabs)
{
    enterWithTheWindowAt(LowerWindow);
    ASSERT_FALSE(HasFatalFailure());
    const TTallDialog &cyclopedia = tallDialog("cyclopediaDialog");
    open(cyclopedia);
    ASSERT_FALSE(HasFatalFailure());
    // The items tab's right half: the empty space below the item's details.
    const QRectF page = itemRect(QStringLiteral("cyclopediaPageArea"));
    const QRectF tab = itemRect(QStringLiteral("cyclopediaTab_1"));
    ASSERT_FALSE(page.isEmpty());
    ASSERT_TRUE(ok(QStringLiteral("wheel dialogPlaceholder %1 %2 down")
                       .arg(page.x() + page.width() * 3 / 4)
                       .arg(page.y() + page.height() / 2)));
    EXPECT_TRUE(waitUntil([&] { return contentScrolledBy() != QLatin1String("0"); }))
        << "the content stays at its top";
    EXPECT_EQ(rectText(itemRect(QStringLiteral("cyclopediaTab_1"))), rectText(tab));
    closeWith(cyclopedia);
}

// Scrolled to its end in the low window, the dialog shows whole from its top
// once the window is larger, without a scroll bar, as high as it is laid out.
TEST_F(ClientWorldTallDialogsTest, AScrolledDialogStandsWholeInALargerWindow)
{
    enterWithTheWindowAt(LowWindow);
    ASSERT_FALSE(HasFatalFailure());
    const TTallDialog &news = tallDialog("newsDialog");
    open(news);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(scrollTheContentToItsEnd());
    ASSERT_NE(contentScrolledBy().toStdString(), "0");
    ASSERT_TRUE(resize(HighWindow));

    EXPECT_TRUE(standsOverTheMap(news.dialog));
    EXPECT_TRUE(waitUntil([&] {
        return property(QStringLiteral("newsDialog height")) ==
            property(QStringLiteral("newsDialog layoutHeight"));
    })) << property(QStringLiteral("newsDialog height")).toStdString();
    // No scroll bar shows.
    EXPECT_NE(property(QStringLiteral("dialogContentScrollBar@0 visible")).toStdString(), "true");
    EXPECT_EQ(contentScrolledBy().toStdString(), "0");
    EXPECT_TRUE(liesWithin(itemRect(QStringLiteral("newsEntryList")), shownContent()));
    closeWith(news);
}

// The wall the world shows her as she enters with today's reward waiting
// stands whole over the map of the window the client opens at, its streak,
// today's reward, the premium line and its Close in sight without
// scrolling; so does a free player's, a row taller with its offer of
// premium time, opened by the bar.
TEST_F(ClientWorldTallDialogsTest, TheRewardWallShownAtTheLoginStandsWholeForAPremiumAndAFreePlayer)
{
    m_world.setRewardWallAtEntering(true);
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    const TTallDialog &rewardWall = tallDialog("rewardWallDialog");
    ASSERT_TRUE(waitUntil([&] { return shown(QLatin1String(rewardWall.dialog)); })) << m_output.toStdString();
    for (const bool premium : { true, false }) {
        SCOPED_TRACE(premium ? "premium" : "free");
        if (!premium) {
            m_world.endPremium();
            showEveryButtonOfTheBar();
            ASSERT_FALSE(HasFatalFailure());
            open(rewardWall);
            ASSERT_FALSE(HasFatalFailure());
        }
        ASSERT_TRUE(waitUntil([&] {
            return property(QStringLiteral("rewardWallPremiumButton visible")) ==
                QLatin1String(premium ? "false" : "true");
        }));
        EXPECT_TRUE(standsOverTheMap(rewardWall.dialog));
        EXPECT_TRUE(waitUntil([&] {
            return property(QStringLiteral("dialogContentScroller@0 scrolls")) == QLatin1String("false");
        })) << "the wall scrolls";
        const QRectF content = shownContent();
        for (const char *piece : { "rewardWallStreakTile", "rewardWallStreakState", "rewardWallReward_1",
                 "rewardWallRewardState_1", "rewardWallPremiumText", "rewardWallExplanation" })
            EXPECT_TRUE(liesWithin(itemRect(QLatin1String(piece)), content))
                << piece << " at " << rectText(itemRect(QLatin1String(piece))) << " in " << rectText(content);
        expectTheFrameInSight(rewardWall);
        closeWith(rewardWall);
        ASSERT_FALSE(HasFatalFailure());
    }
}

} // namespace
