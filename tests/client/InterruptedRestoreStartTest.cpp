// The real client started over what a settings restore that was killed may
// have left, and over what only looks so: a journal that is damaged, that
// names files it never wrote, that leads out of the settings folder, or that
// is no file at all. The start never waits on it; it removes or replaces no
// file that does not hold what the journal says the restore left there,
// changes nothing outside the settings folder, and tells the player in words
// which files it kept and where.
#include "ClientInstallation.h"
#include "FileTreeDigests.h"
#include "config/backup/TSettingsRestore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

// Named, so that the files of a unity build keep their helpers apart.
namespace interruptedrestorestart {

using dravo::config::TSettingsRestore;

using dravo::test::digestOf;
using dravo::test::treeBelow;
using TTree = dravo::test::TFileTree;

// A file of the restore in a journal: what it was to put in the target's
// place, and what it replaced there (nothing for a target that was not there).
struct TJournalTarget {
    // Path below the settings base, with forward slashes. The same string goes into the journal
    // and, through settings(), onto the disk, so the two cannot drift apart.
    QString name;
    // Only the digest of these bytes reaches the journal. Whether a file with them exists is up to
    // the row, which writes it separately or leaves it out.
    QByteArray newFile;
    bool replacesFile;
    // Read only when replacesFile is set. For an added target journal() leaves replacedSha256 out
    // altogether instead of writing the digest of empty data.
    QByteArray oldFile;
};

TJournalTarget added(const QString &name, const QByteArray &newFile)
{
    return { name, newFile, false, {} };
}

TJournalTarget replacing(const QString &name, const QByteArray &newFile, const QByteArray &oldFile)
{
    return { name, newFile, true, oldFile };
}

// The settings below the installation's base and a folder beside it, where
// the rows lay out what a start may find.
class TScene {
public:
    TScene(const QString &base, const QString &outside)
        : m_Base(base)
        , m_Outside(outside)
    {
    }

    QString settings(const QString &name) const { return m_Base.filePath(name); }
    QString outside(const QString &name) const { return m_Outside.filePath(name); }
    QString journalPath() const { return settings(QLatin1String(TSettingsRestore::JournalName)); }
    // The digests the journals of the row hold.
    const QSet<QByteArray> &digests() const { return m_Digests; }

    // The ASSERT macros return from the function they stand in, which is why this is void. A
    // failure ends this call but not the caller, so the test asks HasFatalFailure() once the row
    // is prepared.
    void write(const QString &path, const QByteArray &data) const
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        ASSERT_EQ(file.write(data), data.size());
    }
    // The new link comes first here and what it points to second, the reverse of QFile::link,
    // which takes the existing file first.
    void link(const QString &path, const QString &target) const
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        ASSERT_TRUE(QFile::link(target, path)) << path.toStdString();
    }

    // A journal as the restore writes it.
    QByteArray journal(
        const char *phase, const std::vector<TJournalTarget> &targets, const QStringList &createdFolders = {})
    {
        // The journal is returned as bytes, not written, so that a row can cut it short, pad it or
        // place it elsewhere first. Each call also adds its digests to m_Digests, so a scene has
        // to build its journal through here for the test to know which files the start may touch.
        QJsonArray entries;
        for (const TJournalTarget &target : targets) {
            QJsonObject entry { { QStringLiteral("name"), target.name },
                { QStringLiteral("sha256"), QString::fromLatin1(digestOf(target.newFile)) },
                { QStringLiteral("replacesFile"), target.replacesFile } };
            m_Digests.insert(digestOf(target.newFile));
            if (target.replacesFile) {
                entry.insert(QStringLiteral("replacedSha256"), QString::fromLatin1(digestOf(target.oldFile)));
                m_Digests.insert(digestOf(target.oldFile));
            }
            entries.append(entry);
        }
        // The phase decides how the start treats the leftovers. The rows use "replacing" for a
        // restore killed midway and "committing" for one that had all new files in place and only
        // the old ones left to clear.
        const QJsonObject content { { QStringLiteral("version"), 2 }, { QStringLiteral("phase"), phase },
            { QStringLiteral("targets"), entries },
            { QStringLiteral("createdFolders"), QJsonArray::fromStringList(createdFolders) } };
        return QJsonDocument(content).toJson(QJsonDocument::Compact);
    }
    void writeJournal(const QByteArray &journal) const { write(journalPath(), journal); }

private:
    const QDir m_Base;
    const QDir m_Outside;
    QSet<QByteArray> m_Digests;
};

