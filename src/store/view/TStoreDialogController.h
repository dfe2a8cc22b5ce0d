/*
 * Declares the controller behind the store dialog, which joins QML to the C++ store storage. QML
 * reads its state through the properties, acts through the invokables and learns of changes from
 * the NOTIFY signals, so a state change without its signal leaves the view stale. A purchase that
 * needs more input runs through pairs of slots: one receives the request for an offer, its partner
 * receives the player's choice. The choice waits in one shared pending purchase until the
 * confirmation arrives, and the type stored there picks the request to send. Storage, connections
 * and pending state belong to the current session, which has to be set before the store has
 * anything to show.
 */
#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "input/gameactions/IGameAction.h"
#include "shared/qtconnection/TQtConnectionManager.h"
#include "shared/style/StyleColours.h"
#include "store/values/StoreRecords.h"
#include "store/values/StoreServiceTypes.h"

#include <QColor>
#include <QElapsedTimer>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <vector>

// Forward declarations are enough here because these types appear just as pointers, references or
// smart pointer arguments. Code that creates them or calls into them needs their full headers.
class QQmlEngine;
class QQuickItem;

namespace dravo::config {
class TClientOptions;
} // namespace dravo::config

namespace dravo::game {
class IGameSession;
class THirelingConfigurationDialogController;
} // namespace dravo::game

namespace dravo::gamewindow {
class TGenericEnterTextDialogController;
class TMessageDialogController;
} // namespace dravo::gamewindow

namespace dravo::store {

class TCharacterWorldTransferDialogController;
class TDynamicallyLoadedImageManager;
class TMarketCoinTransactionDetailsDialogController;
class TMainCharacterChangeDialogController;
class TQmlStoreCategory;
class TQmlStoreTransactionHistoryPage;
class TStoreDescriptionManager;
class TStoreProtocolMessageHandler;
class TStorePurchaseConfirmationDialogController;
class TStorePurchaseSuccessDialogController;
class TStoreStorage;
class TTransferCreditsDialogController;

// The in-game store dialog: turns the session's store storage into the
// categories, offers and history page QML shows, turns the player's
// navigation into offer requests, sends the usage events, and buys: it owns
// the dialogs that configure a bought service, confirm a purchase, show the
// server's answer and transfer coins. Only one purchase is pending at a time.
// The server's offers message opens it; QML objects it replaces are released
// with deleteLater, since bindings may still read them in this turn.
class TStoreDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> categoryList READ categoryList NOTIFY categoryListChanged)
    Q_PROPERTY(QString selectedCategoryName READ selectedCategoryName NOTIFY selectedCategoryChanged)
    Q_PROPERTY(QList<QObject *> availableOffers READ availableOffers NOTIFY availableOffersChanged)
    Q_PROPERTY(QObject *transactionPage READ transactionPage NOTIFY transactionPageChanged)
    Q_PROPERTY(
        bool transactionHistoryLoading READ transactionHistoryLoading NOTIFY transactionHistoryLoadingChanged)
    Q_PROPERTY(QStringList sortOrderModel READ sortOrderModel CONSTANT)
    Q_PROPERTY(int selectedSortOrderIndex READ selectedSortOrderIndex WRITE setSelectedSortOrderIndex NOTIFY
            selectedSortOrderIndexChanged)
    Q_PROPERTY(QStringList filterTagsModel READ filterTagsModel NOTIFY filterTagsChanged)
    Q_PROPERTY(int selectedFilterTagIndex READ selectedFilterTagIndex WRITE setSelectedFilterTagIndex NOTIFY
            selectedFilterTagIndexChanged)
    Q_PROPERTY(int selectedOfferIndex READ selectedOfferIndex WRITE setSelectedOfferIndex NOTIFY
            selectedOfferIndexChanged)
    Q_PROPERTY(QObject *searchResultCategory READ searchResultCategory CONSTANT)
    Q_PROPERTY(int displayTimePerFeature READ displayTimePerFeature NOTIFY displayTimePerFeatureChanged)
    Q_PROPERTY(QStringList featuredOffers READ featuredOffers NOTIFY featuredOffersChanged)
    Q_PROPERTY(int featuredOfferIndex READ featuredOfferIndex NOTIFY featuredOfferIndexChanged)
    Q_PROPERTY(QObject *dynamicallyLoadedImageManager READ dynamicallyLoadedImageManager CONSTANT)

