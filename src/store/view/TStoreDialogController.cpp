#include "store/view/TStoreDialogController.h"

#include "creatures/creature/TCreature.h"
#include "game/IGameSession.h"
#include "game/view/outfits/THirelingDialogControllers.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "input/gameactions/TGameActionSimple.h"
#include "input/gameactions/WebsiteGameActions.h"
#include "shared/randomnumbergenerator/TRandomNumberGenerator.h"
#include "store/handlers/TStoreDescriptionManager.h"
#include "store/handlers/TStoreProtocolMessageHandler.h"
#include "store/qml/TQmlStoreOffer.h"
#include "store/qml/TQmlStoreRecords.h"
#include "store/qml/TQmlStoreTransactionHistory.h"
#include "store/storage/TStoreStorage.h"
#include "store/view/TCharacterWorldTransferDialogController.h"
#include "store/view/TMainCharacterChangeDialogController.h"

#include <QtDebug>

#include <algorithm>
#include <functional>

namespace dravo::store {

const QString TStoreDialogController::HomeCategoryName = QStringLiteral("Home");

namespace {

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

bool storeOfferHasID(const QObject *pOffer, TOfferID OfferID)
{
    const auto &quantities = static_cast<const TQmlStoreOffer *>(pOffer)->offer().quantities;
    return std::any_of(quantities.begin(), quantities.end(),
        [OfferID](const TStoreOfferQuantityConfiguration &quantity) { return quantity.offerID == OfferID; });
}

EStoreSortOrder storeSortOrderOfText(const QString &Text)
{
    if (Text == qtTrId("store_sort_name"))
        return EStoreSortOrder::Name;
    if (Text == qtTrId("store_sort_newest"))
        return EStoreSortOrder::Newest;
    return EStoreSortOrder::Popularity;
}

} // namespace

TStoreDialogController::TStoreDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pCharacterWorldTransferDialogController(
          std::make_shared<TCharacterWorldTransferDialogController>(pEngine, pParentItem))
    , m_pMainCharacterChangeDialogController(
          std::make_shared<TMainCharacterChangeDialogController>(pEngine, pParentItem))
    , m_pHirelingConfigurationDialogController(
          std::make_shared<game::THirelingConfigurationDialogController>(pEngine, pParentItem))
    , m_pStoreDescriptionManager(std::make_shared<TStoreDescriptionManager>())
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
        &TStoreDialogController::onHirelingConfigurationDone);
    m_ViewEventTimer.setSingleShot(true);
    m_ViewEventTimer.setInterval(ViewEventDelayMilliseconds);
    connect(&m_ViewEventTimer, &QTimer::timeout, this, &TStoreDialogController::onViewEventTimeoutElapsed);
}

TStoreDialogController::~TStoreDialogController()
{
    closeDialog();
}

std::shared_ptr<TStoreProtocolMessageHandler> TStoreDialogController::storeHandler() const
{
    return m_pGameSession ? m_pGameSession->getStoreProtocolMessageHandler() : nullptr;
}

void TStoreDialogController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    closeDialog();
    m_ConnectionManager.disconnectAll();
    m_pStoreStorage.reset();
    m_pGameSession = std::move(pGameSession);
    m_pStoreDescriptionManager->setStoreProtocolMessageHandler(storeHandler());
    if (!m_pGameSession)
        return;
    const auto pHandler = storeHandler();
    using Handler = TStoreProtocolMessageHandler;
    m_ConnectionManager.add(
        connect(pHandler.get(), &Handler::requestOpenStoreDialog, this, &TStoreDialogController::showDialog));
    m_ConnectionManager.add(connect(pHandler.get(), &Handler::storeImageBaseUrlChanged, this,
        &TStoreDialogController::onStoreImageBaseUrlChanged));
    m_ConnectionManager.add(connect(pHandler.get(), &Handler::requestCharacterWorldChangeInputDialog, this,
        &TStoreDialogController::onRequestCharacterWorldChangeInputDialog));
    m_ConnectionManager.add(connect(pHandler.get(), &Handler::requestMainCharacterChangeInputDialog, this,
        &TStoreDialogController::onRequestMainCharacterChangeInputDialog));
    m_ConnectionManager.add(connect(pHandler.get(), &Handler::requestHirelingInputDialog,
        m_pHirelingConfigurationDialogController.get(),
        qOverload<quint32>(&game::THirelingConfigurationDialogController::showDialog)));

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
}

