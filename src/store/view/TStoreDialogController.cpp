/*
 * Runs the store dialog between the QML view, the session's protocol handler and the store
 * storage. Requests from the view go out through the handler; the answers land in storage, whose
 * signals make this controller rebuild the lists QML shows. A purchase passes through a pending
 * record that the configuration and confirmation dialogs fill before it is sent. The handler is
 * looked up through the current session, so a session change has to close the dialog first. Lists
 * handed to QML are swapped, announced and then deleted later, in that order.
 */
#include "store/view/TStoreDialogController.h"

#include "config/clientoptions/TClientOptions.h"
#include "creatures/creature/TCreature.h"
#include "game/IGameSession.h"
#include "game/player/TPlayerData.h"
#include "game/view/outfits/THirelingDialogControllers.h"
#include "gamewindow/cursor/TMouseCursorController.h"
#include "gamewindow/dialogs/TGenericEnterTextDialogController.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "input/gameactions/TGameActionAddTextMessage.h"
#include "input/gameactions/TGameActionRequestOutfitsFromServer.h"
#include "input/gameactions/TGameActionSimple.h"
#include "input/gameactions/TGameActionValue.h"
#include "input/gameactions/WebsiteGameActions.h"
#include "qmlcomponents/items/TDynamicallyLoadedImageManager.h"
#include "shared/randomnumbergenerator/TRandomNumberGenerator.h"
#include "store/handlers/TStoreDescriptionManager.h"
#include "store/handlers/TStoreProtocolMessageHandler.h"
#include "store/qml/TQmlStoreOffer.h"
#include "store/qml/TQmlStoreRecords.h"
#include "store/qml/TQmlStoreTransactionHistory.h"
#include "store/storage/TStoreStorage.h"
#include "store/view/TCharacterWorldTransferDialogController.h"
#include "store/view/TMainCharacterChangeDialogController.h"
#include "store/view/TMarketCoinTransactionDetailsDialogController.h"
#include "store/view/TStorePurchaseDialogControllers.h"
#include "store/view/TTransferCreditsDialogController.h"

#include <QtDebug>

#include <algorithm>
#include <functional>

namespace dravo::store {

// Doubles as a key: it heads the category list, selectCategory compares against it and the view
// timer skips it. It is therefore a fixed text and not a translation.
const QString TStoreDialogController::HomeCategoryName = QStringLiteral("Home");

namespace {

// The open source the server is told: the store's own navigation, or a
// request it did not make itself.
constexpr std::int32_t OpenedFromTheStore = 1;
// Used when an empty search falls back to the default page, a request the user did not make by
// navigating.
constexpr std::int32_t OpenedFromElsewhere = 0;

// One deferred deletion for a whole list: a deleteLater per object posts an
// event and wakes the event loop once per object, hundreds for a category.
void releaseStoreObjectsLater(const QList<QObject *> &Objects)
{
    // Without this an empty list would still cost a holder object and a posted event.
    if (Objects.isEmpty())
        return;
    // The holder becomes parent of the whole list, so deleting it deletes them too. The objects
    // must live in the calling thread, because Qt does not allow a parent from another thread.
    auto *pHolder = new QObject;
    for (QObject *pObject : Objects)
        pObject->setParent(pHolder);
    pHolder->deleteLater();
}

// The appearance an offer is tried on with; 0 for a picture or an object.
std::uint16_t storeTryOnAppearanceType(const TStoreVisualisation &Visualisation, int GenderToShow)
{
    switch (Visualisation.type) {
    case EStoreVisualisationType::Mount:
    case EStoreVisualisationType::Outfit:
        return Visualisation.appearanceTypeID;
    case EStoreVisualisationType::BothGenderOutfits:
        // The gender the view currently shows decides: with the female picture on display the
        // female appearance is tried on, whatever the player's own sex is.
        return GenderToShow == TQmlStoreVisualisation::MALE ? Visualisation.maleAppearanceTypeID
                                                            : Visualisation.femaleAppearanceTypeID;
    default:
        return 0;
    }
}

// Compares names, pictures and subcategories recursively and in order, so the same categories in
// another order count as different. The casts are unchecked; the lists may hold nothing but
// TQmlStoreCategory objects.
bool sameStoreCategoryLists(const QList<QObject *> &a, const QList<QObject *> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        const auto *pA = static_cast<const TQmlStoreCategory *>(a[i]);
        const auto *pB = static_cast<const TQmlStoreCategory *>(b[i]);
        if (pA->name() != pB->name() || pA->imageIdentifiers() != pB->imageIdentifiers() ||
            !sameStoreCategoryLists(pA->subcategoryList(), pB->subcategoryList()))
            return false;
    }
    return true;
}

// One offer can bundle several quantities, each with its own ID, and matches on any of them: an
// offer with the quantities 11 and 12 is found by 12 as well as by 11.
bool storeOfferHasID(const QObject *pOffer, TOfferID OfferID)
{
    const auto &quantities = static_cast<const TQmlStoreOffer *>(pOffer)->offer().quantities;
    return std::any_of(quantities.begin(), quantities.end(),
        [OfferID](const TStoreOfferQuantityConfiguration &quantity) { return quantity.offerID == OfferID; });
}

// A banner's file name stays one path segment below the image service.
QUrl featuredOfferUrl(const QUrl &BaseUrl, const QString &ImageName)
{
    QString text = BaseUrl.toString();
    if (!text.endsWith(QLatin1Char('/')))
        text += QLatin1Char('/');
    // The name is encoded before it is joined, so a slash in it cannot open a new path level: a
    // base ending in /banners and the name "a b/c.png" give /banners/a%20b%2Fc.png.
    return QUrl(text + QString::fromLatin1(QUrl::toPercentEncoding(ImageName)), QUrl::StrictMode);
}

// Turns a shown text back into its order, so that the position in sortOrderModel need not follow
// the enum's values. The three translations have to differ for this to work; a text that matches
// neither name nor newest counts as popularity.
EStoreSortOrder storeSortOrderOfText(const QString &Text)
{
    if (Text == qtTrId("store_sort_name"))
        return EStoreSortOrder::Name;
    if (Text == qtTrId("store_sort_newest"))
        return EStoreSortOrder::Newest;
    return EStoreSortOrder::Popularity;
}

} // namespace

