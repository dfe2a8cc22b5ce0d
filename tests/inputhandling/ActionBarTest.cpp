/*
 * Drives action bars through their controller and their manager and checks the button kinds,
 * hotkeys, scroll positions, dialog calls, object amounts and worn objects that result.
 * Assignments live in the client options under the hotkey set "Knight"; a test writes them there
 * directly or through a bar's request methods, then reads back the options, the buttons or both.
 * The fixtures build on a common base that holds the options and the chat mode, and add a mocked
 * session, a dialog recorder or fake object information. Some changes are announced on a later
 * turn of the event loop, so those tests wait for a signal or process events before they check.
 */
#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/manager/TAppearancesManager.h"
#include "appearances/spriteresolver/TAppearanceTypeSpritesheetMapping.h"
#include "appearances/tracker/TAppearanceInstanceTracker.h"
#include "config/actionbars/TActionBarOptions.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/clientoptions/TClientOptions.h"
#include "game/cooldowns/TCooldownStorage.h"
#include "game/player/PlayerValueTypes.h"
#include "game/player/TPlayerData.h"
#include "game/spells/TPassiveAbilityInfoStorage.h"
#include "game/spells/TSpellInfoStorage.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/HotkeyGameActionTable.h"
#include "input/gameactions/TGameActionSimple.h"
#include "input/gameactions/TGameActionValue.h"
#include "inputhandling/actionbars/TActionBarController.h"
#include "inputhandling/actionbars/TActionBarManager.h"
#include "inputhandling/keyboard/TChatModeManager.h"
#include "network/ManualClock.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "support/GeneratedAppearances.h"
#include "support/TMockGameSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <map>
#include <stdexcept>

namespace inputhandling {
namespace {

using namespace dravo::input;
using dravo::config::EClientOption;
using dravo::config::THotkeyActionSetting;
using Button = TActionButtonController;

// Id of the spell whose words are "kalen". Assigning this id stores that text, and that text, if
// sent automatically, comes back as a spell button with this id.
constexpr std::uint16_t KalenSpell = 1;

// The members are built by their default initialisers, before the constructor body and before the
// members of a derived fixture. A derived fixture may therefore call makeBar in its own member
// initialisers.
class ActionBarTest : public ::testing::Test {
protected:
    ActionBarTest()
    {
        // The set chosen here is the one the bars read. The helpers below name "Knight" literally,
        // so a new name has to be changed in them as well.
        dravo::config::THotkeyOptions options;
        options.setCurrentHotkeySet(QStringLiteral("Knight"));
        m_pOptions->setHotkeyOptions(options);
    }

    // Edits a copy of the hotkey options and hands the whole copy back, because setHotkeyOptions
    // is what announces the change to bars that already exist. The subscripts create the set and
    // the bar on first use, and an earlier setting of the button is replaced as a whole, not
    // merged.
    void assign(std::uint8_t bar, TActionButtonID button, const THotkeyActionSetting &setting)
    {
        dravo::config::THotkeyOptions options = m_pOptions->getHotkeyOptions();
        options.getHotkeySets()[QStringLiteral("Knight")].actionBarMappings[bar][button] = setting;
        m_pOptions->setHotkeyOptions(options);
    }

    // Reads what is stored, independent of what a button shows. The at calls throw for a set or
    // bar that has no entry, so asking for a bar nobody wrote to fails loudly. Tests look for a
    // single button with count, since a cleared button has no entry left.
    const dravo::config::TActionBarButtonMappings &storedBar(std::uint8_t bar)
    {
        return m_pOptions->getHotkeyOptions()
            .getHotkeySets()
            .at(QStringLiteral("Knight"))
            .actionBarMappings.at(bar);
    }

    // The bar starts without a session and shares the fixture's options, so a later assign reaches
    // its buttons with no further call. Tests that assign before the bar exists follow up with
    // onActionBarOptionsChanged or connect a session, which applies the assignments too.
    std::unique_ptr<TActionBarController> makeBar(std::uint8_t bar)
    {
        return std::make_unique<TActionBarController>(bar, false, EClientOption::actionBarBottomLocked,
            nullptr, nullptr, nullptr, m_pOptions, m_pChatMode, nullptr, m_pSpells, m_pAbilities);
    }

    std::shared_ptr<dravo::config::TClientOptions> m_pOptions =
        std::make_shared<dravo::config::TClientOptions>();
    std::shared_ptr<dravo::chat::TChatModeManager> m_pChatMode =
        std::make_shared<dravo::chat::TChatModeManager>();
    const std::shared_ptr<dravo::game::TSpellInfoStorage> m_pSpells =
        std::make_shared<dravo::game::TSpellInfoStorage>();
    const std::shared_ptr<dravo::game::TPassiveAbilityInfoStorage> m_pAbilities =
        std::make_shared<dravo::game::TPassiveAbilityInfoStorage>();
};

// Builds a setting that holds a chat text and nothing else. The flag matters for the kind of
// button: "kalen" sent automatically becomes a spell, while the same text without the flag stays a
// text.
THotkeyActionSetting text(const char *chatText, bool sendAutomatically)
{
    THotkeyActionSetting setting;
    setting.chatText = QString::fromLatin1(chatText);
    setting.sendAutomatically = sendAutomatically;
    return setting;
}

TEST_F(ActionBarTest, AssignmentsDecideTheKindOfEachButton)
{
    THotkeyActionSetting textAndObject = text("hello", false);
    // The setting now holds a text and an object. Button 3 is expected to be a text button, so the
    // object does not take precedence here.
    textAndObject.useObject = 3031;
    THotkeyActionSetting action;
    // An action without a chat text is shown as a text button too, with the name of the action as
    // its raw text.
    action.action = QStringLiteral("AttackNextTarget");
    THotkeyActionSetting ability;
    ability.passiveAbility = 1;
    assign(2, 1, text("kalen", true));
    assign(2, 2, text("kalen", false));
    assign(2, 3, textAndObject);
    assign(2, 4, action);
    assign(2, 5, ability);
    const auto pBar = makeBar(2);
    pBar->onActionBarOptionsChanged();

    struct TCase {
        TActionButtonID button;
        Button::EQmlActionButtonType type;
    };
    // Buttons 1 to 5 follow the assignments above. Button 6 was not assigned and button 50 is the
    // last one of the bar; both exist and are empty.
    const TCase cases[] = { { 1, Button::SPELL }, { 2, Button::TEXT }, { 3, Button::TEXT },
        { 4, Button::TEXT }, { 5, Button::PASSIVEABILITY }, { 6, Button::EMPTY }, { 50, Button::EMPTY } };
    for (const TCase &row : cases) {
        // Names the button in the failure message, since the rows share one expectation.
        SCOPED_TRACE(row.button);
        EXPECT_EQ(pBar->findActionButton(row.button)->getType(), row.type);
    }
    EXPECT_EQ(pBar->findActionButton(1)->getSpellID(), KalenSpell);
    EXPECT_EQ(pBar->findActionButton(4)->getRawText(), QStringLiteral("AttackNextTarget"));
    EXPECT_EQ(pBar->findActionButton(5)->getProgressType(), Button::ANCHORED_COOLDOWN);
    EXPECT_EQ(pBar->getActionButtonModel().size(), 50);
    // An id past the last button yields a null pointer and no exception, so callers have to test
    // the result before they use it.
    EXPECT_FALSE(pBar->findActionButton(51));
}

// Each request goes into the options first and the button then takes its kind from there. The
// checks therefore look at both sides: the stored setting and the button built from it.
TEST_F(ActionBarTest, WritesGoThroughTheStoredAssignments)
{
    const auto pBar = makeBar(1);
    pBar->onRequestAssignText(3, QStringLiteral("hi"), true);
    EXPECT_EQ(pBar->findActionButton(3)->getType(), Button::TEXT);

    // Button 3 already holds the text "hi". The new assignment has to remove it from the stored
    // setting as well, so the options are checked and not just the kind of the button.
    pBar->onRequestAssignPassiveAbility(3, 1);
    EXPECT_TRUE(storedBar(1).at(3).chatText.isEmpty());
    EXPECT_EQ(pBar->findActionButton(3)->getType(), Button::PASSIVEABILITY);

    // A spell is requested by id but stored as its words: id 1 without parameters becomes the text
    // "kalen", from which the button is recognised as a spell again.
    pBar->onRequestAssignSpell(4, KalenSpell, QString());
    EXPECT_EQ(storedBar(1).at(4).chatText, QStringLiteral("kalen"));
    EXPECT_EQ(pBar->findActionButton(4)->getType(), Button::SPELL);

    // Swapping with an empty button moves the setting; with itself nothing.
    pBar->onSwapActions(1, 4, 1, 9);
    // The source of the move loses its entry altogether; an empty setting left under button 4
    // would make this count 1.
    EXPECT_EQ(storedBar(1).count(4), 0u);
    EXPECT_EQ(pBar->findActionButton(9)->getType(), Button::SPELL);
    EXPECT_EQ(pBar->findActionButton(4)->getType(), Button::EMPTY);
    // Created after the real swap, so it counts nothing but the swap of button 9 with itself. A
    // count of 0 shows that the options are not even written in that case.
    QSignalSpy changed(m_pOptions.get(), &dravo::config::TClientOptions::hotkeyOptionsChanged);
    pBar->onSwapActions(1, 9, 1, 9);
    EXPECT_EQ(changed.count(), 0);

    pBar->onClearAction(9);
    EXPECT_EQ(storedBar(1).count(9), 0u);
    EXPECT_EQ(pBar->findActionButton(9)->getType(), Button::EMPTY);
}

TEST_F(ActionBarTest, ButtonsShowTheHotkeysOfTheCurrentChatMode)
{
    dravo::config::THotkeyOptions options = m_pOptions->getHotkeyOptions();
    THotkeyActionSetting trigger;
    // A key is bound to an action name, not to a button. The name is made from bar 1 and button 2,
    // and a bar finds the keys of its buttons by such names.
    trigger.action = actionButtonTriggerName(1, 2);
    // The same trigger gets F5 with chat off and F6 with chat on, so the key a button reports
    // tells which binding table was used. F5 is expected first because a new chat mode manager
    // starts with chat off.
    options.setHotkey(
        QStringLiteral("Knight"), dravo::config::ChatModeOff, QKeySequence(Qt::Key_F5), trigger);
    options.setHotkey(QStringLiteral("Knight"), dravo::config::ChatModeOn, QKeySequence(Qt::Key_F6), trigger);
    m_pOptions->setHotkeyOptions(options);
    const auto pBar = makeBar(1);
    pBar->onHotkeyOptionsChanged();
    EXPECT_EQ(
        pBar->findActionButton(2)->getHotkeys(), std::vector<QKeySequence> { QKeySequence(Qt::Key_F5) });
    // The bar follows the chat mode by itself; onHotkeyOptionsChanged is not called a second time.
    m_pChatMode->setChatMode(dravo::chat::CHAT_ON);
    EXPECT_EQ(
        pBar->findActionButton(2)->getHotkeys(), std::vector<QKeySequence> { QKeySequence(Qt::Key_F6) });
    EXPECT_TRUE(pBar->findActionButton(3)->getHotkeys().empty());
}

// A session whose character remembers how far each bar is scrolled.
class ActionBarScrollPositionTest : public ActionBarTest {
protected:
    // The body runs after the members below are built, so the mock can be told to return them. The
    // scroll positions are registered as a part of the character configuration, the object the bar
    // reaches through its session.
    ActionBarScrollPositionTest()
    {
        m_pConfiguration->registerPart(m_pScrollPositions);
        ON_CALL(*m_pSession, getCharacterConfigurationManager())
            .WillByDefault(testing::Return(m_pConfiguration));
        ON_CALL(*m_pSession, getCooldownStorage()).WillByDefault(testing::Return(m_pCooldowns));
    }

