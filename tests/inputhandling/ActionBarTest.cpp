#include "config/clientoptions/TClientOptions.h"
#include "game/spells/TPassiveAbilityInfoStorage.h"
#include "game/spells/TSpellInfoStorage.h"
#include "input/gameactions/HotkeyGameActionTable.h"
#include "input/gameactions/TGameActionValue.h"
#include "inputhandling/actionbars/TActionBarController.h"
#include "inputhandling/actionbars/TActionBarManager.h"
#include "inputhandling/keyboard/TChatModeManager.h"
#include "network/ManualClock.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <stdexcept>

namespace inputhandling {
namespace {

using namespace dravo::input;
using dravo::config::EClientOption;
using dravo::config::THotkeyActionSetting;
using Button = TActionButtonController;

constexpr std::uint16_t KalenSpell = 1;

class ActionBarTest : public ::testing::Test {
protected:
    ActionBarTest()
    {
        dravo::config::THotkeyOptions options;
        options.setCurrentHotkeySet(QStringLiteral("Knight"));
        m_pOptions->setHotkeyOptions(options);
    }

    void assign(std::uint8_t bar, TActionButtonID button, const THotkeyActionSetting &setting)
    {
        dravo::config::THotkeyOptions options = m_pOptions->getHotkeyOptions();
        options.getHotkeySets()[QStringLiteral("Knight")].actionBarMappings[bar][button] = setting;
        m_pOptions->setHotkeyOptions(options);
    }

    const dravo::config::TActionBarButtonMappings &storedBar(std::uint8_t bar)
    {
        return m_pOptions->getHotkeyOptions()
            .getHotkeySets()
            .at(QStringLiteral("Knight"))
            .actionBarMappings.at(bar);
    }

    std::unique_ptr<TActionBarController> makeBar(std::uint8_t bar)
    {
        return std::make_unique<TActionBarController>(bar, false, EClientOption::actionBarBottomLocked,
            nullptr, nullptr, nullptr, m_pOptions, m_pChatMode, nullptr, &m_spells, &m_abilities);
    }

    std::shared_ptr<dravo::config::TClientOptions> m_pOptions =
        std::make_shared<dravo::config::TClientOptions>();
    std::shared_ptr<dravo::chat::TChatModeManager> m_pChatMode =
        std::make_shared<dravo::chat::TChatModeManager>();
    dravo::game::TSpellInfoStorage m_spells;
    dravo::game::TPassiveAbilityInfoStorage m_abilities;
};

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
    textAndObject.useObject = 3031;
    THotkeyActionSetting action;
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
    const TCase cases[] = { { 1, Button::SPELL }, { 2, Button::TEXT }, { 3, Button::TEXT },
        { 4, Button::TEXT }, { 5, Button::PASSIVEABILITY }, { 6, Button::EMPTY }, { 50, Button::EMPTY } };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.button);
        EXPECT_EQ(pBar->findActionButton(row.button)->getType(), row.type);
    }
    EXPECT_EQ(pBar->findActionButton(1)->getSpellID(), KalenSpell);
    EXPECT_EQ(pBar->findActionButton(4)->getRawText(), QStringLiteral("AttackNextTarget"));
    EXPECT_EQ(pBar->findActionButton(5)->getProgressType(), Button::ANCHORED_COOLDOWN);
    EXPECT_EQ(pBar->getActionButtonModel().size(), 50);
    EXPECT_FALSE(pBar->findActionButton(51));
}

TEST_F(ActionBarTest, WritesGoThroughTheStoredAssignments)
{
    const auto pBar = makeBar(1);
    pBar->onRequestAssignText(3, QStringLiteral("hi"), true);
    EXPECT_EQ(pBar->findActionButton(3)->getType(), Button::TEXT);

    pBar->onRequestAssignPassiveAbility(3, 1);
    EXPECT_TRUE(storedBar(1).at(3).chatText.isEmpty());
    EXPECT_EQ(pBar->findActionButton(3)->getType(), Button::PASSIVEABILITY);

    pBar->onRequestAssignSpell(4, KalenSpell, QString());
    EXPECT_EQ(storedBar(1).at(4).chatText, QStringLiteral("kalen"));
    EXPECT_EQ(pBar->findActionButton(4)->getType(), Button::SPELL);

    // Swapping with an empty button moves the setting; with itself nothing.
    pBar->onSwapActions(1, 4, 1, 9);
    EXPECT_EQ(storedBar(1).count(4), 0u);
    EXPECT_EQ(pBar->findActionButton(9)->getType(), Button::SPELL);
    EXPECT_EQ(pBar->findActionButton(4)->getType(), Button::EMPTY);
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
    trigger.action = actionButtonTriggerName(1, 2);
    options.setHotkey(
        QStringLiteral("Knight"), dravo::config::ChatModeOff, QKeySequence(Qt::Key_F5), trigger);
    options.setHotkey(QStringLiteral("Knight"), dravo::config::ChatModeOn, QKeySequence(Qt::Key_F6), trigger);
    m_pOptions->setHotkeyOptions(options);
    const auto pBar = makeBar(1);
    pBar->onHotkeyOptionsChanged();
    EXPECT_EQ(
        pBar->findActionButton(2)->getHotkeys(), std::vector<QKeySequence> { QKeySequence(Qt::Key_F5) });
    m_pChatMode->setChatMode(dravo::chat::CHAT_ON);
    EXPECT_EQ(
        pBar->findActionButton(2)->getHotkeys(), std::vector<QKeySequence> { QKeySequence(Qt::Key_F6) });
    EXPECT_TRUE(pBar->findActionButton(3)->getHotkeys().empty());
}

