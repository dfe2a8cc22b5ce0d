/*
 * Connects the market dialog's QML item with the session's market storage and protocol handler.
 * The player's choices arrive as slots, which change the filter state or the selected object and
 * send requests; answers come back as storage signals and are written into the QML item as
 * properties. Filter slots share one sequence: clear the item view, update the index fields, build
 * a filter from them, apply it to the list, then reselect. A session has to be connected before
 * requests go out, and setItemProperty drops its value while no dialog item exists.
 */
#include "market/view/TMarketController.h"

#include "appearances/manager/TAppearancesManager.h"
#include "appearances/types/EAppearanceCategory.h"
#include "appearances/types/TAppearanceType.h"
#include "appearances/types/TSpecialMeaningAppearanceIds.h"
#include "config/clientoptions/TClientOptions.h"
#include "container/providers/ObjectCategoryText.h"
#include "container/view/dialogs/ObjectCategoryList.h"
#include "container/view/dialogs/TStashDialogController.h"
#include "game/IGameSession.h"
#include "game/player/TPlayerData.h"
#include "gamewindow/dialogs/TMessageDialogButton.h"
#include "input/dialoghelpers/DialogTextHelpers.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"
#include "market/handlers/TMarketProtocolMessageHandler.h"
#include "market/storage/TMarketStorage.h"
#include "market/view/MarketTexts.h"
#include "store/storage/TStoreStorage.h"

#include <QUrl>
#include <QVariant>

#include <algorithm>

namespace dravo::market {

namespace {

// The cast carries the number over unchanged, so the values that input::offerTypeFromString
// returns must agree with those of EMarketOfferType.
EMarketOfferType offerTypeOf(const QString &text)
{
    return static_cast<EMarketOfferType>(input::offerTypeFromString(text));
}

} // namespace

// m_pClientOptions takes a copy of the pointer before the parameter is moved into m_ItemList.
// Members are initialised in the order of their declaration, so the two fields must keep that
// order in the class.
TMarketController::TMarketController(
    QQmlEngine *pEngine, QQuickItem *pParentItem, std::shared_ptr<config::TClientOptions> pClientOptions)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pClientOptions(pClientOptions)
    , m_Categories(container::makeSortedObjectCategoryList())
    , m_ItemList(true, false, false, std::move(pClientOptions))
    , m_MessageDialog(pEngine, pParentItem)
{
    emit categoriesModelChanged();
    m_MessageDialog.setCloseOnButtonClick(true);
    // The locker-only choice outlives the dialog and the session.
    if (m_pClientOptions) {
        // This connection is not put into m_SessionConnections, so it stays when
        // connectToGameSession drops the others.
        connect(m_pClientOptions.get(), &config::TClientOptions::marketOtpionsChanged, this,
            &TMarketController::onMarketOptionsChagend);
        // The stored choice is loaded before showLockerOnlyChanged is connected below, so this
        // first load is not written back to the options.
        onMarketOptionsChagend();
    }
    connect(&m_ItemList, &appearances::TAppearanceTypeListModelSortFilterProxy::showLockerOnlyChanged, this,
        &TMarketController::onShowLockerOnlyChanged);
}

TMarketController::~TMarketController()
{
    // Runs before the members are destroyed, so that no storage or handler signal reaches a
    // controller that is partly gone.
    m_SessionConnections.disconnectAll();
}

// Detaches from the previous session completely before taking the new one. A null session is
// accepted: it leaves an empty item list, no player data and no session connections.
void TMarketController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Has to come while m_pGameSession is still the previous session, because destroyDialog resets
    // the market storage of the session it finds there.
    destroyDialog();
    // The senders belong to the session about to be released, so their connections go before the
    // pointer is replaced below.
    m_SessionConnections.disconnectAll();
    m_pPlayerData.reset();
    m_ItemList.connectToStorages(nullptr, nullptr, nullptr, nullptr);
    m_pGameSession = std::move(pGameSession);
    // Comes after the new pointer is set, since the list is read from that session's appearances.
    // With a null session it empties the list.
    fillItemList();
    if (!m_pGameSession)
        return;
    m_pPlayerData = m_pGameSession->getPlayerData();
    // The depot's counts, which the market entry brings, stand beside the names.
    m_ItemList.connectToStorages(
        m_pPlayerData, m_pGameSession->getItemPriceStorage(), nullptr, m_pGameSession->getMarketStorage());
    // Each connection goes through m_SessionConnections, because disconnectAll is what ends them
    // at the next session change. A connection made here without it would go on delivering as long
    // as its sender lived, and would be doubled on connecting to the same session again.
    if (const auto pStorage = m_pGameSession->getMarketStorage()) {
        const TMarketStorage *pSource = pStorage.get();
        m_SessionConnections.add(connect(pSource, &TMarketStorage::marketItemDetailsChanged, this,
            &TMarketController::onMarketItemDetailsChanged));
        m_SessionConnections.add(connect(
            pSource, &TMarketStorage::marketOffersChanged, this, &TMarketController::onMarketOffersChanged));
        m_SessionConnections.add(connect(pSource, &TMarketStorage::marketHistoryChanged, this,
            &TMarketController::onMarketHistoryChanged));
        m_SessionConnections.add(connect(pSource, &TMarketStorage::marketOwnOffersChanged, this,
            &TMarketController::onMarketOwnOffersChanged));
        m_SessionConnections.add(connect(pSource, &TMarketStorage::activeOfferCountChanged, this,
            &TMarketController::onActiveOfferCountChanged));
    }
    if (const auto pHandler = m_pGameSession->getMarketProtocolMessageHandler()) {
        const TMarketProtocolMessageHandler *pSource = pHandler.get();
        m_SessionConnections.add(connect(pSource, &TMarketProtocolMessageHandler::requestOpenMarketDialog,
            this, &TMarketController::showDialog));
        // The server's leave closes the dialog without a leave sent back.
        m_SessionConnections.add(connect(pSource, &TMarketProtocolMessageHandler::requestCloseMarketDialog,
            this, &TMarketController::destroyDialog));
        m_SessionConnections.add(connect(pSource, &TMarketProtocolMessageHandler::requestMarketMessageDialog,
            this, &TMarketController::showMarketMessage));
    }
    // A new session starts with both filters off until a category or a name is chosen. The two
    // lists are announced as well, because fillItemList has just replaced the classifications they
    // are built from.
    m_EnableTierAndClassificationSelection = false;
    emit enableTierAndClassificationSelectionChanged();
    emit availableClassificationsChanged();
    emit availableTiersChanged();
}

