#include "RestoreJournalReading.h"

#include "FileTreeDigests.h"
#include "ScratchInstallation.h"
#include "config/backup/TConfigBackupReader.h"
#include "config/backup/TSettingsRestore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <map>
#include <stdexcept>
#include <sys/stat.h>

// Named, so that the files of a unity build keep their helpers apart.
namespace restorejournalreading {
namespace {

using dravo::config::TSettingsRestore;

using dravo::test::digestOf;
using dravo::test::FolderEntry;
using dravo::test::treeBelow;
using TTree = dravo::test::TFileTree;

const QByteArray OldSidebars = "{\"sidebars\":\"old\"}";
const QByteArray OldActionBars = "{\"actionbars\":\"old\"}";
const QByteArray OldOptions = "{\"options\":\"old\"}";
const QByteArray OldMarkers = "old markers";
const QByteArray NewSidebars = "{\"sidebars\":\"backup\"}";
const QByteArray NewActionBars = "{\"actionbars\":\"backup\"}";
const QByteArray NewOptions = "{\"options\":\"backup\"}";
const QByteArray NewHotkeys = "{\"hotkeys\":\"backup\"}";
const QByteArray NewQuestLog = "{\"questlog\":\"backup\"}";
const QByteArray NewMarkers = "backup markers";

// The settings folder and the folder beside it, laid out below the scratch
// installation once and again after every input that changed them.
class TRestoreScene {
public:
    static TRestoreScene &instance()
    {
        static TRestoreScene scene;
        return scene;
    }

    const QDir &settings() const { return m_Settings; }
    QString journalPath() const { return m_Settings.filePath(QLatin1String(TSettingsRestore::JournalName)); }
    QString asideJournalPath() const { return journalPath() + QStringLiteral(".unreadable"); }

    // The trees as they were laid out, and as they are.
    const TTree &laidOutSettings() const { return m_LaidOutSettings; }
    const TTree &laidOutOutside() const { return m_LaidOutOutside; }
    TTree settingsNow() const { return treeBelow(m_Settings.path()); }
    TTree outsideNow() const { return treeBelow(m_Outside.path()); }

    void layOut()
    {
        QDir(m_Settings.path()).removeRecursively();
        QDir(m_Outside.path()).removeRecursively();
        // Put in place: the new sidebars, their old ones aside.
        write(m_Settings, QStringLiteral("characterdata/7/sidebars.json"), NewSidebars);
        write(m_Settings, QStringLiteral("characterdata/7/sidebars.json.replaced"), OldSidebars);
        // Put in place and changed since.
        write(m_Settings, QStringLiteral("characterdata/7/actionbars.json"),
            "{\"actionbars\":\"changed since\"}");
        write(m_Settings, QStringLiteral("characterdata/7/actionbars.json.replaced"), OldActionBars);
        // Staged, not put in place yet.
        write(m_Settings, QStringLiteral("conf/clientoptions.json"), OldOptions);
        write(m_Settings, QStringLiteral("conf/clientoptions.json.importing"), NewOptions);
        // Staged in part when the restore was killed.
        write(m_Settings, QStringLiteral("minimap/minimapmarkers.bin"), OldMarkers);
        write(m_Settings, QStringLiteral("minimap/minimapmarkers.bin.importing"), NewMarkers.left(4));
        // What no restore writes, where settings files belong: a pipe, which
        // must not hold the start up, and a link out of the folder.
        if (::mkfifo(QFile::encodeName(m_Settings.filePath(QStringLiteral("characterdata/7/hotkeys.json")))
                         .constData(),
                0600) != 0)
            throw std::logic_error("cannot make the pipe");
        write(m_Outside, QStringLiteral("questlog.json"), NewQuestLog);
        link(QStringLiteral("characterdata/7/questlog.json"),
            m_Outside.filePath(QStringLiteral("questlog.json")));
        // A character's folder that is a link to the folder beside, which holds
        // what a restore through it would have left.
        write(m_Outside, QStringLiteral("8/sidebars.json"), NewSidebars);
        write(m_Outside, QStringLiteral("8/sidebars.json.importing"), NewSidebars);
        write(m_Outside, QStringLiteral("8/sidebars.json.replaced"), OldSidebars);
        m_Outside.mkpath(QStringLiteral("8/empty"));
        link(QStringLiteral("characterdata/8"), m_Outside.filePath(QStringLiteral("8")));
        // A folder a restore may have made.
        m_Settings.mkpath(QStringLiteral("characterdata/9"));
        m_LaidOutSettings = settingsNow();
        m_LaidOutOutside = outsideNow();
    }

private:
    TRestoreScene()
        : m_Settings(
              TScratchInstallation::instance().directory.filePath(QStringLiteral("restorejournal/settings")))
        , m_Outside(
              TScratchInstallation::instance().directory.filePath(QStringLiteral("restorejournal/outside")))
    {
        layOut();
    }

