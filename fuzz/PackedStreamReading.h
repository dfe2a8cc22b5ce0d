#pragma once

#include <QByteArray>
#include <QString>

// What the packed-stream container reader of the asset files made of one file.
struct TPackedStreamReadingResult {
    // The reader gave content rather than refusing the file.
    bool unpacked = false;
    QByteArray content;
    // Empty unless the content broke what every unpacked file holds.
    QString brokenInvariant;
};

// Reads any bytes as an ".lzma" asset file is read. A refusal is the
// reader's std::runtime_error; anything else it throws escapes, a finding.
TPackedStreamReadingResult readPackedStream(const QByteArray &bytes);
