// libFuzzer target: arbitrary payloads through the server-message translator
// into a world map. A crash, a sanitizer report or a map that no longer holds
// together (a field with more than ten things, a creature on two fields, a
// stored volume off the map position) is a finding.
#include "WorldMapMessageApplication.h"

#include <QtGlobal>

#include <cstddef>
#include <cstdint>

namespace {

QtMessageHandler g_previousMessageHandler = nullptr;

// The handler warns of every message it refuses, and mutated input is
// refused all the time: writing millions of warnings would cost more than
// the runs. Findings are crashes and broken invariants; a fatal message still
// ends the run with its text.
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
    const TWorldMapApplicationResult result =
        applyWorldMapMessages(QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size)));
    if (!result.brokenInvariant.isEmpty()) {
        __builtin_trap();
    }
    return 0;
}
