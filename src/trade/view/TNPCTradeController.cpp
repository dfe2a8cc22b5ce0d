/*
 * Runs the widget for trading with an NPC: it turns the offers of the trade storage into rows,
 * keeps one selected offer and an amount, and sends the purchase or sale through the session's
 * protocol handler. Changes of offers, inventory or balance start a zero-length timer;
 * updateTradableGoods then rebuilds the rows, checks the selection and corrects the amount. The
 * selection is kept as type and liquid numbers and looked up again in the storage whenever it is
 * needed. initializeWidget supplies the session behind all of this and may be called again with
 * another one or none.
 */
#include "trade/view/TNPCTradeController.h"

#include "appearances/instances/TLiquidObjectAppearanceInstance.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/manager/TAppearancesManager.h"
#include "appearances/types/TAppearanceType.h"
#include "appearances/types/TSpecialMeaningAppearanceIds.h"
#include "config/sidebar/SidebarWidgetOptions.h"
#include "config/sidebar/TSidebarOptions.h"
#include "container/storage/TObjectAppearanceInstanceInfoStorage.h"
#include "game/IGameSession.h"
#include "game/player/TPlayerData.h"
#include "gamewindow/contextmenu/ContextMenuEntryTexts.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "gamewindow/dialogs/TMessageDialogButton.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "gamewindow/sidebar/SidebarTypes.h"
#include "input/gameactioncontexts/TLocationNpcTradeGameActionContext.h"
#include "input/gameactions/ObjectGameActions.h"
#include "qmlcomponents/valuetypes/TAppearanceInstanceInfoQmlType.h"
#include "shared/textformatting/DisplayNames.h"
#include "shared/textformatting/NumberFormatting.h"
#include "shared/textformatting/ShortenedText.h"
#include "trade/handlers/TNPCTradeProtocolMessageHandler.h"
#include "trade/view/TradeObjectQmlValues.h"

#include <QUrl>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <stdexcept>
#include <vector>

