#include "BenchmarkStatistics.h"
#include "LzmaContainer.h"
#include "QtBenchmarkMain.h"
#include "SpritesheetImage.h"
#include "TAssetGenerator.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "shared/memoryblob/TLZMACompressedReadOnlyMemoryBlob.h"
#include "sprites/spritesheet/SpritesheetImageDecoding.h"
#include "sprites/spritesheet/TSpritesheetCache.h"
#include "sprites/spritesheet/TSpritesheetDecompressorThreadpool.h"
#include "sprites/spritesheet/TSpritesheetManager.h"
#include "sprites/spritesheet/TSpritesheetMetadata.h"

#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <lzma.h>
#include <stdexcept>

namespace {

using namespace dravo::sprites;
namespace generator = dravo::assetgenerator;

// One sheet in three forms: the PNG file, its LZMA-alone stream (what
// "xz --format=lzma" reads) and the client's container around that stream.
// range(0) picks the picture: 0 the generator's flat cells, which pack far
// better than drawn sprites, 1 the same cells with noise in every pixel.
struct TSheetForms {
    QByteArray png;
    QByteArray lzmaAlone;
    QByteArray container;
};

const TSheetForms &sheetForms(bool textured)
{
    static const auto make = [](bool withTexture) {
        QImage image = generator::makeSpritesheetImage(0, 1, 144);
        if (withTexture) {
            QRandomGenerator random(7);
            for (int y = 0; y < image.height(); ++y) {
                auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
                for (int x = 0; x < image.width(); ++x)
                    line[x] ^= random.generate() & 0x001F1F1Fu;
            }
        }
        TSheetForms forms;
        forms.png = generator::encodePng(image);
        forms.lzmaAlone = generator::compressLzmaAlone(forms.png);
        forms.container =
            generator::writeLzmaContainer({ static_cast<std::uint64_t>(forms.png.size()),
                                              static_cast<std::uint64_t>(forms.lzmaAlone.size()) },
                forms.lzmaAlone);
        return forms;
    };
    static const TSheetForms flat = make(false);
    static const TSheetForms texturedForms = make(true);
    return textured ? texturedForms : flat;
}

void setSheetCounters(benchmark::State &state, const TSheetForms &forms)
{
    state.SetItemsProcessed(state.iterations());
    state.counters["packedBytes"] = static_cast<double>(forms.lzmaAlone.size());
    state.counters["pngBytes"] = static_cast<double>(forms.png.size());
}

// One sheet the whole way the client takes it: container, LZMA, PNG decode
// and conversion to premultiplied ARGB32.
void decodeInClient(const ::shared::TLZMACompressedReadOnlyMemoryBlob &blob)
{
    const std::shared_ptr<QImage> image =
        decodeSpritesheetImage(blob, QSize(SpritesheetSize, SpritesheetSize));
    if (!image || image->isNull())
        throw std::runtime_error("the sheet did not decode");
    benchmark::DoNotOptimize(image->constBits());
}

// The LZMA step alone, with liblzma driven the way xz drives it: the
// LZMA-alone decoder fed and drained through buffers of xz's I/O size.
void unpackLikeXz(const TSheetForms &forms)
{
    constexpr std::size_t BufferSize = 8192;
    std::uint8_t output[BufferSize];
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_alone_decoder(&stream, UINT64_MAX) != LZMA_OK)
        throw std::runtime_error("lzma_alone_decoder failed");
    const auto *input = reinterpret_cast<const std::uint8_t *>(forms.lzmaAlone.constData());
    std::size_t remaining = static_cast<std::size_t>(forms.lzmaAlone.size());
    lzma_ret result = LZMA_OK;
    while (result == LZMA_OK) {
        if (stream.avail_in == 0 && remaining > 0) {
            stream.next_in = input;
            stream.avail_in = std::min(remaining, BufferSize);
            input += stream.avail_in;
            remaining -= stream.avail_in;
        }
        stream.next_out = output;
        stream.avail_out = BufferSize;
        result = lzma_code(&stream, remaining == 0 ? LZMA_FINISH : LZMA_RUN);
        benchmark::DoNotOptimize(output);
    }
    lzma_end(&stream);
    if (result != LZMA_STREAM_END)
        throw std::runtime_error("the stream did not unpack");
}

