/*
 * Declares the controller that QML sees as a set of properties, signals and slots. QML reads the
 * filter state and the item list through properties and reports choices through the public slots,
 * while the protected slots take changes from the storage and the client options. Offers, details
 * and amounts travel differently: they are pushed into properties of the dialog item by name. The
 * selected type with its tier, the category and the two filter indexes are the state that nearly
 * all of this works on.
 */
#pragma once

#include "appearances/view/lists/TAppearanceTypeListModel.h"
#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "market/storage/TMarketOffer.h"
#include "market/view/TDisplayMarketOffer.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace dravo::config {
class TClientOptions;
}

namespace dravo::input {
class IGameAction;
}

namespace dravo::container {
class TQmlObjectCategory;
}

namespace dravo::game {
class IGameSession;
class TPlayerData;
} // namespace dravo::game

namespace dravo::market {

// Drives the market dialog: the offers of the chosen object type, its
// details and statistics, the player's own offers and history, and the
// requests that the player's choices make. The dialog opens when the server
// enters the market and closes when the player or the server leaves it.
class TMarketController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QVariant appearanceTypeListModel READ appearanceTypeListModel CONSTANT)
    Q_PROPERTY(bool showStoreDeeplink READ showStoreDeeplink NOTIFY selectedCategoryChanged)
    Q_PROPERTY(bool showLockerOnly READ showLockerOnly WRITE setShowLockerOnly NOTIFY showLockerOnlyChanged)
    Q_PROPERTY(QString selectedCategoryName READ selectedCategoryName NOTIFY selectedCategoryChanged)
    Q_PROPERTY(QList<QObject *> categories READ categories NOTIFY categoriesModelChanged)
    Q_PROPERTY(bool enableTierAndClassificationSelection READ enableTierAndClassificationSelection NOTIFY
            enableTierAndClassificationSelectionChanged)
    Q_PROPERTY(bool enableTierSelection READ enableTierSelection WRITE setEnableTierSelection NOTIFY
            enableTierSelectionChanged)
    Q_PROPERTY(int indexOfSelectedTier READ indexOfSelectedTier WRITE setIndexOfSelectedTier NOTIFY
            indexOfSelectedTierChanged)
    Q_PROPERTY(int indexOfSelectedClassification READ indexOfSelectedClassification WRITE
            setIndexOfSelectedClassification NOTIFY indexOfSelectedClassificationChanged)
    Q_PROPERTY(QStringList availableTiers READ availableTiers NOTIFY availableTiersChanged)
    Q_PROPERTY(QStringList availableClassifications READ availableClassifications NOTIFY
            availableClassificationsChanged)

public:
    static constexpr const char *QmlFile = "qrc:/qml/market.qml";
    // The server keeps at most this many active offers of a character.
    static constexpr TActiveOfferCount MaximumActiveOffers = 100;
    // The market categories whose goods the store sells too, and the store's
    // category types they lead to.
    static constexpr int PotionsCategory = 10;
    // showStoreDeeplink and onStoreDeeplinkClicked both assume exactly these two categories: what
    // isn't potions leads to runes. A third category needs a change in both.
    static constexpr int RunesCategory = 12;
    static constexpr int StorePotionsCategoryType = 3;
    static constexpr int StoreRunesCategoryType = 4;
    // The website's page for getting store coins.

    TMarketController(
        QQmlEngine *pEngine, QQuickItem *pParentItem, std::shared_ptr<config::TClientOptions> pClientOptions);
    // Defined in the source file, where TQmlObjectCategory is a complete type. The unique_ptr
    // elements of m_Categories could not be destroyed with the forward declaration above.
    ~TMarketController() override;

    // May be called again at any time, and with null to let go of the session. An open dialog is
    // destroyed without a leave request.
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);

    void createDialog() override;
    // Doesn't tell the server; closeDialog is the call that does.
    void destroyDialog() override;

    // Points at a member, so the address never changes, as the CONSTANT property requires, and it
    // must not be used after the controller is gone.
    QVariant appearanceTypeListModel() { return QVariant::fromValue<QObject *>(&m_ItemList); }
    appearances::TAppearanceTypeListModelSortFilterProxy &itemList() { return m_ItemList; }
    // 0 while nothing is selected.
    std::uint16_t selectedTypeId() const { return m_SelectedTypeId; }
    gamewindow::TMessageDialogController &messageDialog() { return m_MessageDialog; }
    int selectedCategory() const { return m_SelectedCategory; }
    bool showStoreDeeplink() const
    {
        return m_SelectedCategory == PotionsCategory || m_SelectedCategory == RunesCategory;
    }
    bool showLockerOnly() const { return m_ItemList.showLockerOnly(); }
    // Emits nothing itself. The list reports the change to onShowLockerOnlyChanged, which stores
    // the option and then emits showLockerOnlyChanged.
    void setShowLockerOnly(bool showLockerOnly) { m_ItemList.setShowLockerOnly(showLockerOnly); }
    QString selectedCategoryName() const;
    QList<QObject *> categories() const;
    bool enableTierAndClassificationSelection() const { return m_EnableTierAndClassificationSelection; }
    bool enableTierSelection() const { return m_EnableTierSelection; }
    void setEnableTierSelection(bool enable);
    int indexOfSelectedTier() const { return m_IndexOfSelectedTier; }
    // Emits on each call, even for an unchanged index, and doesn't filter the list again;
    // onTierFilterWasSelected does that.
    void setIndexOfSelectedTier(int index);
    int indexOfSelectedClassification() const { return m_IndexOfSelectedClassification; }
    // Leaves availableTiers unannounced although the tiers depend on this index, so a caller emits
    // availableTiersChanged after it.
    void setIndexOfSelectedClassification(int index);
    QStringList availableTiers() const;
    QStringList availableClassifications() const;