class ActionBarManagerTest : public ActionBarTest {
protected:
    std::unique_ptr<TActionBarManager> makeManager(int position)
    {
        auto pManager = std::make_unique<TActionBarManager>(
            nullptr, nullptr, nullptr, m_pOptions, m_pChatMode, nullptr, &m_spells, &m_abilities, position);
        pManager->onActionBarsOptionsChanged();
        return pManager;
    }

    // The options announce bar changes on the next pass of the event loop.
    void setOption(EClientOption option, bool value)
    {
        QSignalSpy announced(m_pOptions.get(), &dravo::config::TClientOptions::actionBarsOptionsChanged);
        m_pOptions->setBoolOption(option, value);
        ASSERT_TRUE(announced.wait());
    }

    void waitForAnnouncement()
    {
        QSignalSpy announced(m_pOptions.get(), &dravo::config::TClientOptions::actionBarsOptionsChanged);
        ASSERT_TRUE(announced.wait());
    }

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
    m_pOptions->setBoolOption(EClientOption::actionBarShowBottom3, false);
    setOption(EClientOption::actionBarShowBottom2, true);
    EXPECT_EQ(barIds(*pBottom), (std::vector<int> { 1, 2 }));
    EXPECT_EQ(count.count(), 2);

    setOption(EClientOption::actionBarsShowBottom, false);
    EXPECT_EQ(pBottom->getActionBarCount(), 0u);
}

TEST_F(ActionBarManagerTest, ToggleActionsChangeOnlyTheirEdgesOptions)
{
    const auto pBottom = makeManager(0);
    const auto pLeft = makeManager(1);
    const auto pRight = makeManager(2);
    const auto pToggleBar5 = std::make_shared<TGameActionToggleActionBar>(5);
    for (TActionBarManager *pManager : { pBottom.get(), pLeft.get(), pRight.get() })
        pManager->handleGameAction(pToggleBar5);
    waitForAnnouncement();
    EXPECT_TRUE(m_pOptions->getBoolOption(EClientOption::actionBarShowLeft2));
    EXPECT_EQ(barIds(*pLeft), std::vector<int> { 5 });

    pBottom->handleGameAction(std::make_shared<TGameActionToggleActionBars>(1));
    pLeft->handleGameAction(std::make_shared<TGameActionToggleActionBars>(1));
    waitForAnnouncement();
    EXPECT_FALSE(m_pOptions->getBoolOption(EClientOption::actionBarsShowLeft));
    EXPECT_TRUE(m_pOptions->getBoolOption(EClientOption::actionBarsShowBottom));
    EXPECT_EQ(pLeft->getActionBarCount(), 0u);

    QSignalSpy locked(pRight.get(), &TActionBarManager::lockedChanged);
    pRight->onLockButtonClicked();
    EXPECT_TRUE(m_pOptions->getBoolOption(EClientOption::actionBarRightLocked));
    EXPECT_TRUE(pRight->isLocked());
    EXPECT_TRUE(locked.wait());
}

TEST_F(ActionBarManagerTest, OptionsAndPositionsOutsideTheTablesThrow)
{
    EXPECT_EQ(actionBarIdFromClientOption(EClientOption::actionBarShowRight3), 9);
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
    TActionBarManager manager(
        &container, &engine, nullptr, m_pOptions, m_pChatMode, nullptr, &m_spells, &m_abilities, 0);
    manager.onActionBarsOptionsChanged();
    EXPECT_EQ(manager.getActionBarCount(), 0u);
    EXPECT_EQ(container.property("controller").value<QObject *>(), &manager);
}

} // namespace
} // namespace inputhandling
