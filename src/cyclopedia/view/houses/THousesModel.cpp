/*
 * Serves the houses list in two layers: a list model turns house records into role values and
 * ready-made texts, and a proxy that owns this model filters and orders its rows. The proxy's
 * filter fields are plain members, so whoever writes them has to call invalidateFilterAndSorting
 * afterwards, which makes Qt run filterAcceptsRow and lessThan again. Both of these read the
 * records straight from the model's elements and not through roles. New character counts or limits
 * reach the view through dataChanged on all rows. An empty highestBidderName means "no bid yet" in
 * the texts, the roles and the sorting alike.
 */
#include "cyclopedia/view/houses/THousesModel.h"

#include "cyclopedia/view/houses/HouseTexts.h"
#include "shared/style/StyleColours.h"
#include "shared/textformatting/DurationFormatting.h"

#include <QLocale>
#include <QStringList>

#include <array>

namespace dravo::cyclopedia {

namespace {

// Where each state stands when sorting by bid or auction end; indexed by state.
constexpr std::array<int, _EHouseState_AfterLast> AuctionSortRank = { 0, 2, 1, 1, 1, 3, 3 };

// The lower rank is listed first. A value outside the table gets 3, the highest rank in it, so the
// lookup never reads past the array.
int auctionSortRank(EHouseState state)
{
    return state >= 0 && state < _EHouseState_AfterLast ? AuctionSortRank[static_cast<std::size_t>(state)]
                                                        : 3;
}

// A house whose transfer or move-out is still pending counts as rented, so the "rented" filter
// keeps it.
bool isRentedState(int state)
{
    return state == HouseStateRented || state == HouseStateTransferPending ||
        state == HouseStateMoveOutPending;
}

} // namespace

// QObject gets no parent here, so no parent deletes the option unless one is set later.
THousStateFilterOption::THousStateFilterOption(QString text, EHouseState state)
    : m_text(std::move(text))
    , m_state(state)
{
}

THousSortOption::THousSortOption(QString text, EHousSortOrder sortOrder)
    : m_text(std::move(text))
    , m_sortOrder(sortOrder)
{
}

QString houseShortStatusString(const THouseInformation &house)
{
    QStringList words;
    // Renovation outranks the state: a house that is not rentable shows this notice alone, even if
    // its state is auctioned or rented.
    if (!house.isRentable) {
        words << qtTrId("houses_scheduled_for_renovation");
    } else {
        switch (house.state) {
        case HouseStateAuctioned: {
            QString auctioned = qtTrId("houses_state_auctioned");
            colorizeRichText(auctioned, QColor(shared::style::HouseAuctionedTextColor));
            words << auctioned;
            if (house.getAuctionInfo().highestBidderName.isEmpty())
                words << qtTrId("houses_state_auctioned_no_bits");
            break;
        }
        case HouseStateUnoccupied:
            words << qtTrId("houses_state_unoccupied");
            break;
        case HouseStateRented:
        case HouseStateTransferPending:
        case HouseStateMoveOutPending:
            // The list shows rich text; the renter's name is the server's.
            words << qtTrId("houses_state_rented_by") << house.getRentalInfo().renterName.toHtmlEscaped();
            break;
        case HouseStateUnknown:
            words << qtTrId("updating");
            break;
        // Other states add no word, so the joined text is empty for them.
        default:
            break;
        }
    }
    return words.join(QLatin1Char(' '));
}

// The model keeps its own copy, and the bid reason texts are built from it on demand. The rows
// therefore have to be announced as changed, or the view would go on showing texts made from the
// old values.
void THousesModel::setCharacterHousesInfo(const TCharacterHousesInfo &info)
{
    m_characterHousesInfo = info;
    showStateChange();
}

void THousesModel::setHousesLimits(const THousesLimits &limits)
{
    m_housesLimits = limits;
    showStateChange();
}

void THousesModel::showStateChange()
{
    // An empty list has no last row, and index(-1) would be an invalid index. The signal names no
    // roles, which tells views that all of them may have changed.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1));
}

// Names are matched to roles by position, counting up from HouseIdRole: "houseId" gets
// Qt::UserRole + 1, "name" gets Qt::UserRole + 2, and so on. A role added to or moved within ERole
// needs the same change at the same place in Names, otherwise the names after it point to the
// wrong data.
QHash<int, QByteArray> THousesModel::roleNames() const
{
    QHash<int, QByteArray> roles = QAbstractListModel::roleNames();
    static const char *const Names[] = { "houseId", "name", "size", "maxBeds", "rent", "state", "town",
        "description", "isGuildHall", "isShop", "isRentable", "shortStatusString", "hasBids",
        "highestBidderName", "highestBid", "timeUntilAuctionEnd", "timeUntilAuctionEndString",
        "auctionEndString", "auctionEndStringMulti", "ownLimitSet", "ownBidLimit", "disableBidReasonString",
        "renterName", "paidUntilString", "paidUntilStringMulti", "isOwnHouse", "disableMoveOutReasonString",
        "disableTransferReasonString", "transferTimestampString", "transferTimestampStringMulti",
        "newOwnerName", "hasNewOwnerAccepted", "transferPrice", "isHouseOfferedToMe",
        "disableAcceptTransferReasonString", "disableRejectTransferReasonString",
        "disableCancelTransferReasonString", "moveOutTimestampString", "moveOutTimestampStringMulti",
        "disableCancelMoveOutReasonString" };
    int role = HouseIdRole;
    for (const char *pName : Names)
        roles.insert(role++, pName);
    return roles;
}

// Values are computed at each call and not cached. Numbers are cast to types that QVariant holds
// natively, with 64 bits for bids and prices.
QVariant THousesModel::elementData(const THouseInformation &house, int role) const
{
    const THouseAuctionInfo &auction = house.getAuctionInfo();
    const THouseRentalInfo &rental = house.getRentalInfo();
    const THouseTransferInfo &transfer = house.getTransferInfo();
    // The move-out data is optional. Without it the timestamp and the reason are 0 and pass
    // through the same formatters as real values.
    const std::uint32_t moveOutTime = house.moveOut ? house.moveOut->moveOutTimestamp : 0;
    const std::uint8_t cancelMoveOutReason = house.moveOut ? house.moveOut->cancelMoveOutDisableReason : 0;
    switch (role) {
    case HouseIdRole:
        return static_cast<uint>(house.houseId);
    case NameRole:
        return house.name;
    case SizeRole:
        return static_cast<int>(house.size);
    case MaxBedsRole:
        return static_cast<int>(house.maxBeds);
    case RentRole:
        return static_cast<uint>(house.rent);
    case StateRole:
        return static_cast<int>(house.state);
    case TownRole:
        return house.town;
    case DescriptionRole:
        return house.description;
    case IsGuildHallRole:
        return house.isGuildHall;
    case IsShopRole:
        return house.isShop;
    case IsRentableRole:
        return house.isRentable;
    case ShortStatusStringRole:
        return houseShortStatusString(house);
    case HasBidsRole:
        return !auction.highestBidderName.isEmpty();
    case HighestBidderNameRole:
        return auction.highestBidderName;
    case HighestBidRole:
        return static_cast<qlonglong>(auction.highestBid);
    case TimeUntilAuctionEndRole:
        return static_cast<int>(auction.timeUntilAuctionEnd);
    case TimeUntilAuctionEndStringRole:
        return shared::formatDurationShort(auction.timeUntilAuctionEnd);
    case AuctionEndStringRole:
        return formatServerTimestamp(auction.auctionEnd);
    case AuctionEndStringMultiRole:
        return formatServerTimestampAsMultiString(auction.auctionEnd);
    case OwnLimitSetRole:
        return auction.ownLimitSet;
    case OwnBidLimitRole:
        return static_cast<qlonglong>(auction.ownBidLimit);
    case DisableBidReasonStringRole:
        // The one role that depends on more than the house itself: it also reads the character's
        // counts and the limits, which is why their setters redraw the rows.
        return formatBidDisableReason(
            auction.bidDisableReason, m_characterHousesInfo, m_housesLimits, house.isGuildHall);
    case RenterNameRole:
        // The name as plain text; the short status holds it escaped for rich text.
        return rental.renterName;
    case PaidUntilStringRole:
        return formatServerTimestamp(rental.paidUntil);
    case PaidUntilStringMultiRole:
        return formatServerTimestampAsMultiString(rental.paidUntil);
    case IsOwnHouseRole:
        return rental.isOwnHouse;
    case DisableMoveOutReasonStringRole:
        return formatOwnHouseDisableReason(rental.moveOutDisableReason);
    case DisableTransferReasonStringRole:
        return formatOwnHouseDisableReason(rental.transferDisableReason);
    case TransferTimestampStringRole:
        return formatServerTimestamp(transfer.transferTimestamp);
    case TransferTimestampStringMultiRole:
        return formatServerTimestampAsMultiString(transfer.transferTimestamp);
    case NewOwnerNameRole:
        return transfer.newOwnerName;
    case HasNewOwnerAcceptedRole:
        return transfer.hasNewOwnerAccepted;
    case TransferPriceRole:
        return static_cast<qlonglong>(transfer.transferPrice);
    case IsHouseOfferedToMeRole:
        return transfer.isHouseOfferedToMe;
    case DisableAcceptTransferReasonStringRole:
        return formatIncomingTransferDisableReason(transfer.acceptTransferDisableReason);
    case DisableRejectTransferReasonStringRole:
        return formatIncomingTransferDisableReason(transfer.rejectTransferDisableReason);
    case DisableCancelTransferReasonStringRole:
        return formatOwnHouseDisableReason(transfer.cancelTransferDisableReason);
    case MoveOutTimestampStringRole:
        return formatServerTimestamp(moveOutTime);
    case MoveOutTimestampStringMultiRole:
        return formatServerTimestampAsMultiString(moveOutTime);
    case DisableCancelMoveOutReasonStringRole:
        return formatOwnHouseDisableReason(cancelMoveOutReason);
    default:
        // An unknown role yields an invalid QVariant.
        return {};
    }
}

// Sets the sort column before the source model is attached. Without a sort column the proxy would
// keep the source order and not call lessThan. The direction stays ascending, so orders that list
// the largest value first reverse the comparison inside lessThan.
THousesSortProxyModel::THousesSortProxyModel(QObject *pParent)
    : QSortFilterProxyModel(pParent)
    // The C locale compares code points and would put "House 10" before "House 2".
    , m_collator(QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale())
{
    m_collator.setNumericMode(true);
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    setDynamicSortFilter(true);
    sort(0, Qt::AscendingOrder);
    setSourceModel(&m_model);
}

void THousesSortProxyModel::invalidateFilterAndSorting()
{
    // Re-filters and re-sorts in one pass.
    invalidate();
}

bool THousesSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // The source is a flat list, so a valid parent has no rows to offer. The range check protects
    // the direct access to elements below.
    if (sourceParent.isValid() || sourceRow < 0 || sourceRow >= m_model.rowCount())
        return false;
    const THouseInformation &house = m_model.elements()[static_cast<std::size_t>(sourceRow)];
    bool townPasses = townFilter.isEmpty();
    // The "my houses" entry is recognised by its translated text, so the filter has to be set from
    // the same text ID. Any other non-empty filter must equal the town's name exactly.
    if (!townPasses && townFilter == qtTrId("houses_my_houses_town_name")) {
        // Besides a rented house, one with an own bid limit and one offered to the character by
        // transfer count as the player's own.
        townPasses = house.getRentalInfo().isOwnHouse || house.getAuctionInfo().ownLimitSet ||
            house.getTransferInfo().isHouseOfferedToMe;
    } else if (!townPasses) {
        townPasses = house.town == townFilter;
    }
    // The kinds are never mixed: with the guild hall filter a house passes if it is a guild hall,
    // with any other value if it is not.
    const bool kindPasses = (houseTypeFilter == HouseTypeGuildHall) == house.isGuildHall;
    bool statePasses = true;
    // Two filter values narrow the list; with any other value each state passes.
    if (stateFilter == HouseStateAuctioned)
        statePasses = house.state == HouseStateAuctioned;
    else if (stateFilter == HouseStateRented)
        statePasses = isRentedState(house.state);
    return townPasses && kindPasses && statePasses;
}

