/*
 * Lets the player choose an object and how a button uses it. An object comes in as a stored type
 * through setActionButton, or as a context from a pick or a drop, which is checked and converted
 * first and then takes the same path. That path stores the values, builds a preview and either
 * emits the request at once or opens the dialog. While a target is being picked the dialog is
 * hidden but kept, and a waiting flag decides whether game actions are looked at. The property
 * getters answer from the preview and the stored type, with neutral values when there is no
 * preview.
 */
#include "inputhandling/view/actionbars/TAssignObjectActionDialogController.h"

#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/instances/TAnimationInfo.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/types/EAppearanceCategory.h"
#include "appearances/types/TAppearanceType.h"
#include "input/gameactioncontexts/TLiquidObjectApperanceTypeGameActionContext.h"
#include "input/gameactioncontexts/TObjectApperanceTypeGameActionContext.h"
#include "input/gameactioncontexts/TUpgradeableObjectApperanceTypeGameActionContext.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "input/gameactions/ObjectGameActions.h"
#include "input/gameactions/TGameActionSetStatusLine.h"

#include <QUrl>

#include <utility>

namespace dravo::input {

namespace assignobject {
// Slots whose containers are not worn: a container there is no equipment.
constexpr std::uint16_t ContainerSlotNotEquippableA = 3;
constexpr std::uint16_t ContainerSlotNotEquippableB = 11;
} // namespace assignobject

using config::EHotkeyUseObjectType;

TAssignObjectActionDialogController::TAssignObjectActionDialogController(
    QQmlEngine *pEngine, QQuickItem *pParentItem, std::uint8_t actionBarId)
    : TAssignActionDialogControllerBase(pEngine, pParentItem, actionBarId)
{
}

TAssignObjectActionDialogController::~TAssignObjectActionDialogController() = default;

void TAssignObjectActionDialogController::createDialog()
{
    createDialogItem(QUrl(QStringLiteral("qrc:/qml/AssignObjectActionDialog.qml")));
}

void TAssignObjectActionDialogController::setAppearanceInstanceFactory(
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory)
{
    m_pFactory = std::move(pFactory);
}

void TAssignObjectActionDialogController::setClientSettingSmoothFiltering(bool smooth)
{
    if (m_clientSettingSmoothFiltering == smooth)
        return;
    m_clientSettingSmoothFiltering = smooth;
    emit changed();
}

// Unlike setActionButton, this opens nothing: the button id is remembered for the pick, and the
// dialog follows once an object has been accepted.
void TAssignObjectActionDialogController::showForActionButton(TActionButtonID buttonId)
{
    m_buttonId = buttonId;
    startTargetSelection();
}

void TAssignObjectActionDialogController::startTargetSelection()
{
    // Set before the signal goes out, because handleGameAction ignores everything while the flag
    // is false and a directly connected slot may answer during the emit.
    m_waitingForTargetSelection = true;
    // The item stays, so the dialog comes back as it was when the pick ends.
    hideDialog();
    emit publishGameAction(std::make_shared<TGameActionStartTargetSelection>());
}

// Each value signals its own change, so changing both emits changed twice and changing neither
// emits nothing.
void TAssignObjectActionDialogController::storeUseTypeAndSmartMode(
    EHotkeyUseObjectType useType, bool smartMode)
{
    if (useType != m_useType) {
        m_useType = useType;
        emit changed();
    }
    if (smartMode != m_smartMode) {
        m_smartMode = smartMode;
        emit changed();
    }
}

// The order matters: the old dialog closes first, then the content is replaced, and only then is
// the request sent or a new dialog opened.
void TAssignObjectActionDialogController::setActionButton(TActionButtonID buttonId,
    const appearances::TObjectAppearanceInstanceTypeID &objectType, EHotkeyUseObjectType useType,
    bool smartMode, bool assignImmediately)
{
    reopenFor(buttonId);
    m_objectType = objectType;
    // Without a factory the object type is still stored and can still be requested; only the
    // preview is missing, so the getters fall back to their neutral values.
    m_pPreview = m_pFactory
        ? m_pFactory->createObjectInstanceFromTypeID(objectType, appearances::TAnimationInfo())
        : nullptr;
    emit objectAppearanceChanged();
    emit changed();
    storeUseTypeAndSmartMode(useType, smartMode);
    // Leaves before an item is created, so an immediate assignment shows no dialog, and one that
    // was open stays closed.
    if (assignImmediately) {
        emit requestAssignObject(m_buttonId, m_objectType, m_useType, m_smartMode);
        return;
    }
    // The item is created only after all values are stored, so its first read of the properties
    // already sees the new button's content.
    createDialog();
    showDialog();
}

// Takes an object from a pick or a drop and works out the stored type and a sensible use type. An
// object that cannot be carried leaves the current content and button untouched and only produces
// a status line.
void TAssignObjectActionDialogController::setObjectFromGameActionContext(TActionButtonID buttonId,
    const std::shared_ptr<TObjectApperanceTypeGameActionContext> &pContext, bool assignImmediately)
{
    if (!m_pFactory || !pContext)
        return;
    const appearances::TAppearanceType &type = m_pFactory->getAppearanceTypeOrDefault(
        appearances::APPEARANCE_CATEGORY_OBJECT, pContext->getAppearanceTypeID());
    // Only what can be carried can be used from a button.
    if (!type.m_IsTakeable) {
        emit publishGameAction(std::make_shared<TGameActionSetStatusLine>(qtTrId("invalid_object")));
        return;
    }
    appearances::TObjectAppearanceInstanceTypeID objectType;
    objectType.m_TypeID = pContext->getAppearanceTypeID();
    // The first match decides the kind. The context's class is asked before the appearance type,
    // so an upgradeable object keeps its tier even if its type is also cumulative. An object that
    // matches none of the cases keeps the default kind.
    if (const auto *pLiquid =
            dynamic_cast<const TLiquidObjectApperanceTypeGameActionContext *>(pContext.get())) {
        objectType.m_Kind = appearances::TObjectAppearanceInstanceTypeID::KIND_LIQUID;
        objectType.m_LiquidType = static_cast<appearances::ELiquidType>(pLiquid->getLiquidType());
    } else if (const auto *pUpgradeable =
                   dynamic_cast<const TUpgradeableObjectApperanceTypeGameActionContext *>(pContext.get())) {
        objectType.m_Kind = appearances::TObjectAppearanceInstanceTypeID::KIND_UPGRADEABLE;
        objectType.m_Tier = pUpgradeable->getUpgradeTier();
    } else if (type.m_IsCumulative) {
        objectType.m_Kind = appearances::TObjectAppearanceInstanceTypeID::KIND_CUMULATIVE;
        // The size of the picked stack does not matter: a pile of 50 is stored with a count of 1.
        objectType.m_Count = 1;
    }
    EHotkeyUseObjectType useType = EHotkeyUseObjectType::Use;
    // Clothes that are not containers start with Equip. A container with a clothes slot falls
    // through to the multi-use test and otherwise starts with Use, even where canBeEquiped would
    // offer Equip for it. An object that is both clothes and multi-use gets Equip.
    if (type.m_ClothesSlot && !type.m_IsContainer)
        useType = EHotkeyUseObjectType::Equip;
    else if (type.m_IsMultiUse)
        useType = EHotkeyUseObjectType::SelectUseTarget;
    setActionButton(buttonId, objectType, useType, false, assignImmediately);
}

// Follows a selection that this dialog started. A picked object is handled when the pick arrives,
// but the dialog keeps waiting until the selection is reported as ended.
void TAssignObjectActionDialogController::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    if (!m_waitingForTargetSelection || !pGameAction)
        return;
    if (pGameAction->getActionType() == TGameActionTargetSelected::ActionType) {
        const auto pSelected = std::dynamic_pointer_cast<TGameActionTargetSelected>(pGameAction);
        const auto pObject = pSelected
            ? std::dynamic_pointer_cast<TObjectApperanceTypeGameActionContext>(pSelected->getObject())
            : nullptr;
        // A pick that is not an object, such as a creature, changes nothing here; the end of the
        // selection then brings back the dialog that was hidden.
        if (pObject)
            setObjectFromGameActionContext(m_buttonId, pObject, false);
        return;
    }
    if (pGameAction->getActionType() == EGameActionType::TargetSelectionEnded) {
        m_waitingForTargetSelection = false;
        // After an accepted pick the new dialog is already visible, so nothing is left to do.
        // After a rejected one the hidden dialog returns with its old content. If no dialog was
        // open before the pick, there is no item and none is shown.
        if (dialogItem() != nullptr && !dialogItem()->isVisible())
            showDialog();
    }
}

