#pragma once

#include "gamewindow/dialogs/IDialogTabPage.h"
#include "input/gameactions/GameActionTypeFwd.h"
#include "input/gameactions/IGameAction.h"
#include "prey/storage/PreyTypes.h"
#include "prey/view/TPreyRenderInfo.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QTimer>

#include <array>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace dravo::config {
class TClientOptions;
}

namespace dravo::game {
class TPlayerData;
}

namespace dravo::gamewindow {
class TMessageDialogController;
}

namespace dravo::prey {

class TPreyStorage;

// The prey dialog's page of the three prey slots: their render infos, the
// prices of the paid operations and whether the player can pay them. Every
// paid operation and every automatic extension is confirmed first, and the
// confirmation acts on the slot it asked about.
class TPreyPreyPageController : public gamewindow::IDialogTabPage {
    Q_OBJECT
    Q_PROPERTY(QObject *preyList READ preyList CONSTANT)
    Q_PROPERTY(QString preyWildcards READ preyWildcards NOTIFY preyWildcardAmountChanged)
    Q_PROPERTY(QString listRerollPrice READ listRerollPrice NOTIFY listRerollPriceChanged)
    Q_PROPERTY(bool listRerollTooExpensive READ listRerollTooExpensive NOTIFY listRerollTooExpensiveChanged)
    Q_PROPERTY(QString bonusRerollPrice READ bonusRerollPrice NOTIFY bonusRerollPriceChanged)
    Q_PROPERTY(
        bool bonusRerollTooExpensive READ bonusRerollTooExpensive NOTIFY bonusRerollTooExpensiveChanged)
    Q_PROPERTY(QString choosePreyPrice READ choosePreyPrice NOTIFY choosePreyPriceChanged)
    Q_PROPERTY(bool choosePreyTooExpensive READ choosePreyTooExpensive NOTIFY choosePreyTooExpensiveChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering CONSTANT)

public:
    // The confirmations, each asking about one slot.
    enum EConfirmation {
        BonusReroll,
        ListReroll,
        ChoosePrey,
        AutomaticBonusReroll,
        LockPrey,
        ConfirmationCount
    };

    TPreyPreyPageController(
        std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine *pEngine, QQuickItem *pParentItem);
    ~TPreyPreyPageController() override;

    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;

    // The prey slots under the role "prey", kept while the storage keeps its slots.
    TPreySlotModel *preyList() { return &m_PreyList; }
    QString preyWildcards() const;
    QString listRerollPrice() const;
    bool listRerollTooExpensive() const;
    QString bonusRerollPrice() const;
    bool bonusRerollTooExpensive() const;
    QString choosePreyPrice() const;
    bool choosePreyTooExpensive() const;
    bool clientSettingSmoothFiltering() const;

    gamewindow::TMessageDialogController &confirmation(EConfirmation which) const;

signals:
    void preyWildcardAmountChanged();
    void listRerollPriceChanged();
    void listRerollTooExpensiveChanged();
    void bonusRerollPriceChanged();
    void bonusRerollTooExpensiveChanged();
    void choosePreyPriceChanged();
    void choosePreyTooExpensiveChanged();

public slots:
    void showDialogTab() override;
    void hideDialogTab() override;
    void getMorePreyWildcardsClicked();
    void onRequestBonusReroll(dravo::prey::TPreyId PreyId);
    void onRequestListReroll(dravo::prey::TPreyId PreyId);
    void onRequestChoosePrey(dravo::prey::TPreyId PreyId);
    void onRequestChangeAutoExtendType(
        dravo::prey::TPreyId PreyId, dravo::prey::EPreyAutomaticExtendType AutoExtendType);
    void onConfirmBonusReroll();
    void onConfirmListReroll();
    void onConfirmChoosePrey();
    void onConfirmEnableAutoRerollBonus();
    void onConfirmEnableLockPrey();

private slots:
    void onAdvanceTimeUntilFreeListReroll();

private:
    struct TConfirmation {
        std::unique_ptr<gamewindow::TMessageDialogController> pDialog;
        TPreyId slot = 0;
    };

    void closeConfirmations();
    void ask(EConfirmation which, TPreyId slot, const QString &caption, const QString &text, bool canAccept);
    // Asks before a price in prey wildcards is paid.
    void askForWildcards(EConfirmation which, TPreyId slot, std::uint32_t price, bool possible);
    void publishPreyAction(input::EGameActionType actionType, TPreyId slot);
    // Makes the render infos anew only when the storage's slots are others.
    void updateRenderInfos();

    ::shared::TQtConnectionManager m_ConfirmationConnections;
    ::shared::TQtConnectionManager m_StorageConnections;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    TPreySlotModel m_PreyList;
    std::array<TConfirmation, ConfirmationCount> m_Confirmations;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<TPreyStorage> m_pPreyStorage;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
    QTimer m_FreeRerollTimer;
};

} // namespace dravo::prey