void TStoreDialogController::createDialog()
{
    if (dialogItem())
        return;
    createDialogItem(QUrl(QStringLiteral("qrc:/qml/StoreDialog.qml")));
}

void TStoreDialogController::showDialog()
{
    onCategoriesChanged();
    if (!m_StoreOpenedTime.isValid()) {
        createDialog();
        TDialogControllerBase::showDialog();
        m_StoreOpenedTime.start();
    }
    if (const auto pHandler = storeHandler())
        pHandler->setStoreDialogOpen(true);
}

void TStoreDialogController::closeDialog()
{
    m_pStoreDescriptionManager->clear();
    m_pTransactionHistoryPage.reset();
    m_TransactionHistoryLoading = false;
    replaceObjects(m_CategoryList, {}, &TStoreDialogController::categoryListChanged);
    replaceObjects(m_AvailableOffers, {}, &TStoreDialogController::availableOffersChanged);
    m_ViewEventSent = false;
    m_SelectedOfferIndex = -1;
    m_ViewEventTimer.stop();
    TDialogControllerBase::closeDialog();
    m_pCharacterWorldTransferDialogController->closeDialog();
    m_pMainCharacterChangeDialogController->closeDialog();
    m_pHirelingConfigurationDialogController->closeDialog();
    if (m_pStoreStorage) {
        m_pStoreStorage->setCategoriesLoaded(false);
        m_pStoreStorage->setSortOrder(EStoreSortOrder::Popularity);
    }
    if (const auto pHandler = storeHandler()) {
        if (m_StoreOpenedTime.isValid())
            pHandler->sendStoreNumberEvent(static_cast<std::uint32_t>(m_StoreOpenedTime.elapsed() / 1000));
        pHandler->setStoreDialogOpen(false);
    }
    m_StoreOpenedTime.invalidate();
}

void TStoreDialogController::replaceObjects(
    QList<QObject *> &Objects, QList<QObject *> NewObjects, void (TStoreDialogController::*pSignal)())
{
    const QList<QObject *> oldObjects = std::exchange(Objects, std::move(NewObjects));
    if (oldObjects.isEmpty() && Objects.isEmpty())
        return;
    emit std::invoke(pSignal, this);
    for (QObject *pObject : oldObjects)
        pObject->deleteLater();
}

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
    QList<QObject *> categories { new TQmlStoreCategory(HomeCategoryName, {}, {}) };
    for (const TStoreCategory &category : m_pStoreStorage->getCategories()) {
        QList<QObject *> subcategories;
        for (const TStoreCategory &subcategory : category.subcategories)
            subcategories << new TQmlStoreCategory(subcategory.name, subcategory.imageIdentifiers, {});
        categories << new TQmlStoreCategory(category.name, category.imageIdentifiers, subcategories);
    }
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

void TStoreDialogController::onHomePageChanged()
{
    if (!m_pStoreStorage)
        return;
    setSelectedCategoryName(HomeCategoryName);
    onActiveFilterTagChanged();
    m_FeaturedOffers.clear();
    for (const TStoreFeaturedOffer &featured : m_pStoreStorage->getFeaturedOffers())
        m_FeaturedOffers << m_StoreImageBaseUrl.toString() + QLatin1Char('/') + featured.imageName;
    emit featuredOffersChanged();
    // A banner shown for 0 seconds would make the page's timer spin.
    m_DisplayTimePerFeature = std::max(1, m_pStoreStorage->getDisplayTimePerFeature()) * 1000;
    emit displayTimePerFeatureChanged();
    m_FeaturedOfferIndex = m_FeaturedOffers.isEmpty()
        ? -1
        : ::shared::getRandomNumberGenerator()->uniform(0, static_cast<int>(m_FeaturedOffers.size()) - 1);
    emit featuredOfferIndexChanged();
}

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
    m_FeaturedOfferIndex = (m_FeaturedOfferIndex + count - 1) % count;
    emit featuredOfferIndexChanged();
}

