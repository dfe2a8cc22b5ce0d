/*
 * Runs the dialog that assigns a passive ability to an action button. Both ways in meet in
 * setActionButton, and a click in the list changes only m_selectedPassiveAbility. Nothing is
 * assigned until onApplyClicked emits requestAssignPassiveAbility with the button and the ability.
 * The ID 0 stands for no selection throughout: name and icon are then empty and applying does
 * nothing.
 */
#include "inputhandling/view/actionbars/TAssignPassiveAbilityActionDialogController.h"

#include "appearances/imageaddresses/InterfaceImageAddresses.h"
#include "game/spells/TPassiveAbilityInfoStorage.h"

#include <QUrl>

namespace dravo::input {

// The storage pointer is copied into both members, not moved: m_passiveAbilityList is built second
// from the same parameter and would receive null after a move.
TAssignPassiveAbilityActionDialogController::TAssignPassiveAbilityActionDialogController(QQmlEngine *pEngine,
    QQuickItem *pParentItem, std::uint8_t actionBarId,
    std::shared_ptr<const game::TPassiveAbilityInfoStorage> pPassiveAbilityInfoStorage)
    : TAssignActionDialogControllerBase(pEngine, pParentItem, actionBarId)
    , m_pPassiveAbilityInfoStorage(pPassiveAbilityInfoStorage)
    , m_passiveAbilityList(pPassiveAbilityInfoStorage)
{
}

void TAssignPassiveAbilityActionDialogController::createDialog()
{
    createDialogItem(QUrl(QStringLiteral("qrc:/qml/AssignPassiveAbilityActionDialog.qml")));
}

void TAssignPassiveAbilityActionDialogController::showForActionButton(TActionButtonID buttonId)
{
    // The caller names no ability here, so the top row of the list becomes the selection.
    setActionButton(buttonId, static_cast<std::uint8_t>(m_passiveAbilityList.enumIdAtRow(0)));
}

void TAssignPassiveAbilityActionDialogController::setActionButton(
    TActionButtonID buttonId, std::uint8_t passiveAbility)
{
    reopenFor(buttonId);
    // Stored before the dialog is created and shown, so that bindings evaluated then already see
    // this ability; this method emits no change signal of its own.
    m_selectedPassiveAbility = passiveAbility;
    createDialog();
    showDialog();
}

uint TAssignPassiveAbilityActionDialogController::getPassiveAbilityListIndex() const
{
    // The row is searched on each read because it depends on the current list order. With IDs 4, 9
    // and 2 in rows 0 to 2, a selected 2 gives 2, while a selected 7 gives 4294967295 for a 32-bit
    // uint, which no int row can reach.
    for (int row = 0; row < m_passiveAbilityList.rowCount(); ++row) {
        if (m_passiveAbilityList.enumIdAtRow(row) == m_selectedPassiveAbility)
            return static_cast<uint>(row);
    }
    return static_cast<uint>(-1);
}

std::optional<game::TPassiveAbilityInfo>
TAssignPassiveAbilityActionDialogController::selectedPassiveAbilityInfo() const
{
    if (m_selectedPassiveAbility == 0 || m_pPassiveAbilityInfoStorage == nullptr)
        return std::nullopt;
    return m_pPassiveAbilityInfoStorage->findPassiveAbilityInfo(m_selectedPassiveAbility);
}

QString TAssignPassiveAbilityActionDialogController::getPassiveAbilityName() const
{
    const auto pInfo = selectedPassiveAbilityInfo();
    return pInfo ? pInfo->name : QString();
}

QString TAssignPassiveAbilityActionDialogController::getPassiveAbilityIconUrl() const
{
    const auto pInfo = selectedPassiveAbilityInfo();
    return pInfo ? appearances::getPassiveAbilityIconUrl(pInfo->iconIndex) : QString();
}

QVariant TAssignPassiveAbilityActionDialogController::getPassiveAbilityListModel() const
{
    // The getter is const, so the member is const here, but QML takes models as a plain QObject
    // pointer. The list stays a member of the controller and must not be used after it is gone.
    return QVariant::fromValue<QObject *>(
        const_cast<TPassiveAbilityListDataModelSortFilterProxy *>(&m_passiveAbilityList));
}

void TAssignPassiveAbilityActionDialogController::passiveAbilitySelected(uint PassiveAbilityEnumId)
{
    // IDs have to fit in 8 bits, as the cast keeps only those: 258 would turn into 2.
    const auto ability = static_cast<std::uint8_t>(PassiveAbilityEnumId);
    // Without this return, a view that reports its index back after each change would set off
    // another round of signals.
    if (ability == m_selectedPassiveAbility)
        return;
    m_selectedPassiveAbility = ability;
    emit selectedPassiveAbilityChanged();
}

void TAssignPassiveAbilityActionDialogController::onApplyClicked()
{
    if (m_selectedPassiveAbility == 0)
        return;
    emit selectedPassiveAbilityChanged();
    emit requestAssignPassiveAbility(m_buttonId, m_selectedPassiveAbility);
}

void TAssignPassiveAbilityActionDialogController::onOkClicked()
{
    // Has to come before closing, which resets the selection to 0 and would leave nothing to
    // apply. With nothing selected the dialog still closes.
    onApplyClicked();
    onCloseClicked();
}

void TAssignPassiveAbilityActionDialogController::onCloseClicked()
{
    m_selectedPassiveAbility = 0;
    closeDialog();
}

} // namespace dravo::input
