// The dialogs that assign spells, texts, passive abilities and hotkeys to
// action-bar buttons, driven headless through their controllers and wired to
// a real bar.
#include "FrameTestWindow.h"
#include "config/clientoptions/TClientOptions.h"
#include "game/spells/TPassiveAbilityInfoStorage.h"
#include "game/spells/TSpellInfoStorage.h"
#include "gamewindow/draganddrop/TDragAndDropController.h"
#include "input/gameactioncontexts/TLocationUnknownContext.h"
#include "input/gameactioncontexts/TObjectApperanceTypeGameActionContext.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/ObjectGameActions.h"
#include "input/gameactions/TGameActionSimple.h"
#include "inputhandling/actionbars/TActionBarController.h"
#include "inputhandling/eventfilters/InputEventFilters.h"
#include "inputhandling/eventfilters/TEventFilterManager.h"
#include "inputhandling/keyboard/TChatModeManager.h"
#include "inputhandling/keyboard/TKeyEventHandler.h"
#include "inputhandling/keyboard/TKeyboardShortcutHandler.h"
#include "inputhandling/keyboard/TKeyboardStatusStorage.h"
#include "inputhandling/view/actionbars/TActionBarDialogs.h"
#include "shared/clock/TClockService.h"
#include "support/GeneratedAppearances.h"
#include "support/TMockGameSession.h"

#include <QQmlContext>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace dravo::input;

// Two entries of the spell storage, chosen for their difference: the first takes no parameters,
// the second needs one.
constexpr std::uint16_t KalenSpell = 1;
constexpr std::uint16_t KalenAry = 84;

// The application-wide filters go on a plain object of the test.
std::shared_ptr<TEventFilterManager> makeEventFilterManager(QObject *pTarget)
{
    // The key event handler and the manager must share one status object, so that both see the
    // same keyboard state.
    auto pStatus = std::make_shared<TKeyboardStatusStorage>();
    auto pShortcuts = std::make_shared<TKeyboardShortcutHandler>(
        std::make_shared<dravo::config::TClientOptions>(), std::make_shared<dravo::chat::TChatModeManager>(),
        std::make_shared<::shared::TClockService>(0), nullptr);
    return std::make_shared<TEventFilterManager>(pShortcuts, std::make_shared<TKeyEventHandler>(pStatus),
        pStatus, std::make_shared<TRecordKeyboardShortcutHandler>(), pTarget);
}

// Builds the expected text through the same translation id as the dialog, so the tests don't
// depend on the wording of a language.
QString translated(const char *id, const QString &bar, const QString &button)
{
    return qtTrId(id).arg(bar, button);
}

TEST(AssignActionDialogTest, TheButtonNameCarriesTheBarAndATwoDigitButton)
{
    // The constructor gets the bar number, while the button comes with the show call; one dialog
    // thus serves the buttons of its bar in turn. The button number is padded to two digits, 7 to
    // "07", and the bar number isn't.
    TAssignTextActionDialogController dialog(nullptr, nullptr, 3);
    dialog.showForActionButton(7);
    EXPECT_EQ(dialog.getButtonName(), translated("actionbar_button_identifier", "3", "07"));
    dialog.showForActionButton(12);
    EXPECT_EQ(dialog.getButtonName(), translated("actionbar_button_identifier", "3", "12"));
    EXPECT_TRUE(dialog.getShowActionBarTarget());

    // The options page uses a reserved bar id, 255, in place of a real bar.
    TAssignTextActionDialogController optionsPageDialog(
        nullptr, nullptr, TAssignActionDialogControllerBase::OptionsPageActionBarId);
    QSignalSpy targetChanged(
        &optionsPageDialog, &TAssignActionDialogControllerBase::showActionBarTargetChanged);
    optionsPageDialog.setShowActionBarTarget(false);
    // Setting the same value again must emit nothing, which keeps the count at 1.
    optionsPageDialog.setShowActionBarTarget(false);
    EXPECT_EQ(targetChanged.count(), 1);
    EXPECT_EQ(optionsPageDialog.getActionBarId(), 255u);
}