public:
    // Which purchase request the next confirmation sends.
    enum class EPendingPurchaseType {
        // The default of a fresh TPendingPurchase, so a purchase that sets nothing but its offer
        // ID is sent as an ordinary one.
        Regular = 0,
        CharacterNameChange = 1,
        CharacterWorldTransfer = 2,
        Hireling = 3,
        MainCharacterChange = 4,
        ExtraConfirmed = 5
    };

    // What a configured purchase sends along with its offer.
    struct TPendingPurchase {
        // The type tells which of the fields below carry meaning; the others stay at their
        // defaults. For example, a name change for offer 12 sets type, offerID 12 and enteredName,
        // and leaves targetWorldName and chosenMainCharacter empty and hirelingSex at 1.
        EPendingPurchaseType type = EPendingPurchaseType::Regular;
        store::TOfferID offerID = 0;
        // The one field for a freely typed name. A character name change and a configured hireling
        // both come with such a name, so it has to be read together with type.
        QString enteredName;
        QString targetWorldName;
        QString chosenMainCharacter;
        int hirelingSex = 1;
    };

    // Closes the processing or configuring notice.
    // The colour of a purchase success put into the chat during a fight.
    static constexpr QRgb PurchaseSuccessMessageColor = shared::style::InformationMessageColor;

    // The home page's category; the server names it so, untranslated.
    static const QString HomeCategoryName;
    // With 26 entries to a page, a history of 60 entries fills two pages and leaves 8 entries for
    // a third.
    static constexpr int TransactionHistoryEntriesPerPage = 26;
    // How long an offer stays selected before it counts as viewed. If the wait is restarted after
    // 1500 ms because the selection moved on, the timeout comes 3500 ms after the first selection
    // and concerns the second offer.
    static constexpr int ViewEventDelayMilliseconds = 2000;

    // Without client options every purchase is confirmed and no success is
    // shown beneath the game view; without an image manager the pages show
    // no downloaded pictures.
    TStoreDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem,
        std::shared_ptr<config::TClientOptions> pClientOptions = nullptr,
        std::shared_ptr<TDynamicallyLoadedImageManager> pImageManager = nullptr);
    // Has to be defined in the source file: the unique_ptr members point to types that are
    // incomplete here, and deleting them needs the full definitions. Defaulting it in this header
    // would not compile for code that includes nothing else.
    ~TStoreDialogController() override;

    // Follows the session's store; an empty session detaches. A change of
    // session closes the dialog first.
    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);

    // Refers to the live member, so its contents change with the next configured purchase. Copy
    // the struct to keep the values.
    const TPendingPurchase &pendingPurchase() const { return m_PendingPurchase; }
    // This getter and the similar ones below return a reference to the member pointer. The caller
    // cannot make the controller point to another dialog, yet can call the dialog's non-const
    // methods. Copy the shared_ptr if the dialog must outlive this controller.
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
    const std::shared_ptr<game::THirelingConfigurationDialogController> &
    getHirelingConfigurationDialogController() const
    {
        return m_pHirelingConfigurationDialogController;
    }
    const std::shared_ptr<TStoreDescriptionManager> &getStoreDescriptionManager() const
    {
        return m_pStoreDescriptionManager;
    }
    const std::shared_ptr<TStorePurchaseConfirmationDialogController> &
    getPurchaseConfirmationDialogController() const
    {
        return m_pPurchaseConfirmationDialogController;
    }
    const std::shared_ptr<TStorePurchaseSuccessDialogController> &getPurchaseSuccessDialogController() const
    {
        return m_pPurchaseSuccessDialogController;
    }
    const std::shared_ptr<gamewindow::TGenericEnterTextDialogController> &
    getNewCharacterNameDialogController() const
    {
        return m_pNewCharacterNameDialogController;
    }
    const std::shared_ptr<TTransferCreditsDialogController> &getTransferCreditsDialogController() const
    {
        return m_pTransferCreditsDialogController;
    }
    const std::shared_ptr<gamewindow::TMessageDialogController> &getNotificationDialogController() const
    {
        return m_pNotificationDialogController;
    }
    const std::shared_ptr<TMarketCoinTransactionDetailsDialogController> &
    getTransactionDetailsDialogController() const
    {
        return m_pTransactionDetailsDialogController;
    }
    const std::shared_ptr<gamewindow::TMessageDialogController> &getInformationDialogController() const
    {
        return m_pInformationDialogController;
    }
    const std::shared_ptr<gamewindow::TMessageDialogController> &getExtraConfirmationDialogController() const
    {
        return m_pExtraConfirmationDialogController;
    }

    // Copying the QList is cheap, but the copy holds bare pointers. Once the list has been
    // replaced and its signal emitted, the old objects are due for deletion, so read the list
    // again after the signal and keep no element from before.
    QList<QObject *> categoryList() const { return m_CategoryList; }
    QString selectedCategoryName() const { return m_SelectedCategoryName; }
    QList<QObject *> availableOffers() const { return m_AvailableOffers; }
    // Not inline because the page type is incomplete here, and the compiler cannot convert its
    // pointer to QObject * without knowing the base class. The same holds for searchResultCategory
    // and dynamicallyLoadedImageManager.
    QObject *transactionPage() const;
    bool transactionHistoryLoading() const { return m_TransactionHistoryLoading; }
    // The property is CONSTANT, so QML bindings do not read it again. The list must therefore keep
    // its entries and their order while the dialog lives, as selectedSortOrderIndex counts
    // positions in it.
    QStringList sortOrderModel() const;
    int selectedSortOrderIndex() const;
    void setSelectedSortOrderIndex(int Index);
    QStringList filterTagsModel() const;
    int selectedFilterTagIndex() const;
    // The index is a position in filterTagsModel, whose contents can change with
    // filterTagsChanged. The same number may then mean another tag, so an index must not be
    // carried over from one list to the next unchecked.
    void setSelectedFilterTagIndex(int Index);
    // Is -1 while no offer is selected, so test it before using it as a position in
    // availableOffers.
    int selectedOfferIndex() const { return m_SelectedOfferIndex; }
    void setSelectedOfferIndex(int Index);
    // Also CONSTANT: QML keeps the first pointer it reads. New search results have to go into the
    // same category object, since replacing the object would leave the bindings with a dangling
    // pointer.
    QObject *searchResultCategory() const;
    int displayTimePerFeature() const { return m_DisplayTimePerFeature; }
    QStringList featuredOffers() const { return m_FeaturedOffers; }
    int featuredOfferIndex() const { return m_FeaturedOfferIndex; }
    QObject *dynamicallyLoadedImageManager() const;

    void createDialog() override;

    Q_INVOKABLE void requestClose() { closeDialog(); }
    Q_INVOKABLE void requestJumpToOfferWithID(int QmlOfferID);
    // Categories are identified by name and not by position, so a selection can survive a rebuilt
    // category list. HomeCategoryName is compared untranslated.
    Q_INVOKABLE void selectCategory(const QString &CategoryName);
    Q_INVOKABLE void requestSearch(const QString &SearchString);
    // The web page that sells coins, and the character trade.
    Q_INVOKABLE void openGetCoinsUrl();
    Q_INVOKABLE void requestTradeCharacter();
    Q_INVOKABLE void openTransactionHistory();
    Q_INVOKABLE void nextTransactionPage();
    Q_INVOKABLE void previousTransactionPage();
    // Entry point of the purchase path. The ID comes from QML as a plain int, while the later
    // steps work with TOfferID.
    Q_INVOKABLE void buyOffer(int QmlOfferID);
    // Shows the selected outfit or mount on the character, in the gender the
    // player chose for a both-gender outfit.
    Q_INVOKABLE void tryOutfitForCurrentOffer();
    Q_INVOKABLE void requestTransferCredits();
    // The details arrive later through onTransactionDetailsLoaded, which has no parameters. The
    // requested ID is therefore held in m_RequestedTransactionID in the meantime.
    Q_INVOKABLE void requestTransactionDetailsAndShowPage(int TransactionID);

