#pragma once

#include "screenshot/EScreenshotReason.h"
#include "screenshot/TOutstandingScreenshot.h"

#include <QFuture>
#include <QImage>
#include <QObject>
#include <QSharedPointer>
#include <QTimer>

#include <cstdint>
#include <deque>
#include <forward_list>
#include <memory>
#include <vector>

class QQuickItem;
class QQuickItemGrabResult;

namespace shared {
class IClockService;
}

namespace dravo::shared {
class TDravoFileSystemHelper;
}

namespace dravo::config {
class TClientOptions;
}

namespace dravo::game {
class IGameSession;
}

namespace dravo::input {
class IGameAction;
}

namespace dravo::screenshot {

struct TScreenshotSeries;

// Decides when the window is grabbed, keeps the backlog of the last five
// captures and hands finished images to a writer job on the global pool.
// The game client asks it once per frame whether a grab is waiting.
class TScreenshotManager : public QObject {
    Q_OBJECT

public:
    static constexpr int BacklogIntervalMilliseconds = 997;
    static constexpr std::size_t BacklogCapacity = 5;

    TScreenshotManager(std::shared_ptr<config::TClientOptions> pClientOptions,
        std::shared_ptr<shared::TDravoFileSystemHelper> pFileSystemHelper,
        std::shared_ptr<::shared::IClockService> pClockService, QQuickItem *pRootItem,
        QQuickItem *pGameWindowItem);
    // Waits for the writer jobs: they publish through this object.
    ~TScreenshotManager() override;

    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    void startBacklogTimerIfNeeded();

    EScreenshotReason getPendingReason() const { return m_PendingReason; }
    const std::deque<QImage> &getBacklog() const { return m_Backlog; }
    const QTimer &getBacklogTimer() const { return m_BacklogTimer; }
    // Blocks until every writer job queued so far has finished.
    void waitForWriters();

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void onScreenshotMangerOptionsChanged();
    bool takeScreenshotIfEventIsWainting();

private slots:
    void processReadyScreenshot(unsigned ScreenshotId);
    void onBacklockUpdateTriggered();

private:
    void clearBacklog();
    QString makeCharacterPart() const;
    void writeScreenshots(const TScreenshotSeries &series);

    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<shared::TDravoFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    QQuickItem *m_pRootItem;
    QQuickItem *m_pGameViewItem = nullptr;
    QSharedPointer<QQuickItemGrabResult> m_pCurrentGrabResult;
    std::forward_list<TOutstandingScreenshot> m_OutstandingScreenshots;
    EScreenshotReason m_PendingReason = EScreenshotReason::None;
    QTimer m_BacklogTimer;
    std::deque<QImage> m_Backlog;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::vector<QFuture<void>> m_Writers;
};

} // namespace dravo::screenshot
