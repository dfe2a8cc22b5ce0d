// The operating system's description for the client-details message: asked
// once, on the pool, after the login form's first frame, so that a slow or
// missing distribution program never holds up the login; each session's
// handler gets it once it is known.
#include "client/gameclient/TGameClient.h"
#include "game/IGameSession.h"
#include "game/protocol/TGameProtocolMessageHandler.h"
#include "systemsurvey/values/TSystemSurveyValueRetriever.h"

#include <QtConcurrent>

namespace dravo::client {

void TGameClient::startOperatingSystemSurvey()
{
    connect(&m_OperatingSystemSurvey, &QFutureWatcher<QString>::finished, this,
        &TGameClient::handOperatingSystemDescription);
    m_OperatingSystemSurvey.setFuture(QtConcurrent::run(
        [] { return systemsurvey::TSystemSurveyValueRetriever().getOperatingSystem().description; }));
}

void TGameClient::handOperatingSystemDescription()
{
    // Not yet started is not finished: an empty future has no result.
    if (!m_pCurrentGameSession || !m_OperatingSystemSurvey.isFinished() ||
        m_OperatingSystemSurvey.future().resultCount() == 0)
        return;
    if (const auto pHandler = m_pCurrentGameSession->getGameProtocolMessageHandler())
        pHandler->setOperatingSystemDescription(m_OperatingSystemSurvey.result());
}

} // namespace dravo::client