class SpellDialogTest : public ::testing::Test {
protected:
    // The storage is declared before the dialog because members are initialised in declaration
    // order and the dialog takes it.
    const std::shared_ptr<dravo::game::TSpellInfoStorage> m_pSpells =
        std::make_shared<dravo::game::TSpellInfoStorage>();
    TAssignSpellActionDialogController m_dialog { nullptr, nullptr, 1, m_pSpells };
    // The assignments the dialog asked for: button and spell.
    std::vector<std::pair<TActionButtonID, std::uint16_t>> m_requests;

    void SetUp() override
    {
        // Nothing listens to the dialog but this lambda. It records the request and leaves the
        // parameters out, so the tests see what was asked for without needing a bar.
        QObject::connect(&m_dialog, &TAssignSpellActionDialogController::requestAssignSpell,
            [this](TActionButtonID button, std::uint16_t spell, const QString &) {
                m_requests.emplace_back(button, spell);
            });
    }
};

TEST_F(SpellDialogTest, AnEmptyButtonOpensWithTheFirstSpellOfTheListByName)
{
    // No player yet: only known spells are listed, so the list is empty.
    m_dialog.showForActionButton(4);
    // 0 means that no spell is selected.
    EXPECT_EQ(m_dialog.getSelectedSpell(), 0);
    EXPECT_TRUE(m_dialog.getSpellName().isEmpty());
    m_dialog.onOkClicked(QStringLiteral("ignored"));
    EXPECT_TRUE(m_requests.empty()) << "nothing to assign, yet OK closes";

    QSignalSpy filterChanged(&m_dialog, &TAssignSpellActionDialogController::spellFilterChanged);
    // Without a player no spell is known, so this filter has to go before the list has rows.
    m_dialog.setShowOnlyKnownSpells(false);
    EXPECT_EQ(filterChanged.count(), 1);
    // The dialog is opened a second time so that the preselection is made from the full list.
    m_dialog.showForActionButton(4);
    const std::uint16_t first = m_dialog.getSelectedSpell();
    // Asserted because an empty list would let the loop below pass without comparing anything.
    ASSERT_NE(first, 0);
    EXPECT_EQ(m_dialog.getSpellListIndex(), 0u);
    // Row 0 is the selected spell, so the loop starts at 1 and compares it with each later row.
    // This shows that it has the smallest name, not that the remaining rows are sorted among
    // themselves.
    for (int row = 1; row < m_dialog.spellList().rowCount(); ++row) {
        const auto pSpell =
            m_pSpells->findSpellInfo(static_cast<std::uint16_t>(m_dialog.spellList().enumIdAtRow(row)));
        ASSERT_TRUE(pSpell);
        // Both names are put in lower case because the list order is meant to ignore case.
        EXPECT_LE(m_dialog.getSpellName().toLower(), pSpell->name.toLower());
    }
}

TEST_F(SpellDialogTest, ParametersStayForTheSameSpellAndGoWithAnother)
{
    m_dialog.setShowOnlyKnownSpells(false);
    // Opens the dialog for a button that already has a spell and a parameter, in contrast to
    // showForActionButton, which starts from an empty one.
    m_dialog.setActionButton(2, KalenAry, QStringLiteral("Mira"));
    EXPECT_TRUE(m_dialog.getSpellNeedsParameters());
    EXPECT_EQ(m_dialog.getSpellFormula(), QStringLiteral("kalen ary"));

    QSignalSpy selected(&m_dialog, &TAssignSpellActionDialogController::selectedSpellChanged);
    // Picking the spell that is already selected is no change: there is no signal, and "Mira"
    // stays.
    m_dialog.spellSelected(KalenAry);
    EXPECT_EQ(selected.count(), 0);
    EXPECT_EQ(m_dialog.getSpellParameters(), QStringLiteral("Mira"));
    // A parameter belongs to its spell, so another spell clears it.
    m_dialog.spellSelected(KalenSpell);
    EXPECT_EQ(selected.count(), 1);
    EXPECT_TRUE(m_dialog.getSpellParameters().isEmpty());
    EXPECT_FALSE(m_dialog.getSpellNeedsParameters());

    // Apply sends the request and keeps the selection, which is why the OK below can send a second
    // one. Only OK resets the selection to 0.
    m_dialog.onApplyClicked(QString());
    ASSERT_EQ(m_requests.size(), 1u);
    EXPECT_EQ(m_requests.front().first, 2u);
    EXPECT_EQ(m_requests.front().second, KalenSpell);
    m_dialog.onOkClicked(QString());
    EXPECT_EQ(m_requests.size(), 2u);
    EXPECT_EQ(m_dialog.getSelectedSpell(), 0) << "closing forgets the selection";
}

