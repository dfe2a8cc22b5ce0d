#pragma once

#include "config/clientoptions/EClientOption.h"
#include "config/hotkeys/THotkeyOptions.h"
#include "config/optionspages/TActionBarsQMLOptionsPage.h"
#include "inputhandling/actionbars/IActionBarDialogs.h"
#include "inputhandling/actionbars/IActionBarObjectInformation.h"
#include "inputhandling/actionbars/TActionButtonController.h"
#include "shared/valuetypes/TimeTypes.h"

#include <QList>
#include <QObject>
#include <QTimer>

#include <memory>
#include <vector>

class QQmlEngine;
class QQuickItem;

namespace dravo::config {
class TActionBarOptions;
class TCharacterConfigurationManager;
class TClientOptions;
} // namespace dravo::config

namespace dravo::chat {
class TChatModeManager;
}

namespace dravo::game {
class IGameSession;
}

namespace dravo::input {

class TEventFilterManager;

// One shown action bar: its fifty buttons kept in step with the assignments
// of the current hotkey set, the hotkeys bound to them and the running
// session's cooldowns and player state.
class TActionBarController : public QObject {
    Q_OBJECT

    Q_PROPERTY(int actionBarId READ getActionBarId CONSTANT)
    Q_PROPERTY(bool vertical READ isVertical CONSTANT)
    Q_PROPERTY(QList<QObject *> actionButtonModel READ getActionButtonModel CONSTANT)
    Q_PROPERTY(QQuickItem *gameWindowQuickItem READ getGameWindowQuickItem CONSTANT)
    Q_PROPERTY(int firstVisibleButtonId READ getFirstVisibleButtonId WRITE setFirstVisibleButtonId NOTIFY
            firstVisibleButtonIdChanged)
    Q_PROPERTY(bool locked READ isLocked NOTIFY lockedChanged)
    Q_PROPERTY(
        QObject *buttonsDisplayOptions READ getButtonsDisplayOptions NOTIFY buttonsDisplayOptionsChanged)

public:
    static constexpr TActionButtonID ButtonCount = 50;

    // Without an engine the bar has no QML item (the tests drive it alone).
    // A bar QML that fails to load throws std::runtime_error with its errors.
    TActionBarController(std::uint8_t actionBarId, bool vertical, config::EClientOption lockOption,
        QQmlEngine *pEngine, QQuickItem *pBarContainer, QQuickItem *pGameWindowItem,
        std::shared_ptr<config::TClientOptions> pClientOptions,
        std::shared_ptr<chat::TChatModeManager> pChatModeManager,
        std::shared_ptr<TEventFilterManager> pEventFilterManager,
        std::shared_ptr<const game::TSpellInfoStorage> pSpellInfoStorage,
        std::shared_ptr<const game::TPassiveAbilityInfoStorage> pPassiveAbilityInfoStorage);
    ~TActionBarController() override;

    int getActionBarId() const { return m_actionBarId; }
    bool isVertical() const { return m_vertical; }
    QList<QObject *> getActionButtonModel() const { return m_actionButtonModel; }
    QQuickItem *getGameWindowQuickItem() const { return m_pGameWindowItem; }
    QQuickItem *getBarItem() const { return m_pBarItem; }
    bool isLocked() const;
    int getFirstVisibleButtonId() const { return m_firstVisibleButtonId; }
    // Scrolling by the player; remembered for the character while the game
    // window allows it.
    void setFirstVisibleButtonId(int firstVisibleButtonId);
    // How the buttons are drawn: hotkeys, amounts, cooldowns, tooltips.
    QObject *getButtonsDisplayOptions() { return &m_buttonsDisplayOptions; }
    std::shared_ptr<TActionButtonController> findActionButton(TActionButtonID buttonId) const;