namespace dravo::trade {

namespace {

// Both figures are for one backpack: the price is added to the money a purchase needs, the weight
// to the load the player must carry.
constexpr std::uint64_t BackpackPrice = 20;
constexpr std::int64_t BackpackWeight = 1800;

// Bounds a single trade however much money, capacity or stock there is. Both results fit the 16
// bits in which amounts are sent.
std::uint16_t stackLimit(bool cumulative)
{
    return cumulative ? 10000 : 100;
}

// The whole part of a quotient of two counts, taken in double precision as
// the server does; a quotient beyond any count reads as the largest one.
std::uint64_t truncatedQuotient(double dividend, double divisor)
{
    const double quotient = std::trunc(dividend / divisor);
    // Written as a negated comparison so that NaN, the result of 0 divided by 0, ends here along
    // with zero and negative quotients.
    if (!(quotient > 0))
        return 0;
    // This is the largest double below 2 to the power of 64. Converting a greater one, including
    // the infinity from a division by zero, to the integer type would be undefined.
    if (quotient >= 18446744073709549568.0)
        return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(quotient);
}

// Dereferences the object without a test. Callers check it first or take the offer from
// findTradableOffer, which returns only offers that have one.
const appearances::TAppearanceType &typeOf(const TNPCTradeOffer &offer)
{
    return offer.object->getAppearanceType();
}

} // namespace

std::uint16_t maximumPurchaseAmount(const TNPCTradePurchaseLimits &limits)
{
    const std::uint64_t limit = stackLimit(limits.cumulative);
    // An offer without a price cannot be bought, and the divisions by the price below need it to
    // be non-zero.
    if (limits.price == 0)
        return 0;
    const double balance = static_cast<double>(limits.balance);
    const double capacity = static_cast<double>(std::max<std::int64_t>(0, limits.freeCapacity));
    std::uint64_t moneyLimit = 0;
    // Empty means that capacity sets no limit, because it is ignored or, without backpacks, the
    // goods weigh nothing. A value of 0 means that nothing more can be carried.
    std::optional<std::uint64_t> capacityLimit;
    if (!limits.withBackpacks) {
        moneyLimit = truncatedQuotient(balance, limits.price);
        if (!limits.ignoreCapacity && limits.weight != 0)
            capacityLimit = truncatedQuotient(capacity, limits.weight);
    } else {
        // A backpack takes 20 stacks. Cumulative goods lie 100 to a stack, which makes 2000
        // pieces; others take one place each.
        const double perBackpack = limits.cumulative ? 2000.0 : 20.0;
        const double backpackCost = static_cast<double>(limits.price) * perBackpack + BackpackPrice;
        const double backpacks = std::trunc(balance / backpackCost);
        // The last, partly filled backpack must be paid for too. With a balance of 500 and a price
        // of 10 for goods that do not stack, a full backpack costs 220 and two are affordable; 500
        // - 460 leaves 40 for 4 more pieces, 44 in all. purchasePrice gives exactly 500 for these
        // 44.
        const double rest = balance - (backpackCost * backpacks + BackpackPrice);
        moneyLimit = truncatedQuotient(backpacks * perBackpack, 1.0);
        // Zero or less means that the money does not reach beyond another empty backpack, so no
        // single pieces are added.
        if (rest > 0)
            moneyLimit += truncatedQuotient(rest, limits.price);
        if (!limits.ignoreCapacity) {
            const double backpackLoad = perBackpack * limits.weight + BackpackWeight;
            const double fullBackpacks = std::trunc(capacity / backpackLoad);
            // Same reckoning for the load: with a capacity of 10000 and a weight of 100, a full
            // backpack of 20 pieces weighs 3800 and two fit. 10000 - 9400 leaves 600, enough for 6
            // more pieces, 46 in all.
            const double capacityRest = capacity - (fullBackpacks * backpackLoad + BackpackWeight);
            std::uint64_t pieces = truncatedQuotient(fullBackpacks * perBackpack, 1.0);
            if (limits.weight != 0 && capacityRest > 0)
                pieces += truncatedQuotient(capacityRest, limits.weight);
            capacityLimit = pieces;
        }
    }
    std::uint64_t maximum = std::min(moneyLimit, limit);
    if (capacityLimit)
        maximum = std::min(maximum, *capacityLimit);
    // The trade limit is at most 10000, so the narrowing loses nothing.
    return static_cast<std::uint16_t>(maximum);
}

std::uint64_t purchasePrice(std::uint32_t amount, std::uint32_t price, bool cumulative, bool withBackpacks)
{
    // Widened before multiplying, since 10000 pieces at 1000000 each already exceed 32 bits.
    std::uint64_t total = std::uint64_t { amount } * price;
    if (withBackpacks) {
        // Both divisions round up, because a started stack takes a whole place and a started
        // backpack is paid in full. 2001 cumulative pieces make 21 stacks and thus 2 backpacks, 40
        // on top of the goods; an amount of 0 needs none.
        const std::uint64_t stacks = cumulative ? (std::uint64_t { amount } + 99) / 100 : amount;
        total += BackpackPrice * ((stacks + 19) / 20);
    }
    return total;
}

TNPCTradeController::TNPCTradeController(QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine,
    std::shared_ptr<input::TEventFilterManager> pEventFilterManager)
    : TSidebarWidgetControllerWithFocusHandling(
          QUrl(QString::fromLatin1(QmlFile)), pGameWindowQuickItem, pEngine, std::move(pEventFilterManager))
    , m_pConfirmation(std::make_unique<gamewindow::TMessageDialogController>(pEngine, pGameWindowQuickItem))
{
    // The proxy keeps the display order, which leaves updateTradableGoods free to sort the source
    // rows merely for comparing them.
    m_Proxy.setDynamicSortFilter(true);
    m_Proxy.sort(0, Qt::AscendingOrder);
    connect(&m_Proxy, &TTraderInventorySortFilterProxyModel::filterOrSortingChanged, this,
        &TNPCTradeController::selectedTypeIdChanged);
    // The price is not stored but worked out on reading, so a change of the selected type, the
    // liquid or the amount has to announce the price as well.
    connect(
        this, &TNPCTradeController::selectedTypeIdChanged, this, &TNPCTradeController::buyOrSellPriceChanged);
    connect(this, &TNPCTradeController::selectedLiquidTypeChanged, this,
        &TNPCTradeController::buyOrSellPriceChanged);
    connect(this, &TNPCTradeController::amountPreselectedChanged, this,
        &TNPCTradeController::buyOrSellPriceChanged);
    // With an interval of 0 the timer fires when control is back in the event loop, so several
    // changes in a row lead to one rebuild.
    m_RefreshTimer.setSingleShot(true);
    m_RefreshTimer.setInterval(0);
    connect(&m_RefreshTimer, &QTimer::timeout, this, &TNPCTradeController::updateTradableGoods);
    // Either answer ends the question; left open, its mouse shield would
    // cover the whole game screen.
    m_pConfirmation->setCloseOnButtonClick(true);
    // Only the accepting answer is connected; a refusal closes the question and sends nothing.
    connect(m_pConfirmation.get(), &gamewindow::TMessageDialogController::acceptClicked, this,
        &TNPCTradeController::onLargeTradeConfirmed);
    setItemProperty("widgetController", QVariant::fromValue<QObject *>(this));
}

TNPCTradeController::~TNPCTradeController()
{
    // Done while the members are still alive, because the signals sent here make listeners read
    // the selection and the price once more.
    if (m_SelectedTypeId != 0 || m_SelectedLiquidType != 0)
        traderObjectSelected(0, 0);
    m_SessionConnections.disconnectAll();
    // Takes the pointer back from the QML item, which would otherwise keep the address of a
    // destroyed controller.
    setItemProperty("widgetController", QVariant::fromValue<QObject *>(nullptr));
}

void TNPCTradeController::initializeWidget(std::shared_ptr<game::IGameSession> pGameSession)
{
    // The old connections go before the old pointers, so no signal of the last session arrives
    // while the members are being replaced.
    m_SessionConnections.disconnectAll();
    m_pStorage.reset();
    m_pPlayerData.reset();
    m_pOptions.reset();
    m_pAppearances.reset();
    m_pObjectInfos.reset();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        m_pStorage = m_pGameSession->getNPCTradeStorage();
        if (m_pStorage) {
            m_SessionConnections.add(connect(m_pStorage.get(), &TNPCTradeStorage::traderInventoryChanged,
                this, &TNPCTradeController::onTraderInventoryChanged));
            m_SessionConnections.add(connect(m_pStorage.get(), &TNPCTradeStorage::playerInventoryChanged,
                this, &TNPCTradeController::onTraderInventoryChanged));
            m_SessionConnections.add(connect(m_pStorage.get(), &TNPCTradeStorage::tradeCurrencyChanged, this,
                &TNPCTradeController::currencyChanged));
            // The quest flag balance is connected twice: the signal makes QML read the balance
            // again, and the slot decides whether the rows need new maximum amounts. The player
            // data below is connected in the same way.
            m_SessionConnections.add(
                connect(m_pStorage.get(), &TNPCTradeStorage::questFlagCurrencyBalanceChanged, this,
                    &TNPCTradeController::currencyBalanceChanged));
            m_SessionConnections.add(
                connect(m_pStorage.get(), &TNPCTradeStorage::questFlagCurrencyBalanceChanged, this,
                    &TNPCTradeController::onAvailableCurrencyBalanceMightHaveChagned));
        }
        m_pPlayerData = m_pGameSession->getPlayerData();
        if (m_pPlayerData) {
            m_SessionConnections.add(connect(m_pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
                &TNPCTradeController::currencyBalanceChanged));
            m_SessionConnections.add(connect(m_pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
                &TNPCTradeController::onAvailableCurrencyBalanceMightHaveChagned));
        }
        m_pOptions = gamewindow::sidebarOptionsOf(m_pGameSession.get());
        if (m_pOptions) {
            m_SessionConnections.add(
                connect(m_pOptions.get(), &config::TSidebarOptions::npcTradeOptionsChanged, this,
                    &TNPCTradeController::onWidgetOptionsChanged));
        }
        m_pAppearances = m_pGameSession->getAppearancesManager();
        m_pObjectInfos = m_pGameSession->getObjectAppearanceInstanceInfoStorage();
        if (m_pObjectInfos) {
            // Matters when the currency is an object, because its balance is then the number of
            // pieces counted in this storage.
            m_SessionConnections.add(connect(m_pObjectInfos.get(),
                &container::TObjectAppearanceInstanceInfoStorage::objectInfosChanged, this,
                &TNPCTradeController::onAvailableCurrencyBalanceMightHaveChagned));
        }
        // The state that the session already has will not announce itself, so options, rows and
        // balances are fetched once by hand.
        onWidgetOptionsChanged();
        m_RefreshTimer.start();
        emit currencyChanged();
        emit currencyBalanceChanged();
    }
    // Runs without a session too, and then hands the proxy null pointers in place of those of the
    // last session. The name filter starts out empty again.
    m_Proxy.setSession(m_pOptions, m_pStorage);
    m_Proxy.onNPCTradeOptionsChanged();
    m_Proxy.setNameFilter(QString());
}

