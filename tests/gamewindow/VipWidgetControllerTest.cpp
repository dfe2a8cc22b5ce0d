/*
 * Drives a VIP widget controller against a mock game session that returns a real VIP storage and
 * real sidebar options, then checks what the controller shows, saves and publishes. The fixture's
 * constructor fills the storage with two groups and one VIP before it hands over the session, so a
 * test starts with a filled list. Tests act through game actions, dialog confirmations and click
 * handlers called directly, and read the result from a signal spy, the dialogs or the options.
 * Fixture members are built from earlier ones, so their order of declaration matters.
 */
#include "SidebarTestWindow.h"
#include "TIgnoredEventFilterModes.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/sidebar/TSidebarOptions.h"
#include "creaturehandlers/providers/TVipWidgetGameActionProvider.h"
#include "creatures/view/vip/TVipWidgetController.h"
#include "creatures/vip/TVipStorage.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "input/gameactions/ChatGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"
#include "input/gameactions/VipGameActions.h"
#include "inputhandling/mouse/TMouseInputToGameActionMapper.h"
#include "qmlcomponents/services/TSoundHelperService.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "support/Eventually.h"
#include "support/TMockGameSession.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using dravo::creatures::TVipStorage;
using dravo::creatures::TVipWidgetController;
using dravo::input::IGameAction;
using ::testing::NiceMock;
using ::testing::Return;
namespace in = dravo::input;

// Takes only the path of the directory. QTemporaryDir deletes its folder when it is destroyed, so
// the caller has to keep it alive as long as the configuration may touch its files.
std::shared_ptr<dravo::config::TCharacterConfigurationManager> makeVipConfiguration(
    const QTemporaryDir &directory)
{
    auto pConfiguration = std::make_shared<dravo::config::TCharacterConfigurationManager>(
        std::make_shared<dravo::shared::TDravoFileSystemHelper>(
            QDir(directory.path()), std::make_shared<::shared::TFileSystemHelper>()));
    // The fixture's options() dereferences what getSidebarOptions() returns, so the part has to be
    // registered before the configuration is handed out.
    pConfiguration->registerPart(std::make_shared<dravo::config::TSidebarOptions>());
    return pConfiguration;
}

// Sets defaults with ON_CALL instead of expectations, so the controller may call these getters any
// number of times, or not at all, without failing a test. NiceMock keeps calls to the other
// getters quiet.
std::shared_ptr<NiceMock<dravo::test::TMockGameSession>> makeVipSession(
    const std::shared_ptr<dravo::config::TCharacterConfigurationManager> &pConfiguration,
    const std::shared_ptr<TVipStorage> &pStorage)
{
    auto pSession = std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    ON_CALL(*pSession, getCharacterConfigurationManager()).WillByDefault(Return(pConfiguration));
    ON_CALL(*pSession, getVipStorage()).WillByDefault(Return(pStorage));
    // The provider is made once, when the default is set, so repeated calls return the same
    // object. It shares the storage that getVipStorage() returns.
    ON_CALL(*pSession, getVipWidgetGameActionProvider())
        .WillByDefault(
            Return(std::make_shared<dravo::creatures::TVipWidgetGameActionProvider>(pStorage, nullptr)));
    return pSession;
}

class VipWidgetControllerTest : public ::testing::Test {
protected:
    // Runs after all members are built, so m_Widget already exists without a session here. The
    // storage is filled first and the session is given last.
    VipWidgetControllerTest()
    {
        // The spy keeps signal arguments as variants, and published() takes the shared pointer
        // back out of one, so the type is made known to the meta-object system.
        qRegisterMetaType<std::shared_ptr<IGameAction>>();
        m_pMapper->applyControlAndLootScheme(dravo::input::ControlSchemeClassic, 0);
        // The 3 is how many groups may still be added; it comes back in the caption of the add
        // group dialog. Only "friends" has its flag set, which the group edit test reads back as
        // 1.
        m_pStorage->setGroups(
            { { 1, QStringLiteral("friends"), true }, { 2, QStringLiteral("fixed"), false } }, 3);
        // Character 5 belongs to group 1. Both values are read back when the edited record is
        // published.
        m_pStorage->addOrUpdateVip(
            5, QStringLiteral("Zed"), QString(), 1, false, dravo::creatures::VipStateOnline, { 1 });
        m_Widget.initializeWidget(m_pSession);
    }

