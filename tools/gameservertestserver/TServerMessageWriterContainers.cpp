// The supply stash of the player's depot.
#include "gameservertestserver/TServerMessageWriter.h"

namespace dravo::testserver {
namespace {

constexpr quint8 StashOpcode = 41;

} // namespace

void TServerMessageWriter::stash(const std::map<quint16, quint32> &contents, quint16 freeSlots)
{
    u8(StashOpcode);
    u16(static_cast<quint16>(contents.size()));
    for (const auto &[typeID, count] : contents) {
        u16(typeID);
        u32(count);
    }
    u16(freeSlots);
}

} // namespace dravo::testserver
