/*
 * Holds the state behind the inventory panel and offers it to QML as properties. Several
 * properties are read out of one field, so one signal often announces a whole group. Requests come
 * in through the invokables with fixed mode numbers, and the getters compare with those same
 * numbers. The slot part rests on two shared members: the list of slot entries, which stays empty
 * until a panel item is attached, and one interaction object that serves the slots by id.
 */
#pragma once

#include "container/view/TObjectSlotInteraction.h"
#include "gamewindow/sidebar/TSidebarPanelControllerBase.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace dravo::config {
// A shared_ptr or weak_ptr member accepts an incomplete type, so the forward declarations here are
// enough and the including files are spared those headers.
class TClientOptions;
class TSidebarOptions;
} // namespace dravo::config

namespace dravo::container {
class TContainerSlotQmlInformation;
}

namespace dravo::creatures {
class TCreature;
}

namespace dravo::game {
class IGameSession;
}

namespace dravo::input {
class TMouseInputToGameActionMapper;
}

namespace dravo::container {

// Held in unique_ptr members below, which need the complete type wherever they are destroyed.
class TStateQMLInfo;

// The inventory-and-status panel: soul points, capacity, blessings, the bar
// of player states, the stop button and the character's tactics (stance,
// chase, secure and PvP mode). It is the client's only holder of the
// tactics: the player data brings the server's values, the panel and the
// hotkeys request changes, and every requested change leaves as one
// set-tactics action. Stance and chase mode are kept in the character's
// sidebar panel options; secure and PvP mode never are.
class TPlayerInventoryAndStatusController : public gamewindow::TSidebarPanelControllerBase {
    Q_OBJECT
    Q_PROPERTY(bool inventoryMinimized READ isInventoryMinimized WRITE setInventoryMinimized NOTIFY
            inventoryMinimizedChanged)
    Q_PROPERTY(int soulpoints READ soulpoints NOTIFY soulpointsChanged)
    Q_PROPERTY(int capacity READ capacity NOTIFY capacityChanged)
    Q_PROPERTY(bool hasZeroCapacity READ hasZeroCapacity NOTIFY capacityChanged)
    Q_PROPERTY(bool hasCapacityBoost READ hasCapacityBoost NOTIFY capacityChanged)
    Q_PROPERTY(QList<QObject *> playerStates READ playerStates NOTIFY playerStatesChanged)
    Q_PROPERTY(bool combatOffensive READ combatOffensive NOTIFY combatModeChanged)
    Q_PROPERTY(bool combatBalanced READ combatBalanced NOTIFY combatModeChanged)
    Q_PROPERTY(bool combatDefensive READ combatDefensive NOTIFY combatModeChanged)
    Q_PROPERTY(bool chaseEnabled READ chaseEnabled NOTIFY chaseModeChanged)
    Q_PROPERTY(bool secureModeEnabled READ secureModeEnabled NOTIFY secureModeEnabledChanged)
    Q_PROPERTY(bool pvpModeDove READ pvpModeDove NOTIFY pvpModeChanged)
    Q_PROPERTY(bool pvpModeWhiteHand READ pvpModeWhiteHand NOTIFY pvpModeChanged)
    Q_PROPERTY(bool pvpModeYellowHand READ pvpModeYellowHand NOTIFY pvpModeChanged)
    Q_PROPERTY(bool pvpModeRedFist READ pvpModeRedFist NOTIFY pvpModeChanged)
    Q_PROPERTY(bool exportModeButtonEnable READ exportModeButtonEnable NOTIFY exportModeButtonEnableChanged)
    Q_PROPERTY(bool adventurersBlessing READ adventurersBlessing NOTIFY blessingChanged)
    Q_PROPERTY(QString blessingButtonColor READ blessingButtonColor NOTIFY blessingChanged)
    Q_PROPERTY(QString blessings READ blessingsTooltip NOTIFY blessingChanged)

public:
    static constexpr const char *QmlFile = "qrc:/qml/inventory.qml";
    // A capacity warning is shown at most once in this time.
    static constexpr qint64 CapacityWarningIntervalMilliseconds = 120 * 1000;

