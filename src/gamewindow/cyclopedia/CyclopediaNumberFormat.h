#pragma once

#include <QString>
#include <QtGlobal>

namespace dravo::gamewindow {

// The value in decimal as English writes it: "," between groups of three
// digits and "-" before negative values (1234567 gives 1,234,567).
QString formatNumberWithThousandSeparators(qint64 value);

} // namespace dravo::gamewindow
