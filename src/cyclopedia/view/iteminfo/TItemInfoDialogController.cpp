/*
 * Drives the item information tab: it lists the market's item types, keeps one selected type and
 * supplies its prices, tracking and loot list state, inspection text and NPC trade lines.
 * Selecting an item first clears the old details, then fills the NPC lists from local data and
 * starts a timer that spaces out the inspection requests; the answer comes back as a signal and
 * replaces the loading text. Type 0 means that nothing is selected. Storages are looked up through
 * the game session whenever they are needed, so without a session the getters return defaults.
 * Signal connections to the session exist between showDialogTab and hideDialogTab.
 */
#include "cyclopedia/view/iteminfo/TItemInfoDialogController.h"

#include "appearances/instances/TAppearanceInstance.h"
#include "appearances/manager/TAppearancesManager.h"
#include "appearances/types/TAppearanceType.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/clientoptions/TClientOptions.h"
#include "container/view/dialogs/ObjectCategoryList.h"
#include "container/view/dialogs/TStashDialogController.h"
#include "creatures/creature/TCreature.h"
#include "cyclopedia/analytics/TPartyHuntStorage.h"
#include "cyclopedia/handlers/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/itemprices/TItemPriceStorage.h"
#include "cyclopedia/itemtracking/TItemTrackingStorage.h"
#include "game/IGameSession.h"
#include "game/premium/TPremiumTimeStorage.h"
#include "game/protocol/TGameProtocolMessageHandler.h"
#include "game/view/inspection/TInspectObjectQMLData.h"
#include "input/gameactions/ContainerGameActions.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "quickloot/lootlists/TQuickLootBlackWhitelistStorage.h"
#include "shared/clock/IClockService.h"
#include "shared/textformatting/DisplayNames.h"
#include "shared/textformatting/NumberFormatting.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

namespace dravo::cyclopedia {
namespace {

using game::TGameProtocolMessageHandler;
using game::TInspectObjectQMLData;

using TNpcTrade = appearances::TNpcTradeData;

// The category used to look up the selected item as well as a currency that is given as a type ID.
constexpr int ObjectCategory = 0;

// Equal prices: by the places, then by the name.
bool itemInfoPlaceAndNameBefore(const TNpcTrade &left, const TNpcTrade &right)
{
    // Places compare element by element, so a trader in {"A"} stands before one in {"A", "B"}.
    if (left.m_Locations != right.m_Locations)
        return left.m_Locations < right.m_Locations;
    return left.m_NpcName < right.m_NpcName;
}

} // namespace

// Members are initialised in the order of their declaration, and two of them rely on it.
// m_TypeList has to come before m_pClientOptions, whose initialiser moves the pointer away, and
// m_pClockService before m_LastInspectionRequest, which reads the clock. Starting with the current
// time makes the first request keep its distance from the construction too.
TItemInfoDialogController::TItemInfoDialogController(
    std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager,
    std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<::shared::IClockService> pClockService, QObject *pParent)
    : ICyclopediaDialogTab(pParent)
    , m_pAppearancesManager(std::move(pAppearancesManager))
    , m_TypeList(false, true, false, pClientOptions)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pClockService(std::move(pClockService))
    , m_LastInspectionRequest(m_pClockService->getCurrentTimeMilliseconds())
{
    // One shot per selection: starting the timer again replaces the earlier wait, so quick clicks
    // through several items end in one request for the last of them.
    m_InspectionTimer.setSingleShot(true);
    // Requests keep their whole distance: a coarse timer may fire a twentieth early.
    m_InspectionTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_InspectionTimer, &QTimer::timeout, this,
        &TItemInfoDialogController::onInspectRequestTimeoutReached);
    fillTypeList();
}

TItemInfoDialogController::~TItemInfoDialogController()
{
    // The controller owns this object. It may be null after an empty answer, which delete accepts.
    delete m_pInspectData;
}

// The object is replaced with each selection and answer, so readers must fetch it again on
// inspectDataChanged and not keep the pointer.
QObject *TItemInfoDialogController::inspectData() const
{
    return m_pInspectData;
}

void TItemInfoDialogController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Runs while the old session is still set, so that its connections and storages are let go
    // before the pointer changes. The tab is left in its hidden state; showDialogTab makes the
    // connections to the new session.
    hideDialogTab();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        fillTypeList();
        attachTypeList();
    }
    setTierAndClassificationSelection(false, m_IndexOfSelectedClassification);
    // Sent for a null session too: the getters then return their defaults, and the view has to
    // drop the old character's values.
    emit trackingChanged();
    emit lootBlackWhitelistChanged();
}

