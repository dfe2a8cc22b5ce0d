#pragma once

#include <QByteArray>

#include <string>

// Makes client messages from the records of a fuzz input, writes each with
// the client-message processor and reads the bytes back with the recorded
// client-message reader. A record is the opcode byte, a u16 little-endian
// body length and the body (cut short by the end of the input). Shared by the
// fuzz target and the corpus replay test.
struct TClientRoundTripResult {
    // Messages written and read back.
    int messagesWritten = 0;
    // Messages the writer refused.
    int messagesRefused = 0;
    // The first message that did not come back as written, or whose refusal
    // left bytes behind; empty when there was none.
    std::string fault;
};

TClientRoundTripResult roundTripClientMessages(const QByteArray &input);
