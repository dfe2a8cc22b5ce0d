/*
 * These tests connect two player panels to a mocked game session and check what they show,
 * announce and send. Data flows from TPlayerData, the creature storage and the option objects into
 * a panel, and a request by the player flows out as a published game action. Player data announces
 * its changes later, from the event loop, so a test sets values, calls settle() and only then
 * reads the panel. Some tests also load the real QML view into a sidebar window to check
 * visibility and geometry.
 */
#include "SidebarTestWindow.h"
#include "TIgnoredEventFilterModes.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/clientoptions/TClientOptions.h"
#include "config/sidebar/TSidebarOptions.h"
#include "container/view/inventory/TPlayerInventoryAndStatusController.h"
#include "container/view/inventory/TStateQMLInfo.h"
#include "creatures/creature/TCreature.h"
#include "creatures/storage/TCreatureStorage.h"
#include "dailyreward/handlers/TDailyRewardProtocolMessageHandler.h"
#include "game/player/TPlayerData.h"
#include "game/view/playerpanels/THitpointManabarController.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSetTactics.h"
#include "input/gameactions/TGameActionSimple.h"
#include "input/gameactions/TGameActionValue.h"
#include "proto/RewardMessages.pb.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "support/Eventually.h"
#include "support/TMockGameSession.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using dravo::config::EClientOption;
using dravo::game::THitpointManabarController;
using ::testing::NiceMock;
using ::testing::Return;

class HitpointManabarTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so the mock's default answer already holds
    // the player object that the tests change.
    HitpointManabarTest() { ON_CALL(*m_pSession, getPlayerData()).WillByDefault(Return(m_pPlayer)); }

    // Waits for the player data's one notice of the turn.
    void settle()
    {
        // The spy sees only what is emitted after this point, so this works because the notice is
        // sent later from the event loop. At least one value must have been changed beforehand, or
        // the wait runs into its two seconds and fails.
        QSignalSpy changed(m_pPlayer.get(), &dravo::game::TPlayerData::playerDataChanged);
        ASSERT_TRUE(changed.wait(2000));
    }

    std::shared_ptr<dravo::config::TClientOptions> m_pOptions =
        std::make_shared<dravo::config::TClientOptions>();
    std::shared_ptr<dravo::game::TPlayerData> m_pPlayer = std::make_shared<dravo::game::TPlayerData>();
    std::shared_ptr<NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    THitpointManabarController m_Panel { m_pOptions };
};

TEST_F(HitpointManabarTest, EachValueIsAnnouncedOnlyWhenItChanges)
{
    // Four different numbers are used so that a mix-up between hitpoints and mana, or between
    // current and maximum, cannot go unnoticed.
    m_pPlayer->setCurrentHitpoints(150);
    m_pPlayer->setMaxHitpoints(200);
    m_pPlayer->setCurrentMana(40);
    m_pPlayer->setMaxMana(90);
    settle();
    // The values were settled before connecting, so the panel must read them on connecting and not
    // wait for the next notice.
    m_Panel.connectToGameSession(m_pSession);
    EXPECT_EQ(m_Panel.currentHitpoints(), 150);
    EXPECT_EQ(m_Panel.maxHitpoints(), 200);
    EXPECT_EQ(m_Panel.currentMana(), 40);
    EXPECT_EQ(m_Panel.maxMana(), 90);

    // The spies are created after the connection, which keeps the signals of the first fill out of
    // the counts.
    QSignalSpy hitpoints(&m_Panel, &THitpointManabarController::currentHitpointsChanged);
    QSignalSpy maxHitpoints(&m_Panel, &THitpointManabarController::maxHitpointsChanged);
    QSignalSpy mana(&m_Panel, &THitpointManabarController::currentManaChanged);
    QSignalSpy maxMana(&m_Panel, &THitpointManabarController::maxManaChanged);
    m_pPlayer->setMaxMana(120);
    settle();
    EXPECT_EQ(maxMana.count(), 1);
    EXPECT_EQ(hitpoints.count() + maxHitpoints.count() + mana.count(), 0);
    EXPECT_EQ(m_Panel.maxMana(), 120);

    // Without a session the values stay as they were.
    m_Panel.connectToGameSession(nullptr);
    // The player data still sends its notice, and settle() waits for it, so the unchanged 150
    // shows that the panel no longer listens.
    m_pPlayer->setCurrentHitpoints(1);
    settle();
    EXPECT_EQ(m_Panel.currentHitpoints(), 150);
}

