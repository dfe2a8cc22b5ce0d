/*
 * Declares how a hunting-task slot appears in QML: a model of its races, a controller with the
 * slot's values and buttons, and a list that owns one controller per slot. The controller shares
 * the slot data with its creator and owns the race proxy, which QML gets through the races
 * property. Values reach QML by way of two notify signals, one for the slot and one for the reroll
 * wait. Requests leave as signals that name the slot, so a single receiver can serve several
 * slots.
 */
#pragma once

#include "prey/storage/PreyTypes.h"
#include "prey/view/TPreyDialogController.h"
#include "prey/view/TPreyRenderInfo.h"
#include "shared/listmodel/TOwningObjectListModel.h"
#include "shared/listmodel/TSimpleVectorAbstractListModel.h"

#include <QObject>

#include <memory>

namespace shared {
class IClockService;
}

namespace dravo::prey {

class TPreyHuntingTaskData;

// The races of a hunting-task slot with the rewards of the least and the best
// rating for either amount.
class TPreyHuntingTaskRaceInfoModel
    : public shared::TSimpleVectorAbstractListModel<TPreyHuntingTaskRaceInfo> {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    enum ERoles {
        // The same value as Qt::UserRole + 1, which keeps clear of the roles Qt uses itself.
        IdRole = 257,
        NameRole,
        SmallHuntAmountRole,
        BigHuntAmountRole,
        SmallHuntAmountMinimumRewardRole,
        BigHuntAmountMinimumRewardRole,
        SmallHuntAmountMaximumRewardRole,
        BigHuntAmountMaximumRewardRole,
        BigHuntAmountUnlockedRole,
        IsPreySelectedRole,
        // Shares the value 266 with IsPreySelectedRole. TPreyBestiarySelectionModel has an alias
        // of the same name for its own flag, so the alias has to move along if the flag role is
        // ever replaced.
        FirstFlagRole = IsPreySelectedRole,
    };

    explicit TPreyHuntingTaskRaceInfoModel(QObject *pParent = nullptr);

    int count() const { return rowCount(); }
    QHash<int, QByteArray> roleNames() const override;

signals:
    // Notifies the count property; the constructor ties it to rows being inserted and removed.
    void rowCountChanged();

protected:
    QVariant elementData(const TPreyHuntingTaskRaceInfo &element, int role) const override;
};

// The active preys first.
using TPreyHuntingTaskRaceInfoSortProxyModel = TPreyRaceList<TPreyHuntingTaskRaceInfoModel>;

// What QML shows of one hunting-task slot and what its buttons ask for; the
// page that owns it confirms and sends.
class TSinglePreyHuntingTaskController : public QObject {
    Q_OBJECT
    Q_PROPERTY(dravo::prey::EPreyHuntingTaskState slotState READ slotState NOTIFY slotChanged FINAL)
    Q_PROPERTY(QObject *races READ races NOTIFY slotChanged FINAL)
    Q_PROPERTY(int amountToHunt READ amountToHunt NOTIFY slotChanged FINAL)
    Q_PROPERTY(int amountHunted READ amountHunted NOTIFY slotChanged FINAL)
    Q_PROPERTY(int rewardTokens READ rewardTokens NOTIFY slotChanged FINAL)
    Q_PROPERTY(int rewardRating READ rewardRating NOTIFY slotChanged FINAL)
    Q_PROPERTY(bool bigHuntAmountSelected READ bigHuntAmountSelected NOTIFY slotChanged FINAL)
    Q_PROPERTY(dravo::prey::EPreyUnlockOption unlockOption READ unlockOption NOTIFY slotChanged FINAL)
    Q_PROPERTY(double timeToFreeListRerollProgress READ timeToFreeListRerollProgress NOTIFY
            freeListRerollChangedChanged FINAL)
    Q_PROPERTY(
        QString timeToFreeListReroll READ timeToFreeListReroll NOTIFY freeListRerollChangedChanged FINAL)
    Q_PROPERTY(
        bool freeListRerollAvailable READ freeListRerollAvailable NOTIFY freeListRerollChangedChanged FINAL)

public:
    TSinglePreyHuntingTaskController(std::shared_ptr<TPreyHuntingTaskData> pHuntingTaskData,
        std::shared_ptr<::shared::IClockService> pClock);
    ~TSinglePreyHuntingTaskController() override;

