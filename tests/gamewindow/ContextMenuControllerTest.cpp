/*
 * Drives a context menu controller inside a small QML window and checks how game actions or a text
 * input become entries, when the menu shows and hides, and which action it publishes. Each fixture
 * test works on one window, one fake filter object and one controller; the fake keeps the escape
 * callback so that a test can call it in place of a key press. Showing is polled with eventually,
 * because it may need the event loop, while closing is checked straight after the call that causes
 * it. The last test needs no window and checks the placement function against a table.
 */
#include "FrameTestWindow.h"
#include "TFakeTextInput.h"
#include "TIgnoredEventFilterModes.h"
#include "gamewindow/contextmenu/ContextMenuEntryTexts.h"
#include "gamewindow/contextmenu/ContextMenuPlacement.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "input/gameactioncontexts/TLocationUnknownContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/gameactions/ClipboardGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "input/gameactions/ObjectGameActions.h"
#include "input/gameactions/TGameActionSimple.h"
#include "input/gameactions/TGameActionValue.h"

#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using dravo::gamewindow::TContextMenuController;
using dravo::gamewindow::TContextMenuEntryItem;
using dravo::input::IGameAction;
using dravo::input::TGameActionList;
using namespace dravo::input;

// Records what the menu asks of the event filters.
class TFakeEventFilterModes : public TIgnoredEventFilterModes {
public:
    void setContextMenuOpen(bool open, std::function<void()> onEscape) override
    {
        contextMenuOpen = open;
        // Each call overwrites the stored callback, the closing call included, so a test has to
        // fire it while the menu that handed it over is still open.
        escape = std::move(onEscape);
    }
    void setDialogFocus(bool hasFocus) override { dialogFocus = hasFocus; }

    bool contextMenuOpen = false;
    bool dialogFocus = false;
    std::function<void()> escape;
};

// The number after the last action type, whose entry the menu cannot name.
constexpr int UnknownTypeNumber = gameActionTypeNumber(EGameActionType::ToggleManualSortMode) + 1;
// An action type added after ToggleManualSortMode would take this number, and the test of the
// fallback text would then meet a known type.
constexpr auto UnknownType = static_cast<EGameActionType>(UnknownTypeNumber);

// Makes a new object on each call, so two actions of the same type still differ as pointers. The
// click test relies on that when it compares the published action with the one it put in.
std::shared_ptr<IGameAction> simple(EGameActionType type)
{
    return std::make_shared<dravo::input::gameactions::TGameActionSimple>(type);
}

// The visible parts of one entry as plain values, so that one expectation can compare a whole
// menu, order included.
struct Row {
    QString text;
    QString shortcut;
    bool separator;
};

std::vector<Row> rowsOf(const TContextMenuController &menu)
{
    std::vector<Row> rows;
    for (const TContextMenuEntryItem *pEntry : menu.entryItems())
        rows.push_back({ pEntry->text(), pEntry->shortcutString(), pEntry->isSeparator() });
    return rows;
}

// Takes the expected texts as char pointers and compares them as Latin-1, which suits the text
// keys used here but not UTF-8 literals with other characters.
MATCHER_P3(IsRow, text, shortcut, separator, "")
{
    return arg.text == QLatin1String(text) && arg.shortcut == QLatin1String(shortcut) &&
        arg.separator == separator;
}

// The members are built in the order of their declaration and destroyed in reverse. The controller
// takes its engine and parent item from the window, so the window has to come first.
class ContextMenuControllerTest : public ::testing::Test {
protected:
    // A missing shield item counts as not visible, so a test may ask before the menu was ever
    // shown.
    bool shieldVisible() const { return m_menu.mouseShieldItem() && m_menu.mouseShieldItem()->isVisible(); }

    TFrameTestWindow m_window { "import QtQuick 2.15\nItem {}" };
    std::shared_ptr<TFakeEventFilterModes> m_pModes = std::make_shared<TFakeEventFilterModes>();
    TContextMenuController m_menu { m_window.engine(), m_window.window()->contentItem(), m_pModes };
};