TEST_F(HitpointManabarTest, VisibilityFollowsTheStatusPanelOptionWhichTheMenuSwitches)
{
    EXPECT_FALSE(m_Panel.isVisible()) << "the option is off by default";
    m_pOptions->setBoolOption(EClientOption::statusPanelEnabled, true);
    // The option takes effect on the panel through a notice that may come later, so the check
    // polls instead of reading once.
    EXPECT_EVENTUALLY(m_Panel.isVisible());

    TSidebarTestWindow window;
    dravo::gamewindow::TContextMenuController menu(
        window.engine(), window.rootItem(), std::make_shared<TIgnoredEventFilterModes>());
    m_Panel.requestContextMenu();
    EXPECT_TRUE(menu.entryItems().empty()) << "only within a session";

    m_Panel.connectToGameSession(m_pSession);
    m_Panel.requestContextMenu();
    ASSERT_EQ(menu.entryItems().size(), 2u);
    // The status bar's initial setting is read, not assumed, and the entry's check mark and later
    // the switched value are compared with it.
    const bool statusBar = m_pOptions->getBoolOption(EClientOption::statusBarEnabled);
    EXPECT_EQ(menu.entryItems()[0]->checked(), statusBar);
    EXPECT_TRUE(menu.entryItems()[1]->checked());

    QSignalSpy statusBarSwitched(m_pOptions.get(), &dravo::config::TClientOptions::statusBarEnabledChanged);
    // Emitting the entry's signal stands for the player's click on it.
    emit menu.entryItems()[0]->triggered();
    EXPECT_EQ(m_pOptions->getBoolOption(EClientOption::statusBarEnabled), !statusBar);
    // The option's value has changed already, but its notice comes later. Waiting for it gives a
    // wrong reaction of the panel time to show before visibility is checked.
    ASSERT_TRUE(statusBarSwitched.wait(2000));
    EXPECT_TRUE(m_Panel.isVisible()) << "the status bar's entry leaves the panel alone";
    emit menu.entryItems()[1]->triggered();
    EXPECT_EVENTUALLY(!m_Panel.isVisible());
}

using dravo::container::TPlayerInventoryAndStatusController;
using dravo::input::IGameAction;
using dravo::input::TGameActionSetTactics;

class PlayerInventoryAndStatusTest : public ::testing::Test {
protected:
    using Panel = TPlayerInventoryAndStatusController;

    // Everything the panel reads from the session has to be in place before connectToGameSession
    // at the end: the sidebar options part, the four mock answers and the fed player.
    PlayerInventoryAndStatusTest()
    {
        // QSignalSpy can record an argument only if its type is known to Qt's meta-type system,
        // and tactics() reads the action back from such a record.
        qRegisterMetaType<std::shared_ptr<IGameAction>>();
        m_pConfiguration->registerPart(std::make_shared<dravo::config::TSidebarOptions>());
        ON_CALL(*m_pSession, getPlayerData()).WillByDefault(Return(m_pPlayer));
        ON_CALL(*m_pSession, getCharacterConfigurationManager()).WillByDefault(Return(m_pConfiguration));
        ON_CALL(*m_pSession, getCreatureStorage()).WillByDefault(Return(m_pCreatures));
        ON_CALL(*m_pSession, getDailyRewardProtocolMessageHandler()).WillByDefault(Return(m_pDailyRewards));
        // A fed character, so that only the tests about hunger see its icon.
        m_pPlayer->setRegenerationTime(600);
        m_Panel.connectToGameSession(m_pSession);
    }

