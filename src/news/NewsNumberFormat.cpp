/*
 * Groups a number's digits by fixed English rules, whatever the system locale.
 */
#include "news/NewsNumberFormat.h"

#include <QLocale>

namespace dravo::news {

QString formatNumberWithThousandSeparators(qint32 value)
{
    return QLocale(QLocale::English, QLocale::AnyCountry).toString(static_cast<qint64>(value));
}

} // namespace dravo::news
