// libFuzzer target: arbitrary bytes read as one of the files the client keeps
// of its player, or as pasted outfit data. Each reader is a program of its
// own; the build names its target in DRAVO_PLAYER_FILE_TARGET.
#include "PlayerFileReading.h"
#include "SelectedReadingFuzzer.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    installFatalMessagesOnlyHandler();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const TSelectedReader read = playerFileTarget(QStringLiteral(DRAVO_PLAYER_FILE_TARGET)).read;
    return fuzzSelectedInput(read, data, size);
}