    void settle()
    {
        // As in the other fixture, a value must have been changed before this call, since the wait
        // needs a notice still to come.
        QSignalSpy changed(m_pPlayer.get(), &dravo::game::TPlayerData::playerDataChanged);
        ASSERT_TRUE(changed.wait(2000));
    }
    dravo::config::TSidebarOptions &options() const { return *m_pConfiguration->getSidebarOptions(); }
    // Collects the tactics among all published actions since the last clear, in sending order.
    // Actions of other classes fail the cast and are skipped, so they do not disturb the counts.
    std::vector<std::shared_ptr<TGameActionSetTactics>> tactics() const
    {
        std::vector<std::shared_ptr<TGameActionSetTactics>> sent;
        for (const QList<QVariant> &arguments : m_Published) {
            if (auto pTactics = std::dynamic_pointer_cast<TGameActionSetTactics>(
                    arguments.at(0).value<std::shared_ptr<IGameAction>>()))
                sent.push_back(pTactics);
        }
        return sent;
    }
    // The panel's view in a shown sidebar window, fed by the panel under test.
    std::unique_ptr<QQuickItem> createPanelView(TSidebarTestWindow &window)
    {
        QQmlComponent component(window.engine(), QUrl(QStringLiteral("qrc:/qml/inventory.qml")));
        std::unique_ptr<QQuickItem> pItem(qobject_cast<QQuickItem *>(component.create()));
        // create() gives null when the QML does not load; the component's error text is then put
        // into the failure, and the caller has to stop on the null.
        if (!pItem) {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        pItem->setParentItem(window.rootItem());
        // The view gets a plain pointer to the fixture's panel. It stays valid because the tests
        // hold the view in a local variable, which is destroyed before the fixture's members.
        pItem->setProperty("panelController", QVariant::fromValue<QObject *>(&m_Panel));
        return pItem;
    }
    // Feeds an action straight into the panel's handler, the way in for actions that do not start
    // at one of the panel's own buttons.
    void act(const std::shared_ptr<IGameAction> &pAction) { m_Panel.handleGameAction(pAction); }
    void act(dravo::input::EGameActionType type)
    {
        act(std::make_shared<dravo::input::gameactions::TGameActionSimple>(type));
    }
    // "image|tooltip" per icon of the states bar.
    QStringList states() const
    {
        // Image and tooltip are joined into one string, so a single list comparison checks the
        // number, order, picture and text of the icons.
        QStringList shown;
        for (QObject *pState : m_Panel.playerStates()) {
            const auto *pInfo = qobject_cast<dravo::container::TStateQMLInfo *>(pState);
            shown << pInfo->imageSource() + QLatin1Char('|') + pInfo->tooltip();
        }
        return shown;
    }

    // The directory must come before the configuration manager, whose initialiser reads its path.
    // Being temporary, it keeps the test away from real configuration files and is removed with
    // the fixture.
    QTemporaryDir m_Directory;
    std::shared_ptr<dravo::config::TCharacterConfigurationManager> m_pConfiguration =
        std::make_shared<dravo::config::TCharacterConfigurationManager>(
            std::make_shared<dravo::shared::TDravoFileSystemHelper>(
                QDir(m_Directory.path()), std::make_shared<::shared::TFileSystemHelper>()));
    std::shared_ptr<dravo::game::TPlayerData> m_pPlayer = std::make_shared<dravo::game::TPlayerData>();
    std::shared_ptr<NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    std::shared_ptr<dravo::creatures::TCreatureStorage> m_pCreatures =
        std::make_shared<dravo::creatures::TCreatureStorage>();
    // The handler is built with null arguments; the test that uses it calls
    // handleRestingAreaStateMessage directly.
    std::shared_ptr<dravo::dailyreward::TDailyRewardProtocolMessageHandler> m_pDailyRewards =
        std::make_shared<dravo::dailyreward::TDailyRewardProtocolMessageHandler>(nullptr, nullptr, nullptr);
    std::shared_ptr<dravo::config::TClientOptions> m_pClientOptions =
        std::make_shared<dravo::config::TClientOptions>();
    Panel m_Panel { m_pClientOptions };
    // The spy is connected to the panel and so must be declared after it. It exists before the
    // constructor body runs, hence it also records whatever connecting publishes.
    QSignalSpy m_Published { &m_Panel, &Panel::publishGameAction };
};

TEST_F(PlayerInventoryAndStatusTest, APlayerDataUpdateThatChangesNothingAnnouncesOnlyTheThreeTacticsSignals)
{
    // A QSignalSpy can be neither copied nor moved, so the vector holds pointers to them.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const auto signal : { &Panel::inventoryMinimizedChanged, &Panel::soulpointsChanged,
             &Panel::capacityChanged, &Panel::playerStatesChanged, &Panel::blessingChanged,
             &Panel::combatModeChanged, &Panel::chaseModeChanged, &Panel::secureModeEnabledChanged,
             &Panel::pvpModeChanged, &Panel::exportModeButtonEnableChanged })
        spies.push_back(std::make_unique<QSignalSpy>(&m_Panel, signal));
    // The slot is called directly with unchanged data, so no wait is needed. The counts follow the
    // order of the list above, and the three ones stand at combat, chase and secure mode.
    m_Panel.onPlayerDataChanged();
    std::vector<int> counts;
    for (const auto &pSpy : spies)
        counts.push_back(pSpy->count());
    EXPECT_EQ(counts, std::vector<int>({ 0, 0, 0, 0, 0, 1, 1, 1, 0, 0 }));
    EXPECT_EQ(m_Published.count(), 0) << "the server's values are not sent back";
}

