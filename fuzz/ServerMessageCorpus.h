#pragma once

// The seed corpus of the server-message fuzz target: payloads of one or more
// messages, complete and cut. The corpus generator writes them as files for
// libFuzzer; the replay test feeds each through the translator.
struct TCorpusEntry
{
    const char *name;
    const char *hex;
    // Messages the translator reads before the payload ends or fails.
    int messages;
};

inline constexpr TCorpusEntry kServerMessageCorpus[] = {
    {"login-challenge", "1f0102030405", 1},
    {"login-error", "14050048656c6c6f", 1},
    {"login-advice-latin1", "1504004772fcdf", 1},
    {"login-wait", "160100780a", 1},
    {"login-success", "17785634123412029500008000ffffff7f00000000000100040061620063ffff04", 1},
    {"session-dump-start", "04010000000a000000000080010a00008000ffffff7f", 1},
    {"ready-for-secondary", "0b02006162", 1},
    {"dead-both-forms", "28006301280200", 2},
    {"time-wait-bug-reports", "ef173bb6e8031a0218ff", 4},
    {"bodyless-sequence", "0a0f1d1e7c7f899abcc9e3ecf7", 13},
    {"unknown-opcodes", "0001020563c1c4ff", 8},
    {"cut-success", "17785634123412029500", 0},
    {"cut-string", "14ff7f6162", 0},
    {"pending-reader", "aa0000", 0},
    {"character-info-base", "da00000300416e6e050044727569642c0180000102030403010300536972", 1},
    {"character-info-statistics", "da010000000000010000000800326400320000009600100e0196000000c80000000a0000001400000064c4093c00e803dc00d20010270000e80300008813000001080a0009000b0032000101f6ffda0200320064003200640032006400320064003200640032006400320064003200640001000100010001000100010001000100010005082c010119031e00280002d104008001049cff01e8035802", 2},
    {"character-info-pages", "da030001000300010001000000040044696564da0400020002000100785634120300426f6202da0502", 3},
    {"character-info-collections", "da05000a0005000200010001000000000200020000000201004101004203da0600020068000201000000c8000500000000000000010064000a0000000000da0700010080000700436974697a656e030107000000010203040000010005000100530200000000", 3},
    {"character-info-store-inspection", "da08001000000020000000010500426c65737302010503010202000301010048010100e803030042656402da09000100040048656c6d640005010a000101006b0100760300416e6e8000000000000000", 2},
    {"character-info-account-titles", "da0a00010100030046616e010700000005004261646765da0b000501050100540100440100", 2},
    {"character-info-unknown-type", "da0c001d", 0},
    {"cut-character-info", "da0000030041", 0},
};