// Both indexes are source rows, so they address elements directly. Equal values fall back to the
// name, which keeps the order of such rows predictable.
bool THousesSortProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const THouseInformation &a = m_model.elements()[static_cast<std::size_t>(left.row())];
    const THouseInformation &b = m_model.elements()[static_cast<std::size_t>(right.row())];
    // Collating is the costly part; only ties of the other orders need it.
    const auto byNameOf = [this](const THouseInformation &first, const THouseInformation &second) {
        return m_collator.compare(first.name, second.name) < 0;
    };
    switch (sortOrder) {
    case HouseSortBySize:
        return a.size != b.size ? a.size < b.size : byNameOf(a, b);
    case HouseSortByRent:
        // Compared as values, not through a 32-bit difference that wraps
        // for rents more than 2^31 apart.
        return a.rent != b.rent ? a.rent < b.rent : byNameOf(a, b);
    case HouseSortByBid:
    case HouseSortByAuctionEnd: {
        // Unless both houses are auctioned, bids and end times cannot be compared, so the state's
        // rank decides and then the name.
        if (a.state != HouseStateAuctioned || b.state != HouseStateAuctioned) {
            const int rankA = auctionSortRank(a.state);
            const int rankB = auctionSortRank(b.state);
            return rankA != rankB ? rankA < rankB : byNameOf(a, b);
        }
        const THouseAuctionInfo &auctionA = a.getAuctionInfo();
        const THouseAuctionInfo &auctionB = b.getAuctionInfo();
        const bool bidsA = !auctionA.highestBidderName.isEmpty();
        const bool bidsB = !auctionB.highestBidderName.isEmpty();
        // Houses with a bid come before those without, in both auction orders. Two houses without
        // a bid go by name, so their end times play no part.
        if (bidsA != bidsB)
            return bidsA;
        if (!bidsA)
            return byNameOf(a, b);
        if (sortOrder == HouseSortByBid) {
            // Bids reach beyond 32 bits; they compare as 64-bit values.
            const auto bidA = static_cast<std::int64_t>(auctionA.highestBid);
            const auto bidB = static_cast<std::int64_t>(auctionB.highestBid);
            // Highest bid first: 500 is "less than" 200 here, because the proxy sorts ascending.
            return bidA != bidB ? bidA > bidB : byNameOf(a, b);
        }
        // The auction that ends soonest comes first: 3600 remaining stands before 7200.
        const std::int64_t endA = auctionA.timeUntilAuctionEnd;
        const std::int64_t endB = auctionB.timeUntilAuctionEnd;
        return endA != endB ? endA < endB : byNameOf(a, b);
    }
    // Covers sorting by name as well as any value that is not a known order.
    default:
        return byNameOf(a, b);
    }
}

} // namespace dravo::cyclopedia
