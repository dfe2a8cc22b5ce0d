#pragma once

#include "FatalMessagesOnly.h"
#include "SelectedReading.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

// The body of a libFuzzer target that reads selected inputs: a crash, a
// sanitizer report, an exception the reader lets through or a broken
// invariant is a finding; a refused input is expected.
inline int fuzzSelectedInput(TSelectedReader read, const std::uint8_t *data, std::size_t size)
{
    const TSelectedReadingResult result =
        read(QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<int>(size)));
    if (!result.brokenInvariant.isEmpty()) {
        std::fprintf(stderr, "broken: %s\n", qPrintable(result.brokenInvariant));
        __builtin_trap();
    }
    return 0;
}

#define DRAVO_SELECTED_READING_FUZZER(read)                                                                  \
    extern "C" int LLVMFuzzerInitialize(int *, char ***)                                                     \
    {                                                                                                        \
        installFatalMessagesOnlyHandler();                                                                   \
        return 0;                                                                                            \
    }                                                                                                        \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)                        \
    {                                                                                                        \
        return fuzzSelectedInput(read, data, size);                                                          \
    }
