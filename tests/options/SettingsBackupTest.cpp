// The settings backup through the options dialog, over an installation of
// its own: what an export packs and an import brings back, byte for byte;
// what a backup may hold; and that a restore owns the settings files until
// it has reported, whatever else wants to write them meanwhile, the client's
// end included.
#include "config/backup/TConfigBackupReader.h"
#include "config/backup/TSettingsBackup.h"
#include "config/backup/TSettingsRestore.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/characterconfiguration/TJsonObjectCharacterConfiguration.h"
#include "config/clientoptions/ClientOptionsMigration.h"
#include "config/clientoptions/TClientOptions.h"
#include "game/spells/TSpellInfoStorage.h"
#include "gamewindow/qmltypes/GameWindowQmlTypeRegistration.h"
#include "input/gameactions/TGameActionValue.h"
#include "minimap/tiles/TMinimapDiskIOAsync.h"
#include "minimap/tiles/TMinimapTile.h"
#include "options/view/OptionsViewQmlTypeRegistration.h"
#include "options/view/TOptionsMenuDialogController.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "shared/filesystemhelper/TPlayerFileWriter.h"
#include "support/Eventually.h"
#include "support/HeldPlayerFileWriter.h"
#include "support/TMockGameSession.h"
#include "support/TestText.h"
#include "support/ThreadNotingFiles.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonDocument>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTranslator>
#include <QUrl>

#include <KZip>
#include <atomic>
#include <gtest/gtest.h>
#include <map>

namespace {

using dravo::config::EClientOption;
using dravo::config::TClientOptions;
using dravo::config::TSettingsBackup;
using dravo::options::TOptionsMenuDialogController;
using dravo::test::text;
using testing::NiceMock;
using testing::Return;

// The settings folders of an installation, file by file.
using TTree = std::map<QString, QByteArray>;

std::string treeText(const TTree &tree)
{
    QStringList lines;
    for (const auto &[name, data] : tree)
        lines.append(name + QStringLiteral(": ") + QString::fromUtf8(data.left(60)));
    return lines.join(QLatin1Char('\n')).toStdString();
}

QByteArray zipOf(const std::vector<std::pair<QString, QByteArray>> &files)
{
    QBuffer buffer;
    KZip zip(&buffer);
    zip.open(QIODevice::WriteOnly);
    for (const auto &[name, data] : files)
        zip.writeFile(name, data);
    zip.close();
    return buffer.data();
}

// The entries of a ZIP file as KArchive reads them, apart from the reader
// that restores them.
TTree entriesOf(const QString &zipFile)
{
    TTree entries;
    KZip zip(zipFile);
    if (!zip.open(QIODevice::ReadOnly))
        return entries;
    std::function<void(const KArchiveDirectory *, const QString &)> collect =
        [&](const KArchiveDirectory *pDirectory, const QString &prefix) {
            for (const QString &name : pDirectory->entries()) {
                const KArchiveEntry *pEntry = pDirectory->entry(name);
                if (pEntry->isDirectory())
                    collect(static_cast<const KArchiveDirectory *>(pEntry), prefix + name + QLatin1Char('/'));
                else
                    entries[prefix + name] = static_cast<const KArchiveFile *>(pEntry)->data();
            }
        };
    collect(zip.directory(), QString());
    return entries;
}

// The disk below the installation. It refuses, when told, to replace the
// files whose paths end so, as a full disk or a file made read-only would,
// and it holds the restore, when told, at the staged file of that number,
// until it is let go on.
class TTestDisk : public dravo::test::TThreadNotingFiles {
public:
    void writeFile(const QString &filePath, const QByteArray &data) const override
    {
        refuseOrHold(filePath);
        TThreadNotingFiles::writeFile(filePath, data);
    }
    void writeFileToSyncLater(const QString &filePath, const QByteArray &data) const override
    {
        refuseOrHold(filePath);
        ::shared::TFileSystemHelper::writeFileToSyncLater(filePath, data);
    }
    void refuseOrHold(const QString &filePath) const
    {
        if (!refused.isEmpty() && filePath.endsWith(refused))
            throw std::runtime_error("No space left on device");
        if (filePath.endsWith(QLatin1String(".importing")) && ++stagedFiles == holdAtStagedFile) {
            held.release();
            // Only for a client that never lets it go: it fails then instead of hanging.
            resumed.tryAcquire(1, 60000);
        }
    }