signals:
    void selectedCategoryChanged();
    void categoriesModelChanged();
    // The parameter type is written with its full namespace because moc records it as spelled, and
    // string-based connections compare that text.
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    // Emitted at the start of destroyDialog, before the tables are cleared and the dialog goes.
    void disconnectFromControllerRequest();
    // Index counts rows of the filtered list, not of all objects; -1 asks for no selection.
    void itemListSelectionRequest(int Index);
    void showLockerOnlyChanged();
    void enableTierAndClassificationSelectionChanged();
    void indexOfSelectedTierChanged();
    void indexOfSelectedClassificationChanged();
    void availableTiersChanged();
    void availableClassificationsChanged();
    void enableTierSelectionChanged();

public slots:
    // The level, vocation, hand and locker flags come with every filter call. The level, vocation
    // and hand flags are not stored in this class, so QML has to pass their current state each
    // time, even when something else changed.
    void onMarketCategorySelected(int CategoryIdentifier, bool FilterByLevel, bool FilterByVocation,
        bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    void onMarketFilterSelected(const QString &NameFilter, bool FilterByLevel, bool FilterByVocation,
        bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    // AppearanceTypeID is clamped to 0 to 65535, and 0 clears the selection.
    void onMarketCategoryItemSelected(int AppearanceTypeID, int QmlUpgradeTier);
    // The two ints are the bits of unsigned numbers and may be negative.
    void onMarketOfferCancel(int OfferTimestamp, int OfferIdentifier);
    void onMarketOfferAccept(int OfferTimestamp, int OfferIdentifier, int Amount);
    // The result arrives in the dialog's maximumOfferCreationAmount property.
    void onMarketOfferMaximumAmountRequest(const QString &OfferTypeString, qlonglong PiecePrice);
    void onMarketOfferCreate(
        const QString &OfferTypeString, int Amount, qlonglong PiecePrice, bool CreateAnonymousOffer);
    void onClassificationFilterWasSelected(int SelectedIndex, const QString &NameFilter, bool FilterByLevel,
        bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    void onTierFilterWasSelected(int SelectedIndex, const QString &NameFilter, bool FilterByLevel,
        bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    void onMarketHistoryOpened();
    void onMarketOwnOffersOpened();
    void onMarketRefreshOffers();
    void onCloseButtonPressed();
    void onGetCoinsButtonClicked();
    void onStoreDeeplinkClicked();
    QString getPriceOrProfitMultistring(int Amount, qlonglong PiecePrice) const;
    QString getMarketFeeMultistring(int Amount, qlonglong PiecePrice) const;
    QString getTotalPriceOrProfitMultistring(
        const QString &OfferTypeString, int Amount, qlonglong PiecePrice) const;
    // Opens the dialog, or refreshes the offer rows if it is open already.
    void showDialog() override;
    void closeDialog() override;
    void showMarketMessage(const QString &Message);

protected slots:
    void onMarketItemDetailsChanged(const dravo::market::TMarketItemDetails &ItemDetails);
    void onMarketOffersChanged(const dravo::market::TMarketOfferList &NewOffers);
    void onMarketHistoryChanged(const dravo::market::TMarketOfferList &NewOffers);
    void onMarketOwnOffersChanged(const dravo::market::TMarketOfferList &NewOffers);
    void onActiveOfferCountChanged(dravo::market::TActiveOfferCount NewOfferCount);
    void onMarketOptionsChagend();
    void onShowLockerOnlyChanged();

private:
    // One pair of tables of the dialog, with the rows it shows.
    struct TOfferTables {
        // Names of properties of the QML dialog item, which must match the QML file exactly.
        const char *buyModel;
        const char *sellModel;
        // Owns the objects whose plain pointers the QML table holds. The table's model has to be
        // emptied before this vector is cleared.
        std::vector<TDisplayMarketOfferPointer> buyRows;
        std::vector<TDisplayMarketOfferPointer> sellRows;
    };

    void showOffers(TOfferTables &tables, const TMarketOfferList &offers);
    void clearOffers(TOfferTables &tables);
    void setItemProperty(const char *name, const QVariant &value);
    std::uint16_t selectedTierKey() const;
    std::uint64_t totalGold() const;

    // Needed on a session change and on each opening, and replaces m_Classifications together with
    // the list.
    void fillItemList();

    void selectCategory(int category);
    // The position of the selection in the filtered list, or -1.
    int selectedRow() const;
    // After a filter change: the selection stays when it is still listed.
    void reselect();
    // Clears the shown details and offers without touching the selection.
    void clearItemView();
    void setTierAndClassificationSelection(bool enable);
    appearances::TAppearanceTypeFilterSelection classificationFilter() const;
    // Depends on classificationFilter as well, since a tier index has a meaning only within the
    // chosen classification.
    appearances::TAppearanceTypeFilterSelection makeTierFilterFromSelection() const;
    appearances::TAppearanceTypeFilterSettings makeFilter(
        bool FilterByLevel, bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons) const;
    // The name filter while a name is typed, else the selected category.
    void applyFilter(const QString &NameFilter, const appearances::TAppearanceTypeFilterSettings &filter,
        bool ShowLockerOnly);

    // Null is allowed; the locker-only choice then lasts no longer than the controller. Must stay
    // declared before m_ItemList, because the constructor copies its parameter here and moves it
    // there.
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::vector<std::unique_ptr<container::TQmlObjectCategory>> m_Categories;
    appearances::TAppearanceTypeListModelSortFilterProxy m_ItemList;
    // Derived from the same types as the list. The filter indexes are resolved against it, so it
    // has to be replaced whenever the list is.
    appearances::TUpgradeClassificationData m_Classifications;
    gamewindow::TMessageDialogController m_MessageDialog;
    // Null before the first session and after a detach, so each use checks it.
    std::shared_ptr<game::IGameSession> m_pGameSession;
    // While it is null, the gold counts as 0 and the offer rows get no depot counts.
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
    ::shared::TQtConnectionManager m_SessionConnections;
    std::uint16_t m_SelectedTypeId = 0;
    // Kept as a number since it is packed into the tier key and the browse request. It tells tier
    // 0 apart from an object without tiers.
    std::uint8_t m_SelectedHasTier = 0;
    // selectedRow takes it into account only while m_SelectedHasTier is not 0.
    std::uint8_t m_SelectedTier = 0;
    // -1 at the start and after destroyDialog; a name search stores NoCategory instead.
    int m_SelectedCategory = -1;
    TOfferTables m_Offers { "buyOffersModel", "sellOffersModel", {}, {} };
    TOfferTables m_History { "historicBuyOffersModel", "historicSellOffersModel", {}, {} };
    TOfferTables m_OwnOffers { "ownBuyOffersModel", "ownSellOffersModel", {}, {} };
    // -1 while the filter is off and 0 for its first entry. onMarketFilterSelected takes a
    // negative value as the sign that the filters still need turning on.
    int m_IndexOfSelectedClassification = -1;
    int m_IndexOfSelectedTier = -1;
    // Gates both filters: while false, the classification and the tier filter are built as
    // switched off, whatever the indexes say.
    bool m_EnableTierAndClassificationSelection = false;
    // Can be false while the flag above is true, as after choosing a classification whose objects
    // have no tiers.
    bool m_EnableTierSelection = false;
};

} // namespace dravo::market