// The PNG decode alone, as Qt does it for any picture.
void loadWithQImage(const TSheetForms &forms)
{
    QImage image;
    if (!image.loadFromData(forms.png, "PNG"))
        throw std::runtime_error("the PNG did not load");
    benchmark::DoNotOptimize(image.constBits());
}

// Runs `step` on a thread of Qt's global pool, where the client decodes its
// sheets, and waits for it. On a pool thread Qt converts a picture's pixels
// on that thread alone; on any other it hands parts of a large picture to the
// pool and waits for them.
template<typename TStep>
void onPoolThread(TStep &&step)
{
    QSemaphore done;
    QThreadPool::globalInstance()->start([&step, &done] {
        step();
        done.release();
    });
    done.acquire();
}

// On the main thread, whose conversion Qt spreads over the pool.
void BM_DecodeOneSheetInClient(benchmark::State &state)
{
    const TSheetForms &forms = sheetForms(state.range(0) != 0);
    const ::shared::TLZMACompressedReadOnlyMemoryBlob blob(forms.container);
    for (auto _ : state)
        decodeInClient(blob);
    setSheetCounters(state, forms);
}

void BM_UnpackOneSheetLikeXz(benchmark::State &state)
{
    const TSheetForms &forms = sheetForms(state.range(0) != 0);
    for (auto _ : state)
        unpackLikeXz(forms);
    setSheetCounters(state, forms);
}

// The client's way against xz's unpacking and a plain QImage load of the
// same sheet, all on one thread of the global pool as the client decodes:
// each iteration times a batch of each in turn, so that the ratio compares
// figures of the same moment of a shared machine.
void BM_DecodeOneSheetInClientAgainstXzAndQImage(benchmark::State &state)
{
    const TSheetForms &forms = sheetForms(state.range(0) != 0);
    const ::shared::TLZMACompressedReadOnlyMemoryBlob blob(forms.container);
    constexpr int Batch = 5;
    const auto timed = [](auto &&step) { return dravo::bench::secondsForBatch(Batch, step); };
    std::vector<double> ratios;
    for (auto _ : state) {
        onPoolThread([&] {
            const double baseline = timed([&forms] {
                unpackLikeXz(forms);
                loadWithQImage(forms);
            });
            const double client = timed([&blob] { decodeInClient(blob); });
            ratios.push_back(client / std::max(baseline, 1e-9));
        });
    }
    dravo::bench::reportAgainstGoal(state, "times_xz_and_qimage", ratios, 1.1);
    setSheetCounters(state, forms);
}

// The same stream unpacked by the xz program, started once per sheet.
void BM_UnpackOneSheetWithXzProcess(benchmark::State &state)
{
    const QString xz = QStandardPaths::findExecutable(QStringLiteral("xz"));
    if (xz.isEmpty()) {
        state.SkipWithError("xz is not installed");
        return;
    }
    const TSheetForms &forms = sheetForms(state.range(0) != 0);
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("sheet.png.lzma"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(forms.lzmaAlone) != forms.lzmaAlone.size())
        throw std::runtime_error("cannot write the stream");
    file.close();
    for (auto _ : state) {
        QProcess process;
        process.start(xz, { QStringLiteral("--format=lzma"), QStringLiteral("-dc"), path });
        if (!process.waitForFinished() || process.exitCode() != 0 ||
            process.readAllStandardOutput().size() != forms.png.size())
            throw std::runtime_error("xz failed");
    }
    setSheetCounters(state, forms);
}

void BM_LoadOneSheetWithQImage(benchmark::State &state)
{
    const TSheetForms &forms = sheetForms(state.range(0) != 0);
    for (auto _ : state)
        loadWithQImage(forms);
    setSheetCounters(state, forms);
}

BENCHMARK(BM_DecodeOneSheetInClient)->ArgName("textured")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnpackOneSheetLikeXz)->ArgName("textured")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnpackOneSheetWithXzProcess)
    ->ArgName("textured")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(BM_LoadOneSheetWithQImage)->ArgName("textured")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeOneSheetInClientAgainstXzAndQImage)
    ->ArgName("textured")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15)
    ->UseRealTime();

