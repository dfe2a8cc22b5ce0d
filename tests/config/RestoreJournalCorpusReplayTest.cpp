// The restore-journal fuzz target's seeds, replayed in every regular build.
#include "RestoreJournalCorpus.h"
#include "RestoreJournalReading.h"
#include "SelectedCorpusReplay.h"

namespace {

TEST(RestoreJournalCorpusReplayTest, EveryJournalIsRecoveredOrKeptAsideAndTouchesOnlyTheRestoresOwnFiles)
{
    expectSeedsReadAsTheClientDoes(restoreJournalSeeds(), readRestoreJournal, 1);
}

} // namespace