TEST_F(PlayerInventoryAndStatusTest, RequestsPublishTheTacticsOnlyWhenTheyChangeThem)
{
    QSignalSpy combat(&m_Panel, &Panel::combatModeChanged);
    QSignalSpy pvp(&m_Panel, &Panel::pvpModeChanged);
    // Balanced and dove are the modes in force at the start. Asking for balanced again gives the
    // one announcement counted below, asking for dove gives none.
    m_Panel.onCombatModeBalancedRequested();
    m_Panel.onPvPModeDoveRequested();
    // The values 5 and 4 lead to no announcement and no message: the only combat signal counted is
    // the one from the balanced request.
    act(std::make_shared<dravo::input::TGameActionSetCombatMode>(5));
    act(std::make_shared<dravo::input::TGameActionSetPvPMode>(4));
    EXPECT_EQ(combat.count(), 1) << "the mode already set is only announced";
    EXPECT_EQ(pvp.count(), 0);
    EXPECT_TRUE(tactics().empty());

    act(std::make_shared<dravo::input::TGameActionSetCombatMode>(1));
    m_Panel.onPvPModeRedFistRequested();
    const auto sent = tactics();
    // The size is asserted because the second message is read by index.
    ASSERT_EQ(sent.size(), 2u);
    // Every message carries the complete tactics. The second was caused by the PvP mode, yet it
    // also holds combat mode 1 from the request before it and the secure mode, which was never
    // touched.
    EXPECT_EQ(sent[1]->getCombatMode(), 1);
    EXPECT_EQ(sent[1]->getPvpMode(), 3);
    EXPECT_TRUE(sent[1]->isSecureModeEnabled());
    EXPECT_EQ(options().sidebarPanelsOptions().combatMode, 1);
}

TEST_F(PlayerInventoryAndStatusTest, ChaseModeIsKeptInTheOptionsAndSecureModeNever)
{
    // The initial chase mode is read and not assumed, and the later checks are relative to it.
    const bool chase = m_Panel.chaseEnabled();
    EXPECT_EQ(options().sidebarPanelsOptions().chaseModeEnabled, chase);
    // Chase mode is toggled twice, once by the slot and once by the action, so two messages go out
    // and the stored option ends where it began.
    m_Panel.onToggleChaseMode();
    act(dravo::input::EGameActionType::ToggleChaseMode);
    ASSERT_EQ(tactics().size(), 2u);
    EXPECT_EQ(tactics()[0]->isChaseModeEnabled(), !chase);
    EXPECT_EQ(options().sidebarPanelsOptions().chaseModeEnabled, chase);

    // The spy starts after the chase toggles, which do write to the options, so a count of 0 at
    // the end speaks about secure mode alone.
    QSignalSpy stored(&options(), &dravo::config::TSidebarOptions::sidebarPanelsOptionsChanged);
    // Secure mode is on at first, so toggling switches it off and sends the third message.
    // Requesting off again sends nothing, and requesting on sends the fourth.
    act(dravo::input::EGameActionType::ToggleSecureMode);
    EXPECT_FALSE(m_Panel.secureModeEnabled());
    m_Panel.onSecureModeEnabledRequested(false);
    EXPECT_EQ(tactics().size(), 3u) << "the mode already set";
    m_Panel.onSecureModeEnabledRequested(true);
    EXPECT_EQ(tactics().size(), 4u);
    EXPECT_EQ(stored.count(), 0);
}

TEST_F(PlayerInventoryAndStatusTest, TheStatesBarOrdersTheIcons)
{
    struct Case {
        std::vector<std::int32_t> conditions;
        bool restingArea;
        QStringList expected;
    };
    // With 7 and 13 together only 13 is shown, while 7 alone gets its icon. A resting area puts
    // its icon, with the bonus text as tooltip, before the conditions. In the last row 200 comes
    // first in the input but 0 and 15 lead the output, so the bar does not follow the order in
    // which conditions arrive; its last icon has an empty tooltip.
    const std::vector<Case> cases {
        { { 7, 13 }, false, { "image://playerstate-flags/13|playerstatus_pzblock" } },
        { { 7 }, false, { "image://playerstate-flags/7|playerstatus_fighting" } },
        { { 14 }, true,
            { "image://playerstate-flags/29|bonus", "image://playerstate-flags/14|playerstatus_pz" } },
        { { 200, 0, 15, 102 }, false,
            { "image://playerstate-flags/0|playerstatus_poisoned",
                "image://playerstate-flags/15|playerstatus_bleeding",
                "image://playerstate-flags/31|playerstatus_hungry", "image://playerstate-flags/129|" } },
    };
    for (const Case &row : cases) {
        // The row is const, so its conditions are handed over as a copy.
        m_pPlayer->setPlayerStates(std::vector<std::int32_t>(row.conditions));
        settle();
        // The state is set in every round, including false, so that the resting area of one row
        // does not carry over into the next.
        m_Panel.onRestingAreaStateChanged(row.restingArea, false, QStringLiteral("bonus"));
        EXPECT_EQ(states(), row.expected) << "conditions " << row.conditions.size();
    }
}

