// libFuzzer target: arbitrary bytes read as a skill-wheel export code, the
// way a pasted or stored preset is read. A crash, a sanitizer report or a
// read wheel that does not survive writing and reading is a finding; a code
// that gives no wheel is what is expected.
#include "ExportCodeReading.h"
#include "FatalMessagesOnly.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    installFatalMessagesOnlyHandler();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const TExportCodeReadingResult result =
        readExportCodeText(std::string(reinterpret_cast<const char *>(data), size));
    if (!result.brokenInvariant.isEmpty()) {
        __builtin_trap();
    }
    return 0;
}
