// libFuzzer target: arbitrary bytes as the journal of a settings restore that
// was killed, recovered as the start does over a small settings tree. A
// file outside the tree that changes, or one in it removed or replaced whose
// digest the journal does not hold, is a finding.
#include "RestoreJournalReading.h"
#include "SelectedReadingFuzzer.h"

DRAVO_SELECTED_READING_FUZZER(readRestoreJournal)
