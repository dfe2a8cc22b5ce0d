// libFuzzer target: typed client messages made from arbitrary bytes, written
// by the client-message processor and read back by the recorded
// client-message reader. A crash, a sanitizer report, a message that does
// not come back as written or a refusal that leaves bytes is a finding.
#include "ClientMessageRoundTrip.h"

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The writer warns of every message it refuses; at fuzzing speed that
    // would bury libFuzzer's own output.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const TClientRoundTripResult result =
        roundTripClientMessages(QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size)));
    if (!result.fault.empty()) {
        std::fprintf(stderr, "%s\n", result.fault.c_str());
        __builtin_trap();
    }
    return 0;
}