void TItemInfoDialogController::connectToPremiumTimeStorage(
    std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // These connections have their own set because they must outlive hideDialogTab, which clears
    // m_Connections.
    m_PremiumConnections.disconnectAll();
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage) {
        m_PremiumConnections.add(
            connect(m_pPremiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged, this,
                &TItemInfoDialogController::premiumTimeChanged));
        // The tracking limit is the premium one.
        m_PremiumConnections.add(
            connect(m_pPremiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged, this,
                &TItemInfoDialogController::trackingChanged));
    }
    // The new storage may differ from the old one without sending a signal of its own, so both
    // properties are announced here.
    emit premiumTimeChanged();
    emit trackingChanged();
}

bool TItemInfoDialogController::isPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

// Rebuilds the list and the classifications from the market's types. It needs no session, so the
// constructor can call it already.
void TItemInfoDialogController::fillTypeList()
{
    if (!m_pAppearancesManager)
        return;
    std::vector<appearances::TUpgradeableAppearanceType> entries;
    // The set removes duplicates and sorts: classifications 4, 1, 4 and 0 become 1 and 4, as 0 or
    // a missing value means none. Types without a classification still enter the list.
    std::set<std::uint8_t> classifications;
    for (const appearances::TAppearanceType &type : m_pAppearancesManager->getMarketAppearanceTypes()) {
        if (type.m_UpgradeClassification.value_or(0) != 0)
            classifications.insert(*type.m_UpgradeClassification);
        entries.push_back({ type, std::nullopt });
    }
    m_Classifications.assign(classifications.begin(), classifications.end());
    m_TypeList.setAppearanceTypes(entries);
}

// A missing price or tracking storage is passed on as null, just as hideDialogTab passes null for
// all four.
void TItemInfoDialogController::attachTypeList()
{
    if (!m_pGameSession)
        return;
    m_TypeList.connectToStorages(m_pGameSession->getPlayerData(), itemPriceStorage(), itemTrackingStorage(),
        m_pGameSession->getObjectCountStorage());
}

// Looked up at each call and not kept, so a change of session cannot leave an old storage in use.
// The result is null without a session or a configuration manager, so callers must test it. The
// two getters below work the same way.
std::shared_ptr<TItemPriceStorage> TItemInfoDialogController::itemPriceStorage() const
{
    if (!m_pGameSession)
        return nullptr;
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    return pManager ? pManager->getPart<TItemPriceStorage>() : nullptr;
}

std::shared_ptr<TItemTrackingStorage> TItemInfoDialogController::itemTrackingStorage() const
{
    if (!m_pGameSession)
        return nullptr;
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    return pManager ? pManager->getPart<TItemTrackingStorage>() : nullptr;
}

std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> TItemInfoDialogController::lootListStorage() const
{
    if (!m_pGameSession)
        return nullptr;
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    return pManager ? pManager->getPart<quickloot::TQuickLootBlackWhitelistStorage>() : nullptr;
}

// Guards the loot source setter and the refresh after a configuration change, so that neither
// works on values that are not loaded yet.
bool TItemInfoDialogController::isConfigurationLoaded() const
{
    if (!m_pGameSession)
        return false;
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    return pManager && pManager->isConfigurationLoaded();
}

// Brings the cached source in line with the storage and signals only a real change. Without a
// storage or a selection the source is 0.
void TItemInfoDialogController::readPrimaryLootValueSource()
{
    const auto pPrices = itemPriceStorage();
    const int source =
        pPrices && m_SelectedObjectType != 0 ? pPrices->getPrimaryLootValueSource(m_SelectedObjectType) : 0;
    if (source == m_PrimaryLootValueSource)
        return;
    m_PrimaryLootValueSource = source;
    emit primaryLootValueSourceChanged();
}

// Plain digits without separators, unlike the two strings below, because requestCustomSaleValue
// reads this form back: toUInt accepts "1500" but not "1,500".
QString TItemInfoDialogController::userDefinedValueString() const
{
    const auto pPrices = itemPriceStorage();
    return QString::number(
        pPrices && m_SelectedObjectType != 0 ? pPrices->getCustomSalePrice(m_SelectedObjectType) : 0);
}

