#include "inputhandling/website/TOpenWebsiteGameActionHandler.h"

#include "config/dravoconfig/TDravoConfig.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/WebsiteGameActions.h"

#include <QDebug>
#include <QDesktopServices>
#include <QTimer>

#include <cstdint>

namespace dravo::input {
namespace {

struct TConfiguredPage {
    EGameActionType actionType;
    const char *key;
};

constexpr TConfiguredPage ConfiguredPages[] = {
    { OpenGetPremiumUrlActionType, "getPremiumUrl" },
    { GAME_ACTION_OPEN_GET_COINS_PAGE, "dravoStoreGetCoinsUrl" },
    { GAME_ACTION_OPEN_GAME_PAGE, "dravoPageUrl" },
    { GAME_ACTION_OPEN_ACCOUNT_CREATION_PAGE, "createAccountUrl" },
    { GAME_ACTION_OPEN_ACCOUNT_MANAGEMENT_PAGE, "accessAccountUrl" },
    { GAME_ACTION_OPEN_MAKER_PAGE, "veltrakUrl" },
    { GAME_ACTION_OPEN_MANUAL_PAGE, "manualUrl" },
    { GAME_ACTION_OPEN_FAQ_PAGE, "faqUrl" },
    { OpenSurveyUrlActionType, "limesurveyUrl" },
    { GAME_ACTION_OPEN_LOST_ACCOUNT_PAGE, "lostAccountUrl" },
    { GAME_ACTION_OPEN_PREMIUM_FEATURES_PAGE, "premiumFeaturesUrl" },
    { GAME_ACTION_OPEN_TWITCH_PAGE, "twitchDravoUrl" },
    { GAME_ACTION_OPEN_YOUTUBE_PAGE, "youTubeDravoUrl" },
};

// Where a configuration without the key leads; the maker's page has none.
const QUrl &defaultUrl(int actionType)
{
    static const QUrl homePage(QStringLiteral("https://www.dravo.example/"));
    static const QUrl none;
    return actionType == GAME_ACTION_OPEN_MAKER_PAGE ? none : homePage;
}

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
        (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

} // namespace

TOpenWebsiteGameActionHandler::TOpenWebsiteGameActionHandler(std::shared_ptr<config::TDravoConfig> pConfig)
    : m_pConfig(std::move(pConfig))
{
}

TOpenWebsiteGameActionHandler::~TOpenWebsiteGameActionHandler() = default;

void TOpenWebsiteGameActionHandler::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    const int type = pGameAction->getActionType();
    switch (type) {
    case OpenGetPremiumUrlActionType:
        if (auto pPremium = std::dynamic_pointer_cast<TGameActionOpenGetPremiumUrl>(pGameAction))
            handleOpenGetPremiumUrlGameAction(pPremium);
        break;
    case OpenSurveyUrlActionType:
        if (auto pSurvey = std::dynamic_pointer_cast<TGameActionOpenSurveyUrl>(pGameAction))
            handleOpenSurveyUrlGameAction(pSurvey);
        break;
    case OpenGivenUrlActionType:
        if (auto pOpen = std::dynamic_pointer_cast<TGameActionOpenUrl>(pGameAction))
            openLater(QUrl(pOpen->getValue()));
        break;
    default:
        if (type >= GAME_ACTION_OPEN_GET_COINS_PAGE && type <= GAME_ACTION_OPEN_YOUTUBE_PAGE &&
            std::dynamic_pointer_cast<gameactions::TGameActionSimple>(pGameAction))
            openLater(configuredUrl(type));
        break;
    }
}

void TOpenWebsiteGameActionHandler::handleOpenGetPremiumUrlGameAction(
    std::shared_ptr<TGameActionOpenGetPremiumUrl> pAction)
{
    openLater(
        QUrl(configuredUrl(OpenGetPremiumUrlActionType).toString() + QString::number(pAction->getValue())));
}

void TOpenWebsiteGameActionHandler::handleOpenSurveyUrlGameAction(
    std::shared_ptr<TGameActionOpenSurveyUrl> pAction)
{
    // The token comes from the login service: it must stay one query value.
    const QString token = QString::fromLatin1(QUrl::toPercentEncoding(pAction->getToken()));
    openLater(QUrl(configuredUrl(OpenSurveyUrlActionType).toString() +
        QString::number(pAction->getSurveyId()) + QStringLiteral("/lang-en?token=") + token));
}

QUrl TOpenWebsiteGameActionHandler::configuredUrl(int actionType) const
{
    for (const TConfiguredPage &page : ConfiguredPages) {
        if (page.actionType == actionType)
            return m_pConfig->getUrl(QString::fromLatin1(page.key), defaultUrl(actionType));
    }
    return QUrl();
}

void TOpenWebsiteGameActionHandler::openLater(const QUrl &url)
{
    if (url.isEmpty())
        return;
    if (!isWebAddress(url)) {
        qWarning().noquote() << QStringLiteral("Not opening '%1': only web addresses are opened")
                                    .arg(url.toString(QUrl::RemoveUserInfo));
        return;
    }
    QTimer::singleShot(0, this, [this, url] {
        if (!QDesktopServices::openUrl(url))
            emit pageNotOpened(url);
    });
}

} // namespace dravo::input
