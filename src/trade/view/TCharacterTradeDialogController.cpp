/*
 * Runs the dialog in which a character is put up for auction: server data from the session's
 * TCharacterTradeStorage becomes list models for QML, and the player's choices become protocol
 * requests. Requests leave through sendRequest(); when the storage raises infoUpdated,
 * onInfoUpdated() rebuilds the part concerned. The sets of chosen highlights and items belong to
 * the auction configuration and are shared with the proxies, so they are changed in place and the
 * proxies refreshed afterwards. The two error flags are raised along with a request and lowered
 * again in showConditions() and showSummary().
 */
#include "trade/view/TCharacterTradeDialogController.h"

#include "appearances/manager/TAppearancesManager.h"
#include "appearances/types/EAppearanceCategory.h"
#include "game/IGameSession.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/IGameAction.h"
#include "proto/ClientStoreMessages.pb.h"
#include "qmlcomponents/valuetypes/TOutfitQMLInformation.h"
#include "shared/textformatting/ColorMarkup.h"
#include "shared/textformatting/DateTimeFormatting.h"
#include "shared/textformatting/NumberFormatting.h"
#include "trade/handlers/TCharacterTradeProtocolMessageHandler.h"

#include <QUrl>

#include <algorithm>

namespace dravo::trade {

namespace {

using qmlcomponents::TDravoEnumsQmlType;
namespace pp = protobuf::protocol;

// Store items share the id space of the textual highlights above it.
constexpr unsigned int StoreItemHighlightBase = 65535;
// Store items arrive as a list of their own without a category number, so their icon is fixed
// here.
constexpr int StoreItemsCategoryIcon = 4;

// Only the number varies: category 4 yields a source ending in charactertrade-categories/4.
QString categoryIcon(int category)
{
    return QStringLiteral("image://%1/%2").arg(QStringLiteral("charactertrade-categories")).arg(category);
}

// The name and description of an object the server names; one the
// appearances do not know is shown as unknown rather than failing the update.
std::pair<QString, QString> objectTexts(const game::IGameSession &session, std::uint16_t typeId)
{
    const auto pAppearances = session.getAppearancesManager();
    if (!pAppearances || !pAppearances->hasAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECT, typeId))
        return { qtTrId("dummy_unknown"), QString() };
    const appearances::TAppearanceType &type =
        pAppearances->getAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECT, typeId);
    // A known type without a name is shown as unknown too, but keeps its description.
    return { type.m_Name.isEmpty() ? qtTrId("dummy_unknown") : type.m_Name, type.m_Description };
}

TCharacterTradeNotification notification(QString text, TDravoEnumsQmlType::EYesNoWarning status)
{
    return { std::move(text), status };
}

} // namespace

QObject *TQMLCharacterData::outfitConfiguration() const
{
    return m_pOutfit.data();
}

// Copies the data and builds a new outfit object for it, owned by this object. The first signal
// announces the plain values while outfitConfiguration() still returns the previous outfit.
void TQMLCharacterData::setData(const TCharacterTradeCharacterData &data)
{
    m_Data = data;
    emit characterDataChanged();
    // QML may still hold the old outfit until its bindings update.
    if (m_pOutfit)
        m_pOutfit->deleteLater();
    m_pOutfit = new qmlcomponents::TOutfitQMLInformation(
        { data.outfitTypeId, data.headColor, data.torsoColor, data.legsColor, data.detailColor,
            data.firstAddOn, data.secondAddOn },
        this);
    // outfitConfiguration() now returns a different object, and bindings read it again only after
    // a signal.
    emit characterDataChanged();
}

// An unchanged value sends no signal, which ends the loop of a two-way binding. The bid is
// compared with its floor in applyLimits(), not here.
void TCharacterAuctionConfiguration::setMinimumBid(int minimumBid)
{
    if (minimumBid == m_MinimumBid)
        return;
    m_MinimumBid = minimumBid;
    emit configurationChanged();
}

void TCharacterAuctionConfiguration::setAuctionEndTimestamp(int auctionEnd)
{
    if (auctionEnd == m_AuctionEnd)
        return;
    m_AuctionEnd = auctionEnd;
    emit configurationChanged();
}

// Empties the two sets in place because the proxies hold the same sets. It sends no signals;
// showDialog() does that once everything is reset.
void TCharacterAuctionConfiguration::reset()
{
    m_MinimumBid = m_MinimumMinimumBid = m_AuctionEnd = m_EarliestAuctionEnd = m_LatestAuctionEnd = 0;
    m_pSelectedHighlights->clear();
    m_pSelectedItems->clear();
}

