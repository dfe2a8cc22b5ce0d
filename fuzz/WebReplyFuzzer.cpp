// libFuzzer target: arbitrary bytes read as a reply of one of the client's web
// services or as its cache file, chosen by the first byte.
#include "SelectedReadingFuzzer.h"
#include "WebReplyReading.h"

DRAVO_SELECTED_READING_FUZZER(readWebReply)
