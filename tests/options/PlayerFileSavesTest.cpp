// Every kind of player file saved as the client saves it, through one writer
// that the test holds busy meanwhile, as a slow disk would: what lands is
// what the player had when the save was asked for, the last save of a file
// is what the file holds, and a failure is told in words on the player's
// thread.
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/characterconfiguration/TJsonObjectCharacterConfiguration.h"
#include "config/clientoptions/TClientOptions.h"
#include "input/gameactions/TGameActionAddTextMessage.h"
#include "minimap/tiles/TMinimapDiskIOAsync.h"
#include "minimap/tiles/TMinimapTile.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "support/HeldPlayerFileWriter.h"
#include "support/TestText.h"
#include "support/ThreadNotingFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTranslator>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

using dravo::config::EClientOption;
using dravo::config::TCharacterConfigurationManager;
using dravo::config::TClientOptions;
using dravo::minimap::TMinimapDiskIO;
using dravo::minimap::TMinimapTile;
using TMarkers = dravo::protobuf::minimap::MinimapMarkerFileContent;

// The level matches m_pTile, which starts at { 0, 0, 7 }. With that origin the field's x and y are
// also the pixel's column and row, so paintedIndexOnDisk() can look up pixel (3, 4) without
// converting.
const dravo::worldmap::TWorldMapCoordinate PaintedField { 3, 4, 7 };

// The disk refuses every player file while it is full.
class TRefusingFiles : public dravo::shared::TDravoFileSystemHelper {
public:
    using TDravoFileSystemHelper::TDravoFileSystemHelper;

    // The check comes before the base call here and in the overrides below, so a refused save
    // throws before the base class is asked to write and leaves no part of a file behind.
    void writeClientOptions(const QJsonDocument &document) const override
    {
        refuseWhenFull();
        TDravoFileSystemHelper::writeClientOptions(document);
    }
    void writeJsonFile(const QString &filePath, const QJsonDocument &document) const override
    {
        refuseWhenFull();
        TDravoFileSystemHelper::writeJsonFile(filePath, document);
    }
    void writeMinimapColorTile(const ::shared::TCoordinate &origin, const QImage &image) const override
    {
        refuseWhenFull();
        TDravoFileSystemHelper::writeMinimapColorTile(origin, image);
    }
    void writeMinimapMarkers(const QByteArray &data) const override
    {
        refuseWhenFull();
        TDravoFileSystemHelper::writeMinimapMarkers(data);
    }

    // Set while the writer is held, read on its thread once it is let go.
    std::atomic_bool full { false };

private:
    // Throws on whichever thread does the writing. The text is what SaveFailureTest later looks
    // for inside the player's message, so the two must stay the same.
    void refuseWhenFull() const
    {
        if (full)
            throw std::runtime_error("No space left on device");
    }
};

// Holds one of each saver, all built on the same files helper and the same held writer, so a
// single m_Held.hold() stops the options, the character's parts and the minimap together. The four
// suites below derive from it and add their own kind of row.
class PlayerFileSavesTest : public ::testing::Test {
public:
    // Runs once for each derived suite. The shared pointer to a game action needs a meta type to
    // travel as an argument of a queued signal; registering the same type again does no harm.
    static void SetUpTestSuite()
    {
        dravo::minimap::registerMinimapMetaTypes();
        qRegisterMetaType<std::shared_ptr<dravo::input::IGameAction>>();
    }

    PlayerFileSavesTest()
    {
        // The player's words, with the file they name.
        m_English.load(QStringLiteral(DRAVO_CLIENT_CATALOGUE));
        // The failure rows compare English sentences, so the catalogue has to be in place before a
        // message is made. The destructor takes it out again because the application outlives this
        // fixture.
        QCoreApplication::installTranslator(&m_English);
        // The options get the writer through a setter, while the character's manager and the
        // minimap take it in their constructors. A saver left without it would not wait when the
        // test holds m_Held.
        m_pOptions->setPlayerFileWriter(m_Held.writer());
        m_pOptions->loadFromFile();
        // The part is registered before character 7 is loaded, so the manager knows it when it
        // goes through that character's files. The part's name and the character's number give the
        // path partFile() reads: folder "7", file sidebars.json.
        m_pCharacter->registerPart(m_pPart);
        m_pCharacter->loadConfigurationForCharacter(7);
        // The marker that the content row expects to find on disk, and that the row overwrites
        // with "second" after asking for the save.
        m_pMarkers->add_markers()->set_text("first");
    }
    ~PlayerFileSavesTest() override { QCoreApplication::removeTranslator(&m_English); }

