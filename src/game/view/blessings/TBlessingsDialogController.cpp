/*
 * Shows the blessings dialog whenever the session's message handler asks for it, each time with a
 * fresh data object that this controller owns. Closing lets that object go, and a change of
 * session closes the dialog too. Premium changes are passed on to the data while it exists, and
 * the store requests publish an action and then close.
 */
#include "game/view/blessings/TBlessingsDialogController.h"

#include "game/IGameSession.h"
#include "game/blessings/TBlessingsProtocolMessageHandler.h"
#include "game/blessings/TQmlBlessingDialogData.h"
#include "game/premium/TPremiumTimeStorage.h"
#include "input/gameactions/FeatureGameActions.h"

#include <QUrl>

#include <optional>

namespace dravo::game {
namespace {

// The store's offer of a blessing; none for the adventurer's blessing and
// for values that name no blessing.
std::optional<std::int32_t> storeServiceTypeOfBlessing(int blessing)
{
    // The results follow no formula (2 gives 12, 4 gives 4), so each value is listed. Just single
    // values match: a combination such as 6 gives none.
    switch (blessing) {
    case 2:
        return 12;
    case 4:
        return 4;
    case 8:
        return 5;
    case 16:
        return 6;
    case 32:
        return 7;
    case 64:
        return 8;
    case 128:
        return 9;
    case 256:
        return 10;
    default:
        return std::nullopt;
    }
}

} // namespace

TBlessingsDialogController::TBlessingsDialogController(
    QQmlEngine *pEngine, QQuickItem *pDialogParentItem, QObject *pParent)
    : gamewindow::TDialogControllerBase(pEngine, pDialogParentItem, pParent)
{
}

TBlessingsDialogController::~TBlessingsDialogController()
{
    // Data released by closeDialog() is no longer reachable here, since the pointer was reset, so
    // nothing is deleted twice.
    delete m_pDialogData;
}

void TBlessingsDialogController::createDialog()
{
    if (!dialogItem())
        createDialogItem(QUrl(QStringLiteral("qrc:/qml/BlessingsDialog.qml")));
}

void TBlessingsDialogController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // The shown data came from the previous session, so it goes first. The old handler is
    // disconnected before the new one is connected; with a null session the controller stays
    // unconnected.
    closeDialog();
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    if (const auto pHandler = m_pGameSession->getBlessingsProtocolMessageHandler()) {
        m_Connections.add(connect(pHandler.get(), &TBlessingsProtocolMessageHandler::requestBlessingsDialog,
            this, &TBlessingsDialogController::showBlessings));
    }
}

void TBlessingsDialogController::setPremiumTimeStorage(
    std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // Kept apart from m_Connections, so that a change of session does not cut the premium updates.
    disconnect(m_PremiumTimeConnection);
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage) {
        m_PremiumTimeConnection =
            connect(m_pPremiumTimeStorage.get(), &TPremiumTimeStorage::premiumTimeChanged, this,
                &TBlessingsDialogController::onPremiumStatusChanged);
    }
}

QObject *TBlessingsDialogController::blessingsData() const
{
    return m_pDialogData;
}

bool TBlessingsDialogController::isPremium() const
{
    // Without a storage the character counts as not premium.
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

void TBlessingsDialogController::showBlessings(TBlessingDialogData BlessingDialogData)
{
    // Releases the data of a dialog still open before the pointer is overwritten. The new data
    // must be in place before createDialog(), because blessingsData has no change signal to tell
    // QML about it later.
    closeDialog();
    m_pDialogData = new TQmlBlessingDialogData(BlessingDialogData, isPremium());
    createDialog();
    showDialog();
}

void TBlessingsDialogController::closeDialog()
{
    gamewindow::TDialogControllerBase::closeDialog();
    // The view may still hold the data until its item is gone.
    if (m_pDialogData)
        m_pDialogData->deleteLater();
    // Resetting the pointer makes a repeated close harmless for the data and tells
    // onPremiumStatusChanged() that there is nothing to update.
    m_pDialogData = nullptr;
}

void TBlessingsDialogController::onPremiumStatusChanged()
{
    if (m_pDialogData)
        m_pDialogData->setPremium(isPremium());
}

void TBlessingsDialogController::requestOpenStoreWithPremiumCategory()
{
    emit publishGameAction(
        std::make_shared<input::TGameActionOpenStore>(store::TStoreOpenParameters::premiumCategory()));
    closeDialog();
}

void TBlessingsDialogController::requestOpenStoreWithBlessingOffer(int BlessingId)
{
    const auto serviceType = storeServiceTypeOfBlessing(BlessingId);
    // A blessing without an offer publishes nothing and leaves the dialog open.
    if (!serviceType)
        return;
    emit publishGameAction(std::make_shared<input::TGameActionOpenStore>(
        store::TStoreOpenParameters::atOfferType(*serviceType)));
    closeDialog();
}

void TBlessingsDialogController::requestClose()
{
    closeDialog();
}

} // namespace dravo::game