    QString refused;
    int holdAtStagedFile = 0;
    mutable std::atomic_int stagedFiles { 0 };
    mutable QSemaphore held;
    mutable QSemaphore resumed;
};

class SettingsBackupTest : public testing::Test {
public:
    SettingsBackupTest()
    {
        qRegisterMetaType<std::shared_ptr<dravo::input::IGameAction>>();
        dravo::minimap::registerMinimapMetaTypes();
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::gamewindow::registerGameWindowQmlTypes);
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::options::registerOptionsViewQmlTypes);
        dravo::qmlcomponents::registerQmlTypes();
        m_pOptions->setSettingsFilesHold(m_pBackup->filesHold());
        m_pOptions->setPlayerFileWriter(m_pWriter);
    }

    QString urlOf(const QString &name) const
    {
        return QUrl::fromLocalFile(m_Outside.filePath(name)).toString();
    }
    QString backupUrl() const { return urlOf(QStringLiteral("backup.zip")); }
    QString backupFile() const { return QUrl(backupUrl()).toLocalFile(); }

    QString path(const QString &name) const { return m_Root.filePath(name); }
    void write(const QString &name, const QByteArray &data) const
    {
        QDir().mkpath(QFileInfo(path(name)).path());
        ::shared::TFileSystemHelper().writeFile(path(name), data);
    }
    TTree tree() const
    {
        TTree files;
        for (const char *pFolder : { "conf", "characterdata", "minimap" }) {
            QDirIterator file(
                path(QLatin1String(pFolder)), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (file.hasNext()) {
                const QString filePath = file.next();
                QFile content(filePath);
                content.open(QIODevice::ReadOnly);
                files[QDir(m_Root.path()).relativeFilePath(filePath)] = content.readAll();
            }
        }
        return files;
    }
    // Whether every file of the backup lies on disk as the backup has it.
    bool holdsEveryFileOf(const TTree &backup) const
    {
        const TTree files = tree();
        for (const auto &[name, data] : backup) {
            const auto found = files.find(name);
            if (found == files.end() || found->second != data)
                return false;
        }
        return true;
    }
    // Waits, without handing out the client's events, until the restore has
    // put the backup's files in place: what the client does next comes
    // before the restore reports.
    bool restoredBeforeTheReport(const TTree &backup) const
    {
        // Only for a client that never restores them: it fails then instead of hanging.
        const QDeadlineTimer bound(60000);
        while (!holdsEveryFileOf(backup)) {
            if (bound.hasExpired())
                return false;
            QThread::msleep(2);
        }
        return true;
    }

    void import(TOptionsMenuDialogController &dialog, const QString &url)
    {
        dialog.requestImportAllOptions(url);
        emit dialog.importConfirmation().acceptClicked(false);
    }
    void openDialog()
    {
        m_Dialog.handleGameAction(std::make_shared<dravo::input::TGameActionOpenOptionsMenuDialog>(0));
    }
    // The restore has ended once its progress is gone.
    void waitForTheReport() { EXPECT_EVENTUALLY(m_Dialog.importProgress().dialogItem() == nullptr); }
    void expectMessage(const char *pCaptionId, const QString &message)
    {
        EXPECT_EQ(text(m_Dialog.resultMessage().caption()), text(qtTrId(pCaptionId)));
        EXPECT_EQ(text(m_Dialog.resultMessage().message()), text(message));
    }

    // A character's part file, as a session keeps it.
    void changePartOfCharacterSeven(const QJsonObject &content) const
    {
        dravo::config::TCharacterConfigurationManager manager(m_pFiles, m_pBackup->filesHold());
        const auto pPart =
            std::make_shared<dravo::config::TJsonObjectCharacterConfiguration>(QStringLiteral("sidebars"));
        manager.registerPart(pPart);
        manager.loadConfigurationForCharacter(7);
        pPart->loadConfiguration(content);
        manager.onConfigurationChanged();
    }
    void saveMinimapTile(const dravo::minimap::TMinimapTileID &origin)
    {
        const auto pTile = dravo::minimap::TMinimapTile::createEmpty(origin);
        pTile->setColorIndex(dravo::worldmap::TWorldMapCoordinate(origin.x + 3, origin.y + 4, origin.z), 17);
        pTile->setChanged(true);
        m_MinimapDiskIO.saveTileToFileSystemIfPossible(pTile);
        m_MinimapDiskIO.waitUntilIdle();
    }

    // The settings backup: options, and a part of character 7. Once it is
    // written, both are changed on disk.
    TTree exportSettingsAndChangeThem()
    {
        m_pOptions->setBoolOption(EClientOption::consoleShowLevels, false);
        write(QStringLiteral("characterdata/7/sidebars.json"), "{\n    \"backup\": true\n}\n");
        m_Dialog.requestExportAllOptions(backupUrl());
        m_pWriter->waitUntilIdle();
        m_Dialog.resultMessage().closeDialog();
        m_pOptions->setBoolOption(EClientOption::consoleShowLevels, true);
        m_pOptions->saveToJsonFile();
        m_pOptions->waitUntilSaved();
        write(QStringLiteral("characterdata/7/sidebars.json"), "{\n    \"old\": true\n}\n");
        return entriesOf(backupFile());
    }
    TTree exportMinimapAndChangeIt()
    {
        write(QStringLiteral("minimap/Minimap_Color_0_0_7.png"), "the backup's colours");
        write(QStringLiteral("minimap/Minimap_WaypointCost_0_0_7.png"), "the backup's costs");
        m_Dialog.requestExportMinimap(backupUrl());
        m_pWriter->waitUntilIdle();
        m_Dialog.resultMessage().closeDialog();
        write(QStringLiteral("minimap/Minimap_Color_0_0_7.png"), "older colours");
        write(QStringLiteral("minimap/Minimap_WaypointCost_0_0_7.png"), "older costs");
        return entriesOf(backupFile());
    }

    QTemporaryDir m_Root;
    QTemporaryDir m_Outside;
    // The one the program's player files share: the exports land after the saves they pack.
    const std::shared_ptr<::shared::TPlayerFileWriter> m_pWriter =
        std::make_shared<::shared::TPlayerFileWriter>();
    const std::shared_ptr<TTestDisk> m_pDisk = std::make_shared<TTestDisk>();
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> m_pFiles =
        std::make_shared<dravo::shared::TDravoFileSystemHelper>(QDir(m_Root.path()), m_pDisk);
    const std::shared_ptr<TSettingsBackup> m_pBackup = std::make_shared<TSettingsBackup>(m_pFiles);
    std::shared_ptr<TClientOptions> m_pOptions = std::make_shared<TClientOptions>(m_pFiles);
    QQmlEngine m_Engine;
    QQuickItem m_Parent;
    const std::shared_ptr<dravo::game::TSpellInfoStorage> m_pSpells =
        std::make_shared<dravo::game::TSpellInfoStorage>();
    dravo::minimap::TMinimapDiskIOAsync m_MinimapDiskIO { m_pFiles, m_pBackup->filesHold(), m_pWriter };
    TOptionsMenuDialogController m_Dialog { &m_Engine, &m_Parent, m_pOptions, m_pFiles, m_pBackup, 1,
        m_pSpells, nullptr, nullptr, nullptr, m_pWriter };
};