    // Has to stay above m_pConfiguration, whose initialiser uses the path. Members are destroyed
    // in reverse order, so the directory is removed after this fixture has released its hold on
    // the configuration.
    QTemporaryDir m_directory;
    std::shared_ptr<dravo::config::TCharacterConfigurationManager> m_pConfiguration =
        std::make_shared<dravo::config::TCharacterConfigurationManager>(
            std::make_shared<dravo::shared::TDravoFileSystemHelper>(
                QDir(m_directory.path()), std::make_shared<::shared::TFileSystemHelper>()));
    std::shared_ptr<dravo::config::TActionBarOptions> m_pScrollPositions =
        std::make_shared<dravo::config::TActionBarOptions>();
    // Takes the spells and abilities of the base fixture, so a bar and its cooldowns refer to the
    // same stores, and a manual clock in place of the system time.
    std::shared_ptr<dravo::game::TCooldownStorage> m_pCooldowns =
        std::make_shared<dravo::game::TCooldownStorage>(
            m_pSpells, m_pAbilities, std::make_shared<TManualClock>());
    // NiceMock keeps quiet about calls without an expectation, so a test states just the getters
    // it cares about with ON_CALL.
    std::shared_ptr<testing::NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<testing::NiceMock<dravo::test::TMockGameSession>>();
};

// The stored position is taken over on the frame after the session arrives
// or the character's settings are read, not at once.
TEST_F(ActionBarScrollPositionTest, TheCharactersPositionArrivesWithTheNextFrame)
{
    // The position is stored before the bar exists. The bar still reports 0 right after
    // connecting, and 7 after the first frame.
    m_pScrollPositions->setFirstVisibleButton(2, 7);
    const auto pBar = makeBar(2);
    QSignalSpy changed(pBar.get(), &TActionBarController::firstVisibleButtonIdChanged);
    pBar->connectToGameSession(m_pSession);
    EXPECT_EQ(pBar->getFirstVisibleButtonId(), 0);

    pBar->updateWithTimestamp(1000);
    EXPECT_EQ(pBar->getFirstVisibleButtonId(), 7);
    // A second frame with nothing pending must not announce the position again, so the count stays
    // at 1 for the step from 0 to 7.
    pBar->updateWithTimestamp(1016);
    EXPECT_EQ(changed.count(), 1);

    // Another character's settings are read.
    m_pScrollPositions->loadConfiguration(
        QJsonObject { { "firstVisibleButtons", QJsonObject { { "2", 12 } } } });
    // loadConfiguration above replaces the stored positions without telling the bar. This signal,
    // emitted by hand in place of a real load, marks the take-over as pending, and the next frame
    // moves the bar from 7 to 12.
    emit m_pConfiguration->configurationLoadedForCharacter();
    EXPECT_EQ(pBar->getFirstVisibleButtonId(), 7);
    pBar->updateWithTimestamp(1032);
    EXPECT_EQ(pBar->getFirstVisibleButtonId(), 12);

    // Without a session the bar starts at its first button again.
    pBar->connectToGameSession(nullptr);
    pBar->updateWithTimestamp(1048);
    EXPECT_EQ(pBar->getFirstVisibleButtonId(), 12) << "no frame update without a session";
    // Calls the take-over directly, since frames do nothing without a session. It finds no
    // character to ask and falls back to 0. Together with the steps from 0 to 7 and from 7 to 12
    // that makes three signals.
    pBar->onActionBarCharacterOptionsChangedAsync();
    EXPECT_EQ(pBar->getFirstVisibleButtonId(), 0);
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(ActionBarScrollPositionTest, ScrollingIsRememberedOnlyWhileTheWindowAllowsIt)
{
    const auto pBar = makeBar(4);
    pBar->connectToGameSession(m_pSession);
    // Lets the take-over of the stored position happen before the spy exists, so the signals
    // counted below come from scrolling alone.
    pBar->updateWithTimestamp(1000);
    QSignalSpy changed(pBar.get(), &TActionBarController::firstVisibleButtonIdChanged);

    pBar->setFirstVisibleButtonId(3);
    EXPECT_EQ(m_pScrollPositions->getFirstVisibleButton(4), 3);

    // From here on scrolling moves the bar but leaves the stored position alone. The bar goes from
    // 3 to 0 and announces it, the repeated 0 is no change, and the store still says 3. With the
    // first step from 0 to 3 that gives two signals.
    pBar->setFirstVisibleButtonIdCanBeSaved(false);
    pBar->setFirstVisibleButtonId(0);
    pBar->setFirstVisibleButtonId(0);
    EXPECT_EQ(pBar->getFirstVisibleButtonId(), 0);
    EXPECT_EQ(m_pScrollPositions->getFirstVisibleButton(4), 3);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(m_pScrollPositions->getFirstVisibleButton(5), 0) << "other bars keep theirs";
}

TEST_F(ActionBarTest, TheButtonsAreDrawnAsTheOptionsSayOnceTheOptionsChange)
{
    const auto pBar = makeBar(1);
    // Fetched once and read again after the change: the bar updates this same object, so whoever
    // holds on to it sees the new values.
    QObject *pDisplay = pBar->getButtonsDisplayOptions();
    EXPECT_TRUE(pDisplay->property("showCooldown").toBool());
    EXPECT_TRUE(pDisplay->property("showHotkey").toBool());

    QSignalSpy changed(pBar.get(), &TActionBarController::buttonsDisplayOptionsChanged);
    m_pOptions->setBoolOption(EClientOption::actionButtonShowGraphicalCooldown, false);
    // The change arrives through the event loop, so reading the property right after setBoolOption
    // could still give the old value. wait runs the loop until the signal comes or its time is up.
    ASSERT_TRUE(changed.wait());
    EXPECT_FALSE(pDisplay->property("showCooldown").toBool());
    EXPECT_TRUE(pDisplay->property("showHotkey").toBool());
}

// Keeps what the bar asked of its dialogs, as one line per call.
class TRecordingDialogs : public IActionBarDialogs {
public:
    // The methods that take content write it into the line, with texts in quotes so that an empty
    // one stays visible, as in "spell 1 1 ''". Flags appear as 0 or 1.
    void showSpellDialog(TActionButtonID buttonId, std::uint16_t spell, const QString &parameters) override
    {
        calls.append(QStringLiteral("spell %1 %2 '%3'").arg(buttonId).arg(spell).arg(parameters));
    }
    void showTextDialog(TActionButtonID buttonId, const QString &text, bool sendAutomatically) override
    {
        calls.append(QStringLiteral("text %1 '%2' %3").arg(buttonId).arg(text).arg(sendAutomatically));
    }
    void showPassiveAbilityDialog(TActionButtonID buttonId, std::uint8_t passiveAbility) override
    {
        calls.append(QStringLiteral("ability %1 %2").arg(buttonId).arg(passiveAbility));
    }
    // The three ForActionButton methods stand for a dialog opened without content. Their lines end
    // in "first" or "empty", which sets them apart from the lines that carry a spell, text or
    // ability.
    void showSpellDialogForActionButton(TActionButtonID buttonId) override
    {
        calls.append(QStringLiteral("spell %1 first").arg(buttonId));
    }
    void showTextDialogForActionButton(TActionButtonID buttonId) override
    {
        calls.append(QStringLiteral("text %1 empty").arg(buttonId));
    }
    void showPassiveAbilityDialogForActionButton(TActionButtonID buttonId) override
    {
        calls.append(QStringLiteral("ability %1 first").arg(buttonId));
    }
    // Writes the parts of the type and the use as plain numbers, so a test can compare one string.
    // The last flag is left out of the line, so a test cannot see its value here.
    void showObjectDialog(TActionButtonID buttonId,
        const dravo::appearances::TObjectAppearanceInstanceTypeID &type,
        dravo::config::EHotkeyUseObjectType useType, bool) override
    {
        calls.append(QStringLiteral("object %1 %2 kind %3 liquid %4 use %5")
                         .arg(buttonId)
                         .arg(type.m_TypeID)
                         .arg(type.m_Kind)
                         .arg(static_cast<int>(type.m_LiquidType))
                         .arg(static_cast<int>(useType)));
    }
    void startObjectTargetSelection(TActionButtonID buttonId) override
    {
        calls.append(QStringLiteral("object %1 pick").arg(buttonId));
    }
    void assignDroppedObject(TActionButtonID buttonId) override
    {
        calls.append(QStringLiteral("object %1 dropped").arg(buttonId));
    }
    void setSmoothFiltering(bool smooth) override { calls.append(QStringLiteral("smooth %1").arg(smooth)); }
    // Keeps the number of the action type, which shows that the bar passed the action on to its
    // dialogs.
    void handleGameAction(const std::shared_ptr<IGameAction> &pGameAction) override
    {
        calls.append(QStringLiteral("action %1").arg(gameActionTypeNumber(pGameAction->getActionType())));
    }
    // The taken keys do not go into the line but into a member of their own. The current key is
    // kept as well, because the bar asks for it later through previousRecordedKeySequence when it
    // replaces the binding.
    void showRecordKeyboardShortcutDialog(bool chatModeOn, bool onlySingleKey, const QKeySequence &current,
        const QString &, const std::set<QKeySequence> &occupiedKeys) override
    {
        calls.append(
            QStringLiteral("record %1 %2 '%3'").arg(chatModeOn).arg(onlySingleKey).arg(current.toString()));
        occupied = occupiedKeys;
        previous = current;
    }
    QKeySequence previousRecordedKeySequence() const override { return previous; }
    void connectToGameSession(const std::shared_ptr<dravo::game::IGameSession> &) override
    {
        calls.append(QStringLiteral("session"));
    }
    void closeAllDialogs() override { calls.append(QStringLiteral("close")); }
    // Replaces the menu of an earlier request and adds no line to the calls. The entries keep
    // their callbacks, so a test can choose one afterwards.
    void showContextMenu(const std::vector<TActionBarMenuEntry> &entries) override { menu = entries; }

    QStringList calls;
    std::set<QKeySequence> occupied;
    QKeySequence previous;
    std::vector<TActionBarMenuEntry> menu;
};

// Gives bar 1 a recorder in place of real dialogs. The bar owns the recorder and the fixture keeps
// a plain pointer to it, which is valid as long as the bar lives and gets no other dialogs.
class ActionBarDialogsTest : public ActionBarTest {
protected:
    ActionBarDialogsTest()
    {
        auto pDialogs = std::make_unique<TRecordingDialogs>();
        // The pointer must be taken before the move below, which leaves pDialogs null.
        m_pDialogs = pDialogs.get();
        m_pBar->setDialogs(std::move(pDialogs));
        // Drops whatever the bar asked of the recorder while it was being set, so a test starts
        // from an empty list.
        m_pDialogs->calls.clear();
    }

    // Binds the key for chat off, the mode a new chat mode manager starts in and the table that
    // boundAction reads. As with assign, the options are copied, changed and set as a whole.
    void bindKey(const QKeySequence &key, const QString &action)
    {
        dravo::config::THotkeyOptions options = m_pOptions->getHotkeyOptions();
        THotkeyActionSetting setting;
        setting.action = action;
        options.setHotkey(QStringLiteral("Knight"), dravo::config::ChatModeOff, key, setting);
        m_pOptions->setHotkeyOptions(options);
    }

    // Gives an empty string both when the table for chat off does not exist and when the key is
    // not in it, so a test can check for an unbound key with isEmpty.
    QString boundAction(const QKeySequence &key) const
    {
        const auto &tables =
            m_pOptions->getHotkeyOptions().getHotkeySets().at(QStringLiteral("Knight")).bindingTables;
        const auto table = tables.find(dravo::config::ChatModeOff);
        if (table == tables.end())
            return QString();
        const auto &byKey = table->second.get<dravo::config::TByKeySequence>();
        const auto binding = byKey.find(key);
        return binding == byKey.end() ? QString() : binding->setting.action;
    }

    std::unique_ptr<TActionBarController> m_pBar = makeBar(1);
    TRecordingDialogs *m_pDialogs = nullptr;
};

TEST_F(ActionBarDialogsTest, DialogsOpenWithTheButtonsContentOrTheirDefaults)
{
    THotkeyActionSetting ability;
    ability.passiveAbility = 1;
    assign(1, 1, text("kalen", true));
    assign(1, 2, text("hello", false));
    assign(1, 3, ability);
    // The assignments above already reach the bar; clearing here keeps any call they caused out of
    // the comparison below.
    m_pDialogs->calls.clear();

    // Asks for the three dialogs on four buttons. A dialog gets content just where its kind
    // matches the button: button 1 is stored as the text "kalen" but counts as a spell, so its
    // text dialog opens empty. Button 4 has no assignment and gets the defaults three times.
    for (TActionButtonID button : { 1, 2, 3, 4 }) {
        m_pBar->onOpenAssignSpellActionDialog(button);
        m_pBar->onOpenAssignTextActionDialog(button);
        m_pBar->onOpenAssignPassiveAbilityActionDialog(button);
    }
    // An id of no button opens with the defaults.
    m_pBar->onOpenAssignTextActionDialog(77);
    EXPECT_EQ(m_pDialogs->calls,
        QStringList({ "spell 1 1 ''", "text 1 empty", "ability 1 first", //
            "spell 2 first", "text 2 'hello' 0", "ability 2 first", //
            "spell 3 first", "text 3 empty", "ability 3 1", //
            "spell 4 first", "text 4 empty", "ability 4 first", "text 77 empty" }));
}

TEST_F(ActionBarDialogsTest, AssignedObjectsReplaceTextsAndKeepTheirVariant)
{
    assign(1, 8, text("hello", false));
    dravo::appearances::TObjectAppearanceInstanceTypeID liquid;
    liquid.m_TypeID = 2874;
    liquid.m_Kind = dravo::appearances::TObjectAppearanceInstanceTypeID::KIND_LIQUID;
    liquid.m_LiquidType = static_cast<dravo::appearances::ELiquidType>(7);
    // The button already holds "hello". The request has to clear that text and store the liquid
    // next to the object id, with its flag set, while the flag for a tier stays off.
    m_pBar->onRequestAssignObject(8, liquid, dravo::config::EHotkeyUseObjectType::UseOnYourself, false);
    const THotkeyActionSetting &stored = storedBar(1).at(8);
    EXPECT_TRUE(stored.chatText.isEmpty());
    EXPECT_EQ(stored.useObject, 2874);
    EXPECT_TRUE(stored.hasLiquidType);
    EXPECT_EQ(stored.liquidType, 7);
    EXPECT_FALSE(stored.hasUpgradeTier);
    EXPECT_EQ(stored.useType, dravo::config::EHotkeyUseObjectType::UseOnYourself);
    // Without a session the object cannot be shown yet: the button keeps its text.
    EXPECT_EQ(m_pBar->findActionButton(8)->getType(), Button::TEXT);

    m_pDialogs->calls.clear();
    // With no object to show yet, the dialog starts by letting the player pick one. Compare the
    // session test below, where the same call hands over the stored object.
    m_pBar->onOpenAssignObjectActionDialog(8);
    EXPECT_EQ(m_pDialogs->calls, QStringList({ "smooth 0", "object 8 pick" }));
    m_pBar->handleGameAction(std::make_shared<dravo::input::gameactions::TGameActionSimple>(
        dravo::input::EGameActionType::TargetSelectionEnded));
    EXPECT_EQ(m_pDialogs->calls.last(), QStringLiteral("action 80"));
}

// In a session a stored object shows with its liquid or tier, which the
// object dialog gets back when the button is edited.
TEST_F(ActionBarDialogsTest, ObjectButtonsShowTheirLiquidOrTierInASession)
{
    // One object with a liquid and one with a tier. Each button must report 0 for the property it
    // does not have, so the two variants cannot be mixed up.
    THotkeyActionSetting vial;
    vial.useObject = 2874;
    vial.hasLiquidType = true;
    vial.liquidType = 7;
    vial.useType = dravo::config::EHotkeyUseObjectType::UseOnYourself;
    THotkeyActionSetting sword;
    sword.useObject = 3264;
    sword.hasUpgradeTier = true;
    sword.upgradeTier = 3;
    assign(1, 1, vial);
    assign(1, 2, sword);
    m_pBar->connectToGameSession(std::make_shared<testing::NiceMock<dravo::test::TMockGameSession>>());

    const auto pVial = m_pBar->findActionButton(1);
    ASSERT_EQ(pVial->getType(), Button::OBJECT);
    EXPECT_EQ(pVial->getLiquidType(), 7);
    EXPECT_EQ(pVial->getObjectUpgradeTier(), 0u);
    const auto pSword = m_pBar->findActionButton(2);
    EXPECT_EQ(pSword->getObjectUpgradeTier(), 3u);
    EXPECT_EQ(pSword->getLiquidType(), 0);

    // The same object with another liquid is another button content.
    QSignalSpy appearance(pVial.get(), &Button::appearanceChanged);
    // The object id stays the same and only the liquid goes from 7 to 2. The button has to notice
    // this as one change of its appearance, so comparing ids alone would not be enough.
    vial.liquidType = 2;
    assign(1, 1, vial);
    EXPECT_EQ(pVial->getLiquidType(), 2);
    EXPECT_EQ(appearance.count(), 1);

    m_pDialogs->calls.clear();
    // The button now has a resolved object, so the dialog opens with it, including the new liquid
    // 2 and the stored way of using it.
    m_pBar->onOpenAssignObjectActionDialog(1);
    EXPECT_EQ(m_pDialogs->calls, QStringList({ "smooth 0", "object 1 2874 kind 1 liquid 2 use 1" }));
}

TEST_F(ActionBarDialogsTest, DroppedSpellIconsAskForParametersOnlyWhenTheSpellTakesThem)
{
    constexpr uint KalenAry = 84;
    // This spell takes parameters, so the drop opens the spell dialog with an empty parameter text
    // and stores nothing; the button stays empty until the dialog answers.
    m_pBar->onSpellIconDropped(5, KalenAry);
    EXPECT_EQ(m_pDialogs->calls, QStringList({ "spell 5 84 ''" }));
    EXPECT_EQ(m_pBar->findActionButton(5)->getType(), Button::EMPTY);

    m_pBar->onSpellIconDropped(6, KalenSpell);
    EXPECT_EQ(storedBar(1).at(6).chatText, QStringLiteral("kalen"));
    EXPECT_EQ(m_pBar->findActionButton(6)->getType(), Button::SPELL);

    QSignalSpy changed(m_pOptions.get(), &dravo::config::TClientOptions::hotkeyOptionsChanged);
    // Dropping this id neither writes the options nor opens a dialog. The one recorded call is
    // still the one from the first drop.
    m_pBar->onSpellIconDropped(7, 272);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(m_pDialogs->calls.size(), 1);
}

TEST_F(ActionBarDialogsTest, ObjectsDroppedFromTheWorldGoToTheObjectDialogOnlyInASession)
{
    m_pBar->onDropped(4);
    EXPECT_TRUE(m_pDialogs->calls.isEmpty());

    m_pBar->connectToGameSession(std::make_shared<testing::NiceMock<dravo::test::TMockGameSession>>());
    // Connecting adds its own calls, "close" and "session", which would otherwise stand before the
    // one checked here.
    m_pDialogs->calls.clear();
    m_pBar->onDropped(4);
    EXPECT_EQ(m_pDialogs->calls, QStringList({ "object 4 dropped" }));
}

TEST_F(ActionBarDialogsTest, ARecordedHotkeyMovesTheKeyToTheButton)
{
    // The button starts with F2 and another action holds F3. Recording F3 for the button then has
    // to touch both bindings.
    const QString trigger = actionButtonTriggerName(1, 4);
    bindKey(QKeySequence(Qt::Key_F2), trigger);
    bindKey(QKeySequence(Qt::Key_F3), QStringLiteral("AttackNextTarget"));
    // Must come before onAssignSelectedKeySequenceToActionButton, which takes just a key: this
    // call tells the bar which button is meant and gives the dialog the key to be replaced, here
    // F2.
    m_pBar->onAssignHotkey(4);
    EXPECT_EQ(m_pDialogs->calls.last(), QStringLiteral("record 0 0 'F2'"));
    // The button's own key is not shown as taken; the other action's key is.
    EXPECT_EQ(m_pDialogs->occupied.count(QKeySequence(Qt::Key_F2)), 0u);
    EXPECT_EQ(m_pDialogs->occupied.count(QKeySequence(Qt::Key_F3)), 1u);

    // F3 leaves its action, F2 leaves the button.
    m_pBar->onAssignSelectedKeySequenceToActionButton(QKeySequence(Qt::Key_F3));
    EXPECT_EQ(boundAction(QKeySequence(Qt::Key_F3)), trigger);
    EXPECT_TRUE(boundAction(QKeySequence(Qt::Key_F2)).isEmpty());
    EXPECT_EQ(
        m_pBar->findActionButton(4)->getHotkeys(), std::vector<QKeySequence> { QKeySequence(Qt::Key_F3) });

    // Clearing in the dialog removes the button's key and binds none.
    m_pBar->onAssignHotkey(4);
    // An empty sequence stands for a cleared hotkey. The old key F3 is unbound, and the button
    // ends up with no key at all.
    m_pBar->onAssignSelectedKeySequenceToActionButton(QKeySequence());
    EXPECT_TRUE(boundAction(QKeySequence(Qt::Key_F3)).isEmpty());
    EXPECT_TRUE(m_pBar->findActionButton(4)->getHotkeys().empty());
}

TEST_F(ActionBarDialogsTest, TheContextMenuOffersEditForTheButtonsKindAndClearWhenFilled)
{
    // The empty button gets five entries. Once it holds a text there are six: the entry at index 2
    // turns from assigning a text to editing it, and a last entry for clearing appears behind a
    // separator.
    m_pBar->onRequestContextMenu(2);
    QStringList texts;
    for (const TActionBarMenuEntry &entry : m_pDialogs->menu)
        texts.append(entry.text);
    EXPECT_EQ(texts.size(), 5) << texts.join(QLatin1Char('|')).toStdString();

    assign(1, 2, text("hello", false));
    m_pBar->onRequestContextMenu(2);
    // An assertion, not an expectation, because the lines below index into the menu and would read
    // past its end if entries were missing.
    ASSERT_EQ(m_pDialogs->menu.size(), 6u);
    EXPECT_EQ(m_pDialogs->menu[2].text,
        qtTrId("actionbar_contextmenu_edit").arg(qtTrId("actionbar_contextmenu_text")));
    EXPECT_EQ(m_pDialogs->menu[0].text,
        qtTrId("actionbar_contextmenu_assign").arg(qtTrId("actionbar_contextmenu_spell")));
    EXPECT_TRUE(m_pDialogs->menu.back().separatorBefore);

    // Runs the stored callbacks as a click would. The edit entry opens the text dialog with
    // "hello", and the last entry empties the button.
    m_pDialogs->menu[2].onSelected();
    EXPECT_EQ(m_pDialogs->calls.last(), QStringLiteral("text 2 'hello' 0"));
    m_pDialogs->menu.back().onSelected();
    EXPECT_EQ(m_pBar->findActionButton(2)->getType(), Button::EMPTY);
}

TEST_F(ActionBarDialogsTest, ANewSessionClosesTheDialogsFirst)
{
    // Even a null session counts as a change: open dialogs are closed first and then told about
    // the new session.
    m_pBar->connectToGameSession(nullptr);
    EXPECT_EQ(m_pDialogs->calls, QStringList({ "close", "session" }));
}

class ActionBarManagerTest : public ActionBarTest {
protected:
    // The position picks the edge: 0 for bottom, 1 for left, 2 for right; others throw. The
    // container and the engine are null, so the bars exist without QML. The options are applied
    // here by hand, so the manager returned already has its bars.
    std::unique_ptr<TActionBarManager> makeManager(int position)
    {
        auto pManager = std::make_unique<TActionBarManager>(
            nullptr, nullptr, nullptr, m_pOptions, m_pChatMode, nullptr, m_pSpells, m_pAbilities, position);
        pManager->onActionBarsOptionsChanged();
        return pManager;
    }

    // The options announce bar changes on the next pass of the event loop.
    void setOption(EClientOption option, bool value)
    {
        // The spy is set up before the change. setBoolOption alone leaves existing managers on
        // their old bars; they follow once the wait has run the event loop.
        QSignalSpy announced(m_pOptions.get(), &dravo::config::TClientOptions::actionBarsOptionsChanged);
        m_pOptions->setBoolOption(option, value);
        ASSERT_TRUE(announced.wait());
    }

    // For changes made by the code under test. The spy may be created after the change because the
    // announcement is still waiting in the event loop; processing events in between would make
    // this time out.
    void waitForAnnouncement()
    {
        QSignalSpy announced(m_pOptions.get(), &dravo::config::TClientOptions::actionBarsOptionsChanged);
        ASSERT_TRUE(announced.wait());
    }

    // Returns the ids in the order in which the manager keeps its bars, so comparing the result
    // checks the order as well.
    static std::vector<int> barIds(const TActionBarManager &manager)
    {
        std::vector<int> ids;
        for (const auto &pBar : manager.getActionBars())
            ids.push_back(pBar->getActionBarId());
        return ids;
    }
};

TEST_F(ActionBarManagerTest, BarsFollowTheirOptionsOneSignalPerBar)
{
    setOption(EClientOption::actionBarShowBottom3, true);
    const auto pBottom = makeManager(0);
    EXPECT_EQ(barIds(*pBottom), (std::vector<int> { 1, 3 }));
    QSignalSpy count(pBottom.get(), &TActionBarManager::numberOfActionBarsChanged);
    // This change is not waited for, so it shares one announcement with the next one. The manager
    // still signals twice, once for bar 3 going and once for bar 2 coming.
    m_pOptions->setBoolOption(EClientOption::actionBarShowBottom3, false);
    setOption(EClientOption::actionBarShowBottom2, true);
    EXPECT_EQ(barIds(*pBottom), (std::vector<int> { 1, 2 }));
    EXPECT_EQ(count.count(), 2);

    // The option of the whole edge overrides those of its bars: bars 1 and 2 are still switched on
    // and yet the manager shows none.
    setOption(EClientOption::actionBarsShowBottom, false);
    EXPECT_EQ(pBottom->getActionBarCount(), 0u);
}

TEST_F(ActionBarManagerTest, ToggleActionsChangeOnlyTheirEdgesOptions)
{
    const auto pBottom = makeManager(0);
    const auto pLeft = makeManager(1);
    const auto pRight = makeManager(2);
    // Bar ids run on across the edges with three bars each, so bar 5 is the second bar on the
    // left. The action goes to all three managers and just the left one may act on it, since a
    // second toggle would switch the option back.
    const auto pToggleBar5 = std::make_shared<TGameActionToggleActionBar>(5);
    for (TActionBarManager *pManager : { pBottom.get(), pLeft.get(), pRight.get() })
        pManager->handleGameAction(pToggleBar5);
    waitForAnnouncement();
    EXPECT_TRUE(m_pOptions->getBoolOption(EClientOption::actionBarShowLeft2));
    EXPECT_EQ(barIds(*pLeft), std::vector<int> { 5 });

    // The number here is a position, not a bar id. The bottom manager gets the action first and
    // must ignore it; the left one then hides its whole edge, including bar 5.
    pBottom->handleGameAction(std::make_shared<TGameActionToggleActionBars>(1));
    pLeft->handleGameAction(std::make_shared<TGameActionToggleActionBars>(1));
    waitForAnnouncement();
    EXPECT_FALSE(m_pOptions->getBoolOption(EClientOption::actionBarsShowLeft));
    EXPECT_TRUE(m_pOptions->getBoolOption(EClientOption::actionBarsShowBottom));
    EXPECT_EQ(pLeft->getActionBarCount(), 0u);

    QSignalSpy locked(pRight.get(), &TActionBarManager::lockedChanged);
    // The option and isLocked change at once, while lockedChanged follows through the event loop.
    // That is why the state is checked before the wait.
    pRight->onLockButtonClicked();
    EXPECT_TRUE(m_pOptions->getBoolOption(EClientOption::actionBarRightLocked));
    EXPECT_TRUE(pRight->isLocked());
    EXPECT_TRUE(locked.wait());
}

TEST_F(ActionBarManagerTest, OptionsAndPositionsOutsideTheTablesThrow)
{
    EXPECT_EQ(actionBarIdFromClientOption(EClientOption::actionBarShowRight3), 9);
    // The option for a whole edge belongs to no single bar and is refused, while the third bar on
    // the right above maps to 3 + 3 + 3 = 9. Position 3 is one past the last edge.
    EXPECT_THROW(actionBarIdFromClientOption(EClientOption::actionBarsShowBottom), std::invalid_argument);
    EXPECT_THROW(makeManager(3), std::invalid_argument);
}

TEST_F(ActionBarManagerTest, ABarWhoseQmlFailsIsSkipped)
{
    // This test program carries no bar QML, so loading it fails.
    QQmlEngine engine;
    QQuickItem container;
    QQuickItem grid(&container);
    grid.setObjectName(QStringLiteral("actionBarContainer"));
    // Declared after the engine and the container, so it is destroyed before them. It takes plain
    // pointers to both.
    TActionBarManager manager(
        &container, &engine, nullptr, m_pOptions, m_pChatMode, nullptr, m_pSpells, m_pAbilities, 0);
    manager.onActionBarsOptionsChanged();
    EXPECT_EQ(manager.getActionBarCount(), 0u);
    // The container learns its controller even though no bar could be loaded.
    EXPECT_EQ(container.property("controller").value<QObject *>(), &manager);
}

// Stands in for what a session's containers tell the bars about objects.
class TFakeObjectInformation : public IActionBarObjectInformation {
public:
    // An object without an entry counts as not owned, so a test takes an object away by erasing
    // its entry. getObjectName works the same way and gives an empty name.
    std::uint16_t getOwnedAmount(
        const dravo::appearances::TObjectAppearanceInstanceTypeID &type) const override
    {
        const auto found = amounts.find(type);
        return found == amounts.end() ? 0 : found->second;
    }
    QString getObjectName(const dravo::appearances::TObjectAppearanceInstanceTypeID &type) const override
    {
        const auto found = names.find(type);
        return found == names.end() ? QString() : found->second;
    }
    // Keeps the set of each call, so a test can check both how often the bars asked and for which
    // objects.
    void requestObjectInformation(const TObjectTypeSet &types) override { requests.push_back(types); }
    bool isEquipped(const dravo::appearances::TObjectAppearanceInstanceTypeID &type) const override
    {
        return worn.count(type) != 0;
    }

    // The count of a type plays no part in the lookup. A pile drawn with a count of 255 still
    // finds the amount stored under a key that was made without a count.
    std::map<dravo::appearances::TObjectAppearanceInstanceTypeID, std::uint16_t,
        dravo::appearances::TObjectAppearanceInstanceTypeID::TCompareWithoutCount>
        amounts;
    std::map<dravo::appearances::TObjectAppearanceInstanceTypeID, QString,
        dravo::appearances::TObjectAppearanceInstanceTypeID::TCompareWithoutCount>
        names;
    std::vector<TObjectTypeSet> requests;
    TObjectTypeSet worn;
};

class ActionBarObjectInformationTest : public ActionBarTest {
protected:
    // The two objects are set up to differ: the vial on button 1 has an amount but no name, the
    // coins on button 2 have a name but no amount. Derived tests use buttons from 3 on to keep
    // clear of them.
    ActionBarObjectInformationTest()
    {
        ON_CALL(*m_pSession, getPlayerData()).WillByDefault(testing::Return(m_pPlayerData));
        THotkeyActionSetting vial;
        vial.useObject = 2874;
        vial.hasLiquidType = true;
        vial.liquidType = 7;
        THotkeyActionSetting coins;
        coins.useObject = 3031;
        assign(1, 1, vial);
        assign(1, 2, coins);
        m_pInformation->amounts[type(2874, 7)] = 3;
        m_pInformation->names[type(3031, 0)] = QStringLiteral("gold <b>coin</b>");
    }

    // Makes the key for the fake's maps. A liquid of 0 leaves the kind at its default, as for an
    // object stored without a liquid; any other value makes it a liquid, so type(2874, 7) and
    // type(2874, 0) are different keys.
    static dravo::appearances::TObjectAppearanceInstanceTypeID type(std::uint16_t typeId, int liquid)
    {
        dravo::appearances::TObjectAppearanceInstanceTypeID type;
        type.m_TypeID = typeId;
        if (liquid != 0) {
            type.m_Kind = dravo::appearances::TObjectAppearanceInstanceTypeID::KIND_LIQUID;
            type.m_LiquidType = static_cast<dravo::appearances::ELiquidType>(liquid);
        }
        return type;
    }

    // The information is in place before the session arrives. When this returns the buttons
    // already show amounts and names, with no signal from the information needed.
    std::unique_ptr<TActionBarController> connectedBar()
    {
        auto pBar = makeBar(1);
        pBar->setObjectInformation(m_pInformation);
        pBar->connectToGameSession(m_pSession);
        return pBar;
    }

    std::shared_ptr<TFakeObjectInformation> m_pInformation = std::make_shared<TFakeObjectInformation>();
    std::shared_ptr<dravo::game::TPlayerData> m_pPlayerData = std::make_shared<dravo::game::TPlayerData>();
    std::shared_ptr<testing::NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<testing::NiceMock<dravo::test::TMockGameSession>>();
};

// Object buttons show the amount owned and the name as sent; a button with
// nothing owned cannot be used.
TEST_F(ActionBarObjectInformationTest, ObjectButtonsShowTheAmountOwnedAndTheName)
{
    const auto pBar = connectedBar();
    const auto pVial = pBar->findActionButton(1);
    const auto pCoins = pBar->findActionButton(2);
    EXPECT_EQ(pVial->getObjectCount(), 3u);
    EXPECT_TRUE(pVial->isEnabled());
    EXPECT_EQ(pCoins->getObjectCount(), 0u);
    EXPECT_FALSE(pCoins->isEnabled());
    // The name is passed through as it is, markup included; nothing is escaped or removed.
    EXPECT_EQ(pCoins->getRawText(), QStringLiteral("gold <b>coin</b>"));
    EXPECT_TRUE(pVial->getRawText().isEmpty());

    // News from the server reach the buttons.
    m_pInformation->amounts[type(3031, 0)] = 250;
    m_pInformation->amounts.erase(type(2874, 7));
    m_pInformation->names[type(2874, 7)] = QStringLiteral("vial");
    // The maps were changed silently; this one signal makes both buttons read amount and name
    // again. The coins go from 0 to 250 and become usable, and the vial, now without an entry,
    // goes from 3 to 0 and is disabled.
    emit m_pInformation->objectInfosChanged();
    EXPECT_EQ(pCoins->getObjectCount(), 250u);
    EXPECT_TRUE(pCoins->isEnabled());
    EXPECT_EQ(pVial->getObjectCount(), 0u);
    EXPECT_FALSE(pVial->isEnabled());
    EXPECT_EQ(pVial->getRawText(), QStringLiteral("vial"));
}

// The session's appearances tell which objects pile up, carry a tier or
// have a worn and a carried form.
class ActionBarObjectAmountTest : public ActionBarObjectInformationTest {
protected:
    using TTypeID = dravo::appearances::TObjectAppearanceInstanceTypeID;

    // Describes the object types the table below relies on. The numbers 3050, 3052 and 3054 each
    // form a pair with the next one, and both halves name each other, so the other form is found
    // from either side.
    ActionBarObjectAmountTest()
    {
        for (const std::uint16_t pile : { 3031, 3035, 3301 })
            addType(pile, [](auto &type) { type.m_IsCumulative = true; });
        for (const std::uint16_t tiered : { 3264, 3265 })
            addType(tiered, [](auto &type) { type.m_UpgradeClassification = 2; });
        addType(2874, [](auto &type) { type.m_IsLiquidContainer = true; });
        for (const std::uint16_t form : { 3050, 3052, 3054 }) {
            const std::uint16_t other = form + 1;
            addType(form, [other](auto &type) { type.m_ExpireCounterpartID = other; });
            addType(other, [form](auto &type) { type.m_ExpireCounterpartID = form; });
        }
        ON_CALL(*m_pSession, getAppearanceInstanceFactory()).WillByDefault(testing::Return(m_pFactory));
    }

    // Starts from a fresh type and lets the caller set the flags that matter. The id goes into the
    // type and into the key, and the two have to agree.
    template<typename TSetFlags>
    void addType(std::uint16_t typeId, TSetFlags setFlags)
    {
        dravo::appearances::TAppearanceType type;
        type.m_ID = typeId;
        setFlags(type);
        m_pAppearances->insertAppearanceType(dravo::appearances::APPEARANCE_CATEGORY_OBJECT, typeId, type);
    }

    // Sets the upgradeable kind even for tier 0. That fits how the bar looks up a tiered object
    // that was stored without a tier.
    static TTypeID tiered(std::uint16_t typeId, std::uint8_t tier)
    {
        TTypeID type;
        type.m_TypeID = typeId;
        type.m_Kind = TTypeID::KIND_UPGRADEABLE;
        type.m_Tier = tier;
        return type;
    }

    // Shared by the manager and the tracker below, and the factory in turn needs the manager. The
    // three members have to keep this order, since each initialiser uses what stands above it.
    std::shared_ptr<dravo::sprites::TAppearanceTypeSpritesheetMapping> m_pMapping =
        std::make_shared<dravo::sprites::TAppearanceTypeSpritesheetMapping>();
    std::shared_ptr<dravo::appearances::TAppearancesManager> m_pAppearances =
        std::make_shared<dravo::appearances::TAppearancesManager>(m_pMapping);
    std::shared_ptr<dravo::appearances::TAppearanceInstanceFactory> m_pFactory =
        std::make_shared<dravo::appearances::TAppearanceInstanceFactory>(m_pAppearances,
            std::make_shared<dravo::appearances::TAppearanceInstanceTracker>(m_pMapping), 150);
};

// The amount counts both forms of an object, a pile is drawn with the amount
// up to one byte, and the kind follows the appearance type.
TEST_F(ActionBarObjectAmountTest, TheAmountAddsTheOtherFormAndAPileCountsUpToOneByte)
{
    struct TCase {
        const char *what;
        std::uint16_t typeId;
        bool withTier;
        std::vector<std::pair<TTypeID, std::uint16_t>> owned;
        std::uint32_t amount;
        std::int32_t kind;
        std::uint8_t countByte;
    };
    // The edges are in the numbers: 300 owned is shown as 300 but drawn as 255, and 65535 + 1
    // stays at 65535 instead of wrapping to 0. With tier 2 stored just the 4 of that tier count,
    // not the 9 of tier 0. Object 3300 was not added to the appearances and is treated as plain.
    const TCase cases[] = {
        { "a large pile", 3031, false, { { type(3031, 0), 300 } }, 300, TTypeID::KIND_CUMULATIVE, 255 },
        { "a small pile", 3035, false, { { type(3035, 0), 7 } }, 7, TTypeID::KIND_CUMULATIVE, 7 },
        { "no pile at all", 3301, false, {}, 0, TTypeID::KIND_CUMULATIVE, 0 },
        { "both forms owned", 3050, false, { { type(3050, 0), 2 }, { type(3051, 0), 5 } }, 7,
            TTypeID::KIND_PLAIN, 0 },
        { "only the other form owned", 3053, false, { { type(3052, 0), 4 } }, 4, TTypeID::KIND_PLAIN, 0 },
        { "both forms beyond 16 bits", 3054, false, { { type(3054, 0), 65535 }, { type(3055, 0), 1 } }, 65535,
            TTypeID::KIND_PLAIN, 0 },
        { "the stored tier only", 3264, true, { { tiered(3264, 2), 4 }, { tiered(3264, 0), 9 } }, 4,
            TTypeID::KIND_UPGRADEABLE, 0 },
        { "a tiered object stored without tier", 3265, false, { { tiered(3265, 0), 1 } }, 1,
            TTypeID::KIND_UPGRADEABLE, 0 },
        { "an object the appearances lack", 3300, false, { { type(3300, 0), 1 } }, 1, TTypeID::KIND_PLAIN,
            0 },
    };
    // Buttons 1 and 2 belong to the base fixture, so the nine rows take buttons 3 to 11. The
    // second loop starts at 3 again and walks the rows in the same order, which is what ties a row
    // to its button.
    TActionButtonID button = 3;
    for (const TCase &row : cases) {
        THotkeyActionSetting setting;
        setting.useObject = row.typeId;
        setting.hasUpgradeTier = row.withTier;
        setting.upgradeTier = row.withTier ? 2 : 0;
        assign(1, button++, setting);
        for (const auto &[owned, amount] : row.owned)
            m_pInformation->amounts[owned] = amount;
    }
    const auto pBar = connectedBar();

    button = 3;
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.what);
        const auto pButton = pBar->findActionButton(button++);
        ASSERT_EQ(pButton->getType(), Button::OBJECT);
        EXPECT_EQ(pButton->getObjectCount(), row.amount);
        EXPECT_EQ(pButton->getObjectType().m_Kind, row.kind);
        EXPECT_EQ(pButton->getObjectType().m_Count, row.countByte);
        EXPECT_EQ(pButton->isEnabled(), row.amount != 0);
    }
    const auto pVial = pBar->findActionButton(1);
    EXPECT_EQ(pVial->getObjectType().m_Kind, TTypeID::KIND_LIQUID) << "a stored liquid stays a liquid";
    EXPECT_EQ(pVial->getObjectCount(), 3u);

