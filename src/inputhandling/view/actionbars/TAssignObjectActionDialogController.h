/*
 * Lets the player bind an object, a way of using it and a smart-mode flag to an action button. The
 * starting values come in through setActionButton or from a game action context, and the choice
 * goes out through requestAssignObject. The QML properties are split between two notify signals:
 * objectAppearanceChanged covers what describes the object itself, changed covers the use type,
 * the capability flags and the filtering setting. QML re-reads a property only when its own signal
 * fires, so a change that touches both groups needs both signals.
 */
#pragma once

#include "appearances/factory/TObjectAppearanceInstanceTypeID.h"
#include "config/hotkeys/THotkeyActionSetting.h"
#include "inputhandling/view/actionbars/TAssignActionDialogControllerBase.h"

#include <memory>

namespace dravo::appearances {
// Forward declarations are enough, as this header holds both types only behind shared_ptr, which
// accepts an incomplete type.
class TAppearanceInstanceFactory;
class TObjectAppearanceInstance;
} // namespace dravo::appearances

namespace dravo::input {

class IGameAction;
class TObjectApperanceTypeGameActionContext;

// An object picked in the game window and how the button uses it. Picking
// goes through the game window's target selection: the dialog hides while the
// player picks and comes back when the selection ends.
class TAssignObjectActionDialogController : public TAssignActionDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(uint objectID READ getObjectID NOTIFY objectAppearanceChanged)
    Q_PROPERTY(uint objectCount READ getObjectCount NOTIFY objectAppearanceChanged)
    Q_PROPERTY(uint upgradeTier READ getUpgradeTier NOTIFY objectAppearanceChanged)
    Q_PROPERTY(int liquidType READ getLiquidType NOTIFY objectAppearanceChanged)
    Q_PROPERTY(int hookDirection READ getHookDirection NOTIFY objectAppearanceChanged)
    Q_PROPERTY(uint useObjectType READ getUseObjectType NOTIFY changed)
    Q_PROPERTY(bool canBeEquiped READ canBeEquiped NOTIFY changed)
    Q_PROPERTY(bool canBeMultiUsed READ canBeMultiUsed NOTIFY changed)
    Q_PROPERTY(bool canHaveSmartMode READ canHaveSmartMode NOTIFY changed)
    Q_PROPERTY(bool smartModeEnabled READ isSmartModeEnabled NOTIFY changed)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ getClientSettingSmoothFiltering NOTIFY changed)

public:
    TAssignObjectActionDialogController(
        QQmlEngine *pEngine, QQuickItem *pParentItem, std::uint8_t actionBarId);
    ~TAssignObjectActionDialogController() override;

    void createDialog() override;
    // An empty button has no object yet: the player picks one first.
    void showForActionButton(TActionButtonID buttonId) override;
    virtual void setActionButton(TActionButtonID buttonId,
        const appearances::TObjectAppearanceInstanceTypeID &objectType, config::EHotkeyUseObjectType useType,
        bool smartMode, bool assignImmediately);
    virtual void setObjectFromGameActionContext(TActionButtonID buttonId,
        const std::shared_ptr<TObjectApperanceTypeGameActionContext> &pContext, bool assignImmediately);

    // Without a factory (no session) there is no preview and picks are ignored.
    void setAppearanceInstanceFactory(std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory);
    void setClientSettingSmoothFiltering(bool smooth);

    uint getObjectID() const;
    uint getObjectCount() const;
    uint getUpgradeTier() const;
    int getLiquidType() const;
    int getHookDirection() const;
    // Hands QML the enum as a plain number; onOkClicked and onApplyClicked take the use type back
    // in the same uint form.
    uint getUseObjectType() const { return static_cast<uint>(m_useType); }
    bool canBeEquiped() const;
    bool canBeMultiUsed() const;
    bool canHaveSmartMode() const;
    bool isSmartModeEnabled() const { return m_smartMode; }
    bool getClientSettingSmoothFiltering() const { return m_clientSettingSmoothFiltering; }
    bool isWaitingForTargetSelection() const { return m_waitingForTargetSelection; }
    const appearances::TObjectAppearanceInstanceTypeID &getObjectType() const { return m_objectType; }

public slots:
    // Both choices come in as arguments because useObjectType and smartModeEnabled have no WRITE
    // accessor: the view cannot store them in the controller beforehand.
    void onOkClicked(uint UseObjectTypeEnumId, bool UseEquipSmartModeEnabled);
    void onApplyClicked(uint UseObjectTypeEnumId, bool UseEquipSmartModeEnabled);
    void startTargetSelection();
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

signals:
    void changed();
    void objectAppearanceChanged();
    // Parameter types in the signals are spelled with their full namespace because moc records
    // them as text, and queued or string-based connections match types by that recorded name.
    void requestAssignObject(dravo::input::TActionButtonID ButtonId,
        dravo::appearances::TObjectAppearanceInstanceTypeID ObjectAppearanceInstanceTypeID,
        dravo::config::EHotkeyUseObjectType UseObjectType, bool UseEquipSmartMode);
    // Counterpart of handleGameAction: actions leave by this signal and arrive by that slot, so
    // this class declares no pointer to a dispatcher.
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private:
    void storeUseTypeAndSmartMode(config::EHotkeyUseObjectType useType, bool smartMode);
    // m_pPreview starts out null, so code that asks for the type has to reckon with there being
    // none.
    const appearances::TAppearanceType *previewType() const;

    bool m_clientSettingSmoothFiltering = false;
    // The dialog is also hidden during a pick, so its visibility alone cannot tell a running
    // selection from a closed dialog.
    bool m_waitingForTargetSelection = false;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
    appearances::TObjectAppearanceInstanceTypeID m_objectType;
    std::shared_ptr<appearances::TObjectAppearanceInstance> m_pPreview;
    // Holds until a button's settings or a click in the dialog supply another use type.
    config::EHotkeyUseObjectType m_useType = config::EHotkeyUseObjectType::SelectUseTarget;
    bool m_smartMode = false;
};

} // namespace dravo::input
