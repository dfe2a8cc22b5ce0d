#pragma once

#include <QString>

#include <cstdint>
#include <set>

class QObject;

namespace dravo::input {

// A count for a QML text that shows the longest variant that fits: the full
// number, then thousands, millions and billions with " k" and "k" and so on.
QString formatNumberWithLengthVariants(std::uint32_t count);

// The market's offer type of "buy" (0) or "sell" (1), matched exactly; any
// other text throws std::invalid_argument "Invalid offer type <text>".
std::int32_t offerTypeFromString(const QString &text);

// One name per line, each ended by a line break, in the set's order.
QString joinLinesFromSet(const std::set<QString> &names);
// The names of a text with one name per line; empty lines name nobody.
std::set<QString> setFromLines(const QString &text);

// Removes the selection of a QML text input and deselects it.
void removeSelectedText(QObject *pTextInput);

} // namespace dravo::input