// range(1) sheets of a generated asset tree (or range(2): the noisy sheet),
// decoded through the sprite-sheet manager on a pool of range(0) threads: the
// path every sprite takes the first time it is drawn.
void BM_DecodeSpritesheets(benchmark::State &state)
{
    QTemporaryDir directory;
    dravo::assetgenerator::TAssetGenerator generator(directory.path());
    generator.writeCompleteAssets(false);
    QStringList files;
    if (state.range(2) != 0) {
        generator.writeContentFile(QStringLiteral("textured.png.lzma"), sheetForms(true).container);
        files << QStringLiteral("textured.png.lzma");
    } else {
        for (const auto &sheet : generator.getSpritesheets())
            files << sheet.m_CatalogName;
    }
    std::vector<TCompressedSpritesheetPointer> sheets;
    for (const QString &file : files)
        sheets.push_back(::shared::TFileSystemHelper().readFileAsMemoryBlob(
            generator.getContentDirectory().filePath(file)));

    QThreadPool pool;
    pool.setMaxThreadCount(static_cast<int>(state.range(0)));
    const auto sheetCount = static_cast<int>(state.range(1));
    for (auto _ : state) {
        auto pDecompressor = std::make_shared<TSpritesheetDecompressorThreadpool>(
            QSize(SpritesheetSize, SpritesheetSize), &pool);
        TSpritesheetManager manager(pDecompressor, std::make_shared<TSpritesheetCache>(sheetCount));
        for (int i = 0; i < sheetCount; ++i) {
            const auto &sheet = sheets[static_cast<std::size_t>(i) % sheets.size()];
            manager.addCompressedSpritesheet(QString::number(i), sheet);
        }
        int finished = 0;
        QEventLoop loop;
        QObject::connect(
            pDecompressor.get(), &TSpritesheetDecompressor::decompressingSpritesheetFinished, &loop, [&] {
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
    ->ArgNames({ "threads", "sheets", "textured" })
    ->Args({ 1, 1, 0 })
    ->Args({ 4, 1, 0 })
    ->Args({ 1, 16, 0 })
    ->Args({ 4, 16, 0 })
    ->Args({ 1, 64, 0 })
    ->Args({ 4, 64, 0 })
    ->Args({ 1, 16, 1 })
    ->Args({ 4, 16, 1 })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The cache full and asked, round after round, for a working set range(1)
// times its capacity range(0): every look-up misses and evicts the least
// recently used sheet, as when the player moves through more of the world than
// the cache holds.
void BM_SpritesheetCacheOverWorkingSet(benchmark::State &state)
{
    const auto capacity = static_cast<unsigned>(state.range(0));
    const auto workingSet = static_cast<int>(capacity * static_cast<unsigned>(state.range(1)));
    std::vector<TSpritesheetID> ids;
    for (int i = 0; i < workingSet; ++i)
        ids.push_back(QStringLiteral("sprites-%1-%2.png.lzma").arg(i * 144 + 1).arg(i * 144 + 144));
    const auto image = std::make_shared<QImage>(1, 1, QImage::Format_ARGB32_Premultiplied);
    TSpritesheetCache cache(capacity);
    for (unsigned i = 0; i < capacity; ++i)
        cache.insert(ids[i], image);

    std::size_t next = 0;
    std::int64_t misses = 0;
    for (auto _ : state) {
        const TSpritesheetID &id = ids[next];
        next = (next + 1) % ids.size();
        if (!cache.get(id)) {
            ++misses;
            cache.insert(id, image);
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["missRate"] = static_cast<double>(misses) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_SpritesheetCacheOverWorkingSet)
    ->ArgNames({ "capacity", "workingSetFactor" })
    ->Args({ 100, 1 })
    ->Args({ 100, 2 })
    ->Args({ 1000, 2 })
    ->Args({ 1000, 4 });

} // namespace

int main(int argc, char **argv)
{
    return dravo::bench::runBenchmarksInApplication(argc, argv);
}