    // Serves actions that consist of a type alone. Those that carry a name are built in the tests
    // themselves.
    void act(in::EGameActionType type)
    {
        m_Widget.handleGameAction(std::make_shared<in::gameactions::TGameActionSimple>(type));
    }
    // Gives the live options part and not a copy, so a spy on it sees what the controller saves.
    dravo::config::TSidebarOptions &options() const { return *m_pConfiguration->getSidebarOptions(); }
    // The index counts from 0 in order of publishing, and at(0) is the signal's single argument.
    // The index has to be in range, so callers assert the count first.
    std::shared_ptr<IGameAction> published(int index) const
    {
        return m_Published.at(index).at(0).value<std::shared_ptr<IGameAction>>();
    }

    // Declared first and so destroyed last: m_Widget is built on this window's root item and
    // engine.
    TSidebarTestWindow m_window;
    QTemporaryDir m_directory;
    std::shared_ptr<dravo::config::TCharacterConfigurationManager> m_pConfiguration =
        makeVipConfiguration(m_directory);
    std::shared_ptr<TVipStorage> m_pStorage = std::make_shared<TVipStorage>();
    std::shared_ptr<NiceMock<dravo::test::TMockGameSession>> m_pSession =
        makeVipSession(m_pConfiguration, m_pStorage);
    // The mappings are put in before the controller receives the mapper. Which scheme applies is
    // chosen later, in the constructor.
    std::shared_ptr<dravo::input::TMouseInputToGameActionMapper> m_pMapper = [] {
        auto pMapper = std::make_shared<dravo::input::TMouseInputToGameActionMapper>();
        pMapper->setSchemeMappings(dravo::input::ControlSchemeClassic,
            dravo::input::TMouseInputToGameActionMapper::classicMappings());
        return pMapper;
    }();
    TVipWidgetController m_Widget { m_window.rootItem(), m_window.engine(), m_pMapper };
    // Listens from before the session is connected. A count of 1 after one action therefore also
    // shows that connecting published nothing.
    QSignalSpy m_Published { &m_Widget, &TVipWidgetController::publishGameAction };
};

TEST_F(VipWidgetControllerTest, TheItemShowsTheSessionsVipsAndNoneWithoutASession)
{
    // Compares addresses: the item has to hold the controller's own proxy, so that later changes
    // of the proxy reach the view.
    EXPECT_EQ(m_Widget.widgetQuickItem()->property("vipModel").value<QObject *>(), &m_Widget.proxy());
    EXPECT_EQ(m_Widget.proxy().rowCount(), 1);
    // A null session is valid input and empties the list, while the proxy object itself stays.
    m_Widget.initializeWidget(nullptr);
    EXPECT_EQ(m_Widget.proxy().rowCount(), 0);
}

TEST_F(VipWidgetControllerTest, SortAndFilterActionsAreSavedOnlyWhenTheyChangeSomething)
{
    // Made after the fixture connected the session, so only saves caused by the actions below are
    // counted.
    QSignalSpy saved(&options(), &dravo::config::TSidebarOptions::vipWidgetOptionsChanged);
    act(in::EGameActionType::SortVipsByStatus);
    act(in::EGameActionType::SortVipsByStatus);
    EXPECT_EQ(saved.count(), 1) << "the second sort changes nothing";
    // Sorting replaces the whole stored order with the one key 2 and does not add to an earlier
    // order.
    EXPECT_EQ(options().vipWidgetOptions().vipSortOrder, std::vector<std::int32_t>({ 2 }));

    act(in::EGameActionType::HideOfflineVips);
    act(in::EGameActionType::HideOfflineVips);
    act(in::EGameActionType::ShowVipGroups);
    // One save from sorting, one from the first hide and one from showing groups make 3. Hiding is
    // not a toggle: a toggle would have saved a fourth time and left the flag false.
    EXPECT_EQ(saved.count(), 3);
    EXPECT_TRUE(options().vipWidgetOptions().hideOfflineVips);
    EXPECT_TRUE(options().vipWidgetOptions().showGrouped);

    // Options brought from elsewhere are applied and not written back.
    QSignalSpy config(
        &m_Widget.proxy(), &dravo::creatures::TVipWidgetDataModelSortFilterProxy::configChanged);
    QSignalSpy groups(
        &m_Widget.proxy(), &dravo::creatures::TVipWidgetDataModelSortFilterProxy::showGroupsChanged);
    // Works on a copy, so hideOfflineVips keeps its value and just the two fields set below
    // differ.
    dravo::config::TVipWidgetOptions stored = options().vipWidgetOptions();
    stored.showGrouped = false;
    stored.vipSortOrder = { 0, 1 };
    options().setVipWidgetOptions(stored);
    EXPECT_FALSE(m_Widget.proxy().showGroups());
    EXPECT_EQ(m_Widget.proxy().sortOrder(), std::vector<std::int32_t>({ 0, 1 }));
    EXPECT_EQ(groups.count(), 1);
    // The grouping change is announced once to the view, but configChanged stays silent. Otherwise
    // options and proxy could answer each other in a circle.
    EXPECT_EQ(config.count(), 0);
}

