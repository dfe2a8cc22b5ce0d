/*
 * Checks how character information answers are stored, how item prices are chosen and how market
 * prices go out for a party hunt. The fixture tests deliver hex messages or call the storages
 * directly, then compare stored values, signal counts and sent bytes. The price tests build on one
 * another's rules: an item's value comes from NPC, market or custom prices, and its tier follows
 * from that value. The last tests need no message rig and create their own storage or handler.
 */
#include "CyclopediaHandlerFixture.h"
#include "proto/ClientCyclopediaMessages.pb.h"
#include "support/Eventually.h"

#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::cyclopedia::ECharacterInfoDataType;
using dravo::cyclopedia::ECharacterInfoErrorType;
using dravo::cyclopedia::TCharacterInfoStorage;
using dravo::cyclopedia::TItemPriceStorage;
namespace ids = dravo::assetgenerator::generatedappearances;

using CharacterInfoMessagesTest = CyclopediaHandlerFixture;

// Opcode 218 with the kind and no error.
std::string characterInfo(const std::string &kind)
{
    // Gives the header only; the caller appends the body that belongs to the kind. The 00 is the
    // error byte, which the error test replaces by writing its message out in full.
    return "da" + kind + "00";
}

TEST_F(CharacterInfoMessagesTest, AnErrorAnswerIsPassedOnAndStoresNothing)
{
    QSignalSpy errors(pCharacterInfo.get(), &TCharacterInfoStorage::errorReceived);
    QSignalSpy updates(pCharacterInfo.get(), &TCharacterInfoStorage::infoUpdated);
    // Kind 9 is the inspection and error 2 the missing permission. Nothing follows the error byte,
    // so a body must not be expected here.
    m_Rig.deliver("da 09 02");
    ASSERT_EQ(errors.count(), 1);
    // The spy keeps one argument list per signal: the first index picks the signal, the second its
    // argument.
    EXPECT_EQ(errors.at(0).at(0).value<ECharacterInfoDataType>(), ECharacterInfoDataType::Inspection);
    EXPECT_EQ(errors.at(0).at(1).value<ECharacterInfoErrorType>(),
        ECharacterInfoErrorType::NoPermissionForCharacter);
    // An error does not count as an update, and the kind stays without data, so a view cannot
    // mistake the refusal for an empty answer.
    EXPECT_EQ(updates.count(), 0);
    EXPECT_FALSE(pCharacterInfo->hasData(ECharacterInfoDataType::Inspection));
}

TEST_F(CharacterInfoMessagesTest, DeathsAndKillsKeepTheirPages)
{
    // Page 2 of 3 with one death.
    m_Rig.deliver(characterInfo("03") + "0200 0300 0100 00e1f505" + textHex("Slain by a rat"));
    ASSERT_EQ(pCharacterInfo->getRecentDeaths().size(), 1U);
    EXPECT_EQ(pCharacterInfo->getRecentDeaths()[0].description, QStringLiteral("Slain by a rat"));
    EXPECT_EQ(pCharacterInfo->getCurrentPage(ECharacterInfoDataType::RecentDeaths), 2U);
    EXPECT_EQ(pCharacterInfo->getNumberOfPages(ECharacterInfoDataType::RecentDeaths), 3U);
    // Pages are kept per kind. The item summary was never sent and reports page 1, unmoved by the
    // deaths being on page 2.
    EXPECT_EQ(pCharacterInfo->getCurrentPage(ECharacterInfoDataType::ItemSummary), 1U);

    // The last byte is the kind of the kill, here 4, which is accepted.
    m_Rig.deliver(characterInfo("04") + "0100 0100 0100 00e1f505" + textHex("Fought Ann") + "04");
    // A kill of kind 5 refuses the answer; the kills stored before stay.
    EXPECT_EQ(m_Rig.refusal(characterInfo("04") + "0100 0100 0100 00e1f505" + textHex("?") + "05"),
        "unhandled enum value of kill kind");
    // One kill of kind 4 is what the good answer left. The refused one had valid paging and a
    // valid entry up to its last byte, so it must be read completely before anything is replaced.
    ASSERT_EQ(pCharacterInfo->getRecentPvpKills().size(), 1U);
    EXPECT_EQ(pCharacterInfo->getRecentPvpKills()[0].kind, 4);

    // Clearing one kind drops its data but not its page. Only clearAll below puts the page back
    // from 2 to 1.
    pCharacterInfo->clear(ECharacterInfoDataType::RecentDeaths);
    EXPECT_FALSE(pCharacterInfo->hasData(ECharacterInfoDataType::RecentDeaths));
    EXPECT_EQ(pCharacterInfo->getCurrentPage(ECharacterInfoDataType::RecentDeaths), 2U) << "pages stay";
    pCharacterInfo->clearAll();
    EXPECT_EQ(pCharacterInfo->getCurrentPage(ECharacterInfoDataType::RecentDeaths), 1U);
    EXPECT_FALSE(pCharacterInfo->hasData(ECharacterInfoDataType::RecentPvpKills));
}