// Takes over the server's limits and moves the chosen values into them. An end outside the range
// becomes the latest one: with limits 1000 and 5000, both 0 (the value after a reset) and 6000
// become 5000, while 3000 stays. A bid below the floor is raised to it: with a floor of 57, 0
// becomes 57 and 100 stays. Each limit is announced before the value that depends on it, so
// listeners know the new range when the value moves.
void TCharacterAuctionConfiguration::applyLimits(const TCharacterTradeCharacterData &data)
{
    m_EarliestAuctionEnd = static_cast<int>(data.earliestAuctionEnd);
    m_LatestAuctionEnd = static_cast<int>(data.latestAuctionEnd);
    emit configurationChanged();
    // The last comparison matters only if the latest end lies before the earliest. An end already
    // moved to the latest one is then left alone instead of being set and announced again.
    if (m_AuctionEnd > m_LatestAuctionEnd ||
        (m_AuctionEnd < m_EarliestAuctionEnd && m_AuctionEnd != m_LatestAuctionEnd)) {
        m_AuctionEnd = m_LatestAuctionEnd;
        emit configurationChanged();
    }
    m_MinimumMinimumBid = static_cast<int>(data.minimumBidFloor);
    emit configurationChanged();
    if (m_MinimumBid < m_MinimumMinimumBid) {
        m_MinimumBid = m_MinimumMinimumBid;
        emit configurationChanged();
    }
}

// Each set goes to a pair of proxies, one for the rows still to pick (false) and one for the
// picked ones (true). Members are initialised in the order of their declaration, so
// m_AuctionConfiguration has to be declared before the four proxies that take its sets.
TCharacterTradeDialogController::TCharacterTradeDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_HighlightPicker(false, m_AuctionConfiguration.selectedHighlights())
    , m_ItemPicker(false, m_AuctionConfiguration.selectedItems())
    , m_SelectedHighlights(true, m_AuctionConfiguration.selectedHighlights())
    , m_SelectedItems(true, m_AuctionConfiguration.selectedItems())
{
}

TCharacterTradeDialogController::~TCharacterTradeDialogController() = default;

// Switches to another session, or to none if the pointer is null. An open dialog is closed, since
// it shows the data of the previous session.
void TCharacterTradeDialogController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
    closeDialog();
    // Without this the previous storage could still trigger updates, which would then be read from
    // the new one.
    m_SessionConnections.disconnectAll();
    m_pStorage = m_pGameSession ? m_pGameSession->getCharacterTradeStorage() : nullptr;
    if (m_pStorage) {
        m_SessionConnections.add(connect(m_pStorage.get(), &TCharacterTradeStorage::infoUpdated, this,
            &TCharacterTradeDialogController::onInfoUpdated));
    }
}

void TCharacterTradeDialogController::createDialog()
{
    createDialogItem(QUrl(QLatin1String(QmlFile)));
}

// A null action and actions of other types are ignored.
void TCharacterTradeDialogController::handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->getActionType() == input::EGameActionType::OpenTradeCharacterDialog)
        showDialog();
}

void TCharacterTradeDialogController::showDialog()
{
    // Every opening starts on a fresh page at the first step.
    closeDialog();
    if (!dialogItem()) {
        createDialog();
        TDialogControllerBase::showDialog();
    }
    // Without a session the dialog still opens, but nothing is requested and the models and flags
    // stay as they are.
    if (!m_pGameSession || !m_pStorage)
        return;
    sendRequest(RequestConditions);
    // The lists of an earlier opening are emptied before the highlights are requested. In the
    // reverse order, this could wipe out the answer.
    m_pStorage->setHighlightItems({});
    m_pStorage->setStoreItems({});
    m_pStorage->setTextualHighlights({});
    sendRequest(RequestHighlights);
    // Both flags count as failing until data from the server shows otherwise, so an unanswered
    // request does not look like a passed check.
    m_HasUnfulfilledConditions = true;
    m_HasConfirmationError = true;
    m_AuctionConfiguration.reset();
    // reset() is silent, so the changes are announced here, after the flags and the configuration
    // have all reached their starting values.
    emit m_AuctionConfiguration.selectedHighlightsChanged();
    emit m_AuctionConfiguration.selectedItemsChanged();
    emit m_AuctionConfiguration.configurationChanged();
    emit hasUnfulfilledConditionsChanged();
    emit hasConfirmationErrorChanged();
}

