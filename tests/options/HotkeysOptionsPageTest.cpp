// The hotkeys page over a working copy of the hotkey options: which rows each
// view shows and in what order, keys recorded and moved between rows, custom
// rows, the hotkey sets with their name refusals, and what Apply writes.
#include "config/clientoptions/TClientOptions.h"
#include "config/hotkeys/DefaultHotkeySets.h"
#include "game/spells/TSpellInfoStorage.h"
#include "input/gameactions/HotkeyGameActionTable.h"
#include "options/view/hotkeys/TDravoHotkeyActionSettingQmlWrapper.h"
#include "options/view/hotkeys/THotkeysQMLOptionsPage.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::config::ChatModeOff;
using dravo::config::ChatModeOn;
using dravo::config::EHotkeyUseObjectType;
using dravo::config::THotkeyActionSetting;
using dravo::config::THotkeyOptions;
using dravo::options::TDravoHotkeyActionSettingQmlWrapper;
using dravo::options::THotkeysQMLOptionsPage;
using Mode = THotkeysQMLOptionsPage::EHotkeyMode;

// The set the fixture makes current and bind() writes into. Tests that add, rename or copy sets
// compare against this name, so a second set must be called something else.
const QString SetName = QStringLiteral("Mira");

// A setting with nothing but an action name; the other fields keep their defaults. row() finds
// rows by equality with such a setting, so setting one more field here would make the lookups
// miss.
THotkeyActionSetting named(const char *action)
{
    THotkeyActionSetting setting;
    setting.action = QString::fromLatin1(action);
    return setting;
}

// A chat text setting that is sent at once. The flag is part of what row() compares, so a row
// whose text is not sent automatically is not found with this helper.
THotkeyActionSetting text(const char *chatText)
{
    THotkeyActionSetting setting;
    setting.chatText = QString::fromLatin1(chatText);
    setting.sendAutomatically = true;
    return setting;
}

// fromString() reads the portable format by default, so "Ctrl+F1" means the same sequence whatever
// the language or platform of the test run.
QKeySequence key(const char *portable)
{
    return QKeySequence::fromString(QString::fromLatin1(portable));
}

// Keeps two states apart: m_options stands for the live options, m_page holds a working copy.
// bind() carries bindings from the first to the second, writeOptions() carries them back, and what
// a test does on the page in between must show in the page alone.
class HotkeysOptionsPageTest : public testing::Test {
protected:
    // The members, the page among them, are built before this body runs. The page is not given
    // m_options, so it learns of the set and the chat mode chosen here when bind() calls
    // readOptions().
    HotkeysOptionsPageTest()
    {
        // The page's dialogs are made of the interface's controls, as in the client.
        dravo::qmlcomponents::registerQmlTypes();
        THotkeyOptions hotkeys;
        hotkeys.setCurrentHotkeySet(SetName);
        m_options.setHotkeyOptions(hotkeys);
        dravo::config::TChatOptions chat = m_options.getChatOptions();
        // With chat mode off the page shows the ChatModeOff table, which is also the default of
        // bind() and the table writtenKeysOf() reads. Changing one of the three alone would make
        // tests look at the wrong table.
        chat.chatModeOn = false;
        m_options.setChatOptions(chat);
    }

    // Binds in the live options, in this order, and reads them into the page.
    void bind(const std::vector<std::pair<QKeySequence, THotkeyActionSetting>> &bindings,
        dravo::config::TChatMode chatMode = ChatModeOff)
    {
        // Starts from what the options already hold, so a second call adds to the first. The chat
        // mode test relies on this: it binds F1 for one mode, then F8 for the other, and finds
        // both.
        THotkeyOptions hotkeys = m_options.getHotkeyOptions();
        for (const auto &[keySequence, setting] : bindings)
            hotkeys.setHotkey(SetName, chatMode, keySequence, setting);
        m_options.setHotkeyOptions(hotkeys);
        // The page takes the new bindings from here on. Fetch row pointers after bind(), as the
        // tests do, not before it.
        m_page.readOptions(m_options);
    }

