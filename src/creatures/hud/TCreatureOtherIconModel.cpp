/*
 * The names under which a QML delegate reads an icon entry and the lookup behind them; both
 * functions work from the ERole values.
 */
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

QVariant TCreatureOtherIconModel::elementData(const TQmlCreatureOtherIconEntry &element, int role) const
{
    switch (role) {
    case ImageRole:
        return element.image;
    case ValueRole:
        return element.value;
    case ShowValueRole:
        return element.showValue;
    // Qt's built-in roles, such as Qt::DisplayRole, end here with an invalid variant.
    default:
        return QVariant();
    }
}

} // namespace dravo::creatures
