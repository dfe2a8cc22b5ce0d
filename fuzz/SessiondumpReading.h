#pragma once

#include <QByteArray>
#include <QString>

// Reads one fuzz input as a session dump that arrives in pieces: its first
// byte is the size of each piece (0 counts as 1), the rest is the dump. The
// scan and the replay pipeline of the loader read it after every piece, as
// they read a download. A malformed dump ends reading with an error text;
// a record that is reported outside its packet, or packets that do not
// follow each other in the file, break the readers' promises.
struct TSessiondumpReadingResult {
    int scannedRecords = 0;
    int replayedServerMessages = 0;
    bool metadataLoaded = false;
    // The whole input was read: nothing was left waiting for more bytes.
    bool readToEnd = false;
    QString error;
    QString brokenInvariant;
};

TSessiondumpReadingResult readSessiondump(const QByteArray &input);