void TStoreDialogController::onFeaturedOfferClicked()
{
    const auto pHandler = storeHandler();
    if (!pHandler || !m_pStoreStorage || m_FeaturedOfferIndex < 0)
        return;
    const std::vector<TStoreFeaturedOffer> &featured = m_pStoreStorage->getFeaturedOffers();
    if (static_cast<std::size_t>(m_FeaturedOfferIndex) < featured.size())
        pHandler->requestStoreOffers(featured[static_cast<std::size_t>(m_FeaturedOfferIndex)].openParameters);
}

void TStoreDialogController::onActiveFilterTagChanged()
{
    QList<QObject *> offers;
    if (m_pStoreStorage) {
        std::vector<TStoreOffer> storeOffers = m_pStoreStorage->getOffers();
        offers.reserve(static_cast<int>(storeOffers.size()));
        for (TStoreOffer &offer : storeOffers)
            offers << new TQmlStoreOffer(std::move(offer), m_pStoreDescriptionManager);
    }
    const QList<QObject *> oldOffers = std::exchange(m_AvailableOffers, offers);
    emit filterTagsChanged();
    emit selectedFilterTagIndexChanged();
    emit availableOffersChanged();
    for (QObject *pOffer : oldOffers)
        pOffer->deleteLater();
    if (m_AvailableOffers.isEmpty())
        return;
    if (m_SelectedOfferIndex != 0) {
        m_SelectedOfferIndex = 0;
        emit selectedOfferIndexChanged();
    }
    restartViewEvent();
}

void TStoreDialogController::onOffersChanged(dravo::store::TOfferID PreselectedOfferID)
{
    if (!m_pStoreStorage)
        return;
    if (const TStoreCategory *pCategory = m_pStoreStorage->getCurrentCategory())
        setSelectedCategoryName(pCategory->name);
    onActiveFilterTagChanged();
    const TOfferID offerID = PreselectedOfferID != 0 ? PreselectedOfferID : m_LastPurchasedOfferID;
    if (offerID != 0)
        selectOfferWithID(offerID);
}

void TStoreDialogController::onSearchResultsChanged(bool MoreResultsAvailable)
{
    if (!m_pStoreStorage)
        return;
    setSelectedCategoryName(qtTrId("store_search_result_catergory_name"));
    onActiveFilterTagChanged();
    if (m_LastPurchasedOfferID != 0)
        selectOfferWithID(m_LastPurchasedOfferID);
    Q_UNUSED(MoreResultsAvailable)
}

void TStoreDialogController::onEmptySearchResultReceived()
{
    requestOffers(static_cast<std::int32_t>(EStoreOpenAction::None), QString(), 0, 0);
}

void TStoreDialogController::selectOfferWithID(TOfferID OfferID)
{
    const auto found = std::find_if(m_AvailableOffers.begin(), m_AvailableOffers.end(),
        [OfferID](const QObject *pOffer) { return storeOfferHasID(pOffer, OfferID); });
    const int index =
        found == m_AvailableOffers.end() ? 0 : static_cast<int>(found - m_AvailableOffers.begin());
    if (!m_AvailableOffers.isEmpty()) {
        if (m_SelectedOfferIndex != index) {
            m_SelectedOfferIndex = index;
            emit selectedOfferIndexChanged();
        }
        restartViewEvent();
    }
    m_LastPurchasedOfferID = 0;
}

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

void TStoreDialogController::restartViewEvent()
{
    m_ViewEventSent = false;
    m_ViewEventTimer.start();
}

