#pragma once

#include "shared/iodevice/TIODeviceReader.h"

#include <QString>

#include <stdexcept>

namespace dravo::protocol {

// A selector byte that no branch of a reader knows: what follows it cannot be
// told apart from the next message, so the packet ends here.
[[noreturn]] inline void throwUnknownBranch(const char *what, int value)
{
    throw std::runtime_error(
        QStringLiteral("unknown %1 %2").arg(QLatin1String(what)).arg(value).toStdString());
}

// Reads a one-byte selector or result code; a value above the last one the
// reader knows ends the packet.
inline quint8 readKnownCode(dravo::shared::TIODeviceReader &reader, const char *what, int lastKnown)
{
    const quint8 value = reader.readUInt8();
    if (value > lastKnown) {
        throwUnknownBranch(what, value);
    }
    return value;
}

} // namespace dravo::protocol
