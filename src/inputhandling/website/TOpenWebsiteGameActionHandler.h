#pragma once

#include "input/gameactions/WebsiteGameActions.h"

#include <QObject>
#include <QUrl>

#include <memory>

namespace dravo::config {
class TDravoConfig;
}

namespace dravo::input {

// Opens the web pages whose addresses the configuration names, and the
// addresses of news and start-screen links, in the desktop's browser. Only
// web addresses (http and https) are opened: a configuration or a link must
// not start programs or open local files. A page the desktop opens no
// browser for is reported, so that the player learns where it is.
class TOpenWebsiteGameActionHandler : public QObject {
    Q_OBJECT

public:
    explicit TOpenWebsiteGameActionHandler(std::shared_ptr<config::TDravoConfig> pConfig);
    ~TOpenWebsiteGameActionHandler() override;

signals:
    void pageNotOpened(const QUrl &Url);

public slots:
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void handleOpenGetPremiumUrlGameAction(
        std::shared_ptr<dravo::input::TGameActionOpenGetPremiumUrl> pAction);
    void handleOpenSurveyUrlGameAction(std::shared_ptr<dravo::input::TGameActionOpenSurveyUrl> pAction);

private:
    QUrl configuredUrl(EGameActionType actionType) const;
    // On the next turn of the event loop, so that the action returns at once.
    void openLater(const QUrl &url);

    std::shared_ptr<config::TDravoConfig> m_pConfig;
};

} // namespace dravo::input
