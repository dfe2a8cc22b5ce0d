#pragma once

#include <QString>

#include <stdexcept>

namespace dravo::protocol {

// Checked conversions from the enumeration values that messages carry as read
// from the wire to the client's own enumerations. The value passes unchanged
// when it lies in the target's range and throws otherwise.

// Enumerations of five values (0..4).
template<typename TTarget>
TTarget convertFiveValueEnum(int value)
{
    if (value < 0 || value > 4) {
        throw std::runtime_error("unhandled enum value");
    }
    return static_cast<TTarget>(value);
}

// Enumerations of four values (0..3), among them the edit-list type.
template<typename TTarget>
TTarget convertFourValueEnum(int value)
{
    if (value < 0 || value > 3) {
        throw std::invalid_argument("Invalid enum value");
    }
    return static_cast<TTarget>(value);
}

// The buddy status of the VIP list (0..5).
template<typename TTarget>
TTarget convertBuddyStatus(int value)
{
    if (value < 0 || value > 5) {
        throw std::runtime_error(
            QStringLiteral("EBuddyStatus %1 couldn't be converted").arg(value).toStdString());
    }
    return static_cast<TTarget>(value);
}

} // namespace dravo::protocol