    // Searches all rows of the page, including those the current view or filter hides, and returns
    // the first match. The result is null when no row has the setting, which the test of unknown
    // actions uses as its proof.
    TDravoHotkeyActionSettingQmlWrapper *row(const THotkeyActionSetting &setting) const
    {
        for (TDravoHotkeyActionSettingQmlWrapper *pRow : m_page.rows()) {
            if (pRow->actionSetting() == setting)
                return pRow;
        }
        return nullptr;
    }

    // The position in the current view, which is the index requestEnterNewHotkeyForAction()
    // expects. It changes with the mode and the filter, so ask for it right before use; -1 means
    // the view does not show the row. The cast is there because the model holds pointers to
    // non-const objects.
    int shownIndex(const TDravoHotkeyActionSettingQmlWrapper *pRow) const
    {
        return m_page.hotkeyModel().indexOf(const_cast<TDravoHotkeyActionSettingQmlWrapper *>(pRow));
    }

    // The descriptions in the order of the view. The model hands out plain QObject pointers, so
    // the text is read as a Qt property.
    QStringList shownTexts() const
    {
        QStringList texts;
        for (QObject *pRow : m_page.hotkeyModel())
            texts.append(pRow->property("descriptionText").toString());
        return texts;
    }

    // The player records a key for a shown row's column and confirms it.
    void record(const TDravoHotkeyActionSettingQmlWrapper *pRow, int column, const QKeySequence &newKey)
    {
        // The request must come first, since it tells the dialog which row and column the key is
        // for. Column 0 is the first key and column 1 the second. The row has to be in the current
        // view, otherwise shownIndex() gives -1 and there is no row to record for.
        m_page.requestEnterNewHotkeyForAction(shownIndex(pRow), column);
        m_page.recordDialog().onKeySequenceEntered(newKey);
        m_page.recordDialog().onOkButtonClicked();
    }

    // Stores the whole page into m_options before it looks, so calling this is itself an Apply
    // step and not a mere query. It reads the ChatModeOff table, whatever mode the page shows.
    std::vector<QKeySequence> writtenKeysOf(const THotkeyActionSetting &setting)
    {
        m_page.writeOptions(m_options);
        return m_options.getHotkeyOptions().getKeySequencesForAction(ChatModeOff, setting);
    }

    // Adding, copying and renaming a set share one name dialog. The request passed in decides what
    // the confirmed name is used for, so it has to run before the click on OK.
    void enterSetName(void (THotkeysQMLOptionsPage::*request)(), const QString &name)
    {
        (m_page.*request)();
        m_page.setNameDialog().onOkClicked(name);
    }

    // The page is declared last because its initialiser uses the engine, the parent item and the
    // spell storage. Members are destroyed in reverse order, so these three also outlive it.
    QQmlEngine m_engine;
    QQuickItem m_parent;
    const std::shared_ptr<dravo::game::TSpellInfoStorage> m_pSpells =
        std::make_shared<dravo::game::TSpellInfoStorage>();
    dravo::config::TClientOptions m_options;
    THotkeysQMLOptionsPage m_page { &m_engine, &m_parent, nullptr, m_pSpells };
};

TEST_F(HotkeysOptionsPageTest, EachViewShowsItsRowsWithTheFirstTwoKeysOfAnAction)
{
    const QString trigger = dravo::input::actionButtonTriggerName(1, 3);
    // One action gets three keys to show that a row has room for two. F1 and F2 fill the columns
    // in the order they were bound, and F3 is left over.
    bind({ { key("F1"), named("ToggleBattlelist") }, { key("F2"), named("ToggleBattlelist") },
        { key("F3"), named("ToggleBattlelist") }, { key("Ctrl+1"), named(trigger.toLatin1().constData()) },
        { key("F5"), text("hello") } });

    const TDravoHotkeyActionSettingQmlWrapper *pBattle = row(named("ToggleBattlelist"));
    ASSERT_NE(pBattle, nullptr);
    EXPECT_EQ(pBattle->firstHotkeyText(), QStringLiteral("F1"));
    EXPECT_EQ(pBattle->secondHotkeyText(), QStringLiteral("F2"));

    // One view with a setting it has to show and the settings it has to leave out.
    struct View {
        Mode mode;
        THotkeyActionSetting shown;
        std::vector<THotkeyActionSetting> hidden;
    };
    // The hidden list of the custom view leaves out the action button's trigger; the size check
    // after the loop covers it, since one row in that view can only be the "hello" text.
    for (const View &view : { View { Mode::DefaultHotkeys, named("ToggleBattlelist"),
                                  { named(trigger.toLatin1().constData()), text("hello") } },
             View { Mode::ActionButtons, named(trigger.toLatin1().constData()),
                 { named("ToggleBattlelist"), text("hello") } },
             View { Mode::CustomHotkeys, text("hello"), { named("ToggleBattlelist") } } }) {
        m_page.setHotkeyMode(view.mode);
        EXPECT_GE(shownIndex(row(view.shown)), 0) << static_cast<int>(view.mode);
        for (const THotkeyActionSetting &hidden : view.hidden)
            EXPECT_EQ(shownIndex(row(hidden)), -1) << static_cast<int>(view.mode);
    }
    // The custom view shows only custom rows.
    EXPECT_EQ(m_page.hotkeyModel().size(), 1);

    // The third key is not shown, so it does not survive the store.
    EXPECT_EQ(writtenKeysOf(named("ToggleBattlelist")), (std::vector<QKeySequence> { key("F1"), key("F2") }));
}