TEST_F(SettingsBackupTest, TheBackupLeavesTheEmailAddressBehindAndAnImportRestoresTheOptions)
{
    m_pOptions->setStringOption(EClientOption::loginEmailAddress, QStringLiteral("mira@example.org"));
    m_pOptions->setBoolOption(EClientOption::consoleShowLevels, false);
    m_Dialog.requestExportAllOptions(backupUrl());
    m_pWriter->waitUntilIdle();
    EXPECT_EQ(
        m_pOptions->getStringOption(EClientOption::loginEmailAddress), QStringLiteral("mira@example.org"));

    const auto pFiles = m_pFiles->getFileSystemHelper();
    const auto entries = dravo::config::TConfigBackupReader().unpack(pFiles->readFile(backupFile()));
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries.front().name, QStringLiteral("conf/clientoptions.json"));
    EXPECT_FALSE(entries.front().data.contains("mira@example.org"));
    // The player's own file keeps the address, should the client end before it saves again.
    EXPECT_TRUE(pFiles->readFile(m_pFiles->getConfigurationFilePath(QStringLiteral("clientoptions.json")))
                    .contains("mira@example.org"));

    m_pOptions->setBoolOption(EClientOption::consoleShowLevels, true);
    m_pOptions->saveToJsonFile();
    m_pOptions->waitUntilSaved();
    m_Dialog.resultMessage().closeDialog();
    import(m_Dialog, backupUrl());
    EXPECT_EVENTUALLY(m_Dialog.resultMessage().dialogItem() != nullptr);
    EXPECT_FALSE(m_pOptions->getBoolOption(EClientOption::consoleShowLevels));
    EXPECT_FALSE(m_Dialog.consolePage().property("showLevels").toBool());
}