// Also serves a second entry while the dialog is open. In that case the item list and the
// selection stay, and the offer rows alone are built again from the stored offers.
void TMarketController::showDialog()
{
    if (!dialogItem()) {
        fillItemList();
        createDialog();
        TDialogControllerBase::showDialog();
        return;
    }
    // Entered again, the counts and the gold may have changed.
    if (const auto pStorage = m_pGameSession ? m_pGameSession->getMarketStorage() : nullptr)
        onMarketOffersChanged(pStorage->getOffers());
}

// Does nothing when a dialog item exists. The active offer count is pushed by hand, since a count
// that arrived before the item was created went through setItemProperty and was dropped.
void TMarketController::createDialog()
{
    if (dialogItem())
        return;
    createDialogItem(QUrl(QString::fromLatin1(QmlFile)));
    if (const auto pStorage = m_pGameSession ? m_pGameSession->getMarketStorage() : nullptr)
        onActiveOfferCountChanged(pStorage->getActiveOfferCount());
}

// The player's way out: tells the server first, then tears the dialog down. destroyDialog leaves
// the classification and tier fields alone, so they are reset here. They are all set before the
// first signal, so a listener that reads several of them sees one consistent state.
void TMarketController::closeDialog()
{
    if (const auto pHandler = m_pGameSession ? m_pGameSession->getMarketProtocolMessageHandler() : nullptr)
        pHandler->requestLeaveMarket();
    destroyDialog();
    m_IndexOfSelectedClassification = -1;
    m_IndexOfSelectedTier = -1;
    m_EnableTierAndClassificationSelection = false;
    m_EnableTierSelection = false;
    emit indexOfSelectedClassificationChanged();
    emit indexOfSelectedTierChanged();
    emit enableTierAndClassificationSelectionChanged();
    emit availableClassificationsChanged();
    emit availableTiersChanged();
    emit enableTierSelectionChanged();
}