    // The pile follows news of the amount, and so does its drawing.
    const auto pPile = pBar->findActionButton(3);
    QSignalSpy appearance(pPile.get(), &Button::appearanceChanged);
    m_pInformation->amounts[type(3031, 0)] = 12;
    emit m_pInformation->objectInfosChanged();
    EXPECT_EQ(pPile->getObjectCount(), 12u);
    EXPECT_EQ(pPile->getObjectType().m_Count, 12);
    // The count used for drawing falls from 255 to 12, which is one change of appearance. A step
    // between two amounts above 255 would leave that count as it is.
    EXPECT_EQ(appearance.count(), 1);
}

// A rune needs, beside an amount, what the rune asks of the character; other
// objects need only the amount.
TEST_F(ActionBarObjectInformationTest, RunesAskForManaLevelMagicLevelVocationAndPeace)
{
    // 3165 asks a druid of level 54 with magic level 18 for 1400 mana and is
    // aggressive; 3148 asks any vocation for level 17 and magic level 3.
    constexpr std::uint16_t DruidRune = 3165;
    constexpr std::uint16_t PeacefulRune = 3148;
    constexpr std::uint16_t NoRune = 3300;
    // The player state used by the rows marked powerless. It blocks the aggressive rune but
    // neither the peaceful one nor an ordinary object.
    constexpr std::int32_t Powerless = 28;
    struct TCase {
        const char *what;
        std::uint16_t typeId;
        std::uint16_t amount;
        std::int32_t mana;
        std::uint16_t level;
        double magicLevel;
        std::uint8_t vocation;
        bool powerless;
        bool enabled;
    };
    // The first row meets each demand exactly, and the six after it change one value each, for
    // instance 1399 mana for 1400 or magic level 17.9 for 18. A disabled button in those rows
    // therefore points to a single condition.
    const TCase cases[] = {
        { "everything the rune asks", DruidRune, 5, 1400, 54, 18.0, 4, false, true },
        { "no rune left", DruidRune, 0, 1400, 54, 18.0, 4, false, false },
        { "too little mana", DruidRune, 5, 1399, 54, 18.0, 4, false, false },
        { "too low a level", DruidRune, 5, 1400, 53, 18.0, 4, false, false },
        { "too low a magic level", DruidRune, 5, 1400, 54, 17.9, 4, false, false },
        { "another vocation", DruidRune, 5, 1400, 54, 18.0, 1, false, false },
        { "aggressive while powerless", DruidRune, 5, 1400, 54, 18.0, 4, true, false },
        { "peaceful while powerless", PeacefulRune, 1, 0, 17, 3.0, 1, true, true },
        { "no rune needs nothing but the amount", NoRune, 1, 0, 1, 0.0, 0, true, true },
    };
    const auto pBar = connectedBar();
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.what);
        m_pInformation->amounts[type(row.typeId, 0)] = row.amount;
        m_pPlayerData->setCurrentMana(row.mana);
        m_pPlayerData->setLevel(row.level);
        m_pPlayerData->setSkill(dravo::game::SKILL_MAGIC_LEVEL, row.magicLevel, row.magicLevel, 0.0, 0.0);
        m_pPlayerData->setVocation(row.vocation);
        m_pPlayerData->setPlayerStates(
            row.powerless ? std::vector<std::int32_t> { Powerless } : std::vector<std::int32_t> {});
        THotkeyActionSetting rune;
        rune.useObject = row.typeId;
        assign(1, 3, rune);
        // The player data and the fake's amount were changed without objectInfosChanged, so the
        // bar is told directly to work out again what can be used.
        pBar->onEnableConditionsChanged();
        EXPECT_EQ(pBar->findActionButton(3)->isEnabled(), row.enabled);
    }
}

