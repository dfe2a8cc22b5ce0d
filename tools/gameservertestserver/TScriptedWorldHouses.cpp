// The houses of the village as the houses tab asks for them: which are on
// auction, and the bank balance a bid is paid from.
#include "gameservertestserver/TScriptedWorld.h"

#include <algorithm>

namespace dravo::testserver {

namespace {

constexpr quint8 HouseBankGoldBalance = 0;
constexpr quint8 AuctionedHouse = 0;

} // namespace

void TScriptedWorld::putHouseOnAuction(
    quint32 houseID, const QString &highestBidder, quint64 highestBid, quint32 auctionEnd)
{
    if (!m_Cyclopedia)
        return;
    auto &houses = m_Cyclopedia->houses;
    auto found = std::find_if(houses.begin(), houses.end(),
        [houseID](const TServerMessageWriter::THouseState &house) { return house.houseID == houseID; });
    if (found == houses.end()) {
        TServerMessageWriter::THouseState house;
        house.houseID = houseID;
        found = houses.insert(houses.end(), house);
    }
    found->state = AuctionedHouse;
    found->renter.clear();
    found->highestBidder = highestBidder;
    found->highestBid = highestBid;
    found->auctionEnd = auctionEnd;
}

void TScriptedWorld::writeHouseBalance(TWriter &writer) const
{
    writer.resourceBalance(HouseBankGoldBalance, static_cast<qint64>(m_BankGold));
}

} // namespace dravo::testserver
