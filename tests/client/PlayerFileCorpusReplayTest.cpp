// The player-file fuzz target's seeds, replayed in every regular build.
#include "PlayerFileCorpus.h"
#include "PlayerFileReading.h"
#include "SelectedCorpusReplay.h"

namespace {

TEST(PlayerFileCorpusReplayTest, EveryFileIsTakenOrRefusedAsTheClientDoes)
{
    expectSeedsReadAsTheClientDoes(playerFileSeeds(), readPlayerFile, PlayerFileKindCount);
}

} // namespace
