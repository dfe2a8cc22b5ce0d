// The dialogs laid out taller than the map of a 1280x800 window, in the
// demonstration as scripts/run.sh --scripted-world starts it: each opens over
// the map, no taller than it, and scrolls by the wheel to its lowest control,
// which a click then reaches; in a larger window it stands whole again.
#include "ClientDemoFixture.h"
#include "ClientLoggingRules.h"

#include <QRectF>
#include <QSize>

#include <algorithm>
#include <vector>

namespace {

// A dialog by its item, the steps that open it as a newcomer does and its
// lowest control, which closes it. Steps are driver commands, and the test's
// own: "bar <id>" presses a button of the bar, "await <object> <property>
// <value>" waits for the property to show the value, "menu <item> <x> <y>
// <entry>" right-clicks the item there, the item "field" taking the x and
// y as fields east and south of the player, and chooses the menu's entry,
// "goto <x> <y>" has the world take the player to a field of the ground floor.
struct TTallDialog {
    const char *dialog;
    QStringList opening;
    const char *lowestControl;
};

const std::vector<TTallDialog> TallDialogs {
    { "exaltationForgeDialog", { "bar 20" }, "exaltationForgeCloseButton" },
    { "highscoresDialog", { "bar 23", "await highscoresDialog loading false" }, "highscoresClose" },
    { "newsDialog", { "bar 13", "await newsEntryList visible true" }, "newsCloseButton" },
    { "outfitDialog", { "menu field 0 0 context_select_outfit", "await outfitDialog initialised true" },
        "outfitDialogCancel" },
    { "preyDialog", { "bar 9", "await preySlotCaption_0 text Rat" }, "preyDialogClose" },
    { "rewardWallDialog", { "bar 11", "await rewardWallStreakLength text 1" }, "rewardWallCloseButton" },
    // The first wheel becomes the default preset, which a notice tells in front of it.
    { "skillWheelDialog", { "bar 5", "await messageDialogButton0 visible true", "key Return" },
        "skillWheelClose" },
    { "socialDialog", { "bar 21" }, "socialClose" },
    // On its first page, the items.
    { "cyclopediaDialog", { "bar 14", "await cyclopediaTab_1 checked true" }, "cyclopediaClose" },
    { "storeDialog", { "click storeButton 5 5", "await storeCategory_Home checked true" },
        "storeCloseButton" },
    // At the village's first locker, by its market.
    { "marketDialog",
        { "goto 32005 32026", "menu field -1 0 context_open_new_window",
            "await containerSlot1 objectAppearanceInstanceTypeId 2592",
            "menu containerSlot1 16 16 context_use" },
        "marketCloseButton" },
};

const QSize LowWindow { 1280, 800 };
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

    bool ok(const QString &command) { return runDriverCommand(command) == QLatin1String("ok"); }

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

    // Wheel notches over the left margin of the dialog's content until the
    // control shows whole; false when it never does.
    bool scrollDownTo(const char *control)
    {
        // More than the tallest of them needs, 40 pixels a notch.
        constexpr int MostNotches = 20;
        for (int notch = 0; notch < MostNotches; ++notch) {
            const QRectF shown = shownContent();
            if (liesWithin(itemRect(QLatin1String(control)), shown))
                return true;
            if (!ok(QStringLiteral("wheel dialogContentScroller@0 6 %1 down")
                        .arg(qRound(shown.height() / 2))))
                return false;
        }
        return liesWithin(itemRect(QLatin1String(control)), shownContent());
    }

    void closeWith(const TTallDialog &dialog)
    {
        EXPECT_TRUE(ok(QStringLiteral("click %1 5 5").arg(QLatin1String(dialog.lowestControl))));
        EXPECT_TRUE(waitUntil([&] { return !shown(QLatin1String(dialog.dialog)); }))
            << dialog.lowestControl << " does not close the dialog";
        // Whatever failed, the next dialog needs the way clear.
        if (shown(QLatin1String(dialog.dialog)))
            runDriverCommand(QStringLiteral("key Escape"));
        ASSERT_TRUE(waitUntil([&] { return !shown(QLatin1String(dialog.dialog)); })) << dialog.dialog;
    }
};

// Each over the map, with a scroll bar, its lowest control out of sight at
// first and reached by the wheel.
TEST_F(ClientWorldTallDialogsTest, EachStaysOverTheLowMapAndScrollsToItsLowestControl)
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
        EXPECT_EQ(property(QStringLiteral("dialogContentScrollBar@0 visible")).toStdString(), "true");
        EXPECT_FALSE(liesWithin(itemRect(QLatin1String(dialog.lowestControl)), shownContent()))
            << "the whole dialog shows: it needs no scrolling at this size";
        EXPECT_TRUE(scrollDownTo(dialog.lowestControl))
            << dialog.lowestControl << " at "
            << runDriverCommand(QStringLiteral("rect ") + dialog.lowestControl).toStdString()
            << ", content shown at "
            << runDriverCommand(QStringLiteral("rect dialogContentScroller@0")).toStdString();
        closeWith(dialog);
        ASSERT_FALSE(HasFatalFailure());
    }
}

// Scrolled to its end in the low window, the dialog shows whole from its top
// once the window is larger, without a scroll bar, as high as it is laid out.
TEST_F(ClientWorldTallDialogsTest, AScrolledDialogStandsWholeInALargerWindow)
{
    enterWithTheWindowAt(LowWindow);
    ASSERT_FALSE(HasFatalFailure());
    const TTallDialog &prey =
        *std::find_if(TallDialogs.cbegin(), TallDialogs.cend(), [](const TTallDialog &dialog) {
            return QLatin1String(dialog.dialog) == QLatin1String("preyDialog");
        });
    open(prey);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(scrollDownTo(prey.lowestControl));
    ASSERT_TRUE(resize(HighWindow));

    EXPECT_TRUE(standsOverTheMap(prey.dialog));
    EXPECT_TRUE(waitUntil([&] {
        return property(QStringLiteral("preyDialog height")) ==
            property(QStringLiteral("preyDialog layoutHeight"));
    })) << property(QStringLiteral("preyDialog height")).toStdString();
    // No scroll bar shows.
    EXPECT_NE(property(QStringLiteral("dialogContentScrollBar@0 visible")).toStdString(), "true");
    EXPECT_EQ(property(QStringLiteral("dialogContentScroller@0 contentY")).toStdString(), "0");
    EXPECT_TRUE(liesWithin(itemRect(QStringLiteral("preySlotCaption_0")), shownContent()));
    closeWith(prey);
}

} // namespace
