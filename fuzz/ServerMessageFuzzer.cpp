// libFuzzer target: arbitrary payloads through the server-message translator.
// Any crash, sanitizer report or message that does not survive serialization
// is a finding.
#include "ServerMessageRoundTrip.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const TRoundTripResult result =
        roundTripServerMessages(QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size)));
    if (!result.roundTripsIntact) {
        __builtin_trap();
    }
    return 0;
}
