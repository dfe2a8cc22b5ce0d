/*
 * Follows a screenshot from the request to the file. The first tests cover the choice by reason
 * and the server event that becomes an action, and the writer tests then store small images
 * directly and check names, collisions and refused writes. The manager tests drive a real,
 * software-drawn window: a request waits in the manager, a grab is handled once the window draws,
 * and a writer then stores the picture and publishes actions for the player. Because of this,
 * those tests must keep the event loop running until a result shows, and only then wait for the
 * writers. The fixtures build on one another and share a temporary folder, so file lists hold only
 * what the test itself wrote.
 */
#include "../network/ManualClock.h"
#include "config/clientoptions/TClientOptions.h"
#include "creatures/creature/TCreature.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionAddTextMessage.h"
#include "input/gameactions/TGameActionTakeManualScreenshot.h"
#include "input/gameactions/TGameActionValue.h"
#include "proto/MiscellaneousMessages.pb.h"
#include "screenshot/EScreenshotReason.h"
#include "screenshot/TScreenshotManager.h"
#include "screenshot/TScreenshotWriter.h"
#include "screenshot/handlers/TScreenshotProtocolMessageHandler.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "support/Eventually.h"
#include "support/FullDisk.h"
#include "support/TMockGameSession.h"
#include "support/TestText.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>

namespace {

using dravo::config::EClientOption;
using dravo::config::TClientOptions;
using dravo::screenshot::EScreenshotReason;
using dravo::screenshot::TScreenshotManager;
using dravo::screenshot::TScreenshotSeries;

using Automatic = dravo::input::TGameActionTakeAutomaticScreenshot;

// One row of options and the verdict expected. `ownOption` goes into both the level-up and the low
// hit points option, so a row need not say which of the two its reason reads.
struct TEnabledCase {
    int reason;
    bool autoScreenshots;
    bool ownOption;
    bool enabled;
};

// Reasons with an option of their own need the automatic screenshots too;
// the others never read an option.
TEST(ScreenshotReasonTest, AReasonIsEnabledByItsOwnOptionAndTheAutomaticScreenshots)
{
    // Reason 7 is tried with either option missing: { 7, true, false, false } has the automatic
    // screenshots on but its own option off, and is refused. The last four rows have both options
    // off and are still enabled, which shows that these reasons depend on neither.
    const TEnabledCase rows[] = {
        { 7, true, true, true },
        { 7, false, true, false },
        { 7, true, false, false },
        { 53, true, true, true },
        { 101, false, false, true },
        { 100, false, false, true },
        { 0, false, false, true },
        { 30, false, false, true },
    };
    for (const TEnabledCase &row : rows) {
        // Fresh options for each row, so that no setting carries over from the row before.
        TClientOptions options;
        options.setBoolOption(EClientOption::screenshotsAutoScreenshotsEnabled, row.autoScreenshots);
        options.setBoolOption(EClientOption::screenshotsLevelUpEnabled, row.ownOption);
        options.setBoolOption(EClientOption::screenshotsLowHitPointsEnabled, row.ownOption);
        EXPECT_EQ(dravo::screenshot::isScreenshotEnabledForReason(options, EScreenshotReason(row.reason)),
            row.enabled)
            << row.reason;
    }
    EXPECT_EQ(dravo::screenshot::getScreenshotReasonName(EScreenshotReason::GiftOfLife), "GiftOfLife");
    EXPECT_EQ(dravo::screenshot::getScreenshotReasonName(EScreenshotReason::Hotkey), "Hotkey");
    // 77 stands for a value without a name of its own; it gets the general word, so a file name
    // can still be formed.
    EXPECT_EQ(dravo::screenshot::getScreenshotReasonName(EScreenshotReason(77)), "Screenshot");
}

// The handler passes the event number on unchanged as the value of an automatic screenshot action.
// Whether that reason is enabled is not asked here.
TEST(ScreenshotProtocolMessageHandlerTest, AServerEventAsksForTheScreenshotOfItsReason)
{
    dravo::screenshot::TScreenshotProtocolMessageHandler handler;
    QSignalSpy published(&handler, &dravo::screenshot::TScreenshotProtocolMessageHandler::publishGameAction);
    dravo::protobuf::protocol::GameserverMessageScreenshotEvent message;
    message.set_event(13);
    handler.handleScreenshotEventMessage(message);
    ASSERT_EQ(published.count(), 1);
    const auto pAction = published.at(0).at(0).value<std::shared_ptr<dravo::input::IGameAction>>();
    EXPECT_EQ(std::dynamic_pointer_cast<Automatic>(pAction)->getValue(), 13);

    // 14 directly follows the accepted 13, and 0 is refused as well. The count checked after the
    // loop is still 1, so a refused event throws without having published an action.
    for (const int event : { 0, 14 }) {
        message.set_event(event);
        EXPECT_THROW(handler.handleScreenshotEventMessage(message), std::runtime_error);
    }
    EXPECT_EQ(published.count(), 1);
}

// A screenshots directory of its own for each test.
class ScreenshotFilesFixture : public testing::Test {
protected:
    ScreenshotFilesFixture()
        : m_pFileSystemHelper(std::make_shared<dravo::shared::TDravoFileSystemHelper>(
              QDir(m_base.path()), std::make_shared<::shared::TFileSystemHelper>()))
    {
    }

