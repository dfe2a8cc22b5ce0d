#include "creatures/hud/TCreatureOtherIconModel.h"

namespace dravo::creatures {

TCreatureOtherIconModel::TCreatureOtherIconModel(QObject *parent)
    : TSimpleVectorAbstractListModel(parent)
{
}

QHash<int, QByteArray> TCreatureOtherIconModel::roleNames() const
{
    return { { ImageRole, "image" }, { ValueRole, "value" }, { ShowValueRole, "showValue" } };
}

bool TCreatureOtherIconModel::differsFrom(const std::vector<TQmlCreatureOtherIconEntry> &entries) const
{
    const std::vector<TQmlCreatureOtherIconEntry> &shown = elements();
    return !std::equal(shown.begin(), shown.end(), entries.begin(), entries.end(),
        [](const TQmlCreatureOtherIconEntry &a, const TQmlCreatureOtherIconEntry &b) {
            return a.image == b.image && a.value == b.value && a.showValue == b.showValue;
        });
}

QVariant TCreatureOtherIconModel::elementData(const TQmlCreatureOtherIconEntry &element, int role) const
{
    switch (role) {
    case ImageRole:
        return element.image;
    case ValueRole:
        return element.value;
    case ShowValueRole:
        return element.showValue;
    default:
        return QVariant();
    }
}

} // namespace dravo::creatures
