/*
 * Links a yes/no dialog to one waiting gem and its session. ask() shows the question and then
 * stores both; accepting takes them out and sends the dismantle request, while discarding or
 * closing drops them.
 */
#include "skillwheel/view/TGemDismantleConfirmation.h"

#include "game/IGameSession.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "skillwheel/handlers/TSkillWheelProtocolMessageHandler.h"

namespace skillwheel {

TGemDismantleConfirmation::TGemDismantleConfirmation(dravo::gamewindow::TMessageDialogController &dialog)
    : m_Dialog(dialog)
{
    using Dialog = dravo::gamewindow::TMessageDialogController;
    // With this object as receiver, Qt ends the connections when either side is destroyed.
    connect(&m_Dialog, &Dialog::acceptClicked, this, &TGemDismantleConfirmation::onAccepted);
    connect(&m_Dialog, &Dialog::discardClicked, this, &TGemDismantleConfirmation::forget);
    // Closing the dialog runs after a button's handler, so an accepted gem is gone by then.
    connect(&m_Dialog, &Dialog::dialogClosed, this, &TGemDismantleConfirmation::forget);
}

void TGemDismantleConfirmation::ask(
    std::uint16_t gemId, const std::shared_ptr<dravo::game::IGameSession> &pGameSession)
{
    if (!pGameSession)
        return;
    m_Dialog.setupMessageDialog(qtTrId("skill_wheel_atelier_dismantle_confirm_dialog_title"),
        qtTrId("skill_wheel_atelier_dismantle_confirm_dialog_text"), dravo::gamewindow::makeYesNoButtons());
    m_Dialog.showDialog();
    // Set after showing: replacing an open question closes it, which forgets its gem.
    m_PendingGem = gemId;
    m_pGameSession = pGameSession;
}

void TGemDismantleConfirmation::onAccepted()
{
    // Both members are emptied before anything is sent, so a second accept, or a close that
    // follows, finds no gem. lock() gives null if the session has ended since the question was
    // asked.
    const auto gemId = std::exchange(m_PendingGem, std::nullopt);
    const auto pGameSession = std::exchange(m_pGameSession, {}).lock();
    if (!gemId || !pGameSession)
        return;
    // Without a handler nothing is sent, and the gem is already forgotten: the player has to be
    // asked again.
    if (const auto pHandler = pGameSession->getSkillWheelProtocolMessageHandler())
        pHandler->sendGemAtelierDismantle(*gemId);
}

void TGemDismantleConfirmation::forget()
{
    m_PendingGem.reset();
    m_pGameSession.reset();
}

} // namespace skillwheel
