/*
 * Checks TStatusBarController, which turns a session's player data and status bar storage into
 * skill entries, bar fills and the edge and style of the strip. The tests mostly write the storage
 * fields first and then call setGameSession, which reads them and builds the entries. Menu choices
 * travel the other way: the entry's signal changes the storage, and the controller follows with
 * its own signals. Where an update or a deletion waits for the event loop, the test waits with it.
 */
#include "CharacterPanelRig.h"
#include "PanelTestTranslator.h"
#include "SidebarTestWindow.h"
#include "TIgnoredEventFilterModes.h"
#include "config/clientoptions/TClientOptions.h"
#include "game/view/statusbar/TStatusBarController.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "support/Eventually.h"

#include <QPointer>

#include <gtest/gtest.h>
#include <limits>

namespace {

using dravo::game::TSkillsWidgetEntryData;
using dravo::game::TStatusBarController;
using dravo::game::TStatusbarStorage;

class StatusBarControllerTest : public ::testing::Test {
protected:
    // Gives the player distinct values before a session is attached, so a mixed-up skill shows in
    // the texts. No skill is switched on here; each test sets the flags it needs.
    StatusBarControllerTest()
    {
        m_Rig.pPlayer->setLevel(8);
        m_Rig.pPlayer->setExperience(5000);
        m_Rig.pPlayer->setSkill(TSkillsWidgetEntryData::MAGIC_LEVEL, 3, 3, 3, 20);
        m_Rig.pPlayer->setSkill(TSkillsWidgetEntryData::CLUB_FIGHTING, 12, 12, 12, 40);
        m_Rig.pPlayer->setSkill(TSkillsWidgetEntryData::FISHING, 15, 15, 15, 60);
        m_Rig.settle();
    }

    // The menu's texts as the translator shows them: the id before the first "|".
    QStringList menuTexts() const
    {
        QStringList texts;
        for (const auto *pEntry : m_Menu.entryItems())
            texts.append(pEntry->isSeparator() ? QStringLiteral("-") : pEntry->text().section('|', 0, 0));
        return texts;
    }
    // Null means that the menu requested last has no such entry, which one test uses to prove that
    // an entry is left out.
    dravo::gamewindow::TContextMenuEntryItem *menuEntry(const QString &id) const
    {
        for (auto *pEntry : m_Menu.entryItems()) {
            if (!pEntry->isSeparator() && pEntry->text().section('|', 0, 0) == id)
                return pEntry;
        }
        return nullptr;
    }