QString TItemInfoDialogController::marketValueString() const
{
    const auto pPrices = itemPriceStorage();
    const std::uint64_t price =
        pPrices && m_SelectedObjectType != 0 ? pPrices->getMarketPrice(m_SelectedObjectType) : 0;
    return ::dravo::shared::formatNumberWithThousandSeparators(static_cast<qint64>(price));
}

QString TItemInfoDialogController::lootValueString() const
{
    const auto pPrices = itemPriceStorage();
    const std::uint64_t value =
        pPrices && m_SelectedObjectType != 0 ? pPrices->getLootValue(m_SelectedObjectType) : 0;
    return ::dravo::shared::formatNumberWithThousandSeparators(static_cast<qint64>(value));
}

QString TItemInfoDialogController::lootValueBackgroundUrlSource() const
{
    const auto pPrices = itemPriceStorage();
    // Without a storage, a selection or a colour style there is no border, whatever the item's
    // value.
    if (!pPrices || m_SelectedObjectType == 0 || !m_pClientOptions ||
        m_pClientOptions->getColorizeLootStyle() == 0)
        return QString();
    const int tier = pPrices->getValueTier(m_SelectedObjectType);
    // Tiers count from 1 and the pictures from 0: tier 3 uses picture 2, and tier 0 has none.
    return tier > 0 ? QStringLiteral("image://containerslot-glowingborders/%1").arg(tier - 1) : QString();
}

void TItemInfoDialogController::requestPrimaryLootValueSelect(int PrimaryLootValueSource)
{
    if (!isConfigurationLoaded())
        return;
    const auto pPrices = itemPriceStorage();
    // The cached source is read back, and the party informed, only after the storage has accepted
    // the new value.
    if (pPrices && m_SelectedObjectType != 0 &&
        pPrices->setPrimaryLootValueSource(m_SelectedObjectType, PrimaryLootValueSource)) {
        readPrimaryLootValueSource();
        requestItemDetailsForSelection();
    }
    // Also sent when the storage did not take the value, so that the view reads the stored state
    // again.
    emit lootValueChanged();
}

void TItemInfoDialogController::requestCustomSaleValue(const QString &CustomSaleValueText)
{
    const auto pPrices = itemPriceStorage();
    if (!pPrices || m_SelectedObjectType == 0)
        return;
    bool isNumber = true;
    // An empty text means 0 and so sets the price to 0. Text such as "12a" or "-5", or a number
    // above 4294967295, fails to convert and leaves the stored price as it is.
    const uint price = CustomSaleValueText.isEmpty() ? 0 : CustomSaleValueText.toUInt(&isNumber);
    if (!isNumber)
        return;
    if (!pPrices->setCustomSalePrice(m_SelectedObjectType, price))
        return;
    requestItemDetailsForSelection();
    emit lootValueChanged();
}

// Fetches nothing, whatever its name suggests: it passes the selected type to the party hunt price
// message. Callers store the new price or source first and make sure that an item is selected.
void TItemInfoDialogController::requestItemDetailsForSelection()
{
    if (!m_pGameSession)
        return;
    // The creature is held weakly by the session; lock() gives null once it is gone and otherwise
    // keeps it alive until this method ends.
    const auto pPlayer = m_pGameSession->getPlayerCreature().lock();
    const auto pPartyHunt = m_pGameSession->getPartyHuntStorage();
    // Only the leader's prices count, and only while the party counts loot by them.
    if (!pPlayer || !pPlayer->isPartyMember() || !pPartyHunt ||
        pPlayer->getID() != pPartyHunt->getPartyLeaderID() || !pPartyHunt->getLootType())
        return;
    if (const auto pHandler = m_pGameSession->getCyclopediaProtocolMessageHandler())
        pHandler->sendPartyHuntItemPrices({ m_SelectedObjectType });
}

void TItemInfoDialogController::requestOpenStoreWithPremiumTime()
{
    emit publishGameAction(
        std::make_shared<input::TGameActionOpenStore>(store::TStoreOpenParameters::premiumCategory()));
}

bool TItemInfoDialogController::isTracked() const
{
    const auto pTracking = itemTrackingStorage();
    return pTracking && m_SelectedObjectType != 0 && pTracking->isItemTracked(m_SelectedObjectType);
}

