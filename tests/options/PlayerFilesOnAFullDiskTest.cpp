// Every kind of file the client writes for the player, saved as the client
// saves it onto a disk that is full but for a few kilobytes: under the
// process's file-size limit and on a small tmpfs. Each new file is smaller
// than the file buffer (it reaches the disk only when the buffer is
// flushed) or larger. Whatever it is, the old file stays byte for byte with
// nothing beside it, and the player is told in words that name the file.
#include "config/backup/TSettingsBackup.h"
#include "config/backup/TSettingsFilesHold.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/characterconfiguration/TJsonObjectCharacterConfiguration.h"
#include "config/clientoptions/TClientOptions.h"
#include "config/clientoptions/TWhiteBlacklistOptions.h"
#include "game/spells/TSpellInfoStorage.h"
#include "gamewindow/qmltypes/GameWindowQmlTypeRegistration.h"
#include "input/gameactions/TGameActionAddTextMessage.h"
#include "minimap/tiles/TMinimapDiskIOAsync.h"
#include "minimap/tiles/TMinimapTile.h"
#include "options/view/OptionsViewQmlTypeRegistration.h"
#include "options/view/TOptionsMenuDialogController.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "shared/filesystemhelper/TPlayerFileWriter.h"
#include "support/Eventually.h"
#include "support/FullDisk.h"

#include <QBuffer>
#include <QDirIterator>
#include <QJsonDocument>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUrl>

#include <KZip>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

using dravo::config::EClientOption;
using dravo::test::EFullDisk;
using dravo::test::FileWriteBufferSize;

// What the full disk leaves: a journal still fits, no settings file does.
constexpr int Room = 4096;

enum class ESize {
    // Above the room, below the file buffer.
    Small,
    // Too big for the buffer to hold whole, so part of the content goes to the disk before the
    // final flush and the write can fail midway.
    Large,
};

// Bytes that do not pack smaller, so that the size holds in an archive too.
QByteArray noise(int size)
{
    // The fixed seed gives the same bytes in each run, and so the same file sizes. Lower-case
    // letters need no escaping in JSON, so a text of n letters takes n bytes there, apart from its
    // quotes.
    QRandomGenerator random(7);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = static_cast<char>('a' + random.bounded(26));
    return bytes;
}

// Small is 6144 bytes, which is more than the 4096 of Room; large is 65536. These are sizes of the
// payload: the file around it comes out somewhat different, which is why the test measures and
// asserts the real size.
int sizeOf(ESize size)
{
    return size == ESize::Small ? 6 * 1024 : 64 * 1024;
}

// Declared ahead because the functions of a row take the fixture by reference, while the fixture
// itself needs the row type as its parameter.
class PlayerFilesOnAFullDiskTest;

// A kind of player file and how the client saves it.
struct TPlayerFile {
    // The three functions of a row are called in the order writeOld, prepareNew, save. The first
    // two run with room on the disk, and only the last runs while it is full.
    const char *what;
    ESize size;
    // Puts the old file in place, on a disk with room; its path.
    std::function<QString(PlayerFilesOnAFullDiskTest &)> writeOld;
    // Makes the new content ready; its size as it would be written.
    std::function<int(PlayerFilesOnAFullDiskTest &, ESize)> prepareNew;
    // The save, as the client makes it; what the player is told.
    std::function<QString(PlayerFilesOnAFullDiskTest &)> save;
    // How the player's message of this kind begins.
    QString told;
};

struct TFullDiskRow {
    TPlayerFile file;
    EFullDisk disk;
};

// Gives kind, size and disk, as the kind alone would not tell apart the rows that share it.
void PrintTo(const TFullDiskRow &row, std::ostream *pStream)
{
    *pStream << row.file.what << (row.file.size == ESize::Small ? " small" : " large") << " "
             << dravo::test::fullDiskName(row.disk);
}