QString TNPCTradeController::bankBalance() const
{
    if (!m_pPlayerData)
        return QStringLiteral("-");
    return shared::formatNumberWithThousandSeparators(qint64 { m_pPlayerData->getBankGoldBalance() });
}

QString TNPCTradeController::inventoryBalance() const
{
    if (!m_pPlayerData)
        return QStringLiteral("-");
    return shared::formatNumberWithThousandSeparators(qint64 { m_pPlayerData->getInventoryGoldBalance() });
}

QString TNPCTradeController::totalBalance() const
{
    return shared::formatLargeNumberWithLengthVariants(availableCurrencyBalance());
}

// True while the player buys: this is the direction in which executeTrade calls buyObject. Without
// a storage it counts as buying as well.
bool TNPCTradeController::npcIsBuying() const
{
    return !m_pStorage || m_pStorage->getTradeDirection() == NPC_TRADE_DIRECTION_BUY;
}

// False without a storage, which also keeps buysWithBackpacks false.
bool TNPCTradeController::currencyIsGold() const
{
    return m_pStorage && !m_pStorage->hasTradeCurrency();
}

bool TNPCTradeController::showNameFilter() const
{
    return m_pOptions && m_pOptions->npcTradeOptions().showNameFilter;
}

// Null for a quest flag currency, for a type that the appearances do not know and while the
// session data is absent, so callers must test the result. The target belongs to the appearances
// manager.
const appearances::TAppearanceType *TNPCTradeController::currencyAppearanceType() const
{
    if (!m_pAppearances || !m_pStorage)
        return nullptr;
    std::uint16_t typeId = 0;
    if (!m_pStorage->hasTradeCurrency())
        typeId = appearances::TSpecialMeaningAppearanceIds::current().m_GoldCoinID;
    else if (const auto currency = m_pStorage->getTradeCurrency();
             currency && std::holds_alternative<TObjectTypeCurrency>(*currency))
        typeId = std::get<TObjectTypeCurrency>(*currency).objectTypeId;
    if (typeId == 0 || !m_pAppearances->hasAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECT, typeId))
        return nullptr;
    return &m_pAppearances->getAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECT, typeId);
}