void TMarketController::onCloseButtonPressed()
{
    closeDialog();
}

// Tears down the dialog without a message to the server, which makes it fit for the server's own
// leave and for a session change. closeDialog adds the message. It also runs when no dialog is
// open, where it still clears the rows, the selection and the storage.
void TMarketController::destroyDialog()
{
    emit disconnectFromControllerRequest();
    // The tables are emptied while the dialog item still exists, so that QML holds no pointer to a
    // row when the rows are deleted.
    for (TOfferTables *pTables : { &m_Offers, &m_History, &m_OwnOffers })
        clearOffers(*pTables);
    m_SelectedTypeId = 0;
    m_SelectedHasTier = 0;
    m_SelectedTier = 0;
    // With -1 here, the next category chosen counts as a different one in
    // onMarketCategorySelected, so its filters start at index 0 instead of keeping earlier
    // choices.
    m_SelectedCategory = -1;
    m_ItemList.resetFilter();
    TDialogControllerBase::destroyDialog();
    if (const auto pStorage = m_pGameSession ? m_pGameSession->getMarketStorage() : nullptr)
        pStorage->resetMarket();
}

// Builds the list in two passes. The market's types are first collected without a tier, then
// m_Classifications is derived from them, and withTiers uses that result to produce the entries
// the list shows. Without a session or an appearances manager, both the classifications and the
// list become empty.
void TMarketController::fillItemList()
{
    std::vector<appearances::TUpgradeableAppearanceType> types;
    if (const auto pAppearances = m_pGameSession ? m_pGameSession->getAppearancesManager() : nullptr) {
        for (const appearances::TAppearanceType &type : pAppearances->getMarketAppearanceTypes())
            types.push_back({ type, std::nullopt });
    }
    m_Classifications = appearances::TUpgradeClassificationData::fromAppearanceTypes(types);
    m_ItemList.setAppearanceTypes(m_Classifications.withTiers(types));
}

QString TMarketController::selectedCategoryName() const
{
    return m_SelectedCategory == appearances::TAppearanceTypeListModelSortFilterProxy::NoCategory
        ? QString()
        : container::translateCategoryIdentifier(m_SelectedCategory);
}

// The entries are plain pointers into m_Categories, which keeps ownership; they stay valid as long
// as the controller does.
QList<QObject *> TMarketController::categories() const
{
    QList<QObject *> entries;
    for (const auto &pCategory : m_Categories)
        entries.append(pCategory.get());
    return entries;
}

// Announces the switch but not availableTiers, which depends on it too. Callers in this class emit
// availableTiersChanged themselves once the indexes are settled.
void TMarketController::setEnableTierSelection(bool enable)
{
    m_EnableTierSelection = enable;
    emit enableTierSelectionChanged();
}

void TMarketController::setIndexOfSelectedTier(int index)
{
    m_IndexOfSelectedTier = index;
    emit indexOfSelectedTierChanged();
}

void TMarketController::setIndexOfSelectedClassification(int index)
{
    m_IndexOfSelectedClassification = index;
    emit indexOfSelectedClassificationChanged();
}

QStringList TMarketController::availableClassifications() const
{
    return appearances::classificationFilterTexts(
        m_EnableTierAndClassificationSelection, m_Classifications.classifications);
}

// The tiers on offer depend on the chosen classification, so a change of that index calls for
// availableTiersChanged as well.
QStringList TMarketController::availableTiers() const
{
    return appearances::tierFilterTexts(
        m_EnableTierSelection && m_pGameSession, classificationFilter(), m_Classifications);
}

// Turns the selected index into a filter on every call instead of storing one. The result
// therefore follows m_IndexOfSelectedClassification and the enable flag, and both must be up to
// date before anything is derived from it.
appearances::TAppearanceTypeFilterSelection TMarketController::classificationFilter() const
{
    return appearances::classificationFilterFromIndex(
        m_EnableTierAndClassificationSelection && m_pGameSession, m_IndexOfSelectedClassification,
        m_Classifications.classifications);
}

