#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace dravo::shared {

// A number read from the wire that names no value of its enumeration. The
// message that carried it cannot be trusted: its handler throws this before
// it changes anything, and the message boundary drops the message. Its text
// names the enumeration where the thrower gives one, so that a dropped
// message's log line says which value was wrong.
class TUnhandledEnumValue : public std::runtime_error {
public:
    TUnhandledEnumValue()
        : std::runtime_error("unhandled enum value")
    {
    }

    explicit TUnhandledEnumValue(const char *enumeration)
        : std::runtime_error(std::string("unhandled enum value of ") + enumeration)
    {
    }
};

// The value of an enumeration (or of a number that the client keeps as such)
// for a number read from the wire, when it lies in lowest..highest; throws
// TUnhandledEnumValue, naming the enumeration when one is given, otherwise.
template<typename TTarget, typename TValue>
TTarget checkedEnum(TValue value, TTarget lowest, TTarget highest, const char *enumeration = nullptr)
{
    static_assert(std::is_integral_v<TValue>, "a wire value is a number");
    static_assert(std::is_signed_v<TValue> || sizeof(TValue) < sizeof(std::int64_t),
        "the value must fit a signed 64-bit number");
    const auto wide = static_cast<std::int64_t>(value);
    if (wide < static_cast<std::int64_t>(lowest) || wide > static_cast<std::int64_t>(highest))
        throw enumeration ? TUnhandledEnumValue(enumeration) : TUnhandledEnumValue();
    return static_cast<TTarget>(value);
}

} // namespace dravo::shared