TEST_F(CharacterInfoMessagesTest, AchievementsAreNamedFromTheCatalogueAndReplacedByTheNextAnswer)
{
    // 40 points, 2 secret in all: achievement 5 known, 6 unknown, 7 secret with its own texts.
    const std::string answer = characterInfo("05") + "2800 0200 0300" + "0500 10000000 00" +
        "0600 20000000 00" + "0700 30000000 01" + textHex("Hidden") + textHex("Shh") + "03";
    // Sent twice to show that the entries are replaced: appending would give 6 of them instead of
    // 3.
    m_Rig.deliver(answer);
    m_Rig.deliver(answer);
    const auto &achievements = *pCharacterInfo->getAchievementStorage();
    ASSERT_EQ(achievements.entries.size(), 3U) << "a repeated answer does not list them twice";
    EXPECT_EQ(achievements.achievementPoints, 40);
    // Flag 00 means that neither texts nor a grade follow, so the name and grade 2 do not come
    // from the message.
    EXPECT_EQ(achievements.entries[0].name, QStringLiteral("Explorer"));
    EXPECT_EQ(achievements.entries[0].grade, 2);
    // An id without a catalogue entry is kept, not skipped: it gets the placeholder name and grade
    // 1.
    EXPECT_EQ(achievements.entries[1].name, qtTrId("dummy_unknown"));
    EXPECT_EQ(achievements.entries[1].grade, 1);
    // Flag 01 is followed by a name, a description and a grade, and these are used as sent: Hidden
    // with grade 3.
    EXPECT_EQ(achievements.entries[2].name, QStringLiteral("Hidden"));
    EXPECT_EQ(achievements.entries[2].grade, 3);
    EXPECT_TRUE(pCharacterInfo->hasData(ECharacterInfoDataType::Achievements));
}

TEST_F(CharacterInfoMessagesTest, TheItemSummaryMergesThePlacesOfAnItem)
{
    // Ropes: 3 in the inventory (list 1) and 4 in the depot (list 4); one sword in the stash (list 3).
    const std::string rope = "bb0b";
    // All five lists have to be present, each with its own count: one rope entry, none, one sword
    // entry, one rope entry, none. A missing 0000 would shift every list after it.
    m_Rig.deliver(characterInfo("06") + "0100" + rope + "03000000" + "0000" + "0100 c00c 01000000" + "0100" +
        rope + "04000000" + "0000");
    const auto summary = pCharacterInfo->getItemSummary();
    // Three entries give two rows, because the two rope entries share a type id. Their amounts
    // stay apart by place, 3 and 4, and are not added up.
    ASSERT_EQ(summary.size(), 2U);
    EXPECT_EQ(summary[0].m_TypeID, ids::Rope);
    EXPECT_EQ(summary[0].m_InventoryAmount, 3U);
    EXPECT_EQ(summary[0].m_DepotAmount, 4U);
    EXPECT_EQ(summary[0].m_Name, QStringLiteral("rope"));
    // The class comes from the price and not from the answer: 8 gold is in the lowest class above
    // 0.
    EXPECT_EQ(summary[0].m_LootValueClass, 1) << "NPCs pay 8 gold for a rope";
    EXPECT_EQ(summary[1].m_StashAmount, 1U);
}

