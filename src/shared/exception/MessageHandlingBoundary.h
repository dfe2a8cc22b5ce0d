#pragma once

#include <QtDebug>

#include <exception>

namespace dravo::shared {

// Runs the handling of one server message or one user intent. A rejected
// message or intent is logged as a warning and dropped; nothing unwinds into
// the event loop, and the messages after it are handled as usual. Returns
// whether the work ran to its end.
template<typename Work>
bool handleCatchingExceptions(const char *where, Work &&work) noexcept
{
    try {
        work();
        return true;
    } catch (const std::exception &error) {
        qWarning().nospace() << where << ": " << error.what();
    } catch (...) {
        qWarning().nospace() << where << ": unknown exception";
    }
    return false;
}

} // namespace dravo::shared
