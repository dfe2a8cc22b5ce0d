// The settings backup as a ZIP file: what the writer packs and under which
// names, and what the reader refuses, skips and bounds before it writes
// anything back.
#include "config/backup/ConfigBackupNames.h"
#include "config/backup/TConfigBackupReader.h"
#include "config/backup/TConfigBackupWriter.h"
#include "config/backup/TSettingsRestore.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <KZip>
#include <gtest/gtest.h>

namespace {

using dravo::config::TConfigBackupReader;
using dravo::config::TConfigBackupWriter;
using dravo::config::TSettingsRestore;

// Folder entries and links first, then the files.
QByteArray zipOf(const std::vector<std::pair<QString, QByteArray>> &files, const QStringList &folders = {},
    const std::vector<std::pair<QString, QString>> &links = {})
{
    // The buffer keeps its own byte array, so an archive is built wholly in memory and no test
    // needs a ZIP file on disk.
    QBuffer buffer;
    KZip zip(&buffer);
    zip.open(QIODevice::WriteOnly);
    for (const QString &folder : folders)
        zip.writeDir(folder);
    for (const auto &[name, target] : links)
        zip.writeSymLink(name, target);
    for (const auto &[name, data] : files)
        zip.writeFile(name, data);
    // Closing writes the archive's directory at the end of the buffer. The bytes must be taken
    // after it, or the archive would lack the list its entries are found by.
    zip.close();
    return buffer.data();
}

// GoogleTest makes a new fixture for each test, so the tests share no files. The temporary folder
// goes with the fixture.
class ConfigBackupTest : public testing::Test {
protected:
    QString path(const QString &name) const { return m_Base.filePath(name); }
    // A file that cannot be opened gives the same empty array as an empty file. Tests therefore
    // compare with bytes that are not empty, or ask QFile::exists when absence is what matters.
    QByteArray contents(const QString &name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The folder part of the name is asked for first, so a nested name such as
    // characterdata/77/sidebar.json has somewhere to go.
    void write(const QString &name, const QByteArray &data) const
    {
        m_pFiles->getOrCreateDirectory(QFileInfo(path(name)).path());
        m_pFiles->writeFile(path(name), data);
    }
    // Both folders handed to the restore are the same one, so a restored file is looked for below
    // m_Base whatever folder its name starts with.
    TSettingsRestore restoreBelowTheBase() const { return TSettingsRestore(m_pFiles, { m_Base, m_Base }); }
    // Runs the two steps in sequence: unpack reads the whole archive, then the restore writes its
    // entries. An exception from either step reaches the caller, and the result is the list of
    // names the restore reports.
    QStringList restore(const QByteArray &archive) const
    {
        return restoreBelowTheBase().restore(TConfigBackupReader().unpack(archive))->names;
    }

    // Must stay declared before m_Base, whose initialiser asks it for a path. The base lies one
    // level down, so a name that climbs out of it still lands inside the temporary folder, where a
    // test can look for it.
    QTemporaryDir m_Root;
    QDir m_Base { m_Root.filePath(QStringLiteral("base")) };
    std::shared_ptr<shared::TFileSystemHelper> m_pFiles = std::make_shared<shared::TFileSystemHelper>();
};

TEST_F(ConfigBackupTest, TheBackupNamesFilesByTheirFoldersAndComesBackWhole)
{
    write(QStringLiteral("conf/clientoptions.json"), "{\"options\":{}}");
    write(QStringLiteral("characterdata/77/questtracking.json"), "[1,2]");
    write(QStringLiteral("characterdata/77/sidebar.json"), "{}");
    TConfigBackupWriter writer(m_pFiles);
    // Both calls name their files relative to m_Base, which is why the entries read conf/... and
    // characterdata/77/... and not as absolute paths.
    writer.addFile(path(QStringLiteral("conf/clientoptions.json")), m_Base);
    writer.addSettingsFiles(path(QStringLiteral("characterdata")), m_Base);
    const QByteArray archive = writer.packArchive();

    const std::vector<TConfigBackupReader::TEntry> entries = TConfigBackupReader().unpack(archive);
    QStringList names;
    for (const auto &entry : entries)
        names.append(entry.name);
    // Sorting keeps the comparison free of the order in which the writer came upon the files.
    names.sort();
    EXPECT_EQ(names,
        (QStringList { QStringLiteral("characterdata/77/questtracking.json"),
            QStringLiteral("characterdata/77/sidebar.json"), QStringLiteral("conf/clientoptions.json") }));

    // Overwritten first, so that the old text can only come from the archive.
    write(QStringLiteral("conf/clientoptions.json"), "changed");
    restore(archive);
    EXPECT_EQ(contents(QStringLiteral("conf/clientoptions.json")), QByteArray("{\"options\":{}}"));
    EXPECT_EQ(contents(QStringLiteral("characterdata/77/questtracking.json")), QByteArray("[1,2]"));
    // Files are written under this suffix beside their targets before they take their places. A
    // finished restore leaves none behind.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("conf/clientoptions.json.importing"))));
}

TEST_F(ConfigBackupTest, NamesThatClimbOutOrLieOutsideTheFoldersAreSkipped)
{
    // From the base, conf/../../x goes into conf, up to the base and up again, so it would end as
    // x in m_Root.
    const QByteArray archive = zipOf({ { QStringLiteral("conf/../../x"), "escaped" },
        { QStringLiteral("other/file"), "other" }, { QStringLiteral("conf/clientoptions.json"), "kept" } });
    // Foreign names are skipped and not refused: the good entry after them is still restored, and
    // it alone is reported.
    EXPECT_EQ(restore(archive), QStringList { QStringLiteral("conf/clientoptions.json") });
    EXPECT_EQ(contents(QStringLiteral("conf/clientoptions.json")), QByteArray("kept"));
    EXPECT_FALSE(QFile::exists(m_Root.filePath(QStringLiteral("x"))));
    // Catches a name that was cut down to x and then written below the base instead of being
    // dropped.
    EXPECT_FALSE(QFile::exists(m_Base.filePath(QStringLiteral("x"))));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("other/file"))));
}