void TCharacterTradeDialogController::closeDialog()
{
    // Only a dialog that was open tells that it closed.
    if (!dialogItem() && !mouseShieldItem())
        return;
    TDialogControllerBase::closeDialog();
}

void TCharacterTradeDialogController::closeButtonClicked()
{
    closeDialog();
}

void TCharacterTradeDialogController::requestClose()
{
    closeDialog();
}

// Changes the set first, then announces it and refreshes both proxies, which moves the row from
// the picker to the selected list. An id already in the set changes nothing but is still
// announced. The id may also be that of a store item.
void TCharacterTradeDialogController::addHighlight(int HighlightID)
{
    m_AuctionConfiguration.selectedHighlights()->insert(static_cast<unsigned int>(HighlightID));
    emit m_AuctionConfiguration.selectedHighlightsChanged();
    refreshHighlightProxies();
}

void TCharacterTradeDialogController::removeHighlight(int HighlightID)
{
    m_AuctionConfiguration.selectedHighlights()->erase(static_cast<unsigned int>(HighlightID));
    emit m_AuctionConfiguration.selectedHighlightsChanged();
    refreshHighlightProxies();
}

// Type and tier form the key together, so tiers 0 and 2 of one type are picked separately. The
// values from QML are narrowed to 16 and 8 bits to match the rows.
void TCharacterTradeDialogController::addItem(int ItemID, int UpgradeTier)
{
    m_AuctionConfiguration.selectedItems()->insert(
        { static_cast<std::uint16_t>(ItemID), static_cast<std::uint8_t>(UpgradeTier) });
    emit m_AuctionConfiguration.selectedItemsChanged();
    refreshItemProxies();
}

// Needs the tier with which the item was added; a pair that is not in the set removes nothing.
void TCharacterTradeDialogController::removeItem(int ItemID, int UpgradeTier)
{
    m_AuctionConfiguration.selectedItems()->erase(
        { static_cast<std::uint16_t>(ItemID), static_cast<std::uint8_t>(UpgradeTier) });
    emit m_AuctionConfiguration.selectedItemsChanged();
    refreshItemProxies();
}

void TCharacterTradeDialogController::requestConditions()
{
    if (!m_pGameSession)
        return;
    sendRequest(RequestConditions);
    // The earlier result no longer counts; showConditions() sets the flag anew from the next base
    // data.
    m_HasUnfulfilledConditions = true;
    emit hasUnfulfilledConditionsChanged();
}

void TCharacterTradeDialogController::requestCheckConfiguration()
{
    if (!m_pGameSession || !m_pStorage)
        return;
    const TCharacterTradeConfigurationRequestData data = createConfigurationRequestData();
    // A fee of 0 is what showSummary() takes as no summary, so the confirmations of an earlier
    // check disappear. This is done before sending so that it cannot overwrite the new result.
    m_pStorage->setSummary({}, 0);
    sendRequest(CheckConfiguration, &data);
    m_HasConfirmationError = true;
    emit hasConfirmationErrorChanged();
}

// Collects the choices afresh rather than keeping those of the last check, so the request carries
// what is selected now.
void TCharacterTradeDialogController::requestConfirmConfiguration()
{
    if (!m_pGameSession)
        return;
    const TCharacterTradeConfigurationRequestData data = createConfigurationRequestData();
    sendRequest(ConfirmConfiguration, &data);
}

TCharacterTradeConfigurationRequestData
TCharacterTradeDialogController::createConfigurationRequestData() const
{
    TCharacterTradeConfigurationRequestData data;
    data.minimumBid = static_cast<std::uint32_t>(m_AuctionConfiguration.minimumBid());
    data.auctionEnd = static_cast<std::uint32_t>(m_AuctionConfiguration.auctionEndTimestamp());
    // The sets are unordered, so the entries of the request come in no fixed order.
    for (const unsigned int id : *m_AuctionConfiguration.selectedHighlights()) {
        // Undoes the numbering of showTextualHighlights(), where a store item gets 65535 plus its
        // type id. Type 3031 became 68566, and (68566 + 1) % 65536 gives 3031 again. Ids up to
        // 65535 are textual highlights and fit into 16 bits. Store items have no tier in this id,
        // so 0 is sent.
        if (id > StoreItemHighlightBase)
            data.storeItems.push_back({ static_cast<std::uint16_t>((id + 1) % 65536), 0 });
        else
            data.textualHighlightIds.push_back(static_cast<std::uint16_t>(id));
    }
    for (const THighlightedObject &object : *m_AuctionConfiguration.selectedItems())
        data.items.push_back(object);
    return data;
}