appearances::TAppearanceTypeFilterSelection TMarketController::makeTierFilterFromSelection() const
{
    return appearances::tierFilterFromIndex(m_EnableTierAndClassificationSelection && m_pGameSession,
        classificationFilter(), m_IndexOfSelectedTier, m_Classifications);
}

// Joins the flags passed by QML with the classification and tier fields as they are at this
// moment. A caller that changes an index has to do so before calling, or the list is filtered by
// the old choice.
appearances::TAppearanceTypeFilterSettings TMarketController::makeFilter(
    bool FilterByLevel, bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons) const
{
    return { FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons, classificationFilter(),
        makeTierFilterFromSelection(), {} };
}

// Uses m_SelectedCategory for an empty name, so it suits changes made within the current category.
// onMarketCategorySelected sets its filter directly, because there the new category is not stored
// yet.
void TMarketController::applyFilter(
    const QString &NameFilter, const appearances::TAppearanceTypeFilterSettings &filter, bool ShowLockerOnly)
{
    if (!NameFilter.isEmpty())
        m_ItemList.setNameFilter(NameFilter, filter, ShowLockerOnly);
    else
        m_ItemList.setCategoryFilter(m_SelectedCategory, filter, ShowLockerOnly);
}

void TMarketController::setTierAndClassificationSelection(bool enable)
{
    m_EnableTierAndClassificationSelection = enable;
    emit enableTierAndClassificationSelectionChanged();
    emit availableClassificationsChanged();
    emit availableTiersChanged();
}

// Empties what the dialog shows for the item, not the rows themselves: those stay in m_Offers
// until clearOffers. The history and the player's own offers are left as they are, since they
// don't depend on the selected item.
void TMarketController::clearItemView()
{
    setItemProperty("itemDetailsModel", QString());
    setItemProperty("itemStatisticsModel", QString());
    setItemProperty(m_Offers.buyModel, QVariant::fromValue(QList<QObject *>()));
    setItemProperty(m_Offers.sellModel, QVariant::fromValue(QList<QObject *>()));
}

// Must run after the filter has been applied, because selectedRow searches the filtered rows. If
// the selection was filtered out, it is cleared through onMarketCategoryItemSelected, which also
// sends a browse request with the value 0, and -1 tells the view to select nothing.
void TMarketController::reselect()
{
    const int row = m_SelectedTypeId != 0 ? selectedRow() : -1;
    if (row >= 0) {
        emit itemListSelectionRequest(row);
        return;
    }
    onMarketCategoryItemSelected(0, 0);
    emit itemListSelectionRequest(-1);
}

// The new category is compared with m_SelectedCategory before selectCategory overwrites it;
// storing it earlier would make every category look like a repeat. A category without classified
// objects gets both filters switched off and both indexes at -1.
void TMarketController::onMarketCategorySelected(int CategoryIdentifier, bool FilterByLevel,
    bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    clearItemView();
    if (m_ItemList.hasClassifiedObjectInCategory(CategoryIdentifier)) {
        setTierAndClassificationSelection(true);
        // The same category again keeps the player's choices.
        if (CategoryIdentifier != m_SelectedCategory) {
            setIndexOfSelectedClassification(0);
            setIndexOfSelectedTier(0);
            setEnableTierSelection(true);
        }
    } else {
        setTierAndClassificationSelection(false);
        setEnableTierSelection(false);
        setIndexOfSelectedClassification(-1);
        setIndexOfSelectedTier(-1);
    }
    m_ItemList.setCategoryFilter(CategoryIdentifier,
        makeFilter(FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons), ShowLockerOnly);
    reselect();
    selectCategory(CategoryIdentifier);
    // setTierAndClassificationSelection emitted these signals before the indexes were set. They
    // are sent again so that QML reads the lists for the final state.
    emit enableTierAndClassificationSelectionChanged();
    emit availableTiersChanged();
    emit availableClassificationsChanged();
}

void TMarketController::selectCategory(int category)
{
    if (category == m_SelectedCategory)
        return;
    m_SelectedCategory = category;
    emit selectedCategoryChanged();
}

