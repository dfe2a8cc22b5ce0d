#pragma once

#include "dailyreward/storage/DailyRewardRecords.h"
#include "dailyreward/view/TDailyRewardPickItemsDialogController.h"
#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/IGameAction.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QList>
#include <QTimer>

#include <memory>

namespace shared {
class IClockService;
}

namespace dravo::dailyreward {

class TDailyRewardStorage;

// The reward wall: the streak with its countdown and state, the jokers and
// the resting-area bonuses the streak unlocks, the row of daily rewards with
// the next one and its unlock countdown, the premium state and, on request,
// the history. It opens and closes on the daily reward handlers' actions and
// answers the player's clicks with actions; a pick-items reward goes through
// the pick-items dialog first. While open, a one-second timer moves the
// countdowns.
class TRewardWallDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumStatusChanged FINAL)
    Q_PROPERTY(uint instantRewardAccessAmount READ instantRewardAccessAmount NOTIFY
            instantRewardAccessAmountChanged FINAL)
    Q_PROPERTY(
        uint dailyRewardJokerAmount READ dailyRewardJokerAmount NOTIFY dailyRewardJokerAmountChanged FINAL)
    Q_PROPERTY(uint rewardStreakLength READ rewardStreakLength NOTIFY restingAreaBonusesChanged FINAL)
    Q_PROPERTY(
        QList<QObject *> restingAreaBonuses READ restingAreaBonuses NOTIFY restingAreaBonusesChanged FINAL)
    Q_PROPERTY(QString rewardStreakTimeLeft READ rewardStreakTimeLeft NOTIFY timeChanged FINAL)
    Q_PROPERTY(double rewardStreakTimeLeftProgress READ rewardStreakTimeLeftProgress NOTIFY timeChanged FINAL)
    Q_PROPERTY(QList<QObject *> history READ history NOTIFY historyChanged FINAL)
    Q_PROPERTY(QList<QObject *> dailyRewards READ dailyRewards NOTIFY dailyRewardsChanged FINAL)
    Q_PROPERTY(uint nextDailyRewardPosition READ nextDailyRewardPosition NOTIFY dailyRewardsChanged FINAL)
    Q_PROPERTY(bool isDailyRewardLocked READ isDailyRewardLocked NOTIFY timeChanged FINAL)
    Q_PROPERTY(QString dailyRewardTimeToUnlock READ dailyRewardTimeToUnlock NOTIFY timeChanged FINAL)
    Q_PROPERTY(
        double dailyRewardTimeToUnlockProgress READ dailyRewardTimeToUnlockProgress NOTIFY timeChanged FINAL)
    Q_PROPERTY(bool isUsingRewardShrine READ isUsingRewardShrine NOTIFY dailyRewardsChanged FINAL)
    Q_PROPERTY(uint jokersNeededForCollecting READ jokersNeededForCollecting NOTIFY
            jokersNeededForCollectingChanged FINAL)
    Q_PROPERTY(
        int dailyRewardStreakState READ dailyRewardStreakState NOTIFY dailyRewardStreakStateChanged FINAL)
    Q_PROPERTY(uint maxDailyRewardJokerAmount READ maxDailyRewardJokerAmount CONSTANT FINAL)

public:
    static constexpr const char *QmlFile = "qrc:/qml/RewardWallDialog.qml";
    static constexpr uint MaxDailyRewardJokerAmount = 3;

    TRewardWallDialogController(
        std::shared_ptr<::shared::IClockService> pClockService, QQmlEngine *pEngine, QQuickItem *pParentItem);
    ~TRewardWallDialogController() override;

    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);
    void createDialog() override;
    TDailyRewardPickItemsDialogController &pickItemsDialog() { return m_PickItemsDialog; }

    bool isPremium() const;
    uint instantRewardAccessAmount() const;
    uint dailyRewardJokerAmount() const;
    uint rewardStreakLength() const;
    QList<QObject *> restingAreaBonuses() const { return m_RestingAreaBonuses; }
    QString rewardStreakTimeLeft() const;
    double rewardStreakTimeLeftProgress() const;
    QList<QObject *> history() const { return m_History; }
    QList<QObject *> dailyRewards() const { return m_DailyRewards; }
    uint nextDailyRewardPosition() const;
    bool isDailyRewardLocked() const { return getDailyRewardUnlockSecondsLeft() > 0; }
    QString dailyRewardTimeToUnlock() const;
    double dailyRewardTimeToUnlockProgress() const;
    bool isUsingRewardShrine() const;
    uint jokersNeededForCollecting() const;
    int dailyRewardStreakState() const;
    uint maxDailyRewardJokerAmount() const { return MaxDailyRewardJokerAmount; }

    std::int64_t getRewardStreakSecondsLeft() const;
    std::int64_t getDailyRewardUnlockSecondsLeft() const;
    QString describeReward(const TDailyRewardBasic &reward) const;

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void premiumStatusChanged();
    void instantRewardAccessAmountChanged();
    void dailyRewardJokerAmountChanged();
    void restingAreaBonusesChanged();
    void timeChanged();
    void historyChanged();
    void dailyRewardsChanged();
    void jokersNeededForCollectingChanged();
    void dailyRewardStreakStateChanged();

