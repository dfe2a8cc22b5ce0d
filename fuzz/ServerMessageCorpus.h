/*
 * Pairs payloads, written as hex text, with the number of messages that can be read from each, so
 * that one table holds both the input and what is expected of it. A count of zero marks a payload
 * whose first message already fails to read. The counts belong to the object types that
 * roundTripServerMessages registers with its translator: a change to those sets can alter how many
 * bytes an object takes, and with it the counts here.
 */
#pragma once

// The seed corpus of the server-message fuzz target: payloads of one or more
// messages, complete and cut. The corpus generator writes them as files for
// libFuzzer; the replay test feeds each through the translator.
struct TCorpusEntry
{
    // Names the case the payload covers; the names in the table all differ, so one is enough to
    // find its entry.
    const char *name;
    // Two digits for each payload byte, so "6f01" is two bytes. Many payloads contain zero bytes,
    // and a bare pointer to the raw bytes could not tell such a byte from the end of the string.
    const char *hex;
    // Messages the translator reads before the payload ends or fails.
    int messages;
};

// The array takes its size from its entries, so no length has to be kept in step. Adjacent
// literals, as in "map-walk", join into one string; the gaps only set its parts apart for the eye.
// Two entries show how the counts come about: "bodyless-sequence" has 26 digits, thus 13 bytes,
// and gives 13 messages of one byte each, while "cut-success" is the first ten bytes of
// "login-success" and gives 0, because a message that breaks off is not counted.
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
    {"pending-reader", "7a0000", 0},
    {"field-data-keeps-the-view-and-stamps-its-own-field", "69640065000764000500ff", 1},
    {"create-on-map-object-with-its-extra-byte", "6a640064000702640005", 1},
    {"change-on-map-creature-form", "6bffff785634126300443322110201", 1},
    {"delete-on-map-creature", "6cffff01000000", 1},
    {"move-creature-by-id", "6dffff010000006400640007", 1},
    {"ambient-light", "82ffd7", 1},
    {"graphical-effects-of-every-kind", "836400640007022c01030a0001140114030b00040c00ff02050d0001ff0603e803020500070201e903030e0000", 1},
    {"remove-graphical-effect", "8464006400070f00", 1},
    {"sound-trigger-first-kind", "85000100", 1},
    {"snap-back", "b503", 1},
    {"creature-data-in-the-new-form", "030000000001000000010200616264020000000000000000dc00000000010100000001", 1},
    {"update-with-a-known-creature", "8b010000000062000200000064020000000000000000dc000000000200000000", 1},
    {"health", "8c0100000064", 1},
    {"light", "8d01000000ffd7", 1},
    {"outfit-and-mount", "8e01000000800001020304030a0000000000", 1},
    {"speed-first-value-goes-to-the-message", "8f010000006400c800", 1},
    {"skull", "900100000004", 1},
    {"party", "910100000002", 1},
    {"unpass", "920100000001", 1},
    {"marks", "93010000000205", 1},
    {"type-of-a-summon-names-its-owner", "95010000000302000000", 1},
    {"clear-target", "a301000000", 1},
    {"unjustified-points", "b701020304050607", 1},
    {"pvp-situations", "b803", 1},
    {"talk-spoken-at-a-position", "aa0000000002006162050001640064000702006869", 1},
    {"no-channels", "ab00", 1},
    {"open-channel", "ac050002006162020001007800000100010079", 1},
    {"open-own-channel-without-participants", "b20500000000000000", 1},
    {"close-channel", "b30500", 1},
    {"private-channel", "ad010078", 1},
    {"edit-guild-message-latin1-becomes-utf8", "ae0100fc", 1},
    {"channel-event", "f3050001007802", 1},
    {"message-plain", "b401010078", 1},
    {"container-without-objects-or-filters", "6e01c800020061621401000100050006000003000001", 1},
    {"close-container", "6f01", 1},
    {"create-in-container-without-a-thing", "700102000000", 1},
    {"change-in-container", "71010200650003", 1},
    {"delete-in-container-brings-a-thing-into-view", "72010200640005", 1},
    {"set-inventory", "7803680002", 1},
    {"delete-inventory", "7903", 1},
    {"stash", "290200640005000000c800010000000a00", 1},
    {"special-containers-available", "2a0100", 1},
    {"depot-search-result", "9402006800030100c8000200", 1},
    {"depot-search-detail-list", "996800010a00000001640005000000000001c80003000000", 1},
    {"no-managed-containers", "c00100", 1},
    {"object-info", "f401c80001010078", 1},
    {"player-inventory", "f50100c800000a00", 1},
    // A walk: full map, a row, a column and a descent, each with skipped fields.
    {"map-walk", "64" "6400" "6400" "07" "ffffffffffffffffffffffffffffdfff" "65" "8fff" "66" "6fff" "bf" "ffffffff" "f3ff", 4},
    {"map-climb", "64" "6400" "6400" "08" "ffffffffffffffffebff" "67" "59ff" "68" "45ff" "be" "ffffffffffffffffffff" "e7ff", 4},
    {"effect-unknown-kind", "836400640007" "08" "00", 0},
    {"creature-update-unknown-kind", "8b01000000" "01", 0},
};
