#pragma once

#include <QByteArray>

// Reads server messages from a payload until it ends or a message cannot be
// read, serializes each one and parses it back. Shared by the fuzz target and
// the corpus replay test.
struct TRoundTripResult {
    int messagesRead = 0;
    // False when a message did not come back byte for byte.
    bool roundTripsIntact = true;
};

TRoundTripResult roundTripServerMessages(const QByteArray &payload);