// Unlike currencyAppearanceType, this does not ask whether the appearance is known. A quest flag
// has no object type and gives 0.
int TNPCTradeController::currencyTypeId() const
{
    if (!m_pStorage)
        return 0;
    if (!m_pStorage->hasTradeCurrency())
        return appearances::TSpecialMeaningAppearanceIds::current().m_GoldCoinID;
    const auto currency = m_pStorage->getTradeCurrency();
    if (currency && std::holds_alternative<TObjectTypeCurrency>(*currency))
        return std::get<TObjectTypeCurrency>(*currency).objectTypeId;
    return 0;
}

// A quest flag brings its own name; gold and object currencies take that of their appearance type,
// or an empty text if there is none.
QString TNPCTradeController::currencyName() const
{
    if (!m_pStorage)
        return QString();
    const auto currency = m_pStorage->getTradeCurrency();
    if (currency && std::holds_alternative<TQuestFlagCurrency>(*currency))
        return std::get<TQuestFlagCurrency>(*currency).name;
    const appearances::TAppearanceType *pType = currencyAppearanceType();
    return pType ? shared::capitalizeWords(pType->m_Name) : QString();
}

std::uint64_t TNPCTradeController::availableCurrencyBalance() const
{
    if (!m_pStorage)
        return 0;
    if (!m_pStorage->hasTradeCurrency()) {
        if (!m_pPlayerData)
            return 0;
        // A negative figure from the server is no debt the player can spend.
        const auto bank =
            static_cast<std::uint64_t>(std::max<std::int64_t>(0, m_pPlayerData->getBankGoldBalance()));
        const auto carried =
            static_cast<std::uint64_t>(std::max<std::int64_t>(0, m_pPlayerData->getInventoryGoldBalance()));
        // Each part is limited by itself: -50 in the bank and 300 carried give 300, not 250. Two
        // non-negative signed 64-bit values cannot overflow the unsigned sum.
        return bank + carried;
    }
    if (!m_pObjectInfos || !m_pAppearances)
        return 0;
    const auto currency = m_pStorage->getTradeCurrency();
    // Must come before the std::get below, which throws when the currency is a quest flag.
    if (std::holds_alternative<TQuestFlagCurrency>(*currency))
        return static_cast<std::uint64_t>(std::max(0, m_pStorage->getQuestFlagCurrencyBalance()));
    const appearances::TAppearanceType *pType = currencyAppearanceType();
    // A liquid currency is not counted and reads as no balance.
    if (pType && (pType->m_IsLiquidPool || pType->m_IsLiquidContainer))
        return 0;
    const std::uint16_t typeId = std::get<TObjectTypeCurrency>(*currency).objectTypeId;
    return m_pObjectInfos->getObjectCount(
        container::TObjectAppearanceInstanceInfoStorage::TObjectKey { typeId, 0 });
}

// Returns a copy of the first match, so the caller's offer stays usable when the storage changes
// its list.
std::optional<TNPCTradeOffer> TNPCTradeController::findTradableOffer(
    std::uint16_t typeId, std::uint32_t liquidType) const
{
    if (!m_pStorage)
        return std::nullopt;
    for (const TNPCTradeOffer &offer : m_pStorage->getTradableOffers()) {
        if (!offer.object || typeOf(offer).m_ID != typeId)
            continue;
        const auto &type = typeOf(offer);
        // The liquid number decides only if the type is a liquid one and the instance is a liquid
        // object. For other goods it is ignored, and the type alone finds the offer.
        const bool isLiquid =
            dynamic_cast<const appearances::TLiquidObjectAppearanceInstance *>(offer.object.get()) != nullptr;
        // The view names liquids as the rows do, by their QML value.
        if ((!type.m_IsLiquidPool && !type.m_IsLiquidContainer) || !isLiquid ||
            qmlLiquidType(offer.object) == liquidType)
            return offer;
    }
    return std::nullopt;
}