// Stores the values from the dialog before sending the request, so the properties agree with what
// was requested. The dialog stays open, and further changes can be applied.
void TAssignObjectActionDialogController::onApplyClicked(
    uint UseObjectTypeEnumId, bool UseEquipSmartModeEnabled)
{
    storeUseTypeAndSmartMode(
        static_cast<EHotkeyUseObjectType>(UseObjectTypeEnumId), UseEquipSmartModeEnabled);
    emit requestAssignObject(m_buttonId, m_objectType, m_useType, m_smartMode);
}

void TAssignObjectActionDialogController::onOkClicked(uint UseObjectTypeEnumId, bool UseEquipSmartModeEnabled)
{
    onApplyClicked(UseObjectTypeEnumId, UseEquipSmartModeEnabled);
    onCloseClicked();
}

// Null when there is no preview. The pointer is meant for immediate use, since the next
// setActionButton replaces the preview.
const appearances::TAppearanceType *TAssignObjectActionDialogController::previewType() const
{
    return m_pPreview ? &m_pPreview->getAppearanceType() : nullptr;
}

uint TAssignObjectActionDialogController::getObjectID() const
{
    // Zero stands for no preview, even if an object type is stored.
    return m_pPreview ? m_objectType.m_TypeID : 0;
}

uint TAssignObjectActionDialogController::getObjectCount() const
{
    // The count is read only for the cumulative kind; other objects and a missing preview report
    // 1.
    return m_pPreview && m_objectType.m_Kind == appearances::TObjectAppearanceInstanceTypeID::KIND_CUMULATIVE
        ? m_objectType.m_Count
        : 1;
}

