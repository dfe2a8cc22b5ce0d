// The dialogs in which the player dresses the character, a hireling, a
// show-off socket or a creature podium, names a hireling, and reads the
// outfit memorial.
#include "client/gameclient/TGameClient.h"
#include "game/view/outfits/TConfigureCreaturePodiumDialogController.h"
#include "game/view/outfits/THirelingDialogControllers.h"
#include "game/view/outfits/TOutfitMemorialDialogController.h"
#include "game/view/outfits/TSelectOutfitDialogController.h"
#include "session/gameactionrouter/TGameActionRouter.h"
#include "session/gameactionrouter/TInternalGameActionRouter.h"

namespace dravo::client {

// Creates four dialogs that share the QML engine and placeholder item. The first three send their
// game actions to the internal router, but nothing here brings the router's actions to them, so a
// dialog that has to react to an action needs a connection of its own.
void TGameClient::createOutfitDialogs()
{
    game::TInternalGameActionRouter *pRouter = m_pGameActionRouter->getInternalRouter().get();
    m_pSelectOutfitDialog = std::make_shared<game::TSelectOutfitDialogController>(
        m_pAppearanceInstanceFactory, m_pClientOptions, m_pQmlEngine, m_pDialogPlaceholderItem);
    connect(m_pSelectOutfitDialog.get(), &game::TSelectOutfitDialogController::publishGameAction, pRouter,
        &game::TInternalGameActionRouter::handleGameActionInternal);
    // Takes the same appearance factory and options as the outfit dialog above, as both are built
    // around them.
    m_pConfigureCreaturePodiumDialog = std::make_shared<game::TConfigureCreaturePodiumDialogController>(
        m_pAppearanceInstanceFactory, m_pClientOptions, m_pQmlEngine, m_pDialogPlaceholderItem);
    connect(m_pConfigureCreaturePodiumDialog.get(),
        &game::TConfigureCreaturePodiumDialogController::publishGameAction, pRouter,
        &game::TInternalGameActionRouter::handleGameActionInternal);
    m_pHirelingNameChange =
        std::make_shared<game::THirelingNameChangeController>(m_pQmlEngine, m_pDialogPlaceholderItem);
    connect(m_pHirelingNameChange.get(), &game::THirelingNameChangeController::publishGameAction, pRouter,
        &game::TInternalGameActionRouter::handleGameActionInternal);
    // The memorial gets no connection to the router; in this code its only link after creation is
    // the game session.
    m_pOutfitMemorialDialog =
        std::make_shared<game::TOutfitMemorialDialogController>(m_pQmlEngine, m_pDialogPlaceholderItem);
}

void TGameClient::handOutfitDialogsGameSession()
{
    // One check stands for all four dialogs, because createOutfitDialogs makes them together. If
    // one of them is ever made elsewhere or under a condition, it needs a check of its own before
    // it is used below.
    if (!m_pSelectOutfitDialog)
        return;
    m_pSelectOutfitDialog->connectToGameSession(m_pCurrentGameSession);
    m_pConfigureCreaturePodiumDialog->connectToGameSession(m_pCurrentGameSession);
    m_pHirelingNameChange->connectToGameSession(m_pCurrentGameSession);
    m_pOutfitMemorialDialog->connectToGameSession(m_pCurrentGameSession);
}

} // namespace dravo::client
