#pragma once

#include "gamewindow/sidebar/TSidebarWidgetControllerWithFocusHandling.h"
#include "shared/qtconnection/TQtConnectionManager.h"
#include "trade/storage/TNPCTradeStorage.h"
#include "trade/view/TTraderInventoryModel.h"

#include <QString>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <optional>

namespace dravo::appearances {
class TAppearancesManager;
struct TAppearanceType;
} // namespace dravo::appearances

namespace dravo::config {
struct TNpcTradeOptions;
}

namespace dravo::container {
class TObjectAppearanceInstanceInfoStorage;
}

namespace dravo::game {
class TPlayerData;
}

namespace dravo::gamewindow {
class TContextMenuController;
class TMessageDialogController;
} // namespace dravo::gamewindow

namespace dravo::trade {

// What limits a purchase: the money, the free capacity and the stack limit.
struct TNPCTradePurchaseLimits {
    std::uint64_t balance = 0;
    // Hundredths of an ounce.
    std::int64_t freeCapacity = 0;
    std::uint32_t price = 0;
    std::uint32_t weight = 0;
    bool cumulative = false;
    bool withBackpacks = false;
    bool ignoreCapacity = false;
};

// The largest amount of a good that the player can buy now.
std::uint16_t maximumPurchaseAmount(const TNPCTradePurchaseLimits &limits);
// What `amount` pieces cost, with the backpacks when they are bought along;
// 64 bits, since 10,000 pieces at a high price do not fit into 32.
std::uint64_t purchasePrice(std::uint32_t amount, std::uint32_t price, bool cumulative, bool withBackpacks);

// The NPC trade sidebar widget: the goods of the current direction, the
// selected good and its amount, the price and the player's balance; buys,
// sells and looks through the NPC trade handler.
class TNPCTradeController : public gamewindow::TSidebarWidgetControllerWithFocusHandling {
    Q_OBJECT
    Q_PROPERTY(QString bankBalance READ bankBalance NOTIFY currencyBalanceChanged)
    Q_PROPERTY(QString inventoryBalance READ inventoryBalance NOTIFY currencyBalanceChanged)
    Q_PROPERTY(QString totalBalance READ totalBalance NOTIFY currencyBalanceChanged)
    Q_PROPERTY(QObject *traderInventoryModel READ traderInventoryModel CONSTANT)
    Q_PROPERTY(bool npcIsBuying READ npcIsBuying NOTIFY tradedirectionChanged)
    Q_PROPERTY(int selectedTypeId READ selectedTypeId NOTIFY selectedTypeIdChanged)
    Q_PROPERTY(uint selectedLiquidType READ selectedLiquidType NOTIFY selectedLiquidTypeChanged)
    Q_PROPERTY(int amountPreselected READ amountPreselected NOTIFY amountPreselectedChanged)
    Q_PROPERTY(QString buyOrSellPrice READ buyOrSellPrice NOTIFY buyOrSellPriceChanged)
    Q_PROPERTY(int currencyTypeId READ currencyTypeId NOTIFY currencyChanged)
    Q_PROPERTY(QString currencyName READ currencyName NOTIFY currencyChanged)
    Q_PROPERTY(bool currencyIsGold READ currencyIsGold NOTIFY currencyChanged)
    Q_PROPERTY(bool showNameFilter READ showNameFilter NOTIFY showNameFitlerChanged)

public:
    static constexpr const char *QmlFile = "qrc:/qml/npctrade.qml";
    // Larger trades ask first unless the player turned the question off.
    static constexpr int LargeTradeAmount = 100;
    static constexpr int MaximumRequestAmount = 10000;

    TNPCTradeController(QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine,
        std::shared_ptr<input::TEventFilterManager> pEventFilterManager);
    ~TNPCTradeController() override;

    void initializeWidget(std::shared_ptr<game::IGameSession> pGameSession) override;