// Members are initialised in the order the class declares them, not in the order written here. The
// purchase confirmation controller copies pImageManager, so it must stay declared before
// m_pImageManager, which moves from the parameter and would otherwise leave the confirmation with
// a null pointer.
TStoreDialogController::TStoreDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem,
    std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<TDynamicallyLoadedImageManager> pImageManager)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pCharacterWorldTransferDialogController(
          std::make_shared<TCharacterWorldTransferDialogController>(pEngine, pParentItem))
    , m_pMainCharacterChangeDialogController(
          std::make_shared<TMainCharacterChangeDialogController>(pEngine, pParentItem))
    , m_pHirelingConfigurationDialogController(
          std::make_shared<game::THirelingConfigurationDialogController>(pEngine, pParentItem))
    , m_pPurchaseConfirmationDialogController(
          std::make_shared<TStorePurchaseConfirmationDialogController>(pEngine, pParentItem, pImageManager))
    , m_pPurchaseSuccessDialogController(
          std::make_shared<TStorePurchaseSuccessDialogController>(pEngine, pParentItem))
    , m_pNewCharacterNameDialogController(std::make_shared<gamewindow::TGenericEnterTextDialogController>(
          qtTrId("enter_text_new_character_caption"), qtTrId("enter_text_new_character_description"),
          TTransferCreditsDialogController::MaximumNameLength, pEngine, pParentItem))
    , m_pTransferCreditsDialogController(
          std::make_shared<TTransferCreditsDialogController>(pEngine, pParentItem))
    , m_pTransactionDetailsDialogController(
          std::make_shared<TMarketCoinTransactionDetailsDialogController>(pEngine, pParentItem))
    , m_pExtraConfirmationDialogController(
          std::make_shared<gamewindow::TMessageDialogController>(pEngine, pParentItem))
    , m_pNotificationDialogController(
          std::make_shared<gamewindow::TMessageDialogController>(pEngine, pParentItem))
    , m_pInformationDialogController(
          std::make_shared<gamewindow::TMessageDialogController>(pEngine, pParentItem))
    , m_pStoreDescriptionManager(std::make_shared<TStoreDescriptionManager>())
    , m_pClientOptions(std::move(pClientOptions))
    , m_pImageManager(std::move(pImageManager))
    , m_pSearchResultCategory(std::make_unique<TQmlStoreCategory>(
          qtTrId("store_search_result_catergory_name"), std::vector<QString>(), QList<QObject *>()))
{
    connect(m_pCharacterWorldTransferDialogController.get(),
        &TCharacterWorldTransferDialogController::targetWorldConfirmed, this,
        &TStoreDialogController::onCharacterWorldTransferWorldEntered);
    connect(m_pMainCharacterChangeDialogController.get(),
        &TMainCharacterChangeDialogController::mainCharChangeConfirmed, this,
        &TStoreDialogController::onMainCharChangeConfigurationFinished);
    connect(m_pHirelingConfigurationDialogController.get(),
        &game::THirelingConfigurationDialogController::hirelingConfigurationDone, this,
        &TStoreDialogController::onHirelingConfigurationFinished);
    connect(m_pNewCharacterNameDialogController.get(),
        &gamewindow::TGenericEnterTextDialogController::textEntered, this,
        &TStoreDialogController::onNewCharacterNameEntered);
    connect(m_pTransferCreditsDialogController.get(), &TTransferCreditsDialogController::transferRequested,
        this, &TStoreDialogController::onTransferCoinsReceipientAndAmountSpecified);
    connect(m_pPurchaseConfirmationDialogController.get(),
        &TStorePurchaseConfirmationDialogController::confirmPurchase, this,
        &TStoreDialogController::onPurchaseConfirmed);
    connect(m_pExtraConfirmationDialogController.get(), &gamewindow::TMessageDialogController::acceptClicked,
        this, &TStoreDialogController::onExtraConfirmDialogClickedOK);
    connect(m_pExtraConfirmationDialogController.get(), &gamewindow::TMessageDialogController::discardClicked,
        this, &TStoreDialogController::onExtraConfirmDialogClickedNotOK);
    // The server's answers are read in the middle of the dialog; the
    // extra confirmation closes only through its own two slots.
    m_pNotificationDialogController->setCloseOnButtonClick(true);
    m_pNotificationDialogController->setTextCentered(true);
    m_pInformationDialogController->setCloseOnButtonClick(true);
    // One shot per selection: after it has fired, the timer stays quiet until restartViewEvent
    // starts it again.
    m_ViewEventTimer.setSingleShot(true);
    m_ViewEventTimer.setInterval(ViewEventDelayMilliseconds);
    // An offer counts as viewed only after the whole time.
    m_ViewEventTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_ViewEventTimer, &QTimer::timeout, this, &TStoreDialogController::onViewEventTimeoutElapsed);
}

// The teardown runs while the member dialogs, the session and the storage still exist, so an open
// store is also reported as closed when the controller is destroyed.
TStoreDialogController::~TStoreDialogController()
{
    closeDialog();
}

// Asked from the session at each use instead of being kept, so that after a session change no call
// can reach the previous handler. Null without a session, so test the result before using it.
std::shared_ptr<TStoreProtocolMessageHandler> TStoreDialogController::storeHandler() const
{
    return m_pGameSession ? m_pGameSession->getStoreProtocolMessageHandler() : nullptr;
}

void TStoreDialogController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Has to come before the session and storage are replaced: closeDialog sends the time the
    // store was open through the old session's handler and resets the old storage.
    closeDialog();
    m_ConnectionManager.disconnectAll();
    m_pStoreStorage.reset();
    m_pGameSession = std::move(pGameSession);
    // Must follow the assignment above, because storeHandler reads m_pGameSession. Without a
    // session this hands over null, which detaches the description manager from the old handler.
    m_pStoreDescriptionManager->setStoreProtocolMessageHandler(storeHandler());
    if (!m_pGameSession)
        return;
    const auto pHandler = storeHandler();
    using Handler = TStoreProtocolMessageHandler;
    m_ConnectionManager.add(
        connect(pHandler.get(), &Handler::requestOpenStoreDialog, this, &TStoreDialogController::showDialog));
    m_ConnectionManager.add(connect(pHandler.get(), &Handler::storeImageBaseUrlChanged, this,
        &TStoreDialogController::onStoreImageBaseUrlChanged));
    // These signals and slots share one signature, a single QString, so they can be connected from
    // a table. A further text notification needs just another row.
    const std::pair<void (Handler::*)(QString), void (TStoreDialogController::*)(QString)> notifications[] = {
        { &Handler::requestPurchaseSuccessNotification,
            &TStoreDialogController::onPurchaseSuccessNotification },
        { &Handler::requestTransferSuccessNotification,
            &TStoreDialogController::onTransferSuccessNotification },
        { &Handler::requestPurchaseErrorNotification, &TStoreDialogController::onPurchaseErrorNotification },
        { &Handler::requestTransferErrorNotification, &TStoreDialogController::onTransferErrorNotification },
        { &Handler::requestTransactionHistoryErrorNotification,
            &TStoreDialogController::onTransactionHistoryErrorNotification },
        { &Handler::requestInformationNotification, &TStoreDialogController::onInformationNotification },
    };
    for (const auto &[pSignal, pSlot] : notifications)
        m_ConnectionManager.add(connect(pHandler.get(), pSignal, this, pSlot));
    m_ConnectionManager.add(connect(pHandler.get(), &Handler::requestCharacterNameChangeInputDialog, this,
        &TStoreDialogController::onNewCharacterNameRequested));
    m_ConnectionManager.add(connect(pHandler.get(), &Handler::requestCharacterWorldChangeInputDialog, this,
        &TStoreDialogController::onCharacterWorldTransferWorldRequested));
    m_ConnectionManager.add(connect(pHandler.get(), &Handler::requestMainCharacterChangeInputDialog, this,
        &TStoreDialogController::onMainCharChangeRequested));
    m_ConnectionManager.add(connect(pHandler.get(), &Handler::requestHirelingInputDialog, this,
        &TStoreDialogController::onHirelingConfigurationRequested));
    m_ConnectionManager.add(connect(pHandler.get(), &Handler::requestConfirmationDialog, this,
        &TStoreDialogController::onConfirmationDialogRequested));

    // Kept as a member, because the slots below read from it after the signal. Without a storage
    // the handler's connections made above remain, and the slots that need storage return early.
    m_pStoreStorage = m_pGameSession->getStoreStorage();
    if (!m_pStoreStorage)
        return;
    const TStoreStorage *pStorage = m_pStoreStorage.get();
    m_ConnectionManager.add(
        connect(pStorage, &TStoreStorage::offersChanged, this, &TStoreDialogController::onOffersChanged));
    m_ConnectionManager.add(
        connect(pStorage, &TStoreStorage::homePageChanged, this, &TStoreDialogController::onHomePageChanged));
    m_ConnectionManager.add(connect(pStorage, &TStoreStorage::searchResultsChanged, this,
        &TStoreDialogController::onSearchResultsChanged));
    m_ConnectionManager.add(connect(pStorage, &TStoreStorage::emptySearchResultReceived, this,
        &TStoreDialogController::onEmptySearchResultReceived));
    m_ConnectionManager.add(connect(pStorage, &TStoreStorage::transactionHistoryChanged, this,
        &TStoreDialogController::onTransactionHistoryChanged));
    m_ConnectionManager.add(connect(pStorage, &TStoreStorage::sortOrderChanged, this,
        &TStoreDialogController::selectedSortOrderIndexChanged));
    m_ConnectionManager.add(connect(pStorage, &TStoreStorage::activeFilterTagChanged, this,
        &TStoreDialogController::onActiveFilterTagChanged));
    m_ConnectionManager.add(connect(pStorage, &TStoreStorage::transactionDetailsLoaded, this,
        &TStoreDialogController::onTransactionDetailsLoaded));
}