    // What the next session tells about the objects on the buttons; set
    // before the session is connected.
    void setObjectInformation(std::shared_ptr<IActionBarObjectInformation> pObjectInformation)
    {
        m_pObjectInformation = std::move(pObjectInformation);
    }
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    void updateWithTimestamp(::shared::TMilliseconds now);
    void setFirstVisibleButtonIdCanBeSaved(bool canBeSaved) { m_firstVisibleButtonIdCanBeSaved = canBeSaved; }
    // The dialogs and the context menu of the bar; without them (a bar tested
    // alone) the slots that open them do nothing.
    void setDialogs(std::unique_ptr<IActionBarDialogs> pDialogs);
    IActionBarDialogs *getDialogs() const { return m_pDialogs.get(); }
    TActionButtonID getButtonIdToRecord() const { return m_buttonIdToRecord; }

public slots:
    void onActionBarsOptionsChanged();
    void onActionBarOptionsChanged();
    void onHotkeyOptionsChanged();
    void onEnableConditionsChanged();
    // The character's stored scroll position is taken over on the next frame,
    // so that a load and the writes it causes settle first.
    void onActionBarCharacterOptionsChanged();
    void onActionBarCharacterOptionsChangedAsync();
    void onClearAction(dravo::input::TActionButtonID ButtonId);
    void onSwapActions(
        uint SourceActionBarId, uint SourceButtonId, uint DestinationActionBarId, uint DestinationButtonId);
    void onRequestAssignSpell(
        dravo::input::TActionButtonID ButtonId, std::uint16_t Spell, QString Parameters);
    void onRequestAssignText(dravo::input::TActionButtonID ButtonId, QString Text, bool SendAutomatically);
    void onRequestAssignPassiveAbility(dravo::input::TActionButtonID ButtonId, std::uint8_t PassiveAbility);
    void onRequestAssignObject(dravo::input::TActionButtonID ButtonId,
        dravo::appearances::TObjectAppearanceInstanceTypeID ObjectAppearanceInstanceTypeID,
        dravo::config::EHotkeyUseObjectType UseObjectType, bool UseEquipSmartMode);
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void onOpenAssignSpellActionDialog(dravo::input::TActionButtonID ButtonId);
    void onOpenAssignTextActionDialog(dravo::input::TActionButtonID ButtonId);
    void onOpenAssignPassiveAbilityActionDialog(dravo::input::TActionButtonID ButtonId);
    void onOpenAssignObjectActionDialog(dravo::input::TActionButtonID ButtonId);
    void onAssignHotkey(dravo::input::TActionButtonID ButtonId);
    void onAssignSelectedKeySequenceToActionButton(QKeySequence NewKeySequence);
    void onSpellIconDropped(uint ButtonId, uint SpellEnumId);
    // Something from the world, a container or the inventory dropped onto a
    // button; only with a session.
    void onDropped(uint ButtonId);
    void onRequestContextMenu(dravo::input::TActionButtonID ButtonId);
    void closeAllDialogs();
    void onObjectInfosChanged();
    // Equip buttons look pressed while the character wears their object; in
    // smart mode they show whichever of the object's two forms is worn.
    void onInventoryChanged();
    // Asks once logged in for the names of the objects that have none yet.
    void onRequestGetObjectInfos();
    void onGameLoginSuccessful();

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void firstVisibleButtonIdChanged();
    void lockedChanged();
    void buttonsDisplayOptionsChanged();

private:
    void applySetting(TActionButtonController &button, const config::THotkeyActionSetting *pSetting);
    bool isUsable(const TActionButtonController &button) const;
    // Every write goes through a copy of the current set's assignments.
    template<typename TEdit>
    void editActionBarMappings(TEdit edit);
    config::TChatMode currentChatMode() const;
    void connectCharacterOptions(
        const std::shared_ptr<config::TCharacterConfigurationManager> &pConfiguration);
    void createBarItem(QQmlEngine *pEngine, QQuickItem *pBarContainer);

    std::uint8_t m_actionBarId;
    bool m_vertical;
    config::EClientOption m_lockOption;
    QQuickItem *m_pGameWindowItem;
    QQuickItem *m_pBarItem = nullptr;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<chat::TChatModeManager> m_pChatModeManager;
    std::shared_ptr<TEventFilterManager> m_pEventFilterManager;
    std::shared_ptr<const game::TSpellInfoStorage> m_pSpellInfoStorage;
    std::shared_ptr<const game::TPassiveAbilityInfoStorage> m_pPassiveAbilityInfoStorage;
    config::TActionBarsQMLOptionsPage m_buttonsDisplayOptions;
    std::vector<std::shared_ptr<TActionButtonController>> m_actionButtons;
    QList<QObject *> m_actionButtonModel;
    bool m_firstVisibleButtonIdCanBeSaved = true;
    int m_firstVisibleButtonId = 0;
    bool m_characterOptionsPending = false;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<config::TActionBarOptions> m_pActionBarOptions;
    QList<QMetaObject::Connection> m_sessionConnections;
    std::unique_ptr<IActionBarDialogs> m_pDialogs;
    TActionButtonID m_buttonIdToRecord = 0;
    std::shared_ptr<IActionBarObjectInformation> m_pObjectInformation;
    // Object types whose name is not known yet; rebuilt with every
    // application of the assignments.
    IActionBarObjectInformation::TObjectTypeSet m_pendingObjectInfoRequests;
    QTimer m_objectInfoRequestTimer;
    bool m_loggedIn = false;
};

} // namespace dravo::input