TEST_F(PlayerInventoryAndStatusTest, AnEmptyFoodTimerShowsHungerAfterTheConditions)
{
    m_pPlayer->setPlayerStates({ 14 });
    // The fixture's 600 is replaced by 0, and the hunger icon appears without any condition asking
    // for it.
    m_pPlayer->setRegenerationTime(0);
    settle();
    EXPECT_EQ(states(),
        QStringList({ "image://playerstate-flags/14|playerstatus_pz",
            "image://playerstate-flags/31|playerstatus_hungry" }));
    // 1 is the smallest time above zero and already removes the icon, so the limit lies exactly at
    // an empty timer.
    m_pPlayer->setRegenerationTime(1);
    settle();
    EXPECT_EQ(states(), QStringList({ "image://playerstate-flags/14|playerstatus_pz" }));
}

TEST_F(PlayerInventoryAndStatusTest, TheServersRestingAreaStateReachesTheStatesBarUntilTheNextSession)
{
    dravo::protobuf::protocol::GameserverMessageRestingAreaState message;
    message.set_in_resting_area(true);
    message.set_has_bonus(true);
    // The text has markup and a character outside ASCII, so that escaping or a wrong decoding on
    // the way to the tooltip would show up.
    message.set_bonus_text(u8"Ruhe \u2013 <b>bonus</b>");
    m_pDailyRewards->handleRestingAreaStateMessage(message);
    // With the bonus flag set the icon is 30, whereas the earlier table, which passes false for
    // it, expects 29.
    EXPECT_EQ(states(),
        QStringList({ QStringLiteral("image://playerstate-flags/30|") +
            QString::fromUtf8(u8"Ruhe \u2013 <b>bonus</b>") }))
        << "the bonus flag, and the text as sent";

    QSignalSpy changed(&m_Panel, &Panel::playerStatesChanged);
    m_pDailyRewards->handleRestingAreaStateMessage(message);
    EXPECT_EQ(changed.count(), 0) << "the same state again changes nothing";

    // Connecting to the same session object again counts as a new session and clears the resting
    // area state.
    m_Panel.connectToGameSession(m_pSession);
    EXPECT_TRUE(states().isEmpty()) << "a new session starts outside";
}

// Chase and secure mode by value, and walking by hand, which stops chasing an
// attacked creature unless the options chase anyway.
TEST_F(PlayerInventoryAndStatusTest, ModeActionsSetTheirValueAndWalkingByHandStopsTheChase)
{
    struct Case {
        const char *what;
        std::shared_ptr<IGameAction> action;
        bool chaseBefore;
        bool autoChase;
        // 0 means that no creature is being attacked; the rows with a target use creature 9.
        std::uint32_t attackTarget;
        bool chaseAfter;
        bool secureAfter;
        std::size_t published;
    };
    // One action object serves all the walking rows.
    const auto walked = std::make_shared<dravo::input::gameactions::TGameActionSimple>(
        dravo::input::EGameActionType::PlayerMovedByHand);
    // A row starts with chaseBefore and secure mode on, runs its action and compares the outcome.
    // Walking switches chasing off only if chase mode is on, auto-chase is off and there is a
    // target: true, false and 9 give one message, and changing any one of the three gives none.
    // The TGameActionSimple of type SetChaseMode carries no value, so the panel must go by the
    // action's class as well as its type.
    const std::vector<Case> cases {
        { "chase on", std::make_shared<dravo::input::TGameActionSetChaseMode>(true), false, false, 0, true,
            true, 1 },
        { "chase already off", std::make_shared<dravo::input::TGameActionSetChaseMode>(false), false, false,
            0, false, true, 0 },
        { "secure off", std::make_shared<dravo::input::TGameActionSetSecureMode>(false), false, false, 0,
            false, false, 1 },
        { "secure already on", std::make_shared<dravo::input::TGameActionSetSecureMode>(true), false, false,
            0, false, true, 0 },
        { "chase by an action of another class",
            std::make_shared<dravo::input::gameactions::TGameActionSimple>(
                dravo::input::EGameActionType::SetChaseMode),
            false, false, 0, false, true, 0 },
        { "walking away from the attacked creature", walked, true, false, 9, false, true, 1 },
        { "walking while standing still", walked, false, false, 9, false, true, 0 },
        { "walking with auto-chase", walked, true, true, 9, true, true, 0 },
        { "walking without an attack target", walked, true, false, 0, true, true, 0 },
    };
    // Creature 9 is put into the storage before any row makes it the attack target.
    m_pCreatures->createCreature(9);
    for (const Case &row : cases) {
        SCOPED_TRACE(row.what);
        m_Panel.onChaseModeChangeRequested(row.chaseBefore);
        m_Panel.onSecureModeEnabledRequested(true);
        m_pClientOptions->setBoolOption(EClientOption::autoChaseEnabled, row.autoChase);
        m_pCreatures->setAttackTarget(row.attackTarget);
        // The two requests above may publish tactics themselves, so the record is emptied after
        // the preparation and just before the action under test.
        m_Published.clear();
        act(row.action);
        EXPECT_EQ(m_Panel.chaseEnabled(), row.chaseAfter);
        EXPECT_EQ(m_Panel.secureModeEnabled(), row.secureAfter);
        EXPECT_EQ(tactics().size(), row.published);
    }
}

