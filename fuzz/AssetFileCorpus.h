#pragma once

#include "SelectedReading.h"

#include <vector>

// Every file of a complete asset tree the asset generator writes, the files
// it damages on purpose among them, each behind the selector of the reader
// its catalog entry names.
std::vector<TSelectedSeed> assetFileSeeds();