TEST_F(ConfigBackupTest, WhatCannotBeRestoredRefusesTheWholeBackupBeforeWriting)
{
    // Each real archive below also carries "new" for this file, so a restore that wrote before it
    // had checked everything would show here.
    write(QStringLiteral("conf/clientoptions.json"), "old");
    struct Row {
        const char *what;
        QByteArray archive;
        const char *textId;
    };
    // In the last row the picture alone is exactly as large as the limit, and the three bytes of
    // "new" take the sum over it. The limit thus counts all entries together, not each by itself.
    const Row rows[] {
        { "a folder entry",
            zipOf({ { QStringLiteral("conf/clientoptions.json"), "new" } }, { QStringLiteral("conf/empty") }),
            "configbackup_unsupported_format" },
        // As zip -r writes a folder: its entry, then what it holds.
        { "a folder entry before its files",
            zipOf({ { QStringLiteral("conf/clientoptions.json"), "new" } }, { QStringLiteral("conf") }),
            "configbackup_unsupported_format" },
        { "a folder entry named the Windows way",
            zipOf({ { QStringLiteral("conf/clientoptions.json"), "new" }, { QStringLiteral("conf\\"), "" } }),
            "configbackup_unsupported_format" },
        { "a link",
            zipOf({ { QStringLiteral("conf/clientoptions.json"), "new" } }, {},
                { { QStringLiteral("characterdata/5/sidebar.json"), QStringLiteral("/etc/passwd") } }),
            "configbackup_unsupported_format" },
        { "no archive", QByteArray("this is no zip file at all"), "configbackup_unpack_failed" },
        { "too large unpacked",
            zipOf({ { QStringLiteral("conf/clientoptions.json"), "new" },
                { QStringLiteral("minimap/Minimap_Color_0_0_7.png"),
                    QByteArray(TConfigBackupReader::MaximumUnpackedSize, 'a') } }),
            "configbackup_unsupported_format" },
    };
    for (const Row &row : rows) {
        // Only the backup's own exception type is caught. A missing exception is recorded without
        // leaving the loop, so the remaining rows still run.
        try {
            restore(row.archive);
            ADD_FAILURE() << row.what << " was restored";
        } catch (const TConfigBackupReader::TConfigBackupException &error) {
            // The expected text goes through qtTrId too, which returns the id itself where no
            // translation is loaded.
            EXPECT_EQ(QString::fromStdString(error.what()), qtTrId(row.textId)) << row.what;
        }
        // Checked after each row, so that the row that touched the file is the one named.
        EXPECT_EQ(contents(QStringLiteral("conf/clientoptions.json")), QByteArray("old")) << row.what;
    }
    // No bytes at all are not an error, unlike bytes that form no archive: nothing is restored and
    // nothing is thrown.
    EXPECT_TRUE(restore(QByteArray()).isEmpty());
}

// A file system holds no longer name: a backup that brings one brings what
// the client never wrote, and the restore's journal need not hold it.
TEST_F(ConfigBackupTest, ANameLongerThanAFileSystemHoldsIsNoSettingsFile)
{
    using dravo::config::EBackupEntryKind;
    // Five characters are left for ".json", so the file name with its ending fills one path
    // component exactly.
    const QString longest(dravo::config::MaximumNameComponentLength - 5, QLatin1Char('a'));
    const QString character(dravo::config::MaximumNameComponentLength, QLatin1Char('7'));
    const QString deepest = QStringLiteral("characterdata/%1/%2.json").arg(character, longest);
    // The sum is 14 for "characterdata/", one full component, 1 for the slash and another full
    // component: twice the component limit plus 15.
    EXPECT_EQ(deepest.size(), dravo::config::MaximumSettingsFileNameLength);
    EXPECT_EQ(dravo::config::backupEntryKind(deepest), EBackupEntryKind::SettingsFile);
    // One character more in the file name, with a short folder, then one digit more in the folder,
    // with a short file name. Each component is held to its limit by itself, even where the whole
    // name is far below the total.
    EXPECT_EQ(dravo::config::backupEntryKind(QStringLiteral("characterdata/7/%1a.json").arg(longest)),
        EBackupEntryKind::Foreign);
    EXPECT_EQ(dravo::config::backupEntryKind(
                  QStringLiteral("characterdata/%1/sidebars.json").arg(character + QLatin1Char('7'))),
        EBackupEntryKind::Foreign);
}