// The three lists after the actions are the bindings of Shift, Ctrl and Alt in that order, each
// searched from its front. The Alt list holds Look and Use: Look is offered, so it takes the
// label, and Use keeps the one from Shift.
TEST_F(ContextMenuControllerTest, GameActionsBecomeEntriesWithTheirModifierLabels)
{
    const TGameActionList actions = { simple(EGameActionType::Look),
        simple(EGameActionType::ContextMenuSeparator), simple(EGameActionType::Use),
        simple(EGameActionType::BuyHirelingNameOrSexChange), simple(UnknownType) };
    // Shift: attack is not offered, so the next bound type (use) gets the label.
    // Look is bound to Ctrl and Alt: the Alt label wins.
    m_menu.setEntriesFromGameActions(actions, { EGameActionType::Attack, EGameActionType::Use },
        { EGameActionType::Look }, { EGameActionType::Look, EGameActionType::Use });

    using ::testing::ElementsAre;
    // The matcher keeps only the pointer from c_str. That holds because the temporary string lives
    // until the whole expectation has been evaluated. The hireling entry carries a label although
    // no list binds it.
    EXPECT_THAT(rowsOf(m_menu),
        ElementsAre(IsRow("context_look", "context_keymodifier_alt", false), IsRow("", "", true),
            IsRow("context_use", "context_keymodifier_shift", false),
            IsRow("context_buy_hireling_name_or_sex_change", "context_store_dialog", false),
            IsRow(("Unknown Game Action (" + std::to_string(UnknownTypeNumber) + ")").c_str(), "", false)));
}

TEST_F(ContextMenuControllerTest, EntryTextsThatDependOnTheAction)
{
    using namespace dravo::input;
    const auto atField = std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(
        dravo::worldmap::TWorldMapCoordinate(100, 100, 7), 1);
    const auto elsewhere = std::make_shared<TLocationUnknownContext>();
    // One action type has two texts, chosen by the location: a map coordinate gives the text for
    // looting all, an unknown location the plain one. The object argument may be null, as the text
    // needs only the location.
    EXPECT_EQ(dravo::gamewindow::contextMenuEntryText(TGameActionQuickLoot(atField, nullptr)),
        QStringLiteral("context_loot_all"));
    EXPECT_EQ(dravo::gamewindow::contextMenuEntryText(TGameActionQuickLoot(elsewhere, nullptr)),
        QStringLiteral("context_loot"));
    // Here the flag inside the action picks the text, so the type number alone would not be enough
    // to name the entry.
    EXPECT_EQ(dravo::gamewindow::contextMenuEntryText(TGameActionSetSharedExperience(true)),
        QStringLiteral("context_shared_exp_on"));
    EXPECT_EQ(dravo::gamewindow::contextMenuEntryText(TGameActionSetSharedExperience(false)),
        QStringLiteral("context_shared_exp_off"));
    EXPECT_EQ(dravo::gamewindow::contextMenuEntryText(
                  TGameActionOfType<EGameActionType::CopyCreatureNameToClipboard>()),
        QStringLiteral("context_copy_name"));
}

TEST_F(ContextMenuControllerTest, ClickingAnEntryClosesTheMenuBeforeItsActionIsPublished)
{
    const auto pLook = simple(EGameActionType::Look);
    m_menu.setEntriesFromGameActions({ pLook }, {}, {}, {});
    EXPECT_TRUE(eventually([&] { return shieldVisible(); }));
    EXPECT_TRUE(m_pModes->contextMenuOpen);

    // Both handlers write to one list, since two separate signal spies would count the signals but
    // not show which came first.
    std::vector<std::string> order;
    std::shared_ptr<IGameAction> pPublished;
    QObject::connect(&m_menu, &TContextMenuController::contextMenuClosed, [&] { order.push_back("closed"); });
    QObject::connect(&m_menu, &TContextMenuController::publishGameAction, [&](auto pAction) {
        order.push_back("published");
        pPublished = pAction;
    });
    TContextMenuEntryItem *pEntry = m_menu.entryItems().front();
    // Sends both signals of a click. Publishing on toggled as well would leave more than two words
    // in the list and fail the comparison.
    emit pEntry->toggled(true);
    emit pEntry->triggered();

    EXPECT_EQ(order, (std::vector<std::string> { "closed", "published" }));
    EXPECT_EQ(pPublished, pLook) << "the very action object of the list";
    EXPECT_FALSE(shieldVisible());
    EXPECT_FALSE(m_pModes->contextMenuOpen);
}