TEST_F(SpellDialogTest, ASpellTheFilterRemovesHasNoRow)
{
    m_dialog.setShowOnlyKnownSpells(false);
    m_dialog.setActionButton(2, KalenSpell, QString());
    // The index is unsigned, so "no row" is -1 converted to uint, its largest value. It must not
    // be used as a row without this check.
    EXPECT_NE(m_dialog.getSpellListIndex(), static_cast<uint>(-1));
    QSignalSpy selected(&m_dialog, &TAssignSpellActionDialogController::selectedSpellChanged);
    // Nobody picks another spell here, yet one selection signal is expected: the row of the
    // selected spell has gone, and the index has to be read again.
    m_dialog.setShowOnlyKnownSpells(true);
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(m_dialog.getSpellListIndex(), static_cast<uint>(-1));
}

TEST(TextAndPassiveAbilityDialogTest, ConfirmingRequestsTheAssignment)
{
    TAssignTextActionDialogController text(nullptr, nullptr, 1);
    std::vector<bool> textRequests;
    QObject::connect(&text, &TAssignTextActionDialogController::requestAssignText,
        [&](TActionButtonID, const QString &, bool send) { textRequests.push_back(send); });
    // An empty button starts with no text and with sending switched on.
    text.showForActionButton(9);
    EXPECT_TRUE(text.getText().isEmpty());
    EXPECT_TRUE(text.getSendAutomatically());
    // Only the view keeps an empty text back.
    text.onOkClicked(QString(), false);
    // The request is made even for an empty text, and it carries the false given to OK, not the
    // true the dialog started with.
    ASSERT_EQ(textRequests.size(), 1u);
    EXPECT_FALSE(textRequests.front());

    const std::shared_ptr<dravo::game::TPassiveAbilityInfoStorage> pAbilities =
        std::make_shared<dravo::game::TPassiveAbilityInfoStorage>();
    TAssignPassiveAbilityActionDialogController ability(nullptr, nullptr, 1, pAbilities);
    std::vector<std::uint8_t> abilityRequests;
    QObject::connect(&ability, &TAssignPassiveAbilityActionDialogController::requestAssignPassiveAbility,
        [&](TActionButtonID, std::uint8_t chosen) { abilityRequests.push_back(chosen); });
    // As with spells, an empty button opens with the first row preselected, so a plain OK already
    // assigns something.
    ability.showForActionButton(3);
    const std::uint8_t first = ability.getSelectedPassiveAbility();
    ASSERT_NE(first, 0);
    EXPECT_EQ(ability.getPassiveAbilityListIndex(), 0u);
    EXPECT_FALSE(ability.getPassiveAbilityName().isEmpty());
    ability.onOkClicked();
    ASSERT_EQ(abilityRequests.size(), 1u);
    EXPECT_EQ(abilityRequests.front(), first);
    EXPECT_EQ(ability.getSelectedPassiveAbility(), 0);
    // The OK before has reset the selection to 0, and with nothing selected Apply makes no
    // request.
    ability.onApplyClicked();
    EXPECT_EQ(abilityRequests.size(), 1u) << "nothing selected, nothing assigned";
}

