// The store's pictures when they are in the disk cache already, as on every
// opening after the first: 100 pictures of 64 pixels are asked for at once
// and all of them answered, with the store's own download pool, network
// access and disk cache. The image service cannot be reached, so every answer
// is the cache's: fresh pictures are read from it and decoded without a
// network request. the median and the 99th percentile of single events show
// what one page of pictures costs. Its two parts that belong to Qt and its
// libraries, the cache's reading of an entry and the decoding of a picture,
// are measured apart as well: together they are the floor of the whole.

#include "BenchmarkStatistics.h"
#include "QtBenchmarkMain.h"
#include "qmlcomponents/items/TDynamicallyLoadedImageManager.h"
#include "shared/memoryblob/TReadOnlyMemoryBlob.h"
#include "shared/network/FreshCachedResponse.h"
#include "shared/network/QNetworkAccessManagerWrapper.h"
#include "shared/network/TDownloadPool.h"
#include "sprites/spritesheet/SpritesheetImageDecoding.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkCacheMetaData>
#include <QNetworkDiskCache>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <memory>
#include <optional>
#include <vector>

namespace {

using dravo::store::TDynamicallyLoadedImageManager;
using dravo::store::TImageRequest;

constexpr int Pictures = 100;
// Nothing listens on the discard port of the loopback.
const QUrl UnreachableService(QStringLiteral("http://127.0.0.1:9/store"));

QByteArray storeBenchmarkPicture(int index)
{
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(QColor::fromHsv(index * 3 % 360, 200, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QString storeBenchmarkKey(int index)
{
    return QStringLiteral("offer-%1.png").arg(index);
}

QUrl storeBenchmarkUrl(int index)
{
    return TDynamicallyLoadedImageManager::makeImageUrl(UnreachableService, 64, storeBenchmarkKey(index));
}

void fillTheCache(QNetworkDiskCache &cache)
{
    for (int i = 0; i < Pictures; ++i) {
        QNetworkCacheMetaData metaData;
        metaData.setUrl(storeBenchmarkUrl(i));
        metaData.setRawHeaders({ { "Content-Type", "image/png" }, { "Cache-Control", "max-age=86400" } });
        metaData.setLastModified(QDateTime::currentDateTimeUtc().addDays(-1));
        metaData.setExpirationDate(QDateTime::currentDateTimeUtc().addDays(1));
        metaData.setSaveToDisk(true);
        QIODevice *pDevice = cache.prepare(metaData);
        pDevice->write(storeBenchmarkPicture(i));
        cache.insert(pDevice);
    }
}

void hundredCachedPicturesToTheStore(benchmark::State &state)
{
    QTemporaryDir directory;
    auto pPool = std::make_shared<::shared::TDownloadPool>(6,
        std::make_shared<::shared::QNetworkAccessManagerWrapper>(std::make_shared<QNetworkAccessManager>()));
    auto *pCache = new QNetworkDiskCache;
    pCache->setCacheDirectory(directory.path());
    pCache->setMaximumCacheSize(10 * 1024 * 1024);
    fillTheCache(*pCache);
    pPool->setCache(pCache);
    TDynamicallyLoadedImageManager manager(pPool, UnreachableService);
    int answered = 0;
    int failed = 0;
    QObject::connect(&manager, &TDynamicallyLoadedImageManager::imageReady, [&] { ++answered; });
    QObject::connect(&manager, &TDynamicallyLoadedImageManager::imageDownloadOrDecodingError,
        [&] { ++answered, ++failed; });
    dravo::bench::TSingleEventTimes eventTimes(state);
    for (auto _ : eventTimes) {
        answered = 0;
        for (int i = 0; i < Pictures; ++i)
            manager.requestImage({ storeBenchmarkKey(i), QSize(64, 64) });
        while (answered < Pictures)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    if (failed != 0)
        state.SkipWithError("a picture did not come from the cache");
}
BENCHMARK(hundredCachedPicturesToTheStore)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(dravo::bench::repeatedWithEventPercentiles<15>);

// Only the disk cache's answers: each entry's file opened, its meta data and
// body read through Qt's own format.
void hundredFreshEntriesReadFromTheCache(benchmark::State &state)
{
    QTemporaryDir directory;
    QNetworkDiskCache cache;
    cache.setCacheDirectory(directory.path());
    cache.setMaximumCacheSize(10 * 1024 * 1024);
    fillTheCache(cache);
    std::vector<QUrl> urls;
    for (int i = 0; i < Pictures; ++i)
        urls.push_back(storeBenchmarkUrl(i));
    int missing = 0;
    dravo::bench::TSingleEventTimes eventTimes(state);
    for (auto _ : eventTimes) {
        for (const QUrl &url : urls) {
            const std::optional<QByteArray> body = ::shared::freshCachedResponseBody(cache, url);
            missing += body ? 0 : 1;
            benchmark::DoNotOptimize(body);
        }
    }
    if (missing != 0)
        state.SkipWithError("an entry was not fresh");
}
BENCHMARK(hundredFreshEntriesReadFromTheCache)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(dravo::bench::repeatedWithEventPercentiles<15>);

// Only the decoding of the same pictures into the premultiplied images the
// manager hands on.
void hundredPicturesDecoded(benchmark::State &state)
{
    std::vector<::shared::TReadOnlyMemoryBlob> pictures;
    for (int i = 0; i < Pictures; ++i)
        pictures.emplace_back(storeBenchmarkPicture(i));
    int failed = 0;
    dravo::bench::TSingleEventTimes eventTimes(state);
    for (auto _ : eventTimes) {
        for (const ::shared::TReadOnlyMemoryBlob &picture : pictures) {
            const std::shared_ptr<QImage> pImage = dravo::sprites::decodeSpritesheetImage(
                picture, QSize(), TDynamicallyLoadedImageManager::MaximumImageEdge);
            failed += pImage->isNull() ? 1 : 0;
            benchmark::DoNotOptimize(pImage);
        }
    }
    if (failed != 0)
        state.SkipWithError("a picture was not decoded");
}
BENCHMARK(hundredPicturesDecoded)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(dravo::bench::repeatedWithEventPercentiles<15>);

} // namespace

int main(int argc, char **argv)
{
    return dravo::bench::runBenchmarksInApplication<QGuiApplication>(argc, argv);
}