bool TItemInfoDialogController::canTrackAdditionalItems() const
{
    const auto pTracking = itemTrackingStorage();
    // Strictly below the limit: with a limit of 10, nine tracked items leave room for one more and
    // ten do not.
    return pTracking && pTracking->getTrackedItems().size() < pTracking->getTrackedItemLimit();
}

bool TItemInfoDialogController::isLootBlackWhitelisted() const
{
    const auto pLists = lootListStorage();
    return pLists && m_SelectedObjectType != 0 && pLists->isInCurrentList(m_SelectedObjectType);
}

bool TItemInfoDialogController::canBlackWhitelistAdditionalItems() const
{
    const auto pLists = lootListStorage();
    return pLists &&
        pLists->currentList().size() < quickloot::TQuickLootBlackWhitelistStorage::MaximumListSize;
}

int TItemInfoDialogController::blackWhiteListType() const
{
    const auto pLists = lootListStorage();
    // Without a storage the list counts as a blacklist.
    return pLists ? pLists->listType() : quickloot::Blacklist;
}

// Publishes an action and leaves the list itself alone, so no signal about the list is sent here.
// The view is refreshed by onCharacterConfigurationChanged once the configuration reports a
// change.
void TItemInfoDialogController::requestItemBlackWhitelisting(bool BlackWhitelistItem)
{
    if (!m_pGameSession || m_SelectedObjectType == 0)
        return;
    using TToggle = input::TGameActionToggleBlackWhitelistStatus;
    emit publishGameAction(
        std::make_shared<TToggle>(BlackWhitelistItem ? input::EGameActionType::AddToLootBlackWhitelist
                                                     : input::EGameActionType::RemoveFromLootBlackWhitelist,
            m_SelectedObjectType));
}

// Unlike the loot list, tracking is written to the storage directly, so trackingChanged has to be
// sent here.
void TItemInfoDialogController::requestItemTracking(bool TrackItem)
{
    const auto pTracking = itemTrackingStorage();
    if (!pTracking || m_SelectedObjectType == 0)
        return;
    if (TrackItem)
        pTracking->trackItem(m_SelectedObjectType, false, true);
    else
        pTracking->untrackItem(m_SelectedObjectType);
    emit trackingChanged();
}

void TItemInfoDialogController::showDialogTab()
{
    // Starts from the hidden state, so showing the tab twice does not double the connections. This
    // also clears the previous selection.
    hideDialogTab();
    // Built once and then kept. m_CategoryObjects holds raw pointers into m_Categories, so the two
    // must be changed together.
    if (m_Categories.empty()) {
        m_Categories = container::makeSortedObjectCategoryList();
        for (const auto &pCategory : m_Categories)
            m_CategoryObjects.append(pCategory.get());
    }
    if (m_pGameSession) {
        if (const auto pHandler = m_pGameSession->getGameProtocolMessageHandler()) {
            m_Connections.add(connect(pHandler.get(), &TGameProtocolMessageHandler::inspectObjectDataReceived,
                this, &TItemInfoDialogController::onInspectObjectDataReceived));
        }
        if (const auto pManager = m_pGameSession->getCharacterConfigurationManager()) {
            m_Connections.add(connect(pManager.get(),
                &config::TCharacterConfigurationManager::configurationChangedFromUserInput, this,
                &TItemInfoDialogController::onCharacterConfigurationChanged));
        }
        if (const auto pPrices = itemPriceStorage()) {
            m_Connections.add(connect(pPrices.get(), &TItemPriceStorage::marketPricesAvailable, this,
                &TItemInfoDialogController::lootValueChanged));
        }
        // The configuration may have been loaded before the connection was made, so its values are
        // read once by hand. If it is not loaded yet, the call returns without effect.
        onCharacterConfigurationChanged();
        // Undoes the detaching done by hideDialogTab at the start.
        attachTypeList();
    }
    emit premiumTimeChanged();
    setTierAndClassificationSelection(false, -1);
}

// Also the common reset for showing the tab and changing the session, so it has to work when the
// tab is already hidden. Afterwards no item is selected and no request is waiting.
void TItemInfoDialogController::hideDialogTab()
{
    emit disconnectFromControllerRequest();
    m_Connections.disconnectAll();
    m_TypeList.resetFilter();
    // A hidden list need not follow the counts and prices.
    m_TypeList.connectToStorages(nullptr, nullptr, nullptr, nullptr);
    resetItemDetails();
    m_InspectionTimer.stop();
}