// Owns the savers of one installation and the helpers the rows share. The savers are not built by
// the constructor but by setUpInstallation(), which the test calls once the disk is ready.
class PlayerFilesOnAFullDiskTest : public testing::TestWithParam<TFullDiskRow> {
public:
    static void SetUpTestSuite()
    {
        // The registrars are handed over before registerQmlTypes() is called. All of this comes
        // before any test, since the options dialog is built on a QML engine.
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::gamewindow::registerGameWindowQmlTypes);
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::options::registerOptionsViewQmlTypes);
        dravo::qmlcomponents::registerQmlTypes();
        dravo::minimap::registerMinimapMetaTypes();
        qRegisterMetaType<std::shared_ptr<dravo::input::IGameAction>>();
    }

    // Does no work on the installation: at this point the test has not yet put its disk in place.
    PlayerFilesOnAFullDiskTest()
    {
        // The player's messages in their words, with the file they name.
        m_English.load(QStringLiteral(DRAVO_CLIENT_CATALOGUE));
        QCoreApplication::installTranslator(&m_English);
    }
    ~PlayerFilesOnAFullDiskTest() override { QCoreApplication::removeTranslator(&m_English); }

    // Everything the client keeps for the player lies below the installation,
    // which the tmpfs rows mount on.
    void setUpInstallation()
    {
        // Has to run after the TFullDisk is built. Files made before a mount would be hidden
        // beneath it, and the savers would then work in a different folder from the one the test
        // fills.
        m_pFiles = std::make_shared<dravo::shared::TDravoFileSystemHelper>(
            QDir(installation()), std::make_shared<::shared::TFileSystemHelper>());
        m_pBackup = std::make_shared<dravo::config::TSettingsBackup>(m_pFiles);
        m_pOptions = std::make_shared<dravo::config::TClientOptions>(m_pFiles);
        // The options, the minimap, the character's manager and the backup all share one files
        // hold, which belongs to the backup.
        m_pOptions->setSettingsFilesHold(m_pBackup->filesHold());
        m_pOptions->setPlayerFileWriter(m_pWriter);
        m_pMinimap = std::make_unique<dravo::minimap::TMinimapDiskIOAsync>(m_pFiles, m_pBackup->filesHold());
        // The dialog gets the same writer as the options. Waiting for m_pWriter therefore covers
        // its exports as well, while the minimap and the character's manager are waited for
        // through their own calls.
        m_pDialog = std::make_unique<dravo::options::TOptionsMenuDialogController>(&m_Engine, &m_Parent,
            m_pOptions, m_pFiles, m_pBackup, 1, m_pSpells, nullptr, nullptr, nullptr, m_pWriter);
    }

    QString installation() const { return m_Root.filePath(QStringLiteral("installation")); }

    // The files of the folder, and what they hold.
    static std::map<QString, QByteArray> filesIn(const QString &folder)
    {
        // Maps each full path to its bytes. Hidden files and subfolders are included, so comparing
        // two of these maps shows a changed file, a missing one and also a temporary file left
        // behind under whatever name.
        std::map<QString, QByteArray> files;
        QDirIterator file(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (file.hasNext()) {
            const QString path = file.next();
            QFile content(path);
            content.open(QIODevice::ReadOnly);
            files[path] = content.readAll();
        }
        return files;
    }

    QString optionsFile() const
    {
        return m_pFiles->getConfigurationFilePath(QStringLiteral("clientoptions.json"));
    }

    // The character's part, with a session's manager.
    void loadCharacterSeven()
    {
        // Replaces the manager and the part of an earlier call. As in a session, the part is
        // registered before the character is loaded, and m_pFiles and m_pBackup have to exist
        // already.
        m_pCharacter =
            std::make_unique<dravo::config::TCharacterConfigurationManager>(m_pFiles, m_pBackup->filesHold());
        m_pPart =
            std::make_shared<dravo::config::TJsonObjectCharacterConfiguration>(QStringLiteral("sidebars"));
        m_pCharacter->registerPart(m_pPart);
        m_pCharacter->loadConfigurationForCharacter(7);
    }
    // Sets the part's content by its loading call and then reports the change to the manager. The
    // text is the variable portion of the file, so its length decides the size.
    void changePart(const QString &data)
    {
        m_pPart->loadConfiguration({ { QStringLiteral("data"), data } });
        m_pCharacter->onConfigurationChanged();
    }

    // A tile whose colours are noise in as many rows as give the size.
    static std::shared_ptr<dravo::minimap::TMinimapTile> tileOfNoise(int bytes)
    {
        using dravo::minimap::TMinimapTile;
        const auto pEmpty = TMinimapTile::createEmpty({ 0, 0, 7 });
        QImage color = pEmpty->getColorImage();
        QRandomGenerator random(3);
        // One pixel takes one byte, so 6144 bytes fill 6144 / TileSize rows. The minimum keeps the
        // loop inside the image for larger requests, and 0 bytes fill no row, which gives the
        // plain tile used as the old file.
        for (int y = 0; y < std::min(TMinimapTile::TileSize, bytes / TMinimapTile::TileSize); ++y) {
            for (int x = 0; x < TMinimapTile::TileSize; ++x)
                color.scanLine(y)[x] = static_cast<uchar>(random.bounded(216));
        }
        auto pTile =
            std::make_shared<TMinimapTile>(pEmpty->getCoordinate(), color, pEmpty->getWaypointCostImage());
        // Set on the new tile so that the minimap has a change to save.
        pTile->setChanged(true);
        return pTile;
    }
    // Encodes into memory, so the size is known before the disk is filled and no extra file
    // appears beside the old one.
    static int pngSizeOf(const QImage &image)
    {
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return data.size();
    }
    // What the minimap tells the player of the save.
    QString minimapMessageOf(const std::function<void()> &save)
    {
        // The spy is in place before the save, and the list is read only after the saver is idle.
        // An empty answer means no failure was reported, and the test then fails on the expected
        // beginning of the message.
        QSignalSpy failures(m_pMinimap.get(), &dravo::minimap::TMinimapDiskIO::savingMinimapFileFailed);
        save();
        m_pMinimap->waitUntilIdle();
        return failures.isEmpty() ? QString() : failures.last().at(0).toString();
    }
    QString saveTile()
    {
        return minimapMessageOf([this] { m_pMinimap->saveTileToFileSystemIfPossible(m_pTile); });
    }
    QString saveMarkers()
    {
        return minimapMessageOf(
            [this] { m_pMinimap->saveMinimapMarkerFileContentToDiskIfPossible(m_pMarkers); });
    }
    // The text makes up nearly all of the message; the symbol and the field headers add a few
    // bytes, so 6144 letters stay above the room of 4096.
    static std::shared_ptr<dravo::protobuf::minimap::MinimapMarkerFileContent> markersWithText(int bytes)
    {
        auto pMarkers = std::make_shared<dravo::protobuf::minimap::MinimapMarkerFileContent>();
        auto *pMarker = pMarkers->add_markers();
        pMarker->set_symbol(3);
        pMarker->set_text(noise(bytes).toStdString());
        return pMarkers;
    }

    // Lies outside the installation, so the archive to restore from takes none of the room on the
    // filled tmpfs.
    QString backupFile() const { return m_Outside.filePath(QStringLiteral("backup.zip")); }
    // Lies inside the installation, so the full disk meets the export. The space in the name has
    // to survive the way through the URL and come back as a space in the path the message names.
    QString archiveFile() const { return installation() + QStringLiteral("/backups/settings backup.zip"); }
    // Joins caption and text with a line break, so that one expected beginning can cover both, as
    // in "Export Failed" followed by the reason.
    QString dialogMessage() const
    {
        return m_pDialog->resultMessage().caption() + QLatin1Char('\n') +
            m_pDialog->resultMessage().message();
    }

    // Declared before the savers and so removed after them.
    QTemporaryDir m_Root;
    QTemporaryDir m_Outside;
    QTranslator m_English;
    // The dialog keeps company with the engine and the parent item by pointer, so both are
    // declared before m_pDialog and destroyed after it.
    QQmlEngine m_Engine;
    QQuickItem m_Parent;
    const std::shared_ptr<dravo::game::TSpellInfoStorage> m_pSpells =
        std::make_shared<dravo::game::TSpellInfoStorage>();
    // The options' and the exports': an export lands after the save it packs.
    const std::shared_ptr<::shared::TPlayerFileWriter> m_pWriter =
        std::make_shared<::shared::TPlayerFileWriter>();
    // These stay null until they are set up: the first five by setUpInstallation(), the manager
    // and its part by loadCharacterSeven(), the tile and the markers by the rows that use them.
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> m_pFiles;
    std::shared_ptr<dravo::config::TSettingsBackup> m_pBackup;
    std::shared_ptr<dravo::config::TClientOptions> m_pOptions;
    std::unique_ptr<dravo::minimap::TMinimapDiskIOAsync> m_pMinimap;
    std::unique_ptr<dravo::options::TOptionsMenuDialogController> m_pDialog;
    std::unique_ptr<dravo::config::TCharacterConfigurationManager> m_pCharacter;
    std::shared_ptr<dravo::config::TJsonObjectCharacterConfiguration> m_pPart;
    std::shared_ptr<dravo::minimap::TMinimapTile> m_pTile;
    std::shared_ptr<dravo::protobuf::minimap::MinimapMarkerFileContent> m_pMarkers;
};

