/*
 * Maps the role numbers of a payment row to names for QML and to the raw values of the payment,
 * leaving their formatting to the view.
 */
#include "trade/view/TDuePaymentInformationModel.h"

#include <QDateTime>

namespace dravo::trade {

TDuePaymentInformationModel::TDuePaymentInformationModel(QObject *parent)
    : TSimpleVectorAbstractListModel(parent)
{
}

QHash<int, QByteArray> TDuePaymentInformationModel::roleNames() const
{
    static const QHash<int, QByteArray> names {
        { NameRole, "name" },
        { DueAmountRole, "dueAmount" },
        { DueTimeRole, "dueTime" },
    };
    return names;
}

QVariant TDuePaymentInformationModel::elementData(
    const trade::TDuePaymentInformation &payment, int role) const
{
    switch (role) {
    case NameRole:
        return payment.name;
    case DueAmountRole:
        return payment.dueAmount;
    case DueTimeRole:
        // The stored seconds become a QDateTime in local time, so QML receives a date and not a
        // number.
        return QDateTime::fromSecsSinceEpoch(payment.dueTime);
    default:
        return QVariant();
    }
}

} // namespace dravo::trade
