#pragma once

#include <iosfwd>

class QDebug;

namespace dravo::input {

// The game-action type without its list of names (GameActionType.h), for code
// that only passes a type along: that code need not recompile when a type is
// added. The underlying type is the list's own.
enum class EGameActionType : int;

// Types in an order that matters (GameActionType.h).
class TGameActionTypes;

// Write the number, as the log and test output show a type.
QDebug operator<<(QDebug debug, EGameActionType type);
std::ostream &operator<<(std::ostream &stream, EGameActionType type);

} // namespace dravo::input
