/*
 * Loads and saves the news cache on a pool limited to one thread, so its jobs run one after
 * another. Each job holds its own shared pointer to the file-system helper. Failures that the jobs
 * catch are logged and do not reach the caller as exceptions: a failed load raises no signal, and
 * a failed read gives an empty document.
 */
#include "news/cache/TNewsDiskIO.h"

#include "news/cache/NewsDataJson.h"
#include "news/storage/TNewsData.h"
#include "news/storage/TNewsEntry.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QLoggingCategory>
#include <QThreadPool>
#include <QtConcurrent>

#include <stdexcept>

namespace dravo::news {
namespace {

Q_LOGGING_CATEGORY(newsCacheLog, "dravo.news.cache")

} // namespace

TNewsDiskIO::TNewsDiskIO(std::shared_ptr<dravo::shared::TDravoFileSystemHelper> pFileSystemHelper)
    : m_pFileSystemHelper(std::move(pFileSystemHelper))
{
}

TNewsDiskIO::~TNewsDiskIO() = default;

TNewsDiskIOAsync::TNewsDiskIOAsync(std::shared_ptr<dravo::shared::TDravoFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<QThreadPool> pThreadPool)
    : TNewsDiskIO(std::move(pFileSystemHelper))
    , m_pThreadPool(std::move(pThreadPool))
{
    // Keeps a load from reading the file while a save is writing it. The limit belongs to the
    // pool, so it also holds for anything else run there.
    m_pThreadPool->setMaxThreadCount(1);
}

TNewsDiskIOAsync::~TNewsDiskIOAsync()
{
    // The jobs use the file-system helper this object holds.
    m_pThreadPool->waitForDone();
}

void TNewsDiskIOAsync::loadNewsDataFromDiskIfPossible()
{
    auto *pWatcher = new QFutureWatcher<std::shared_ptr<TNewsData>>();
    // Connected before setFuture, so that a job ending at once cannot finish unnoticed.
    connect(pWatcher, &QFutureWatcherBase::finished, this, [this, pWatcher] {
        std::shared_ptr<TNewsData> pData;
        // A cancelled future has no result to fetch.
        if (pWatcher->isFinished() && !pWatcher->isCanceled())
            pData = pWatcher->result();
        pWatcher->deleteLater();
        if (pData)
            emit loadingNewsDataSucceeded(pData);
    });
    const auto pFiles = m_pFileSystemHelper;
    pWatcher->setFuture(QtConcurrent::run(m_pThreadPool.get(), [pFiles]() -> std::shared_ptr<TNewsData> {
        try {
            auto pData = parseNewsData(pFiles->readCompendiumJson());
            QThread *pMainThread = QCoreApplication::instance()->thread();
            // An object can only be moved away from within the thread it lives in, here the worker
            // that parsed the entries, so this cannot wait until the main thread has them.
            for (const auto &pEntry : pData->entries)
                pEntry->moveToThread(pMainThread);
            return pData;
        } catch (const std::runtime_error &error) {
            qCDebug(newsCacheLog) << "Did not load compendium from disk due to:" << error.what();
            return nullptr;
        }
    }));
}

void TNewsDiskIOAsync::saveNewsDataToDiskIfPossible(std::shared_ptr<TNewsData> pNewsData)
{
    if (!pNewsData)
        return;
    const auto pFiles = m_pFileSystemHelper;
    // The job shares the data with the caller, who must leave it unchanged until the write is
    // done, for instance until waitForPendingOperations returns.
    QtConcurrent::run(m_pThreadPool.get(), [pFiles, pNewsData] {
        try {
            // The JSON is built before writeCompendiumJson is entered, so a category or type that
            // newsDataToJson refuses leaves the file untouched.
            pFiles->writeCompendiumJson(newsDataToJson(*pNewsData));
        } catch (const std::exception &error) {
            qCWarning(newsCacheLog) << "Failed to write compendium to disk due to:" << error.what();
        }
    });
}

void TNewsDiskIOAsync::waitForPendingOperations()
{
    // The signal of a finished load may still come after this returns, once the event loop
    // delivers the watcher's finished signal.
    m_pThreadPool->waitForDone();
}

QFuture<QJsonDocument> TNewsDiskIOAsync::readNewsDocument()
{
    const auto pFiles = m_pFileSystemHelper;
    return QtConcurrent::run(m_pThreadPool.get(), [pFiles] {
        try {
            return pFiles->readCompendiumJson();
        } catch (const std::runtime_error &error) {
            qCDebug(newsCacheLog) << "Did not read compendium from disk due to:" << error.what();
            // parseNewsData turns this object without keys into news data without entries.
            return QJsonDocument(QJsonObject());
        }
    });
}

} // namespace dravo::news