TEST_P(PlayerFilesOnAFullDiskTest, KeepsTheOldFileAndTellsThePlayerWhichOne)
{
    const TFullDiskRow &row = GetParam();
    // Comes first because the tmpfs is mounted on the installation folder, and lives to the end of
    // the test body, so the files can still be read after the save.
    const dravo::test::TFullDisk disk(row.disk, installation());
    if (!disk.whyNotAvailable().isEmpty())
        GTEST_SKIP() << disk.whyNotAvailable().toStdString();
    setUpInstallation();
    // The old file is written and the new content made ready while there is room, so a failure can
    // only belong to the save itself.
    const QString file = row.file.writeOld(*this);
    const int size = row.file.prepareNew(*this, row.file.size);
    // A row that missed its range would test something else. A small file has to exceed the 4096
    // bytes that are left, or it would simply fit, and stay below the buffer, so that the failure
    // shows up at the flush.
    if (row.file.size == ESize::Small) {
        ASSERT_GT(size, Room);
        ASSERT_LT(size, FileWriteBufferSize);
    } else {
        ASSERT_GT(size, FileWriteBufferSize);
    }
    // Taken after prepareNew(), which for some kinds writes files of its own. It covers the folder
    // of the old file and what lies below it.
    const auto before = filesIn(QFileInfo(file).path());
    // Without this, two snapshots that both lack the file would count as unchanged.
    ASSERT_EQ(before.count(file), 1U);

    QString message;
    {
        // The object lives only in this block, so the disk is full for the save and for nothing
        // else; the comparison below runs after it is gone.
        const auto full = disk.fill(Room);
        message = row.file.save(*this);
    }
    // Compared as a plain condition, so a failure does not print the contents of whole files.
    EXPECT_TRUE(filesIn(QFileInfo(file).path()) == before);
    EXPECT_TRUE(message.startsWith(row.file.told)) << message.toStdString();
    // The quote after the path is left out of the pattern, so the message also matches when the
    // file named there has something added to the end of the path, as a staged file may have.
    EXPECT_TRUE(message.contains(QStringLiteral("I/O error on file '%1").arg(file))) << message.toStdString();
}

