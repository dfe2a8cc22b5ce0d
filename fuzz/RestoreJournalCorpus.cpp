/*
 * Makes the starting inputs for the restore journal reader by running a real restore in a scratch
 * tree and copying its journal while it works. One copy is kept for each phase, and the count is
 * checked before any is used. The second copy is then altered or cut to give the damaged journals,
 * so the order in which the phases arrive matters. The tree lies apart from the one the reader
 * recovers in, though both share the scratch installation.
 */
#include "RestoreJournalCorpus.h"

#include "RestoreJournalReading.h"
#include "ScratchInstallation.h"
#include "config/backup/TConfigBackupReader.h"
#include "config/backup/TSettingsRestore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

// Named, so that the files of a unity build keep their helpers apart.
namespace restorejournalcorpus {
namespace {

using dravo::config::TSettingsRestore;

const char *phaseName(TSettingsRestore::EPhase phase)
{
    switch (phase) {
    case TSettingsRestore::EPhase::Staging:
        return "staging";
    case TSettingsRestore::EPhase::Replacing:
        return "replacing";
    case TSettingsRestore::EPhase::Committing:
        return "committing";
    }
    // Reached only by a value outside the cases above; its seed would be named just "journal-".
    return "";
}

// The journal of each phase, as a restore of the backup over the old
// settings writes it in a tree of its own.
std::vector<TSelectedSeed> restoredJournals()
{
    const TScratchInstallation &scratch = TScratchInstallation::instance();
    const QDir tree(scratch.directory.filePath(QStringLiteral("restorejournal/seeds")));
    // Files left by an earlier run would otherwise mix with the old settings laid out next.
    QDir(tree.path()).removeRecursively();
    for (const TRestoreJournalFile &file : restoreJournalOldSettings()) {
        tree.mkpath(QFileInfo(file.name).path());
        TScratchInstallation::writeFile(tree.filePath(file.name), file.data);
    }
    std::vector<dravo::config::TConfigBackupReader::TEntry> entries;
    for (const TRestoreJournalFile &file : restoreJournalBackup())
        entries.push_back({ file.name, file.data });
    const QString journal = tree.filePath(QLatin1String(TSettingsRestore::JournalName));
    std::vector<TSelectedSeed> seeds;
    TSettingsRestore(scratch.pFileSystem, { tree, tree })
        .restore(entries, [&](const TSettingsRestore::TStep &step) {
            const QString name = QStringLiteral("journal-%1").arg(QLatin1String(phaseName(step.phase)));
            // Steps of one phase follow each other, and only the first is kept: staging, staging,
            // replacing gives two seeds. A phase that came back later would be added again and
            // fail the count below.
            if (seeds.empty() || seeds.back().name != name)
                seeds.push_back({ name, scratch.pFileSystem->readFile(journal), true });
        });
    if (seeds.size() != 3)
        throw std::logic_error("the restore wrote no journal of every phase");
    return seeds;
}

// The journal with every digest replaced.
QByteArray withDigestsOfNothing(const QByteArray &journal)
{
    QJsonObject content = QJsonDocument::fromJson(journal).object();
    const QString nothing =
        QString::fromLatin1(QCryptographicHash::hash("nothing", QCryptographicHash::Sha256).toHex());
    QJsonArray targets;
    for (const QJsonValue &value : content.value(QStringLiteral("targets")).toArray()) {
        QJsonObject target = value.toObject();
        // A key the target lacks is not added, so the journal keeps its shape and only the digest
        // values differ.
        for (const QString &key : { QStringLiteral("sha256"), QStringLiteral("replacedSha256") }) {
            if (target.contains(key))
                target.insert(key, nothing);
        }
        targets.append(target);
    }
    // The loop changed copies, so the new array has to be put back into the journal.
    content.insert(QStringLiteral("targets"), targets);
    return QJsonDocument(content).toJson(QJsonDocument::Compact);
}

QByteArray ofVersion(const QByteArray &journal, int version)
{
    QJsonObject content = QJsonDocument::fromJson(journal).object();
    content.insert(QStringLiteral("version"), version);
    return QJsonDocument(content).toJson(QJsonDocument::Compact);
}

} // namespace
} // namespace restorejournalcorpus

std::vector<TSelectedSeed> restoreJournalSeeds()
{
    using namespace restorejournalcorpus;
    std::vector<TSelectedSeed> seeds = restoredJournals();
    // A copy, not a reference, because the push_backs below may move the seeds in memory.
    const QByteArray replacing = seeds.at(1).bytes;
    seeds.push_back({ QStringLiteral("journal-digests-of-nothing"), withDigestsOfNothing(replacing), true });
    seeds.push_back({ QStringLiteral("journal-earlier-version"), ofVersion(replacing, 1), false });
    // Half of a JSON object lacks its closing brace: of 301 bytes, the first 150 stay.
    seeds.push_back({ QStringLiteral("journal-cut-short"), replacing.left(replacing.size() / 2), false });
    seeds.push_back({ QStringLiteral("journal-empty"), QByteArray(), false });
    seeds.push_back({ QStringLiteral("journal-no-json"), QByteArray("settings restore, phase two"), false });
    return seeds;
}
