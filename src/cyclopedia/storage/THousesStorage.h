#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace shared {
class IClockService;
}

namespace dravo::cyclopedia {

using THouseID = std::int32_t;
// 0 for success; the houses tab words every other code.
using THouseActionErrorCode = std::uint8_t;

enum EHouseState : int {
    HouseStateAuctioned = 0,
    HouseStateUnoccupied = 1,
    HouseStateRented = 2,
    HouseStateTransferPending = 3,
    HouseStateMoveOutPending = 4,
    // Only a filter value of the houses tab; no house is in it.
    HouseStateAllStates = 5,
    HouseStateUnknown = 6,
    _EHouseState_AfterLast = 7,
};

enum EHouseAction : int {
    HouseActionNone = -1,
    HouseActionBid = 1,
    HouseActionMoveOut = 2,
    HouseActionTransfer = 3,
    HouseActionCancelMoveOut = 4,
    HouseActionCancelTransfer = 5,
    HouseActionAcceptTransfer = 6,
    HouseActionRejectTransfer = 7,
    _EHouseAction_AfterLast = 8,
};

// The reason codes are 0 while the action is open to the character.
struct THouseAuctionInfo {
    QString highestBidderName;
    bool ownLimitSet = false;
    std::uint8_t bidDisableReason = 0;
    // Unix seconds.
    std::uint32_t auctionEnd = 0;
    // Seconds from when the state arrived; negative once the auction is over.
    std::int64_t timeUntilAuctionEnd = 0;
    std::uint64_t highestBid = 0;
    std::uint64_t ownBidLimit = 0;

    bool operator==(const THouseAuctionInfo &other) const
    {
        return highestBidderName == other.highestBidderName && ownLimitSet == other.ownLimitSet &&
            bidDisableReason == other.bidDisableReason && auctionEnd == other.auctionEnd &&
            timeUntilAuctionEnd == other.timeUntilAuctionEnd && highestBid == other.highestBid &&
            ownBidLimit == other.ownBidLimit;
    }
};

struct THouseRentalInfo {
    QString renterName;
    std::uint32_t paidUntil = 0;
    bool isOwnHouse = false;
    std::uint8_t moveOutDisableReason = 0;
    std::uint8_t transferDisableReason = 0;

    bool operator==(const THouseRentalInfo &other) const
    {
        return renterName == other.renterName && paidUntil == other.paidUntil &&
            isOwnHouse == other.isOwnHouse && moveOutDisableReason == other.moveOutDisableReason &&
            transferDisableReason == other.transferDisableReason;
    }
};

struct THouseTransferInfo {
    std::uint32_t transferTimestamp = 0;
    QString newOwnerName;
    bool hasNewOwnerAccepted = false;
    std::uint64_t transferPrice = 0;
    bool isHouseOfferedToMe = false;
    std::uint8_t acceptTransferDisableReason = 0;
    std::uint8_t rejectTransferDisableReason = 0;
    std::uint8_t cancelTransferDisableReason = 0;

    bool operator==(const THouseTransferInfo &other) const
    {
        return transferTimestamp == other.transferTimestamp && newOwnerName == other.newOwnerName &&
            hasNewOwnerAccepted == other.hasNewOwnerAccepted && transferPrice == other.transferPrice &&
            isHouseOfferedToMe == other.isHouseOfferedToMe &&
            acceptTransferDisableReason == other.acceptTransferDisableReason &&
            rejectTransferDisableReason == other.rejectTransferDisableReason &&
            cancelTransferDisableReason == other.cancelTransferDisableReason;
    }
};

struct THouseMoveOutInfo {
    std::uint32_t moveOutTimestamp = 0;
    std::uint8_t cancelMoveOutDisableReason = 0;

    bool operator==(const THouseMoveOutInfo &other) const
    {
        return moveOutTimestamp == other.moveOutTimestamp &&
            cancelMoveOutDisableReason == other.cancelMoveOutDisableReason;
    }
};

// One house: its static facts and the state the server last reported.
struct THouseInformation {
    EHouseState state = HouseStateUnknown;
    // False while the house waits for renovation.
    bool isRentable = true;
    std::optional<THouseAuctionInfo> auction;
    std::optional<THouseRentalInfo> rental;
    std::optional<THouseTransferInfo> transfer;
    std::optional<THouseMoveOutInfo> moveOut;
    THouseID houseId = 0;
    QString name;
    QString description;
    std::uint16_t size = 0;
    std::uint8_t maxBeds = 0;
    std::uint32_t rent = 0;
    QString town;
    bool isGuildHall = false;
    bool isShop = false;
    worldmap::TWorldMapCoordinate entrance;
    // How the map marks the house: 0 or 1 as the server assigns, 2 until then.
    std::int32_t mapStatus = 2;

