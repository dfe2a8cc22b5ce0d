#pragma once

#include "client/framepacing/TFrameRateLimiter.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class QWindow;

namespace shared {
class IClockService;
}

namespace dravo::client {

// Holds a window's frames to a frames-per-second limit. Anything in a scene
// can ask for a frame (an animation, a changed item, the map), and without
// vertical sync the window would draw each one; so an update request that
// comes before its slot on the limiter's grid is held and handed to the
// window when the slot arrives. The main thread keeps running meanwhile.
class TFramePacer : public QObject {
    Q_OBJECT

public:
    // The limit in frames a second, or none while frames are not limited;
    // asked at every request, so that a changed option applies at once.
    using TLimit = std::function<std::optional<int>()>;

    TFramePacer(QWindow *pWindow, std::shared_ptr<::shared::IClockService> pClock, TLimit limit);
    ~TFramePacer() override;

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
    bool holdsFrame();
    void releaseFrame();

    QPointer<QWindow> m_pWindow;
    std::shared_ptr<::shared::IClockService> m_pClock;
    TLimit m_limit;
    TFrameRateLimiter m_limiter;
    QTimer m_releaseTimer;
};

} // namespace dravo::client
