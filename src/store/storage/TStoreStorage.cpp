/*
 * Keeps the category tree and one offer list that the home page, a category and a search take
 * turns to fill, and announces changes by signals. An accepted result is moved in, sorted and
 * given its filter tag before its own signal goes out, so a reader of that signal finds the list
 * settled. Filter tags have to be set before category or search results, because a kept tag is
 * checked against them. The current category is a bare pointer into the tree, so operations that
 * change the tree reset it to null.
 */
#include "store/storage/TStoreStorage.h"

#include <QCollator>

#include <algorithm>
#include <iterator>
#include <numeric>

namespace dravo::store {

namespace {

// Searches depth first: a category is compared before its subcategories, and those before its next
// sibling, so the first match in that order wins. The result points into the vectors themselves
// and goes stale when the vector holding it reallocates or is cleared.
TStoreCategory *findStoreCategoryIn(std::vector<TStoreCategory> &Categories, const QString &Name)
{
    for (TStoreCategory &category : Categories) {
        if (category.name == Name)
            return &category;
        if (TStoreCategory *pFound = findStoreCategoryIn(category.subcategories, Name))
            return pFound;
    }
    return nullptr;
}

const QCollator &storeOfferNameCollator()
{
    // Built on first use and then kept, so a default locale set later does not change the sorting.
    static const QCollator collator = [] {
        // The C locale compares code points and ignores the numeric mode, so
        // "Potion 10" would come before "Potion 2"; English collates alike
        // for every other purpose of the store.
        QCollator result(QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale());
        result.setNumericMode(true);
        return result;
    }();
    return collator;
}

} // namespace

TStoreStorage::TStoreStorage()
{
    m_CategoriesTimer.setSingleShot(true);
    m_CategoriesTimer.setInterval(0);
    connect(&m_CategoriesTimer, &QTimer::timeout, this, &TStoreStorage::categoriesChanged);
}

void TStoreStorage::setBalanceUpdating(bool Updating)
{
    if (m_BalanceUpdating == Updating)
        return;
    m_BalanceUpdating = Updating;
    emit balanceUpdatingChanged();
}

void TStoreStorage::setBalance(const TStoreBalance &Balance)
{
    // The comparison leaves out the reserved amount, so a balance that differs only there is
    // neither stored nor announced.
    if (m_Balance == Balance)
        return;
    m_Balance = Balance;
    emit balanceChanged();
}

TStoreCategory *TStoreStorage::findCategory(const QString &Name)
{
    return findStoreCategoryIn(m_Categories, Name);
}

// ParentName matters only for a name the tree does not hold yet. A parent has to be added before
// its children, since a category with an unknown parent is dropped without a signal.
void TStoreStorage::addOrUpdateCategory(const TStoreCategory &Category, const QString &ParentName)
{
    if (TStoreCategory *pExisting = findCategory(Category.name)) {
        *pExisting = Category;
    } else if (ParentName.isEmpty()) {
        m_Categories.push_back(Category);
    } else {
        TStoreCategory *pParent = findCategory(ParentName);
        if (!pParent) {
            m_pCurrentCategory = nullptr;
            return;
        }
        TStoreCategory child = Category;
        child.parentName = pParent->name;
        pParent->subcategories.push_back(std::move(child));
    }
    // With 20 additions in one turn, the first starts the timer and the other 19 find it active,
    // so readers hear once, after the last addition.
    if (!m_CategoriesTimer.isActive())
        m_CategoriesTimer.start(0);
    // Adding to a vector may move its categories in memory, and an update replaces a whole
    // subtree, so the old pointer could dangle.
    m_pCurrentCategory = nullptr;
}

void TStoreStorage::clearCategories()
{
    // These two are reset even when the tree is already empty; only the signal is skipped then.
    m_CategoriesLoaded = false;
    m_pCurrentCategory = nullptr;
    if (m_Categories.empty())
        return;
    m_Categories.clear();
    emit categoriesChanged();
}

void TStoreStorage::setHomePage(std::vector<TStoreFeaturedOffer> &&FeaturedOffers,
    std::int32_t DisplayTimePerFeature, std::vector<TStoreOffer> &&Offers, EStoreSortOrder SortOrder)
{
    m_pCurrentCategory = nullptr;
    m_SearchText.clear();
    m_FeaturedOffers = std::move(FeaturedOffers);
    m_Offers = std::move(Offers);
    m_DisplayTimePerFeature = DisplayTimePerFeature;
    // This order applies to the home page list alone: m_SortOrder stays as it was and is used
    // again for the next category or search that gives no order.
    sortOffers(SortOrder == EStoreSortOrder::None ? EStoreSortOrder::Newest : SortOrder);
    setActiveFilterTag(QString());
    emit homePageChanged();
}

void TStoreStorage::setSearchResults(
    std::vector<TStoreOffer> &&Offers, TOfferID, EStoreSortOrder SortOrder, bool MoreResults)
{
    // An empty result leaves the previous offers, category and filter tag in place.
    if (Offers.empty()) {
        emit emptySearchResultReceived();
        return;
    }
    m_Offers = std::move(Offers);
    m_pCurrentCategory = nullptr;
    if (SortOrder != EStoreSortOrder::None)
        setSortOrder(SortOrder);
    // setSortOrder returns early when the order is unchanged, so the new offers need this sort of
    // their own.
    sortOffers(m_SortOrder);
    validateActiveFilterTag();
    emit searchResultsChanged(MoreResults);
}

void TStoreStorage::setCategoryOffers(const QString &CategoryName, std::vector<TStoreOffer> &&Offers,
    TOfferID PreselectedOfferID, EStoreSortOrder SortOrder)
{
    m_SearchText.clear();
    TStoreCategory *pCategory = findCategory(CategoryName);
    if (!pCategory)
        return;
    m_pCurrentCategory = pCategory;
    m_Offers = std::move(Offers);
    if (SortOrder != EStoreSortOrder::None)
        setSortOrder(SortOrder);
    sortOffers(m_SortOrder);
    validateActiveFilterTag();
    emit offersChanged(PreselectedOfferID);
}

// Any quantity of an offer can match, not just the first. The pointer refers to an element of
// m_Offers, so sorting or replacing the list makes it stale.
const TStoreOffer *TStoreStorage::findOfferWithOfferID(TOfferID OfferID) const
{
    const auto offer =
        std::find_if(m_Offers.begin(), m_Offers.end(), [OfferID](const TStoreOffer &candidate) {
            return std::any_of(candidate.quantities.begin(), candidate.quantities.end(),
                [OfferID](const TStoreOfferQuantityConfiguration &quantity) {
                    return quantity.offerID == OfferID;
                });
        });
    return offer == m_Offers.end() ? nullptr : &*offer;
}

std::vector<TStoreOffer> TStoreStorage::getOffers() const
{
    if (m_ActiveFilterTag.isEmpty())
        return m_Offers;
    std::vector<TStoreOffer> offers;
    std::copy_if(m_Offers.begin(), m_Offers.end(), std::back_inserter(offers),
        [this](const TStoreOffer &offer) { return offer.filterTag == m_ActiveFilterTag; });
    return offers;
}

void TStoreStorage::setSortOrder(EStoreSortOrder SortOrder)
{
    if (m_SortOrder == SortOrder)
        return;
    m_SortOrder = SortOrder;
    sortOffers(m_SortOrder);
    emit sortOrderChanged();
}

void TStoreStorage::setActiveFilterTag(const QString &FilterTag)
{
    if (m_ActiveFilterTag != FilterTag) {
        m_ActiveFilterTag = FilterTag;
        emit activeFilterTagChanged();
    }
    // The wish to keep a tag lasts for one change: it is dropped here even if the tag stayed the
    // same.
    setKeepActiveFilterTag(false);
}

void TStoreStorage::validateActiveFilterTag()
{
    // A kept tag survives only if the current tag list still contains it; otherwise the empty tag
    // makes getOffers return the full list.
    const bool keep = m_KeepActiveFilterTag &&
        std::find(m_FilterTags.begin(), m_FilterTags.end(), m_ActiveFilterTag) != m_FilterTags.end();
    setActiveFilterTag(keep ? m_ActiveFilterTag : QString());
}

void TStoreStorage::setTransactionHistory(const TStoreTransactionHistory &History)
{
    m_TransactionHistory = History;
    emit transactionHistoryChanged();
}

void TStoreStorage::setTransactionDetails(TStoreTransactionDetails &&Details)
{
    m_TransactionDetails = std::move(Details);
    emit transactionDetailsLoaded();
}

// Sorts indices instead of the offers, so that nameKeys, built in list order, still match. For
// popularities 5, 9, 9 with the names "Rope", "Potion 10", "Potion 2", the order becomes 2, 1, 0:
// the tie at 9 is settled by name. Offers that tie on the name too may end up in either order.
void TStoreStorage::sortOffers(EStoreSortOrder SortOrder)
{
    // Names decide most comparisons; their collation keys are made once per
    // offer instead of collating both names at every comparison.
    const QCollator &collator = storeOfferNameCollator();
    std::vector<QCollatorSortKey> nameKeys;
    nameKeys.reserve(m_Offers.size());
    for (const TStoreOffer &offer : m_Offers)
        nameKeys.push_back(collator.sortKey(offer.name));
    std::vector<std::size_t> order(m_Offers.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const TStoreOffer &offerA = m_Offers[a];
        const TStoreOffer &offerB = m_Offers[b];
        if (SortOrder == EStoreSortOrder::Newest && offerA.newness != offerB.newness)
            return offerA.newness > offerB.newness;
        if (SortOrder == EStoreSortOrder::Popularity && offerA.popularity != offerB.popularity)
            return offerA.popularity > offerB.popularity;
        return nameKeys[a].compare(nameKeys[b]) < 0;
    });
    std::vector<TStoreOffer> sorted;
    sorted.reserve(m_Offers.size());
    // The comparisons read m_Offers, so moving starts only after the sort. Each index occurs once,
    // so no offer is read after it was moved from.
    for (const std::size_t index : order)
        sorted.push_back(std::move(m_Offers[index]));
    m_Offers = std::move(sorted);
}

} // namespace dravo::store