TEST_F(PlayerInventoryAndStatusTest, ThePlayersMarkAndGuildWarFollowItsCreatureWhileItLives)
{
    auto pPlayer = std::make_shared<dravo::creatures::TCreature>();
    // The session's signal hands the creature to the panel. The marks set afterwards show up
    // without settle(), because they come from the creature and not from the player data.
    emit m_pSession->playerCreatureAddedToCreatureStorage(pPlayer);
    pPlayer->setPlayerKillerMark(7);
    pPlayer->setGuildFlag(1);
    // The image number is one less than the mark: mark 7 gives image 6, and mark 4 below gives
    // image 3.
    EXPECT_EQ(states(),
        QStringList({ "image://playerstate-playerkiller-flags/6|",
            "image://playerstate-guildwar-flag/0|playerstatus_guildwar" }))
        << "a mark above 6 has no tooltip";
    pPlayer->setPlayerKillerMark(4);
    // value(0) returns an empty string for an empty list, so a missing icon fails the comparison
    // and does not crash the test.
    EXPECT_EQ(states().value(0),
        QStringLiteral("image://playerstate-playerkiller-flags/3|playerstatus_pkflag_playerkiller"));

    // The test gives up its reference and then forces an update, during which the panel has to
    // cope with a player creature that may no longer exist.
    pPlayer.reset();
    m_Panel.onPlayerDataChanged();
    EXPECT_EQ(states().size(), 2) << "a creature that is gone keeps its last marks";
}

TEST_F(PlayerInventoryAndStatusTest, BlessingsAndCapacityAsThePanelShowsThem)
{
    EXPECT_EQ(m_Panel.blessingsTooltip(), QStringLiteral("inventory_blessing_tooltip_empty"));
    EXPECT_FALSE(m_Panel.adventurersBlessing());
    QSignalSpy blessing(&m_Panel, &Panel::blessingChanged);
    m_pPlayer->setBlessings({ 1 });
    m_pPlayer->setBlessingStatus(2);
    m_pPlayer->setCapacity(99);
    settle();
    EXPECT_EQ(blessing.count(), 2) << "the set and the colour";
    EXPECT_TRUE(m_Panel.adventurersBlessing());
    EXPECT_EQ(m_Panel.blessingButtonColor(), QStringLiteral("green"));
    EXPECT_NE(m_Panel.blessingsTooltip(), QStringLiteral("inventory_blessing_tooltip_empty"));
    // A capacity of 99 is displayed as 0, yet it does not count as zero capacity. That check goes
    // by the player's actual value, and only the real 0 set next makes it true.
    EXPECT_EQ(m_Panel.capacity(), 0);
    EXPECT_FALSE(m_Panel.hasZeroCapacity());

    m_pPlayer->setCapacity(0);
    // A total of 500 against a current capacity of 0 is what makes the panel report a boost here.
    m_pPlayer->setTotalCapacity(500);
    settle();
    EXPECT_TRUE(m_Panel.hasZeroCapacity());
    EXPECT_TRUE(m_Panel.hasCapacityBoost());
}

TEST_F(PlayerInventoryAndStatusTest, TheCapacityWarningComesOnceInTwoMinutesAndAgainAfterALogOut)
{
    QSignalSpy warnings(&m_Panel, &Panel::showCapacityWarning);
    m_pPlayer->setSuppressesCapacityWarning(true);
    // The suppressed warning must not start the two-minute pause, otherwise the next one, sent
    // right after suppression ends, would be swallowed too.
    act(dravo::input::EGameActionType::CapacityWarning);
    EXPECT_EQ(warnings.count(), 0) << "the player data keeps the warning back";
    m_pPlayer->setSuppressesCapacityWarning(false);
    act(dravo::input::EGameActionType::CapacityWarning);
    // This second warning comes within the two minutes and is dropped, so the count remains at 1.
    act(dravo::input::EGameActionType::CapacityWarning);
    EXPECT_EQ(warnings.count(), 1);
    // Dropping the session resets the pause, so the warning after the new connection appears
    // without any waiting.
    m_Panel.connectToGameSession(nullptr);
    m_Panel.connectToGameSession(m_pSession);
    act(dravo::input::EGameActionType::CapacityWarning);
    EXPECT_EQ(warnings.count(), 2);
}

