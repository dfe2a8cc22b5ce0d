#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "input/gameactions/IGameAction.h"

#include <cstdint>
#include <memory>

namespace dravo::game {
class IGameSession;
}

namespace dravo::container {

class TQMLItemSlotData;

// Asks how many pieces of a stack to move, stow into the stash or take out of
// it, and then publishes that move, stow or retrieve with the amount chosen.
class TSelectObjectAmountDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(int maxAmount READ maxAmount CONSTANT)
    Q_PROPERTY(int objectTypeId READ objectTypeId CONSTANT)
    Q_PROPERTY(int currentAmount READ currentAmount NOTIFY currentAmountChanged)
    Q_PROPERTY(QObject *slotData READ slotData NOTIFY slotDataChanged)

public:
    TSelectObjectAmountDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem);

    void createDialog() override;
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);

    QString caption() const;
    QString message() const;
    int maxAmount() const { return m_MaxAmount; }
    int objectTypeId() const { return m_ObjectTypeId; }
    int currentAmount() const { return m_CurrentAmount; }
    // The object and the chosen amount as the dialog's slot shows them; none while closed.
    QObject *slotData() const;

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void currentAmountChanged();
    void slotDataChanged();

public slots:
    void cancelButtonClicked() { closeDialog(); }
    void okButtonClicked();
    void closeDialog() override;
    // Kept within 1 and the largest amount.
    void setCurrentAmount(int NewAmount);
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    // Closes a stow or retrieve dialog; a move dialog stays.
    void onStashNoLongerAvailable();

private:
    void showSelectAmountDialog(
        std::shared_ptr<input::IGameAction> pPendingAction, int typeId, int maxAmount);

    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<input::IGameAction> m_pPendingGameAction;
    std::shared_ptr<TQMLItemSlotData> m_pSlotData;
    int m_ObjectTypeId = 0;
    int m_CurrentAmount = 0;
    int m_MaxAmount = 0;
};

} // namespace dravo::container