// The field names say nothing about their content, so the mapping is kept in this one place: bid
// and end in the two values, then the character's items, the store items and the ids of the
// textual highlights. Swapping items_3 and items_4 would still compile, as both take the same
// type.
void TCharacterTradeDialogController::fillCharacterTradeConfigurationRequest(
    const TCharacterTradeConfigurationRequestData &data,
    pp::GameclientMessageCharacterTradeConfigurationAction &message)
{
    pp::CharacterTradeConfigurationRequest *pRequest = message.mutable_request();
    pRequest->set_value_1(data.minimumBid);
    pRequest->set_value_2(data.auctionEnd);
    for (const THighlightedObject &item : data.items) {
        pp::HighlightsItemType *pItem = pRequest->add_items_3();
        pItem->set_type_id(item.objectTypeId);
        pItem->set_tier(item.upgradeTier);
    }
    for (const THighlightedObject &item : data.storeItems) {
        pp::HighlightsItemType *pItem = pRequest->add_items_4();
        pItem->set_type_id(item.objectTypeId);
        pItem->set_tier(item.upgradeTier);
    }
    for (const std::uint16_t id : data.textualHighlightIds)
        pRequest->add_values_5(id);
}

// Sends one action, with the configuration only if pData is given. The session must not be null;
// the callers check that first. If the session has no message handler, the request is dropped
// without notice to the caller.
void TCharacterTradeDialogController::sendRequest(
    ERequest request, const TCharacterTradeConfigurationRequestData *pData)
{
    const auto pHandler = m_pGameSession->getCharacterTradeProtocolMessageHandler();
    if (!pHandler)
        return;
    pp::GameclientMessageCharacterTradeConfigurationAction message;
    // The enumerator's number is what is sent, so the values of ERequest are part of the protocol.
    message.set_action(request);
    if (pData)
        fillCharacterTradeConfigurationRequest(*pData, message);
    emit pHandler->sendCharacterTradeConfigurationAction(message);
}

void TCharacterTradeDialogController::onInfoUpdated(dravo::trade::ECharacterTradeDataType DataType)
{
    if (!m_pGameSession || !m_pStorage)
        return;
    switch (DataType) {
    case ECharacterTradeDataType::BaseData:
        m_CharacterData.setData(m_pStorage->characterData());
        showConditions(m_pStorage->characterData());
        m_AuctionConfiguration.applyLimits(m_pStorage->characterData());
        break;
    case ECharacterTradeDataType::HighlightItems:
        showHighlightItems(*m_pStorage);
        break;
    // Both kinds share one list, so an update of either rebuilds the whole list from the storage.
    case ECharacterTradeDataType::StoreItems:
    case ECharacterTradeDataType::TextualHighlights:
        showTextualHighlights(*m_pStorage);
        break;
    case ECharacterTradeDataType::Summary:
        showSummary(*m_pStorage);
        break;
    }
}

void TCharacterTradeDialogController::showConditions(const TCharacterTradeCharacterData &data)
{
    // Starts from false and a single unfulfilled condition raises it for good, so an empty list
    // counts as fulfilled.
    m_HasUnfulfilledConditions = false;
    std::vector<TCharacterTradeNotification> rows;
    for (const TCharacterTradeSellConditionEntry &condition : data.sellConditions) {
        // The server's texts are shown as rich text, so their markup is taken literally.
        rows.push_back(notification(condition.text.toHtmlEscaped(),
            condition.fulfilled ? TDravoEnumsQmlType::Yes : TDravoEnumsQmlType::No));
        m_HasUnfulfilledConditions = m_HasUnfulfilledConditions || !condition.fulfilled;
    }
    m_Conditions.setElements(std::move(rows));
    emit hasUnfulfilledConditionsChanged();
}

void TCharacterTradeDialogController::showHighlightItems(const TCharacterTradeStorage &storage)
{
    std::vector<THighlightItem> rows;
    for (const TCharacterTradeItem &item : storage.highlightItems()) {
        auto [name, description] = objectTexts(*m_pGameSession, item.objectTypeId);
        // A negative amount becomes 0; converted directly to unsigned it would turn into a huge
        // number.
        rows.push_back({ item.objectTypeId, item.upgradeTier, std::move(name), std::move(description),
            static_cast<std::uint32_t>(std::max(item.amount, 0)) });
    }
    // Emptied before the rows are replaced, because both proxies consult the set while filtering.
    // Choices from the old list are dropped, so the selected list starts empty.
    m_AuctionConfiguration.selectedItems()->clear();
    emit m_AuctionConfiguration.selectedItemsChanged();
    // The first proxy gets a copy; only the second and last may take the rows over.
    m_ItemPicker.replaceRows(rows);
    m_SelectedItems.replaceRows(std::move(rows));
}