// Searched anew on each call, so a selection whose offer has gone yields nothing instead of
// outdated data.
std::optional<TNPCTradeOffer> TNPCTradeController::selectedOffer() const
{
    return findTradableOffer(m_SelectedTypeId, m_SelectedLiquidType);
}

// The option may stay switched on while another currency is in use; it then has no effect on
// limits, price or request.
bool TNPCTradeController::buysWithBackpacks() const
{
    return currencyIsGold() && m_pOptions && m_pOptions->npcTradeOptions().purchaseShoppingBagWhenBuying;
}

std::uint16_t TNPCTradeController::computeMaximumTradeAmount(const TNPCTradeOffer &offer) const
{
    if (!m_pOptions || !offer.object || !m_pStorage)
        return 0;
    const bool cumulative = typeOf(offer).m_IsCumulative;
    if (m_pStorage->getTradeDirection() == NPC_TRADE_DIRECTION_SELL) {
        // A negative stock counts as none. Of 250 sellable pieces that do not stack, 100 can go in
        // one trade.
        const int sellable = std::max(0, m_pStorage->getSellableAmount(typeOf(offer).m_ID));
        return static_cast<std::uint16_t>(std::min<int>(sellable, stackLimit(cumulative)));
    }
    TNPCTradePurchaseLimits limits;
    limits.balance = availableCurrencyBalance();
    limits.freeCapacity = m_pStorage->getFreeCapacity();
    limits.price = offer.buyPrice;
    limits.weight = offer.weight;
    limits.cumulative = cumulative;
    limits.withBackpacks = buysWithBackpacks();
    limits.ignoreCapacity = m_pOptions->npcTradeOptions().ignoreCapacityWhenBuying;
    return maximumPurchaseAmount(limits);
}

// Returns 0 whenever there is nothing to price: no storage, no matching offer or an amount outside
// 1 to MaximumRequestAmount.
std::uint64_t TNPCTradeController::buyOrSellPriceValue() const
{
    if (!m_pStorage || m_AmountPreselected < 1 || m_AmountPreselected > MaximumRequestAmount)
        return 0;
    const auto offer = selectedOffer();
    if (!offer)
        return 0;
    const auto amount = static_cast<std::uint32_t>(m_AmountPreselected);
    if (m_pStorage->getTradeDirection() == NPC_TRADE_DIRECTION_SELL)
        return std::uint64_t { amount } * offer->sellPrice;
    return purchasePrice(
        amount, offer->buyPrice, offer->object && typeOf(*offer).m_IsCumulative, buysWithBackpacks());
}

QString TNPCTradeController::buyOrSellPrice() const
{
    return shared::formatLargeNumberWithLengthVariants(buyOrSellPriceValue());
}

void TNPCTradeController::updateTradableGoods()
{
    // A direct call does the work of a waiting timer, so the second run is dropped.
    m_RefreshTimer.stop();
    if (!m_pStorage)
        return;
    const int direction = m_pStorage->getTradeDirection();
    m_Proxy.setTradeDirection(direction);
    const bool selling = direction == NPC_TRADE_DIRECTION_SELL;
    std::vector<TTradableGood> goods;
    std::set<std::uint16_t> typeIds;
    for (const TNPCTradeOffer &offer : m_pStorage->getTradableOffers()) {
        TTradableGood good;
        good.name = shared::shortenedText(offer.name);
        good.tradePrice = selling ? offer.sellPrice : offer.buyPrice;
        good.weight = offer.weight;
        good.maximumTradeAmount = computeMaximumTradeAmount(offer);
        if (offer.object) {
            good.appearanceId = typeOf(offer).m_ID;
            good.liquidType = qmlLiquidType(offer.object);
            good.hookDirection = qmlHookDirection(offer.object);
        }
        typeIds.insert(good.appearanceId);
        goods.push_back(std::move(good));
    }
    // Sorted by identifier so that the same goods in another order compare equal to the current
    // rows, as long as their identifiers differ. The view is then left alone.
    std::stable_sort(goods.begin(), goods.end(), TTradableGoodIdentifierLess {});
    TTraderInventoryModel &model = m_Proxy.traderInventoryModel();
    const std::vector<TTradableGood> &current = model.elements();
    if (current != goods) {
        // The numbers are gathered now because current refers to the model's own rows, which
        // setItems replaces.
        std::set<std::uint16_t> currentIds;
        for (const TTradableGood &good : current)
            currentIds.insert(good.appearanceId);
        // With the same goods on sale only amounts or prices have changed, so the view should keep
        // its place. The signal has to come before setItems, while the old rows can still tell the
        // scroll position.
        if (selling && currentIds == typeIds)
            emit requestSaveScrollPositionAndRestoreAfterTradableGoodsListUpdate();
        model.setItems(goods);
        // Other goods make the old scroll position meaningless, so the view goes back to the top.
        if (currentIds != typeIds)
            emit requestPositionViewAtBeginning();
    }
    // The offer still exists, but its price or limit may differ. The signals are therefore
    // repeated, and the amount is adjusted without being treated as a new selection.
    if (selectedOffer()) {
        emit selectedTypeIdChanged();
        emit selectedLiquidTypeChanged();
        adjustAmountPreselected(false);
    } else if (m_SelectedTypeId != 0 || m_SelectedLiquidType != 0) {
        // The offer has gone. Once both numbers are cleared, adjustAmountPreselected finds no
        // offer and sets the amount to 0.
        m_SelectedTypeId = 0;
        m_SelectedLiquidType = 0;
        emit selectedTypeIdChanged();
        emit selectedLiquidTypeChanged();
        adjustAmountPreselected(true);
    }
    emit tradedirectionChanged();
}

