// libFuzzer target: arbitrary bytes, arriving in pieces, read as a session
// dump by the scan and the replay pipeline of the loader. A crash, a
// sanitizer report or a reader that reports a record outside its packet is a
// finding; a malformed dump ending in an error is what is expected.
#include "SessiondumpReading.h"

#include <QtGlobal>

#include <cstddef>
#include <cstdint>

namespace {

QtMessageHandler g_previousMessageHandler = nullptr;

// Mutated messages make the translator warn all the time; only a fatal
// message is passed on.
void dropAllButFatalMessages(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg && g_previousMessageHandler)
        g_previousMessageHandler(type, context, text);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    g_previousMessageHandler = qInstallMessageHandler(dropAllButFatalMessages);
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