const QString OptionsSaveFailed = QStringLiteral("Dravo could not save your configuration:\n");

// Names on the chat's white list make the options file larger than the buffer.
TPlayerFile clientOptions(ESize size)
{
    // The small row relies on the ordinary options alone to exceed the room, and the test asserts
    // that they do. The old file has volume 7 and the new one 9, so a replaced file would differ
    // in its bytes.
    return { "the options", size,
        [](PlayerFilesOnAFullDiskTest &test) {
            test.m_pOptions->setIntOption(EClientOption::soundMasterVolume, 7);
            test.m_pOptions->saveToJsonFile();
            // The save runs on the writer, so the path is handed back only once the old file is
            // there.
            test.m_pOptions->waitUntilSaved();
            return test.optionsFile();
        },
        [](PlayerFilesOnAFullDiskTest &test, ESize size) {
            test.m_pOptions->setIntOption(EClientOption::soundMasterVolume, 9);
            if (size == ESize::Large) {
                dravo::config::TWhiteBlacklistOptions names;
                // "Friend 0" to "Friend 999" come to 9890 characters (10 names of 8, 90 of 9 and
                // 900 of 10), before the quotes, commas and indentation that each name adds.
                for (int name = 0; name < 1000; ++name)
                    names.whitelistedNames.push_back(QStringLiteral("Friend %1").arg(name));
                test.m_pOptions->setWhiteBlacklistOptions(names);
            }
            return static_cast<int>(test.m_pOptions->toJsonDocument().toJson(QJsonDocument::Indented).size());
        },
        [](PlayerFilesOnAFullDiskTest &test) {
            QSignalSpy failures(
                test.m_pOptions.get(), &dravo::config::TClientOptions::failedToSaveClientOptions);
            test.m_pOptions->saveToJsonFile();
            // Waits for the outcome before the spy is read; otherwise the list could still be
            // empty although the save is about to fail.
            test.m_pOptions->waitUntilSaved();
            return failures.isEmpty() ? QString() : failures.last().at(0).toString();
        },
        QStringLiteral("Dravo could not save your configuration:\nI/O error on file ") };
}

