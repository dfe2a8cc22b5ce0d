// libFuzzer target: arbitrary payloads through the server-message translator
// into a world map. A crash, a sanitizer report or a map that no longer holds
// together (a field with more than ten things, a creature on two fields, a
// field outside the stored volume, a stored volume off the map position) is a
// finding.
#include "FatalMessagesOnly.h"
#include "WorldMapMessageApplication.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    installFatalMessagesOnlyHandler();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The fuzzer's own buffer, not a copy: it ends exactly where the input
    // does, so a read past the input's end is an address-sanitizer report
    // rather than a read of the copy's terminating zero.
    const TWorldMapApplicationResult result = applyWorldMapMessages(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<int>(size)));
    if (!result.brokenInvariant.isEmpty()) {
        __builtin_trap();
    }
    return 0;
}