    // An absent part reads as zeros and empty texts.
    const THouseAuctionInfo &getAuctionInfo() const;
    const THouseRentalInfo &getRentalInfo() const;
    const THouseTransferInfo &getTransferInfo() const;

    bool operator==(const THouseInformation &other) const
    {
        return state == other.state && isRentable == other.isRentable && auction == other.auction &&
            rental == other.rental && transfer == other.transfer && moveOut == other.moveOut &&
            houseId == other.houseId && name == other.name && description == other.description &&
            size == other.size && maxBeds == other.maxBeds && rent == other.rent && town == other.town &&
            isGuildHall == other.isGuildHall && isShop == other.isShop && entrance == other.entrance &&
            mapStatus == other.mapStatus;
    }
};

struct TCharacterHousesInfo {
    // Unix seconds.
    std::int32_t timestamp = 0;
    std::uint8_t value1 = 0;
    // For houses and flats.
    std::uint8_t value2 = 0;
    // For guild halls.
    std::uint8_t value3 = 0;
};

struct THousesLimits {
    std::uint8_t value1 = 0;
    std::uint8_t value2 = 0;
    std::uint8_t value3 = 0;
};

// Every house of the world as the houses tab shows it, the character's house
// records and the towns. Updates of a house id the static data do not hold
// are logged and ignored.
class THousesStorage : public QObject {
    Q_OBJECT

public:
    // Takes the houses of the static data as they are installed now.
    explicit THousesStorage(std::shared_ptr<::shared::IClockService> pClockService);

    virtual const std::vector<THouseInformation> &getHouses() const;
    // Distinct, sorted case-sensitively.
    virtual const QStringList &getTowns() const;
    virtual TCharacterHousesInfo getCharacterHousesInfo() const;
    virtual THousesLimits getHousesLimits() const;
    virtual void setCharacterHousesInfo(const std::int32_t &timestamp, const std::uint8_t &value1,
        const std::uint8_t &value2, const std::uint8_t &value3);
    virtual void setHousesLimits(
        const std::uint8_t &value1, const std::uint8_t &value2, const std::uint8_t &value3);
    // An update bundles the changes of several houses into one signal.
    virtual void beginHouseUpdate();
    virtual void setHouseRentable(const THouseID &houseId, bool rentable);
    virtual void setHouseUnoccupied(const THouseID &houseId);
    virtual void setHouseMapStatus(const THouseID &houseId, std::int32_t mapStatus);
    virtual void setHouseAuctioned(const THouseID &houseId, const QString &highestBidder,
        const bool &ownLimitSet, const std::uint8_t &bidDisableReason, const std::uint32_t &auctionEnd,
        const std::uint64_t &highestBid, const std::uint64_t &ownBidLimit);
    virtual void setHouseRented(const THouseID &houseId, const QString &renter,
        const std::uint32_t &paidUntil, const bool &ownHouse, const std::uint8_t &moveOutDisableReason,
        const std::uint8_t &transferDisableReason);
    // Both extend a rented house and throw std::runtime_error for any other.
    virtual void setHouseTransferPending(const THouseID &houseId, const std::uint32_t &transferTime,
        const QString &newOwner, const bool &accepted, const std::uint64_t &price, const bool &offeredToMe,
        const std::uint8_t &acceptReason, const std::uint8_t &rejectReason, const std::uint8_t &cancelReason);
    virtual void setHouseMoveOutPending(
        const THouseID &houseId, const std::uint32_t &moveOutTime, const std::uint8_t &cancelReason);
    virtual void endHouseUpdate();
    // Every house back to an unknown state; rentability and map status stay.
    virtual void resetAllHouses();
    // A shared placeholder named "dummy_unknown" for an id not held.
    virtual const THouseInformation &getHouseInformation(const THouseID &houseId) const;

signals:
    void houseInformationChanged();
    void characterHousesInfoChanged();
    void housesLimitsChanged();

private:
    // Null, after a log line, for an id not held.
    THouseInformation *findHouse(const THouseID &houseId);

    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::vector<THouseInformation> m_houses;
    QStringList m_towns;
    TCharacterHousesInfo m_characterHousesInfo;
    THousesLimits m_housesLimits;
    bool m_updateInProgress = false;
};

} // namespace dravo::cyclopedia
