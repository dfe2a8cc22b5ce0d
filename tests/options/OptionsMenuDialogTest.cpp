// The options dialog over live client options: which category an opening
// selects, that pages change the options only on Apply, the resets with
// their confirmations, and the dialog's QML with its pages.
#include "config/clientoptions/TClientOptions.h"
#include "game/spells/TSpellInfoStorage.h"
#include "gamewindow/qmltypes/GameWindowQmlTypeRegistration.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "input/gameactions/TGameActionSimple.h"
#include "input/gameactions/TGameActionValue.h"
#include "options/view/OptionsViewQmlTypeRegistration.h"
#include "options/view/TOptionsMenuDialogController.h"
#include "options/view/hotkeys/TDravoHotkeyActionSettingQmlWrapper.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TPlayerFileWriter.h"
#include "support/QuickItemSearch.h"
#include "support/TestText.h"
#include "support/ThreadNotingFiles.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

using dravo::config::EClientOption;
using dravo::config::TClientOptions;
using dravo::options::TOptionsMenuDialogController;
using dravo::test::findQuickItem;
using dravo::test::text;
using Category = TOptionsMenuDialogController::EDialogCategories;

// A test lays its pages out in a window, which needs a scene graph without
// OpenGL, chosen before any test starts one.
class TSoftwareSceneGraph : public testing::Environment {
public:
    void SetUp() override { QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software); }
};
// The constant exists for its initialiser, which registers the environment before main() starts
// the tests. GoogleTest takes ownership of the object and deletes it, so nothing here may do so.
const testing::Environment *const SoftwareSceneGraph =
    testing::AddGlobalTestEnvironment(new TSoftwareSceneGraph);

// Drives the controller as the client does: a game action opens the dialog, the tests edit its
// page objects, and Apply or OK carries the edits to the shared options. Actions the dialog
// publishes are collected in m_Actions.
class OptionsMenuDialogTest : public testing::Test {
protected:
    OptionsMenuDialogTest()
    {
        // Qt can carry the shared pointer in a queued connection or record it in a signal spy only
        // when the type is registered.
        qRegisterMetaType<std::shared_ptr<dravo::input::IGameAction>>();
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::gamewindow::registerGameWindowQmlTypes);
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::options::registerOptionsViewQmlTypes);
        dravo::qmlcomponents::registerQmlTypes();
        // The parent item is in no window that would size it, so it gets a size by hand for the
        // dialog to be laid out in.
        m_Parent.setSize(QSizeF(1024, 768));
        QObject::connect(&m_Dialog, &TOptionsMenuDialogController::publishGameAction,
            [this](const std::shared_ptr<dravo::input::IGameAction> &pAction) {
                m_Actions.push_back(pAction->getActionType());
            });
    }

    // Page 0 selects the start page of the current menu, 1 a hotkey page and 2 the button bar.
    // Other numbers keep the category that is set, which is why some tests choose a category first
    // and then call open(-1).
    void open(std::int32_t page)
    {
        m_Dialog.handleGameAction(std::make_shared<dravo::input::TGameActionOpenOptionsMenuDialog>(page));
    }

    // Reads the item currently held by the dialog's page area, or null when there is no such area.
    // Call it again after a change of category: the result belongs to the page loaded at that
    // moment.
    QQuickItem *loadedPage() const
    {
        QQuickItem *pArea = findQuickItem(m_Dialog.dialogItem(), QStringLiteral("optionsPageArea"));
        return pArea ? pArea->property("item").value<QQuickItem *>() : nullptr;
    }

    // The controller's initialiser uses the engine, the parent, the options and the spells, so
    // they have to be declared before it.
    QQmlEngine m_Engine;
    QQuickItem m_Parent;
    std::shared_ptr<TClientOptions> m_pOptions = std::make_shared<TClientOptions>();
    const std::shared_ptr<dravo::game::TSpellInfoStorage> m_pSpells =
        std::make_shared<dravo::game::TSpellInfoStorage>();
    TOptionsMenuDialogController m_Dialog { &m_Engine, &m_Parent, m_pOptions, nullptr, nullptr, 1,
        m_pSpells };
    // Types of the published actions in order, from the start of the test. Nothing clears the
    // list, so a test compares it with everything published so far.
    dravo::input::TGameActionTypes m_Actions {};
};