    TPanelTestTranslator m_Translator;
    TCharacterPanelRig m_Rig;
    std::shared_ptr<dravo::config::TClientOptions> m_pOptions =
        std::make_shared<dravo::config::TClientOptions>();
    // Declared after the rig and the options, so it is destroyed before the session data it was
    // attached to.
    TStatusBarController m_StatusBar { m_pOptions };
    TSidebarTestWindow m_Window;
    dravo::gamewindow::TContextMenuController m_Menu { m_Window.engine(), m_Window.rootItem(),
        std::make_shared<TIgnoredEventFilterModes>() };
};

TEST_F(StatusBarControllerTest, AnOddCountOfSkillsLeavesTheLastOneForTheFullWidth)
{
    m_Rig.pStatusbar->m_Position = TStatusbarStorage::BOTTOM;
    m_Rig.pStatusbar->m_ShowMagicLevel = true;
    m_Rig.pStatusbar->m_ShowClubFighting = true;
    m_Rig.pStatusbar->m_ShowFishing = true;
    m_StatusBar.setGameSession(m_Rig.pSession);

    // Three skills are switched on: the first two form a pair in the list and the third, fishing,
    // becomes the remaining one. The experience entry is held separately and does not count
    // towards odd or even.
    const QList<QObject *> skills = m_StatusBar.skillList();
    ASSERT_EQ(skills.size(), 2);
    EXPECT_EQ(
        qobject_cast<TSkillsWidgetEntryData *>(skills[0])->getKind(), TSkillsWidgetEntryData::MAGIC_LEVEL);
    EXPECT_EQ(
        qobject_cast<TSkillsWidgetEntryData *>(skills[1])->getKind(), TSkillsWidgetEntryData::CLUB_FIGHTING);
    auto *pRemaining = qobject_cast<TSkillsWidgetEntryData *>(m_StatusBar.remainingSkill());
    ASSERT_NE(pRemaining, nullptr);
    EXPECT_EQ(pRemaining->getKind(), TSkillsWidgetEntryData::FISHING);
    EXPECT_EQ(pRemaining->getValueString(), "15");
    auto *pExperience = qobject_cast<TSkillsWidgetEntryData *>(m_StatusBar.xpSkill());
    ASSERT_NE(pExperience, nullptr);
    EXPECT_EQ(pExperience->getAdditionalValueString(), "8");
    EXPECT_EQ(pExperience->getValueString(), "5,000");
    EXPECT_EQ(m_StatusBar.dialogAnchor(), TStatusBarController::Bottom);

    // A new value reaches the entries without new objects.
    QSignalSpy skillsChanged(&m_StatusBar, &TStatusBarController::skillsChanged);
    m_Rig.pPlayer->setSkill(TSkillsWidgetEntryData::FISHING, 16, 16, 16, 0);
    // The new value arrives through the event loop, so the test waits for the signal, for two
    // seconds at most, instead of reading at once.
    ASSERT_TRUE(skillsChanged.wait(2000));
    // The same object has to stay in place, since bindings hold on to it; only its value changes
    // from 15 to 16.
    EXPECT_EQ(m_StatusBar.remainingSkill(), pRemaining);
    EXPECT_EQ(pRemaining->getValueString(), "16");
}

TEST_F(StatusBarControllerTest, ReplacedEntriesLiveOnUntilTheEventLoopHasRun)
{
    m_Rig.pStatusbar->m_ShowMagicLevel = true;
    m_Rig.pStatusbar->m_ShowClubFighting = true;
    m_StatusBar.setGameSession(m_Rig.pSession);
    // QPointer turns null when the object is destroyed, so it shows when the old entry really
    // goes.
    const QPointer<QObject> pOld = m_StatusBar.skillList().at(0);

    // A binding may still read the old entry in this turn.
    m_StatusBar.setGameSession(m_Rig.pSession);
    EXPECT_FALSE(pOld.isNull());
    // Comparing addresses means something only because the old entry is still alive: a freed
    // address could be given to the new one.
    EXPECT_NE(m_StatusBar.skillList().at(0), pOld.data());
    EXPECT_EVENTUALLY(pOld.isNull());
}

TEST_F(StatusBarControllerTest, BarFillsNeverWrapOrDivideByZero)
{
    using Max = std::numeric_limits<std::int32_t>;
    // A maximum of 0 gives an empty bar, 300 of 200 is held at 1 and -5 of 100 at 0. 3,000,000,000
    // is above the 32-bit limit of 2,147,483,647, so the division has to be done in a wider type
    // to give 0.75.
    struct {
        std::int64_t current;
        std::int64_t maximum;
        float fill;
    } const rows[] = {
        { 50, 0, 0.0F },
        { 300, 200, 1.0F },
        { -5, 100, 0.0F },
        { 150, 200, 0.75F },
        // Beyond 32 bits: wrapping would turn these negative.
        { 3000000000LL, 4000000000LL, 0.75F },
        { Max::max(), Max::max(), 1.0F },
    };
    for (const auto &row : rows)
        EXPECT_FLOAT_EQ(TStatusBarController::fillFraction(row.current, row.maximum), row.fill)
            << row.current;

    // Takes the zero maximum through the controller as well, where the values come from player
    // data instead of direct arguments.
    m_Rig.pPlayer->setMaxHitpoints(0);
    m_Rig.pPlayer->setCurrentHitpoints(10);
    m_Rig.settle();
    m_StatusBar.setGameSession(m_Rig.pSession);
    EXPECT_FLOAT_EQ(m_StatusBar.hitpointsPercent(), 0.0F);
    // Detaching the session has to clear what was shown: counts fall to 0 and the experience entry
    // becomes null.
    m_StatusBar.setGameSession(nullptr);
    EXPECT_EQ(m_StatusBar.currentHitpoints(), 0);
    EXPECT_EQ(m_StatusBar.xpSkill(), nullptr);
}

TEST_F(StatusBarControllerTest, TheMenuMovesAndRestylesTheBarThroughTheStorage)
{
    m_Rig.pStatusbar->m_Position = TStatusbarStorage::BOTTOM;
    m_StatusBar.setGameSession(m_Rig.pSession);
    m_StatusBar.requestContextMenu();
    // The current edge, bottom, is missing from the positions on offer, while all three styles are
    // listed whichever one is in use.
    const QStringList expected { "statusbar_position_top", "statusbar_position_left",
        "statusbar_position_right", "-", "statusbar_style_compact", "statusbar_style_large",
        "statusbar_style_parallel", "-", "statusbar_show_level", "statusbar_show_magic_level",
        "statusbar_show_axe_fighting", "statusbar_show_club_fighting", "statusbar_show_distance_fighting",
        "statusbar_show_fist_fighting", "statusbar_show_shielding", "statusbar_show_sword_fighting",
        "statusbar_show_fishing", "-", "optionsmenu_statusbar_enabled", "optionsmenu_statuspanel_enabled" };
    EXPECT_EQ(menuTexts(), expected);
    EXPECT_TRUE(menuEntry("statusbar_show_level")->checked());
    EXPECT_FALSE(menuEntry("statusbar_show_fishing")->checked());

    // Records the anchor as it stands when each signal is sent. The list thus keeps the short step
    // to Invalid, which a look at the final value would miss.
    QList<int> anchors;
    QObject::connect(&m_StatusBar, &TStatusBarController::dialogAnchorChanged, &m_StatusBar,
        [this, &anchors] { anchors.append(m_StatusBar.dialogAnchor()); });
    QSignalSpy userChanges(m_Rig.pConfiguration.get(),
        &dravo::config::TCharacterConfigurationManager::configurationChangedFromUserInput);
    emit menuEntry("statusbar_position_left")->triggered();
    EXPECT_EQ(m_Rig.pStatusbar->m_Position, TStatusbarStorage::LEFT);
    // The anchor passes through Invalid before it reaches the new edge. Sending Left alone would
    // lose the reload that the steps below rely on too.
    EXPECT_EQ(anchors, (QList<int> { TStatusBarController::Invalid, TStatusBarController::Left }));
    EXPECT_GE(userChanges.count(), 1) << "the choice is saved with the character";

    // A new request reflects the move: left is now the current edge and drops out, and bottom is
    // offered in its place.
    m_StatusBar.requestContextMenu();
    EXPECT_EQ(menuEntry("statusbar_position_left"), nullptr);
    ASSERT_NE(menuEntry("statusbar_position_bottom"), nullptr);

    // A style change alone still reloads the strip at its edge.
    anchors.clear();
    emit menuEntry("statusbar_style_parallel")->triggered();
    EXPECT_EQ(m_StatusBar.dialogStyle(), TStatusBarController::Parallel);
    EXPECT_EQ(anchors, (QList<int> { TStatusBarController::Invalid, TStatusBarController::Left }));

    m_StatusBar.requestContextMenu();
    // The level entry is tied to m_ShowExperience, so switching it off removes the whole
    // experience entry, not just the level number.
    emit menuEntry("statusbar_show_level")->triggered();
    EXPECT_FALSE(m_Rig.pStatusbar->m_ShowExperience);
    EXPECT_EQ(m_StatusBar.xpSkill(), nullptr);
}

TEST_F(StatusBarControllerTest, ALoadedCharacterWithoutAnEdgeGetsTheTopWhileTheBarIsOn)
{
    m_pOptions->setBoolOption(dravo::config::EClientOption::statusBarEnabled, true);
    m_StatusBar.setGameSession(m_Rig.pSession);
    EXPECT_EQ(m_StatusBar.dialogAnchor(), TStatusBarController::Invalid);

    // Reading the character's file is no choice of the player's.
    QSignalSpy storageChanges(m_Rig.pStatusbar.get(), &TStatusbarStorage::configurationChangedFromUserInput);
    // The stored position is "off" although the option has the bar enabled. Loading leaves this
    // conflict alone; it is settled when the configuration reports that the character is loaded.
    m_Rig.pStatusbar->loadConfiguration(
        QJsonObject { { "position", "off" }, { "style", "large" }, { "showFishing", true } });
    EXPECT_EQ(storageChanges.count(), 0);

    // With the bar enabled, OFF is replaced by TOP in the storage itself, not just in the anchor
    // shown. Style and skill flags come from the loaded data.
    emit m_Rig.pConfiguration->configurationLoadedForCharacter();
    EXPECT_EQ(m_Rig.pStatusbar->m_Position, TStatusbarStorage::TOP);
    EXPECT_EQ(m_StatusBar.dialogAnchor(), TStatusBarController::Top);
    EXPECT_EQ(m_StatusBar.dialogStyle(), TStatusBarController::Large);
    EXPECT_NE(m_StatusBar.remainingSkill(), nullptr) << "fishing alone is the odd one";

    // The counterpart: with the option off, the same signal must leave OFF in the storage and the
    // anchor Invalid. The option is changed before the signal because the decision is made when
    // the signal arrives.
    m_pOptions->setBoolOption(dravo::config::EClientOption::statusBarEnabled, false);
    m_Rig.pStatusbar->m_Position = TStatusbarStorage::OFF;
    emit m_Rig.pConfiguration->configurationLoadedForCharacter();
    EXPECT_EQ(m_StatusBar.dialogAnchor(), TStatusBarController::Invalid);
    EXPECT_EQ(m_Rig.pStatusbar->m_Position, TStatusbarStorage::OFF);
}

} // namespace