// Thousands of small files take many seconds to write one by one: the client
// goes on answering meanwhile, shows how far the restore got, and reloads the
// options only once every file is back.
TEST_F(SettingsBackupTest, ABackupIsRestoredBesideTheClientWhichShowsTheProgressAndReloadsAtTheEnd)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(DRAVO_CLIENT_CATALOGUE)));
    QCoreApplication::installTranslator(&english);
    const QDir characters(m_pFiles->getDirectoryPath(dravo::shared::EDirectory::CHARACTER_DATA));
    const auto pFiles = m_pFiles->getFileSystemHelper();
    pFiles->getOrCreateDirectory(characters.filePath(QStringLiteral("7")));
    for (int index = 0; index < 60; ++index)
        pFiles->writeFile(characters.filePath(QStringLiteral("7/part%1.json").arg(index)), "{}");
    m_pOptions->setBoolOption(EClientOption::consoleShowLevels, false);
    m_Dialog.requestExportAllOptions(backupUrl());
    m_pWriter->waitUntilIdle();
    m_Dialog.resultMessage().closeDialog();
    m_pOptions->setBoolOption(EClientOption::consoleShowLevels, true);
    m_pOptions->saveToJsonFile();
    m_pOptions->waitUntilSaved();

    import(m_Dialog, backupUrl());
    // The restore has not reloaded anything yet when the client is back.
    EXPECT_TRUE(m_pOptions->getBoolOption(EClientOption::consoleShowLevels));
    EXPECT_EQ(m_Dialog.resultMessage().dialogItem(), nullptr);
    EXPECT_NE(m_Dialog.importProgress().dialogItem(), nullptr);
    EXPECT_EQ(text(m_Dialog.importProgress().message()), "Reading the backup...");
    // A second confirmation while it runs starts nothing of its own.
    emit m_Dialog.importConfirmation().acceptClicked(false);

    // The options file and the character's files.
    EXPECT_EVENTUALLY(m_Dialog.importProgress().message() == QStringLiteral("61 of 61 files restored."));
    EXPECT_EVENTUALLY(m_Dialog.resultMessage().dialogItem() != nullptr);
    EXPECT_EQ(text(m_Dialog.resultMessage().caption()), "Import Done");
    EXPECT_EQ(m_Dialog.importProgress().dialogItem(), nullptr);
    EXPECT_FALSE(m_pOptions->getBoolOption(EClientOption::consoleShowLevels));
    QCoreApplication::removeTranslator(&english);
}