TEST_F(OptionsMenuDialogTest, TheOpeningPageDependsOnTheMenuShown)
{
    // The menu in use, the page number in the opening action and the category that has to result.
    struct Row {
        bool advanced;
        std::int32_t page;
        Category expected;
    };
    for (const Row &row : { Row { false, 0, Category::Basic }, Row { true, 0, Category::Controls },
             Row { false, 1, Category::DefaultHotkeys }, Row { true, 1, Category::CustomHotkeys },
             Row { false, 2, Category::ButtonBar }, Row { true, 2, Category::ButtonBar } }) {
        m_pOptions->setBoolOption(EClientOption::optionsShowAdvanced, row.advanced);
        // Help is not expected in any row, so a category left over from the previous round cannot
        // pass for the right one.
        m_Dialog.setDialogCategory(static_cast<int>(Category::Help));
        open(row.page);
        EXPECT_EQ(m_Dialog.dialogCategory(), row.expected) << row.advanced << " " << row.page;
        ASSERT_NE(m_Dialog.dialogItem(), nullptr);
        // Closes the dialog so that the next round is a real opening.
        m_Dialog.cancelButtonClicked();
    }
    // An unknown page keeps the category the dialog had.
    m_Dialog.setDialogCategory(static_cast<int>(Category::Help));
    open(7);
    EXPECT_EQ(m_Dialog.dialogCategory(), Category::Help);
}

TEST_F(OptionsMenuDialogTest, TheAdvancedMenuIsStoredAtOnceAndPicksItsStartPage)
{
    open(0);
    QSignalSpy advancedChanged(&m_Dialog, &TOptionsMenuDialogController::showAdvancedOptionsChanged);
    m_Dialog.setShowAdvancedOptions(true);
    EXPECT_EQ(m_Dialog.dialogCategory(), Category::Controls);
    // Cancel drops page edits, yet the option below is still on: the choice of menu is written to
    // the live options at once and does not wait for Apply.
    m_Dialog.cancelButtonClicked();
    EXPECT_TRUE(m_pOptions->getBoolOption(EClientOption::optionsShowAdvanced));
    // The menu is already the advanced one, so this call must not signal. The count goes to 2 only
    // with the switch back, which also returns to the basic start page.
    m_Dialog.setShowAdvancedOptions(true);
    EXPECT_EQ(advancedChanged.count(), 1);
    m_Dialog.setShowAdvancedOptions(false);
    EXPECT_EQ(m_Dialog.dialogCategory(), Category::Basic);
    EXPECT_EQ(advancedChanged.count(), 2);
}

TEST_F(OptionsMenuDialogTest, ACategoryOutsideTheMenuIsIgnored)
{
    // The starting category is set before the spy exists, so its own signal is not counted among
    // the refused values.
    m_Dialog.setDialogCategory(static_cast<int>(Category::Sound));
    QSignalSpy categoryChanged(&m_Dialog, &TOptionsMenuDialogController::dialogCategoryChanged);
    for (int category : { -1, 21, 1000 })
        m_Dialog.setDialogCategory(category);
    EXPECT_EQ(m_Dialog.dialogCategory(), Category::Sound);
    EXPECT_EQ(categoryChanged.count(), 0);
}

TEST_F(OptionsMenuDialogTest, PagesReachTheOptionsOnlyOnApply)
{
    open(0);
    QSignalSpy optionChanged(m_pOptions.get(), &TClientOptions::optionChanged);
    // Changes the page object's own copy. The live option and its signal must stay untouched until
    // Apply or OK.
    m_Dialog.actionBarsPage().setProperty("showLeftActionBar2", true);
    m_Dialog.cancelButtonClicked();
    EXPECT_FALSE(m_pOptions->getBoolOption(EClientOption::actionBarShowLeft2));
    EXPECT_EQ(optionChanged.count(), 0);

    // The next opening drops the edit; applying an unchanged page signals nothing.
    open(0);
    EXPECT_FALSE(m_Dialog.actionBarsPage().property("showLeftActionBar2").toBool());
    m_Dialog.applyButtonClicked();
    EXPECT_EQ(optionChanged.count(), 0);
    m_Dialog.actionBarsPage().setProperty("showLeftActionBar2", true);
    // OK writes like Apply and then closes the dialog, so there is no dialog item any more.
    m_Dialog.okButtonClicked();
    EXPECT_TRUE(m_pOptions->getBoolOption(EClientOption::actionBarShowLeft2));
    EXPECT_EQ(m_Dialog.dialogItem(), nullptr);
}

