#pragma once

#include "SelectedReading.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The journal of a settings restore that was killed, found by the start over
// a small settings tree and a folder beside it. The tree holds what such a
// restore leaves and what only looks so: new files staged and put in place,
// old files moved aside, a file changed since, a character folder that links
// to the folder beside, a pipe and a link where settings files belong.

// The settings files of the tree's backup, by name below the settings folder.
struct TRestoreJournalFile {
    QString name;
    QByteArray data;
};
// What the backup brings.
const std::vector<TRestoreJournalFile> &restoreJournalBackup();
// What the settings held before the restore.
const std::vector<TRestoreJournalFile> &restoreJournalOldSettings();

// Lays the tree out afresh, writes the bytes as the journal and recovers as
// the start does. Broken: a file outside the settings folder changed, or one
// removed or replaced in it whose digest the journal does not hold. Taken:
// the journal was read and acted on.
TSelectedReadingResult readRestoreJournal(const QByteArray &journal);
