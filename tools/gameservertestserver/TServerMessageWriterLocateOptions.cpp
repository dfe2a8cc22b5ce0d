// Who may locate the character by spell.
#include "gameservertestserver/TServerMessageWriter.h"

namespace dravo::testserver {

namespace {

// Writes the six flags without a count, as the array fixes their number, then four name lists,
// each behind a 16-bit count, so that an empty list still keeps its place as a 0.
constexpr quint8 UpdateLocateOptions = 202;

} // namespace

void TServerMessageWriter::updateLocateOptions(
    const std::array<bool, 6> &flags, const std::array<QStringList, 4> &changes)
{
    u8(UpdateLocateOptions);
    for (const bool flag : flags)
        u8(flag ? 1 : 0);
    for (const QStringList &names : changes) {
        u16(static_cast<quint16>(names.size()));
        for (const QString &name : names)
            string16(name);
    }
}

} // namespace dravo::testserver