TEST_F(ContextMenuControllerTest, EscapeAndAClickOnTheShieldClose)
{
    m_menu.setEntriesFromGameActions({ simple(EGameActionType::Look) }, {}, {}, {});
    EXPECT_TRUE(eventually([&] { return shieldVisible(); }));
    // Calling an empty std::function throws, so the test stops here if opening handed over no
    // callback.
    ASSERT_TRUE(m_pModes->escape);
    QSignalSpy closed(&m_menu, &TContextMenuController::contextMenuClosed);
    m_pModes->escape();
    EXPECT_FALSE(shieldVisible());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(m_menu.entryItems().size(), 1u) << "closing keeps the entries";

    // Shows the menu again with the entries it kept; nothing is set a second time.
    m_menu.requestShow();
    EXPECT_TRUE(eventually([&] { return shieldVisible(); }));
    // A simulated click needs a window that is on the screen, otherwise it may reach no item.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.window()));
    // The point has to lie on the shield and outside the menu item, or the click would go to an
    // entry instead.
    QTest::mouseClick(m_window.window(), Qt::LeftButton, {}, QPoint(390, 290));
    EXPECT_FALSE(shieldVisible());
    // One signal from the escape and one from the click: each way of closing reports exactly once.
    EXPECT_EQ(closed.count(), 2);
}

TEST_F(ContextMenuControllerTest, TheTutorialSwitchesTheMenuOffAndOn)
{
    m_menu.handleGameAction(std::make_shared<dravo::input::TGameActionChangeContextMenuEnabled>(false));
    m_menu.setEntriesFromGameActions({ simple(EGameActionType::Look) }, {}, {}, {});
    // Gives a deferred opening the chance to run. Without this the check below could pass only
    // because it came too early.
    QCoreApplication::processEvents();
    EXPECT_FALSE(shieldVisible());
    EXPECT_FALSE(m_pModes->contextMenuOpen);

    // The handler is also given an action of another type, which must not disturb the switching
    // that follows.
    m_menu.handleGameAction(simple(EGameActionType::TutorialProgress));
    m_menu.handleGameAction(std::make_shared<dravo::input::TGameActionChangeContextMenuEnabled>(true));
    m_menu.requestShow();
    EXPECT_TRUE(eventually([&] { return shieldVisible(); }));
}

TEST_F(ContextMenuControllerTest, TheMenuItemShowsTheEntries)
{
    m_menu.setEntriesFromGameActions(
        { simple(EGameActionType::Look), simple(EGameActionType::ContextMenuSeparator),
            simple(EGameActionType::Use) },
        {}, {}, {});
    EXPECT_TRUE(eventually([&] { return shieldVisible(); }));
    QQuickItem *pMenuItem = m_menu.menuItem();
    ASSERT_NE(pMenuItem, nullptr);
    // The QML item reaches its data through this property, so it has to point to the very
    // controller that made it.
    EXPECT_EQ(pMenuItem->property("controller").value<QObject *>(), &m_menu);
    // The layout may take some passes of the event loop, so the height is polled. It has only a
    // lower bound, which keeps the test independent of exact font sizes.
    EXPECT_TRUE(eventually([&] { return pMenuItem->height() > 40; })) << "two rows and a separator laid out";
}

// The state of a text field and the menu expected for it, where "-" stands for a separator.
struct TextInputCase {
    bool hasSelection;
    int echoMode;
    bool readOnly;
    bool canPaste;
    std::vector<const char *> entries;
};

// Cut and copy need a selection and are missing with echo mode 2; a read-only field offers nothing
// that would change it. A separator stands only between groups that have entries, so the last row
// is a single entry with no line above it.
TEST_F(ContextMenuControllerTest, TextInputMenusOfferWhatTheFieldAllows)
{
    const std::vector<TextInputCase> cases = {
        { true, 0, false, true,
            { "cut_text", "copy", "paste_text", "-", "delete_text", "-", "select_all_text" } },
        { true, 2, false, true, { "paste_text", "-", "delete_text", "-", "select_all_text" } },
        { true, 0, true, false, { "copy", "-", "select_all_text" } },
        { false, 0, false, false, { "select_all_text" } },
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        TFakeTextInput input(cases[i].hasSelection, cases[i].echoMode, cases[i].readOnly, cases[i].canPaste);
        // The same controller serves all rows, so each call must also remove the entries of the
        // row before.
        m_menu.showContextMenuForTextInputQmlItem(&input);
        std::vector<std::string> texts;
        for (const TContextMenuEntryItem *pEntry : m_menu.entryItems())
            texts.push_back(pEntry->isSeparator() ? "-" : pEntry->text().toStdString());
        EXPECT_EQ(texts, std::vector<std::string>(cases[i].entries.begin(), cases[i].entries.end()))
            << "case " << i;
    }
}

