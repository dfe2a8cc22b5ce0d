#pragma once

#include "store/values/StoreServiceTypes.h"

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QQmlEngine;
class QQuickItem;

namespace dravo::game {
class IGameSession;
}

namespace dravo::store {

class TCharacterWorldTransferDialogController;
class TMainCharacterChangeDialogController;

// The store's dialogs that configure a bought service before its purchase is
// confirmed: the target world of a character world transfer and the new main
// character. The session's store handler asks for them.
class TStoreDialogController : public QObject {
    Q_OBJECT

public:
    // What the next confirmed purchase sends along with its offer.
    enum class EPendingPurchaseType { None = 0, CharacterWorldTransfer = 2, MainCharacterChange = 4 };

    struct TPendingPurchase {
        EPendingPurchaseType type = EPendingPurchaseType::None;
        store::TOfferID offerID = 0;
        QString targetWorldName;
        QString chosenMainCharacter;
    };

    TStoreDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem);
    ~TStoreDialogController() override;

    // Follows the session's store requests; an empty session detaches.
    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);

    const TPendingPurchase &pendingPurchase() const { return m_PendingPurchase; }
    const std::shared_ptr<TCharacterWorldTransferDialogController> &
    getCharacterWorldTransferDialogController() const
    {
        return m_pCharacterWorldTransferDialogController;
    }
    const std::shared_ptr<TMainCharacterChangeDialogController> &
    getMainCharacterChangeDialogController() const
    {
        return m_pMainCharacterChangeDialogController;
    }

public slots:
    void onRequestCharacterWorldChangeInputDialog(
        dravo::store::TOfferID OfferID, dravo::store::TWorldTransferInformation WorldTransferInfo);
    void onRequestMainCharacterChangeInputDialog(dravo::store::TOfferID OfferID,
        std::vector<dravo::store::TPossibleMainCharacterInformation> PossibleMainCharInfo);
    void onCharacterWorldTransferWorldEntered(dravo::store::TOfferID OfferID, QString WorldName);
    void onMainCharChangeConfigurationFinished(dravo::store::TOfferID OfferID, QString ChosenMainChar);

private:
    void rememberPendingPurchase(TPendingPurchase purchase);

    std::shared_ptr<TCharacterWorldTransferDialogController> m_pCharacterWorldTransferDialogController;
    std::shared_ptr<TMainCharacterChangeDialogController> m_pMainCharacterChangeDialogController;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    QMetaObject::Connection m_WorldChangeRequestConnection;
    QMetaObject::Connection m_MainCharacterChangeRequestConnection;
    TPendingPurchase m_PendingPurchase;
};

} // namespace dravo::store
