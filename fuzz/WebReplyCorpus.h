#pragma once

#include "SelectedReading.h"

#include <vector>

// Replies as the stand-in services answer and cache files as the client
// writes them, each behind the selector of its reader, with the service's
// error replies and bodies that are no JSON.
std::vector<TSelectedSeed> webReplySeeds();