public slots:
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void showDialog() override;
    // Closes the wall's own message dialogs too; announces the closing once,
    // and only when the wall was open.
    void closeDialog() override;
    void closeButtonClicked();
    void getMoreInstantRewardAccessClicked();
    void getPremiumClicked();
    void historyButtonClicked();
    void collectRewardButtonClicked();
    // The explanation texts for what the mouse is over, as rich text; server
    // texts in them are escaped.
    QString rewardStreakLengthHoverText() const;
    QString jokersNeededCurrencyViewhHoverText() const;
    QString rewardStreakStateHoverText() const;
    QString restingBonusHoverText(int Index) const;
    QString dailyRewardHoverText(int Index) const;
    QString dailyRewardStateHoverText(int Index) const;
    void onPremiumTimeChanged();
    void onDailyRewardHistoryChanged();
    void showConfirmUsOfInstantRewardAccessDialogIfNeeded();
    void onConfirmedCollectReward();
    void onConfirmedPartialCollect();
    void onCancelCollectReward();
    void requestCollectFixedItemsReward();
    void onItemsPicked(const dravo::dailyreward::TDailyRewardItemWithCountList &PickedItems);
    void requestCollectPickItemsReward();

private:
    // The text of a countdown in hours and minutes, made anew only when the
    // minute it shows changes: the one-second refresh then costs nothing.
    class TCountdownText {
    public:
        const QString &text(std::int64_t seconds);

    private:
        std::int64_t m_Minutes = 0;
        bool m_Made = false;
        QString m_Text;
    };

    void refreshLists();
    void updateRestingAreaBonuses();
    void updateDailyRewards();
    // The reward of a pair for the character's premium state.
    const TDailyRewardBasic *rewardFor(
        const std::pair<std::shared_ptr<const TDailyRewardBasic>, std::shared_ptr<const TDailyRewardBasic>>
            &pair) const;
    // Unix seconds, from the clock's running time since the wall last read the
    // date: reading the date every second would cost the refresh its time.
    std::uint32_t nowSeconds() const;
    void anchorClock() const;
    void showInformation(const QString &caption, const QString &text);
    void emptyLists();

    std::shared_ptr<::shared::IClockService> m_pClockService;
    QTimer m_RefreshTimer;
    TDailyRewardPickItemsDialogController m_PickItemsDialog;
    gamewindow::TMessageDialogController m_InformationDialog;
    gamewindow::TMessageDialogController m_InstantRewardAccessDialog;
    gamewindow::TMessageDialogController m_RestrictionDialog;
    ::shared::TQtConnectionManager m_OwnConnections;
    ::shared::TQtConnectionManager m_SessionConnections;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<TDailyRewardStorage> m_pStorage;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    QMetaObject::Connection m_PremiumConnection;
    QList<QObject *> m_RestingAreaBonuses;
    QList<QObject *> m_History;
    QList<QObject *> m_DailyRewards;
    TDailyRewardItemWithCountList m_PickedItems;
    const QString m_ExpiredText;
    mutable bool m_ClockAnchored = false;
    mutable std::int64_t m_AnchorUnixMilliseconds = 0;
    mutable std::int64_t m_AnchorClockMilliseconds = 0;
    mutable TCountdownText m_StreakCountdown;
    mutable TCountdownText m_UnlockCountdown;
};

} // namespace dravo::dailyreward
