#pragma once

#include "SelectedReading.h"

#include <vector>

// The player's files as the client writes them (its options, every part of a
// character's configuration, a minimap tile and markers, a settings backup,
// copied outfit data), the shipped config.ini, an options file of an older
// version, and files that are damaged or no such file.
std::vector<TSelectedSeed> playerFileSeeds();
