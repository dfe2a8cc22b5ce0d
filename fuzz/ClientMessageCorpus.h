#pragma once

#include "CorpusEntry.h"

// The seed corpus of the client-message fuzz target: records of opcode, u16
// body length and body (see ClientMessageRoundTrip.h). The bodies of the
// messages that recordings read back are their field values in order; the
// others are the protobuf encoding of their extension. The corpus generator
// adds a record with an empty body for every opcode.
// clang-format off
inline constexpr TCorpusEntry kClientMessageCorpus[] = {
    {"go-north", "650000", 1},
    {"rotate-west", "720000", 1},
    {"go-path", "640500" "0300" "010803", 1},
    {"go-path-empty", "640200" "0000", 1},
    {"move-object-from-the-map-into-a-container", "781100" "00" "007d" "1879" "07" "02" "6400" "00" "02" "0200" "00" "04" "1e" "01", 1},
    {"move-object-out-of-a-special-slot", "780c00" "02" "0100" "01" "01" "6400" "00" "01" "03" "05" "00", 1},
    {"use-object-in-an-inventory-slot", "820700" "01" "06" "6400" "01" "06" "01", 1},
    {"use-object-of-an-unknown-location", "820600" "05" "01" "6400" "01" "09", 1},
    {"look-at-the-map", "8c0a00" "00" "007d" "1879" "07" "01" "c800" "00", 1},
    {"look-into-the-depot-search", "8c0500" "03" "04" "c800" "00", 1},
    {"close-container", "870100" "03", 1},
    {"up-container", "880100" "04", 1},
    {"talk-say-latin1", "960500" "01" "03" "6869e4", 1},
    // Cut short: the text's last two characters are zero bytes.
    {"talk-text-with-zero-bytes", "960500" "01" "05" "6869e4", 1},
    {"talk-in-a-channel", "960500" "07" "0900" "01" "78", 1},
    {"talk-to-a-player", "960700" "05" "03" "416e6e" "01" "79", 1},
    {"talk-to-an-npc", "960a00" "10" "02" "426f" "05" "7472616465", 1},
    {"market-browse-of-a-kind", "f50100" "01", 1},
    {"market-browse-of-an-upgradeable-type", "f50400" "03" "6800" "02", 1},
    {"market-browse-of-a-plain-type", "f50300" "03" "c800", 1},
    {"market-create", "f60f00" "01" "6800" "01" "0500" "0200000001000000" "00", 1},
    {"market-cancel", "f70600" "78563412" "0700", 1},
    {"market-accept", "f80800" "01000000" "0200" "0300", 1},
    {"attack", "a10200" "082a", 1},
    {"join-channel", "980200" "0809", 1},
    {"private-channel", "9a0500" "0a03416e6e", 1},
    {"login", "0a0000", 1},
    {"secondary-login", "0b0000", 1},
    {"walk-close-and-ping", "650000" "870100" "03" "1d0000", 3},
    // Refused: a container number beyond its byte, a path longer than its
    // count, a message without a writer. The next message is whole.
    {"refused-container-number", "780b00" "02" "2c01" "00" "05" "6400" "00" "06" "00" "00", 0},
    {"refused-path-then-walk", "640200" "2c01" "650000", 1},
    {"refused-disband-party", "a90000", 0},
    {"cut-record", "96", 1},
};
// clang-format on