TEST_F(HotkeysOptionsPageTest, CustomRowsComeFirstInKeyOrderAndKeylessOnesLast)
{
    // Bound out of order, so the expected order cannot come from the order of binding. F2 is
    // 0x01000031 and F9 is 0x01000038 in Qt, while Ctrl+A is 0x04000041 because the modifier bits
    // lie above the key codes. That gives two, nine, ctrl, and then the text without a key.
    bind({ { key("F9"), text("nine") }, { QKeySequence(), text("none") }, { key("Ctrl+A"), text("ctrl") },
        { key("F2"), text("two") } });
    m_page.setHotkeyMode(Mode::CustomHotkeys);
    // A sequence with modifiers has the larger key code.
    EXPECT_EQ(shownTexts(),
        (QStringList {
            QStringLiteral("two"), QStringLiteral("nine"), QStringLiteral("ctrl"), QStringLiteral("none") }));
    // The order holds for the page's full list too, not just for the custom view: the first of all
    // rows is the custom one with the lowest key.
    EXPECT_EQ(m_page.rows().front()->actionSetting(), text("two"));
}

TEST_F(HotkeysOptionsPageTest, AFilterMatchesDescriptionsAndKeyTexts)
{
    // Two of the three rows have "Ctrl" in their key text. The lower case filter "ctrl" must find
    // exactly these two, which shows that key texts are searched without regard to case.
    bind({ { key("Ctrl+F1"), named("ToggleBattlelist") }, { key("Ctrl+F2"), named("ToggleMounted") },
        { key("F3"), named("TogglePartyBattlelist") } });
    QSignalSpy listChanged(&m_page, &THotkeysQMLOptionsPage::hotkeyListModelChanged);
    m_page.setNameFilter(QStringLiteral("ctrl"));
    EXPECT_EQ(listChanged.count(), 1);
    EXPECT_EQ(m_page.hotkeyModel().size(), 2);
    EXPECT_GE(shownIndex(row(named("ToggleBattlelist"))), 0);
    EXPECT_GE(shownIndex(row(named("ToggleMounted"))), 0);

    // The description is taken from the row, so the test does not depend on the wording. Its last
    // five letters in upper case must still match, at the end of the text and in the other case.
    const QString description = row(named("TogglePartyBattlelist"))->descriptionText();
    m_page.setNameFilter(description.right(5).toUpper());
    EXPECT_GE(shownIndex(row(named("TogglePartyBattlelist"))), 0);
    // Setting the same filter again must not signal. The count of 2 stands for "ctrl" and for the
    // first of these two equal calls.
    m_page.setNameFilter(description.right(5).toUpper());
    EXPECT_EQ(listChanged.count(), 2);
}