signals:
    void categoryListChanged();
    void selectedCategoryChanged();
    void availableOffersChanged();
    void selectedOfferIndexChanged();
    void transactionPageChanged();
    void selectedSortOrderIndexChanged();
    void filterTagsChanged();
    void selectedFilterTagIndexChanged();
    // The parameter types here and in the slots carry their full namespace because moc records
    // them as text, and string-based connections match signal and slot by that text.
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void featuredOffersChanged();
    void displayTimePerFeatureChanged();
    void featuredOfferIndexChanged();
    void transactionHistoryLoadingChanged();

public slots:
    void showDialog() override;
    void closeDialog() override;
    void getNextFeaturedOffer();
    void getPreviousFeaturedOffer();
    void onFeaturedOfferClicked();
    // First half of the name change. The offer ID has to be remembered in m_NameChangeOfferID,
    // because onNewCharacterNameEntered brings just the name.
    void onNewCharacterNameRequested(dravo::store::TOfferID OfferIDForNameChange);
    void onNewCharacterNameEntered(QString NewName);
    void onCharacterWorldTransferWorldRequested(
        dravo::store::TOfferID OfferID, dravo::store::TWorldTransferInformation WorldTransferInfo);
    // Unlike the name change, this answer brings its own offer ID, so no member has to bridge the
    // time between request and choice. The main character and hireling answers do the same.
    void onCharacterWorldTransferWorldEntered(dravo::store::TOfferID OfferID, QString WorldName);
    void onMainCharChangeRequested(dravo::store::TOfferID OfferID,
        std::vector<dravo::store::TPossibleMainCharacterInformation> PossibleMainCharInfo);
    void onMainCharChangeConfigurationFinished(dravo::store::TOfferID OfferID, QString ChosenMainChar);
    void onHirelingConfigurationRequested(dravo::store::TOfferID OfferIDForHireling);
    void onHirelingConfigurationFinished(quint32 OfferID, QString ChosenName, int ChosenSex);
    void onConfirmationDialogRequested(dravo::store::TOfferID OfferID, QString Message);
    // Neither answer of the extra confirmation names an offer; m_ExtraConfirmationOfferID holds
    // the one in question until the player has clicked.
    void onExtraConfirmDialogClickedOK();
    void onExtraConfirmDialogClickedNotOK();
    // The flag is the player's answer on whether later purchases should be confirmed too;
    // askBeforeBuying gives the resulting choice.
    void onPurchaseConfirmed(
        dravo::store::TOfferID OfferIDToPurchase, bool AskForConfirmationAgainForOtherPurchases);
    void onPurchaseSuccessNotification(QString SuccessMessage);
    void onTransferSuccessNotification(QString SuccessMessage);
    void onPurchaseErrorNotification(QString ErrorMessage);
    void onTransferErrorNotification(QString ErrorMessage);
    void onTransactionHistoryErrorNotification(QString ErrorMessage);
    void onInformationNotification(QString InformationMessage);
    void onTransferCoinsReceipientAndAmountSpecified(
        QString Receipient, dravo::store::TStoreCredits TransferAmount);
    // Only the action that closes the processing notice concerns the store.
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private slots:
    void onStoreImageBaseUrlChanged(QUrl StoreImageBaseUrl);
    void onCategoriesChanged();
    void onHomePageChanged();
    // New offers make the old m_SelectedOfferIndex meaningless, since it counts positions in the
    // previous list. The preselected offer is therefore passed by ID and has to be looked up in
    // the new list.
    void onOffersChanged(dravo::store::TOfferID PreselectedOfferID);
    void onSearchResultsChanged(bool MoreResultsAvailable);
    void onEmptySearchResultReceived();
    void onTransactionHistoryChanged();
    void onViewEventTimeoutElapsed();
    void onActiveFilterTagChanged();
    void onTransactionDetailsLoaded();

