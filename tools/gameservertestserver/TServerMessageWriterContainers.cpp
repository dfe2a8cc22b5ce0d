// The supply stash of the player's depot and the depot search.
#include "gameservertestserver/TServerMessageWriter.h"

#include <algorithm>

namespace dravo::testserver {
namespace {

// Writes the stash's contents, the depot search's overview and details, and the message that
// closes the search. Amounts and lists that may outgrow their field in the search messages are cut
// to the largest value it can hold.
constexpr quint8 StashOpcode = 41;
constexpr quint8 DepotSearchResultOpcode = 148;
constexpr quint8 DepotSearchDetailListOpcode = 153;
constexpr quint8 CloseDepotSearchOpcode = 154;
constexpr quint32 MostInAListCount = 0xFFFF;
constexpr std::size_t MostListedObjects = 0xFF;

} // namespace

void TServerMessageWriter::stash(const std::map<quint16, quint32> &contents, quint16 freeSlots)
{
    u8(StashOpcode);
    u16(static_cast<quint16>(contents.size()));
    // The map gives the types in ascending order and each one once.
    for (const auto &[typeID, count] : contents) {
        u16(typeID);
        u32(count);
    }
    u16(freeSlots);
}

void TServerMessageWriter::depotSearchResult(const std::vector<std::pair<TMarketKind, quint32>> &counts)
{
    u8(DepotSearchResultOpcode);
    u16(static_cast<quint16>(counts.size()));
    for (const auto &[kind, count] : counts) {
        marketKind(kind);
        // An amount of 70000 goes out as 65535. A bare cast would make it 4464.
        u16(static_cast<quint16>(std::min(count, MostInAListCount)));
    }
}

void TServerMessageWriter::depotSearchDetailList(const TMarketKind &kind,
    const std::vector<TFieldThing> &depotObjects, quint32 depotTotal, quint32 stashed)
{
    u8(DepotSearchDetailListOpcode);
    marketKind(kind);
    u32(depotTotal);
    // Just the listing is cut, not depotTotal: with 400 objects the total can say 400 while 255
    // are listed.
    const std::size_t listed = std::min(depotObjects.size(), MostListedObjects);
    u8(static_cast<quint8>(listed));
    for (std::size_t index = 0; index < listed; ++index)
        thing(depotObjects[index]);
    u32(0);
    u8(0);
    u8(stashed != 0 ? 1 : 0);
    // The stash entry exists only behind a flag of 1, and it names the type ID alone, not the
    // whole kind.
    if (stashed != 0) {
        u16(kind.typeID);
        u32(stashed);
    }
}

void TServerMessageWriter::closeDepotSearch()
{
    u8(CloseDepotSearchOpcode);
}

} // namespace dravo::testserver
