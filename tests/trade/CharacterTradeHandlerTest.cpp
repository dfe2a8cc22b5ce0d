/*
 * Feeds character trade messages to the protocol handler and checks what arrives in the storage.
 * The page number in a message decides which part of the storage is replaced, and the storage
 * announces each accepted message with one infoUpdated signal that carries the page. A message
 * with a value out of range throws and leaves both the stored data and the signal count as they
 * were.
 */
#include "proto/TradeMessages.pb.h"
#include "trade/handlers/TCharacterTradeProtocolMessageHandler.h"
#include "trade/storage/TCharacterTradeStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

namespace pp = dravo::protobuf::protocol;
using dravo::trade::ECharacterTradeDataType;
using dravo::trade::TCharacterTradeProtocolMessageHandler;
using dravo::trade::TCharacterTradeStorage;

// Sets only the page. Callers fill in the matching data, or leave it out to test an empty page or
// an unknown page number.
pp::GameserverMessageCharacterTradeConfiguration characterTradePage(ECharacterTradeDataType type)
{
    pp::GameserverMessageCharacterTradeConfiguration message;
    message.set_page(static_cast<int>(type));
    return message;
}

// A complete and valid base data message. The rejection test copies it and changes single fields,
// so every value here has to stay acceptable.
pp::GameserverMessageCharacterTradeConfiguration characterTradeBaseData()
{
    auto message = characterTradePage(ECharacterTradeDataType::BaseData);
    pp::CharacterTradeBaseData *pBase = message.mutable_base_data();
    pBase->set_text_1("Mira Stonehand");
    pBase->set_value_2(70000 + 65536); // only the low 16 bits are a level
    pBase->set_vocation(1);
    pBase->set_vocation_above_9(true);
    pBase->mutable_outfit()->set_look_type(130);
    pBase->set_value_6(2);
    pBase->set_value_7(1700000000);
    pBase->set_value_8(1700600000);
    pBase->set_value_9(57);
    pp::CharacterTradeSellCondition *pCondition = pBase->add_sell_conditions();
    pCondition->set_text("No house");
    pCondition->set_flag_2(true);
    // flag_2 is left unset on this condition, so it must arrive as not fulfilled.
    pBase->add_sell_conditions()->set_text("No guild");
    return message;
}

class CharacterTradeHandlerTest : public testing::Test {
protected:
    // Shared with the handler, so the tests can read what it stored. The order of the members
    // matters: the handler and the spy are both built from the storage.
    std::shared_ptr<TCharacterTradeStorage> m_pStorage = std::make_shared<TCharacterTradeStorage>();
    TCharacterTradeProtocolMessageHandler m_Handler { m_pStorage };
    QSignalSpy m_Updates { m_pStorage.get(), &TCharacterTradeStorage::infoUpdated };

    ECharacterTradeDataType lastUpdate() const
    {
        // Needs at least one recorded signal, so check the count first.
        return m_Updates.last().at(0).value<ECharacterTradeDataType>();
    }
};

TEST_F(CharacterTradeHandlerTest, BaseDataDescribesTheCharacterAndItsConditions)
{
    m_Handler.handleCharacterTradeConfigurationMessage(characterTradeBaseData());
    ASSERT_EQ(m_Updates.count(), 1);
    EXPECT_EQ(lastUpdate(), ECharacterTradeDataType::BaseData);
    const dravo::trade::TCharacterTradeCharacterData &data = m_pStorage->characterData();
    EXPECT_EQ(data.characterName, QStringLiteral("Mira Stonehand"));
    EXPECT_FALSE(data.vocation.isEmpty());
    EXPECT_FALSE(data.worldType.isEmpty());
    // 70000 + 65536 = 135536, of which the low 16 bits are 4464.
    EXPECT_EQ(data.level, (70000 + 65536) & 0xFFFF);
    EXPECT_EQ(data.outfitTypeId, 130);
    EXPECT_EQ(data.earliestAuctionEnd, 1700000000u);
    EXPECT_EQ(data.latestAuctionEnd, 1700600000u);
    EXPECT_EQ(data.minimumBidFloor, 57u);
    ASSERT_EQ(data.sellConditions.size(), 2);
    EXPECT_TRUE(data.sellConditions[0].fulfilled);
    EXPECT_EQ(data.sellConditions[1].text, QStringLiteral("No guild"));
    EXPECT_FALSE(data.sellConditions[1].fulfilled);
}