TEST_F(OptionsMenuDialogTest, AResetAsksFirstAndFillsOnlyTheCurrentPage)
{
    // The option is moved away from its default, which is off, so that the reset has something
    // visible to change.
    m_pOptions->setBoolOption(EClientOption::actionBarShowRight1, true);
    m_Dialog.setDialogCategory(static_cast<int>(Category::ActionBars));
    open(-1);
    m_Dialog.requestResetCurrentPageToDefault();
    ASSERT_NE(m_Dialog.resetPageConfirmation().dialogItem(), nullptr);
    // The request has only opened the question; the page keeps its value until the question is
    // accepted.
    EXPECT_TRUE(m_Dialog.actionBarsPage().property("showRightActionBar1").toBool());
    emit m_Dialog.resetPageConfirmation().acceptClicked(false);
    EXPECT_FALSE(m_Dialog.actionBarsPage().property("showRightActionBar1").toBool());
    // A reset and cancel leaves the live options as they were.
    m_Dialog.cancelButtonClicked();
    EXPECT_TRUE(m_pOptions->getBoolOption(EClientOption::actionBarShowRight1));

    // On the help page the reset asks and then changes nothing.
    m_Dialog.setDialogCategory(static_cast<int>(Category::Help));
    open(-1);
    m_Dialog.requestResetCurrentPageToDefault();
    emit m_Dialog.resetPageConfirmation().acceptClicked(false);
    // The reopened dialog has read the live value again, which is still on. It stays on after the
    // accepted reset, because the help page has no options and the reset does not spill over to
    // other pages.
    EXPECT_TRUE(m_Dialog.actionBarsPage().property("showRightActionBar1").toBool());
}

TEST_F(OptionsMenuDialogTest, AnEmptiedBarLosesItsAssignmentsOfTheCurrentSetOnApply)
{
    dravo::config::THotkeyOptions hotkeys = m_pOptions->getHotkeyOptions();
    // A reference into the local copy, so the two assignments below reach the options only through
    // setHotkeyOptions().
    auto &set = hotkeys.getHotkeySets()[hotkeys.getCurrentHotkeySetName()];
    dravo::config::THotkeyActionSetting spell;
    spell.chatText = QStringLiteral("exura");
    set.actionBarMappings[1][0] = spell;
    set.actionBarMappings[5][2] = spell;
    m_pOptions->setHotkeyOptions(hotkeys);

    open(0);
    // The second left bar is stored under number 5. Of the two filled bars, 1 and 5, Apply must
    // therefore erase the entry for 5 and keep the one for 1.
    m_Dialog.actionBarsPage().onClearLeftActionBar2Clicked();
    m_Dialog.applyButtonClicked();
    const auto &mappings = m_pOptions->getHotkeyOptions()
                               .getHotkeySets()
                               .at(hotkeys.getCurrentHotkeySetName())
                               .actionBarMappings;
    EXPECT_EQ(mappings.count(5), 0U);
    EXPECT_EQ(mappings.count(1), 1U);
    // The request to clear is used up by the Apply. If it stayed set, the next Apply would empty
    // the bar again, along with anything assigned since.
    EXPECT_FALSE(m_Dialog.actionBarsPage().isClearRequested(5));
}

TEST_F(OptionsMenuDialogTest, EveryMenuEntryWithAPageLoadsIt)
{
    open(0);
    // A category whose QML does not load leaves the page area without an item, so the null check
    // catches it and names the category by its number.
    for (Category category : { Category::Basic, Category::ActionBars, Category::Help, Category::Console,
             Category::Interface, Category::GameWindow, Category::HUD, Category::Misc, Category::Gameplay,
             Category::Sound, Category::BattleSounds, Category::UISounds, Category::Controls,
             Category::Graphics, Category::Effects, Category::ButtonBar, Category::Screenshots,
             Category::DefaultHotkeys, Category::ActionButtonsHotkeys, Category::CustomHotkeys }) {
        m_Dialog.setDialogCategory(static_cast<int>(category));
        QQuickItem *pPage = loadedPage();
        ASSERT_NE(pPage, nullptr) << static_cast<int>(category);
        // The loaded page must have been given this controller, since that is how it reaches the
        // page objects and buttons.
        EXPECT_EQ(pPage->property("controller").value<QObject *>(), &m_Dialog);
    }
    // The action bars page writes its page object.
    m_Dialog.setDialogCategory(static_cast<int>(Category::ActionBars));
    QQuickItem *pBox = findQuickItem(loadedPage(), QStringLiteral("options_showLeftActionBar3"));
    ASSERT_NE(pBox, nullptr);
    EXPECT_FALSE(pBox->property("checked").toBool());
    // Changing the page object has to move the check box, which shows that the box is bound to it
    // and did not just read it once.
    m_Dialog.actionBarsPage().setProperty("showLeftActionBar3", true);
    EXPECT_TRUE(pBox->property("checked").toBool());
}