TEST(ObjectDialogTest, PickingHidesTheDialogAndItsEndBringsItBack)
{
    // QSignalSpy stores signal arguments as QVariants, so the pointer type must be known to the
    // meta-type system before the spy is made.
    qRegisterMetaType<std::shared_ptr<IGameAction>>();
    TAssignObjectActionDialogController dialog(nullptr, nullptr, 1);
    QSignalSpy published(&dialog, &TAssignObjectActionDialogController::publishGameAction);
    // Keeps the two arguments that the checks need out of the four the signal carries.
    struct TRequest {
        TActionButtonID button;
        dravo::config::EHotkeyUseObjectType useType;
    };
    std::vector<TRequest> requests;
    QObject::connect(&dialog, &TAssignObjectActionDialogController::requestAssignObject,
        [&](TActionButtonID button, const dravo::appearances::TObjectAppearanceInstanceTypeID &,
            dravo::config::EHotkeyUseObjectType useType, bool) {
            requests.push_back({ button, useType });
        });

    // Opening for an empty button begins with a pick in the game window: the dialog publishes the
    // start action and waits.
    dialog.showForActionButton(6);
    ASSERT_EQ(published.count(), 1);
    EXPECT_EQ(published.at(0).at(0).value<std::shared_ptr<IGameAction>>()->getActionType(),
        EGameActionType::StartTargetSelection);
    EXPECT_TRUE(dialog.isWaitingForTargetSelection());
    EXPECT_EQ(dialog.getButtonId(), 6u);

    // Without a session there is no factory: a pick is ignored, nothing shown.
    dialog.handleGameAction(std::make_shared<TGameActionTargetSelected>(
        nullptr, std::make_shared<TObjectApperanceTypeGameActionContext>(3031)));
    // 0 means that no object is chosen.
    EXPECT_EQ(dialog.getObjectID(), 0u);
    // The end of the pick arrives as an action of its own. It stops the waiting whether or not an
    // object was taken, and it requests nothing, since nobody has confirmed.
    dialog.handleGameAction(std::make_shared<dravo::input::gameactions::TGameActionSimple>(
        dravo::input::EGameActionType::TargetSelectionEnded));
    EXPECT_FALSE(dialog.isWaitingForTargetSelection());
    EXPECT_TRUE(requests.empty());

    // A dropped object with Alt held is assigned at once, the dialog unseen.
    dravo::appearances::TObjectAppearanceInstanceTypeID type;
    type.m_TypeID = 3031;
    // The last argument stands for Alt being held. The request comes from this call alone, with
    // the button and use type given here and without OK or Apply.
    dialog.setActionButton(9, type, dravo::config::EHotkeyUseObjectType::Equip, true, true);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests.front().button, 9u);
    EXPECT_EQ(requests.front().useType, dravo::config::EHotkeyUseObjectType::Equip);
    EXPECT_FALSE(dialog.canBeEquiped()) << "no preview without a factory";

    // Apply takes over the use type passed to it, here 1, and adds a second request for the same
    // dialog.
    dialog.onApplyClicked(1, false);
    EXPECT_EQ(dialog.getUseObjectType(), 1u);
    EXPECT_EQ(requests.size(), 2u);
}

// Drives the recording dialog by emitting the manager's signal by hand, so no real key events are
// needed.
class RecordDialogTest : public ::testing::Test {
protected:
    // These members depend on each other in this order: the manager gets the sink, the dialog gets
    // the manager and the spy gets the dialog. They are destroyed in reverse, so the sink outlives
    // its users.
    QObject m_sink;
    std::shared_ptr<TEventFilterManager> m_pManager = makeEventFilterManager(&m_sink);
    TRecordKeyboardShortcutDialogController m_dialog { m_pManager, nullptr, nullptr };
    QSignalSpy m_selected { &m_dialog, &TRecordKeyboardShortcutDialogController::keySequenceSelected };

    void open(bool onlySingleKey, const QKeySequence &current = QKeySequence())
    {
        // The list names the keys that are already in use. F3 and Ctrl+A are therefore the two
        // sequences the dialog must report as occupied.
        m_dialog.showDialog(false, onlySingleKey, current, QStringLiteral("Action"),
            { QKeySequence(Qt::Key_F3), QKeySequence(Qt::CTRL + Qt::Key_A) });
    }
};

