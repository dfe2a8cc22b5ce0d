/*
 * Gives tests a fixed table of short English texts by translation id, so that they can compare
 * what the store shows word for word. The constructor hands the table to
 * TInstalledTableTranslator, so an instance has to exist before the code under test asks for a
 * text and has to outlive the last request. The ids are lookup keys: an entry spelled differently
 * from the id the code asks for is a different key.
 */
#pragma once

#include "support/TableTranslator.h"

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

namespace dravo::store::test {

// The English texts of the store's translation ids that the tests read,
// installed while an instance lives.
class TStoreTestTranslation : public dravo::test::TInstalledTableTranslator {
public:
    // The numbers in the markers name arguments, not places: in the sale description %5 stands
    // before %7 and %6, and in %4% the last percent sign is plain text. With 5 and Potion, "%1x
    // %2" reads "5x Potion". Singular, plural and short forms are entries of their own. Spaces
    // count too: the disabled reasons begin with one and "Not now:%1" has none, so the two
    // together read "Not now: [coins]".
    TStoreTestTranslation()
        : TInstalledTableTranslator({
              { "dummy_unknown", "unknown" },
              { "buy", "Buy" },
              { "configure", "Configure" },
              { "store_buy_quantity", "Buy %1" },
              { "store_offer_quantity_disabled", "Not now:%1" },
              { "store_offer_disabled_reason", " [%1]" },
              { "store_offer_disabled_reason_not_enough_coins", " [coins]" },
              { "store_offer_disabled_reason_not_enough_transferable_coins", " [transferable coins]" },
              { "store_coin_amount", "%1 coin" },
              { "store_coin_amount_plural", "%1 coins" },
              { "store_description_loading", "Loading the description..." },
              { "store_description_placeholder_premium", "Premium for %1 days" },
              { "store_description_placeholder_plain", "{premium}" },
              { "store_offer_disabled_description", "Not available: %1" },
              { "store_offer_name_with_quantity", "%1x %2" },
              { "store_offer_price_free", "Free" },
              { "store_purchase_confirmation", "Buy %1?" },
              { "store_offer_sale_description",
                  "On sale until %1 (%2 left): %3 instead of %5, %4% off %7x %6.\n" },
              { "store_offer_sale_short", "-%1% (%2)" },
              { "store_offer_sale_timed_day", "%1 day" },
              { "store_offer_sale_timed_day_plural", "%1 days" },
              { "store_offer_sale_timed_day_short", "%1d" },
              { "store_offer_sale_timed_hour", "%1 hour" },
              { "store_offer_sale_timed_hour_plural", "%1 hours" },
              { "store_offer_sale_timed_hour_short", "%1h" },
              { "store_offer_sale_timed_minutes", "less than an hour" },
              { "store_offer_sale_timed_minutes_short", "<1h" },
              { "page_current_and_max", "%1 / %2" },
              { "transaction_details_coins_purchased", "Coins bought" },
              { "transaction_details_coins_sold", "Coins sold" },
              { "transaction_details_gold_balance_negative", "Gold paid" },
              { "transaction_details_gold_balance_positive", "Gold received" },
              { "store_filter_tag", "Tag: %1" },
              { "store_filter_tag_all", "All" },
              { "store_home_catergory_name", "Home" },
              { "store_search_result_catergory_name", "Search Results" },
              { "store_search_result_empty", "Nothing is called %1." },
              { "store_search_result_more_results_available", "More than these are called %1." },
              { "store_sort_name", "Name" },
              { "store_sort_newest", "Newest" },
              { "store_sort_popularity", "Popularity" },
              { "store_transaction_gift", "Gift" },
              { "store_transaction_refund", "Refund" },
          })
    {
    }
};

} // namespace dravo::store::test