uint TAssignObjectActionDialogController::getUpgradeTier() const
{
    // A stored tier of 2 is reported as 2 for the upgradeable kind, and as 0 for every other kind.
    return m_pPreview && m_objectType.m_Kind == appearances::TObjectAppearanceInstanceTypeID::KIND_UPGRADEABLE
        ? m_objectType.m_Tier
        : 0;
}

int TAssignObjectActionDialogController::getLiquidType() const
{
    return m_pPreview && m_objectType.m_Kind == appearances::TObjectAppearanceInstanceTypeID::KIND_LIQUID
        ? static_cast<int>(m_objectType.m_LiquidType)
        : static_cast<int>(appearances::LIQUID_EMPTY);
}

int TAssignObjectActionDialogController::getHookDirection() const
{
    // Objects taken from a pick or a drop are not given the hangable kind, so a direction other
    // than 0 can only come from a type passed to setActionButton.
    return m_pPreview && m_objectType.m_Kind == appearances::TObjectAppearanceInstanceTypeID::KIND_HANGABLE
        ? m_objectType.m_HookDirection
        : 0;
}

bool TAssignObjectActionDialogController::canBeEquiped() const
{
    const appearances::TAppearanceType *pType = previewType();
    if (pType == nullptr)
        return false;
    // Ammunition is accepted before the slot is looked at, so it counts as equipment even without
    // a clothes slot.
    if (pType->m_IsAmmo)
        return true;
    if (!pType->m_ClothesSlot)
        return false;
    if (!pType->m_IsContainer)
        return true;
    // Only containers get this far. One with slot 3 or 11 is refused and one with slot 5 is
    // accepted, while an object with slot 3 that is no container was already accepted above.
    return *pType->m_ClothesSlot != assignobject::ContainerSlotNotEquippableA &&
        *pType->m_ClothesSlot != assignobject::ContainerSlotNotEquippableB;
}

bool TAssignObjectActionDialogController::canBeMultiUsed() const
{
    const appearances::TAppearanceType *pType = previewType();
    return pType != nullptr && pType->m_IsMultiUse;
}

bool TAssignObjectActionDialogController::canHaveSmartMode() const
{
    const appearances::TAppearanceType *pType = previewType();
    // Either of the two ids is enough, and their values are not looked at, only whether they are
    // set.
    return pType != nullptr && (pType->m_ChangedToExpireFormerID || pType->m_ExpireCounterpartID);
}

} // namespace dravo::input