TEST_F(VipWidgetControllerTest, TheAddGroupDialogNamesTheGroupsLeftOrTheMessageSaysThereAreNone)
{
    act(in::EGameActionType::OpenAddVipGroupDialog);
    EXPECT_NE(m_Widget.addGroupDialog().dialogItem(), nullptr);
    EXPECT_EQ(m_Widget.addGroupDialog().caption(), qtTrId("add_new_vip_group_caption").arg(3));
    // Calls the confirmation handler directly in place of a click on the button in QML.
    m_Widget.addGroupDialog().onOkClicked(QStringLiteral("hunters"));
    ASSERT_EQ(m_Published.count(), 1);
    EXPECT_EQ(published(0)->getActionType(), dravo::input::EGameActionType::AddNewVipGroup);
    EXPECT_EQ(static_cast<const in::TGameActionVipGroup &>(*published(0)).getGroupName(),
        QStringLiteral("hunters"));

    // Keeps the same groups and changes just the number left to 0, so nothing else can explain the
    // different outcome.
    m_pStorage->setGroups(m_pStorage->getGroupList(), 0);
    act(in::EGameActionType::OpenAddVipGroupDialog);
    EXPECT_EQ(m_Widget.addGroupDialog().dialogItem(), nullptr);
    EXPECT_EQ(m_Widget.messageDialog().caption(), qtTrId("no_more_userdefined_groups_caption"));
}

// The name is looked up once, on opening, and gives group 1 with its flag set. The storage then
// gets another "friends" with id 9 and the flag cleared, yet the update still carries 1 and 1.
TEST_F(VipWidgetControllerTest, AGroupEditKeepsTheGroupFoundWhenTheDialogOpened)
{
    m_Widget.handleGameAction(
        std::make_shared<in::TGameActionOpenEditVipGroupDialog>(QStringLiteral("friends")));
    EXPECT_NE(m_Widget.editGroupDialog().dialogItem(), nullptr);
    m_pStorage->setGroups({ { 9, QStringLiteral("friends"), false } }, 3);
    m_Widget.editGroupDialog().onOkClicked(QStringLiteral("buddies"));
    ASSERT_EQ(m_Published.count(), 1);
    // The pointer returned by published() is a temporary, but the spy's record shares the action
    // and keeps it alive while the reference is used.
    const auto &update = static_cast<const in::TGameActionRequestVipGroupUpdate &>(*published(0)).getValue();
    EXPECT_EQ(update.groupID, 1);
    EXPECT_EQ(update.groupName, QStringLiteral("buddies"));
    EXPECT_EQ(update.flag, 1);

    // A name the storage does not hold opens nothing.
    m_Widget.handleGameAction(
        std::make_shared<in::TGameActionOpenEditVipGroupDialog>(QStringLiteral("nobody")));
    EXPECT_EQ(m_Widget.editGroupDialog().dialogItem(), nullptr);
    // With no group remembered, a late edit publishes nothing, so the count stays at the 1 from
    // the rename above.
    m_Widget.onGroupNameEditedReceived(QStringLiteral("renamed"));
    EXPECT_EQ(m_Published.count(), 1) << "group 255 stands for none";
}

// An open edit remembers an id of the old character's list. In another list the same id could
// belong to a different group, so the change of session has to close the dialogs and forget the
// id.
TEST_F(VipWidgetControllerTest, ANewSessionClosesTheOldCharactersDialogs)
{
    m_Widget.handleGameAction(
        std::make_shared<in::TGameActionOpenEditVipGroupDialog>(QStringLiteral("friends")));
    m_Widget.handleGameAction(std::make_shared<in::TGameActionOpenEditVipDialog>(QStringLiteral("Zed")));
    act(in::EGameActionType::OpenAddVipDialog);
    EXPECT_NE(m_Widget.editVipDialog().dialogItem(), nullptr);
    EXPECT_NE(m_Widget.addVipDialog().dialogItem(), nullptr);

    QTemporaryDir otherDirectory;
    // The second session has its own directory and an empty storage, so nothing is shared with the
    // first.
    auto pOther = makeVipSession(makeVipConfiguration(otherDirectory), std::make_shared<TVipStorage>());
    m_Widget.initializeWidget(pOther);
    EXPECT_EQ(m_Widget.editVipDialog().dialogItem(), nullptr);
    EXPECT_EQ(m_Widget.addVipDialog().dialogItem(), nullptr);
    EXPECT_EQ(m_Widget.editGroupDialog().dialogItem(), nullptr);
    m_Widget.onGroupNameEditedReceived(QStringLiteral("buddies"));
    EXPECT_EQ(m_Published.count(), 0) << "the old character's group is not renamed in the new list";
}