TEST_F(PlayerInventoryAndStatusTest, TheCapacityWarningShowsInThePanelUntilTheSessionEnds)
{
    TSidebarTestWindow window;
    // The view is declared after the window so that it is destroyed first, while the window's
    // engine and root item still exist.
    const std::unique_ptr<QQuickItem> pItem = createPanelView(window);
    ASSERT_NE(pItem, nullptr);
    // findChild searches by objectName, so the names used in these tests must match those in the
    // QML.
    QObject *pWarning = pItem->findChild<QObject *>(QStringLiteral("capacityWarning"));
    ASSERT_NE(pWarning, nullptr);
    EXPECT_FALSE(pWarning->property("visible").toBool());
    act(dravo::input::EGameActionType::CapacityWarning);
    EXPECT_EVENTUALLY(pWarning->property("visible").toBool());
    // Ending the session hides the warning even though nothing has told the view that time has run
    // out.
    m_Panel.connectToGameSession(nullptr);
    EXPECT_EVENTUALLY(!pWarning->property("visible").toBool());
}

// More states than the bar holds: it shows as many icons as fit inside its
// 1-pixel border, in either form of the panel, and leaves the rest out.
TEST_F(PlayerInventoryAndStatusTest, TheStatesBarShowsOnlyTheIconsThatFitInsideItsBorder)
{
    std::vector<std::int32_t> conditions;
    // The loop gives 29 conditions, 0 to 28, and the stages 103 to 111 add nine more. The empty
    // food timer brings hunger into play as well.
    for (std::int32_t condition = 0; condition <= 28; ++condition)
        conditions.push_back(condition);
    for (std::int32_t stage = 103; stage <= 111; ++stage)
        conditions.push_back(stage);
    m_pPlayer->setPlayerStates(std::move(conditions));
    m_pPlayer->setRegenerationTime(0);
    settle();
    // The number of icons is taken from the panel and not from the list, because some conditions
    // suppress others, as 13 does with 7.
    const int stateCount = m_Panel.playerStates().size();

    TSidebarTestWindow window;
    const std::unique_ptr<QQuickItem> pItem = createPanelView(window);
    ASSERT_NE(pItem, nullptr);
    auto *pBar = pItem->findChild<QQuickItem *>(QStringLiteral("playerStatesBar"));
    ASSERT_NE(pBar, nullptr);
    // The icons shown, each of them wholly inside the border.
    const auto iconsInside = [pBar](int &outside) {
        // The border takes one pixel on each side, so the permitted area is the bar shrunk by 1
        // all round.
        const QRectF inside = QRectF(0, 0, pBar->width(), pBar->height()).adjusted(1, 1, -1, -1);
        int shown = 0;
        outside = 0;
        // The icons are the bar's grid's items; the repeater's delegates are
        // not the bar's QObject children.
        for (QQuickItem *pIcon : pBar->childItems().value(0)->childItems()) {
            // Only visible images count as icons; this passes over other items in the grid and
            // icons that the view has hidden.
            if (!pIcon->inherits("QQuickImage") || !pIcon->isVisible())
                continue;
            ++shown;
            // Icon positions are relative to the grid, so each rectangle is converted into the
            // bar's coordinates before the comparison.
            if (!inside.contains(pIcon->mapRectToItem(pBar, QRectF(0, 0, pIcon->width(), pIcon->height()))))
                ++outside;
        }
        return shown;
    };
    for (const bool minimised : { false, true }) {
        SCOPED_TRACE(minimised);
        m_Panel.setInventoryMinimized(minimised);
        EXPECT_EVENTUALLY_EQ(pItem->property("minimized").toBool(), minimised);
        // Each icon takes a step of 10 pixels in both directions, and the cast drops a partial
        // one. A bar of 35 by 21 would hold 34 / 10 = 3 columns and 20 / 10 = 2 rows, so 6 icons.
        const int fit =
            static_cast<int>((pBar->width() - 1) / 10) * static_cast<int>((pBar->height() - 1) / 10);
        EXPECT_GE(fit, 6) << "a usable bar";
        // There must be more states than places, or the test would pass without anything having
        // been left out.
        ASSERT_LT(fit, stateCount);
        // The grid places the icons on the next frame.
        int shown = 0;
        int outside = 0;
        // The condition is evaluated again on every poll, and each time iconsInside rewrites both
        // numbers, so the message shows the last state seen.
        EXPECT_EVENTUALLY((shown = iconsInside(outside)) == fit && outside == 0)
            << shown << " shown, " << outside << " of them outside";
    }
}

