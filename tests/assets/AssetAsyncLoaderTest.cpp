/*
 * Checks the background loading of assets on two levels. The queue tests use a work queue alone on
 * the test's own thread, so the order in which assets come out is fixed, and they drain it to the
 * end so that a doubled or leftover entry shows. The loader tests check the choice of thread
 * count, then run real worker threads and watch the outcome of a load through the loader's
 * signals.
 */
#include "assets/filesystem/TAssetFileSystemHelper.h"
#include "assets/loading/TAssetAsyncLoader.h"
#include "assets/loading/TAssetAsyncLoaderWorkQueue.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace dravo::assets;

// Removes one asset per call, so the order of the expectations is the order of the queue. The text
// is the file name, with "!" added if it came out as prioritized; an empty queue gives "-".
QString takenName(TAssetAsyncLoaderWorkQueue &queue)
{
    const auto taken = queue.takeAsset();
    return taken ? taken->m_Asset.m_FileName + (taken->m_IsPrioritized ? "!" : "") : QStringLiteral("-");
}

TEST(AssetAsyncLoaderWorkQueueTest, PrioritizedFirstThenPendingOncePerName)
{
    TAssetAsyncLoaderWorkQueue queue;
    queue.addAsset(TAsset(MAP, "a"), false);
    // The same name again, now without error reports: the queue keeps a single "a", and the last
    // asset taken shows that the later flag has replaced the earlier one.
    TAsset replacement(MAP, "a");
    replacement.m_ReportLoadError = false;
    queue.addAsset(replacement, false);
    queue.addAsset(TAsset(SPRITESHEET, "sheet"), false);
    queue.addAsset(TAsset(APPEARANCES, "first"), true);
    queue.addAsset(TAsset(SOUNDS, "second"), true);

    // A sheet that rendering misses jumps the queue; unknown names change nothing.
    queue.prioritizeAsset("sheet");
    queue.prioritizeAsset("unknown");
    // Already prioritized, so it neither loses its place ahead of "second" nor comes out twice.
    queue.prioritizeAsset("first");

    EXPECT_EQ(takenName(queue), "first!");
    EXPECT_EQ(takenName(queue), "second!");
    EXPECT_EQ(takenName(queue), "sheet!");
    const auto pending = queue.takeAsset();
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->m_Asset.m_FileName, "a");
    EXPECT_FALSE(pending->m_Asset.m_ReportLoadError);
    EXPECT_EQ(takenName(queue), "-");
}

TEST(AssetAsyncLoaderWorkQueueTest, ClearingDropsOnlyWhatWaitsWithoutPriority)
{
    TAssetAsyncLoaderWorkQueue queue;
    queue.addAsset(TAsset(MAP, "pending"), false);
    queue.addAsset(TAsset(MAP, "prioritized"), true);
    queue.clearPendingAssets();
    EXPECT_EQ(takenName(queue), "prioritized!");
    EXPECT_EQ(takenName(queue), "-");
}

TEST(AssetAsyncLoaderTest, WorkerThreadCountFollowsTheMachine)
{
    // Pairs of ideal and expected count: 8 is capped at 4 and 0 raised to 1, but -1 gives 4, so
    // clamping to the range 1 to 4 would not be enough.
    const std::pair<int, int> rows[] = { { 1, 1 }, { 4, 4 }, { 8, 4 }, { 0, 1 }, { -1, 4 } };
    for (const auto &[ideal, expected] : rows)
        EXPECT_EQ(TAssetAsyncLoader::numberOfWorkerThreadsFor(ideal), expected) << ideal;
}

// A failure whose report is not wanted still ends the file for the manager,
// and destroying the loader with files queued ends every thread.
TEST(AssetAsyncLoaderTest, QuietFailuresAreDroppedAndShutdownEndsTheThreads)
{
    QTemporaryDir base;
    auto pFiles =
        std::make_shared<TAssetFileSystemHelper>(std::make_shared<dravo::shared::TDravoFileSystemHelper>(
            QDir(base.path()), std::make_shared<::shared::TFileSystemHelper>()));
    auto pLoader = std::make_unique<TAssetAsyncLoader>(pFiles, 2);
    // The spies must be connected before the first asset is added, or an early signal would be
    // missed.
    QSignalSpy loaded(pLoader.get(), &TAssetAsyncLoader::assetLoaded);
    QSignalSpy failed(pLoader.get(), &TAssetAsyncLoader::assetLoadError);
    QSignalSpy dropped(pLoader.get(), &TAssetAsyncLoader::assetLoadDropped);

    // The temporary directory is empty, so this load has to fail.
    TAsset quiet(MAP_RESOURCE, "absent.dat");
    quiet.m_ReportLoadError = false;
    pLoader->addAssetToLoad(quiet, true);
    ASSERT_TRUE(dropped.wait(10000));
    EXPECT_EQ(dropped.front().front().value<TAsset>().m_FileName, "absent.dat");
    EXPECT_EQ(loaded.count(), 0);
    EXPECT_EQ(failed.count(), 0);

    // Far more files than the two workers can hold at once. No expectation follows the reset: the
    // test passes by getting past it.
    for (int i = 0; i < 200; ++i)
        pLoader->addAssetToLoad(TAsset(MAP, QString::number(i)), false);
    pLoader.reset();
}

} // namespace
