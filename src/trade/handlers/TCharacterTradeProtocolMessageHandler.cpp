/*
 * Turns each character trade message into the storage's own types and hands it over. The page
 * number in the message selects which part it carries, and a message replaces just that part. The
 * helpers above the handler do the conversion and check the enum values, and they finish before
 * the storage is called. An unknown page or world type ends in a runtime_error, which the caller
 * has to expect.
 */
#include "trade/handlers/TCharacterTradeProtocolMessageHandler.h"

#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "proto/ClientStoreMessages.pb.h"
#include "proto/TradeMessages.pb.h"
#include "shared/textformatting/DisplayNames.h"
#include "shared/valuetypes/CheckedEnum.h"
#include "shared/valuetypes/EVocation.h"
#include "trade/storage/TCharacterTradeStorage.h"

#include <stdexcept>

namespace dravo::trade {

namespace {

namespace pp = dravo::protobuf::protocol;

// The highest valid value, itself included: 0 to 4 are accepted, -1 and 5 are refused.
constexpr int CharacterTradeLastWorldType = 4;
// Also inclusive, so categories run from 0 to 14.
constexpr int CharacterTradeLastCategory = 14;

TCharacterTradeCharacterData characterData(const pp::CharacterTradeBaseData &base)
{
    // The accepted range ends at Druid, so a vocation placed after it in the enum needs a new
    // upper bound here.
    const auto vocation =
        shared::checkedEnum(base.vocation(), ::shared::EVocation::None, ::shared::EVocation::Druid);
    // Checked before any data is filled in, so an invalid world type leaves the previously stored
    // character data as it was.
    if (base.value_6() < 0 || base.value_6() > CharacterTradeLastWorldType)
        throw std::runtime_error("invalid protocol world type enum value");
    TCharacterTradeCharacterData data;
    data.characterName = QString::fromStdString(base.text_1());
    // Vocation and world type are stored as display texts; the numbers themselves are not kept.
    data.vocation = dravo::shared::vocationDisplayName(vocation, base.vocation_above_9());
    data.worldType = dravo::shared::worldPvpTypeDisplayName(base.value_6());
    for (const pp::CharacterTradeSellCondition &condition : base.sell_conditions())
        data.sellConditions.append({ QString::fromStdString(condition.text()), condition.flag_2() });
    data.outfitTypeId = static_cast<std::uint16_t>(base.outfit().look_type());
    const appearances::TOutfitConfiguration outfit = appearances::getOutfitColorsAndAddons(base.outfit());
    data.headColor = outfit.m_HeadColor;
    data.torsoColor = outfit.m_TorsoColor;
    data.legsColor = outfit.m_LegsColor;
    data.detailColor = outfit.m_DetailColor;
    // The add-on values are compared with 0 to become plain flags, so any other value counts as
    // present.
    data.firstAddOn = outfit.m_HasFirstAddOn != 0;
    data.secondAddOn = outfit.m_HasSecondAddOn != 0;
    data.earliestAuctionEnd = base.value_7();
    data.latestAuctionEnd = base.value_8();
    data.minimumBidFloor = base.value_9();
    data.level = static_cast<std::uint16_t>(base.value_2());
    return data;
}

// Serves both item pages. The order of the message is kept, and a message without items gives an
// empty list.
QList<TCharacterTradeItem> characterTradeItems(const pp::CharacterTradeHighlightsItemsData &received)
{
    QList<TCharacterTradeItem> items;
    for (const pp::HighlightsItem &item : received.items()) {
        items.append({ static_cast<std::uint16_t>(item.type_id()), static_cast<std::uint8_t>(item.tier()),
            static_cast<std::int32_t>(item.value_2()) });
    }
    return items;
}

QList<TCharacterTradeHighlightCategory> textualHighlights(
    const pp::CharacterTradeHighlightsTextualData &received)
{
    QList<TCharacterTradeHighlightCategory> categories;
    for (const pp::HighlightsCategoryTextual &category : received.categories()) {
        // The entry starts with an empty list of highlights, which the loop below fills before the
        // category is appended; a category without highlights is kept.
        TCharacterTradeHighlightCategory entry { shared::checkedEnum(
                                                     category.category(), 0, CharacterTradeLastCategory),
            QString::fromStdString(category.text()), {} };
        for (const pp::HighLightsData &highlight : category.entries())
            entry.entries.append(
                { static_cast<std::uint16_t>(highlight.value()), QString::fromStdString(highlight.text()) });
        categories.append(entry);
    }
    return categories;
}

} // namespace

// The storage is used without a null check, so a valid pointer has to be passed.
TCharacterTradeProtocolMessageHandler::TCharacterTradeProtocolMessageHandler(
    std::shared_ptr<TCharacterTradeStorage> pCharacterTradeStorage)
    : m_pCharacterTradeStorage(std::move(pCharacterTradeStorage))
{
}

void TCharacterTradeProtocolMessageHandler::handleCharacterTradeConfigurationMessage(
    const pp::GameserverMessageCharacterTradeConfiguration &CharacterTradeConfigurationMessage)
{
    const pp::GameserverMessageCharacterTradeConfiguration &message = CharacterTradeConfigurationMessage;
    // The cast itself checks nothing. A number without a case leaves the switch and meets the
    // throw at the end.
    switch (static_cast<ECharacterTradeDataType>(message.page())) {
    case ECharacterTradeDataType::BaseData:
        // If the submessage is absent, protobuf returns its default instance, so the page number
        // alone decides what is read.
        m_pCharacterTradeStorage->setCharacterData(characterData(message.base_data()));
        return;
    case ECharacterTradeDataType::HighlightItems:
        m_pCharacterTradeStorage->setHighlightItems(characterTradeItems(message.items_data()));
        return;
    // Reads the same field as the highlight items; only the page number tells the two lists apart,
    // so swapping the setters would go unnoticed by the compiler.
    case ECharacterTradeDataType::StoreItems:
        m_pCharacterTradeStorage->setStoreItems(characterTradeItems(message.items_data()));
        return;
    case ECharacterTradeDataType::TextualHighlights:
        m_pCharacterTradeStorage->setTextualHighlights(textualHighlights(message.textual_data()));
        return;
    case ECharacterTradeDataType::Summary: {
        QList<QString> lines;
        // The lines are gathered anew for each message, so they replace the earlier summary
        // instead of extending it.
        for (const std::string &line : message.summary_data().texts_1())
            lines.append(QString::fromStdString(line));
        m_pCharacterTradeStorage->setSummary(
            lines, static_cast<std::uint16_t>(message.summary_data().value_2()));
        return;
    }
    }
    // Each case returns, so this is reached only for a page none of them handles. A new page needs
    // its own case with a return.
    throw std::runtime_error("unhandled enum value");
}

} // namespace dravo::trade
