#pragma once

#include "SelectedReading.h"

#include <vector>

// The journals a restore of the restore-journal target's backup writes over
// its old settings, phase by phase, and damaged ones: cut short, of an
// earlier version, with digests of nothing, no JSON at all.
std::vector<TSelectedSeed> restoreJournalSeeds();
