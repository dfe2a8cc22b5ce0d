/*
 * Declares the link between the server connection, the store storage and the store dialogs. Server
 * messages enter through the handle slots and end in storage calls or in signals for the user
 * interface; client requests enter through the virtual methods and end in send signals. Apart from
 * the shared storage the object holds just two flags, both about the refresh that follows a
 * purchase answer. Callers have to keep setStoreDialogOpen up to date, because that refresh is
 * skipped while the store counts as closed.
 */
#pragma once

#include "store/values/StoreRecords.h"
#include "store/values/StoreServiceTypes.h"

#include <QObject>
#include <QUrl>

#include <memory>
#include <vector>

namespace dravo::protobuf::protocol {
// Declared but not defined, so including this header does not pull in the generated protobuf
// headers; code that builds or reads a message includes them itself.
class GameclientMessageBuyStoreOffer;
class GameclientMessageGetOfferDescription;
class GameclientMessageGetTransactionDetails;
class GameclientMessageGetTransactionHistory;
class GameclientMessageOpenTransactionHistory;
class GameclientMessageRequestStoreCategories;
class GameclientMessageRequestStoreOffers;
class GameclientMessageStoreEvent;
class GameclientMessageTransferCurrency;
class GameserverMessageCreditBalance;
class GameserverMessageLoginSuccess;
class GameserverMessageOfferDescription;
class GameserverMessageRequestPurchaseData;
class GameserverMessageSetStoreButtonDeeplink;
class GameserverMessageStoreButtonIndicators;
class GameserverMessageStoreCategories;
class GameserverMessageStoreError;
class GameserverMessageStoreOffers;
class GameserverMessageStoreSuccess;
class GameserverMessageTransactionDetails;
class GameserverMessageTransactionHistory;
class GameserverMessageUpdatingShopBalance;
} // namespace dravo::protobuf::protocol

namespace dravo::store {

class TStoreStorage;

// The store's side of the protocol for one session: the server's store
// messages go into the store storage or out as signals for the dialogs; the
// dialogs' requests leave as client messages through the send signals. A
// message is converted and checked whole before any of it reaches the
// storage, so a bad value never leaves half a category tree or offer list.
class TStoreProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit TStoreProtocolMessageHandler(std::shared_ptr<TStoreStorage> pStoreStorage);

