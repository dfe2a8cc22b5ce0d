/*
 * Holds what the assign dialogs have in common: the bar and button they are for, the caption
 * naming that button, and the change from one button to another.
 */
#include "inputhandling/view/actionbars/TAssignActionDialogControllerBase.h"

namespace dravo::input {

TAssignActionDialogControllerBase::TAssignActionDialogControllerBase(
    QQmlEngine *pEngine, QQuickItem *pParentItem, std::uint8_t actionBarId)
    : gamewindow::TDialogControllerBase(pEngine, pParentItem)
    , m_actionBarId(actionBarId)
{
}

QString TAssignActionDialogControllerBase::getButtonName() const
{
    // The button number is padded to two digits, so button 7 becomes 07 and button 12 stays 12.
    return qtTrId("actionbar_button_identifier")
        .arg(m_actionBarId)
        .arg(static_cast<uint>(m_buttonId), 2, 10, QLatin1Char('0'));
}

void TAssignActionDialogControllerBase::setShowActionBarTarget(bool show)
{
    if (m_showActionBarTarget == show)
        return;
    m_showActionBarTarget = show;
    emit showActionBarTargetChanged();
}

void TAssignActionDialogControllerBase::onCloseClicked()
{
    closeDialog();
}

// Only closes the dialog and switches the button; creating and showing the new item is left to the
// caller, after it has stored its own content.
void TAssignActionDialogControllerBase::reopenFor(TActionButtonID buttonId)
{
    // The item is made anew, so it reads every property; no change signal is needed.
    closeDialog();
    m_buttonId = buttonId;
}

} // namespace dravo::input
