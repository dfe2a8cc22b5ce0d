/*
 * Turns the current wheel into an export code and publishes it as a clipboard action, alone or
 * behind the planner's address. The export dialog offers both forms, and its button click selects
 * one. The wheel is read from the shared page data at the moment of the click, so the text
 * reflects the wheel as it is then.
 */
#include "skillwheel/view/TSkillWheelExportController.h"

#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/ClipboardGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "skillwheel/exportcode/ExportCode.h"
#include "skillwheel/tables/SkillWheelStaticTables.h"
#include "skillwheel/values/SkillWheelVocation.h"
#include "skillwheel/view/TSkillWheelPageData.h"

namespace skillwheel {

using dravo::gamewindow::TMessageDialogButton;
using dravo::gamewindow::TMessageDialogController;
using EButton = TMessageDialogButton::EMessageDialogButtonIdentifier;

TSkillWheelExportController::TSkillWheelExportController(QString plannerUrlPrefix,
    const TSkillWheelPageData &data, QQmlEngine *pEngine, QQuickItem *pDialogParentItem, QObject *pParent)
    : QObject(pParent)
    , m_PlannerUrlPrefix(std::move(plannerUrlPrefix))
    , m_Data(data)
    , m_pExportDialog(std::make_unique<TMessageDialogController>(pEngine, pDialogParentItem))
{
    m_pExportDialog->setCloseOnButtonClick(true);
    // The general click signal is used because it names the button, and three buttons need telling
    // apart.
    connect(m_pExportDialog.get(), &TMessageDialogController::buttonClicked, this,
        &TSkillWheelExportController::requestCopyExportCodeOrUrlToClipboardClicked);
}

TSkillWheelExportController::~TSkillWheelExportController() = default;

void TSkillWheelExportController::requestExportPresetClicked()
{
    m_pExportDialog->setupMessageDialog(qtTrId("copy_to_clipboard"),
        qtTrId("skill_wheel_dialog_copy_exportstring_to_clipboard"),
        { TMessageDialogButton(EButton::OK, qtTrId("skill_wheel_dialog_copy_code")),
            TMessageDialogButton(EButton::USER_DEFINED, qtTrId("skill_wheel_dialog_copy_url")),
            TMessageDialogButton(EButton::CANCEL, qtTrId("cancel"), TMessageDialogButton::EscapeKey) });
    m_pExportDialog->showDialog();
}

void TSkillWheelExportController::requestCopyExportCodeToClipboard()
{
    // With no current wheel, or one whose vocation is not a wheel vocation, nothing is published
    // and the clipboard keeps its content.
    if (const auto wheel = m_Data.currentWheel(); wheel && isSkillWheelVocation(wheel->vocation))
        publishClipboardText(QString::fromStdString(writeExportCode(*wheel)));
}

void TSkillWheelExportController::requestCopyExportCodeOrUrlToClipboardClicked(
    TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier, bool CheckBoxIsChecked)
{
    Q_UNUSED(CheckBoxIsChecked)
    if (ButtonIdentifier == EButton::OK) {
        requestCopyExportCodeToClipboard();
    } else if (ButtonIdentifier == EButton::USER_DEFINED) {
        // The same conditions as for the bare code apply, so the prefix is never published without
        // a code behind it. CANCEL matches neither branch and copies nothing.
        if (const auto wheel = m_Data.currentWheel(); wheel && isSkillWheelVocation(wheel->vocation))
            publishClipboardText(m_PlannerUrlPrefix + QString::fromStdString(writeExportCode(*wheel)));
    }
}

// Both forms end here, so they leave with the same action type.
void TSkillWheelExportController::publishClipboardText(const QString &text)
{
    emit publishGameAction(std::make_shared<dravo::input::TGameActionCopyTextToClipboard>(
        dravo::input::EGameActionType::CopyTrustedTextToClipboard, text));
}

} // namespace skillwheel
