#pragma once

#include "shared/valuetypes/EVocation.h"

#include <QString>

class QKeySequence;

namespace dravo::shared {

QString vocationDisplayName(const ::shared::EVocation &vocation, bool promoted);
// `worldType` is an `EWorldType` value; anything else reads as unknown.
QString worldPvpTypeDisplayName(int worldType);

// Upper-cases the first character of every blank-separated word and leaves
// the blanks and the other characters as they are (mcDonald gives McDonald).
QString capitalizeWords(const QString &text);

// A key sequence as the action bar shows it: each modifier shrinks to its
// initial (Ctrl+Shift+F1 gives CSF1, Ctrl++ gives C+).
QString keySequenceDisplayText(const QKeySequence &sequence);

} // namespace dravo::shared