void TItemInfoDialogController::onCharacterConfigurationChanged()
{
    if (!isConfigurationLoaded())
        return;
    // Read before the signals go out, so that a view reacting to lootValueChanged finds the
    // current source.
    readPrimaryLootValueSource();
    emit lootValueChanged();
    emit trackingChanged();
    emit lootBlackWhitelistChanged();
}

void TItemInfoDialogController::requestItemSelect(int AppearanceId)
{
    // Sets the selection to 0 first. Choosing the same item again therefore counts as a change in
    // setSelectedObjectType and sends its signals, and the NPC lists are empty before fillNpcLists
    // appends to them.
    resetItemDetails();
    // The ID has to fit into 16 bits and must not be 0, which stands for no selection.
    setSelectedObjectType(static_cast<std::uint16_t>(AppearanceId));
    if (m_pGameSession) {
        // The wait is what remains of the distance to the last request, but at least the minimum
        // delay. Suppose a distance of 1000 and a delay of 100, with the last request at 5000: a
        // selection at 5300 waits 700, one at 7000 waits 100. If the clock is set back to 3000,
        // the result of 3000 is cut to 1000 below.
        const ::shared::TMilliseconds interval = std::max(MinimumRequestDelay,
            m_LastInspectionRequest + MinimumRequestDistance - m_pClockService->getCurrentTimeMilliseconds());
        // A clock set back would otherwise hold the request for as long.
        m_InspectionTimer.start(
            static_cast<int>(std::min<::shared::TMilliseconds>(interval, MinimumRequestDistance)));
        readPrimaryLootValueSource();
    }
    // Works from local appearance data, so the trade lines appear at once and even without a
    // session.
    fillNpcLists();
}

void TItemInfoDialogController::onInspectRequestTimeoutReached()
{
    if (!m_pGameSession || m_SelectedObjectType == 0)
        return;
    const auto pHandler = m_pGameSession->getCyclopediaProtocolMessageHandler();
    if (!pHandler)
        return;
    // Taken when the request is sent and not when the item is selected, so the distance is kept
    // between actual requests. Without a handler nothing is sent and the time stays as it was.
    m_LastInspectionRequest = m_pClockService->getCurrentTimeMilliseconds();
    pHandler->requestInspectObject(m_SelectedObjectType);
}

void TItemInfoDialogController::onInspectObjectDataReceived(
    std::vector<gamewindow::TInspectObjectData> InspectObjectList, game::EInspectionListWindow ClientWindow)
{
    // The same signal carries answers meant for other windows.
    if (ClientWindow != game::ItemInformationWindow)
        return;
    // An answer to an earlier selection would show the wrong item's text.
    if (!InspectObjectList.empty() && InspectObjectList.front().pAppearanceInstance &&
        InspectObjectList.front().pAppearanceInstance->getAppearanceType().m_ID != m_SelectedObjectType)
        return;
    // An accepted answer ends the loading text even if it is empty; the data is then null. From a
    // longer list only the first object is shown. An entry without an appearance instance cannot
    // be matched to the selection and is accepted.
    replaceInspectData(nullptr);
    if (!InspectObjectList.empty())
        replaceInspectData(new TInspectObjectQMLData(InspectObjectList.front()));
}

// Puts a "loading" line in place of the old item's text until an answer arrives, and empties all
// that belongs to the selection.
void TItemInfoDialogController::resetItemDetails()
{
    const gamewindow::TInspectObjectData placeholder(QString(), 0,
        { { qtTrId("status"), qtTrId("iteminfo_loading_second_column") } }, nullptr, QString(), {});
    replaceInspectData(new TInspectObjectQMLData(placeholder));
    m_NpcBuyList.clear();
    m_NpcSellList.clear();
    emit npcDataChanged();
    setSelectedObjectType(0);
    // A waiting request belongs to the item just dropped.
    m_InspectionTimer.stop();
}

// The value is stored before the signals go out, because their receivers read the properties of
// the new selection. The primary loot source is not updated here; requestItemSelect does that
// separately.
void TItemInfoDialogController::setSelectedObjectType(std::uint16_t objectType)
{
    if (objectType == m_SelectedObjectType)
        return;
    m_SelectedObjectType = objectType;
    emit lootValueChanged();
    emit trackingChanged();
    emit itemSelectedChanged();
    emit lootBlackWhitelistChanged();
}

