// libFuzzer target: arbitrary bytes, arriving in pieces, read as a session
// dump by the scan and the replay pipeline of the loader. A crash, a
// sanitizer report or a reader that reports a record outside its packet is a
// finding; a malformed dump ending in an error is what is expected.
#include "FatalMessagesOnly.h"
#include "SessiondumpReading.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    installFatalMessagesOnlyHandler();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const TSessiondumpReadingResult result =
        readSessiondump(QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size)));
    if (!result.brokenInvariant.isEmpty()) {
        __builtin_trap();
    }
    return 0;
}