TEST_F(RecordDialogTest, RecordedKeysBecomeTheShownSequence)
{
    // Occupied and hardcoded are separate answers: a key may be taken by another action, or be one
    // that can't be bound at all.
    struct TCase {
        const char *name;
        bool onlySingleKey;
        QKeySequence recorded;
        QString shown;
        bool occupied;
        bool hardcoded;
    };
    // In single-key mode the recorded sequence is cut down in two steps: a chord gives its last
    // key, and that key loses its modifiers except the keypad bit. So A followed by Ctrl+B becomes
    // Ctrl+B and then B. Outside this mode the modifiers stay, but modifiers without a key give an
    // empty sequence.
    const TCase cases[] = {
        { "Ctrl alone is no shortcut", false, QKeySequence(Qt::CTRL), QString(), false, false },
        { "Ctrl+Shift alone neither", false, QKeySequence(Qt::CTRL | Qt::SHIFT), QString(), false, false },
        { "a combination", false, QKeySequence(Qt::CTRL + Qt::Key_A), QStringLiteral("Ctrl+A"), true, false },
        { "single keys drop modifiers", true, QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_F5),
            QStringLiteral("F5"), false, false },
        { "the keypad bit stays", true, QKeySequence(Qt::KeypadModifier + Qt::Key_5), QStringLiteral("Num+5"),
            false, false },
        { "a chord becomes its last key", true, QKeySequence(Qt::Key_A, Qt::CTRL + Qt::Key_B),
            QStringLiteral("B"), false, false },
        { "arrows can never be bound", false, QKeySequence(Qt::Key_Left), QStringLiteral("Left"), false,
            true },
        { "Shift+Tab reads as Tab", false, QKeySequence(Qt::SHIFT + Qt::Key_Backtab),
            QStringLiteral("Shift+Tab"), false, false },
        { "a taken key", false, QKeySequence(Qt::Key_F3), QStringLiteral("F3"), true, false },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.name);
        // Starting with F9 proves that an empty text comes from the recorded keys and not from an
        // empty start.
        open(row.onlySingleKey, QKeySequence(Qt::Key_F9));
        // The spy is made after opening, so signals emitted while the dialog opens aren't counted.
        QSignalSpy changed(&m_dialog, &TRecordKeyboardShortcutDialogController::keySequenceChanged);
        emit m_pManager->keyboardShortcutRecorded(row.recorded);
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(m_dialog.getKeySequenceText(), row.shown);
        EXPECT_EQ(m_dialog.isKeySequenceOccupied(), row.occupied);
        EXPECT_EQ(m_dialog.isKeySequenceHardcoded(), row.hardcoded);
        // The former shortcut stays readable while a new one is recorded.
        EXPECT_EQ(m_dialog.getPreviousKeySequence(), QKeySequence(Qt::Key_F9));
    }
}

TEST_F(RecordDialogTest, EveryWayOfClosingEndsRecording)
{
    // The number says how often a sequence is reported on closing: once when the player confirms
    // or clears, not at all when the dialog is abandoned.
    struct TCase {
        const char *name;
        std::function<void(TRecordKeyboardShortcutDialogController &)> close;
        int selected;
    };
    // The lambdas wrap the calls so that one loop can run the five ways of closing through the
    // same checks.
    const TCase cases[] = {
        { "OK", [](auto &dialog) { dialog.onOkButtonClicked(); }, 1 },
        { "Clear", [](auto &dialog) { dialog.onClearButtonClicked(); }, 1 },
        { "Cancel", [](auto &dialog) { dialog.onCancelButtonClicked(); }, 0 },
        { "close request", [](auto &dialog) { dialog.requestClose(); }, 0 },
        { "closed by its owner", [](auto &dialog) { dialog.closeDialog(); }, 0 },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.name);
        // The spy belongs to the fixture and gathers signals across the rows, so it must be
        // emptied before the next count.
        m_selected.clear();
        open(false, QKeySequence(Qt::Key_F9));
        // Shows that recording was on before closing; without this the check after it would prove
        // nothing.
        EXPECT_TRUE(m_pManager->isRecordingShortcut());
        row.close(m_dialog);
        EXPECT_FALSE(m_pManager->isRecordingShortcut());
        EXPECT_EQ(m_selected.count(), row.selected);
    }
    // Clear asks for no key even when one was shown.
    open(false, QKeySequence(Qt::Key_F9));
    m_dialog.onClearButtonClicked();
    // Clearing is reported with an empty sequence, and this is how the receiver tells it from an
    // abandoned dialog, which reports nothing.
    EXPECT_TRUE(m_selected.last().at(0).value<QKeySequence>().isEmpty());
}

