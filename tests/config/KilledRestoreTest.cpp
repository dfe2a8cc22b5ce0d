// A settings restore killed where a kill or a power cut may stop it: a child
// process restores a real backup and is killed at a step of it, and then the
// client starts. Before it reads a setting, the restore is finished or
// undone: what it reads is the old settings or the backup's, byte for byte,
// with nothing staged or moved aside beside them but a file that is no longer
// as the restore left it, which is kept and named. The next restore does the
// same before it begins.
#include "config/backup/TConfigBackupReader.h"
#include "config/backup/TSettingsBackup.h"
#include "config/backup/TSettingsRestore.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/characterconfiguration/TJsonObjectCharacterConfiguration.h"
#include "config/clientoptions/TClientOptions.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <gtest/gtest.h>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using dravo::config::EClientOption;
using dravo::config::TConfigBackupReader;
using dravo::config::TSettingsBackup;
using dravo::config::TSettingsRestore;
using EPhase = TSettingsRestore::EPhase;

// The settings folders, file by file and folder by folder ("name/").
using TTree = std::map<QString, QByteArray>;

std::string treeText(const TTree &tree)
{
    QStringList lines;
    for (const auto &[name, data] : tree)
        lines.append(name + QStringLiteral(": ") + QString::fromUtf8(data.left(40)));
    return lines.join(QLatin1Char('\n')).toStdString();
}

const char *const PartNames[] { "sidebars", "actionbars", "itemprices" };

// Where the child is killed: the step of the phase, a count below zero
// counting back from the last file (-1 the last one).
struct TKill {
    const char *what;
    EPhase phase;
    int done;
    bool findsTheBackup;
    // A new file damaged since it was synced: nothing says it is the
    // restore's, so it is kept beside the old settings and named.
    bool newFileDamagedSince = false;
};

void PrintTo(const TKill &row, std::ostream *pStream)
{
    *pStream << row.what;
}

class KilledRestoreTest : public testing::Test {
protected:
    KilledRestoreTest()
    {
        // The backup's settings, exported as the options dialog does.
        writeSettings(QStringLiteral("backup"), true);
        writeCharacter(9, QStringLiteral("backup"));
        TSettingsBackup(m_pFiles).exportSettings(backupFile());
        QDir(m_pFiles->getDirectoryPath(dravo::shared::EDirectory::CHARACTER_DATA) + QStringLiteral("/9"))
            .removeRecursively();
        writeSettings(QStringLiteral("old"), false);
        m_Old = tree();
        m_New = withBackup(m_Old, backupFile());
    }

    QString backupFile() const { return m_Outside.filePath(QStringLiteral("backup.zip")); }

    void writeCharacter(std::uint32_t character, const QString &set) const
    {
        dravo::config::TCharacterConfigurationManager manager(m_pFiles);
        std::vector<std::shared_ptr<dravo::config::TJsonObjectCharacterConfiguration>> parts;
        for (const char *pName : PartNames) {
            parts.push_back(
                std::make_shared<dravo::config::TJsonObjectCharacterConfiguration>(QLatin1String(pName)));
            manager.registerPart(parts.back());
        }
        manager.loadConfigurationForCharacter(character);
        for (const auto &pPart : parts)
            pPart->loadConfiguration({ { QStringLiteral("set"), set } });
        manager.onConfigurationChanged();
        manager.writeConfiguration();
    }

    void writeSettings(const QString &set, bool levelsShown) const
    {
        dravo::config::TClientOptions options(m_pFiles);
        options.setBoolOption(EClientOption::consoleShowLevels, levelsShown);
        options.writeToJsonFile();
        writeCharacter(7, set);
    }

