/*
 * Runs a game client built on a temporary folder and its own QML engine through the events that
 * end in a try to start the launcher: a restart action and an assets error. Two spies count what
 * comes out, error popups and the signal that the client is ready to close. The fixture registers
 * resources and QML types, then initializes the client, so every test starts from a client that is
 * ready. The outcome after an assets error depends on whether the package was declared up to date
 * beforehand.
 */
#include "ForcePatchMarkerGuard.h"
#include "client/ClientResources.h"
#include "client/gameclient/TGameClient.h"
#include "client/launcher/LauncherHelpers.h"
#include "config/clientoptions/TClientOptions.h"
#include "config/dravoconfig/TDravoConfig.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/IGameAction.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "support/Eventually.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Lets a test hand the client an action of a chosen type without building the real action.
class TTypedGameAction : public dravo::input::IGameAction {
public:
    explicit TTypedGameAction(dravo::input::EGameActionType type)
        : m_type(type)
    {
    }
    dravo::input::EGameActionType getActionType() const override { return m_type; }

private:
    dravo::input::EGameActionType m_type;
};

// No launcher lies above the test program, so every start attempt fails.
class LauncherHandOverTest : public ::testing::Test {
protected:
    // The spies are attached in the initializer list, before initialize() runs, so an error raised
    // while initializing would be counted too and upset the exact counts below.
    LauncherHandOverTest()
        : m_client(&m_engine,
              std::make_shared<dravo::shared::TDravoFileSystemHelper>(
                  QDir(m_directory.path()), std::make_shared<::shared::TFileSystemHelper>()),
              std::make_shared<dravo::config::TClientOptions>(),
              std::make_shared<dravo::config::TDravoConfig>(std::make_shared<QSettings>(
                  m_directory.filePath(QStringLiteral("config.ini")), QSettings::IniFormat)),
              nullptr, nullptr)
        , m_readyToClose(&m_client, &dravo::client::TGameClient::clientReadyToClose)
        , m_errors(&m_client, &dravo::client::TGameClient::showErrorAsPopupAndCriticalLog)
    {
        dravo::client::initializeClientResources();
        // The game window's map pane is made of the module's types.
        dravo::qmlcomponents::registerQmlTypes();
        m_client.initialize();
    }

    static QString markerPath() { return ForcePatchMarkerGuard::markerPath(); }

    ForcePatchMarkerGuard m_markerGuard;
    QTemporaryDir m_directory;
    QQmlEngine m_engine;
    // Stands after the folder and the engine it is built from and before the spies that watch it:
    // members are built in this order and destroyed in reverse.
    dravo::client::TGameClient m_client;
    QSignalSpy m_readyToClose;
    QSignalSpy m_errors;
};

TEST_F(LauncherHandOverTest, OpenLauncherActionThatFailsKeepsTheClientOpen)
{
    // If a launcher were found here, the start below could succeed and the test would prove
    // nothing, so it stops at once.
    ASSERT_FALSE(dravo::client::findLauncher(QDir(QCoreApplication::applicationDirPath())));
    m_client.handleGameAction(
        std::make_shared<TTypedGameAction>(dravo::input::EGameActionType::CapacityWarning));
    EXPECT_EQ(m_errors.count(), 0) << "other actions are not the client's";

    m_client.handleGameAction(
        std::make_shared<TTypedGameAction>(dravo::input::EGameActionType::RestartClient));
    // Has to be fatal, since at(0) below needs a recorded signal.
    ASSERT_EQ(m_errors.count(), 1);
    EXPECT_EQ(m_errors.at(0).at(0).toString(), qtTrId("launcher_start_failed"));
    EXPECT_EQ(m_readyToClose.count(), 0);
}

TEST_F(LauncherHandOverTest, AssetErrorOfAnUpToDatePackageLeavesTheMarkerAndAMessageForTheWindow)
{
    // This flag selects the outcome: without it the same error ends in launcher_start_failed, as
    // the last test shows.
    m_client.setPackageIsUpToDate(true);
    m_client.onAssetsError();
    // The error is reported twice, yet one popup is expected below.
    m_client.onAssetsError();

    EXPECT_TRUE(dravo::client::forcePatchMarkerExists());
    // QFileInfo also gives size 0 for a file that does not exist, so this says something only
    // together with the check above.
    EXPECT_EQ(QFileInfo(markerPath()).size(), 0);
    EXPECT_EQ(m_client.getPendingStartupError(), qtTrId("launcher_start_pointless_due_to_files_uptodate"));
    EXPECT_EQ(m_errors.count(), 0) << "held for the game window";
    EXPECT_EQ(m_readyToClose.count(), 0);

    // The hand-over builds the game window at once, to show the message there.
    EXPECT_EVENTUALLY_EQ(m_errors.count(), 1);
    EXPECT_EQ(m_errors.at(0).at(0).toString(), qtTrId("launcher_start_pointless_due_to_files_uptodate"));
    EXPECT_NE(m_client.getGameWindowController(), nullptr);
    // Once shown, the message is no longer pending, so it is not held for another window.
    EXPECT_TRUE(m_client.getPendingStartupError().isEmpty());
}

TEST_F(LauncherHandOverTest, AssetErrorWithoutALauncherReportsItAndStaysOpen)
{
    m_client.onAssetsError();
    ASSERT_EQ(m_errors.count(), 1);
    EXPECT_EQ(m_errors.at(0).at(0).toString(), qtTrId("launcher_start_failed"));
    EXPECT_EQ(m_readyToClose.count(), 0);
}

} // namespace
