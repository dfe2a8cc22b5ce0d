#pragma once

#include "SelectedReading.h"

#include <vector>

// The seeds of one player-file target (PlayerFileReading.h names them): the
// player's files as the client writes them (its options, every part of a
// character's configuration, a minimap tile and markers, a settings backup,
// copied outfit data), the shipped config.ini, options files of every older
// version, and files that are damaged or no such file.
std::vector<TSelectedSeed> playerFileSeeds(const QString &target);
