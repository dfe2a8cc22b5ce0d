#pragma once

#include "gamewindow/dialogs/IDialogTabPage.h"
#include "input/gameactions/IGameAction.h"
#include "prey/storage/PreyTypes.h"
#include "prey/view/TSinglePreyHuntingTaskController.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QTimer>

#include <functional>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace dravo::gamewindow {
class TMessageDialogController;
}

namespace dravo::prey {

class TPreyHuntingTaskStorage;

// The prey dialog's page of the three hunting-task slots and their prices.
// Rerolls, the race selection, starting and cancelling a task are confirmed
// first; a confirmation sends only what it asked about, and a newer one
// replaces it.
class TPreyHuntingTasksPageController : public gamewindow::IDialogTabPage {
    Q_OBJECT
    // "slots" is a word Qt keeps for itself.
    Q_PROPERTY(QObject *huntingTaskSlots READ huntingTaskSlots CONSTANT FINAL)
    Q_PROPERTY(int goldRerollPrice READ goldRerollPrice NOTIFY pricesChanged FINAL)
    Q_PROPERTY(int raceSelectionPrice READ raceSelectionPrice NOTIFY pricesChanged FINAL)
    Q_PROPERTY(int cancelHuntingTaskPrice READ cancelHuntingTaskPrice NOTIFY pricesChanged FINAL)
    Q_PROPERTY(int rerollRewardPrice READ rerollRewardPrice NOTIFY pricesChanged FINAL)

public:
    TPreyHuntingTasksPageController(QQmlEngine *pEngine, QQuickItem *pParentItem);
    ~TPreyHuntingTasksPageController() override;

    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;

    // The slots of the session's storage, kept while it keeps them.
    TPreyHuntingTaskSlotModel *huntingTaskSlots() { return &m_Slots; }
    // -1 without a session.
    int goldRerollPrice() const;
    int raceSelectionPrice() const;
    int cancelHuntingTaskPrice() const;
    int rerollRewardPrice() const;

    gamewindow::TMessageDialogController &confirmationDialog() const { return *m_pConfirmationDialog; }

signals:
    void pricesChanged();

public slots:
    void showDialogTab() override;
    void hideDialogTab() override;

private slots:
    void onConfirmListReroll(dravo::prey::TPreyHuntingTaskID SlotID);
    void onConfirmRequestRaceSelection(dravo::prey::TPreyHuntingTaskID SlotID);
    void onConfirmRequestStartHunt(
        dravo::prey::TPreyHuntingTaskID SlotID, dravo::prey::TMonsterRaceID RaceID, bool BigAmountSelected);
    void onConfirmRequestCancelHunt(dravo::prey::TPreyHuntingTaskID SlotID);
    void onConfirmRequestRerollReward(dravo::prey::TPreyHuntingTaskID SlotID);
    void onConfirmRequestClaimReward(dravo::prey::TPreyHuntingTaskID SlotID);
    void onConfirmUnlockPermanently(dravo::prey::TPreyHuntingTaskID SlotID);
    void onConfirmUnlockWithPremium(dravo::prey::TPreyHuntingTaskID SlotID);
    void onAdvanceTimeUntilFreeListReroll();

private:
    // Shows the question; `accepted` sends once the player agrees. Without
    // it the dialog only informs.
    void confirm(const QString &caption, const QString &text, std::function<void()> accepted);
    // Asks before a price in prey wildcards is paid.
    void confirmWildcards(std::uint32_t price, std::function<void()> accepted);
    // Makes the slot controllers anew only when the storage's slots are others.
    void updateSlots();

    ::shared::TQtConnectionManager m_StorageConnections;
    QTimer m_FreeListRerollTimer;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<TPreyHuntingTaskStorage> m_pPreyHuntingTaskStorage;
    TPreyHuntingTaskSlotModel m_Slots;
    std::unique_ptr<gamewindow::TMessageDialogController> m_pConfirmationDialog;
    ::shared::TQtConnectionManager m_ConfirmationConnections;
};

} // namespace dravo::prey
