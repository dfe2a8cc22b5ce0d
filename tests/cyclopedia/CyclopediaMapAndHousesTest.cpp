/*
 * Feeds map and house messages to the handler as hex bytes and checks what the map and houses
 * storages hold and which signals they send. Signal counts matter as much as contents, because
 * they settle when a repeated, empty or refused message is announced. The spatial indexes are
 * checked beside the plain containers, since both have to follow each change. Requests are tested
 * the other way round, from a call on the handler to the written bytes.
 */
#include "CyclopediaHandlerFixture.h"
#include "assets/staticdata/TStaticMapData.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/map/TStaticMapIndexes.h"
#include "cyclopedia/storage/TCyclopediaMapIndexes.h"
#include "support/Eventually.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::cyclopedia::EHouseState;
using dravo::cyclopedia::TCyclopediaMapStorage;
using dravo::cyclopedia::THousesStorage;
using dravo::worldmap::TWorldMapCoordinate;

using CyclopediaMapMessagesTest = CyclopediaHandlerFixture;

// Opcode 221 and its part: (1000, 1000, 7) and (1001, 1000, 7) on the wire.
const std::string MapData = "dd";
// Numbers are little-endian on the wire: 1000 is 0x03e8 and is sent as e8 03. The floor takes a
// single byte.
const std::string Field = "e803 e803 07";
const std::string NextField = "e903 e803 07";

