#include "store/view/TStoreDialogController.h"

#include "creatures/creature/TCreature.h"
#include "game/IGameSession.h"
#include "store/handlers/TStoreProtocolMessageHandler.h"
#include "store/view/TCharacterWorldTransferDialogController.h"
#include "store/view/TMainCharacterChangeDialogController.h"

#include <QtDebug>

namespace dravo::store {

TStoreDialogController::TStoreDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem)
    : m_pCharacterWorldTransferDialogController(
          std::make_shared<TCharacterWorldTransferDialogController>(pEngine, pParentItem))
    , m_pMainCharacterChangeDialogController(
          std::make_shared<TMainCharacterChangeDialogController>(pEngine, pParentItem))
{
    connect(m_pCharacterWorldTransferDialogController.get(),
        &TCharacterWorldTransferDialogController::targetWorldConfirmed, this,
        &TStoreDialogController::onCharacterWorldTransferWorldEntered);
    connect(m_pMainCharacterChangeDialogController.get(),
        &TMainCharacterChangeDialogController::mainCharChangeConfirmed, this,
        &TStoreDialogController::onMainCharChangeConfigurationFinished);
}

TStoreDialogController::~TStoreDialogController() = default;

void TStoreDialogController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    disconnect(m_WorldChangeRequestConnection);
    disconnect(m_MainCharacterChangeRequestConnection);
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    const auto pHandler = m_pGameSession->getStoreProtocolMessageHandler();
    m_WorldChangeRequestConnection =
        connect(pHandler.get(), &store::TStoreProtocolMessageHandler::requestCharacterWorldChangeInputDialog,
            this, &TStoreDialogController::onRequestCharacterWorldChangeInputDialog);
    m_MainCharacterChangeRequestConnection =
        connect(pHandler.get(), &store::TStoreProtocolMessageHandler::requestMainCharacterChangeInputDialog,
            this, &TStoreDialogController::onRequestMainCharacterChangeInputDialog);
}

void TStoreDialogController::onRequestCharacterWorldChangeInputDialog(
    dravo::store::TOfferID OfferID, dravo::store::TWorldTransferInformation WorldTransferInfo)
{
    if (!m_pGameSession)
        return;
    const auto pPlayer = m_pGameSession->getPlayerCreature().lock();
    m_pCharacterWorldTransferDialogController->showDialog(
        OfferID, pPlayer ? pPlayer->getName() : QString(), std::move(WorldTransferInfo));
}

void TStoreDialogController::onRequestMainCharacterChangeInputDialog(dravo::store::TOfferID OfferID,
    std::vector<dravo::store::TPossibleMainCharacterInformation> PossibleMainCharInfo)
{
    m_pMainCharacterChangeDialogController->showDialog(OfferID, std::move(PossibleMainCharInfo));
}

void TStoreDialogController::onCharacterWorldTransferWorldEntered(
    dravo::store::TOfferID OfferID, QString WorldName)
{
    TPendingPurchase purchase;
    purchase.type = EPendingPurchaseType::CharacterWorldTransfer;
    purchase.offerID = OfferID;
    purchase.targetWorldName = std::move(WorldName);
    rememberPendingPurchase(std::move(purchase));
}

void TStoreDialogController::onMainCharChangeConfigurationFinished(
    dravo::store::TOfferID OfferID, QString ChosenMainChar)
{
    TPendingPurchase purchase;
    purchase.type = EPendingPurchaseType::MainCharacterChange;
    purchase.offerID = OfferID;
    purchase.chosenMainCharacter = std::move(ChosenMainChar);
    rememberPendingPurchase(std::move(purchase));
}

void TStoreDialogController::rememberPendingPurchase(TPendingPurchase purchase)
{
    if (!m_pGameSession || !m_pGameSession->getStoreStorage())
        return;
    m_PendingPurchase = std::move(purchase);
    // The purchase is confirmed in the store's own dialog, which shows the
    // offer from the store's catalogue; without it the purchase waits here.
    const QString &choice = m_PendingPurchase.type == EPendingPurchaseType::CharacterWorldTransfer
        ? m_PendingPurchase.targetWorldName
        : m_PendingPurchase.chosenMainCharacter;
    qInfo().noquote() << QStringLiteral(
        "Store purchase of offer %1 (kind %2, %3) waits for its confirmation.")
                             .arg(m_PendingPurchase.offerID)
                             .arg(static_cast<int>(m_PendingPurchase.type))
                             .arg(choice);
}

} // namespace dravo::store
