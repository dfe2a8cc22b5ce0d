#pragma once

#include <QString>

#include <cstdint>

namespace dravo::store {

// The kind of target the store opens at, and the fields each kind reads.
enum class EStoreOpenAction : std::int32_t {
    None = 0,
    // categoryType, 0 to 7
    CategoryType = 1,
    // categoryOrSearchText as the category's name, filterName
    CategoryName = 2,
    // offerType, 0 to 13
    OfferType = 3,
    // offerID
    OfferID = 4,
    // categoryOrSearchText as the searched text
    Search = 5
};

// The category types the client opens the store at; the others are the server's.
constexpr std::int32_t PremiumCategoryType = 0;
constexpr std::int32_t ExperienceBoostCategoryType = 1;
constexpr std::int32_t HirelingCategoryType = 7;

// Where the store opens. Dialogs all over the client make one for their
// open-store actions, so the record stands with the game actions; what the
// fields mean to the server is the store's business. Made through the named
// constructors, one per kind of target, so that no field a kind does not read
// is set.
struct TStoreOpenParameters {
    // An EStoreOpenAction.
    std::int32_t openAction = static_cast<std::int32_t>(EStoreOpenAction::None);
    std::int32_t categoryType = -1;
    QString categoryOrSearchText;
    QString filterName;
    std::int32_t offerType = -1;
    std::uint32_t offerID = 0;
    std::int32_t openContext = 0;
    std::int32_t openSource = 0;

    static TStoreOpenParameters atCategoryType(std::int32_t type)
    {
        TStoreOpenParameters parameters = of(EStoreOpenAction::CategoryType);
        parameters.categoryType = type;
        return parameters;
    }

    static TStoreOpenParameters premiumCategory() { return atCategoryType(PremiumCategoryType); }

    static TStoreOpenParameters atCategoryName(const QString &name, const QString &filter = QString())
    {
        TStoreOpenParameters parameters = of(EStoreOpenAction::CategoryName);
        parameters.categoryOrSearchText = name;
        parameters.filterName = filter;
        return parameters;
    }

    static TStoreOpenParameters atOfferType(std::int32_t type)
    {
        TStoreOpenParameters parameters = of(EStoreOpenAction::OfferType);
        parameters.offerType = type;
        return parameters;
    }

    static TStoreOpenParameters atOfferID(std::uint32_t id)
    {
        TStoreOpenParameters parameters = of(EStoreOpenAction::OfferID);
        parameters.offerID = id;
        return parameters;
    }

    static TStoreOpenParameters atSearch(const QString &text)
    {
        TStoreOpenParameters parameters = of(EStoreOpenAction::Search);
        parameters.categoryOrSearchText = text;
        return parameters;
    }

    bool opensAt(EStoreOpenAction action) const { return openAction == static_cast<std::int32_t>(action); }

private:
    static TStoreOpenParameters of(EStoreOpenAction action)
    {
        TStoreOpenParameters parameters;
        parameters.openAction = static_cast<std::int32_t>(action);
        return parameters;
    }
};

} // namespace dravo::store