// Zero for both arguments clears the selection. Choosing the same goods again returns early, so an
// amount already entered survives.
void TNPCTradeController::traderObjectSelected(int TypeId, uint LiquidType)
{
    const auto typeId = static_cast<std::uint16_t>(TypeId);
    if (typeId == m_SelectedTypeId && LiquidType == m_SelectedLiquidType)
        return;
    // Both numbers are set before the first signal, because listeners look up the offer by the
    // pair.
    m_SelectedTypeId = typeId;
    m_SelectedLiquidType = LiquidType;
    emit selectedTypeIdChanged();
    emit selectedLiquidTypeChanged();
    adjustAmountPreselected(true);
}

void TNPCTradeController::adjustAmountPreselected(bool selectionChanged)
{
    const auto offer = selectedOffer();
    if (!m_pStorage || !offer) {
        setAmountPreselected(0);
        return;
    }
    const int maximum = computeMaximumTradeAmount(*offer);
    const int current = m_AmountPreselected;
    // A new selection starts with everything that can be sold, or with 1 when buying. Otherwise
    // the amount is only cut: 50 becomes 30 when the maximum falls to 30. When buying, an amount
    // of 0 also rises to 1 once something is affordable.
    if (m_pStorage->getTradeDirection() == NPC_TRADE_DIRECTION_SELL)
        setAmountPreselected(selectionChanged ? maximum : std::min(current, maximum));
    else if (maximum == 0)
        setAmountPreselected(0);
    else
        setAmountPreselected(selectionChanged || current == 0 ? 1 : std::min(current, maximum));
}

void TNPCTradeController::setAmountPreselected(int Count)
{
    const auto offer = selectedOffer();
    // The maximum is worked out here again, so amounts coming from QML are cut as well; without an
    // offer it is 0.
    const int maximum = offer ? computeMaximumTradeAmount(*offer) : 0;
    const int amount = std::min(Count, maximum);
    if (amount == m_AmountPreselected)
        return;
    m_AmountPreselected = amount;
    emit amountPreselectedChanged();
}

void TNPCTradeController::buyOrSellSelectedGoods(int Amount)
{
    if (Amount < 1 || Amount > MaximumRequestAmount)
        return;
    // Stored before anything else, because executeTrade takes the amount from the member, whether
    // it runs now or after the question.
    setAmountPreselected(Amount);
    if (Amount > LargeTradeAmount && m_pOptions &&
        !m_pOptions->npcTradeOptions().allowLargeTradesWithoutWarning) {
        // The dialog item is made once and used again, which is why the text and the tick of its
        // box are set before each question.
        if (!m_pConfirmation->dialogItem())
            m_pConfirmation->createDialog();
        if (QQuickItem *pItem = m_pConfirmation->dialogItem()) {
            pItem->setProperty("checkBoxText", qtTrId("confirmation_do_not_show_again"));
            pItem->setProperty("checkBoxIsChecked", false);
        }
        const QString verb = (npcIsBuying() ? qtTrId("buy") : qtTrId("sell")).toLower();
        m_pConfirmation->setupMessageDialog(qtTrId("warning"),
            qtTrId("npc_trade_allow_large_trades_without_warning").arg(verb).arg(m_AmountPreselected),
            gamewindow::makeYesNoButtons());
        // The trade waits from here on; onLargeTradeConfirmed carries it out if the player agrees.
        m_pConfirmation->showDialog();
        return;
    }
    executeTrade();
}

void TNPCTradeController::onLargeTradeConfirmed(bool DoNotShowDialogAgain)
{
    executeTrade();
    if (!m_pOptions)
        return;
    config::TNpcTradeOptions options = m_pOptions->npcTradeOptions();
    // The question is asked only while this option is off, so an unticked box writes the value
    // that is already there and writeOptions normally has nothing to do.
    options.allowLargeTradesWithoutWarning = DoNotShowDialogAgain;
    writeOptions(options);
}