TEST_F(ContextMenuControllerTest, CutCopiesTheSelectionAndRemovesIt)
{
    TFakeTextInput input;
    input.setProperty("selectedText", QStringLiteral("gold coin"));
    input.setProperty("selectionStart", 4);
    // The end is exclusive: 13 - 4 = 9, the length of "gold coin".
    input.setProperty("selectionEnd", 13);
    m_menu.showContextMenuForTextInputQmlItem(&input);
    std::shared_ptr<IGameAction> pPublished;
    QObject::connect(
        &m_menu, &TContextMenuController::publishGameAction, [&](auto pAction) { pPublished = pAction; });

    // With a selection in a writable field the first entry is the cut.
    emit m_menu.entryItems().front()->triggered();

    // The field is only told to remove the range and drop the selection. The text itself travels
    // to the clipboard through the published action.
    EXPECT_EQ(input.calls, (QStringList { "remove 4 13", "deselect" }));
    // The cast gives null both for an action of another type and when nothing was published, so
    // the assertion below covers both.
    const auto pCopy = std::dynamic_pointer_cast<dravo::input::TGameActionCopyTextToClipboard>(pPublished);
    ASSERT_TRUE(pCopy);
    EXPECT_EQ(pCopy->getActionType(), EGameActionType::CopyTextToClipboard);
    EXPECT_EQ(pCopy->getText(), QStringLiteral("gold coin"));
}

TEST_F(ContextMenuControllerTest, AnEntryOfADestroyedTextInputDoesNothing)
{
    auto pInput = std::make_unique<TFakeTextInput>();
    m_menu.showContextMenuForTextInputQmlItem(pInput.get());
    // The entries outlive the field they were made for, so their handlers must notice that it is
    // gone before they touch it.
    pInput.reset();
    QSignalSpy published(&m_menu, &TContextMenuController::publishGameAction);
    for (TContextMenuEntryItem *pEntry : m_menu.entryItems())
        emit pEntry->triggered();
    EXPECT_EQ(published.count(), 0);
}

// The menu opens at the cursor. If cursor plus size reaches the far edge, it flips to the other
// side of the cursor, and the result is then clamped to the near edge.
TEST(ContextMenuPlacementTest, TheMenuStaysInsideThePlacementRectangle)
{
    struct Case {
        QPoint cursor;
        QSizeF menu;
        QPoint expected;
    };
    const QRectF placement(10, 20, 400, 300); // right 410, bottom 320
    // On the right edge, 350 + 60 = 410 already counts as touching, so x becomes 350 - 60 = 290,
    // while 349 + 60 = 409 stays. The tall menu flips to 50 - 400 = -350 and is clamped to 20; the
    // wide one flips to 405 - 500 = -95 and is clamped to 10.
    const std::vector<Case> cases = {
        { { 100, 100 }, { 80, 60 }, { 100, 100 } },
        { { 350, 100 }, { 60, 60 }, { 290, 100 } }, // touches the right edge: opens to the left
        { { 349, 100 }, { 60, 60 }, { 349, 100 } },
        { { 100, 280 }, { 80, 40 }, { 100, 240 } }, // touches the bottom: opens above
        { { 30, 50 }, { 100, 400 }, { 30, 20 } }, // taller than the room: clamped to the top
        { { 405, 100 }, { 500, 60 }, { 10, 100 } }, // wider than the room: clamped to the left
        { { 100, 100 }, { 79.5, 59.4 }, { 100, 100 } },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(dravo::gamewindow::placeContextMenu(c.cursor, placement, c.menu), c.expected)
            << c.cursor.x() << "," << c.cursor.y();
    }
}

} // namespace