    explicit TPlayerInventoryAndStatusController(std::shared_ptr<config::TClientOptions> pClientOptions);
    // Must be defined in a source file that includes TStateQMLInfo.h. A defaulted body here would
    // make the compiler delete TStateQMLInfo objects while the type is still incomplete.
    ~TPlayerInventoryAndStatusController() override;

    // Null keeps the values shown last.
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;

    bool isInventoryMinimized() const;
    void setInventoryMinimized(bool minimized);
    int soulpoints() const { return m_SoulPoints; }
    // The field counts hundredths and the integer division drops the rest: 12345 shows as 123, and
    // 99 shows as 0.
    int capacity() const { return m_FreeCapacity / 100; }
    // Tests the undivided value, so with 50 left capacity() is already 0 while this is still
    // false.
    bool hasZeroCapacity() const { return m_FreeCapacity == 0; }
    bool hasCapacityBoost() const { return m_HasCapacityBoost; }
    QList<QObject *> playerStates() const;
    // The three stance flags compare one number with 1, 2 and 3, so at most one is true. The
    // request invokables below pass the same numbers; change them together.
    bool combatOffensive() const { return m_CombatMode == 1; }
    bool combatBalanced() const { return m_CombatMode == 2; }
    bool combatDefensive() const { return m_CombatMode == 3; }
    bool chaseEnabled() const { return m_ChaseMode; }
    bool secureModeEnabled() const { return m_SecureMode; }
    // The PvP flags count from 0, unlike the stances, which count from 1. A value outside 0 to 3
    // would leave the four buttons unlit.
    bool pvpModeDove() const { return m_PvpMode == 0; }
    bool pvpModeWhiteHand() const { return m_PvpMode == 1; }
    bool pvpModeYellowHand() const { return m_PvpMode == 2; }
    bool pvpModeRedFist() const { return m_PvpMode == 3; }
    bool exportModeButtonEnable() const { return m_ExpertModeButtonEnabled; }
    // m_Blessings is a set of ids, so the count is 0 or 1. The other ids do not affect this flag.
    bool adventurersBlessing() const { return m_Blessings.count(1) != 0; }
    const QString &blessingButtonColor() const { return m_BlessingButtonColor; }
    QString blessingsTooltip() const;

    Q_INVOKABLE void onCombatModeOffensiveRequested() { requestCombatMode(1); }
    Q_INVOKABLE void onCombatModeBalancedRequested() { requestCombatMode(2); }
    Q_INVOKABLE void onCombatModeDefensiveRequested() { requestCombatMode(3); }
    Q_INVOKABLE void onChaseModeChangeRequested(bool ChaseOpponents);
    Q_INVOKABLE void onToggleChaseMode();
    Q_INVOKABLE void onSecureModeEnabledRequested(bool SecureModeEnabled);
    Q_INVOKABLE void onPvPModeDoveRequested() { requestPvpMode(0); }
    Q_INVOKABLE void onPvPModeWhiteHandRequested() { requestPvpMode(1); }
    Q_INVOKABLE void onPvPModeYellowHandRequested() { requestPvpMode(2); }
    Q_INVOKABLE void onPvPModeRedFistRequested() { requestPvpMode(3); }
    Q_INVOKABLE void onBlessingsButtonClicked();
    Q_INVOKABLE void onStoreInboxButtonClicked();

