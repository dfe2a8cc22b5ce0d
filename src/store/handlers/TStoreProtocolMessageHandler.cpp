/*
 * Translates between the server's store messages and the client's store state. Incoming messages
 * are converted, then written to the shared storage or emitted as signals for dialogs and
 * notifications, while outgoing requests are filled in as protobuf messages and leave through the
 * send signals. Both directions meet in refreshAfterPurchase, where a purchase answer makes an
 * open store ask again for the category or search the storage remembers. requestStoreOffers also
 * asks for the category tree while the storage does not have it.
 */
#include "store/handlers/TStoreProtocolMessageHandler.h"

#include "proto/ClientStoreMessages.pb.h"
#include "proto/SessionMessages.pb.h"
#include "proto/StoreMessages.pb.h"
#include "shared/valuetypes/CheckedEnum.h"
#include "store/handlers/StoreMessageConversion.h"
#include "store/storage/TStoreStorage.h"

#include <algorithm>
#include <stdexcept>

namespace dravo::store {

namespace pp = dravo::protobuf::protocol;

namespace {

// The kinds of a purchase-data request.
constexpr std::int32_t ServiceTypeCharacterNameChange = 1;
constexpr std::int32_t ServiceTypeCharacterWorldTransfer = 2;
constexpr std::int32_t ServiceTypeHireling = 3;
constexpr std::int32_t ServiceTypeMainCharacterChange = 4;
// 5 has no constant here, so handleRequestPurchaseDataMessage lets such a request pass without a
// signal.
constexpr std::int32_t ServiceTypeConfirmation = 6;
constexpr std::int32_t HighestWorldType = 4;

// The product types of a purchase.
constexpr std::int32_t StoreProductRegular = 0;
// From here on the numbers equal the request kinds above, 1 to 4 and 6, but they travel in a
// different message.
constexpr std::int32_t StoreProductNameChange = 1;
constexpr std::int32_t StoreProductWorldTransfer = 2;
constexpr std::int32_t StoreProductHireling = 3;
constexpr std::int32_t StoreProductMainCharacter = 4;
constexpr std::int32_t StoreProductConfirmed = 6;

// The kinds of a store event.
constexpr std::int32_t StoreEventOfferViewed = 0;
// Each event kind has its own payload field: value_2 for a viewed offer, text_3 for a text,
// value_4 for a code and value_6 for a number.
constexpr std::int32_t StoreEventText = 1;
constexpr std::int32_t StoreEventCode = 2;
constexpr std::int32_t StoreEventNumber = 3;

// Compared exactly, case included, with the category of an offers message; another name counts as
// an ordinary category.
const QString StoreHomeCategory = QStringLiteral("Home");
const QString StoreSearchCategory = QStringLiteral("Search");

// Fills a local record, so a bad world leaves nothing behind: type 4 is accepted, while 5 or -1
// throws and the worlds read so far are dropped.
TWorldTransferInformation makeWorldTransferInformation(const pp::StoreServiceTypeCharacterWorldTransfer &data)
{
    TWorldTransferInformation information;
    information.isExpressWorldTransfer = data.flag_1();
    const pp::WorldTransferConditions &conditions = data.conditions();
    information.hasRedSkull = conditions.flag_1();
    information.hasBlackSkull = conditions.flag_2();
    information.isGuildLeader = conditions.flag_3();
    information.isHouseOwner = conditions.flag_4();
    information.hasCoinOffers = conditions.flag_5();
    information.targetWorlds.reserve(static_cast<std::size_t>(data.target_worlds_size()));
    for (const pp::WorldTransferTargetWorld &world : data.target_worlds()) {
        if (world.value_4() < 0 || world.value_4() > HighestWorldType)
            throw std::invalid_argument("invalid protocol world type enum value");
        information.targetWorlds.push_back(
            { QString::fromStdString(world.text_1()), world.flag_2(), world.flag_3(), world.value_4() });
    }
    return information;
}

std::vector<TPossibleMainCharacterInformation> makePossibleMainCharacters(
    const pp::GameserverMessageRequestPurchaseData &message)
{
    std::vector<TPossibleMainCharacterInformation> characters;
    characters.reserve(static_cast<std::size_t>(message.main_characters_size()));
    for (const pp::PossibleMainCharData &character : message.main_characters())
        characters.push_back(
            { QString::fromStdString(character.text_1()), QString::fromStdString(character.text_2()),
                QString::fromStdString(character.text_3()), static_cast<std::int32_t>(character.value_4()) });
    return characters;
}

// Keeps order and count, so an index into the message's texts names the same entry in the result.
std::vector<QString> storeTexts(const google::protobuf::RepeatedPtrField<std::string> &texts)
{
    std::vector<QString> result;
    result.reserve(static_cast<std::size_t>(texts.size()));
    for (const std::string &text : texts)
        result.push_back(QString::fromStdString(text));
    return result;
}

} // namespace

TStoreProtocolMessageHandler::TStoreProtocolMessageHandler(std::shared_ptr<TStoreStorage> pStoreStorage)
    : m_pStoreStorage(std::move(pStoreStorage))
{
    // Queued connections look argument types up by name, so the names below are spelled fully
    // qualified, as in the signal declarations.
    registerStoreServiceMetaTypes();
    qRegisterMetaType<TStoreOpenParameters>("dravo::store::TStoreOpenParameters");
    qRegisterMetaType<TStoreOfferDescription>("dravo::store::TStoreOfferDescription");
}

// Only the low 16 bits of last_value give the packet size: 25 stays 25, while 65536 masks to 0 and
// is raised to 1.
void TStoreProtocolMessageHandler::handleLoginSuccessMessage(const pp::GameserverMessageLoginSuccess &message)
{
    // Transfers are offered in whole packets; a packet of 0 coins would let
    // the transfer dialog divide by zero.
    m_pStoreStorage->setCreditPacketSize(std::max<TStoreCredits>(1, message.last_value() & 0xFFFFu));
    // The tolerant mode mends small encoding slips, for example a space that becomes %20.
    emit storeImageBaseUrlChanged(QUrl(QString::fromStdString(message.text()), QUrl::TolerantMode));
}

void TStoreProtocolMessageHandler::handleStoreCategoriesMessage(
    const pp::GameserverMessageStoreCategories &message)
{
    // Pairs each category with its parent's name from text_5. An unknown highlight state throws
    // while this list is filled, before the first storage call.
    std::vector<std::pair<TStoreCategory, QString>> categories;
    categories.reserve(static_cast<std::size_t>(message.categories_size()));
    for (const pp::StoreCategory &category : message.categories()) {
        TStoreCategory converted;
        converted.name = QString::fromStdString(category.text_1());
        converted.highlightState = convertStoreHighlightState(category.value_3());
        converted.imageIdentifiers = storeTexts(category.texts_4());
        categories.emplace_back(std::move(converted), QString::fromStdString(category.text_5()));
    }
    // This adds or updates and removes nothing; the old tree is dropped by requestStoreOffers
    // before it asks for a new one.
    for (const auto &[category, parentName] : categories)
        m_pStoreStorage->addOrUpdateCategory(category, parentName);
    // An empty answer leaves the flag alone, so a tree that is not loaded yet is asked for again
    // with the next offers request.
    if (!categories.empty())
        m_pStoreStorage->setCategoriesLoaded(true);
}

// Does every conversion that can throw first, then files the offers by category name: the home
// page, the search results or an ordinary category.
void TStoreProtocolMessageHandler::handleStoreOffersMessage(const pp::GameserverMessageStoreOffers &message)
{
    const std::vector<QString> disableReasons = storeTexts(message.texts_6());
    std::vector<TStoreOffer> offers;
    offers.reserve(static_cast<std::size_t>(message.offers_size()));
    for (const pp::StoreOffer &offer : message.offers())
        offers.push_back(convertStoreOffer(offer, disableReasons));
    const EStoreSortOrder sortOrder = convertStoreSortOrder(message.value_3());
    const QString category = QString::fromStdString(message.category());
    std::vector<TStoreFeaturedOffer> featuredOffers;
    // Featured offers are read for the home page only; in other categories their open parameters
    // are not even checked.
    if (category == StoreHomeCategory) {
        featuredOffers.reserve(static_cast<std::size_t>(message.featured_offers_size()));
        for (const pp::StoreFeaturedOffer &featured : message.featured_offers())
            featuredOffers.push_back({ QString::fromStdString(featured.text()),
                convertStoreOpenParameters(featured.open_parameters()) });
    }

    m_pStoreStorage->setFilterTags(storeTexts(message.texts_4()));
    // value_9 is capped and not masked: 300 reaches the storage as 255, where a mask would give
    // 44.
    if (category == StoreHomeCategory)
        m_pStoreStorage->setHomePage(std::move(featuredOffers),
            static_cast<std::int32_t>(std::min<std::uint32_t>(message.value_9(), 0xFFu)), std::move(offers),
            sortOrder);
    else if (category == StoreSearchCategory)
        m_pStoreStorage->setSearchResults(std::move(offers), message.value_2(), sortOrder, message.flag_10());
    else
        m_pStoreStorage->setCategoryOffers(category, std::move(offers), message.value_2(), sortOrder);
    // Goes out for each accepted offers message, the answer to a purchase refresh included, so it
    // can arrive while the dialog is already open.
    emit requestOpenStoreDialog();
    // Comes last, when the new tag list and the offers are in place. An empty text_5 names no tag,
    // and none is set here.
    if (!message.text_5().empty())
        m_pStoreStorage->setActiveFilterTag(QString::fromStdString(message.text_5()));
}

void TStoreProtocolMessageHandler::handleRequestPurchaseDataMessage(
    const pp::GameserverMessageRequestPurchaseData &message)
{
    switch (message.service_type()) {
    case ServiceTypeCharacterNameChange:
        emit requestCharacterNameChangeInputDialog(message.value_1());
        break;
    case ServiceTypeCharacterWorldTransfer:
        // The world data is built before the signal goes out, so a throw there means no dialog is
        // asked for.
        emit requestCharacterWorldChangeInputDialog(
            message.value_1(), makeWorldTransferInformation(message.world_transfer()));
        break;
    case ServiceTypeHireling:
        emit requestHirelingInputDialog(message.value_1());
        break;
    case ServiceTypeMainCharacterChange:
        emit requestMainCharacterChangeInputDialog(message.value_1(), makePossibleMainCharacters(message));
        break;
    case ServiceTypeConfirmation:
        emit requestConfirmationDialog(message.value_1(), QString::fromStdString(message.text_7()));
        break;
    default:
        break;
    }
}

void TStoreProtocolMessageHandler::handleCreditBalanceMessage(
    const pp::GameserverMessageCreditBalance &message)
{
    // valid is raised only when the message has a balance; otherwise a default record replaces the
    // stored amounts.
    TStoreBalance balance;
    if (message.has_balance()) {
        balance.total = message.balance().value_1();
        balance.confirmed = message.balance().value_2();
        balance.reserved = message.balance().value_3();
        balance.valid = true;
    }
    m_pStoreStorage->setBalance(balance);
}

void TStoreProtocolMessageHandler::handleUpdatingShopBalanceMessage(
    const pp::GameserverMessageUpdatingShopBalance &message)
{
    m_pStoreStorage->setBalanceUpdating(message.flag_1());
}

void TStoreProtocolMessageHandler::handleTransactionHistoryMessage(
    const pp::GameserverMessageTransactionHistory &message)
{
    // If the conversion throws, the stored history stays as it was.
    m_pStoreStorage->setTransactionHistory(convertStoreTransactionHistory(message));
}

// Type 0 answers a purchase and may refresh the open store, type 1 answers a transfer and only
// notifies. Other types are ignored.
void TStoreProtocolMessageHandler::handleStoreSuccessMessage(const pp::GameserverMessageStoreSuccess &message)
{
    const QString text = QString::fromStdString(message.text());
    if (message.success_type() == 0) {
        emit requestPurchaseSuccessNotification(text);
        refreshAfterPurchase();
    } else if (message.success_type() == 1) {
        emit requestTransferSuccessNotification(text);
    }
}

void TStoreProtocolMessageHandler::handleStoreErrorMessage(const pp::GameserverMessageStoreError &message)
{
    const QString text = QString::fromStdString(message.text());
    switch (message.error_type()) {
    // Both values are purchase errors, and a failed purchase renews the shown list just as a
    // successful one does.
    case 0:
    case 1:
        emit requestPurchaseErrorNotification(text);
        refreshAfterPurchase();
        break;
    case 2:
        emit requestTransactionHistoryErrorNotification(text);
        break;
    case 3:
        emit requestTransferErrorNotification(text);
        break;
    case 4:
        emit requestInformationNotification(text);
        break;
    default:
        break;
    }
}

void TStoreProtocolMessageHandler::handleSetStoreButtonDeeplinkMessage(
    const pp::GameserverMessageSetStoreButtonDeeplink &message)
{
    emit storeButtonDeeplinkChanged(convertStoreOpenParameters(message.open_parameters()));
}

void TStoreProtocolMessageHandler::handleStoreButtonIndicatorsMessage(
    const pp::GameserverMessageStoreButtonIndicators &message)
{
    emit storeButtonIndicatorsChanged(message.flag_1(), message.flag_2());
}

void TStoreProtocolMessageHandler::handleOfferDescriptionMessage(
    const pp::GameserverMessageOfferDescription &message)
{
    // Nothing is kept here; TStoreDescriptionManager listens to this signal and caches the text.
    emit storeOfferDescriptionReceived(message.offer_id(), QString::fromStdString(message.description()));
}

void TStoreProtocolMessageHandler::handleTransactionDetailsMessage(
    const pp::GameserverMessageTransactionDetails &message)
{
    m_pStoreStorage->setTransactionDetails(convertStoreTransactionDetails(message));
}

void TStoreProtocolMessageHandler::refreshAfterPurchase()
{
    if (!m_StoreDialogOpen)
        return;
    // The refresh counts as the store's own navigation.
    constexpr std::int32_t OpenedFromTheStore = 1;
    // A current category takes precedence over a remembered search text. pCategory is not read
    // after requestStoreOffers, since that call can clear the categories.
    if (const TStoreCategory *pCategory = m_pStoreStorage->getCurrentCategory()) {
        auto parameters = TStoreOpenParameters::atCategoryName(pCategory->name);
        parameters.openSource = OpenedFromTheStore;
        requestStoreOffers(parameters);
        return;
    }
    const QString searchText = m_pStoreStorage->getSearchText();
    if (searchText.isEmpty())
        return;
    auto parameters = TStoreOpenParameters::atSearch(searchText);
    parameters.openSource = OpenedFromTheStore;
    requestStoreOffers(parameters);
    // Has to follow requestStoreOffers, which resets the flag on every search; set earlier, it
    // would be lost at once.
    m_SearchRefreshPending = true;
}

// Sends the offers request for the given place, preceded by a category request while the tree is
// not loaded. A value outside its range throws before the offers request is sent.
void TStoreProtocolMessageHandler::requestStoreOffers(const TStoreOpenParameters &Parameters)
{
    // Stays false until a category message with entries arrives, so each call before that clears
    // the tree and asks again.
    if (!m_pStoreStorage->isCategoriesLoaded()) {
        m_pStoreStorage->clearCategories();
        emit sendRequestStoreCategories(pp::GameclientMessageRequestStoreCategories());
    }
    // The bounds are inclusive: action 5 passes and 6 throws. These three are checked on every
    // call, the category type and offer type only in their own case, so a stray value in a field
    // the action does not use does no harm.
    shared::checkedEnum<std::int32_t>(Parameters.openAction, 0, 5);
    shared::checkedEnum<std::int32_t>(Parameters.openContext, 0, 3);
    shared::checkedEnum<std::int32_t>(Parameters.openSource, 0, 3);
    pp::GameclientMessageRequestStoreOffers request;
    pp::StoreOpenParameters &open = *request.mutable_open_parameters();
    open.set_open_kind(Parameters.openAction);
    open.set_option_a(Parameters.openContext);
    open.set_option_b(Parameters.openSource);
    switch (static_cast<EStoreOpenAction>(Parameters.openAction)) {
    case EStoreOpenAction::CategoryType:
        shared::checkedEnum<std::int32_t>(Parameters.categoryType, 0, 7);
        open.set_service_type(Parameters.categoryType);
        break;
    case EStoreOpenAction::CategoryName:
        open.mutable_category_and_filter()->set_category(Parameters.categoryOrSearchText.toStdString());
        open.mutable_category_and_filter()->set_filter(Parameters.filterName.toStdString());
        break;
    case EStoreOpenAction::OfferType:
        shared::checkedEnum<std::int32_t>(Parameters.offerType, 0, 13);
        open.set_offer_type(Parameters.offerType);
        break;
    case EStoreOpenAction::OfferID:
        open.set_offer_id(Parameters.offerID);
        break;
    // Category name and search text share one field of the parameters; the action decides which of
    // the two it holds.
    case EStoreOpenAction::Search:
        open.set_search_text(Parameters.categoryOrSearchText.toStdString());
        break;
    case EStoreOpenAction::None:
        break;
    }
    emit sendRequestStoreOffers(request);
    // The text is remembered so that refreshAfterPurchase can repeat the search. Other ways of
    // opening the store change neither the text nor the flag.
    if (Parameters.opensAt(EStoreOpenAction::Search)) {
        m_pStoreStorage->setSearchText(QString(Parameters.categoryOrSearchText));
        m_SearchRefreshPending = false;
    }
}

// Common end of the buy methods. The product type picks the field for Text: text_3 for a new name
// or a hireling's name, text_4 for a world, text_9 for a main character. HirelingSex is read for
// hirelings alone.
void TStoreProtocolMessageHandler::sendBuyRequest(
    TOfferID OfferID, std::int32_t ProductType, const QString &Text, std::int32_t HirelingSex)
{
    pp::GameclientMessageBuyStoreOffer message;
    message.set_offer_id(OfferID);
    message.set_kind(ProductType);
    switch (ProductType) {
    case StoreProductNameChange:
        message.set_text_3(Text.toStdString());
        break;
    case StoreProductWorldTransfer:
        message.set_text_4(Text.toStdString());
        break;
    case StoreProductHireling:
        message.set_text_3(Text.toStdString());
        message.set_value_5(HirelingSex);
        break;
    case StoreProductMainCharacter:
        message.set_text_9(Text.toStdString());
        break;
    // Regular and confirmed purchases are complete with offer ID and type, so Text is not sent for
    // them.
    default:
        break;
    }
    emit sendBuyStoreOffer(message);
}

void TStoreProtocolMessageHandler::buyStoreOffer(TOfferID OfferID)
{
    sendBuyRequest(OfferID, StoreProductRegular);
}

void TStoreProtocolMessageHandler::buyCharacterNameChange(TOfferID OfferID, const QString &NewName)
{
    sendBuyRequest(OfferID, StoreProductNameChange, NewName);
}

void TStoreProtocolMessageHandler::buyCharacterWorldTransfer(TOfferID OfferID, const QString &WorldName)
{
    sendBuyRequest(OfferID, StoreProductWorldTransfer, WorldName);
}

void TStoreProtocolMessageHandler::buyMainCharacterChange(TOfferID OfferID, const QString &CharacterName)
{
    sendBuyRequest(OfferID, StoreProductMainCharacter, CharacterName);
}

void TStoreProtocolMessageHandler::buyConfirmedStoreOffer(TOfferID OfferID)
{
    sendBuyRequest(OfferID, StoreProductConfirmed);
}

void TStoreProtocolMessageHandler::buyHireling(
    TOfferID OfferID, const QString &HirelingName, std::int32_t Sex)
{
    // Checked here because sendBuyRequest passes the sex on unchecked.
    shared::checkedEnum<std::int32_t>(Sex, 1, 2);
    sendBuyRequest(OfferID, StoreProductHireling, HirelingName, Sex);
}

void TStoreProtocolMessageHandler::openTransactionHistory(std::int32_t EntriesPerPage)
{
    pp::GameclientMessageOpenTransactionHistory message;
    // Only the low 8 bits are sent: 20 stays 20, but 256 would go out as 0, so callers have to
    // stay within 255.
    message.set_value_1(static_cast<std::uint32_t>(EntriesPerPage) & 0xFFu);
    emit sendOpenTransactionHistory(message);
    // Readers see an empty history from here until handleTransactionHistoryMessage stores the
    // answer.
    m_pStoreStorage->setTransactionHistory(TStoreTransactionHistory());
}

void TStoreProtocolMessageHandler::requestTransactionHistoryPage(
    std::int32_t EntriesPerPage, std::int32_t PageNumber)
{
    pp::GameclientMessageGetTransactionHistory message;
    // value_1 is the page here and value_2 the entries per page, whereas openTransactionHistory
    // puts the entries in value_1.
    message.set_value_1(static_cast<std::uint32_t>(PageNumber));
    message.set_value_2(static_cast<std::uint32_t>(EntriesPerPage) & 0xFFu);
    emit sendGetTransactionHistory(message);
}

// The stored balance is not changed here; new amounts come with a balance message from the server.
void TStoreProtocolMessageHandler::transferCredits(const QString &Recipient, TStoreCredits Amount)
{
    pp::GameclientMessageTransferCurrency message;
    message.set_receiver(Recipient.toStdString());
    message.set_amount(static_cast<std::uint32_t>(Amount));
    emit sendTransferCurrency(message);
}

// Sends on every call; holding back repeats is left to TStoreDescriptionManager.
void TStoreProtocolMessageHandler::requestOfferDescription(TOfferID OfferID)
{
    pp::GameclientMessageGetOfferDescription message;
    message.set_offer_id(OfferID);
    emit sendGetOfferDescription(message);
}

void TStoreProtocolMessageHandler::sendOfferViewedEvent(TOfferID OfferID)
{
    pp::GameclientMessageStoreEvent message;
    message.set_event(StoreEventOfferViewed);
    message.set_value_2(OfferID);
    emit sendStoreEvent(message);
}

void TStoreProtocolMessageHandler::sendStoreTextEvent(const QString &Text)
{
    pp::GameclientMessageStoreEvent message;
    message.set_event(StoreEventText);
    message.set_text_3(Text.toStdString());
    emit sendStoreEvent(message);
}

void TStoreProtocolMessageHandler::sendStoreCodeEvent(std::int32_t Code)
{
    // Codes 0 to 3 pass, another one throws before an event is sent.
    shared::checkedEnum<std::int32_t>(Code, 0, 3);
    pp::GameclientMessageStoreEvent message;
    message.set_event(StoreEventCode);
    message.set_value_4(Code);
    emit sendStoreEvent(message);
}

void TStoreProtocolMessageHandler::sendStoreNumberEvent(std::uint32_t Number)
{
    pp::GameclientMessageStoreEvent message;
    message.set_event(StoreEventNumber);
    message.set_value_6(Number);
    emit sendStoreEvent(message);
}

// The answer does not return to the caller: handleTransactionDetailsMessage puts it into the
// storage.
void TStoreProtocolMessageHandler::requestTransactionDetails(std::uint32_t TransactionID)
{
    pp::GameclientMessageGetTransactionDetails message;
    message.set_value_1(TransactionID);
    emit sendRequestTransactionDetails(message);
}

} // namespace dravo::store
