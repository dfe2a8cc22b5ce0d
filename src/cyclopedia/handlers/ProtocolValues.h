#pragma once

#include <QString>

#include <stdexcept>
#include <string>

namespace dravo::cyclopedia {

// The messages' enumeration values that the cyclopedia keeps as they come:
// a value outside its range means the message cannot be trusted.
inline int checkedEnumValue(int value, int lowest, int highest)
{
    if (value < lowest || value > highest)
        throw std::runtime_error("unhandled enum value");
    return value;
}

inline QString textOf(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

} // namespace dravo::cyclopedia
