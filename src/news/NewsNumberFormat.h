#pragma once

#include <QString>
#include <QtGlobal>

namespace dravo::news {

// The value in decimal as English writes it, the same text as the 64-bit
// form gives for the widened value (-1500 gives -1,500).
QString formatNumberWithThousandSeparators(qint32 value);

} // namespace dravo::news
