#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// One seed of the packed-stream target and what reading it gives.
struct TPackedStreamSeed {
    QString name;
    QByteArray bytes;
    bool unpacked;
    // The size of the content when unpacked.
    int contentSize;
};

// Containers the asset generator writes, whole and with headers damaged the
// ways a file on a player's disk may be, and files that are no container.
std::vector<TPackedStreamSeed> packedStreamSeeds();