TEST_F(RecordDialogTest, ClosingADialogThatDidNotRecordLeavesAnotherRecordingOn)
{
    // Recording is switched on from outside while this dialog has not been opened. The flag is
    // shared through the manager, so the dialog may reset it only if it set it itself.
    m_pManager->setRecordingShortcut(true);
    m_dialog.closeDialog();
    EXPECT_TRUE(m_pManager->isRecordingShortcut());
    {
        TRecordKeyboardShortcutDialogController dropped(m_pManager, nullptr, nullptr);
        // Resetting the flag first makes sure that it is the second dialog which turns recording
        // on.
        m_pManager->setRecordingShortcut(false);
        // The dialog is left open, and it is its destructor at the end of the block that has to
        // stop the recording.
        dropped.showDialog(false, false, QKeySequence(), QString(), {});
    }
    EXPECT_FALSE(m_pManager->isRecordingShortcut()) << "an owner going away ends its recording";
}

// The dialogs made for a real bar store what the player confirms.
class BarDialogsTest : public ::testing::Test {
protected:
    BarDialogsTest()
    {
        // The options are taken as a separate object, changed and then handed over, so the hotkey
        // set is in place before anything is assigned. The bar files its assignments under the
        // current set.
        dravo::config::THotkeyOptions options;
        options.setCurrentHotkeySet(QStringLiteral("Knight"));
        m_pOptions->setHotkeyOptions(options);
        // The factory function returns a callable, which makes the dialogs for the given bar.
        // Engine and window are null here, so the controllers run without any view.
        m_bar.setDialogs(
            makeActionBarDialogsFactory(nullptr, nullptr, m_pManager, m_pSpells, m_pAbilities)(m_bar));
    }

    // The cast holds because the constructor installed the dialogs of this concrete type.
    TActionBarDialogs &dialogs() { return *static_cast<TActionBarDialogs *>(m_bar.getDialogs()); }

    std::shared_ptr<dravo::config::TClientOptions> m_pOptions =
        std::make_shared<dravo::config::TClientOptions>();
    const std::shared_ptr<dravo::game::TSpellInfoStorage> m_pSpells =
        std::make_shared<dravo::game::TSpellInfoStorage>();
    const std::shared_ptr<dravo::game::TPassiveAbilityInfoStorage> m_pAbilities =
        std::make_shared<dravo::game::TPassiveAbilityInfoStorage>();
    QObject m_sink;
    std::shared_ptr<TEventFilterManager> m_pManager = makeEventFilterManager(&m_sink);
    // Declared last because it takes the options, the manager and both storages, which must exist
    // by then.
    TActionBarController m_bar { 2, false, dravo::config::EClientOption::actionBarBottomLocked, nullptr,
        nullptr, nullptr, m_pOptions, std::make_shared<dravo::chat::TChatModeManager>(), m_pManager,
        m_pSpells, m_pAbilities };
};

