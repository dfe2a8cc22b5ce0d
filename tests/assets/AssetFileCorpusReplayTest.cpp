// The asset-file fuzz target's seeds, replayed in every regular build.
#include "AssetFileCorpus.h"
#include "AssetFileReading.h"
#include "SelectedCorpusReplay.h"

namespace {

TEST(AssetFileCorpusReplayTest, EveryGeneratedFileIsReadAndEveryDamagedOneRefused)
{
    expectSeedsReadAsTheClientDoes(assetFileSeeds(), readAssetFile, AssetFileKindCount);
}

} // namespace