TEST_F(CyclopediaMapMessagesTest, AreaUnlockReplacesTheAreasAndSubAreas)
{
    QSignalSpy changed(pMap.get(), &TCyclopediaMapStorage::areaAndSubAreaDataChanged);
    // Two areas (the second id twice: the first entry stays), then the
    // explored and the explorable sub-areas.
    m_Rig.deliver(MapData + "01 0300 0500 02 32 0600 01 0a 0600 03 14" + "0200 0700 0700" + "0100 0800");
    // An area entry is a 16-bit id, a state and a percentage. Area 5 has state 2 and 0x32, which
    // is 50 and reads as 0.5. Area 6 comes with state 1 and then with state 3; the first is kept,
    // so three entries leave two.
    ASSERT_EQ(pMap->getAreaEntries().size(), 2U);
    EXPECT_EQ(pMap->getAreaEntries().at(6).state, 1);
    EXPECT_FLOAT_EQ(pMap->lookupAreaValue(5), 0.5F);
    // An area that was not sent reads as 0 and is no error.
    EXPECT_FLOAT_EQ(pMap->lookupAreaValue(9), 0.0F);
    EXPECT_EQ(pMap->getExploredSubAreas(), (std::set<std::uint16_t> { 7 }));
    EXPECT_EQ(pMap->getExplorableSubAreas(), (std::set<std::uint16_t> { 8 }));

    // A state outside 0 to 3 refuses the part and keeps the areas.
    EXPECT_EQ(m_Rig.refusal(MapData + "01 0100 0900 04 00 0000 0000"), "unhandled enum value");
    EXPECT_EQ(pMap->getAreaEntries().size(), 2U);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(CyclopediaMapMessagesTest, RaidsStartAndEndAtTheirPlaces)
{
    QSignalSpy added(pMap.get(), &TCyclopediaMapStorage::activeRaidAdded);
    QSignalSpy raids(pMap.get(), &TCyclopediaMapStorage::activeRaidsChanged);
    // The last byte tells a start (00) from an end (01). The raid is keyed by its place, so the
    // second start adds no second entry although it is announced again.
    m_Rig.deliver(MapData + "02" + Field + "00");
    m_Rig.deliver(MapData + "02" + Field + "00");
    EXPECT_EQ(added.count(), 2) << "a raid that runs already is announced again";
    EXPECT_EQ(pMap->getIndexes().activeRaids.size(), 1U);
    m_Rig.deliver(MapData + "02" + NextField + "01");
    EXPECT_EQ(raids.count(), 2) << "ending a raid that does not run changes nothing";
    m_Rig.deliver(MapData + "02" + Field + "01");
    EXPECT_TRUE(pMap->getActiveRaids().empty());
    EXPECT_EQ(pMap->getIndexes().activeRaids.size(), 0U);
    // Two starts and one real end make three changes; the end at the other place does not count.
    EXPECT_EQ(raids.count(), 3);
}

TEST_F(CyclopediaMapMessagesTest, ImminentRaidsAreAnnouncedWhenTheyRise)
{
    auto pStaticData = std::make_shared<dravo::cyclopedia::TCyclopediaMapStaticDataStorage>();
    // Set before the first level arrives, because the announcements carry a place and a scale,
    // while the message has just an area id and a level.
    pMap->setStaticDataStorage(pStaticData);
    std::vector<float> announced;
    QObject::connect(pMap.get(), &TCyclopediaMapStorage::imminentRaidAnnouncement,
        [&announced](const TWorldMapCoordinate &, float scale) { announced.push_back(scale); });
    // Area 5 (kind 3): level 0 is stored silently, 2 then 3 announce, 1 does not, 1 again does nothing.
    for (const std::string level : { "00", "02", "03", "01", "01" })
        m_Rig.deliver(MapData + "03 0500" + level);
    // Both scales are powers of two (1/64 here), so comparing the floats exactly works. Of the
    // five levels, only the steps from 0 to 2 and from 2 to 3 are rises.
    EXPECT_EQ(announced, (std::vector<float> { 0.015625F, 0.015625F }));
    EXPECT_EQ(pMap->getImminentRaidLevelByArea().at(5), 1);
    // Sub-area 0 (kind 4) uses the sub-area table and its scale.
    m_Rig.deliver(MapData + "04 0000 01");
    // The sub-area had no level before, so its first level of 1 counts as a rise, whereas the
    // first level 0 of area 5 did not.
    ASSERT_EQ(announced.size(), 3U);
    EXPECT_FLOAT_EQ(announced[2], 0.0625F);
    EXPECT_EQ(pMap->getImminentRaidLevelBySubArea().at(0), 1);
}

TEST_F(CyclopediaMapMessagesTest, AViewpointListIsAnnouncedOnce)
{
    QSignalSpy viewpoints(pMap.get(), &TCyclopediaMapStorage::viewpointsChanged);
    // Sub-area 7 with 3 viewpoints, two of them sent: one found, one not.
    m_Rig.deliver(MapData + "05 0700 03 02" + Field + "01" + NextField + "00");
    EXPECT_EQ(viewpoints.count(), 1);
    EXPECT_EQ(pMap->getViewpointSubAreaId(), 7);
    // The total of 3 is a field of its own and not the number of entries sent, which is 2. The two
    // must be kept apart.
    EXPECT_EQ(pMap->getViewpointCount(), 3);
    EXPECT_EQ(pMap->getViewpoints().at(TWorldMapCoordinate(1000, 1000, 7)), 1);
    EXPECT_EQ(pMap->getIndexes().viewpoints.size(), 2U);
    // A bad state leaves the list as it was.
    EXPECT_EQ(m_Rig.refusal(MapData + "05 0700 03 01" + Field + "02"), "unhandled enum value");
    EXPECT_EQ(pMap->getViewpoints().size(), 2U);
    // An empty list is a valid message: it moves on to sub-area 8 and clears the old entries. With
    // the refused message in between unannounced, this is the second signal.
    m_Rig.deliver(MapData + "05 0800 00 00");
    EXPECT_TRUE(pMap->getViewpoints().empty());
    EXPECT_EQ(viewpoints.count(), 2);
}

TEST_F(CyclopediaMapMessagesTest, APassageSentAgainReplacesItsEntry)
{
    QSignalSpy passages(pMap.get(), &TCyclopediaMapStorage::passagesChanged);
    // After the place comes the number of sub-areas and then their ids, here 7 and 8. The next
    // message has the same place with just sub-area 9.
    m_Rig.deliver(MapData + "06" + Field + "02 0700 0800");
    m_Rig.deliver(MapData + "06" + Field + "01 0900");
    EXPECT_EQ(passages.count(), 2);
    EXPECT_EQ(pMap->getPassages().at(TWorldMapCoordinate(1000, 1000, 7)), (std::vector<std::uint16_t> { 9 }));
    // The index is searched as a whole, so an entry of the first message left beside the new one
    // would show up as a second area. boost::get throws if the entry holds another kind of data.
    const auto entries = dravo::worldmap::collectAllAreas(pMap->getIndexes().passages);
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(boost::get<dravo::worldmap::TPassageMapAreaData>(entries[0].second).subAreaIds,
        (std::vector<std::uint16_t> { 9 }));
}

TEST_F(CyclopediaMapMessagesTest, DonationsMonstersAndThePlayersArea)
{
    QSignalSpy donations(pMap.get(), &TCyclopediaMapStorage::areaDonationsChanged);
    QSignalSpy area(pMap.get(), &TCyclopediaMapStorage::playerAreaChanged);
    // A threshold of 100,000 and area 5 twice: the first entry stays.
    m_Rig.deliver(MapData + "09 a086010000000000 02 0500 01 1027000000000000 0500 00" + "0100000000000000");
    // One message gives two signals here, so a listener must expect to be called more than once
    // for it.
    EXPECT_EQ(donations.count(), 2);
    EXPECT_EQ(pMap->getAreaDonationThreshold(), 100000U);
    // The first entry of area 5 has 0x2710, which is 10000, and its flag set; the repeated one has
    // amount 1 and no flag. Amount and flag must both come from the first.
    EXPECT_EQ(pMap->getAreaDonations().at(5).amount, 10000U);
    EXPECT_TRUE(pMap->lookupAreaFlag(5));
    EXPECT_FALSE(pMap->lookupAreaFlag(6));
    // Sub-area 7 with race 2 known in state 2 and race 1 unknown in state 5, kept as 0.
    m_Rig.deliver(MapData + "07 01 0700 02 0200 01 02 0100 00 05");
    const auto &monsters = pMap->getSubAreaMonsters().at(7);
    ASSERT_EQ(monsters.size(), 2U);
    EXPECT_EQ(monsters[0].state, 2);
    // State 5 is accepted because the race is unknown: its state is replaced by 0 and not checked
    // as a known one's would be.
    EXPECT_EQ(monsters[1].state, 0);
    EXPECT_TRUE(pMap->getMonsterRaceKnowledge().at(2));
    m_Rig.deliver(MapData + "0a 0600");
    EXPECT_EQ(pMap->getPlayerAreaId(), 6);
    EXPECT_EQ(area.count(), 1);
}

TEST_F(CyclopediaMapMessagesTest, TheClickedAreaAndThePlayersPlace)
{
    QSignalSpy clicked(pMap.get(), &TCyclopediaMapStorage::clickedAreaChanged);
    QSignalSpy moved(pMap.get(), &TCyclopediaMapStorage::playerPositionChanged);
    pMap->setClickedArea(4);
    // Setting the same area again is no change and sends no signal.
    pMap->setClickedArea(4);
    EXPECT_EQ(clicked.count(), 1);
    pMap->onPlayerPositionWasUpdated(TWorldMapCoordinate(1000, 1000, 7));
    // Sends the signal although the position is the same, so the position is announced once more
    // when the player's creature appears.
    pMap->onPlayerCreatureAddedToGameSession();
    EXPECT_EQ(moved.count(), 2);
    EXPECT_EQ(pMap->getPlayerPositionArea().first.origin(), TWorldMapCoordinate(1000, 1000, 7));
    // The end is exclusive. A single field has an extent of 1 in each direction, so x, y and the
    // floor are each one higher than at the origin.
    EXPECT_EQ(pMap->getPlayerPositionArea().first.end(), TWorldMapCoordinate(1001, 1001, 8));
}

TEST_F(CyclopediaMapMessagesTest, MapRequestsLeaveAsTheirClientMessages)
{
    handler.requestResetCyclopediaMapViewpoints(7);
    // The amount is 250000, or 0x0003d090, and is written as 90 d0 03 00.
    handler.requestCyclopediaMapAreaDonation(5, 250000);
    // Opcode 219: kind 0 with the sub-area, kind 1 with the area and the amount.
    expectSent({ "db 00 0700", "db 01 0500 90d00300" });
}

using HousesMessagesTest = CyclopediaHandlerFixture;

TEST_F(HousesMessagesTest, HousesComeFromTheStaticDataInIdOrder)
{
    // No message has been delivered yet: the three houses come from the tables that
    // SetUpTestSuite() installs, in the order 12, 10, 11. Map status 2 is the value before the
    // server has named a house.
    ASSERT_EQ(pHouses->getHouses().size(), 3U);
    EXPECT_EQ(pHouses->getHouses()[0].houseId, 10);
    EXPECT_EQ(pHouses->getHouses()[0].state, dravo::cyclopedia::HouseStateUnknown);
    EXPECT_EQ(pHouses->getHouses()[0].mapStatus, 2);
    // Two of the houses are in Portby, which is listed once, and the towns are in alphabetical
    // order.
    EXPECT_EQ(pHouses->getTowns(), (QStringList { QStringLiteral("Ashford"), QStringLiteral("Portby") }));
    // An unknown id gives a placeholder record with a translated name, so callers need not check
    // for a missing house.
    EXPECT_EQ(pHouses->getHouseInformation(99).name, qtTrId("dummy_unknown"));
}

TEST_F(HousesMessagesTest, StaticHouseDataSetsTheRecordsAndTheMapStatus)
{
    QSignalSpy info(pHouses.get(), &THousesStorage::characterHousesInfoChanged);
    QSignalSpy limits(pHouses.get(), &THousesStorage::housesLimitsChanged);
    QSignalSpy houses(pHouses.get(), &THousesStorage::houseInformationChanged);
    // Opcode 198: house 10 in both lists ends with status 1; house 99 is unknown.
    const std::string message =
        "c6 00e1f505 01 02 03 04 05 06 02 0a000000 63000000" + std::string("0100") + "0a000000";
    // The time stamp and six single bytes are followed by two lists of house ids, the first with
    // an 8-bit count and the second with a 16-bit one. House 10 gets status 0 from the first list
    // and then 1 from the second, so the lists have to be applied in this order.
    m_Rig.deliver(message);
    m_Rig.deliver(message);
    EXPECT_EQ(info.count(), 2);
    EXPECT_EQ(limits.count(), 2);
    // A new map status is not announced as a change of the house information, though the other two
    // signals come even for an identical message.
    EXPECT_EQ(houses.count(), 0);
    EXPECT_EQ(pHouses->getCharacterHousesInfo().timestamp, 100000000);
    EXPECT_EQ(pHouses->getHousesLimits().value3, 6);
    EXPECT_EQ(pHouses->getHouseInformation(10).mapStatus, 1);
    EXPECT_EQ(pHouses->getHouseInformation(99).mapStatus, 2) << "the placeholder is never written";
}

TEST_F(HousesMessagesTest, CurrentHouseDataIsAppliedAsOneUpdate)
{
    // The clock counts in milliseconds, so this is second 1000000000. The LL suffix keeps the
    // product in 64 bits; it would overflow an int.
    pClock->now = 1000000000LL * 1000;
    QSignalSpy houses(pHouses.get(), &THousesStorage::houseInformationChanged);
    // An update with no houses is valid and changes nothing, so it must not be announced.
    m_Rig.deliver("c7 0000");
    EXPECT_EQ(houses.count(), 0);
    // House 10 auctioned with no bidder (no bid sent), house 11 in transfer
    // by its own renter, house 12 rented by someone else.
    const std::string auctioned = "0a000000 01 00" + textHex("") + "00 00";
    // The byte after the id says whether the house is rentable, the next one is its state. A
    // transfer carries the renter's data first and the transfer's own data after it. The values
    // 07, 08 and 09 differ so that swapped reasons are noticed.
    const std::string transfer = "0b000000 00 03" + textHex("Ann") + "10000000 01 07 08" + "20000000" +
        textHex("Bob") + "00 4000000000000000 00 09";
    const std::string rented = "0c000000 01 02" + textHex("Cid") + "30000000 00";
    m_Rig.deliver("c7 0300" + auctioned + transfer + rented);
    // Three houses are updated, but listeners are told once, after the whole message.
    EXPECT_EQ(houses.count(), 1);
    const auto &cottage = pHouses->getHouseInformation(10);
    EXPECT_EQ(cottage.state, dravo::cyclopedia::HouseStateAuctioned);
    EXPECT_EQ(cottage.getAuctionInfo().highestBid, 0U);
    const auto &mill = pHouses->getHouseInformation(11);
    EXPECT_EQ(mill.state, dravo::cyclopedia::HouseStateTransferPending);
    EXPECT_FALSE(mill.isRentable);
    EXPECT_EQ(mill.getRentalInfo().moveOutDisableReason, 7);
    EXPECT_EQ(mill.getTransferInfo().newOwnerName, QStringLiteral("Bob"));
    EXPECT_EQ(mill.getTransferInfo().transferPrice, 64U);
    EXPECT_EQ(mill.getTransferInfo().cancelTransferDisableReason, 9);
    // The reference is kept over the next update and the reset below, and read again each time.
    // This works because the storage changes its records in place; a storage that rebuilt its list
    // would break these checks.
    const auto &loft = pHouses->getHouseInformation(12);
    EXPECT_EQ(loft.state, dravo::cyclopedia::HouseStateRented);
    EXPECT_EQ(loft.getRentalInfo().renterName, QStringLiteral("Cid"));

    // An auction that ends an hour from now; an update of an unknown house is ignored.
    const std::string bid =
        "0c000000 01 00" + textHex("Dan") + "01 00" + "10d89a3b e803000000000000" + "f401000000000000";
    m_Rig.deliver("c7 0200" + bid + "63000000 01 01");
    // The auction ends at 0x3b9ad810, which is 1000003600 in seconds. The clock stands at
    // 1000000000, so 3600 remain.
    EXPECT_EQ(loft.getAuctionInfo().timeUntilAuctionEnd, 3600);
    EXPECT_EQ(loft.getAuctionInfo().ownBidLimit, 500U);
    // Each state has its own part of the record. Moving from rented to auctioned has to drop the
    // rental part, or old renter data would stay readable.
    EXPECT_FALSE(loft.rental) << "the rented state is gone";
    EXPECT_EQ(pHouses->getHouseInformation(99).state, dravo::cyclopedia::HouseStateUnknown);

    pHouses->resetAllHouses();
    // One signal for the first update, one for the auction and one for the reset of all houses
    // together.
    EXPECT_EQ(houses.count(), 3);
    EXPECT_EQ(loft.state, dravo::cyclopedia::HouseStateUnknown);
    EXPECT_FALSE(loft.auction);
}

TEST_F(HousesMessagesTest, TransferAndMoveOutExtendOnlyARentedHouse)
{
    // House 10 is still in the unknown state and has no rental data that a transfer or a move-out
    // could extend. Both setters have to throw before they touch the record, as the last check
    // shows.
    EXPECT_THROW(pHouses->setHouseTransferPending(10, 0, {}, false, 0, false, 0, 0, 0), std::runtime_error);
    EXPECT_THROW(pHouses->setHouseMoveOutPending(10, 0, 0), std::runtime_error);
    EXPECT_EQ(pHouses->getHouseInformation(10).state, dravo::cyclopedia::HouseStateUnknown);
}

TEST_F(HousesMessagesTest, HouseMarkersFollowTheHouseData)
{
    auto pStaticData = std::make_shared<dravo::cyclopedia::TCyclopediaMapStaticDataStorage>();
    // House 10's map area spans floors 5 to 7 and its door is at (1000, 1000, 7).
    dravo::cyclopedia::THouseMapArea area;
    area.m_HouseID = 10;
    area.m_TopLeft = TWorldMapCoordinate(990, 990, 5);
    area.m_Extent = dravo::worldmap::TWorldMapExtent(20, 20, 3);
    // The map areas are separate from the static houses that the fixture installs, so this test
    // has to supply them itself before markers can be placed.
    dravo::cyclopedia::installHouseMapAreas({ area });
    m_Rig.deliver("c6 00000000 00 00 00 00 00 00 00 0000");
    EXPECT_TRUE(dravo::worldmap::collectAllAreas(pStaticData->getIndexes().houseMarkers).empty())
        << "without the static data storage only the houses change";
    // From here on the handler can write markers. Those of earlier messages are not made up for,
    // so the next message has to name the house again.
    handler.setStaticDataStorage(pStaticData);
    m_Rig.deliver("c6 00000000 00 00 00 00 00 00 01 0a000000 0000");
    std::set<TWorldMapCoordinate> markers;
    for (const auto &entry : dravo::worldmap::collectAllAreas(pStaticData->getIndexes().houseMarkers)) {
        markers.insert(entry.first.origin());
        // House 10 stands in the first list of the message, which means map status 0, and each of
        // its markers carries that status.
        EXPECT_EQ(boost::get<dravo::worldmap::THouseMarkerWorldMapAreaData>(entry.second).mapStatus, 0);
    }
    // There is one marker for each floor of the area. It stands on the door on floor 7 and moves
    // by one field in x and y for each floor further up, so floor 5, two floors above, gets (1002,
    // 1002).
    EXPECT_EQ(markers,
        (std::set<TWorldMapCoordinate> { TWorldMapCoordinate(1002, 1002, 5),
            TWorldMapCoordinate(1001, 1001, 6), TWorldMapCoordinate(1000, 1000, 7) }));
}

TEST_F(HousesMessagesTest, HouseRequestsAndResults)
{
    // Collects the calls, so the comparison below also shows that the signal came exactly once.
    std::vector<std::pair<dravo::cyclopedia::THouseID, bool>> results;
    QObject::connect(&handler, &Handler::requestHouseActionResultDialog,
        [&results](dravo::cyclopedia::THouseID house, dravo::cyclopedia::EHouseAction action,
            dravo::cyclopedia::THouseActionErrorCode error, bool outbid) {
            EXPECT_EQ(action, dravo::cyclopedia::HouseActionBid);
            EXPECT_EQ(error, 0);
            results.emplace_back(house, outbid);
        });
    // Opcode 195: house 10, a bid that succeeded and was outbid.
    m_Rig.deliver("c3 0a000000 01 00 01");
    EXPECT_EQ(results, (std::vector<std::pair<dravo::cyclopedia::THouseID, bool>> { { 10, true } }));

    // The translated name for the player's own houses is recognised in capitals too and sent as an
    // empty town. A real town, as in the next call, is sent by its name.
    handler.requestHousesOfTown(qtTrId("houses_my_houses_town_name").toUpper());
    handler.requestHousesOfTown(QStringLiteral("Portby"));
    handler.requestHouseBid(10, 5000);
    handler.requestHouseMoveOut(11, 1700000000);
    // The time 1700000000 is 0x6553f100 and leaves as 00 f1 53 65. It takes 32 bits, whereas the
    // price of 64 takes 64 bits, like the bid above.
    handler.requestHouseTransfer(11, 1700000000, QStringLiteral("Bob"), 64);
    handler.requestHouseCancelTransfer(11);
    // Opcode 173: the action, then the town or the house and the action's values.
    expectSent({ "ad 00" + textHex(""), "ad 00" + textHex("Portby"), "ad 01 0a000000 8813000000000000",
        "ad 02 0b000000 00f15365", "ad 03 0b000000 00f15365" + textHex("Bob") + "4000000000000000",
        "ad 05 0b000000" });
}

} // namespace
