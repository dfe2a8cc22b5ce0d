/*
 * Turns website game actions into pages opened in the user's browser. handleGameAction sorts them
 * by type: premium and survey actions append their values to a configured URL, a given URL is used
 * as it stands, and the simple page actions use their configured URL alone. Each path ends in
 * openLater, which drops whatever is not a web address and opens the rest from the event loop.
 */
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

// Links each action type to its configuration key. A type without a row gets an empty URL from
// configuredUrl and opens nothing, so a new simple page needs a row here and a place inside the
// range tested in handleGameAction.
constexpr TConfiguredPage ConfiguredPages[] = {
    { OpenGetPremiumUrlActionType, "getPremiumUrl" },
    { EGameActionType::OpenGetCoinsPage, "dravoStoreGetCoinsUrl" },
    { EGameActionType::OpenGamePage, "dravoPageUrl" },
    { EGameActionType::OpenAccountCreationPage, "createAccountUrl" },
    { EGameActionType::OpenAccountManagementPage, "accessAccountUrl" },
    { EGameActionType::OpenMakerPage, "veltrakUrl" },
    { EGameActionType::OpenManualPage, "manualUrl" },
    { EGameActionType::OpenFaqPage, "faqUrl" },
    { OpenSurveyUrlActionType, "limesurveyUrl" },
    { EGameActionType::OpenLostAccountPage, "lostAccountUrl" },
    { EGameActionType::OpenPremiumFeaturesPage, "premiumFeaturesUrl" },
    { EGameActionType::OpenTwitchPage, "twitchDravoUrl" },
    { EGameActionType::OpenYoutubePage, "youTubeDravoUrl" },
};

// Where a configuration without the key leads; the maker's page has none.
const QUrl &defaultUrl(EGameActionType actionType)
{
    // Static because the function returns a reference. The empty one makes openLater return
    // without a warning.
    static const QUrl homePage(QStringLiteral("https://www.dravo.example/"));
    static const QUrl none;
    return actionType == EGameActionType::OpenMakerPage ? none : homePage;
}

bool isWebAddress(const QUrl &url)
{
    // A scheme alone is not enough: an http address without a host fails, as do file and mailto
    // addresses.
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
        (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

} // namespace

// The configuration must not be null, as configuredUrl uses it without a check.
TOpenWebsiteGameActionHandler::TOpenWebsiteGameActionHandler(std::shared_ptr<config::TDravoConfig> pConfig)
    : m_pConfig(std::move(pConfig))
{
}

TOpenWebsiteGameActionHandler::~TOpenWebsiteGameActionHandler() = default;

void TOpenWebsiteGameActionHandler::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    const auto type = pGameAction->getActionType();
    // Type and class both have to match: an action that carries a known type but fails the cast is
    // ignored.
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
        // Relies on the order of EGameActionType: only types from OpenGetCoinsPage to
        // OpenYoutubePage count as simple pages, so moving an enumerator changes what opens.
        if (type >= EGameActionType::OpenGetCoinsPage && type <= EGameActionType::OpenYoutubePage &&
            std::dynamic_pointer_cast<gameactions::TGameActionSimple>(pGameAction))
            openLater(configuredUrl(type));
        break;
    }
}

void TOpenWebsiteGameActionHandler::handleOpenGetPremiumUrlGameAction(
    std::shared_ptr<TGameActionOpenGetPremiumUrl> pAction)
{
    // The number is joined on as text, so the configured URL has to end where it belongs: one
    // ending in "id=" with the value 42 ends in "id=42".
    openLater(
        QUrl(configuredUrl(OpenGetPremiumUrlActionType).toString() + QString::number(pAction->getValue())));
}

void TOpenWebsiteGameActionHandler::handleOpenSurveyUrlGameAction(
    std::shared_ptr<TGameActionOpenSurveyUrl> pAction)
{
    // The token comes from the login service: it must stay one query value.
    const QString token = QString::fromLatin1(QUrl::toPercentEncoding(pAction->getToken()));
    // Survey 7 with the token "a&b" adds "7/lang-en?token=a%26b"; unencoded, the "&" would start a
    // second query parameter.
    openLater(QUrl(configuredUrl(OpenSurveyUrlActionType).toString() +
        QString::number(pAction->getSurveyId()) + QStringLiteral("/lang-en?token=") + token));
}

QUrl TOpenWebsiteGameActionHandler::configuredUrl(EGameActionType actionType) const
{
    for (const TConfiguredPage &page : ConfiguredPages) {
        if (page.actionType == actionType)
            return m_pConfig->getUrl(QString::fromLatin1(page.key), defaultUrl(actionType));
    }
    return QUrl();
}

void TOpenWebsiteGameActionHandler::openLater(const QUrl &url)
{
    // Nothing to open is an ordinary case and stays silent, unlike the refused address below.
    if (url.isEmpty())
        return;
    if (!isWebAddress(url)) {
        // User name and password are cut from the address to keep them out of the log.
        qWarning().noquote() << QStringLiteral("Not opening '%1': only web addresses are opened")
                                    .arg(url.toString(QUrl::RemoveUserInfo));
        return;
    }
    // Opens the page only after the current action has been handled. With this as context the call
    // is dropped if the handler is destroyed first, and the URL is captured by value because the
    // reference may belong to a temporary.
    QTimer::singleShot(0, this, [this, url] {
        // A false result means that the system could not open the address; the signal passes it on
        // to whoever listens.
        if (!QDesktopServices::openUrl(url))
            emit pageNotOpened(url);
    });
}

} // namespace dravo::input
