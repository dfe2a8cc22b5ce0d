/*
 * Keeps one record per static house in a vector sorted by id and lets server updates change those
 * records in place. The constructor fills and sorts the vector; after that its size and order stay
 * fixed, which the binary searches and the pointers from findHouse rely on. A setter looks its
 * house up, drops or extends the optional state parts and emits nothing itself. The caller
 * therefore wraps a batch in beginHouseUpdate and endHouseUpdate, and the latter sends the one
 * signal.
 */
#include "cyclopedia/storage/THousesStorage.h"

#include "assets/staticdata/TStaticContentInformation.h"
#include "cyclopedia/staticdata/StaticDataTables.h"
#include "shared/clock/IClockService.h"

#include <QDateTime>
#include <QLoggingCategory>

#include <algorithm>
#include <stdexcept>

namespace dravo::cyclopedia {

namespace {

Q_LOGGING_CATEGORY(housesLog, "dravo.cyclopedia.houses")

template<typename TPart>
const TPart &partOrDefault(const std::optional<TPart> &part)
{
    // One constant per part type, which lives until the program ends. A reference to a part that
    // is present, by contrast, ends when that part is reset.
    static const TPart empty;
    return part ? *part : empty;
}

// Run before a new basic state is set, so that nothing of the old one lingers: a rented house that
// becomes auctioned loses its rental. The two pending states skip this because they build on the
// rental.
void clearStateParts(THouseInformation &house)
{
    house.auction.reset();
    house.rental.reset();
    house.transfer.reset();
    house.moveOut.reset();
}

const THouseInformation &unknownHouse()
{
    // Built on the first call, so the text is translated once and does not follow a later change
    // of language. The id stays 0 and the state unknown.
    static const THouseInformation unknown = [] {
        THouseInformation house;
        house.name = house.description = house.town = qtTrId("dummy_unknown");
        return house;
    }();
    return unknown;
}

} // namespace

const THouseAuctionInfo &THouseInformation::getAuctionInfo() const
{
    return partOrDefault(auction);
}

const THouseRentalInfo &THouseInformation::getRentalInfo() const
{
    return partOrDefault(rental);
}

const THouseTransferInfo &THouseInformation::getTransferInfo() const
{
    return partOrDefault(transfer);
}

THousesStorage::THousesStorage(std::shared_ptr<::shared::IClockService> pClockService)
    : m_pClockService(std::move(pClockService))
{
    const std::vector<TStaticHouse> &houses = cyclopedia::getHouses();
    m_houses.reserve(houses.size());
    for (const TStaticHouse &house : houses) {
        THouseInformation information;
        information.houseId = static_cast<THouseID>(house.m_HouseID);
        information.name = house.m_Name;
        information.description = house.m_Description;
        information.size = house.m_Size;
        information.maxBeds = house.m_Beds;
        // Clamped before the cast, as a negative rent would wrap around: -5 would become
        // 4294967291, but is stored as 0.
        information.rent = static_cast<std::uint32_t>(std::max(house.m_Rent, 0));
        information.town = house.m_Town;
        information.isGuildHall = house.m_GuildHall;
        information.isShop = house.m_Shop;
        information.entrance = house.m_Position;
        // The record is moved from here, so the town check that follows reads the static house
        // instead.
        m_houses.push_back(std::move(information));
        if (!m_towns.contains(house.m_Town))
            m_towns.append(house.m_Town);
    }
    // Kept by id so that a message of many houses finds each one quickly.
    std::stable_sort(m_houses.begin(), m_houses.end(),
        [](const THouseInformation &a, const THouseInformation &b) { return a.houseId < b.houseId; });
    std::sort(m_towns.begin(), m_towns.end());
}

const std::vector<THouseInformation> &THousesStorage::getHouses() const
{
    return m_houses;
}

const QStringList &THousesStorage::getTowns() const
{
    return m_towns;
}

TCharacterHousesInfo THousesStorage::getCharacterHousesInfo() const
{
    return m_characterHousesInfo;
}

THousesLimits THousesStorage::getHousesLimits() const
{
    return m_housesLimits;
}

void THousesStorage::setCharacterHousesInfo(const std::int32_t &timestamp, const std::uint8_t &value1,
    const std::uint8_t &value2, const std::uint8_t &value3)
{
    // Stored and signalled without a comparison, so equal values also emit.
    m_characterHousesInfo = { timestamp, value1, value2, value3 };
    emit characterHousesInfoChanged();
}

void THousesStorage::setHousesLimits(
    const std::uint8_t &value1, const std::uint8_t &value2, const std::uint8_t &value3)
{
    m_housesLimits = { value1, value2, value3 };
    emit housesLimitsChanged();
}

void THousesStorage::beginHouseUpdate()
{
    // A flag and not a counter: two begins followed by one end still give a single signal, and a
    // second end does nothing.
    m_updateInProgress = true;
}

void THousesStorage::setHouseRentable(const THouseID &houseId, bool rentable)
{
    if (THouseInformation *pHouse = findHouse(houseId))
        pHouse->isRentable = rentable;
}

void THousesStorage::setHouseUnoccupied(const THouseID &houseId)
{
    if (THouseInformation *pHouse = findHouse(houseId)) {
        clearStateParts(*pHouse);
        pHouse->state = HouseStateUnoccupied;
    }
}

void THousesStorage::setHouseMapStatus(const THouseID &houseId, std::int32_t mapStatus)
{
    if (THouseInformation *pHouse = findHouse(houseId))
        pHouse->mapStatus = mapStatus;
}

void THousesStorage::setHouseAuctioned(const THouseID &houseId, const QString &highestBidder,
    const bool &ownLimitSet, const std::uint8_t &bidDisableReason, const std::uint32_t &auctionEnd,
    const std::uint64_t &highestBid, const std::uint64_t &ownBidLimit)
{
    THouseInformation *pHouse = findHouse(houseId);
    if (!pHouse)
        return;
    clearStateParts(*pHouse);
    pHouse->state = HouseStateAuctioned;
    // Whole seconds, to match auctionEnd. The difference is signed: with an end of 1000 it is 600
    // at time 400 and -100 at time 1100. It is computed once here and does not count down.
    const std::int64_t now = m_pClockService->getCurrentDateTime().toMSecsSinceEpoch() / 1000;
    pHouse->auction = THouseAuctionInfo { highestBidder, ownLimitSet, bidDisableReason, auctionEnd,
        static_cast<std::int64_t>(auctionEnd) - now, highestBid, ownBidLimit };
}

void THousesStorage::setHouseRented(const THouseID &houseId, const QString &renter,
    const std::uint32_t &paidUntil, const bool &ownHouse, const std::uint8_t &moveOutDisableReason,
    const std::uint8_t &transferDisableReason)
{
    THouseInformation *pHouse = findHouse(houseId);
    if (!pHouse)
        return;
    clearStateParts(*pHouse);
    pHouse->state = HouseStateRented;
    // The values are matched to the fields by position; two neighbouring reason codes of the same
    // type could be swapped without a compile error.
    pHouse->rental =
        THouseRentalInfo { renter, paidUntil, ownHouse, moveOutDisableReason, transferDisableReason };
}

void THousesStorage::setHouseTransferPending(const THouseID &houseId, const std::uint32_t &transferTime,
    const QString &newOwner, const bool &accepted, const std::uint64_t &price, const bool &offeredToMe,
    const std::uint8_t &acceptReason, const std::uint8_t &rejectReason, const std::uint8_t &cancelReason)
{
    THouseInformation *pHouse = findHouse(houseId);
    if (!pHouse)
        return;
    // setHouseRented has to come first in each report. A second call for the same house throws
    // too, since the state is then already TransferPending. The check precedes the changes, so a
    // throw leaves the house as it was.
    if (pHouse->state != HouseStateRented)
        throw std::runtime_error("TransferPending state must extend rented state");
    // The rental part stays, so getRentalInfo still names the renter during the transfer.
    pHouse->state = HouseStateTransferPending;
    pHouse->transfer = THouseTransferInfo { transferTime, newOwner, accepted, price, offeredToMe,
        acceptReason, rejectReason, cancelReason };
}

void THousesStorage::setHouseMoveOutPending(
    const THouseID &houseId, const std::uint32_t &moveOutTime, const std::uint8_t &cancelReason)
{
    THouseInformation *pHouse = findHouse(houseId);
    if (!pHouse)
        return;
    // This also keeps the pending states apart: a house with a pending transfer is no longer in
    // the rented state and throws here.
    if (pHouse->state != HouseStateRented)
        throw std::runtime_error("MoveOutPending state must extend rented state");
    pHouse->state = HouseStateMoveOutPending;
    pHouse->moveOut = THouseMoveOutInfo { moveOutTime, cancelReason };
}

void THousesStorage::endHouseUpdate()
{
    if (!m_updateInProgress)
        return;
    // Cleared before the signal, so that an update begun by a directly connected slot is not
    // cancelled on return.
    m_updateInProgress = false;
    emit houseInformationChanged();
}

void THousesStorage::resetAllHouses()
{
    // Works without a begin and leaves the flag alone; inside an update, endHouseUpdate still
    // sends its own signal afterwards.
    for (THouseInformation &house : m_houses) {
        house.state = HouseStateUnknown;
        clearStateParts(house);
    }
    emit houseInformationChanged();
}

const THouseInformation &THousesStorage::getHouseInformation(const THouseID &houseId) const
{
    // Finds the first id not below the one sought. With houses 10, 20 and 30, a search for 25
    // stops at 30 and one for 40 at the end; both yield the placeholder. Of equal ids, the first
    // in static data order is returned.
    const auto found = std::lower_bound(m_houses.begin(), m_houses.end(), houseId,
        [](const THouseInformation &house, THouseID id) { return house.houseId < id; });
    return found != m_houses.end() && found->houseId == houseId ? *found : unknownHouse();
}

THouseInformation *THousesStorage::findHouse(const THouseID &houseId)
{
    const auto found = std::lower_bound(m_houses.begin(), m_houses.end(), houseId,
        [](const THouseInformation &house, THouseID id) { return house.houseId < id; });
    // The end must be ruled out first, as it cannot be dereferenced.
    if (found != m_houses.end() && found->houseId == houseId)
        return &*found;
    // Written into the shared placeholder, it would show for every unknown id.
    qCWarning(housesLog) << "Ignoring an update of the unknown house" << houseId;
    return nullptr;
}

} // namespace dravo::cyclopedia
