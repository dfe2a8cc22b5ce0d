#pragma once

#include <QtDebug>

#include <exception>

namespace dravo::client {

// Runs work that the event loop handed us. An exception must not unwind into
// Qt, which is not built to pass it on: it is logged and the fallback returned.
template<typename Result, typename Work>
Result runCatchingExceptions(const char *where, Result fallback, Work &&work) noexcept
{
    try {
        return work();
    } catch (const std::exception &error) {
        qCritical().nospace() << "Unhandled exception in " << where << ": " << error.what();
    } catch (...) {
        qCritical().nospace() << "Unhandled exception in " << where;
    }
    return fallback;
}

} // namespace dravo::client