// Files that cannot be written fail the export: packing the older ones on
// disk and reporting success would lose what the player set since.
TEST_F(SettingsBackupTest, AnExportWhoseFilesCannotBeWrittenReportsTheFailure)
{
    write(QStringLiteral("characterdata/7/sidebars.json"), "{\n    \"old\": true\n}\n");
    const auto pSession = std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    const auto pCharacter =
        std::make_shared<dravo::config::TCharacterConfigurationManager>(m_pFiles, nullptr, m_pWriter);
    const auto pPart =
        std::make_shared<dravo::config::TJsonObjectCharacterConfiguration>(QStringLiteral("sidebars"));
    pCharacter->registerPart(pPart);
    pCharacter->loadConfigurationForCharacter(7);
    ON_CALL(*pSession, getCharacterConfigurationManager()).WillByDefault(Return(pCharacter));
    m_Dialog.setGameSession(pSession);
    m_pOptions->saveToJsonFile();
    m_pOptions->waitUntilSaved();
    m_pOptions->setBoolOption(
        EClientOption::consoleShowLevels, !m_pOptions->getBoolOption(EClientOption::consoleShowLevels));
    pPart->loadConfiguration(QJsonObject { { QStringLiteral("new"), true } });
    pCharacter->onConfigurationChanged();

    struct Row {
        const char *what;
        QString refused;
    };
    for (const Row &row : { Row { "the options", QStringLiteral("conf/clientoptions.json") },
             Row { "a character's part", QStringLiteral("characterdata/7/sidebars.json") } }) {
        SCOPED_TRACE(row.what);
        const QByteArray before = tree()[row.refused];
        m_pDisk->refused = row.refused;
        QSignalSpy saveFailures(m_pOptions.get(), &TClientOptions::failedToSaveClientOptions);
        m_Dialog.requestExportAllOptions(backupUrl());
        m_pWriter->waitUntilIdle();
        EXPECT_EQ(
            text(m_Dialog.resultMessage().caption()), text(qtTrId("optionsmenu_file_export_error_caption")));
        EXPECT_TRUE(m_Dialog.resultMessage().message().contains(QStringLiteral("No space left on device")))
            << m_Dialog.resultMessage().message().toStdString();
        EXPECT_FALSE(QFileInfo::exists(backupFile()));
        EXPECT_EQ(saveFailures.count(), 0) << "the export reports it itself";
        EXPECT_EQ(tree()[row.refused], before);
    }

    m_pDisk->refused.clear();
    m_Dialog.requestExportAllOptions(backupUrl());
    m_pWriter->waitUntilIdle();
    EXPECT_EQ(
        text(m_Dialog.resultMessage().caption()), text(qtTrId("optionsmenu_file_export_success_caption")));
    EXPECT_EQ(entriesOf(backupFile()).at(QStringLiteral("characterdata/7/sidebars.json")),
        QJsonDocument(QJsonObject { { QStringLiteral("new"), true } }).toJson());
}

// What the disk holds before, what the backup holds, and what the player
// finds afterwards: every file as it was when the backup is refused, or as
// the backup has it when it is restored.
struct TBackupContents {
    const char *what;
    std::vector<std::pair<QString, QByteArray>> onDisk;
    std::vector<std::pair<QString, QByteArray>> inBackup;
    // Empty when the backup is refused: the disk stays as it was.
    std::vector<std::pair<QString, QByteArray>> afterwards;
    const char *captionId;
    const char *textId;
    // The name the text gives, if any.
    const char *name;
    // KArchive writes a name once: a second entry of it gets its name in
    // the archive's bytes.
    std::pair<QByteArray, QByteArray> renamedInArchive {};
};

void PrintTo(const TBackupContents &row, std::ostream *pStream)
{
    *pStream << row.what;
}

class SettingsBackupContentsTest : public SettingsBackupTest,
                                   public testing::WithParamInterface<TBackupContents> { };

TEST_P(SettingsBackupContentsTest, DecideWhatIsRestored)
{
    const TBackupContents &row = GetParam();
    for (const auto &[name, data] : row.onDisk)
        write(name, data);
    m_pOptions->loadFromFile();
    const TTree before = tree();
    QFile archive(backupFile());
    ASSERT_TRUE(archive.open(QIODevice::WriteOnly));
    archive.write(zipOf(row.inBackup).replace(row.renamedInArchive.first, row.renamedInArchive.second));
    archive.close();

    import(m_Dialog, backupUrl());
    waitForTheReport();
    const QString expected = row.name ? qtTrId(row.textId).arg(QLatin1String(row.name)) : qtTrId(row.textId);
    EXPECT_EQ(text(m_Dialog.resultMessage().caption()), text(qtTrId(row.captionId)));
    EXPECT_TRUE(m_Dialog.resultMessage().message().startsWith(expected))
        << m_Dialog.resultMessage().message().toStdString();
    if (row.afterwards.empty()) {
        EXPECT_TRUE(tree() == before) << treeText(tree());
        return;
    }
    EXPECT_TRUE(tree() == TTree(row.afterwards.begin(), row.afterwards.end())) << treeText(tree());
    // A later backup packs the settings files and nothing beside them.
    m_Dialog.requestExportAllOptions(backupUrl());
    m_pWriter->waitUntilIdle();
    TTree packable;
    for (const auto &[name, data] : row.afterwards) {
        if (name.startsWith(QLatin1String("characterdata/")))
            packable.emplace(name, data);
    }
    TTree packed = entriesOf(backupFile());
    EXPECT_EQ(packed.erase(QStringLiteral("conf/clientoptions.json")), 1U);
    EXPECT_TRUE(packed == packable) << treeText(packed);
}

