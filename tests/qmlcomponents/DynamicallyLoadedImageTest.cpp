#include "qmlcomponents/items/TDynamicallyLoadedImageManager.h"
#include "qmlcomponents/items/TDynamicallyLoadedImageQuickItem.h"
#include "shared/network/TDownloadPool.h"
#include "sprites/spritesheet/TSpritesheetDecompressor.h"

#include <QBuffer>
#include <QDateTime>
#include <QNetworkDiskCache>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using dravo::qmlcomponents::TDynamicallyLoadedImageQuickItem;
using dravo::store::TDynamicallyLoadedImageManager;
using dravo::store::TImageRequest;

// Records what it is asked to fetch; the test answers through its signals.
class TRecordingDownloadPool : public ::shared::TDownloadPool {
public:
    TRecordingDownloadPool()
        : TDownloadPool(1, nullptr)
    {
    }
    // Nothing is fetched. Repeated URLs are kept, so the length of the list is the number of
    // downloads asked for.
    void requestDownload(const QUrl &url) override { requested.push_back(url); }
    QAbstractNetworkCache *cache() const override { return pCache; }
    std::vector<QUrl> requested;
    // Borrowed, not owned: the cache must outlive the pool's use of it. While it is null, requests
    // go straight to the download.
    QAbstractNetworkCache *pCache = nullptr;
};

