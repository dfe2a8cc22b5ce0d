#pragma once

// One seed of a fuzz target's corpus: the corpus generator writes it as a
// file for libFuzzer, the replay tests feed it through the target's round trip.
struct TCorpusEntry {
    const char *name;
    const char *hex;
    // Messages the round trip gets through: read (server messages) or
    // written and read back (client messages).
    int messages;
};
