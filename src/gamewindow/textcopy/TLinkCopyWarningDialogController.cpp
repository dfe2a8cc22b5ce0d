/*
 * Puts a yes/no question between a request to copy text and the copy itself. handleGameAction
 * keeps the text in m_PendingText and sets up the dialog; the clicked button comes back through
 * onButtonClicked, and YES publishes the copy action.
 */
#include "gamewindow/textcopy/TLinkCopyWarningDialogController.h"

#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/ClipboardGameActions.h"

namespace dravo::gamewindow {

TLinkCopyWarningDialogController::TLinkCopyWarningDialogController(
    QQmlEngine *pEngine, QQuickItem *pDialogParentItem)
    : m_pMessageDialog(std::make_unique<TMessageDialogController>(pEngine, pDialogParentItem))
{
    m_pMessageDialog->setCloseOnButtonClick(true);
    connect(m_pMessageDialog.get(), &TMessageDialogController::buttonClicked, this,
        &TLinkCopyWarningDialogController::onButtonClicked);
}

TLinkCopyWarningDialogController::~TLinkCopyWarningDialogController()
{
    m_PendingText.clear();
}

void TLinkCopyWarningDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // The cast yields null for a null action as well as for other action types, so both are
    // ignored.
    const auto pRequest =
        std::dynamic_pointer_cast<input::TGameActionRequestConformationForCopyingTextToClipboard>(
            pGameAction);
    if (!pRequest)
        return;
    // A second request replaces the text of the first, so the answer applies to the latest one.
    m_PendingText = pRequest->getText();
    m_pMessageDialog->setupMessageDialog(
        qtTrId("link_copy_warning_caption"), qtTrId("link_copy_warning_body"), makeYesNoButtons());
}

void TLinkCopyWarningDialogController::onButtonClicked(
    TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier)
{
    using EButton = TMessageDialogButton::EMessageDialogButtonIdentifier;
    if (ButtonIdentifier == EButton::YES)
        onYesClicked();
    else if (ButtonIdentifier == EButton::NO)
        onNoClicked();
}

void TLinkCopyWarningDialogController::onYesClicked()
{
    // Published before the clear, which would otherwise leave an empty text to copy.
    emit publishGameAction(std::make_shared<input::TGameActionCopyTrustedTextToClipboard>(m_PendingText));
    m_PendingText.clear();
}

void TLinkCopyWarningDialogController::onNoClicked()
{
    m_PendingText.clear();
}

} // namespace dravo::gamewindow