// Searches by name across categories and leaves no category selected. An empty name clears the
// item selection. A name typed while the classification index is negative, as after an
// unclassified category, turns both filters on at index 0; an index of 0 or more means that the
// player's filter choices are kept.
void TMarketController::onMarketFilterSelected(const QString &NameFilter, bool FilterByLevel,
    bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    clearItemView();
    if (NameFilter.isEmpty()) {
        onMarketCategoryItemSelected(0, 0);
    } else if (m_IndexOfSelectedClassification < 0) {
        // A name runs over every category, classified or not.
        setTierAndClassificationSelection(true);
        setEnableTierSelection(true);
        setIndexOfSelectedClassification(0);
        setIndexOfSelectedTier(0);
        emit availableTiersChanged();
    }
    m_ItemList.setNameFilter(NameFilter,
        makeFilter(FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons), ShowLockerOnly);
    reselect();
    selectCategory(appearances::TAppearanceTypeListModelSortFilterProxy::NoCategory);
}

// A new classification restarts the tier choice: index 0 where tiers apply, -1 where they don't.
// The index is stored first, because classificationFilter derives the mode from it.
void TMarketController::onClassificationFilterWasSelected(int SelectedIndex, const QString &NameFilter,
    bool FilterByLevel, bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons,
    bool ShowLockerOnly)
{
    setIndexOfSelectedClassification(SelectedIndex);
    const int mode = classificationFilter().mode;
    // Tiers belong to classified objects only.
    const bool tiers = mode == appearances::TAppearanceTypeFilterSettings::AnyValue ||
        mode == appearances::TAppearanceTypeFilterSettings::OnlyThisValue;
    // Both fields change before either signal goes out, so a listener never sees the new switch
    // with the old index. The public setters would emit in between.
    m_EnableTierSelection = tiers;
    m_IndexOfSelectedTier = tiers ? 0 : -1;
    emit enableTierSelectionChanged();
    emit indexOfSelectedTierChanged();
    emit availableTiersChanged();
    clearItemView();
    applyFilter(NameFilter,
        makeFilter(FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons), ShowLockerOnly);
    reselect();
}

void TMarketController::onTierFilterWasSelected(int SelectedIndex, const QString &NameFilter,
    bool FilterByLevel, bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons,
    bool ShowLockerOnly)
{
    setIndexOfSelectedTier(SelectedIndex);
    clearItemView();
    applyFilter(NameFilter,
        makeFilter(FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons), ShowLockerOnly);
    reselect();
}

void TMarketController::onGetCoinsButtonClicked()
{
    emit publishGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::OpenGetCoinsPage));
}

void TMarketController::onStoreDeeplinkClicked()
{
    if (!showStoreDeeplink())
        return;
    // Has to be worked out before closeDialog, which sets m_SelectedCategory to -1. For category
    // 10 this picks store type 3; read after the closing, -1 would not equal 10 and the store
    // would open at type 4.
    const auto parameters = store::TStoreOpenParameters::atCategoryType(
        m_SelectedCategory == PotionsCategory ? StorePotionsCategoryType : StoreRunesCategoryType);
    // The market closes first, so that the store opens on top.
    closeDialog();
    emit publishGameAction(std::make_shared<input::TGameActionOpenStore>(parameters));
}

// Needs m_pClientOptions to be set, which holds because the constructor connects and calls it in
// that case alone. The comparison ends the round trip: a choice that onShowLockerOnlyChanged has
// just stored comes back equal and changes nothing.
void TMarketController::onMarketOptionsChagend()
{
    const bool lockerOnly = m_pClientOptions->getBoolOption(config::EClientOption::marketShowLockerOnly);
    if (lockerOnly != m_ItemList.showLockerOnly())
        m_ItemList.setShowLockerOnly(lockerOnly);
}

// Follows every change of the list's locker-only state, whether it came from the property, a
// filter call or the options. The new state is stored before QML is told.
void TMarketController::onShowLockerOnlyChanged()
{
    if (m_pClientOptions)
        m_pClientOptions->setBoolOption(
            config::EClientOption::marketShowLockerOnly, m_ItemList.showLockerOnly());
    emit showLockerOnlyChanged();
}

