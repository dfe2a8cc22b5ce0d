// The unjustified-points widget shows the session's storage and the
// character's mark, follows both as they change and keeps its maximised
// state in the character's sidebar options.
#include "SidebarTestWindow.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/sidebar/TSidebarOptions.h"
#include "creatures/creature/TCreature.h"
#include "creatures/unjustifiedpoints/TUnjustifiedPointsStorage.h"
#include "creatures/view/CreaturesViewQmlTypeRegistration.h"
#include "creatures/view/unjustifiedpoints/TUnjustifiedPointsWidgetController.h"
#include "gamewindow/qmltypes/GameWindowQmlTypeRegistration.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "support/TMockGameSession.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using dravo::creatures::TCreature;
using dravo::creatures::TUnjustifiedPointsStorage;
using dravo::creatures::TUnjustifiedPointsWidgetController;
using ::testing::NiceMock;
using ::testing::Return;

// Joins a mocked session to a real storage, a real configuration and a real widget, so the tests
// change the data and watch the widget react. NiceMock keeps calls without an expectation from
// filling the output with warnings.
class UnjustifiedPointsWidgetControllerTest : public ::testing::Test {
protected:
    UnjustifiedPointsWidgetControllerTest()
    {
        // The sidebar options have to be registered as a part of the configuration before a test
        // asks for them, since options() dereferences what it gets.
        m_pConfiguration->registerPart(std::make_shared<dravo::config::TSidebarOptions>());
        ON_CALL(*m_pSession, getCharacterConfigurationManager()).WillByDefault(Return(m_pConfiguration));
        ON_CALL(*m_pSession, getUnjustifiedPointsStorage()).WillByDefault(Return(m_pStorage));
        // The lambda reads the member at each call. Return would keep the pointer it has now,
        // which is null, and a character that a test creates later would never be seen.
        ON_CALL(*m_pSession, getPlayerCreature()).WillByDefault([this] { return m_pPlayer; });
    }

    dravo::config::TSidebarOptions &options() const { return *m_pConfiguration->getSidebarOptions(); }

    // Before the window, which registers the QML types and files.
    static bool registerViews()
    {
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::gamewindow::registerGameWindowQmlTypes);
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::creatures::registerCreaturesViewQmlTypes);
        return true;
    }

    // This member exists for its place: it is initialised before the window below it, so the
    // registrars are known by the time the window registers the QML types.
    bool m_viewsRegistered = registerViews();
    TSidebarTestWindow m_window;
    // The configuration is built on this directory's path, so the directory has to be declared
    // first. It is deleted together with the fixture.
    QTemporaryDir m_directory;
    std::shared_ptr<dravo::config::TCharacterConfigurationManager> m_pConfiguration =
        std::make_shared<dravo::config::TCharacterConfigurationManager>(
            std::make_shared<dravo::shared::TDravoFileSystemHelper>(
                QDir(m_directory.path()), std::make_shared<::shared::TFileSystemHelper>()));
    std::shared_ptr<TUnjustifiedPointsStorage> m_pStorage = std::make_shared<TUnjustifiedPointsStorage>();
    // Null until a test creates the character.
    std::shared_ptr<TCreature> m_pPlayer;
    std::shared_ptr<NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    // Declared last, because it needs the window's root item and engine, and therefore destroyed
    // first.
    TUnjustifiedPointsWidgetController m_widget { m_window.rootItem(), m_window.engine() };
};

