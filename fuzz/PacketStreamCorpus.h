#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// One seed of the packet target and what the road makes of it.
struct TPacketStreamSeed {
    QString name;
    QByteArray bytes;
    // Packets let through and decoded, and whether the road ends the session.
    int decoded;
    bool ended;
};

// Streams framed by the test game server: a challenge and enciphered packets
// of every compression, out of order, in small arrivals, on two connections,
// and streams the road must refuse.
std::vector<TPacketStreamSeed> packetStreamSeeds();
