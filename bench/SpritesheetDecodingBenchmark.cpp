#include "TAssetGenerator.h"

#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "sprites/spritesheet/TSpritesheetCache.h"
#include "sprites/spritesheet/TSpritesheetDecompressorThreadpool.h"
#include "sprites/spritesheet/TSpritesheetManager.h"
#include "sprites/spritesheet/TSpritesheetMetadata.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QThreadPool>

#include <benchmark/benchmark.h>

namespace {

using namespace dravo::sprites;

// Sheets of a generated asset tree, decoded through the sprite-sheet manager on
// a pool of range(0) threads: the path every sprite takes the first time it is drawn.
void BM_DecodeSpritesheets(benchmark::State &state)
{
    QTemporaryDir directory;
    dravo::assetgenerator::TAssetGenerator generator(directory.path());
    generator.writeCompleteAssets(false);
    std::vector<std::pair<TSpritesheetID, TCompressedSpritesheetPointer>> sheets;
    for (const auto &sheet : generator.getSpritesheets())
        sheets.emplace_back(sheet.m_CatalogName, ::shared::TFileSystemHelper().readFileAsMemoryBlob(
                                                     generator.getContentDirectory().filePath(sheet.m_CatalogName)));

    QThreadPool pool;
    pool.setMaxThreadCount(static_cast<int>(state.range(0)));
    const auto sheetCount = static_cast<int>(state.range(1));
    for (auto _ : state) {
        auto pDecompressor =
            std::make_shared<TSpritesheetDecompressorThreadpool>(QSize(SpritesheetSize, SpritesheetSize), &pool);
        TSpritesheetManager manager(pDecompressor, std::make_shared<TSpritesheetCache>(sheetCount));
        for (int i = 0; i < sheetCount; ++i) {
            const auto &sheet = sheets[static_cast<std::size_t>(i) % sheets.size()];
            manager.addCompressedSpritesheet(QString::number(i), sheet.second);
        }
        int finished = 0;
        QEventLoop loop;
        QObject::connect(pDecompressor.get(), &TSpritesheetDecompressor::decompressingSpritesheetFinished, &loop,
                         [&] {
                             if (++finished == sheetCount)
                                 loop.quit();
                         });
        for (int i = 0; i < sheetCount; ++i)
            manager.getSpritesheet(QString::number(i));
        loop.exec();
    }
    state.SetItemsProcessed(state.iterations() * sheetCount);
}

BENCHMARK(BM_DecodeSpritesheets)
    ->ArgNames({"threads", "sheets"})
    ->Args({1, 1})
    ->Args({4, 1})
    ->Args({1, 16})
    ->Args({4, 16})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
