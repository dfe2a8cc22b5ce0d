/*
 * Presents a set of bonus effects and monsters to QML as object lists, together with the player's
 * current choice among them. The dialog that owns the tab supplies the session and the premium
 * time storage, shows and hides the tab, and saves or restores its view through the
 * ICyclopediaDialogTab calls. Requests from QML come in through the public slots and wait in the
 * confirmation members. Game actions leave through publishGameAction, which the owning dialog
 * relays. Several properties share one notify signal, so a change to any of them has to emit the
 * shared one.
 */
#pragma once

#include "cyclopedia/staticdata/TMonsterRaceID.h"
#include "cyclopedia/view/dialog/ICyclopediaDialogTab.h"
#include "input/gameactions/IGameAction.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QColor>
#include <QList>
#include <QString>

#include <memory>

namespace dravo::appearances {
class TAppearanceInstance;
}

namespace dravo::game {
class TPremiumTimeStorage;
}

namespace dravo::gamewindow {
class TMessageDialogController;
}

namespace dravo::cyclopedia {

// The charms tab: every bonus effect the server sent, which the player
// unlocks with bonus points, assigns to a fully unlocked race or takes off
// for gold, each after a confirmation. The tab changes no data itself; the
// server's next bonus effect message rebuilds it.
class TMonsterBonusEffectsDialogController : public ICyclopediaDialogTab {
    Q_OBJECT
    Q_PROPERTY(
        QList<QObject *> monsterBonusEffects READ monsterBonusEffects NOTIFY qmlMonsterBonusEffectsChanged)
    Q_PROPERTY(QList<QObject *> monsterInfos READ monsterInfos NOTIFY qmlMonsterInfosChanged)
    Q_PROPERTY(int temporarySelectedMonsterRaceID READ temporarySelectedMonsterRaceID WRITE
            setTemporarySelectedMonsterRaceID NOTIFY qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(bool hasTemporarySelectedMonsterAppearanceInstance READ
            hasTemporarySelectedMonsterAppearanceInstance NOTIFY qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(int temporarySelectedMonsterIndex READ temporarySelectedMonsterIndex WRITE
            setTemporarySelectedMonsterIndex NOTIFY qmlTemporarySelectedMonsterIndexChanged)
    Q_PROPERTY(
        bool canAssignMoreBonusEffects READ canAssignMoreBonusEffects NOTIFY qmlMonsterBonusEffectsChanged)
    Q_PROPERTY(QString unassignedMonstersNameFilter READ unassignedMonstersNameFilter WRITE
            setUnassignedMonstersNameFilter NOTIFY qmlUnassignedMonstersNameFilterChanged)
    Q_PROPERTY(QString storeButtonTooltip READ storeButtonTooltip NOTIFY qmlStoreButtonTooltipChanged)
    Q_PROPERTY(bool showStoreButtonTooltip READ showStoreButtonTooltip NOTIFY qmlStoreButtonTooltipChanged)
    Q_PROPERTY(int selectedBonusEffectId READ selectedBonusEffectId WRITE setSelectedBonusEffectId NOTIFY
            qmlSelectedBonusEffectIdChanged)
    Q_PROPERTY(uint temporarySelectedMonsterOutfitId READ temporarySelectedMonsterOutfitId NOTIFY
            qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(QColor temporarySelectedMonsterHeadColor READ temporarySelectedMonsterHeadColor NOTIFY
            qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(QColor temporarySelectedMonsterTorsoColor READ temporarySelectedMonsterTorsoColor NOTIFY
            qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(QColor temporarySelectedMonsterLegsColor READ temporarySelectedMonsterLegsColor NOTIFY
            qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(QColor temporarySelectedMonsterDetailColor READ temporarySelectedMonsterDetailColor NOTIFY
            qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(bool temporarySelectedMonsterFirstAddOn READ temporarySelectedMonsterFirstAddOn NOTIFY
            qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(bool temporarySelectedMonsterSecondAddOn READ temporarySelectedMonsterSecondAddOn NOTIFY
            qmlTemporarySelectedMonsterOutfitChanged)

public:
    // The top value of the 8-bit id, which leaves 0 to 254 for real bonus effects. It equals the
    // default of TMonsterBonusEffectCyclopediaContext::selectedBonusEffect, so the two must change
    // together.
    static constexpr std::uint8_t NoBonusEffectSelected = 255;
    // Which confirmation waits for the player.
    enum EConfirmation { NoConfirmation = -1, ConfirmUnlock = 0, ConfirmAssign = 1, ConfirmClear = 2 };
    // 0 the player may buy premium time, 1 more assignable charms, 2 no limit.
    enum EStoreButtonState { StoreOffersPremium = 0, StoreOffersCharms = 1, StoreNotNeeded = 2 };

    // The pointer must not be null, because confirmDialog() dereferences it unchecked. The
    // cyclopedia dialog makes a separate confirmation dialog for this tab instead of sharing the
    // bestiary tab's.
    explicit TMonsterBonusEffectsDialogController(
        std::shared_ptr<gamewindow::TMessageDialogController> pConfirmDialog);
    ~TMonsterBonusEffectsDialogController() override;

    // If the tab is visible, the dialog hides it before making this call, so hideDialogTab has
    // already run for the old session.
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;
    void connectToPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage) override;
    // The context has room for the selected bonus effect and the monster index, not for the name
    // filter. Two views that differ only in the filter therefore compare equal and take one
    // backlog entry.
    TCyclopediaDialogContext captureContext() const override;

    // The list is returned by value but holds raw pointers, so keeping a copy does not keep the
    // objects alive.
    QList<QObject *> monsterBonusEffects() const { return m_monsterBonusEffects; }
    QList<QObject *> monsterInfos() const { return m_monsterInfos; }
    const gamewindow::TMessageDialogController &confirmDialog() const { return *m_pConfirmDialog; }
    EStoreButtonState storeButtonState() const;

    Q_INVOKABLE QString findMonsterNameByRaceID(int RaceID) const;
    int temporarySelectedMonsterRaceID() const { return m_temporarySelectedMonsterRaceID; }
    void setTemporarySelectedMonsterRaceID(int MonsterRaceID);
    // Lets QML tell "no monster chosen" from a real outfit: the instance pointer starts out null,
    // and the outfit getters return plain values that cannot express absence.
    bool hasTemporarySelectedMonsterAppearanceInstance() const;
    int temporarySelectedMonsterIndex() const { return m_temporarySelectedMonsterIndex; }
    void setTemporarySelectedMonsterIndex(int Index);
    // Has no notify signal of its own. QML reads it again on qmlMonsterBonusEffectsChanged, so a
    // change in the remaining number must emit that signal even when the list stays the same.
    bool canAssignMoreBonusEffects() const;
    QString unassignedMonstersNameFilter() const { return m_unassignedMonstersNameFilter; }
    void setUnassignedMonstersNameFilter(const QString &Value);
    QString storeButtonTooltip() const;
    // Derived from the state on each read: 0 and 1 show the tooltip, 2 hides it. Whatever changes
    // the state must emit qmlStoreButtonTooltipChanged, or QML keeps the old text and visibility.
    bool showStoreButtonTooltip() const { return storeButtonState() != StoreNotNeeded; }
    // An int for QML, while the stored id is a std::uint8_t, so the usable range is 0 to 254 plus
    // 255 for no selection.
    int selectedBonusEffectId() const;
    void setSelectedBonusEffectId(int BonusEffectID);
    uint temporarySelectedMonsterOutfitId() const;
    QColor temporarySelectedMonsterHeadColor() const;
    QColor temporarySelectedMonsterTorsoColor() const;
    QColor temporarySelectedMonsterLegsColor() const;
    QColor temporarySelectedMonsterDetailColor() const;
    bool temporarySelectedMonsterFirstAddOn() const;
    bool temporarySelectedMonsterSecondAddOn() const;

signals:
    // The argument type is spelled with its full namespace because moc records signal signatures
    // as written.
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void qmlMonsterBonusEffectsChanged();
    void qmlUnassignedMonstersNameFilterChanged();
    void qmlMonsterInfosChanged();
    // The race ID, the instance flag, the outfit ID, the colours and the add-ons all refresh on
    // this one signal.
    void qmlTemporarySelectedMonsterOutfitChanged();
    void qmlTemporarySelectedMonsterIndexChanged();
    void qmlStoreButtonTooltipChanged();
    void qmlSelectedBonusEffectIdChanged();

public slots:
    // May follow hideDialogTab at once on the same tab, since the dialog hides and shows again
    // even when the tab does not change.
    void showDialogTab() override;
    void hideDialogTab() override;
    // On a step back the dialog calls this right after showDialogTab, so it works on the state
    // which that call left.
    void restoreContext(const dravo::cyclopedia::TCyclopediaDialogContext &CyclopediaContext) override;
    void unlockBonusEffect(int BonusEffectID);
    void clearBonusEffect(int BonusEffectID);
    void assignBonusEffectToMonster(int BonusEffectID, int monsterRaceID);
    void onStoreButtonClicked();

private slots:
    void onMonsterBonusEffectsChanged();
    void onFullyUnlockedMonsterRaceInformationChanged();
    // One slot serves all three questions, so m_confirmation has to tell an accepted unlock from
    // an accepted assignment or removal.
    void onConfirmDialogAccepted();
    void onPlayerDataChanged();
    void onPlayerBonusPointsChanged();
    void onRemainingNumberOfAssignableBonusEffectsChanged();

private:
    std::int64_t playerGold() const;
    std::shared_ptr<appearances::TAppearanceInstance> fullyUnlockedRaceInstance(TMonsterRaceID raceId) const;
    void askConfirmation(EConfirmation confirmation, int bonusEffectId);

    // Empty until the first connectToGameSession and again after an empty session is passed, so
    // each use needs a check.
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    QList<QObject *> m_monsterBonusEffects;
    QList<QObject *> m_monsterInfos;
    ::shared::TQtConnectionManager m_connections;
    // Kept apart from m_connections, so that dropping the session's connections does not also cut
    // the link to the premium time storage.
    QMetaObject::Connection m_premiumConnection;
    TMonsterRaceID m_temporarySelectedMonsterRaceID = 0;
    std::shared_ptr<appearances::TAppearanceInstance> m_pTemporarySelectedMonsterAppearanceInstance;
    // A position in a list, not a race: after the list changes, the same index can mean another
    // monster.
    int m_temporarySelectedMonsterIndex = 0;
    std::shared_ptr<gamewindow::TMessageDialogController> m_pConfirmDialog;
    // The explicit start value matters, because zero would mean ConfirmUnlock.
    EConfirmation m_confirmation = NoConfirmation;
    // Carries the race from the question to its acceptance. Assigning is the one request that
    // names a race, so the value means nothing for the other two.
    TMonsterRaceID m_monsterRaceToAssign = 0;
    std::uint8_t m_selectedBonusEffectID = NoBonusEffectSelected;
    QString m_unassignedMonstersNameFilter;
    std::int32_t m_cachedBonusPoints = 0;
    std::int64_t m_cachedGold = 0;
};

} // namespace dravo::cyclopedia