TEST_F(BarDialogsTest, ConfirmedChoicesReachTheButtons)
{
    // The bar opens the dialog for a button, the dialog emits its request on OK, and the bar turns
    // that into the button's content. The text, spell and passive-ability parts of this test
    // follow this path.
    m_bar.onOpenAssignTextActionDialog(5);
    dialogs().textDialog().onOkClicked(QStringLiteral("hello"), false);
    EXPECT_EQ(m_bar.findActionButton(5)->getType(), TActionButtonController::TEXT);

    // A spell dropped on a button goes to the dialog first, with the button and the spell filled
    // in; the button gets it when OK is clicked.
    m_bar.onSpellIconDropped(6, KalenAry);
    EXPECT_EQ(dialogs().spellDialog().getButtonId(), 6u);
    dialogs().spellDialog().onOkClicked(QStringLiteral("\"Mira\""));
    EXPECT_EQ(m_bar.findActionButton(6)->getType(), TActionButtonController::SPELL);
    EXPECT_EQ(m_bar.findActionButton(6)->getSpellID(), KalenAry);

    m_bar.onOpenAssignPassiveAbilityActionDialog(7);
    dialogs().passiveAbilityDialog().onOkClicked();
    EXPECT_EQ(m_bar.findActionButton(7)->getType(), TActionButtonController::PASSIVEABILITY);

    // Starts the recording for button 5. The emitted F7 becomes the dialog's sequence, and OK both
    // ends the recording and gives the key to the button.
    m_bar.onAssignHotkey(5);
    EXPECT_TRUE(m_pManager->isRecordingShortcut());
    emit m_pManager->keyboardShortcutRecorded(QKeySequence(Qt::Key_F7));
    dialogs().recordDialog().onOkButtonClicked();
    EXPECT_FALSE(m_pManager->isRecordingShortcut());
    EXPECT_EQ(
        m_bar.findActionButton(5)->getHotkeys(), std::vector<QKeySequence> { QKeySequence(Qt::Key_F7) });
}

TEST_F(BarDialogsTest, ANewSessionEndsARecordingInProgress)
{
    // The recording is left open on purpose: no OK or Cancel follows.
    m_bar.onAssignHotkey(5);
    ASSERT_TRUE(m_pManager->isRecordingShortcut());
    // Even a null session counts as a change of session here. The dialog must close with it, or
    // the manager would stay in recording mode.
    m_bar.connectToGameSession(nullptr);
    EXPECT_FALSE(m_pManager->isRecordingShortcut());
}

// A button of a bar takes what the client's own drag and drop lets fall on
// it; the dragged icon follows the cursor in the same window.
const QByteArray ButtonQml = R"(
import QtQuick 2.15
Item {
    property QtObject bar: null
    DropArea {
        objectName: "button"
        keys: ["application/x-move-dravo-object"]
        width: 100; height: 100
        onDropped: bar.onDropped(4)
    }
    Item { objectName: "dragApperanceInstanceIcon"; visible: false; width: 32; height: 32
        property int typeid: -1; property int cumulativeCount: -1 }
}
)";

// Runs the whole way of a drop with mouse events in a real window: drag controller, drop area,
// bar, then button or dialog.
class BarDropTest : public ::testing::Test {
protected:
    BarDropTest()
    {
        dravo::config::THotkeyOptions options;
        options.setCurrentHotkeySet(QStringLiteral("Knight"));
        m_pOptions->setHotkeyOptions(options);
        // Makes the drag controller known to the QML side by name. The context keeps only a
        // pointer; the controller remains a member of the fixture.
        m_window.engine()->rootContext()->setContextProperty(
            QStringLiteral("dravoDragAndDropController"), &m_dragAndDrop);
        // Unlike the fixture above, this one passes an engine and a window item to the dialogs.
        m_bar.setDialogs(makeActionBarDialogsFactory(
            m_window.engine(), m_window.gameWindowItem(), m_pManager, m_pSpells, m_pAbilities)(m_bar));
        // A NiceMock keeps quiet about calls without an expectation. Only the appearance factory
        // is given, which the object dialog needs to accept an object.
        auto pSession = std::make_shared<::testing::NiceMock<dravo::test::TMockGameSession>>();
        ON_CALL(*pSession, getAppearanceInstanceFactory()).WillByDefault(::testing::Return(m_pFactory));
        m_bar.connectToGameSession(pSession);
        // The drop handler in the QML calls the bar through this property, which is null until
        // now, so it must be set before the first drop.
        m_window.gameWindowItem()->setProperty("bar", QVariant::fromValue<QObject *>(&m_bar));
        // Mouse events need a window that is on screen. EXPECT is used because the ASSERT macros
        // return from the function and can't be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.window()));
    }

