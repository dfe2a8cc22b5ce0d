/*
 * Converts UTF-8 text from protocol messages into a QString.
 */
#pragma once

#include <QString>

#include <string>

namespace dravo::cyclopedia {

inline QString textOf(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

} // namespace dravo::cyclopedia