void TStoreDialogController::createDialog()
{
    if (dialogItem())
        return;
    createDialogItem(QUrl(QStringLiteral("qrc:/qml/StoreDialog.qml")));
}

// Serves the first opening and repeated requests alike. The categories are brought up to date
// before the dialog appears, and on a store that is already open they are refreshed without
// showing it again.
void TStoreDialogController::showDialog()
{
    onCategoriesChanged();
    // A valid opening time is the mark for an open dialog. Starting it again on a repeated request
    // would shorten the duration that closeDialog reports.
    if (!m_StoreOpenedTime.isValid()) {
        createDialog();
        TDialogControllerBase::showDialog();
        m_StoreOpenedTime.start();
    }
    if (const auto pHandler = storeHandler())
        pHandler->setStoreDialogOpen(true);
}

// Also runs for a dialog that was never opened, from the destructor and from setGameSession, so
// each step has to cope with nothing being there. It empties the lists and closes the subordinate
// dialogs before it tells the handler.
void TStoreDialogController::closeDialog()
{
    m_pStoreDescriptionManager->clear();
    m_pTransactionHistoryPage.reset();
    m_TransactionHistoryLoading = false;
    // Goes through replaceObjects, so QML is told about the empty list before the old objects are
    // deleted.
    replaceObjects(m_CategoryList, {}, &TStoreDialogController::categoryListChanged);
    replaceObjects(m_AvailableOffers, {}, &TStoreDialogController::availableOffersChanged);
    m_ViewEventSent = false;
    m_SelectedOfferIndex = -1;
    m_NameChangeOfferID = 0;
    m_ViewEventTimer.stop();
    TDialogControllerBase::closeDialog();
    m_pCharacterWorldTransferDialogController->closeDialog();
    m_pMainCharacterChangeDialogController->closeDialog();
    m_pHirelingConfigurationDialogController->closeDialog();
    m_pPurchaseConfirmationDialogController->closeDialog();
    m_pPurchaseSuccessDialogController->closeDialog();
    m_pNewCharacterNameDialogController->closeDialog();
    m_pTransferCreditsDialogController->closeDialog();
    m_pTransactionDetailsDialogController->closeDialog();
    m_pExtraConfirmationDialogController->closeDialog();
    m_pNotificationDialogController->closeDialog();
    m_pInformationDialogController->closeDialog();
    if (m_pStoreStorage) {
        // Storage outlives the dialog within a session, so what belongs to one visit is reset
        // here: the categories count as not loaded and the sorting returns to popularity.
        m_pStoreStorage->setCategoriesLoaded(false);
        m_pStoreStorage->setSortOrder(EStoreSortOrder::Popularity);
    }
    if (const auto pHandler = storeHandler()) {
        // A store that was never opened sends no duration. Milliseconds are cut to whole seconds:
        // 90500 ms is sent as 90.
        if (m_StoreOpenedTime.isValid())
            pHandler->sendStoreNumberEvent(static_cast<std::uint32_t>(m_StoreOpenedTime.elapsed() / 1000));
        pHandler->setStoreDialogOpen(false);
    }
    // Comes after the duration was read; from here on showDialog treats the store as closed.
    m_StoreOpenedTime.invalidate();
    // An offer under the mouse that goes with the dialog never sees the mouse leave.
    if (gamewindow::TMouseCursorController *pCursor = gamewindow::TMouseCursorController::instance())
        pCursor->setPointingHand(false);
}

// The one way to swap a list of categories, also used to empty the offers. It takes over
// NewObjects, and the old objects are given up for deletion, so no caller may keep pointers to
// them.
void TStoreDialogController::replaceObjects(
    QList<QObject *> &Objects, QList<QObject *> NewObjects, void (TStoreDialogController::*pSignal)())
{
    // The member is exchanged before the signal, so a binding that reads the list during the
    // signal already gets the new objects.
    const QList<QObject *> oldObjects = std::exchange(Objects, std::move(NewObjects));
    if (oldObjects.isEmpty() && Objects.isEmpty())
        return;
    emit std::invoke(pSignal, this);
    // Deleted after the signal and not at once: QML needs the chance to let go of the old objects
    // first, or it would read freed memory.
    releaseStoreObjectsLater(oldObjects);
}

// Null until a history was shown, and null again after closeDialog. The controller keeps ownership
// of the page.
QObject *TStoreDialogController::transactionPage() const
{
    return m_pTransactionHistoryPage.get();
}

QObject *TStoreDialogController::searchResultCategory() const
{
    return m_pSearchResultCategory.get();
}

void TStoreDialogController::onCategoriesChanged()
{
    if (!m_pStoreStorage)
        return;
    // The home entry is not part of the stored categories and is put in front of them, so the list
    // has one entry even when storage holds none.
    QList<QObject *> categories { new TQmlStoreCategory(HomeCategoryName, {}, {}) };
    for (const TStoreCategory &category : m_pStoreStorage->getCategories()) {
        QList<QObject *> subcategories;
        for (const TStoreCategory &subcategory : category.subcategories)
            subcategories << new TQmlStoreCategory(subcategory.name, subcategory.imageIdentifiers, {});
        categories << new TQmlStoreCategory(category.name, category.imageIdentifiers, subcategories);
    }
    // An unchanged list is thrown away without a signal, so reopening or a repeated request does
    // not make QML rebuild its category tree. The new objects were never handed out and can be
    // deleted at once.
    if (sameStoreCategoryLists(categories, m_CategoryList)) {
        qDeleteAll(categories);
        return;
    }
    replaceObjects(m_CategoryList, categories, &TStoreDialogController::categoryListChanged);
}