TEST_F(CharacterTradeHandlerTest, ItemListsAndSummaryReplaceOnlyTheirOwnPart)
{
    auto items = characterTradePage(ECharacterTradeDataType::HighlightItems);
    pp::HighlightsItem *pItem = items.mutable_items_data()->add_items();
    pItem->set_type_id(3264);
    pItem->set_value_2(3);
    pItem->set_tier(2);
    m_Handler.handleCharacterTradeConfigurationMessage(items);

    // Both item pages use the same items_data field, so the page number alone keeps them apart.
    // The highlight checks come after this message to show that store items do not overwrite them.
    auto store = characterTradePage(ECharacterTradeDataType::StoreItems);
    store.mutable_items_data()->add_items()->set_type_id(22118);
    m_Handler.handleCharacterTradeConfigurationMessage(store);
    ASSERT_EQ(m_pStorage->highlightItems().size(), 1);
    EXPECT_EQ(m_pStorage->highlightItems()[0].objectTypeId, 3264);
    EXPECT_EQ(m_pStorage->highlightItems()[0].amount, 3);
    EXPECT_EQ(m_pStorage->highlightItems()[0].upgradeTier, 2);
    ASSERT_EQ(m_pStorage->storeItems().size(), 1);
    EXPECT_EQ(m_pStorage->storeItems()[0].objectTypeId, 22118);

    auto summary = characterTradePage(ECharacterTradeDataType::Summary);
    summary.mutable_summary_data()->add_texts_1("Fee: 50 coins");
    summary.mutable_summary_data()->set_value_2(50);
    m_Handler.handleCharacterTradeConfigurationMessage(summary);
    EXPECT_EQ(m_pStorage->summaryLines(), QList<QString> { QStringLiteral("Fee: 50 coins") });
    EXPECT_EQ(m_pStorage->auctionFee(), 50);
    // An empty summary is valid and empties it.
    m_Handler.handleCharacterTradeConfigurationMessage(characterTradePage(ECharacterTradeDataType::Summary));
    EXPECT_TRUE(m_pStorage->summaryLines().isEmpty());
    EXPECT_EQ(m_pStorage->auctionFee(), 0);
    // One signal each for the highlight items, the store items and the two summaries; the empty
    // summary is announced as well.
    EXPECT_EQ(m_Updates.count(), 4);
    EXPECT_EQ(lastUpdate(), ECharacterTradeDataType::Summary);
}

TEST_F(CharacterTradeHandlerTest, TextualHighlightsKeepTheirCategories)
{
    auto textual = characterTradePage(ECharacterTradeDataType::TextualHighlights);
    pp::HighlightsCategoryTextual *pCategory = textual.mutable_textual_data()->add_categories();
    // The highest category accepted in these tests; the rejection test below uses 15.
    pCategory->set_category(14);
    pCategory->set_text("Achievements");
    pp::HighLightsData *pEntry = pCategory->add_entries();
    pEntry->set_value(70001);
    pEntry->set_text("Rat catcher");
    m_Handler.handleCharacterTradeConfigurationMessage(textual);
    ASSERT_EQ(m_pStorage->textualHighlights().size(), 1);
    const auto &category = m_pStorage->textualHighlights()[0];
    EXPECT_EQ(category.category, 14);
    EXPECT_EQ(category.name, QStringLiteral("Achievements"));
    ASSERT_EQ(category.entries.size(), 1);
    // Cut to the low 16 bits like the level: 70001 becomes 4465.
    EXPECT_EQ(category.entries[0].highlightId, 70001 & 0xFFFF);
    EXPECT_EQ(category.entries[0].text, QStringLiteral("Rat catcher"));
}

TEST_F(CharacterTradeHandlerTest, AValueOutOfRangeRejectsTheWholeMessage)
{
    m_Handler.handleCharacterTradeConfigurationMessage(characterTradeBaseData());
    auto category = characterTradePage(ECharacterTradeDataType::TextualHighlights);
    category.mutable_textual_data()->add_categories()->set_category(3);
    m_Handler.handleCharacterTradeConfigurationMessage(category);
    // The two valid messages above give the storage something to lose. Their signals are dropped,
    // so any count at the end comes from a rejected message.
    m_Updates.clear();

    auto badVocation = characterTradeBaseData();
    badVocation.mutable_base_data()->set_vocation(7);
    auto badWorld = characterTradeBaseData();
    badWorld.mutable_base_data()->set_value_6(5);
    // A second change, to a field that is valid in itself: if the handler stored fields while
    // still checking others, this name would replace the first one.
    badWorld.mutable_base_data()->set_text_1("Someone else");
    auto badCategory = category;
    // Added behind the valid category 3 of the copied message, so the error turns up only after
    // one category has been read.
    badCategory.mutable_textual_data()->add_categories()->set_category(15);
    struct Case {
        const char *what;
        pp::GameserverMessageCharacterTradeConfiguration message;
        const char *error;
    };
    const Case cases[] = {
        { "data kind", characterTradePage(static_cast<ECharacterTradeDataType>(5)), "unhandled enum value" },
        { "vocation", badVocation, "unhandled enum value" },
        { "world type", badWorld, "invalid protocol world type enum value" },
        { "category", badCategory, "unhandled enum value" },
    };
    for (const Case &c : cases) {
        try {
            m_Handler.handleCharacterTradeConfigurationMessage(c.message);
            // Reached only if nothing was thrown. It records a failure without ending the test, so
            // the remaining cases still run.
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const std::runtime_error &error) {
            EXPECT_STREQ(error.what(), c.error) << c.what;
        }
    }
    // Checked after all cases: no rejected message may announce an update or change the data
    // stored before.
    EXPECT_EQ(m_Updates.count(), 0);
    EXPECT_EQ(m_pStorage->characterData().characterName, QStringLiteral("Mira Stonehand"));
    ASSERT_EQ(m_pStorage->textualHighlights().size(), 1);
    EXPECT_EQ(m_pStorage->textualHighlights()[0].category, 3);
}

} // namespace