// Laid out in a window with the English texts: each side's caption ends
// before the first control of its row, and the controls keep their own
// width, on the short menu's page as on the action bars page. (Whether all of
// it fits the dialog depends on the client's fonts: the gallery sees that.)
TEST_F(OptionsMenuDialogTest, TheActionBarCaptionsStandBesideTheirControls)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(DRAVO_CLIENT_CATALOGUE)));
    // The translator goes in before the dialog is opened, so that the captions are created with
    // the English texts whose widths are measured.
    QCoreApplication::installTranslator(&english);
    QQuickWindow window;
    window.resize(1024, 768);
    // Items are laid out and have scene positions to compare once they belong to a window that is
    // shown, so the fixture's parent is moved into one for this test.
    m_Parent.setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    open(0);
    // Name patterns for a caption and for the first and last control beside it; %1 takes the side.
    // "options_show%1ActionBar3" with "Left" becomes "options_showLeftActionBar3".
    struct Row {
        Category category;
        const char *caption;
        const char *first;
        const char *last;
    };
    for (const Row &row : { Row { Category::Basic, "options_show%1ActionBarsCaption",
                                "options_show%1ActionBars", "options_show%1ActionBar3" },
             Row { Category::ActionBars, "options_show%1ActionBarsCaption", "options_show%1ActionBars",
                 "options_show%1ActionBar3" },
             Row { Category::ActionBars, "options_clear%1ActionBarCaption", "options_clear%1ActionBar1",
                 "options_clear%1ActionBar3" } }) {
        m_Dialog.setDialogCategory(static_cast<int>(row.category));
        QQuickItem *pPage = loadedPage();
        ASSERT_NE(pPage, nullptr);
        for (const char *side : { "Bottom", "Left", "Right" }) {
            SCOPED_TRACE(QString::fromLatin1(row.caption).arg(QLatin1String(side)).toStdString());
            QQuickItem *pCaption =
                findQuickItem(pPage, QString::fromLatin1(row.caption).arg(QLatin1String(side)));
            QQuickItem *pFirst =
                findQuickItem(pPage, QString::fromLatin1(row.first).arg(QLatin1String(side)));
            QQuickItem *pLast = findQuickItem(pPage, QString::fromLatin1(row.last).arg(QLatin1String(side)));
            ASSERT_TRUE(pCaption && pFirst && pLast);
            // Layouts finish when the window is next polished, not at the change of category.
            // Until then widths can be zero, and a comparison would mean nothing.
            ASSERT_TRUE(QTest::qWaitFor([&] { return pLast->width() > 0 && pCaption->width() > 0; }));
            // contentWidth is the width of the text itself, while the item may be wider or
            // narrower than it. Its right edge is mapped to the scene because caption and control
            // need not share a parent.
            const qreal captionEnd =
                pCaption->mapToScene(QPointF(pCaption->property("contentWidth").toReal(), 0)).x();
            EXPECT_LE(captionEnd, pFirst->mapToScene(QPointF(0, 0)).x());
            // The half pixel allows for rounding in the layout; a control squeezed by more than
            // that fails.
            for (QQuickItem *pControl : { pFirst, pLast })
                EXPECT_GE(pControl->width(), pControl->implicitWidth() - 0.5) << text(pControl->objectName());
        }
    }
    m_Dialog.cancelButtonClicked();
    // The parent item is a fixture member and outlives the local window, so it is taken out of the
    // window before that is destroyed.
    m_Parent.setParentItem(nullptr);
    QCoreApplication::removeTranslator(&english);
}

