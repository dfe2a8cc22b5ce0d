/*
 * Prints types through gameActionTypeNumber in both operators, so Qt debug output and standard
 * streams show the same number.
 */
#include "input/gameactions/GameActionType.h"

#include <QDebug>

#include <ostream>

namespace dravo::input {

QDebug operator<<(QDebug debug, EGameActionType type)
{
    return debug << gameActionTypeNumber(type);
}

std::ostream &operator<<(std::ostream &stream, EGameActionType type)
{
    return stream << gameActionTypeNumber(type);
}

} // namespace dravo::input