    // Picks the coins up far from the button and lets them fall on it.
    void dropCoinsOnTheButton(Qt::KeyboardModifiers modifiers)
    {
        // The press is at (300, 250), outside the drop area of 100 by 100 pixels, so the drag has
        // to enter the area by moving.
        QTest::mousePress(m_window.window(), Qt::LeftButton, {}, QPoint(300, 250));
        // The drag is started directly with an action that carries the object type, since the test
        // has no container from which to take the coins.
        m_dragAndDrop.startDrag(
            std::make_shared<TGameActionMoveObject>(std::make_shared<TLocationUnknownContext>(),
                std::make_shared<TObjectApperanceTypeGameActionContext>(GoldCoin), 1, nullptr),
            nullptr);
        QTest::mouseMove(m_window.window(), QPoint(20, 20));
        // Both moves end inside the drop area, and the release follows at the point of this second
        // one.
        QTest::mouseMove(m_window.window(), QPoint(30, 30));
        // The modifiers go with the release only, so this event decides between assigning at once
        // and opening the dialog.
        QTest::mouseRelease(m_window.window(), Qt::LeftButton, modifiers, QPoint(30, 30));
    }

    static constexpr std::uint16_t GoldCoin = 3031;
    std::shared_ptr<dravo::config::TClientOptions> m_pOptions =
        std::make_shared<dravo::config::TClientOptions>();
    std::shared_ptr<dravo::appearances::TAppearanceInstanceFactory> m_pFactory =
        makeGeneratedAppearanceFactory();
    const std::shared_ptr<dravo::game::TSpellInfoStorage> m_pSpells =
        std::make_shared<dravo::game::TSpellInfoStorage>();
    const std::shared_ptr<dravo::game::TPassiveAbilityInfoStorage> m_pAbilities =
        std::make_shared<dravo::game::TPassiveAbilityInfoStorage>();
    QObject m_sink;
    std::shared_ptr<TEventFilterManager> m_pManager = makeEventFilterManager(&m_sink);
    // The window comes before the drag controller because that takes the window's item; in reverse
    // order it is also destroyed later.
    TFrameTestWindow m_window { ButtonQml };
    dravo::gamewindow::TDragAndDropController m_dragAndDrop { m_window.gameWindowItem(), nullptr };
    TActionBarController m_bar { 2, false, dravo::config::EClientOption::actionBarBottomLocked, nullptr,
        nullptr, nullptr, m_pOptions, std::make_shared<dravo::chat::TChatModeManager>(), m_pManager,
        m_pSpells, m_pAbilities };
};

TEST_F(BarDropTest, AnObjectDroppedWithAltHeldIsAssignedAtOnce)
{
    dropCoinsOnTheButton(Qt::AltModifier);
    // The effect of the drop is waited for and not read at once. It is asserted because the lookup
    // below relies on the assignment having been made.
    ASSERT_TRUE(eventually([this] { return m_bar.findActionButton(4)->getObjectID() == GoldCoin; }));
    // The path leads through the current hotkey set, then bar 2, then button 4. The at calls fail
    // on a missing entry and don't create an empty one.
    const auto &stored = m_pOptions->getHotkeyOptions()
                             .getHotkeySets()
                             .at(QStringLiteral("Knight"))
                             .actionBarMappings.at(2)
                             .at(4);
    EXPECT_EQ(stored.useObject, GoldCoin);
    EXPECT_TRUE(stored.chatText.isEmpty());
}

TEST_F(BarDropTest, AnObjectDroppedWithoutAltWaitsInTheObjectDialog)
{
    dropCoinsOnTheButton({});
    auto &objectDialog = static_cast<TActionBarDialogs *>(m_bar.getDialogs())->objectDialog();
    // The dialog holds the coin before anyone confirms, which works because the session supplies a
    // factory.
    ASSERT_TRUE(eventually([&] { return objectDialog.getObjectID() == GoldCoin; }));
    EXPECT_EQ(objectDialog.getButtonId(), 4u);
    // The button stays empty until the dialog is confirmed, so a drop without Alt can still be
    // abandoned.
    EXPECT_EQ(m_bar.findActionButton(4)->getType(), TActionButtonController::EMPTY);
}

} // namespace
