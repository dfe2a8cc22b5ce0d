/*
 * Runs two dialogs around hirelings. The first opens for a store offer, remembers its id and emits
 * it together with the entered name and sex, leaving the purchase to whoever listens. The second
 * waits for the session's player handler to announce a name change, keeps the two ids from that
 * message while the text dialog is open, and publishes a game action that joins them with the
 * entered text. Server requests reach it only after connectToGameSession.
 */
#include "game/view/outfits/THirelingDialogControllers.h"

#include "game/IGameSession.h"
#include "game/player/TPlayerProtocolMessageHandler.h"
#include "gamewindow/dialogs/TGenericEnterTextDialogController.h"
#include "input/gameactions/PlayerGameActions.h"

#include <QUrl>

namespace dravo::game {

THirelingConfigurationDialogController::THirelingConfigurationDialogController(
    QQmlEngine *pEngine, QQuickItem *pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
{
}

void THirelingConfigurationDialogController::createDialog()
{
    createDialogItem(QUrl(QStringLiteral("qrc:/qml/HirelingConfigurationDialog.qml")));
}

void THirelingConfigurationDialogController::showDialog(quint32 OfferIDForHireling)
{
    closeDialog();
    m_OfferID = OfferIDForHireling;
    if (!dialogItem()) {
        createDialog();
        TDialogControllerBase::showDialog();
    }
}

void THirelingConfigurationDialogController::requestClose()
{
    closeDialog();
}

void THirelingConfigurationDialogController::requestHireling(const QString &HirelingName, int Sex)
{
    // An empty name neither emits nor closes, so the dialog stays open for another try.
    if (HirelingName.isEmpty())
        return;
    emit hirelingConfigurationDone(m_OfferID, HirelingName, Sex);
    closeDialog();
}

THirelingNameChangeController::THirelingNameChangeController(QQmlEngine *pEngine, QQuickItem *pParentItem)
    : m_pNameDialog(std::make_unique<gamewindow::TGenericEnterTextDialogController>(
          qtTrId("request_hireling_name_change_caption"), qtTrId("request_hireling_name_change_text"),
          MaximumHirelingNameLength, pEngine, pParentItem))
{
    connect(m_pNameDialog.get(), &gamewindow::TGenericEnterTextDialogController::textEntered, this,
        &THirelingNameChangeController::onNameEntered);
}

// Defined here because the header only forward-declares the text dialog, and std::unique_ptr needs
// the full type to delete it.
THirelingNameChangeController::~THirelingNameChangeController() = default;

void THirelingNameChangeController::connectToGameSession(std::shared_ptr<IGameSession> pGameSession)
{
    // An open dialog belongs to the old session's request, so it closes before the session
    // changes.
    m_pNameDialog->closeDialog();
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    if (auto pHandler = m_pGameSession->getPlayerProtocolMessageHandler()) {
        m_Connections.add(
            connect(pHandler.get(), &TPlayerProtocolMessageHandler::showHirelingNameChangeConfiguration, this,
                &THirelingNameChangeController::onShowHirelingNameChangeConfiguration));
    }
}

void THirelingNameChangeController::onShowHirelingNameChangeConfiguration(
    std::uint32_t CreatureID, std::uint32_t ObjectID)
{
    m_CreatureID = CreatureID;
    m_ObjectID = ObjectID;
    m_pNameDialog->showDialogWithText(QString());
}

void THirelingNameChangeController::onNameEntered(const QString &name)
{
    if (name.isEmpty())
        return;
    // The field stops at the limit; a longer text does not reach the server.
    m_EnteredName = name.left(static_cast<int>(MaximumHirelingNameLength));
    // The object id goes before the creature id here, the reverse of the slot's parameters.
    emit publishGameAction(std::make_shared<input::TGameActionSetHirelingName>(input::THirelingNameData {
        m_EnteredName, static_cast<std::int32_t>(m_ObjectID), static_cast<std::int32_t>(m_CreatureID) }));
}

} // namespace dravo::game