TEST_F(UnjustifiedPointsWidgetControllerTest, ShowsTheStoredWindowsAsSharesAndCountsAndFollowsTheirChanges)
{
    EXPECT_EQ(m_widget.progressWeek(), 0.0f) << "no storage before a session";
    m_widget.initializeWidget(m_pSession);
    // The spy begins after the initialisation, so the two signals counted below belong to the two
    // setter calls.
    QSignalSpy changed(&m_widget, &TUnjustifiedPointsWidgetController::displayDataChanged);

    // The arguments go in pairs of percentage and kills for day, week and month, followed by the
    // skull duration. The week's 45 and 7 thus read back as a share of 0.45 and 7 kills.
    m_pStorage->setUnjustifiedPoints(10, 3, 45, 7, 100, 12, 2);
    m_pStorage->setOpenPvpSituationCount(4);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FLOAT_EQ(m_widget.progressDay(), 0.10f);
    EXPECT_FLOAT_EQ(m_widget.progressWeek(), 0.45f);
    EXPECT_FLOAT_EQ(m_widget.progressMonth(), 1.0f);
    EXPECT_EQ(m_widget.fullKillsToNextSkullDay(), 3u);
    EXPECT_EQ(m_widget.fullKillsToNextSkullWeek(), 7u);
    EXPECT_EQ(m_widget.fullKillsToNextSkullMonth(), 12u);
    EXPECT_EQ(m_widget.skullDuration(), 2u);
    EXPECT_EQ(m_widget.openPvpSituationCount(), 4u);

    // The view reads the same through the widget's item.
    QQuickItem *pItem = m_widget.widgetQuickItem();
    ASSERT_NE(pItem, nullptr);
    // The controller is put into the item's property by hand, so that the bindings of the view
    // read from this very object.
    pItem->setProperty("widgetController", QVariant::fromValue<QObject *>(&m_widget));
    QObject *pWeekKills = pItem->findChild<QObject *>(QStringLiteral("unjustifiedWeekKills"));
    ASSERT_NE(pWeekKills, nullptr);
    EXPECT_EQ(pWeekKills->property("text").toString(), QStringLiteral("7"));

    // A new session leaves the old storage behind.
    auto pOther = std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    // No answers are set up for this second session, in contrast to the fixture's own one.
    m_widget.initializeWidget(pOther);
    // The switch of sessions may signal by itself, so the spy is emptied first. The change to 9 in
    // the old storage must then neither signal nor show up in the count.
    changed.clear();
    m_pStorage->setOpenPvpSituationCount(9);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(m_widget.openPvpSituationCount(), 0u);
}

TEST_F(UnjustifiedPointsWidgetControllerTest, TheSkullsFollowTheCharactersMarkAlsoWhenItComesLater)
{
    // The session still answers with no character here. The widget has to accept that and show
    // neither skull.
    m_widget.initializeWidget(m_pSession);
    EXPECT_TRUE(m_widget.currentSkullSource().isEmpty());
    EXPECT_TRUE(m_widget.nextSkullSource().isEmpty()) << "no character yet";

    QSignalSpy changed(&m_widget, &TUnjustifiedPointsWidgetController::displayDataChanged);
    m_pPlayer = std::make_shared<TCreature>();
    m_pPlayer->setPlayerKillerMark(1);
    // The session is asked for a character only when this signal announces one. The mark was set
    // beforehand, so a single change of the display is expected.
    emit m_pSession->playerCreatureAddedToCreatureStorage(m_pPlayer);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(m_widget.currentSkullSource().isEmpty()) << "an attacker has no skull";
    EXPECT_EQ(m_widget.nextSkullSource(), QStringLiteral("image://creaturestateflags-playerkiller/3"));

    struct Row {
        std::uint8_t mark;
        const char *current;
        const char *next;
    };
    // For the marks 4 and 5 the current image is one below the mark. After mark 5 the next image
    // stays at 4, as there is no further step, and mark 6 shows the same as mark 1: no current
    // skull and image 3 as the next.
    const Row rows[] = { { 4, "image://creaturestateflags-playerkiller/3",
                             "image://creaturestateflags-playerkiller/4" },
        { 5, "image://creaturestateflags-playerkiller/4", "image://creaturestateflags-playerkiller/4" },
        { 6, "", "image://creaturestateflags-playerkiller/3" } };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.mark);
        changed.clear();
        // Each row's mark differs from the one before it, 1, 4, 5, 6, so every step has to signal
        // exactly once.
        m_pPlayer->setPlayerKillerMark(row.mark);
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(m_widget.currentSkullSource(), QLatin1String(row.current));
        EXPECT_EQ(m_widget.nextSkullSource(), QLatin1String(row.next));
    }
}

TEST_F(UnjustifiedPointsWidgetControllerTest, TheMaximisedStateComesFromTheOptionsAndGoesBackToThem)
{
    dravo::config::TSidebarWidgetBaseOptions minimised;
    minimised.contentMaximized = false;
    // The options are written before the initialisation, so the starting state has to come from
    // them.
    options().setUnjustifiedPointsWidgetOptions(minimised);
    m_widget.initializeWidget(m_pSession);
    EXPECT_FALSE(m_widget.isMaximized());

    m_widget.maximizeWidget();
    // The state is read back from the options only after it has been saved explicitly.
    m_widget.saveWidgetOptions();
    EXPECT_TRUE(options().unjustifiedPointsWidgetOptions().contentMaximized);
    EXPECT_EQ(options().unjustifiedPointsWidgetOptions().contentHeight, 0);

    // The widget is maximised at this point. Writing the options has to minimise it again without
    // another initialisation.
    options().setUnjustifiedPointsWidgetOptions(minimised);
    EXPECT_FALSE(m_widget.isMaximized()) << "a change of the options reaches the widget";
}

} // namespace
