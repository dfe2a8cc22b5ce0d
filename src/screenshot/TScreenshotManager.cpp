#include "screenshot/TScreenshotManager.h"

#include "config/clientoptions/TClientOptions.h"
#include "game/IGameSession.h"

#include <utility>

namespace dravo::screenshot {

TScreenshotManager::TScreenshotManager(std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pClientOptions(std::move(pClientOptions))
{
}

void TScreenshotManager::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

void TScreenshotManager::startQueueTimerIfPending()
{
    if (m_BacklogTimer.isActive() || !m_pGameSession || !m_pClientOptions ||
        !m_pClientOptions->getBoolOption(config::EClientOption::screenshotsUseBacklog))
        return;
    m_BacklogTimer.start();
}

} // namespace dravo::screenshot