// Takes ownership of pData, which may be null but must not be the current object, as that one is
// deleted. The order matters: the new object is in place and announced before the old one goes,
// and deleteLater keeps the old one alive until control is back in the event loop, so views can
// let go of it.
void TItemInfoDialogController::replaceInspectData(TInspectObjectQMLData *pData)
{
    TInspectObjectQMLData *pPrevious = std::exchange(m_pInspectData, pData);
    emit inspectDataChanged();
    if (pPrevious)
        pPrevious->deleteLater();
}

// Appends to both lists and does not clear them, so resetItemDetails has to run first. The early
// returns send no signal, since the reset has already announced the empty lists.
void TItemInfoDialogController::fillNpcLists()
{
    if (!m_pAppearancesManager)
        return;
    std::vector<TNpcTrade> traders;
    try {
        const appearances::TAppearanceType &type =
            m_pAppearancesManager->getAppearanceType(ObjectCategory, m_SelectedObjectType);
        if (!type.m_pNpcTradeData)
            return;
        // A copy, because the list is sorted twice below and the type's own data must stay
        // untouched.
        traders = *type.m_pNpcTradeData;
    } catch (const std::invalid_argument &) {
        // An unknown type ID is no error here; the item just has no trade lines.
        return;
    }
    // The price is a parameter because one trader can have both a buy and a sale price and then
    // needs a line in each list.
    const auto lineOf = [this](const TNpcTrade &trader, std::uint32_t price) {
        QString currency = qtTrId("iteminfo_npcdata_common_currency");
        // Without an own currency the common one is named. Otherwise the currency is either a type
        // ID, shown by its capitalised name, or a ready text.
        if (trader.m_Currency) {
            QString currencyName;
            if (const auto *pTypeID = std::get_if<std::uint16_t>(&*trader.m_Currency)) {
                try {
                    currencyName = ::dravo::shared::capitalizeWords(
                        m_pAppearancesManager->getAppearanceType(ObjectCategory, *pTypeID).m_Name);
                } catch (const std::invalid_argument &) {
                    // A currency type that cannot be found is shown by its number, so the line is
                    // not lost.
                    currencyName = QString::number(*pTypeID);
                }
            } else {
                currencyName = std::get<QString>(*trader.m_Currency);
            }
            currency = qtTrId("iteminfo_npcdata_other_currency").arg(currencyName);
        }
        // A place is named only if there is exactly one; otherwise the general text stands in for
        // it.
        const QString place = trader.m_Locations.size() == 1 ? trader.m_Locations.front()
                                                             : qtTrId("iteminfo_npc_multiple_locations");
        // One arg call: a "%2" in a name must stay as it is.
        return qtTrId("iteminfo_npcdata")
            .arg(::dravo::shared::formatNumberWithThousandSeparators(static_cast<qint64>(price)), currency,
                trader.m_NpcName, place);
    };
    // Highest buy price first, so 50 stands before 20.
    std::sort(traders.begin(), traders.end(), [](const TNpcTrade &left, const TNpcTrade &right) {
        return left.m_BuyPrice != right.m_BuyPrice ? left.m_BuyPrice > right.m_BuyPrice
                                                   : itemInfoPlaceAndNameBefore(left, right);
    });
    for (const TNpcTrade &trader : traders) {
        // A price of 0 means that the trader does not deal in this direction. One with a buy price
        // of 20 and a sale price of 0 appears in the first list only.
        if (trader.m_BuyPrice != 0)
            m_NpcBuyList.append(lineOf(trader, trader.m_BuyPrice));
    }
    // Sorts the same copy again, now with the lowest sale price first. The buy lines are already
    // written, so their order is not affected.
    std::sort(traders.begin(), traders.end(), [](const TNpcTrade &left, const TNpcTrade &right) {
        return left.m_SalePrice != right.m_SalePrice ? left.m_SalePrice < right.m_SalePrice
                                                     : itemInfoPlaceAndNameBefore(left, right);
    });
    for (const TNpcTrade &trader : traders) {
        if (trader.m_SalePrice != 0)
            m_NpcSellList.append(lineOf(trader, trader.m_SalePrice));
    }
    // Sent once, after both lists are complete, so the view never reads a half-filled pair.
    emit npcDataChanged();
}

} // namespace dravo::cyclopedia
