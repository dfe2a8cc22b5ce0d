#pragma once

#include <QObject>
#include <QTimer>

#include <memory>

namespace dravo::config {
class TClientOptions;
}

namespace dravo::game {
class IGameSession;
}

namespace dravo::screenshot {

// Keeps the screenshots taken while their writing waits. The backlog timer
// works the queue off while a session runs and the player wants screenshots
// kept back.
class TScreenshotManager : public QObject {
    Q_OBJECT

public:
    explicit TScreenshotManager(std::shared_ptr<config::TClientOptions> pClientOptions);

    QTimer &backlogTimer() { return m_BacklogTimer; }
    const std::shared_ptr<game::IGameSession> &gameSession() const { return m_pGameSession; }
    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);

    // Starts the backlog timer when it is not running, a session is set and
    // the backlog option is on.
    void startQueueTimerIfPending();

private:
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    QTimer m_BacklogTimer;
};

} // namespace dravo::screenshot