    // The inventory slots: one entry per slot id 0 to 11, made when the item
    // is attached; the slots take clicks, drags, drops and target picks.
    void attachPanelQuickItem(QQuickItem *pItem) override;
    // Clicks on a slot pick their action with the player's mouse mapping;
    // without one they do nothing.
    void setMouseMapper(std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper);
    // Empty before the first item is attached; afterwards the index is the slot id. The entries
    // are children of the controller, so callers must not delete them.
    const QList<container::TContainerSlotQmlInformation *> &slotInfos() const { return m_SlotInfos; }

signals:
    void inventoryMinimizedChanged();
    void soulpointsChanged();
    // Announces capacity, hasZeroCapacity and hasCapacityBoost together. A change of the boost
    // alone has to emit it too, or QML keeps the old value.
    void capacityChanged();
    void playerStatesChanged();
    // Covers the blessing flag, the button colour and the tooltip text, so it belongs after the
    // last of the fields behind them is written.
    void blessingChanged();
    void combatModeChanged();
    void chaseModeChanged();
    void secureModeEnabledChanged();
    void pvpModeChanged();
    void exportModeButtonEnableChanged();
    void showCapacityWarning();
    void gamesessionDisconnected();

public slots:
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction) override;
    void applyPlayerTacticsAndInventorySizeFromOptions();
    void onPlayerCreatureAdded(std::weak_ptr<dravo::creatures::TCreature> pPlayer);
    void onPlayerDataChanged();
    void onStopButtonClicked();
    void onRestingAreaStateChanged(bool InRestingArea, bool HasBonus, QString BonusText);
    void updateMouseCursorForCurrentSlot();
    void onInventoryChanged();
    // The slot handlers are connected to the panel's QML signals by signature text. Renaming one
    // or changing its parameter types still compiles, but the connection then fails at run time.
    void onSlotClicked(int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw);
    void onSlotEntered(int SlotIDRaw);
    void onSlotExited(int SlotIDRaw);
    void onSlotStartDrag(int SlotIDRaw, QObject *pSource);
    void onSlotDragDropped(int SlotIDRaw);
    void onSlotTargetSelected(int SlotIDRaw);
    void onInventoryOptionsChanged();

private:
    void requestCombatMode(std::int32_t mode);
    void requestPvpMode(std::int32_t mode);
    void toggleSecureMode();
    void savePlayerTacticsToOptions();
    void publishTactics();
    void announceCapacityWarning();
    void stopChasingWhenWalkingByHand();
    void updatePlayerStates();
    // Gives an empty list when there is no session or no provider, so callers can search the
    // result without a check of their own.
    input::TGameActionList slotGameActions(int slot) const;

    // Does not keep the creature alive; lock it and test the result before each use.
    std::weak_ptr<creatures::TCreature> m_pPlayerCreature;
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
    std::int32_t m_SoulPoints = 0;
    std::int32_t m_FreeCapacity = 0;
    bool m_HasCapacityBoost = false;
    std::vector<std::int32_t> m_Conditions;
    std::uint8_t m_PlayerKillerMark = 0;
    bool m_GuildWarFlag = false;
    std::set<std::int32_t> m_Blessings;
    QString m_BlessingButtonColor = QStringLiteral("grey");
    bool m_IsHungry = false;
    bool m_InRestingArea = false;
    bool m_RestingAreaHasBonus = false;
    QString m_RestingAreaBonusText;
    // Until other values arrive, the panel shows the balanced stance, no chasing, secure mode on
    // and PvP mode 0.
    std::int32_t m_CombatMode = 2;
    bool m_ChaseMode = false;
    bool m_SecureMode = true;
    bool m_ExpertModeButtonEnabled = false;
    std::int32_t m_PvpMode = 0;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_SessionConnections;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    // Owns the icons, which are built without a QObject parent. Replacing an entry deletes its
    // icon, so a plain pointer handed out earlier must not be used after that.
    std::vector<std::unique_ptr<TStateQMLInfo>> m_PlayerStates;
    // Monotonic, so a clock change neither repeats nor swallows a warning.
    QElapsedTimer m_CapacityWarningShown;
    // Plain pointers to children of the controller, appended in slot order. The order must hold,
    // because onInventoryChanged uses the slot id as the index.
    QList<container::TContainerSlotQmlInformation *> m_SlotInfos;
    // One object for the twelve slots: the slot id, and where needed the slot kind, comes with the
    // call.
    TObjectSlotInteraction m_SlotInteraction;
    ::shared::TQtConnectionManager m_ItemConnections;
};

} // namespace dravo::container
