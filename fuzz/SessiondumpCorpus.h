#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// The seed corpus of the session-dump fuzz target, written with the session
// dump generator: whole dumps in pieces of several sizes, older header
// versions, binary messages, and damage the readers must refuse.
struct TSessiondumpSeed {
    QString name;
    QByteArray bytes;
    // Message records the scan reports, and whether reading ends in an error.
    int scannedRecords;
    bool failing;
};

std::vector<TSessiondumpSeed> sessiondumpSeeds();
