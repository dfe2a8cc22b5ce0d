// The store's pictures when they are in the disk cache already, as on every
// opening after the first: 100 pictures of 64 pixels are asked for at once
// and all of them answered, with the store's own download pool, network
// access and disk cache. The image service cannot be reached, so every
// answer is the cache's: fresh pictures are read from it and decoded without
// a network request. The median and the 99th percentile show what one page
// of pictures costs.

#include "BenchmarkStatistics.h"
#include "QtBenchmarkMain.h"
#include "qmlcomponents/items/TDynamicallyLoadedImageManager.h"
#include "shared/network/QNetworkAccessManagerWrapper.h"
#include "shared/network/TDownloadPool.h"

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

void fillTheCache(QNetworkDiskCache &cache)
{
    for (int i = 0; i < Pictures; ++i) {
        QNetworkCacheMetaData metaData;
        metaData.setUrl(
            TDynamicallyLoadedImageManager::makeImageUrl(UnreachableService, 64, storeBenchmarkKey(i)));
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
    for (auto _ : state) {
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
    ->Repetitions(15)
    ->ComputeStatistics("p99", dravo::bench::percentile99)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    return dravo::bench::runBenchmarksInApplication<QGuiApplication>(argc, argv);
}
