// libFuzzer target: arbitrary bytes read as an ".lzma" asset file is read,
// through the packed-stream container with its LZMA and lzip decoders. A
// crash, a sanitizer report, an exception other than the reader's refusal or
// content above the size limit is a finding; a refused file is expected.
#include "FatalMessagesOnly.h"
#include "PackedStreamReading.h"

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
    const TPackedStreamReadingResult result = readPackedStream(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<int>(size)));
    if (!result.brokenInvariant.isEmpty()) {
        std::fprintf(stderr, "broken: %s\n", qPrintable(result.brokenInvariant));
        __builtin_trap();
    }
    return 0;
}