const QByteArray OldSidebars = "{\"old\":\"sidebars\"}";
const QByteArray NewSidebars = "{\"backup\":\"sidebars\"}";
const QByteArray OldActionBars = "{\"old\":\"actionbars\"}";
const QByteArray NewActionBars = "{\"backup\":\"actionbars\"}";
// Differs from both the old and the new sidebars, and no row enters it as a target, so its digest
// is in no journal. A file with these bytes must therefore come through the start untouched.
const QByteArray ChangedSidebars = "{\"changed since\":\"sidebars\"}";

// A killed restore of two character files: the action bars renamed, the
// sidebars renamed and changed since by something else.
QByteArray changedSinceTheRestore(TScene &scene)
{
    // Here both digests fit: the target holds the new bytes and the .replaced file the old ones,
    // so this half can be undone. The sidebars below fit only in their .replaced file, so both of
    // their files have to stay.
    scene.write(scene.settings(QStringLiteral("characterdata/7/actionbars.json")), NewActionBars);
    scene.write(scene.settings(QStringLiteral("characterdata/7/actionbars.json.replaced")), OldActionBars);
    scene.write(scene.settings(QStringLiteral("characterdata/7/sidebars.json")), ChangedSidebars);
    scene.write(scene.settings(QStringLiteral("characterdata/7/sidebars.json.replaced")), OldSidebars);
    return scene.journal("replacing",
        { replacing(QStringLiteral("characterdata/7/actionbars.json"), NewActionBars, OldActionBars),
            replacing(QStringLiteral("characterdata/7/sidebars.json"), NewSidebars, OldSidebars) });
}

// A restore killed after it had put the new sidebars in place, before it
// had staged the action bars: read, the journal has the sidebars removed.
QByteArray sidebarsPutInPlace(TScene &scene)
{
    // Only the sidebars are written. The journal also names the action bars, for which nothing
    // lies on the disk, and that alone must not bring up a message.
    scene.write(scene.settings(QStringLiteral("characterdata/7/sidebars.json")), NewSidebars);
    return scene.journal("replacing",
        { added(QStringLiteral("characterdata/7/sidebars.json"), NewSidebars),
            added(QStringLiteral("characterdata/7/actionbars.json"), NewActionBars) });
}

// That journal, padded with blanks to the size given.
QByteArray journalOfSize(TScene &scene, qint64 size)
{
    // JSON allows blanks after the closing brace, so the padded journal still means the same. With
    // a journal of 300 bytes and a size of 1000, 700 blanks follow. The size must not be below the
    // journal's own length, as nothing is cut off.
    const QByteArray journal = sidebarsPutInPlace(scene);
    return journal + QByteArray(static_cast<int>(size - journal.size()), ' ');
}