    TTree tree() const
    {
        TTree files;
        const QDir base(m_Base.path());
        for (const char *pFolder : { "conf", "characterdata", "minimap" }) {
            QDirIterator entry(base.filePath(QLatin1String(pFolder)),
                QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            while (entry.hasNext()) {
                const QString path = entry.next();
                if (entry.fileInfo().isDir()) {
                    files[base.relativeFilePath(path) + QLatin1Char('/')] = QByteArray();
                    continue;
                }
                QFile file(path);
                file.open(QIODevice::ReadOnly);
                files[base.relativeFilePath(path)] = file.readAll();
            }
        }
        return files;
    }

    TTree withBackup(TTree tree, const QString &backup) const
    {
        for (const auto &entry :
            TConfigBackupReader().unpack(m_pFiles->getFileSystemHelper()->readFile(backup))) {
            tree[entry.name] = entry.data;
            // The folders below the settings folders, which the tree holds.
            for (QString folder = QFileInfo(entry.name).path(); folder.contains(QLatin1Char('/'));
                 folder = QFileInfo(folder).path())
                tree[folder + QLatin1Char('/')] = QByteArray();
        }
        return tree;
    }

    TSettingsRestore restoreBelowTheBase() const
    {
        return TSettingsRestore(
            m_pFiles->getFileSystemHelper(), { QDir(m_Base.path()), QDir(m_Base.path()) });
    }

    // In a child process, which restores the backup and is killed at the step.
    void restoreKilledAt(EPhase phase, int done) const
    {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                const auto entries =
                    TConfigBackupReader().unpack(m_pFiles->getFileSystemHelper()->readFile(backupFile()));
                const int step = done >= 0 ? done : static_cast<int>(entries.size()) + 1 + done;
                restoreBelowTheBase().restore(entries, [phase, step](const TSettingsRestore::TStep &at) {
                    if (at.phase == phase && at.done == step)
                        ::kill(::getpid(), SIGKILL);
                });
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the restore was not killed; it ended with " << status;
    }

    // As the client starts: the recovery, and then the settings it reads,
    // beside them the files it kept.
    void expectTheStartToRead(bool theBackup, const TTree &kept = {}) const
    {
        QStringList keptFiles;
        for (const auto &[name, data] : kept)
            keptFiles.append(m_Base.filePath(name));
        const TSettingsRestore::TRecovery keeping { {}, keptFiles };
        EXPECT_EQ(TSettingsBackup(m_pFiles).recoverInterruptedRestore(), keeping.message());
        TTree expected = theBackup ? m_New : m_Old;
        expected.insert(kept.begin(), kept.end());
        EXPECT_TRUE(tree() == expected) << "found:\n"
                                        << treeText(tree()) << "\nexpected:\n"
                                        << treeText(expected);

        dravo::config::TClientOptions options(m_pFiles);
        options.loadFromFile();
        EXPECT_FALSE(options.hasLoadingFailed());
        EXPECT_EQ(options.getBoolOption(EClientOption::consoleShowLevels), theBackup);
        dravo::config::TCharacterConfigurationManager manager(m_pFiles);
        const auto pSidebars =
            std::make_shared<dravo::config::TJsonObjectCharacterConfiguration>(QStringLiteral("sidebars"));
        manager.registerPart(pSidebars);
        manager.loadConfigurationForCharacter(7);
        EXPECT_EQ(pSidebars->saveConfiguration().value(QStringLiteral("set")).toString(),
            theBackup ? QStringLiteral("backup") : QStringLiteral("old"));
    }

    QTemporaryDir m_Base;
    QTemporaryDir m_Outside;
    const std::shared_ptr<dravo::shared::TDravoFileSystemHelper> m_pFiles =
        std::make_shared<dravo::shared::TDravoFileSystemHelper>(
            QDir(m_Base.path()), std::make_shared<::shared::TFileSystemHelper>());
    TTree m_Old;
    TTree m_New;
};

class KilledRestoreRowTest : public KilledRestoreTest, public testing::WithParamInterface<TKill> { };

TEST_P(KilledRestoreRowTest, LeavesTheStartAllOldOrAllNew)
{
    const TKill &row = GetParam();
    ASSERT_FALSE(m_Old == m_New);
    restoreKilledAt(row.phase, row.done);
    ASSERT_FALSE(HasFatalFailure());
    TTree kept;
    if (row.newFileDamagedSince) {
        const auto staged = std::find_if(m_New.begin(), m_New.end(), [this](const auto &file) {
            return QFile::exists(m_Base.filePath(file.first + QLatin1String(TSettingsRestore::StagedSuffix)));
        });
        ASSERT_NE(staged, m_New.end()) << treeText(tree());
        const QString name = staged->first + QLatin1String(TSettingsRestore::StagedSuffix);
        QFile(m_Base.filePath(name)).resize(3);
        kept[name] = staged->second.left(3);
    }
    expectTheStartToRead(row.findsTheBackup, kept);
}

INSTANTIATE_TEST_SUITE_P(Kills, KilledRestoreRowTest,
    testing::Values(TKill { "while staging", EPhase::Staging, 2, false },
        TKill { "after staging", EPhase::Staging, -1, false },
        TKill { "before the first rename", EPhase::Replacing, 0, true },
        TKill { "after one rename", EPhase::Replacing, 1, true },
        TKill { "after two renames", EPhase::Replacing, 2, true },
        TKill { "before the last rename", EPhase::Replacing, -2, true },
        TKill { "after the last rename", EPhase::Replacing, -1, true },
        TKill { "before the commit removes a file", EPhase::Committing, 0, true },
        TKill { "during the commit", EPhase::Committing, 2, true },
        TKill { "after two renames with a new file lost since", EPhase::Replacing, 2, false, true }),
    [](const testing::TestParamInfo<TKill> &info) {
        QString name = QString::fromLatin1(info.param.what);
        name.replace(QLatin1Char(' '), QLatin1Char('_'));
        return name.toStdString();
    });

// Without a start between them: the next restore takes up the killed one
// first, and then puts its own files in place.
TEST_F(KilledRestoreTest, TheNextRestoreFinishesAKilledOneBeforeItBegins)
{
    const QString second = m_Outside.filePath(QStringLiteral("second.zip"));
    writeSettings(QStringLiteral("second"), false);
    TSettingsBackup(m_pFiles).exportSettings(second);
    writeSettings(QStringLiteral("old"), false);
    ASSERT_TRUE(tree() == m_Old);

    restoreKilledAt(EPhase::Replacing, 2);
    ASSERT_FALSE(HasFatalFailure());
    restoreBelowTheBase().restore(
        TConfigBackupReader().unpack(m_pFiles->getFileSystemHelper()->readFile(second)));
    const TTree expected = withBackup(m_New, second);
    EXPECT_TRUE(tree() == expected) << "found:\n"
                                    << treeText(tree()) << "\nexpected:\n"
                                    << treeText(expected);
}

// A file changed since the restore was killed is kept with the old one the
// restore had moved aside: the next restore tells the player so instead of
// beginning, and does not write over the kept copy until it is moved.
TEST_F(KilledRestoreTest, AKeptCopyHoldsTheNextRestoreBackUntilItIsMoved)
{
    restoreKilledAt(EPhase::Replacing, 2);
    ASSERT_FALSE(HasFatalFailure());
    const auto renamed = std::find_if(m_New.begin(), m_New.end(), [this](const auto &file) {
        return QFile::exists(m_Base.filePath(file.first + QLatin1String(TSettingsRestore::ReplacedSuffix)));
    });
    ASSERT_NE(renamed, m_New.end()) << treeText(tree());
    const QString changed = m_Base.filePath(renamed->first);
    const QString aside = changed + QLatin1String(TSettingsRestore::ReplacedSuffix);
    m_pFiles->getFileSystemHelper()->writeFile(changed, "{\"changed\": \"since\"}");
    const TTree keptTree = tree();
    const auto entries =
        TConfigBackupReader().unpack(m_pFiles->getFileSystemHelper()->readFile(backupFile()));

    const auto restoreFailure = [this, &entries]() -> QString {
        try {
            restoreBelowTheBase().restore(entries);
        } catch (const TConfigBackupReader::TConfigBackupException &error) {
            return QString::fromStdString(error.what());
        }
        return QStringLiteral("restored");
    };
    const TSettingsRestore::TRecovery keeping { {}, { changed, aside } };
    EXPECT_TRUE(restoreFailure().startsWith(keeping.message()));
    const TTree afterTheRecovery = tree();
    EXPECT_EQ(afterTheRecovery.at(renamed->first), keptTree.at(renamed->first));
    EXPECT_EQ(afterTheRecovery.count(renamed->first + QLatin1String(TSettingsRestore::ReplacedSuffix)), 1U);
    EXPECT_TRUE(restoreFailure().startsWith(qtTrId("configbackup_copy_in_the_way").arg(aside)));
    EXPECT_TRUE(tree() == afterTheRecovery) << treeText(tree());

    ASSERT_TRUE(QFile::remove(aside));
    EXPECT_EQ(restoreFailure(), QStringLiteral("restored"));
    EXPECT_TRUE(tree() == m_New) << treeText(tree());
}

// A journal that cannot be read leaves no decision to trust: it goes aside,
// the player is told, and the start goes on with what lies there.
TEST_F(KilledRestoreTest, AJournalThatCannotBeReadIsKeptAsideAndTold)
{
    restoreKilledAt(EPhase::Replacing, 2);
    ASSERT_FALSE(HasFatalFailure());
    const QString journal = m_Base.filePath(QLatin1String(TSettingsRestore::JournalName));
    QFile file(journal);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("{\"version\": 1, \"phase\": \"replacing\", \"targets\": [{\"name\": \"conf/config.ini\"}]}");
    file.close();

    const QString message = TSettingsBackup(m_pFiles).recoverInterruptedRestore();
    EXPECT_EQ(
        message, qtTrId("configbackup_journal_unreadable").arg(journal + QStringLiteral(".unreadable")));
    EXPECT_FALSE(QFile::exists(journal));
    EXPECT_TRUE(QFile::exists(journal + QStringLiteral(".unreadable")));
    EXPECT_EQ(TSettingsBackup(m_pFiles).recoverInterruptedRestore(), QString());
}

} // namespace