// Without a dialog item the value is lost, not kept for later. QObject::setProperty makes a
// dynamic property when the name isn't declared, so a misspelt name raises no error here.
void TMarketController::setItemProperty(const char *name, const QVariant &value)
{
    if (QQuickItem *pItem = dialogItem())
        pItem->setProperty(name, value);
}

// Packs the selection's tier into 16 bits: the has-tier number in the low byte, the tier in the
// high byte. Tier 3 gives 1 | (3 << 8) = 769, while an object without a tier gives 0. That keeps
// an object at tier 0, with key 1, apart from one that has no tiers.
std::uint16_t TMarketController::selectedTierKey() const
{
    return static_cast<std::uint16_t>(m_SelectedHasTier | (m_SelectedTier << 8));
}

// A negative balance counts as 0; cast straight to unsigned, -1 would become the largest 64-bit
// number and make every offer look affordable.
std::uint64_t TMarketController::totalGold() const
{
    return m_pPlayerData
        ? static_cast<std::uint64_t>(std::max<std::int64_t>(0, m_pPlayerData->getTotalGoldBalance()))
        : 0;
}

// Makes an object the selection and asks the server for its offers. Type 0 means nothing selected
// and is how other methods clear the selection. The tier from QML counts only for a type with an
// upgrade classification; for others it is ignored and both tier fields stay 0. Without a session
// the selection is stored but no request is sent.
void TMarketController::onMarketCategoryItemSelected(int AppearanceTypeID, int QmlUpgradeTier)
{
    m_SelectedTypeId = static_cast<std::uint16_t>(std::clamp(AppearanceTypeID, 0, 0xFFFF));
    m_SelectedHasTier = 0;
    m_SelectedTier = 0;
    setItemProperty("selectedAppearanceTypeID", m_SelectedTypeId);
    if (!m_pGameSession)
        return;
    const auto pAppearances = m_pGameSession->getAppearancesManager();
    // hasAppearanceType is asked before getAppearanceType, so the lookup is made only for a type
    // that is known to exist.
    if (pAppearances && m_SelectedTypeId != 0 &&
        pAppearances->hasAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECT, m_SelectedTypeId) &&
        pAppearances->getAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECT, m_SelectedTypeId)
            .m_UpgradeClassification.has_value()) {
        m_SelectedHasTier = 1;
        m_SelectedTier = static_cast<std::uint8_t>(std::clamp(QmlUpgradeTier, 0, 0xFF));
    }
    if (const auto pHandler = m_pGameSession->getMarketProtocolMessageHandler()) {
        // One 32-bit number carries the whole selection: type in bits 0 to 15, has-tier in 16 to
        // 23, tier in 24 to 31. Type 3000 at tier 2 gives 0x02010BB8. The parts are widened before
        // shifting, because a tier of 128 or more would not fit a signed int after 24 places.
        pHandler->requestBrowseObjectType(m_SelectedTypeId | (std::uint32_t { m_SelectedHasTier } << 16) |
            (std::uint32_t { m_SelectedTier } << 24));
    }
    // Store coins change hands in packets.
    const auto pStore = m_pGameSession->getStoreStorage();
    // Type 0 is ruled out first, so that an empty selection can't match a coin id that is itself
    // 0. Other objects, and coins without a store storage, trade in packets of 1.
    const bool coins = m_SelectedTypeId != 0 &&
        m_SelectedTypeId == appearances::TSpecialMeaningAppearanceIds::current().m_DravoCoinID;
    setItemProperty("tradePacketSize", coins && pStore ? static_cast<int>(pStore->getCreditPacketSize()) : 1);
}

// Selects the same object again, which repeats the browse request. The stored tier is passed back
// in because onMarketCategoryItemSelected resets it before reading its argument.
void TMarketController::onMarketRefreshOffers()
{
    onMarketCategoryItemSelected(m_SelectedTypeId, m_SelectedHasTier ? m_SelectedTier : 0);
}