// The arc settings follow the arcs box and the player's HUD box; the size
// combo box writes width and height together.
TEST_F(OptionsMenuDialogTest, TheArcSettingsAreEnabledOnlyWithTheArcs)
{
    open(0);
    m_Dialog.setDialogCategory(static_cast<int>(Category::HUD));
    QQuickItem *pSize = findQuickItem(loadedPage(), QStringLiteral("options_playerHudArcWidth"));
    QQuickItem *pDistance = findQuickItem(loadedPage(), QStringLiteral("options_playerHudArcDistance"));
    ASSERT_TRUE(pSize && pDistance);
    dravo::config::THudQMLOptionsPage &hud = m_Dialog.hudPage();
    EXPECT_FALSE(pSize->isEnabled()) << "the arcs are off by default";
    // Switching on the arcs in the page object enables both controls at once, without Apply.
    hud.setProperty("playerHudShowArcs", true);
    EXPECT_TRUE(pSize->isEnabled());
    EXPECT_TRUE(pDistance->isEnabled());
    // Sends the signal a combo box gives when the player picks an entry, here the one at index 2.
    // It must set both sizes: the width becomes 16 and the height 0.35 * 1.6 = 0.56.
    ASSERT_TRUE(QMetaObject::invokeMethod(pSize, "activated", Q_ARG(int, 2)));
    EXPECT_EQ(hud.property("playerHudArcWidth").toInt(), 16);
    EXPECT_DOUBLE_EQ(hud.property("playerHudArcHeight").toDouble(), 0.35 * 1.6);
    // The arcs box is still on, so the controls go grey because of the HUD box alone. Both
    // conditions have to hold for them to be enabled.
    hud.setProperty("playerHudEnabled", false);
    EXPECT_FALSE(pSize->isEnabled());
    EXPECT_FALSE(pDistance->isEnabled());
}

TEST_F(OptionsMenuDialogTest, EachHotkeyCategoryShowsItsViewOfTheHotkeysPage)
{
    using Mode = dravo::options::THotkeysQMLOptionsPage::EHotkeyMode;
    open(0);
    // A category, the view it must select, and whether the rows in that view are triggers of
    // action buttons.
    struct Row {
        Category category;
        Mode mode;
        bool triggers;
    };
    for (const Row &row : { Row { Category::ActionButtonsHotkeys, Mode::ActionButtons, true },
             Row { Category::DefaultHotkeys, Mode::DefaultHotkeys, false } }) {
        m_Dialog.setDialogCategory(static_cast<int>(row.category));
        // The hotkey categories share one page object; the choice of category sets its mode, and
        // with it the rows offered.
        EXPECT_EQ(m_Dialog.hotkeysPage().hotkeyMode(), row.mode);
        QQuickItem *pList = findQuickItem(loadedPage(), QStringLiteral("hotkeysList"));
        ASSERT_NE(pList, nullptr);
        const QList<QObject *> shown = m_Dialog.hotkeysPage().hotkeyModel();
        // An empty list would let the loop below pass without checking a row. The count of the QML
        // list is compared as well, so the view really shows what the model holds.
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(pList->property("count").toInt(), shown.size());
        for (QObject *pShown : shown) {
            const auto *pRow = qobject_cast<dravo::options::TDravoHotkeyActionSettingQmlWrapper *>(pShown);
            ASSERT_NE(pRow, nullptr);
            EXPECT_EQ(
                pRow->actionSetting().action.startsWith(QLatin1String("TriggerActionButton_")), row.triggers)
                << pRow->actionSetting().action.toStdString();
        }
    }
    // The custom view offers a new action; the others do not.
    QQuickItem *pNew = findQuickItem(loadedPage(), QStringLiteral("hotkeysNewAction"));
    ASSERT_NE(pNew, nullptr);
    EXPECT_FALSE(pNew->isVisible());
    m_Dialog.setDialogCategory(static_cast<int>(Category::CustomHotkeys));
    // The category has changed, so the button is looked up again in the page loaded now instead of
    // using the earlier pointer.
    pNew = findQuickItem(loadedPage(), QStringLiteral("hotkeysNewAction"));
    ASSERT_NE(pNew, nullptr);
    EXPECT_TRUE(pNew->isVisible());
}

TEST_F(OptionsMenuDialogTest, PickingAnObjectForAHotkeyHidesTheDialogUntilTheSelectionEnds)
{
    open(0);
    ASSERT_TRUE(m_Dialog.dialogItem()->isVisible());
    // The player has to see the game window to pick a target, so the dialog hides but is not
    // closed. The published action is what starts the selection elsewhere.
    m_Dialog.hotkeysPage().objectDialog().startTargetSelection();
    EXPECT_FALSE(m_Dialog.dialogItem()->isVisible());
    EXPECT_EQ(m_Actions,
        dravo::input::TGameActionTypes { dravo::input::TGameActionStartTargetSelection::ActionType });
    // Other actions leave it hidden; the end of the selection brings it back.
    m_Dialog.handleGameAction(std::make_shared<dravo::input::gameactions::TGameActionSimple>(
        dravo::input::EGameActionType::ShowSplitStackDialog));
    EXPECT_FALSE(m_Dialog.dialogItem()->isVisible());
    m_Dialog.handleGameAction(std::make_shared<dravo::input::gameactions::TGameActionSimple>(
        dravo::input::EGameActionType::TargetSelectionEnded));
    EXPECT_TRUE(m_Dialog.dialogItem()->isVisible());
}