// The packing dates a file's local header when it starts and its entry in
// the directory when it ends: a large file packed across a tick of the
// archive's two-second clock has two dates, and the backup is still whole.
TEST_F(ConfigBackupTest, ABackupWhoseHeadersAreDatedApartFromItsDirectoryIsRead)
{
    QByteArray archive = zipOf({ { QStringLiteral("conf/clientoptions.json"), "kept" } });
    // The signature shows that the first local header starts at offset 0, so offsets within the
    // header are offsets within the archive. Flipping the lowest bit of the time then always
    // changes it, by one two-second step and without a carry.
    ASSERT_TRUE(archive.startsWith("PK\x03\x04"));
    // The local header's modification time, a little-endian word at offset 10.
    archive[10] = static_cast<char>(archive.at(10) ^ 1);
    EXPECT_EQ(restore(archive), QStringList { QStringLiteral("conf/clientoptions.json") });
    EXPECT_EQ(contents(QStringLiteral("conf/clientoptions.json")), QByteArray("kept"));
}

TEST_F(ConfigBackupTest, AFileThatCannotBeWrittenLeavesEveryTargetAsItWas)
{
    // This target could be replaced without trouble; it must stay old only because another entry
    // of the same backup fails.
    write(QStringLiteral("conf/clientoptions.json"), "old");
    // A file stands where the character folder would have to be.
    write(QStringLiteral("characterdata"), "not a folder");
    const QByteArray archive = zipOf({ { QStringLiteral("conf/clientoptions.json"), "new" },
        { QStringLiteral("characterdata/5/sidebar.json"), "{}" } });
    // Unpacking accepts both names, so here the exception comes from the writing step, with the
    // same type as a refused archive.
    EXPECT_THROW(restore(archive), TConfigBackupReader::TConfigBackupException);
    EXPECT_EQ(contents(QStringLiteral("conf/clientoptions.json")), QByteArray("old"));
    // The file already written beside its target has to be cleared away when a later one fails.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("conf/clientoptions.json.importing"))));
}

// Something may take a target's place while the files are written beside
// theirs: the restore stops at it and puts back the files it had replaced.
TEST_F(ConfigBackupTest, AFolderMadeWhileTheFilesAreWrittenBringsTheReplacedOnesBack)
{
    write(QStringLiteral("conf/clientoptions.json"), "old");
    const QByteArray archive = zipOf({ { QStringLiteral("conf/clientoptions.json"), "new" },
        { QStringLiteral("characterdata/5/itemprices.json"), "{}" },
        { QStringLiteral("characterdata/5/sidebars.json"), "{}" } });
    const auto entries = TConfigBackupReader().unpack(archive);
    // Called by the restore as it goes. At the last staging step every new file lies beside its
    // target and none has been moved, so the folder appears after any earlier look at the targets.
    const auto makeFolderAtTheLastTarget = [this](const TSettingsRestore::TStep &step) {
        if (step.phase == TSettingsRestore::EPhase::Staging && step.done == step.total)
            QDir().mkpath(path(QStringLiteral("characterdata/5/sidebars.json")));
    };
    try {
        restoreBelowTheBase().restore(entries, makeFolderAtTheLastTarget);
        ADD_FAILURE() << "restored over a folder";
    } catch (const TConfigBackupReader::TConfigBackupException &error) {
        // Only the beginning is compared, as the message may go on after the sentence that names
        // the folder.
        EXPECT_TRUE(QString::fromStdString(error.what())
                        .startsWith(qtTrId("configbackup_folder_in_the_way")
                                        .arg(QStringLiteral("characterdata/5/sidebars.json"))))
            << error.what();
    }
    EXPECT_EQ(contents(QStringLiteral("conf/clientoptions.json")), QByteArray("old"));
    // Lists files only, hidden ones included, so the folder made above does not count, while a
    // leftover staged file, a journal or the already placed itemprices.json would.
    QStringList left;
    QDirIterator files(m_Base.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        left.append(m_Base.relativeFilePath(files.next()));
    EXPECT_EQ(left, QStringList { QStringLiteral("conf/clientoptions.json") });
}

} // namespace