struct TStartRow {
    const char *what;
    // A plain function pointer, so the lambdas of the rows cannot capture anything and have to
    // reach the folders through the scene.
    void (*prepare)(TScene &scene);
    // The message the player gets, or none.
    const char *messageId;
    // Its argument: the files named, below the base, one a line.
    QStringList named;
    // What the recovery was to remove, below the base.
    QStringList gone;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TStartRow. Without it a failing row would be shown as raw bytes.
void PrintTo(const TStartRow &row, std::ostream *pStream)
{
    *pStream << row.what;
}

// The test compares a row's messageId with this pointer, not with its text, so rows must use the
// constant and not a literal of the same wording.
const char *const Unreadable = "configbackup_journal_unreadable";
const char *const Kept = "configbackup_recovery_kept_files";
// Has to stay above StartRows: both are set up at program start in the order they stand in, and
// the rows copy this string.
const QString AsideJournal = QLatin1String(TSettingsRestore::JournalName) + QStringLiteral(".unreadable");

// The names in a row are joined in the order given and looked for as one text, so they must stand
// in the order in which the client lists them.
const TStartRow StartRows[] {
    { "wrong digests",
        [](TScene &scene) {
            // The options file comes first in the journal but last in the expected names, so the
            // message does not follow the journal's order. settingsTree() leaves this file out, so
            // for it the row checks the message alone.
            std::vector<TJournalTarget> targets { added(
                QStringLiteral("conf/clientoptions.json"), "no such options") };
            // Each part holds its own number, such as {"part":3}, while the journal has the digest
            // of "no such part". None of the ten matches, so all must stay.
            for (int part = 0; part < 10; ++part) {
                const QString name = QStringLiteral("characterdata/7/part%1.json").arg(part);
                scene.write(scene.settings(name), "{\"part\":" + QByteArray::number(part) + '}');
                targets.push_back(added(name, "no such part"));
            }
            scene.writeJournal(scene.journal("replacing", targets));
        },
        Kept,
        { QStringLiteral("characterdata/7/part0.json"), QStringLiteral("characterdata/7/part1.json"),
            QStringLiteral("characterdata/7/part2.json"), QStringLiteral("characterdata/7/part3.json"),
            QStringLiteral("characterdata/7/part4.json"), QStringLiteral("characterdata/7/part5.json"),
            QStringLiteral("characterdata/7/part6.json"), QStringLiteral("characterdata/7/part7.json"),
            QStringLiteral("characterdata/7/part8.json"), QStringLiteral("characterdata/7/part9.json"),
            QStringLiteral("conf/clientoptions.json") },
        {} },
    { "a file changed since the restore",
        [](TScene &scene) { scene.writeJournal(changedSinceTheRestore(scene)); }, Kept,
        { QStringLiteral("characterdata/7/sidebars.json"),
            QStringLiteral("characterdata/7/sidebars.json.replaced") },
        { QStringLiteral("characterdata/7/actionbars.json.replaced") } },
    { "every file staged and a target changed since",
        [](TScene &scene) {
            // No target has been renamed yet: the old action bars are still in place and their
            // staged copy can go. The sidebars match neither digest, so their staged copy is kept
            // too, although it holds just what the journal says.
            scene.write(scene.settings(QStringLiteral("characterdata/7/actionbars.json")), OldActionBars);
            scene.write(
                scene.settings(QStringLiteral("characterdata/7/actionbars.json.importing")), NewActionBars);
            scene.write(scene.settings(QStringLiteral("characterdata/7/sidebars.json")), ChangedSidebars);
            scene.write(
                scene.settings(QStringLiteral("characterdata/7/sidebars.json.importing")), NewSidebars);
            scene.writeJournal(scene.journal("replacing",
                { replacing(QStringLiteral("characterdata/7/actionbars.json"), NewActionBars, OldActionBars),
                    replacing(QStringLiteral("characterdata/7/sidebars.json"), NewSidebars, OldSidebars) }));
        },
        Kept,
        { QStringLiteral("characterdata/7/sidebars.json"),
            QStringLiteral("characterdata/7/sidebars.json.importing") },
        { QStringLiteral("characterdata/7/actionbars.json.importing") } },
    { "a finished restore whose old file is another",
        [](TScene &scene) {
            // In this phase the new files stay and the .replaced ones are cleared. The action
            // bars' old file has the digest recorded for it and goes; the one of the sidebars has
            // not, so it is kept and named together with its target.
            scene.write(scene.settings(QStringLiteral("characterdata/7/actionbars.json")), NewActionBars);
            scene.write(
                scene.settings(QStringLiteral("characterdata/7/actionbars.json.replaced")), OldActionBars);
            scene.write(scene.settings(QStringLiteral("characterdata/7/sidebars.json")), NewSidebars);
            scene.write(
                scene.settings(QStringLiteral("characterdata/7/sidebars.json.replaced")), ChangedSidebars);
            scene.writeJournal(scene.journal("committing",
                { replacing(QStringLiteral("characterdata/7/actionbars.json"), NewActionBars, OldActionBars),
                    replacing(QStringLiteral("characterdata/7/sidebars.json"), NewSidebars, OldSidebars) }));
        },
        Kept,
        { QStringLiteral("characterdata/7/sidebars.json"),
            QStringLiteral("characterdata/7/sidebars.json.replaced") },
        { QStringLiteral("characterdata/7/actionbars.json.replaced") } },
    { "a character folder linked to elsewhere",
        [](TScene &scene) {
            // These files have exactly the digests the journal gives, so nothing but their place
            // behind the link can tell the start to leave them alone.
            scene.write(scene.outside(QStringLiteral("8/sidebars.json")), NewSidebars);
            scene.write(scene.outside(QStringLiteral("8/actionbars.json.importing")), NewActionBars);
            ASSERT_TRUE(QDir().mkpath(scene.outside(QStringLiteral("8/empty"))));
            scene.link(scene.settings(QStringLiteral("characterdata/8")), scene.outside(QStringLiteral("8")));
            scene.writeJournal(scene.journal("replacing",
                { added(QStringLiteral("characterdata/8/sidebars.json"), NewSidebars),
                    added(QStringLiteral("characterdata/8/actionbars.json"), NewActionBars) },
                { QStringLiteral("characterdata/8/empty") }));
        },
        Kept,
        { QStringLiteral("characterdata/8/actionbars.json.importing"),
            QStringLiteral("characterdata/8/sidebars.json") },
        {} },
    { "a named pipe",
        [](TScene &scene) {
            // mkfifo makes no parent folders, so they have to be there first. Opening a pipe for
            // reading normally blocks until something opens it for writing, and here nothing does,
            // so a start that simply opened it would hang.
            ASSERT_TRUE(QDir().mkpath(QFileInfo(scene.journalPath()).path()));
            ASSERT_EQ(::mkfifo(QFile::encodeName(scene.journalPath()).constData(), 0600), 0);
        },
        Unreadable, { AsideJournal }, {} },
    { "a link to /dev/zero",
        [](TScene &scene) { scene.link(scene.journalPath(), QStringLiteral("/dev/zero")); }, Unreadable,
        { AsideJournal }, {} },
    { "a link to a journal elsewhere",
        [](TScene &scene) {
            // The journal behind the link is a valid one and the sidebars match it. They must stay
            // all the same, which shows that the link is not followed.
            scene.write(scene.outside(QStringLiteral("journal")), sidebarsPutInPlace(scene));
            scene.link(scene.journalPath(), scene.outside(QStringLiteral("journal")));
        },
        Unreadable, { AsideJournal }, {} },
    { "a file larger than any journal",
        [](TScene &scene) {
            // One byte over the limit. The content is still valid JSON, so the size is the only
            // reason to refuse it.
            scene.writeJournal(journalOfSize(scene, TSettingsRestore::maximumJournalSize() + 1));
        },
        Unreadable, { AsideJournal }, {} },
    { "the largest journal",
        [](TScene &scene) {
            // Exactly at the limit the journal is still read and acted on: the sidebars go, and
            // the player gets no message. Together with the row above this pins the limit to the
            // byte.
            scene.writeJournal(journalOfSize(scene, TSettingsRestore::maximumJournalSize()));
        },
        nullptr, {}, { QStringLiteral("characterdata/7/sidebars.json") } },
    { "a truncated journal",
        [](TScene &scene) {
            // Half of the bytes lack the closing brace, so this is no JSON document. The four
            // files lie there as for a whole journal, yet none of them may go.
            const QByteArray journal = changedSinceTheRestore(scene);
            scene.writeJournal(journal.left(journal.size() / 2));
        },
        Unreadable, { AsideJournal }, {} },
    { "garbage",
        [](TScene &scene) {
            QByteArray garbage;
            // As 131 is odd, each run of 256 bytes holds every byte value once: 0, 131, 6, 137 and
            // so on. The content is the same in each run of the test and starts with a zero byte,
            // which no JSON text does.
            for (int index = 0; index < 4096; ++index)
                garbage.append(static_cast<char>((index * 131) % 256));
            scene.writeJournal(garbage);
        },
        Unreadable, { AsideJournal }, {} },
};

class InterruptedRestoreStartTest : public clienttest::ClientInstallation,
                                    public testing::WithParamInterface<TStartRow> {
protected:
    void SetUp() override
    {
        ClientInstallation::SetUp();
        // A fatal failure in the base SetUp returns only from that method, so it has to be asked
        // for here before going on.
        ASSERT_FALSE(HasFatalFailure());
        // The texts as the player reads them.
        ASSERT_TRUE(m_English.load(clienttest::BuildDirectory + QStringLiteral("/client.en.qm")));
        // qtTrId() looks texts up in the installed translators and returns the bare id when it
        // finds none. The expected messages are built that way, so this must come before the test
        // body.
        QCoreApplication::installTranslator(&m_English);
        // The client closes once it has started: it hands over to the launcher.
        createForcePatchMarker();
        installLauncher(baseDirectory());
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&m_English);
        ClientInstallation::TearDown();
    }