// Expert mode adds the four PvP modes; in either form of the panel they stand
// inside it beside the other controls, the states bar keeps a row, and the
// folded panel's own expert button switches them.
TEST_F(PlayerInventoryAndStatusTest, ExpertModeFitsThePvpModesIntoEitherFormOfThePanel)
{
    // The expert button has to be enabled by the player data before the view is created and expert
    // mode can be switched on.
    m_pPlayer->setExportModeButtonEnable(1);
    settle();
    TSidebarTestWindow window;
    const std::unique_ptr<QQuickItem> pItem = createPanelView(window);
    ASSERT_NE(pItem, nullptr);
    QObject *pCombat = pItem->findChild<QObject *>(QStringLiteral("combatControls"));
    QObject *pFoldedExpert = pItem->findChild<QObject *>(QStringLiteral("minimizedExpertButton"));
    ASSERT_NE(pCombat, nullptr);
    ASSERT_NE(pFoldedExpert, nullptr);

    // All the controls that must be visible together, the four PvP modes among them. The names are
    // object names in the QML.
    const char *const names[] = { "offensiveButton", "balancedButton", "defensiveButton", "standStillButton",
        "chaseButton", "secureModeButton", "doveModeButton", "yellowHandModeButton", "whiteHandModeButton",
        "redFistModeButton", "playerStatesBar", "stopButton" };
    // Switched on folded, expert mode stays on beside the slots.
    for (const bool minimised : { true, false }) {
        SCOPED_TRACE(minimised);
        m_Panel.setInventoryMinimized(minimised);
        EXPECT_EVENTUALLY_EQ(pItem->property("minimized").toBool(), minimised);
        // The button is clicked only in the folded round, which comes first. The unfolded round
        // must find expert mode still on, so a second click here would switch it off again.
        if (minimised)
            QMetaObject::invokeMethod(pFoldedExpert, "clicked");
        EXPECT_TRUE(pCombat->property("expertMode").toBool());
        const QRectF panel(0, 0, pItem->width(), pItem->height());
        // 42 and 141 are the heights to be exceeded; the end of the test shows that 42 is the
        // folded panel's height without expert mode.
        EXPECT_GT(panel.height(), minimised ? 42 : 141) << "folded, the panel grows by a row";
        std::vector<QRectF> placed;
        for (const char *name : names) {
            auto *pControl = pItem->findChild<QQuickItem *>(QString::fromLatin1(name));
            ASSERT_NE(pControl, nullptr) << name;
            EXPECT_TRUE(pControl->isVisible()) << name;
            // The controls sit in different parents, so their rectangles are converted to the
            // panel's coordinates before they are compared with it and with each other.
            const QRectF rect =
                pControl->mapRectToItem(pItem.get(), QRectF(0, 0, pControl->width(), pControl->height()));
            EXPECT_TRUE(panel.contains(rect)) << name;
            EXPECT_GE(rect.height(), 11) << name;
            // Each control is compared with those placed before it, which covers every pair once.
            // QRectF::intersects is false for rectangles that merely share an edge, so controls
            // may touch.
            for (const QRectF &other : placed)
                EXPECT_FALSE(other.intersects(rect)) << name;
            placed.push_back(rect);
        }
    }
    m_Panel.setInventoryMinimized(true);
    // The same button works as a switch: clicking it again in the folded form ends expert mode,
    // and the extra row goes with it.
    QMetaObject::invokeMethod(pFoldedExpert, "clicked");
    EXPECT_FALSE(pCombat->property("expertMode").toBool());
    EXPECT_EVENTUALLY_EQ(pItem->height(), 42.0);
}

TEST_F(PlayerInventoryAndStatusTest, TheStopButtonAndTheMinimisedStateGoThroughTheOptions)
{
    m_Panel.onStopButtonClicked();
    // The record must hold exactly this one action, which also makes the access by index below
    // valid.
    ASSERT_EQ(m_Published.count(), 1);
    EXPECT_EQ(m_Published.at(0).at(0).value<std::shared_ptr<IGameAction>>()->getActionType(),
        dravo::input::EGameActionType::StopAll);

    QSignalSpy minimized(&m_Panel, &Panel::inventoryMinimizedChanged);
    m_Panel.setInventoryMinimized(true);
    // The repeated call must leave the stored value true; the test asks for at least one
    // announcement, not for an exact number.
    m_Panel.setInventoryMinimized(true);
    EXPECT_TRUE(options().sidebarPanelsOptions().minimizeInventory);
    EXPECT_GE(minimized.count(), 1);
    // The stored value was just set to true, so reading false now shows that the panel takes the
    // state from the session's options and keeps no copy.
    m_Panel.connectToGameSession(nullptr);
    EXPECT_FALSE(m_Panel.isInventoryMinimized()) << "without options it reads false";
}

} // namespace
