#pragma once

#include <QtDebug>

#include <exception>

namespace dravo::game {

// Handles one server message or user intent. One the client cannot apply (an
// unknown enumeration value above all) is logged and dropped; whatever was
// applied before the failure stays, and the next one is handled as usual.
template<typename Work>
void runGuarded(const char *what, Work &&work) noexcept
{
    try {
        work();
    } catch (const std::exception &error) {
        qWarning().nospace() << "Dropped " << what << ": " << error.what();
    } catch (...) {
        qWarning().nospace() << "Dropped " << what;
    }
}

} // namespace dravo::game