void TStoreDialogController::setSelectedCategoryName(const QString &Name)
{
    if (m_SelectedCategoryName == Name)
        return;
    m_SelectedCategoryName = Name;
    emit selectedCategoryChanged();
}

// Shows the home page from storage: category name first, then the offers, then the banners. The
// name has to be set early because the offer list restarts the view timer, and the timer's slot
// skips offers under the home name.
void TStoreDialogController::onHomePageChanged()
{
    if (!m_pStoreStorage)
        return;
    setSelectedCategoryName(HomeCategoryName);
    onActiveFilterTagChanged();
    m_FeaturedOffers.clear();
    // Without an image manager or a valid base address the banner list stays empty and the index
    // becomes -1, the value on which the banner methods give up.
    const QUrl baseUrl = m_pImageManager ? m_pImageManager->imageBaseUrl() : QUrl();
    if (baseUrl.isValid()) {
        for (const TStoreFeaturedOffer &featured : m_pStoreStorage->getFeaturedOffers())
            m_FeaturedOffers << featuredOfferUrl(baseUrl, featured.imageName).toString();
    }
    emit featuredOffersChanged();
    // A banner shown for 0 seconds would make the page's timer spin.
    m_DisplayTimePerFeature = std::max(1, m_pStoreStorage->getDisplayTimePerFeature()) * 1000;
    emit displayTimePerFeatureChanged();
    // The start banner is drawn at random from the valid indexes; three banners give the bounds 0
    // and 2.
    m_FeaturedOfferIndex = m_FeaturedOffers.isEmpty()
        ? -1
        : ::shared::getRandomNumberGenerator()->uniform(0, static_cast<int>(m_FeaturedOffers.size()) - 1);
    emit featuredOfferIndexChanged();
}

// Wraps from the last banner to the first. An index of 0 or more means the list is not empty, so
// the division by its size is sound: with three banners, 2 becomes 3 % 3 = 0.
void TStoreDialogController::getNextFeaturedOffer()
{
    if (m_FeaturedOfferIndex < 0)
        return;
    m_FeaturedOfferIndex = (m_FeaturedOfferIndex + 1) % static_cast<int>(m_FeaturedOffers.size());
    emit featuredOfferIndexChanged();
}

void TStoreDialogController::getPreviousFeaturedOffer()
{
    if (m_FeaturedOfferIndex < 0)
        return;
    const int count = static_cast<int>(m_FeaturedOffers.size());
    // The count is added first because the remainder of a negative number is negative in C++. With
    // three banners, index 0 gives (0 + 3 - 1) % 3 = 2, the last one; without it the result would
    // be -1.
    m_FeaturedOfferIndex = (m_FeaturedOfferIndex + count - 1) % count;
    emit featuredOfferIndexChanged();
}

void TStoreDialogController::onFeaturedOfferClicked()
{
    const auto pHandler = storeHandler();
    if (!pHandler || !m_pStoreStorage || m_FeaturedOfferIndex < 0)
        return;
    // The banner index is valid for this list too, because onHomePageChanged built the addresses
    // from it in the same order. The size check covers a storage whose list has become shorter
    // since then.
    const std::vector<TStoreFeaturedOffer> &featured = m_pStoreStorage->getFeaturedOffers();
    if (static_cast<std::size_t>(m_FeaturedOfferIndex) < featured.size())
        pHandler->requestStoreOffers(featured[static_cast<std::size_t>(m_FeaturedOfferIndex)].openParameters);
}

// Rebuilds the visible offers from storage. It serves as the common step after a new filter, a new
// sorting, new offers, search results or the home page, and it selects the first offer; callers
// that want another one select it afterwards.
void TStoreDialogController::onActiveFilterTagChanged()
{
    QList<QObject *> offers;
    if (m_pStoreStorage) {
        std::vector<TStoreOffer> storeOffers = m_pStoreStorage->getOffers();
        offers.reserve(static_cast<int>(storeOffers.size()));
        // Each offer is moved out of a local copy, so storage keeps its own and can still be
        // searched by ID.
        for (TStoreOffer &offer : storeOffers)
            offers << new TQmlStoreOffer(std::move(offer), m_pStoreDescriptionManager);
    }
    const QList<QObject *> oldOffers = std::exchange(m_AvailableOffers, offers);
    emit filterTagsChanged();
    emit selectedFilterTagIndexChanged();
    emit availableOffersChanged();
    releaseStoreObjectsLater(oldOffers);
    // An empty list leaves the selected index as it was. Code that uses the index must therefore
    // check it against the list's size as well as against zero.
    if (m_AvailableOffers.isEmpty())
        return;
    if (m_SelectedOfferIndex != 0) {
        m_SelectedOfferIndex = 0;
        emit selectedOfferIndexChanged();
    }
    // Needed even when the index was 0 before and no signal went out: the offer at that place may
    // be a different one now.
    restartViewEvent();
}

void TStoreDialogController::onOffersChanged(dravo::store::TOfferID PreselectedOfferID)
{
    if (!m_pStoreStorage)
        return;
    if (const TStoreCategory *pCategory = m_pStoreStorage->getCurrentCategory())
        setSelectedCategoryName(pCategory->name);
    onActiveFilterTagChanged();
    // An offer named by the server goes before the one bought last. With preselected 0 and last
    // bought 42, offer 42 is selected; with both 0 the first offer keeps the selection made above.
    const TOfferID offerID = PreselectedOfferID != 0 ? PreselectedOfferID : m_LastPurchasedOfferID;
    if (offerID != 0)
        selectOfferWithID(offerID);
}

void TStoreDialogController::onSearchResultsChanged(bool MoreResultsAvailable)
{
    if (!m_pStoreStorage)
        return;
    // The same translated text names the category object built in the constructor, so the selected
    // name matches it.
    setSelectedCategoryName(qtTrId("store_search_result_catergory_name"));
    onActiveFilterTagChanged();
    if (m_LastPurchasedOfferID != 0)
        selectOfferWithID(m_LastPurchasedOfferID);
    if (MoreResultsAvailable)
        informOfSearch("store_search_result_more_results_available");
}

void TStoreDialogController::onEmptySearchResultReceived()
{
    if (!m_pGameSession)
        return;
    // A search without hits goes back to the default page instead of leaving an empty list, and
    // the user is told why in a separate box.
    requestOffers(TStoreOpenParameters(), OpenedFromElsewhere);
    informOfSearch("store_search_result_empty");
}

