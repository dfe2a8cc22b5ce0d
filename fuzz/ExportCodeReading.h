#pragma once

#include <QString>

#include <string>

// What the skill wheel's export-code readers made of one text.
struct TExportCodeReadingResult {
    // A version was detected and its reader gave a wheel.
    bool read = false;
    // That wheel passed the distribution and gem rules.
    bool valid = false;
    // Empty unless a read wheel broke what every read wheel holds.
    QString brokenInvariant;
};

// Reads any text as a preset's code is read (version, reader, validity); a
// wheel read is written again and must read back the same.
TExportCodeReadingResult readExportCodeText(const std::string &code);
