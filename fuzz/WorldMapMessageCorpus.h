#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// The seed corpus of the world-map fuzz target, written with the map message
// writer: walks, floor changes, creatures and single-object messages on a
// streamed map, and the edges where the handler refuses what it is sent.
struct TWorldMapSeed {
    QString name;
    QByteArray bytes;
    // Messages the translator reads, and of them those the handler refuses
    // by throwing.
    int messages;
    int refused;
};

std::vector<TWorldMapSeed> worldMapSeeds();
