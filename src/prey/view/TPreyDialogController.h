#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "input/gameactions/IGameAction.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <memory>

namespace dravo::config {
class TClientOptions;
}

namespace dravo::game {
class IGameSession;
class TPlayerData;
class TPremiumTimeStorage;
} // namespace dravo::game

namespace dravo::gamewindow {
class IDialogTabPage;
class TMessageDialogController;
} // namespace dravo::gamewindow

namespace dravo::prey {

class TPreyHuntingTaskStorage;
class TPreyHuntingTasksPageController;
class TPreyPreyPageController;
class TPreyStorage;

// The prey dialog with its prey page and hunting-task page. It opens only
// for a character that has reached the main world and once the server has
// described every prey slot; every opening asks for the balances it shows.
class TPreyDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(EDialogTab activeTab READ activeTab NOTIFY activeTabChanged)
    Q_PROPERTY(QObject *preyPageController READ preyPageController CONSTANT)
    Q_PROPERTY(QObject *huntingTasksPageController READ huntingTasksPageController CONSTANT)
    Q_PROPERTY(int preyWildcards READ preyWildcards NOTIFY preyWildcardAmountChanged)
    Q_PROPERTY(int preyHuntingTaskTokens READ preyHuntingTaskTokens NOTIFY preyHuntingTaskTokensAmountChanged)
    // Premium time opens a locked slot while it lasts: the slots offer that
    // only to a player without it, whenever the premium state arrives.
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumStatusChanged)

public:
    enum EDialogTab { NoTabInitialState = 0, PreyCreatures = 1, HuntingTasks = 2 };
    Q_ENUM(EDialogTab)

    TPreyDialogController(
        std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine *pEngine, QQuickItem *pParentItem);
    ~TPreyDialogController() override;

    // Closes the dialog and its messages; without a session the pages keep
    // the old one until the next.
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    void connectToPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);

    void createDialog() override;
    using TDialogControllerBase::showDialog;

    EDialogTab activeTab() const { return m_ActiveTab; }
    QObject *preyPageController() const;
    QObject *huntingTasksPageController() const;
    int preyWildcards() const;
    int preyHuntingTaskTokens() const;
    bool isPremium() const;

    TPreyPreyPageController &preyPage() const { return *m_pPreyPage; }
    TPreyHuntingTasksPageController &huntingTasksPage() const { return *m_pHuntingTasksPage; }
    gamewindow::TMessageDialogController &mainWorldNotice() const { return *m_pMainWorldNotice; }
    gamewindow::TMessageDialogController &serverMessageDialog() const { return *m_pServerMessageDialog; }

signals:
    void activeTabChanged();
    void preyWildcardAmountChanged();
    void preyHuntingTaskTokensAmountChanged();
    void premiumStatusChanged();
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void showDialog(dravo::prey::TPreyDialogController::EDialogTab Tab);
    void closeDialog() override;
    void closeButtonClicked();
    void getMorePreyWildcardsClicked();
    void requestClose();
    void requestTabSwitch(dravo::prey::TPreyDialogController::EDialogTab NewTab);
    void onRequestShowMessageDialog(const QString &Message);

private:
    gamewindow::IDialogTabPage *page(EDialogTab tab) const;
    void switchToTab(EDialogTab tab);

    ::shared::TQtConnectionManager m_PageConnections;
    ::shared::TQtConnectionManager m_SessionConnections;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<TPreyStorage> m_pPreyStorage;
    std::shared_ptr<TPreyHuntingTaskStorage> m_pPreyHuntingTaskStorage;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    QMetaObject::Connection m_PremiumConnection;
    std::unique_ptr<gamewindow::TMessageDialogController> m_pMainWorldNotice;
    std::unique_ptr<gamewindow::TMessageDialogController> m_pServerMessageDialog;
    std::unique_ptr<TPreyPreyPageController> m_pPreyPage;
    std::unique_ptr<TPreyHuntingTasksPageController> m_pHuntingTasksPage;
    EDialogTab m_ActiveTab = NoTabInitialState;
};

} // namespace dravo::prey