    virtual void requestStoreOffers(const TStoreOpenParameters &Parameters);
    // The buy methods differ in product type and extra data. They only send the request; the
    // outcome comes later as a store success or store error message.
    virtual void buyStoreOffer(TOfferID OfferID);
    virtual void buyCharacterNameChange(TOfferID OfferID, const QString &NewName);
    virtual void buyCharacterWorldTransfer(TOfferID OfferID, const QString &WorldName);
    virtual void buyMainCharacterChange(TOfferID OfferID, const QString &CharacterName);
    virtual void buyConfirmedStoreOffer(TOfferID OfferID);
    // Sex 1 male, 2 female; anything else throws and sends nothing.
    virtual void buyHireling(TOfferID OfferID, const QString &HirelingName, std::int32_t Sex);
    // Also empties the stored history, while requestTransactionHistoryPage leaves it in place
    // until the page arrives.
    virtual void openTransactionHistory(std::int32_t EntriesPerPage);
    virtual void requestTransactionHistoryPage(std::int32_t EntriesPerPage, std::int32_t PageNumber);
    virtual void transferCredits(const QString &Recipient, TStoreCredits Amount);
    virtual void requestOfferDescription(TOfferID OfferID);
    virtual void sendOfferViewedEvent(TOfferID OfferID);
    virtual void sendStoreTextEvent(const QString &Text);
    virtual void sendStoreCodeEvent(std::int32_t Code);
    virtual void sendStoreNumberEvent(std::uint32_t Number);
    // True from a purchase refresh that repeated a search until the next search request goes out;
    // the arrival of results does not reset it.
    virtual bool isSearchRefreshPending() const { return m_SearchRefreshPending; }
    // Only stores the flag: opening sends no request, and a refresh skipped while closed is not
    // made up for later.
    virtual void setStoreDialogOpen(bool Open) { m_StoreDialogOpen = Open; }
    virtual void requestTransactionDetails(std::uint32_t TransactionID);

public slots:
    void handleLoginSuccessMessage(const dravo::protobuf::protocol::GameserverMessageLoginSuccess &message);
    void handleStoreCategoriesMessage(
        const dravo::protobuf::protocol::GameserverMessageStoreCategories &message);
    // Throws when an offer, the sort order or, for the home page, an open parameter is unknown;
    // the storage is then unchanged and no dialog is asked for.
    void handleStoreOffersMessage(const dravo::protobuf::protocol::GameserverMessageStoreOffers &message);
    // A PvP type the client does not know refuses the whole message.
    void handleRequestPurchaseDataMessage(
        const dravo::protobuf::protocol::GameserverMessageRequestPurchaseData &message);
    void handleCreditBalanceMessage(const dravo::protobuf::protocol::GameserverMessageCreditBalance &message);
    void handleUpdatingShopBalanceMessage(
        const dravo::protobuf::protocol::GameserverMessageUpdatingShopBalance &message);
    void handleTransactionHistoryMessage(
        const dravo::protobuf::protocol::GameserverMessageTransactionHistory &message);
    // A purchase answer, good or bad, can send a new offers request from within the slot, so the
    // send signals should be connected before messages arrive.
    void handleStoreSuccessMessage(const dravo::protobuf::protocol::GameserverMessageStoreSuccess &message);
    void handleStoreErrorMessage(const dravo::protobuf::protocol::GameserverMessageStoreError &message);
    void handleSetStoreButtonDeeplinkMessage(
        const dravo::protobuf::protocol::GameserverMessageSetStoreButtonDeeplink &message);
    void handleStoreButtonIndicatorsMessage(
        const dravo::protobuf::protocol::GameserverMessageStoreButtonIndicators &message);
    void handleOfferDescriptionMessage(
        const dravo::protobuf::protocol::GameserverMessageOfferDescription &message);
    void handleTransactionDetailsMessage(
        const dravo::protobuf::protocol::GameserverMessageTransactionDetails &message);

signals:
    // The messages passed by the send signals are locals of the sending method, so a directly
    // connected slot has to copy what it wants to keep.
    void sendRequestStoreCategories(const dravo::protobuf::protocol::GameclientMessageRequestStoreCategories
            &RequestStoreCategoriesMessage);
    void sendRequestStoreOffers(
        const dravo::protobuf::protocol::GameclientMessageRequestStoreOffers &RequestStoreOffersMessage);
    void sendBuyStoreOffer(
        const dravo::protobuf::protocol::GameclientMessageBuyStoreOffer &BuyIngameShopOfferMessage);
    void sendOpenTransactionHistory(const dravo::protobuf::protocol::GameclientMessageOpenTransactionHistory
            &OpenTransactionHistoryMessage);
    void sendGetTransactionHistory(const dravo::protobuf::protocol::GameclientMessageGetTransactionHistory
            &GetTransactionHistoryMessage);
    void sendTransferCurrency(
        const dravo::protobuf::protocol::GameclientMessageTransferCurrency &TransferCurrencyMessage);
    void sendStoreEvent(const dravo::protobuf::protocol::GameclientMessageStoreEvent &StoreEventMessage);
    void sendGetOfferDescription(
        const dravo::protobuf::protocol::GameclientMessageGetOfferDescription &GetOfferDescriptionMessage);
    void sendRequestTransactionDetails(const dravo::protobuf::protocol::GameclientMessageGetTransactionDetails
            &GetTransactionDetailsMessage);
    // Emitted after the offers went into the storage, so a slot can read them at once.
    void requestOpenStoreDialog();
    // The offer ID in the dialog signals is what the matching buy method needs, so the dialog has
    // to hold on to it.
    void requestCharacterNameChangeInputDialog(dravo::store::TOfferID OfferIDForCharacterNameChange);
    void requestCharacterWorldChangeInputDialog(
        dravo::store::TOfferID OfferID, dravo::store::TWorldTransferInformation WorldTransferInfo);
    void requestMainCharacterChangeInputDialog(dravo::store::TOfferID OfferID,
        std::vector<dravo::store::TPossibleMainCharacterInformation> PossibleMainCharInfo);
    void requestHirelingInputDialog(dravo::store::TOfferID OfferIDForHireling);
    void requestConfirmationDialog(dravo::store::TOfferID Offer, QString Message);
    void requestPurchaseSuccessNotification(QString Message);
    void requestTransferSuccessNotification(QString Message);
    void requestPurchaseErrorNotification(QString Message);
    void requestTransferErrorNotification(QString Message);
    void requestTransactionHistoryErrorNotification(QString Message);
    void requestInformationNotification(QString Message);
    void storeImageBaseUrlChanged(QUrl BaseUrlForShopImages);
    void storeButtonDeeplinkChanged(dravo::store::TStoreOpenParameters StoreDeeplink);
    void storeButtonIndicatorsChanged(bool SaleFlag, bool NewFlag);
    void storeOfferDescriptionReceived(
        dravo::store::TOfferID OfferID, dravo::store::TStoreOfferDescription Description);

private:
    // The default sex merely fills the parameter: it is sent for hirelings alone, and buyHireling
    // passes its own checked value.
    void sendBuyRequest(TOfferID OfferID, std::int32_t ProductType, const QString &Text = QString(),
        std::int32_t HirelingSex = 1);
    // After a purchase answer the open store shows the list it showed, with
    // the bought offer's new state.
    void refreshAfterPurchase();

    // Must not be empty, as the slots and requests use it without a check.
    std::shared_ptr<TStoreStorage> m_pStoreStorage;
    bool m_SearchRefreshPending = false;
    // False until setStoreDialogOpen is called, so a purchase answer before that notifies but
    // sends no refresh.
    bool m_StoreDialogOpen = false;
};

} // namespace dravo::store