// Options files as a player's may be: the reading fills in the rest.
const QByteArray OldOptions = QByteArray("{\"clientOptionsVersion\": ") +
    QByteArray::number(dravo::config::CurrentClientOptionsVersion) +
    ", \"options\": {\"consoleShowLevels\": true}}";
const QByteArray NewOptions = QByteArray("{\"clientOptionsVersion\": ") +
    QByteArray::number(dravo::config::CurrentClientOptionsVersion) +
    ", \"options\": {\"consoleShowLevels\": false}}";
const QByteArray LoginService = "[URLS]\nloginWebService=https://login.example.org/\n";

INSTANTIATE_TEST_SUITE_P(Backups, SettingsBackupContentsTest,
    testing::Values(
        // The login service's address and the world's key belong to the
        // installation: a backup shared as its author's settings would send
        // the next login to a service of the author's choice.
        TBackupContents { "config.ini",
            { { "conf/clientoptions.json", OldOptions }, { "conf/config.ini", LoginService } },
            { { "conf/clientoptions.json", NewOptions },
                { "conf/config.ini", "[URLS]\nloginWebService=https://login.example.net/\n" } },
            {}, "optionsmenu_file_import_error_caption", "configbackup_foreign_entry", "conf/config.ini" },
        TBackupContents { "a folder in the way",
            { { "conf/clientoptions.json", OldOptions }, { "characterdata/7/sidebars.json/left", "x" } },
            { { "conf/clientoptions.json", NewOptions }, { "characterdata/7/sidebars.json", "{}" } }, {},
            "optionsmenu_file_import_error_caption", "configbackup_folder_in_the_way",
            "characterdata/7/sidebars.json" },
        TBackupContents { "a name twice", { { "conf/clientoptions.json", OldOptions } },
            { { "conf/clientoptions.json", NewOptions }, { "conf/clientoptionz.json", NewOptions } }, {},
            "optionsmenu_file_import_error_caption", "configbackup_repeated_entry", "conf/clientoptions.json",
            { "clientoptionz", "clientoptions" } },
        // Earlier versions packed the whole folders, with the copies the
        // client keeps beside a file it could not read or a damaged tile.
        TBackupContents { "an earlier version's backup", { { "conf/clientoptions.json", OldOptions } },
            { { "conf/clientoptions.json", NewOptions }, { "characterdata/7/sidebars.json", "{}" },
                { "characterdata/7/sidebars.json.unreadable-20261230-101010", "{broken" },
                { "characterdata/7/itemprices.json.importing", "{\"half\"" },
                { "minimap/Minimap_Color_0_0_7.png.damaged", "damaged" }, { "other/notes.txt", "skipped" } },
            { { "conf/clientoptions.json", NewOptions }, { "characterdata/7/sidebars.json", "{}" } },
            "optionsmenu_file_import_success_caption", "optionsmenu_file_import_success_text", nullptr }),
    [](const testing::TestParamInfo<TBackupContents> &info) {
        return dravo::test::caseName(info.param.what);
    });

// Something that writes a settings file while a restore puts the backup's
// in place, and what the player is told meanwhile.
struct TSaveDuringRestore {
    const char *what;
    bool minimapBackup;
    std::function<void(SettingsBackupTest &)> save;
    const char *shownMeanwhileId;
    // A file outside the backup that the save writes once the restore has ended.
    const char *savedAfterwards;
};

void PrintTo(const TSaveDuringRestore &row, std::ostream *pStream)
{
    *pStream << row.what;
}

class SaveDuringRestoreTest : public SettingsBackupTest,
                              public testing::WithParamInterface<TSaveDuringRestore> { };