    // Reads through m_pFiles on the calling thread. SaveContentTest therefore calls it only after
    // stopWatching(), as the reading of the test itself would otherwise count as the GUI thread
    // touching the disk.
    QJsonObject optionsFile() const
    {
        return QJsonDocument::fromJson(m_pFiles->readClientOptions().toJson()).object();
    }
    QJsonObject partFile() const
    {
        return m_pFiles
            ->readJsonFile(m_pFiles->getCharacterDataDirectory(QStringLiteral("7")).filePath("sidebars.json"))
            .object();
    }
    // A missing tile gives 0. The rows paint 12 and 40, so a save that never landed cannot pass
    // for one that did.
    std::uint8_t paintedIndexOnDisk() const
    {
        const auto pImage = m_pFiles->readMinimapColorTile(m_pTile->getCoordinate());
        return pImage ? pImage->pixelIndex(PaintedField.x, PaintedField.y) : 0;
    }
    // A file that is missing or has no markers gives an empty string, which differs from the
    // "first" the row expects.
    std::string markerTextOnDisk() const
    {
        TMarkers markers;
        const QByteArray bytes = m_pFiles->readMinimapMarkers();
        markers.ParseFromArray(bytes.constData(), bytes.size());
        return markers.markers_size() == 0 ? std::string() : markers.markers(0).text();
    }
    // Replaces the part's content through its loading call, then tells the manager by hand that
    // something changed, since nothing here does it on the part's behalf.
    void changePart(const char *value)
    {
        m_pPart->loadConfiguration({ { QStringLiteral("value"), value } });
        m_pCharacter->onConfigurationChanged();
    }
    // Marks the tile as changed before the save, so that the second of two saves in a row also
    // starts from a changed tile.
    void saveTile()
    {
        m_pTile->setChanged(true);
        m_Minimap.saveTileToFileSystemIfPossible(m_pTile);
    }
    // Works on a copy of the hotkey options and sets the whole copy back. The set "Knight", chat
    // mode off and the key F5 are the same three that hotkeyTextOnDisk() looks for, so they have
    // to be changed together.
    void setHotkey(const char *chatText)
    {
        dravo::config::THotkeyOptions hotkeys = m_pOptions->getHotkeyOptions();
        dravo::config::THotkeyActionSetting setting;
        setting.chatText = QString::fromLatin1(chatText);
        hotkeys.setHotkey(
            QStringLiteral("Knight"), dravo::config::ChatModeOff, QKeySequence(Qt::Key_F5), setting);
        m_pOptions->setHotkeyOptions(hotkeys);
    }
    // Follows hotkeyOptions, hotkeySets, Knight and chatOff down the options file. Qt answers a
    // missing key with an empty object or array, so an absent step ends in an empty string and a
    // failed comparison, not in a crash.
    QString hotkeyTextOnDisk() const
    {
        const QJsonArray chatOff = optionsFile()
                                       .value("hotkeyOptions")
                                       .toObject()
                                       .value("hotkeySets")
                                       .toObject()
                                       .value("Knight")
                                       .toObject()
                                       .value("chatOff")
                                       .toArray();
        // The binding is found by its key and not by its place, so other bindings in the same
        // array do not matter.
        for (const QJsonValue &binding : chatOff) {
            if (binding.toObject().value("keysequence") == QJsonValue("F5"))
                return binding.toObject().value("actionsetting").toObject().value("chatText").toString();
        }
        return {};
    }