TPlayerFile characterPart(ESize size)
{
    return { "a character's part", size,
        [](PlayerFilesOnAFullDiskTest &test) {
            test.loadCharacterSeven();
            test.changePart(QStringLiteral("old"));
            // The old part is written with writeConfiguration(), with no wait after it, while the
            // save under test goes through saveConfiguration() and waitUntilSaved().
            test.m_pCharacter->writeConfiguration();
            return test.m_pFiles->getCharacterDataDirectory(QStringLiteral("7"))
                .filePath(QStringLiteral("sidebars.json"));
        },
        [](PlayerFilesOnAFullDiskTest &test, ESize size) {
            // Changes the part in memory only. The size is that of the same JSON put into a
            // document, quotes and key included.
            test.changePart(QString::fromLatin1(noise(sizeOf(size))));
            return static_cast<int>(QJsonDocument(test.m_pPart->saveConfiguration()).toJson().size());
        },
        [](PlayerFilesOnAFullDiskTest &test) {
            QSignalSpy published(
                test.m_pCharacter.get(), &dravo::config::TCharacterConfigurationManager::publishGameAction);
            test.m_pCharacter->saveConfiguration();
            test.m_pCharacter->waitUntilSaved();
            // The manager tells the player through a published game action. If none came, or the
            // last one is not a text message, the answer is empty and the test fails on the
            // expected beginning.
            const auto pMessage = published.isEmpty()
                ? nullptr
                : std::dynamic_pointer_cast<dravo::input::TGameActionAddTextMessage>(
                      published.last().at(0).value<std::shared_ptr<dravo::input::IGameAction>>());
            return pMessage ? pMessage->getText() : QString();
        },
        QStringLiteral("Error while writing character configuration. I/O error on file ") };
}

TPlayerFile minimapTile(ESize size)
{
    return { "a minimap tile", size,
        [](PlayerFilesOnAFullDiskTest &test) {
            // The old tile has no noise, so it differs from the new one. Both have the coordinate
            // { 0, 0, 7 } and so share the one path returned below.
            test.m_pTile = PlayerFilesOnAFullDiskTest::tileOfNoise(0);
            test.saveTile();
            return test.m_pFiles->getMinimapColorTileFilePath({ 0, 0, 7 });
        },
        [](PlayerFilesOnAFullDiskTest &test, ESize size) {
            test.m_pTile = PlayerFilesOnAFullDiskTest::tileOfNoise(sizeOf(size));
            return PlayerFilesOnAFullDiskTest::pngSizeOf(test.m_pTile->getColorImage());
        },
        [](PlayerFilesOnAFullDiskTest &test) { return test.saveTile(); },
        QStringLiteral("Dravo could not save your minimap:\nI/O error on file ") };
}

TPlayerFile minimapMarkers(ESize size)
{
    return { "the minimap markers", size,
        [](PlayerFilesOnAFullDiskTest &test) {
            // Ten letters make the old file small and unlike the new one, which is built under the
            // same path from thousands.
            test.m_pMarkers = PlayerFilesOnAFullDiskTest::markersWithText(10);
            test.saveMarkers();
            return test.m_pFiles->getMinimapMarkersFilePath();
        },
        [](PlayerFilesOnAFullDiskTest &test, ESize size) {
            test.m_pMarkers = PlayerFilesOnAFullDiskTest::markersWithText(sizeOf(size));
            return static_cast<int>(test.m_pMarkers->ByteSizeLong());
        },
        [](PlayerFilesOnAFullDiskTest &test) { return test.saveMarkers(); },
        QStringLiteral("Dravo could not save your minimap:\nI/O error on file ") };
}