// Names still missing are asked for once logged in, on the next turn of the
// event loop, and only for the objects without a name.
TEST_F(ActionBarObjectInformationTest, MissingNamesAreRequestedOnlyAfterTheLogin)
{
    const auto pBar = connectedBar();
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_pInformation->requests.empty()) << "not logged in yet";

    emit m_pSession->gameLoginSuccessful();
    EXPECT_TRUE(m_pInformation->requests.empty()) << "waits for the event loop";
    // The request is put off to the event loop, so this line is what lets it happen. It holds just
    // the vial, because the coins already have a name.
    QCoreApplication::processEvents();
    ASSERT_EQ(m_pInformation->requests.size(), 1u);
    const auto &requested = m_pInformation->requests.front();
    ASSERT_EQ(requested.size(), 1u);
    EXPECT_EQ(requested.begin()->m_TypeID, 2874);
    EXPECT_EQ(requested.begin()->m_LiquidType, 7);

    // Once every name is known, a new application of the assignments asks nothing.
    m_pInformation->names[type(2874, 7)] = QStringLiteral("vial");
    pBar->onActionBarOptionsChanged();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pInformation->requests.size(), 1u);

    // A new session starts logged out.
    pBar->connectToGameSession(std::make_shared<testing::NiceMock<dravo::test::TMockGameSession>>());
    m_pInformation->names.clear();
    // With the names cleared both objects lack one, so a bar that still thought itself logged in
    // would send a second request here.
    pBar->onActionBarOptionsChanged();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pInformation->requests.size(), 1u);
}