TEST_P(SaveDuringRestoreTest, LeavesTheRestoredFilesAsTheBackupHasThem)
{
    const TSaveDuringRestore &row = GetParam();
    const TTree backup = row.minimapBackup ? exportMinimapAndChangeIt() : exportSettingsAndChangeThem();
    ASSERT_FALSE(backup.empty());
    ASSERT_FALSE(holdsEveryFileOf(backup));
    import(m_Dialog, backupUrl());
    ASSERT_TRUE(restoredBeforeTheReport(backup)) << treeText(tree());

    row.save(*this);
    if (row.shownMeanwhileId) {
        EXPECT_EQ(text(m_Dialog.resultMessage().message()), text(qtTrId(row.shownMeanwhileId)));
    }
    waitForTheReport();
    m_MinimapDiskIO.waitUntilIdle();
    EXPECT_TRUE(holdsEveryFileOf(backup)) << treeText(tree());
    if (row.savedAfterwards) {
        EXPECT_EQ(tree().count(QLatin1String(row.savedAfterwards)), 1U) << treeText(tree());
    }
    if (row.minimapBackup) {
        // A backup of the minimap alone is told by the minimap itself.
        EXPECT_EQ(m_Dialog.resultMessage().dialogItem(), nullptr);
        return;
    }
    expectMessage("optionsmenu_file_import_success_caption", qtTrId("optionsmenu_file_import_success_text"));
    EXPECT_FALSE(m_pOptions->getBoolOption(EClientOption::consoleShowLevels));
}

INSTANTIATE_TEST_SUITE_P(Saves, SaveDuringRestoreTest,
    testing::Values(TSaveDuringRestore { "the options dialog's OK after a change", false,
                        [](SettingsBackupTest &test) {
                            test.openDialog();
                            test.m_Dialog.actionBarsPage().setProperty("showLeftActionBar2", true);
                            test.m_Dialog.okButtonClicked();
                        },
                        "optionsmenu_apply_while_restoring", nullptr },
        // The full menu is stored at once; closing saves it.
        TSaveDuringRestore { "the options dialog's close after choosing the full menu", false,
            [](SettingsBackupTest &test) {
                test.openDialog();
                test.m_Dialog.setShowAdvancedOptions(true);
                test.m_Dialog.cancelButtonClicked();
            },
            nullptr, nullptr },
        // As the renderer's confirmation and the switch to the tutorial do.
        TSaveDuringRestore { "a save of the options", false,
            [](SettingsBackupTest &test) {
                test.m_pOptions->setIntOption(EClientOption::soundMusicVolume, 7);
                test.m_pOptions->saveToJsonFile();
            },
            nullptr, nullptr },
        TSaveDuringRestore { "a session's end", false,
            [](SettingsBackupTest &test) {
                test.changePartOfCharacterSeven({ { QStringLiteral("session"), true } });
            },
            nullptr, nullptr },
        TSaveDuringRestore { "the minimap's tile saved on a walk", true,
            [](SettingsBackupTest &test) {
                test.saveMinimapTile({ 0, 0, 7 });
            },
            nullptr, nullptr },
        // What the backup does not bring back is still saved.
        TSaveDuringRestore { "a minimap tile the backup does not hold", false,
            [](SettingsBackupTest &test) {
                test.saveMinimapTile({ 256, 0, 7 });
            },
            nullptr, "minimap/Minimap_Color_256_0_7.png" }),
    [](const testing::TestParamInfo<TSaveDuringRestore> &info) {
        return dravo::test::caseName(info.param.what);
    });

// A backup made while another is restored would pack a tree that is half
// the one and half the other.
// Both exports read the files and write the archive on the player files'
// writer: the GUI thread asks and shows the outcome, and never waits for the
// disk.
TEST_F(SettingsBackupTest, AnExportIsPackedAndWrittenOffTheGuiThread)
{
    write(QStringLiteral("characterdata/7/sidebars.json"), "{}");
    write(QStringLiteral("minimap/Minimap_Color_0_0_7.png"), "colours");
    for (const auto request : { &TOptionsMenuDialogController::requestExportAllOptions,
             &TOptionsMenuDialogController::requestExportMinimap }) {
        QFile::remove(backupFile());
        m_pDisk->watch();
        (m_Dialog.*request)(backupUrl());
        m_pWriter->waitUntilIdle();
        const dravo::test::TThreadNotingFiles::TNoted noted = m_pDisk->stopWatching();
        EXPECT_TRUE(noted.onGuiThread.isEmpty()) << text(noted.onGuiThread.join(' '));
        EXPECT_GE(noted.all, 2);
        expectMessage(
            "optionsmenu_file_export_success_caption", qtTrId("optionsmenu_file_export_success_text"));
        EXPECT_TRUE(QFileInfo::exists(backupFile()));
        m_Dialog.resultMessage().closeDialog();
    }
}