TEST_F(VipWidgetControllerTest, EditingAVipPublishesItsEditedRecord)
{
    m_Widget.handleGameAction(std::make_shared<in::TGameActionOpenEditVipDialog>(QStringLiteral("zed")));
    EXPECT_EQ(m_Widget.editVipDialog().dialogItem(), nullptr) << "names are matched with their case";
    m_Widget.handleGameAction(std::make_shared<in::TGameActionOpenEditVipDialog>(QStringLiteral("Zed")));
    QQuickItem *pItem = m_Widget.editVipDialog().dialogItem();
    // Fatal on failure, since the item is dereferenced next.
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->property("vipName").toString(), QStringLiteral("Zed"));

    m_Widget.editVipDialog().onOkClicked(4, QStringLiteral("hunter"), true);
    ASSERT_EQ(m_Published.count(), 1);
    const auto &entry = static_cast<const in::TGameActionRequestVipDataUpdate &>(*published(0)).getValue();
    // The id 5 and the group 1 come from the stored record, while icon, description and
    // notification come from the dialog's confirmation.
    EXPECT_EQ(entry.characterID, 5u);
    EXPECT_EQ(entry.iconID, 4);
    EXPECT_EQ(entry.description, QStringLiteral("hunter"));
    EXPECT_TRUE(entry.notifyOnLogin);
    EXPECT_EQ(entry.groupIDs, std::vector<std::uint8_t>({ 1 }));
}

TEST_F(VipWidgetControllerTest, ADoubleClickOpensTheConversationAndARightClickTheMenu)
{
    m_Widget.onVipDoubleClicked(QStringLiteral("Zed"));
    ASSERT_EQ(m_Published.count(), 1);
    EXPECT_EQ(published(0)->getActionType(), in::TGameActionOpenMessageToChatChannel::ActionType);

    m_Widget.onVipOrGroupClicked(QStringLiteral("Zed"), QString(), Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(m_Published.count(), 1) << "a left click means nothing here";

    // The menu is not passed to the widget, so it has to exist before the right click whose
    // entries are read from it.
    dravo::gamewindow::TContextMenuController menu(
        m_window.engine(), m_window.rootItem(), std::make_shared<TIgnoredEventFilterModes>());
    m_Widget.onVipOrGroupClicked(QStringLiteral("Zed"), QString(), Qt::RightButton, Qt::NoModifier);
    // Records the layout alone: 11 entries in blocks of 4, 5, 1 and 1 with 3 separators between
    // them, 14 rows in all.
    std::vector<bool> separators;
    for (const dravo::gamewindow::TContextMenuEntryItem *pEntry : menu.entryItems())
        separators.push_back(pEntry->isSeparator());
    // Edit, remove, message, add | three sorts, hide offline, show groups | report | copy name.
    EXPECT_EQ(separators,
        std::vector<bool>({ false, false, false, false, true, false, false, false, false, false, true, false,
            true, false }));
    // Still the one action from the double click: opening the menu publishes nothing by itself.
    EXPECT_EQ(m_Published.count(), 1);
}

TEST_F(VipWidgetControllerTest, LogInsAndLogOutsPlayTheirSounds)
{
    QSignalSpy sounds(dravo::qmlcomponents::TSoundHelperService::instance().get(),
        &dravo::qmlcomponents::TSoundHelperService::publishGameAction);
    // Emits the storage's signal directly, once for each of three states. Two sounds for three
    // signals show that merely being online is silent.
    for (const auto state : { dravo::creatures::VipStateLoggedIn, dravo::creatures::VipStateLoggedOut,
             dravo::creatures::VipStateOnline })
        emit m_pStorage->loginOrLogoutStateUpdate(state);
    EXPECT_EQ(sounds.count(), 2);
}

} // namespace