// The manager asks the client's factory once per session and hands the
// result to every bar it shows.
TEST_F(ActionBarObjectInformationTest, TheManagerHandsEachSessionsInformationToItsBars)
{
    TActionBarManager manager(
        nullptr, nullptr, nullptr, m_pOptions, m_pChatMode, nullptr, m_pSpells, m_pAbilities, 0);
    std::vector<dravo::game::IGameSession *> asked;
    // Notes which session the factory was asked for and hands out the same information each time.
    // The lambda refers to the local list, which is declared after the manager, so it must not be
    // called once the test body ends.
    manager.setObjectInformationFactory(
        [this, &asked](const std::shared_ptr<dravo::game::IGameSession> &pSession) {
            asked.push_back(pSession.get());
            return m_pInformation;
        });
    // Shows the bar before a session exists, so the manager has to pass the information on to a
    // bar that is already there.
    manager.onActionBarsOptionsChanged();
    ASSERT_EQ(manager.getActionBarCount(), 1u);

    manager.connectToGameSession(m_pSession);
    EXPECT_EQ(asked, std::vector<dravo::game::IGameSession *> { m_pSession.get() });
    const auto pVial = manager.getActionBars().front()->findActionButton(1);
    EXPECT_EQ(pVial->getObjectCount(), 3u);

    // The factory is not asked for a null session. The button held from before stays the same
    // object and turns empty, since its stored object cannot be shown without a session.
    manager.connectToGameSession(nullptr);
    EXPECT_EQ(asked.size(), 1u) << "no information without a session";
    EXPECT_EQ(pVial->getType(), Button::EMPTY);
}

