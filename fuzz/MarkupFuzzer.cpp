// libFuzzer target: arbitrary bytes read as markup of the game server or a web
// service, into the rich text the client shows, written back and read again.
// A crash, a sanitizer report or a broken invariant of the text is a finding.
#include "FatalMessagesOnly.h"
#include "MarkupReading.h"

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
    const QString broken = brokenMarkupInvariant(
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<int>(size)));
    if (!broken.isEmpty()) {
        std::fprintf(stderr, "broken: %s\n", qPrintable(broken));
        __builtin_trap();
    }
    return 0;
}