    // Reads the directory anew on each call, so it can be polled while writers are at work. The
    // order is by name, which the tests below rely on when they compare lists or index into them.
    QStringList writtenFiles() const
    {
        return m_pFileSystemHelper->getScreenshotsDirectory().entryList(QDir::Files, QDir::Name);
    }

    // The plain colour works as a label: a picture read back from disk tells by one pixel which
    // image of a series it was.
    static QImage makeImage(QRgb color)
    {
        QImage image(8, 4, QImage::Format_ARGB32);
        image.fill(color);
        return image;
    }

    // Must stay declared before the helper, whose initialiser takes the path of this folder.
    // Members are destroyed in reverse, so the folder is removed after the fixture has let go of
    // the helper.
    QTemporaryDir m_base;
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> m_pFileSystemHelper;
};

using ScreenshotWriterTest = ScreenshotFilesFixture;

// 20:30:15.042 on 5 November 2023.
const QDateTime LevelUpTime(QDate(2023, 11, 5), QTime(20, 30, 15, 42));

TEST_F(ScreenshotWriterTest, ASeriesIsNamedByTimeCharacterReasonAndPlaceTheEventFrameLast)
{
    TScreenshotSeries series { { makeImage(0xff000001), makeImage(0xff000002), makeImage(0xff000003) },
        QStringLiteral("LevelUp"), dravo::screenshot::makeScreenshotCharacterPart(QStringLiteral("Hero")) };
    // Needs no using declaration, as the function is found through the namespaces of its
    // arguments.
    const QStringList paths = writeScreenshotSeries(*m_pFileSystemHelper, LevelUpTime, series);
    EXPECT_EQ(writtenFiles(),
        QStringList({ "2023-11-05_203015042_Hero_LevelUp_1.png", "2023-11-05_203015042_Hero_LevelUp_2.png",
            "2023-11-05_203015042_Hero_LevelUp_3.png" }));
    ASSERT_EQ(paths.size(), 3);
    // The third image had the colour 0xff000003, so the numbers follow the order of the list and
    // the last path returned belongs to the last image.
    EXPECT_EQ(QImage(paths.last()).pixel(0, 0), 0xff000003u);

    // A series of one image gets no number, and an empty character name adds no part and no second
    // underscore. The three files from before are still there, hence the check with contains
    // instead of a whole list.
    series.images.resize(1);
    series.characterPart = dravo::screenshot::makeScreenshotCharacterPart(QString());
    series.reasonName = QStringLiteral("Hotkey");
    writeScreenshotSeries(*m_pFileSystemHelper, LevelUpTime, series);
    EXPECT_TRUE(writtenFiles().contains("2023-11-05_203015042_Hotkey.png"));
}

TEST_F(ScreenshotWriterTest, ANameCannotLeadOutOfTheDirectoryAndTheSameMillisecondAddsANumber)
{
    // The two slashes and the backslash are dropped while the dots stay: ../..\Evil/One becomes
    // ....EvilOne, behind the underscore that joins it to the time. Without separators the dots
    // cannot climb to a parent directory.
    const QString part = dravo::screenshot::makeScreenshotCharacterPart(QStringLiteral("../..\\Evil/One"));
    EXPECT_EQ(part, "_....EvilOne");
    const TScreenshotSeries series { { makeImage(0xff00ff00) }, QStringLiteral("Hotkey"), part };
    for (int i = 0; i < 3; ++i)
        writeScreenshotSeries(*m_pFileSystemHelper, LevelUpTime, series);
    // The first file has no number and the next two get -2 and -3, so nothing is overwritten. The
    // unnumbered one is listed last because '-' sorts before '.'.
    EXPECT_EQ(writtenFiles(),
        QStringList({ "2023-11-05_203015042_....EvilOne_Hotkey-2.png",
            "2023-11-05_203015042_....EvilOne_Hotkey-3.png",
            "2023-11-05_203015042_....EvilOne_Hotkey.png" }));
}

TEST_F(ScreenshotWriterTest, AnUnwritableDirectoryThrowsAndLeavesNothing)
{
    // A file where the directory should be.
    QFile blocker(QDir(m_base.path()).filePath(QStringLiteral("screenshots")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const TScreenshotSeries series { { makeImage(0xff00ff00) }, QStringLiteral("Hotkey"), QString() };
    EXPECT_THROW(writeScreenshotSeries(*m_pFileSystemHelper, LevelUpTime, series), std::runtime_error);
}

// A disk full to its last byte refuses a picture smaller than the file
// buffer as one larger than it: the player's earlier screenshot stays as it
// was, no empty picture is left under the new name, and the error names it.
struct TFullDiskScreenshot {
    // Which way the disk is made full, and the picture's width and height in pixels.
    dravo::test::EFullDisk disk;
    int side;
};

// GoogleTest calls this to print the parameter when a case fails; otherwise it would show the
// bytes of the struct.
void PrintTo(const TFullDiskScreenshot &row, std::ostream *pStream)
{
    *pStream << dravo::test::fullDiskName(row.disk) << " " << row.side;
}

// The base already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ScreenshotOnAFullDiskTest : public ScreenshotFilesFixture,
                                  public testing::WithParamInterface<TFullDiskScreenshot> { };

TEST_P(ScreenshotOnAFullDiskTest, LeavesNoPictureAndNamesIt)
{
    const TFullDiskScreenshot &row = GetParam();
    const dravo::test::TFullDisk disk(row.disk, QDir(m_base.path()).filePath(QStringLiteral("screenshots")));
    // A machine that cannot provide this kind of full disk skips the case instead of failing it.
    if (!disk.whyNotAvailable().isEmpty())
        GTEST_SKIP() << disk.whyNotAvailable().toStdString();
    // Written while there is still room, and under another reason, so that its name differs from
    // that of the picture refused later.
    const TScreenshotSeries earlier { { makeImage(0xff00ff00) }, QStringLiteral("LevelUp"), QString() };
    const QStringList kept = writeScreenshotSeries(*m_pFileSystemHelper, LevelUpTime, earlier);
    ASSERT_EQ(kept.size(), 1);
    QFile keptFile(kept.first());
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    const QByteArray keptPicture = keptFile.readAll();
    keptFile.close();
    // Noise, which the picture's encoding cannot pack below its own size.
    QImage picture(row.side, row.side, QImage::Format_RGB32);
    // A fixed seed gives the same picture in every run. With three random bytes a pixel, side 16
    // holds 768 bytes of colour and side 128 holds 49152, which puts the two sizes on either side
    // of the file buffer.
    QRandomGenerator random(5);
    for (int y = 0; y < row.side; ++y) {
        for (int x = 0; x < row.side; ++x)
            picture.setPixel(x, y, random.generate() | 0xff000000);
    }

    std::string error;
    {
        // The disk stays full while this object lives. The block ends before the checks, which
        // then read the folder under normal conditions.
        const auto full = disk.fill(0);
        error = dravo::test::errorOf([&] {
            writeScreenshotSeries(*m_pFileSystemHelper, LevelUpTime,
                TScreenshotSeries { { picture }, QStringLiteral("Hotkey"), QString() });
        });
    }
    // Only the earlier file may be listed; an empty or partial picture under the new name would
    // show up as a second entry.
    EXPECT_EQ(writtenFiles(), QStringList { QFileInfo(kept.first()).fileName() });
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(keptFile.readAll(), keptPicture);
    const QString named =
        m_pFileSystemHelper->getScreenshotFilePath(QStringLiteral("2023-11-05_203015042_Hotkey.png"));
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    // What follows the path is the reason for the failure, which may differ between the two kinds
    // of disk.
    EXPECT_EQ(error.rfind(dravo::test::text(QStringLiteral("I/O error on file '%1': ").arg(named)), 0), 0u)
        << error;
}

INSTANTIATE_TEST_SUITE_P(Pictures, ScreenshotOnAFullDiskTest,
    testing::Values(TFullDiskScreenshot { dravo::test::EFullDisk::FileSizeLimit, 16 },
        TFullDiskScreenshot { dravo::test::EFullDisk::FileSizeLimit, 128 },
        TFullDiskScreenshot { dravo::test::EFullDisk::SmallTmpfs, 16 },
        TFullDiskScreenshot { dravo::test::EFullDisk::SmallTmpfs, 128 }),
    [](const testing::TestParamInfo<TFullDiskScreenshot> &info) {
        // Joins the kind of disk and the side, as in a name ending in _16 or _128, so the four
        // cases have distinct names.
        return std::string(dravo::test::fullDiskName(info.param.disk)) + "_" +
            std::to_string(info.param.side);
    });

// A real window whose content the manager grabs.
class ScreenshotManagerTest : public ScreenshotFilesFixture {
protected:
    // Builds a 64 by 32 window with a blue background and a 16 by 8 map rectangle at its top left
    // corner. The two sizes and colours let a test tell a grab of the whole client from one of the
    // game view. No session is set on the manager here, so a test that wants the character in the
    // file name must set it.
    ScreenshotManagerTest()
    {
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick 2.15\n"
                          "Rectangle { width: 64; height: 32; color: \"#2040c0\"\n"
                          "  Item { objectName: \"mapWindowPane\"; Rectangle { objectName: \"mapWindow\";"
                          " width: 16; height: 8; color: \"#c04020\" } } }",
            QUrl());
        m_pContent.reset(qobject_cast<QQuickItem *>(component.create()));
        // Has to come before the window is created, since the backend cannot change once the scene
        // graph is in use. Software drawing needs no OpenGL.
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        m_pWindow = std::make_unique<QQuickWindow>();
        m_pWindow->resize(64, 32);
        m_pWindow->contentItem()->setSize(QSizeF(64, 32));
        // Sets the visual parent only; the item is still owned by m_pContent.
        m_pContent->setParentItem(m_pWindow->contentItem());
        m_pWindow->show();
        // Grabs the whole client unless a test turns this on again.
        m_pOptions->setBoolOption(EClientOption::screnshotsOnlyGameWindow, false);
        m_pManager = std::make_unique<TScreenshotManager>(
            m_pOptions, m_pFileSystemHelper, m_pClock, m_pWindow->contentItem(), m_pContent.get());
        m_pSession = std::make_shared<testing::NiceMock<dravo::test::TMockGameSession>>();
        m_pPlayer->setName(QStringLiteral("Hero"));
        ON_CALL(*m_pSession, getPlayerCreature()).WillByDefault(testing::Return(m_pPlayer));
    }

    // Takes the reason as a number, like the server event; the options decide whether the request
    // is accepted.
    void request(int reason) { m_pManager->handleGameAction(std::make_shared<Automatic>(reason)); }
    // Calls the slot directly instead of waiting for the timer. It is looked up by its name at run
    // time, so the spelling here must match the manager's exactly.
    void backlogTick() { QMetaObject::invokeMethod(m_pManager.get(), "onBacklockUpdateTriggered"); }
    // Grabs what is waiting and lets the window draw until the grab is handled.
    void grab()
    {
        ASSERT_TRUE(m_pManager->takeScreenshotIfEventIsWainting());
        m_pWindow->update();
    }
    // Waits for the writers and for their messages to be delivered.
    void settle()
    {
        // The order matters: the writers' messages arrive through the event loop, so processing
        // events before the last writer is done could miss one.
        m_pManager->waitForWriters();
        QCoreApplication::processEvents();
    }

    // The order of these members counts on destruction: the manager goes first, while the window,
    // item and options it was given still exist, and the engine goes last, after the item made
    // with it.
    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_pContent;
    std::unique_ptr<QQuickWindow> m_pWindow;
    std::shared_ptr<TClientOptions> m_pOptions = std::make_shared<TClientOptions>();
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<dravo::creatures::TCreature> m_pPlayer = std::make_shared<dravo::creatures::TCreature>();
    std::shared_ptr<testing::NiceMock<dravo::test::TMockGameSession>> m_pSession;
    std::unique_ptr<TScreenshotManager> m_pManager;
};

// A backlog tick never pushes a waiting screenshot aside; an event pushes a
// waiting backlog capture aside; turning the backlog off cancels only its own.
TEST_F(ScreenshotManagerTest, OneReasonWaitsAndTheLastAcceptedRequestWins)
{
    m_pOptions->setBoolOption(EClientOption::screenshotsUseBacklog, true);
    m_pManager->handleGameAction(std::make_shared<dravo::input::TGameActionTakeManualScreenshot>());
    backlogTick();
    // Neither the tick nor this request takes the place of the waiting hotkey screenshot.
    request(100);
    EXPECT_EQ(m_pManager->getPendingReason(), EScreenshotReason::Hotkey);

    // Losing the session stops the backlog timer but keeps the waiting request. Setting a session
    // again restarts the timer, as the backlog option is still on.
    m_pManager->setGameSession(nullptr);
    EXPECT_EQ(m_pManager->getPendingReason(), EScreenshotReason::Hotkey);
    EXPECT_FALSE(m_pManager->getBacklogTimer().isActive());
    m_pManager->setGameSession(m_pSession);
    EXPECT_TRUE(m_pManager->getBacklogTimer().isActive());

    // Taking the screenshot empties the one waiting place, so the next tick is accepted where the
    // earlier one was not.
    ASSERT_TRUE(m_pManager->takeScreenshotIfEventIsWainting());
    backlogTick();
    EXPECT_EQ(m_pManager->getPendingReason(), EScreenshotReason::BacklogCapture);
    // A level-up is accepted only with both options on; without them the backlog capture would
    // stay.
    m_pOptions->setBoolOption(EClientOption::screenshotsAutoScreenshotsEnabled, true);
    m_pOptions->setBoolOption(EClientOption::screenshotsLevelUpEnabled, true);
    request(7);
    EXPECT_EQ(m_pManager->getPendingReason(), EScreenshotReason::LevelUp);

    m_pOptions->setBoolOption(EClientOption::screenshotsUseBacklog, false);
    m_pManager->onScreenshotMangerOptionsChanged();
    EXPECT_EQ(m_pManager->getPendingReason(), EScreenshotReason::LevelUp);
    EXPECT_FALSE(m_pManager->getBacklogTimer().isActive());

    // With nothing waiting, turning the backlog on asks for a capture at once, without a tick.
    // Turning it off withdraws that capture, leaving None and nothing to take.
    ASSERT_TRUE(m_pManager->takeScreenshotIfEventIsWainting());
    m_pOptions->setBoolOption(EClientOption::screenshotsUseBacklog, true);
    m_pManager->onScreenshotMangerOptionsChanged();
    EXPECT_EQ(m_pManager->getPendingReason(), EScreenshotReason::BacklogCapture);
    m_pOptions->setBoolOption(EClientOption::screenshotsUseBacklog, false);
    m_pManager->onScreenshotMangerOptionsChanged();
    EXPECT_EQ(m_pManager->getPendingReason(), EScreenshotReason::None);
    EXPECT_FALSE(m_pManager->takeScreenshotIfEventIsWainting());
}

TEST_F(ScreenshotManagerTest, ALevelUpWithTheAutomaticScreenshotsOffIsNotTaken)
{
    // Its own option is on, so the refusal can come only from the automatic screenshots being off.
    m_pOptions->setBoolOption(EClientOption::screenshotsAutoScreenshotsEnabled, false);
    m_pOptions->setBoolOption(EClientOption::screenshotsLevelUpEnabled, true);
    request(7);
    EXPECT_FALSE(m_pManager->takeScreenshotIfEventIsWainting());
}

TEST_F(ScreenshotManagerTest, TheHotkeyWritesAPngWithItsTextKeysAndTellsThePlayer)
{
    QSignalSpy published(m_pManager.get(), &TScreenshotManager::publishGameAction);
    m_pManager->setGameSession(m_pSession);
    m_pManager->handleGameAction(std::make_shared<dravo::input::TGameActionTakeManualScreenshot>());
    grab();
    // The writer starts only after the window has drawn, so waiting for the writers right after
    // grab() could find none. Once a file is seen, settle() waits for it to be finished and for
    // its messages.
    EXPECT_EVENTUALLY(!writtenFiles().isEmpty());
    settle();
    ASSERT_EQ(writtenFiles().size(), 1);
    const QString name = writtenFiles().front();
    EXPECT_TRUE(name.endsWith("_Hero_Hotkey.png")) << name.toStdString();
    const QImage image(m_pFileSystemHelper->getScreenshotsDirectory().filePath(name));
    EXPECT_EQ(image.text("Software"), "Dravo Client");
    // Nineteen characters are a date and a time to the second with one character between them: 10
    // + 1 + 8. The value itself is not compared.
    EXPECT_EQ(image.text("Creation Time").size(), 19);
    EXPECT_EQ(image.size(), QSize(64, 32));
    // The point lies outside the 16 by 8 map rectangle and so shows the background's blue.
    EXPECT_EQ(image.pixel(40, 20), QColor("#2040c0").rgb());
    ASSERT_EQ(published.count(), 2);
    EXPECT_EQ(published.at(0).at(0).value<std::shared_ptr<dravo::input::IGameAction>>()->getActionType(),
        dravo::input::EGameActionType::AddSystemChatMessage);
    EXPECT_EQ(published.at(1).at(0).value<std::shared_ptr<dravo::input::IGameAction>>()->getActionType(),
        dravo::input::EGameActionType::SoundTrigger);
}

TEST_F(ScreenshotManagerTest, ABossEventWritesTheBacklogBeforeItsOwnFrameAndKeepsTheBacklog)
{
    m_pOptions->setBoolOption(EClientOption::screenshotsUseBacklog, true);
    m_pOptions->setBoolOption(EClientOption::screenshotsAutoScreenshotsEnabled, true);
    m_pOptions->setBoolOption(EClientOption::screenshotsBossKillEnabled, true);
    m_pOptions->setBoolOption(EClientOption::screnshotsOnlyGameWindow, true);
    m_pManager->setGameSession(m_pSession);
    // Waits for each capture to reach the backlog before asking for the next, because only one
    // request can wait at a time.
    for (std::size_t captures = 1; captures <= 3; ++captures) {
        backlogTick();
        grab();
        EXPECT_EVENTUALLY_EQ(m_pManager->getBacklog().size(), captures);
    }
    request(4);
    grab();
    // Three backlog pictures and the event's own frame make four files. They share one series
    // name, so sorting by name puts numbers 1 to 4 at indexes 0 to 3.
    EXPECT_EVENTUALLY_EQ(writtenFiles().size(), 4);
    settle();
    const QStringList files = writtenFiles();
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(files.at(i).endsWith(QStringLiteral("_Hero_BossDefeated_%1.png").arg(i + 1)));
    // Only the game view was grabbed.
    EXPECT_EQ(
        QImage(m_pFileSystemHelper->getScreenshotsDirectory().filePath(files.last())).size(), QSize(16, 8));
    // Writing the series does not use up the backlog; a second event soon after would still have
    // these captures.
    EXPECT_EQ(m_pManager->getBacklog().size(), 3u);
}

// A picture that cannot be written is told in red, naming what stood in its
// way, and leaves nothing behind.
struct TRefusedScreenshot {
    const char *what;
    // Makes the disk refuse; the refusal lasts while the result lives.
    std::function<std::unique_ptr<dravo::test::TFileSizeLimit>(const QString &folder)> refuse;
    // What the message names: the folder, or the picture in it.
    const char *named;
};

void PrintTo(const TRefusedScreenshot &row, std::ostream *pStream)
{
    *pStream << row.what;
}

// Takes over the window and manager of the other fixture and adds only the parameter.
class RefusedScreenshotTest : public ScreenshotManagerTest,
                              public testing::WithParamInterface<TRefusedScreenshot> { };

TEST_P(RefusedScreenshotTest, IsReportedInRedWithWhatItNames)
{
    const TRefusedScreenshot &row = GetParam();
    const QString folder = QDir(m_base.path()).filePath(QStringLiteral("screenshots"));
    QSignalSpy published(m_pManager.get(), &TScreenshotManager::publishGameAction);
    m_pManager->handleGameAction(std::make_shared<dravo::input::TGameActionTakeManualScreenshot>());
    {
        // Held until settle() has returned, because the picture is written after grab() returns;
        // letting go earlier could give the writer its disk back.
        const auto refusal = row.refuse(folder);
        grab();
        EXPECT_EVENTUALLY_EQ(published.count(), 1);
        settle();
    }
    const auto pMessage = std::dynamic_pointer_cast<dravo::input::TGameActionAddTextMessage>(
        published.at(0).at(0).value<std::shared_ptr<dravo::input::IGameAction>>());
    ASSERT_TRUE(pMessage);
    // Starts with the opening quote, so the folder must be named from its beginning. For the
    // blocked folder the row adds the closing quote and a full stop; for the full disk it adds the
    // start of the file name and leaves out the time.
    const QString named = QStringLiteral("'%1%2").arg(folder, QLatin1String(row.named));
    EXPECT_TRUE(pMessage->getText().startsWith(QStringLiteral("Error while writing screenshot. ")))
        << pMessage->getText().toStdString();
    EXPECT_TRUE(pMessage->getText().contains(named)) << pMessage->getText().toStdString();
    EXPECT_EQ(pMessage->getColor(), QColor(248, 96, 96));
    // Checked again after settle(): a failure publishes its message alone, without the sound that
    // follows a success.
    EXPECT_EQ(published.count(), 1);
    // The full disk is the telling case here, as a leftover picture would be listed. Where a file
    // blocks the folder, there is no directory to list.
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedScreenshotTest,
    testing::Values(TRefusedScreenshot { "a file where the folder should be",
                        [](const QString &folder) {
                            // The file stays on disk after the QFile is gone, so this refusal
                            // needs nothing to keep it alive and returns an empty pointer.
                            QFile blocker(folder);
                            blocker.open(QIODevice::WriteOnly);
                            return std::unique_ptr<dravo::test::TFileSizeLimit>();
                        },
                        "'." },
        TRefusedScreenshot { "a full disk",
            [](const QString &) { return std::make_unique<dravo::test::TFileSizeLimit>(0); },
            "/1970-01-01_" }),
    [](const testing::TestParamInfo<TRefusedScreenshot> &info) {
        // Test names may hold only letters, digits and underscores, while the descriptions contain
        // spaces.
        return dravo::test::caseName(info.param.what);
    });

} // namespace