TPlayerFile restoreStaging(ESize size)
{
    return { "the restore's staged file", size,
        [](PlayerFilesOnAFullDiskTest &test) {
            // The old file is the player's own options file, because that is what a restore would
            // replace and what has to stay as it was.
            test.m_pOptions->saveToJsonFile();
            test.m_pOptions->waitUntilSaved();
            return test.optionsFile();
        },
        [](PlayerFilesOnAFullDiskTest &test, ESize size) {
            // The JSON around the noise takes 53 bytes, so the small row gives 6144 + 53 = 6197
            // bytes, above the room of 4096.
            const QByteArray options =
                "{\"clientOptionsVersion\": 8, \"options\": {\"notes\": \"" + noise(sizeOf(size)) + "\"}}";
            KZip zip(test.backupFile());
            zip.open(QIODevice::WriteOnly);
            zip.writeFile(QStringLiteral("conf/clientoptions.json"), options);
            zip.close();
            // The size of the unpacked entry, not of the archive, since the entry is what the
            // restore writes to the full disk.
            return static_cast<int>(options.size());
        },
        [](PlayerFilesOnAFullDiskTest &test) {
            test.m_pDialog->requestImportAllOptions(QUrl::fromLocalFile(test.backupFile()).toString());
            // Stands for the player's click on the confirmation that the request brings up; the
            // restore waits for it. The closing of the progress dialog is then taken as the end,
            // and only after that is the result read.
            emit test.m_pDialog->importConfirmation().acceptClicked(false);
            EXPECT_EVENTUALLY(test.m_pDialog->importProgress().dialogItem() == nullptr);
            const QString message = test.dialogMessage();
            EXPECT_TRUE(message.endsWith(QStringLiteral("\nYour settings were left as they were.")))
                << message.toStdString();
            return message;
        },
        QStringLiteral(
            "Import Failed\nThe file conf/clientoptions.json could not be written: I/O error on file ") };
}

TPlayerFile exportedArchive(ESize size)
{
    return { "the export's archive", size,
        [](PlayerFilesOnAFullDiskTest &test) {
            test.m_pOptions->saveToJsonFile();
            test.m_pOptions->waitUntilSaved();
            // The folder for the archive is made here while there is room, so the later export
            // fails on the file and not on a missing folder.
            QDir().mkpath(QFileInfo(test.archiveFile()).path());
            test.m_pDialog->requestExportAllOptions(QUrl::fromLocalFile(test.archiveFile()).toString());
            test.m_pWriter->waitUntilIdle();
            return test.archiveFile();
        },
        [](PlayerFilesOnAFullDiskTest &test, ESize size) {
            // The archive grows through what it packs: a character's part full of noise is written
            // into the installation first. It lies outside the backups folder, so the snapshot of
            // that folder is not affected.
            test.loadCharacterSeven();
            test.changePart(QString::fromLatin1(noise(sizeOf(size))));
            test.m_pCharacter->writeConfiguration();
            test.m_pCharacter.reset();
            const QString before = test.m_Outside.filePath(QStringLiteral("measured.zip"));
            // Exports the same settings to a place outside the installation to learn the archive's
            // size. The old archive stays untouched, and the file takes none of the installation's
            // room.
            test.m_pBackup->exportSettings(before);
            return static_cast<int>(QFileInfo(before).size());
        },
        [](PlayerFilesOnAFullDiskTest &test) {
            // Aims at the path of the old archive, so a successful export would replace it.
            test.m_pDialog->requestExportAllOptions(QUrl::fromLocalFile(test.archiveFile()).toString());
            test.m_pWriter->waitUntilIdle();
            return test.dialogMessage();
        },
        QStringLiteral("Export Failed\nI/O error on file ") };
}

// Two disks, two sizes and six kinds make 24 rows. Building them touches no file: the functions of
// a row are only stored here and run later, inside the test.
std::vector<TFullDiskRow> rows()
{
    std::vector<TFullDiskRow> all;
    for (const EFullDisk disk : { EFullDisk::FileSizeLimit, EFullDisk::SmallTmpfs }) {
        for (const ESize size : { ESize::Small, ESize::Large }) {
            for (const TPlayerFile &file : { clientOptions(size), characterPart(size), minimapTile(size),
                     minimapMarkers(size), restoreStaging(size), exportedArchive(size) })
                all.push_back({ file, disk });
        }
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Files, PlayerFilesOnAFullDiskTest, testing::ValuesIn(rows()),
    [](const testing::TestParamInfo<TFullDiskRow> &info) {
        // gtest wants names that are unique and made of letters, digits and underscores. "a
        // character's part" in its small size starts as "a_character_s_part_small_", and the
        // disk's name ends it; size and disk keep the four rows of one kind apart.
        QString name = QString::fromLatin1(info.param.file.what) +
            (info.param.file.size == ESize::Small ? QStringLiteral("_small_") : QStringLiteral("_large_")) +
            QLatin1String(dravo::test::fullDiskName(info.param.disk));
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")), QStringLiteral("_"));
        return name.toStdString();
    });

} // namespace