TEST_F(CharacterInfoMessagesTest, CharacterInfoRequests)
{
    // One call sends two messages, kind 01 and then the badges as kind 0a. The 10 and the 1 passed
    // here are not sent, since this kind has no pages.
    handler.requestCharacterInfoPage(7, ECharacterInfoDataType::GeneralStats, 10, 1);
    handler.requestCharacterInfoPage(7, ECharacterInfoDataType::RecentDeaths, 10, 2);
    // 13 is no known kind. The call throws, and the list expected below holds no message for it.
    EXPECT_THROW(
        handler.requestCharacterInfo(7, static_cast<ECharacterInfoDataType>(13)), std::runtime_error);
    // Opcode 229: the character and the kind; paging only for deaths and
    // kills, and the badges follow the general statistics.
    expectSent({ "e5 07000000 01", "e5 07000000 0a", "e5 07000000 03 0a00 0200" });
}

TEST_F(CharacterInfoMessagesTest, TheAccountInformationCountsAsGeneralStatisticsAndOutlivesAClear)
{
    QSignalSpy updates(pCharacterInfo.get(), &TCharacterInfoStorage::infoUpdated);
    pCharacterInfo->setAccountInfos({});
    // The account information is announced as general statistics, but storing it does not make the
    // badges available.
    EXPECT_FALSE(pCharacterInfo->hasData(ECharacterInfoDataType::Badges));
    pCharacterInfo->clearAll();
    EXPECT_TRUE(pCharacterInfo->getAccountInfos()) << "the account information outlives a clear";
    // Counted after clearAll, so the single update also shows that clearing raises none.
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.at(0).at(0).value<ECharacterInfoDataType>(), ECharacterInfoDataType::GeneralStats);
}

using ItemPricesTest = CyclopediaHandlerFixture;

TEST_F(ItemPricesTest, NpcValuesCountGoldOffersAndCoinsAtFaceValue)
{
    // The loot value is what an NPC pays for the item, the supply value what an NPC asks for it: 8
    // and 50 for a rope.
    EXPECT_EQ(pPrices->getNpcLootValue(static_cast<std::uint16_t>(ids::Rope)), 8U);
    EXPECT_EQ(pPrices->getNpcSupplyValue(static_cast<std::uint16_t>(ids::Rope)), 50U);
    EXPECT_EQ(pPrices->getNpcLootValue(static_cast<std::uint16_t>(ids::GoldCoin)), 1U);
    EXPECT_EQ(pPrices->getNpcLootValue(static_cast<std::uint16_t>(ids::PlatinumCoin)), 100U);
    EXPECT_EQ(pPrices->getNpcLootValue(static_cast<std::uint16_t>(ids::CrystalCoin)), 10000U);
    // An unknown id has the value 0 and does not throw, so callers need no check beforehand.
    EXPECT_EQ(pPrices->getNpcLootValue(60000), 0U) << "an unknown type";
}

TEST_F(ItemPricesTest, TiersFollowTheLootValue)
{
    // Without this the custom prices below would be stored but not used, and the tier would not
    // follow them.
    pPrices->setCustomSalePricesEnabled(true);
    // The prices sit on both sides of a limit: 999 is still tier 1 and 1000 is tier 2, 999999 is
    // tier 4 and 1000000 is tier 5. The last one is larger than a signed 32-bit number can hold,
    // so it would turn negative if it were handled as int.
    const std::vector<std::pair<std::uint32_t, int>> tiers { { 999, 1 }, { 1000, 2 }, { 999999, 4 },
        { 1000000, 5 }, { 4000000000U, 5 } };
    for (const auto &[price, tier] : tiers) {
        pPrices->setCustomSalePrice(1, price);
        EXPECT_EQ(pPrices->getValueTier(1), tier) << price;
    }
    // Type 2 has no price at all, so its value is 0 and its tier is 0, not 1.
    EXPECT_EQ(pPrices->getValueTier(2), 0);
    EXPECT_EQ(pPrices->getColoredText(2, QStringLiteral("T")), QStringLiteral("{#f0f0f0|T}"));
    // Tier 7 is above the highest tier reached here; asking for its color gives black instead of
    // failing.
    EXPECT_EQ(pPrices->getTierColor(7), QColor(Qt::black));
}

