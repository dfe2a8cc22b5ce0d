// The houses of the village as the houses tab asks for them: which are on
// auction, and the bank balance a bid is paid from; and the marks the map
// shows at their doors, sent on entering; a look at a house's door names it.
#include "gameservertestserver/TScriptedWorld.h"

#include <algorithm>

namespace dravo::testserver {

namespace {

constexpr quint8 HouseBankGoldBalance = 0;
constexpr quint8 AuctionedHouse = 0;
constexpr quint8 UnoccupiedHouse = 1;
constexpr quint8 RentedHouse = 2;
constexpr quint8 MostHousesOfACharacter = 1;

} // namespace

TServerMessageWriter::THouseState *TScriptedWorld::houseState(quint32 houseID)
{
    if (!m_Cyclopedia)
        return nullptr;
    auto &houses = m_Cyclopedia->houses;
    auto found = std::find_if(houses.begin(), houses.end(),
        [houseID](const TServerMessageWriter::THouseState &house) { return house.houseID == houseID; });
    if (found == houses.end()) {
        TServerMessageWriter::THouseState house;
        house.houseID = houseID;
        found = houses.insert(houses.end(), house);
    }
    return &*found;
}

void TScriptedWorld::letThePlayerRentTheHouse(quint32 houseID, const QString &renter, quint32 paidUntil)
{
    TServerMessageWriter::THouseState *pHouse = houseState(houseID);
    if (!pHouse)
        return;
    pHouse->state = RentedHouse;
    pHouse->renter = renter;
    pHouse->paidUntil = paidUntil;
    pHouse->ownHouse = true;
}

void TScriptedWorld::putHouseOnAuction(
    quint32 houseID, const QString &highestBidder, quint64 highestBid, quint32 auctionEnd)
{
    TServerMessageWriter::THouseState *pHouse = houseState(houseID);
    if (!pHouse)
        return;
    pHouse->state = AuctionedHouse;
    pHouse->renter.clear();
    pHouse->highestBidder = highestBidder;
    pHouse->highestBid = highestBid;
    pHouse->auctionEnd = auctionEnd;
}

void TScriptedWorld::writeHouseMarks(TWriter &writer) const
{
    if (!m_Cyclopedia)
        return;
    std::vector<quint32> rented, auctioned;
    quint8 ownHouses = 0;
    for (const TServerMessageWriter::THouseState &house : m_Cyclopedia->houses) {
        if (house.state == RentedHouse)
            rented.push_back(house.houseID);
        else if (house.state == AuctionedHouse)
            auctioned.push_back(house.houseID);
        if (house.ownHouse)
            ++ownHouses;
    }
    writer.cyclopediaStaticHouseData(ownHouses, MostHousesOfACharacter, rented, auctioned);
}

QString TScriptedWorld::houseOfDoor(const TWorldPosition &door) const
{
    if (!m_Cyclopedia)
        return {};
    const auto &buildings = m_Cyclopedia->buildings;
    const auto building = std::find_if(buildings.begin(), buildings.end(),
        [&door](const TWorldDescription::THouse &house) { return house.entrance == door; });
    if (building == buildings.end())
        return {};
    const auto &houses = m_Cyclopedia->houses;
    const auto house = std::find_if(
        houses.begin(), houses.end(), [&building](const TServerMessageWriter::THouseState &state) {
            return state.houseID == building->id;
        });
    const QString belongs = QStringLiteral(" It belongs to house '%1'.").arg(building->name);
    // An unoccupied house is neither rented nor on auction: the houses tab
    // says it cannot be bid on, and the door does not offer it either.
    if (house == houses.end() || house->state == UnoccupiedHouse)
        return belongs + QStringLiteral(" Nobody rents it at the moment.");
    if (house->state == AuctionedHouse)
        return belongs + QStringLiteral(" It is on auction.");
    return belongs + QStringLiteral(" %1 rents it.").arg(house->renter);
}

void TScriptedWorld::writeHouseBalance(TWriter &writer) const
{
    writer.resourceBalance(HouseBankGoldBalance, static_cast<qint64>(m_BankGold));
}

} // namespace dravo::testserver
