#pragma once

#include <QString>
#include <QVector>

#include <cstdint>
#include <memory>
#include <utility>

class QAbstractItemModel;

namespace dravo::config {
class TClientOptions;
}
namespace dravo::cyclopedia {
class TItemPriceStorage;
}

namespace dravo::appearances {

// A count as item slots show it: "65k+" above 64999, thousands as "12k"
// from 10000, the number itself below.
QString shortCountText(std::uint32_t count);
// A count with the thousands separators of the English locale.
QString fullCountText(std::uint32_t count);
// The loot-value images of an object type, under and over the item; both
// empty without a price storage, for a type without value, or with a display
// style other than 1 (under) and 2 (over).
std::pair<QString, QString> lootValueImageSources(const config::TClientOptions *pOptions,
    const cyclopedia::TItemPriceStorage *pPrices, std::uint16_t typeId);
// Tells the views of a list model that these roles of every row changed; nothing for an empty model.
void refreshRolesOfAllRows(QAbstractItemModel &model, const QVector<int> &roles);

} // namespace dravo::appearances
