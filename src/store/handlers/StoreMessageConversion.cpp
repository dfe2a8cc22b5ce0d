/*
 * Turns store protobuf messages into the client's own store structs. Larger messages are built
 * from the smaller converters: an offer converts its products, pictures and quantities, and a
 * quantity its currency and highlight state. Enum numbers are range-checked on the way, except the
 * kind of store opening, where an unknown number means no target. Exceptions are not caught here,
 * so a throw in a nested part abandons the whole result. An unset submessage reads as protobuf's
 * default instance, not as null.
 */
#include "store/handlers/StoreMessageConversion.h"

#include "proto/SharedStructures.pb.h"
#include "proto/StoreMessages.pb.h"
#include "shared/valuetypes/CheckedEnum.h"

#include <array>
#include <stdexcept>

namespace dravo::store {

namespace pp = dravo::protobuf::protocol;

namespace {

constexpr std::uint32_t StoreHighestOutfitColorIndex = 133;
constexpr std::uint32_t StoreWhiteOutfitColorIndex = 0;

QString storeText(const std::string &utf8)
{
    // fromStdString reads the bytes as UTF-8, the encoding of protobuf strings.
    return QString::fromStdString(utf8);
}

// Maps a colour index above the palette to white instead of failing: 133 stays 133, 134 becomes 0.
// The comparison is done on 32 bits, before the cast, so 256 becomes white by rule and not by
// losing its high bits.
std::uint8_t storeOutfitColor(std::uint32_t index)
{
    return static_cast<std::uint8_t>(
        index > StoreHighestOutfitColorIndex ? StoreWhiteOutfitColorIndex : index);
}

// A picture's kind as the server numbers it, an object 1 and a mount 3, and
// the store's own kind for it, which numbers those two the other way round.
constexpr std::array<EStoreVisualisationType, 5> StoreVisualisationKinds {
    EStoreVisualisationType::ImageIdentifier, EStoreVisualisationType::Object,
    EStoreVisualisationType::Outfit, EStoreVisualisationType::Mount,
    EStoreVisualisationType::BothGenderOutfits
};

// Copies the four colours and switches both add-ons on without consulting the message. Pictures
// that are not outfits skip this and keep the struct's defaults.
void setStoreOutfitColors(TStoreVisualisation &visualisation, const pp::OutfitColor &colors)
{
    visualisation.headColor = storeOutfitColor(colors.head());
    visualisation.torsoColor = storeOutfitColor(colors.body());
    visualisation.legsColor = storeOutfitColor(colors.legs());
    visualisation.detailColor = storeOutfitColor(colors.feet());
    visualisation.addon1 = true;
    visualisation.addon2 = true;
}

// Converts one purchasable amount of an offer. disableReasons is the list shared by the message,
// and the configuration refers to its texts by index.
TStoreOfferQuantityConfiguration convertStoreQuantity(
    const pp::StoreOfferQuantityConfiguration &configuration, const std::vector<QString> &disableReasons)
{
    TStoreOfferQuantityConfiguration quantity;
    quantity.offerID = configuration.value_1();
    // Keeps the low 16 bits, so 65537 would become 1.
    quantity.quantity = static_cast<std::int32_t>(configuration.value_2() & 0xFFFFu);
    quantity.price = configuration.value_3();
    quantity.currency = convertStoreCurrency(configuration.value_9());
    // The message keeps the negation of its wire byte "a reason list follows":
    // set for a quantity that can be bought.
    quantity.canBeBought = configuration.flag_5();
    // With three reasons in the list, the indexes 0 and 5 add just the first text. A quantity that
    // can be bought ignores its indexes.
    if (!quantity.canBeBought) {
        // An index beyond the message's list names no reason; it is skipped.
        for (const std::uint32_t index : configuration.values_6())
            if (index < disableReasons.size())
                quantity.disabledReasons.push_back(disableReasons[index]);
    }
    quantity.highlightState = convertStoreHighlightState(configuration.value_7());
    // The end time and the base price are copied for a sale alone; in other states they keep their
    // defaults, whatever the message holds. The state must therefore be converted first.
    if (quantity.highlightState == EStoreHighlightState::Sale) {
        quantity.saleEndTime = configuration.value_8();
        quantity.basePrice = configuration.value_4();
    }
    return quantity;
}

} // namespace

EStoreHighlightState convertStoreHighlightState(std::int32_t value)
{
    // Given enumerators as bounds, checkedEnum returns the enum itself, while the calls with plain
    // integer bounds return a number that may still need a cast.
    return shared::checkedEnum(
        value, EStoreHighlightState::None, EStoreHighlightState::Timed, "EStoreHighlightState");
}

EStoreSortOrder convertStoreSortOrder(std::int32_t value)
{
    return static_cast<EStoreSortOrder>(shared::checkedEnum<std::int32_t>(value, 0, 3));
}

EStoreCurrency convertStoreCurrency(std::int32_t value)
{
    // The bounds are tested before the cast, so no value outside 0 to 2 becomes an EStoreCurrency.
    // A 3 throws with that number in its text, which also ends the conversion of the offer or
    // history around it.
    if (value < 0 || value > 2)
        throw std::runtime_error(
            QStringLiteral("Protobuf EStoreCurrency %1 couldn't be converted").arg(value).toStdString());
    return static_cast<EStoreCurrency>(value);
}

// Fills the fields that belong to the picture's kind and leaves the others at their defaults, so
// readers must look at type first.
TStoreVisualisation convertStoreVisualisation(const pp::StoreVisualisation &visualisation)
{
    TStoreVisualisation result;
    // The server's number is an index into the table, so it is checked against 0 to 4 first. The
    // upper bound comes from the table's size and follows when a kind is added. Kind 3, for
    // example, gives Mount, whose id is then read from mount_look_type.
    result.type = StoreVisualisationKinds[static_cast<std::size_t>(
        shared::checkedEnum<std::int32_t>(visualisation.visualisation_kind(), 0,
            static_cast<std::int32_t>(StoreVisualisationKinds.size()) - 1))];
    switch (result.type) {
    case EStoreVisualisationType::ImageIdentifier:
        result.imageIdentifier = storeText(visualisation.image_name());
        break;
    case EStoreVisualisationType::Mount:
        // The cast keeps the low 16 bits of the id, as it does for the other kinds below.
        result.appearanceTypeID = static_cast<std::uint16_t>(visualisation.mount_look_type());
        break;
    case EStoreVisualisationType::Object:
        result.appearanceTypeID = static_cast<std::uint16_t>(visualisation.object_type_id());
        break;
    case EStoreVisualisationType::Outfit:
        result.appearanceTypeID = static_cast<std::uint16_t>(visualisation.outfit().look_type());
        setStoreOutfitColors(result, visualisation.outfit().colors());
        break;
    case EStoreVisualisationType::BothGenderOutfits: {
        // Two look types share one set of colours, and gender_mode, checked against 1 to 2,
        // selects which is shown.
        const pp::BothGenderOutfits &outfits = visualisation.both_gender_outfits();
        result.maleAppearanceTypeID = static_cast<std::uint16_t>(outfits.first_look_type());
        result.femaleAppearanceTypeID = static_cast<std::uint16_t>(outfits.second_look_type());
        setStoreOutfitColors(result, outfits.colors());
        result.genderToShow = shared::checkedEnum<std::int32_t>(outfits.gender_mode(), 1, 2);
        break;
    }
    }
    return result;
}

// Builds the place at which the store should open. The chosen case assigns a whole new result, so
// the source and the context have to be set after the switch or they would be overwritten.
TStoreOpenParameters convertStoreOpenParameters(const pp::StoreOpenParameters &parameters)
{
    TStoreOpenParameters result;
    // The raw number is cast without a range check, because default catches unknown kinds and
    // leaves result as constructed.
    switch (static_cast<EStoreOpenAction>(parameters.open_kind())) {
    case EStoreOpenAction::CategoryType:
        // The numeric targets are checked against their own ranges, 0 to 7 here and 0 to 13 for
        // offer types, whereas an offer id is passed on as it is.
        result = TStoreOpenParameters::atCategoryType(
            shared::checkedEnum<std::int32_t>(parameters.service_type(), 0, 7));
        break;
    case EStoreOpenAction::CategoryName:
        result = TStoreOpenParameters::atCategoryName(storeText(parameters.category_and_filter().category()),
            storeText(parameters.category_and_filter().filter()));
        break;
    case EStoreOpenAction::OfferType:
        result = TStoreOpenParameters::atOfferType(
            shared::checkedEnum<std::int32_t>(parameters.offer_type(), 0, 13));
        break;
    case EStoreOpenAction::OfferID:
        result = TStoreOpenParameters::atOfferID(parameters.offer_id());
        break;
    case EStoreOpenAction::Search:
        result = TStoreOpenParameters::atSearch(storeText(parameters.search_text()));
        break;
    case EStoreOpenAction::None:
    default:
        break;
    }
    // A kind the client does not know leaves no target.
    if (!result.opensAt(EStoreOpenAction::None))
        result.openSource = shared::checkedEnum<std::int32_t>(parameters.option_b(), 0, 3);
    // The context is taken even without a target, unlike the source above. The options are
    // crossed: option_b holds the source and option_a the context.
    result.openContext = shared::checkedEnum<std::int32_t>(parameters.option_a(), 0, 3);
    return result;
}

// Converts an offer with its products and quantities in message order. disableReasons must be the
// list from the same message, since the quantities index into it.
TStoreOffer convertStoreOffer(const pp::StoreOffer &offer, const std::vector<QString> &disableReasons)
{
    TStoreOffer result;
    result.products.reserve(static_cast<std::size_t>(offer.products_size()));
    // A product brings its own picture, separate from the picture of the whole offer set below.
    for (const pp::StoreProduct &product : offer.products())
        result.products.push_back(
            { storeText(product.text_1()), convertStoreVisualisation(product.visualisation()) });
    result.quantities.reserve(static_cast<std::size_t>(offer.quantities_size()));
    for (const pp::StoreOfferQuantityConfiguration &configuration : offer.quantities())
        result.quantities.push_back(convertStoreQuantity(configuration, disableReasons));
    result.name = storeText(offer.text_1());
    result.visualisation = convertStoreVisualisation(offer.visualisation());
    result.tryOnType = static_cast<EStoreTryOnType>(shared::checkedEnum<std::int32_t>(offer.value_4(), 0, 2));
    result.filterTag = storeText(offer.text_5());
    // Popularity is cut to its low 16 bits, so 70000 would become 4464; newness is taken unmasked.
    result.popularity = offer.value_6() & 0xFFFFu;
    result.newness = offer.value_7();
    result.needsUserConfiguration = offer.flag_8();
    return result;
}

// Fills one of two groups of fields, depending on transactionType: 0 for a single transaction, 1
// for one with child transactions. Readers must check the type, as the other group keeps its
// defaults.
TStoreTransactionDetails convertStoreTransactionDetails(
    const pp::GameserverMessageTransactionDetails &message)
{
    TStoreTransactionDetails details;
    details.transactionID = message.value_1();
    details.transactionType = shared::checkedEnum<std::int32_t>(message.details_kind(), 0, 1);
    if (details.transactionType == 0) {
        const pp::SingleTransactionDetails &single = message.single();
        details.time = single.value_1();
        details.description = storeText(single.text_2());
        details.characterName = storeText(single.text_3());
        details.coinBalanceChange = single.value_4();
        details.piecePrice = single.value_5();
        details.goldBalanceChange = single.value_6();
        // Returning here keeps the multi part of the message from being read for a single
        // transaction.
        return details;
    }
    const pp::MultiTransactionDetails &multi = message.multi();
    // The name and the piece price go into fields of their own, multiCharacterName and
    // multiPiecePrice, not into those of the single form.
    details.multiCharacterName = storeText(multi.text());
    details.totalCoins = multi.value_2();
    details.soldCoins = multi.value_3();
    details.coinsRemainingInMarket = multi.value_4();
    details.multiPiecePrice = multi.value_5();
    details.receivedGold = multi.value_6();
    details.childTransactions.reserve(static_cast<std::size_t>(multi.children_size()));
    // Children keep the message's order, and their kind is checked against 0 to 1 separately from
    // the parent's type.
    for (const pp::ChildTransactionDetails &child : multi.children())
        details.childTransactions.push_back({ child.value_1(), storeText(child.text_2()),
            shared::checkedEnum<std::int32_t>(child.kind_3(), 0, 1), child.value_4() });
    return details;
}

// Converts one page of the history, keeping the order of its entries. A message without entries
// gives an empty list with the page numbers still set.
TStoreTransactionHistory convertStoreTransactionHistory(
    const pp::GameserverMessageTransactionHistory &message)
{
    TStoreTransactionHistory history;
    history.currentPage = static_cast<std::int32_t>(message.value_1());
    history.numberOfPages = static_cast<std::int32_t>(message.value_2());
    history.entries.reserve(static_cast<std::size_t>(message.entries_size()));
    for (const pp::StoreTransactionHistory &entry : message.entries()) {
        TStoreTransactionHistoryEntry converted;
        converted.transactionID = static_cast<std::int32_t>(entry.value_1());
        converted.time = entry.value_2();
        // The type and the currency are both checked, so one entry that throws loses the whole
        // page and not just its own row.
        converted.type = shared::checkedEnum(entry.value_3(), EStoreTransactionType::Regular,
            EStoreTransactionType::Refund, "EStoreTransactionType");
        converted.amount = entry.value_4();
        converted.description = storeText(entry.text());
        converted.currency = convertStoreCurrency(entry.value_6());
        // Says whether details exist for this entry; they come in a message of their own, handled
        // by convertStoreTransactionDetails.
        converted.detailsAvailable = entry.flag_7();
        history.entries.push_back(std::move(converted));
    }
    return history;
}

} // namespace dravo::store