TEST_F(OptionsMenuDialogTest, TheControlsPageRotationKeysCountAsTakenOnTheHotkeysPage)
{
    open(0);
    m_Dialog.setDialogCategory(static_cast<int>(Category::DefaultHotkeys));
    // Neither change is applied in this test. The hotkeys page must ask the controls page for its
    // present state, since the live options still have the old rotation keys.
    m_Dialog.controlsPage().setProperty("rotateWithCtrl", false);
    m_Dialog.controlsPage().setProperty("rotateWithShift", true);
    auto &page = m_Dialog.hotkeysPage();
    // Any shown row records; the rotation keys stand with the arrows.
    page.requestEnterNewHotkeyForAction(0, 0);
    auto &record = page.recordDialog();
    // Shift rotates now, so Shift+Up is taken; Ctrl no longer does, so Ctrl+Up is free.
    for (const auto &[key, taken] : { std::pair { "Shift+Up", true }, std::pair { "Ctrl+Up", false } }) {
        record.onKeySequenceEntered(QKeySequence::fromString(QLatin1String(key)));
        EXPECT_EQ(record.isKeySequenceOccupied(), taken) << key;
    }
    record.onCancelButtonClicked();
}

TEST_F(OptionsMenuDialogTest, ApplyWritesARecordedHotkeyAndAHotkeyResetAsksFirst)
{
    open(0);
    m_Dialog.setDialogCategory(static_cast<int>(Category::DefaultHotkeys));
    auto &page = m_Dialog.hotkeysPage();
    // Keeps the text of the first shown row, to recognise later that the stored binding belongs to
    // the same action.
    const QString action = page.hotkeyModel().front()->property("descriptionText").toString();
    page.requestEnterNewHotkeyForAction(0, 1);
    // Pause is not among the default keys, as the count of 0 after the reset shows, so finding it
    // bound proves that the recording was stored.
    page.recordDialog().onKeySequenceEntered(QKeySequence(Qt::Key_Pause));
    page.recordDialog().onOkButtonClicked();
    QSignalSpy hotkeysChanged(m_pOptions.get(), &TClientOptions::hotkeyOptionsChanged);
    m_Dialog.applyButtonClicked();
    EXPECT_EQ(hotkeysChanged.count(), 1);
    // Looks the table up afresh on each call, because an Apply may replace what the options hold.
    // It picks the table of the chat mode the options are in, which is the one the page was
    // showing.
    const auto shownTable = [this]() -> const dravo::config::THotkeyBindingTable & {
        const auto &options = m_pOptions->getHotkeyOptions();
        return options.getHotkeySets()
            .at(options.getCurrentHotkeySetName())
            .bindingTables.at(m_pOptions->getChatOptions().chatModeOn ? dravo::config::ChatModeOn
                                                                      : dravo::config::ChatModeOff);
    };
    const auto &byKey = shownTable().get<dravo::config::TByKeySequence>();
    const auto bound = byKey.find(QKeySequence(Qt::Key_Pause));
    // Ends the test when the key is missing, since the next line reads through the iterator.
    ASSERT_NE(bound, byKey.end());
    EXPECT_EQ(bound->setting.getDisplayText(), action);

    // The reset of a hotkey view names the three views and brings the defaults back.
    m_Dialog.requestResetCurrentPageToDefault();
    // Only the beginning of the message is compared, so further text may follow the warning with
    // the three view names.
    EXPECT_TRUE(m_Dialog.resetPageConfirmation().message().startsWith(
        qtTrId("optionsmenu_reset_hotkeys_page_warning")
            .arg(qtTrId("optionsmenu_individual_hotkeys"), qtTrId("optionsmenu_default_hotkeys"),
                qtTrId("optionsmenu_action_buttons_hotkeys"))));
    emit m_Dialog.resetPageConfirmation().acceptClicked(false);
    // Accepting the reset has changed the page alone. The live table loses the recorded key with
    // this Apply.
    m_Dialog.applyButtonClicked();
    EXPECT_EQ(shownTable().get<dravo::config::TByKeySequence>().count(QKeySequence(Qt::Key_Pause)), 0U);
}

