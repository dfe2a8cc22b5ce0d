/*
 * Runs the text search and the announcing of filter changes behind the atelier's gem and mod
 * lists.
 */
#include "skillwheel/view/TModTextFilterProxyModel.h"

#include "shared/paginationproxymodel/ModelRowToVariantMap.h"

#include <algorithm>

namespace skillwheel {

QVariantMap TModTextFilterProxyModel::rowData(const QModelIndex &Index) const
{
    return ::shared::modelRowToVariantMap(this, Index);
}

void TModTextFilterProxyModel::refilter()
{
    // Directly connected handlers run before the filter is applied again, so they see the new
    // filter values but still the old rows.
    emit filterChanged();
    invalidateFilter();
}

bool searchTextsContain(const QStringList &texts, const QString &searchText)
{
    // Joining lets a search run across neighbouring texts: "fire damage" is found in "Fire"
    // followed by "Damage +2".
    QString joined = texts.join(QLatin1Char(' '));
    joined.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // The texts are also searched one by one, since a search text that contains a line break can
    // no longer match the joined string.
    return joined.contains(searchText, Qt::CaseInsensitive) ||
        std::any_of(texts.begin(), texts.end(),
            [&searchText](const QString &text) { return text.contains(searchText, Qt::CaseInsensitive); });
}

} // namespace skillwheel