TEST_F(HotkeysOptionsPageTest, ARecordedKeyMovesFromTheRowThatHadItAndClearEmptiesTheColumn)
{
    // ToggleMounted has F2 in its first column and F3 in its second, so taking F2 away leaves a
    // gap in front of a key that stays.
    bind({ { key("F1"), named("ToggleBattlelist") }, { key("F2"), named("ToggleMounted") },
        { key("F3"), named("ToggleMounted") } });
    TDravoHotkeyActionSettingQmlWrapper *pBattle = row(named("ToggleBattlelist"));
    TDravoHotkeyActionSettingQmlWrapper *pMount = row(named("ToggleMounted"));

    // F2 goes to the second column of the battle list row and leaves the mount row. F3 does not
    // move up into the emptied first column, yet the store writes it as that action's sole key.
    record(pBattle, 1, key("F2"));
    EXPECT_EQ(pBattle->secondHotkeyText(), QStringLiteral("F2"));
    EXPECT_TRUE(pMount->firstKey().isEmpty());
    EXPECT_EQ(pMount->secondHotkeyText(), QStringLiteral("F3"));
    EXPECT_EQ(writtenKeysOf(named("ToggleMounted")), (std::vector<QKeySequence> { key("F3") }));
    EXPECT_EQ(writtenKeysOf(named("ToggleBattlelist")), (std::vector<QKeySequence> { key("F1"), key("F2") }));

    // Clear hands back no key even after one was pressed.
    m_page.requestEnterNewHotkeyForAction(shownIndex(pBattle), 0);
    m_page.recordDialog().onKeySequenceEntered(key("F7"));
    m_page.recordDialog().onClearButtonClicked();
    // Neither the old F1 nor the pressed F7 remains. The second column is untouched, so F2 is what
    // the store still writes for this row.
    EXPECT_TRUE(pBattle->firstKey().isEmpty());
    EXPECT_EQ(writtenKeysOf(named("ToggleBattlelist")), (std::vector<QKeySequence> { key("F2") }));

    // A key column other than the two and a row outside the list do nothing.
    m_page.requestEnterNewHotkeyForAction(shownIndex(pBattle), 2);
    m_page.requestEnterNewHotkeyForAction(100000, 0);
    EXPECT_FALSE(m_page.recordDialog().isRecording());
}

TEST_F(HotkeysOptionsPageTest, TheRecordingDialogIsToldWhatTheRowAllows)
{
    bind({ { key("W"), named("GoNorth") }, { key("F1"), named("ToggleBattlelist") } });
    // An action and whether its recording is limited to a single key, as it is for walking north
    // but not for the battle list.
    struct Case {
        const char *action;
        bool onlySingleKey;
    };
    for (const Case &c : { Case { "GoNorth", true }, Case { "ToggleBattlelist", false } }) {
        const TDravoHotkeyActionSettingQmlWrapper *pRow = row(named(c.action));
        m_page.requestEnterNewHotkeyForAction(shownIndex(pRow), 0);
        EXPECT_EQ(m_page.recordDialog().isOnlySingleKey(), c.onlySingleKey) << c.action;
        EXPECT_EQ(m_page.recordDialog().getActionDescription(), pRow->descriptionText());
        // The row's own key is free for it; the other row's is taken.
        m_page.recordDialog().onKeySequenceEntered(pRow->firstKey());
        EXPECT_FALSE(m_page.recordDialog().isKeySequenceOccupied()) << c.action;
        // The key tried is the one the other row holds: F1 while GoNorth records and W while
        // ToggleBattlelist records.
        m_page.recordDialog().onKeySequenceEntered(c.onlySingleKey ? key("F1") : key("W"));
        EXPECT_TRUE(m_page.recordDialog().isKeySequenceOccupied()) << c.action;
        // Cancelling leaves the bindings as they were, so the second case still finds W and F1
        // with their rows.
        m_page.recordDialog().onCancelButtonClicked();
    }
}