// PNG is lossless, so a picture decoded from these bytes can be compared with the fill colour
// exactly.
QByteArray pngOf(QSize size, QColor color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer has to be open for writing before the image can be saved into it; it writes
    // through to bytes.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Slashes, question marks and hashes in a key must come out percent-encoded. Otherwise
// "../../admin?x=1#y" would climb out of the size's folder and add a query and a fragment.
TEST(DynamicallyLoadedImageManagerTest, KeysStayOnePathSegment)
{
    struct Row {
        const char *base;
        int edge;
        const char *key;
        const char *url;
    };
    // The second row shows that a base ending in a slash gives no double slash, the third that an
    // edge of 13 is put into the URL as it stands.
    const Row rows[] = {
        { "https://images.example/store", 64, "offer1", "https://images.example/store/64/offer1" },
        { "https://images.example/store/", 32, "offer1", "https://images.example/store/32/offer1" },
        { "https://images.example/store", 13, "a b", "https://images.example/store/13/a%20b" },
        { "https://images.example/store", 64, "../../admin?x=1#y",
            "https://images.example/store/64/..%2F..%2Fadmin%3Fx%3D1%23y" },
    };
    for (const Row &row : rows) {
        // The fully encoded form is compared because the default one would show "%20" as a plain
        // space and hide whether the key was encoded.
        EXPECT_EQ(
            TDynamicallyLoadedImageManager::makeImageUrl(QUrl(row.base), row.edge, QString::fromUtf8(row.key))
                .toString(QUrl::FullyEncoded),
            QString::fromLatin1(row.url))
            << row.key;
    }
}

TEST(DynamicallyLoadedImageManagerTest, AsksOncePerUrlAndAnswersEachRequest)
{
    auto pPool = std::make_shared<TRecordingDownloadPool>();
    TDynamicallyLoadedImageManager manager(pPool, QUrl(QStringLiteral("https://images.example/store")));
    QSignalSpy ready(&manager, &TDynamicallyLoadedImageManager::imageReady);
    QSignalSpy errors(&manager, &TDynamicallyLoadedImageManager::imageDownloadOrDecodingError);

    // 48 is no served size: the request ends in an error at once and asks for no download, which
    // is why the pool holds a single URL after the next two requests.
    manager.requestImage({ QStringLiteral("offer1"), QSize(48, 48) });
    EXPECT_EQ(errors.count(), 1);
    const TImageRequest request { QStringLiteral("offer1"), QSize(64, 64) };
    manager.requestImage(request);
    manager.requestImage(request);
    ASSERT_EQ(pPool->requested.size(), 1U);

    // One answer settles both equal requests with a single imageReady.
    emit pPool->success(pPool->requested[0], pngOf(QSize(64, 64), Qt::red));
    ASSERT_EQ(ready.count(), 1);
    EXPECT_EQ(ready.at(0).at(0).value<TImageRequest>(), request);
    EXPECT_EQ(ready.at(0).at(1).value<QImage>().size(), QSize(64, 64));
    // The form the scene graph draws without converting it first.
    EXPECT_EQ(ready.at(0).at(1).value<QImage>().format(), QImage::Format_ARGB32_Premultiplied);
    // Answered: the next request downloads again; bytes that are no image fail.
    manager.requestImage(request);
    ASSERT_EQ(pPool->requested.size(), 2U);
    // The second error; the first came from the 48 pixel request above.
    emit pPool->success(pPool->requested[1], QByteArray("not an image"));
    EXPECT_EQ(errors.count(), 2);
    // Answers for URLs nobody waits for are not ours.
    emit pPool->success(
        QUrl(QStringLiteral("https://images.example/store/64/other")), pngOf(QSize(64, 64), Qt::red));
    EXPECT_EQ(ready.count(), 1);

    // With an empty base address there is no URL to ask, so a request ends in an error
    // immediately.
    TDynamicallyLoadedImageManager unconfigured(pPool, QUrl());
    QSignalSpy unconfiguredErrors(
        &unconfigured, &TDynamicallyLoadedImageManager::imageDownloadOrDecodingError);
    unconfigured.requestImage(request);
    EXPECT_EQ(unconfiguredErrors.count(), 1);
}

TEST(DynamicallyLoadedImageManagerTest, AFreshCachedPictureIsAnsweredAtOnceAndEveryOtherEntryIsDownloaded)
{
    // The ways a request can go on from a cache entry: shown at once, failed at once, or passed to
    // the pool. A fresh entry that does not decode is an error and is not downloaded again.
    enum class EAnswer { Picture, Error, Download };
    struct TCase {
        const char *what;
        QByteArray body;
        // Days from now, negative for the past; nullopt stores no expiration date at all, which
        // counts as not fresh.
        std::optional<int> expiresInDays;
        QByteArray cacheControl;
        // 0 leaves the status attribute out of the entry instead of storing a zero.
        int status;
        EAnswer answer;
    };
    const QByteArray picture = pngOf(QSize(32, 32), Qt::blue);
    // Directives are found inside a longer list and whatever their case, as in "max-age=60,
    // Must-Revalidate". They win over an expiration date that is still ahead.
    const std::vector<TCase> cases {
        { "fresh", picture, 1, "max-age=86400", 200, EAnswer::Picture },
        { "fresh without a stored status", picture, 1, "", 0, EAnswer::Picture },
        { "fresh but no picture", QByteArray("not an image"), 1, "", 200, EAnswer::Error },
        { "expired", picture, -1, "", 200, EAnswer::Download },
        { "no expiration date", picture, std::nullopt, "", 200, EAnswer::Download },
        { "no-cache", picture, 1, "public, no-cache", 200, EAnswer::Download },
        { "must-revalidate", picture, 1, "max-age=60, Must-Revalidate", 200, EAnswer::Download },
        { "a redirect", picture, 1, "", 301, EAnswer::Download },
    };
    const QUrl base(QStringLiteral("https://images.example/store"));
    const TImageRequest request { QStringLiteral("offer 7.png"), QSize(32, 32) };
    for (const TCase &entry : cases) {
        // A new directory for each case keeps an entry from being found by the next one. It is
        // declared before the cache, so it is removed only after the cache is gone.
        QTemporaryDir directory;
        QNetworkDiskCache cache;
        cache.setCacheDirectory(directory.path());
        QNetworkCacheMetaData metaData;
        // The entry must be stored under the very URL the manager will look up. The space in the
        // key makes that depend on the encoding too.
        metaData.setUrl(TDynamicallyLoadedImageManager::makeImageUrl(base, 32, request.key));
        if (!entry.cacheControl.isEmpty())
            metaData.setRawHeaders({ { "Cache-Control", entry.cacheControl } });
        // Whole days leave the test's own running time without influence on what is fresh.
        if (entry.expiresInDays)
            metaData.setExpirationDate(QDateTime::currentDateTimeUtc().addDays(*entry.expiresInDays));
        if (entry.status != 0)
            metaData.setAttributes({ { QNetworkRequest::HttpStatusCodeAttribute, entry.status } });
        metaData.setSaveToDisk(true);
        // The cache owns the device it hands out. The entry can be found only after insert, so the
        // body has to be written between the two calls.
        QIODevice *pDevice = cache.prepare(metaData);
        ASSERT_NE(pDevice, nullptr);
        pDevice->write(entry.body);
        cache.insert(pDevice);

        auto pPool = std::make_shared<TRecordingDownloadPool>();
        pPool->pCache = &cache;
        TDynamicallyLoadedImageManager manager(pPool, base);
        QSignalSpy ready(&manager, &TDynamicallyLoadedImageManager::imageReady);
        QSignalSpy errors(&manager, &TDynamicallyLoadedImageManager::imageDownloadOrDecodingError);
        manager.requestImage(request);
        // In each case exactly one of these three counts is 1 and the others are 0.
        EXPECT_EQ(ready.count(), entry.answer == EAnswer::Picture ? 1 : 0) << entry.what;
        EXPECT_EQ(errors.count(), entry.answer == EAnswer::Error ? 1 : 0) << entry.what;
        EXPECT_EQ(pPool->requested.size(), entry.answer == EAnswer::Download ? 1U : 0U) << entry.what;
        if (ready.count() == 1) {
            EXPECT_EQ(ready.at(0).at(0).value<TImageRequest>(), request);
            // The cached picture is blue and the downloaded one below is green, so the colour
            // tells which source was answered from.
            EXPECT_EQ(ready.at(0).at(1).value<QImage>().pixelColor(5, 5), QColor(Qt::blue));
        }
        if (entry.answer != EAnswer::Download)
            continue;
        // The download's answer is the one that counts, and only once.
        emit pPool->success(pPool->requested[0], pngOf(QSize(32, 32), Qt::green));
        // Still 1 in total: the stale entry was not shown before the download came.
        ASSERT_EQ(ready.count(), 1) << entry.what;
        EXPECT_EQ(ready.at(0).at(1).value<QImage>().pixelColor(5, 5), QColor(Qt::green)) << entry.what;
    }
}

TEST(DynamicallyLoadedImageManagerTest, OnlyATrustedServiceIsAskedAndOnlyPicturesOfAPicturesSizeAreShown)
{
    auto pPool = std::make_shared<TRecordingDownloadPool>();
    TDynamicallyLoadedImageManager manager(pPool, QUrl());
    const std::pair<const char *, bool> services[] = {
        { "https://images.example/store", true },
        { "http://127.0.0.1:8080/store", true },
        { "http://localhost/store", true },
        { "http://[::1]/store", true },
        { "http://images.example/store", false },
        { "file:///etc/store", false },
        { "ftp://images.example/store", false },
    };
    QSignalSpy changes(&manager, &TDynamicallyLoadedImageManager::imageBaseUrlChanged);
    for (const auto &[service, trusted] : services) {
        manager.setImageBaseUrl(QUrl(QString::fromLatin1(service)));
        // A refused address does not leave the previous one in use; the base becomes invalid.
        EXPECT_EQ(manager.imageBaseUrl().isValid(), trusted) << service;
    }
    // Each service taken is told, and so is the first refused one, which leaves none.
    QStringList told;
    for (const QList<QVariant> &change : changes)
        told << change.at(0).toUrl().toString();
    // Seven calls give five signals. The last two refusals find the base already empty, so nothing
    // changes and nothing is told.
    EXPECT_EQ(told,
        QStringList({ "https://images.example/store", "http://127.0.0.1:8080/store", "http://localhost/store",
            "http://[::1]/store", "" }));

    // The loop above ended without a base. Without setting one again the requests below would fail
    // before reaching the pool, and its list would be empty when back() is called.
    manager.setImageBaseUrl(QUrl(QStringLiteral("https://images.example/store")));
    QSignalSpy ready(&manager, &TDynamicallyLoadedImageManager::imageReady);
    QSignalSpy errors(&manager, &TDynamicallyLoadedImageManager::imageDownloadOrDecodingError);
    const int edge = TDynamicallyLoadedImageManager::MaximumImageEdge;
    // The largest edge itself is still accepted; one pixel more in either direction is refused,
    // even when the other side is only 4.
    const std::pair<QByteArray, bool> answers[] = {
        { pngOf(QSize(edge, edge), Qt::red), true },
        { pngOf(QSize(edge + 1, 4), Qt::red), false },
        { pngOf(QSize(4, edge + 1), Qt::red), false },
        { QByteArray(TDynamicallyLoadedImageManager::MaximumImageBytes + 1, 'x'), false },
        { QByteArray(), false },
    };
    for (const auto &[bytes, shown] : answers) {
        // The spy's count grows over the whole loop, so each answer is judged by the difference.
        const int readyBefore = ready.count();
        // The answer before has ended its request, whether shown or refused, so the same request
        // asks the pool again and back() is the newest URL.
        manager.requestImage({ QStringLiteral("offer1"), QSize(64, 64) });
        emit pPool->success(pPool->requested.back(), bytes);
        EXPECT_EQ(ready.count() - readyBefore, shown ? 1 : 0) << bytes.size();
    }
    // Each of the four refused answers gives one error, and the accepted one none.
    EXPECT_EQ(errors.count(), 4);
}

// Keeps what it is asked to decode; the test reports the results.
class TDeferredImageDecoder : public dravo::sprites::TSpritesheetDecompressor {
public:
    TDeferredImageDecoder()
        : TSpritesheetDecompressor(QSize())
    {
    }
    // The bytes are dropped; only the id is kept, to be handed back through finish.
    void decompressSpritesheet(const dravo::sprites::TSpritesheetID &id,
        const dravo::sprites::TCompressedSpritesheetPointer &) override
    {
        asked.push_back(id);
    }
    // Reports a decoding result for an id. A null image stands for bytes that could not be read;
    // the pointer itself is set even then.
    void finish(const QString &id, const QImage &image)
    {
        emit decompressingSpritesheetFinished(id, std::make_shared<QImage>(image));
    }
    std::vector<QString> asked;
};

TEST(DynamicallyLoadedImageManagerTest, APictureBeingDecodedIsNeitherDownloadedNorDecodedAgain)
{
    auto pPool = std::make_shared<TRecordingDownloadPool>();
    auto pDecoder = std::make_shared<TDeferredImageDecoder>();
    const QUrl base(QStringLiteral("https://images.example/store"));
    // With its own decoder given, the manager shows nothing until finish is called.
    TDynamicallyLoadedImageManager manager(pPool, base, pDecoder);
    QSignalSpy ready(&manager, &TDynamicallyLoadedImageManager::imageReady);
    QSignalSpy errors(&manager, &TDynamicallyLoadedImageManager::imageDownloadOrDecodingError);
    const TImageRequest request { QStringLiteral("offer1"), QSize(32, 32) };
    const QString url = TDynamicallyLoadedImageManager::makeImageUrl(base, 32, request.key).toString();

    manager.requestImage(request);
    emit pPool->success(pPool->requested[0], pngOf(QSize(32, 32), Qt::red));
    // The manager names a decoding by the picture's URL, so finish must be given the same string
    // to reach the waiting request.
    ASSERT_EQ(pDecoder->asked, std::vector<QString> { url });
    // Asked again while its bytes are decoded: the decoding answers both.
    manager.requestImage(request);
    // Neither the pool nor the decoder is asked a second time.
    EXPECT_EQ(pPool->requested.size(), 1U);
    EXPECT_EQ(pDecoder->asked.size(), 1U);
    EXPECT_EQ(ready.count(), 0);

    QImage red(32, 32, QImage::Format_ARGB32_Premultiplied);
    red.fill(Qt::red);
    pDecoder->finish(url, red);
    // One signal although two requests were made, as they are equal.
    ASSERT_EQ(ready.count(), 1);
    EXPECT_EQ(ready.at(0).at(0).value<TImageRequest>(), request);
    EXPECT_EQ(ready.at(0).at(1).value<QImage>().pixelColor(3, 3), QColor(Qt::red));
    // Answered: a late second report and one for a picture nobody asked for change nothing.
    pDecoder->finish(url, red);
    pDecoder->finish(QStringLiteral("https://images.example/store/32/other"), red);
    EXPECT_EQ(ready.count(), 1);

    // Bytes the decoder cannot read end the request with an error, once.
    manager.requestImage(request);
    ASSERT_EQ(pPool->requested.size(), 2U);
    emit pPool->success(pPool->requested[1], QByteArray("not an image"));
    // The first null image ends the request with the error; the second finds nothing waiting and
    // adds none.
    pDecoder->finish(url, QImage());
    pDecoder->finish(url, QImage());
    EXPECT_EQ(errors.count(), 1);
    EXPECT_EQ(ready.count(), 1);
}

// Records the requests the item hands over.
class TRecordingImageManager : public TDynamicallyLoadedImageManager {
public:
    // The null pool is never asked in these tests, since requestImage is overridden and does not
    // reach the base class.
    TRecordingImageManager()
        : TDynamicallyLoadedImageManager(nullptr, QUrl(QStringLiteral("https://images.example/store")))
    {
    }
    // The item gets no reply by itself. A test answers by emitting imageReady with one of the
    // recorded requests.
    void requestImage(const TImageRequest &request) override { requests.push_back(request); }
    std::vector<TImageRequest> requests;
};

class DynamicallyLoadedImageItemTest : public ::testing::Test {
protected:
    // The manager is attached last, when size and key are already there, so an item of a served
    // width would ask right here. At 48 wide it does not, and each test starts with no request.
    void SetUp() override
    {
        m_Item.setSize(QSizeF(48, 48));
        m_Item.setImageKey(QStringLiteral("offer1"));
        m_Item.setDynamicallyLoadedImageManager(&m_Manager);
    }

    // Paints the item without a window onto a transparent canvas of its size, so an alpha of 0
    // marks a pixel the item did not touch.
    QImage painted()
    {
        QImage canvas(m_Item.size().toSize(), QImage::Format_ARGB32);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        m_Item.paint(&painter);
        return canvas;
    }

    // Declared before the item, so it is destroyed after the item that was given a pointer to it.
    TRecordingImageManager m_Manager;
    TDynamicallyLoadedImageQuickItem m_Item;
};

TEST_F(DynamicallyLoadedImageItemTest, AsksOnlyForServedSizesAndOnlyOnce)
{
    // 48 pixels wide is no size the service keeps.
    EXPECT_TRUE(m_Manager.requests.empty());
    EXPECT_FALSE(m_Item.isLoadingDelayRunning());
    // An explicit source size takes the place of the item's own width in the request, and setting
    // it is itself a trigger.
    m_Item.setSourceImageSize(64);
    ASSERT_EQ(m_Manager.requests.size(), 1U);
    // The outer parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(m_Manager.requests[0], (TImageRequest { QStringLiteral("offer1"), QSize(64, 64) }));
    EXPECT_TRUE(m_Item.isLoadingDelayRunning());
    // While unanswered, further triggers ask nothing again.
    m_Item.setVisible(false);
    m_Item.setVisible(true);
    m_Item.setSize(QSizeF(50, 50));
    m_Item.setSize(QSizeF(0, 0));
    EXPECT_EQ(m_Manager.requests.size(), 1U);
}

TEST_F(DynamicallyLoadedImageItemTest, OnlyTheAnswerToThePendingRequestIsShown)
{
    m_Item.setSourceImageSize(32);
    // A new key replaces the pending request at once, without waiting for the first answer.
    m_Item.setImageKey(QStringLiteral("offer2"));
    ASSERT_EQ(m_Manager.requests.size(), 2U);
    QImage old(32, 32, QImage::Format_ARGB32);
    old.fill(Qt::red);
    // The late answer to offer1 must not appear under offer2, nor end the wait for it.
    emit m_Manager.imageReady(m_Manager.requests[0], old);
    EXPECT_TRUE(m_Item.image().isNull());
    EXPECT_TRUE(m_Item.isLoadingDelayRunning());

    // Smaller than the 32 asked for and still taken: an answer is matched by its request, not by
    // the picture's size.
    QImage wanted(16, 16, QImage::Format_ARGB32);
    wanted.fill(Qt::green);
    emit m_Manager.imageReady(m_Manager.requests[1], wanted);
    EXPECT_EQ(m_Item.image(), wanted);
    EXPECT_FALSE(m_Item.isLoadingDelayRunning());
    // A smaller picture is drawn centred at its own size.
    QImage canvas = painted();
    // 16 pixels centred in 48 cover 16 to 31 both ways, so (24, 24) is inside and (2, 2) is
    // outside.
    EXPECT_EQ(canvas.pixelColor(24, 24), QColor(Qt::green));
    EXPECT_EQ(canvas.pixelColor(2, 2).alpha(), 0);
    // Scaled up it fills the item.
    m_Item.setScaleUp(true);
    // Enlarged three times, 16 becomes 48 and reaches the corner that was empty before.
    canvas = painted();
    EXPECT_EQ(canvas.pixelColor(2, 2), QColor(Qt::green));
    // Answered, the next trigger asks again.
    m_Item.setVisible(false);
    // The same key and size as the answered request, yet it is asked again: having a picture does
    // not stop a new request.
    m_Item.setVisible(true);
    EXPECT_EQ(m_Manager.requests.size(), 3U);
}

// 96 x 48 has to be halved to fit a width of 48, which leaves a height of 24.
TEST_F(DynamicallyLoadedImageItemTest, ALargerPictureIsScaledDownKeepingItsShape)
{
    m_Item.setSourceImageSize(64);
    QImage wide(96, 48, QImage::Format_ARGB32);
    wide.fill(Qt::blue);
    emit m_Manager.imageReady(m_Manager.requests[0], wide);
    const QImage canvas = painted();
    // 48 x 24 in the middle of 48 x 48.
    EXPECT_EQ(canvas.pixelColor(24, 24), QColor(Qt::blue));
    // The picture covers rows 12 to 35, so row 4 stays empty. The point (1, 13) lies just inside
    // its top left corner, which shows that it spans the full width.
    EXPECT_EQ(canvas.pixelColor(24, 4).alpha(), 0);
    EXPECT_EQ(canvas.pixelColor(1, 13), QColor(Qt::blue));
}

// An empty key is nothing to ask for, even with a served size. A delay started here would have no
// answer to end it.
TEST_F(DynamicallyLoadedImageItemTest, WithoutAnythingToAskTheLoadingDelayNeverStarts)
{
    m_Item.setImageKey(QString());
    m_Item.setSourceImageSize(32);
    EXPECT_TRUE(m_Manager.requests.empty());
    EXPECT_FALSE(m_Item.isLoadingDelayRunning());
}

} // namespace