// The text behind TextID needs a %1 for the search words. Nothing is shown while a search refresh
// is pending. The box has a controller of its own, so the many places that close or reuse the
// notification dialog do not take it away.
void TStoreDialogController::informOfSearch(const char *TextID)
{
    const auto pHandler = storeHandler();
    if (!pHandler || pHandler->isSearchRefreshPending() || !m_pStoreStorage)
        return;
    m_pInformationDialogController->setupMessageDialog(qtTrId("store_information"),
        qtTrId(TextID).arg(m_pStoreStorage->getSearchText()), gamewindow::makeOkButton());
}

void TStoreDialogController::selectOfferWithID(TOfferID OfferID)
{
    const auto found = std::find_if(m_AvailableOffers.begin(), m_AvailableOffers.end(),
        [OfferID](const QObject *pOffer) { return storeOfferHasID(pOffer, OfferID); });
    // An offer that is no longer in the list, for instance because the filter hides it, falls back
    // to the first one.
    const int index =
        found == m_AvailableOffers.end() ? 0 : static_cast<int>(found - m_AvailableOffers.begin());
    if (!m_AvailableOffers.isEmpty()) {
        if (m_SelectedOfferIndex != index) {
            m_SelectedOfferIndex = index;
            emit selectedOfferIndexChanged();
        }
        restartViewEvent();
    }
    // Used up even when nothing was found, so a later offer list does not jump back to an old
    // purchase.
    m_LastPurchasedOfferID = 0;
}

// Indexes outside the list are ignored and the selection stays. Choosing the selected offer again
// emits no signal but does restart the viewing time.
void TStoreDialogController::setSelectedOfferIndex(int Index)
{
    if (Index < 0 || Index >= m_AvailableOffers.size())
        return;
    if (m_SelectedOfferIndex != Index) {
        m_SelectedOfferIndex = Index;
        emit selectedOfferIndexChanged();
    }
    restartViewEvent();
}

// Each selection starts the wait from zero, so offers that are merely passed over while browsing
// are not reported as viewed.
void TStoreDialogController::restartViewEvent()
{
    m_ViewEventSent = false;
    m_ViewEventTimer.start();
}

void TStoreDialogController::onViewEventTimeoutElapsed()
{
    // The list may have changed or become empty while the timer ran. An empty category name stands
    // for the transaction history, and neither that nor the home page counts as viewing an offer.
    if (m_SelectedOfferIndex < 0 || m_SelectedOfferIndex >= m_AvailableOffers.size() || m_ViewEventSent ||
        m_SelectedCategoryName.isEmpty() || m_SelectedCategoryName == HomeCategoryName)
        return;
    const auto &quantities =
        static_cast<const TQmlStoreOffer *>(m_AvailableOffers[m_SelectedOfferIndex])->offer().quantities;
    if (quantities.empty())
        return;
    // The first quantity's ID is enough to find the offer in storage; the call then reports the
    // offer's other quantities too.
    sendOfferViewedEvents(quantities.front().offerID);
    m_ViewEventSent = true;
}

void TStoreDialogController::sendOfferViewedEvents(TOfferID OfferID)
{
    const auto pHandler = storeHandler();
    if (!pHandler || !m_pStoreStorage)
        return;
    // One event goes out per quantity: an offer with the quantities 11, 12 and 13 sends three,
    // whichever of these IDs was passed in.
    if (const TStoreOffer *pOffer = m_pStoreStorage->findOfferWithOfferID(OfferID))
        for (const TStoreOfferQuantityConfiguration &quantity : pOffer->quantities)
            pHandler->sendOfferViewedEvent(quantity.offerID);
}

QStringList TStoreDialogController::sortOrderModel() const
{
    return { qtTrId("store_sort_popularity"), qtTrId("store_sort_name"), qtTrId("store_sort_newest") };
}

int TStoreDialogController::selectedSortOrderIndex() const
{
    if (!m_pStoreStorage)
        return 0;
    const QStringList model = sortOrderModel();
    for (int i = 0; i < model.size(); ++i)
        if (storeSortOrderOfText(model[i]) == m_pStoreStorage->getSortOrder())
            return i;
    return 0;
}

// The order is put into storage before the list is rebuilt, as the rebuild fetches the offers from
// there. The server is told as well, but the new list does not wait for an answer.
void TStoreDialogController::setSelectedSortOrderIndex(int Index)
{
    const QStringList model = sortOrderModel();
    if (!m_pStoreStorage || Index < 0 || Index >= model.size())
        return;
    const EStoreSortOrder order = storeSortOrderOfText(model[Index]);
    m_pStoreStorage->setSortOrder(order);
    if (const auto pHandler = storeHandler())
        pHandler->sendStoreCodeEvent(static_cast<std::int32_t>(order));
    onActiveFilterTagChanged();
}

// Entry 0 stands for no filter and the stored tags follow it, so tag number n in storage sits at n
// + 1 here. The index methods below depend on this shift.
QStringList TStoreDialogController::filterTagsModel() const
{
    QStringList model { qtTrId("store_filter_tag_all") };
    if (m_pStoreStorage)
        for (const QString &tag : m_pStoreStorage->getFilterTags())
            model << qtTrId("store_filter_tag").arg(tag);
    return model;
}

int TStoreDialogController::selectedFilterTagIndex() const
{
    if (!m_pStoreStorage || m_pStoreStorage->getActiveFilterTag().isEmpty())
        return 0;
    // A tag that is active but no longer offered gives -1 from indexOf and is shown as entry 0.
    return std::max(
        0, filterTagsModel().indexOf(qtTrId("store_filter_tag").arg(m_pStoreStorage->getActiveFilterTag())));
}

void TStoreDialogController::setSelectedFilterTagIndex(int Index)
{
    const QStringList model = filterTagsModel();
    if (!m_pStoreStorage || Index < 0 || Index >= model.size())
        return;
    if (Index == 0) {
        // The empty tag means no filter, and nothing is sent to the server for it.
        m_pStoreStorage->setActiveFilterTag(QString());
    } else {
        // The tag is recovered by removing the text around it: with a pattern like "Tag: %1", the
        // entry "Tag: Mounts" loses "Tag: " and leaves "Mounts". This asks for a %1 at the start
        // or the end of the translation, since text on both sides would not be found as one piece.
        const QString tag = QString(model[Index]).remove(qtTrId("store_filter_tag").arg(QString()));
        m_pStoreStorage->setActiveFilterTag(tag);
        if (const auto pHandler = storeHandler())
            pHandler->sendStoreTextEvent(tag);
    }
    onActiveFilterTagChanged();
}

// Takes the parameters by value because it stamps them with the source before sending. Banner
// clicks bypass it and send the parameters stored with the banner unchanged.
void TStoreDialogController::requestOffers(TStoreOpenParameters Parameters, std::int32_t OpenSource)
{
    const auto pHandler = storeHandler();
    if (!pHandler)
        return;
    Parameters.openSource = OpenSource;
    pHandler->requestStoreOffers(Parameters);
}

// Does not change the selection itself: the selected name follows when the answer arrives in
// storage, so it cannot run ahead of the offers shown.
void TStoreDialogController::selectCategory(const QString &CategoryName)
{
    if (CategoryName == HomeCategoryName)
        requestOffers(TStoreOpenParameters(), OpenedFromTheStore);
    else
        requestOffers(TStoreOpenParameters::atCategoryName(CategoryName), OpenedFromTheStore);
}

