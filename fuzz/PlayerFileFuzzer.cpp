// libFuzzer target: arbitrary bytes read as one of the files the client keeps
// of its player, or as pasted outfit data, chosen by the first byte.
#include "PlayerFileReading.h"
#include "SelectedReadingFuzzer.h"

DRAVO_SELECTED_READING_FUZZER(readPlayerFile)
