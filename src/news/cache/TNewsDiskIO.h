#pragma once

#include <QFuture>
#include <QJsonDocument>
#include <QObject>

#include <memory>

class QThreadPool;

namespace dravo::shared {
class TDravoFileSystemHelper;
}

namespace dravo::news {

struct TNewsData;

// Keeps the news storage across restarts in "compendium.json".
class TNewsDiskIO : public QObject {
    Q_OBJECT

public:
    explicit TNewsDiskIO(std::shared_ptr<dravo::shared::TDravoFileSystemHelper> pFileSystemHelper);
    ~TNewsDiskIO() override;

    virtual void loadNewsDataFromDiskIfPossible() = 0;
    virtual void saveNewsDataToDiskIfPossible(std::shared_ptr<dravo::news::TNewsData> pNewsData) = 0;
    virtual void waitForPendingOperations() = 0;
    // The cache file's document, read where the writes happen so that a read
    // never meets a write half done; a file that cannot be read gives {}.
    virtual QFuture<QJsonDocument> readNewsDocument() = 0;

signals:
    void loadingNewsDataSucceeded(std::shared_ptr<dravo::news::TNewsData> pNewsData);

protected:
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> m_pFileSystemHelper;
};

// Reads and writes the cache on a pool of one thread, so jobs run one after
// another in the order they were started and the main thread never waits for
// the disk but at shutdown.
class TNewsDiskIOAsync : public TNewsDiskIO {
    Q_OBJECT

public:
    TNewsDiskIOAsync(std::shared_ptr<dravo::shared::TDravoFileSystemHelper> pFileSystemHelper,
        std::shared_ptr<QThreadPool> pThreadPool);
    ~TNewsDiskIOAsync() override;

    void loadNewsDataFromDiskIfPossible() override;
    void saveNewsDataToDiskIfPossible(std::shared_ptr<dravo::news::TNewsData> pNewsData) override;
    void waitForPendingOperations() override;
    QFuture<QJsonDocument> readNewsDocument() override;

private:
    std::shared_ptr<QThreadPool> m_pThreadPool;
};

} // namespace dravo::news