void TStoreDialogController::requestJumpToOfferWithID(int QmlOfferID)
{
    requestOffers(TStoreOpenParameters::atOfferID(static_cast<TOfferID>(QmlOfferID)), OpenedFromTheStore);
}

void TStoreDialogController::requestSearch(const QString &SearchString)
{
    requestOffers(TStoreOpenParameters::atSearch(SearchString), OpenedFromTheStore);
}

void TStoreDialogController::openGetCoinsUrl()
{
    emit publishGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::OpenGetCoinsPage));
}

void TStoreDialogController::requestTradeCharacter()
{
    emit publishGameAction(std::make_shared<input::TGameActionOpenTradeCharacterDialog>());
}

void TStoreDialogController::openTransactionHistory()
{
    const auto pHandler = storeHandler();
    if (!pHandler)
        return;
    pHandler->openTransactionHistory(TransactionHistoryEntriesPerPage);
    // Shows what storage already holds while the answer is on its way. It has to run before the
    // loading flag is set, because it clears that flag itself.
    onTransactionHistoryChanged();
    m_TransactionHistoryLoading = true;
    emit transactionHistoryLoadingChanged();
}

// The page is counted from the one in storage and no counter is kept here. The answer comes back
// through onTransactionHistoryChanged.
void TStoreDialogController::nextTransactionPage()
{
    const auto pHandler = storeHandler();
    if (pHandler && m_pStoreStorage)
        pHandler->requestTransactionHistoryPage(
            TransactionHistoryEntriesPerPage, m_pStoreStorage->getTransactionHistory().currentPage + 1);
}

void TStoreDialogController::previousTransactionPage()
{
    const auto pHandler = storeHandler();
    if (pHandler && m_pStoreStorage)
        pHandler->requestTransactionHistoryPage(
            TransactionHistoryEntriesPerPage, m_pStoreStorage->getTransactionHistory().currentPage - 1);
}

void TStoreDialogController::onTransactionHistoryChanged()
{
    if (m_pStoreStorage) {
        // Built completely before the old page is let go, so the member goes straight from one
        // page to the next.
        auto pPage =
            std::make_unique<TQmlStoreTransactionHistoryPage>(m_pStoreStorage->getTransactionHistory());
        // QML may still read the old page in this turn of the event loop.
        if (m_pTransactionHistoryPage)
            m_pTransactionHistoryPage.release()->deleteLater();
        m_pTransactionHistoryPage = std::move(pPage);
    }
    // The history belongs to no category; the empty name also stops the view timer from reporting
    // the offer that is still selected.
    setSelectedCategoryName(QString());
    m_TransactionHistoryLoading = false;
    emit transactionHistoryLoadingChanged();
    emit transactionPageChanged();
}

// Banner addresses that are already built keep the old base; the new one is picked up when the
// next home page arrives.
void TStoreDialogController::onStoreImageBaseUrlChanged(QUrl StoreImageBaseUrl)
{
    if (!m_pImageManager)
        return;
    // The banners come from the same service, held to the same rules.
    m_pImageManager->setImageBaseUrl(StoreImageBaseUrl);
}

QObject *TStoreDialogController::dynamicallyLoadedImageManager() const
{
    return m_pImageManager.get();
}

// Missing client options count as a yes, so a purchase is not sent unasked just because the
// setting cannot be read.
bool TStoreDialogController::askBeforeBuying() const
{
    return !m_pClientOptions ||
        m_pClientOptions->getBoolOption(config::EClientOption::storeAskBeforeBuyingProducts);
}

bool TStoreDialogController::smoothTextureFiltering() const
{
    return m_pClientOptions && m_pClientOptions->getAntialiasingMode() == 1;
}

// One dialog is shared by progress, success and error texts. The result of an order therefore
// takes the place of its progress text instead of opening beside it.
void TStoreDialogController::notify(const QString &Caption, const QString &Message)
{
    m_pNotificationDialogController->setupMessageDialog(Caption, Message, gamewindow::makeOkButton());
}

void TStoreDialogController::tryOutfitForCurrentOffer()
{
    if (!m_pGameSession || !m_pStoreStorage || m_SelectedOfferIndex < 0 ||
        m_SelectedOfferIndex >= m_AvailableOffers.size())
        return;
    auto *pShown = static_cast<TQmlStoreOffer *>(m_AvailableOffers[m_SelectedOfferIndex]);
    const std::vector<TStoreOfferQuantityConfiguration> &quantities = pShown->offer().quantities;
    if (quantities.empty())
        return;
    // Visualisation and try-on kind are taken from storage, while the shown object is asked for
    // the gender on display, which the view can change. The offer may have left storage meanwhile,
    // and then nothing happens.
    const TStoreOffer *pOffer = m_pStoreStorage->findOfferWithOfferID(quantities.front().offerID);
    if (!pOffer)
        return;
    const auto *pVisualisation = static_cast<const TQmlStoreVisualisation *>(pShown->visualisation());
    const std::uint16_t appearanceType =
        storeTryOnAppearanceType(pOffer->visualisation, pVisualisation->genderToShow());
    if (appearanceType == 0)
        return;
    // The outfit dialog's preview kinds: 1 tries on an outfit, 3 a mount.
    switch (pOffer->tryOnType) {
    case EStoreTryOnType::Outfit:
        emit publishGameAction(
            std::make_shared<input::TGameActionRequestOutfitsFromServer>(1, appearanceType, 0));
        break;
    case EStoreTryOnType::Mount:
        emit publishGameAction(
            std::make_shared<input::TGameActionRequestOutfitsFromServer>(3, appearanceType, 0));
        break;
    case EStoreTryOnType::Nothing:
        break;
    }
}

// An order takes one of three ways: an offer that needs details is sent at once so that the server
// asks for them, an offer to be confirmed opens the confirmation dialog, and the rest is bought
// directly. The first way does not call onPurchaseSent, because nothing has been bought yet.
void TStoreDialogController::buyOffer(int QmlOfferID)
{
    const auto pHandler = storeHandler();
    if (!pHandler || !m_pStoreStorage)
        return;
    const auto offerID = static_cast<TOfferID>(QmlOfferID);
    const TStoreOffer *pOffer = m_pStoreStorage->findOfferWithOfferID(offerID);
    if (!pOffer)
        return;
    if (pOffer->needsUserConfiguration) {
        // The server answers with what it needs to know for this offer.
        pHandler->buyStoreOffer(offerID);
        notify(qtTrId("store_configuring_order_caption"), qtTrId("store_configuring_order"));
        return;
    }
    if (askBeforeBuying()) {
        // Started from a fresh record, so a name or world entered for an earlier order cannot end
        // up in this one.
        m_PendingPurchase = TPendingPurchase();
        m_PendingPurchase.offerID = offerID;
        m_pPurchaseConfirmationDialogController->showDialog(
            offerID, *pOffer, m_pStoreDescriptionManager, smoothTextureFiltering(), true);
        return;
    }
    // A purchase made before the viewing time has passed still reports the view, and does so ahead
    // of the order. If the timer has already reported it, it is not sent twice.
    if (!m_ViewEventSent)
        sendOfferViewedEvents(offerID);
    pHandler->buyStoreOffer(offerID);
    onPurchaseSent(offerID);
}