void TStoreDialogController::onViewEventTimeoutElapsed()
{
    if (m_SelectedOfferIndex < 0 || m_SelectedOfferIndex >= m_AvailableOffers.size() || m_ViewEventSent ||
        m_SelectedCategoryName.isEmpty() || m_SelectedCategoryName == HomeCategoryName)
        return;
    const auto &quantities =
        static_cast<const TQmlStoreOffer *>(m_AvailableOffers[m_SelectedOfferIndex])->offer().quantities;
    if (quantities.empty())
        return;
    sendOfferViewedEvents(quantities.front().offerID);
    m_ViewEventSent = true;
}

void TStoreDialogController::sendOfferViewedEvents(TOfferID OfferID)
{
    const auto pHandler = storeHandler();
    if (!pHandler || !m_pStoreStorage)
        return;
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
    return std::max(
        0, filterTagsModel().indexOf(qtTrId("store_filter_tag").arg(m_pStoreStorage->getActiveFilterTag())));
}

void TStoreDialogController::setSelectedFilterTagIndex(int Index)
{
    const QStringList model = filterTagsModel();
    if (!m_pStoreStorage || Index < 0 || Index >= model.size())
        return;
    if (Index == 0) {
        m_pStoreStorage->setActiveFilterTag(QString());
    } else {
        const QString tag = QString(model[Index]).remove(qtTrId("store_filter_tag").arg(QString()));
        m_pStoreStorage->setActiveFilterTag(tag);
        if (const auto pHandler = storeHandler())
            pHandler->sendStoreTextEvent(tag);
    }
    onActiveFilterTagChanged();
}

void TStoreDialogController::requestOffers(
    std::int32_t OpenAction, const QString &Text, TOfferID OfferID, std::int32_t OpenSource)
{
    const auto pHandler = storeHandler();
    if (!pHandler)
        return;
    TStoreOpenParameters parameters;
    parameters.openAction = OpenAction;
    parameters.categoryOrSearchText = Text;
    parameters.offerID = OfferID;
    parameters.openSource = OpenSource;
    pHandler->requestStoreOffers(parameters);
}

void TStoreDialogController::selectCategory(const QString &CategoryName)
{
    if (CategoryName == HomeCategoryName)
        requestOffers(static_cast<std::int32_t>(EStoreOpenAction::None), QString(), 0, 1);
    else
        requestOffers(static_cast<std::int32_t>(EStoreOpenAction::CategoryName), CategoryName, 0, 1);
}

void TStoreDialogController::requestJumpToOfferWithID(int QmlOfferID)
{
    requestOffers(static_cast<std::int32_t>(EStoreOpenAction::OfferID), QString(),
        static_cast<TOfferID>(QmlOfferID), 1);
}

void TStoreDialogController::requestSearch(const QString &SearchString)
{
    requestOffers(static_cast<std::int32_t>(EStoreOpenAction::Search), SearchString, 0, 1);
}

void TStoreDialogController::openGetCoinsUrl()
{
    emit publishGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(input::OpenStoreGetCoinsUrlActionType));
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
    onTransactionHistoryChanged();
    m_TransactionHistoryLoading = true;
    emit transactionHistoryLoadingChanged();
}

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
        auto pPage =
            std::make_unique<TQmlStoreTransactionHistoryPage>(m_pStoreStorage->getTransactionHistory());
        // QML may still read the old page in this turn of the event loop.
        if (m_pTransactionHistoryPage)
            m_pTransactionHistoryPage.release()->deleteLater();
        m_pTransactionHistoryPage = std::move(pPage);
    }
    setSelectedCategoryName(QString());
    m_TransactionHistoryLoading = false;
    emit transactionHistoryLoadingChanged();
    emit transactionPageChanged();
}

void TStoreDialogController::onStoreImageBaseUrlChanged(QUrl StoreImageBaseUrl)
{
    m_StoreImageBaseUrl = std::move(StoreImageBaseUrl);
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

void TStoreDialogController::onHirelingConfigurationDone(quint32 OfferID, QString ChosenName, int ChosenSex)
{
    if (const auto pHandler = storeHandler())
        pHandler->buyHireling(OfferID, ChosenName, ChosenSex);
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