private:
    // Returns its own share of the handler, so the handler stays alive during a call even if that
    // call leads to a change of session.
    std::shared_ptr<TStoreProtocolMessageHandler> storeHandler() const;
    void requestOffers(TStoreOpenParameters Parameters, std::int32_t OpenSource);
    // Private because selectedCategoryName has no WRITE accessor: QML changes the category through
    // selectCategory, which can also request the offers that belong to it.
    void setSelectedCategoryName(const QString &Name);
    void selectOfferWithID(TOfferID OfferID);
    void restartViewEvent();
    void sendOfferViewedEvents(TOfferID OfferID);
    // Keeps the configured purchase and asks for its confirmation, without
    // the box that stops further confirmations.
    void confirmConfiguredPurchase(TPendingPurchase Purchase);
    // The request depends on m_PendingPurchase.type, so that struct must describe this offer
    // before the call. A type left from an earlier configured purchase would send the wrong kind
    // of request.
    void sendPendingPurchase(TOfferID OfferID);
    void onPurchaseSent(TOfferID OfferID);
    void notify(const QString &Caption, const QString &Message);
    // Tells of a search the player made; not of one the store repeated
    // after a purchase.
    void informOfSearch(const char *TextID);
    // True when there are no client options, so a missing setting leads to a question and not to
    // an unconfirmed purchase.
    bool askBeforeBuying() const;
    bool smoothTextureFiltering() const;
    // Installs the new objects, emits, and releases the old ones once QML
    // has let go of them.
    void replaceObjects(
        QList<QObject *> &Objects, QList<QObject *> NewObjects, void (TStoreDialogController::*pSignal)());

    std::shared_ptr<TCharacterWorldTransferDialogController> m_pCharacterWorldTransferDialogController;
    std::shared_ptr<TMainCharacterChangeDialogController> m_pMainCharacterChangeDialogController;
    std::shared_ptr<game::THirelingConfigurationDialogController> m_pHirelingConfigurationDialogController;
    std::shared_ptr<TStorePurchaseConfirmationDialogController> m_pPurchaseConfirmationDialogController;
    std::shared_ptr<TStorePurchaseSuccessDialogController> m_pPurchaseSuccessDialogController;
    std::shared_ptr<gamewindow::TGenericEnterTextDialogController> m_pNewCharacterNameDialogController;
    std::shared_ptr<TTransferCreditsDialogController> m_pTransferCreditsDialogController;
    std::shared_ptr<TMarketCoinTransactionDetailsDialogController> m_pTransactionDetailsDialogController;
    std::shared_ptr<gamewindow::TMessageDialogController> m_pExtraConfirmationDialogController;
    std::shared_ptr<gamewindow::TMessageDialogController> m_pNotificationDialogController;
    std::shared_ptr<gamewindow::TMessageDialogController> m_pInformationDialogController;
    std::shared_ptr<TStoreDescriptionManager> m_pStoreDescriptionManager;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<TDynamicallyLoadedImageManager> m_pImageManager;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    // Declared before the connection manager, and members are destroyed in reverse order. The
    // connections thus go first, while the storage and session held here still exist; keep this
    // order.
    std::shared_ptr<TStoreStorage> m_pStoreStorage;
    ::shared::TQtConnectionManager m_ConnectionManager;
    TPendingPurchase m_PendingPurchase;
    std::unique_ptr<TQmlStoreTransactionHistoryPage> m_pTransactionHistoryPage;
    std::unique_ptr<TQmlStoreCategory> m_pSearchResultCategory;
    // The list does not own its objects: clearing it frees nothing. Exchange the contents of this
    // list and of m_AvailableOffers through replaceObjects, so that the old objects are released
    // after the signal.
    QList<QObject *> m_CategoryList;
    QList<QObject *> m_AvailableOffers;
    // Reads a static QString defined in a source file, so a controller must not be created during
    // static initialisation, when that string may not be constructed yet.
    QString m_SelectedCategoryName = HomeCategoryName;
    // With three offers the valid positions are 0 to 2; -1 means no selection.
    int m_SelectedOfferIndex = -1;
    // Goes with the view timer: it records that the view of the current selection has been
    // reported, and has to be cleared when the wait starts anew.
    bool m_ViewEventSent = false;
    bool m_TransactionHistoryLoading = false;
    // Invalid until started, and elapsed() has no defined result before that, so opening the store
    // has to start it before a duration is read.
    QElapsedTimer m_StoreOpenedTime;
    QTimer m_ViewEventTimer;
    TOfferID m_LastPurchasedOfferID = 0;
    TOfferID m_NameChangeOfferID = 0;
    TOfferID m_ExtraConfirmationOfferID = 0;
    int m_RequestedTransactionID = 0;
    QStringList m_FeaturedOffers;
    // Positive before the first home page: the page's banner timer repeats with it.
    int m_DisplayTimePerFeature = 1000;
    // Position in m_FeaturedOffers, -1 while there is none. A new list may be shorter or empty, so
    // the index has to be set again together with it.
    int m_FeaturedOfferIndex = -1;
};

} // namespace dravo::store