// Does nothing without a handler, a storage or a matching offer, for instance when the offer
// vanished while the question was open.
void TNPCTradeController::executeTrade()
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getNPCTradeProtocolMessageHandler() : nullptr;
    const auto offer = selectedOffer();
    if (!pHandler || !m_pStorage || !offer)
        return;
    const auto amount = static_cast<std::uint16_t>(m_AmountPreselected);
    const config::TNpcTradeOptions options =
        m_pOptions ? m_pOptions->npcTradeOptions() : config::TNpcTradeOptions {};
    // The option allows equipped items to be sold, while sellObject is given the opposite flag,
    // hence the negation. Backpacks and capacity concern purchases only.
    if (m_pStorage->getTradeDirection() == NPC_TRADE_DIRECTION_BUY)
        pHandler->buyObject(offer->object, amount, options.ignoreCapacityWhenBuying, buysWithBackpacks());
    else
        pHandler->sellObject(offer->object, amount, !options.allowSellingEquippedItems);
}

void TNPCTradeController::switchToBuyItems()
{
    if (!m_pStorage)
        return;
    // Cleared before the direction changes; goods offered in both directions would otherwise stay
    // selected through the next rebuild.
    traderObjectSelected(0, 0);
    m_pStorage->setTradeDirection(NPC_TRADE_DIRECTION_BUY);
}

void TNPCTradeController::switchToSellItems()
{
    if (!m_pStorage)
        return;
    // The selection belongs to the direction being left, as in switchToBuyItems.
    traderObjectSelected(0, 0);
    m_pStorage->setTradeDirection(NPC_TRADE_DIRECTION_SELL);
}

void TNPCTradeController::lookSelectedGoods()
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getNPCTradeProtocolMessageHandler() : nullptr;
    const auto offer = selectedOffer();
    if (pHandler && offer)
        pHandler->lookNPCTradeObject(offer->object);
}

void TNPCTradeController::requestFilterByName(const QString &NameFilter)
{
    m_Proxy.setNameFilter(NameFilter);
}

void TNPCTradeController::contextMenuForObject(int TypeId, uint LiquidType)
{
    gamewindow::TContextMenuController *pMenu = gamewindow::TContextMenuController::instance();
    if (!pMenu)
        return;
    // The menu is a shared instance, so entries from its last use have to go first.
    pMenu->clearEntries();
    if (m_pStorage && m_pOptions) {
        // The range is checked before narrowing to 16 bits, where 65541 would turn into type 5.
        const auto offer = TypeId > 0 && TypeId <= std::numeric_limits<std::uint16_t>::max()
            ? findTradableOffer(static_cast<std::uint16_t>(TypeId), LiquidType)
            : std::nullopt;
        if (offer) {
            const auto pHandler =
                m_pGameSession ? m_pGameSession->getNPCTradeProtocolMessageHandler() : nullptr;
            // The entries read as the look and inspect actions read everywhere.
            const auto pOffered = std::make_shared<input::TLocationNpcTradeGameActionContext>(*offer);
            // The lambda holds its own copies of the handler and the object, so the entry acts on
            // the goods that were clicked even if the selection has changed since.
            connect(
                pMenu->addEntry(gamewindow::contextMenuEntryText(input::TGameActionLook(pOffered, nullptr))),
                &gamewindow::TContextMenuEntryItem::triggered, this, [pHandler, object = offer->object] {
                    if (pHandler)
                        pHandler->lookNPCTradeObject(object);
                });
            if (typeOf(*offer).m_IsTakeable) {
                const auto pInspect = std::make_shared<input::TGameActionInspectObject>(pOffered);
                connect(pMenu->addEntry(gamewindow::contextMenuEntryText(*pInspect)),
                    &gamewindow::TContextMenuEntryItem::triggered, this,
                    [this, pInspect] { emit publishGameAction(pInspect); });
            }
            pMenu->addSeparator();
        }
        addContextMenuOptions(*pMenu);
    }
    pMenu->requestShow();
}

