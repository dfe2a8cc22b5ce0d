// libFuzzer target: arbitrary bytes as one connection of the game server
// receives them, through the packet road below the translator: framing,
// order and copies, deciphering, the inner length and inflating, and the
// ping bookkeeping. A crash, a sanitizer report or a broken rule of the road
// is a finding; a stream that ends the session is what is expected.
#include "FatalMessagesOnly.h"
#include "PacketStreamReading.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    installFatalMessagesOnlyHandler();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const TPacketStreamReadingResult result = readPacketStream(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<int>(size)));
    if (!result.brokenInvariant.isEmpty()) {
        std::fprintf(stderr, "broken: %s\n", qPrintable(result.brokenInvariant));
        __builtin_trap();
    }
    return 0;
}