TEST_F(HotkeysOptionsPageTest, OnlyTheLastCustomRowWithoutKeysSurvivesAStore)
{
    bind({ { key("F1"), named("ToggleBattlelist") } });
    m_page.setHotkeyMode(Mode::CustomHotkeys);
    // Assignments without a row make new rows without keys.
    m_page.textDialog().setActionButton(static_cast<dravo::input::TActionButtonID>(-1), QString(), true);
    m_page.textDialog().onOkClicked(QStringLiteral("first"), true);
    EXPECT_EQ(shownTexts(), QStringList { QStringLiteral("first") });
    m_page.textDialog().setActionButton(9999, QString(), true);
    m_page.textDialog().onOkClicked(QStringLiteral("second"), false);
    // Each assignment stores and rebuilds the custom rows. "first" had no key to be kept by, so it
    // is gone once "second" arrives, and the newest keyless row is the one that stays.
    EXPECT_EQ(shownTexts(), QStringList { QStringLiteral("second") });
    // A recorded key elsewhere does not take the keyless row along.
    m_page.setHotkeyMode(Mode::DefaultHotkeys);
    record(row(named("ToggleBattlelist")), 1, key("F4"));
    m_page.setHotkeyMode(Mode::CustomHotkeys);
    EXPECT_EQ(shownTexts(), QStringList { QStringLiteral("second") });
    // Nothing without a key reaches the options.
    m_page.writeOptions(m_options);
    EXPECT_TRUE(m_options.getHotkeyOptions().getKeySequencesForAction(ChatModeOff, text("second")).empty());
}

TEST_F(HotkeysOptionsPageTest, AnAssignmentReplacesWhatTheRowDoesAndAClearedRowGoes)
{
    bind({ { key("F5"), text("hello") } });
    m_page.setHotkeyMode(Mode::CustomHotkeys);
    TDravoHotkeyActionSettingQmlWrapper *pRow = row(text("hello"));
    // The position among all rows, not in the shown view: assignment dialogs address a row by its
    // index in rows(), while recording uses the index in the view.
    const auto index = static_cast<dravo::input::TActionButtonID>(
        std::find(m_page.rows().begin(), m_page.rows().end(), pRow) - m_page.rows().begin());
    dravo::appearances::TObjectAppearanceInstanceTypeID potion;
    potion.m_TypeID = 266;
    // Emitting the dialog's signal stands in for the player picking an object and confirming it.
    // The last two arguments must come out again below as the use type and the smart mode flag.
    emit m_page.objectDialog().requestAssignObject(index, potion, EHotkeyUseObjectType::Equip, true);
    // The new setting replaces the old one as a whole, so the chat text goes. The row object and
    // its key F5 stay, and pRow can still be used.
    EXPECT_TRUE(pRow->chatText().isEmpty());
    EXPECT_EQ(pRow->actionSetting().useObject, 266);
    EXPECT_EQ(pRow->descriptionColor(), QColor(191, 191, 0));
    EXPECT_EQ(pRow->firstHotkeyText(), QStringLiteral("F5"));
    m_page.writeOptions(m_options);
    const auto &table =
        m_options.getHotkeyOptions().getHotkeySets().at(SetName).bindingTables.at(ChatModeOff);
    // One entry means that F5 was rebound. If the old binding were kept beside the new one, there
    // would be two.
    ASSERT_EQ(table.size(), 1U);
    EXPECT_EQ(table.begin()->setting.useType, EHotkeyUseObjectType::Equip);
    EXPECT_TRUE(table.begin()->setting.equipSmartMode);
}

TEST_F(HotkeysOptionsPageTest, BindingsOfUnknownActionsAreDroppedByTheNextStore)
{
    bind({ { key("F1"), named("NoSuchAction") }, { key("F2"), named("ToggleBattlelist") } });
    // An action the client does not know gets no row. The store writes what the rows hold, so the
    // F1 binding disappears while F2 on the known action survives.
    EXPECT_EQ(row(named("NoSuchAction")), nullptr);
    m_page.writeOptions(m_options);
    EXPECT_TRUE(
        m_options.getHotkeyOptions().getKeySequencesForAction(ChatModeOff, named("NoSuchAction")).empty());
    EXPECT_EQ(m_options.getHotkeyOptions().getKeySequencesForAction(ChatModeOff, named("ToggleBattlelist")),
        (std::vector<QKeySequence> { key("F2") }));
}

