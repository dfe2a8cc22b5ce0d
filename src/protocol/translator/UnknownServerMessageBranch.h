#pragma once

#include <QString>

#include <stdexcept>

namespace dravo::protocol {

// A selector byte that no branch of a reader knows: what follows it cannot be
// told apart from the next message, so the packet ends here.
[[noreturn]] inline void throwUnknownBranch(const char *what, int value)
{
    throw std::runtime_error(QStringLiteral("unknown %1 %2").arg(QLatin1String(what)).arg(value).toStdString());
}

} // namespace dravo::protocol