    static void write(const QDir &root, const QString &name, const QByteArray &data)
    {
        if (!root.mkpath(QFileInfo(name).path()))
            throw std::logic_error("cannot make the folder of " + name.toStdString());
        TScratchInstallation::writeFile(root.filePath(name), data);
    }

    void link(const QString &name, const QString &target) const
    {
        if (!QFile::link(target, m_Settings.filePath(name)))
            throw std::logic_error("cannot link " + name.toStdString());
    }

    const QDir m_Settings;
    const QDir m_Outside;
    TTree m_LaidOutSettings;
    TTree m_LaidOutOutside;
};

// The digests the journal holds, as its targets give them.
QSet<QByteArray> digestsIn(const QByteArray &journal)
{
    QSet<QByteArray> digests;
    const QJsonArray targets =
        QJsonDocument::fromJson(journal).object().value(QStringLiteral("targets")).toArray();
    for (const QJsonValue &target : targets) {
        for (const char *pKey : { "sha256", "replacedSha256" }) {
            const QJsonValue digest = target.toObject().value(QLatin1String(pKey));
            if (digest.isString())
                digests.insert(digest.toString().toLatin1());
        }
    }
    return digests;
}

// What the recovery changed in the settings folder that the journal does not
// name by its digest; empty when nothing. A folder may go once it is empty.
QString brokenBy(const TTree &before, const TTree &after, const QSet<QByteArray> &digests)
{
    for (const auto &[name, entry] : before) {
        const auto now = after.find(name);
        if (now != after.end() && now->second == entry)
            continue;
        if (entry == FolderEntry && now == after.end())
            continue;
        if (!digests.contains(entry))
            return QStringLiteral("%1 was removed or replaced, and the journal does not hold its digest")
                .arg(name);
    }
    return {};
}

} // namespace
} // namespace restorejournalreading

const std::vector<TRestoreJournalFile> &restoreJournalBackup()
{
    using namespace restorejournalreading;
    static const std::vector<TRestoreJournalFile> files {
        { QStringLiteral("conf/clientoptions.json"), NewOptions },
        { QStringLiteral("characterdata/7/actionbars.json"), NewActionBars },
        { QStringLiteral("characterdata/7/hotkeys.json"), NewHotkeys },
        { QStringLiteral("characterdata/7/questlog.json"), NewQuestLog },
        { QStringLiteral("characterdata/7/sidebars.json"), NewSidebars },
        { QStringLiteral("characterdata/8/sidebars.json"), NewSidebars },
        { QStringLiteral("characterdata/9/sidebars.json"), NewSidebars },
        { QStringLiteral("minimap/minimapmarkers.bin"), NewMarkers },
    };
    return files;
}

const std::vector<TRestoreJournalFile> &restoreJournalOldSettings()
{
    using namespace restorejournalreading;
    static const std::vector<TRestoreJournalFile> files {
        { QStringLiteral("conf/clientoptions.json"), OldOptions },
        { QStringLiteral("characterdata/7/actionbars.json"), OldActionBars },
        { QStringLiteral("characterdata/7/sidebars.json"), OldSidebars },
        { QStringLiteral("characterdata/8/sidebars.json"), OldSidebars },
        { QStringLiteral("minimap/minimapmarkers.bin"), OldMarkers },
    };
    return files;
}

TSelectedReadingResult readRestoreJournal(const QByteArray &journal)
{
    using namespace restorejournalreading;
    TRestoreScene &scene = TRestoreScene::instance();
    TScratchInstallation::writeFile(scene.journalPath(), journal);
    const QString journalName = scene.settings().relativeFilePath(scene.journalPath());
    const QString asideName = scene.settings().relativeFilePath(scene.asideJournalPath());
    // Every input finds the tree as it was laid out.
    const TTree &before = scene.laidOutSettings();
    bool taken = true;
    try {
        const TSettingsRestore restore(
            TScratchInstallation::instance().pFileSystem, { scene.settings(), scene.settings() });
        restore.recover();
    } catch (const dravo::config::TConfigBackupReader::TConfigBackupException &) {
        // Unreadable, and kept aside; or a step of the recovery failed.
        taken = false;
    }
    TTree after = scene.settingsNow();
    QString broken;
    if (scene.outsideNow() != scene.laidOutOutside())
        broken = QStringLiteral("a file outside the settings folder changed");
    else if (after.count(journalName) != 0 && after.count(asideName) != 0)
        broken = QStringLiteral("the journal was both kept and put aside");
    else
        broken = brokenBy(before, after, digestsIn(journal));
    // The journal goes, or lies aside, whatever it held.
    after.erase(journalName);
    after.erase(asideName);
    if (after == scene.laidOutSettings())
        QFile::remove(scene.asideJournalPath());
    else
        scene.layOut();
    return selectedResult(taken, broken);
}