TEST_F(HotkeysOptionsPageTest, TheChatModeAndTheSetChooseTheBindingsShown)
{
    bind({ { key("F1"), named("ToggleBattlelist") } });
    bind({ { key("F8"), named("ToggleBattlelist") } }, ChatModeOn);
    EXPECT_EQ(row(named("ToggleBattlelist"))->firstHotkeyText(), QStringLiteral("F1"));
    // Created after both calls of bind(), so it counts nothing but the changes made below. The
    // repeated setChatModeOn(true) must not add a second signal.
    QSignalSpy setsChanged(&m_page, &THotkeysQMLOptionsPage::hotkeySetsChanged);
    m_page.setChatModeOn(true);
    m_page.setChatModeOn(true);
    EXPECT_EQ(setsChanged.count(), 1);
    EXPECT_EQ(row(named("ToggleBattlelist"))->firstHotkeyText(), QStringLiteral("F8"));

    // An index outside the names changes nothing.
    m_page.setHotkeySetNamesIndex(5);
    m_page.setHotkeySetNamesIndex(-1);
    EXPECT_EQ(setsChanged.count(), 1);
    EXPECT_EQ(m_page.workingCopy().getCurrentHotkeySetName(), SetName);
}

TEST_F(HotkeysOptionsPageTest, SetNamesThatAreTakenAreRefusedWithAMessage)
{
    bind({ { key("F1"), named("ToggleBattlelist") } });
    // The added set becomes the current one at once and is listed after the first.
    enterSetName(&THotkeysQMLOptionsPage::requestAddPreset, QStringLiteral("Second"));
    ASSERT_EQ(m_page.hotkeySetNamesModel(), (QStringList { SetName, QStringLiteral("Second") }));
    EXPECT_EQ(m_page.workingCopy().getCurrentHotkeySetName(), QStringLiteral("Second"));
    // A new set starts from the global shortcuts.
    EXPECT_EQ(m_page.workingCopy().getHotkeySets().at(QStringLiteral("Second")).bindingTables,
        dravo::config::getDefaultHotkeyMappings(QStringLiteral("GlobalShortcuts")));
    // Back to the first set, so that the copy and rename requests below act on it while "Second"
    // is the name already taken.
    m_page.setHotkeySetNamesIndex(0);
    // A copy by value to compare with after each refusal. A reference would follow the page's
    // changes and always compare equal.
    const THotkeyOptions before = m_page.workingCopy();

    QSignalSpy setsChanged(&m_page, &THotkeysQMLOptionsPage::hotkeySetsChanged);
    // All three requests must refuse the taken name in the same way. The message dialog that shows
    // the refusal also confirms a removal, so accepting it here must not be taken as consent to
    // remove the current set.
    for (auto request :
        { &THotkeysQMLOptionsPage::requestAddPreset, &THotkeysQMLOptionsPage::requestCloneCurrentPreset,
            &THotkeysQMLOptionsPage::requestRenameCurrentPreset }) {
        enterSetName(request, QStringLiteral("Second"));
        EXPECT_EQ(m_page.workingCopy(), before);
        EXPECT_EQ(m_page.messageDialog().message(),
            qtTrId("hotkeyoptions_preset_name_taken").arg(QStringLiteral("Second")));
        // Confirming the refusal removes nothing.
        emit m_page.messageDialog().acceptClicked(false);
        EXPECT_EQ(m_page.workingCopy(), before);
    }
    // Renaming a set to its own name and an empty name change nothing either.
    enterSetName(&THotkeysQMLOptionsPage::requestRenameCurrentPreset, SetName);
    enterSetName(&THotkeysQMLOptionsPage::requestAddPreset, QString());
    EXPECT_EQ(m_page.workingCopy(), before);
    // Counts over the whole stretch since the spy was made: three refusals, a rename to the same
    // name and an empty name, without one signal.
    EXPECT_EQ(setsChanged.count(), 0);
}

