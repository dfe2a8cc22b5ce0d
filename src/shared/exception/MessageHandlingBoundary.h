#pragma once

#include <QLoggingCategory>
#include <QtDebug>

#include <exception>
#include <utility>

namespace dravo::shared {

// Runs the handling of one server message or one user intent. A rejected
// message or intent is logged as a warning in the given category and
// dropped; nothing unwinds into the event loop, and the messages after it are
// handled as usual. Returns whether the work ran to its end.
template<typename Work>
bool handleCatchingExceptions(const QLoggingCategory &category, const char *where, Work &&work) noexcept
{
    try {
        work();
        return true;
    } catch (const std::exception &error) {
        qCWarning(category).nospace() << where << ": " << error.what();
    } catch (...) {
        qCWarning(category).nospace() << where << ": unknown exception";
    }
    return false;
}

// The same, logged in the default category.
template<typename Work>
bool handleCatchingExceptions(const char *where, Work &&work) noexcept
{
    return handleCatchingExceptions(*QLoggingCategory::defaultCategory(), where, std::forward<Work>(work));
}

} // namespace dravo::shared