TEST_F(OptionsMenuDialogTest, TheHelpPageAsksTheOtherFeatures)
{
    QSignalSpy aboutRequested(&m_Dialog, &TOptionsMenuDialogController::aboutDialogRequested);
    m_Dialog.openManuelUrl();
    m_Dialog.openFaqUrl();
    m_Dialog.showCompendium();
    m_Dialog.activateLensehelp();
    m_Dialog.openHelpChannel();
    m_Dialog.showAboutDialog();
    // The five help entries publish their actions in the order of the calls. The about dialog is
    // asked for by a signal of its own and so adds nothing to this list.
    EXPECT_EQ(m_Actions,
        (dravo::input::TGameActionTypes { dravo::input::EGameActionType::OpenManualPage,
            dravo::input::EGameActionType::OpenFaqPage, dravo::input::EGameActionType::OpenNewsDialog,
            dravo::input::EGameActionType::ToggleLenshelp, dravo::input::EGameActionType::OpenChatChannel }));
    EXPECT_EQ(aboutRequested.count(), 1);
    m_Dialog.showRuleViolationsText();
    EXPECT_NE(m_Dialog.ruleViolationHelp().dialogItem(), nullptr);
}

TEST_F(OptionsMenuDialogTest, ARendererOrVerticalSyncChangeAsksForARestart)
{
    open(0);
    // The page counts the renderers differently from the options: its index 2 is stored as 3, as
    // the last check of the test shows.
    m_Dialog.graphicsPage().setRendererIndex(2);
    m_Dialog.applyButtonClicked();
    EXPECT_NE(m_Dialog.restartPrompt().dialogItem(), nullptr);
    EXPECT_TRUE(m_pOptions->isRendererChangeConfirmationRequired());
    m_Dialog.restartPrompt().closeDialog();
    // Reset by hand, so that the check after the vertical sync change can tell that this change
    // asks for a restart without also asking to confirm a renderer.
    m_pOptions->setRendererChangeConfirmationRequired(false);

    m_Dialog.graphicsPage().setVSync(true);
    m_Dialog.applyButtonClicked();
    EXPECT_NE(m_Dialog.restartPrompt().dialogItem(), nullptr);
    EXPECT_FALSE(m_pOptions->isRendererChangeConfirmationRequired());
    m_Dialog.restartPrompt().closeDialog();

    // Nothing has changed since the last Apply, so there is no prompt. Comparing with the values
    // from the opening of the dialog would ask again each time.
    m_Dialog.applyButtonClicked();
    EXPECT_EQ(m_Dialog.restartPrompt().dialogItem(), nullptr);
    EXPECT_EQ(m_pOptions->getRendererIndex(), 3);
}

TEST_F(OptionsMenuDialogTest, ApplyWithoutARotationKeyWarnsAndStillApplies)
{
    open(0);
    // Ctrl was the one rotation key in use, so switching it off leaves the player none.
    m_Dialog.controlsPage().setProperty("rotateWithCtrl", false);
    m_Dialog.gameplayPage().setProperty("allowAllToInspectPlayer", true);
    m_Dialog.applyButtonClicked();
    EXPECT_NE(m_Dialog.rotationKeyWarning().dialogItem(), nullptr);
    EXPECT_FALSE(m_pOptions->getBoolOption(EClientOption::rotateWithCtrl));
    // The inspection setting belongs to another page. Its action shows that the warning does not
    // cut Apply short after the controls page.
    EXPECT_EQ(
        m_Actions, dravo::input::TGameActionTypes { dravo::input::EGameActionType::AllowEveryoneToInspect });
}

TEST_F(OptionsMenuDialogTest, AResetOfAllKeepsTheSounds)
{
    // One sound option and one other option are moved away from their defaults. The first has to
    // keep its 7, and the second has to return to true.
    m_pOptions->setIntOption(EClientOption::soundMusicVolume, 7);
    m_pOptions->setBoolOption(EClientOption::consoleShowLevels, false);
    open(0);
    m_Dialog.requestResetAllOptionsToDefault();
    emit m_Dialog.resetAllConfirmation().acceptClicked(false);
    m_Dialog.applyButtonClicked();
    EXPECT_EQ(m_pOptions->getIntOption(EClientOption::soundMusicVolume), 7);
    EXPECT_TRUE(m_pOptions->getBoolOption(EClientOption::consoleShowLevels));
}