TEST_F(HotkeysOptionsPageTest, RenameAndCopyKeepTheBindingsAndRemovalKeepsTheLastSet)
{
    bind({ { key("F1"), named("ToggleBattlelist") } });
    THotkeyOptions hotkeys = m_options.getHotkeyOptions();
    // An action bar entry is added beside the key binding, so comparing whole sets below also
    // shows that rename and copy take the bar assignments along.
    hotkeys.getHotkeySets()[SetName].actionBarMappings[2][4] = text("exura");
    m_options.setHotkeyOptions(hotkeys);
    m_page.readOptions(m_options);
    const dravo::config::THotkeySet original = m_page.workingCopy().getHotkeySets().at(SetName);

    enterSetName(&THotkeysQMLOptionsPage::requestRenameCurrentPreset, QStringLiteral("Renamed"));
    EXPECT_EQ(m_page.hotkeySetNamesModel(), QStringList { QStringLiteral("Renamed") });
    EXPECT_EQ(m_page.workingCopy().getHotkeySets().at(QStringLiteral("Renamed")), original);
    EXPECT_EQ(row(named("ToggleBattlelist"))->firstHotkeyText(), QStringLiteral("F1"));

    // The last set stays.
    m_page.requestRemoveCurrentPreset();
    emit m_page.messageDialog().acceptClicked(false);
    EXPECT_TRUE(m_page.messageDialog().message().isEmpty());
    EXPECT_EQ(m_page.hotkeySetNamesModel().size(), 1);

    enterSetName(&THotkeysQMLOptionsPage::requestCloneCurrentPreset, QStringLiteral("Copy"));
    EXPECT_EQ(m_page.workingCopy().getHotkeySets().at(QStringLiteral("Copy")), original);
    EXPECT_EQ(m_page.workingCopy().getCurrentHotkeySetName(), QStringLiteral("Copy"));

    // There are now two sets, so the same request and accept do remove the current one. The
    // remaining set becomes current.
    m_page.requestRemoveCurrentPreset();
    emit m_page.messageDialog().acceptClicked(false);
    EXPECT_EQ(m_page.hotkeySetNamesModel(), QStringList { QStringLiteral("Renamed") });
    EXPECT_EQ(m_page.workingCopy().getCurrentHotkeySetName(), QStringLiteral("Renamed"));
}

TEST_F(HotkeysOptionsPageTest, AResetTakesThePresetOfTheShownChatModeOnly)
{
    // The name of a set and the preset its reset must load. "Knight" is itself the name of a
    // preset; "Mira" is not and falls back to "GlobalShortcuts".
    struct Case {
        QString setName;
        QString preset;
    };
    for (const Case &c : { Case { QStringLiteral("Knight"), QStringLiteral("Knight") },
             Case { SetName, QStringLiteral("GlobalShortcuts") } }) {
        THotkeyOptions hotkeys = m_options.getHotkeyOptions();
        hotkeys.setCurrentHotkeySet(c.setName);
        // Both chat modes get a binding on F1 that is easy to tell from a preset. After the reset
        // the ChatModeOff table must equal the preset, while the ChatModeOn table still has its
        // one entry.
        hotkeys.setHotkey(c.setName, ChatModeOff, key("F1"), text("off"));
        hotkeys.setHotkey(c.setName, ChatModeOn, key("F1"), text("on"));
        m_options.setHotkeyOptions(hotkeys);
        m_page.readOptions(m_options);
        m_page.resetCurrentSetToDefault();
        const auto &tables = m_page.workingCopy().getHotkeySets().at(c.setName).bindingTables;
        EXPECT_EQ(tables.at(ChatModeOff),
            dravo::config::loadDefaultHotkeySet(c.preset).bindingTables.at(ChatModeOff))
            << c.setName.toStdString();
        EXPECT_EQ(tables.at(ChatModeOn).size(), 1U) << c.setName.toStdString();
    }
}

TEST_F(HotkeysOptionsPageTest, WritingAnUnchangedPageSignalsNothing)
{
    bind({ { key("F1"), named("ToggleBattlelist") }, { key("F5"), text("hello") } });
    QSignalSpy hotkeysChanged(&m_options, &dravo::config::TClientOptions::hotkeyOptionsChanged);
    // The page was just read from these options, so writing it back changes nothing and the
    // options must stay silent.
    m_page.writeOptionsAndRebuild(m_options);
    EXPECT_EQ(hotkeysChanged.count(), 0);
    // Two kinds of edit, a cleared bar and a recorded key, go out in one store. One signal in
    // total shows that they are written together.
    m_page.clearActionBarOfCurrentSet(3);
    record(row(named("ToggleBattlelist")), 0, key("F6"));
    m_page.writeOptionsAndRebuild(m_options);
    EXPECT_EQ(hotkeysChanged.count(), 1);
}

} // namespace