// Requires m_pOptions to be set, which contextMenuForObject has checked; the reference taken below
// depends on it.
void TNPCTradeController::addContextMenuOptions(gamewindow::TContextMenuController &menu)
{
    const bool buying = npcIsBuying();
    const auto addChoice = [&](const char *id, bool checked,
                               const std::function<void(config::TNpcTradeOptions &)> &choose) {
        gamewindow::TContextMenuEntryItem *pEntry = menu.addEntry(qtTrId(id));
        pEntry->setCheckable(true);
        pEntry->setChecked(checked);
        // The change is captured by value because the argument of addChoice no longer exists when
        // the entry is clicked.
        connect(pEntry, &gamewindow::TContextMenuEntryItem::triggered, this, [this, choose] {
            if (!m_pOptions)
                return;
            // Read again at the click, so that options changed since the menu was built are not
            // overwritten with old values.
            config::TNpcTradeOptions options = m_pOptions->npcTradeOptions();
            choose(options);
            writeOptions(options);
        });
    };
    // The sort orders of the two directions are kept apart.
    const config::TNpcTradeOptions &current = m_pOptions->npcTradeOptions();
    const std::int32_t sortOrder = buying ? current.sortFieldWhenBuying : current.sortFieldWhenSelling;
    const auto addSortChoice = [&](const char *id, std::int32_t order) {
        addChoice(id, sortOrder == order, [buying, order](config::TNpcTradeOptions &options) {
            (buying ? options.sortFieldWhenBuying : options.sortFieldWhenSelling) = order;
        });
    };
    addSortChoice("npc_trade_sort_name", config::npcTradeSortByName);
    addSortChoice("npc_trade_sort_price", config::npcTradeSortByPrice);
    // The third sort order depends on the direction: weight matters for buying, the amount at hand
    // for selling.
    if (buying)
        addSortChoice("npc_trade_sort_weight", config::npcTradeSortByWeight);
    else
        addSortChoice("npc_trade_sort_amount", config::npcTradeSortByAmount);
    menu.addSeparator();
    using TFlag = bool config::TNpcTradeOptions::*;
    // The tick shows the value at the time the menu is built, while a click inverts the value that
    // is current then.
    const auto addToggle = [&](const char *id, TFlag flag) {
        addChoice(id, current.*flag,
            [flag](config::TNpcTradeOptions &options) { options.*flag = !(options.*flag); });
    };
    // Offered under the condition that buysWithBackpacks sets, so the entry is absent where the
    // option would have no effect.
    if (buying && currencyIsGold())
        addToggle("npc_trade_buy_backpacks", &config::TNpcTradeOptions::purchaseShoppingBagWhenBuying);
    if (buying)
        addToggle("npc_trade_ignore_capacity", &config::TNpcTradeOptions::ignoreCapacityWhenBuying);
    else
        addToggle("npc_trade_sell_equipped", &config::TNpcTradeOptions::allowSellingEquippedItems);
    menu.addSeparator();
    addToggle("npc_trade_show_name_filter", &config::TNpcTradeOptions::showNameFilter);
    addToggle("npc_trade_allow_large_trades_without_warning_context_menue",
        &config::TNpcTradeOptions::allowLargeTradesWithoutWarning);
}

void TNPCTradeController::writeOptions(const config::TNpcTradeOptions &options)
{
    // Equal options are not written, which spares the options object a change that changes
    // nothing.
    if (m_pOptions && !(m_pOptions->npcTradeOptions() == options))
        m_pOptions->setNpcTradeOptions(options);
}

void TNPCTradeController::saveWidgetOptions()
{
    if (!m_pOptions)
        return;
    // Starts from a full copy, so storing the two layout fields leaves sort orders and trade
    // settings as they are.
    config::TNpcTradeOptions options = m_pOptions->npcTradeOptions();
    options.contentHeight = maximizedContentHeight();
    options.contentMaximized = isMaximized();
    writeOptions(options);
}

// Serves both the change signal and the first load from initializeWidget, and returns quietly when
// the session has no options.
void TNPCTradeController::onWidgetOptionsChanged()
{
    if (!m_pOptions)
        return;
    const config::TNpcTradeOptions &options = m_pOptions->npcTradeOptions();
    setInitialContentHeightAndMaximized(options.contentHeight, options.contentMaximized);
    emit showNameFitlerChanged();
}

void TNPCTradeController::onTraderInventoryChanged()
{
    // Starting a timer that already runs only restarts it, so a burst of signals still ends in a
    // single rebuild.
    m_RefreshTimer.start();
}

void TNPCTradeController::onAvailableCurrencyBalanceMightHaveChagned()
{
    const std::uint64_t balance = availableCurrencyBalance();
    // Player data also changes for reasons that leave the total alone: moving 100 gold from the
    // bank to the inventory keeps 300 + 200 at 500. Maximum amounts depend on the total, so no
    // rebuild is needed then.
    if (balance == m_AvailableCurrencyBalance)
        return;
    m_AvailableCurrencyBalance = balance;
    m_RefreshTimer.start();
}

void TNPCTradeController::closeTrade()
{
    if (m_pGameSession) {
        if (const auto pHandler = m_pGameSession->getNPCTradeProtocolMessageHandler())
            pHandler->closeNPCTrade();
    }
    // Emitted even without a session or handler, so the widget can be closed when there is nobody
    // left to tell.
    emit widgetClosed();
}

void TNPCTradeController::onCloseClicked()
{
    closeTrade();
}

void TNPCTradeController::onRequestClose()
{
    closeTrade();
}

} // namespace dravo::trade
