// The skill-wheel dialog: made once, handed every session and the premium
// time, opened by the game actions that bring a wheel.
#include "client/gameclient/InternalRouterConnection.h"
#include "client/gameclient/TGameClient.h"
#include "config/dravoconfig/TDravoConfig.h"
#include "session/gameactionrouter/TGameActionRouter.h"
#include "skillwheel/view/TSkillWheelDialogController.h"

namespace dravo::client {

namespace {

// The planner's address, to which the wheel's export code is appended.
const QUrl DefaultPlannerUrl(QStringLiteral("https://www.dravo.example/wheel-planner/?view=direct&code="));

} // namespace

void TGameClient::createSkillWheelDialog()
{
    const QString plannerUrl =
        m_pConfig->getUrl(QStringLiteral("wheelOfDestinyPlannerDirectUrl"), DefaultPlannerUrl).toString();
    m_pSkillWheelDialogController = std::make_shared<::skillwheel::TSkillWheelDialogController>(
        plannerUrl, m_pQmlEngine, m_pDialogPlaceholderItem);
    m_pSkillWheelDialogController->setPremiumTimeStorage(m_pPremiumTimeStorage);
    connectBothWays(m_pGameActionRouter->getInternalRouter().get(), m_pSkillWheelDialogController.get());
}

void TGameClient::handSkillWheelGameSession()
{
    if (m_pSkillWheelDialogController)
        m_pSkillWheelDialogController->connectToGameSession(m_pCurrentGameSession);
}

} // namespace dravo::client