TEST_F(OptionsMenuDialogTest, TheBasicResetSetsOnlyWhatTheBasicPageShows)
{
    // Two options the basic page shows and two it does not, all away from their defaults. The
    // reset takes master volume from 20 to 100 and the control scheme from 0 to 2, while music
    // volume 7 and loot style 2 stay.
    m_pOptions->setIntOption(EClientOption::soundMasterVolume, 20);
    m_pOptions->setIntOption(EClientOption::soundMusicVolume, 7);
    m_pOptions->setIntOption(EClientOption::controlSchemeIndex, 0);
    m_pOptions->setColorizeLootStyle(2);
    open(0);
    m_Dialog.requestResetCurrentPageToDefault();
    emit m_Dialog.resetPageConfirmation().acceptClicked(false);
    m_Dialog.applyButtonClicked();
    EXPECT_EQ(m_pOptions->getIntOption(EClientOption::soundMasterVolume), 100);
    EXPECT_EQ(m_pOptions->getIntOption(EClientOption::controlSchemeIndex), 2);
    EXPECT_EQ(m_pOptions->getIntOption(EClientOption::soundMusicVolume), 7);
    EXPECT_EQ(m_pOptions->getColorizeLootStyle(), 2);
}

TEST_F(OptionsMenuDialogTest, OnlyTheRestartButtonAsksForARestartEachTimeAnew)
{
    using TButtonId = dravo::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier;
    // None of these values is that of USER_DEFINED, the identifier of the restart button, so
    // clicking them must not publish anything.
    for (const int other : { 0, 1, 2, 3, 5 })
        m_Dialog.onResartMessageControllerClicked(static_cast<TButtonId>(other));
    EXPECT_TRUE(m_Actions.empty());
    // Two clicks must give two actions: the controller does not remember that it has already asked
    // for a restart.
    emit m_Dialog.restartPrompt().buttonClicked(TButtonId::USER_DEFINED, false);
    emit m_Dialog.restartPrompt().buttonClicked(TButtonId::USER_DEFINED, false);
    EXPECT_EQ(m_Actions,
        (dravo::input::TGameActionTypes {
            dravo::input::EGameActionType::RestartClient, dravo::input::EGameActionType::RestartClient }));
}

// The desktop is asked to open the screenshot folder once the writer has
// made it: the GUI thread does not wait for the disk for it.
class TDesktopFolders : public dravo::shared::TDravoFileSystemHelper {
public:
    using TDravoFileSystemHelper::TDravoFileSystemHelper;
    void openDirectoryInDesktop(const QDir &directory) const override { opened.append(directory.path()); }

    // Filled in place of opening a folder on the desktop. It is mutable because the overridden
    // method is const.
    mutable QStringList opened;
};

TEST_F(OptionsMenuDialogTest, TheScreenshotFolderIsMadeOffTheGuiThreadThenOpened)
{
    QTemporaryDir base;
    const auto pDisk = std::make_shared<dravo::test::TThreadNotingFiles>();
    const auto pFiles = std::make_shared<TDesktopFolders>(QDir(base.path()), pDisk);
    const auto pWriter = std::make_shared<::shared::TPlayerFileWriter>();
    // A dialog of its own, because the one in the fixture has neither a file system helper nor a
    // writer.
    TOptionsMenuDialogController dialog { &m_Engine, &m_Parent, m_pOptions, pFiles, nullptr, 1, m_pSpells,
        nullptr, nullptr, nullptr, pWriter };
    // Watching begins after the dialog is built, so file access during its construction is not
    // counted.
    pDisk->watch();
    dialog.openScreenshotDirectory();
    // The writer works on another thread. Without this wait the notes and the list of opened
    // folders could be read before the folder is made.
    pWriter->waitUntilIdle();
    const dravo::test::TThreadNotingFiles::TNoted noted = pDisk->stopWatching();
    EXPECT_TRUE(noted.onGuiThread.isEmpty()) << text(noted.onGuiThread.join(' '));
    // At least one file operation must have been noted; otherwise the empty list for the GUI
    // thread would prove nothing.
    EXPECT_GE(noted.all, 1);
    EXPECT_EQ(pFiles->opened, QStringList { QDir(base.path()).filePath(QStringLiteral("screenshots")) });
    // value(0) gives an empty string when nothing was opened, so the check then fails instead of
    // reading past the list.
    EXPECT_TRUE(QFileInfo(pFiles->opened.value(0)).isDir());
}

} // namespace