    QString outsideDirectory() const { return m_root.filePath(QStringLiteral("outside")); }

    // The settings folders, without the options file that the client itself
    // writes as it closes.
    TTree settingsTree() const
    {
        // treeBelow() gives names relative to the folder it is handed. The folder is put in front
        // again so that the keys read like the names in the rows, for example
        // characterdata/7/sidebars.json.
        TTree tree;
        for (const char *pFolder : { "conf", "characterdata", "minimap" }) {
            const QString folder = QLatin1String(pFolder);
            for (const auto &[name, entry] : treeBelow(baseDirectory() + QLatin1Char('/') + folder))
                tree[folder + QLatin1Char('/') + name] = entry;
        }
        tree.erase(QStringLiteral("conf/clientoptions.json"));
        return tree;
    }

    QTranslator m_English;
};

TEST_P(InterruptedRestoreStartTest, TheStartActsOnlyOnWhatTheRestoreLeftAndSaysWhatItKept)
{
    const TStartRow &row = GetParam();
    TScene scene(baseDirectory(), outsideDirectory());
    // Made for every row, also for those that put nothing in it, so that there is a folder to
    // compare before and after.
    ASSERT_TRUE(QDir().mkpath(outsideDirectory()));
    row.prepare(scene);
    ASSERT_FALSE(HasFatalFailure());
    // Both trees are taken after the row is laid out and before the client runs, so any difference
    // found later comes from the start.
    const TTree outsideBefore = treeBelow(outsideDirectory());
    TTree settingsBefore = settingsTree();
    const QString journal = QLatin1String(TSettingsRestore::JournalName);
    // Kept to compare with the file set aside later, then taken out of the tree, since the journal
    // is meant to vanish from its place and must not count as a lost settings file.
    const QByteArray journalEntry = settingsBefore[journal];
    settingsBefore.erase(journal);

    startClient();
    waitForExit();
    ASSERT_FALSE(HasFatalFailure()) << "the start waited";
    EXPECT_EQ(m_client.exitCode(), 0) << m_output.toStdString();

    EXPECT_TRUE(treeBelow(outsideDirectory()) == outsideBefore) << "the start changed a file outside";
    TTree settingsAfter = settingsTree();
    // Nothing is left to recover; a journal that was not read lies aside, as it was.
    EXPECT_EQ(settingsAfter.count(journal), 0U);
    // Compares pointers, see the constant. For a row without a message this is false, and then no
    // file may have been set aside.
    const bool setAside = row.messageId == Unreadable;
    ASSERT_EQ(settingsAfter.count(AsideJournal), setAside ? 1U : 0U);
    if (setAside) {
        EXPECT_EQ(settingsAfter[AsideJournal], journalEntry);
        settingsAfter.erase(AsideJournal);
    }
    // Unchanged files pass at once. Any other must have held bytes whose digest the journal has,
    // and may be missing only if the row lists it as gone. In the row with the changed sidebars,
    // actionbars.json may thus get its old content back but not disappear, while its .replaced
    // file may go.
    for (const auto &[name, before] : settingsBefore) {
        const auto after = settingsAfter.find(name);
        if (after != settingsAfter.end() && after->second == before)
            continue;
        EXPECT_TRUE(scene.digests().contains(before))
            << name.toStdString() << " was removed or replaced, and no digest of the journal is its own";
        EXPECT_TRUE(row.gone.contains(name) || after != settingsAfter.end()) << name.toStdString();
    }
    // Needed besides the loop above, which lets a file that was left as it was pass, even one that
    // should have been removed.
    for (const QString &name : row.gone)
        EXPECT_EQ(settingsAfter.count(name), 0U) << name.toStdString() << " was left";

    // Qt starts its warning with this when arg() finds no placeholder to fill. The next check
    // finds message ids that were shown bare because no translation was found for them.
    EXPECT_FALSE(m_output.contains(QStringLiteral("QString::arg"))) << m_output.toStdString();
    EXPECT_FALSE(m_output.contains(QStringLiteral("configbackup_"))) << m_output.toStdString();
    if (row.messageId) {
        QStringList paths;
        for (const QString &name : row.named)
            paths.append(baseDirectory() + QLatin1Char('/') + name);
        // Absolute paths, one a line, put into the translated text. The whole text has to appear
        // as it is, so a missing, additional or reordered file fails the row.
        const QString message = qtTrId(row.messageId).arg(paths.join(QLatin1Char('\n')));
        EXPECT_TRUE(m_output.contains(message)) << "expected:\n"
                                                << message.toStdString() << "\nin:\n"
                                                << m_output.toStdString();
    }
    for (const char *pId : { Unreadable, Kept, "configbackup_recovery_failed" }) {
        // Compares the text, unlike the check for the journal set aside, as the list also holds an
        // id that has no constant.
        if (row.messageId != nullptr && std::strcmp(pId, row.messageId) == 0)
            continue;
        // The client fills in %1, so the raw text would never be found in its output. Only the
        // part before the placeholder is looked for, and it must not be empty, because every
        // output contains an empty string.
        EXPECT_FALSE(m_output.contains(qtTrId(pId).section(QStringLiteral("%1"), 0, 0)))
            << pId << " in:\n"
            << m_output.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Journals, InterruptedRestoreStartTest, testing::ValuesIn(StartRows),
    [](const testing::TestParamInfo<TStartRow> &info) {
        QString name = QString::fromLatin1(info.param.what);
        // GoogleTest takes only letters, digits and underscores in these names and wants each one
        // once. "a link to /dev/zero" becomes a_link_to_dev_zero, so two rows must not differ in
        // punctuation alone.
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
        return name.toStdString();
    });

} // namespace interruptedrestorestart