// The answer goes to the dialog as a property, not as a return value. A price of 0 or less gives 0
// and never reaches the cast to unsigned.
void TMarketController::onMarketOfferMaximumAmountRequest(
    const QString &OfferTypeString, qlonglong PiecePrice)
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getMarketStorage() : nullptr;
    const std::uint32_t amount = pStorage && PiecePrice > 0
        ? pStorage->getMaximumOfferCreationAmount(m_SelectedTypeId, selectedTierKey(),
              offerTypeOf(OfferTypeString), static_cast<std::uint64_t>(PiecePrice))
        : 0;
    setItemProperty("maximumOfferCreationAmount", static_cast<int>(amount));
}

// Amount and price must be positive before the casts: an amount of -1 would otherwise go out as
// 4294967295. An offer type other than SELL is sent as a buy offer.
void TMarketController::onMarketOfferCreate(
    const QString &OfferTypeString, int Amount, qlonglong PiecePrice, bool CreateAnonymousOffer)
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getMarketProtocolMessageHandler() : nullptr;
    if (!pHandler || Amount <= 0 || PiecePrice <= 0)
        return;
    pHandler->requestCreateOffer(offerTypeOf(OfferTypeString) == SELL, m_SelectedTypeId, selectedTierKey(),
        static_cast<std::uint32_t>(Amount), static_cast<std::uint64_t>(PiecePrice), CreateAnonymousOffer);
}

void TMarketController::onMarketOfferAccept(int OfferTimestamp, int OfferIdentifier, int Amount)
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getMarketProtocolMessageHandler() : nullptr;
    if (!pHandler || Amount <= 0)
        return;
    // The identity came to QML as the bits of two ints.
    pHandler->requestAcceptOffer(static_cast<std::uint32_t>(OfferTimestamp),
        static_cast<std::uint32_t>(OfferIdentifier), static_cast<std::uint32_t>(Amount));
}

void TMarketController::onMarketOfferCancel(int OfferTimestamp, int OfferIdentifier)
{
    if (const auto pHandler = m_pGameSession ? m_pGameSession->getMarketProtocolMessageHandler() : nullptr) {
        pHandler->requestCancelOffer(
            static_cast<std::uint32_t>(OfferTimestamp), static_cast<std::uint32_t>(OfferIdentifier));
    }
}

// Sends the request only. The tables fill later, when the storage emits marketHistoryChanged.
void TMarketController::onMarketHistoryOpened()
{
    if (const auto pHandler = m_pGameSession ? m_pGameSession->getMarketProtocolMessageHandler() : nullptr)
        pHandler->requestBrowseOwnHistory();
}

void TMarketController::onMarketOwnOffersOpened()
{
    if (const auto pHandler = m_pGameSession ? m_pGameSession->getMarketProtocolMessageHandler() : nullptr)
        pHandler->requestBrowseOwnOffers();
}

QString TMarketController::getPriceOrProfitMultistring(int Amount, qlonglong PiecePrice) const
{
    return marketPriceOrProfitText(Amount, PiecePrice);
}

QString TMarketController::getMarketFeeMultistring(int Amount, qlonglong PiecePrice) const
{
    return marketFeeText(Amount, PiecePrice);
}

QString TMarketController::getTotalPriceOrProfitMultistring(
    const QString &OfferTypeString, int Amount, qlonglong PiecePrice) const
{
    return marketTotalPriceOrProfitText(offerTypeOf(OfferTypeString), Amount, PiecePrice);
}

// Uses its own dialog, which doesn't need the market dialog to be open. The OK button closes it
// because the constructor turned on closing by button click.
void TMarketController::showMarketMessage(const QString &Message)
{
    m_MessageDialog.setupMessageDialog(qtTrId("market_message_caption"), Message, gamewindow::makeOkButton());
}

