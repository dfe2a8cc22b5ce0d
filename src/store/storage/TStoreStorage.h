#pragma once

#include "store/values/StoreRecords.h"

#include <QObject>
#include <QTimer>

#include <vector>

namespace dravo::store {

// The in-game store of one session: the category tree, exactly one current
// offer list (home page, one category or a search) with its filter tags, the
// featured offers, the balance, one page of the transaction history and the
// details of one transaction. The protocol handler writes it, the dialogs read
// it. Pointers it hands out stay valid until the tree or the list changes.
class TStoreStorage : public QObject {
    Q_OBJECT

public:
    TStoreStorage();

    virtual bool isCategoriesLoaded() const { return m_CategoriesLoaded; }
    virtual void setCategoriesLoaded(bool Loaded) { m_CategoriesLoaded = Loaded; }
    virtual bool isBalanceUpdating() const { return m_BalanceUpdating; }
    virtual void setBalanceUpdating(bool Updating);
    virtual TStoreBalance getBalance() const { return m_Balance; }
    virtual void setBalance(const TStoreBalance &Balance);
    virtual const std::vector<TStoreCategory> &getCategories() const { return m_Categories; }
    virtual void addOrUpdateCategory(const TStoreCategory &Category, const QString &ParentName);
    virtual TStoreCategory *findCategory(const QString &Name);
    virtual void clearCategories();
    virtual void setHomePage(std::vector<TStoreFeaturedOffer> &&FeaturedOffers,
        std::int32_t DisplayTimePerFeature, std::vector<TStoreOffer> &&Offers, EStoreSortOrder SortOrder);
    virtual void setSearchResults(std::vector<TStoreOffer> &&Offers, TOfferID IgnoredOfferID,
        EStoreSortOrder SortOrder, bool MoreResults);
    virtual void setCategoryOffers(const QString &CategoryName, std::vector<TStoreOffer> &&Offers,
        TOfferID PreselectedOfferID, EStoreSortOrder SortOrder);
    virtual const TStoreOffer *findOfferWithOfferID(TOfferID OfferID) const;
    virtual std::vector<TStoreOffer> getOffers() const;
    virtual const std::vector<TStoreFeaturedOffer> &getFeaturedOffers() const { return m_FeaturedOffers; }
    virtual std::int32_t getDisplayTimePerFeature() const { return m_DisplayTimePerFeature; }
    virtual EStoreSortOrder getSortOrder() const { return m_SortOrder; }
    virtual void setSortOrder(EStoreSortOrder SortOrder);
    virtual std::vector<QString> getFilterTags() const { return m_FilterTags; }
    virtual void setFilterTags(std::vector<QString> &&FilterTags) { m_FilterTags = std::move(FilterTags); }
    virtual QString getActiveFilterTag() const { return m_ActiveFilterTag; }
    virtual void setActiveFilterTag(const QString &FilterTag);
    virtual void validateActiveFilterTag();
    virtual void setKeepActiveFilterTag(bool Keep) { m_KeepActiveFilterTag = Keep; }
    virtual const TStoreTransactionHistory &getTransactionHistory() const { return m_TransactionHistory; }
    virtual void setTransactionHistory(const TStoreTransactionHistory &History);
    virtual TStoreCredits getCreditPacketSize() const { return m_CreditPacketSize; }
    virtual void setCreditPacketSize(TStoreCredits PacketSize) { m_CreditPacketSize = PacketSize; }
    virtual const QString &getSearchText() const { return m_SearchText; }
    virtual void setSearchText(QString &&SearchText) { m_SearchText = std::move(SearchText); }
    virtual const TStoreCategory *getCurrentCategory() const { return m_pCurrentCategory; }
    virtual const TStoreTransactionDetails &getTransactionDetails() const { return m_TransactionDetails; }
    virtual void setTransactionDetails(TStoreTransactionDetails &&Details);

signals:
    void balanceUpdatingChanged();
    void balanceChanged();
    void categoriesChanged();
    void transactionHistoryChanged();
    void homePageChanged();
    void searchResultsChanged(bool MoreResultsAvailable);
    void emptySearchResultReceived();
    void offersChanged(dravo::store::TOfferID PreselectedOfferID);
    void sortOrderChanged();
    void activeFilterTagChanged();
    void transactionDetailsLoaded();

private:
    // Popularity and newness descending (unsigned), then names ascending in
    // natural order ("Potion 2" before "Potion 10").
    void sortOffers(EStoreSortOrder SortOrder);

    bool m_CategoriesLoaded = false;
    bool m_BalanceUpdating = false;
    TStoreBalance m_Balance;
    std::vector<TStoreCategory> m_Categories;
    std::vector<TStoreOffer> m_Offers;
    EStoreSortOrder m_SortOrder = EStoreSortOrder::Popularity;
    std::vector<QString> m_FilterTags;
    QString m_ActiveFilterTag;
    bool m_KeepActiveFilterTag = false;
    std::vector<TStoreFeaturedOffer> m_FeaturedOffers;
    std::int32_t m_DisplayTimePerFeature = 0;
    QString m_SearchText;
    TStoreTransactionHistory m_TransactionHistory;
    TStoreCredits m_CreditPacketSize = 1;
    TStoreCategory *m_pCurrentCategory = nullptr;
    TStoreTransactionDetails m_TransactionDetails;
    // Turns the additions of one turn of the event loop into one signal.
    QTimer m_CategoriesTimer;
};

} // namespace dravo::store