TEST_F(ItemPricesTest, CustomPricesCountOnlyWithPremiumAndNeverForSupplies)
{
    QSignalSpy changed(pPrices.get(), &TItemPriceStorage::configurationChangedFromUserInput);
    const auto rope = static_cast<std::uint16_t>(ids::Rope);
    // The return value tells whether the price changed. Setting 120 again returns false and raises
    // no signal.
    EXPECT_TRUE(pPrices->setCustomSalePrice(rope, 120));
    EXPECT_FALSE(pPrices->setCustomSalePrice(rope, 120));
    EXPECT_EQ(changed.count(), 1);
    // The price of 120 is stored but not yet used, so the NPC price of 8 counts until custom
    // prices are enabled.
    EXPECT_EQ(pPrices->getLootValue(rope), 8U);
    pPrices->setCustomSalePricesEnabled(true);
    EXPECT_EQ(pPrices->getLootValue(rope), 120U);
    // Enabling them affects the loot value only; the supply value stays at the NPC price of 50.
    EXPECT_EQ(pPrices->getSupplyValue(rope), 50U);
}

TEST_F(ItemPricesTest, MarketPricesBelongToTheWorldThatAskedForThem)
{
    QSignalSpy available(pPrices.get(), &TItemPriceStorage::marketPricesAvailable);
    pPrices->setCurrentWorld(QStringLiteral("Eastwick"));
    const auto sword = static_cast<std::uint16_t>(ids::Sword);
    pPrices->setPrimaryLootValueSource(sword, TItemPriceStorage::MarketPrice);
    // Reading the value has a side effect: no market prices are there yet, so it returns 0 and
    // asks the server for them. The second read finds that request still open and sends no other.
    EXPECT_EQ(pPrices->getLootValue(sword), 0U);
    EXPECT_EQ(pPrices->getLootValue(sword), 0U);
    // Asked once for the world (opcode 209); the answer names the sword at 700 gold.
    expectSent({ "d1" });
    // The world changes while the request is still open. The answer has to be filed under the
    // world that was current when it was asked for.
    pPrices->setCurrentWorld(QStringLiteral("Westmoor"));
    m_Rig.deliver("cd 0100 c00c bc02000000000000");
    // The signal is raised even though the current world gains no prices from this answer.
    EXPECT_EQ(available.count(), 1);
    EXPECT_FALSE(pPrices->hasMarketPrices()) << "the prices are Eastwick's";
    pPrices->setCurrentWorld(QStringLiteral("Eastwick"));
    // The second signal comes from the switch itself, since prices for Eastwick are already stored
    // and need no new request.
    EXPECT_EQ(available.count(), 2);
    EXPECT_EQ(pPrices->getLootValue(sword), 700U);
    // A new table replaces the old one.
    m_Rig.deliver("cd 0100 c00c 6400000000000000");
    EXPECT_EQ(pPrices->getMarketPrice(sword), 100U);
}

TEST(ItemPriceRequestTest, AnUnansweredRequestIsMadeAgainAfterItsTimeout)
{
    // With a timeout of 0 the first request has expired by the second call, so two are made; with
    // an hour it is still open and one is enough.
    for (const auto &[timeout, requests] : { std::pair { std::chrono::milliseconds(0), 2 },
             std::pair { std::chrono::milliseconds(std::chrono::hours(1)), 1 } }) {
        TItemPriceStorage prices(nullptr, timeout);
        QSignalSpy requested(&prices, &TItemPriceStorage::requestMarketStatistics);
        prices.requestMarketPricesIfNeeded();
        prices.requestMarketPricesIfNeeded();
        EXPECT_EQ(requested.count(), requests) << timeout.count();
    }
}