// Second half of both the plain and the configured purchase, also called for the extra
// confirmation. The offer comes as an argument; what kind of order it is stands in
// m_PendingPurchase.
void TStoreDialogController::onPurchaseConfirmed(
    dravo::store::TOfferID OfferIDToPurchase, bool AskForConfirmationAgainForOtherPurchases)
{
    if (!m_pGameSession)
        return;
    if (!m_ViewEventSent)
        sendOfferViewedEvents(OfferIDToPurchase);
    // Must come before onPurchaseSent, which sets the pending type back to Regular; the other way
    // round, a name change would go out as an ordinary purchase.
    sendPendingPurchase(OfferIDToPurchase);
    onPurchaseSent(OfferIDToPurchase);
    if (m_pClientOptions)
        m_pClientOptions->setBoolOption(
            config::EClientOption::storeAskBeforeBuyingProducts, AskForConfirmationAgainForOtherPurchases);
}

// The pending type selects the message and the entered details that go with it. A new kind of
// purchase needs a case here and a method that fills the record before confirmConfiguredPurchase.
void TStoreDialogController::sendPendingPurchase(TOfferID OfferID)
{
    const auto pHandler = storeHandler();
    if (!pHandler)
        return;
    switch (m_PendingPurchase.type) {
    case EPendingPurchaseType::Regular:
        pHandler->buyStoreOffer(OfferID);
        break;
    case EPendingPurchaseType::CharacterNameChange:
        pHandler->buyCharacterNameChange(OfferID, m_PendingPurchase.enteredName);
        break;
    case EPendingPurchaseType::CharacterWorldTransfer:
        pHandler->buyCharacterWorldTransfer(OfferID, m_PendingPurchase.targetWorldName);
        break;
    case EPendingPurchaseType::Hireling:
        pHandler->buyHireling(OfferID, m_PendingPurchase.enteredName, m_PendingPurchase.hirelingSex);
        break;
    case EPendingPurchaseType::MainCharacterChange:
        pHandler->buyMainCharacterChange(OfferID, m_PendingPurchase.chosenMainCharacter);
        break;
    case EPendingPurchaseType::ExtraConfirmed:
        pHandler->buyConfirmedStoreOffer(OfferID);
        break;
    }
}

void TStoreDialogController::onPurchaseSent(TOfferID OfferID)
{
    notify(qtTrId("store_processing_order_caption"), qtTrId("store_processing_order"));
    m_ViewEventSent = false;
    // The next order must not inherit the kind of this one. The entered details stay in the
    // record, but a Regular order does not read them.
    m_PendingPurchase.type = EPendingPurchaseType::Regular;
    // The view was reported before the purchase at the latest, so a timer still running would
    // report it a second time.
    m_ViewEventTimer.stop();
    // The offer list the server sends after the purchase keeps the filter
    // and selects the bought offer again.
    if (m_pStoreStorage)
        m_pStoreStorage->setKeepActiveFilterTag(true);
    // Read when the next offers or search results arrive, then cleared there; 0 means that no
    // purchase is waiting to be selected again.
    m_LastPurchasedOfferID = OfferID;
}

// Name change, world transfer, main character change and hireling meet here once their details are
// entered. The confirmation is shown regardless of the askBeforeBuying setting, and nothing is
// sent until onPurchaseConfirmed reads the record stored here.
void TStoreDialogController::confirmConfiguredPurchase(TPendingPurchase Purchase)
{
    if (!m_pGameSession || !m_pStoreStorage)
        return;
    m_PendingPurchase = std::move(Purchase);
    const TStoreOffer *pOffer = m_pStoreStorage->findOfferWithOfferID(m_PendingPurchase.offerID);
    // The offers may have changed while the user was typing. An offer that is gone ends the
    // purchase without a message.
    if (!pOffer)
        return;
    if (m_PendingPurchase.type == EPendingPurchaseType::Hireling) {
        m_pPurchaseConfirmationDialogController->showHirelingPurchaseDialog(m_PendingPurchase.offerID,
            *pOffer, m_PendingPurchase.hirelingSex, m_pStoreDescriptionManager, smoothTextureFiltering(),
            false);
    } else {
        m_pPurchaseConfirmationDialogController->showDialog(
            m_PendingPurchase.offerID, *pOffer, m_pStoreDescriptionManager, smoothTextureFiltering(), false);
    }
}

void TStoreDialogController::onNewCharacterNameRequested(dravo::store::TOfferID OfferIDForNameChange)
{
    // Takes down the configuring notice that buyOffer put up, which would otherwise stay beside
    // the question it announced.
    m_pNotificationDialogController->closeDialog();
    // The generic text dialog hands back just the text, so the offer has to be remembered here.
    // The world, main character and hireling dialogs return the offer's ID themselves.
    m_NameChangeOfferID = OfferIDForNameChange;
    m_pNewCharacterNameDialogController->showDialogWithText(QString());
}

void TStoreDialogController::onNewCharacterNameEntered(QString NewName)
{
    TPendingPurchase purchase;
    purchase.type = EPendingPurchaseType::CharacterNameChange;
    purchase.offerID = m_NameChangeOfferID;
    purchase.enteredName = std::move(NewName);
    confirmConfiguredPurchase(std::move(purchase));
}

void TStoreDialogController::onCharacterWorldTransferWorldRequested(
    dravo::store::TOfferID OfferID, dravo::store::TWorldTransferInformation WorldTransferInfo)
{
    if (!m_pGameSession)
        return;
    m_pNotificationDialogController->closeDialog();
    // A player creature already gone leaves the name empty; the dialog still asks for the world.
    const auto pPlayer = m_pGameSession->getPlayerCreature().lock();
    m_pCharacterWorldTransferDialogController->showDialog(
        OfferID, pPlayer ? pPlayer->getName() : QString(), std::move(WorldTransferInfo));
}

void TStoreDialogController::onCharacterWorldTransferWorldEntered(
    dravo::store::TOfferID OfferID, QString WorldName)
{
    TPendingPurchase purchase;
    purchase.type = EPendingPurchaseType::CharacterWorldTransfer;
    purchase.offerID = OfferID;
    purchase.targetWorldName = std::move(WorldName);
    confirmConfiguredPurchase(std::move(purchase));
}

void TStoreDialogController::onMainCharChangeRequested(dravo::store::TOfferID OfferID,
    std::vector<dravo::store::TPossibleMainCharacterInformation> PossibleMainCharInfo)
{
    if (!m_pGameSession)
        return;
    m_pNotificationDialogController->closeDialog();
    m_pMainCharacterChangeDialogController->showDialog(OfferID, std::move(PossibleMainCharInfo));
}

void TStoreDialogController::onMainCharChangeConfigurationFinished(
    dravo::store::TOfferID OfferID, QString ChosenMainChar)
{
    TPendingPurchase purchase;
    purchase.type = EPendingPurchaseType::MainCharacterChange;
    purchase.offerID = OfferID;
    purchase.chosenMainCharacter = std::move(ChosenMainChar);
    confirmConfiguredPurchase(std::move(purchase));
}

