/*
 * Shows the message after a death and turns its buttons into requests to the session or the
 * client. A request from the game protocol handler is only stored, together with a frame
 * countdown; advanceFrame counts down and then passes the stored values to showDeadMessage. The
 * store button sets a flag and then emits the same signal as OK, and onWorldEntered uses up that
 * flag to open the store. The buttons reach the session only after connectToGameSession has wired
 * them.
 */
#include "game/view/death/TDeathDialogController.h"

#include "game/IGameSession.h"
#include "game/player/TPlayerProtocolMessageHandler.h"
#include "game/protocol/TGameProtocolMessageHandler.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/TGameActionValue.h"

namespace dravo::game {
namespace {

using EButton = gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier;

// The store's offer type of the blessings.
constexpr std::int32_t BlessingOfferType = 11;

} // namespace

TDeathDialogController::TDeathDialogController(
    QQmlEngine *pEngine, QQuickItem *pDialogParentItem, QObject *pParent)
    : gamewindow::TMessageDialogController(pEngine, pDialogParentItem, pParent)
{
    setMessageDialogTextFormat(STYLED_TEXT);
    setCloseOnButtonClick(true);
}

void TDeathDialogController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    closeDialog();
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    // Each handler may be absent. Without this one no death request arrives and accepting sends
    // nothing, while the logout and store button connections below are made all the same.
    if (const auto pGameHandler = m_pGameSession->getGameProtocolMessageHandler()) {
        m_Connections.add(connect(pGameHandler.get(), &TGameProtocolMessageHandler::requestOpenDeathDialog,
            this, &TDeathDialogController::onRequestOpenDeathDialog));
        m_Connections.add(connect(this, &TMessageDialogController::acceptClicked, pGameHandler.get(),
            &TGameProtocolMessageHandler::emitSendEnterWorldMessage));
    }
    m_Connections.add(connect(
        this, &TMessageDialogController::discardClicked, this, &TDeathDialogController::onLogoutRequested));
    m_Connections.add(connect(
        this, &TMessageDialogController::buttonClicked, this, &TDeathDialogController::onButtonClicked));
    if (const auto pPlayerHandler = m_pGameSession->getPlayerProtocolMessageHandler()) {
        m_Connections.add(connect(pPlayerHandler.get(), &TPlayerProtocolMessageHandler::worldEntered, this,
            &TDeathDialogController::onWorldEntered));
    }
}

void TDeathDialogController::onRequestOpenDeathDialog(
    EDeathType DeathType, TFairFightFactor FairFightFactor, bool ApplicableForSubsequentBlessing)
{
    // A second request during the countdown overwrites the first and starts the count again, so
    // one message appears, with the latest values.
    m_PendingDeathType = DeathType;
    m_PendingFairFightFactor = FairFightFactor;
    m_PendingSubsequentBlessing = ApplicableForSubsequentBlessing;
    m_FramesUntilShown = FramesUntilShown;
}

void TDeathDialogController::advanceFrame()
{
    // -1 means that nothing is pending. Starting from 5, the first four calls count down to 1 and
    // return below, and the fifth reaches 0 and shows the message.
    if (m_FramesUntilShown == -1)
        return;
    if (--m_FramesUntilShown > 0)
        return;
    // The values are copied and the pending state is reset before the message is shown. Resetting
    // afterwards would wipe out a request that came in during the call.
    const EDeathType deathType = m_PendingDeathType;
    const TFairFightFactor fairFightFactor = m_PendingFairFightFactor;
    const bool subsequentBlessing = m_PendingSubsequentBlessing;
    m_FramesUntilShown = -1;
    m_PendingDeathType = DeathRegular;
    m_PendingFairFightFactor = 0;
    m_PendingSubsequentBlessing = false;
    showDeadMessage(deathType, fairFightFactor, subsequentBlessing);
}

void TDeathDialogController::showDeadMessage(
    EDeathType DeathType, TFairFightFactor FairFightFactor, bool ApplicableForSubsequentBlessing)
{
    QString storeHint = DeathType == DeathWithoutPenalty ? qtTrId("death_dialog_store_button_no_loss")
                                                         : qtTrId("death_dialog_store_button");
    // This hint takes precedence over both others, whatever the death type is.
    if (ApplicableForSubsequentBlessing)
        storeHint = qtTrId("death_dialog_store_button_subsequent_blessing");
    QString message;
    switch (DeathType) {
    case DeathRegular:
        message = qtTrId("death_dialog_regular_death").arg(storeHint);
        break;
    // The text gets what is left to 100: a factor of 30 is shown as 70.
    case DeathUnfair:
        // One arg call: a "%2" in the first value must stay as it is.
        message = qtTrId("death_dialog_unfair_death")
                      .arg(QString::number(100 - static_cast<int>(FairFightFactor)), storeHint);
        break;
    case DeathUnderAdventurersBlessing:
        message = qtTrId("death_dialog_adventurers_blessing").arg(storeHint);
        break;
    case DeathWithoutPenalty:
        message = qtTrId("death_dialog_no_penalty").arg(storeHint);
        break;
    default:
        // A type without a text of its own opens no dialog at all.
        return;
    }
    gamewindow::TMessageDialogButtons buttons;
    buttons.emplace_back(EButton::USER_DEFINED, qtTrId("store"));
    buttons.emplace_back(EButton::OK, qtTrId("ok"), gamewindow::TMessageDialogButton::ReturnKeys);
    buttons.emplace_back(EButton::CANCEL, qtTrId("cancel"), gamewindow::TMessageDialogButton::EscapeKey);
    setupMessageDialog(qtTrId("death_dialog_caption"), message, buttons);
}

void TDeathDialogController::onButtonClicked(EButton ButtonIdentifier, bool CheckBoxIsChecked)
{
    // OK and Cancel act through acceptClicked and discardClicked, so handling them here as well
    // would act twice.
    if (ButtonIdentifier != EButton::USER_DEFINED)
        return;
    // The store button enters the world as OK does; the store opens there.
    m_OpenStoreAfterReentry = true;
    // The flag is set before the signal, since directly connected slots run before emit returns.
    emit acceptClicked(CheckBoxIsChecked);
}

void TDeathDialogController::onLogoutRequested()
{
    emit publishGameAction(std::make_shared<input::TGameActionQuitGame>(true));
}

void TDeathDialogController::onWorldEntered()
{
    if (!m_pGameSession || !m_OpenStoreAfterReentry)
        return;
    // Used up before publishing, so one click opens the store once and later world entries leave
    // it closed.
    m_OpenStoreAfterReentry = false;
    emit publishGameAction(std::make_shared<input::TGameActionOpenStore>(
        store::TStoreOpenParameters::atOfferType(BlessingOfferType)));
}

} // namespace dravo::game