TEST(ItemPriceSettingsTest, OnlyMarketSourcesAndSetPricesAreKept)
{
    TItemPriceStorage prices;
    QSignalSpy changed(&prices, &TItemPriceStorage::configurationChangedFromUserInput);
    // Entry by entry: 17 and 25 are kept. 18 names the default source, auction is no known source,
    // x is not a number and type 0 is not accepted. 26 has the price 0, and 27 has a string where
    // a number is needed.
    prices.loadConfiguration(QJsonDocument::fromJson(R"({"primaryLootValueSources":
        {"17": "market", "18": "npc", "19": "auction", "x": "market", "0": "market"},
        "customSalePrices": {"25": 120, "26": 0, "27": "5"}})")
                                 .object());
    // Loading must not look like input from the user, so it raises no change signal.
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(prices.getPrimaryLootValueSource(17), TItemPriceStorage::MarketPrice);
    EXPECT_EQ(prices.getPrimaryLootValueSource(18), TItemPriceStorage::NpcPrice);
    EXPECT_EQ(prices.getCustomSalePrice(25), 120U);
    EXPECT_EQ(prices.getCustomSalePrice(27), 0U);
    // QJsonObject keeps its keys sorted, so the compact text has a fixed order and can be compared
    // byte for byte.
    EXPECT_EQ(QJsonDocument(prices.saveConfiguration()).toJson(QJsonDocument::Compact),
        QByteArray(R"({"customSalePrices":{"25":120},"primaryLootValueSources":{"17":"market"}})"));
}

} // namespace

namespace {

// Appearances that trade the given number of object types on the market.
class TMarketAppearances : public dravo::appearances::TAppearancesManager {
public:
    // The base gets a null pointer because the types are made up below and need no loaded
    // appearances.
    explicit TMarketAppearances(std::uint16_t count)
        : TAppearancesManager(nullptr)
        , m_Count(count)
    {
    }

    // Returns ids from 100 upwards without gaps or duplicates: a count of 1000 gives 100 to 1099.
    std::vector<dravo::appearances::TAppearanceType> getMarketAppearanceTypes() const override
    {
        std::vector<dravo::appearances::TAppearanceType> types(m_Count);
        for (std::uint16_t index = 0; index < m_Count; ++index)
            types[index].m_ID = static_cast<std::uint16_t>(100 + index);
        return types;
    }

private:
    std::uint16_t m_Count;
};

TEST(PartyHuntPricesTest, TheLeadersPricesLeaveInBatchesOf400)
{
    struct TRow {
        int lootType;
        std::uint16_t marketTypes;
        // The loot-type flag, then the size of each price message.
        std::vector<int> sent;
    };
    // 1000 types make two full batches and a rest of 200, while exactly 400 make one batch with no
    // empty one after it. Loot types 0 and 2 send only their flag, 0 and 1, and no prices.
    const std::vector<TRow> rows { { 1, 1000, { 1, 400, 400, 200 } }, { 1, 400, { 1, 400 } },
        { 0, 1000, { 0 } }, { 2, 1000, { 1 } } };
    for (const TRow &row : rows) {
        // The price storage and the handler share this manager, so both work with the same set of
        // market types. The other arguments are null because this request gets by without them.
        auto pManager = std::make_shared<TMarketAppearances>(row.marketTypes);
        dravo::cyclopedia::TCyclopediaProtocolMessageHandler handler(nullptr, nullptr, nullptr,
            std::make_shared<TItemPriceStorage>(pManager), nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, pManager);
        std::vector<int> sent;
        QObject::connect(&handler,
            &dravo::cyclopedia::TCyclopediaProtocolMessageHandler::sendPartyHuntAnalyser,
            [&sent](const dravo::protobuf::protocol::GameclientMessagePartyHuntAnalyser &message) {
                // Action 1 is the loot-type message and is recorded by its flag, other messages by
                // their number of prices. Both go into one list, so the comparison also checks
                // that the flag leaves before the prices.
                sent.push_back(message.action() == 1 ? message.value_2() : message.prices_size());
            });
        handler.requestSetPartyHuntLootType(row.lootType);
        EXPECT_EQ(sent, row.sent) << row.lootType << " " << row.marketTypes;
    }
}

} // namespace