    QString bankBalance() const;
    QString inventoryBalance() const;
    QString totalBalance() const;
    QObject *traderInventoryModel() { return &m_Proxy; }
    TTraderInventorySortFilterProxyModel &traderInventoryProxy() { return m_Proxy; }
    bool npcIsBuying() const;
    int selectedTypeId() const { return m_SelectedTypeId; }
    uint selectedLiquidType() const { return m_SelectedLiquidType; }
    int amountPreselected() const { return m_AmountPreselected; }
    QString buyOrSellPrice() const;
    std::uint64_t buyOrSellPriceValue() const;
    int currencyTypeId() const;
    QString currencyName() const;
    bool currencyIsGold() const;
    bool showNameFilter() const;
    std::uint64_t availableCurrencyBalance() const;
    gamewindow::TMessageDialogController *largeTradeConfirmation() const { return m_pConfirmation.get(); }

    Q_INVOKABLE void switchToBuyItems();
    Q_INVOKABLE void switchToSellItems();
    Q_INVOKABLE void traderObjectSelected(int TypeId, uint LiquidType);
    Q_INVOKABLE void lookSelectedGoods();
    Q_INVOKABLE void buyOrSellSelectedGoods(int Amount);
    Q_INVOKABLE void setAmountPreselected(int Count);
    Q_INVOKABLE void requestFilterByName(const QString &NameFilter);
    // The shared context menu: look and inspect for the good of that type id
    // and liquid type (none for 0 and 0), the sort order of the current
    // direction and the window's options.
    Q_INVOKABLE void contextMenuForObject(int TypeId, uint LiquidType);

signals:
    void tradedirectionChanged();
    void selectedTypeIdChanged();
    void selectedLiquidTypeChanged();
    void amountPreselectedChanged();
    void buyOrSellPriceChanged();
    void currencyBalanceChanged();
    void currencyChanged();
    void showNameFitlerChanged();
    void requestSaveScrollPositionAndRestoreAfterTradableGoodsListUpdate();
    void requestPositionViewAtBeginning();

public slots:
    void saveWidgetOptions() override;
    void onLargeTradeConfirmed(bool DoNotShowDialogAgain);
    void onCloseClicked() override;
    void onRequestClose() override;
    // Runs the deferred refresh at once.
    void updateTradableGoods();

protected slots:
    void onWidgetOptionsChanged() override;
    void onTraderInventoryChanged();
    void onAvailableCurrencyBalanceMightHaveChagned();

private:
    std::optional<TNPCTradeOffer> findTradableOffer(std::uint16_t typeId, std::uint32_t liquidType) const;
    std::optional<TNPCTradeOffer> selectedOffer() const;
    std::uint16_t computeMaximumTradeAmount(const TNPCTradeOffer &offer) const;
    void adjustAmountPreselected(bool selectionChanged);
    void executeTrade();
    void closeTrade();
    void writeOptions(const config::TNpcTradeOptions &options);
    void addContextMenuOptions(gamewindow::TContextMenuController &menu);
    const appearances::TAppearanceType *currencyAppearanceType() const;
    bool buysWithBackpacks() const;

    std::shared_ptr<TNPCTradeStorage> m_pStorage;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
    std::shared_ptr<appearances::TAppearancesManager> m_pAppearances;
    std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage> m_pObjectInfos;
    std::shared_ptr<config::TSidebarOptions> m_pOptions;
    std::uint16_t m_SelectedTypeId = 0;
    std::uint32_t m_SelectedLiquidType = 0;
    std::int32_t m_AmountPreselected = 0;
    std::uint64_t m_AvailableCurrencyBalance = 0;
    TTraderInventorySortFilterProxyModel m_Proxy;
    std::unique_ptr<gamewindow::TMessageDialogController> m_pConfirmation;
    QTimer m_RefreshTimer;
    ::shared::TQtConnectionManager m_SessionConnections;
};

} // namespace dravo::trade
