#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// The key every enciphered frame of the packet target is enciphered with.
QByteArray packetStreamXteaKey();

// What the game-server packet road made of one connection's bytes.
struct TPacketStreamReadingResult {
    // The plain message bytes of every packet the road let through, in order.
    QVector<QByteArray> decoded;
    // The road ended the session: a frame that cannot be cut, a packet that
    // cannot be read, or a gap in the numbers that never closed.
    bool ended = false;
    // Empty unless the road broke what it holds for every stream.
    QString brokenInvariant;
};

// Feeds bytes to the packet road below the translator as a connection would
// receive them. The first byte gives the size of each arrival less one, the
// second the road's circumstances: bit 0 deciphers every packet after the
// first (the challenge) with packetStreamXteaKey, bit 1 delivers each packet
// on both connections, the bits above advance the clock by 500 ms apiece per
// arrival. The rest is the stream: frames of size, sequence word, payload.
TPacketStreamReadingResult readPacketStream(const QByteArray &input);