    QTranslator m_English;
    // Members are built in this order and destroyed in reverse. The folder has to come before
    // m_pFiles, which takes its path, and so it is removed only after the objects that save into
    // it are gone.
    QTemporaryDir m_Base;
    // Stands before m_pCharacter and m_Minimap because their initializers ask it for the writer;
    // they are also destroyed before it.
    dravo::test::THeldPlayerFileWriter m_Held;
    // Lies beneath m_pFiles and notes which thread uses the disk, between watch() and
    // stopWatching().
    const std::shared_ptr<dravo::test::TThreadNotingFiles> m_pDisk =
        std::make_shared<dravo::test::TThreadNotingFiles>();
    // Kept by its concrete type, so that a test can set full on the very helper the savers write
    // through.
    const std::shared_ptr<TRefusingFiles> m_pFiles =
        std::make_shared<TRefusingFiles>(QDir(m_Base.path()), m_pDisk);
    const std::shared_ptr<TClientOptions> m_pOptions = std::make_shared<TClientOptions>(m_pFiles);
    const std::shared_ptr<TCharacterConfigurationManager> m_pCharacter =
        std::make_shared<TCharacterConfigurationManager>(m_pFiles, nullptr, m_Held.writer());
    const std::shared_ptr<dravo::config::TJsonObjectCharacterConfiguration> m_pPart =
        std::make_shared<dravo::config::TJsonObjectCharacterConfiguration>(QStringLiteral("sidebars"));
    dravo::minimap::TMinimapDiskIOAsync m_Minimap { m_pFiles, nullptr, m_Held.writer() };
    const std::shared_ptr<TMinimapTile> m_pTile = TMinimapTile::createEmpty({ 0, 0, 7 });
    const std::shared_ptr<TMarkers> m_pMarkers = std::make_shared<TMarkers>();
};

// A save, what changes after it, and what the disk holds once it landed.
struct TSaveRow {
    // Names the row twice: in the generated test name, by way of caseName(), and in gtest's
    // output, by way of PrintTo().
    const char *what;
    std::function<void(PlayerFileSavesTest &)> askThenChange;
    // Gets the fixture as const, so a check can read what landed but cannot ask for another save
    // through it.
    std::function<void(const PlayerFileSavesTest &)> expectAsked;
};

// gtest finds this by the argument's type. Without it a failing row would be shown as the raw
// bytes of the struct.
void PrintTo(const TSaveRow &row, std::ostream *pStream)
{
    *pStream << row.what;
}

// The shared fixture is a plain test, so the parameter comes in through WithParamInterface. This
// lets suites with different row types use one fixture.
class SaveContentTest : public PlayerFileSavesTest, public ::testing::WithParamInterface<TSaveRow> { };

// The GUI thread asks and is told; neither the file nor its folder is
// touched there.
TEST_P(SaveContentTest, IsWhatThePlayerHadWhenTheSaveWasAskedFor)
{
    // Held before the row asks, so the change that follows the request happens while the save
    // still waits. Without the hold the write might land first, and the test would pass even if
    // the content were read late.
    m_Held.hold();
    // Watching starts after the constructor, whose loading uses the disk on this thread by design
    // of the test and must not be counted.
    m_pDisk->watch();
    GetParam().askThenChange(*this);
    m_Held.letGoAndWait();
    // Stops before expectAsked(), which reads the file on this thread.
    const dravo::test::TThreadNotingFiles::TNoted noted = m_pDisk->stopWatching();
    EXPECT_TRUE(noted.onGuiThread.isEmpty()) << dravo::test::text(noted.onGuiThread.join(' '));
    // Shows that the disk was noted at all. Without this an empty list for the GUI thread would
    // also come from a save that never happened.
    EXPECT_GE(noted.all, 1);
    GetParam().expectAsked(*this);
}

INSTANTIATE_TEST_SUITE_P(Files, SaveContentTest,
    ::testing::Values(TSaveRow { "the options",
                          [](PlayerFileSavesTest &test) {
                              // Volume 7 is set and its save asked for, then 9 is set while the
                              // writer is held. The file has to show 7; a save that read the
                              // options only when its turn came would write 9.
                              test.m_pOptions->setIntOption(EClientOption::soundMasterVolume, 7);
                              test.m_pOptions->saveToJsonFile();
                              test.m_pOptions->setIntOption(EClientOption::soundMasterVolume, 9);
                          },
                          [](const PlayerFileSavesTest &test) {
                              EXPECT_EQ(
                                  test.optionsFile().value("options").toObject().value("soundMasterVolume"),
                                  QJsonValue(7));
                          } },
        TSaveRow { "the hotkeys",
            [](PlayerFileSavesTest &test) {
                // The hotkeys lie in the options file too, but in a nested structure of their own,
                // so this checks that they are fixed at the request just as the plain options are.
                test.setHotkey("exura");
                test.m_pOptions->saveToJsonFile();
                test.setHotkey("exori");
            },
            [](const PlayerFileSavesTest &test) {
                EXPECT_EQ(dravo::test::text(test.hotkeyTextOnDisk()), "exura");
            } },
        TSaveRow { "a character's part",
            [](PlayerFileSavesTest &test) {
                test.changePart("first");
                test.m_pCharacter->saveConfiguration();
                test.changePart("second");
            },
            [](const PlayerFileSavesTest &test) {
                EXPECT_EQ(test.partFile().value("value"), QJsonValue("first"));
            } },
        TSaveRow { "a minimap tile",
            [](PlayerFileSavesTest &test) {
                // The saver receives a shared pointer to the tile that is repainted from 12 to 40
                // afterwards. Finding 12 on disk means the colours were taken at the request and
                // not through the pointer later.
                test.m_pTile->setColorIndex(PaintedField, 12);
                test.saveTile();
                test.m_pTile->setColorIndex(PaintedField, 40);
            },
            [](const PlayerFileSavesTest &test) { EXPECT_EQ(test.paintedIndexOnDisk(), 12); } },
        TSaveRow { "the minimap markers",
            [](PlayerFileSavesTest &test) {
                // The same markers object is handed over and then edited in place, so "first" can
                // land only if its content was captured during this call.
                test.m_Minimap.saveMinimapMarkerFileContentToDiskIfPossible(test.m_pMarkers);
                test.m_pMarkers->mutable_markers(0)->set_text("second");
            },
            [](const PlayerFileSavesTest &test) { EXPECT_EQ(test.markerTextOnDisk(), "first"); } }),
    [](const ::testing::TestParamInfo<TSaveRow> &info) { return dravo::test::caseName(info.param.what); });