// Equip buttons follow what the character wears; in smart mode a button
// counts the other form of its object (a torch and the burning torch it
// becomes) and shows the form that is worn.
TEST_F(ActionBarObjectInformationTest, EquipButtonsFollowTheWornObjects)
{
    namespace ids = dravo::assetgenerator::generatedappearances;
    using dravo::appearances::TObjectAppearanceInstanceTypeID;
    // Replaces the session's factory with one that knows the generated objects used below, among
    // them the torch and its burning form.
    ON_CALL(*m_pSession, getAppearanceInstanceFactory())
        .WillByDefault(testing::Return(makeGeneratedAppearanceFactory()));
    const auto key = [](std::uint32_t typeID, int tier) {
        TObjectAppearanceInstanceTypeID type;
        type.m_TypeID = static_cast<std::uint16_t>(typeID);
        if (tier != 0) {
            type.m_Kind = TObjectAppearanceInstanceTypeID::KIND_UPGRADEABLE;
            type.m_Tier = static_cast<std::uint8_t>(tier);
        }
        return type;
    };
    struct Case {
        const char *name;
        std::uint16_t object;
        int tier;
        bool smartMode;
        std::vector<TObjectAppearanceInstanceTypeID> worn;
        bool equipped;
        std::uint16_t shown;
    };
    // The tier has to match as well: a sword of tier 1 is not equipped while one of tier 2 is
    // worn. The burning torch counts for the torch in smart mode and then takes its place on the
    // button; without smart mode the same worn object changes nothing.
    const Case cases[] = {
        { "equipped", ids::Sword, 1, false, { key(ids::Sword, 1) }, true, ids::Sword },
        { "not equipped", ids::Sword, 1, false, {}, false, ids::Sword },
        { "tier mismatch", ids::Sword, 1, false, { key(ids::Sword, 2) }, false, ids::Sword },
        { "smart mode, partner worn", ids::Torch, 0, true, { key(ids::BurningTorch, 0) }, true,
            ids::BurningTorch },
        { "smart mode, object itself worn", ids::Torch, 0, true, { key(ids::Torch, 0) }, true, ids::Torch },
        { "smart mode, neither worn", ids::Torch, 0, true, {}, false, ids::Torch },
        { "partner worn without smart mode", ids::Torch, 0, false, { key(ids::BurningTorch, 0) }, false,
            ids::Torch },
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        THotkeyActionSetting equip;
        equip.useObject = test.object;
        equip.useType = dravo::config::EHotkeyUseObjectType::Equip;
        equip.hasUpgradeTier = test.tier != 0;
        equip.upgradeTier = static_cast<std::uint8_t>(test.tier);
        equip.equipSmartMode = test.smartMode;
        assign(1, 3, equip);
        // Empties what the row before left behind, ahead of the connection, so that the new bar
        // starts with nothing worn.
        m_pInformation->worn.clear();
        const auto pBar = connectedBar();
        const auto pButton = pBar->findActionButton(3);
        EXPECT_FALSE(pButton->isObjectEquiped()) << "nothing worn at the connection";

        QSignalSpy changed(pButton.get(), &Button::changed);
        m_pInformation->worn.insert(test.worn.begin(), test.worn.end());
        emit m_pInformation->inventoryChanged();
        EXPECT_EQ(pButton->isObjectEquiped(), test.equipped);
        EXPECT_EQ(pButton->getObjectID(), test.shown);
        EXPECT_EQ(pButton->getObjectUpgradeTier(), static_cast<uint>(test.tier));
        // The button reports a change just in the rows where it becomes equipped. News of the
        // inventory that does not concern the button must not cause a signal.
        EXPECT_EQ(changed.isEmpty(), !test.equipped);

        // Taking everything off leaves the worn form on the button.
        m_pInformation->worn.clear();
        emit m_pInformation->inventoryChanged();
        EXPECT_FALSE(pButton->isObjectEquiped());
        EXPECT_EQ(pButton->getObjectID(), test.shown);
    }
}

} // namespace
} // namespace inputhandling
