#pragma once

#include "SelectedReading.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

// A replay of a selected-reading target's seeds in a regular build: each seed
// is taken or refused as it says and breaks nothing, and every kind has a
// seed that is taken to start from.
inline void expectSeedsReadAsTheClientDoes(
    const std::vector<TSelectedSeed> &seeds, TSelectedReader read, int kindCount)
{
    std::set<int> kindsTaken;
    for (const TSelectedSeed &seed : seeds) {
        SCOPED_TRACE(qPrintable(seed.name));
        const TSelectedReadingResult result = read(seed.bytes);
        EXPECT_EQ(result.taken, seed.taken);
        EXPECT_EQ(result.brokenInvariant, QString());
        if (result.taken)
            kindsTaken.insert(static_cast<std::uint8_t>(seed.bytes.at(0)) % kindCount);
    }
    EXPECT_EQ(kindsTaken.size(), std::size_t(kindCount));
}
