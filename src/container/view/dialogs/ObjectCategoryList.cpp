/*
 * Builds the category entries in a fixed order, adds two by name and takes one out last.
 */
#include "container/view/dialogs/ObjectCategoryList.h"

#include "container/view/dialogs/TStashDialogController.h"

#include <algorithm>
#include <array>

namespace dravo::container {

namespace {

constexpr std::array<int, 26> StoredCategoryOrder { 1, 2, 3, 4, 24, 5, 6, 7, 8, 9, 10, 25, 11, 12, 13, 26, 23,
    14, 15, 16, 17, 18, 19, 20, 21, 29 };
constexpr int GoldCategory = 30;
constexpr int UnsortedCategory = 28;
constexpr int CoinCategory = 23;

// Before the first entry whose name does not sort before the new one's.
void insertByName(std::vector<std::unique_ptr<TQmlObjectCategory>> &list, int category)
{
    auto pEntry = std::make_unique<TQmlObjectCategory>(category);
    // A linear scan, because the fixed order need not be alphabetical. An equal name also ends it,
    // and if no entry qualifies the new one goes to the end.
    const auto place = std::find_if(
        list.begin(), list.end(), [&](const auto &pStored) { return !(pStored->text() < pEntry->text()); });
    list.insert(place, std::move(pEntry));
}

} // namespace

std::vector<std::unique_ptr<TQmlObjectCategory>> makeSortedObjectCategoryList()
{
    std::vector<std::unique_ptr<TQmlObjectCategory>> list;
    for (const int category : StoredCategoryOrder)
        list.push_back(std::make_unique<TQmlObjectCategory>(category));
    insertByName(list, GoldCategory);
    insertByName(list, UnsortedCategory);
    // Removed after the inserts, since the coin entry takes part in their name comparison: taking
    // it out sooner could move gold or unsorted to another place.
    const auto coins = std::find_if(list.begin(), list.end(),
        [](const auto &pEntry) { return pEntry->categoryIdentifier() == CoinCategory; });
    if (coins != list.end())
        list.erase(coins);
    return list;
}

} // namespace dravo::container