// Uses the same row type, but here the change comes before the last save, so the check expects the
// newest value and not the oldest.
class LastSaveTest : public PlayerFileSavesTest, public ::testing::WithParamInterface<TSaveRow> { };

// Saves of one file land in the order asked: the last is what the file holds,
// also when it goes back to what the file held before the first.
TEST_P(LastSaveTest, IsWhatTheFileHolds)
{
    // The rows call hold() themselves, because the first of them has to write a file before the
    // waiting begins.
    GetParam().askThenChange(*this);
    m_Held.letGoAndWait();
    GetParam().expectAsked(*this);
}

INSTANTIATE_TEST_SUITE_P(Files, LastSaveTest,
    ::testing::Values(
        TSaveRow { "the options changed and changed back",
            [](PlayerFileSavesTest &test) {
                // The file holds the volume before the two saves.
                test.m_pOptions->writeToJsonFile();
                // Held only now, so that the write above is not one of the saves that wait.
                test.m_Held.hold();
                // With a starting volume v the two waiting saves carry v + 1 and then v, while the
                // file still holds v. If the second were dropped for matching the file, the first
                // would land and leave v + 1.
                const int volume = test.m_pOptions->getIntOption(EClientOption::soundMasterVolume);
                test.m_pOptions->setIntOption(EClientOption::soundMasterVolume, volume + 1);
                test.m_pOptions->saveToJsonFile();
                test.m_pOptions->setIntOption(EClientOption::soundMasterVolume, volume);
                test.m_pOptions->saveToJsonFile();
            },
            [](const PlayerFileSavesTest &test) {
                EXPECT_EQ(test.optionsFile().value("options").toObject().value("soundMasterVolume"),
                    QJsonValue(test.m_pOptions->getIntOption(EClientOption::soundMasterVolume)));
            } },
        TSaveRow { "a character's part saved twice",
            [](PlayerFileSavesTest &test) {
                // Both saves are asked for while the writer is held, so the second always meets
                // the first still waiting.
                test.m_Held.hold();
                test.changePart("first");
                test.m_pCharacter->saveConfiguration();
                test.changePart("second");
                test.m_pCharacter->saveConfiguration();
            },
            [](const PlayerFileSavesTest &test) {
                EXPECT_EQ(test.partFile().value("value"), QJsonValue("second"));
            } },
        TSaveRow { "a minimap tile saved twice",
            [](PlayerFileSavesTest &test) {
                test.m_Held.hold();
                test.m_pTile->setColorIndex(PaintedField, 12);
                test.saveTile();
                test.m_pTile->setColorIndex(PaintedField, 40);
                test.saveTile();
            },
            [](const PlayerFileSavesTest &test) { EXPECT_EQ(test.paintedIndexOnDisk(), 40); } }),
    [](const ::testing::TestParamInfo<TSaveRow> &info) { return dravo::test::caseName(info.param.what); });