void TStoreDialogController::onHirelingConfigurationRequested(dravo::store::TOfferID OfferIDForHireling)
{
    m_pNotificationDialogController->closeDialog();
    m_pHirelingConfigurationDialogController->showDialog(OfferIDForHireling);
}

void TStoreDialogController::onHirelingConfigurationFinished(
    quint32 OfferID, QString ChosenName, int ChosenSex)
{
    TPendingPurchase purchase;
    purchase.type = EPendingPurchaseType::Hireling;
    purchase.offerID = OfferID;
    purchase.enteredName = std::move(ChosenName);
    purchase.hirelingSex = ChosenSex;
    confirmConfiguredPurchase(std::move(purchase));
}

void TStoreDialogController::onConfirmationDialogRequested(dravo::store::TOfferID OfferID, QString Message)
{
    if (!m_pGameSession)
        return;
    m_pNotificationDialogController->closeDialog();
    using Button = gamewindow::TMessageDialogButton;
    using Identifier = Button::EMessageDialogButtonIdentifier;
    m_pExtraConfirmationDialogController->setupMessageDialog(qtTrId("store_extra_confirmation_caption"),
        Message,
        { Button(Identifier::OK, qtTrId("ok")),
            Button(Identifier::CANCEL, qtTrId("cancel"), Button::EscapeKey) });
    // The message dialog reports a bare click, so the offer in question is kept until the OK slot
    // reads it. The Escape key acts as cancel and buys nothing.
    m_ExtraConfirmationOfferID = OfferID;
}

void TStoreDialogController::onExtraConfirmDialogClickedOK()
{
    // Set before onPurchaseConfirmed, which passes it on to sendPendingPurchase; as ExtraConfirmed
    // the order goes out through buyConfirmedStoreOffer and not as a plain purchase again.
    m_PendingPurchase.type = EPendingPurchaseType::ExtraConfirmed;
    if (m_pStoreStorage && m_pStoreStorage->findOfferWithOfferID(m_ExtraConfirmationOfferID))
        onPurchaseConfirmed(m_ExtraConfirmationOfferID, askBeforeBuying());
    m_pExtraConfirmationDialogController->closeDialog();
}

void TStoreDialogController::onExtraConfirmDialogClickedNotOK()
{
    m_pExtraConfirmationDialogController->closeDialog();
}

void TStoreDialogController::onPurchaseSuccessNotification(QString SuccessMessage)
{
    // The progress notice goes first, even when there is no player data and the success cannot be
    // shown.
    m_pNotificationDialogController->closeDialog();
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    if (!pPlayerData)
        return;
    const QString message = SuccessMessage.trimmed();
    if (!pPlayerData->isFighting()) {
        m_pPurchaseSuccessDialogController->showDialog(message);
        return;
    }
    // A dialog would get in the way of the fight.
    using input::TGameActionAddTextMessage;
    const QColor color(PurchaseSuccessMessageColor);
    // The option covers just the message over the game world; the chat line below is written in
    // any case, so the result is not lost when the option is off.
    if (m_pClientOptions &&
        m_pClientOptions->getBoolOption(config::EClientOption::gameWindowShowStoreMessages))
        emit publishGameAction(std::make_shared<TGameActionAddTextMessage>(
            TGameActionAddTextMessage::BeneathMiddleWorldmapMessageType, message, color));
    emit publishGameAction(std::make_shared<TGameActionAddTextMessage>(
        TGameActionAddTextMessage::SystemChatMessageType, message, color));
}

void TStoreDialogController::onTransferSuccessNotification(QString SuccessMessage)
{
    notify(qtTrId("store_success_caption"), SuccessMessage);
}

void TStoreDialogController::onPurchaseErrorNotification(QString ErrorMessage)
{
    notify(qtTrId("store_purchase_failed"), ErrorMessage);
    // A failed order brings no offer list of its own. The next list must not be taken for one, so
    // the kept filter and the offer to select again are both withdrawn.
    if (m_pStoreStorage)
        m_pStoreStorage->setKeepActiveFilterTag(false);
    m_LastPurchasedOfferID = 0;
}

void TStoreDialogController::onTransferErrorNotification(QString ErrorMessage)
{
    notify(qtTrId("store_transfer_failed"), ErrorMessage);
}

void TStoreDialogController::onTransactionHistoryErrorNotification(QString ErrorMessage)
{
    notify(qtTrId("store_history_error"), ErrorMessage);
    // No new history will arrive to clear the flag after an error, so it is cleared here. The
    // details dialog is closed for the same reason, as it may still be waiting in its loading
    // view.
    m_TransactionHistoryLoading = false;
    emit transactionHistoryLoadingChanged();
    m_pTransactionDetailsDialogController->closeDialog();
}

void TStoreDialogController::onInformationNotification(QString InformationMessage)
{
    notify(qtTrId("store_information"), InformationMessage);
}

void TStoreDialogController::requestTransferCredits()
{
    if (!m_pStoreStorage)
        return;
    const TStoreCredits transferable = m_pStoreStorage->getBalance().confirmed;
    const TStoreCredits packetSize = m_pStoreStorage->getCreditPacketSize();
    // Only confirmed coins can be given away, and at least one packet is needed. With a packet
    // size of 25, a balance of 25 opens the dialog and 24 brings the notice.
    if (transferable >= packetSize)
        m_pTransferCreditsDialogController->showDialog(transferable, packetSize);
    else
        notify(qtTrId("store_not_enough_coins_for_transfer_caption"),
            qtTrId("store_not_enough_coins_for_transfer"));
}

void TStoreDialogController::onTransferCoinsReceipientAndAmountSpecified(
    QString Receipient, dravo::store::TStoreCredits TransferAmount)
{
    if (const auto pHandler = storeHandler())
        pHandler->transferCredits(Receipient, TransferAmount);
}

// Lets other parts of the client take the notification away. Null and other kinds of action are
// ignored.
void TStoreDialogController::handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->getActionType() == input::EGameActionType::CloseStoreNotification)
        m_pNotificationDialogController->closeDialog();
}

void TStoreDialogController::requestTransactionDetailsAndShowPage(int TransactionID)
{
    // The dialog waits in its loading view; details asked for earlier stay
    // until the new ones arrive.
    m_pTransactionDetailsDialogController->showDialog();
    // Stored before the request is published, so that an answer arriving during the emit already
    // finds the ID it is compared with.
    m_RequestedTransactionID = TransactionID;
    emit publishGameAction(
        std::make_shared<input::TGameActionRequestTransactionDetailsFromServer>(TransactionID));
}

void TStoreDialogController::onTransactionDetailsLoaded()
{
    if (!m_pStoreStorage)
        return;
    const TStoreTransactionDetails &details = m_pStoreStorage->getTransactionDetails();
    // Late details of an entry asked for before belong to no open question.
    if (details.transactionID != static_cast<std::uint32_t>(m_RequestedTransactionID))
        return;
    m_pTransactionDetailsDialogController->setTransactionDetails(details);
}

} // namespace dravo::store