void TMarketController::onMarketItemDetailsChanged(const TMarketItemDetails &ItemDetails)
{
    QQuickItem *pItem = dialogItem();
    if (!pItem)
        return;
    // Details that come before the player chose anything, as on an opening
    // at an object, show the list with that object alone, selected.
    int position = -1;
    if (m_ItemList.rowCount() == 0) {
        m_SelectedTypeId = ItemDetails.objectTypeId;
        m_SelectedHasTier = ItemDetails.hasTier;
        m_SelectedTier = ItemDetails.tier;
        // The filter is rebuilt only when the id differs, so repeated details for a type that
        // isn't in the list don't filter again. invalidate makes the proxy evaluate its rows anew,
        // and selectedRow below depends on those rows.
        if (m_ItemList.typeIdFilter != m_SelectedTypeId) {
            m_ItemList.resetFilter();
            m_ItemList.typeIdFilter = m_SelectedTypeId;
            m_ItemList.invalidate();
        }
        position = selectedRow();
        // The type is listed but not at this tier, so the last row stands in. If the type isn't
        // listed at all, position stays -1 and the view is not moved.
        if (position < 0 && m_ItemList.rowCount() > 0)
            position = m_ItemList.rowCount() - 1;
        emit itemListSelectionRequest(0);
    }
    setItemProperty("itemDetailsModel", marketItemDetailsText(ItemDetails));
    setItemProperty("itemStatisticsModel", marketItemStatisticsText(ItemDetails));
    // Called by name because setIndexForItemView is a QML function, whose untyped parameter takes
    // a QVariant. It comes after the models are set, so the details are in place when the view
    // moves.
    if (position >= 0)
        QMetaObject::invokeMethod(pItem, "setIndexForItemView", Q_ARG(QVariant, position));
}

// A type can stand in several rows that differ in tier, so both have to match. A selection without
// a tier looks for 0, which is also what toInt gives for a row with no tier value.
int TMarketController::selectedRow() const
{
    const int tier = m_SelectedHasTier ? m_SelectedTier : 0;
    for (int row = 0; row < m_ItemList.rowCount(); ++row) {
        const QModelIndex index = m_ItemList.index(row, 0);
        if (index.data(appearances::TAppearanceTypeListModel::TypeIdRole).toInt() == m_SelectedTypeId &&
            index.data(appearances::TAppearanceTypeListModel::UpgradeTierRole).toInt() == tier)
            return row;
    }
    return -1;
}

// Works without a dialog too: the property writes are then dropped and the rows are still deleted.
void TMarketController::clearOffers(TOfferTables &tables)
{
    // The tables let go of the rows before they are deleted.
    setItemProperty(tables.buyModel, QVariant::fromValue(QList<QObject *>()));
    setItemProperty(tables.sellModel, QVariant::fromValue(QList<QObject *>()));
    tables.buyRows.clear();
    tables.sellRows.clear();
}

// Replaces the rows of one pair of tables. Without a dialog nothing is built, as no table could
// show it. The new row objects are handed to buyRows and sellRows, while QML gets plain pointers
// to them.
void TMarketController::showOffers(TOfferTables &tables, const TMarketOfferList &offers)
{
    if (!dialogItem())
        return;
    clearOffers(tables);
    const auto pStorage = m_pGameSession ? m_pGameSession->getMarketStorage() : nullptr;
    const auto pAppearances = m_pGameSession ? m_pGameSession->getAppearancesManager() : nullptr;
    // The counts are left out until the player's data is known. pStorage keeps the storage alive
    // while this raw pointer is in use.
    const TMarketStorage *pCounts = m_pPlayerData ? pStorage.get() : nullptr;
    setItemProperty(tables.buyModel,
        QVariant::fromValue(makeDisplayMarketOffers(
            offers.buyOffers, tables.buyRows, pCounts, pAppearances.get(), totalGold())));
    setItemProperty(tables.sellModel,
        QVariant::fromValue(makeDisplayMarketOffers(
            offers.sellOffers, tables.sellRows, pCounts, pAppearances.get(), totalGold())));
}

void TMarketController::onMarketOffersChanged(const TMarketOfferList &NewOffers)
{
    showOffers(m_Offers, NewOffers);
}

void TMarketController::onMarketHistoryChanged(const TMarketOfferList &NewOffers)
{
    showOffers(m_History, NewOffers);
}

void TMarketController::onMarketOwnOffersChanged(const TMarketOfferList &NewOffers)
{
    showOffers(m_OwnOffers, NewOffers);
}

// The limit itself is excluded: 99 active offers still allow a new one, 100 do not.
void TMarketController::onActiveOfferCountChanged(TActiveOfferCount NewOfferCount)
{
    setItemProperty("canCreateNewOffer", NewOfferCount < MaximumActiveOffers);
}

} // namespace dravo::market