// A file the load could not read is kept aside before the first save
// replaces it, also when a second save of it follows while the first still
// waits and takes its place.
struct TUnreadableRow {
    const char *what;
    // Puts the unreadable file in place and loads it.
    std::function<void(PlayerFileSavesTest &)> loadUnreadable;
    // Called twice, with "first" and then "second" as the step, and has to give the two saves
    // different content.
    std::function<void(PlayerFileSavesTest &, const char *)> changeAndSave;
    // The folder the file and its kept copy lie in, and the file's name.
    std::function<QDir(const PlayerFileSavesTest &)> folder;
    // Also the start of the kept copy's name, which goes on with ".unreadable-".
    const char *fileName;
    std::function<void(const PlayerFileSavesTest &)> expectLastSave;
};

void PrintTo(const TUnreadableRow &row, std::ostream *pStream)
{
    *pStream << row.what;
}

class UnreadableFileTest : public PlayerFileSavesTest,
                           public ::testing::WithParamInterface<TUnreadableRow> { };

// An object that is opened and never closed, so it does not parse as JSON. The test compares the
// kept copy with these exact bytes.
const QByteArray UnreadableContent = "{ damaged";

// A failed ASSERT leaves only this function and not the test that called it, which is why the test
// asks HasFatalFailure() afterwards. The file is closed on return, so its bytes are there for the
// load that follows.
void writeUnreadable(const QString &filePath)
{
    QFile file(filePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(UnreadableContent);
}

TEST_P(UnreadableFileTest, IsKeptThoughASecondSaveTakesThePlaceOfTheFirst)
{
    const TUnreadableRow &row = GetParam();
    row.loadUnreadable(*this);
    ASSERT_FALSE(HasFatalFailure());
    m_Held.hold();
    // With the writer held, neither save can finish before the other is asked for.
    row.changeAndSave(*this, "first");
    row.changeAndSave(*this, "second");
    m_Held.letGoAndWait();

    const QDir folder = row.folder(*this);
    const QStringList kept = folder.entryList(
        { QString::fromLatin1(row.fileName) + QStringLiteral(".unreadable-*") }, QDir::Files);
    // One copy exactly: none would mean the damaged content was lost when the second save replaced
    // the first, and two would mean it was set aside again for the same load.
    ASSERT_EQ(kept.size(), 1) << dravo::test::text(kept.join('|'));
    QFile keptFile(folder.filePath(kept.first()));
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(keptFile.readAll(), UnreadableContent);
    row.expectLastSave(*this);
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableFileTest,
    ::testing::Values(
        TUnreadableRow { "the options",
            [](PlayerFileSavesTest &test) {
                writeUnreadable(
                    test.m_pFiles->getConfigurationFilePath(QStringLiteral("clientoptions.json")));
                // The constructor has already loaded the options from the fresh folder. This
                // second load is the one that meets the damaged file.
                test.m_pOptions->loadFromFile();
            },
            [](PlayerFileSavesTest &test, const char *step) {
                // The step is compared by its content, through QByteArray, and not by its pointer.
                // "first" gives 7 and "second" gives 9, so the check below expects 9.
                test.m_pOptions->setIntOption(
                    EClientOption::soundMasterVolume, QByteArray(step) == "first" ? 7 : 9);
                test.m_pOptions->saveToJsonFile();
            },
            [](const PlayerFileSavesTest &test) {
                return QFileInfo(
                    test.m_pFiles->getConfigurationFilePath(QStringLiteral("clientoptions.json")))
                    .dir();
            },
            "clientoptions.json",
            [](const PlayerFileSavesTest &test) {
                EXPECT_EQ(
                    test.optionsFile().value("options").toObject().value("soundMasterVolume"), QJsonValue(9));
            } },
        TUnreadableRow { "a character's part",
            [](PlayerFileSavesTest &test) {
                writeUnreadable(
                    test.m_pFiles->getCharacterDataDirectory(QStringLiteral("7")).filePath("sidebars.json"));
                test.m_pCharacter->loadConfigurationForCharacter(7);
            },
            [](PlayerFileSavesTest &test, const char *step) {
                // The step itself becomes the part's value, so the last save leaves "second" in
                // the file.
                test.changePart(step);
                test.m_pCharacter->saveConfiguration();
            },
            [](const PlayerFileSavesTest &test) {
                return test.m_pFiles->getCharacterDataDirectory(QStringLiteral("7"));
            },
            "sidebars.json",
            [](const PlayerFileSavesTest &test) {
                EXPECT_EQ(test.partFile().value("value"), QJsonValue("second"));
            } }),
    [](const ::testing::TestParamInfo<TUnreadableRow> &info) {
        return dravo::test::caseName(info.param.what);
    });

// A save that fails, and the player's words for it, as they come.
struct TFailureRow {
    const char *what;
    // Asks the save, and connects the words to the recorder.
    std::function<void(PlayerFileSavesTest &, const std::function<void(const QString &)> &)> saveOnAFullDisk;
    // Only the start of the message is compared; the reason given by the disk is looked for
    // separately.
    const char *toldStart;
};

void PrintTo(const TFailureRow &row, std::ostream *pStream)
{
    *pStream << row.what;
}

class SaveFailureTest : public PlayerFileSavesTest, public ::testing::WithParamInterface<TFailureRow> { };

TEST_P(SaveFailureTest, IsToldInWordsOnThePlayersThread)
{
    // The recorder holds references to these two lists, so the words have to arrive before the
    // test body ends.
    QStringList told;
    std::vector<QThread *> threads;
    // The order matters: the writer is held, the disk becomes full, and only then is the save
    // asked for. The failure can thus come from nowhere but the attempt after letGoAndWait().
    m_Held.hold();
    m_pFiles->full = true;
    GetParam().saveOnAFullDisk(*this, [&told, &threads](const QString &words) {
        told.append(words);
        threads.push_back(QThread::currentThread());
    });
    EXPECT_TRUE(told.isEmpty()) << "told before the writer tried";
    // The list is read right after this, so the words must have been delivered to this thread by
    // the time it returns.
    m_Held.letGoAndWait();

    ASSERT_EQ(told.size(), 1) << dravo::test::text(told.join('|'));
    EXPECT_TRUE(told.first().startsWith(QLatin1String(GetParam().toldStart)))
        << dravo::test::text(told.first());
    EXPECT_TRUE(told.first().contains(QStringLiteral("No space left on device")))
        << dravo::test::text(told.first());
    // The recorder is connected without a receiver object, so Qt runs it on the thread that emits.
    // The noted thread is therefore the one the saver itself chose for telling the player.
    EXPECT_EQ(threads.front(), QCoreApplication::instance()->thread());
}

INSTANTIATE_TEST_SUITE_P(Files, SaveFailureTest,
    ::testing::Values(TFailureRow { "the options",
                          [](PlayerFileSavesTest &test, const std::function<void(const QString &)> &record) {
                              QObject::connect(
                                  test.m_pOptions.get(), &TClientOptions::failedToSaveClientOptions, record);
                              test.m_pOptions->setIntOption(EClientOption::soundMasterVolume, 7);
                              test.m_pOptions->saveToJsonFile();
                          },
                          "Dravo could not save your configuration:\n" },
        TFailureRow { "a character's part",
            [](PlayerFileSavesTest &test, const std::function<void(const QString &)> &record) {
                // The character's manager has no failure signal of its own in this row: the words
                // come as a game action that adds a text message. Actions of other types are
                // passed over and do not reach the recorder.
                QObject::connect(test.m_pCharacter.get(), &TCharacterConfigurationManager::publishGameAction,
                    [record](const std::shared_ptr<dravo::input::IGameAction> &pAction) {
                        if (auto pMessage =
                                std::dynamic_pointer_cast<dravo::input::TGameActionAddTextMessage>(pAction))
                            record(pMessage->getText());
                    });
                test.changePart("first");
                test.m_pCharacter->saveConfiguration();
            },
            "Error while writing character configuration. " },
        TFailureRow { "a minimap tile",
            [](PlayerFileSavesTest &test, const std::function<void(const QString &)> &record) {
                QObject::connect(&test.m_Minimap, &TMinimapDiskIO::savingMinimapFileFailed, record);
                test.saveTile();
            },
            "Dravo could not save your minimap:\n" },
        TFailureRow { "the minimap markers",
            [](PlayerFileSavesTest &test, const std::function<void(const QString &)> &record) {
                QObject::connect(&test.m_Minimap, &TMinimapDiskIO::savingMinimapFileFailed, record);
                test.m_Minimap.saveMinimapMarkerFileContentToDiskIfPossible(test.m_pMarkers);
            },
            "Dravo could not save your minimap:\n" }),
    [](const ::testing::TestParamInfo<TFailureRow> &info) { return dravo::test::caseName(info.param.what); });

} // namespace