// Builds one list from the server's highlights, category by category, followed by the store items
// under a category of their own.
void TCharacterTradeDialogController::showTextualHighlights(const TCharacterTradeStorage &storage)
{
    std::vector<TTextualHighlight> rows;
    for (const TCharacterTradeHighlightCategory &category : storage.textualHighlights()) {
        for (const TCharacterTradeHighlightEntry &entry : category.entries)
            rows.push_back({ categoryIcon(category.category), category.name, entry.highlightId, entry.text });
    }
    const QString storeCategory = qtTrId("charactertrade_store_items_category");
    for (const TCharacterTradeItem &item : storage.storeItems()) {
        // The base lifts store items above the 16-bit ids, so both kinds fit into one selection
        // set: type 3031 becomes 68566. createConfigurationRequestData() reverses this and has to
        // change along with it.
        rows.push_back(
            { categoryIcon(StoreItemsCategoryIcon), storeCategory, StoreItemHighlightBase + item.objectTypeId,
                qtTrId("charactertrade_store_items_template")
                    .arg(shared::formatNumberWithThousandSeparators(item.amount))
                    .arg(objectTexts(*m_pGameSession, item.objectTypeId).first) });
    }
    // Shared by both kinds, so an update of the store items also drops the chosen textual
    // highlights, and the other way round.
    m_AuctionConfiguration.selectedHighlights()->clear();
    emit m_AuctionConfiguration.selectedHighlightsChanged();
    m_HighlightPicker.replaceRows(rows);
    m_SelectedHighlights.replaceRows(std::move(rows));
}

// Turns the summary into confirmation rows. With a fee and no summary lines there are six rows,
// three confirmations and three warnings, and the error flag falls. With two summary lines there
// are eight and the flag stays up. With a fee of 0 the list is emptied and the flag keeps its
// value.
void TCharacterTradeDialogController::showSummary(const TCharacterTradeStorage &storage)
{
    std::vector<TCharacterTradeNotification> rows;
    if (storage.auctionFee() != 0) {
        m_HasConfirmationError = false;
        for (const QString &line : storage.summaryLines()) {
            rows.push_back(notification(line.toHtmlEscaped(), TDravoEnumsQmlType::No));
            // Each summary line is an objection to the configuration, so a single one is enough to
            // raise the flag again.
            m_HasConfirmationError = true;
        }
        // Applied once the values have been filled in, and used for the translated texts only; the
        // server's lines above are escaped instead.
        const auto marked = [](const QString &text) { return shared::replaceColorMarkup(text); };
        // Bid and end are read from the current configuration and not from the summary, whereas
        // the fee comes from the storage.
        rows.push_back(notification(marked(qtTrId("charactertrade_confirmation_minimum_bid")
                                               .arg(m_CharacterData.characterName())
                                               .arg(m_AuctionConfiguration.minimumBid())),
            TDravoEnumsQmlType::Yes));
        rows.push_back(notification(marked(qtTrId("charactertrade_confirmation_auction_end")
                                               .arg(shared::formatTimestampWithSeconds(static_cast<quint32>(
                                                   m_AuctionConfiguration.auctionEndTimestamp())))),
            TDravoEnumsQmlType::Yes));
        rows.push_back(
            notification(marked(qtTrId("charactertrade_confirmation_auction_fee").arg(storage.auctionFee())),
                TDravoEnumsQmlType::Yes));
        for (const char *id : { "charactertrade_confirmation_insecure_coins",
                 "charactertrade_confirmation_no_refund", "charactertrade_confirmation_privacy_warning" })
            rows.push_back(notification(marked(qtTrId(id)), TDravoEnumsQmlType::Warning));
    }
    m_Confirmations.setElements(std::move(rows));
    emit hasConfirmationErrorChanged();
}

// A changed choice moves a row from one list to the other, so both have to be refreshed; with only
// one done, the row would appear twice or not at all.
void TCharacterTradeDialogController::refreshHighlightProxies()
{
    m_HighlightPicker.refresh();
    m_SelectedHighlights.refresh();
}

void TCharacterTradeDialogController::refreshItemProxies()
{
    m_ItemPicker.refresh();
    m_SelectedItems.refresh();
}

} // namespace dravo::trade