    TPreyHuntingTaskID slotId() const;
    // A reference to the member, so it is valid only as long as this controller; copy the pointer
    // to keep the data longer.
    const std::shared_ptr<TPreyHuntingTaskData> &huntingTaskData() const { return m_pHuntingTaskData; }
    EPreyHuntingTaskState slotState() const;
    // Gives out the proxy and not the model behind it, so QML sees the races sorted and filtered.
    // The controller remains the owner.
    QObject *races() const;
    int amountToHunt() const;
    int amountHunted() const;
    // The tokens the task earns at its rating; 0 while not hunting.
    int rewardTokens() const;
    int rewardRating() const;
    bool bigHuntAmountSelected() const;
    EPreyUnlockOption unlockOption() const;
    double timeToFreeListRerollProgress() const;
    QString timeToFreeListReroll() const;
    bool freeListRerollAvailable() const;

    Q_INVOKABLE void rerollRaces();
    Q_INVOKABLE void selectAllRaces();
    // The race comes as an int, the whole-number type QML passes, and is converted to the race id
    // type before the request is emitted.
    Q_INVOKABLE void startPreyHuntTask(int RaceID, bool BigHuntAmountSelected);
    Q_INVOKABLE void cancelHuntingTask();
    Q_INVOKABLE void rerollReward();
    Q_INVOKABLE void claimReward();
    // Narrows only what the proxy shows; the slot's own list of races is left as it is.
    Q_INVOKABLE void setRacesFilter(const QString &Filter);
    Q_INVOKABLE void unlockSlotPermanently();
    Q_INVOKABLE void unlockSlotWithPremium();

signals:
    void slotStateChanged();
    void slotChanged();
    // Kept apart from slotChanged because the three values it refreshes depend on the clock as
    // well and can move on while the slot's data stays the same.
    void freeListRerollChangedChanged();
    void requestRerollRaces(dravo::prey::TPreyHuntingTaskID SlotID);
    void requestRaceSelection(dravo::prey::TPreyHuntingTaskID SlotID);
    // The one request with more than the slot's id, since a hunt also needs its race and the
    // choice between the small and the big amount.
    void requestStartHunt(
        dravo::prey::TPreyHuntingTaskID SlotID, dravo::prey::TMonsterRaceID RaceID, bool BigAmountSelected);
    void requestCancelHunt(dravo::prey::TPreyHuntingTaskID SlotID);
    void requestRerollReward(dravo::prey::TPreyHuntingTaskID SlotID);
    void requestClaimReward(dravo::prey::TPreyHuntingTaskID SlotID);
    void requestUnlockPermanently(dravo::prey::TPreyHuntingTaskID SlotID);
    void requestUnlockWithPremium(dravo::prey::TPreyHuntingTaskID SlotID);

private slots:
    void onHuntingTaskDataChanged();

private:
    void copyRaces();

    // Read anew by the getters, so they show the current data even before a change signal has
    // arrived.
    std::shared_ptr<TPreyHuntingTaskData> m_pHuntingTaskData;
    std::shared_ptr<::shared::IClockService> m_pClock;
    // Made once in the constructor and refilled on changes, so the pointer given out by races()
    // holds for the controller's whole life.
    std::unique_ptr<TPreyHuntingTaskRaceInfoSortProxyModel> m_pRacesModel;
};

// The hunting-task slots, one row each under the role "taskSlot"; a row
// changes with its slot.
class TPreyHuntingTaskSlotModel : public shared::TOwningObjectListModel<TSinglePreyHuntingTaskController> {
public:
    // The rows are controllers handed over as unique pointers, and replacing or clearing the list
    // ends their life.
    explicit TPreyHuntingTaskSlotModel(QObject *pParent = nullptr);
};

} // namespace dravo::prey
