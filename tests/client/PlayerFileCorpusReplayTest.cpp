// The player-file fuzz targets' seeds, replayed in every regular build.
#include "PlayerFileCorpus.h"
#include "PlayerFileReading.h"
#include "SelectedCorpusReplay.h"

namespace {

TEST(PlayerFileCorpusReplayTest, EveryFileIsTakenOrRefusedAsTheClientDoes)
{
    for (const TPlayerFileTarget &target : playerFileTargets()) {
        SCOPED_TRACE(target.name);
        expectSeedsReadAsTheClientDoes(
            playerFileSeeds(QString::fromLatin1(target.name)), target.read, target.kindCount);
    }
}

} // namespace