// The minimap's archive waits for the tiles still to be written, on
// whichever writer they wait.
TEST_F(SettingsBackupTest, TheMinimapsArchiveIsPackedOnceItsPendingTilesHaveLanded)
{
    dravo::test::THeldPlayerFileWriter tileWriter;
    const auto pMinimap = std::make_shared<dravo::minimap::TMinimapDiskIOAsync>(
        m_pFiles, m_pBackup->filesHold(), tileWriter.writer());
    TOptionsMenuDialogController dialog { &m_Engine, &m_Parent, m_pOptions, m_pFiles, m_pBackup, 1, m_pSpells,
        pMinimap, nullptr, nullptr, m_pWriter };
    tileWriter.hold();
    dialog.requestExportMinimap(backupUrl());
    m_pWriter->waitUntilIdle();
    EXPECT_FALSE(QFileInfo::exists(backupFile())) << "packed before the tiles landed";
    tileWriter.letGoAndWait();
    m_pWriter->waitUntilIdle();
    EXPECT_TRUE(QFileInfo::exists(backupFile()));
    EXPECT_EQ(
        text(dialog.resultMessage().caption()), text(qtTrId("optionsmenu_file_export_success_caption")));
}

TEST_F(SettingsBackupTest, AnExportDuringARestoreIsRefused)
{
    const TTree backup = exportSettingsAndChangeThem();
    import(m_Dialog, backupUrl());
    ASSERT_TRUE(restoredBeforeTheReport(backup)) << treeText(tree());

    struct Row {
        const char *what;
        void (TOptionsMenuDialogController::*request)(const QString &);
    };
    for (const Row &row : { Row { "settings", &TOptionsMenuDialogController::requestExportAllOptions },
             Row { "minimap", &TOptionsMenuDialogController::requestExportMinimap } }) {
        SCOPED_TRACE(row.what);
        const QString url = urlOf(QStringLiteral("during.zip"));
        (m_Dialog.*row.request)(url);
        expectMessage("optionsmenu_file_export_error_caption", qtTrId("optionsmenu_export_while_restoring"));
        EXPECT_FALSE(QFileInfo::exists(QUrl(url).toLocalFile()));
    }
    waitForTheReport();
    EXPECT_TRUE(holdsEveryFileOf(backup)) << treeText(tree());
    expectMessage("optionsmenu_file_import_success_caption", qtTrId("optionsmenu_file_import_success_text"));
}

// Lets the held restore go on once the client says it stops it.
QSemaphore *pResumedOnStop = nullptr;
QtMessageHandler previousMessageHandler = nullptr;
QStringList loggedMessages;

void resumeOnStop(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    loggedMessages.append(message);
    if (pResumedOnStop && message.contains(QLatin1String("the restore stops")))
        pResumedOnStop->release();
    previousMessageHandler(type, context, message);
}

// Quitting goes through the backup's end, as the application's does: the
// restore stops before its next file, and every file, those it had put in
// place already among them, is as it was.
TEST_F(SettingsBackupTest, QuittingDuringARestoreLeavesTheOldSettings)
{
    for (int character = 1; character <= 6; ++character)
        write(QStringLiteral("characterdata/%1/sidebars.json").arg(character), "{\"backup\": true}");
    exportSettingsAndChangeThem();
    for (int character = 1; character <= 6; ++character)
        write(QStringLiteral("characterdata/%1/sidebars.json").arg(character), "{\"old\": true}");
    const TTree before = tree();

    auto pBackup = std::make_shared<TSettingsBackup>(m_pFiles);
    auto pDialog = std::make_unique<TOptionsMenuDialogController>(
        &m_Engine, &m_Parent, m_pOptions, m_pFiles, pBackup, 1, m_pSpells);
    m_pDisk->holdAtStagedFile = 4;
    import(*pDialog, backupUrl());
    m_pDisk->held.acquire();
    pResumedOnStop = &m_pDisk->resumed;
    loggedMessages.clear();
    previousMessageHandler = qInstallMessageHandler(&resumeOnStop);
    pDialog.reset();
    pBackup.reset();
    qInstallMessageHandler(previousMessageHandler);
    pResumedOnStop = nullptr;

    EXPECT_TRUE(tree() == before) << treeText(tree());
    EXPECT_TRUE(loggedMessages.contains(
        QStringLiteral("The settings restore was stopped; the settings are as they were before it.")))
        << loggedMessages.join(QLatin1Char('\n')).toStdString();
}

} // namespace
