#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// One seed of the export-code target and what reading it gives.
struct TExportCodeSeed {
    QString name;
    QByteArray bytes;
    bool read;
    bool valid;
};

// Codes of both versions, written and hand-made, and codes the readers refuse.
std::vector<TExportCodeSeed> exportCodeSeeds();
