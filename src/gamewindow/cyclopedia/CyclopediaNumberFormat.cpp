/*
 * Formats through a fixed English locale, so the system's locale does not change the separators.
 */
#include "gamewindow/cyclopedia/CyclopediaNumberFormat.h"

#include <QLocale>

namespace dravo::gamewindow {

QString formatNumberWithThousandSeparators(qint64 value)
{
    return QLocale(QLocale::English, QLocale::AnyCountry).toString(value);
}

} // namespace dravo::gamewindow
